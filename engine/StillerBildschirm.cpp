/*
 * Implements each Bildschirm call for the headless screen. A call may append a text line to
 * protokoll through Notieren. Flights, pauses, the banner and event passes also run the waehrend
 * hook through Warten, with a label naming the place. Dialogs and questions take their answer from
 * the front of a scripted deque and fall back to a fixed default when it is empty. Some calls also
 * store what would be shown in public fields for tests to read; the lists of dialogs, sounds,
 * notices and faults are filled only when aufzeichnen is set.
 */
#include "StillerBildschirm.h"

#include "Spielablauf.h"

#include <cstdio>

namespace {
// A back gives "Ruecken" plus the number and a front gives "Karte" plus the number; Leer, like any
// value outside the three cases, gives "leer".
std::string BildText(const Bild& b)
{
    switch (b.art) {
    case Bild::Art::Rueckseite:
        return "Ruecken" + std::to_string(b.nummer);
    case Bild::Art::Vorderseite:
        return "Karte" + std::to_string(b.nummer);
    case Bild::Art::Leer:
        break;
    }
    return "leer";
}
// Takes long so that int and bool arguments both convert; a bool prints as 0 or 1.
std::string Z(long n) { return std::to_string(n); }
}  // namespace

// The only gate on recording: callers that test protokollieren first avoid building the text, and
// those that do not still record nothing when it is off.
void StillerBildschirm::Notieren(std::string zeile)
{
    if (protokollieren)
        protokoll.push_back(std::move(zeile));
}

// Runs the hook whether or not recording is on; with no hook the call returns at once.
void StillerBildschirm::Warten(const char* wo)
{
    if (waehrend)
        waehrend(wo);
}

