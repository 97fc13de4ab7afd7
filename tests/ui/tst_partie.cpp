/*
 * Plays one whole match against the program through its real window and then restarts the program
 * twice to check what it resumes. A 5 ms timer drives Antworten, which answers whatever modal
 * dialog is open. It also records the final dialog's texts and compares the saved match state with
 * the live table. The test loop presses Ctrl+K and clicks the framed card until Antworten has seen
 * the final dialog. The match state it collects before leaving the first scope is what both
 * restarts are measured against.
 */
#include "KartenAnsicht.h"
#include "Programm.h"
#include "Regeln.h"
#include "Spieldatei.h"
#include "Wiedergabegeraete.h"

#include "Tasten.h"

#include <QtTest>

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

// A whole match through the real window, the way a player plays it: the start
// screen, the suggested card clicked on the table, the trump dialog's and the
// result dialogs' buttons, and one game shortened with F3.
class PartieTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void ganzePartieUndFortsetzen();

private:
    // Timer callback that answers the open modal dialog; the test depends on it for every dialog
    // that blocks the table.
    void Antworten();
    QSettings Speicher() const
    {
        // The organization and application names must be those the program saves under, or every
        // comparison with saved keys reads defaults.
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VERO-Tolvarin"),
                         QStringLiteral("VERO-Tolvarin"));
    }

    QTemporaryDir einstellungen_;
    Programm* programm_ = nullptr;
    QString startknopf_ = QStringLiteral("Command1");
    // Counts the per-game result dialogs answered via cmdWeiter.
    int zwischenergebnisse_ = 0;
    // Text of info1 in the final dialog; once set, it also ends the play loop.
    QString endtext_;
    QString endstaerke_;
    // Mismatches found inside Antworten, reported by the test body because a failed QVERIFY in a
    // timer slot would not stop the test.
    QStringList fehler_;
};

void PartieTest::initTestCase()
{
    QVERIFY(einstellungen_.isValid());
    // Points the user-scope native settings at the temporary directory before any QSettings object
    // is created.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen_.path());
    Speicher().clear();  // a first run: every option at its default
}

// Runs on every timer tick, also inside nested dialog event loops. It returns at once when no
// modal widget is open or no program is live. Cases are tried in order: start screen, card-choice
// dialog, game result, match result, then any default button. A dialog matching none of them is
// tried again on the next tick.
void PartieTest::Antworten()
{
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || !programm_)
        return;
    const Tischzustand& t = programm_->tisch;
    const QString name = dialog->objectName();
    auto knopf = [&](const char* objekt) { return dialog->findChild<QPushButton*>(QString::fromLatin1(objekt)); };
    // The start button is clicked only on frmStart. Which button is pressed depends on
    // startknopf_, changed to Command3 for the restarts.
    if (auto* start = dialog->findChild<QPushButton*>(startknopf_); start && name == QStringLiteral("frmStart")) {
        start->click();
        return;
    }
    // A dialog offering imgKnopf0 gets its first choice clicked, then cmdOK if that click enabled
    // it.
    if (auto* vorschlag = dialog->findChild<QWidget*>(QStringLiteral("imgKnopf0"))) {
        QTest::mouseClick(vorschlag, Qt::LeftButton);
        if (auto* ok = knopf("cmdOK"); ok && ok->isEnabled())
            ok->click();
        return;
    }
    if (auto* weiter = knopf("cmdWeiter")) {
        // After every game the match is saved.
        QSettings s = Speicher();
        // Each per-game result must already be saved: both totals, the game number and Vorhand
        // must equal the table's values.
        if (s.value(QStringLiteral("Settings/Punkte1")).toInt() != t.Gesamtpunkte[1] ||
            s.value(QStringLiteral("Settings/Punkte2")).toInt() != t.Gesamtpunkte[2] ||
            s.value(QStringLiteral("Settings/SpielNr")).toInt() != t.SpielNr ||
            s.value(QStringLiteral("Settings/Vorhand")).toInt() != t.Vorhand)
            fehler_ << QStringLiteral("gespeicherte Partie nach Spiel %1 falsch").arg(t.SpielNr);
        ++zwischenergebnisse_;
        weiter->click();
        return;
    }
    if (auto* neu = knopf("k_neu")) {
        if (auto* info = dialog->findChild<QLabel*>(QStringLiteral("info1")))
            endtext_ = info->text();
        // The strength label is read only when visible, so endstaerke_ stays empty otherwise and
        // the later comparison fails.
        if (auto* staerke = dialog->findChild<QLabel*>(QStringLiteral("labStaerke")); staerke && staerke->isVisible())
            endstaerke_ = staerke->text();
        QSettings s = Speicher();
        if (s.value(QStringLiteral("Settings/Punkte1")).toInt() != t.Gesamtpunkte[1] ||
            s.value(QStringLiteral("Settings/Punkte2")).toInt() != t.Gesamtpunkte[2])
            fehler_ << QStringLiteral("gespeicherte Partie am Ende falsch");
        neu->click();
        return;
    }
    // Fallback for confirmations such as the F3 question: the first visible, enabled default
    // button is clicked.
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->isDefault() && b->isVisible() && b->isEnabled()) {
            b->click();
            return;
        }
}

