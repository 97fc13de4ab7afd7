#include "Programm.h"
#include "Statistikdatei.h"
#include "Statistikdialog.h"
#include "Wiedergabegeraete.h"

#include "Dialogantwort.h"
#include "Tasten.h"

#include <QtTest>

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <deque>

// The statistics in the real window: the dialog opened from the menu, its
// figures, the reset question, the file beside the settings, and the chart.
class StatistikdialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dialogAusDemMenue();
    void spielUndBeendenImFenster();
    void grafik_data();
    void grafik();
    void dateiMitMuell();

private:
    std::unique_ptr<Programm> Starten();
    // Runs the next step for the modal widget it expects, once that is the active one.
    void Schritt();

    QTemporaryDir einstellungen_;
    bool schritte_ = false;
    std::deque<std::pair<QString, std::function<void(QWidget*)>>> folge_;
};

namespace {
QSettings Benutzereinstellungen()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VERO-Tolvarin"),
                     QStringLiteral("VERO-Tolvarin"));
}

// The text of a figure: the row named zeile below the heading gruppe, in column spalte.
QString Zelle(QWidget* dialog, const QString& gruppe, const QString& zeile, const QString& spalte)
{
    auto* tabelle = dialog->findChild<QTableWidget*>(QStringLiteral("tabZahlen"));
    if (!tabelle)
        return QStringLiteral("(keine Tabelle)");
    int s = -1;
    for (int c = 0; c < tabelle->columnCount(); ++c)
        if (tabelle->horizontalHeaderItem(c) && tabelle->horizontalHeaderItem(c)->text() == spalte)
            s = c;
    bool inGruppe = false;
    for (int r = 0; r < tabelle->rowCount() && s >= 0; ++r) {
        const QString name = tabelle->item(r, 0)->text().trimmed();
        if (tabelle->columnSpan(r, 0) > 1)
            inGruppe = name == gruppe;
        else if (inGruppe && name == zeile)
            return tabelle->item(r, s)->text();
    }
    return QStringLiteral("(nicht gefunden)");
}

// How many pixels of the picture have the colour exactly.
int Pixel(const QImage& bild, const QColor& farbe, int* oben = nullptr, int* unten = nullptr)
{
    int anzahl = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y).rgb() == farbe.rgb()) {
                if (oben && anzahl == 0)
                    *oben = y;
                if (unten)
                    *unten = y;
                ++anzahl;
            }
    return anzahl;
}

Statistik Beispiel()
{
    Statistik s;
    Staerkezahlen& profi = s.Staerke[PROFI];
    profi.SpieleGewonnen = 3;
    profi.SpieleVerloren = 1;
    profi.AugenMensch = 250;
    profi.AugenComputer = 230;
    profi.PunkteMensch = 7;
    profi.PunkteComputer = 2;
    profi.PartienGewonnen = 1;
    profi.BestePartieMensch = 30;
    profi.BestePartieComputer = 12;
    profi.LaengsteSerie = 2;
    profi.Serie = 1;
    Staerkezahlen& meister = s.Staerke[MEISTER];
    meister.SpieleVerloren = 2;
    meister.SchwarzGegen = 1;
    meister.AugenMensch = 60;
    meister.AugenComputer = 180;
    meister.PunkteComputer = 6;
    meister.PartienAbgebrochen = 1;
    s.LaengsteSerie = 2;
    s.Verlauf = {{PROFI, 2, 0, "2025-03-01"}, {PROFI, 3, 0, ""}, {PROFI, 0, 2, ""},
                 {PROFI, 2, 0, ""},           {MEISTER, 0, 4, ""}, {MEISTER, 0, 2, ""}};
    return s;
}
}  // namespace

void StatistikdialogTest::initTestCase()
{
    QVERIFY(einstellungen_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen_.path());
}

void StatistikdialogTest::init()
{
    QSettings roh = Benutzereinstellungen();
    roh.clear();
    roh.setValue(QStringLiteral("Settings/Animation"), QStringLiteral("0"));
    roh.setValue(QStringLiteral("Settings/Willkommen"), QStringLiteral("0"));
    roh.setValue(QStringLiteral("Settings/Anfang"), QStringLiteral("1"));
    roh.sync();
    QFile::remove(Statistikdatei::StandardPfad());
    folge_.clear();
    schritte_ = true;
    Schritt();
}

