// The computer's trump from four open cards: the longest suit with the fewest
// rank points, or Grand when jacks, tens and aces make it worth it.
#include "Computerspieler.h"

#include "Zufallsquelle.h"

int TrumpfWaehlen(const Tischzustand& t, Zufallsquelle& zufall, int erster, int letzter)
{
    // 1. The random start decides between suits equal in count and sum.
    const int r = zufall.Ganzzahl(4);

    // 2.
    int anzahl[6] = {};
    int summe[5] = {};
    int zehnenUndAsse = 0;
    int asse = 0;
    for (int slot = erster; slot <= letzter; ++slot) {
        const int f = t.Farbe[slot];
        const int rang = t.Rangwert[slot];
        if (f >= 1 && f <= 4) {
            ++anzahl[f];
            summe[f] += rang;
        } else {
            ++anzahl[BUBEN];
        }
        if (rang == ZEHN || rang == ASS)
            ++zehnenUndAsse;
        if (rang == ASS)
            ++asse;
    }

    // 3. Best suit, examined from r + 1 round to r.
    int besteAnzahl = -1;
    int beste = 0;
    for (int k = 0; k < 4; ++k) {
        const int f = (r + k) % 4 + 1;
        if (anzahl[f] > besteAnzahl || (anzahl[f] == besteAnzahl && summe[f] < summe[beste])) {
            besteAnzahl = anzahl[f];
            beste = f;
        }
    }

    // 4.
    if (!t.Einst.Grand)
        return beste;

    // 5. Grand tests.
    const int j = anzahl[BUBEN];
    const int n = anzahl[beste];
    const bool grand = ((r == 2 || r == 3) && j >= 1 && n < 2 && asse >= 1) ||
                       (j >= 1 && zehnenUndAsse > 2) ||
                       zehnenUndAsse == 4 ||
                       j > 2 ||
                       (asse > 1 && n < 2) ||
                       (zehnenUndAsse > 2 && asse >= 1 && n < 2) ||
                       (zehnenUndAsse > 3 && asse > 2);
    return grand ? GRAND : beste;
}

int Computerspieler::TrumpfVorschlag(int erster, int letzter) { return TrumpfWaehlen(t, zufall, erster, letzter); }
