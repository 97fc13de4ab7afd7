/*
 * Checks the rule player on small hand-built positions and on random tables. ComputerZug plays for
 * whichever seat is AmZug and sets Gegner to the other seat. The one-pass suit summary must match
 * the single queries, and a faulting check inside a decision is logged while a legal card still
 * comes out. TrumpfWaehlen picks trump from four open cards with exactly one random draw. Stellung
 * builds each position from slot, card name and status triples, the trump, the side to move and
 * optionally the slots already in the trick. Every test seeds its own Zufallsquelle, so each
 * result is repeatable.
 */
#include "Stellungsbau.h"

#include <QtTest>

#include <set>

// Each private slot is one QtTest case; trumpfWaehlen_data supplies the rows that trumpfWaehlen
// runs one by one.
class ComputerzugTest : public QObject {
    Q_OBJECT

private slots:
    void gegnerUndArrays();
    void farbLageGleichAbfragen();
    void fehlerImTestZaehltAlsJa();
    void bedienenMitEinzigerKarte();
    void trumpfAngespieltOhneTrumpf();
    void zufallskarteNurEigeneOffene();
    void geseheneLageBleibt();
    void trumpfWaehlen_data();
    void trumpfWaehlen();
};

void ComputerzugTest::gegnerUndArrays()
{
    // The human is to move and holds slots 25 to 27, the computer holds 17 and 18, and Kreuz is
    // trump.
    Tischzustand t = Stellung({{17, "PiA", O}, {18, "Pi7", O}, {25, "He10", O}, {26, "HeK", O}, {27, "Pi9", O}},
                              KREUZ, MENSCH);
    Zufallsquelle zufall(3);
    FehlerProtokoll protokoll;
    // The same player object makes both moves, so the second ComputerZug must rebuild every array
    // for the new mover instead of keeping the human's figures.
    Computerspieler c(t, zufall, protokoll);
    const int slot = c.ComputerZug();
    QCOMPARE(t.Gegner, COMPUTER);
    QCOMPARE(c.RangSummeEigen[HERZ], ZEHN + KOENIG);  // the human's cards
    // Pik Ass and Sieben on slots 17 and 18 count for the opponent, while the human's single Pik 9
    // makes AnzahlEigene[PIK] equal 1.
    QCOMPARE(c.RangSummeGegner[PIK], ASS + SIEBEN);
    QCOMPARE(c.AnzahlEigene[PIK], 1);
    // The card always comes from the mover's own slots; which of the three it is depends on the
    // seed.
    QVERIFY(slot == 25 || slot == 26 || slot == 27);
    QVERIFY(protokoll.nummern.empty());

    // Changing AmZug alone swaps the sides: Gegner and the Eigen arrays follow on the next call.
    t.AmZug = COMPUTER;
    c.ComputerZug();
    QCOMPARE(t.Gegner, MENSCH);
    QCOMPARE(c.RangSummeEigen[PIK], ASS + SIEBEN);
}

void ComputerzugTest::farbLageGleichAbfragen()
{
    // The one-pass refresh must give exactly what each query gives.
    Zufallsquelle zufall(77);
    // Two hundred random tables with random statuses, trump and mover cover layer and suit mixes
    // that hand-built positions would miss.
    for (int runde = 0; runde < 200; ++runde) {
        Tischzustand t;
        Mischen(t, zufall);
        for (int slot = 1; slot <= 32; ++slot)
            t.KartenStatus[slot] = static_cast<Status>(zufall.Ganzzahl(4) + 1);
        t.Trumpf = static_cast<std::int16_t>(zufall.Ganzzahl(5) + 1);
        t.AmZug = static_cast<std::int16_t>(zufall.Ganzzahl(2) + 1);
        // 3 - AmZug maps seat 1 to 2 and 2 to 1, so Gegner is always the other player.
        t.Gegner = static_cast<std::int16_t>(3 - t.AmZug);
        // The derived fields are rebuilt from the random statuses before the player reads them.
        StellungAbleiten(t);
        FehlerProtokoll protokoll;
        Computerspieler c(t, zufall, protokoll);
        // One call fills every array; the loop then checks each suit 1 to 5 against the matching
        // query method.
        c.FarbLageErfassen();
        for (int f = 1; f <= 5; ++f) {
            QCOMPARE(c.RangSummeEigen[f], c.RangSumme(t.AmZug, f));
            QCOMPARE(c.RangSummeGegner[f], c.RangSumme(t.Gegner, f));
            QCOMPARE(c.HoechsteEigene[f], c.HoechsteKarte(t.AmZug, f));
            QCOMPARE(c.NiedrigsteEigene[f], c.NiedrigsteKarte(t.AmZug, f));
            QCOMPARE(c.NiedrigsteGegner[f], c.NiedrigsteKarte(t.Gegner, f));
            QCOMPARE(c.AnzahlEigene[f], c.AnzahlFarbe(t.AmZug, f));
            QCOMPARE(c.AnzahlGegner[f], c.AnzahlFarbe(t.Gegner, f));
            QCOMPARE(c.RestImSpiel[f], c.AnzahlImSpiel(f));
        }
    }
}

