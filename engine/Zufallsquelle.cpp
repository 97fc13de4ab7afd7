/*
 * Produces the game's random numbers from a splitmix64 state and hands out queued values first;
 * every draw, queued or generated, raises the count.
 */
#include "Zufallsquelle.h"

#include <chrono>
#include <cmath>

Zufallsquelle::Zufallsquelle() : Zufallsquelle(SaatAusTageszeit()) {}

Zufallsquelle::Zufallsquelle(std::uint64_t saat) { Saeen(saat); }

void Zufallsquelle::Saeen(std::uint64_t saat)
{
    // Queued values survive reseeding; only the state and the draw count restart.
    zustand_ = saat;
    ziehungen_ = 0;
}

std::uint64_t Zufallsquelle::SaatAusTageszeit()
{
    const auto jetzt = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(jetzt).count());
}

double Zufallsquelle::Zahl()
{
    ++ziehungen_;
    if (!vorgaben_.empty()) {
        const double wert = vorgaben_.front();
        vorgaben_.pop_front();
        return wert;
    }
    // splitmix64: small, fast, and good enough for shuffling cards.
    std::uint64_t z = (zustand_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    // The top 53 bits times 2^-53 give a double in [0, 1) with no rounding.
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

int Zufallsquelle::Ganzzahl(int n)
{
    // Example: n = 32 with Zahl() at 0.5 gives 16. Queued values must lie in [0, 1) to keep the
    // result within 0..n-1.
    return static_cast<int>(std::floor(Zahl() * n));
}

void Zufallsquelle::Vorgeben(std::initializer_list<double> werte)
{
    vorgaben_.insert(vorgaben_.end(), werte.begin(), werte.end());
}
