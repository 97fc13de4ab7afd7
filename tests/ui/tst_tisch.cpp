/*
 * Exercises the card table window and its drawing helpers: where card views, trick places, panels
 * and status bar land at several drawing-area sizes, how card pictures are drawn for a pixel ratio
 * and kept in a cache, the path and length of card flights, and where face and vector files are
 * looked up. Most tests build their own Programm with fixed playback devices, or a bare
 * Tischzustand with a Kartenbilder, so the only state they share is the user settings directory
 * set up once in initTestCase. Uhrbildschirm lets a whole game run through Spielablauf without a
 * window while it adds up the seconds each flight and pause would take there. The last test plays
 * a game by mouse clicks in the real window while a timer answers every dialog.
 */
#include "Computerspieler.h"
#include "Flugbahn.h"
#include "KartenAnsicht.h"
#include "Kartenbild.h"
#include "Programm.h"
#include "Regeln.h"
#include "Speicher.h"
#include "Spielablauf.h"
#include "StillerBildschirm.h"
#include "Symbolleiste.h"
#include "Wiedergabegeraete.h"

#include "Dialogantwort.h"

#include <QtTest>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

// Writes a BMP of one colour at pfad. A failing QVERIFY here only returns from this helper, so the
// caller carries on with the failure already recorded.
void Streifen(const QString& pfad, QColor farbe)
{
    QImage bild(736, 544, QImage::Format_RGB32);
    bild.fill(farbe);
    QVERIFY(bild.save(pfad, "BMP"));
}

// Straight-line distance between two points, used to check that each step of a flight comes nearer
// its target.
double Abstand(Punkt a, Punkt b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The headless screen with a clock: each flight and wait adds the time it
// takes in the window at the given tempo.
class Uhrbildschirm : public StillerBildschirm {
public:
    // Passed to Flugdauer for every counted flight; geplanteZeiten sets it to the same value as
    // Einst.Animationstempo, so the sums match what the window would take.
    int tempo = 4;
    // Running total over all flights, pauses and delays; the hooks in geplanteZeiten only take
    // differences of it.
    double sekunden = 0;
    // The longest single played-card flight and collecting flight seen, compared with the per-row
    // limits once the games are over.
    double laengsteSpielkarte = 0;
    double laengstesEinsammeln = 0;

    // Flugdauer is divided by 1000 so the sum is in seconds; offen picks the open or the covered
    // kind of deal flight. Each override then passes the call on, so the headless screen behaves
    // as before.
    void KartenFlug(int vonSpieler, int zuSlot, bool offen) override
    {
        sekunden += Flugdauer(offen ? Flugart::Offen : Flugart::Verdeckt, tempo) / 1000.0;
        StillerBildschirm::KartenFlug(vonSpieler, zuSlot, offen);
    }
    void SpielkartenFlug(int slot, int spieler) override
    {
        const double dauer = Flugdauer(Flugart::Spielkarte, tempo) / 1000.0;
        laengsteSpielkarte = std::max(laengsteSpielkarte, dauer);
        sekunden += dauer;
        StillerBildschirm::SpielkartenFlug(slot, spieler);
    }
    void EinsammelFlug(int gewinner) override
    {
        const double dauer = Flugdauer(Flugart::Einsammeln, tempo) / 1000.0;
        laengstesEinsammeln = std::max(laengstesEinsammeln, dauer);
        sekunden += dauer;
        StillerBildschirm::EinsammelFlug(gewinner);
    }
    void Pause(double s) override
    {
        sekunden += s;
        StillerBildschirm::Pause(s);
    }
    // Each of the n steps counts a fixed 0.0888 s.
    void Verzoegern(int n) override
    {
        sekunden += n * 0.0888;
        StillerBildschirm::Verzoegern(n);
    }
};
}  // namespace

// Each slot with a _data partner runs once per row of that function, fetching the row's values
// with QFETCH.
class TischTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void anordnung_data();
    void anordnung();
    void skalierung_data();
    void skalierung();
    void kartenbild_data();
    void kartenbild();
    void ansichtZeichnetFuerIhrVerhaeltnis();
    void ziehenZeichnetErstAmEnde();
    void vorzeichnen();
    void mindestgroesse();
    void bannerMittig();
    void logoWeicht();
    void bahnpunkt_data();
    void bahnpunkt();
    void flugOhneUmweg_data();
    void flugOhneUmweg();
    void flugdauerNachTempo();
    void geplanteZeiten_data();
    void geplanteZeiten();
    void flugImFenster_data();
    void flugImFenster();
    void kartenbilder_data();
    void kartenbilder();
    void vektordateien_data();
    void vektordateien();
    void ganzesSpielImFenster();

private:
    // Lives for the whole run, so the redirected settings directory stays in place until the last
    // test has finished.
    QTemporaryDir einstellungen_;
};

void TischTest::initTestCase()
{
    QVERIFY(einstellungen_.isValid());
    // User-scope settings in the native format are read from and written to the temporary
    // directory for every test in this object.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen_.path());
}

void TischTest::anordnung_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<QList<int>>("spalten");
    QTest::addColumn<QList<int>>("zeilen");
    QTest::addColumn<QPoint>("ablage1");
    QTest::addColumn<QPoint>("ablage2");
    QTest::addColumn<int>("linie");
    QTest::addColumn<int>("statusLinks");
    // The design size: columns 99 apart from x 2, rows 140 apart from y 1, the two trick places at
    // the third and second row height. Widening to 1000 stretches only the columns by 1000 / 800 =
    // 1.25 (99 × 1.25 ≈ 124 apart) and keeps the rows; 700 high stretches only the rows by about
    // 1.246 (about 174 apart), and there the status bar starts at the left edge.
    QTest::newRow("800x562") << 800 << 562 << QList<int>{2, 101, 200, 299} << QList<int>{1, 141, 281, 421}
                             << QPoint(419, 281) << QPoint(419, 141) << 279 << 419;
    QTest::newRow("sx 1.25") << 1000 << 562 << QList<int>{2, 126, 250, 374} << QList<int>{1, 141, 281, 421}
                             << QPoint(524, 281) << QPoint(524, 141) << 279 << 524;
    QTest::newRow("Platz unten") << 800 << 700 << QList<int>{2, 101, 200, 299} << QList<int>{1, 175, 349, 523}
                                 << QPoint(419, 349) << QPoint(419, 175) << 330 << 0;
    // The drawing area of the design window of 1000 x 750 under the test platform's menu bar:
    // scale 1, the places of the design.
    QTest::newRow("Entwurf 1000x750") << 1000 << 732 << QList<int>{2, 126, 250, 374} << QList<int>{1, 183, 365, 547}
                                      << QPoint(524, 365) << QPoint(524, 183) << 342 << 0;
}

