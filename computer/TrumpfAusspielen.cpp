// Leading a trump: whether AmZug should open with a trump, and which one, with
// exact cases for the last tricks when the covered cards can be counted.
#include "Computerspieler.h"

namespace {

bool IstVolle(int augen) { return augen == 10 || augen == 11; }

}  // namespace

int Computerspieler::TrumpfAusspielen()
{
    const int T = t.Trumpf;

    // The working values are taken once, before any step, in this order:
    // W and A run whole rules of their own, which may draw or fault.
    const int L = UeberstechKarte(t.AmZug, T, 0);
    const int W = TrumpfkarteWaehlen(t.AmZug);
    const int U = UeberstechKarte(t.AmZug, T, RangSummeGegner[T]);
    const int Z = ZweithoechsteKarte(t.AmZug, T);
    const int H = HoechsteKarte(t.AmZug, T);
    const int A = KarteAbgeben(1);
    const int AF = A > 0 ? t.Farbe[A] : 0;
    const int AR = A > 0 ? t.Rangwert[A] : 0;
    const int AA = t.Augenwert[A];
    const int V = ErsteVerdeckte();
    int N = 0;
    int M = 0;
    for (int f = 1; f <= 4; ++f) {
        if (f == T)
            continue;
        if (HatFarbe(t.AmZug, f))
            M = f;
        else
            ++N;
    }

    // 1. Nothing to lead with.
    if (RangSummeEigen[T] == 0)
        return 0;

    // 2. Only trumps left beside at most one side suit.
    if (N == 3) {
        // Pik and Herz jack with one more trump against Kreuz and Karo jack: the Herz jack.
        const int herzBube = KarteSuchen(t.AmZug, T, HERZ_BUBE);
        if (RangSummeGegner[T] == 1152 && RangSummeEigen[T] >= 776 && RangSummeEigen[T] <= 832
            && herzBube > 0)
            return herzBube;
        if (RangSummeEigen[T] > RangSummeGegner[T]) {
            if (U > 0)
                return U;
        } else if (W > 0) {
            return W;
        }
        // Nothing given: go on with the opponent's trumps.
    }

    // 3. The opponent holds no open trump.
    if (RangSummeGegner[T] == 0) {
        // 3.1 The single trump before the last side suit.
        if (const int karte = TrumpfVorFarbeSpielen(); karte > 0)
            return karte;

        // 3.2 A cheap trump rather than giving away a 10 or an Ass.
        if (IstVolle(AA))
            return L;

        // 3.3 Giving A away would leave our 10 of its suit bare while the Ass
        // is still out: lead a trump instead. Near the end this is not done
        // when his best card of that suit lies on a covered card.
        if (A > 0 && RangSummeEigen[AF] - AR == ZEHN && RangSummeGegner[AF] != ASS
            && !KarteGefallen(ASS, AF)) {
            const bool verworfen = (t.StichNr == 13 || t.StichNr == 14)
                && (VerdeckteVerteilung() == 2 || VerdeckteVerteilung() == 4)
                && HoechsteImSpielBei(AF) == 2
                && t.GeseheneLage[WertvollsteKarte(t.Gegner, AF)] == 2
                && (AnzahlFarbe(t.Gegner, AF) == 1
                    || AR > t.Rangwert[ZweithoechsteKarte(t.Gegner, AF)]);
            if (!verworfen)
                return L;
        }

        // 3.4 The fourteenth trick, with the opponent's one covered card known.
        if (t.StichNr == 13) {
            if (N == 2 && VerdeckteVerteilung() == 4 && AnzahlEigene[T] == 2) {
                if (t.Farbe[V] == T) {
                    if (t.Rangwert[V] < RangSummeEigen[T])
                        return L;
                } else if (t.Farbe[V] == M) {
                    if (t.Rangwert[V] > RangSummeEigen[M]) {
                        if (t.Rangwert[V] < RangSummeGegner[M])
                            return L;
                    } else {
                        return L;
                    }
                } else {
                    return L;
                }
            }
            if (const int karte = LetztenTrumpfObenSpielen(); karte > 0)
                return karte;
        }

        // 3.5 The upper trump at the thirteenth trick.
        if (const int karte = OberenTrumpfSpielen(); karte > 0)
            return karte;

        // 3.6 We hold every trump left and the opponent is longer in our
        // last side suit: L stands unless a later step gives a card.
        int ergebnis = 0;
        if (VerdeckteVerteilung() == 2 && AnzahlEigene[T] == RestImSpiel[T] && N == 2
            && AnzahlEigene[M] < AnzahlGegner[M])
            ergebnis = L;

        // 3.7 What the opponent would have to throw to a trump.
        const int f = FehlkarteWaehlen(t.Gegner, 2);
        if (f > 0) {
            if (t.Rangwert[f] > KOENIG)
                return L;
            if (t.StichNr > 13 && VerdeckteVerteilung() == 4) {
                if (t.Farbe[V] == T) {
                    if (t.Rangwert[V] > RangSummeEigen[T])
                        return L;
                } else {
                    if (t.Augenwert[V] < t.Augenwert[V + ANZAHL_STAPEL])
                        return L;
                    if (!HatFarbe(t.AmZug, t.Farbe[V]))
                        return L;
                }
            }
        }

        // 3.8 The thirteenth trick, our trumps on top and his side card on a covered one.
        if (t.StichNr == 12 && N == 2 && AnzahlEigene[M] < AnzahlGegner[M]
            && VerdeckteVerteilung() == 0 && HoechsteImSpielBei(T) == 1 && AnzahlEigene[T] == 2
            && RestImSpiel[T] < 4 && HoechsteImSpielBei(M) == 2
            && t.GeseheneLage[HoechsteKarte(t.Gegner, M)] == 2)
            return L;

        // 3.9
        return ergebnis;
    }

    // 4. The opponent holds open trumps.
    // 4.1 A trump majority: one trump more is enough only at strength "Profi".
    if (AnzahlEigene[T] > AnzahlGegner[T] + 1
        || (RegelStaerke(t.Einst.Staerke) == PROFI && AnzahlEigene[T] > AnzahlGegner[T])) {
        if (IstVolle(AA) && W > 0)
            return W;
        if (RangSummeEigen[T] < RangSummeGegner[T] && AnzahlEigene[T] > AnzahlGegner[T]
            && t.Rangwert[NiedrigsteEigene[T]] < t.Rangwert[NiedrigsteGegner[T]]) {
            const int x = UeberstechKarte(t.AmZug, T, t.Rangwert[NiedrigsteGegner[T]]);
            if (x > 0 && t.Augenwert[x] < t.Augenwert[NiedrigsteEigene[T]])
                return x;
        }
    }

    // 4.2 Our lone trump beats his, and a higher one lies covered on his side.
    if ((VerdeckteVerteilung() == 2 || VerdeckteVerteilung() == 4)
        && RestImSpiel[T] > AnzahlEigene[T] + AnzahlGegner[T] && t.Rangwert[V] > RangSummeEigen[T]
        && RangSummeEigen[T] > RangSummeGegner[T] && RangSummeEigen[T] > 4
        && AnzahlEigene[T] == 1)
        return U;

    // 4.3 Equal trump counts and a 10 or Ass to save: lead a top trump that
    // turns up a card.
    if (AnzahlEigene[T] == AnzahlGegner[T] && IstVolle(AA)
        && AnzahlHoeher(t.AmZug, T, RangSummeGegner[T]) > 1) {
        if (t.GeseheneLage[U] == 2)
            return U;
        if (t.GeseheneLage[Z] == 2)
            return Z;
        if (t.GeseheneLage[H] == 2)
            return H;
    }

    // 4.4
    return 0;
}