void ComputerzugTest::fehlerImTestZaehltAlsJa()
{
    // A trick that claims one card but names no slot: every read of the led card faults.
    Tischzustand t = Stellung({{17, "Pi9", O}, {18, "PiD", O}, {19, "HeA", O}, {25, "Pi8", O}}, KREUZ, COMPUTER);
    // One card is claimed in the trick while StichKarten names no slot, so every read of the led
    // card has nothing to read.
    t.KartenImStich = 1;
    t.AngespielteFarbe = PIK;
    Zufallsquelle zufall(3);
    FehlerProtokoll protokoll;
    Computerspieler c(t, zufall, protokoll);
    const int slot = c.ComputerZug();
    // KannHoeherBedienen faults and counts as yes; the chain ends in the highest Pik.
    QCOMPARE(slot, 18);
    // At least one fault must be logged, and every logged number must be 9.
    QVERIFY(!protokoll.nummern.empty());
    for (int nummer : protokoll.nummern)
        QCOMPARE(nummer, 9);
    // None of the computer's slots 17 to 19 may be left taken after the faulting checks have run.
    for (int s = 1; s <= 32; ++s)
        QVERIFY(t.KartenStatus[s] != Status::Genommen || s > 19 || s < 17);
}

void ComputerzugTest::bedienenMitEinzigerKarte()
{
    // Human leads the Herz Ass; the computer's only Herz is the 8 and it cannot beat.
    Tischzustand t = Stellung({{17, "He8", O}, {18, "PiA", O}, {19, "KrB", O}, {25, "HeA", S}}, KARO, COMPUTER, {25});
    Zufallsquelle zufall(3);
    FehlerProtokoll protokoll;
    Computerspieler c(t, zufall, protokoll);
    QCOMPARE(c.ComputerZug(), 17);
    QVERIFY(protokoll.nummern.empty());
}

void ComputerzugTest::trumpfAngespieltOhneTrumpf()
{
    // A trump is led; the computer holds none: any of its open cards is legal.
    Tischzustand t = Stellung({{17, "He8", O}, {18, "PiA", O}, {25, "KrB", S}}, KARO, COMPUTER, {25});
    Zufallsquelle zufall(3);
    FehlerProtokoll protokoll;
    Computerspieler c(t, zufall, protokoll);
    const int slot = c.ComputerZug();
    QVERIFY(slot == 17 || slot == 18);
    QVERIFY(protokoll.nummern.empty());
}

void ComputerzugTest::zufallskarteNurEigeneOffene()
{
    // Slot 1 is covered and slot 25 belongs to the human, so only slots 3 and 17 may be drawn.
    Tischzustand t = Stellung({{17, "He8", O}, {3, "PiA", O}, {1, "Ka7", V}, {25, "KrB", O}}, KARO, COMPUTER);
    Zufallsquelle zufall(11);
    FehlerProtokoll protokoll;
    Computerspieler c(t, zufall, protokoll);
    std::set<int> gezogen;
    for (int i = 0; i < 200; ++i)
        gezogen.insert(c.ZufallsKarte());
    // Two hundred draws never hit the other two slots, and each of the two open cards turns up at
    // least once.
    QCOMPARE(gezogen, (std::set<int>{3, 17}));
}