void TischTest::anordnung()
{
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    QFETCH(QList<int>, spalten);
    QFETCH(QList<int>, zeilen);
    QFETCH(QPoint, ablage1);
    QFETCH(QPoint, ablage2);
    QFETCH(int, linie);
    QFETCH(int, statusLinks);
    // Only TischVorbereiten and TischAnordnen run, with the drawing area resized directly, so the
    // window itself is never shown.
    Programm programm(std::make_unique<FesteWiedergabegeraete>(false));
    TischFenster& f = programm.fenster;
    f.TischVorbereiten();
    f.Zeichenflaeche()->resize(breite, hoehe);
    f.TischAnordnen();
    for (int stapel = 1; stapel <= 16; ++stapel) {
        const int spalte = (stapel - 1) % 4, zeile = (stapel - 1) / 4;
        QCOMPARE(f.Karte(stapel)->pos(), QPoint(spalten[spalte], zeilen[zeile]));
        // Slot stapel + 16 lies 3 design pixels right of and below slot stapel, scaled per axis
        // but never below 1. At width 1000 that is 2 + 3 × 1.25 = 5.75, which Runden makes 6.
        const double sx = std::max(1.0, breite / 800.0), sy = std::max(1.0, hoehe / 562.0);
        QCOMPARE(f.Karte(stapel + 16)->pos(), QPoint(Runden(spalten[spalte] + 3 * sx), Runden(zeilen[zeile] + 3 * sy)));
    }
    QCOMPARE(f.Ablage(1)->pos(), ablage1);
    QCOMPARE(f.Ablage(2)->pos(), ablage2);
    QCOMPARE(f.Untergrund()->y(), linie);
    QCOMPARE(f.Statusleiste()->x(), statusLinks);
    // The status bar sits 32 pixels above the bottom edge and reaches the right edge from
    // statusLinks.
    QCOMPARE(f.Statusleiste()->y(), hoehe - 32);
    QCOMPARE(f.Statusleiste()->width(), breite - statusLinks);
    // Panels centred beside their trick places.
    QCOMPARE(f.Rahmen(1)->x(), ablage1.x() + 92 + 10);
    QCOMPARE(f.Rahmen(1)->y() + f.Rahmen(1)->height() / 2, ablage1.y() + 68);
}

void TischTest::skalierung_data()
{
    QTest::addColumn<QSize>("fenster");
    QTest::addColumn<double>("skalaMin");
    QTest::addColumn<double>("skalaMax");
    QTest::newRow("800x600") << QSize(800, 600) << 1.0 << 1.0;
    QTest::newRow("1000x750") << QSize(1000, 750) << 1.0 << 1.0;
    // Larger windows give a range rather than one value, since the scale follows the drawing area
    // rather than the window.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.45 << 1.55;
    QTest::newRow("3840x2160") << QSize(3840, 2160) << 2.95 << 3.1;
}

