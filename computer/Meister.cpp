#include "Meister.h"

#include "Regeln.h"
#include "Tischzustand.h"
#include "Zufallsquelle.h"

Meister::Meister(const Tischzustand& tisch, Zufallsquelle& zufallsquelle, Rechenzeit& zeit, Meisterbudget budget)
    : t(tisch), zufall(zufallsquelle), rechenzeit(zeit), budget_(budget)
{
}

Meister::~Meister() = default;

int Meister::ComputerZug()
{
    for (int slot = 1; slot <= ANZAHL_KARTEN; ++slot)
        if (KarteErlaubt(t, slot))
            return slot;
    return 0;
}

int Meister::TrumpfVorschlag(int, int) { return KREUZ; }