int Computerspieler::TrumpfVorFarbeSpielen()
{
    const int T = t.Trumpf;

    // 1. Fourteenth trick, our one trump against two covered trumps.
    if (t.StichNr != 13 || AnzahlGegner[T] != 0 || AnzahlEigene[T] != 1
        || RestImSpiel[T] != AnzahlEigene[T] + 2)
        return 0;

    // 2. He is stronger in a shared suit and has an upper card there while we
    // have none: trump first.
    for (int j = 1; j <= 4; ++j) {
        if (j == T)
            continue;
        if (HatFarbe(t.AmZug, j) && HatFarbe(t.Gegner, j) && ErsteOffeneObere(t.AmZug, j) == 0
            && ErsteOffeneObere(t.Gegner, j) > 0 && RangSummeGegner[j] > RangSummeEigen[j])
            return NiedrigsteEigene[T];
    }
    return 0;
}

int Computerspieler::LetztenTrumpfObenSpielen()
{
    const int T = t.Trumpf;

    int z = 0;
    int k = 0;
    for (int f = 1; f <= 4; ++f) {
        if (f == T)
            continue;
        if (!HatFarbe(t.AmZug, f) && !HatFarbe(t.Gegner, f))
            ++z;
        else
            k = f;
    }
    if (z == 2 && AnzahlEigene[T] == 1 && RestImSpiel[T] == 1
        && RangSummeEigen[k] < RangSummeGegner[k] && AnzahlVerdeckte(t.AmZug) == 1)
        return ErsteOffeneObere(t.AmZug, T);
    return 0;
}

int Computerspieler::OberenTrumpfSpielen()
{
    const int T = t.Trumpf;

    const int oben = ErsteOffeneObere(t.AmZug, T);
    if (t.StichNr == 12 && AnzahlEigene[T] == 2 && oben > 0 && RestImSpiel[T] == 4
        && VerdeckteVerteilung() == 0 && AnzahlOffene(t.AmZug) + AnzahlOffene(t.Gegner) == 6)
        return oben;
    return 0;
}