// The whole table at one window size: everything in its place and grown by one scale.
void TischTest::skalierung()
{
    QFETCH(QSize, fenster);
    QFETCH(double, skalaMin);
    QFETCH(double, skalaMax);
    Programm programm(std::make_unique<FesteWiedergabegeraete>(false));
    TischFenster& f = programm.fenster;
    f.TischVorbereiten();
    f.show();
    f.resize(fenster);
    // Lets the resize and the layout it triggers happen before anything is measured.
    QCoreApplication::processEvents();
    QCOMPARE(f.size(), fenster);
    const QRect tisch = f.Zeichenflaeche()->rect();
    const double k = f.Skala();
    QVERIFY2(k >= skalaMin && k <= skalaMax, qPrintable(QString::number(k)));
    // One pixel of slack for sizes that are a design size times the scale and then rounded.
    auto ungefaehr = [](int wert, double soll) { return qAbs(wert - soll) <= 1.0; };

    // Every card view has the card size of the scale, in the proportions of the design.
    const QSize karte = f.Karte(1)->size();
    // The design card is 92 × 136; at scale 1.5 the check expects about 138 × 204.
    QVERIFY2(ungefaehr(karte.width(), 92 * k) && ungefaehr(karte.height(), 136 * k),
             qPrintable(QStringLiteral("%1x%2").arg(karte.width()).arg(karte.height())));
    for (KartenAnsicht* ansicht : {f.Ablage(1), f.Ablage(2), f.Wanderkarte()})
        QCOMPARE(ansicht->size(), karte);
    QRect karten;
    for (int slot = 1; slot <= 32; ++slot) {
        QCOMPARE(f.Karte(slot)->size(), karte);
        // Every slot must lie wholly inside the drawing area; karten collects the rectangle around
        // all 32.
        QVERIFY2(tisch.contains(f.Karte(slot)->geometry()), qPrintable(QString::number(slot)));
        karten |= f.Karte(slot)->geometry();
    }
    // Stacks do not touch one another.
    for (int a = 1; a <= 16; ++a)
        for (int b = a + 1; b <= 16; ++b) {
            // A stack is the lower card in slot a united with its covering card in slot a + 16; no
            // two stacks may even touch.
            const QRect stapelA = f.Karte(a)->geometry() | f.Karte(a + 16)->geometry();
            const QRect stapelB = f.Karte(b)->geometry() | f.Karte(b + 16)->geometry();
            QVERIFY2(!stapelA.intersects(stapelB), qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
        }
    // The trick places right of the cards, the computer's above the human's; the
    // panels right of them; all inside the table and clear of one another.
    QVERIFY(f.Ablage(1)->x() > karten.right() && f.Ablage(2)->x() > karten.right());
    QVERIFY(f.Ablage(2)->geometry().bottom() < f.Ablage(1)->y());
    QList<QRect> belegt{karten, f.Ablage(1)->geometry(), f.Ablage(2)->geometry()};
    // Counted with k2 so the scale k stays visible inside the loop. Panel 1 is 246 and panel 2 is
    // 242 design pixels wide.
    for (int k2 = 1; k2 <= 2; ++k2) {
        const QRect panel = f.Rahmen(k2)->geometry();
        QVERIFY2(tisch.contains(panel), qPrintable(QString::number(k2)));
        QVERIFY(panel.left() > f.Ablage(k2)->geometry().right());
        QVERIFY(ungefaehr(panel.width(), (k2 == 1 ? 246 : 242) * k));
        belegt << panel;
    }
    for (int i = 0; i < belegt.size(); ++i)
        for (int j = i + 1; j < belegt.size(); ++j)
            QVERIFY2(!belegt[i].intersects(belegt[j]), qPrintable(QStringLiteral("%1 %2").arg(i).arg(j)));
    // The status bar keeps its height at the bottom, clear of every card and panel.
    const QRect status = f.Statusleiste()->geometry();
    QVERIFY(tisch.contains(status));
    QCOMPARE(status.bottom(), tisch.bottom());
    for (const QRect& r : belegt)
        QVERIFY(!status.intersects(r));
    // Only windows at least 1000 wide are checked for a status bar from the left edge; the 800 ×
    // 600 row is not.
    if (fenster.width() >= 1000)
        QCOMPARE(status.left(), 0);
    // Labels, pack, focus frame and banner grow with the cards.
    const auto* name = f.findChild<QLabel*>(QStringLiteral("spielerbez0"));
    // The player's name label uses 9.75 points times the scale and must lie inside its panel,
    // whose position translates the label's geometry into table coordinates.
    QVERIFY(qAbs(name->font().pointSizeF() - 9.75 * k) < 0.01);
    QVERIFY(f.Rahmen(1)->geometry().contains(name->geometry().translated(f.Rahmen(1)->pos())));
    QVERIFY(ungefaehr(f.Pack(1)->width(), 96 * k) && ungefaehr(f.Pack(1)->height(), 140 * k));
    // The focus frame is tried on slot 9; when that card is covered, the stack includes its
    // covering card in slot 25. The frame must enclose the stack and exceed it by at most 4 scaled
    // pixels plus one for rounding.
    QRect stapel = f.Karte(9)->geometry();
    if (programm.tisch.KartenStatus[9] == Status::Verdeckt)
        stapel |= f.Karte(25)->geometry();
    f.RahmenZeichnen(9);
    QVERIFY(f.Fokus()->geometry().contains(stapel));
    QVERIFY(f.Fokus()->width() - stapel.width() <= Runden(4 * k) + 1);
    QVERIFY(f.Fokus()->height() - stapel.height() <= Runden(4 * k) + 1);
    f.BannerZeigen(false);
    const auto* banner = f.findChild<QLabel*>(QStringLiteral("labGame"));
    QVERIFY(qAbs(banner->font().pointSizeF() - 48 * k) < 0.01);
    QVERIFY(tisch.contains(banner->geometry()));
}

void TischTest::kartenbild_data()
{
    // Kept as int in the data table and cast back to Bild::Art when fetched.
    QTest::addColumn<int>("art");  // Bild::Art
    QTest::addColumn<int>("nummer");
    QTest::addColumn<int>("satz");
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<double>("faktor");
    const int gesicht = int(Bild::Art::Vorderseite), ruecken = int(Bild::Art::Rueckseite), leer = int(Bild::Art::Leer);
    QTest::newRow("Kreuz Bube, Entwurf") << gesicht << 32 << 1 << QSize(92, 136) << 1.0;
    QTest::newRow("Kreuz Bube, Verhaeltnis 2") << gesicht << 32 << 1 << QSize(92, 136) << 2.0;
    // 139 × 205 is the design card of 92 × 136 at a scale of about 1.51, as in the 1920 × 1080 row
    // of skalierung.
    QTest::newRow("Herz Ass, 1920x1080") << gesicht << 13 << 1 << QSize(139, 205) << 1.0;
    QTest::newRow("Gruen Ober, Verhaeltnis 1.5") << gesicht << 18 << 2 << QSize(92, 136) << 1.5;
    QTest::newRow("Eichel 7, 4K bei 2") << gesicht << 22 << 2 << QSize(139, 205) << 2.0;
    QTest::newRow("Rueckseite 2, Verhaeltnis 3") << ruecken << 2 << 1 << QSize(92, 136) << 3.0;
    QTest::newRow("Rueckseite 1, Entwurf") << ruecken << 1 << 1 << QSize(92, 136) << 1.0;
    QTest::newRow("leerer Platz, Verhaeltnis 2") << leer << 0 << 1 << QSize(139, 205) << 2.0;
}

// A picture has the view's size times the pixel ratio and carries that ratio;
// asked again at that size it comes from the cache, at another it is drawn anew.
void TischTest::kartenbild()
{
    QFETCH(int, art);
    QFETCH(int, nummer);
    QFETCH(int, satz);
    QFETCH(QSize, groesse);
    QFETCH(double, faktor);
    Tischzustand t;
    t.Einst.Kartensatz = static_cast<std::int16_t>(satz);
    Kartenbilder bilder;
    // The system directory given does not exist, so only the directory of the built-in card
    // pictures is searched. The chosen set must have a vector file.
    QVERIFY(bilder.Laden(t, QStringLiteral(VERO_KARTENBILDER), QStringLiteral("/nicht/da/")));
    QVERIFY(!bilder.Vektordatei[satz].isEmpty());
    const Kartenbild bild = bilder.Motiv(Bild{static_cast<Bild::Art>(art), nummer});
    const QPixmap erstes = bild.Pixmap(groesse, faktor);
    // The pixmap holds the view size times the ratio, e.g. 92 × 136 at 1.5 gives 138 × 204, while
    // its device-independent size stays the view size.
    QCOMPARE(erstes.size(), QSize(qRound(groesse.width() * faktor), qRound(groesse.height() * faktor)));
    QCOMPARE(erstes.devicePixelRatio(), faktor);
    QCOMPARE(erstes.deviceIndependentSize(), QSizeF(groesse));
    // A card, not an empty picture: its middle is opaque.
    QCOMPARE(qAlpha(erstes.toImage().pixel(erstes.width() / 2, erstes.height() / 2)), 255);
    // Zeichnungen counts pictures actually drawn: one for the first request; the same size and
    // ratio again returns the cached pixmap with the same cacheKey and no new drawing; a larger
    // size draws a second one.
    QCOMPARE(bilder.Zeichnungen(), 1);
    QVERIFY(bild.Vorraetig(groesse, faktor));
    QCOMPARE(bild.Pixmap(groesse, faktor).cacheKey(), erstes.cacheKey());
    QCOMPARE(bilder.Zeichnungen(), 1);
    const QPixmap groesser = bild.Pixmap(groesse + QSize(10, 20), faktor);
    QCOMPARE(groesser.deviceIndependentSize(), QSizeF(groesse + QSize(10, 20)));
    QCOMPARE(bilder.Zeichnungen(), 2);
}

// A card view draws its picture for its own size at its screen's pixel ratio
// (run a second time with QT_SCALE_FACTOR=2), and shown again it draws nothing new.
void TischTest::ansichtZeichnetFuerIhrVerhaeltnis()
{
    Tischzustand t;
    Kartenbilder bilder;
    QVERIFY(bilder.Laden(t, QStringLiteral(VERO_KARTENBILDER), QStringLiteral("/nicht/da/")));
    // A card view without parent, so it is a window of its own that can be shown and exposed.
    KartenAnsicht ansicht(17, nullptr);
    // Passed false here; ziehenZeichnetErstAmEnde passes true for the sizes on the way of a drag.
    ansicht.SetzeGroesse(QSize(139, 205), false);
    ansicht.SetzeBild(bilder.Motiv(Bild::Gesicht(29)));
    ansicht.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ansicht));
    ansicht.repaint();
    const qreal faktor = ansicht.devicePixelRatioF();
    // The expected ratio is QT_SCALE_FACTOR when it is set, otherwise 1.
    QCOMPARE(faktor, qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0);
    QCOMPARE(ansicht.Gezeigt().size(), QSize(qRound(139 * faktor), qRound(205 * faktor)));
    QCOMPARE(ansicht.Gezeigt().devicePixelRatio(), faktor);
    const int gezeichnet = bilder.Zeichnungen();
    const qint64 schluessel = ansicht.Gezeigt().cacheKey();
    // Hiding and showing must reuse the shown pixmap: the draw count and cacheKey stay the same.
    ansicht.hide();
    ansicht.show();
    ansicht.repaint();
    QCOMPARE(bilder.Zeichnungen(), gezeichnet);
    QCOMPARE(ansicht.Gezeigt().cacheKey(), schluessel);
}

