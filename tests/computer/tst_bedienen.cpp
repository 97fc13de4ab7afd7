// Following a led card: the trump answers (StichBilligUebernehmen,
// StichWertvollUebernehmen, TrumpfkarteWaehlen) and the side-suit answers
// (FarbstichAbwaegen, OberkarteZugeben, KoenigZugeben, OberkarteTauschen).
// The computer (slots 1..8, 17..24) answers a card the human led.
#include "Stellungsbau.h"

#include <QtTest>

// Tests, row by row, how the computer answers a card the human has led, with one data/test pair
// for each decision method and a last pair that runs the whole answer through ComputerZug. Each
// _data function builds positions with Stellung from slot/card/status triples, the trump or game,
// the side to move and, when answering, the slot of the led card, and adds the slot number the
// method must return, where 0 means no card. Each test function fetches a row, wraps it in a new
// Pruefstand and compares the slot the player returns. Some tests also snapshot the table's
// KartenStatus and require it unchanged afterwards, because OberkarteZugeben hides cards during
// its search. Q_DECLARE_METATYPE lets Tischzustand be used as a QTest column type.
Q_DECLARE_METATYPE(Tischzustand)

namespace {
// Returns a copy of the position with its trick counter overwritten; the state is taken by value
// so a Stellung(...) result can be adjusted inline inside a row. Counting starts at zero: rows
// pass 14 for the fifteenth trick and 13 for the fourteenth.
Tischzustand MitStichNr(int stichNr, Tischzustand t)
{
    // The cast narrows to the field's 16-bit type; the rows only ever pass 12, 13 or 14.
    t.StichNr = static_cast<std::int16_t>(stichNr);
    return t;
}
}  // namespace

// QTest runs each private slot in turn; a slot ending in _data fills the rows for the slot of the
// same name without the suffix, which then runs once per row.
class BedienenTest : public QObject {
    Q_OBJECT

private slots:
    void trumpfkarteWaehlen_data();
    void trumpfkarteWaehlen();
    void stichWertvollUebernehmen_data();
    void stichWertvollUebernehmen();
    void stichBilligUebernehmen_data();
    void stichBilligUebernehmen();
    void farbstichAbwaegen_data();
    void farbstichAbwaegen();
    void oberkarteZugeben_data();
    void oberkarteZugeben();
    // These two slots have no rows; they check that OberkarteZugeben sets its marked cards back to
    // open, once after a normal return and once after a thrown fault.
    void oberkarteZugebenGibtMarkierteFrei();
    void oberkarteZugebenGibtBeiFehlerFrei();
    void koenigZugeben_data();
    void koenigZugeben();
    void oberkarteTauschen_data();
    void oberkarteTauschen();
    void ganzeKette_data();
    void ganzeKette();
};

// --- Answering a trump lead -----------------------------------------------------