void PartieTest::ganzePartieUndFortsetzen()
{
    QTimer antworten;
    connect(&antworten, &QTimer::timeout, this, &PartieTest::Antworten);
    // The timer must run before Starten, since the start screen is already modal.
    antworten.start(5);

    long gesamt1 = 0, gesamt2 = 0, spielNr = 0;
    Feld<std::int16_t, 1, 32> kartenVorher;
    {
        Programm programm(std::make_unique<FesteWiedergabegeraete>(false));
        programm_ = &programm;
        // Bildtakt 0 and a small Zeitfaktor are set before Starten so the program's timed steps
        // run quickly.
        programm.fenster.Bildtakt = 0;
        programm.fenster.Zeitfaktor = 0.005;
        programm.fenster.SystemOrdner = QStringLiteral(VERO_KARTENBILDER "/");
        programm.Starten();
        // Shortcuts reach the active window only.
        programm.fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&programm.fenster));
        Tischzustand& t = programm.tisch;
        QCOMPARE(t.Einst.Punkte, 30);
        bool abgekuerzt = false;
        int schritte = 0;
        // Until the match result: each time the human is to act, ask for the
        // suggestion (Ctrl+K) and click the framed card.
        while (endtext_.isEmpty() && ++schritte < 2000) {
            // InvariantenPruefen returns an empty string while the table is consistent; it is
            // called a second time only to build the message.
            QVERIFY2(InvariantenPruefen(t).empty(), InvariantenPruefen(t).c_str());
            QCOMPARE(t.AmZug, MENSCH);
            // After a dialog the table window is the active window again.
            if (!programm.fenster.isActiveWindow()) {
                programm.fenster.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&programm.fenster));
            }
            // Sent once, in game 2 from trick 3 on. The continue skips the card click, since the
            // confirmation is answered by the default-button fallback.
            if (!abgekuerzt && t.SpielNr == 2 && t.StichNr >= 3) {
                abgekuerzt = true;
                TasteDruecken(&programm.fenster, Qt::Key_F3);  // Yes is the default answer
                continue;
            }
            TasteDruecken(&programm.fenster, Qt::Key_K, Qt::ControlModifier);
            const int stapel = programm.fenster.FokusStapel();
            QVERIFY2(stapel >= 9 && stapel <= 16, "no suggestion framed");
            // A covered stack maps 16 slots higher, e.g. stack 9 covered gives slot 25; an open
            // one is clicked as is.
            const int slot = t.KartenStatus[stapel] == Status::Verdeckt ? stapel + 16 : stapel;
            // Diagnostics printed just before the legality check fails.
            if (!KarteErlaubt(t, slot))
                qWarning() << "stapel" << stapel << "slot" << slot << "status" << int(t.KartenStatus[slot])
                           << "tip aktiv" << programm.fenster.Aktion(Befehl::Tip)->isEnabled() << "StichNr" << t.StichNr
                           << "imStich" << t.KartenImStich << "Spiel" << t.SpielNr << "Besch" << t.Beschaeftigt;
            QVERIFY2(KarteErlaubt(t, slot), "suggested card not legal");
            QTest::mouseClick(programm.fenster.Karte(slot), Qt::LeftButton);
        }
        QVERIFY(abgekuerzt);
        QVERIFY2(fehler_.isEmpty(), qPrintable(fehler_.join(u'\n')));
        QVERIFY(zwischenergebnisse_ >= 2);
        // The final dialog's text names the winner and the final score.
        QSettings s = Speicher();
        gesamt1 = s.value(QStringLiteral("Settings/Punkte1")).toInt();
        gesamt2 = s.value(QStringLiteral("Settings/Punkte2")).toInt();
        spielNr = s.value(QStringLiteral("Settings/SpielNr")).toInt();
        // The match ends once one side reaches the 30 points checked at the start.
        QVERIFY(gesamt1 >= 30 || gesamt2 >= 30);
        const QString stand = QStringLiteral("Endstand: %1:%2").arg(gesamt1).arg(gesamt2);
        if (gesamt1 > gesamt2)
            QVERIFY2(endtext_.startsWith(QStringLiteral("Gratulation!\nDiese Partie hast Du gewonnen!\n") + stand), qPrintable(endtext_));
        else if (gesamt2 > gesamt1)
            QVERIFY2(endtext_.startsWith(QStringLiteral("Diese Partie hast Du verloren!\n\n") + stand), qPrintable(endtext_));
        else
            QVERIFY(endtext_.startsWith(QStringLiteral("Diese Partie würde unentschieden enden!")));
        // The match was played at the default strength.
        QCOMPARE(endstaerke_, QStringLiteral("Spielstärke: Profi"));
        // "&Neue Partie" started a new match at 0:0; the saved keys keep the final state.
        QTRY_COMPARE(t.SpielNr, 1);
        QCOMPARE(t.Gesamtpunkte[1] + t.Gesamtpunkte[2], 0);
        // The new match has not overwritten the saved game number of the finished match.
        QCOMPARE(s.value(QStringLiteral("Settings/SpielNr")).toInt(), spielNr);
        // Deal of the new match's first game, expected back after the first restart.
        kartenVorher = t.KartenNr;
        // Cleared before the program is destroyed, so the still-running timer never reaches a
        // dangling pointer.
        programm_ = nullptr;
    }
    // A restart: "&Fortsetzen" continues the game left in progress, the first
    // of the new match; without it, the finished match with its final totals.
    startknopf_ = QStringLiteral("Command3");
    // The order matters: the game file is removed only before the second run, after the first has
    // checked the kept game.
    for (const bool spielGehalten : {true, false}) {
        if (!spielGehalten)
            QVERIFY(QFile::remove(Spieldatei().Pfad()));
        Programm programm(std::make_unique<FesteWiedergabegeraete>(false));
        programm_ = &programm;
        programm.fenster.Bildtakt = 0;
        programm.fenster.Zeitfaktor = 0.005;
        programm.fenster.SystemOrdner = QStringLiteral(VERO_KARTENBILDER "/");
        programm.Starten();
        if (spielGehalten) {
            QCOMPARE(programm.tisch.Gesamtpunkte[1] + programm.tisch.Gesamtpunkte[2], 0);
            QCOMPARE(programm.tisch.SpielNr, 1);
            QCOMPARE(programm.tisch.KartenNr, kartenVorher);
        } else {
            QCOMPARE(programm.tisch.Gesamtpunkte[1], gesamt1);
            QCOMPARE(programm.tisch.Gesamtpunkte[2], gesamt2);
            // With no game file left, the program continues the finished match at the following
            // game number.
            QCOMPARE(programm.tisch.SpielNr, spielNr + 1);
        }
        programm_ = nullptr;
    }
    antworten.stop();
}

QTEST_MAIN(PartieTest)
#include "tst_partie.moc"
