#include "Zufallsspieler.h"

#include "Regeln.h"
#include "Tischzustand.h"
#include "Zufallsquelle.h"

Zufallsspieler::Zufallsspieler(const Tischzustand& tisch, Zufallsquelle& zufallsquelle) : t(tisch), zufall(zufallsquelle) {}

int Zufallsspieler::ComputerZug()
{
    int erlaubt[ANZAHL_KARTEN];
    int anzahl = 0;
    for (int slot = 1; slot <= ANZAHL_KARTEN; ++slot)
        if (KarteErlaubt(t, slot))
            erlaubt[anzahl++] = slot;
    // The flow never asks a player without an open card; 0 is "no card" then.
    return anzahl == 0 ? 0 : erlaubt[zufall.Ganzzahl(anzahl)];
}

int Zufallsspieler::TrumpfVorschlag(int, int) { return zufall.Ganzzahl(4) + KARO; }
