// The decision entry: refreshes the working memory, picks the chain for the
// situation of the trick and runs it under one guard, so that a fault inside a
// rule is reported once and the decision still ends with a card.
#include "Computerspieler.h"

#include "Fehleranzeige.h"
#include "Zufallsquelle.h"

Computerspieler::Computerspieler(Tischzustand& tisch, Zufallsquelle& zufallsquelle, Fehleranzeige& fehleranzeige)
    : t(tisch), zufall(zufallsquelle), anzeige(fehleranzeige)
{
}

void Computerspieler::FehlerMelden(int nummer) { anzeige.ProgrammfehlerZeigen(nummer); }

template <typename Regel>
int Computerspieler::Nimm(Regel&& regel)
{
    try {
        return regel();
    } catch (const Laufzeitfehler& fehler) {
        FehlerMelden(fehler.Nummer());
        return 0;
    }
}

template <typename Test>
bool Computerspieler::Pruefe(Test&& test)
{
    try {
        return test();
    } catch (const Laufzeitfehler& fehler) {
        // A test that cannot be decided counts as yes: the decision goes into its branch.
        FehlerMelden(fehler.Nummer());
        return true;
    }
}

void Computerspieler::FarbLageErfassen()
{
    // One pass over the slots gives every array the value its query would give:
    // the sums and counts of open cards per suit, the first slot found for the
    // highest and lowest card, and the cards not yet taken.
    for (int f = 1; f <= 5; ++f) {
        RangSummeEigen[f] = RangSummeGegner[f] = 0;
        HoechsteEigene[f] = NiedrigsteEigene[f] = NiedrigsteGegner[f] = 0;
        AnzahlEigene[f] = AnzahlGegner[f] = RestImSpiel[f] = 0;
    }
    int hoechsterRang[6] = {0, 0, 0, 0, 0, 0};
    int niedrigsterRang[6] = {1025, 1025, 1025, 1025, 1025, 1025};
    int niedrigsterGegnerRang[6] = {1025, 1025, 1025, 1025, 1025, 1025};
    for (int slot = 1; slot <= ANZAHL_KARTEN; ++slot) {
        const int f = t.Farbe[slot];
        if (f < 1 || f > 5)
            continue;
        const Status status = t.KartenStatus[slot];
        if (status != Status::Genommen)
            ++RestImSpiel[f];
        if (status != Status::Offen)
            continue;
        const int rang = t.Rangwert[slot];
        if (t.Besitzer[slot] == t.AmZug) {
            RangSummeEigen[f] += rang;
            ++AnzahlEigene[f];
            if (rang > hoechsterRang[f]) {
                hoechsterRang[f] = rang;
                HoechsteEigene[f] = slot;
            }
            if (rang < niedrigsterRang[f]) {
                niedrigsterRang[f] = rang;
                NiedrigsteEigene[f] = slot;
            }
        }
        if (t.Besitzer[slot] == t.Gegner) {
            RangSummeGegner[f] += rang;
            ++AnzahlGegner[f];
            if (rang < niedrigsterGegnerRang[f]) {
                niedrigsterGegnerRang[f] = rang;
                NiedrigsteGegner[f] = slot;
            }
        }
    }
}

int Computerspieler::ZufallsKarte()
{
    // Mended: without an open card the draw would never end; the flow never asks then.
    if (AnzahlOffene(t.AmZug) == 0)
        return 0;
    for (;;) {
        const int s = zufall.Ganzzahl(32) + 1;
        if (t.KartenStatus[s] == Status::Offen && t.Besitzer[s] == t.AmZug)
            return s;
    }
}

int Computerspieler::ComputerZug()
{
    int ergebnis = 0;
    // Takes the card of one chain item; true when the decision is made.
    const auto nimm = [&](auto&& regel) {
        ergebnis = 0;
        const int karte = Nimm(regel);
        if (karte != 0)
            ergebnis = karte;
        return ergebnis > 0;
    };

    // 1.-3. Opponent, suit arrays and the layers of the open cards.
    t.Gegner = static_cast<std::int16_t>(t.AmZug + 1 > 2 ? 1 : t.AmZug + 1);
    Nimm([&] { FarbLageErfassen(); return 0; });
    Nimm([&] {
        OffeneKartenMerken(t);
        return 0;
    });

    const int af = t.AngespielteFarbe;
    [&] {
        // 4. Leading a trick.
        if (Pruefe([&] { return StichLeer(); })) {
            nimm([&] { return Ausspielen(); });
            return;
        }
        // 5. A trump was led.
        if (Pruefe([&] { return af == t.Trumpf; })) {
            if (Pruefe([&] { return HatFarbe(t.AmZug, af); })) {
                if (Pruefe([&] { return KannHoeherBedienen(t.AmZug); })) {
                    nimm([&] { return StichBilligUebernehmen(); }) ||
                        nimm([&] { return StichWertvollUebernehmen(); }) ||
                        nimm([&] { return UeberstechKarte(t.AmZug, af, t.Rangwert[t.StichKarten[1]]); });
                } else {
                    nimm([&] { return TrumpfkarteWaehlen(t.AmZug); });
                }
            } else {
                nimm([&] { return KarteAbgeben(2); });
            }
            return;
        }
        // 6. A side suit was led and AmZug holds it.
        if (Pruefe([&] { return HatFarbe(t.AmZug, af); })) {
            if (Pruefe([&] { return KannHoeherBedienen(t.AmZug); })) {
                nimm([&] { return FarbstichAbwaegen(); }) || nimm([&] { return StichBilligUebernehmen(); }) ||
                    nimm([&] { return HoechsteEigene[af]; });
            } else {
                if (nimm([&] { return OberkarteZugeben(); }) || nimm([&] { return KoenigZugeben(af); }))
                    return;
                int c = Nimm([&] { return NiedrigsteEigene[af]; });
                if (c > 0) {
                    const int tausch = Nimm([&] { return OberkarteTauschen(c); });
                    if (tausch > 0)
                        c = tausch;
                }
                nimm([&] { return c; });
            }
            return;
        }
        // 7. AmZug cannot follow.
        if (Pruefe([&] { return HatFarbe(t.AmZug, t.Trumpf); })) {
            if (nimm([&] { return EndspielStechen(); }) || nimm([&] { return LetztenTrumpfStechen(); }) ||
                nimm([&] { return OberenTrumpfStechen(); }) || nimm([&] { return WertvollstenTrumpfStechen(); }) ||
                nimm([&] { return FarbeBlankMachen(); }))
                return;
            if (Pruefe([&] { return NiedrigeKarteNichtStechen(); }))
                nimm([&] { return KarteAbgeben(2); });
            else if (Pruefe([&] { return StechenAufschieben(); }))
                nimm([&] { return KarteAbgeben(2); });
            else
                nimm([&] { return StechkarteWaehlen(); });
        } else {
            nimm([&] { return KarteAbgeben(2); });
        }
    }();

    // 8. No rule gave a card: a random open card.
    if (ergebnis <= 0)
        ergebnis = Nimm([&] { return ZufallsKarte(); });
    return ergebnis;
}