void StillerBildschirm::KarteBild(int slot, const Bild& bild)
{
    if (protokollieren)
        Notieren("KarteBild " + Z(slot) + " " + BildText(bild));
}
void StillerBildschirm::KarteSichtbar(int slot, bool sichtbar)
{
    if (protokollieren)
        Notieren("KarteSichtbar " + Z(slot) + " " + Z(sichtbar));
}
void StillerBildschirm::KarteAktiv(int slot, bool aktiv)
{
    if (protokollieren)
        Notieren("KarteAktiv " + Z(slot) + " " + Z(aktiv));
}
void StillerBildschirm::KarteAuffrischen(int slot)
{
    if (protokollieren)
        Notieren("KarteAuffrischen " + Z(slot));
}
void StillerBildschirm::AblageBild(int spieler, const Bild& bild)
{
    if (protokollieren)
        Notieren("AblageBild " + Z(spieler) + " " + BildText(bild));
}
void StillerBildschirm::AblageAuffrischen(int spieler)
{
    if (protokollieren)
        Notieren("AblageAuffrischen " + Z(spieler));
}
void StillerBildschirm::PackZeigen(int pack, int spieler)
{
    if (protokollieren)
        Notieren("PackZeigen " + Z(pack) + " " + Z(spieler));
}
void StillerBildschirm::PackVerbergen(int pack)
{
    if (protokollieren)
        Notieren("PackVerbergen " + Z(pack));
}
// The line is recorded before the hook runs, so a hook looking at protokoll already sees this
// flight.
void StillerBildschirm::KartenFlug(int vonSpieler, int zuSlot, bool offen)
{
    if (protokollieren)
        Notieren("Flug " + Z(vonSpieler) + " " + Z(zuSlot) + (offen ? " offen" : " verdeckt"));
    Warten("Flug");
}
void StillerBildschirm::SpielkartenFlug(int slot, int spieler)
{
    if (protokollieren)
        Notieren("Spielkartenflug " + Z(slot) + " " + Z(spieler));
    Warten("Spielkartenflug");
}
void StillerBildschirm::EinsammelFlug(int gewinner)
{
    if (protokollieren)
        Notieren("Einsammelflug " + Z(gewinner));
    Warten("Einsammelflug");
}
void StillerBildschirm::BannerZeigen(bool wachsend)
{
    Notieren(std::string("Banner ") + (wachsend ? "wachsend" : "fest"));
    Warten("Banner");
}
void StillerBildschirm::BannerVerbergen() { Notieren("BannerVerbergen"); }
void StillerBildschirm::AblagenSichtbar(bool sichtbar)
{
    if (protokollieren)
        Notieren("AblagenSichtbar " + Z(sichtbar));
}
void StillerBildschirm::Ereignisse() { Warten("Ereignisse"); }
// %g writes at most six significant digits and drops trailing zeros: 0.15 gives "Pause 0.15" and
// 1.0 gives "Pause 1".
void StillerBildschirm::Pause(double sekunden)
{
    if (protokollieren) {
        // The seconds as short as they are exact: "Pause 1", "Pause 0.15".
        char text[32];
        std::snprintf(text, sizeof text, "%g", sekunden);
        Notieren(std::string("Pause ") + text);
    }
    Warten("Pause");
}
// A delay is only recorded; unlike Pause, it does not run the hook.
void StillerBildschirm::Verzoegern(int n)
{
    if (protokollieren)
        Notieren("Verzoegern " + Z(n));
}
void StillerBildschirm::Neuzeichnen() { Notieren("Neuzeichnen"); }
void StillerBildschirm::PanelRahmen(int spielerAmZug)
{
    if (protokollieren)
        Notieren("PanelRahmen " + Z(spielerAmZug));
}
void StillerBildschirm::Spielername(int spieler, const std::string& name) { Notieren("Spielername " + Z(spieler) + " " + name); }
void StillerBildschirm::AugenText(int spieler, const std::string& text)
{
    if (protokollieren)
        Notieren("Augen " + Z(spieler) + " " + text);
}
void StillerBildschirm::GesamtText(int spieler, const std::string& text)
{
    if (protokollieren)
        Notieren("Gesamt " + Z(spieler) + " " + text);
}
void StillerBildschirm::GesamtTooltip(const std::string& text)
{
    if (protokollieren)
        Notieren("GesamtTooltip " + text);
}
// panels is set even when recording is off, since PanelsSichtbar reports it; nothing here sets it
// back to false.
void StillerBildschirm::PanelsZeigen(bool augenSichtbar)
{
    panels = true;
    if (protokollieren)
        Notieren("PanelsZeigen " + Z(augenSichtbar));
}
void StillerBildschirm::TrumpfSymbol(int vorhand, int symbol, const std::string& tooltip)
{
    if (protokollieren)
        Notieren("TrumpfSymbol " + Z(vorhand) + " " + Z(symbol) + " " + tooltip);
}
void StillerBildschirm::Titel(const std::string& text)
{
    titel = text;
    Notieren("Titel " + text);
}
void StillerBildschirm::Mauszeiger(Zeiger zeiger)
{
    if (protokollieren)
        Notieren("Mauszeiger " + Z(static_cast<int>(zeiger)));
}
// The enum value indexes befehlAktiv, which has six entries, and the state is stored regardless of
// recording.
void StillerBildschirm::BefehlAktiv(Befehl befehl, bool aktiv)
{
    befehlAktiv[static_cast<int>(befehl)] = aktiv;
    if (protokollieren)
        Notieren("BefehlAktiv " + Z(static_cast<int>(befehl)) + " " + Z(aktiv));
}
void StillerBildschirm::BefehlText(Befehl befehl, const std::string& text)
{
    if (protokollieren)
        Notieren("BefehlText " + Z(static_cast<int>(befehl)) + " " + text);
}
void StillerBildschirm::BefehlSichtbar(Befehl befehl, bool sichtbar)
{
    if (protokollieren)
        Notieren("BefehlSichtbar " + Z(static_cast<int>(befehl)) + " " + Z(sichtbar));
}
// knopf indexes the seven-entry symbol arrays.
void StillerBildschirm::Symbol(int knopf, bool aktivesBild, bool aktiv)
{
    symbolBild[knopf] = aktivesBild;
    symbolAktiv[knopf] = aktiv;
    if (protokollieren)
        Notieren("Symbol " + Z(knopf) + " " + Z(aktivesBild) + " " + Z(aktiv));
}
void StillerBildschirm::SymbolTooltip(int knopf, const std::string& text)
{
    if (protokollieren)
        Notieren("SymbolTooltip " + Z(knopf) + " " + text);
}
void StillerBildschirm::SymbolleisteFlach() {}
void StillerBildschirm::FokusRahmenVerbergen()
{
    fokusRahmen = false;
    Notieren("FokusRahmenVerbergen");
}
// A stack of 0 keeps the previous fokusStapel: FokusRahmenSetzen(5) followed by
// FokusRahmenSetzen(0) records "FokusRahmen 5" both times.
void StillerBildschirm::FokusRahmenSetzen(int stapel)
{
    if (stapel != 0)
        fokusStapel = stapel;
    fokusRahmen = true;
    Notieren("FokusRahmen " + Z(fokusStapel));
}
// A sound that waits is kept with a trailing "!", so "Klang x, true" is stored as "x!".
void StillerBildschirm::Klang(const std::string& name, bool warten)
{
    if (aufzeichnen)
        klaenge.push_back(warten ? name + "!" : name);
    Notieren("Klang " + name + (warten ? " warten" : ""));
}
void StillerBildschirm::Piep() { Notieren("Piep"); }
// The answer comes from the scripted queue first, then from trumpfStandard, and only then defaults
// to 1; the choice is recorded in all three cases.
int StillerBildschirm::TrumpfWahl()
{
    int trumpf = 0;
    if (!trumpfAntworten.empty()) {
        trumpf = trumpfAntworten.front();
        trumpfAntworten.pop_front();
    } else if (trumpfStandard) {
        trumpf = trumpfStandard();
    } else {
        trumpf = 1;
    }
    Notieren("TrumpfWahl " + Z(trumpf));
    return trumpf;
}
// The flow is told only after the notice has been recorded, and only when ablauf was set.
void StillerBildschirm::Hinweis(const std::string& text, int symbol, bool erinnerung)
{
    if (aufzeichnen)
        hinweise.push_back(text);
    Notieren(std::string(erinnerung ? "Erinnerung " : "Ansage ") + Z(symbol) + " " + text);
    if (ablauf)
        ablauf->HinweisAktiviert();
}
// An empty script answers 1, which is continue.
int StillerBildschirm::Zwischenergebnis(const Zwischenabrechnung& abrechnung)
{
    if (aufzeichnen)
        zwischenabrechnungen.push_back(abrechnung);
    int antwort = 1;
    if (!zwischenAntworten.empty()) {
        antwort = zwischenAntworten.front();
        zwischenAntworten.pop_front();
    }
    Notieren("Zwischenergebnis " + Z(antwort));
    return antwort;
}
// An empty script answers 3, which is a new match.
int StillerBildschirm::Endergebnis(const Partieabrechnung& abrechnung)
{
    if (aufzeichnen)
        endabrechnungen.push_back(abrechnung);
    int antwort = 3;
    if (!endAntworten.empty()) {
        antwort = endAntworten.front();
        endAntworten.pop_front();
    }
    Notieren("Endergebnis " + Z(antwort));
    return antwort;
}
void StillerBildschirm::LetzterStich(const Stichanzeige& stich) { Notieren("LetzterStich " + stich.titel); }
void StillerBildschirm::Meldung(const std::string& text, Symbolart symbol)
{
    if (aufzeichnen)
        meldungen.push_back(text);
    Notieren("Meldung " + Z(static_cast<int>(symbol)) + " " + text);
}
// An empty script answers yes; the recorded line carries the answer given.
bool StillerBildschirm::Frage(const std::string& text)
{
    if (aufzeichnen)
        fragen.push_back(text);
    bool antwort = true;
    if (!frageAntworten.empty()) {
        antwort = frageAntworten.front();
        frageAntworten.pop_front();
    }
    Notieren("Frage " + text + (antwort ? " ja" : " nein"));
    return antwort;
}
void StillerBildschirm::KartenbilderLaden() { Notieren("KartenbilderLaden"); }
// Only marks the screen as ended; the caller's flow goes on until it checks.
void StillerBildschirm::ProgrammBeenden()
{
    beendet = true;
    Notieren("ProgrammBeenden");
}
// The count always rises; the individual numbers are kept only when aufzeichnen is set.
void StillerBildschirm::ProgrammfehlerZeigen(int nummer)
{
    ++programmfehler;
    if (aufzeichnen)
        programmfehlerNummern.push_back(nummer);
    Notieren("Programmfehler " + Z(nummer));
}

void StillerBildschirm::StatuszeileZeigen(const std::string& text)
{
    statuszeile = text;
    if (protokollieren)
        Notieren("Statuszeile " + text);
}
void StillerBildschirm::Statushinweis(const std::string& grund)
{
    statushinweis = grund;
    if (protokollieren)
        Notieren("Statushinweis " + grund);
}
// spieler indexes the three-entry stichstapel array, so it must be 0..2.
void StillerBildschirm::StichstapelZeigen(int spieler, int stiche)
{
    stichstapel[spieler] = stiche;
    if (protokollieren)
        Notieren("Stichstapel " + Z(spieler) + " " + Z(stiche));
}
