// Giving a card away cheaply: thrown to the opponent's trick (mode 2) or led
// freely (mode 1). Two rules are taken as they come; every further candidate
// passes the upper-layer swap and the threshold test, and the first one that
// keeps the opponent below his threshold is given.
#include "Computerspieler.h"

#include <array>
#include <list>

namespace {
constexpr int KEINE = 0;
constexpr int KANDIDATEN = 10;

// The covered card that lies under an upper-layer card.
constexpr int Darunter(int slot) { return slot - ANZAHL_STAPEL; }
}  // namespace

int Computerspieler::KarteAbgeben(int modus)
{
    const int karte = [&]() -> int {
        // 1. An upper-layer card that turns up something useful.
        if (const int x = OberkarteAbgeben(); x > 0)
            return x;

        // 2. Leading: pull his last trump or give the cheapest side card.
        if (modus == 1)
            if (const int x = TrumpfZiehenOderAbgeben(); x > 0)
                return x;

        // 3. The candidates in their order. A refused candidate is remembered in its place.
        std::array<int, KANDIDATEN + 1> gemerkt{};
        int gewaehlt = KEINE;
        const auto bestanden = [&](int platz, int c) {
            if (c <= 0)
                return false;
            if (const int tausch = OberkarteTauschen(c); tausch > 0)
                c = tausch;
            if (!SchwelleErreicht(c, modus)) {
                gewaehlt = c;
                return true;
            }
            gemerkt[platz] = c;
            return false;
        };

        if (bestanden(1, FehlfarbeAbgeben(10)))
            return gewaehlt;
        if (modus == 1 && bestanden(2, HoheEinzelkarteLocken()))
            return gewaehlt;
        if (modus == 1 && bestanden(3, KleinenTrumpfAbgeben()))
            return gewaehlt;
        if (bestanden(4, SchwacheFarbeAbgeben(2)))
            return gewaehlt;
        if (bestanden(5, LaengereFarbeAbgeben()))
            return gewaehlt;
        if (modus == 1)
            // The last side suit beside one trump each: given as it is, threshold or not.
            if (const int frei = FreieFarbeAbgeben(); frei > 0)
                return frei;
        if (bestanden(7, FehlkarteWaehlen(t.AmZug, 2)))
            return gewaehlt;
        if (modus == 1 && bestanden(8, TrumpfkarteWaehlen(t.AmZug)))
            return gewaehlt;
        if (bestanden(9, SchwacheFarbeAbgeben(1)))
            return gewaehlt;
        if (bestanden(10, FehlkarteWaehlen(t.AmZug, 1)))
            return gewaehlt;

        // 4. Every candidate was refused: the first one after all.
        for (int platz = 1; platz <= KANDIDATEN; ++platz)
            if (gemerkt[platz] > 0)
                return gemerkt[platz];
        return KEINE;
    }();

    // 5. Leading: a trump may be cheaper than a card worth points.
    if (karte > 0 && modus == 1)
        if (const int trumpf = TrumpfStattAugen(karte); trumpf > 0)
            return trumpf;

    // 6.
    return karte;
}

