/*
 * Checks the card images made at build time, as the game would draw them. BMP strips are loaded as
 * they are. Vector sources are drawn card by card through Kartenzeichnung at twice the design
 * size, into a strip with the same 8 × 4 layout, so Zelle can cut card n out of either. Pixel
 * tests, built on Promille with colour predicates and on Abweichung between two images, then check
 * size, format, coverage, distinctness, suit colours and pip counts. They also compare vector
 * against BMP and each reduced source against the full deck it was taken from, and check the eight
 * backs.
 */
#include "Kartenzeichnung.h"

#include <QtTest>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QSvgRenderer>

#include <functional>

// Checks the card pictures that vero-kartenbilder made in the build directory:
// the face files, and the vector sources of the faces and backs.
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
    void vektorWieBmp();
    void quelleWieDeck_data();
    void quelleWieDeck();
    void rueckseitenFuellenDieKarte();
    void rueckseitenVerschieden();
};

namespace {

// Design size of one card cell; eight columns and four rows give the 736 × 544 strip that groessen
// expects.
constexpr int ZELLE_B = 92;
constexpr int ZELLE_H = 136;
// Background the cards are drawn on; pixels close to it are treated as not belonging to a card.
const QRgb Tischfarbe = qRgb(41, 92, 41);

QString Pfad(const QString& name) { return QStringLiteral(VERO_KARTENBILDER "/") + name; }

QString Rueckseite(int i) { return QStringLiteral("generated/bilder/rueckseite%1.svgz").arg(i); }

// A strip as the game sees it: the face file, or the faces drawn from a vector
// source at twice the design size on the table colour, as the game draws them
// for a screen with a device pixel ratio of 2.
QImage Laden(const QString& name)
{
    // A BMP is converted to ARGB32 so the pixel loops can read 32-bit scanlines; a missing file
    // stays a null image.
    if (!name.endsWith(QLatin1String(".svgz")))
        return QImage(Pfad(name)).convertToFormat(QImage::Format_ARGB32);
    QSvgRenderer quelle(Pfad(name));
    if (!quelle.isValid())
        return {};
    // Cells are 184 × 272, so a vector strip is 1472 × 1088, twice the BMP strip. Card k + 1 goes
    // to column k % 8 and row k / 8; card 10, for example, goes to column 1, row 1.
    const QSize zelle(2 * ZELLE_B, 2 * ZELLE_H);
    QImage streifen(8 * zelle.width(), 4 * zelle.height(), QImage::Format_ARGB32);
    // The strip is filled with the table colour first, so whatever a card drawing leaves
    // transparent shows the table, as on screen.
    streifen.fill(Tischfarbe);
    QPainter maler(&streifen);
    for (int k = 0; k < 32; ++k)
        maler.drawImage((k % 8) * zelle.width(), (k / 8) * zelle.height(),
                        Kartenzeichnung::KarteZeichnen(quelle, Kartenzeichnung::ElementName(k + 1), zelle));
    return streifen;
}

// A back drawn from its vector source at twice the design size.
QImage RueckseiteLaden(int i)
{
    QSvgRenderer quelle(Pfad(Rueckseite(i)));
    return Kartenzeichnung::KarteZeichnen(quelle, QStringLiteral("back"), QSize(2 * ZELLE_B, 2 * ZELLE_H))
        .convertToFormat(QImage::Format_ARGB32);
}

QString Deck(const QString& relativ)
{
    // Looks the deck up among the standard data directories. When none holds it, the same relative
    // path under /usr/share/ is used, so a missing deck shows up as an invalid renderer in
    // quelleWieDeck.
    const QString pfad = QStandardPaths::locate(QStandardPaths::GenericDataLocation, relativ);
    return pfad.isEmpty() ? QStringLiteral("/usr/share/") + relativ : pfad;
}

// The face of card 1..32: cell n - 1, row by row.
QImage Zelle(const QImage& streifen, int karte)
{
    // The cell size comes from the strip's own size, so the same call serves the 92 × 136 BMP
    // cells and the doubled vector cells.
    const int b = streifen.width() / 8;
    const int h = streifen.height() / 4;
    return streifen.copy(((karte - 1) % 8) * b, ((karte - 1) / 8) * h, b, h);
}

// Share of the pixels of a picture, in per mille, that satisfy a test.
int Promille(const QImage& bild, const std::function<bool(QRgb)>& test)
{
    qint64 treffer = 0;
    for (int y = 0; y < bild.height(); ++y) {
        // Scanlines are read as QRgb, so the image needs 32-bit pixels, which is why loading
        // converts to ARGB32.
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x)
            treffer += test(zeile[x]) ? 1 : 0;
    }
    // The result is rounded down: 300 hits in a 92 × 136 cell (12512 pixels) give 23.
    return static_cast<int>(treffer * 1000 / (qint64(bild.width()) * bild.height()));
}

