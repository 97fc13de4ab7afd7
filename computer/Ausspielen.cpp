// Leading a trick: an ordered chain of lead rules. Each rule names one of
// AmZug's open cards or passes with 0; the first card named is led. The ideas
// behind most of them: catch a lone high card of the opponent, cash a card
// while the cards above it still lie covered (a covered card cannot be played),
// pull trumps when holding more and higher ones, lead the suit that brings most
// points, and count the last few cards exactly near the end.
#include "Computerspieler.h"
#include "Zufallsquelle.h"

namespace {
constexpr int KEINE = 0;

// A side suit is a suit 1..4 that is not trump; in Grand all four are.
bool IstNebenfarbe(int f, int trumpf) { return f != trumpf; }
}  // namespace

int Computerspieler::Ausspielen()
{
    const int T = t.Trumpf;
    int karte = KEINE;

    // 1. Catch his lone 10.
    if ((karte = BlankeFangen(ZEHN)) > 0)
        return karte;
    // 2. Draw his trump Ass or 10.
    if (T != GRAND && (karte = TrumpfVolleZiehen()) > 0)
        return karte;
    // 3. Cash a lone 10 while the Ass lies covered.
    if ((karte = EinzelneVorspielen(ZEHN)) > 0)
        return karte;
    // 4. Cash the trump Ass or 10, or pull his jack together with his 10.
    if (T != GRAND) {
        if ((karte = TrumpfVolleSpielen()) > 0)
            return karte;
        if (TrumpfZiehenLohnt() && (karte = UeberstechKarte(t.AmZug, T, RangSummeGegner[T])) > 0)
            return karte;
    }
    // 5. A suit that nobody else can take any more.
    if ((karte = SichereFarbeSpielen()) > 0)
        return karte;
    // 6. The single trump before the last side suit.
    if ((karte = TrumpfZuerstSpielen()) > 0)
        return karte;
    // 7.-9. The same ideas one rank lower: König ...
    if ((karte = BlankeFangen(KOENIG)) > 0)
        return karte;
    if ((karte = EinzelneVorspielen(KOENIG)) > 0)
        return karte;
    if ((karte = ZweierVorspielen(KOENIG)) > 0)
        return karte;
    // 10.-12. ... and Dame.
    if ((karte = BlankeFangen(DAME)) > 0)
        return karte;
    if ((karte = EinzelneVorspielen(DAME)) > 0)
        return karte;
    if ((karte = ZweierVorspielen(DAME)) > 0)
        return karte;
    // 13. Pull his trumps.
    if ((karte = TrumpfAbziehen()) > 0)
        return karte;
    // 14. The suit that promises most points.
    if ((karte = AugenFarbeSpielen()) > 0)
        return karte;
    // 15. A worthless winner that uncovers a card.
    if ((karte = NullkarteVorspielen()) > 0)
        return karte;
    // 16. A trump that uncovers a card.
    if ((karte = TrumpfAufdeckendSpielen()) > 0)
        return karte;
    // 17. The trump lead rules.
    if ((karte = TrumpfAusspielen()) > 0)
        return karte;
    // 18. Give a card away; its answer stands, also 0.
    return KarteAbgeben(1);
}

// Catches the opponent's lone card of rank p (10, König or Dame): he must
// follow with it, and AmZug's higher card takes it.
int Computerspieler::BlankeFangen(int p)
{
    for (int f = KARO; f <= KREUZ; ++f) {
        if (!IstNebenfarbe(f, t.Trumpf))
            continue;
        if (RangSummeGegner[f] == p && RangSummeEigen[f] > p)
            return HoechsteEigene[f];
    }
    return KEINE;
}

// Draws the opponent's trump Ass or 10 when they are his only open trumps.
int Computerspieler::TrumpfVolleZiehen()
{
    const int T = t.Trumpf;
    int v = 0;
    if (RangSummeGegner[T] == ASS)
        v = ASS;
    else if (RangSummeGegner[T] == ZEHN)
        v = ZEHN;
    else if (RangSummeGegner[T] == ASS + ZEHN)
        v = ASS;
    else
        return KEINE;
    if (RangSummeEigen[T] > v)
        return UeberstechKarte(t.AmZug, T, v);
    return KEINE;
}