void BedienenTest::trumpfkarteWaehlen_data()
{
    // A position paired with the slot the method must return; 0 stands for no card.
    QTest::addColumn<Tischzustand>("stellung");
    QTest::addColumn<int>("erwartet");

    // Against a led Kreuz or Pik jack four holdings give a fixed jack; the walk alone
    // would give the 10, the Dame or the Herz jack.
    QTest::newRow("KrB: PiB HeB A 10 gibt HeB")
        << Stellung({{17, "PiB", O}, {18, "HeB", O}, {19, "KrA", O}, {20, "Kr10", O}, {26, "KaB", O}, {25, "KrB", S}},
                    KREUZ, COMPUTER, {25})
        << 18;
    // Same hand as the row above with the Dame in place of the 10; the answer is still the Herz
    // jack in slot 18.
    QTest::newRow("KrB: PiB HeB A D gibt HeB")
        << Stellung({{17, "PiB", O}, {18, "HeB", O}, {19, "KrA", O}, {20, "KrD", O}, {26, "KaB", O}, {25, "KrB", S}},
                    KREUZ, COMPUTER, {25})
        << 18;
    // The Pik jack is led and the Kreuz jack is nowhere on the table; the Karo jack in 18 is
    // expected rather than the Herz jack in 17.
    QTest::newRow("PiB: HeB KaB 10 K gibt KaB")
        << Stellung({{17, "HeB", O}, {18, "KaB", O}, {19, "Kr10", O}, {20, "KrK", O}, {25, "PiB", S}}, KREUZ, COMPUTER,
                    {25})
        << 18;
    // Three trumps without a fourth small one still give the Karo jack in slot 18.
    QTest::newRow("KrB: HeB KaB 10 gibt KaB")
        << Stellung({{17, "HeB", O}, {18, "KaB", O}, {19, "Kr10", O}, {25, "KrB", S}}, KREUZ, COMPUTER, {25}) << 18;

    // Dame, König, 10, Ass and Karo jack; the Herz jack is covered with the human:
    // the walk climbs from the Dame to the cheaper Karo jack and stops there.
    QTest::newRow("KrB: D K 10 A KaB gibt KaB statt Dame")
        << Stellung({{17, "KrD", O},
                     {18, "KrK", O},
                     {19, "Kr10", O},
                     {20, "KrA", O},
                     {21, "KaB", O},
                     {9, "HeB", V},
                     {25, "KrB", S}},
                    KREUZ, COMPUTER, {25})
        << 21;
    // Against the led Kreuz Ass the computer's Kreuz 9 in slot 17 is expected, not the Dame or
    // König.
    QTest::newRow("niedrigster Trumpf eine Neun")
        << Stellung({{17, "Kr9", O}, {18, "KrD", O}, {19, "KrK", O}, {25, "KrA", S}}, KREUZ, COMPUTER, {25}) << 17;

    // The walk passes taken trumps, stops at the opponent's, and passes a covered one
    // only when every covered card is ours.
    QTest::newRow("Weg ueber genommene Truempfe")
        << Stellung({{2, "PiK", O}, {17, "KaB", O}, {26, "HeB", O}, {25, "KrB", S}}, PIK, COMPUTER, {25}) << 17;
    // Adds the human's open Pik 10 in slot 27 to the row above; the answer drops from the Karo
    // jack in 17 to the Pik König in slot 2.
    QTest::newRow("Weg endet an Karte des Gegners")
        << Stellung({{2, "PiK", O}, {17, "KaB", O}, {26, "HeB", O}, {27, "Pi10", O}, {25, "KrB", S}}, PIK, COMPUTER,
                    {25})
        << 2;
    // The covered Pik 10 lies in slot 1, on the computer's side, so the walk passes it and ends at
    // the Karo jack in 19.
    QTest::newRow("verdeckt nur eigene: Weg geht weiter")
        << Stellung({{1, "Pi10", V}, {17, "PiK", O}, {18, "PiA", O}, {19, "KaB", O}, {26, "He7", O}, {25, "KrB", S}},
                    PIK, COMPUTER, {25})
        << 19;
    // Only the covered card's slot changes, from 1 to the human's 9, and the answer falls from 19
    // to the Pik König in 17.
    QTest::newRow("verdeckt beim Gegner: Weg endet")
        << Stellung({{9, "Pi10", V}, {17, "PiK", O}, {18, "PiA", O}, {19, "KaB", O}, {26, "He7", O}, {25, "KrB", S}},
                    PIK, COMPUTER, {25})
        << 17;
    // In Grand only jacks are trump; against the led Pik jack the Karo jack in 18 is expected over
    // the Herz jack.
    QTest::newRow("Grand: niedrigster Bube")
        << Stellung({{17, "HeB", O}, {18, "KaB", O}, {25, "PiB", S}}, GRAND, COMPUTER, {25}) << 18;

    // Leading: three trumps each, ours lowest, our second-highest above his lowest.
    QTest::newRow("Ausspiel drei gegen drei: zweithoechste")
        << Stellung({{2, "He7", O}, {3, "HeK", O}, {17, "HeB", O}, {10, "He8", O}, {11, "HeD", O}, {26, "He10", O}},
                    HERZ, COMPUTER)
        << 3;
    // Only the human's third trump changes, from the Herz 10 to the Pik jack, and the expected
    // card moves from the König in 3 to the Herz jack in 17.
    QTest::newRow("Ausspiel drei gegen drei: gleichwertiger HeB")
        << Stellung({{2, "He7", O}, {3, "HeK", O}, {17, "HeB", O}, {10, "He8", O}, {11, "HeD", O}, {26, "PiB", O}},
                    HERZ, COMPUTER)
        << 17;
    // The human holds the Herz 7, so the computer's lowest trump, the Herz 8 in slot 2, is
    // expected.
    QTest::newRow("Ausspiel: Gegner hat den niedrigsten Trumpf")
        << Stellung({{2, "He8", O}, {3, "HeK", O}, {17, "HeB", O}, {10, "He7", O}, {11, "HeD", O}, {26, "He10", O}},
                    HERZ, COMPUTER)
        << 2;
    // With Kreuz trump the Herz 8 is no trump, so the method returns 0.
    QTest::newRow("ohne Trumpf keine Karte")
        << Stellung({{17, "He8", O}, {25, "KrB", S}}, KREUZ, COMPUTER, {25}) << 0;
}

// TrumpfkarteWaehlen takes the side as an argument; every row asks for COMPUTER.
void BedienenTest::trumpfkarteWaehlen()
{
    QFETCH(Tischzustand, stellung);
    QFETCH(int, erwartet);
    // A new Pruefstand is built for each row; p.spieler is the player whose choice is checked.
    Pruefstand p(stellung);
    QCOMPARE(p.spieler.TrumpfkarteWaehlen(COMPUTER), erwartet);
}

