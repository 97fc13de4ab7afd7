#include "Flugbahn.h"

#include <cfenv>
#include <cmath>

int Runden(double v)
{
    // nearbyint rounds to nearest with ties to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(v));
}

std::vector<Punkt> KartenflugBahn(int xs, int ys, int xz, int yz, bool offen, int tempo)
{
    std::vector<Punkt> bahn;
    if (tempo == 0)
        return bahn;
    const int q = offen ? 20 : 10;
    int dx = static_cast<int>(std::floor(static_cast<double>(xz - xs) / q));
    int dy = static_cast<int>(std::floor(static_cast<double>(yz - ys) / q));
    dx = Runden(static_cast<double>(dx) / tempo);
    dy = Runden(static_cast<double>(dy) / tempo);
    // A step of 0 would never arrive: it draws no frame.
    if (dx == 0)
        return bahn;
    int y = ys;
    for (int x = xs; dx < 0 ? x >= xz : x <= xz; x += dx) {
        bahn.push_back({x, y});
        y += dy;
        if (dy < 0 && y < yz - 10)
            y = yz - 10;
        if (dy >= 0 && y > yz)
            y = yz;
    }
    return bahn;
}

std::vector<Punkt> SpielkartenBahn(double l, double h, double r, double t, int tempo)
{
    std::vector<Punkt> bahn;
    if (tempo == 0)
        return bahn;
    // Single precision, as the steps are kept unrounded.
    const float ex = static_cast<float>((r - l) / 15.0 / tempo);
    const float ey = static_cast<float>((t - h) / 15.0 / tempo);
    const int schritt = Runden(ex);
    if (schritt == 0)
        return bahn;
    const int ziel = Runden(r);
    int hoehe = Runden(h);
    for (int u = Runden(l); schritt < 0 ? u >= ziel : u <= ziel; u += schritt) {
        bahn.push_back({u, hoehe});
        hoehe = Runden(hoehe + ey);
        if (ey < 0 && hoehe < t - 20)
            hoehe = Runden(t - 20);
        if (ey >= 0 && hoehe > t + 20)
            hoehe = Runden(t + 20);
    }
    return bahn;
}

std::vector<Punkt> EinsammelBahn(int yb, int xp, int yp, int gewinner, int tempo)
{
    std::vector<Punkt> bahn;
    if (tempo == 0)
        return bahn;
    const int c = Runden((gewinner == 2 ? -10.0 : 10.0) / tempo);
    if (c == 0)
        return bahn;
    for (int y = yb; c < 0 ? y >= yp : y <= yp; y += c)
        bahn.push_back({xp, y});
    return bahn;
}
