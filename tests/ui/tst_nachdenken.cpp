#include "KartenAnsicht.h"
#include "Programm.h"
#include "Regeln.h"
#include "Spieldatei.h"
#include "Symbolleiste.h"
#include "Tischanzeigen.h"
#include "Wiedergabegeraete.h"

#include "Dialogantwort.h"
#include "Tasten.h"

#include <QtTest>

#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <thread>

// The computer thinks on a worker thread while the table window lives on: a
// computation that runs until the script below lets it finish stands in for
// the searching player, right where the game flow asks for the computer's card.
class NachdenkenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fensterLebtWaehrendDesDenkens();
    void meisterSpieltGanzesSpiel();
    void beendenWaehrendDesDenkens_data();
    void beendenWaehrendDesDenkens();

private:
    std::unique_ptr<Programm> Neu();
    // Thinks once, at the computer's first card, and runs the script meanwhile.
    void BeimErstenZugDenken(Programm& p, std::function<void()> skript);

    QTemporaryDir einstellungen_;
    QTimer dialoge_;            // answers the trump dialog and the notices
    bool selbstAntworten_ = false;  // the script answers dialogs itself

    // The stand-in computation.
    std::atomic<bool> freigabe_{false};
    std::atomic<bool> rechnet_{false};
    std::atomic<bool> abbruchGesehen_{false};
    bool zurueck_ = false;  // Nachdenken returned
    int ergebnis_ = 0;
};

namespace {
constexpr int ERGEBNIS = 4711;

QSettings Roh()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VERO-Tolvarin"),
                     QStringLiteral("VERO-Tolvarin"));
}

// Counts the paint events the table's widgets get.
class Malzaehler : public QObject {
public:
    explicit Malzaehler(QWidget* fenster) : fenster_(fenster) { qApp->installEventFilter(this); }
    ~Malzaehler() override { qApp->removeEventFilter(this); }
    int anzahl = 0;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint)
            if (auto* w = qobject_cast<QWidget*>(objekt); w && w->window() == fenster_)
                ++anzahl;
        return false;
    }

private:
    QWidget* fenster_;
};

// Clicks a button of the open message box by its text, as the player does.
bool BoxKnopfKlicken(const QString& text)
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return false;
    for (QAbstractButton* knopf : box->buttons())
        if (knopf->text() == text) {
            QTest::mouseClick(knopf, Qt::LeftButton);
            return true;
        }
    return false;
}
}  // namespace

void NachdenkenTest::initTestCase()
{
    QVERIFY(einstellungen_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen_.path());
    connect(&dialoge_, &QTimer::timeout, this, [this] {
        if (!selbstAntworten_)
            DialogBeantworten();
    });
}

void NachdenkenTest::init()
{
    QSettings roh = Roh();
    roh.clear();
    QFile::remove(Spieldatei().Pfad());  // no game left from an earlier case
    roh.setValue(QStringLiteral("Settings/Animation"), QStringLiteral("false"));
    roh.setValue(QStringLiteral("Settings/Willkommen"), QStringLiteral("0"));
    // The computer is Vorhand: it names trump and thinks about its first card.
    roh.setValue(QStringLiteral("Settings/Anfang"), QStringLiteral("2"));
    // Notices wait for their OK, so that the Esc of the boss key is not taken for one.
    roh.setValue(QStringLiteral("Settings/OK"), QStringLiteral("-1"));
    selbstAntworten_ = false;
    freigabe_ = false;
    rechnet_ = false;
    abbruchGesehen_ = false;
    zurueck_ = false;
    ergebnis_ = 0;
    dialoge_.start(5);
}

void NachdenkenTest::cleanup()
{
    freigabe_ = true;
    dialoge_.stop();
}

std::unique_ptr<Programm> NachdenkenTest::Neu()
{
    auto programm = std::make_unique<Programm>(std::make_unique<FesteWiedergabegeraete>(false));
    programm->fenster.Bildtakt = 0;
    programm->fenster.Zeitfaktor = 0.01;
    programm->fenster.SystemOrdner = QStringLiteral(VERO_KARTENBILDER "/");
    return programm;
}