bool NaheBei(QRgb a, QRgb b, int abstand)
{
    // Alpha is ignored here; callers compare it separately where it matters.
    return qAbs(qRed(a) - qRed(b)) <= abstand && qAbs(qGreen(a) - qGreen(b)) <= abstand &&
           qAbs(qBlue(a) - qBlue(b)) <= abstand;
}

bool Rot(QRgb p) { return qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100; }
bool Dunkel(QRgb p) { return qMax(qRed(p), qMax(qGreen(p), qBlue(p))) < 80; }
// The table colour itself passes the green test (92 exceeds 41 + 40), so pixels within 8 of it are
// excluded and only green drawn on the card counts.
bool Gruen(QRgb p) { return qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40 && !NaheBei(p, Tischfarbe, 8); }

// Ink: anything that is neither the paper (white to light silver) nor the table.
bool Tinte(QRgb p)
{
    // hell is the smallest channel and bunt the spread between largest and smallest. Paper is
    // light and nearly grey: hell above 170 and bunt below 30. Only fully opaque pixels count, so
    // partly transparent edge pixels are never ink.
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

// Shared data rows covering both BMP strips and both vector sources, so the per-card tests run on
// each form the game can draw.
void StreifenZeilen()
{
    QTest::addColumn<QString>("datei");
    QTest::newRow("franzoesisch") << QStringLiteral("KARTVEROGF.BMP");
    QTest::newRow("deutsch") << QStringLiteral("KARTVEROGD.BMP");
    QTest::newRow("franzoesisch vektor") << QStringLiteral("KARTVEROGF.svgz");
    QTest::newRow("deutsch vektor") << QStringLiteral("KARTVEROGD.svgz");
}

}  // namespace

void KartenbilderTest::groessen_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QSize>("groesse");
    QTest::newRow("KARTVEROGF.BMP") << QStringLiteral("KARTVEROGF.BMP") << QSize(736, 544);
    QTest::newRow("KARTVEROGD.BMP") << QStringLiteral("KARTVEROGD.BMP") << QSize(736, 544);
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
    // 30 bytes reach just past biBitCount: the 14-byte file header, then size, width, height and
    // planes (4 + 4 + 4 + 2).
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
        // The middle of each edge must be mostly opaque (alpha at least 192) and not table colour;
        // a card drawn smaller than its cell would show the table there. At least 30 per mille of
        // the cell must be ink.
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
    // Each of the 496 pairs of cards must differ on at least 5 per mille of their pixels.
    for (int a = 0; a < 32; ++a)
        for (int b = a + 1; b < 32; ++b)
            QVERIFY2(Abweichung(zellen[a], zellen[b]) >= 5, qPrintable(QStringLiteral("%1 %2").arg(a + 1).arg(b + 1)));
}

void KartenbilderTest::farben_data()
{
    QTest::addColumn<QString>("datei");
    QTest::addColumn<int>("karte");
    QTest::addColumn<QString>("farbe");
    for (const char* endung : {"BMP", "svgz"}) {
        const QString f = QStringLiteral("KARTVEROGF.") + QLatin1String(endung);
        const QString d = QStringLiteral("KARTVEROGD.") + QLatin1String(endung);
        // Each suit is a block of seven cards, in the order 7, 8, 9, Dame, Koenig, Zehn, Ass. Herz
        // starts at card 8, so Herz 9 is 10 and Herz Zehn is 13. On the German deck, Rot takes the
        // same cards as Herz and Gruen the same as Pik.
        QTest::addRow("Karo 7 %s", endung) << f << 1 << QStringLiteral("rot");
        QTest::addRow("Karo Ass %s", endung) << f << 7 << QStringLiteral("rot");
        QTest::addRow("Herz 9 %s", endung) << f << 10 << QStringLiteral("rot");
        QTest::addRow("Herz Zehn %s", endung) << f << 13 << QStringLiteral("rot");
        QTest::addRow("Pik 8 %s", endung) << f << 16 << QStringLiteral("dunkel");
        QTest::addRow("Pik Ass %s", endung) << f << 21 << QStringLiteral("dunkel");
        QTest::addRow("Kreuz 7 %s", endung) << f << 22 << QStringLiteral("dunkel");
        QTest::addRow("Kreuz Zehn %s", endung) << f << 27 << QStringLiteral("dunkel");
        QTest::addRow("Rot 8 %s", endung) << d << 9 << QStringLiteral("rot");
        QTest::addRow("Rot Zehn %s", endung) << d << 13 << QStringLiteral("rot");
        QTest::addRow("Gruen 7 %s", endung) << d << 15 << QStringLiteral("gruen");
        QTest::addRow("Gruen Zehn %s", endung) << d << 20 << QStringLiteral("gruen");
    }
}

