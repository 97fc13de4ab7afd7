#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

class Speicher;
class Spielablauf;
struct Tischzustand;

// The player's statistics against each computer strength: matches and games,
// Schneider and Schwarz, card points and scored points, winning streaks, the
// best match, and the points of the last games for the chart. Everything is
// told from the human's side ("für Dich", "gegen Dich"). Averages are kept as
// sums and divided only when shown, so that nothing is lost to rounding.

// What one finished game adds.
struct Spielbericht {
    int staerke = 2;         // the computer's strength the game counts under
    int gewinner = 0;        // 0 a draw, 1 the human, 2 the computer
    int stufe = 0;           // the level it was scored at: 0 simple, 2 Schneider, 3 Schwarz
    int augenMensch = 0;
    int augenComputer = 0;
    int punkteMensch = 0;    // what each side got for the game (a draw scores for both)
    int punkteComputer = 0;
    std::string datum;       // "JJJJ-MM-TT", may be empty
};

// The figures of one strength (or of all together).
struct Staerkezahlen {
    std::int64_t PartienGewonnen = 0;
    std::int64_t PartienVerloren = 0;
    std::int64_t PartienUnentschieden = 0;  // level at the end and no decision game
    std::int64_t PartienAbgebrochen = 0;
    std::int64_t SpieleGewonnen = 0;
    std::int64_t SpieleVerloren = 0;
    std::int64_t SpieleUnentschieden = 0;
    std::int64_t SchneiderFuer = 0;         // each game counts at its highest level only:
    std::int64_t SchneiderGegen = 0;        // a Schwarz is not also a Schneider
    std::int64_t SchwarzFuer = 0;
    std::int64_t SchwarzGegen = 0;
    std::int64_t AugenMensch = 0;           // sums over the games
    std::int64_t AugenComputer = 0;
    std::int64_t PunkteMensch = 0;
    std::int64_t PunkteComputer = 0;
    std::int64_t Serie = 0;                 // games won in a row up to the last one
    std::int64_t LaengsteSerie = 0;
    std::int64_t BestePartieMensch = 0;     // the won match with the largest margin;
    std::int64_t BestePartieComputer = 0;   // 0 : 0 while no match was won

    // Finished and abandoned matches; every game that ended.
    std::int64_t Partien() const
    {
        return PartienGewonnen + PartienVerloren + PartienUnentschieden + PartienAbgebrochen;
    }
    std::int64_t Spiele() const { return SpieleGewonnen + SpieleVerloren + SpieleUnentschieden; }
    bool HatBestePartie() const { return BestePartieMensch > BestePartieComputer; }

    friend bool operator==(const Staerkezahlen&, const Staerkezahlen&) = default;
};

// One game of the chart.
struct Verlaufseintrag {
    int staerke = 2;
    int punkteMensch = 0;
    int punkteComputer = 0;
    std::string datum;

    friend bool operator==(const Verlaufseintrag&, const Verlaufseintrag&) = default;
};

struct Statistik {
    static constexpr int VERSION = 1;
    static constexpr int VERLAUF_LAENGE = 50;

    std::array<Staerkezahlen, 4> Staerke;  // 0 Anfänger .. 3 Meister
    // The streak over all strengths: games at different strengths interleave,
    // so it is not the largest of the strengths' own streaks.
    std::int64_t Serie = 0;
    std::int64_t LaengsteSerie = 0;
    std::deque<Verlaufseintrag> Verlauf;  // the last games, oldest first
    // The last match was counted abandoned when the program quit and can be
    // continued: continuing it takes the abandonment back.
    bool Offen = false;
    int OffenStaerke = 2;

    // The figures of every strength together.
    Staerkezahlen Gesamt() const;

    void SpielZaehlen(const Spielbericht& bericht);
    // A match that ended by its result, with the final totals.
    void PartieZaehlen(int staerke, std::int64_t punkteMensch, std::int64_t punkteComputer);
    // A match given up; fortsetzbar: it may still be continued (marked Offen).
    void PartieAbbrechen(int staerke, bool fortsetzbar);
    // The match marked Offen goes on: it is no longer abandoned.
    void AbbruchZuruecknehmen();

    friend bool operator==(const Statistik&, const Statistik&) = default;
};

// What the game just scored adds: the level as the scoring counted it, the
// card points and each side's points. gewinner and punkte are the scoring's.
Spielbericht SpielberichtVon(const Tischzustand& t, int gewinner, int punkte, int staerke, std::string datum);

// Today's local date as "JJJJ-MM-TT".
std::string HeutigesDatum();

// The statistics in a key/text store (see the README for the keys). A missing,
// unreadable or negative value reads as 0; a game of the chart that cannot be
// read is left out. The writer writes every key, so that a store holding an
// older state is overwritten completely.
Statistik StatistikLesen(const Speicher& speicher);
void StatistikSchreiben(const Statistik& statistik, Speicher& speicher);

// Keeps the statistics in step with the flow: it hooks into the flow's
// observers (keeping any observer already set) and counts each game when it
// is scored, each match when its result is shown, and a running match as
// abandoned when a new one replaces it or the program quits. geaendert runs
// after every change, to store the statistics.
//
// A match counts as running once a card was played or a game ended in it; a
// match in which nothing happened is not counted when it is given up.
class Statistikfuehrung {
public:
    Statistikfuehrung(Spielablauf& ablauf, const Tischzustand& t, Statistik& statistik,
                      std::function<void()> geaendert);

    // The program quits or the session ends: a running match counts as
    // abandoned and is marked Offen, since the start screen can continue it.
    void ProgrammEndet();

    bool PartieLaeuft() const { return partieLaeuft_; }

private:
    void Geschehen();
    void StaerkeMerken();
    void NeuePartie(bool fortsetzen);
    void GehaltenesAufgegeben(const Tischzustand& gehalten);

    const Tischzustand& t;
    Statistik& statistik_;
    std::function<void()> geaendert_;
    bool partieLaeuft_ = false;
    int spielStaerke_ = -1;  // the strength this game counts under so far; -1 before its first card
};