void BedienenTest::stichWertvollUebernehmen_data()
{
    QTest::addColumn<Tischzustand>("stellung");
    QTest::addColumn<int>("erwartet");

    // Against the led Kreuz Ass, holding jack and 10, the method returns 0.
    QTest::newRow("angespielte Karte zaehlt mehr")
        << Stellung({{17, "KrB", O}, {18, "Kr10", O}, {25, "KrA", S}}, KREUZ, COMPUTER, {25}) << 0;
    // With only the 7 led, the Ass in slot 17 is expected rather than the 8 in 18.
    QTest::newRow("Sieben angespielt: Ass holt die Augen")
        << Stellung({{17, "KrA", O}, {18, "Kr8", O}, {26, "KrD", O}, {25, "Kr7", S}}, KREUZ, COMPUTER, {25}) << 17;
    // Giving the Pik jack would leave the human's Herz jack the stronger trumps; the
    // Kreuz jack is still covered, so the jack is not safe either.
    QTest::newRow("Bube kostet die Mehrheit: ueberstechen")
        << Stellung({{17, "PiB", O}, {18, "Kr8", O}, {26, "HeB", O}, {9, "KrB", V}, {25, "Kr7", S}}, KREUZ, COMPUTER,
                    {25})
        << 18;
    // The Ass does not beat the Karo jack; the Herz jack does, and the lowest trump
    // is worth points, so the jack stays.
    QTest::newRow("wertvollste Karte zu niedrig: Herz-Bube")
        << Stellung({{17, "KrA", O}, {18, "HeB", O}, {25, "KaB", S}}, KREUZ, COMPUTER, {25}) << 18;
    // The Kreuz jack in 17 cannot be beaten, so it stays and the 7 in slot 2 goes, even though the
    // led 9 then wins the trick.
    QTest::newRow("sicherer Bube bleibt: Sieben, auch verloren")
        << Stellung({{17, "KrB", O}, {2, "Kr7", O}, {25, "Kr9", S}}, KREUZ, COMPUTER, {25}) << 2;
    // Here the Kreuz jack is covered in the human's slot 9, so the Pik jack in 17 is at risk and
    // is given.
    QTest::newRow("gefaehrdeter Bube wird gegeben")
        << Stellung({{17, "PiB", O}, {2, "Kr7", O}, {9, "KrB", V}, {25, "Kr9", S}}, KREUZ, COMPUTER, {25}) << 17;
}

// Returns the slot the method picks, or 0 when it declines.
void BedienenTest::stichWertvollUebernehmen()
{
    QFETCH(Tischzustand, stellung);
    QFETCH(int, erwartet);
    Pruefstand p(stellung);
    QCOMPARE(p.spieler.StichWertvollUebernehmen(), erwartet);
}

void BedienenTest::stichBilligUebernehmen_data()
{
    QTest::addColumn<Tischzustand>("stellung");
    QTest::addColumn<int>("erwartet");

    // Every row has Kreuz trump and a Karo lead, so only the Karo cards can follow.
    QTest::newRow("Ass 10 Koenig der Farbe: keine Karte")
        << Stellung({{17, "KaA", O}, {18, "Ka10", O}, {19, "KaK", O}, {26, "KaD", O}, {25, "Ka7", S}}, KREUZ, COMPUTER,
                    {25})
        << 0;
    QTest::newRow("Gegner ohne die Farbe: keine Karte")
        << Stellung({{17, "KaA", O}, {18, "Ka9", O}, {25, "Ka8", S}}, KREUZ, COMPUTER, {25}) << 0;
    // The human's Karo Ass outranks the computer's König, so no cheap take is offered.
    QTest::newRow("Gegner mit groesserer Summe: keine Karte")
        << Stellung({{17, "KaK", O}, {18, "Ka9", O}, {26, "KaA", O}, {25, "Ka7", S}}, KREUZ, COMPUTER, {25}) << 0;
    // Same shape as the row above, but the human's card is the König under the computer's Ass, so
    // the 9 in slot 18 takes the 7.
    QTest::newRow("hoechste Karte unsere: billig ueberstechen")
        << Stellung({{17, "KaA", O}, {18, "Ka9", O}, {26, "KaK", O}, {25, "Ka8", S}}, KREUZ, COMPUTER, {25}) << 18;
    // Ass and König over a 9 against 10 and Dame: the König takes the 8, the Ass waits for the 10.
    QTest::newRow("Ass Koenig gegen 10 Dame: Koenig nimmt die Acht")
        << Stellung({{17, "KaA", O}, {18, "KaK", O}, {19, "Ka9", O}, {26, "Ka10", O}, {27, "KaD", O}, {25, "Ka8", S}},
                    KREUZ, COMPUTER, {25})
        << 18;

    // Fifteenth trick: the human's last card (lower layer) is worth more than the led
    // trump, so the computer gives its 7 and keeps the Herz jack for the last trick.
    QTest::newRow("fuenfzehnter Stich: Sieben, Bube bleibt")
        << MitStichNr(14, Stellung({{17, "HeB", O}, {2, "He7", O}, {9, "HeK", O}, {26, "He8", S}}, HERZ, COMPUTER, {26}))
        << 2;
    // Same cards one trick earlier; with more tricks left the Herz jack in 17 takes.
    QTest::newRow("vierzehnter Stich: Bube sticht")
        << MitStichNr(13, Stellung({{17, "HeB", O}, {2, "He7", O}, {9, "HeK", O}, {26, "He8", S}}, HERZ, COMPUTER, {26}))
        << 17;
    // The human's last card is the Herz 9, worth less than the led Dame, so on the fifteenth trick
    // the jack in 17 takes.
    QTest::newRow("fuenfzehnter Stich, letzte Karte billiger: Bube sticht")
        << MitStichNr(14, Stellung({{17, "HeB", O}, {2, "He7", O}, {9, "He9", O}, {26, "HeD", S}}, HERZ, COMPUTER, {26}))
        << 17;

    // The Karo Ass is covered and its holder unknown; we hold the highest open Karo.
    QTest::newRow("Karte kam von oben: keine Karte")
        << Stellung({{17, "KaK", O}, {18, "Ka9", O}, {1, "Ka10", V}, {9, "KaA", V}, {26, "KaD", O}, {25, "Ka7", S}},
                    KREUZ, COMPUTER, {25})
        << 0;
    // Same cards as the row above with the led 7 in the human's lower slot 10 and the Dame moved
    // to 27; now the 9 in slot 18 takes.
    QTest::newRow("Karte kam von unten: ueberstechen")
        << Stellung({{17, "KaK", O}, {18, "Ka9", O}, {1, "Ka10", V}, {9, "KaA", V}, {27, "KaD", O}, {10, "Ka7", S}},
                    KREUZ, COMPUTER, {10})
        << 18;
}