// While the window's edge is dragged, a card is not drawn for every size on
// the way: its last picture is stretched, and the size it ends at is drawn once.
void TischTest::ziehenZeichnetErstAmEnde()
{
    Tischzustand t;
    Kartenbilder bilder;
    QVERIFY(bilder.Laden(t, QStringLiteral(VERO_KARTENBILDER), QStringLiteral("/nicht/da/")));
    KartenAnsicht ansicht(5, nullptr);
    ansicht.SetzeBild(bilder.Motiv(Bild::Gesicht(3)));
    ansicht.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ansicht));
    ansicht.repaint();
    const int anfang = bilder.Zeichnungen();
    // Five sizes in the card's proportions, e.g. 100 wide gives 13600 / 92 = 147 high in integer
    // division, 140 wide gives 206.
    for (int breite = 100; breite <= 140; breite += 10) {
        ansicht.SetzeGroesse(QSize(breite, breite * 136 / 92), true);
        ansicht.repaint();
    }
    QCOMPARE(bilder.Zeichnungen(), anfang);
    // Only this call draws the size the view ended at, exactly once, and the shown picture then
    // matches the view's size.
    ansicht.Feinzeichnen();
    ansicht.repaint();
    QCOMPARE(bilder.Zeichnungen(), anfang + 1);
    QCOMPARE(ansicht.Gezeigt().deviceIndependentSize(), QSizeF(ansicht.size()));
}

// Pictures drawn ahead on their own thread land in the cache: the window
// system's thread then draws none of them itself, and a new request replaces
// what still waits.
void TischTest::vorzeichnen()
{
    Tischzustand t;
    t.Einst.Kartensatz = 2;
    Kartenbilder bilder;
    QVERIFY(bilder.Laden(t, QStringLiteral(VERO_KARTENBILDER), QStringLiteral("/nicht/da/")));
    std::vector<Bild> motive;
    for (int n = 1; n <= 8; ++n)
        motive.push_back(Bild::Ruecken(n));
    for (int karte = 1; karte <= 32; ++karte)
        motive.push_back(Bild::Gesicht(karte));
    motive.push_back(Bild::LeererPlatz());
    // 41 motives: eight backs, all 32 faces and the empty place, for set 2 as in
    // t.Einst.Kartensatz. The first request is replaced by the second before it can finish, and
    // only the second size is checked.
    bilder.Vorzeichnen(motive, 2, QSize(70, 100), 1.0);  // soon replaced
    bilder.Vorzeichnen(motive, 2, QSize(139, 205), 2.0);
    // Blocks until drawing ahead has ended, so the checks below do not run while pictures are
    // still being drawn.
    bilder.VorzeichnenAbwarten();
    for (const Bild& motiv : motive)
        QVERIFY(bilder.Vorraetig(motiv, 2, QSize(139, 205), 2.0));
    const QPixmap bube = bilder.Karte(Bild::Gesicht(32), 2, QSize(139, 205), 2.0);
    QCOMPARE(bube.size(), QSize(278, 410));
    QCOMPARE(bube.devicePixelRatio(), 2.0);
    // The jack came from the cache, so no picture was drawn on this thread; pictures drawn ahead
    // are not counted in Zeichnungen.
    QCOMPARE(bilder.Zeichnungen(), 0);
    // Drawn ahead or drawn at once: the same picture.
    Kartenbilder selbst;
    QVERIFY(selbst.Laden(t, QStringLiteral(VERO_KARTENBILDER), QStringLiteral("/nicht/da/")));
    QCOMPARE(selbst.Karte(Bild::Gesicht(32), 2, QSize(139, 205), 2.0).toImage(), bube.toImage());
}

