#pragma once

#include "Bildschirm.h"
#include "Tischzustand.h"

#include <string>

// What every menu command and symbol button shows, derived from the game
// state by one function. The flow hands the result to the screen whenever
// the state may have changed, so that no command is ever left enabled or
// greyed by a forgotten call.
struct Befehlszustand {
    bool aktiv[6] = {};           // menu commands, indexed by Befehl
    std::string autoText;         // caption of the auto-play command
    std::string tonText;          // caption of the sound command
    bool symbolBild[7] = {};      // active picture (else the grey one)
    bool symbolAktiv[7] = {};     // takes mouse input
    std::string tonTooltip;
    std::string status;           // the status line on the table

    bool Aktiv(Befehl befehl) const { return aktiv[static_cast<int>(befehl)]; }
    friend bool operator==(const Befehlszustand&, const Befehlszustand&) = default;
};

// The human is to choose a card now: his turn in a running game, no card
// moving, no auto-play, no suggestion being computed, room in the trick.
bool MenschAmZug(const Tischzustand& t);

Befehlszustand BefehleAbleiten(const Tischzustand& t);

// What the status line says: whose turn it is, the deal, trump and trick.
std::string Statuszeile(const Tischzustand& t);

// Why a click on the card of a slot does nothing now; empty when the card is played.
std::string KlickGrund(const Tischzustand& t, int slot);