// Cashes AmZug's lone card of rank p in a side suit while the cards above it
// still lie covered, so the opponent cannot beat it now.
int Computerspieler::EinzelneVorspielen(int p)
{
    const int T = t.Trumpf;
    for (int f = KARO; f <= KREUZ; ++f) {
        if (!IstNebenfarbe(f, T) || RangSummeEigen[f] != p)
            continue;
        // 1. Every higher card is gone: the lone card is the top card, and
        //    the rule gives up for all suits.
        bool alleHoeherenGefallen = KarteGefallen(ASS, f);
        if (p <= KOENIG)
            alleHoeherenGefallen = alleHoeherenGefallen && KarteGefallen(ZEHN, f);
        if (p <= DAME)
            alleHoeherenGefallen = alleHoeherenGefallen && KarteGefallen(KOENIG, f);
        if (alleHoeherenGefallen)
            return KEINE;
        // 2. The top card is not one of AmZug's covered cards, and the
        //    opponent must follow low or cannot trump.
        if (HoechsteImSpielBei(f) != 3 && RangSummeGegner[f] < p &&
            (RangSummeGegner[f] > 0 || RangSummeGegner[T] == 0))
            return HoechsteEigene[f];
        // 3. Next suit.
    }
    return KEINE;
}

// Cashes the trump Ass or 10 while the higher trumps still lie covered.
int Computerspieler::TrumpfVolleSpielen()
{
    const int T = t.Trumpf;
    int c = 0;
    if (RangSummeEigen[T] == ASS)
        c = ASS;
    else if (RangSummeEigen[T] == ZEHN)
        c = ZEHN;
    else if (RangSummeEigen[T] == ASS + ZEHN)
        c = ASS;
    else
        return KEINE;
    if (RangSummeGegner[T] >= c)
        return KEINE;
    // The first higher trump still in play is enough.
    for (int rang = 2 * c; rang <= KREUZ_BUBE; rang *= 2)
        if (!KarteGefallen(rang, T))
            return HoechsteEigene[T];
    return KEINE;
}

// Whether to pull the opponent's jack and trump 10 with one trump above both:
// AmZug needs more trumps, enough high ones, and a trump between still out.
bool Computerspieler::TrumpfZiehenLohnt()
{
    const int T = t.Trumpf;
    if (!(AnzahlEigene[T] > AnzahlGegner[T]))
        return false;
    // His open trumps are one jack and the 10.
    switch (RangSummeGegner[T]) {
    case KARO_BUBE + ZEHN:
        return RangSummeEigen[T] > 320 && !KarteGefallen(ASS, T);
    case HERZ_BUBE + ZEHN:
        return RangSummeEigen[T] > 576 && !(KarteGefallen(ASS, T) && KarteGefallen(KARO_BUBE, T));
    case PIK_BUBE + ZEHN:
        return RangSummeEigen[T] > 1088 &&
               !(KarteGefallen(ASS, T) && KarteGefallen(KARO_BUBE, T) && KarteGefallen(HERZ_BUBE, T));
    default:
        return false;
    }
}

// Cashes a suit that only AmZug still holds, when no trump and no covered
// card of the opponent can interfere.
int Computerspieler::SichereFarbeSpielen()
{
    const int T = t.Trumpf;
    // 1. Every trump left is AmZug's open card, or every covered card is his.
    if (RestImSpiel[T] != AnzahlEigene[T]) {
        const int verteilung = VerdeckteVerteilung();
        if (verteilung != 1 && verteilung != 3)
            return KEINE;
    }

    // 2. AmZug must hold the top card in every suit he holds at all.
    int n = 0;
    int m = 0;
    bool markiert[KREUZ + 1] = {};
    for (int k = KARO; k <= KREUZ; ++k) {
        if (!HatFarbe(t.AmZug, k))
            continue;
        ++n;
        const int oben = HoechsteImSpielBei(k);
        if (oben == 1 || oben == 3) {
            ++m;
            if (RestImSpiel[k] == AnzahlEigene[k])
                markiert[k] = true;
        }
    }

    // 3. The marked side suit with the highest top card; the lower suit on a tie.
    int gewaehlt = 0;
    if (n == m) {
        int besterRang = 0;
        for (int k = KARO; k <= KREUZ; ++k)
            if (markiert[k] && IstNebenfarbe(k, T) && RangSummeGegner[k] == 0 &&
                t.Rangwert[HoechsteEigene[k]] > besterRang) {
                besterRang = t.Rangwert[HoechsteEigene[k]];
                gewaehlt = k;
            }
    }

    // 4.
    return gewaehlt != 0 ? HoechsteEigene[gewaehlt] : KEINE;
}

