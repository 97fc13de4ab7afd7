// Answering a side-suit lead with the suit in hand: beat or duck, follow low
// from the upper layer to turn a card up, or give the König. OberkarteTauschen
// is also applied by the discard choice to each of its candidates.
#include "Computerspieler.h"

#include <array>
#include <optional>

namespace {
constexpr int KEINE = 0;
}  // namespace

int Computerspieler::FarbstichAbwaegen()
{
    const int s = t.AngespielteFarbe;
    const int angespielt = t.StichKarten[1];
    const int eigen = RangSummeEigen[s];
    const int gegner = RangSummeGegner[s];
    const int anzahlEigen = AnzahlEigene[s];
    const int anzahlGegner = AnzahlGegner[s];

    // 1. Worth weighing only where we rule the suit and he still holds a card with
    //    more points than the one he led.
    const int hoechste = HoechsteImSpielBei(s);
    if (!(gegner < eigen && anzahlEigen >= anzahlGegner && (hoechste == 1 || hoechste == 3) && s != t.Trumpf &&
          t.Augenwert[angespielt] < HoechsteAugen(t.Gegner, s)))
        return KEINE;

    // 2. By default duck with the lowest card, so the top card catches his better one later.
    const int ueberstich = UeberstechKarte(t.AmZug, s, t.Rangwert[angespielt]);
    const int zweithoechste = ZweithoechsteKarte(t.AmZug, s);
    int wahl = NiedrigsteEigene[s];
    const int oberste = t.Rangwert[HoechsteEigene[s]];

    if (eigen - oberste < gegner) {
        // 3. Without the top card our suit is weaker than his.
        if (t.Rangwert[ueberstich] == oberste) {
            // Only the top card wins. If his 10 stands alone under our Ass in another
            // suit, leave the trick to the next rule.
            bool zehnBlank = false;
            for (int i = KARO; i <= KREUZ; ++i)
                if (i != s && RangSummeGegner[i] == ZEHN && RangSummeEigen[i] > ZEHN)
                    zehnBlank = true;
            if (zehnBlank && !(gegner == ZEHN || eigen > ZEHN))
                return KEINE;
            // Fourteenth trick: his last card of the suit lies in his lower layer and our
            // winner in the upper one; do not duck from our lower layer.
            if (t.StichNr == 13 && !IstOben(wahl) && IstOben(ueberstich) && anzahlGegner == 1 &&
                !IstOben(KarteSuchen(t.Gegner, s, gegner)))
                return KEINE;
        } else {
            // A card below the top card wins: take it with the second-highest.
            wahl = zweithoechste;
        }
    } else {
        // 4. Our suit is stronger even without the top card: duck only with three or more
        //    cards, against a card without points, and while he holds nearly as many.
        if (eigen - oberste - t.Rangwert[zweithoechste] >= gegner || anzahlEigen <= 2)
            return KEINE;
        if (t.Augenwert[angespielt] > 0)
            return KEINE;
        if (anzahlGegner + 1 < anzahlEigen)
            return KEINE;
    }

    // 5. Final checks: Ass with a small card against his König with a small card when the
    //    Dame is led, and never duck with the 10 while the Ass is still out.
    if (t.Rangwert[angespielt] == DAME && anzahlEigen == 2 && eigen > 64 && eigen < 69 && gegner > 16 &&
        gegner <= 20)
        return KEINE;
    if (t.Rangwert[wahl] == ZEHN && !KarteGefallen(ASS, s))
        return KEINE;
    return wahl;
}

int Computerspieler::OberkarteZugeben()
{
    // 1. Only for a hand without trumps.
    if (RangSummeEigen[t.Trumpf] != 0)
        return KEINE;

    // 2. Only when the led suit is the one side suit we still hold.
    int farben = 0;
    int v = 0;
    for (int j = KARO; j <= KREUZ; ++j) {
        if (j == t.Trumpf || AnzahlEigene[j] == 0)
            continue;
        ++farben;
        v = j;
    }
    if (farben > 1)
        return KEINE;

    // 3. He holds at most one card of the suit, and not one with a covered card under it.
    if (AnzahlGegner[v] > 1)
        return KEINE;
    if (AnzahlGegner[v] == 1 && IstOben(KarteSuchen(t.Gegner, v, RangSummeGegner[v])))
        return KEINE;

    // 4. Look for our lowest card of the suit in the upper layer: hide each lower-layer
    //    card in turn. The marks are set back when the block ends, on every path.
    int wahl = KEINE;
    {
        std::array<std::optional<VoruebergehendGenommen>, ANZAHL_KARTEN> markiert;
        for (int versuch = 0; versuch < AnzahlEigene[v]; ++versuch) {
            const int x = NiedrigsteKarte(t.AmZug, v);
            if (IstOben(x)) {
                wahl = x;
                break;
            }
            markiert[static_cast<std::size_t>(versuch)].emplace(t, x);
        }
    }
    if (wahl == KEINE)
        return KEINE;

    // 5. Fourteenth trick against his last card of the suit: with a card of the suit still
    //    covered, the card turned up could decide the last tricks.
    if (t.StichNr == 13 && AnzahlGegner[v] == 1 && AnzahlGegner[v] + AnzahlEigene[v] < RestImSpiel[v] - 1)
        return KEINE;

    // 6.
    return wahl;
}

int Computerspieler::KoenigZugeben(int f)
{
    // 1. Exactly König and Dame, against his 10 or Ass.
    if (RangSummeEigen[f] != KOENIG + DAME || RangSummeGegner[f] <= KOENIG)
        return KEINE;

    // 2. The König must lie in the upper layer, so that our covered card under it comes up.
    const int koenig = KarteSuchen(t.AmZug, f, KOENIG);
    if (!IstOben(koenig))
        return KEINE;

    // 3. A Dame in the upper layer turns a card up just as well and costs less.
    if (IstOben(KarteSuchen(t.AmZug, f, DAME)))
        return KEINE;

    // 4. Only while a card of the suit is still covered.
    if (AnzahlEigene[f] + AnzahlGegner[f] < RestImSpiel[f] - 1)
        return koenig;
    return KEINE;
}

int Computerspieler::OberkarteTauschen(int slot)
{
    // 1. Only a 7 or 8 from the lower layer is swapped.
    if (t.Rangwert[slot] >= NEUN || IstOben(slot))
        return KEINE;

    // 2. Only while some suit is contested with him stronger and a card of it still hidden.
    bool offen = false;
    for (int i = KARO; i <= KREUZ; ++i) {
        if (AnzahlEigene[i] > 0 && AnzahlGegner[i] > 0 && RangSummeEigen[i] < RangSummeGegner[i] &&
            RestImSpiel[i] != AnzahlEigene[i] + AnzahlGegner[i]) {
            offen = true;
            break;
        }
    }
    if (!offen)
        return KEINE;

    // 3. The next higher card: ours in the upper layer is given instead; ours in the lower
    //    layer or already taken lets us look one further.
    const int farbe = t.Farbe[slot];
    const int rang = t.Rangwert[slot];
    const int naechste = KarteSuchen(t.AmZug, farbe, 2 * rang);
    if (naechste != KEINE) {
        if (IstOben(naechste))
            return naechste;
    } else if (!KarteGefallen(2 * rang, farbe)) {
        return KEINE;
    }

    // 4. The card after that, if ours, worth nothing and in the upper layer.
    const int uebernaechste = KarteSuchen(t.AmZug, farbe, 4 * rang);
    if (uebernaechste != KEINE && t.Augenwert[uebernaechste] == 0 && IstOben(uebernaechste))
        return uebernaechste;
    return KEINE;
}
