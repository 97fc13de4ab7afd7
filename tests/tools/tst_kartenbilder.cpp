#include <QtTest>

#include <QFile>
#include <QImage>
#include <QPainter>

#include <functional>

// Checks the card pictures that vero-kartenbilder rendered into the build directory.
class KartenbilderTest : public QObject {
    Q_OBJECT

private slots:
    void groessen_data();
    void groessen();
    void bmpMitVierundzwanzigBit_data();
    void bmpMitVierundzwanzigBit();
    void keineZelleLeer_data();
    void keineZelleLeer();
    void zellenVerschieden_data();
    void zellenVerschieden();
    void farben_data();
    void farben();
    void augenZunehmend_data();
    void augenZunehmend();
    void doppelteGroesseGleicherInhalt_data();
    void doppelteGroesseGleicherInhalt();
    void rueckseitenFuellenDieKarte();
    void rueckseitenVerschieden();
};

namespace {

constexpr int ZELLE_B = 92;
constexpr int ZELLE_H = 136;
const QRgb Tischfarbe = qRgb(41, 92, 41);

QString Pfad(const QString& name) { return QStringLiteral(VERO_KARTENBILDER "/") + name; }

QString Rueckseite(int i) { return QStringLiteral("generated/bilder/rueckseite%1.png").arg(i); }

QImage Laden(const QString& name)
{
    QImage bild(Pfad(name));
    return bild.convertToFormat(QImage::Format_ARGB32);
}

// The face of card 1..32: cell n - 1, row by row.
QImage Zelle(const QImage& streifen, int karte)
{
    const int b = streifen.width() / 8;
    const int h = streifen.height() / 4;
    return streifen.copy(((karte - 1) % 8) * b, ((karte - 1) / 8) * h, b, h);
}

// Share of the pixels of a picture, in per mille, that satisfy a test.
int Promille(const QImage& bild, const std::function<bool(QRgb)>& test)
{
    qint64 treffer = 0;
    for (int y = 0; y < bild.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x)
            treffer += test(zeile[x]) ? 1 : 0;
    }
    return static_cast<int>(treffer * 1000 / (qint64(bild.width()) * bild.height()));
}

bool NaheBei(QRgb a, QRgb b, int abstand)
{
    return qAbs(qRed(a) - qRed(b)) <= abstand && qAbs(qGreen(a) - qGreen(b)) <= abstand &&
           qAbs(qBlue(a) - qBlue(b)) <= abstand;
}

bool Rot(QRgb p) { return qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100; }
bool Dunkel(QRgb p) { return qMax(qRed(p), qMax(qGreen(p), qBlue(p))) < 80; }
bool Gruen(QRgb p) { return qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40 && !NaheBei(p, Tischfarbe, 8); }

// Ink: anything that is neither the paper (white to light silver) nor the table.
bool Tinte(QRgb p)
{
    const int hell = qMin(qRed(p), qMin(qGreen(p), qBlue(p)));
    const int bunt = qMax(qRed(p), qMax(qGreen(p), qBlue(p))) - hell;
    return !(hell > 170 && bunt < 30) && !NaheBei(p, Tischfarbe, 8) && qAlpha(p) == 255;
}

// Pixels, in per mille, whose colour differs clearly between two pictures of one size.
int Abweichung(const QImage& a, const QImage& b)
{
    qint64 anders = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* za = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* zb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            anders += NaheBei(za[x], zb[x], 48) && qAbs(qAlpha(za[x]) - qAlpha(zb[x])) <= 48 ? 0 : 1;
    }
    return static_cast<int>(anders * 1000 / (qint64(a.width()) * a.height()));
}

void StreifenZeilen()
{
    QTest::addColumn<QString>("datei");
    QTest::newRow("franzoesisch") << QStringLiteral("KARTVEROGF.BMP");
    QTest::newRow("deutsch") << QStringLiteral("KARTVEROGD.BMP");
    QTest::newRow("franzoesisch 2x") << QStringLiteral("KARTVEROGF@2x.png");
    QTest::newRow("deutsch 2x") << QStringLiteral("KARTVEROGD@2x.png");
}

}  // namespace

void KartenbilderTest::groessen_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QSize>("groesse");
    QTest::newRow("KARTVEROGF.BMP") << QStringLiteral("KARTVEROGF.BMP") << QSize(736, 544);
    QTest::newRow("KARTVEROGD.BMP") << QStringLiteral("KARTVEROGD.BMP") << QSize(736, 544);
    QTest::newRow("KARTVEROGF@2x.png") << QStringLiteral("KARTVEROGF@2x.png") << QSize(1472, 1088);
    QTest::newRow("KARTVEROGD@2x.png") << QStringLiteral("KARTVEROGD@2x.png") << QSize(1472, 1088);
    for (int i = 1; i <= 8; ++i)
        QTest::addRow("rueckseite%d", i) << Rueckseite(i) << QSize(184, 272);
    QTest::newRow("pack1") << QStringLiteral("generated/bilder/pack1.png") << QSize(192, 280);
    QTest::newRow("pack2") << QStringLiteral("generated/bilder/pack2.png") << QSize(186, 274);
}

