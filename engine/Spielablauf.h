#pragma once

#include "Befehle.h"
#include "Bildschirm.h"
#include "Kartenwahl.h"
#include "Tischzustand.h"

#include <functional>
#include <string>

class Speicher;
class Spielablage;
class Zufallsquelle;

// The game flow: matches, the deal, trump, trick play, the turn driver, the
// end of a game, scoring and the saved match. Every visible, modal, waiting or
// audible step is a call on the Bildschirm, in the order of play.
//
// Input arrives as plain calls (KartenKlick, Tippen, AutomatikUmschalten, ...).
// Every guard against input that arrives in the middle of a flight or pause
// (Beschaeftigt, AmZug, KartenImStich, TreiberNachholen, the new-match mark)
// lives here. The next game is not started inside the card play that ended the
// last one but by the outermost command once it returns, so that long
// self-play does not grow the stack; the effects keep their order.
class Spielablauf {
public:
    Spielablauf(Tischzustand& tisch, Zufallsquelle& zufall, Bildschirm& bildschirm, Speicher& speicher,
                Kartenwahl& kartenwahl);

    // --- Commands (entry points of the window and the tools) --------------------
    void NeuePartie();
    void KartenKlick(int slot);
    void Tippen();
    void AutomatikUmschalten();
    void LetzterStichBefehl();
    void SpielAbkuerzen();
    void TonUmschalten();
    // The trump dialog frmTrumpf became the active window.
    void HinweisAktiviert();

    // The engine part of the program start: the deck loaded, the title, the
    // last-trick mark. Called once before the first command.
    void StartVorbereiten();
    // The start screen's choice: 1 new match, 3 continue the saved match. The
    // options (2) are opened by the window before it passes 1. A new match
    // while a game is kept asks first; No continues the kept game.
    void StartwahlAusfuehren(int startwahl);

    // --- Routines of the flow, public for the window and for tests --------------
    void NeuesSpiel();
    void SpielVorbereiten();
    void VorhandBestimmen();
    void TischLeeren();
    void KarteZeigen(int slot, int modus);
    void VerdeckteAusteilen();
    void VorhandKartenAusteilen();
    void TrumpfBestimmen();
    void RestAusteilen();
    void TitelAktualisieren();
    void AugenAnzeigen();
    void PunkteAnzeigen();
    void information_anzeigen();
    void AblageLeeren(int spieler);
    void PanelsZeigen();
    void RahmePanel(int spieler);
    void TrumpfSymbolZeigen();
    void KarteWandernLassen(int vonSpieler, int zurKarte, bool offen);

    void KarteVersuchen(int slot);
    void NaechsterZug();
    void KarteSpielen(int slot);
    int StichGewinner();
    void StichEinsammeln(int gewinner);
    void StichAugenZaehlen(int gewinner);
    // Hands the commands' and symbols' state, derived from the game state, to
    // the screen. Called wherever that state may have changed.
    void BefehleAktualisieren();
    std::string BedienHinweisText();

    void SpielEnde();
    void GameOver();

    void SoundAbspielen(const std::string& name, bool warten);
    void TrumpfAnsagen(int trumpf);

    // --- The running game kept between runs ------------------------------------------
    // Where the game in progress is kept; without one nothing is kept.
    void SetzeSpielablage(Spielablage* ablage) { ablage_ = ablage; }
    // True while the game in progress is kept, so that quitting loses nothing.
    bool SpielGehalten() const { return gehalten_ && t.Phase == Spielphase::Spiel; }
    // Keeps the game at a point where a player is to play; called by the flow.
    void SpielstandSichern();
    // The game of a kept table state continues on the table: drawn as it was
    // left, then whoever is to play plays.
    void SpielFortsetzen(const Tischzustand& gelesen);

    // --- State beside the table -----------------------------------------------------
    bool BefehlIstAktiv(Befehl befehl) const { return befehle_.Aktiv(befehl); }
    const Befehlszustand& Befehle() const { return befehle_; }

    int KartensatzGeladen = 1;      // the deck whose faces were last loaded
    std::string KartendeckGeladen;  // and the further deck among them, if any
    bool BeendenBestaetigt = false; // quitting was confirmed in the match result
    bool Beendet = false;           // the quit command ran; the flow stops