void NachdenkenTest::BeimErstenZugDenken(Programm& p, std::function<void()> skript)
{
    p.ablauf.VorEntscheidung = [this, &p, skript = std::move(skript)] {
        if (zurueck_ || rechnet_ || p.tisch.AmZug != COMPUTER)
            return;
        // The script runs inside the window's loop of Nachdenken.
        QTimer::singleShot(0, &p.fenster, [this, skript] {
            selbstAntworten_ = true;
            skript();
            selbstAntworten_ = false;
            // Whatever the script found, the computation ends now.
            freigabe_ = true;
        });
        ergebnis_ = p.fenster.Nachdenken([this](const std::atomic<bool>& abbrechen) {
            rechnet_ = true;
            // Small steps, polling the flag as a search does; 30 s at most.
            for (int i = 0; i < 15000 && !freigabe_ && !abbrechen; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            abbruchGesehen_ = abbrechen.load();
            rechnet_ = false;
            return ERGEBNIS;
        });
        zurueck_ = true;
    };
}

void NachdenkenTest::fensterLebtWaehrendDesDenkens()
{
    auto p = Neu();
    TischFenster& f = p->fenster;
    Tischzustand& t = p->tisch;
    Malzaehler maler(&f);
    QString zustandVorher;
    bool durch = false;
    BeimErstenZugDenken(*p, [&] {
        QVERIFY(f.Denkt());
        QTRY_VERIFY(rechnet_);
        Statusanzeige* status = f.StatuszeileWidget();
        // After a moment the status line says that the computer thinks; the
        // pointer stays the flow's.
        QTRY_COMPARE(status->text(), QStringLiteral("Computer überlegt …"));
        QCOMPARE(f.cursor().shape(), Qt::WaitCursor);
        // The window paints meanwhile.
        QTRY_VERIFY(maler.anzahl > 0);

        // A larger window lays the table out anew.
        const QPoint karteVorher = f.Karte(16)->pos();
        const QRect statusVorher = status->geometry();
        maler.anzahl = 0;
        f.resize(1400, 1000);
        QTRY_VERIFY(f.Skala() > 1);
        QVERIFY(f.Karte(16)->pos() != karteVorher);
        QVERIFY(status->geometry() != statusVorher);
        QTRY_VERIFY(maler.anzahl > 0);

        // The boss key hides the game, and it comes back with its caption.
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        const QString titel = f.windowTitle();
        TasteDruecken(&f, Qt::Key_Escape);
        QCOMPARE(f.windowTitle(), QStringLiteral("Unbenannt - Editor"));
        QTRY_VERIFY(f.isMinimized());
        f.showNormal();
        QTRY_COMPARE(f.windowTitle(), titel);
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));

        // The options open with Ctrl+O; the player chooses "Meister" and OK.
        bool optionenGesehen = false;
        QTimer::singleShot(50, &f, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || dialog->objectName() != QStringLiteral("frmOptionen"))
                return;
            optionenGesehen = true;
            // On the button's indicator, where the player clicks.
            auto* meister = dialog->findChild<QRadioButton*>(QStringLiteral("optSpielstärke3"));
            QStyleOptionButton option;
            option.initFrom(meister);
            const QRect zeichen = meister->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, meister);
            QTest::mouseClick(meister, Qt::LeftButton, {}, zeichen.center());
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
        });
        TasteDruecken(&f, Qt::Key_O, Qt::ControlModifier);
        QVERIFY(optionenGesehen);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(t.Einst.Staerke, 3);

        // All of it happened while the computation ran, and the status line
        // still says so.
        QVERIFY(rechnet_);
        QCOMPARE(status->text(), QStringLiteral("Computer überlegt …"));
        durch = true;
    });
    p->Starten();
    QVERIFY(durch);
    QVERIFY(zurueck_);
    QCOMPARE(ergebnis_, ERGEBNIS);
    QVERIFY(!abbruchGesehen_);
    QVERIFY(!f.Denkt());
    // The computer has played its first card; the status line shows the game's state again.
    QCOMPARE(t.AmZug, MENSCH);
    QCOMPARE(t.KartenImStich, 1);
    const QString status = f.StatuszeileWidget()->text();
    QVERIFY2(!status.isEmpty() && !status.contains(QStringLiteral("überlegt")), qPrintable(status));
}

