#pragma once

#include <QEasingCurve>

// The card flights as pure arithmetic over layout units: how long a flight
// lasts at a tempo, and where the card is at a moment of it. The window draws
// a frame at every display refresh and asks for the place at the time that has
// passed, so a flight takes as long on a slow machine as on a fast one.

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

// Milliseconds of a flight at Animationstempo 1 (fast) to 9 (slow); other
// values count as the nearest of these.
int Flugdauer(Flugart art, int tempo);

// How the card moves along its way.
QEasingCurve::Type Flugkurve(Flugart art);

// The place at t (0 the start, 1 the end; outside clamped) on the straight
// line from start to ziel, the progress shaped by kurve.
Punkt Bahnpunkt(Punkt start, Punkt ziel, double t, QEasingCurve::Type kurve);

// The banner "Game over" grows from size 2 to 48 in this many milliseconds.
inline constexpr int BANNER_DAUER = 600;
// Its font size at t (0..1).
int Bannergroesse(double t);
