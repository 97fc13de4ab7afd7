#pragma once

#include "Bildschirm.h"
#include "Flugbahn.h"
#include "Kartenbild.h"
#include "Kartenbilder.h"
#include "Klangspieler.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPixmap>
#include <functional>
#include <vector>

class KartenAnsicht;
class QAction;
class QLabel;
class QTimer;
class Spielablauf;
class Speicher;
struct Statistik;
class Panel;
class Trennlinie;
class Fokusrahmen;
class Symbolleiste;
class Tischeingabe;
class Hilfefenster;
class Statusanzeige;
class Stichstapel;
class Packansicht;
class Bildfeld;
struct Tischzustand;

// The scale of the table in a drawing area of the given size. Beyond 1000
// units wide and 700 high the table grows like a picture, by the smaller of
// the two ratios, so that it fits; a design window of 1000 x 750 (and any
// smaller one) keeps scale 1 and lays out the design itself.
double TischSkala(double breite, double hoehe);

// The card table, window "tfm". It lays out the 32 card views, the two trick
// places, the dividing line, the player panels and the status bar, runs the
// card flights frame by frame, and implements the flow's screen interface.
class TischFenster : public QMainWindow, public Bildschirm {
    Q_OBJECT

public:
    TischFenster(Tischzustand& tisch, Kartenbilder& bilder, Speicher& speicher, QWidget* parent = nullptr);
    ~TischFenster() override;

    void SetzeAblauf(Spielablauf* ablauf);
    // The human's trump until the trump dialog exists: the computer's suggestion.
    std::function<int()> Trumpfvorschlag;

    // --- Layout ----------------------------------------------------------------------
    void SkalaAnpassen();
    void TischVorbereiten();
    void FensterpositionLaden();
    void TischAnordnen();
    void SymbolLeisteAnordnen();
    // The scale of the last layout and the card size that follows from it.
    double Skala() const { return skala_; }
    QSize Kartengroesse() const { return kartengroesse_; }
    QWidget* Pack(int pack) const;
    QWidget* Fokus() const;
    // The status line between the panels and the piles of won tricks beside them.
    void AnzeigenAnordnen();
    ::Statusanzeige* StatuszeileWidget() const { return statuszeile_; }
    ::Stichstapel* StapelWidget(int spieler) const { return stichstapel_[spieler]; }
    void KartenbilderNeuLaden();
    QWidget* Zeichenflaeche() const { return tisch_; }
    KartenAnsicht* Karte(int slot) const { return karten_[slot]; }
    KartenAnsicht* Ablage(int spieler) const { return ausgespielte_[spieler]; }
    KartenAnsicht* Wanderkarte() const { return wanderkarte_; }
    QWidget* Statusleiste() const { return picStatus_; }
    QWidget* Logo() const;
    ::Symbolleiste* Symbole() const { return imgSymbole_; }
    void symbolLeisteAnzeigen();
    // Every key and click of the table passes through this one object.
    Tischeingabe* Eingabe() const { return eingabe_; }
    // Draws the keyboard frame on stack p (the input decides which stack).
    void RahmenZeichnen(int p);
    // The options command: the dialog, then what can change at once on the table.
    void OptionenZeigen();
    // The rules (menu and F1): the help window, opened once and raised again.
    void SpielregelnZeigen();
    // The about box.
    void UeberZeigen();
    Hilfefenster* Hilfe() const { return hilfe_; }
    // The statistics command; geaendert stores them after a reset.
    void SetzeStatistik(Statistik* statistik, std::function<void()> geaendert);
    void StatistikZeigen();
    // Runs when the program is about to quit, on every way out, before the store is saved.
    std::function<void()> BeimBeenden;
    QWidget* Rahmen(int spieler) const;
    QWidget* Untergrund() const;
    int FokusStapel() const;
    // Milliseconds between two frames of a motion, one display refresh; 0 in
    // tests: a motion then draws only its start, middle and end.
    int Bildtakt = 16;
    // The system directory searched second for the card face files.
    QString SystemOrdner;
    // Scales every wait and motion (1 in the game; tests shorten them).
    double Zeitfaktor = 1;
    // For the pace benchmark: each flight's kind, its length on the clock and its frames.
    std::function<void(Flugart art, double sekunden, int bilder)> NachFlug;
    bool Startet = true;  // PartieStatus is 99 while the window is first shown