// At the fourteenth trick, with one trump and the opponent's one covered card
// left, lead the trump first so that the last side suit comes home.
int Computerspieler::TrumpfZuerstSpielen()
{
    const int T = t.Trumpf;
    // 1.
    if (!(t.StichNr == 13 && AnzahlEigene[T] == 1 && VerdeckteVerteilung() == 4 && RangSummeGegner[T] == 0))
        return KEINE;
    // 2. His covered card must not be a trump.
    const int c = ErsteVerdeckte();
    if (t.Farbe[c] == T)
        return KEINE;
    // 3. Empty side suits, and the last side suit still held.
    int z = 0;
    int L = 0;
    for (int k = KARO; k <= KREUZ; ++k) {
        if (!IstNebenfarbe(k, T))
            continue;
        if (!HatFarbe(t.AmZug, k) && !HatFarbe(t.Gegner, k))
            ++z;
        else
            L = k;
    }
    // 4.
    if (z == 2 && t.Farbe[c] != L && HoechsteImSpielBei(L) == 1)
        return NiedrigsteEigene[T];
    return KEINE;
}

// Leads from a two-card side suit headed by König (p = 16) or Dame (p = 8)
// while the higher cards lie covered, when the points lead would be a high card.
int Computerspieler::ZweierVorspielen(int p)
{
    const int T = t.Trumpf;
    // 1. Only when the points lead would be an Ass, or a 10 whose Ass is gone.
    const int a = AugenFarbeSpielen();
    if (a == 0)
        return KEINE;
    if (!(t.Augenwert[a] == 11 || (t.Augenwert[a] == 10 && KarteGefallen(ASS, t.Farbe[a]))))
        return KEINE;

    // 2. The counter of untaken higher cards runs over all suits of one call.
    int gewaehlt = 0;
    int zaehler = 0;
    for (int j = KARO; j <= KREUZ; ++j) {
        if (!IstNebenfarbe(j, T))
            continue;
        if (!(AnzahlEigene[j] == 2 && HoechsteImSpielBei(j) != 3 &&
              (RangSummeGegner[j] > 0 || RangSummeGegner[T] == 0)))
            continue;
        if (p == KOENIG) {
            if (RangSummeEigen[j] > KOENIG && RangSummeEigen[j] < ZEHN && !KarteGefallen(ASS, j) &&
                !KarteGefallen(ZEHN, j) && RangSummeGegner[j] < KOENIG)
                gewaehlt = j;  // the last such suit wins
        } else if (p == DAME) {
            if (RangSummeEigen[j] > DAME && RangSummeEigen[j] < KOENIG) {
                for (int rang : {ASS, ZEHN, KOENIG})
                    if (!KarteGefallen(rang, j))
                        ++zaehler;
                if (zaehler > 1 && RangSummeGegner[j] < DAME) {
                    gewaehlt = j;
                    break;
                }
            }
        }
    }

    // 3.
    return gewaehlt != 0 ? HoechsteEigene[gewaehlt] : KEINE;
}