void StatistikdialogTest::cleanup()
{
    schritte_ = false;
    QVERIFY2(folge_.empty(), "a dialog that was expected did not come");
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
}

std::unique_ptr<Programm> StatistikdialogTest::Starten()
{
    auto programm = std::make_unique<Programm>(std::make_unique<FesteWiedergabegeraete>(false));
    programm->fenster.Bildtakt = 0;
    programm->fenster.Zeitfaktor = 0.01;
    programm->fenster.SystemOrdner = QStringLiteral(VERO_KARTENBILDER "/");
    programm->Starten();
    // Shortcuts reach the active window only.
    programm->fenster.activateWindow();
    if (!QTest::qWaitForWindowActive(&programm->fenster))
        qWarning("the table window did not become active");
    return programm;
}

void StatistikdialogTest::Schritt()
{
    if (!schritte_)
        return;
    // A new single shot each time: it also fires while a step waits in a
    // dialog it opened, where a repeating timer would not fire again.
    QTimer::singleShot(5, this, &StatistikdialogTest::Schritt);
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog)
        return;
    const QString art = qobject_cast<QMessageBox*>(dialog) ? QStringLiteral("QMessageBox") : dialog->objectName();
    if (!folge_.empty() && folge_.front().first == art) {
        // Taken off first: the step may open a dialog that the next step answers meanwhile.
        const auto aktion = folge_.front().second;
        folge_.pop_front();
        aktion(dialog);
        return;
    }
    // Every other dialog (the trump choice, a game's result) as a player answers it at once.
    DialogBeantworten();
}

