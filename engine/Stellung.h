#pragma once

#include "Tischzustand.h"

#include <cstddef>
#include <stdexcept>
#include <string>

// A table position as text: one "Name=Wert" per line, "#" starts a comment,
// lists are comma-separated. Used by the command-line tool and as test fixtures.
//
//   KartenNr      32 card numbers for slots 1..32 (required)
//   KartenStatus  32 values 1..4 (required)
//   Trumpf        0..5, 0 = not fixed yet (required)
//   AmZug         1 or 2 (required)
//   Vorhand, StichNr, StichKarten, LetzteKarteOben, StichAugen, Stiche,
//   Staerke, Grand, Schneider, Schwarz, Remis, Skatregeln, SoPuGrand,
//   Kartensatz, Spieler2, GeseheneLage   (optional)

class Stellungsfehler : public std::runtime_error {
public:
    Stellungsfehler(int zeile, const std::string& grund)
        : std::runtime_error(grund), zeile_(zeile) {}
    // The line of the fault, 0 when it concerns the whole position (a missing key).
    int Zeile() const noexcept { return zeile_; }

private:
    int zeile_;
};

// A position is a few hundred bytes; a larger file is refused unread.
constexpr std::size_t STELLUNG_HOECHSTENS_BYTES = 1024 * 1024;

// Reads a position; throws Stellungsfehler for anything it cannot take. A UTF-8
// byte order mark at the start is skipped.
Tischzustand StellungAusText(const std::string& text);
// Reads a position file; an unreadable file or one over STELLUNG_HOECHSTENS_BYTES
// is a Stellungsfehler of line 0.
Tischzustand StellungLesen(const std::string& dateiname);

// Fills what follows from KartenNr, KartenStatus, Trumpf and the trick slots:
// owners, card values (jacks to trump when Trumpf is 1..5), KartenImStich,
// AngespielteFarbe and Ausspieler.
void StellungAbleiten(Tischzustand& t);