void KartenbilderTest::farben()
{
    QFETCH(QString, datei);
    QFETCH(int, karte);
    QFETCH(QString, farbe);
    // Inside the card's border, which is dark on the French cards.
    const QImage ganz = Zelle(Laden(datei), karte);
    // A twentieth of the width is cut off each side: 4 pixels of a 92-pixel BMP cell, 9 of a
    // 184-pixel vector cell.
    const int rand = ganz.width() / 20;
    const QImage zelle = ganz.copy(ganz.rect().adjusted(rand, rand, -rand, -rand));
    const int rot = Promille(zelle, Rot);
    const int dunkel = Promille(zelle, Dunkel);
    const int gruen = Promille(zelle, Gruen);
    const QByteArray werte = QStringLiteral("rot %1 dunkel %2 gruen %3").arg(rot).arg(dunkel).arg(gruen).toLatin1();
    // Red cards need at least 20 per mille red and almost no green, and on French cards also
    // almost no dark. Dark suits need 30 per mille dark with at most 2 red and 2 green. Green
    // cards need 30 per mille green and at most 5 red.
    if (farbe == QLatin1String("rot")) {
        QVERIFY2(rot >= 20 && gruen <= 5, werte.constData());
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
    for (int farbe = 1; farbe <= 4; ++farbe)
        for (const char* endung : {"BMP", "svgz"}) {
            QTest::addRow("franzoesisch %d %s", farbe, endung) << QStringLiteral("KARTVEROGF.") + QLatin1String(endung) << farbe;
            QTest::addRow("deutsch %d %s", farbe, endung) << QStringLiteral("KARTVEROGD.") + QLatin1String(endung) << farbe;
        }
}

// 7, 8, 9 and 10 of a suit carry more and more pips, so more ink: the ranks
// lie in the order 7, 8, 9, Dame, Koenig, Zehn, Ass of their suit.
void KartenbilderTest::augenZunehmend()
{
    QFETCH(QString, datei);
    QFETCH(int, farbe);
    const QImage streifen = Laden(datei);
    // Cards of the 7, 8, 9 and Zehn of the suit: for farbe 2 these are cells 8, 9, 10 and 13.
    // Strictly rising ink tests both the pip counts and the order of the cells.
    const int erste = 7 * (farbe - 1) + 1;
    const int tinte[4] = {Promille(Zelle(streifen, erste), Tinte), Promille(Zelle(streifen, erste + 1), Tinte),
                          Promille(Zelle(streifen, erste + 2), Tinte), Promille(Zelle(streifen, erste + 5), Tinte)};
    const QByteArray werte =
        QStringLiteral("%1 %2 %3 %4").arg(tinte[0]).arg(tinte[1]).arg(tinte[2]).arg(tinte[3]).toLatin1();
    QVERIFY2(tinte[0] < tinte[1] && tinte[1] < tinte[2] && tinte[2] < tinte[3], werte.constData());
}

// The German deck has one artwork at every size: each card drawn from its
// vector source, brought down to the design size, is the card of the BMP's cell.
void KartenbilderTest::vektorWieBmp()
{
    const QImage einfach = Laden(QStringLiteral("KARTVEROGD.BMP"));
    const QImage doppelt = Laden(QStringLiteral("KARTVEROGD.svgz"));
    // Smooth scaling brings the 1472 × 1088 vector strip down to the BMP's 736 × 544, so the cells
    // line up.
    const QImage verkleinert = doppelt.scaled(einfach.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int karte = 1; karte <= 32; ++karte) {
        const int gleich = Abweichung(Zelle(einfach, karte), Zelle(verkleinert, karte));
        // Each card is also compared with the next one, with card 32 wrapping to card 1 through
        // karte % 32 + 1. Matching its own cell better than its neighbour's shows the cells are
        // not shifted.
        const int nachbar = Abweichung(Zelle(einfach, karte), Zelle(verkleinert, karte % 32 + 1));
        QVERIFY2(gleich <= 30 && gleich < nachbar,
                 qPrintable(QStringLiteral("card %1: %2 against %3").arg(karte).arg(gleich).arg(nachbar)));
    }
}

void KartenbilderTest::quelleWieDeck_data()
{
    QTest::addColumn<QString>("quelle");
    QTest::addColumn<QString>("deck");
    QTest::addColumn<QStringList>("elemente");
    QStringList karten;
    // The 32 face element names serve both face decks; each back source is checked only for its
    // element "back".
    for (int k = 1; k <= 32; ++k)
        karten << Kartenzeichnung::ElementName(k);
    QTest::newRow("franzoesisch") << QStringLiteral("KARTVEROGF.svgz")
                                  << Deck(QStringLiteral("carddecks/svg-tigullio-international/tigullio-international.svgz")) << karten;
    QTest::newRow("deutsch") << QStringLiteral("KARTVEROGD.svgz")
                             << Deck(QStringLiteral("carddecks/svg-xskat-german/german.svgz")) << karten;
    const char* decks[8] = {"gm-paris/paris",      "dondorf/dondorf",     "jolly-royal/jolly-royal",
                            "oxygen/oxygen",        "nicu-ornamental/ornamental", "oxygen-air/oxygen-air",
                            "ancient-egyptians/Ancient_Egyptians", "penguins/penguins"};
    for (int i = 1; i <= 8; ++i)
        QTest::addRow("rueckseite%d", i) << Rueckseite(i)
                                         << Deck(QStringLiteral("carddecks/svg-%1.svgz").arg(QLatin1String(decks[i - 1])))
                                         << QStringList{QStringLiteral("back")};
}

// A vector source keeps of its deck only what the game draws: each element
// must come out of it as it comes out of the whole deck, in the same place.
void KartenbilderTest::quelleWieDeck()
{
    QFETCH(QString, quelle);
    QFETCH(QString, deck);
    QFETCH(QStringList, elemente);
    QSvgRenderer kompakt(Pfad(quelle)), original(deck);
    QVERIFY2(kompakt.isValid(), qPrintable(quelle));
    QVERIFY2(original.isValid(), qPrintable(deck));
    // The reduced source file must be strictly smaller than the deck it came from.
    QVERIFY(QFileInfo(Pfad(quelle)).size() < QFileInfo(deck).size());
    for (const QString& element : elemente) {
        const QRectF grenzen = original.boundsOnElement(element);
        // Bounds must be exactly equal, so each element keeps its place and size in the reduced
        // source.
        QCOMPARE(kompakt.boundsOnElement(element), grenzen);
        // The card area lies within the element and covers most of it.
        const QRectF flaeche = kompakt.boundsOnElement(Kartenzeichnung::FlaechenName(element));
        // The card area may overhang the element by 0.01 units on each side to allow for rounding,
        // and must cover at least 80 % of the element's area.
        QVERIFY2(grenzen.adjusted(-0.01, -0.01, 0.01, 0.01).contains(flaeche), qPrintable(element));
        QVERIFY2(flaeche.width() * flaeche.height() >= 0.8 * grenzen.width() * grenzen.height(), qPrintable(element));
        // Both renders use width 150 and the element's aspect ratio; bounds of 200 × 300, for
        // example, give 150 × 225. At most 2 per mille of the pixels may differ.
        const QSize groesse(150, qRound(150 * grenzen.height() / grenzen.width()));
        QImage a(groesse, QImage::Format_ARGB32), b(groesse, QImage::Format_ARGB32);
        a.fill(Qt::transparent);
        b.fill(Qt::transparent);
        {
            QPainter maler(&a);
            kompakt.render(&maler, element, QRectF(QPointF(0, 0), groesse));
        }
        {
            QPainter maler(&b);
            original.render(&maler, element, QRectF(QPointF(0, 0), groesse));
        }
        QVERIFY2(Abweichung(a, b) <= 2, qPrintable(QStringLiteral("%1: %2").arg(element).arg(Abweichung(a, b))));
    }
}

void KartenbilderTest::rueckseitenFuellenDieKarte()
{
    for (int i = 1; i <= 8; ++i) {
        const QImage rueckseite = RueckseiteLaden(i);
        QVERIFY2(!rueckseite.isNull(), qPrintable(Rueckseite(i)));
        // At least 95 % of a back must be fully opaque and at least 20 % of it ink, so a back that
        // is mostly transparent or plain paper fails.
        const int deckend = Promille(rueckseite, [](QRgb p) { return qAlpha(p) == 255; });
        QVERIFY2(deckend >= 950, qPrintable(QStringLiteral("%1: %2").arg(i).arg(deckend)));
        QVERIFY2(Promille(rueckseite, Tinte) >= 200, qPrintable(Rueckseite(i)));
    }
}

void KartenbilderTest::rueckseitenVerschieden()
{
    QList<QImage> rueckseiten;
    for (int i = 1; i <= 8; ++i)
        rueckseiten << RueckseiteLaden(i);
    // Each of the 28 pairs of backs must differ on at least 200 per mille of their pixels.
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b)
            QVERIFY2(Abweichung(rueckseiten[a], rueckseiten[b]) >= 200,
                     qPrintable(QStringLiteral("%1 %2").arg(a + 1).arg(b + 1)));
}

QTEST_MAIN(KartenbilderTest)
#include "tst_kartenbilder.moc"