void BedienenTest::stichBilligUebernehmen()
{
    QFETCH(Tischzustand, stellung);
    QFETCH(int, erwartet);
    Pruefstand p(stellung);
    // The check also requires that the protocol recorded no numbers during the call.
    QCOMPARE(p.spieler.StichBilligUebernehmen(), erwartet);
    QVERIFY(p.protokoll.nummern.empty());
}

// --- Answering a side-suit lead --------------------------------------------------

void BedienenTest::farbstichAbwaegen_data()
{
    QTest::addColumn<Tischzustand>("stellung");
    QTest::addColumn<int>("erwartet");

    // The Dame is led; the human's remaining König and 8 against the computer's Ass and 9 give 0.
    QTest::newRow("Dame: Ass 9 gegen Koenig 8: keine Karte")
        << Stellung({{17, "KaA", O}, {18, "Ka9", O}, {26, "KaK", O}, {27, "Ka8", O}, {25, "KaD", S}}, KREUZ, COMPUTER,
                    {25})
        << 0;
    // Only the human's 8 becomes the 10, and the answer changes from 0 to ducking with the 9 in
    // slot 18.
    QTest::newRow("Dame: Ass 9 gegen Koenig 10: mit der Neun ducken")
        << Stellung({{17, "KaA", O}, {18, "Ka9", O}, {26, "KaK", O}, {27, "Ka10", O}, {25, "KaD", S}}, KREUZ, COMPUTER,
                    {25})
        << 18;
    // The Ass is covered under our own 10 (so the top card is ours) but not yet taken.
    QTest::newRow("mit der 10 bei ungefallenem Ass: keine Karte")
        << Stellung({{17, "Ka10", O}, {1, "KaA", V}, {26, "KaK", O}, {25, "Ka7", S}}, KREUZ, COMPUTER, {25}) << 0;
    // With no Ass left on the table the 10 in slot 17 is expected.
    QTest::newRow("Ass gefallen: die 10")
        << Stellung({{17, "Ka10", O}, {26, "KaK", O}, {25, "Ka7", S}}, KREUZ, COMPUTER, {25}) << 17;
    // The human holds 10 and Dame; the computer's König in 18, under its Ass, is expected.
    QTest::newRow("Karte unter der obersten sticht: zweithoechste")
        << Stellung({{17, "KaA", O}, {18, "KaK", O}, {19, "Ka7", O}, {26, "Ka10", O}, {27, "KaD", O}, {25, "Ka8", S}},
                    KREUZ, COMPUTER, {25})
        << 18;
    // The Herz Ass in 19 and the human's lone Herz 10 in 28 make the method return 0; the next row
    // has the same Karo cards without them and ducks.
    QTest::newRow("anderswo blanke 10 unter unserem Ass: keine Karte")
        << Stellung({{17, "KaK", O},
                     {18, "Ka7", O},
                     {26, "KaD", O},
                     {27, "Ka8", O},
                     {19, "HeA", O},
                     {28, "He10", O},
                     {25, "Ka9", S}},
                    KREUZ, COMPUTER, {25})
        << 0;
    QTest::newRow("ohne blanke 10: mit der Sieben ducken")
        << Stellung({{17, "KaK", O}, {18, "Ka7", O}, {26, "KaD", O}, {27, "Ka8", O}, {25, "Ka9", S}}, KREUZ, COMPUTER,
                    {25})
        << 18;
    // Fourteenth trick: the computer's last card sits low in slot 2 and the method declines.
    QTest::newRow("vierzehnter Stich, letzte Karte unten: keine Karte")
        << MitStichNr(13, Stellung({{17, "KaA", O}, {2, "Ka7", O}, {10, "KaK", O}, {25, "Ka8", S}}, KREUZ, COMPUTER, {25}))
        << 0;
    // Same cards on the thirteenth trick: the 7 in slot 2 is given to duck.
    QTest::newRow("dreizehnter Stich: ducken")
        << MitStichNr(12, Stellung({{17, "KaA", O}, {2, "Ka7", O}, {10, "KaK", O}, {25, "Ka8", S}}, KREUZ, COMPUTER, {25}))
        << 2;

    // Our suit stays stronger without the Ass.
    QTest::newRow("lange Farbe gegen Nullkarte: ducken")
        << Stellung({{17, "KaA", O}, {18, "Ka10", O}, {19, "Ka8", O}, {26, "KaK", O}, {27, "Ka9", O}, {25, "Ka7", S}},
                    KREUZ, COMPUTER, {25})
        << 19;
    // The same long Karo against a led Dame instead of the 7 gives 0.
    QTest::newRow("lange Farbe gegen Dame: keine Karte")
        << Stellung({{17, "KaA", O}, {18, "Ka10", O}, {19, "Ka8", O}, {26, "KaK", O}, {27, "Ka9", O}, {25, "KaD", S}},
                    KREUZ, COMPUTER, {25})
        << 0;
    // Four Karo against the human's single König gives 0.
    QTest::newRow("Farbe viel laenger: keine Karte")
        << Stellung({{17, "KaA", O}, {18, "Ka10", O}, {19, "Ka8", O}, {20, "Ka9", O}, {26, "KaK", O}, {25, "Ka7", S}},
                    KREUZ, COMPUTER, {25})
        << 0;
}

