#include "KartenAnsicht.h"
#include "Programm.h"
#include "Regeln.h"
#include "Spieldatei.h"
#include "Spielstand.h"
#include "Wiedergabegeraete.h"

#include "Dialogantwort.h"
#include "Tasten.h"

#include <QtTest>

#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>

// A game left in the middle of a trick, three ways (F4, the close box, the
// session ending), and "Fortsetzen" at the next start: the same table, the
// same strength, and the game plays on to its end.
class FortsetzenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void verlassenUndFortsetzen_data();
    void verlassenUndFortsetzen();
    void beschaedigtesSpiel();
    void ohneStartfenster();

private:
    void weiterspielen(Programm& programm, const QStringList& vorher, const Tischzustand& gelassen);
    // Runs a program's script inside the application's loop, as main() does;
    // the loop ends when the script has run (or the program quits in it).
    static int Laufen(const std::function<void()>& skript)
    {
        QTimer::singleShot(0, qApp, [skript] {
            skript();
            QCoreApplication::exit(QTest::currentTestFailed() ? 1 : 0);
        });
        return QCoreApplication::exec();
    }
    QSettings Roh() const
    {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VERO-Tolvarin"),
                         QStringLiteral("VERO-Tolvarin"));
    }
    std::unique_ptr<Programm> Neu() const
    {
        auto programm = std::make_unique<Programm>(std::make_unique<FesteWiedergabegeraete>(false));
        programm->fenster.Bildtakt = 0;
        programm->fenster.Zeitfaktor = 0.005;
        programm->fenster.SystemOrdner = QStringLiteral(VERO_KARTENBILDER "/");
        return programm;
    }

    QTemporaryDir einstellungen_;
    QTimer dialoge_;
    QString startknopf_;
    QString frage_;          // the text of the last question box answered
    QString meldung_;        // the text of the last message box answered
};

namespace {

// What the player sees of a game: every card view with its picture, the trick
// places, Augen, totals and the caption.
struct Anblick {
    QStringList teile;
    explicit Anblick(TischFenster& f)
    {
        for (int slot = 1; slot <= 32; ++slot) {
            // A card that is not shown keeps whatever picture it had last.
            const Bild b = f.Karte(slot)->isVisible() ? f.Karte(slot)->Bild().Motiv() : Bild::LeererPlatz();
            teile << QStringLiteral("%1:%2:%3:%4").arg(slot).arg(f.Karte(slot)->isVisible()).arg(int(b.art)).arg(b.nummer);
        }
        for (int spieler = 1; spieler <= 2; ++spieler) {
            const Bild& b = f.Ablage(spieler)->Bild().Motiv();
            teile << QStringLiteral("Ablage%1:%2:%3").arg(spieler).arg(int(b.art)).arg(b.nummer);
        }
        for (const char* name : {"spielerbez2", "spielerbez3", "labGesamt1", "labGesamt2"})
            teile << f.findChild<QLabel*>(QString::fromLatin1(name))->text();
        teile << f.windowTitle();
    }
};

// The human plays his first allowed card by clicking it.
void KarteKlicken(Programm& p)
{
    for (int slot = 1; slot <= 32; ++slot)
        if (p.tisch.Besitzer[slot] == MENSCH && KarteErlaubt(p.tisch, slot)) {
            QTest::mouseClick(p.fenster.Karte(slot), Qt::LeftButton);
            return;
        }
    QFAIL("keine Karte spielbar");
}

}  // namespace

void FortsetzenTest::initTestCase()
{
    QVERIFY(einstellungen_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen_.path());
    // Message boxes: the quit question is answered "&Ja" and read; the start
    // screen takes the button of the test; everything else its default.
    connect(&dialoge_, &QTimer::timeout, this, [this] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            for (QAbstractButton* knopf : box->buttons())
                if (knopf->text() == QStringLiteral("&Ja")) {
                    frage_ = box->text();
                    QTest::mouseClick(knopf, Qt::LeftButton);
                    return;
                }
            meldung_ = box->text();
        }
        if (dialog->objectName() == QStringLiteral("frmStart")) {
            dialog->findChild<QPushButton*>(startknopf_)->click();
            return;
        }
        DialogBeantworten();
    });
}