void KartenbilderTest::groessen()
{
    QFETCH(QString, datei);
    QFETCH(QSize, groesse);
    const QImage bild(Pfad(datei));
    QVERIFY2(!bild.isNull(), qPrintable(Pfad(datei)));
    QCOMPARE(bild.size(), groesse);
}

void KartenbilderTest::bmpMitVierundzwanzigBit_data()
{
    QTest::addColumn<QString>("datei");
    QTest::newRow("franzoesisch") << QStringLiteral("KARTVEROGF.BMP");
    QTest::newRow("deutsch") << QStringLiteral("KARTVEROGD.BMP");
}

void KartenbilderTest::bmpMitVierundzwanzigBit()
{
    QFETCH(QString, datei);
    QFile bmp(Pfad(datei));
    QVERIFY(bmp.open(QIODevice::ReadOnly));
    const QByteArray kopf = bmp.read(30);
    QCOMPARE(kopf.left(2), QByteArray("BM"));
    // biBitCount, little-endian, at offset 28 of the file.
    QCOMPARE(quint8(kopf[28]) | (quint8(kopf[29]) << 8), 24);
}

void KartenbilderTest::keineZelleLeer_data() { StreifenZeilen(); }

void KartenbilderTest::keineZelleLeer()
{
    QFETCH(QString, datei);
    const QImage streifen = Laden(datei);
    QVERIFY(!streifen.isNull());
    for (int karte = 1; karte <= 32; ++karte) {
        const QImage zelle = Zelle(streifen, karte);
        // The card reaches every edge of its cell ...
        const QRgb mitte[4] = {zelle.pixel(zelle.width() / 2, 0), zelle.pixel(zelle.width() / 2, zelle.height() - 1),
                               zelle.pixel(0, zelle.height() / 2), zelle.pixel(zelle.width() - 1, zelle.height() / 2)};
        for (QRgb rand : mitte)
            QVERIFY2(qAlpha(rand) >= 192 && !NaheBei(rand, Tischfarbe, 8), qPrintable(QString::number(karte)));
        // ... and carries a picture, not just paper.
        QVERIFY2(Promille(zelle, Tinte) >= 30, qPrintable(QString::number(karte)));
    }
}

void KartenbilderTest::zellenVerschieden_data() { StreifenZeilen(); }

void KartenbilderTest::zellenVerschieden()
{
    QFETCH(QString, datei);
    const QImage streifen = Laden(datei);
    QVERIFY(!streifen.isNull());
    QList<QImage> zellen;
    for (int karte = 1; karte <= 32; ++karte)
        zellen << Zelle(streifen, karte);
    for (int a = 0; a < 32; ++a)
        for (int b = a + 1; b < 32; ++b)
            QVERIFY2(Abweichung(zellen[a], zellen[b]) >= 5, qPrintable(QStringLiteral("%1 %2").arg(a + 1).arg(b + 1)));
}

void KartenbilderTest::farben_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("karte");
    QTest::addColumn<QString>("farbe");
    const QString f = QStringLiteral("KARTVEROGF.BMP");
    const QString d = QStringLiteral("KARTVEROGD.BMP");
    QTest::newRow("Karo 7") << f << 1 << QStringLiteral("rot");
    QTest::newRow("Karo Ass") << f << 7 << QStringLiteral("rot");
    QTest::newRow("Herz 9") << f << 10 << QStringLiteral("rot");
    QTest::newRow("Herz Zehn") << f << 13 << QStringLiteral("rot");
    QTest::newRow("Pik 8") << f << 16 << QStringLiteral("dunkel");
    QTest::newRow("Pik Ass") << f << 21 << QStringLiteral("dunkel");
    QTest::newRow("Kreuz 7") << f << 22 << QStringLiteral("dunkel");
    QTest::newRow("Kreuz Zehn") << f << 27 << QStringLiteral("dunkel");
    QTest::newRow("Rot 8") << d << 9 << QStringLiteral("rot");
    QTest::newRow("Rot Zehn") << d << 13 << QStringLiteral("rot");
    QTest::newRow("Gruen 7") << d << 15 << QStringLiteral("gruen");
    QTest::newRow("Gruen Zehn") << d << 20 << QStringLiteral("gruen");
}

