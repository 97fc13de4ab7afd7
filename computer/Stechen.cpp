// Trumping or discarding: the opponent led a side suit that AmZug cannot follow
// while AmZug holds an open trump. The rules decide whether to trump, with which
// trump, or to throw a card through KarteAbgeben instead.
#include "Computerspieler.h"

namespace {
constexpr int KEINE = 0;

// A card with nothing under it: playing it empties the stack.
constexpr bool IstUnten(int slot) { return slot >= 1 && slot <= ANZAHL_STAPEL; }
}  // namespace

int Computerspieler::EndspielStechen()
{
    const int T = t.Trumpf;
    const int d = t.Augenwert[t.StichKarten[1]];

    // 1. Only in the open endgame and with the stronger trumps.
    if (VerdeckteVerteilung() != 5 || RangSummeGegner[T] >= RangSummeEigen[T])
        return KEINE;

    // 2. One trump left to the opponent.
    if (AnzahlGegner[T] == 1) {
        if (AnzahlEigene[T] != 1)
            return KEINE;
        const int e = KarteSuchen(t.Gegner, T, RangSummeGegner[T]);
        if (t.StichNr == 14) {
            // Our trump catches his in the last trick when his is worth more than this one.
            if (t.Augenwert[e] >= d)
                return KarteAbgeben(1);
            return HoechsteEigene[T];
        }
        if (t.StichNr == 13) {
            int i = KEINE;
            for (int slot = 1; slot <= ANZAHL_STAPEL; ++slot)
                if (t.KartenStatus[slot] == Status::Offen && t.Besitzer[slot] == t.Gegner && t.Farbe[slot] != T) {
                    i = slot;
                    break;
                }
            if (t.Augenwert[e] >= d || t.Augenwert[i] >= d) {
                const int r = KarteAbgeben(1);
                // A thrown card that beats all his cards of its suit would come back as a lead.
                const int farbe = t.Farbe[r];
                if (AnzahlGegner[farbe] > 0 && t.Rangwert[r] > RangSummeGegner[farbe])
                    return KEINE;
                return r;
            }
            return HoechsteEigene[T];
        }
        return KEINE;
    }

    // 3. Our only trump against none: throw or trump for each suit only he holds.
    if (AnzahlEigene[T] == 1 && AnzahlGegner[T] == 0) {
        for (int i = 1; i <= 4; ++i)
            if (i != T && AnzahlEigene[i] > 0 && RangSummeEigen[i] >= RangSummeGegner[i])
                return KEINE;
        int karte = KEINE;
        for (int l = 1; l <= 4; ++l) {
            if (l == T || AnzahlGegner[l] == 0 || AnzahlEigene[l] > 0)
                continue;
            // His rank sum in l, less the led points, against the led points: a mixed
            // measure of ranks and points, taken as it stands.
            if (RangSummeGegner[l] - d > d)
                karte = KarteAbgeben(1);
            else
                karte = HoechsteEigene[T];
        }
        return karte;
    }

    // 4. Nothing else here.
    return KEINE;
}

int Computerspieler::LetztenTrumpfStechen()
{
    const int T = t.Trumpf;

    // 1. Our trump is the last one in a fully open endgame.
    if (RestImSpiel[T] != 1 || VerdeckteVerteilung() != 5)
        return KEINE;

    // 2. Where both still hold a suit, the trump may be needed later.
    for (int i = 1; i <= 4; ++i)
        if (AnzahlEigene[i] > 0 && AnzahlGegner[i] > 0)
            return KEINE;

    // 3. Trump now.
    return HoechsteEigene[T];
}

int Computerspieler::OberenTrumpfStechen()
{
    const int T = t.Trumpf;

    // 1. The one covered card left is ours.
    if (VerdeckteVerteilung() != 3)
        return KEINE;

    // 2. Our covered card and the upper-layer trump that lies on a covered card.
    const int a = ErsteVerdeckte();
    const int b = ErsteOffeneObere(t.AmZug, T);
    if (b == KEINE)
        return KEINE;

    // 3. Our covered card must be higher than all our open cards of its suit ...
    const int fa = t.Farbe[a];
    if (RangSummeEigen[fa] >= t.Rangwert[a])
        return KEINE;

    // 4. ... and than all the opponent's, who must hold that suit.
    if (AnzahlGegner[fa] == 0 || RangSummeGegner[fa] >= t.Rangwert[a])
        return KEINE;

    // 5. Turning it up is worth more than keeping the most valuable trump.
    if (t.Augenwert[WertvollsteKarte(t.AmZug, T)] < t.Augenwert[b] + t.Augenwert[a] + NiedrigsteAugen(t.Gegner, fa))
        return b;
    return KEINE;
}