void TischTest::mindestgroesse()
{
    Programm programm(std::make_unique<FesteWiedergabegeraete>(false));
    programm.fenster.TischVorbereiten();
    programm.fenster.show();
    // Asked for 700 × 500, the window stays at least 800 × 600.
    programm.fenster.resize(700, 500);
    QVERIFY(programm.fenster.width() >= 800);
    QVERIFY(programm.fenster.height() >= 600);
}

void TischTest::bannerMittig()
{
    Programm programm(std::make_unique<FesteWiedergabegeraete>(false));
    TischFenster& f = programm.fenster;
    f.TischVorbereiten();
    f.resize(1000, 750);
    f.show();
    f.BannerZeigen(false);
    auto* banner = f.findChild<QLabel*>(QStringLiteral("labGame"));
    QVERIFY(banner && banner->isVisible());
    QCOMPARE(banner->text(), QStringLiteral("Game\nover"));
    QCOMPARE(banner->font().pointSize(), 48);
    const QPoint mitte = banner->geometry().center();
    // The banner's centre must be within one pixel of the drawing area's centre on both axes.
    QVERIFY(qAbs(mitte.x() - f.Zeichenflaeche()->width() / 2) <= 1);
    QVERIFY(qAbs(mitte.y() - f.Zeichenflaeche()->height() / 2) <= 1);
    // When VERO_BILDER names a directory, a picture of the window with the banner is saved there.
    if (qEnvironmentVariableIsSet("VERO_BILDER"))
        f.grab().save(qEnvironmentVariable("VERO_BILDER") + QStringLiteral("/banner.png"));
    f.BannerVerbergen();
    QVERIFY(!banner->isVisible());
}

void TischTest::logoWeicht()
{
    Programm programm(std::make_unique<FesteWiedergabegeraete>(false));
    TischFenster& f = programm.fenster;
    f.TischVorbereiten();
    f.Zeichenflaeche()->resize(800, 562);
    f.TischAnordnen();
    QVERIFY(!f.Logo()->isHidden());
    // At 800 wide the logo is shown and the symbol bar ends one pixel before the status bar's
    // width; at 770 wide the logo is hidden.
    QCOMPARE(f.Symbole()->x() + f.Symbole()->width(), f.Statusleiste()->width() - 1);
    f.Zeichenflaeche()->resize(770, 562);
    f.TischAnordnen();
    QVERIFY(f.Logo()->isHidden());
}

void TischTest::bahnpunkt_data()
{
    QTest::addColumn<int>("kurve");
    QTest::addColumn<double>("t");
    QTest::addColumn<QPoint>("ort");
    // From (10, 20) to (410, -108): 400 to the right, 128 up.
    QTest::newRow("Anfang") << int(QEasingCurve::OutCubic) << 0.0 << QPoint(10, 20);
    QTest::newRow("Ende") << int(QEasingCurve::OutCubic) << 1.0 << QPoint(410, -108);
    QTest::newRow("vor dem Anfang") << int(QEasingCurve::InOutQuad) << -0.5 << QPoint(10, 20);
    QTest::newRow("nach dem Ende") << int(QEasingCurve::InOutQuad) << 1.7 << QPoint(410, -108);
    // OutCubic: 1 - (1 - t)^3 of the way, fast away and slow in.
    QTest::newRow("OutCubic Viertel") << int(QEasingCurve::OutCubic) << 0.25 << QPoint(10 + 231, 20 - 74);
    QTest::newRow("OutCubic Mitte") << int(QEasingCurve::OutCubic) << 0.5 << QPoint(10 + 350, 20 - 112);
    // InOutQuad: 2t^2 in the first half, symmetric about the middle.
    QTest::newRow("InOutQuad Viertel") << int(QEasingCurve::InOutQuad) << 0.25 << QPoint(10 + 50, 20 - 16);
    QTest::newRow("InOutQuad Mitte") << int(QEasingCurve::InOutQuad) << 0.5 << QPoint(10 + 200, 20 - 64);
    QTest::newRow("InOutQuad Dreiviertel") << int(QEasingCurve::InOutQuad) << 0.75 << QPoint(10 + 350, 20 - 112);
}

void TischTest::bahnpunkt()
{
    QFETCH(int, kurve);
    QFETCH(double, t);
    QFETCH(QPoint, ort);
    // Bahnpunkt's integer result is compared as a QPoint, so its rounding must land on the listed
    // pixel.
    const Punkt p = Bahnpunkt({10, 20}, {410, -108}, t, static_cast<QEasingCurve::Type>(kurve));
    QCOMPARE(QPoint(p.x, p.y), ort);
}

void TischTest::flugOhneUmweg_data()
{
    QTest::addColumn<int>("art");
    QTest::addColumn<QPoint>("start");
    QTest::addColumn<QPoint>("ziel");
    // The ways of the table at 1000 x 750: from the dealer to slot 1, from slot
    // 29 to the human's trick place, between the two trick places.
    QTest::newRow("verdeckt") << int(Flugart::Verdeckt) << QPoint(524, 181) << QPoint(2, 1);
    QTest::newRow("offen") << int(Flugart::Offen) << QPoint(524, 361) << QPoint(305, 548);
    QTest::newRow("Spielkarte") << int(Flugart::Spielkarte) << QPoint(2, 544) << QPoint(524, 361);
    QTest::newRow("Einsammeln hoch") << int(Flugart::Einsammeln) << QPoint(524, 361) << QPoint(524, 181);
    QTest::newRow("Einsammeln runter") << int(Flugart::Einsammeln) << QPoint(524, 181) << QPoint(524, 361);
}