void KartenbilderTest::farben()
{
    QFETCH(QString, datei);
    QFETCH(int, karte);
    QFETCH(QString, farbe);
    // Inside the card's border, which is dark on the French cards.
    const QImage ganz = Zelle(Laden(datei), karte);
    const int rand = ganz.width() / 20;
    const QImage zelle = ganz.copy(ganz.rect().adjusted(rand, rand, -rand, -rand));
    const int rot = Promille(zelle, Rot);
    const int dunkel = Promille(zelle, Dunkel);
    const int gruen = Promille(zelle, Gruen);
    const QByteArray werte = QStringLiteral("rot %1 dunkel %2 gruen %3").arg(rot).arg(dunkel).arg(gruen).toLatin1();
    if (farbe == QLatin1String("rot")) {
        QVERIFY2(rot >= 30 && gruen <= 5, werte.constData());
        if (datei.startsWith(QLatin1String("KARTVEROGF")))
            QVERIFY2(dunkel <= 5, werte.constData());
    } else if (farbe == QLatin1String("dunkel")) {
        QVERIFY2(dunkel >= 30 && rot <= 2 && gruen <= 2, werte.constData());
    } else {
        QVERIFY2(gruen >= 30 && rot <= 5, werte.constData());
    }
}

void KartenbilderTest::augenZunehmend_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("farbe");
    for (int farbe = 1; farbe <= 4; ++farbe) {
        QTest::addRow("franzoesisch %d", farbe) << QStringLiteral("KARTVEROGF.BMP") << farbe;
        QTest::addRow("deutsch %d", farbe) << QStringLiteral("KARTVEROGD.BMP") << farbe;
    }
}

// 7, 8, 9 and 10 of a suit carry more and more pips, so more ink: the ranks
// lie in the order 7, 8, 9, Dame, Koenig, Zehn, Ass of their suit.
void KartenbilderTest::augenZunehmend()
{
    QFETCH(QString, datei);
    QFETCH(int, farbe);
    const QImage streifen = Laden(datei);
    const int erste = 7 * (farbe - 1) + 1;
    const int tinte[4] = {Promille(Zelle(streifen, erste), Tinte), Promille(Zelle(streifen, erste + 1), Tinte),
                          Promille(Zelle(streifen, erste + 2), Tinte), Promille(Zelle(streifen, erste + 5), Tinte)};
    const QByteArray werte =
        QStringLiteral("%1 %2 %3 %4").arg(tinte[0]).arg(tinte[1]).arg(tinte[2]).arg(tinte[3]).toLatin1();
    QVERIFY2(tinte[0] < tinte[1] && tinte[1] < tinte[2] && tinte[2] < tinte[3], werte.constData());
}

void KartenbilderTest::doppelteGroesseGleicherInhalt_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("franzoesisch") << QStringLiteral("KARTVEROGF");
    QTest::newRow("deutsch") << QStringLiteral("KARTVEROGD");
}

// The sharp strip shows the same card in every cell as the BMP.
void KartenbilderTest::doppelteGroesseGleicherInhalt()
{
    QFETCH(QString, name);
    const QImage einfach = Laden(name + QStringLiteral(".BMP"));
    const QImage doppelt = Laden(name + QStringLiteral("@2x.png"));
    QImage verkleinert(einfach.size(), QImage::Format_ARGB32);
    verkleinert.fill(Tischfarbe);
    {
        QPainter maler(&verkleinert);
        // The whole rectangle, since the loader gives an "@2x" file a pixel ratio of 2.
        const QImage klein = doppelt.scaled(einfach.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        maler.drawImage(verkleinert.rect(), klein);
    }
    for (int karte = 1; karte <= 32; ++karte) {
        const int gleich = Abweichung(Zelle(einfach, karte), Zelle(verkleinert, karte));
        const int nachbar = Abweichung(Zelle(einfach, karte), Zelle(verkleinert, karte % 32 + 1));
        QVERIFY2(gleich <= 30 && gleich < nachbar,
                 qPrintable(QStringLiteral("card %1: %2 against %3").arg(karte).arg(gleich).arg(nachbar)));
    }
}

void KartenbilderTest::rueckseitenFuellenDieKarte()
{
    for (int i = 1; i <= 8; ++i) {
        const QImage rueckseite = Laden(Rueckseite(i));
        QVERIFY2(!rueckseite.isNull(), qPrintable(Rueckseite(i)));
        const int deckend = Promille(rueckseite, [](QRgb p) { return qAlpha(p) == 255; });
        QVERIFY2(deckend >= 950, qPrintable(QStringLiteral("%1: %2").arg(i).arg(deckend)));
        QVERIFY2(Promille(rueckseite, Tinte) >= 200, qPrintable(Rueckseite(i)));
    }
}

void KartenbilderTest::rueckseitenVerschieden()
{
    QList<QImage> rueckseiten;
    for (int i = 1; i <= 8; ++i)
        rueckseiten << Laden(Rueckseite(i));
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b)
            QVERIFY2(Abweichung(rueckseiten[a], rueckseiten[b]) >= 200,
                     qPrintable(QStringLiteral("%1 %2").arg(a + 1).arg(b + 1)));
}

QTEST_MAIN(KartenbilderTest)
#include "tst_kartenbilder.moc"
