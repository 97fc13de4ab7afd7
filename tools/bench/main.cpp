// vero-tolvarin-bench: times the computer player's decisions.
//
// Plays self-play games from a fixed seed (the computer on both sides), keeps
// every position in which a card was chosen, then times ComputerZug on copies
// of those positions and TrumpfWaehlen on the deals. Prints medians in
// microseconds. Not a test: figures depend on the machine.
//
//   vero-tolvarin-bench [--spiele N] [--seed S] [--runden R]
#include "Computerspieler.h"
#include "Fehleranzeige.h"
#include "Regeln.h"
#include "Speicher.h"
#include "Zufallsquelle.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Counts reported program faults instead of showing them, so the run goes on and prints the total.
class Zaehler : public Fehleranzeige {
public:
    void ProgrammfehlerZeigen(int) override { ++fehler; }
    long fehler = 0;
};

// One card played by AmZug: the trick bookkeeping of the rules of play.
void Spielen(Tischzustand& t, int s)
{
    // The first card of a trick records the led suit and passes the turn. The second settles the
    // trick: winner, points, both cards taken, and any card lying beneath turned open.
    t.KartenStatus[s] = Status::ImStich;
    t.LetzteKarteOben = s > ANZAHL_STAPEL;
    // The pre-increment puts the first card at index 1 and the second at index 2, the range the
    // loop below reads.
    t.StichKarten[++t.KartenImStich] = static_cast<std::int16_t>(s);
    if (t.KartenImStich == 1) {
        t.AngespielteFarbe = t.Farbe[s];
        t.Ausspieler = t.AmZug;
        t.AmZug = static_cast<std::int16_t>(3 - t.AmZug);
        return;
    }
    const int w = StichGewinnerNachRegel(t);
    ++t.Stiche[w];
    for (int i = 1; i <= 2; ++i) {
        const int c = t.StichKarten[i];
        t.StichAugen[w] = static_cast<std::int16_t>(t.StichAugen[w] + t.Augenwert[c]);
        t.KartenStatus[c] = Status::Genommen;
        // A card above ANZAHL_STAPEL lies on card c - ANZAHL_STAPEL, which opens once the upper
        // card is taken.
        if (c > ANZAHL_STAPEL)
            t.KartenStatus[c - ANZAHL_STAPEL] = Status::Offen;
        t.StichKarten[i] = 0;
    }
    t.KartenImStich = 0;
    t.AmZug = static_cast<std::int16_t>(w);
    ++t.StichNr;
}

// Sorts a copy. For an even count it returns the upper of the two middle values, e.g. index 2 of
// 4.
double Median(std::vector<double> werte)
{
    if (werte.empty())
        return 0;
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    long spiele = 2000;
    std::uint64_t saat = 1;
    int runden = 5;
    // Options are read as name/value pairs, and a last name without a value is ignored. Values
    // below 1 are refused, so seed 0 cannot be given. Exit code 2 marks bad usage.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const auto wert = GanzzahlLesen(argv[i + 1]);
        if (!wert || *wert < 1) {
            std::fprintf(stderr, "ungültiger Wert für %s\n", name.c_str());
            return 2;
        }
        if (name == "--spiele")
            spiele = *wert;
        else if (name == "--seed")
            saat = static_cast<std::uint64_t>(*wert);
        else if (name == "--runden")
            runden = *wert;
        else {
            std::fprintf(stderr, "Aufruf: vero-tolvarin-bench [--spiele N] [--seed S] [--runden R]\n");
            return 2;
        }
    }

    Zufallsquelle zufall(saat);
    Zaehler zaehler;
    std::vector<Tischzustand> stellungen;
    std::vector<Tischzustand> austeilungen;
    long verstoesse = 0;
    for (long spiel = 0; spiel < spiele; ++spiel) {
        Tischzustand t;
        // Vorhand alternates between seats 1 and 2 from game to game.
        t.Vorhand = static_cast<std::int16_t>(spiel % 2 + 1);
        t.AmZug = t.Vorhand;
        for (int s = 1; s <= 32; ++s)
            t.KartenStatus[s] = s > ANZAHL_STAPEL ? Status::Offen : Status::Verdeckt;
        Mischen(t, zufall);
        BesitzerVerteilen(t);
        KartenWerteSetzen(t);
        austeilungen.push_back(t);
        const int erster = t.Vorhand == COMPUTER ? 17 : 29;
        t.Trumpf = static_cast<std::int16_t>(TrumpfWaehlen(t, zufall, erster, erster + 3));
        BubenZuTrumpf(t);
        Computerspieler spieler(t, zufall, zaehler);
        while (t.StichNr < 16) {
            // The position is stored before each choice. A disallowed card is counted but still
            // played, so the game runs on to its sixteenth trick.
            stellungen.push_back(t);
            const int s = spieler.ComputerZug();
            if (!KarteErlaubt(t, s))
                ++verstoesse;
            Spielen(t, s);
        }
    }

    // Time each decision on a fresh copy of its position.
    std::vector<double> zug;
    zug.reserve(stellungen.size() * static_cast<std::size_t>(runden));
    for (int r = 0; r < runden; ++r)
        for (const Tischzustand& vorher : stellungen) {
            // A copy lets ComputerZug change its table without touching the stored position.
            // zufall continues from the self-play, so for a given seed the timings use the same
            // draws.
            Tischzustand t = vorher;
            Computerspieler spieler(t, zufall, zaehler);
            const auto anfang = std::chrono::steady_clock::now();
            const int s = spieler.ComputerZug();
            const auto ende = std::chrono::steady_clock::now();
            zug.push_back(std::chrono::duration<double, std::micro>(ende - anfang).count());
            // A returned 0 is counted as a breach.
            if (s == 0)
                ++verstoesse;
        }
    std::vector<double> trumpf;
    for (int r = 0; r < runden; ++r)
        for (const Tischzustand& t : austeilungen) {
            const auto anfang = std::chrono::steady_clock::now();
            // volatile keeps the call and its result from being dropped as unused.
            volatile int w = TrumpfWaehlen(t, zufall, 17, 20);
            const auto ende = std::chrono::steady_clock::now();
            (void)w;
            trumpf.push_back(std::chrono::duration<double, std::micro>(ende - anfang).count());
        }

    std::printf("Spiele=%ld\nEntscheidungen=%zu\nComputerZug_Median_us=%.3f\nTrumpfWaehlen_Median_us=%.3f\n"
                "Programmfehler=%ld\nRegelverstoesse=%ld\n",
                spiele, stellungen.size(), Median(zug), Median(trumpf), zaehler.fehler, verstoesse);
    // Any breach makes the exit code 1.
    return verstoesse == 0 ? 0 : 1;
}
