/*
 * Parses text positions with StellungAusText into a Tischzustand. It checks the fields derived
 * from a valid text, and the line number a Stellungsfehler reports for each kind of bad input.
 * Each input line has the form Name=value, and KartenNr and KartenStatus take lists of 32 entries.
 */
#include "Stellung.h"

#include <QtTest>

namespace {
// Karo 7 .. Kreuz jack in slot order; the top layer open, the bottom covered.
const std::string KARTEN = "KartenNr=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32\n";
const std::string STATUS = "KartenStatus=1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2,2\n";
}  // namespace

class StellungTest : public QObject {
    Q_OBJECT

private slots:
    void gueltigeStellung();
    void fehler_data();
    void fehler();
};

void StellungTest::gueltigeStellung()
{
    // Status 3 at slot 25 marks that card as lying in the trick, as StichKarten=25 requires. Slot
    // 25 belongs to the human, so he is the Ausspieler. A leading comment line, a blank line and a
    // space after a list comma are all accepted.
    const std::string text = "# Herz game, the human led slot 25\n" + KARTEN +
                             "KartenStatus=1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,2,2,2,2,2,2,2,2,3,2,2,2,2,2,2,2\n"
                             "Trumpf=2\nAmZug=2\n\nStichKarten=25\nStichAugen=10, 7\nStaerke=1\nSkatregeln=-1\n"
                             "Spieler2=Hal Neun\n";
    const Tischzustand t = StellungAusText(text);
    QCOMPARE(t.KartenImStich, 1);
    QCOMPARE(t.StichKarten[1], 25);
    QCOMPARE(t.Ausspieler, MENSCH);
    QCOMPARE(t.AngespielteFarbe, KREUZ);   // card 25 is the Kreuz 9
    QVERIFY(t.LetzteKarteOben);
    QCOMPARE(t.Farbe[29], HERZ);           // jacks carry trump
    QCOMPARE(t.Besitzer[1], COMPUTER);
    QCOMPARE(t.Besitzer[32], MENSCH);
    QCOMPARE(t.StichAugen[2], 7);
    QCOMPARE(t.Einst.Staerke, 1);
    QVERIFY(t.Einst.Skatregeln);
    QVERIFY(t.Einst.Remis);
    QCOMPARE(t.Spielername[2], std::string("Hal Neun"));
    QCOMPARE(t.Vorhand, 1);

    // This text holds only the card lists, Trumpf and AmZug. With Trumpf 0 the jacks stay BUBEN,
    // and with no trick cards there is no led suit.
    const Tischzustand ohneTrumpf = StellungAusText(KARTEN + STATUS + "Trumpf=0\nAmZug=1\n");
    QCOMPARE(ohneTrumpf.Farbe[29], BUBEN);
    QCOMPARE(ohneTrumpf.KartenImStich, 0);
    QCOMPARE(ohneTrumpf.AngespielteFarbe, 0);
}

void StellungTest::fehler_data()
{
    QTest::addColumn<QString>("text");
    // The expected line is the 1-based line of the offending input, or 0 when a required key such
    // as AmZug is absent and no line can be blamed.
    QTest::addColumn<int>("zeile");
    const QString karten = QString::fromStdString(KARTEN), status = QString::fromStdString(STATUS);
    QTest::newRow("zu wenige Karten") << "KartenNr=1,2,3\n" + status + "Trumpf=1\nAmZug=1\n" << 1;
    QTest::newRow("Karte doppelt") << "KartenNr=1,1,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32\n" + status + "Trumpf=1\nAmZug=1\n" << 1;
    QTest::newRow("Wert ausserhalb") << karten + status + "Trumpf=6\nAmZug=1\n" << 3;
    QTest::newRow("keine Zahl") << karten + status + "Trumpf=1\nAmZug=zwei\n" << 4;
    QTest::newRow("unbekannter Name") << karten + status + "Trumpf=1\nAmZug=1\nFarbe=2\n" << 5;
    QTest::newRow("Name doppelt") << karten + status + "Trumpf=1\nAmZug=1\nAmZug=2\n" << 5;
    QTest::newRow("Pflicht fehlt") << karten + status + "Trumpf=1\n" << 0;
    QTest::newRow("ohne Gleichheitszeichen") << karten + "Trumpf\n" << 2;
    // Slot 17 still has status 2, so naming it as a trick card is rejected on that line.
    QTest::newRow("Stichkarte ohne Status 3") << karten + status + "Trumpf=1\nAmZug=1\nStichKarten=17\n" << 5;
    QTest::newRow("leerer Listeneintrag") << karten + status + "Trumpf=1\nAmZug=1\nStichAugen=1,\n" << 5;
}

void StellungTest::fehler()
{
    QFETCH(QString, text);
    QFETCH(int, zeile);
    try {
        StellungAusText(text.toStdString());
        QFAIL("kein Fehler gemeldet");
    } catch (const Stellungsfehler& f) {
        QCOMPARE(f.Zeile(), zeile);
        QVERIFY(std::string(f.what()).size() > 3);
    }
}

QTEST_GUILESS_MAIN(StellungTest)
#include "tst_stellung.moc"