void BedienenTest::farbstichAbwaegen()
{
    QFETCH(Tischzustand, stellung);
    QFETCH(int, erwartet);
    Pruefstand p(stellung);
    QCOMPARE(p.spieler.FarbstichAbwaegen(), erwartet);
}

void BedienenTest::oberkarteZugeben_data()
{
    QTest::addColumn<Tischzustand>("stellung");
    QTest::addColumn<int>("erwartet");

    // The human leads the Karo Ass; the computer cannot beat it.
    QTest::newRow("unten 7 und 8, oben K und 9: die Neun")
        << Stellung({{1, "Ka7", O}, {2, "Ka8", O}, {19, "KaK", O}, {20, "Ka9", O}, {26, "He7", O}, {25, "KaA", S}},
                    KREUZ, COMPUTER, {25})
        << 20;
    // The Kreuz 7 in slot 21 is a trump, so the computer could ruff and the method returns 0.
    QTest::newRow("mit Trumpf: keine Karte")
        << Stellung({{1, "Ka7", O}, {2, "Ka8", O}, {19, "KaK", O}, {20, "Ka9", O}, {21, "Kr7", O}, {25, "KaA", S}},
                    KREUZ, COMPUTER, {25})
        << 0;
    // A second side suit, the Herz 8, also makes the method return 0.
    QTest::newRow("zweite Fehlfarbe: keine Karte")
        << Stellung({{1, "Ka7", O}, {2, "Ka8", O}, {19, "KaK", O}, {20, "Ka9", O}, {21, "He8", O}, {25, "KaA", S}},
                    KREUZ, COMPUTER, {25})
        << 0;
    QTest::newRow("Gegner mit zwei Karten: keine Karte")
        << Stellung({{1, "Ka7", O}, {2, "Ka8", O}, {19, "KaK", O}, {26, "KaD", O}, {27, "Ka10", O}, {25, "KaA", S}},
                    KREUZ, COMPUTER, {25})
        << 0;
    // The human's only Karo, the Dame, is upper in slot 26, so the method returns 0.
    QTest::newRow("einzige Karte des Gegners oben: keine Karte")
        << Stellung({{1, "Ka7", O}, {2, "Ka8", O}, {19, "KaK", O}, {26, "KaD", O}, {25, "KaA", S}}, KREUZ, COMPUTER,
                    {25})
        << 0;
    // The same Dame lower in the human's slot 10 lets the König in 19 be given.
    QTest::newRow("einzige Karte des Gegners unten: Karte")
        << Stellung({{1, "Ka7", O}, {2, "Ka8", O}, {19, "KaK", O}, {10, "KaD", O}, {25, "KaA", S}}, KREUZ, COMPUTER,
                    {25})
        << 19;
    // All three Karo lie in the lower slots 1 to 3, so there is no upper card to give.
    QTest::newRow("alle Karten unten: keine Karte")
        << Stellung({{1, "Ka7", O}, {2, "Ka8", O}, {3, "Ka9", O}, {25, "KaA", S}}, KREUZ, COMPUTER, {25}) << 0;
    // On the fourteenth trick a covered König in slot 2 makes the method return 0.
    QTest::newRow("vierzehnter Stich, Karte verdeckt: keine Karte")
        << MitStichNr(13, Stellung({{1, "Ka7", O}, {18, "Ka9", O}, {2, "KaK", V}, {10, "Ka8", O}, {25, "KaA", S}}, KREUZ,
                                   COMPUTER, {25}))
        << 0;
    // Without the covered card the same trick gives the 9 in slot 18.
    QTest::newRow("vierzehnter Stich, nichts verdeckt: Karte")
        << MitStichNr(13, Stellung({{1, "Ka7", O}, {18, "Ka9", O}, {10, "Ka8", O}, {25, "KaA", S}}, KREUZ, COMPUTER, {25}))
        << 18;
}

