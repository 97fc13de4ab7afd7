#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

// The one source of every random draw of the game. It is seeded once, from the
// time of day in the game and from the command line in tools and tests; tests
// may also queue exact values that are handed out before the generator's own.
class Zufallsquelle {
public:
    Zufallsquelle();                            // seeded from the time of day
    explicit Zufallsquelle(std::uint64_t saat);

    void Saeen(std::uint64_t saat);
    static std::uint64_t SaatAusTageszeit();

    // Uniform in [0, 1).
    double Zahl();

    // floor(Zahl() * n): a uniform integer 0..n-1.
    int Ganzzahl(int n);

    // Values returned by the next calls of Zahl(), in order, before the generator.
    void Vorgeben(std::initializer_list<double> werte);
    bool HatVorgaben() const { return !vorgaben_.empty(); }

    // Number of draws made so far (for tests and the self-play digest).
    std::uint64_t Ziehungen() const { return ziehungen_; }

private:
    std::uint64_t zustand_ = 0;
    std::uint64_t ziehungen_ = 0;
    std::deque<double> vorgaben_;
};
