#pragma once

#include <vector>

// The frames of the card flights, as pure arithmetic over layout units. Each
// point is one frame: one move of the flying card, then one display refresh.

struct Punkt {
    int x = 0;
    int y = 0;
    friend bool operator==(const Punkt&, const Punkt&) = default;
};

// The kinds of flight: a covered or an open card of the deal, a played card,
// the loser's card of a collected trick.
enum class Flugart { Verdeckt, Offen, Spielkarte, Einsammeln };

// round(v): to the nearest integer, halves to the even neighbour.
int Runden(double v);

// A card back from a trick place (xs, ys) to a slot (xz, yz): q = 20 for the
// finer step of an open card, else 10; tempo divides every step.
std::vector<Punkt> KartenflugBahn(int xs, int ys, int xz, int yz, bool offen, int tempo);

// A played card from its view (l, h) to the trick place (r, t).
std::vector<Punkt> SpielkartenBahn(double l, double h, double r, double t, int tempo);

// The loser's card from his trick place (top yb) onto the winner's (left xp,
// top yp); the computer's place lies above (gewinner 2).
std::vector<Punkt> EinsammelBahn(int yb, int xp, int yp, int gewinner, int tempo);