void StatistikdialogTest::dialogAusDemMenue()
{
    const Statistik beispiel = Beispiel();
    QVERIFY(Statistikdatei().Speichern(beispiel));
    auto p = Starten();
    Statistikdatei datei;

    auto antwort = [](const char* knopf) {
        return [knopf](QWidget* w) {
            auto* box = static_cast<QMessageBox*>(w);
            QCOMPARE(box->text(), QStringLiteral("Möchtest Du die Statistik wirklich zurücksetzen?"));
            // Enter does not throw the statistics away.
            QCOMPARE(box->defaultButton()->text(), QStringLiteral("&Nein"));
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QLatin1String(knopf))
                    QTest::mouseClick(b, Qt::LeftButton);
        };
    };
    bool gesehen = false;
    folge_.push_back({QStringLiteral("Statistikdialog"), [&](QWidget* dialog) {
        gesehen = true;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("VERO-Tolvarin - Statistik"));
        QCOMPARE(Zelle(dialog, "Spiele", "Gespielt", "Profi"), QStringLiteral("4"));
        QCOMPARE(Zelle(dialog, "Spiele", "Gespielt", "Meister"), QStringLiteral("2"));
        QCOMPARE(Zelle(dialog, "Spiele", "Gespielt", "Gesamt"), QStringLiteral("6"));
        QCOMPARE(Zelle(dialog, "Spiele", "Gespielt", "Anfänger"), QStringLiteral("0"));
        QCOMPARE(Zelle(dialog, "Spiele", "Schwarz gegen Dich", "Meister"), QStringLiteral("1"));
        QCOMPARE(Zelle(dialog, "Spiele", "Längste Siegesserie", "Gesamt"), QStringLiteral("2"));
        QCOMPARE(Zelle(dialog, "Partien", "Gespielt", "Gesamt"), QStringLiteral("2"));
        QCOMPARE(Zelle(dialog, "Partien", "Abgebrochen", "Meister"), QStringLiteral("1"));
        QCOMPARE(Zelle(dialog, "Partien", "Bestes Ergebnis", "Profi"), QStringLiteral("30 : 12"));
        QCOMPARE(Zelle(dialog, "Partien", "Bestes Ergebnis", "Meister"), QStringLiteral("–"));
        QCOMPARE(Zelle(dialog, "Partien", "Bestes Ergebnis", "Gesamt"), QStringLiteral("30 : 12"));
        QCOMPARE(Zelle(dialog, "Durchschnitt je Spiel", "Augen – Du", "Profi"), QStringLiteral("62,5"));
        QCOMPARE(Zelle(dialog, "Durchschnitt je Spiel", "Augen – Computer", "Gesamt"), QStringLiteral("68,3"));
        QCOMPARE(Zelle(dialog, "Durchschnitt je Spiel", "Punkte – Du", "Einsteiger"), QStringLiteral("–"));
        auto* verlauf = dialog->findChild<QWidget*>(QStringLiteral("picVerlauf"));
        QVERIFY(verlauf && verlauf->isVisible());
        QVERIFY(Pixel(verlauf->grab().toImage(), Punkteverlauf::MenschFarbe) > 0);
        auto* zuruecksetzen = dialog->findChild<QPushButton*>(QStringLiteral("cmdZuruecksetzen"));
        QVERIFY(zuruecksetzen);

        // "Nein" keeps everything, shown and stored.
        QTest::mouseClick(zuruecksetzen, Qt::LeftButton);
        QCOMPARE(Zelle(dialog, "Spiele", "Gespielt", "Gesamt"), QStringLiteral("6"));
        QVERIFY(datei.Laden() == beispiel);
        QVERIFY(p->statistik == beispiel);

        // "Ja" clears the table, the chart and the file.
        QTest::mouseClick(zuruecksetzen, Qt::LeftButton);
        QCOMPARE(Zelle(dialog, "Spiele", "Gespielt", "Gesamt"), QStringLiteral("0"));
        QCOMPARE(Zelle(dialog, "Partien", "Bestes Ergebnis", "Profi"), QStringLiteral("–"));
        QCOMPARE(Pixel(verlauf->grab().toImage(), Punkteverlauf::MenschFarbe), 0);
        QVERIFY(datei.Laden() == Statistik{});
        QVERIFY(p->statistik == Statistik{});
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdSchliessen")), Qt::LeftButton);
    }});
    folge_.push_back({QStringLiteral("QMessageBox"), antwort("&Nein")});
    folge_.push_back({QStringLiteral("QMessageBox"), antwort("&Ja")});

    // As a player: "&Spiel" in the menu bar, then "&Statistik...".
    QMenuBar* leiste = p->fenster.menuBar();
    QAction* spiel = leiste->actions().first();
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->actionGeometry(spiel).center());
    QMenu* menue = spiel->menu();
    QTRY_VERIFY(menue->isVisible());
    auto* eintrag = p->fenster.findChild<QAction*>(QStringLiteral("m_statistik"));
    QVERIFY(eintrag);
    QCOMPARE(eintrag->text(), QStringLiteral("&Statistik..."));
    QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(eintrag).center());
    QTRY_VERIFY(gesehen);
}

void StatistikdialogTest::spielUndBeendenImFenster()
{
    // The program counts what happens at its table and stores it at once: a
    // game given up with F3, then quitting with F4 in the running match.
    {
        auto p = Starten();
        QCOMPARE(p->tisch.AmZug, MENSCH);
        TasteDruecken(&p->fenster, Qt::Key_F3);
        QTRY_COMPARE(p->tisch.SpielNr, 2);
        Statistik s = Statistikdatei().Laden();
        QCOMPARE(s.Staerke[PROFI].SpieleVerloren, std::int64_t(1));
        QCOMPARE(s.Staerke[PROFI].SchwarzGegen, std::int64_t(1));
        QCOMPARE(s.Verlauf.size(), std::size_t(1));
        QCOMPARE(s.Staerke[PROFI].PartienAbgebrochen, std::int64_t(0));

        // After the result dialog the table is the active window again.
        p->fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&p->fenster));
        TasteDruecken(&p->fenster, Qt::Key_F4);  // Yes is the default answer
        QVERIFY(p->ablauf.Beendet);
        s = Statistikdatei().Laden();
        QCOMPARE(s.Staerke[PROFI].PartienAbgebrochen, std::int64_t(1));
        QVERIFY(s.Offen);
    }
    // Quitting ended the application's event loop, after which no event loop
    // would run any more; the application's own loop, run once, lifts that.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();

    // The next start continues the match: it is no longer abandoned.
    QSettings roh = Benutzereinstellungen();
    roh.setValue(QStringLiteral("Settings/Willkommen"), QStringLiteral("-1"));
    roh.sync();
    folge_.push_back({QStringLiteral("frmStart"), [](QWidget* start) {
        QTest::mouseClick(start->findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    }});
    auto p = Starten();
    QVERIFY(folge_.empty());
    QCOMPARE(p->tisch.Gesamtpunkte[2], 4);
    const Statistik s = Statistikdatei().Laden();
    QCOMPARE(s.Staerke[PROFI].PartienAbgebrochen, std::int64_t(0));
    QVERIFY(!s.Offen);
    QCOMPARE(s.Staerke[PROFI].SpieleVerloren, std::int64_t(1));
}

