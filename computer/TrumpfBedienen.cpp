// Answering a trump lead: take the trick cheaply, take it with points, or give
// the right trump. StichBilligUebernehmen also answers a side-suit lead, and
// TrumpfkarteWaehlen is the shared choice of which trump to give or lead.
#include "Computerspieler.h"

namespace {
constexpr int KEINE = 0;
// Upper bound of the upward walks; above every rank, so the walk ends after the Kreuz jack.
constexpr int WEG_GRENZE = 2000;
constexpr int WEG_SCHRITTE = 7;
}  // namespace

int Computerspieler::StichBilligUebernehmen()
{
    const int s = t.AngespielteFarbe;
    const int angespielt = t.StichKarten[1];

    // 1. Ass, 10 and König of a side suit: keep them for the tricks that carry points.
    if (s != t.Trumpf && RangSummeEigen[s] >= ASS + ZEHN + KOENIG)
        return KEINE;

    // 2. Only where the opponent still holds the suit and our cards there are stronger.
    if (RangSummeGegner[s] >= RangSummeEigen[s] || RangSummeGegner[s] == 0)
        return KEINE;

    // 3. The top card still in the hands is ours: win now, maybe keeping the top card back.
    const int hoechste = HoechsteImSpielBei(s);
    if (hoechste == 1 || hoechste == 3) {
        if (ZweithoechsteVorziehen())
            return ZweithoechsteKarte(t.AmZug, s);
        return UeberstechKarte(t.AmZug, s, t.Rangwert[angespielt]);
    }

    // 4. A card of the opponent is turned up after this trick and may be higher than ours.
    if (HoechsteOffeneBei(s) != 1 || t.LetzteKarteOben)
        return KEINE;

    // 5. We hold the highest open card and nothing new comes up: take it.
    return UeberstechKarte(t.AmZug, s, t.Rangwert[angespielt]);
}

bool Computerspieler::ZweithoechsteVorziehen()
{
    const int s = t.AngespielteFarbe;
    const int angespielt = t.StichKarten[1];

    // Ass and König over small cards against the opponent's 10 and Dame: a 7 or 8
    // led is taken with the König, so the Ass still catches the 10 later.
    const int eigene = RangSummeEigen[s];
    const int gegner = RangSummeGegner[s];
    if (eigene >= 81 && eigene <= 87 && gegner >= 40 && gegner <= 43 &&
        (t.Rangwert[angespielt] == SIEBEN || t.Rangwert[angespielt] == ACHT))
        return true;

    // Fifteenth trick with two trumps: keep the top trump for the opponent's last
    // card when that one is worth more than the card led now.
    if (t.StichNr == 14 && s == t.Trumpf && AnzahlEigene[t.Trumpf] == 2 &&
        t.Augenwert[angespielt] < t.Augenwert[ErsteOffeneUntere(t.Gegner)])
        return true;

    return false;
}

int Computerspieler::StichWertvollUebernehmen()
{
    const int angespielt = t.StichKarten[1];

    // 1. Only worth it when we can add more points than the led card carries.
    const int augen = HoechsteAugen(t.AmZug, t.AngespielteFarbe);
    if (t.Augenwert[angespielt] >= augen)
        return KEINE;

    // 2. The card with the most points, unless a step below replaces it.
    const int wertvollste = WertvollsteKarte(t.AmZug, t.AngespielteFarbe);
    const int ueberstich = UeberstechKarte(t.AmZug, t.Trumpf, t.Rangwert[angespielt]);
    int wahl = wertvollste;

    // 3. Giving that jack would cost us the trump majority: beat the card instead.
    const int trumpfEigen = RangSummeEigen[t.Trumpf];
    const int trumpfGegner = RangSummeGegner[t.Trumpf];
    if (trumpfGegner < trumpfEigen && trumpfEigen - t.Rangwert[wertvollste] < trumpfGegner &&
        t.Rangwert[wertvollste] > ASS)
        wahl = ueberstich;

    // 4. The card with the most points does not win the trick.
    if (t.Rangwert[wertvollste] < t.Rangwert[angespielt])
        wahl = ueberstich;

    // 5. A jack that is safe anyway stays home; give the lowest trump if it costs nothing,
    //    even though it may not win the trick.
    if (t.Augenwert[wahl] == AUGEN_BUBE && !TrumpfGefaehrdet(t.Rangwert[wahl]) && AnzahlEigene[t.Trumpf] > 1) {
        const int niedrigste = UeberstechKarte(t.AmZug, t.Trumpf, 0);
        if (t.Augenwert[niedrigste] == 0)
            wahl = niedrigste;
    }

    // 6.
    return wahl;
}

