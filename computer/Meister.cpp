// The searching player: it lays the unseen cards out under the covered places
// at random many times, searches each layout with every card known, and plays
// the card that does best over all layouts. Both players know the same cards,
// so the layouts are drawn uniformly from the unseen cards. When it leads, the
// answer is the one that does best for the other side over all layouts: the
// other player cannot see what turns up after the trick either.
#include "Meister.h"

#include "Computerspieler.h"
#include "Offenspiel.h"
#include "Regeln.h"
#include "Tischzustand.h"
#include "Zufallsquelle.h"

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace offenspiel;

namespace {

// Layouts per decision, and the nodes a card decision may search over all of them.
constexpr int WELTEN = 20;
constexpr std::uint64_t STANDARDKNOTEN = 150'000;

// What a player at the table knows when he is to play.
struct Wissen {
    int trumpf = 0;
    int wir = 0;                              // 0 or 1
    std::array<int, 33> karte{};              // card 0..31 of a slot that is not covered, else KEINE
    std::array<Status, 33> status{};
    std::vector<int> verdeckt;                // covered slots, in slot order
    std::vector<int> ungesehen;               // cards nobody has seen, in card order
    int ausgespielt = KEINE;                  // card leading the trick in play
    int augen = 0;                            // points `wir` has won so far
    bool vorhand = false;                     // `wir` is Vorhand
    bool remis = false;                       // 60:60 is a draw
};

Wissen WissenErfassen(const Tischzustand& t)
{
    Wissen w;
    w.trumpf = t.Trumpf;
    w.wir = t.AmZug - 1;
    bool gesehen[32] = {};
    for (int slot = 1; slot <= ANZAHL_KARTEN; ++slot) {
        w.status[static_cast<std::size_t>(slot)] = t.KartenStatus[slot];
        if (t.KartenStatus[slot] == Status::Verdeckt) {
            w.karte[static_cast<std::size_t>(slot)] = KEINE;
            w.verdeckt.push_back(slot);
        } else {
            const int k = t.KartenNr[slot] - 1;
            w.karte[static_cast<std::size_t>(slot)] = k;
            gesehen[k] = true;
        }
    }
    for (int k = 0; k < 32; ++k)
        if (!gesehen[k])
            w.ungesehen.push_back(k);
    if (t.KartenImStich == 1)
        w.ausgespielt = t.KartenNr[t.StichKarten[1]] - 1;
    w.augen = t.StichAugen[t.AmZug];
    w.vorhand = t.Vorhand == t.AmZug;
    w.remis = t.Einst.Remis && !t.Einst.Skatregeln;
    return w;
}

// A small generator for the layouts, seeded once per decision from the game's source.
struct Mischer {
    std::uint64_t s;
    std::uint64_t Naechste()
    {
        std::uint64_t z = (s += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int Unter(int n) { return static_cast<int>((Naechste() >> 11) % static_cast<std::uint64_t>(n)); }
};

Lage LageBauen(const Wissen& w, const std::vector<int>& verteilung)
{
    Lage l;
    std::array<int, 33> karte = w.karte;
    for (std::size_t i = 0; i < w.verdeckt.size(); ++i)
        karte[static_cast<std::size_t>(w.verdeckt[i])] = verteilung[i];
    for (int slot = 1; slot <= ANZAHL_KARTEN; ++slot) {
        const int k = karte[static_cast<std::size_t>(slot)];
        const int besitzer = (slot <= 8 || (slot >= 17 && slot <= 24)) ? 1 : 0;
        l.besitzer[static_cast<std::size_t>(k)] = static_cast<std::int8_t>(besitzer);
        const Status s = w.status[static_cast<std::size_t>(slot)];
        if (s == Status::Offen)
            l.hand[static_cast<std::size_t>(besitzer)] |= Maske{1} << k;
        else if (s == Status::ImStich || s == Status::Genommen)
            l.gespielt |= Maske{1} << k;
    }
    for (int stapel = 1; stapel <= ANZAHL_STAPEL; ++stapel)
        if (w.status[static_cast<std::size_t>(stapel)] == Status::Verdeckt)
            l.unter[static_cast<std::size_t>(karte[static_cast<std::size_t>(stapel + ANZAHL_STAPEL)])] =
                static_cast<std::int8_t>(karte[static_cast<std::size_t>(stapel)]);
    l.amZug = w.wir;
    l.ausgespielt = w.ausgespielt;
    return l;
}

// How much a final count of points is worth: winning first, points second.
double Nutzen(const Wissen& w, int augen, bool genau)
{
    double sieg;
    if (genau) {
        sieg = augen > 60 ? 1.0 : augen < 60 ? 0.0 : (w.remis ? 0.5 : (w.vorhand ? 0.0 : 1.0));
    } else {
        const double schwelle = w.remis ? 60.0 : (w.vorhand ? 60.5 : 59.5);
        sieg = 1.0 / (1.0 + std::exp(-(augen - schwelle) / 6.0));
    }
    return sieg + 0.004 * augen;
}

int Entscheiden(const Wissen& w, std::uint64_t saat, const Meisterbudget& budget, const std::atomic<bool>& abbrechen,
                Suche& suche)
{
    const Kartenregeln regeln(w.trumpf);
    // The legal cards (the same in every layout: only open cards count).
    const Lage probe = LageBauen(w, w.ungesehen);
    const Maske hand = probe.hand[static_cast<std::size_t>(w.wir)];
    const Maske erlaubt = w.ausgespielt == KEINE ? hand : regeln.Bedienen(hand, w.ausgespielt);
    if (Zaehlen(erlaubt) <= 1)
        return erlaubt ? std::countr_zero(erlaubt) : KEINE;

    const int welten = w.ungesehen.empty() ? 1 : WELTEN;
    const std::uint64_t gesamt = budget.knoten ? budget.knoten : STANDARDKNOTEN;
    const std::uint64_t jeWelt = gesamt / static_cast<std::uint64_t>(welten);
    const auto anfang = std::chrono::steady_clock::now();
    const int restStiche = 16 - Zaehlen(probe.gespielt) / 2;

    std::array<double, 32> summe{};
    std::array<int, 32> gezaehlt{};
    const bool paare = w.ausgespielt == KEINE;
    std::vector<double> paarSumme(32 * 32, 0.0);
    std::vector<int> paarZahl(32 * 32, 0);
    Mischer mischer{saat};
    std::vector<int> verteilung = w.ungesehen;
    std::vector<std::pair<int, int>> werte, fertig;
    for (int welt = 0; welt < welten; ++welt) {
        for (int i = static_cast<int>(verteilung.size()) - 1; i > 0; --i)
            std::swap(verteilung[static_cast<std::size_t>(i)], verteilung[static_cast<std::size_t>(mischer.Unter(i + 1))]);
        const Lage lage = LageBauen(w, verteilung);
        suche.NeueWelt();
        Grenzen grenzen;
        grenzen.knoten = suche.Knoten() + jeWelt;
        grenzen.abbrechen = &abbrechen;
        if (budget.millisekunden > 0) {
            const auto frist = anfang + std::chrono::milliseconds(budget.millisekunden) * (welt + 1) / welten;
            grenzen.fristNanosekunden =
                std::chrono::duration_cast<std::chrono::nanoseconds>(frist.time_since_epoch()).count();
        }
        fertig.clear();
        bool genau = false;
        for (int tiefe = 1; tiefe <= restStiche; ++tiefe) {
            // The first depth always completes, whatever the limits.
            Grenzen g = tiefe == 1 ? Grenzen{} : grenzen;
            if (!suche.Bewerten(regeln, lage, w.wir, tiefe, g, werte, paare))
                break;
            fertig = werte;
            genau = tiefe == restStiche;
        }
        for (const auto& [karte, wert] : fertig) {
            if (paare) {
                paarSumme[static_cast<std::size_t>(karte)] += Nutzen(w, w.augen + wert, genau);
                ++paarZahl[static_cast<std::size_t>(karte)];
                continue;
            }
            summe[static_cast<std::size_t>(karte)] += Nutzen(w, w.augen + wert, genau);
            ++gezaehlt[static_cast<std::size_t>(karte)];
        }
        if (abbrechen.load(std::memory_order_relaxed))
            break;
    }
    if (paare) {
        // The answer cannot see the cards that turn up after the trick either:
        // it is the one that does best for its side over all layouts.
        for (int c = 0; c < 32; ++c) {
            double schlechteste = 1e9;
            int n = 0;
            for (int d = 0; d < 32; ++d) {
                const std::size_t i = static_cast<std::size_t>(c * 32 + d);
                if (paarZahl[i]) {
                    schlechteste = std::min(schlechteste, paarSumme[i] / paarZahl[i]);
                    n = std::max(n, paarZahl[i]);
                }
            }
            if (n) {
                summe[static_cast<std::size_t>(c)] = schlechteste;
                gezaehlt[static_cast<std::size_t>(c)] = 1;
            }
        }
    }
    int beste = KEINE;
    double besterWert = -1e9;
    for (Maske m = erlaubt; m; m &= m - 1) {
        const int k = std::countr_zero(m);
        if (!gezaehlt[static_cast<std::size_t>(k)])
            continue;
        const double wert = summe[static_cast<std::size_t>(k)] / gezaehlt[static_cast<std::size_t>(k)];
        if (wert > besterWert) {
            besterWert = wert;
            beste = k;
        }
    }
    return beste == KEINE ? std::countr_zero(erlaubt) : beste;
}

// What Vorhand knows when it fixes trump.
struct Trumpfwissen {
    std::array<int, 4> slots{};
    std::array<int, 4> karten{};
    int vorhand = 0;
    bool grand = true;
    bool remis = false;
};

// The trump that does best over many deals of the cards Vorhand has not seen,
// each searched a few tricks deep with every card known. The same deals serve
// every trump, so that the comparison is fair.
int TrumpfSuchen(const Trumpfwissen& w, std::uint64_t saat, const Meisterbudget& budget,
                 const std::atomic<bool>& abbrechen, Suche& suche)
{
    constexpr int AUSTEILUNGEN = 24;
    const int trumpfe = w.grand ? GRAND : KREUZ;
    std::vector<int> andereSlots, andereKarten;
    for (int slot = 1; slot <= ANZAHL_KARTEN; ++slot)
        if (std::find(w.slots.begin(), w.slots.end(), slot) == w.slots.end())
            andereSlots.push_back(slot);
    for (int k = 0; k < 32; ++k)
        if (std::find(w.karten.begin(), w.karten.end(), k) == w.karten.end())
            andereKarten.push_back(k);
    std::array<double, 6> summe{};
    Mischer mischer{saat};
    const auto anfang = std::chrono::steady_clock::now();
    const std::uint64_t jeSuche = (budget.knoten ? budget.knoten : STANDARDKNOTEN) / 16;
    Wissen nutzen;
    nutzen.remis = w.remis;
    nutzen.vorhand = true;
    for (int austeilung = 0; austeilung < AUSTEILUNGEN; ++austeilung) {
        for (int i = static_cast<int>(andereKarten.size()) - 1; i > 0; --i)
            std::swap(andereKarten[static_cast<std::size_t>(i)], andereKarten[static_cast<std::size_t>(mischer.Unter(i + 1))]);
        std::array<int, 33> karte{};
        for (std::size_t i = 0; i < 4; ++i)
            karte[static_cast<std::size_t>(w.slots[i])] = w.karten[i];
        for (std::size_t i = 0; i < andereSlots.size(); ++i)
            karte[static_cast<std::size_t>(andereSlots[i])] = andereKarten[i];
        Lage lage;
        for (int slot = 1; slot <= ANZAHL_KARTEN; ++slot) {
            const int k = karte[static_cast<std::size_t>(slot)];
            const int besitzer = (slot <= 8 || (slot >= 17 && slot <= 24)) ? 1 : 0;
            lage.besitzer[static_cast<std::size_t>(k)] = static_cast<std::int8_t>(besitzer);
            if (slot > ANZAHL_STAPEL) {
                lage.hand[static_cast<std::size_t>(besitzer)] |= Maske{1} << k;
                lage.unter[static_cast<std::size_t>(k)] = static_cast<std::int8_t>(karte[static_cast<std::size_t>(slot - ANZAHL_STAPEL)]);
            }
        }
        lage.amZug = w.vorhand;
        for (int trumpf = 1; trumpf <= trumpfe; ++trumpf) {
            const Kartenregeln regeln(trumpf);
            int wert = suche.Loesen(regeln, lage, w.vorhand, 2);
            Grenzen grenzen;
            grenzen.knoten = suche.Knoten() + jeSuche;
            grenzen.abbrechen = &abbrechen;
            if (budget.millisekunden > 0)
                grenzen.fristNanosekunden = std::chrono::duration_cast<std::chrono::nanoseconds>(
                    (anfang + std::chrono::milliseconds(2 * budget.millisekunden)).time_since_epoch()).count();
            const int tiefer = suche.Loesen(regeln, lage, w.vorhand, 3, grenzen);
            if (tiefer >= 0)
                wert = tiefer;
            summe[static_cast<std::size_t>(trumpf)] += Nutzen(nutzen, wert, false);
        }
        if (abbrechen.load(std::memory_order_relaxed))
            break;
    }
    int beste = 1;
    for (int trumpf = 2; trumpf <= trumpfe; ++trumpf)
        if (summe[static_cast<std::size_t>(trumpf)] > summe[static_cast<std::size_t>(beste)])
            beste = trumpf;
    return beste;
}

}  // namespace

struct Meister::Speicher {
    Suche suche{18};
};

Meister::Meister(const Tischzustand& tisch, Zufallsquelle& zufallsquelle, Rechenzeit& zeit, Meisterbudget budget)
    : t(tisch), zufall(zufallsquelle), rechenzeit(zeit), budget_(budget)
{
}

Meister::~Meister() = default;

int Meister::ComputerZug()
{
    const Wissen wissen = WissenErfassen(t);
    // One draw from the game's source seeds the layouts of this decision.
    const auto saat = static_cast<std::uint64_t>(zufall.Zahl() * 0x1.0p53);
    if (!speicher_)
        speicher_ = std::make_unique<Speicher>();
    Suche& suche = speicher_->suche;
    const Meisterbudget budget = budget_;
    const int karte = rechenzeit.Nachdenken(
        [&](const std::atomic<bool>& abbrechen) { return Entscheiden(wissen, saat, budget, abbrechen, suche); });
    for (int slot = 1; slot <= ANZAHL_KARTEN; ++slot)
        if (t.KartenNr[slot] == karte + 1 && KarteErlaubt(t, slot))
            return slot;
    // Not reached: the search plays only open cards of AmZug.
    for (int slot = 1; slot <= ANZAHL_KARTEN; ++slot)
        if (KarteErlaubt(t, slot))
            return slot;
    return 0;
}

int Meister::TrumpfVorschlag(int erster, int letzter)
{
    // 1. What Vorhand knows: its four open cards, nothing else.
    Trumpfwissen wissen;
    wissen.vorhand = t.Besitzer[erster] - 1;
    wissen.grand = t.Einst.Grand;
    wissen.remis = t.Einst.Remis && !t.Einst.Skatregeln;
    for (int slot = erster; slot <= letzter && slot < erster + 4; ++slot) {
        wissen.slots[static_cast<std::size_t>(slot - erster)] = slot;
        wissen.karten[static_cast<std::size_t>(slot - erster)] = t.KartenNr[slot] - 1;
    }
    const auto saat = static_cast<std::uint64_t>(zufall.Zahl() * 0x1.0p53);
    if (!speicher_)
        speicher_ = std::make_unique<Speicher>();
    Suche& suche = speicher_->suche;
    const Meisterbudget budget = budget_;
    const int trumpf = rechenzeit.Nachdenken(
        [&](const std::atomic<bool>& abbrechen) { return TrumpfSuchen(wissen, saat, budget, abbrechen, suche); });
    return trumpf >= 1 && trumpf <= (wissen.grand ? GRAND : KREUZ) ? trumpf : KREUZ;
}