void TischTest::flugOhneUmweg()
{
    // Every frame brings the card nearer, and it never passes its place: a
    // card that overshoots would cover the neighbouring stack for a moment.
    QFETCH(int, art);
    QFETCH(QPoint, start);
    QFETCH(QPoint, ziel);
    const Punkt a{start.x(), start.y()}, z{ziel.x(), ziel.y()};
    // Each kind of flight has its own curve from Flugkurve; the check covers the curve that the
    // window really uses.
    const QEasingCurve::Type kurve = Flugkurve(static_cast<Flugart>(art));
    double vorher = Abstand(a, z);
    // Checks 100 even steps of t: the distance to the target never grows, and each point stays
    // within the rectangle spanned by start and target on both axes, so no axis overshoots.
    for (int i = 1; i <= 100; ++i) {
        const Punkt p = Bahnpunkt(a, z, i / 100.0, kurve);
        QVERIFY2(Abstand(p, z) <= vorher, qPrintable(QStringLiteral("t = %1").arg(i / 100.0)));
        QVERIFY(std::min(a.x, z.x) <= p.x && p.x <= std::max(a.x, z.x));
        QVERIFY(std::min(a.y, z.y) <= p.y && p.y <= std::max(a.y, z.y));
        vorher = Abstand(p, z);
    }
    // At t = 1 the card is exactly on its target.
    QCOMPARE(vorher, 0.0);
}

void TischTest::flugdauerNachTempo()
{
    // Each step of the slider to the right makes every flight slower; values
    // from outside the slider count as its nearest end.
    for (Flugart art : {Flugart::Verdeckt, Flugart::Offen, Flugart::Spielkarte, Flugart::Einsammeln}) {
        for (int tempo = 2; tempo <= 9; ++tempo)
            QVERIFY(Flugdauer(art, tempo) > Flugdauer(art, tempo - 1));
        QVERIFY(Flugdauer(art, 1) > 0);
        // Tempo values outside 1 to 9 count as the nearest end.
        QCOMPARE(Flugdauer(art, 0), Flugdauer(art, 1));
        QCOMPARE(Flugdauer(art, 12), Flugdauer(art, 9));
    }
    // At the default tempo an open deal flight takes at least as long as a covered one.
    QVERIFY(Flugdauer(Flugart::Offen, 4) >= Flugdauer(Flugart::Verdeckt, 4));
}

void TischTest::geplanteZeiten_data()
{
    QTest::addColumn<int>("tempo");
    QTest::addColumn<double>("austeilen");
    QTest::addColumn<double>("spielkarte");
    QTest::addColumn<double>("einsammeln");
    QTest::addColumn<double>("stich");
    // The longest deal, played card, collection and whole trick, in seconds.
    // The slowest tempo may take twice the default's flights.
    QTest::newRow("schnellstes 1") << 1 << 1.5 << 0.45 << 0.6 << 2.5;
    QTest::newRow("Vorgabe 4") << 4 << 4.0 << 0.45 << 0.6 << 2.5;
    QTest::newRow("langsamstes 9") << 9 << 8.0 << 0.9 << 1.2 << 5.0;
}

void TischTest::geplanteZeiten()
{
    // Two whole games through the flow, the deal of the next one included,
    // each flight and wait counted with the time it takes in the window. The
    // human plays at once, so a trick's time is the pace of the game alone.
    QFETCH(int, tempo);
    QFETCH(double, austeilen);
    QFETCH(double, spielkarte);
    QFETCH(double, einsammeln);
    QFETCH(double, stich);
    Tischzustand t;
    t.Einst.Animation = true;
    t.Einst.Animationstempo = static_cast<std::int16_t>(tempo);
    t.Einst.Anfang = MENSCH;  // the human's deal first, then the computer's with its announcement
    // A fixed seed deals the same games on every run, so the limits are checked against the same
    // play each time.
    Zufallsquelle zufall(3);
    Uhrbildschirm uhr;
    uhr.tempo = tempo;
    ArbeitsSpeicher speicher;
    Computerspieler computer(t, zufall, uhr);
    Spielablauf ablauf(t, zufall, uhr, speicher, computer);
    // The headless screen calls back into the flow through ablauf and answers the trump choice
    // with the computer player's TrumpfVorschlag.
    uhr.ablauf = &ablauf;
    uhr.trumpfStandard = [&] { return computer.TrumpfVorschlag(29, 32); };
    std::vector<double> deals, stiche;
    double beginn = 0;
    // VorAusteilen starts a measurement; NachAusteilen records the deal's time and restarts, so
    // the first NachStich counts from the end of the deal and each later one from the previous
    // trick.
    ablauf.VorAusteilen = [&] { beginn = uhr.sekunden; };
    ablauf.NachAusteilen = [&] {
        deals.push_back(uhr.sekunden - beginn);
        beginn = uhr.sekunden;
    };
    ablauf.NachStich = [&] {
        stiche.push_back(uhr.sekunden - beginn);
        beginn = uhr.sekunden;
    };
    ablauf.StartVorbereiten();
    ablauf.StartwahlAusfuehren(1);
    // Plays the first allowed human card, lowest slot first, until game 3 starts; with no allowed
    // card QVERIFY ends the test.
    while (t.SpielNr <= 2) {
        int slot = 0;
        for (int s = 1; s <= 32 && !slot; ++s)
            if (t.Besitzer[s] == MENSCH && KarteErlaubt(t, s))
                slot = s;
        QVERIFY(slot);
        ablauf.KartenKlick(slot);
    }
    // Three deals (two games and the deal of the third) and 32 tricks, 16 per game.
    QCOMPARE(deals.size(), std::size_t(3));
    QCOMPARE(stiche.size(), std::size_t(32));
    for (double d : deals)
        QVERIFY2(d <= austeilen, qPrintable(QStringLiteral("Austeilen %1 s").arg(d)));
    for (double s : stiche)
        QVERIFY2(s <= stich, qPrintable(QStringLiteral("Stich %1 s").arg(s)));
    QVERIFY(uhr.laengsteSpielkarte <= spielkarte);
    QVERIFY(uhr.laengstesEinsammeln <= einsammeln);
}

void TischTest::flugImFenster_data()
{
    QTest::addColumn<int>("bildtakt");
    QTest::addColumn<int>("art");
    QTest::newRow("Spielkarte ohne Bildtakt") << 0 << int(Flugart::Spielkarte);
    QTest::newRow("Spielkarte mit Bildtakt") << 1 << int(Flugart::Spielkarte);
    QTest::newRow("Austeilen mit Bildtakt") << 1 << int(Flugart::Offen);
    QTest::newRow("Einsammeln mit Bildtakt") << 1 << int(Flugart::Einsammeln);
}