// Pulls the opponent's trumps when AmZug holds enough trumps above all of his,
// and counts the last cards exactly when his one covered card is all that is left.
int Computerspieler::TrumpfAbziehen()
{
    const int T = t.Trumpf;
    const int gegnerTrumpf = RangSummeGegner[T];

    // 1. As many trumps above all of his as he has trumps.
    int kandidat = KEINE;
    if (RangSummeEigen[T] > gegnerTrumpf && gegnerTrumpf > 0 &&
        AnzahlHoeher(t.AmZug, T, gegnerTrumpf) >= AnzahlGegner[T])
        kandidat = UeberstechKarte(t.AmZug, T, gegnerTrumpf);

    // 2. The end-game corrections need his one covered card to be the last.
    if (kandidat == KEINE || VerdeckteVerteilung() != 4)
        return kandidat;

    // 3. With one covered card left its identity follows from all others.
    const int c = ErsteVerdeckte();
    const int darauf = c + ANZAHL_STAPEL;

    // 4. His covered card is a trump.
    if (t.Farbe[c] == T) {
        // 4.1
        if (!(t.Augenwert[c] > t.Augenwert[darauf]))
            return kandidat;
        // 4.2
        if (t.StichNr == 13 && t.Augenwert[c] < t.Augenwert[ErsteOffeneUntere(t.Gegner)])
            return kandidat;
        // 4.3 The lowest trump still beats all of his.
        if (t.StichNr == 14 && AnzahlEigene[T] == 2 && HoechsteImSpielBei(T) == 1) {
            const int niedrigste = NiedrigsteKarte(t.AmZug, T);
            if (t.Rangwert[niedrigste] < gegnerTrumpf)
                return niedrigste;
        }
        // 4.4 Keep the trump back and lead a side card instead.
        if (t.Rangwert[c] < t.Rangwert[kandidat] &&
            ((t.StichNr == 13 && AnzahlEigene[T] == 2) || (t.StichNr == 14 && AnzahlEigene[T] == 1))) {
            for (int slot = 1; slot <= 32; ++slot)
                if (t.KartenStatus[slot] == Status::Offen && t.Besitzer[slot] == t.AmZug && t.Farbe[slot] != T) {
                    kandidat = slot;
                    break;
                }
        }
        // 4.5
        return kandidat;
    }

    // 5. His covered card is a side card above all of AmZug's cards of its suit.
    const int s = t.Farbe[c];
    if (t.StichNr == 14 && HatFarbe(t.AmZug, s) && RangSummeEigen[s] < t.Rangwert[c]) {
        if (t.Augenwert[ErsteOffeneObere(t.Gegner, T)] > t.Augenwert[c])
            return kandidat;
        return KEINE;
    }

    // 6.
    return kandidat;
}

// Leads the side suit that promises most points.
int Computerspieler::AugenFarbeSpielen()
{
    const int T = t.Trumpf;
    // 1. Random start of the suit scan.
    const int r = zufall.Ganzzahl(4);

    // 2. The first suit with a guarded 10 whose Ass is still out (5 for none).
    int j = 5;
    for (int f = KARO; f <= KREUZ; ++f)
        if (ZehnZuZweit(t.AmZug, f) && !KarteGefallen(ASS, f)) {
            j = f;
            break;
        }

    // 3. Weights: what AmZug can put in and the opponent must add.
    int w[KREUZ + 1] = {};
    for (int i = KARO; i <= KREUZ; ++i) {
        if (!IstNebenfarbe(i, T) || !(RangSummeEigen[i] > RangSummeGegner[i]))
            continue;
        if (RangSummeGegner[i] > 0) {
            w[i] = HoechsteAugen(t.AmZug, i) + NiedrigsteAugen(t.Gegner, i);
            if (w[i] == 14 && HoechsteAugen(t.AmZug, i) == 10)
                w[i] = 16;
            if (w[i] == 7 && j == 5)
                w[i] = 12;
        } else if (RangSummeGegner[T] == 0) {
            w[i] = HoechsteAugen(t.AmZug, i) + 1;
        }
    }

    // 4. Choose from r+1 to 4 and then from 1 to r+1 (suit r+1 is looked at twice).
    const auto waehlen = [&](bool unsicherPruefen) {
        int gewaehlt = 0;
        int bestes = 0;
        const auto pruefen = [&](int i) {
            if (w[i] > bestes && (!unsicherPruefen || !FarbeUnsicher(i))) {
                bestes = w[i];
                gewaehlt = i;
            }
        };
        for (int i = r + 1; i <= 4; ++i)
            pruefen(i);
        for (int i = 1; i <= r + 1; ++i)
            pruefen(i);
        return gewaehlt;
    };
    int s = waehlen(true);

    // 5. Nothing safe: take the unsafe suit after all when the give-away card
    //    would cost points or is itself unsafe, and no other lead helps.
    if (s == 0) {
        const int k = KarteAbgeben(1);
        if (k > 0 && (t.Augenwert[k] > 0 || FarbeUnsicher(t.Farbe[k])) && NullkarteVorspielen() == 0 &&
            TrumpfAufdeckendSpielen() == 0 && TrumpfAusspielen() == 0)
            s = waehlen(false);
    }

    // 6.
    if (s == 0)
        return KEINE;
    int karte = HoechsteEigene[s];

    // 7. AmZug's other cards of s still beat all of the opponent's.
    if (RangSummeGegner[s] < RangSummeEigen[s] - t.Rangwert[karte] && HoechsteOffeneBei(s) == 1) {
        if (AnzahlGegner[s] > 1) {
            // Lead the second card; the top card only when it touches it.
            const int z = ZweithoechsteKarte(t.AmZug, s);
            karte = z;
            const int oben = KarteSuchen(t.AmZug, s, 2 * t.Rangwert[z]);
            if (oben != KEINE)
                karte = oben;
        } else if (AnzahlGegner[s] == 1 && t.Rangwert[karte] == ASS) {
            const int z = ZweithoechsteKarte(t.AmZug, s);
            if (RestImSpiel[s] == 7 && t.Rangwert[z] != ZEHN)
                karte = z;
            // Keep the Ass back for the 10 that he may hold.
            if (RegelStaerke(t.Einst.Staerke) == PROFI) {
                const int verteilung = VerdeckteVerteilung();
                if (RestImSpiel[s] >= 5 && !KarteGefallen(ZEHN, s) &&
                    (KarteSuchen(t.Gegner, s, ZEHN) != KEINE || verteilung == 2 || verteilung == 4 ||
                     verteilung == 0) &&
                    t.Rangwert[z] != ZEHN)
                    karte = z;
            }
        }
    }

    // 8.
    return karte;
}

