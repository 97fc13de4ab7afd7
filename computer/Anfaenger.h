#pragma once

#include "Computerspieler.h"
#include "Kartenwahl.h"

class Fehleranzeige;
class Zufallsquelle;

// The beginner "Anfänger": the rule player at Einsteiger, with the mistakes a
// person new to the game makes. It keeps a high card too long, lets a trick go
// rather than spend a trump, takes with its highest trump because it does not
// count which are out, throws points onto a trick it cannot win and leads an
// ace into a suit the opponent trumps. Each mistake comes with a chance when
// its situation arises, drawn from the game's random source.
//
// It knows only what a player at the table knows. The rule chains look under
// the stacks; the beginner hands them a table on which the unseen cards lie
// in covered places of its own guess, so no decision depends on which unseen
// card lies where.
class Anfaenger : public Kartenwahl {
public:
    Anfaenger(Tischzustand& tisch, Zufallsquelle& zufall, Fehleranzeige& anzeige);

    int ComputerZug() override;
    // The suit it holds most cards of, a jack counted with its own suit, the
    // points deciding a tie; never Grand.
    int TrumpfVorschlag(int erster, int letzter) override;

private:
    int RegelKarte();
    int Ausspielen(int regel);
    int Antworten(int regel);
    bool Mit(double chance);

    Tischzustand& t;
    Zufallsquelle& zufall;
    Computerspieler regeln;
};