void BedienenTest::oberkarteZugeben()
{
    QFETCH(Tischzustand, stellung);
    QFETCH(int, erwartet);
    Pruefstand p(stellung);
    // Snapshot of every card status before the call, compared after it, because the method hides
    // cards while it searches.
    const auto vorher = p.tisch.KartenStatus;
    QCOMPARE(p.spieler.OberkarteZugeben(), erwartet);
    QVERIFY(p.tisch.KartenStatus == vorher);
}

void BedienenTest::oberkarteZugebenGibtMarkierteFrei()
{
    // Both lower cards are hidden during the search; the queries see them again afterwards.
    Pruefstand p(Stellung({{1, "Ka7", O}, {2, "Ka8", O}, {20, "Ka9", O}, {25, "KaA", S}}, KREUZ, COMPUTER, {25}));
    // Slots 1 and 2 are lower and 20 is upper, so the Karo 9 in 20 is the card given.
    QCOMPARE(p.spieler.OberkarteZugeben(), 20);
    QCOMPARE(p.tisch.KartenStatus[1], Status::Offen);
    QCOMPARE(p.tisch.KartenStatus[2], Status::Offen);
    // The queries must count the restored cards again: the 7 in slot 1 is the lowest Karo and
    // three Karo are counted.
    QCOMPARE(p.spieler.NiedrigsteKarte(COMPUTER, KARO), 1);
    QCOMPARE(p.spieler.AnzahlFarbe(COMPUTER, KARO), 3);
}

void BedienenTest::oberkarteZugebenGibtBeiFehlerFrei()
{
    // Arrays that claim one card more than is open: the third search step finds no card
    // and faults on slot 0 after both open cards have been marked.
    Pruefstand p(Stellung({{1, "Ka7", O}, {2, "Ka8", O}, {25, "KaA", S}}, KREUZ, COMPUTER, {25}));
    // Only the player's count is overwritten; the table still shows two open Karo.
    p.spieler.AnzahlEigene[KARO] = 3;
    const auto vorher = p.tisch.KartenStatus;
    // nummer is set only inside the handler, so it stays 0 if no Laufzeitfehler is thrown.
    int nummer = 0;
    try {
        p.spieler.OberkarteZugeben();
    } catch (const Laufzeitfehler& fehler) {
        nummer = fehler.Nummer();
    }
    QCOMPARE(nummer, Laufzeitfehler::IndexAusserhalb);
    QCOMPARE(p.tisch.KartenStatus[1], Status::Offen);
    QCOMPARE(p.tisch.KartenStatus[2], Status::Offen);
    // Beyond the two slots, the whole status array must match the snapshot taken before the call.
    QVERIFY(p.tisch.KartenStatus == vorher);
}