void TischTest::flugImFenster()
{
    // The flying card as the window moves it: events arrive between its frames,
    // each seen place lies on the way nearer the target, and it ends there.
    QFETCH(int, bildtakt);
    QFETCH(int, art);
    // A real window at 1000 × 750, shown and exposed, so the flight is drawn and moves a visible
    // card.
    Programm programm(std::make_unique<FesteWiedergabegeraete>(false));
    TischFenster& f = programm.fenster;
    f.TischVorbereiten();
    f.resize(1000, 750);
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // Zeitfaktor 0.05 shortens the flight; bildtakt 0 or 1 comes from the row.
    f.Bildtakt = bildtakt;
    f.Zeitfaktor = 0.05;
    programm.tisch.Einst.Animationstempo = 4;
    const KartenAnsicht* w = f.Wanderkarte();
    QPoint start, ziel;
    std::function<void()> flug;
    switch (static_cast<Flugart>(art)) {
    case Flugart::Spielkarte:
        f.Karte(29)->show();
        start = f.Karte(29)->pos();
        ziel = f.Ablage(MENSCH)->pos();
        flug = [&] { f.SpielkartenFlug(29, MENSCH); };
        break;
    case Flugart::Einsammeln:
        start = f.Ablage(MENSCH)->pos();
        ziel = f.Ablage(COMPUTER)->pos();
        flug = [&] { f.EinsammelFlug(COMPUTER); };
        break;
    default:
        start = f.Ablage(COMPUTER)->pos();
        ziel = f.Karte(20)->pos();
        flug = [&] { f.KartenFlug(COMPUTER, 20, true); };
        break;
    }
    QVERIFY(start != ziel);
    std::vector<QPoint> gesehen;
    // A zero-interval timer samples the flying card's position on each pass of the event loop
    // while flug runs. Samples only arrive if the flight lets events through between its frames,
    // hence at least two are required.
    QTimer beobachter;
    beobachter.setInterval(0);
    connect(&beobachter, &QTimer::timeout, &f, [&] {
        if (w->isVisible())
            gesehen.push_back(w->pos());
    });
    beobachter.start();
    flug();
    beobachter.stop();
    QVERIFY(gesehen.size() >= 2);
    // The first sample is the start, every later one no farther from the target than the one
    // before, and the last one has moved.
    QCOMPARE(gesehen.front(), start);
    double vorher = Abstand({start.x(), start.y()}, {ziel.x(), ziel.y()});
    for (const QPoint& p : gesehen) {
        const double abstand = Abstand({p.x(), p.y()}, {ziel.x(), ziel.y()});
        QVERIFY(abstand <= vorher);
        vorher = abstand;
    }
    QVERIFY(gesehen.back() != start);
    // After the flight the card has reached the target and is hidden again.
    QCOMPARE(w->pos(), ziel);
    QVERIFY(!w->isVisible());
}

void TischTest::kartenbilder_data()
{
    QTest::addColumn<QStringList>("hier");   // face files in the working directory
    QTest::addColumn<QStringList>("system"); // face files in the system directory
    QTest::addColumn<int>("satzVorher");
    QTest::addColumn<bool>("gefunden");
    QTest::addColumn<int>("satzNachher");
    QTest::addColumn<QString>("franzoesischIn");  // "hier", "system" or ""
    // Only the French file exists and the German set is wanted: loading succeeds and falls back to
    // set 1, found in the working directory. With both missing, loading fails, set 1 is chosen and
    // no French file is recorded.
    QTest::newRow("nur franzoesisch, deutsch gewuenscht") << QStringList{"KARTVEROGF.BMP"} << QStringList{} << 2 << true << 1 << "hier";
    QTest::newRow("beide fehlen") << QStringList{} << QStringList{} << 2 << false << 1 << "";
    QTest::newRow("Arbeitsverzeichnis zuerst") << QStringList{"KARTVEROGF.BMP"} << QStringList{"KARTVEROGF.BMP", "KARTVEROGD.BMP"} << 1 << true << 1 << "hier";
    QTest::newRow("System") << QStringList{} << QStringList{"KARTVEROGF.BMP", "KARTVEROGD.BMP"} << 2 << true << 2 << "system";
    // An unreadable French file counts as missing: the German file in the system directory is
    // found and the set becomes 2.
    QTest::newRow("kaputte Datei zaehlt nicht") << QStringList{"KARTVEROGF.BMP:kaputt"} << QStringList{"KARTVEROGD.BMP"} << 1 << true << 2 << "";
}

void TischTest::kartenbilder()
{
    QFETCH(QStringList, hier);
    QFETCH(QStringList, system);
    QFETCH(int, satzVorher);
    QFETCH(bool, gefunden);
    QFETCH(int, satzNachher);
    QFETCH(QString, franzoesischIn);
    QTemporaryDir arbeit, sys;
    // Creates each listed file in its directory; an entry written as "name:kaputt" gets a few
    // bytes that are no readable picture instead of a white one.
    for (const auto& [liste, verzeichnis] : {std::pair{hier, &arbeit}, std::pair{system, &sys}})
        for (const QString& eintrag : liste) {
            // The file name is the part before the first colon.
            const QString name = eintrag.section(u':', 0, 0);
            if (eintrag.endsWith(QStringLiteral(":kaputt"))) {
                QFile datei(verzeichnis->filePath(name));
                QVERIFY(datei.open(QIODevice::WriteOnly));
                datei.write("BM\x10\x00 nicht lesbar");
            } else {
                Streifen(verzeichnis->filePath(name), Qt::white);
            }
        }
    Tischzustand t;
    t.Einst.Kartensatz = static_cast<std::int16_t>(satzVorher);
    Kartenbilder bilder;
    // Laden returns whether any face file was found and may change Kartensatz to a set that is
    // there; the system directory is passed with a trailing slash.
    QCOMPARE(bilder.Laden(t, arbeit.path(), sys.path() + u'/'), gefunden);
    QCOMPARE(t.Einst.Kartensatz, satzNachher);
    if (franzoesischIn == QStringLiteral("hier"))
        QVERIFY(bilder.Kartendatei[1].startsWith(arbeit.path()));
    else if (franzoesischIn == QStringLiteral("system"))
        QVERIFY(bilder.Kartendatei[1].startsWith(sys.path()));
    else
        QVERIFY(bilder.Kartendatei[1].isEmpty());
    QCOMPARE(bilder.StreifenGeladen(), gefunden);
    // Without any face file the table still shows a face for every card.
    QVERIFY(!bilder.Gesicht(32).isNull());
}

