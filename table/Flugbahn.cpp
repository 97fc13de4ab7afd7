#include "Flugbahn.h"

#include <algorithm>
#include <cmath>

int Runden(double v)
{
    // nearbyint rounds to nearest with ties to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(v));
}

int Flugdauer(Flugart art, int tempo)
{
    // The lengths at the default tempo 4. A whole deal of 16 covered and 16
    // open cards then takes under 3 s, a trick with its waits under 2 s.
    int basis = 0;
    switch (art) {
    case Flugart::Verdeckt:
        basis = 70;
        break;
    case Flugart::Offen:
        // The open cards a little slower, so that the eye can follow their faces land.
        basis = 90;
        break;
    case Flugart::Spielkarte:
    case Flugart::Einsammeln:
        basis = 300;
        break;
    }
    // Each step of the slider adds a fifth of the default length: tempo 1 is
    // 0.4 times the default, tempo 9 twice it.
    const int stufe = std::clamp(tempo, 1, 9);
    return basis * (stufe + 1) / 5;
}

QEasingCurve::Type Flugkurve(Flugart art)
{
    // A dealt or played card leaves fast and settles on its place; the
    // collected card slides from one place to the other.
    return art == Flugart::Einsammeln ? QEasingCurve::InOutQuad : QEasingCurve::OutCubic;
}

Punkt Bahnpunkt(Punkt start, Punkt ziel, double t, QEasingCurve::Type kurve)
{
    // The ends exactly, whatever the curve's rounding.
    if (!(t > 0))
        return start;
    if (t >= 1)
        return ziel;
    const double k = QEasingCurve(kurve).valueForProgress(t);
    return {start.x + Runden((ziel.x - start.x) * k), start.y + Runden((ziel.y - start.y) * k)};
}

int Bannergroesse(double t)
{
    const double k = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(std::clamp(t, 0.0, 1.0));
    return 2 + Runden(46 * k);
}
