#pragma once

#include "Kartenwahl.h"

struct Tischzustand;
class Zufallsquelle;

// The baseline of the duel: any card the rules allow (it follows suit), drawn
// at random, and a random suit as trump. It knows nothing of the game.
class Zufallsspieler : public Kartenwahl {
public:
    Zufallsspieler(const Tischzustand& tisch, Zufallsquelle& zufall);

    int ComputerZug() override;
    int TrumpfVorschlag(int erster, int letzter) override;

private:
    const Tischzustand& t;
    Zufallsquelle& zufall;
};
