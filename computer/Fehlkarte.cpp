// Choosing a low side card: the cheapest side-suit card a player can give
// without giving away a sure winner or breaking a guarded 10.
#include "Computerspieler.h"
#include "Zufallsquelle.h"

int Computerspieler::FehlkarteWaehlen(int p, int modus)
{
    const int T = t.Trumpf;

    // The main candidate and two reserves, each with a bound on its Rangwert.
    int c1 = 0, c2 = 0, c3 = 0;
    int b1 = 100, b2 = 100, b3 = 100;

    // 1. Lowest side card first; a card is only looked at below the current main candidate.
    for (int i = 1; i <= ANZAHL_KARTEN; ++i) {
        if (t.KartenStatus[i] != Status::Offen || t.Besitzer[i] != p || t.Farbe[i] == T
            || t.Rangwert[i] >= b1)
            continue;
        const int f = t.Farbe[i];

        if (DreierMuster(f)) {
            // 1.1 Three low against three high: give the second-highest instead.
            const int z = ZweithoechsteKarte(t.AmZug, f);
            if (t.Rangwert[z] < b1) {
                c1 = z;
                b1 = t.Rangwert[z];
            }
        } else if (HoheKarteSicher(f, t.Rangwert[i])) {
            // 1.2 A sure winner is kept.
            continue;
        } else if (!ZehnZuZweit(p, f) || KarteGefallen(ASS, f)
                   || (ZehnZuZweit(p, f) && HoechsteImSpielBei(f) == 3)) {
            // 1.3 An ordinary candidate.
            c1 = i;
            b1 = t.Rangwert[i];
        } else if (modus == 1) {
            // 1.4 The guard of a 10 with its Ass still out is only a reserve,
            // the weaker one when the opponent shows the Ass.
            if (KarteSuchen(t.Gegner, f, ASS) == 0) {
                if (t.Rangwert[i] < b2) {
                    c2 = i;
                    b2 = t.Rangwert[i];
                }
            } else if (t.Rangwert[i] < b3) {
                c3 = i;
                b3 = t.Rangwert[i];
            }
        } else {
            // Thrown to a lead near the end: our second card of the first such
            // suit, when it beats his second card and his top card lies on a
            // covered one.
            int s = 0;
            for (int k = 1; k <= 4 && s == 0; ++k)
                if (ZehnZuZweit(p, k))
                    s = k;
            if ((t.StichNr == 13 || t.StichNr == 14)
                && (VerdeckteVerteilung() == 2 || VerdeckteVerteilung() == 4)
                && HoechsteImSpielBei(s) == 2
                && t.GeseheneLage[WertvollsteKarte(t.Gegner, s)] == 2) {
                const int g = ZweithoechsteKarte(t.Gegner, s);
                const int eigene = ZweithoechsteKarte(t.AmZug, s);
                if (g > 0 && eigene > 0 && t.Rangwert[eigene] > t.Rangwert[g]) {
                    c3 = eigene;
                    break;
                }
            }
        }
    }

    // 2. The main candidate, else the reserves in order.
    if (c1 > 0)
        return c1;
    if (c2 > 0)
        return c2;
    return c3;
}

bool Computerspieler::DreierMuster(int f)
{
    // 1. Three cards each, ours the lower.
    if (!(RangSummeEigen[f] < RangSummeGegner[f] && AnzahlEigene[f] == 3 && AnzahlGegner[f] == 3))
        return false;

    // 2. Ass, 10, 9 against König, Dame, 8; Ass, 10, 8 against König, Dame, 7.
    const bool grundmuster = (RangSummeGegner[f] == 100 && RangSummeEigen[f] == 26)
        || (RangSummeGegner[f] == 98 && RangSummeEigen[f] == 25);

    // 3. With the seventh card gone: also 10, König, 8 against Dame, 9, 7.
    if (RestImSpiel[f] == 6)
        return grundmuster || (RangSummeGegner[f] == 50 && RangSummeEigen[f] == 13);

    // 4. The seventh card may lie under our lowest card; then the pattern is
    // not certain, and we play it only half of the time.
    bool ergebnis = grundmuster;
    if (grundmuster) {
        const int niedrigste = NiedrigsteEigene[f];
        if (t.GeseheneLage[niedrigste] == 2 && t.Farbe[niedrigste - ANZAHL_STAPEL] == f) {
            if (VerdeckteVerteilung() == 3) {
                ergebnis = false;
            } else {
                const int x = zufall.Ganzzahl(4);
                if (x == 2 || x == 3)
                    ergebnis = false;
            }
        }
    }
    return ergebnis;
}

bool Computerspieler::HoheKarteSicher(int f, int r)
{
    if (!(RangSummeEigen[f] > RangSummeGegner[f]))
        return false;
    const int hoechste = HoechsteEigene[f];
    if (t.GeseheneLage[hoechste] != 1 || t.Rangwert[hoechste] != r)
        return false;
    // The opponent must follow, or his one covered card is a lower card of the suit.
    if (RangSummeGegner[f] > 0)
        return true;
    if (VerdeckteVerteilung() == 4) {
        const int verdeckt = ErsteVerdeckte();
        return t.Farbe[verdeckt] == f && t.Rangwert[verdeckt] < r;
    }
    return false;
}
