#include "Anfaenger.h"

Anfaenger::Anfaenger(Tischzustand& tisch, Zufallsquelle& zufallsquelle, Fehleranzeige& anzeige)
    : t(tisch), zufall(zufallsquelle), regeln(tisch, zufallsquelle, anzeige)
{
}

int Anfaenger::ComputerZug() { return regeln.ComputerZug(); }

int Anfaenger::TrumpfVorschlag(int erster, int letzter) { return regeln.TrumpfVorschlag(erster, letzter); }
