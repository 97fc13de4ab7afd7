#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

// The game with every card known: one layout of the covered cards, searched
// by alpha-beta over card points. Cards are 0..31 (card number - 1); players
// are 0 (player 1) and 1 (player 2). Plain data, no table state.
namespace offenspiel {

using Maske = std::uint32_t;

inline constexpr int KEINE = -1;

// Cards in a mask (without relying on a processor instruction).
constexpr int Zaehlen(Maske m)
{
    m = m - ((m >> 1) & 0x55555555u);
    m = (m & 0x33333333u) + ((m >> 2) & 0x33333333u);
    return static_cast<int>((((m + (m >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

// Suit class, rank and points of every card under one trump.
struct Kartenregeln {
    int trumpf = 0;                      // 1..4 a suit, 5 Grand
    std::array<std::int8_t, 32> farbe{};  // 1..4, or trumpf for the jacks (5 in Grand)
    std::array<std::int16_t, 32> rang{};
    std::array<std::int8_t, 32> augen{};
    std::array<Maske, 6> farbmaske{};     // cards of each suit class
    std::array<std::array<std::int8_t, 12>, 6> reihe{};  // cards of each suit class, highest first
    std::array<Maske, 5> augenmaske{};    // cards worth 11, 10, 4, 3 and 2 points

    int Augen(Maske m) const
    {
        return 11 * Zaehlen(m & augenmaske[0]) + 10 * Zaehlen(m & augenmaske[1]) + 4 * Zaehlen(m & augenmaske[2]) +
               3 * Zaehlen(m & augenmaske[3]) + 2 * Zaehlen(m & augenmaske[4]);
    }

    // The highest card of a mask within one suit class, or KEINE.
    int Hoechste(int f, Maske m) const
    {
        for (const std::int8_t k : reihe[static_cast<std::size_t>(f)]) {
            if (k == KEINE)
                break;
            if (m & (Maske{1} << k))
                return k;
        }
        return KEINE;
    }

    explicit Kartenregeln(int trumpf = 5);

    // The cards of `hand` that may answer a trick led with `erste`: the suit
    // led if the hand holds it, else any card.
    Maske Bedienen(Maske hand, int erste) const
    {
        const Maske farbe = hand & farbmaske[static_cast<std::size_t>(this->farbe[static_cast<std::size_t>(erste)])];
        return farbe ? farbe : hand;
    }

    // True when card b, played second, takes the trick led with a.
    bool Sticht(int a, int b) const
    {
        if (farbe[b] == farbe[a])
            return rang[b] > rang[a];
        return farbe[b] == trumpf;
    }
};

// One layout: who holds what, what lies under what, the trick in play.
struct Lage {
    std::array<Maske, 2> hand{};           // open cards each player may play now
    std::array<std::int8_t, 32> unter{};   // card turned up when this top card is taken, or KEINE
    std::array<std::int8_t, 32> besitzer{};
    std::array<Maske, 2> besitz{};         // every card of each player (derived from besitzer)
    int amZug = 0;                          // player to play
    int ausgespielt = KEINE;                // card that led the current trick, or KEINE
    Maske gespielt = 0;                     // cards played this game (also the one in the trick)

    Lage() { unter.fill(KEINE); besitzer.fill(0); }
    void BesitzAbleiten()
    {
        besitz = {0, 0};
        for (int k = 0; k < 32; ++k)
            besitz[static_cast<std::size_t>(besitzer[static_cast<std::size_t>(k)])] |= Maske{1} << k;
    }
};

// Limits of one search: a node budget (deterministic), a clock (optional) and
// the program's stop flag.
struct Grenzen {
    std::uint64_t knoten = 0;               // stop once Knoten() passes this; 0: none
    const std::atomic<bool>* abbrechen = nullptr;
    std::int64_t fristNanosekunden = 0;     // steady clock deadline, 0: none
};

// What the estimate at the horizon looks at, from the side of player `wir`
// (entry 0 is 1): share of the remaining points held, trumps, the run of top
// trumps, the lead, side suits topped and their points, cards open to play,
// sure tricks in the side suits, room to trump, points in trumps.
inline constexpr int MERKMALE = 11;
std::array<double, MERKMALE> Merkmale(const Kartenregeln& r, const Lage& lage, int wir, int fuehrer, int restAugen);

// The estimate at the horizon: the share of the remaining points that player
// `wir` can expect when `fuehrer` leads the next trick.
int Schaetzen(const Kartenregeln& r, const Lage& lage, int wir, int fuehrer, int restAugen);

class Suche {
public:
    explicit Suche(int ttBits = 18);

    // Values of every legal card of lage.amZug, as the points player `wir`
    // wins from now on, searching `stiche` whole tricks deep (the trick in play
    // counts as the first); 16 or more solves to the end. Gives false when a
    // limit stopped the search (the values are then not complete).
    // With jedeAntwort a leading player gets the value of every pair of his
    // card and the answer, as (card * 32 + answer, value).
    bool Bewerten(const Kartenregeln& r, Lage lage, int wir, int stiche, const Grenzen& grenzen,
                  std::vector<std::pair<int, int>>& werte, bool jedeAntwort = false);

    // The points player `wir` wins from a trick start to the end of the game
    // with best play on both sides.
    // With `stiche` below 16 the value is estimated at that depth; gives -1
    // when a limit stopped the search.
    int Loesen(const Kartenregeln& r, const Lage& lage, int wir, int stiche = 16, const Grenzen& grenzen = {});

    // A new layout: forget what the table remembers.
    void NeueWelt() { ++generation_; }

    std::uint64_t Knoten() const { return knoten_; }
    void KnotenZuruecksetzen() { knoten_ = 0; }

private:
    struct Eintrag {
        std::uint64_t schluessel = 0;
        std::int8_t unten = 0, oben = 0, tiefe = 0, zug = KEINE;
        std::uint32_t generation = 0;
    };

    int Stichbeginn(int fuehrer, int alpha, int beta, int tiefe);
    int Antwort(int fuehrer, int erste, int alpha, int beta, int tiefe);
    int Abschluss(int fuehrer, int erste, int zweite, int alpha, int beta, int tiefe);
    bool Pruefen();
    int Rest() const;

    const Kartenregeln* r_ = nullptr;
    Lage l_;
    int wir_ = 0;
    Grenzen grenzen_;
    bool gestoppt_ = false;
    std::uint64_t knoten_ = 0;
    std::uint32_t generation_ = 1;
    std::vector<Eintrag> tabelle_;
    std::uint64_t maske_ = 0;
};

}  // namespace offenspiel