void TischTest::vektordateien_data()
{
    QTest::addColumn<QStringList>("hier");
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<QString>("franzoesischIn");  // where KARTVEROGF.svgz is taken from
    QTest::addColumn<QString>("deutschIn");
    QTest::newRow("installiert") << QStringList{} << QStringList{"KARTVEROGF.BMP", "KARTVEROGD.BMP", "KARTVEROGF.svgz", "KARTVEROGD.svgz"}
                                 << "system" << "system";
    QTest::newRow("neben dem Spiel") << QStringList{"KARTVEROGF.BMP", "KARTVEROGD.BMP", "KARTVEROGF.svgz", "KARTVEROGD.svgz"}
                                     << QStringList{"KARTVEROGF.svgz", "KARTVEROGD.svgz"} << "hier" << "hier";
    // The German face file lies in the working directory, so its vector file is taken from there;
    // the French face file is in the system directory, so its vector file comes from there
    // although the working directory has one too.
    QTest::newRow("neben seiner Bilddatei zuerst") << QStringList{"KARTVEROGD.BMP", "KARTVEROGF.svgz", "KARTVEROGD.svgz"}
                                                   << QStringList{"KARTVEROGF.BMP", "KARTVEROGF.svgz"} << "system" << "hier";
    // Without a German vector file anywhere none is recorded; the French one is taken from the
    // working directory although its face file lies in the system directory.
    QTest::newRow("sonst wo es liegt") << QStringList{"KARTVEROGF.svgz"} << QStringList{"KARTVEROGF.BMP", "KARTVEROGD.BMP"}
                                       << "hier" << "";
}

// The vector faces are found beside the deck's face file, else in the other place.
void TischTest::vektordateien()
{
    QFETCH(QStringList, hier);
    QFETCH(QStringList, system);
    QFETCH(QString, franzoesischIn);
    QFETCH(QString, deutschIn);
    QTemporaryDir arbeit, sys;
    for (const auto& [liste, verzeichnis] : {std::pair{hier, &arbeit}, std::pair{system, &sys}})
        for (const QString& name : liste) {
            if (name.endsWith(QStringLiteral(".BMP"))) {
                Streifen(verzeichnis->filePath(name), Qt::white);
            } else {
                // Vector files are created empty: only where they are found is checked.
                QFile datei(verzeichnis->filePath(name));
                QVERIFY(datei.open(QIODevice::WriteOnly));
            }
        }
    Tischzustand t;
    Kartenbilder bilder;
    QVERIFY(bilder.Laden(t, arbeit.path(), sys.path() + u'/'));
    // Expected places indexed by set number minus one.
    const QString orte[2] = {franzoesischIn, deutschIn};
    for (int satz : {1, 2}) {
        const QString& ort = orte[satz - 1];
        const QString& datei = bilder.Vektordatei[satz];
        if (ort.isEmpty())
            QVERIFY2(datei.isEmpty(), qPrintable(datei));
        else
            QVERIFY2(datei.startsWith((ort == QLatin1String("hier") ? arbeit : sys).path()), qPrintable(datei));
    }
}

void TischTest::ganzesSpielImFenster()
{
    // A whole game with the mouse in the real window, animation off.
    {
        // Written straight into the settings before the program starts; the QSettings object is
        // destroyed at the end of the block and writes its values then.
        QSettings roh(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VERO-Tolvarin"),
                      QStringLiteral("VERO-Tolvarin"));
        roh.setValue(QStringLiteral("Settings/Animation"), QStringLiteral("false"));
        roh.setValue(QStringLiteral("Settings/Willkommen"), QStringLiteral("0"));
        roh.setValue(QStringLiteral("Settings/Anfang"), QStringLiteral("1"));
    }
    Programm programm(std::make_unique<FesteWiedergabegeraete>(false));
    programm.fenster.Bildtakt = 0;
    programm.fenster.Zeitfaktor = 0.01;
    // Answers any dialog every 5 ms, such as the trump choice or a game's result, so the clicks
    // below are never blocked by one.
    QTimer boxen;
    connect(&boxen, &QTimer::timeout, &DialogBeantworten);
    boxen.start(5);
    programm.Starten();
    Tischzustand& t = programm.tisch;
    QCOMPARE(programm.fenster.windowTitle(), QStringLiteral("VERO-Tolvarin [1. Spiel]"));
    int klicks = 0;
    // Plays by clicking the first allowed human card; the cap of 40 clicks ends the loop should
    // the game not finish, and exactly 16 clicks are expected.
    while (t.SpielNr == 1 && klicks < 40) {
        QCOMPARE(t.AmZug, MENSCH);
        int slot = 0;
        for (int s = 1; s <= 32 && !slot; ++s)
            if (t.Besitzer[s] == MENSCH && KarteErlaubt(t, s))
                slot = s;
        QVERIFY(programm.fenster.Karte(slot)->isVisible());
        QTest::mouseClick(programm.fenster.Karte(slot), Qt::LeftButton);
        ++klicks;
    }
    QCOMPARE(klicks, 16);
    QCOMPARE(t.SpielNr, 2);
    // At least one point has been given out to either player after the first game.
    QCOMPARE(t.Gesamtpunkte[1] + t.Gesamtpunkte[2] >= 1, true);
    QCOMPARE(programm.fenster.windowTitle(), QStringLiteral("VERO-Tolvarin [2. Spiel]"));
    // The next game is dealt: every top card open on the table.
    int offen = 0;
    // Slots 17 to 32 hold the top cards; at least 15 must be visible once the second game is
    // dealt.
    for (int s = 17; s <= 32; ++s)
        offen += programm.fenster.Karte(s)->isVisible();
    QVERIFY(offen >= 15);
    boxen.stop();
}

QTEST_MAIN(TischTest)
#include "tst_tisch.moc"