void BedienenTest::koenigZugeben_data()
{
    QTest::addColumn<Tischzustand>("stellung");
    QTest::addColumn<int>("erwartet");

    // The human led the Karo Ass and still holds the 10.
    QTest::newRow("Koenig oben, Dame unten, Karte verdeckt: Koenig")
        << Stellung({{17, "KaK", O}, {1, "Ka7", V}, {2, "KaD", O}, {26, "Ka10", O}, {25, "KaA", S}}, KREUZ, COMPUTER,
                    {25})
        << 17;
    QTest::newRow("nichts mehr verdeckt: keine Karte")
        << Stellung({{17, "KaK", O}, {2, "KaD", O}, {26, "Ka10", O}, {25, "KaA", S}}, KREUZ, COMPUTER, {25}) << 0;
    // The König in lower slot 1 is not given.
    QTest::newRow("Koenig unten: keine Karte")
        << Stellung({{1, "KaK", O}, {2, "KaD", O}, {19, "He7", O}, {3, "Ka7", V}, {26, "Ka10", O}, {25, "KaA", S}},
                    KREUZ, COMPUTER, {25})
        << 0;
    // With the Dame also upper in slot 18 the method returns 0.
    QTest::newRow("Dame auch oben: keine Karte")
        << Stellung({{17, "KaK", O}, {18, "KaD", O}, {1, "Ka7", V}, {26, "Ka10", O}, {25, "KaA", S}}, KREUZ, COMPUTER,
                    {25})
        << 0;
    // The human holding only the 9 instead of the 10 gives 0.
    QTest::newRow("Gegner nur mit der Neun: keine Karte")
        << Stellung({{17, "KaK", O}, {1, "Ka7", V}, {2, "KaD", O}, {26, "Ka9", O}, {25, "KaA", S}}, KREUZ, COMPUTER,
                    {25})
        << 0;
    // An extra Karo 8 in slot 3 means more than König and Dame, so 0.
    QTest::newRow("mehr als Koenig und Dame: keine Karte")
        << Stellung({{17, "KaK", O}, {1, "Ka7", V}, {2, "KaD", O}, {3, "Ka8", O}, {26, "Ka10", O}, {25, "KaA", S}},
                    KREUZ, COMPUTER, {25})
        << 0;
}

void BedienenTest::koenigZugeben()
{
    QFETCH(Tischzustand, stellung);
    QFETCH(int, erwartet);
    Pruefstand p(stellung);
    // KoenigZugeben is asked about the led suit; every row leads the Karo Ass.
    QCOMPARE(p.spieler.KoenigZugeben(KARO), erwartet);
}

void BedienenTest::oberkarteTauschen_data()
{
    QTest::addColumn<Tischzustand>("stellung");
    // karte is the slot handed to OberkarteTauschen as the candidate to swap.
    QTest::addColumn<int>("karte");
    QTest::addColumn<int>("erwartet");

    // Pik is contested: the human's Ass above our 7, the Pik 10 still covered.
    QTest::newRow("Sieben unten, Acht oben: die Acht")
        << Stellung({{1, "He7", O}, {18, "He8", O}, {19, "Pi7", O}, {3, "Pi10", V}, {27, "PiA", O}, {25, "HeA", S}},
                    KREUZ, COMPUTER, {25})
        << 1 << 18;
    // Without the covered Pik 10 the swap of slot 1 is declined.
    QTest::newRow("nichts verdeckt: keine Karte")
        << Stellung({{1, "He7", O}, {18, "He8", O}, {19, "Pi7", O}, {27, "PiA", O}, {25, "HeA", S}}, KREUZ, COMPUTER,
                    {25})
        << 1 << 0;
    // No Pik and no covered card lie on the table, yet slot 1 is still swapped for the Herz 8 in
    // 18.
    QTest::newRow("Karte im Stich genuegt")
        << Stellung({{1, "He7", O}, {18, "He8", O}, {26, "He10", O}, {25, "HeA", S}}, KREUZ, COMPUTER, {25}) << 1 << 18;
    // Slot 18 is already upper, so there is nothing to swap and 0 comes back.
    QTest::newRow("Karte schon oben: keine Karte")
        << Stellung({{1, "He7", O}, {18, "He8", O}, {19, "Pi7", O}, {3, "Pi10", V}, {27, "PiA", O}, {25, "HeA", S}},
                    KREUZ, COMPUTER, {25})
        << 18 << 0;
    // A Herz 9 in slot 1 is not swapped even though the Dame sits above it in 18.
    QTest::newRow("Neun wird nicht getauscht")
        << Stellung({{1, "He9", O}, {18, "HeD", O}, {19, "Pi7", O}, {3, "Pi10", V}, {27, "PiA", O}, {25, "HeA", S}},
                    KREUZ, COMPUTER, {25})
        << 1 << 0;
    // The Herz 8 in slot 2 lies below, so the 7 in slot 1 swaps for the 9 in 19.
    QTest::newRow("Acht unten, Neun oben: die Neun")
        << Stellung({{1, "He7", O},
                     {2, "He8", O},
                     {19, "He9", O},
                     {3, "Pi10", V},
                     {20, "Pi7", O},
                     {27, "PiA", O},
                     {25, "HeA", S}},
                    KREUZ, COMPUTER, {25})
        << 1 << 19;
    // With the 8 already taken, the 7 still swaps for the 9 in 19.
    QTest::newRow("Acht genommen, Neun oben: die Neun")
        << Stellung({{1, "He7", O}, {19, "He9", O}, {3, "Pi10", V}, {20, "Pi7", O}, {27, "PiA", O}, {25, "HeA", S}},
                    KREUZ, COMPUTER, {25})
        << 1 << 19;
    // The Herz 8 is with the human in slot 26, and the swap is declined.
    QTest::newRow("Acht beim Gegner: keine Karte")
        << Stellung({{1, "He7", O},
                     {26, "He8", O},
                     {19, "He9", O},
                     {3, "Pi10", V},
                     {20, "Pi7", O},
                     {27, "PiA", O},
                     {25, "HeA", S}},
                    KREUZ, COMPUTER, {25})
        << 1 << 0;
    // The only upper Herz above the 8 and 9 is the Dame in 19, and the swap is declined.
    QTest::newRow("ueber die Neun nur zur Nullkarte: keine Karte")
        << Stellung({{1, "He8", O},
                     {2, "He9", O},
                     {19, "HeD", O},
                     {3, "Pi10", V},
                     {20, "Pi7", O},
                     {27, "PiA", O},
                     {25, "HeA", S}},
                    KREUZ, COMPUTER, {25})
        << 1 << 0;
}