int Computerspieler::OberkarteAbgeben()
{
    const int T = t.Trumpf;

    // 1. Only without open trumps.
    int gehalten = 0;
    int v = 0;
    for (int i = 1; i <= 4; ++i)
        if (i != T && AnzahlEigene[i] > 0) {
            ++gehalten;
            if (v == 0)
                v = i;
        }
    if (AnzahlEigene[T] > 0)
        return KEINE;

    // 2. One side suit left: give its lowest upper-layer card to turn up the card under it.
    if (gehalten == 1) {
        if (AnzahlGegner[v] > 1)
            return KEINE;
        std::list<VoruebergehendGenommen> markiert;  // set back on every way out
        for (int n = 0; n < AnzahlEigene[v]; ++n) {
            const int x = NiedrigsteKarte(t.AmZug, v);
            if (!IstOben(x)) {
                markiert.emplace_back(t, x);
                continue;
            }
            // A trump turned up is no use while he holds the top trump open.
            if (t.Farbe[Darunter(x)] == T && HoechsteImSpielBei(T) == 2)
                return KEINE;
            return x;
        }
        return KEINE;
    }

    // 3. Several side suits at the fourteenth trick.
    if (gehalten > 1 && t.StichNr == 13) {
        // 3.1 He is stronger in every suit he holds.
        for (int i = 1; i <= 4; ++i)
            if (AnzahlGegner[i] > 0 && RangSummeEigen[i] >= RangSummeGegner[i])
                return KEINE;

        // 3.2 The first upper-layer cards, ours and his.
        int x = KEINE;
        for (int i = 1; i <= 4 && x == KEINE; ++i)
            x = ErsteOffeneObere(t.AmZug, i);
        int y = KEINE;
        for (int i = 1; i <= 4 && y == KEINE; ++i)
            y = ErsteOffeneObere(t.Gegner, i);
        if (x == KEINE)
            return KEINE;

        // 3.3 A covered card is good when it is a trump or beats all his open cards of its suit.
        const auto gut = [&](int slot) {
            const int farbe = t.Farbe[slot];
            return farbe == T || (AnzahlGegner[farbe] > 0 && t.Rangwert[slot] > RangSummeGegner[farbe]);
        };

        // 3.4
        if (gut(Darunter(x)))
            return x;
        if (y != KEINE && gut(Darunter(y)))
            return x;
        return ErsteOffeneUntere(t.AmZug);
    }

    // 4.
    return KEINE;
}

int Computerspieler::TrumpfZiehenOderAbgeben()
{
    const int T = t.Trumpf;

    // 1. The trump we would lead.
    const int trumpf = TrumpfkarteWaehlen(t.AmZug);

    // 2. He has one trump left, we at least two, and no trump is hidden.
    if (AnzahlGegner[T] != 1 || AnzahlEigene[T] < 2 || RestImSpiel[T] != AnzahlEigene[T] + AnzahlGegner[T])
        return KEINE;

    // 3. We are stronger in every side suit we hold; the cheapest lowest card below an Ass.
    int e = KEINE;
    int grenze = 11;
    for (int i = 1; i <= 4; ++i) {
        if (i == T || AnzahlEigene[i] == 0)
            continue;
        if (RangSummeEigen[i] < RangSummeGegner[i])
            return KEINE;
        if (t.Augenwert[NiedrigsteEigene[i]] < grenze) {
            grenze = t.Augenwert[NiedrigsteEigene[i]];
            e = NiedrigsteEigene[i];
        }
    }

    // 4. The cheaper of the two.
    if (t.Augenwert[trumpf] < t.Augenwert[e])
        return trumpf;
    return e;
}

int Computerspieler::FehlfarbeAbgeben(int grenze)
{
    const int T = t.Trumpf;

    // 1.
    int a = grenze;
    int gewaehlt = 0;

    // 2. A suit he lacks: its cheapest card, or a lone card that would be lost anyway.
    for (int i = 1; i <= 4; ++i) {
        if (i == T || AnzahlGegner[i] > 0 || AnzahlEigene[i] == 0)
            continue;
        const int p = NiedrigsteAugen(t.AmZug, i);
        if (p < a) {
            // A 10 with one guard is kept while the Ass is out.
            if (ZehnZuZweit(t.AmZug, i)) {
                if (KarteGefallen(ASS, i)) {
                    gewaehlt = i;
                    a = p;
                }
            } else {
                gewaehlt = i;
                a = p;
            }
        } else {
            // A lone card with one more of its suit hidden, and the top card of the suit not ours.
            const auto nichtUnser = [](int wert) { return wert != 1 && wert != 3; };
            if (nichtUnser(VerdeckteVerteilung()) && AnzahlEigene[i] == 1 && RestImSpiel[i] == 2 &&
                nichtUnser(HoechsteImSpielBei(i))) {
                if (RangSummeEigen[i] != DAME) {
                    gewaehlt = i;
                    break;
                }
                if (!(KarteGefallen(ASS, i) && KarteGefallen(ZEHN, i))) {
                    gewaehlt = i;
                    break;
                }
            }
        }
    }

    // 3. Answering a lead while he can neither trump nor is stronger anywhere: keep the card.
    if (gewaehlt != 0 && t.KartenImStich == 1 && AnzahlGegner[T] == 0) {
        bool gegnerStaerker = false;
        for (int i = 1; i <= 4; ++i)
            if (RangSummeGegner[i] > RangSummeEigen[i])
                gegnerStaerker = true;
        if (!gegnerStaerker)
            gewaehlt = 0;
    }

    // 4.
    return gewaehlt != 0 ? NiedrigsteEigene[gewaehlt] : KEINE;
}

