/*
 * Builds the player for a strength, keeps decision times in a fixed-size histogram, and sends each
 * decision of the game flow to the player of the seat concerned. Sitzwahl picks the seat, writes
 * its strength into the table options, then times and counts the call when the seat has targets
 * for that. Histograms filled on separate threads can be merged with Dazu before their quantiles
 * are read.
 */
#include "Selbstspiel.h"

#include "Anfaenger.h"
#include "Computerspieler.h"
#include "Einstellungen.h"
#include "Zufallsspieler.h"

#include <algorithm>
#include <bit>
#include <cmath>

std::unique_ptr<Kartenwahl> SpielerBauen(int staerke, Tischzustand& t, Zufallsquelle& zufall, Fehleranzeige& anzeige,
                                         Rechenzeit& rechenzeit, Meisterbudget budget)
{
    // Any strength not listed here, PROFI included, gets a Computerspieler.
    switch (staerke) {
    case ZUFALLSSPIELER:
        return std::make_unique<Zufallsspieler>(t, zufall);
    case ANFAENGER:
        return std::make_unique<Anfaenger>(t, zufall, anzeige);
    case MEISTER:
        return std::make_unique<Meister>(t, zufall, rechenzeit, budget);
    default:
        return std::make_unique<Computerspieler>(t, zufall, anzeige);
    }
}

std::size_t Zeitverteilung::Fach(std::uint64_t ns)
{
    // Below 2^10 ns each bucket is 8 ns wide, so 0..1023 ns fill buckets 0..127.
    if (ns < (1u << ERSTE_STUFE))
        return ns / 8;
    // stufe is the index of the leading bit; the seven bits after it pick one of the 128 parts,
    // e.g. 1536 ns: stufe 10, (1536 >> 3) & 127 = 64, bucket 128 + 64 = 192.
    const int stufe = static_cast<int>(std::bit_width(ns)) - 1;
    // Times of 2^41 ns or more all fall into the last bucket, 4095.
    if (stufe >= ERSTE_STUFE + STUFEN)
        return TEILE * (STUFEN + 1) - 1;
    const std::uint64_t teil = (ns >> (stufe - 7)) & (TEILE - 1);
    return static_cast<std::size_t>(TEILE * (stufe - ERSTE_STUFE + 1)) + teil;
}

double Zeitverteilung::Mitte(std::size_t fach)
{
    if (fach < TEILE)
        return (static_cast<double>(fach) + 0.5) * 8;
    // Inverse of Fach: bucket 192 gives stufe 10, part 64, so 1024 * (1 + 64.5 / 128) = 1540 ns.
    const int stufe = static_cast<int>(fach / TEILE) - 1 + ERSTE_STUFE;
    const double teil = static_cast<double>(fach % TEILE);
    return std::ldexp(1.0, stufe) * (1.0 + (teil + 0.5) / TEILE);
}

void Zeitverteilung::Eintragen(std::chrono::nanoseconds dauer)
{
    // A negative duration counts as 0 ns.
    const auto ns = static_cast<std::uint64_t>(std::max<std::int64_t>(dauer.count(), 0));
    ++faecher_[Fach(ns)];
    ++anzahl_;
    maximum_ = std::max(maximum_, ns);
}

void Zeitverteilung::Dazu(const Zeitverteilung& andere)
{
    for (std::size_t i = 0; i < faecher_.size(); ++i)
        faecher_[i] += andere.faecher_[i];
    anzahl_ += andere.anzahl_;
    maximum_ = std::max(maximum_, andere.maximum_);
}

double Zeitverteilung::QuantilMillisekunden(double q) const
{
    if (anzahl_ == 0)
        return 0;
    // For q = 0.5 and five samples the rank is ceil(2.5) = 3; the floor of 1 makes q = 0 pick the
    // smallest sample.
    const auto rang = std::max<std::uint64_t>(1, static_cast<std::uint64_t>(std::ceil(q * static_cast<double>(anzahl_))));
    std::uint64_t bisher = 0;
    for (std::size_t fach = 0; fach < faecher_.size(); ++fach) {
        bisher += faecher_[fach];
        if (bisher >= rang)
            return std::min(Mitte(fach), static_cast<double>(maximum_)) / 1e6;
    }
    return MaximumMillisekunden();
}

void Sitzwahl::StaerkeSetzen(const Sitz& sitz)
{
    // The random player reads no options; the others read theirs.
    t.Einst.Staerke = static_cast<std::int16_t>(sitz.staerke < 0 ? PROFI : sitz.staerke);
}

int Sitzwahl::ComputerZug()
{
    // A mover other than MENSCH is served by the computer's seat.
    const Sitz& sitz = sitze[static_cast<std::size_t>(t.AmZug == MENSCH ? MENSCH : COMPUTER)];
    StaerkeSetzen(sitz);
    const auto anfang = std::chrono::steady_clock::now();
    const int slot = sitz.spieler->ComputerZug();
    if (sitz.zuege)
        sitz.zuege->Eintragen(std::chrono::steady_clock::now() - anfang);
    if (sitz.entscheidungen)
        ++*sitz.entscheidungen;
    return slot;
}

int Sitzwahl::TrumpfVorschlag(int erster, int letzter)
{
    // The computer's four open cards lie in its top slots 17..24.
    const int spieler = erster >= 17 && erster <= 24 ? COMPUTER : MENSCH;
    const Sitz& sitz = sitze[static_cast<std::size_t>(spieler)];
    StaerkeSetzen(sitz);
    const auto anfang = std::chrono::steady_clock::now();
    const int trumpf = sitz.spieler->TrumpfVorschlag(erster, letzter);
    if (sitz.trumpf)
        sitz.trumpf->Eintragen(std::chrono::steady_clock::now() - anfang);
    if (sitz.entscheidungen)
        ++*sitz.entscheidungen;
    return trumpf;
}