void BedienenTest::oberkarteTauschen()
{
    QFETCH(Tischzustand, stellung);
    QFETCH(int, karte);
    QFETCH(int, erwartet);
    Pruefstand p(stellung);
    // Returns the replacement slot or 0 when no swap is made.
    QCOMPARE(p.spieler.OberkarteTauschen(karte), erwartet);
}

// --- The whole answer through the decision entry ----------------------------------

void BedienenTest::ganzeKette_data()
{
    QTest::addColumn<Tischzustand>("stellung");
    QTest::addColumn<int>("erwartet");

    // Rows reuse positions from the rule tests above and expect the same slots; this one matches
    // the Herz-jack row of trumpfkarteWaehlen.
    QTest::newRow("KrB angespielt: Herz-Bube")
        << Stellung({{17, "PiB", O}, {18, "HeB", O}, {19, "KrA", O}, {20, "Kr10", O}, {26, "KaB", O}, {25, "KrB", S}},
                    KREUZ, COMPUTER, {25})
        << 18;
    QTest::newRow("KrB angespielt: Karo-Bube statt Dame")
        << Stellung({{17, "KrD", O},
                     {18, "KrK", O},
                     {19, "Kr10", O},
                     {20, "KrA", O},
                     {21, "KaB", O},
                     {9, "HeB", V},
                     {25, "KrB", S}},
                    KREUZ, COMPUTER, {25})
        << 21;
    // Matches the fifteenth-trick row of stichBilligUebernehmen: the 7 in slot 2.
    QTest::newRow("fuenfzehnter Stich: die Sieben")
        << MitStichNr(14, Stellung({{17, "HeB", O}, {2, "He7", O}, {9, "HeK", O}, {26, "He8", S}}, HERZ, COMPUTER, {26}))
        << 2;
    QTest::newRow("Ass angespielt: Koenig von oben")
        << Stellung({{17, "KaK", O}, {1, "Ka7", V}, {2, "KaD", O}, {26, "Ka10", O}, {25, "KaA", S}}, KREUZ, COMPUTER,
                    {25})
        << 17;
    // Matches the first oberkarteTauschen row, where slot 1 is swapped for 18.
    QTest::newRow("Sieben unten gegen Acht oben getauscht")
        << Stellung({{1, "He7", O}, {18, "He8", O}, {19, "Pi7", O}, {3, "Pi10", V}, {27, "PiA", O}, {25, "HeA", S}},
                    KREUZ, COMPUTER, {25})
        << 18;
    QTest::newRow("nur die Farbe: niedrigste obere Karte")
        << Stellung({{1, "Ka7", O}, {2, "Ka8", O}, {19, "KaK", O}, {20, "Ka9", O}, {26, "He7", O}, {25, "KaA", S}},
                    KREUZ, COMPUTER, {25})
        << 20;
    // No rule picks a card, so the highest Karo, the Ass in slot 19, comes back.
    QTest::newRow("alle Regeln lehnen ab: hoechste Karte der Farbe")
        << Stellung({{17, "KaK", O}, {18, "Ka10", O}, {19, "KaA", O}, {26, "KaD", O}, {25, "Ka7", S}}, KREUZ, COMPUTER,
                    {25})
        << 19;
}

void BedienenTest::ganzeKette()
{
    QFETCH(Tischzustand, stellung);
    QFETCH(int, erwartet);
    Pruefstand p(stellung);
    const auto vorher = p.tisch.KartenStatus;
    // ComputerZug runs the whole chain of rules; the protocol must stay empty and every card
    // status must match the snapshot.
    QCOMPARE(p.spieler.ComputerZug(), erwartet);
    QVERIFY(p.protokoll.nummern.empty());
    QVERIFY(p.tisch.KartenStatus == vorher);
}

// QTEST_GUILESS_MAIN supplies main without a GUI application; the moc include provides the
// Q_OBJECT code for a class defined in a .cpp file.
QTEST_GUILESS_MAIN(BedienenTest)
#include "tst_bedienen.moc"
