#pragma once

#include "Computerspieler.h"
#include "Kartenwahl.h"

class Fehleranzeige;
class Zufallsquelle;

// The beginner "Anfänger": the rule player at Einsteiger, with the mistakes a
// person new to the game makes.
class Anfaenger : public Kartenwahl {
public:
    Anfaenger(Tischzustand& tisch, Zufallsquelle& zufall, Fehleranzeige& anzeige);

    int ComputerZug() override;
    int TrumpfVorschlag(int erster, int letzter) override;

private:
    Tischzustand& t;
    Zufallsquelle& zufall;
    Computerspieler regeln;
};