int Computerspieler::WertvollstenTrumpfStechen()
{
    const int T = t.Trumpf;

    // 1. Only with the weaker trumps.
    if (RangSummeEigen[T] >= RangSummeGegner[T])
        return KEINE;

    // 2. He has more trumps above all of ours than we have trumps.
    if (AnzahlHoeher(t.Gegner, T, RangSummeEigen[T]) < AnzahlEigene[T])
        return KEINE;

    // 3. Every trump of ours will fall to a higher one anyway: trump with the most points now.
    return WertvollsteKarte(t.AmZug, T);
}

int Computerspieler::FarbeBlankMachen()
{
    const int T = t.Trumpf;
    const int d = t.Augenwert[t.StichKarten[1]];

    // 1. Only with the stronger trumps and at least as many of them.
    if (RangSummeGegner[T] >= RangSummeEigen[T] || AnzahlEigene[T] < AnzahlGegner[T])
        return KEINE;

    // 2. A lone low card of a suit whose other cards are all open in his hand, and his
    //    card that would take ours lies with nothing under it and is worth more than the lead.
    for (int i = 1; i <= 4; ++i) {
        if (i == T)
            continue;
        if (RangSummeEigen[i] >= RangSummeGegner[i] || AnzahlEigene[i] != 1 || RestImSpiel[i] - AnzahlGegner[i] != 1 ||
            !IstUnten(HoechsteEigene[i]))
            continue;
        const int hoechste = HoechsteKarte(t.Gegner, i);
        if (IstUnten(hoechste) && t.Augenwert[hoechste] > d)
            return HoechsteEigene[i];  // 3.
        const int stecher = UeberstechKarte(t.Gegner, i, t.Rangwert[HoechsteEigene[i]]);
        if (IstUnten(stecher) && t.Augenwert[stecher] > d)
            return HoechsteEigene[i];  // 3.
    }
    return KEINE;
}

bool Computerspieler::NiedrigeKarteNichtStechen()
{
    const int T = t.Trumpf;

    // 1. The led card.
    const int r = t.Rangwert[t.StichKarten[1]];

    if (!t.LetzteKarteOben) {
        // 2. From the lower layer: only a 7, and only where we are stronger in every suit we hold.
        if (r > 7)
            return false;
        for (int i = 1; i <= 4; ++i)
            if (AnzahlEigene[i] > 0 && (RangSummeGegner[i] >= RangSummeEigen[i] || RangSummeGegner[i] == ZEHN))
                return false;
    } else {
        // 3. From the upper layer: a suit of ours whose top card in play is unknown.
        if (r < 8)
            for (int i = 1; i <= 4; ++i) {
                if (i == T || AnzahlEigene[i] == 0)
                    continue;
                const int bei = HoechsteImSpielBei(i);
                if (bei != 1 && bei != 2)
                    return false;
            }
    }

    // 4. A Dame or higher is worth trumping.
    if (r >= 5)
        return false;

    // 5. The card we would throw must be a small one that does not guard a 10.
    const int a = KarteAbgeben(2);
    if (a == KEINE || t.Rangwert[a] >= 5 || ZehnZuZweit(t.AmZug, t.Farbe[a]))
        return false;

    // 6. His bare 10 under our Ass while he still has covered cards that may bring more of it.
    for (int i = 1; i <= 4; ++i) {
        if (i == T || !GegnerZehnBlank(i))
            continue;
        if (AnzahlEigene[i] + AnzahlGegner[i] < RestImSpiel[i]) {
            const int f = AnzahlVerdeckte(t.Gegner);
            if (f > 0 && (f != 1 || !t.LetzteKarteOben))
                return false;
        }
    }

    // 7. Throw the small card instead of trumping.
    return true;
}

bool Computerspieler::StechenAufschieben()
{
    const int T = t.Trumpf;

    // 1. The fourteenth trick with covered cards on both sides.
    if (t.StichNr != 13 || VerdeckteVerteilung() != 0)
        return false;

    // 2. Every trump open, ours the stronger, and one of ours on a covered card.
    if (AnzahlEigene[T] + AnzahlGegner[T] != RestImSpiel[T] || RangSummeGegner[T] >= RangSummeEigen[T] ||
        ErsteOffeneObere(t.AmZug, T) == KEINE)
        return false;

    // 3. A suit with exactly two covered cards.
    for (int i = 1; i <= 4; ++i) {
        const int imStich = i == t.AngespielteFarbe ? 1 : 0;
        if (AnzahlEigene[i] + AnzahlGegner[i] + imStich == RestImSpiel[i] - 2)
            return false;
    }

    // 4. Throw now and trump later.
    return true;
}