void ComputerzugTest::geseheneLageBleibt()
{
    Tischzustand t = Stellung({{17, "He8", O}, {5, "Pi7", O}, {25, "KrB", O}}, KARO, COMPUTER);
    t.GeseheneLage[20] = 2;  // a card that was open at an earlier decision and is gone now
    Zufallsquelle zufall(3);
    FehlerProtokoll protokoll;
    Computerspieler c(t, zufall, protokoll);
    c.ComputerZug();
    // After one move, the listed upper slots read 2 and the listed lower slot 5 reads 1. Slot 6,
    // never listed, stays 0, and slot 20 keeps its earlier 2, so a move only adds values and never
    // clears them.
    QCOMPARE(t.GeseheneLage[17], 2);
    QCOMPARE(t.GeseheneLage[5], 1);
    QCOMPARE(t.GeseheneLage[25], 2);
    QCOMPARE(t.GeseheneLage[20], 2);
    QCOMPARE(t.GeseheneLage[6], 0);
}

void ComputerzugTest::trumpfWaehlen_data()
{
    QTest::addColumn<QStringList>("karten");  // slots 17..20
    QTest::addColumn<bool>("grandErlaubt");
    QTest::addColumn<double>("zufall");       // r = floor(4 * zufall)
    QTest::addColumn<int>("trumpf");
    QTest::newRow("vier Farben, kleinste Summe") << QStringList{"Ka9", "He8", "Pi7", "KrD"} << true << 0.0 << PIK;
    QTest::newRow("zwei gegen zwei, kleinere Summe") << QStringList{"KaA", "Ka7", "He8", "He9"} << true << 0.0 << HERZ;
    QTest::newRow("drei Buben: Grand") << QStringList{"KaB", "HeB", "PiB", "Kr8"} << true << 0.0 << GRAND;
    QTest::newRow("drei Buben ohne Grand") << QStringList{"KaB", "HeB", "PiB", "Kr8"} << false << 0.0 << KREUZ;
    QTest::newRow("vier Buben ohne Grand r=0") << QStringList{"KaB", "HeB", "PiB", "KrB"} << false << 0.0 << KARO;
    QTest::newRow("vier Buben ohne Grand r=2") << QStringList{"KaB", "HeB", "PiB", "KrB"} << false << 0.5 << PIK;
    QTest::newRow("Asse ohne Grand-Test") << QStringList{"KrA", "PiA", "Pi10", "He7"} << true << 0.0 << PIK;
    QTest::newRow("zwei Asse, Bube: Grand") << QStringList{"KaA", "HeA", "KrB", "Pi7"} << true << 0.0 << GRAND;
    // 0.5 gives r = 2, so the first test runs and gives Grand; with 0.0, r = 0, the same cards
    // fall to Pik in the next row.
    QTest::newRow("Test 1 nur bei r 2 oder 3") << QStringList{"KaA", "HeB", "Pi7", "Kr8"} << true << 0.5 << GRAND;
    QTest::newRow("Test 1 nicht bei r 0") << QStringList{"KaA", "HeB", "Pi7", "Kr8"} << true << 0.0 << PIK;
    // 0.75 gives r = 3; four Sieben tie on every sum, and Kreuz, the suit checked first for this
    // draw, wins the tie.
    QTest::newRow("gleiche Summe: zuerst gepruefte") << QStringList{"Ka7", "He7", "Pi7", "Kr7"} << true << 0.75 << KREUZ;
}

void ComputerzugTest::trumpfWaehlen()
{
    QFETCH(QStringList, karten);
    QFETCH(bool, grandErlaubt);
    QFETCH(double, zufall);
    QFETCH(int, trumpf);
    std::vector<std::string> namen;
    for (const QString& k : karten)
        namen.push_back(k.toStdString());
    // Trump 0 means nothing is fixed yet; the computer's four open upper cards are the only cards
    // placed.
    Tischzustand t = Stellung({{17, namen[0], O}, {18, namen[1], O}, {19, namen[2], O}, {20, namen[3], O}}, 0, COMPUTER);
    t.Einst.Grand = grandErlaubt;
    Zufallsquelle quelle(1);
    // The preset value serves as the one draw, and Ziehungen then shows that TrumpfWaehlen took
    // exactly one.
    quelle.Vorgeben({zufall});
    QCOMPARE(TrumpfWaehlen(t, quelle, 17, 20), trumpf);
    QCOMPARE(quelle.Ziehungen(), 1u);
}

// QTEST_GUILESS_MAIN runs the cases without a GUI application object.
QTEST_GUILESS_MAIN(ComputerzugTest)
#include "tst_computerzug.moc"
