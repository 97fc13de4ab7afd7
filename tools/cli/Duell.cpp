/*
 * Plays pairs of games between player strengths A and B on several threads and prints a key=value
 * report. In each pair A takes each seat once, and all seeds come only from the run's seed and the
 * pair number. Duelltisch plays them on a headless game flow with new players for each game.
 * Workers take pair numbers in order within a bounded window and park results in a ring. The main
 * thread merges them strictly in pair order into Summen, and it stops at the first broken
 * invariant or worker exception.
 */
#include "Duell.h"

#include "Regeln.h"
#include "Selbstspiel.h"
#include "Spielablauf.h"
#include "StillerBildschirm.h"
#include "Zufallsquelle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

// Mixes the bits of a 64-bit value in rounds of adding, xor-shifting and multiplying; it is used
// only to derive seeds.
std::uint64_t Verwirbeln(std::uint64_t z)
{
    z += 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// What a pair's seeds are for: the deal, the Vorhand seat, and each side's
// draws in either game of the pair.
enum Zweck { MISCHEN = 0, VORHAND = 1, ZUFALL_A = 2, ZUFALL_B = 4 };

// Every pair draws from seeds of its own, so its games do not depend on which
// thread plays it or on what that thread played before.
std::uint64_t PaarSaat(std::uint64_t saat, std::uint64_t paar, int zweck)
{
    // paar * 8 leaves eight inputs per pair for purposes 0..5 (ZUFALL_A or ZUFALL_B plus game 0 or
    // 1), so no two purposes share an input. For example, pair 3, B's draws in game 1 give 3*8 + 5
    // + 1 = 30.
    return Verwirbeln(Verwirbeln(saat) ^ Verwirbeln(paar * 8 + static_cast<std::uint64_t>(zweck) + 1));
}

struct Spielausgang {
    int sitzA = 0;  // the seat A plays: 1 the human's stacks 9..16, 2 the computer's 1..8
    int vorhand = 0;
    int trumpf = 0;
    std::array<std::int16_t, ANZAHL_KARTEN> karten{};
    // Slots in play order; only the first ANZAHL_KARTEN are stored, while anzahlZuege keeps
    // counting.
    std::array<std::int16_t, ANZAHL_KARTEN> zuege{};
    int anzahlZuege = 0;
    std::array<int, 3> augen{};
    int gewinner = 0;
    int punkte = 0;
    // Set only when scoring ran; Summen and the log skip unscored games.
    bool gewertet = false;

    // A's result in halves: 2 a win, 1 a draw, 0 a loss.
    int HalbeA() const { return gewinner == sitzA ? 2 : gewinner == 0 ? 1 : 0; }
};

struct Paarausgang {
    std::array<Spielausgang, 2> spiele;
    std::uint64_t entscheidungen = 0;
    long verstoesse = 0;
    long programmfehler = 0;
    // The first invariant message of the pair; empty when none.
    std::string bruch;
};

// One thread's table: the game flow on a headless screen, with fresh players
// and fresh seeds for every game.
class Duelltisch {
public:
    explicit Duelltisch(const Duellauftrag& auftrag) : auftrag_(auftrag)
    {
        // Every game starts from this template, so nothing from a finished game's table carries
        // over.
        vorlage_.Einst.Animation = false;
        vorlage_.Einst.Sprache = false;
        vorlage_.Einst.Ton = false;
        vorlage_.Einst.Punkte = PUNKTE_MAX;
        vorlage_.Einst.Skatregeln = auftrag.skatregeln;
    }

    Paarausgang PaarSpielen(std::uint64_t paar)
    {
        Paarausgang aus;
        // The fault counter of bs_ grows over all pairs of this table, so the difference is this
        // pair's share. The loop skips game 1 once game 0 broke.
        const long fehlerVorher = bs_.programmfehler;
        for (int spiel = 0; spiel < 2 && aus.bruch.empty(); ++spiel)
            SpielSpielen(paar, spiel, aus);
        aus.programmfehler = bs_.programmfehler - fehlerVorher;
        return aus;
    }

    // Time distributions for A (index 0) and B (index 1) over all pairs of the table, filled
    // through the seat pointers. They are read only after the threads are joined.
    std::array<Zeitverteilung, 2> zuege;
    std::array<Zeitverteilung, 2> trumpf;

private:
    void SpielSpielen(std::uint64_t paar, int spiel, Paarausgang& aus)
    {
        t_ = vorlage_;
        const auto saat = [&](int zweck) { return PaarSaat(auftrag_.saat, paar, zweck); };
        Spielausgang& s = aus.spiele[static_cast<std::size_t>(spiel)];
        s.sitzA = spiel == 0 ? MENSCH : COMPUTER;
        // Both games of a pair give the Vorhand to the same seat.
        t_.Einst.Anfang = static_cast<std::int16_t>(saat(VORHAND) >> 63 ? COMPUTER : MENSCH);
        // The Vorhand and shuffle seeds do not involve spiel, so both games of a pair draw the
        // same seat and shuffle from the same seed.
        mischen_.Saeen(saat(MISCHEN));
        zufall_[0].Saeen(saat(ZUFALL_A + spiel));
        zufall_[1].Saeen(saat(ZUFALL_B + spiel));

        // Players of their own for every game: whatever one keeps between
        // decisions cannot carry over into another pair.
        const std::unique_ptr<Kartenwahl> a =
            SpielerBauen(auftrag_.a, t_, zufall_[0], bs_, rechenzeit_, auftrag_.budget);
        const std::unique_ptr<Kartenwahl> b =
            SpielerBauen(auftrag_.b, t_, zufall_[1], bs_, rechenzeit_, auftrag_.budget);
        Sitzwahl sitze(t_);
        sitze.sitze[static_cast<std::size_t>(s.sitzA)] = {a.get(), auftrag_.a, &zuege[0], &trumpf[0], &aus.entscheidungen};
        sitze.sitze[static_cast<std::size_t>(3 - s.sitzA)] = {b.get(), auftrag_.b, &zuege[1], &trumpf[1],
                                                              &aus.entscheidungen};

        Spielablauf ablauf(t_, mischen_, bs_, speicher_, sitze);
        // The lambda refers to the local sitze, so it is cleared before the method returns.
        bs_.trumpfStandard = [&] { return sitze.TrumpfVorschlag(29, 32); };
        long fehlerVorher = bs_.programmfehler;
        // The fault count is noted before each decision, so a fault during that decision excuses
        // the card that follows.
        ablauf.VorEntscheidung = [&] { fehlerVorher = bs_.programmfehler; };
        ablauf.VorKarteSpielen = [&](int slot) {
            if (s.anzahlZuege < ANZAHL_KARTEN)
                s.zuege[static_cast<std::size_t>(s.anzahlZuege)] = static_cast<std::int16_t>(slot);
            ++s.anzahlZuege;
            // A card that is not an open card of the player to act, or that does
            // not follow suit, is a breach unless a fault hit its decision.
            if (!KarteErlaubt(t_, slot) && bs_.programmfehler == fehlerVorher)
                ++aus.verstoesse;
            if (aus.bruch.empty())
                aus.bruch = InvariantenPruefen(t_);
        };
        ablauf.NachSpielwertung = [&](int gewinner, int punkte) {
            s.gewertet = true;
            s.vorhand = t_.Vorhand;
            s.trumpf = t_.Trumpf;
            for (int slot = 1; slot <= ANZAHL_KARTEN; ++slot)
                s.karten[static_cast<std::size_t>(slot - 1)] = t_.KartenNr[slot];
            s.augen = {0, t_.StichAugen[1], t_.StichAugen[2]};
            s.gewinner = gewinner;
            s.punkte = punkte;
            if (aus.bruch.empty())
                aus.bruch = InvariantenPruefen(t_);
            // After scoring, the points must total 120, the tricks 16, and every card must have
            // been played.
            if (aus.bruch.empty() && (t_.StichAugen[1] + t_.StichAugen[2] != 120 || t_.Stiche[1] + t_.Stiche[2] != 16 ||
                                      s.anzahlZuege != ANZAHL_KARTEN))
                aus.bruch = "Augen, Stiche oder Karten gehen nach sechzehn Stichen nicht auf";
            // The next game is not dealt: the pair decides what comes next.
            ablauf.Beendet = true;
        };

        ablauf.StartVorbereiten();
        ablauf.NeuePartie();
        // The human's seat plays under auto-play; one toggle carries the game to its end.
        if (!s.gewertet && t_.AmZug == MENSCH && !t_.AutomatischSpielen)
            ablauf.AutomatikUmschalten();
        // A game the flow left unscored is reported, unless an earlier break is already recorded.
        if (!s.gewertet && aus.bruch.empty())
            aus.bruch = "das Spiel kommt nicht zu Ende";
        bs_.trumpfStandard = nullptr;
    }

    const Duellauftrag& auftrag_;
    Tischzustand vorlage_;
    Tischzustand t_;
    StillerBildschirm bs_;
    PartieSpeicher speicher_;
    SofortRechnen rechenzeit_;
    Zufallsquelle mischen_{0};
    std::array<Zufallsquelle, 2> zufall_{Zufallsquelle(0), Zufallsquelle(0)};
};

// The sums over the pairs merged so far, all in whole numbers, so that they do
// not depend on the order of addition.
struct Summen {
    std::uint64_t paare = 0;
    std::uint64_t siege = 0, remis = 0, niederlagen = 0;
    // viertel sums each pair's v and viertelQuadrate its square, which feed the variance in
    // DuellSpielen.
    std::uint64_t viertel = 0, viertelQuadrate = 0;  // a pair's score of A in quarters, 0..4
    std::int64_t augenA = 0, augenB = 0, punkteA = 0, punkteB = 0;
    std::uint64_t spieleVorhand = 0, halbeVorhand = 0, spieleGeber = 0, halbeGeber = 0;
    long verstoesse = 0, programmfehler = 0;
    std::uint64_t entscheidungen = 0;
    std::uint64_t signatur = 1469598103934665603ULL;  // FNV-1a over every card and trump

    void Merken(std::uint64_t wert) { signatur = (signatur ^ wert) * 1099511628211ULL; }

    void Dazu(const Paarausgang& p)
    {
        ++paare;
        std::uint64_t v = 0;
        for (const Spielausgang& s : p.spiele) {
            if (!s.gewertet)
                continue;
            const int halbe = s.HalbeA();
            // v adds the halves of both scored games, 0..4 per pair.
            v += static_cast<std::uint64_t>(halbe);
            (halbe == 2 ? siege : halbe == 1 ? remis : niederlagen) += 1;
            const int sitzB = 3 - s.sitzA;
            augenA += s.augen[static_cast<std::size_t>(s.sitzA)];
            augenB += s.augen[static_cast<std::size_t>(sitzB)];
            // The winner scores the points; a draw scores them for both.
            punkteA += s.gewinner == s.sitzA || s.gewinner == 0 ? s.punkte : 0;
            punkteB += s.gewinner == sitzB || s.gewinner == 0 ? s.punkte : 0;
            if (s.vorhand == s.sitzA) {
                ++spieleVorhand;
                halbeVorhand += static_cast<std::uint64_t>(halbe);
            } else {
                ++spieleGeber;
                halbeGeber += static_cast<std::uint64_t>(halbe);
            }
            // The signature folds in the trump shifted by 8 bits, then each move, and depends on
            // their order; hence the merge in pair order.
            Merken(static_cast<std::uint64_t>(s.trumpf) << 8);
            for (int i = 0; i < std::min(s.anzahlZuege, ANZAHL_KARTEN); ++i)
                Merken(static_cast<std::uint64_t>(s.zuege[static_cast<std::size_t>(i)]));
        }
        viertel += v;
        viertelQuadrate += v * v;
        verstoesse += p.verstoesse;
        programmfehler += p.programmfehler;
        entscheidungen += p.entscheidungen;
    }
};

void ProtokollSchreiben(std::ostream& aus, std::uint64_t paar, int spiel, const Spielausgang& s)
{
    // Pair and game numbers are printed 1-based, one line per scored game.
    std::string zeile = "paar=" + std::to_string(paar + 1) + " spiel=" + std::to_string(spiel + 1) +
                        " a=" + std::to_string(s.sitzA) + " karten=";
    for (int i = 0; i < ANZAHL_KARTEN; ++i)
        zeile.append(i ? "," : "").append(std::to_string(s.karten[static_cast<std::size_t>(i)]));
    zeile += " vorhand=" + std::to_string(s.vorhand) + " trumpf=" + std::to_string(s.trumpf) + " zuege=";
    for (int i = 0; i < std::min(s.anzahlZuege, ANZAHL_KARTEN); ++i)
        zeile.append(i ? "," : "").append(std::to_string(s.zuege[static_cast<std::size_t>(i)]));
    zeile += " augen=" + std::to_string(s.augen[1]) + "," + std::to_string(s.augen[2]) +
             " gewinner=" + std::to_string(s.gewinner) + " punkte=" + std::to_string(s.punkte) + "\n";
    aus << zeile;
}

std::string Prozent(std::uint64_t teil, std::uint64_t ganz)
{
    char text[32];
    // A zero whole gives "0.00" instead of dividing by zero.
    std::snprintf(text, sizeof text, "%.2f", ganz ? 100.0 * static_cast<double>(teil) / static_cast<double>(ganz) : 0.0);
    return text;
}

std::string Komma(double wert, const char* format = "%.2f")
{
    char text[32];
    std::snprintf(text, sizeof text, format, wert);
    return text;
}

}  // namespace