int Computerspieler::StechkarteWaehlen()
{
    const int T = t.Trumpf;
    const int e = UeberstechKarte(t.AmZug, T, 0);
    int h = WertvollsteKarte(t.AmZug, T);
    const int c = ErsteOffeneObere(t.AmZug, T);
    int f = e;

    // Steps 2 to 4; returns false when the rule ends at once with f.
    const auto waehlen = [&]() -> bool {
        // 1. A trump lead would pull his trumps: trump cheaply now.
        if (TrumpfAbziehen() > 0)
            return true;

        // 2. Two trumps more than he has.
        if (AnzahlEigene[T] > AnzahlGegner[T] + 1) {
            if (TrumpfZiehenLohnt() && t.Rangwert[h] == ASS) {
                // Keep the Ass for pulling his trumps: trump with the next most valuable.
                VoruebergehendGenommen ohneAss(t, h);
                f = WertvollsteKarte(t.AmZug, T);
                if (t.Rangwert[f] > ASS)
                    f = t.Rangwert[e] < ASS ? e : h;
                return true;
            }
        } else if (AnzahlEigene[T] == AnzahlGegner[T] + 1) {
            // 3. Exactly one trump more than he has.
            // 3.1 Fourteenth trick with the weaker trumps: trump from the upper layer.
            if (t.StichNr == 13 && VerdeckteVerteilung() == 0 && RangSummeEigen[T] < RangSummeGegner[T]) {
                f = c;
                if (RestImSpiel[T] == 3)
                    return true;
                const int o = ErsteOffeneUntere(t.AmZug);
                if (t.Augenwert[c] < t.Augenwert[o]) {
                    int verdeckt = KEINE;
                    for (int slot = 1; slot <= 32; ++slot)
                        if (t.KartenStatus[slot] == Status::Verdeckt && t.Besitzer[slot] == t.Gegner) {
                            verdeckt = slot;
                            break;
                        }
                    if (t.Farbe[verdeckt] == T && t.Rangwert[verdeckt] < t.Rangwert[o])
                        return true;
                }
            }
            // 3.2 Our most valuable trump has nothing under it and we would throw a 10 or an Ass.
            if (IstUnten(h)) {
                const int o = KarteAbgeben(2);
                if (o != KEINE && t.Rangwert[o] > KOENIG && t.Rangwert[h] < ZEHN) {
                    const int oben = WertvollsteObere(t.AmZug, T);
                    if (oben != HoechsteEigene[T] || RangSummeGegner[T] >= RangSummeEigen[T]) {
                        f = oben;
                        return false;
                    }
                }
            }
            // 3.3 On to step 4.
        }

        // 4. Which trump by who holds the highest trump in play.
        const int hoechste = HoechsteImSpielBei(T);
        if (hoechste == 1 || hoechste == 3) {
            f = h;
            if (h == HoechsteEigene[T]) {
                const int z = ZweithoechsteKarte(t.AmZug, T);
                if (z == KEINE || 2 * t.Rangwert[z] == t.Rangwert[h]) {
                    f = h;
                } else if (RegelStaerke(t.Einst.Staerke) == PROFI && RangSummeGegner[T] < t.Rangwert[z]) {
                    // z beats all his trumps too: keep it and trump with the third highest.
                    int u = KEINE;
                    {
                        VoruebergehendGenommen ohneZweite(t, z);
                        u = ZweithoechsteKarte(t.AmZug, T);
                    }
                    f = (u != KEINE && 2 * t.Rangwert[u] != t.Rangwert[z]) ? u : h;
                } else {
                    f = z;
                }
            }
        } else {
            if (AnzahlEigene[T] > 2 && t.Augenwert[h] == 2) {
                if (AnzahlHoeher(t.Gegner, T, RangSummeEigen[T]) == 1) {
                    if (AnzahlOffene(t.AmZug) != 3)
                        h = e;
                } else if (HoechsteImSpielBei(T) == 0) {
                    h = e;
                }
            }
            f = h;
            if (AnzahlEigene[T] == 2 && !t.LetzteKarteOben && AnzahlGegner[T] > 0 &&
                RangSummeGegner[T] < RangSummeEigen[T])
                f = t.Rangwert[e] < RangSummeGegner[T] ? e : h;
        }
        return true;
    };
    if (!waehlen())
        return f;

    // 5. Final checks: no jack where a cheap trump does, and never a trump worth nothing.
    if (f == KEINE)
        return KEINE;
    if (t.Augenwert[f] == 2 && !TrumpfGefaehrdet(t.Rangwert[f]) && AnzahlEigene[T] > 1 && t.Augenwert[e] == 0)
        f = e;
    if (t.Augenwert[f] == 0)
        f = e;
    return f;
}