void FortsetzenTest::init()
{
    QSettings roh = Roh();
    roh.clear();
    roh.setValue(QStringLiteral("Settings/Animation"), QStringLiteral("0"));
    roh.setValue(QStringLiteral("Settings/Anfang"), QStringLiteral("2"));  // the computer leads the first trick
    roh.setValue(QStringLiteral("Settings/Staerke"), QStringLiteral("1"));
    roh.sync();
    QFile::remove(Spieldatei().Pfad());
    frage_.clear();
    meldung_.clear();
    dialoge_.start(5);
}

void FortsetzenTest::verlassenUndFortsetzen_data()
{
    QTest::addColumn<QString>("weg");
    QTest::newRow("Programm beenden (F4)") << "F4";
    QTest::newRow("Fenster schließen") << "schliessen";
    QTest::newRow("Abmelden") << "abmelden";
}

void FortsetzenTest::verlassenUndFortsetzen()
{
    QFETCH(QString, weg);
    QStringList vorher;
    Tischzustand gelassen;
    {
        // The first run: a new match, two tricks and the computer's lead of the
        // third, then the player leaves while the card lies in the trick.
        startknopf_ = QStringLiteral("Command1");
        auto p = Neu();
        TischFenster& f = p->fenster;
        auto verlassen = [&] {
            p->Starten();
            for (int klicks = 0; klicks < 20 && !(p->tisch.StichNr >= 2 && p->tisch.KartenImStich == 1); ++klicks)
                KarteKlicken(*p);
            QCOMPARE(p->tisch.AmZug, static_cast<std::int16_t>(MENSCH));
            QCOMPARE(p->tisch.KartenImStich, static_cast<std::int16_t>(1));
            QVERIFY(p->ablauf.SpielGehalten());
            vorher = Anblick(f).teile;
            gelassen = p->tisch;
            f.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&f));
            if (weg == QStringLiteral("F4")) {
                TasteDruecken(&f, Qt::Key_F4);
            } else if (weg == QStringLiteral("schliessen")) {
                f.close();
            } else {
                // Logging out: the session asks the application to quit.
                QEvent ende(QEvent::Quit);
                QCoreApplication::sendEvent(qApp, &ende);
            }
        };
        QCOMPARE(Laufen(verlassen), 0);
        QVERIFY(p->ablauf.Beendet);
        QCOMPARE(frage_, QStringLiteral("Möchtest Du VERO-Tolvarin wirklich beenden?\n\nDas laufende Spiel bleibt "
                                        "gespeichert und geht beim nächsten Start mit „Fortsetzen“ weiter."));
    }
    QVERIFY(QFile::exists(Spieldatei().Pfad()));

    // The next run, with another strength chosen meanwhile: "Fortsetzen".
    Roh().setValue(QStringLiteral("Settings/Staerke"), QStringLiteral("3"));
    startknopf_ = QStringLiteral("Command3");
    auto p = Neu();
    QCOMPARE(Laufen([&] { weiterspielen(*p, vorher, gelassen); }), 0);
    p.reset();
    dialoge_.stop();
}

void FortsetzenTest::weiterspielen(Programm& programm, const QStringList& vorher, const Tischzustand& gelassen)
{
    Programm* p = &programm;
    p->Starten();
    const Tischzustand& t = p->tisch;
    QCOMPARE(Anblick(p->fenster).teile, vorher);
    QCOMPARE(t.KartenNr, gelassen.KartenNr);
    QCOMPARE(t.KartenStatus, gelassen.KartenStatus);
    QCOMPARE(t.GeseheneLage, gelassen.GeseheneLage);
    QCOMPARE(t.StichAugen, gelassen.StichAugen);
    QCOMPARE(t.Trumpf, gelassen.Trumpf);
    QCOMPARE(t.Vorhand, gelassen.Vorhand);
    QCOMPARE(t.AmZug, static_cast<std::int16_t>(MENSCH));
    QCOMPARE(t.Einst.Staerke, static_cast<std::int16_t>(1));
    QVERIFY(meldung_.isEmpty());
    // The game plays on to its end and counts into the match.
    for (int klicks = 0; klicks < 20 && t.SpielNr == 1; ++klicks)
        KarteKlicken(*p);
    QCOMPARE(t.SpielNr, 2);
    QCOMPARE(Roh().value(QStringLiteral("Settings/SpielNr")).toInt(), 1);
    QVERIFY(t.Gesamtpunkte[1] + t.Gesamtpunkte[2] > 0);
}

