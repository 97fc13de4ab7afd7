#pragma once

#include "Bildschirm.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class Spielablauf;

// The headless screen: every call returns at once. It can write one line per
// call into a record, answers dialogs and questions from a script, and calls
// a test's hook inside every flight, pause and event pass, which is where the
// window would deliver a click, key or command.
class StillerBildschirm : public Bildschirm {
public:
    // --- Script and record ----------------------------------------------------------
    bool protokollieren = false;
    std::vector<std::string> protokoll;
    std::deque<int> trumpfAntworten;        // frmAtout; empty: trumpfStandard()
    std::function<int()> trumpfStandard;    // e.g. the computer's suggestion
    std::deque<int> zwischenAntworten;      // abrech; empty: 1 (continue)
    std::deque<int> endAntworten;           // Endabrechnung; empty: 3 (new match)
    std::deque<bool> frageAntworten;        // Yes/No; empty: yes
    std::function<void(const std::string& wo)> waehrend;  // inside flights, pauses, event passes
    // The flow to notify when the trump box becomes active (it speaks or warns then).
    Spielablauf* ablauf = nullptr;

    // The lists of dialogs, sounds, notices and faults below are kept only when a
    // test asks for them: over a long self-play run they would grow with every game.
    bool aufzeichnen = false;

    // --- What the screen shows now (for tests) -----------------------------------------
    bool fokusRahmen = false;
    int fokusStapel = 0;
    bool panels = false;
    bool minimiert = false;
    bool beendet = false;
    int programmfehler = 0;
    std::vector<int> programmfehlerNummern;
    std::string titel;
    std::string statuszeile;
    std::string statushinweis;
    int stichstapel[3] = {};
    bool befehlAktiv[6] = {};
    bool symbolAktiv[7] = {};
    bool symbolBild[7] = {};
    std::vector<std::string> meldungen;
    std::vector<std::string> fragen;
    std::vector<std::string> hinweise;
    std::vector<std::string> klaenge;        // "name" or "name!" when waiting
    std::vector<Zwischenabrechnung> zwischenabrechnungen;
    std::vector<Partieabrechnung> endabrechnungen;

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
    bool PanelsSichtbar() const override { return panels; }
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
    bool FokusRahmenSichtbar() const override { return fokusRahmen; }
    void FokusRahmenVerbergen() override;
    void FokusRahmenSetzen(int stapel) override;
    void Klang(const std::string& name, bool warten) override;
    void Piep() override;
    bool Minimiert() const override { return minimiert; }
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
    int Nachdenken(const Rechnung& rechnung) override { return SofortRechnen().Nachdenken(rechnung); }

private:
    void Notieren(std::string zeile);
    void Warten(const char* wo);
};
