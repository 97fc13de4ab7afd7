/*
 * Checks the computer player's read-only queries on small hand-built positions. Each slot builds a
 * table with Stellung, wraps it in a Pruefstand and compares one query's result with an expected
 * slot, count, point value or flag. Data-driven slots take their cases from the matching _data
 * table, which Qt Test runs once per row. A card that a position does not list is placed in a free
 * slot as taken, so only the listed cards are in play. Expected slots are the position's own slot
 * numbers, so 17 is the first of the computer's listed cards.
 */
#include "Stellungsbau.h"

#include <QtTest>

class AbfragenTest : public QObject {
    Q_OBJECT

private slots:
    void augenUndWert();
    void gefallenUndImSpiel();
    void trumpfGefaehrdet_data();
    void trumpfGefaehrdet();
    void ueberstechKarte_data();
    void ueberstechKarte();
    void verdeckteVerteilung_data();
    void verdeckteVerteilung();
    void hoechsteImSpielBei();
    void hoechsteOffeneBeiOhneKarteIstFehler();
    void schwelleErreicht_data();
    void schwelleErreicht();
};

void AbfragenTest::augenUndWert()
{
    // Computer (2): Pik 7 alone; Herz 7, 8, 9; Karo 10 and Ass; Kreuz König and Dame.
    Pruefstand p(Stellung({{17, "Pi7", O},
                           {18, "He7", O}, {19, "He8", O}, {20, "He9", O},
                           {21, "Ka10", O}, {22, "KaA", O},
                           {23, "KrK", O}, {24, "KrD", O}},
                          GRAND, COMPUTER));
    Computerspieler& c = p.spieler;
    QCOMPARE(c.NiedrigsteAugen(COMPUTER, PIK), 0);
    // Every unlisted card is taken, so the human holds nothing in play and both queries for MENSCH
    // expect 0.
    QCOMPARE(c.NiedrigsteAugen(MENSCH, PIK), 0);
    // In Skat the Kreuz König counts 4 and the Dame 3, so the lowest count is 3.
    QCOMPARE(c.NiedrigsteAugen(COMPUTER, KREUZ), 3);
    // Herz 7, 8 and 9 all count 0 points, and the expected 18 is the first of the three slots.
    QCOMPARE(c.WertvollsteKarte(COMPUTER, HERZ), 18);
    QCOMPARE(c.WertvollsteKarte(COMPUTER, KARO), 22);
    QCOMPARE(c.WertvollsteKarte(COMPUTER, KREUZ), 23);
    // The second Herz is slot 19, the Herz 8, while the lone Pik 7 has no second card and gives 0.
    QCOMPARE(c.ZweithoechsteKarte(COMPUTER, HERZ), 19);
    QCOMPARE(c.ZweithoechsteKarte(COMPUTER, PIK), 0);
    QCOMPARE(c.HoechsteKarte(MENSCH, PIK), 0);
    QVERIFY(c.ZehnZuZweit(COMPUTER, KARO) == false);  // the Ass is there too
}

void AbfragenTest::gefallenUndImSpiel()
{
    // Human led the Herz Ass (in the trick); Herz 10 taken; Herz König open.
    Pruefstand p(Stellung({{25, "HeA", S}, {26, "HeK", O}, {1, "He10", G}, {17, "He7", O}}, KREUZ, COMPUTER, {25}));
    Computerspieler& c = p.spieler;
    // The Ass lies in the trick with status S and does not count as fallen until its status
    // becomes Genommen below.
    QVERIFY(!c.KarteGefallen(ASS, HERZ));
    QVERIFY(c.KarteGefallen(ZEHN, HERZ));
    // Herz cards still in play: Ass in the trick, König and 7 open.
    QCOMPARE(c.AnzahlImSpiel(HERZ), 3);
    // The computer's only Herz is the 7, below the Ass in the trick.
    QVERIFY(!c.KannHoeherBedienen(COMPUTER));
    // The table is changed through p.tisch after the player is built, and the new answer shows
    // that the query reads the live table at call time.
    p.tisch.KartenStatus[25] = Status::Genommen;
    QVERIFY(c.KarteGefallen(ASS, HERZ));
}

void AbfragenTest::trumpfGefaehrdet_data()
{
    QTest::addColumn<Status>("kreuzBube");
    QTest::addColumn<bool>("gefaehrdet");
    QTest::newRow("Kreuz-Bube verdeckt") << V << true;   // -1 + 1 = 0
    QTest::newRow("Kreuz-Bube gefallen") << G << false;  // 0 + 1 = 1
}