    // --- Bildschirm ------------------------------------------------------------------
    void KarteBild(int slot, const Bild& bild) override;
    void KarteSichtbar(int slot, bool sichtbar) override;
    void KarteAktiv(int slot, bool aktiv) override;
    void KarteAuffrischen(int slot) override;
    void AblageBild(int spieler, const Bild& bild) override;
    void AblageAuffrischen(int spieler) override;
    void PackZeigen(int pack, int spieler) override;
    void PackVerbergen(int pack) override;
    void KartenFlug(int vonSpieler, int zuSlot, bool offen) override;
    void SpielkartenFlug(int slot, int spieler) override;
    void EinsammelFlug(int gewinner) override;
    void BannerZeigen(bool wachsend) override;
    void BannerVerbergen() override;
    void AblagenSichtbar(bool sichtbar) override;
    void Ereignisse() override;
    void Pause(double sekunden) override;
    void Verzoegern(int n) override;
    void Neuzeichnen() override;
    void PanelRahmen(int spielerAmZug) override;
    void Spielername(int spieler, const std::string& name) override;
    void AugenText(int spieler, const std::string& text) override;
    void GesamtText(int spieler, const std::string& text) override;
    void GesamtTooltip(const std::string& text) override;
    void PanelsZeigen(bool augenSichtbar) override;
    bool PanelsSichtbar() const override;
    void TrumpfSymbol(int vorhand, int symbol, const std::string& tooltip) override;
    void Titel(const std::string& text) override;
    void StatuszeileZeigen(const std::string& text) override;
    void Statushinweis(const std::string& grund) override;
    void StichstapelZeigen(int spieler, int stiche) override;
    void Mauszeiger(Zeiger zeiger) override;
    void BefehlAktiv(Befehl befehl, bool aktiv) override;
    void BefehlText(Befehl befehl, const std::string& text) override;
    void BefehlSichtbar(Befehl befehl, bool sichtbar) override;
    void Symbol(int knopf, bool aktivesBild, bool aktiv) override;
    void SymbolTooltip(int knopf, const std::string& text) override;
    void SymbolleisteFlach() override;
    bool FokusRahmenSichtbar() const override;
    void FokusRahmenVerbergen() override;
    void FokusRahmenSetzen(int stapel) override;
    void Klang(const std::string& name, bool warten) override;
    void Piep() override;
    bool Minimiert() const override { return isMinimized(); }
    int TrumpfWahl() override;
    void Hinweis(const std::string& text, int symbol, bool erinnerung) override;
    int Zwischenergebnis(const Zwischenabrechnung& abrechnung) override;
    int Endergebnis(const Partieabrechnung& abrechnung) override;
    void LetzterStich(const Stichanzeige& stich) override;
    void Meldung(const std::string& text, Symbolart symbol) override;
    bool Frage(const std::string& text) override;
    void KartenbilderLaden() override;
    void ProgrammBeenden() override;
    void ProgrammfehlerZeigen(int nummer) override;
    // Runs the computation on a worker thread while the window handles its
    // events; returns with its result. Quitting meanwhile stops it.
    int Nachdenken(const Rechnung& rechnung) override;
    // True while a computation of Nachdenken runs.
    bool Denkt() const { return denken_ != nullptr; }

    // Ends the program (menu and F4): asks first once a match has started.
    void Beenden();

    QAction* Aktion(Befehl befehl) const;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void MenuesAnlegen();
    void NameZeigen(int spieler);
    // Runs one motion of dauer milliseconds frame by frame: zeichnen(t) for t
    // from 0 to 1 while the window processes its events. Gives the frames drawn.
    int Bewegen(int dauer, const std::function<void(double)>& zeichnen);
    // What a card view shows of a picture; the flights hand it on from view to view.
    Kartenbild Pixmap(const Bild& bild);
    // Cards, panels, pack, focus frame and the status line at a new scale.
    void SkalaSetzen(double skala);
    // Has the cards of the table's size drawn ahead, off this thread.
    void KartenVorzeichnen();
    std::vector<KartenAnsicht*> Kartenansichten() const;
    void Timer1Tick();

    Tischzustand& t;
    Kartenbilder& bilder_;
    Speicher& speicher_;
    Spielablauf* ablauf_ = nullptr;
    Statistik* statistik_ = nullptr;
    std::function<void()> statistikGeaendert_;

    QWidget* tisch_ = nullptr;
    KartenAnsicht* karten_[33] = {};
    KartenAnsicht* ausgespielte_[3] = {};
    KartenAnsicht* wanderkarte_ = nullptr;
    Panel* picRahmen_[3] = {};
    QLabel* spielerbez_[4] = {};
    QLabel* imgTrumpf_[3] = {};
    QLabel* labGesamt_[3] = {};
    Trennlinie* shapeUntergrund_ = nullptr;
    Fokusrahmen* tiprahmen_ = nullptr;
    QLabel* labGame_ = nullptr;
    Packansicht* imgPack_[3] = {};
    QWidget* picStatus_ = nullptr;
    Bildfeld* logo_ = nullptr;
    ::Symbolleiste* imgSymbole_ = nullptr;
    Tischeingabe* eingabe_ = nullptr;
    ::Statusanzeige* statuszeile_ = nullptr;
    QString namen_[3];
    ::Stichstapel* stichstapel_[3] = {};
  public:
    QTimer* timer1_ = nullptr;

  private:
    QAction* aktionen_[6] = {};
    QAction* m_programm_beenden_ = nullptr;
    Hilfefenster* hilfe_ = nullptr;

    Klangspieler klangspieler_;
    Kartenbild leer_;
    double skala_ = 1;
    QSize kartengroesse_{92, 136};
    int trumpfsymbol_[3] = {};
    QTimer* feinzeichnen_ = nullptr;
    QElapsedTimer groessenwechsel_;
    bool programmSchliesst_ = false;
    bool erstesBildGemeldet_ = false;
    struct Denkvorgang;
    Denkvorgang* denken_ = nullptr;  // the computation Nachdenken runs, if any
};
