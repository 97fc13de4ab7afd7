#pragma once

#include "Fehleranzeige.h"
#include "Kartenwahl.h"

#include <string>

// Everything the game flow makes visible, modal, waiting or audible goes
// through this one interface, in the order the flow calls it. The table window
// implements it with widgets, flights and dialogs; the headless implementation
// answers at once, so that tests and the self-play tool run the very same flow.

// A picture for a card view.
struct Bild {
    enum class Art { Rueckseite, Vorderseite, Leer };
    Art art = Art::Leer;
    int nummer = 0;  // back 1..8, or card number 1..32 for a face

    static Bild Ruecken(int rueckseite) { return {Art::Rueckseite, rueckseite}; }
    static Bild Gesicht(int karte) { return {Art::Vorderseite, karte}; }
    static Bild LeererPlatz() { return {Art::Leer, 0}; }
    friend bool operator==(const Bild&, const Bild&) = default;
};

enum class Zeiger { Normal, Sanduhr, PfeilMitSanduhr };

enum class Symbolart { Information, Fehler, Frage };

// Menu commands whose state the flow sets.
enum class Befehl { Aufgabe, NeuesSpiel, LetzterStich, AlleinWeiterspielen, Tip, Ton };

// The symbol buttons imgSymbol(0..6).
namespace Knopf {
inline constexpr int Ton = 0;
inline constexpr int Optionen = 1;
inline constexpr int Stop = 2;
inline constexpr int Auto = 3;
inline constexpr int LetzterStich = 4;
inline constexpr int Tip = 5;
inline constexpr int Schenken = 6;
}  // namespace Knopf

// The last complete trick as the dialog stichanz shows it.
struct Stichanzeige {
    std::string titel;       // "VERO-Tolvarin 7. Stich"
    int obereKarte = 0;      // card number of KartenPlatz(1), the card that led
    int untereKarte = 0;     // card number of KartenPlatz(2)
    std::string obererName;  // txt_name(1)
    std::string untererName; // txt_name(2)
    std::string info;        // txt_info
};

// The interim result (abrech).
struct Zwischenabrechnung {
    std::string text;            // infofeld
    int figur = 0;               // 0 none, 1 lost, 2 won
    bool letzterStichKnopf = true;
    Stichanzeige stich;
};

// The match result (Endabrechnung).
struct Partieabrechnung {
    std::string titel;           // caption
    std::string text;            // info1
    int bildTag = 0;             // 1 won, 2 level, 3 lost
    bool entscheidungKnopf = false;
    bool letzterStichKnopf = true;
    Stichanzeige stich;
    std::string staerke;         // the strength the match was played at ("Meister"), the last game's
};

class Bildschirm : public Fehleranzeige, public Rechenzeit {
public:
    // --- Card views of the table: karten(1..32) ---------------------------------
    virtual void KarteBild(int slot, const Bild& bild) = 0;
    virtual void KarteSichtbar(int slot, bool sichtbar) = 0;
    virtual void KarteAktiv(int slot, bool aktiv) = 0;
    virtual void KarteAuffrischen(int slot) = 0;

    // --- Trick places ausgespielte_karte(1..2) and the packs --------------------
    virtual void AblageBild(int spieler, const Bild& bild) = 0;
    virtual void AblageAuffrischen(int spieler) = 0;
    // imgPack1 (pack 1) or imgPack2 (pack 2) on the trick place of spieler, shown.
    virtual void PackZeigen(int pack, int spieler) = 0;
    virtual void PackVerbergen(int pack) = 0;

    // --- Motion and waits (the window processes events inside them) -------------
    // A card back flies from the trick place of vonSpieler to the view of zuSlot.
    virtual void KartenFlug(int vonSpieler, int zuSlot, bool offen) = 0;
    // The card of slot flies from its view to the trick place of spieler; the
    // view of the slot is hidden when the flight starts.
    virtual void SpielkartenFlug(int slot, int spieler) = 0;
    // The loser's card flies onto the winner's trick place.
    virtual void EinsammelFlug(int gewinner) = 0;
    // The banner "Game" / "over": grows from size 2 to 48, or at 48 at once.
    virtual void BannerZeigen(bool wachsend) = 0;
    virtual void BannerVerbergen() = 0;
    virtual void AblagenSichtbar(bool sichtbar) = 0;
    virtual void Ereignisse() = 0;              // let the window system run once
    virtual void Pause(double sekunden) = 0;    // waits while events are processed
    virtual void Verzoegern(int n) = 0;         // n * 0.0888 s without processing events
    virtual void Neuzeichnen() = 0;             // redraw the main window

