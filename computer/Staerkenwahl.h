#pragma once

#include "Anfaenger.h"
#include "Computerspieler.h"
#include "Kartenwahl.h"
#include "Meister.h"

class Fehleranzeige;
class Zufallsquelle;

// The computer's decisions at the chosen strength (Einst.Staerke 0..3). Its own
// cards and its own trump follow the strength; the human's cards under auto-play,
// the suggestion and the human's trump suggestion come from the rule chains, which
// read the strength as Einsteiger or Profi (RegelStaerke).
class Staerkenwahl : public Kartenwahl {
public:
    Staerkenwahl(Tischzustand& tisch, Zufallsquelle& zufall, Fehleranzeige& anzeige, Rechenzeit& rechenzeit);

    int ComputerZug() override;
    int TrumpfVorschlag(int erster, int letzter) override;

    Computerspieler regeln;
    Anfaenger anfaenger;
    Meister meister;

    // Who decides for `spieler` now.
    Kartenwahl& Fuer(int spieler);

private:
    Tischzustand& t;
};
