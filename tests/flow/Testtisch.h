#pragma once

// A whole game flow without a window: table, random source, headless screen,
// in-memory store, computer player and flow, wired as the program wires them.

#include "Computerspieler.h"
#include "Speicher.h"
#include "Spielablauf.h"
#include "StillerBildschirm.h"
#include "Zufallsquelle.h"

#include <algorithm>
#include <string>

struct Testtisch {
    explicit Testtisch(std::uint64_t saat = 1, bool animation = false)
        : zufall(saat), computer(t, zufall, bildschirm), ablauf(t, zufall, bildschirm, speicher, computer)
    {
        t.Einst.Animation = animation;
        bildschirm.aufzeichnen = true;  // the flow tests read the dialogs, sounds and notices
        bildschirm.ablauf = &ablauf;
        bildschirm.trumpfStandard = [this] { return computer.TrumpfVorschlag(29, 32); };
        ablauf.StartVorbereiten();
    }

    // Index of the first record line that starts with text, or -1.
    int Zeile(const std::string& anfang, int ab = 0) const
    {
        for (int i = ab; i < static_cast<int>(bildschirm.protokoll.size()); ++i)
            if (bildschirm.protokoll[static_cast<std::size_t>(i)].rfind(anfang, 0) == 0)
                return i;
        return -1;
    }
    int Anzahl(const std::string& anfang) const
    {
        return static_cast<int>(std::count_if(bildschirm.protokoll.begin(), bildschirm.protokoll.end(),
                                              [&](const std::string& z) { return z.rfind(anfang, 0) == 0; }));
    }
    // The first open card of the human that may be played now.
    int ErlaubteKarte() const;

    Tischzustand t;
    Zufallsquelle zufall;
    StillerBildschirm bildschirm;
    ArbeitsSpeicher speicher;
    Computerspieler computer;
    Spielablauf ablauf;
};

#include "Regeln.h"

inline int Testtisch::ErlaubteKarte() const
{
    for (int slot = 1; slot <= 32; ++slot)
        if (t.Besitzer[slot] == MENSCH && KarteErlaubt(t, slot))
            return slot;
    return 0;
}