int Computerspieler::TrumpfkarteWaehlen(int p)
{
    const int trumpf = t.Trumpf;
    int ausspielRang = 0;  // candidate of the lead case, 0 = none
    int allgemeinRang = 0;  // candidate of the general case, 0 = none

    // 1. Lead case: three trumps each, our lowest below his, and our second-highest
    //    above his lowest: lead the second-highest (or an equivalent cheaper one).
    if (StichLeer() && AnzahlEigene[trumpf] == 3 && AnzahlGegner[trumpf] == 3 &&
        t.Rangwert[NiedrigsteEigene[trumpf]] < t.Rangwert[NiedrigsteGegner[trumpf]] &&
        t.Rangwert[NiedrigsteGegner[trumpf]] < RangSummeEigen[trumpf]) {
        const int zweithoechste = ZweithoechsteKarte(t.AmZug, trumpf);
        const int start = t.Rangwert[zweithoechste];
        if (start > t.Rangwert[NiedrigsteGegner[trumpf]]) {
            ausspielRang = start;
            if (start > NEUN && start < PIK_BUBE) {
                int rang = start;
                for (int schritt = 0; schritt < WEG_SCHRITTE && rang <= WEG_GRENZE; ++schritt) {
                    const int hoeher = KarteSuchen(p, trumpf, 2 * rang);
                    if (hoeher != KEINE) {
                        rang *= 2;
                        if (t.Augenwert[hoeher] < t.Augenwert[zweithoechste])
                            ausspielRang = rang;
                    } else if (KarteGefallen(2 * rang, trumpf)) {
                        rang *= 2;
                    } else {
                        break;
                    }
                }
            }
        }
    }

    // 2. General case: the lowest trump, or a higher one that is equivalent and cheaper.
    int niedrigste = KEINE;
    if (ausspielRang == 0) {
        niedrigste = NiedrigsteKarte(p, trumpf);
        if (niedrigste == KEINE)
            return KEINE;
        const int start = t.Rangwert[niedrigste];
        if (start > NEUN && start < PIK_BUBE) {
            int rang = start;
            for (int schritt = 0; schritt < WEG_SCHRITTE && rang <= WEG_GRENZE; ++schritt) {
                const int hoeher = KarteSuchen(p, trumpf, 2 * rang);
                if (hoeher != KEINE) {
                    rang *= 2;
                    if (t.Augenwert[hoeher] < t.Augenwert[niedrigste])
                        allgemeinRang = rang;
                } else if (KarteGefallen(2 * rang, trumpf)) {
                    rang *= 2;
                } else if (allgemeinRang < KARO_BUBE && AnzahlEigene[trumpf] > AnzahlGegner[trumpf] + 1 &&
                           VerdeckteVerteilung() > 0 && AnzahlVerdeckte(t.AmZug) > 0) {
                    // Every covered card is ours, so the missing trump lies among them.
                    rang *= 2;
                } else {
                    break;
                }
            }
        }
    }

    // 3.
    int ergebnis = niedrigste;
    if (ausspielRang != 0)
        ergebnis = KarteSuchen(p, trumpf, ausspielRang);
    else if (allgemeinRang != 0)
        ergebnis = KarteSuchen(p, trumpf, allgemeinRang);

    // 4.
    if (StichLeer())
        return ergebnis;

    // 5. Against a led Kreuz or Pik jack these holdings give a cheap jack rather than a
    //    card with more points.
    const int angespielt = t.Rangwert[t.StichKarten[1]];
    if (angespielt == KREUZ_BUBE || angespielt == PIK_BUBE) {
        switch (RangSummeEigen[trumpf]) {
        case PIK_BUBE + HERZ_BUBE + ASS + ZEHN:
        case PIK_BUBE + HERZ_BUBE + ASS + DAME:
            return KarteSuchen(p, trumpf, HERZ_BUBE);
        case HERZ_BUBE + KARO_BUBE + ZEHN + KOENIG:
        case HERZ_BUBE + KARO_BUBE + ZEHN:
            return KarteSuchen(p, trumpf, KARO_BUBE);
        default:
            break;
        }
    }
    return ergebnis;
}
