#include "Staerkenwahl.h"

#include "Tischzustand.h"

namespace {
// At the table a slow machine may stop a search early: the card comes after
// at most 200 ms (the trump after 400 ms) whatever the node budget says.
constexpr Meisterbudget SPIELBUDGET{0, 200};
}  // namespace

Staerkenwahl::Staerkenwahl(Tischzustand& tisch, Zufallsquelle& zufall, Fehleranzeige& anzeige, Rechenzeit& rechenzeit)
    : regeln(tisch, zufall, anzeige), anfaenger(tisch, zufall, anzeige), meister(tisch, zufall, rechenzeit, SPIELBUDGET), t(tisch)
{
}

Kartenwahl& Staerkenwahl::Fuer(int spieler)
{
    if (spieler != COMPUTER || t.TippModus)
        return regeln;
    switch (StaerkeGueltig(t.Einst.Staerke)) {
    case ANFAENGER:
        return anfaenger;
    case MEISTER:
        return meister;
    default:
        return regeln;
    }
}

int Staerkenwahl::ComputerZug() { return Fuer(t.AmZug).ComputerZug(); }

int Staerkenwahl::TrumpfVorschlag(int erster, int letzter)
{
    // The computer's four open cards lie in its top slots 17..24.
    const int spieler = erster >= 17 && erster <= 24 ? COMPUTER : MENSCH;
    return Fuer(spieler).TrumpfVorschlag(erster, letzter);
}