// Whether AmZug's top card of f would win once but the opponent's cards beat
// his next card.
bool Computerspieler::FarbeUnsicher(int f)
{
    if (HoechsteImSpielBei(f) != 1 || !HatFarbe(t.Gegner, f))
        return false;
    const int z = ZweithoechsteKarte(t.AmZug, f);
    return z != KEINE && t.Rangwert[z] < RangSummeGegner[f] && AnzahlGegner[f] > 1 && RangSummeGegner[f] > DAME;
}

// Leads a worthless winner when it, or the opponent's lowest card of the
// suit, lies on a covered card that the trick will turn up.
int Computerspieler::NullkarteVorspielen()
{
    for (int i = KARO; i <= KREUZ; ++i) {
        if (!IstNebenfarbe(i, t.Trumpf))
            continue;
        if (RangSummeEigen[i] > RangSummeGegner[i] && RangSummeGegner[i] > 0 &&
            (t.GeseheneLage[HoechsteEigene[i]] == 2 || t.GeseheneLage[NiedrigsteGegner[i]] == 2)) {
            // The first such suit decides.
            if (t.Augenwert[HoechsteEigene[i]] == 0)
                return HoechsteEigene[i];
            return KEINE;
        }
    }
    return KEINE;
}

// Leads a trump above all of the opponent's when the trick turns up a card.
int Computerspieler::TrumpfAufdeckendSpielen()
{
    const int T = t.Trumpf;
    // 1.
    if (!(RangSummeEigen[T] > RangSummeGegner[T] && RangSummeGegner[T] > 0))
        return KEINE;
    const int b = UeberstechKarte(t.AmZug, T, RangSummeGegner[T]);
    const int c = NiedrigsteGegner[T];

    // 2. Either his trump or the one he must give lies on a covered card.
    if (!(b > 0 && (t.GeseheneLage[b] == 2 || (t.GeseheneLage[c] == 2 && t.Augenwert[c] > 0))))
        return KEINE;

    // 3. Without b AmZug would no longer beat his trumps.
    const int rest = RangSummeEigen[T] - t.Rangwert[b];
    if (rest < RangSummeGegner[T]) {
        if (t.StichNr < 9)
            return KEINE;
        if (rest >= ZEHN && rest <= ASS)
            return KEINE;
    }

    // 4. Uncovering his own card pays only while a side suit is still open to doubt.
    if (t.GeseheneLage[b] == 2) {
        bool zweifel = false;
        for (int k = KARO; k <= KREUZ; ++k) {
            if (!IstNebenfarbe(k, T))
                continue;
            const int oben = HoechsteImSpielBei(k);
            if (oben != 1 && oben != 2 && RangSummeGegner[k] != 0) {
                zweifel = true;
                break;
            }
        }
        if (!zweifel)
            return KEINE;
    }

    // 5.
    return b;
}
