#include "Namensanzeige.h"

#include <QtTest>

#include <QFontMetrics>

namespace {
// The name label of a player panel: DejaVu Sans 9.75 pt, 120 pixels up to the
// trump symbol beside it.
constexpr int BREITE = 120;
const QString PUNKTE = QStringLiteral("…");

QFont Schrift(bool fett)
{
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSizeF(9.75);
    schrift.setBold(fett);
    return schrift;
}
}  // namespace

class NamensanzeigeTest : public QObject {
    Q_OBJECT

private slots:
    void passtHinein_data();
    void passtHinein();
};

void NamensanzeigeTest::passtHinein_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fett");
    QTest::addColumn<bool>("gekuerzt");
    // The longest names the options allow are 13 characters.
    QTest::newRow("13 W") << "WWWWWWWWWWWWW" << false << true;
    QTest::newRow("13 M") << "MMMMMMMMMMMMM" << false << true;
    QTest::newRow("13 W fett") << "WWWWWWWWWWWWW" << true << true;
    QTest::newRow("13 Umlaute") << "ÄÖÜÄÖÜÄÖÜÄÖÜÄ" << false << true;
    QTest::newRow("Computer") << "Computer" << false << false;
    QTest::newRow("Spieler fett") << "Spieler" << true << false;
    QTest::newRow("13 schmale") << "iiiiiiiiiiiii" << false << false;
    QTest::newRow("leer") << "" << false << false;
}

void NamensanzeigeTest::passtHinein()
{
    QFETCH(QString, name);
    QFETCH(bool, fett);
    QFETCH(bool, gekuerzt);
    const QFont schrift = Schrift(fett);
    const QFontMetrics masse(schrift);
    QCOMPARE(masse.horizontalAdvance(name) > BREITE, gekuerzt);

    const QString anzeige = NameFuerBreite(name, schrift, BREITE);
    QVERIFY2(masse.horizontalAdvance(anzeige) <= BREITE, qPrintable(anzeige));
    if (!gekuerzt) {
        QCOMPARE(anzeige, name);
        return;
    }
    // Cut at the right, and no more than needed: one more letter would not fit.
    QVERIFY(anzeige.endsWith(PUNKTE));
    const QString anfang = anzeige.chopped(PUNKTE.size());
    QVERIFY(!anfang.isEmpty());
    QVERIFY(name.startsWith(anfang));
    QVERIFY(masse.horizontalAdvance(name.left(anfang.size() + 1) + PUNKTE) > BREITE);
}

QTEST_MAIN(NamensanzeigeTest)
#include "tst_namensanzeige.moc"
