#pragma once

#include "Bildschirm.h"
#include "Tischzustand.h"

#include <string>

// Scoring and the texts around a finished game, as pure functions over the
// table: they return points and text and change nothing. The flow decides
// when they run and what is shown, played or added to the match.

// 0 for a draw, else the winning player.
int Gewinner(const Tischzustand& t);
// 9, 10, 11, 12 for a suit game, 24 for Grand.
int Grundwert(const Tischzustand& t);
// Whether the Vorhand owns the Kreuz jack.
bool MitSpitze(const Tischzustand& t);
// The unbroken run of top trumps held (mit) or missing (ohne) by the Vorhand.
int Spitzen(const Tischzustand& t, bool mit);
// 0, 2 (Schneider) or 3 (Schwarz) for the player's tricks.
int Gewinnstufe(const Tischzustand& t, int spieler);
// The level the winner's game was scored at by the scoring chosen: 0 a simple
// game (and a draw), 2 Schneider, 3 Schwarz.
int Spielstufe(const Tischzustand& t, int gewinner);

struct Spielergebnis {
    int gewinner = 0;
    int punkte = 0;
    std::string text;
};

// What the game is worth, with the result text, by the scoring chosen.
Spielergebnis Spielwertung(const Tischzustand& t);
// The text on the last game of a match; punkte are the points it was scored with.
Spielergebnis LetztesSpiel(const Tischzustand& t, int punkte);

// The word for a level (Spiel, Schneider, Schwarz): 2..14.
const std::string& Stufenwort(const Tischzustand& t, int stufe);

// The match target as the points labels show it: "Partie endet bei 30 Punkten".
std::string InformationText(const Tischzustand& t);

// The last complete trick as the last-trick dialog shows it.
Stichanzeige LetzterStichAnzeige(const Tischzustand& t);

// The interim result after a game, from the game's result text.
Zwischenabrechnung ZwischenabrechnungBauen(const Tischzustand& t, const std::string& ergebnistext);
// The match result; punkte are those of the last game.
Partieabrechnung PartieabrechnungBauen(const Tischzustand& t, int punkte);