std::string StaerkeName(int staerke) { return staerke == ZUFALLSSPIELER ? "zufall" : std::to_string(staerke); }

int DuellSpielen(const Duellauftrag& auftrag, std::ostream& aus, std::ostream* protokoll, std::string& bruch)
{
    const auto start = std::chrono::steady_clock::now();
    // Between 1 and the number of pairs, so no thread is started without a pair to play.
    const unsigned jobs = static_cast<unsigned>(std::clamp<std::uint64_t>(auftrag.jobs, 1, auftrag.paare));
    // Pairs are handed out at most this far ahead of the merge, so that memory
    // stays the same however many pairs are played.
    const std::uint64_t fenster = 64ULL * jobs;
    // Ring of fenster slots; pair p lives in slot p % fenster.
    std::vector<std::optional<Paarausgang>> ablage(fenster);
    std::mutex sperre;
    std::condition_variable fertig, frei;
    std::uint64_t vergeben = 0, zusammengefuehrt = 0;
    bool halt = false;
    std::exception_ptr ausnahme;

    std::vector<std::unique_ptr<Duelltisch>> tische;
    for (unsigned j = 0; j < jobs; ++j)
        tische.push_back(std::make_unique<Duelltisch>(auftrag));
    std::vector<std::thread> arbeiter;
    for (unsigned j = 0; j < jobs; ++j)
        arbeiter.emplace_back([&, j] {
            for (;;) {
                std::uint64_t paar = 0;
                {
                    std::unique_lock<std::mutex> l(sperre);
                    // A worker takes pair p only when p - fenster has been merged, so its slot is
                    // free. With fenster 128, pair 200 waits until zusammengefuehrt reaches 73,
                    // that is, until pair 72 is merged.
                    frei.wait(l, [&] { return halt || vergeben >= auftrag.paare || vergeben < zusammengefuehrt + fenster; });
                    if (halt || vergeben >= auftrag.paare)
                        return;
                    paar = vergeben++;
                }
                try {
                    // Played outside the lock; each thread uses only its own table.
                    Paarausgang p = tische[j]->PaarSpielen(paar);
                    std::lock_guard<std::mutex> l(sperre);
                    ablage[paar % fenster] = std::move(p);
                } catch (...) {
                    // Only the first exception is kept. halt stops the other workers, and the
                    // notify wakes the merge loop.
                    std::lock_guard<std::mutex> l(sperre);
                    if (!ausnahme)
                        ausnahme = std::current_exception();
                    halt = true;
                }
                fertig.notify_all();
                frei.notify_all();
            }
        });

    Summen summen;
    for (std::uint64_t paar = 0; paar < auftrag.paare; ++paar) {
        Paarausgang p;
        {
            std::unique_lock<std::mutex> l(sperre);
            auto& platz = ablage[paar % fenster];
            // Wakes on a result or an exception. With an exception and an empty slot the merge
            // stops, while results already stored are still merged.
            fertig.wait(l, [&] { return platz.has_value() || ausnahme; });
            if (!platz)
                break;
            p = std::move(*platz);
            platz.reset();
            // Raising zusammengefuehrt widens the window for the waiting workers.
            zusammengefuehrt = paar + 1;
        }
        frei.notify_all();
        summen.Dazu(p);
        if (protokoll)
            for (int spiel = 0; spiel < 2; ++spiel)
                if (p.spiele[static_cast<std::size_t>(spiel)].gewertet)
                    ProtokollSchreiben(*protokoll, paar, spiel, p.spiele[static_cast<std::size_t>(spiel)]);
        // The broken pair is merged and logged before the loop stops.
        if (!p.bruch.empty()) {
            bruch = "Paar " + std::to_string(paar + 1) + ": " + p.bruch;
            break;
        }
    }
    {
        std::lock_guard<std::mutex> l(sperre);
        // halt releases waiting workers. All threads are joined before rethrowing, so none touches
        // these locals afterwards.
        halt = true;
    }
    frei.notify_all();
    for (auto& a : arbeiter)
        a.join();
    if (ausnahme)
        std::rethrow_exception(ausnahme);
    const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::array<Zeitverteilung, 2> zuege, trumpf;
    for (const auto& tisch : tische)
        for (std::size_t s = 0; s < 2; ++s) {
            zuege[s].Dazu(tisch->zuege[s]);
            trumpf[s].Dazu(tisch->trumpf[s]);
        }

    const std::uint64_t spiele = summen.siege + summen.remis + summen.niederlagen;
    // The score of A with its 95 % interval over the pairs' means.
    const double n = static_cast<double>(summen.paare);
    // A's share of the possible result per pair: viertel out of 4 per pair.
    const double mittel = n > 0 ? static_cast<double>(summen.viertel) / (4 * n) : 0;
    double halbeBreite = 1;
    if (summen.paare > 1) {
        const double quadrate = static_cast<double>(summen.viertelQuadrate) / 16;
        // Sample variance of x = v/4, with Σx² = viertelQuadrate/16. Example: pairs with v = 4 and
        // v = 0 give mean 0.5 and Σx² = 1, so the variance is (1 - 2·0.25)/1 = 0.5. The half-width
        // is 1.959964·√0.25 ≈ 0.98.
        const double varianz = std::max(0.0, (quadrate - n * mittel * mittel) / (n - 1));
        // With one pair the half-width stays 1, so the printed interval spans 0 to 100.
        halbeBreite = 1.959964 * std::sqrt(varianz / n);
    }
    const auto proSpiel = [&](std::int64_t summe) { return Komma(spiele ? static_cast<double>(summe) / static_cast<double>(spiele) : 0.0); };
    const auto ms = [](double wert) { return Komma(wert, "%.3f"); };

    std::string text;
    const auto zeile = [&](const char* name, const std::string& wert) { text.append(name).append("=").append(wert).append("\n"); };
    zeile("A", StaerkeName(auftrag.a));
    zeile("B", StaerkeName(auftrag.b));
    zeile("Paare", std::to_string(summen.paare));
    zeile("Spiele", std::to_string(spiele));
    zeile("ErgebnisA", Komma(100 * mittel));
    zeile("ErgebnisAUnten", Komma(100 * std::max(0.0, mittel - halbeBreite)));
    zeile("ErgebnisAOben", Komma(100 * std::min(1.0, mittel + halbeBreite)));
    zeile("SiegeA", std::to_string(summen.siege));
    zeile("Remis", std::to_string(summen.remis));
    zeile("NiederlagenA", std::to_string(summen.niederlagen));
    zeile("AugenA", proSpiel(summen.augenA));
    zeile("AugenB", proSpiel(summen.augenB));
    zeile("PunkteA", proSpiel(summen.punkteA));
    zeile("PunkteB", proSpiel(summen.punkteB));
    // Halves against twice the games; halves 2, 1 and 0 over three games give 3 of 6, or 50.00.
    zeile("ErgebnisAVorhand", Prozent(summen.halbeVorhand, 2 * summen.spieleVorhand));
    zeile("ErgebnisAGeber", Prozent(summen.halbeGeber, 2 * summen.spieleGeber));
    zeile("Regelverstoesse", std::to_string(summen.verstoesse));
    zeile("Programmfehler", std::to_string(summen.programmfehler));
    char signatur[24];
    // Printed as 16 hex digits with leading zeros.
    std::snprintf(signatur, sizeof signatur, "%016llx", static_cast<unsigned long long>(summen.signatur));
    zeile("Signatur", signatur);
    zeile("Entscheidungen", std::to_string(summen.entscheidungen));
    // Timings: they depend on the machine and its load, not on the seed.
    zeile("Sekunden", Komma(sekunden, "%.3f"));
    zeile("EntscheidungenProSekunde", Komma(sekunden > 0 ? static_cast<double>(summen.entscheidungen) / sekunden : 0.0, "%.0f"));
    const char* seiten[2] = {"A", "B"};
    for (std::size_t s = 0; s < 2; ++s) {
        const std::string seite = seiten[s];
        zeile(("ZugMedianMs" + seite).c_str(), ms(zuege[s].QuantilMillisekunden(0.5)));
        zeile(("Zug99Ms" + seite).c_str(), ms(zuege[s].QuantilMillisekunden(0.99)));
        zeile(("ZugMaxMs" + seite).c_str(), ms(zuege[s].MaximumMillisekunden()));
        zeile(("TrumpfMaxMs" + seite).c_str(), ms(trumpf[s].MaximumMillisekunden()));
    }
    aus << text;
    // Exit code 1 on an invariant break or on any breach.
    if (bruch.empty() && summen.verstoesse > 0)
        bruch = std::to_string(summen.verstoesse) + " Karten ohne Bedienpflicht oder nicht vom Spieler am Zug";
    return bruch.empty() ? 0 : 1;
}