    // Observers for the self-play tool and tests (all optional).
    std::function<void()> VorEntscheidung;       // before each ComputerZug of the driver
    std::function<void()> NachEntscheidung;      // after it
    std::function<void(int slot)> VorKarteSpielen;
    std::function<void(int gewinner, int punkte)> NachSpielwertung;
    std::function<void()> VorAusteilen;   // at the start of every game, before the table is cleared
    std::function<void()> NachAusteilen;  // the deal is over, before the first card
    std::function<void()> NachStich;      // a trick is collected and its winner has the turn
    std::function<void()> NachFortsetzen; // a kept game is back on the table, before its next card
    // For the statistics: a match has ended by its result (not by a decision
    // game), after its result dialog, with the final totals still standing.
    std::function<void()> NachPartieende;
    // The running match is given up for a new one, or the saved match is
    // continued (fortsetzen), once the question before it, if any, was answered.
    std::function<void(bool fortsetzen)> NeuePartieBeginnt;
    // The game kept from an earlier run is given up for a new match at the start.
    std::function<void(const Tischzustand& gehalten)> GehaltenesSpielAufgegeben;

private:
    template <typename Befehlsroutine>
    void Eingang(Befehlsroutine&& routine);
    void PartieNachSpiel(int punkte, const std::string& ergebnistext);
    void ZwischenabrechnungZeigen(const std::string& ergebnistext);
    void EndabrechnungZeigen(int punkte);
    bool GehaltenesSpielLaden();
    // A deck chosen in the options shows from the next game on.
    void GewaehltesDeckLaden();
    // After the deal, or a kept game back on the table: whoever is to play.
    void ErsterZug();

    Tischzustand& t;
    Zufallsquelle& zufall;
    Bildschirm& bs;
    Speicher& speicher;
    Kartenwahl& kartenwahl_;
    Spielablage* ablage_ = nullptr;
    bool gehalten_ = false;
    bool sicherungsfehlerGemeldet_ = false;

    Befehlszustand befehle_;
    bool befehleGezeigt_ = false;
    bool neuePartieLaeuft_ = false;
    bool neuesSpielAnstehend_ = false;
    int tiefe_ = 0;
};

// Texts of the flow.
namespace Text {
inline constexpr const char* AutomatischWeiterspielen = "&Automatisch weiterspielen ";
inline constexpr const char* SelbstWeiterspielen = "S&elbst weiterspielen";
inline constexpr const char* TonAus = "&Ton aus";
inline constexpr const char* TonAn = "&Ton an";
inline constexpr const char* TonEingeschaltet = "Ton (eingeschaltet)";
inline constexpr const char* TonAusgeschaltet = "Ton (ausgeschaltet)";
inline constexpr const char* KeinStich = "Es wurde noch kein kompletter Stich gespielt";
inline constexpr const char* KartenWerdenGegeben = "Karten werden gegeben";
inline constexpr const char* SpielBeendet = "Spiel beendet";
inline constexpr const char* DuBistAmZug = "Du bist am Zug";
inline constexpr const char* AutomatischesSpiel = "Automatisches Spiel";
inline constexpr const char* KarteVerdeckt = "Diese Karte ist noch verdeckt.";
inline constexpr const char* PartieAbbrechen = "Möchtest Du die laufende Partie abbrechen?";
inline constexpr const char* GehaltenesSpielVerwerfen =
    "Das letzte Spiel wurde unterbrochen und ist gespeichert.\nMöchtest Du es verwerfen und eine neue Partie "
    "beginnen?";
inline constexpr const char* SpielNichtGesichert = "Das laufende Spiel konnte nicht gespeichert werden.";
inline constexpr const char* SpielNichtFortsetzbar = "Das gespeicherte Spiel kann nicht fortgesetzt werden: ";
inline constexpr const char* PartieGehtWeiter =
    ".\n\nDie Partie geht mit dem Stand nach dem letzten beendeten Spiel weiter.";
inline constexpr const char* Fehlbedienung =
    "Fehler in VERO-Tolvarin\n\nIn VERO-Tolvarin ist eine Fehlbedienung aufgetreten!\nSie können\ndas Spiel fortsetzen.";
}  // namespace Text