void FortsetzenTest::beschaedigtesSpiel()
{
    // A kept game cut short: the player is told, the match goes on from the
    // totals after its last finished game, and nothing crashes.
    {
        QFile datei(Spieldatei().Pfad());
        QVERIFY(QDir().mkpath(QFileInfo(datei).absolutePath()));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(QByteArray(SPIELSTAND_KOPF) + "\nVersion=1\nSpielNr=4\nPunk");
    }
    QSettings roh = Roh();
    roh.setValue(QStringLiteral("Settings/Punkte1"), QStringLiteral("12"));
    roh.setValue(QStringLiteral("Settings/Punkte2"), QStringLiteral("7"));
    roh.setValue(QStringLiteral("Settings/SpielNr"), QStringLiteral("4"));
    roh.setValue(QStringLiteral("Settings/Vorhand"), QStringLiteral("2"));
    roh.sync();
    startknopf_ = QStringLiteral("Command3");
    auto p = Neu();
    QCOMPARE(Laufen([&] { p->Starten(); }), 0);
    QVERIFY2(meldung_.startsWith(QStringLiteral("Das gespeicherte Spiel kann nicht fortgesetzt werden: die Datei ist "
                                                "unvollständig.")),
             qPrintable(meldung_));
    QCOMPARE(p->tisch.Gesamtpunkte[1], 12);
    QCOMPARE(p->tisch.Gesamtpunkte[2], 7);
    QCOMPARE(p->tisch.SpielNr, 5);
    QCOMPARE(p->tisch.Vorhand, static_cast<std::int16_t>(MENSCH));
    // The new game is kept; the damaged one lies beside it.
    QVERIFY(QFile::exists(Spieldatei().Pfad()));
    QVERIFY(QFile::exists(QFileInfo(Spieldatei().Pfad()).absolutePath() + QStringLiteral("/LaufendesSpiel.beschaedigt.txt")));
    p.reset();
    dialoge_.stop();
}

void FortsetzenTest::ohneStartfenster()
{
    // Without the start screen the program goes straight into play: a game
    // left in progress goes on by itself, and the quit question says so.
    Roh().setValue(QStringLiteral("Settings/Willkommen"), QStringLiteral("0"));
    Feld<std::int16_t, 1, 32> karten;
    {
        auto p = Neu();
        QCOMPARE(Laufen([&] {
                     p->Starten();
                     KarteKlicken(*p);
                     karten = p->tisch.KartenNr;
                     p->fenster.activateWindow();
                     QVERIFY(QTest::qWaitForWindowActive(&p->fenster));
                     TasteDruecken(&p->fenster, Qt::Key_F4);
                 }),
                 0);
        QCOMPARE(frage_, QStringLiteral("Möchtest Du VERO-Tolvarin wirklich beenden?\n\nDas laufende Spiel bleibt "
                                        "gespeichert und geht beim nächsten Start weiter."));
    }
    auto p = Neu();
    QCOMPARE(Laufen([&] { p->Starten(); }), 0);
    QCOMPARE(p->tisch.KartenNr, karten);
    QCOMPARE(p->tisch.SpielNr, 1);
    QCOMPARE(p->tisch.StichNr, 1);
    p.reset();
    dialoge_.stop();
}

QTEST_MAIN(FortsetzenTest)
#include "tst_fortsetzen.moc"