void NachdenkenTest::meisterSpieltGanzesSpiel()
{
    // A whole game against "Meister" through the window: every card is legal.
    Roh().setValue(QStringLiteral("Settings/Staerke"), QStringLiteral("3"));
    Roh().setValue(QStringLiteral("Settings/Anfang"), QStringLiteral("3"));
    auto p = Neu();
    Tischzustand& t = p->tisch;
    QStringList fehler;
    int karten[3] = {};
    p->ablauf.VorKarteSpielen = [&](int slot) {
        if (t.SpielNr != 1)
            return;
        if (t.Besitzer[slot] != t.AmZug || !KarteErlaubt(t, slot))
            fehler << QStringLiteral("Spieler %1 spielt Platz %2").arg(t.AmZug).arg(slot);
        ++karten[t.AmZug];
    };
    p->Starten();
    QCOMPARE(t.Einst.Staerke, 3);
    int klicks = 0;
    while (t.SpielNr == 1 && ++klicks < 40) {
        QVERIFY2(InvariantenPruefen(t).empty(), InvariantenPruefen(t).c_str());
        QTRY_COMPARE(t.AmZug, MENSCH);
        int slot = 0;
        for (int s = 1; s <= 32 && !slot; ++s)
            if (t.Besitzer[s] == MENSCH && KarteErlaubt(t, s))
                slot = s;
        QVERIFY(slot);
        QTest::mouseClick(p->fenster.Karte(slot), Qt::LeftButton);
    }
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
    QCOMPARE(t.SpielNr, 2);
    QCOMPARE(karten[MENSCH], 16);
    QCOMPARE(karten[COMPUTER], 16);
}

void NachdenkenTest::beendenWaehrendDesDenkens_data()
{
    QTest::addColumn<QString>("weg");
    QTest::newRow("Programm beenden (F4)") << "F4";
    QTest::newRow("Fenster schließen") << "schliessen";
    QTest::newRow("Abmelden") << "abmelden";
}

void NachdenkenTest::beendenWaehrendDesDenkens()
{
    // The program runs as it does from main(); quitting while the computer
    // thinks stops the computation, Nachdenken returns, the computer plays no
    // card and the program's loop ends.
    QFETCH(QString, weg);
    auto p = Neu();
    TischFenster& f = p->fenster;
    Tischzustand& t = p->tisch;
    bool gefragt = false;
    BeimErstenZugDenken(*p, [&] {
        QTRY_VERIFY(rechnet_);
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // The quit question is answered "&Ja".
        QTimer ja;
        connect(&ja, &QTimer::timeout, &f, [&] { gefragt = gefragt || BoxKnopfKlicken(QStringLiteral("&Ja")); });
        ja.start(5);
        if (weg == QStringLiteral("F4")) {
            TasteDruecken(&f, Qt::Key_F4);
        } else if (weg == QStringLiteral("schliessen")) {
            f.close();
        } else {
            // Logging out: the session asks the application to quit.
            QEvent ende(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &ende);
        }
    });
    QTimer::singleShot(0, &f, [&] { p->Starten(); });
    const int rc = QCoreApplication::exec();
    QCOMPARE(rc, 0);
    QVERIFY(gefragt);
    QVERIFY(zurueck_);
    QVERIFY(abbruchGesehen_);
    QVERIFY(!rechnet_);
    QVERIFY(p->ablauf.Beendet);
    QVERIFY(!f.Denkt());
    QCOMPARE(t.KartenImStich, 0);
    QCOMPARE(t.StichNr, 0);
    p.reset();
}

QTEST_MAIN(NachdenkenTest)
#include "tst_nachdenken.moc"