int Computerspieler::HoheEinzelkarteLocken()
{
    const int T = t.Trumpf;

    // His lone card of a suit is its top card in play: lead our cheapest card of it.
    int gewaehlt = KEINE;
    int grenze = 10;
    for (int i = 1; i <= 4; ++i) {
        if (i == T || AnzahlGegner[i] != 1 || HoechsteImSpielBei(i) != 2 || AnzahlEigene[i] < 2 ||
            RangSummeEigen[i] == ZEHN + KOENIG)
            continue;
        if (t.Augenwert[NiedrigsteEigene[i]] < grenze) {
            grenze = t.Augenwert[NiedrigsteEigene[i]];
            gewaehlt = NiedrigsteEigene[i];
        }
    }
    return gewaehlt;
}

int Computerspieler::KleinenTrumpfAbgeben()
{
    const int T = t.Trumpf;

    // Far more trumps than he has, and his are jacks only: a trump worth nothing costs nothing.
    if (AnzahlEigene[T] > AnzahlGegner[T] + 2 && AnzahlGegner[T] >= 1 &&
        t.Rangwert[NiedrigsteKarte(t.Gegner, T)] > ASS && t.Augenwert[NiedrigsteEigene[T]] == 0)
        return NiedrigsteEigene[T];
    return KEINE;
}

int Computerspieler::LaengereFarbeAbgeben()
{
    const int T = t.Trumpf;

    // One running value is both the margin to beat and the suit found; taken as it stands.
    int wert = 1;
    for (int i = 1; i <= 4; ++i) {
        if (i == T || AnzahlGegner[i] == 0)
            continue;
        if (AnzahlEigene[i] - AnzahlGegner[i] > wert)
            wert = i;
    }
    if (wert >= 2)
        return NiedrigsteEigene[wert];
    return KEINE;
}

int Computerspieler::FreieFarbeAbgeben()
{
    const int T = t.Trumpf;

    // One trump each as the last two: give the cheapest card of a suit he lacks.
    if (RestImSpiel[T] != 2 || AnzahlEigene[T] != 1 || AnzahlGegner[T] != 1)
        return KEINE;
    int gewaehlt = KEINE;
    int grenze = 12;
    for (int i = 1; i <= 4; ++i) {
        if (i == T || AnzahlEigene[i] == 0 || AnzahlGegner[i] > 0)
            continue;
        if (t.Augenwert[NiedrigsteEigene[i]] < grenze) {
            grenze = t.Augenwert[NiedrigsteEigene[i]];
            gewaehlt = NiedrigsteEigene[i];
        }
    }
    return gewaehlt;
}

int Computerspieler::SchwacheFarbeAbgeben(int minimum)
{
    const int T = t.Trumpf;

    // A suit where every card of ours is below every card of his.
    for (int i = 1; i <= 4; ++i) {
        if (i == T)
            continue;
        if (AnzahlGegner[i] >= minimum && AnzahlEigene[i] >= AnzahlGegner[i] &&
            RangSummeEigen[i] < t.Rangwert[NiedrigsteGegner[i]])
            return NiedrigsteEigene[i];
    }
    return KEINE;
}

int Computerspieler::TrumpfStattAugen(int x)
{
    const int T = t.Trumpf;

    // 1. A card worth nothing is cheap enough.
    if (t.Augenwert[x] == 0)
        return KEINE;

    // 2. A lure for his lone top card is meant to cost points.
    if (HoheEinzelkarteLocken() == x)
        return KEINE;

    // 3. Only with at least two trumps more than all other trumps in play together.
    if (RestImSpiel[T] - AnzahlEigene[T] >= AnzahlEigene[T] - 1)
        return KEINE;

    // 4. The trump, when it is worth fewer points.
    const int trumpf = TrumpfkarteWaehlen(t.AmZug);
    if (t.Augenwert[trumpf] >= t.Augenwert[x])
        return KEINE;
    return trumpf;
}
