#pragma once

#include "Feld.h"
#include "Kartenwahl.h"
#include "Karten.h"
#include "Tischzustand.h"

class Fehleranzeige;
class Zufallsquelle;

// The computer player: chooses the card for the player AmZug (the computer, or
// the human for a suggestion and under auto-play) by fixed rule chains over the
// table state. It keeps only the working variables of one decision; Gegner and
// GeseheneLage live in the table state.
//
// Rule convention: a rule gives the slot of one of AmZug's open cards, or 0 for
// "no card"; tests give true or false. Slot arrays read at slot 0 raise fault 9,
// which the decision guard of ComputerZug reports and survives.
class Computerspieler : public Kartenwahl {
public:
    Computerspieler(Tischzustand& tisch, Zufallsquelle& zufall, Fehleranzeige& anzeige);

    // --- Decision entry, memory and recovery ---------------------------------
    int ComputerZug() override;
    int TrumpfVorschlag(int erster, int letzter) override;
    void FarbLageErfassen();
    int ZufallsKarte();

    // Working variables, index 1..5 (suits, 5 the jacks in Grand), filled by
    // FarbLageErfassen at the start of every decision and only read afterwards.
    Feld<int, 1, 5> RangSummeEigen;
    Feld<int, 1, 5> RangSummeGegner;
    Feld<int, 1, 5> HoechsteEigene;
    Feld<int, 1, 5> NiedrigsteEigene;
    Feld<int, 1, 5> NiedrigsteGegner;
    Feld<int, 1, 5> AnzahlEigene;
    Feld<int, 1, 5> AnzahlGegner;
    Feld<int, 1, 5> RestImSpiel;

    // --- Card-situation queries (no side effects) ----------------------------
    bool StichLeer() const;
    bool HatFarbe(int p, int f) const;
    int AnzahlFarbe(int p, int f) const;
    int RangSumme(int p, int f) const;
    int HoechsteKarte(int p, int f) const;
    int NiedrigsteKarte(int p, int f) const;
    int ZweithoechsteKarte(int p, int f) const;
    int KarteSuchen(int p, int f, int r) const;
    int AnzahlHoeher(int p, int f, int r) const;
    int HoechsteAugen(int p, int f) const;
    int NiedrigsteAugen(int p, int f) const;
    int WertvollsteKarte(int p, int f) const;
    int WertvollsteObere(int p, int f) const;
    int ErsteOffeneObere(int p, int f) const;
    int ErsteOffeneUntere(int p) const;
    int ErsteVerdeckte() const;
    int AnzahlVerdeckte(int p) const;
    int AnzahlOffene(int p) const;
    int AnzahlImSpiel(int f) const;
    bool KarteGefallen(int r, int f) const;
    bool KannHoeherBedienen(int p) const;
    bool ZehnZuZweit(int p, int f) const;
    bool GegnerZehnBlank(int f) const;
    int HoechsteOffeneBei(int f) const;
    int HoechsteImSpielBei(int f) const;
    int VerdeckteVerteilung() const;
    bool TrumpfGefaehrdet(int r) const;
    bool SchwelleErreicht(int slot, int modus) const;
    int UeberstechKarte(int p, int f, int r) const;

    // --- Leading a trick -------------------------------------------------------
    int Ausspielen();
    int BlankeFangen(int p);
    int TrumpfVolleZiehen();
    int EinzelneVorspielen(int p);
    int TrumpfVolleSpielen();
    bool TrumpfZiehenLohnt();
    int SichereFarbeSpielen();
    int TrumpfZuerstSpielen();
    int ZweierVorspielen(int p);
    int TrumpfAbziehen();
    int AugenFarbeSpielen();
    bool FarbeUnsicher(int f);
    int NullkarteVorspielen();
    int TrumpfAufdeckendSpielen();

    // --- Answering a trump lead --------------------------------------------------
    int StichBilligUebernehmen();
    bool ZweithoechsteVorziehen();
    int StichWertvollUebernehmen();
    int TrumpfkarteWaehlen(int p);

    // --- Answering a suit lead with the suit in hand -----------------------------
    int FarbstichAbwaegen();
    int OberkarteZugeben();
    int KoenigZugeben(int f);
    int OberkarteTauschen(int slot);

    // --- Trumping or discarding --------------------------------------------------
    int EndspielStechen();
    int LetztenTrumpfStechen();
    int OberenTrumpfStechen();
    int WertvollstenTrumpfStechen();
    int FarbeBlankMachen();
    bool NiedrigeKarteNichtStechen();
    bool StechenAufschieben();
    int StechkarteWaehlen();

    // --- Discard choice ------------------------------------------------------------
    int KarteAbgeben(int modus);
    int OberkarteAbgeben();
    int TrumpfZiehenOderAbgeben();
    int HoheEinzelkarteLocken();
    int KleinenTrumpfAbgeben();
    int LaengereFarbeAbgeben();
    int FreieFarbeAbgeben();
    int FehlfarbeAbgeben(int grenze);
    int SchwacheFarbeAbgeben(int minimum);
    int TrumpfStattAugen(int slot);

    // --- Leading a trump -------------------------------------------------------------
    int TrumpfAusspielen();
    int TrumpfVorFarbeSpielen();
    int LetztenTrumpfObenSpielen();
    int OberenTrumpfSpielen();

    // --- Choosing a low side card ----------------------------------------------------
    int FehlkarteWaehlen(int p, int modus);
    bool DreierMuster(int f);
    bool HoheKarteSicher(int f, int r);

    Tischzustand& Tisch() { return t; }

private:
    // Runs one item of a chain under the decision guard: a fault is reported
    // once and counts as "no card".
    template <typename Regel>
    int Nimm(Regel&& regel);
    // Runs a yes/no test under the guard: a fault is reported and counts as yes.
    template <typename Test>
    bool Pruefe(Test&& test);
    void FehlerMelden(int nummer);

    bool IstOben(int slot) const { return slot > ANZAHL_STAPEL; }

    Tischzustand& t;
    Zufallsquelle& zufall;
    Fehleranzeige& anzeige;
};

// Marks an open card as taken for as long as it lives, so that a query sees the
// table without it. The card is set back on every path, also when a fault passes
// through the rule that marked it (otherwise it would stay taken for the game).
class VoruebergehendGenommen {
public:
    VoruebergehendGenommen(Tischzustand& t, int slot) : t_(t), slot_(slot), alt_(t.KartenStatus[slot])
    {
        t_.KartenStatus[slot_] = Status::Genommen;
    }
    ~VoruebergehendGenommen() { t_.KartenStatus[slot_] = alt_; }
    VoruebergehendGenommen(const VoruebergehendGenommen&) = delete;
    VoruebergehendGenommen& operator=(const VoruebergehendGenommen&) = delete;

private:
    Tischzustand& t_;
    int slot_;
    Status alt_;
};

// The computer's trump for the four open cards in the slots erster..letzter
// (read before trump is fixed, when the jacks still carry Farbe 5).
int TrumpfWaehlen(const Tischzustand& t, Zufallsquelle& zufall, int erster, int letzter);