    // --- Panels, labels, caption, pointer ---------------------------------------
    virtual void PanelRahmen(int spielerAmZug) = 0;           // Shape1: yellow for this player
    virtual void Spielername(int spieler, const std::string& name) = 0;  // spielerbez(0/1)
    virtual void AugenText(int spieler, const std::string& text) = 0;    // spielerbez(2/3)
    virtual void GesamtText(int spieler, const std::string& text) = 0;   // labGesamt(1/2)
    virtual void GesamtTooltip(const std::string& text) = 0;
    virtual void PanelsZeigen(bool augenSichtbar) = 0;
    virtual bool PanelsSichtbar() const = 0;
    // Trump symbol trumpffarbe(symbol) in the panel of vorhand with its tooltip;
    // symbol 0 clears trumpffarbe(0) and both imgTrumpf.
    virtual void TrumpfSymbol(int vorhand, int symbol, const std::string& tooltip) = 0;
    virtual void Titel(const std::string& text) = 0;
    // The status line on the table: whose turn, trump, trick; and for a moment
    // the reason why a click did nothing.
    virtual void StatuszeileZeigen(const std::string& text) = 0;
    virtual void Statushinweis(const std::string& grund) = 0;
    // The covered pile of the tricks a player has won beside his panel.
    virtual void StichstapelZeigen(int spieler, int stiche) = 0;
    virtual void Mauszeiger(Zeiger zeiger) = 0;

    // --- Commands and symbol buttons ---------------------------------------------
    virtual void BefehlAktiv(Befehl befehl, bool aktiv) = 0;
    virtual void BefehlText(Befehl befehl, const std::string& text) = 0;
    virtual void BefehlSichtbar(Befehl befehl, bool sichtbar) = 0;
    virtual void Symbol(int knopf, bool aktivesBild, bool aktiv) = 0;
    virtual void SymbolTooltip(int knopf, const std::string& text) = 0;
    virtual void SymbolleisteFlach() = 0;

    // --- Keyboard frame ------------------------------------------------------------
    virtual bool FokusRahmenSichtbar() const = 0;
    virtual void FokusRahmenVerbergen() = 0;
    // The frame on stack 1..16; 0 puts it on the remembered keyboard position.
    virtual void FokusRahmenSetzen(int stapel) = 0;

    // --- Sound -----------------------------------------------------------------------
    virtual void Klang(const std::string& name, bool warten) = 0;
    virtual void Piep() = 0;

    // --- Dialogs and message boxes -------------------------------------------------
    virtual bool Minimiert() const = 0;
    virtual int TrumpfWahl() = 0;  // frmAtout: the human's trump 1..5
    // frmTrumpf: the announcement, or with reminder set the follow-suit reminder
    // (text at the top of the symbol). The window calls the flow's
    // HinweisAktiviert() each time the box becomes active.
    virtual void Hinweis(const std::string& text, int symbol, bool erinnerung) = 0;
    virtual int Zwischenergebnis(const Zwischenabrechnung& abrechnung) = 0;  // DialogErgebnis
    virtual int Endergebnis(const Partieabrechnung& abrechnung) = 0;            // DialogErgebnis
    virtual void LetzterStich(const Stichanzeige& stich) = 0;
    virtual void Meldung(const std::string& text, Symbolart symbol) = 0;
    virtual bool Frage(const std::string& text) = 0;  // Yes/No with the question icon
    virtual void KartenbilderLaden() = 0;
    // The quit command: ends the program (asking first unless told not to).
    virtual void ProgrammBeenden() = 0;
};