void AbfragenTest::trumpfGefaehrdet()
{
    QFETCH(Status, kreuzBube);
    QFETCH(bool, gefaehrdet);
    // Only the Pik Bube and the Kreuz Bube are placed, and every other jack is taken. The row's
    // status decides whether the Kreuz Bube is still in play.
    Pruefstand p(Stellung({{17, "PiB", O}, {9, "KrB", kreuzBube}}, HERZ, COMPUTER));
    QCOMPARE(p.spieler.TrumpfGefaehrdet(PIK_BUBE), gefaehrdet);
}

void AbfragenTest::ueberstechKarte_data()
{
    QTest::addColumn<QStringList>("eigene");  // the computer's open cards in slots 17, 18, ...
    QTest::addColumn<QStringList>("stich");   // the human's led card in slot 25 (empty: none)
    QTest::addColumn<int>("trumpf");
    QTest::addColumn<int>("farbe");
    QTest::addColumn<int>("rang");
    QTest::addColumn<int>("erwartet");       // index into eigene, -1 for no card
    QTest::newRow("Koenig: 10 rueckt zum Ass") << QStringList{"Pi10", "PiA"} << QStringList{"PiK"} << HERZ << PIK << KOENIG << 1;
    QTest::newRow("7 8 9: Neun ohne Augen, die 7") << QStringList{"Pi7", "Pi8", "Pi9"} << QStringList{} << HERZ << PIK << 0 << 0;
    QTest::newRow("Ass im Stich haelt den Buben") << QStringList{"HeB", "KaB"} << QStringList{"KrA"} << KREUZ << KREUZ << ASS << 1;
    QTest::newRow("Ass bleibt Ass") << QStringList{"KaB", "KrA"} << QStringList{} << KREUZ << KREUZ << ZEHN << 1;
    QTest::newRow("keine hoehere Karte") << QStringList{"Pi7"} << QStringList{"PiA"} << HERZ << PIK << ASS << -1;
}

void AbfragenTest::ueberstechKarte()
{
    QFETCH(QStringList, eigene);
    QFETCH(QStringList, stich);
    QFETCH(int, trumpf);
    QFETCH(int, farbe);
    QFETCH(int, rang);
    QFETCH(int, erwartet);
    // Platz holds string_views, so the converted names must live in this vector for as long as
    // plaetze is used. A view into a temporary std::string would dangle.
    std::vector<std::string> namen;
    // The led card comes last, so namen.back() is the human's card whenever stich is not empty.
    for (const QString& n : eigene + stich)
        namen.push_back(n.toStdString());
    std::vector<Platz> plaetze;
    for (int i = 0; i < eigene.size(); ++i)
        plaetze.push_back({17 + i, namen[static_cast<std::size_t>(i)], O});
    if (!stich.isEmpty())
        plaetze.push_back({25, namen.back(), S});
    // The trick lists slot 25 only when a card was led, matching the S status given to it above.
    Tischzustand t = Stellung(plaetze, trumpf, COMPUTER, stich.isEmpty() ? std::vector<int>{} : std::vector<int>{25});
    Pruefstand p(t);
    // An expected index i becomes slot 17 + i, and -1 becomes 0.
    QCOMPARE(p.spieler.UeberstechKarte(COMPUTER, farbe, rang), erwartet < 0 ? 0 : 17 + erwartet);
}

void AbfragenTest::verdeckteVerteilung_data()
{
    QTest::addColumn<QList<int>>("verdeckt");  // covered slots
    QTest::addColumn<int>("ergebnis");
    // Under Stellung's owner rule, slots 1 and 2 lie in the computer's range 1..8, and slots 9, 10
    // and 12 lie in the human's range. Every other slot holds a taken card.
    QTest::newRow("keine") << QList<int>{} << 5;
    QTest::newRow("eine eigene") << QList<int>{3} << 3;
    QTest::newRow("eine des Gegners") << QList<int>{12} << 4;
    QTest::newRow("nur eigene") << QList<int>{1, 2} << 1;
    QTest::newRow("nur Gegners") << QList<int>{9, 10} << 2;
    QTest::newRow("beide") << QList<int>{1, 9} << 0;
}

