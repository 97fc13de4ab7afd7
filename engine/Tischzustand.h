#pragma once

#include "Einstellungen.h"
#include "Feld.h"
#include "Karten.h"

#include <cstdint>
#include <string>

class Zufallsquelle;

// Where the game stands: no game yet, the deal (up to the end of the trump
// choice and the rest of the deal), the tricks, or the end of a game (banner
// and result dialogs) until the next deal starts.
enum class Spielphase : std::int8_t { KeinSpiel, Austeilen, Spiel, Spielende };

// The one table state of a program run: cards, trick, game, match, flow flags,
// options and text tables. It is owned by the program object and passed by
// reference to every routine; nothing else holds game state.
struct Tischzustand {
    // Per slot 1..32
    Feld<std::int16_t, 1, 32> KartenNr;
    Feld<Status, 1, 32> KartenStatus;
    Feld<std::int16_t, 1, 32> Besitzer;
    Feld<std::int16_t, 1, 32> Farbe;
    Feld<std::int16_t, 1, 32> Rangwert;
    Feld<std::int16_t, 0, 32> Augenwert;  // entry 0 stays 0: the points of "no card"
    Feld<std::int16_t, 1, 32> GeseheneLage;

    // Current trick
    std::int16_t KartenImStich = 0;
    Feld<std::int16_t, 1, 2> StichKarten;
    std::int16_t AngespielteFarbe = 0;
    std::int16_t Ausspieler = 0;
    bool LetzteKarteOben = false;
    std::int16_t StichNr = 0;
    Feld<std::int16_t, 1, 2> LetzterStich;  // (1) the human's card, (2) the computer's
    std::int16_t LetzterAusspieler = 0;
    std::int16_t LetzterStichGewinner = 0;
    std::int16_t LetzterStichNr = 0;  // number of the last complete trick of this game

    // Game
    std::int16_t Vorhand = 0;
    std::int16_t Geber = 0;
    std::int16_t AmZug = 0;
    std::int16_t Gegner = 0;
    std::int16_t Trumpf = 0;
    Feld<std::int16_t, 1, 2> StichAugen;
    Feld<std::int16_t, 1, 2> Stiche;
    std::int32_t SpielNr = 0;
    std::int16_t StichNrBeiAbbruch = 0;

    // Match
    Feld<std::int32_t, 1, 2> Gesamtpunkte;
    std::int16_t PartieStatus = 3;
    bool FortsetzenModus = false;
    std::int16_t DialogErgebnis = 0;

    // Flow flags
    Spielphase Phase = Spielphase::KeinSpiel;
    bool Beschaeftigt = false;
    bool AutomatischSpielen = false;
    bool TippModus = false;
    bool TreiberNachholen = false;
    bool BedienHinweis = false;
    bool TonAus = false;

    // Options (loaded from and saved to the settings store)
    Einstellungen Einst;

    // Texts
    std::string ProgrammTitel = "VERO-Tolvarin";
    Feld<std::string, 1, 2> Spielername;
    Feld<std::string, 1, 10> Spielname;
    Feld<std::string, 0, 14> Zahlwort;
    Feld<std::string, 1, 10> Klangname;

    Tischzustand();
};

// Table routines, in the order a game uses them: Mischen, BesitzerVerteilen,
// KartenWerteSetzen, and once trump is fixed BubenZuTrumpf.
void Mischen(Tischzustand& t, Zufallsquelle& zufall);
void BesitzerVerteilen(Tischzustand& t);
void KartenWerteSetzen(Tischzustand& t);
void BubenZuTrumpf(Tischzustand& t);
void OffeneKartenMerken(Tischzustand& t);

// Name of trump t as the chosen deck calls it (entry t, or t + 5 with the German deck).
const std::string& SpielnameVon(const Tischzustand& t, int trumpf);
