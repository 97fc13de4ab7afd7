#pragma once

#include "Staerkenwahl.h"
#include "Einstellungsspeicher.h"
#include "Kartenbilder.h"
#include "Spieldatei.h"
#include "Spielablauf.h"
#include "Statistik.h"
#include "Statistikdatei.h"
#include "TischFenster.h"
#include "Tischzustand.h"
#include "Zufallsquelle.h"

#include <memory>

class Wiedergabegeraete;

// The one program object: the table state and everything that works on it,
// wired together. main() builds it and runs its start handler.
class Programm {
public:
    explicit Programm(std::unique_ptr<Wiedergabegeraete> geraete);
    ~Programm();

    // The start handler: from the first line of the program to the first game.
    void Starten();

    Tischzustand tisch;
    Zufallsquelle zufall;
    Einstellungsspeicher speicher;
    Spieldatei spieldatei;
    Kartenbilder bilder;
    TischFenster fenster;
    Staerkenwahl computer;
    Spielablauf ablauf;
    // The statistics beside the settings, stored after every change.
    Statistikdatei statistikdatei;
    Statistik statistik;
    Statistikfuehrung statistikfuehrung;

private:
    std::unique_ptr<Wiedergabegeraete> geraete_;
};