void AbfragenTest::verdeckteVerteilung()
{
    QFETCH(QList<int>, verdeckt);
    QFETCH(int, ergebnis);
    Tischzustand t = Stellung({{17, "Pi7", O}}, HERZ, COMPUTER);
    // The statuses change before the Pruefstand is built, so its set-up already sees the covered
    // cards.
    for (int slot : verdeckt)
        t.KartenStatus[slot] = Status::Verdeckt;
    Pruefstand p(t);
    QCOMPARE(p.spieler.VerdeckteVerteilung(), ergebnis);
}

void AbfragenTest::hoechsteImSpielBei()
{
    // The Pik Ass lies covered; covered cards of both players are left: unknown holder.
    Tischzustand t = Stellung({{17, "Pi10", O}, {1, "PiA", V}, {9, "Ka7", V}, {25, "Pi9", O}}, HERZ, COMPUTER);
    Pruefstand beide(t);
    QCOMPARE(beide.spieler.HoechsteImSpielBei(PIK), 0);
    // Pruefstand takes the table by value. Each stand therefore keeps its own copy, and later
    // changes to t reach only the stands built after them.
    t.KartenStatus[9] = Status::Genommen;  // now only the computer's covered card is left
    Pruefstand eigene(t);
    QCOMPARE(eigene.spieler.HoechsteImSpielBei(PIK), 3);
    t.KartenStatus[1] = Status::Genommen;  // Ass gone: the open 10 is the highest
    Pruefstand offen(t);
    QCOMPARE(offen.spieler.HoechsteImSpielBei(PIK), 1);
    // After slot 9 is taken, no Karo card is in play, so the answer is 0.
    QCOMPARE(offen.spieler.HoechsteImSpielBei(KARO), 0);
}

void AbfragenTest::hoechsteOffeneBeiOhneKarteIstFehler()
{
    Pruefstand p(Stellung({{17, "Pi7", O}}, HERZ, COMPUTER));
    // The open Pik 7 is the only card in play.
    QCOMPARE(p.spieler.HoechsteOffeneBei(PIK), 1);
    // Asking for a suit without an open card must throw Laufzeitfehler with number 9. Returning
    // normally fails the test.
    try {
        p.spieler.HoechsteOffeneBei(KARO);
        QFAIL("kein Fehler");
    } catch (const Laufzeitfehler& f) {
        QCOMPARE(f.Nummer(), 9);
    }
}

void AbfragenTest::schwelleErreicht_data()
{
    QTest::addColumn<int>("gegnerAugen");
    QTest::addColumn<int>("modus");
    QTest::addColumn<bool>("schneider");
    QTest::addColumn<bool>("erreicht");
    // The computer gives its Pik 10; the human holds Pik Ass; the human led the Karo König.
    QTest::newRow("Ausspiel 55+10+11") << 55 << 1 << true << true;
    QTest::newRow("Ausspiel 30+10+11") << 30 << 1 << true << false;
    QTest::newRow("Ausspiel ohne Schwelle") << 95 << 1 << true << true;
    QTest::newRow("Zugabe 50+4+10") << 50 << 2 << true << true;
    QTest::newRow("Zugabe schon erreicht") << 58 << 2 << true << false;
    QTest::newRow("Zugabe 70 Schneider") << 70 << 2 << true << true;
    QTest::newRow("Zugabe 70 ohne Schneider") << 70 << 2 << false << false;
}

void AbfragenTest::schwelleErreicht()
{
    QFETCH(int, gegnerAugen);
    QFETCH(int, modus);
    QFETCH(bool, schneider);
    QFETCH(bool, erreicht);
    // Slot 17 is the computer's Pik 10, which is passed to SchwelleErreicht below. The Karo König
    // in 26 is the human's led card and the trick's only entry.
    Tischzustand t = Stellung({{17, "Pi10", O}, {25, "PiA", O}, {26, "KaK", S}}, HERZ, COMPUTER, {26});
    t.StichAugen[MENSCH] = static_cast<std::int16_t>(gegnerAugen);
    t.Einst.Schneider = schneider;
    if (gegnerAugen == 70)
        t.StichAugen[MENSCH] = 80;  // 80 + 4 + 10 reaches 90 only with Schneider on
    Pruefstand p(t);
    QCOMPARE(p.spieler.SchwelleErreicht(17, modus), erreicht);
}

QTEST_GUILESS_MAIN(AbfragenTest)
#include "tst_abfragen.moc"