void StatistikdialogTest::grafik_data()
{
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<int>("spiele");
    for (const QSize groesse : {QSize(6, 4), QSize(160, 90), QSize(520, 200), QSize(1900, 1000)}) {
        const QByteArray name = QByteArray::number(groesse.width()) + 'x' + QByteArray::number(groesse.height());
        QTest::newRow(name + " leer") << groesse << 0;
        QTest::newRow(name + " 7 Spiele") << groesse << 7;
        QTest::newRow(name + " 50 Spiele") << groesse << 50;
    }
}

void StatistikdialogTest::grafik()
{
    // The human's points go up, the computer's down, at every size; an empty
    // chart shows no bars.
    QFETCH(QSize, groesse);
    QFETCH(int, spiele);
    std::deque<Verlaufseintrag> verlauf;
    for (int i = 0; i < spiele; ++i)
        verlauf.push_back({i % 4, i % 3 == 0 ? 0 : 2 + i % 5, i % 3 == 0 ? 3 + i % 2 : i % 7 == 1, ""});
    Punkteverlauf bild;
    bild.Setzen(verlauf, QStringLiteral("Computer"));
    bild.resize(groesse);
    const QImage gemalt = bild.grab().toImage();
    QCOMPARE(gemalt.size(), groesse);
    const int mensch = Pixel(gemalt, Punkteverlauf::MenschFarbe);
    const int computer = Pixel(gemalt, Punkteverlauf::ComputerFarbe);
    if (spiele == 0) {
        QCOMPARE(mensch + computer, 0);
        return;
    }
    // Below the smallest size the dialog gives it, it only has to paint.
    if (groesse.width() < bild.minimumSizeHint().width())
        return;
    QVERIFY(mensch > 0);
    QVERIFY(computer > 0);
    // Among the bars (the legend lies outside them) every human bar ends
    // above where the first computer bar begins.
    const QImage balken = gemalt.copy(bild.Zeichenflaeche().toAlignedRect());
    int menschOben = -1, menschUnten = -1, computerOben = -1, computerUnten = -1;
    QVERIFY(Pixel(balken, Punkteverlauf::MenschFarbe, &menschOben, &menschUnten) > 0);
    QVERIFY(Pixel(balken, Punkteverlauf::ComputerFarbe, &computerOben, &computerUnten) > 0);
    QVERIFY2(menschUnten < computerOben,
             qPrintable(QStringLiteral("human down to %1, computer from %2").arg(menschUnten).arg(computerOben)));
}

void StatistikdialogTest::dateiMitMuell()
{
    // Beside the settings file; a damaged file reads as empty and is written over.
    QCOMPARE(QFileInfo(Statistikdatei::StandardPfad()).absolutePath(), QFileInfo(Benutzereinstellungen().fileName()).absolutePath());
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("Statistik.conf"));
    QFile muell(pfad);
    QVERIFY(muell.open(QIODevice::WriteOnly));
    muell.write(QByteArray("\x00\xff[Profi\n=\n\\\\\"=\"\n[[[]]]\x01SpieleGewonnen=1e9\n", 40));
    muell.close();
    Statistikdatei datei(pfad);
    QVERIFY(datei.Laden() == Statistik{});
    QVERIFY(datei.Speichern(Beispiel()));
    QVERIFY(Statistikdatei(pfad).Laden() == Beispiel());
}

QTEST_MAIN(StatistikdialogTest)
#include "tst_statistikdialog.moc"
