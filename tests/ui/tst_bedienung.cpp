/*
 * Drives the whole program window through Qt Test. Each case calls Starten to build a Programm
 * with fixed playback devices, then works its menus, toolbar buttons, card widgets and keys, and
 * checks the results in tisch and in the window. init wipes the stored settings and the saved game
 * and seeds a few settings before every case, so any setting a case writes itself must come before
 * Starten. While a case runs, a 5 ms timer calls DialogBeantworten, and cleanup stops that timer
 * and then waits until no modal widget is left.
 */
#include "KartenAnsicht.h"
#include "Programm.h"
#include "Regeln.h"
#include "Spieldatei.h"
#include "Symbolleiste.h"
#include "Tischeingabe.h"
#include "Wiedergabegeraete.h"

#include "Dialogantwort.h"
#include "Tasten.h"

#include <QtTest>

#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

class BedienungTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void menues();
    void symbolKnoepfe();
    void symbolMausRegeln();
    void freigabeImSpiel();
    void tastatur_data();
    void tastatur();
    void tastaturSpieltKarte();
    void tastaturAus();
    void bossTaste();
    void eineTasteEineKarte();
    void escNachHinweis();
    void langerNameImPanel();
    void beendenVorDerPartie();

private:
    std::unique_ptr<Programm> Starten(bool tastatur = false);
    // Holds the settings directory for the whole run; QTemporaryDir removes it when the test
    // object is destroyed.
    QTemporaryDir einstellungen_;
    // Started in init and stopped in cleanup; on each timeout it calls DialogBeantworten.
    QTimer dialoge_;
};

void BedienungTest::initTestCase()
{
    // setPath below needs an existing directory, so the run stops here if none could be made.
    QVERIFY(einstellungen_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen_.path());
    connect(&dialoge_, &QTimer::timeout, &DialogBeantworten);
}

void BedienungTest::init()
{
    // clear() removes every key an earlier case wrote under this name, including the
    // Settings/Tastatur value that Starten(true) writes.
    QSettings roh(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VERO-Tolvarin"),
                  QStringLiteral("VERO-Tolvarin"));
    roh.clear();
    QFile::remove(Spieldatei().Pfad());  // no game left from an earlier case
    // Values are stored as strings. Animation off, Willkommen 0 and Anfang 1 are the base for
    // every case; escNachHinweis overrides Anfang.
    roh.setValue(QStringLiteral("Settings/Animation"), QStringLiteral("false"));
    roh.setValue(QStringLiteral("Settings/Willkommen"), QStringLiteral("0"));
    roh.setValue(QStringLiteral("Settings/Anfang"), QStringLiteral("1"));
    dialoge_.start(5);
}

void BedienungTest::cleanup()
{
    dialoge_.stop();
    // The timer is already stopped, so nothing answers any more: a box still open fails the case
    // once QTRY_VERIFY's default timeout runs out.
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
}

std::unique_ptr<Programm> BedienungTest::Starten(bool tastatur)
{
    // Settings/Tastatur must be written before the Programm is built. tastaturAus relies on init
    // having removed it again.
    if (tastatur) {
        QSettings roh(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VERO-Tolvarin"),
                      QStringLiteral("VERO-Tolvarin"));
        roh.setValue(QStringLiteral("Settings/Tastatur"), QStringLiteral("-1"));
    }
    auto programm = std::make_unique<Programm>(std::make_unique<FesteWiedergabegeraete>(false));
    // Both values are set between construction and programm->Starten(), so they hold from the
    // first deal on.
    programm->fenster.Bildtakt = 0;
    programm->fenster.Zeitfaktor = 0.01;
    programm->Starten();
    return programm;
}

void BedienungTest::menues()
{
    auto p = Starten();
    QMenuBar* leiste = p->fenster.menuBar();
    QStringList oben;
    for (QAction* a : leiste->actions())
        oben << a->text();
    // Titles keep their & mnemonics, and the trailing space in the third title is part of the
    // expected text.
    QCOMPARE(oben, (QStringList{"&Spiel", "&Letzter Stich", "&Automatisch weiterspielen ", "&?"}));
    QStringList spiel, kurz;
    for (QAction* a : leiste->actions().first()->menu()->actions()) {
        spiel << (a->isSeparator() ? QStringLiteral("-") : a->text());
        kurz << a->shortcut().toString();
    }
    QCOMPARE(spiel, (QStringList{"Spiel &abkürzen", "&Neue Partie beginnen", "-", "&Statistik...", "&Optionen...",
                                 "&Ton aus", "-", "Programm &beenden"}));
    // An empty string means the action has no shortcut; Optionen is the only entry with a
    // modifier.
    QCOMPARE(kurz, (QStringList{"F3", "F5", "", "", "Ctrl+O", "", "", "F4"}));
    QStringList hilfe;
    for (QAction* a : leiste->actions().last()->menu()->actions())
        hilfe << (a->isSeparator() ? QStringLiteral("-") : a->text() + u' ' + a->shortcut().toString());
    QCOMPARE(hilfe, (QStringList{"&Spielregeln F1", "&Karte vorschlagen lassen Ctrl+K", "-", "&Boss kommt <ESC> ", "-",
                                 "&Über VERO-Tolvarin "}));
    // Sound on and off changes the caption and the speaker button.
    p->fenster.Aktion(Befehl::Ton)->trigger();
    // One trigger turns sound off; the action then offers the opposite, and button 0 shows its
    // inactive picture.
    QVERIFY(p->tisch.TonAus);
    QCOMPARE(p->fenster.Aktion(Befehl::Ton)->text(), QStringLiteral("&Ton an"));
    QCOMPARE(p->fenster.Symbole()->Knopf(0)->toolTip(), QStringLiteral("Ton (ausgeschaltet)"));
    QVERIFY(!p->fenster.Symbole()->AktivesBild(0));
}

void BedienungTest::symbolKnoepfe()
{
    auto p = Starten();
    Symbolleiste* s = p->fenster.Symbole();
    // Expected x positions of buttons 0 to 6 in index order, checked together with the tooltips
    // below.
    const int links[7] = {204, 172, 137, 106, 38, 5, 71};
    const char* tipps[7] = {"Ton (eingeschaltet)", "Optionen", "Alleinspiel abbrechen", "Automatisch spielen",
                            "Letzter Stich", "Kartenvorschlag", "Rest schenken"};
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(s->Knopf(i)->x(), links[i]);
        QCOMPARE(s->Knopf(i)->toolTip(), QString::fromUtf8(tipps[i]));
    }
    // The human is to act after the deal: auto-play on offer, stop not.
    QVERIFY(s->Knopf(3)->isEnabled() && s->AktivesBild(3));
    QVERIFY(!s->Knopf(2)->isEnabled() && !s->AktivesBild(2));
    QVERIFY(s->Knopf(5)->isEnabled() && s->AktivesBild(5));
}

void BedienungTest::symbolMausRegeln()
{
    auto p = Starten();
    Symbolleiste* s = p->fenster.Symbole();
    QWidget* ton = s->Knopf(0);
    // Pressed inside, dragged out and released outside: raised, nothing started.
    QTest::mousePress(ton, Qt::LeftButton, {}, QPoint(15, 15));
    // As the steps here show, KnopfZustand reads 2 while pressed, 1 when raised and 0 when flat.
    QCOMPARE(s->KnopfZustand(0), 2);
    // A move to x 40, outside the button, with the left button still held, as a drag would send
    // it.
    QMouseEvent raus(QEvent::MouseMove, QPointF(40, 15), ton->mapToGlobal(QPointF(40, 15)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ton, &raus);
    QCOMPARE(s->KnopfZustand(0), 1);
    QTest::mouseRelease(ton, Qt::LeftButton, {}, QPoint(40, 15));
    QCOMPARE(s->KnopfZustand(0), 1);
    // A release outside must not run the command, so sound is still on.
    QVERIFY(!p->tisch.TonAus);
    // Pressed and released inside: flat again and the command runs.
    QTest::mousePress(ton, Qt::LeftButton, {}, QPoint(15, 15));
    QTest::mouseRelease(ton, Qt::LeftButton, {}, QPoint(15, 15));
    QCOMPARE(s->KnopfZustand(0), 0);
    QVERIFY(p->tisch.TonAus);
    // Drawing one button raised leaves every other one flat.
    s->KnopfZeichnen(4, 1, false);
    s->KnopfZeichnen(5, 2, false);
    QCOMPARE(s->KnopfZustand(4), 0);
    QCOMPARE(s->KnopfZustand(5), 2);
}

void BedienungTest::freigabeImSpiel()
{
    auto p = Starten();
    TischFenster& f = p->fenster;
    Tischzustand& t = p->tisch;
    QVERIFY(f.Aktion(Befehl::Tip)->isEnabled());
    QVERIFY(f.Aktion(Befehl::AlleinWeiterspielen)->isEnabled());
    QVERIFY(!f.Aktion(Befehl::LetzterStich)->isEnabled());
    QVERIFY(!f.Symbole()->Knopf(4)->isEnabled());
    // One trick: the last-trick command and its symbol come on.
    while (t.StichNr == 0) {
        int slot = 0;
        for (int s = 1; s <= 32 && !slot; ++s)
            if (t.Besitzer[s] == MENSCH && KarteErlaubt(t, s))
                slot = s;
        QTest::mouseClick(f.Karte(slot), Qt::LeftButton);
    }
    QVERIFY(f.Aktion(Befehl::LetzterStich)->isEnabled());
    QVERIFY(f.Symbole()->Knopf(4)->isEnabled() && f.Symbole()->AktivesBild(4));
    // These three are checked only when the human is to move.
    if (t.AmZug == MENSCH) {
        QVERIFY(f.Aktion(Befehl::Aufgabe)->isEnabled());
        QVERIFY(f.Aktion(Befehl::NeuesSpiel)->isEnabled());
        QVERIFY(f.Symbole()->Knopf(6)->isEnabled());
    }
}

void BedienungTest::tastatur_data()
{
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("nach");
    // Stacks 9 to 16. Left and right step by one and wrap at the ends (9 left gives 16, 16 right
    // gives 9). Up and down both switch between stacks four apart, such as 10 and 14.
    QTest::newRow("links von 9") << 9 << int(Qt::Key_Left) << 16;
    QTest::newRow("links von 12") << 12 << int(Qt::Key_Left) << 11;
    QTest::newRow("rechts von 16") << 16 << int(Qt::Key_Right) << 9;
    QTest::newRow("rechts von 9") << 9 << int(Qt::Key_Right) << 10;
    QTest::newRow("hoch von 14") << 14 << int(Qt::Key_Up) << 10;
    QTest::newRow("hoch von 10") << 10 << int(Qt::Key_Up) << 14;
    QTest::newRow("runter von 14") << 14 << int(Qt::Key_Down) << 10;
    QTest::newRow("runter von 10") << 10 << int(Qt::Key_Down) << 14;
}

void BedienungTest::tastatur()
{
    QFETCH(int, von);
    QFETCH(int, taste);
    QFETCH(int, nach);
    auto p = Starten(true);
    // Setting the frame by hand fixes the starting stack, whatever the deal left focused.
    p->fenster.FokusRahmenSetzen(von);
    TasteDruecken(&p->fenster, static_cast<Qt::Key>(taste));
    QCOMPARE(p->fenster.FokusStapel(), nach);
    QVERIFY(p->fenster.FokusRahmenSichtbar());
}

void BedienungTest::tastaturSpieltKarte()
{
    auto p = Starten(true);
    Tischzustand& t = p->tisch;
    // The frame stands on stack 9 after the deal; find a stack whose top card may be played.
    QCOMPARE(p->fenster.FokusStapel(), 9);
    int stapel = 0;
    for (int k = 9; k <= 16 && !stapel; ++k)
        if (KarteErlaubt(t, k + 16))
            stapel = k;
    QVERIFY(stapel);
    p->fenster.FokusRahmenSetzen(stapel);
    TasteDruecken(&p->fenster, Qt::Key_Return);
    // Enter on a playable top card must move its status away from Offen.
    QVERIFY(t.KartenStatus[stapel + 16] != Status::Offen);
}

void BedienungTest::tastaturAus()
{
    auto p = Starten(false);
    // Copy of every card status taken before the keys and compared as a whole afterwards.
    const auto status = p->tisch.KartenStatus;
    TasteDruecken(&p->fenster, Qt::Key_Left);
    TasteDruecken(&p->fenster, Qt::Key_Return);
    TasteDruecken(&p->fenster, Qt::Key_Space);
    // With Tastatur removed by init, no key moves the frame or plays a card: FokusStapel stays 0
    // and the frame stays hidden.
    QCOMPARE(p->fenster.FokusStapel(), 0);
    QVERIFY(!p->fenster.FokusRahmenSichtbar());
    QVERIFY(p->tisch.KartenStatus == status);
}

void BedienungTest::bossTaste()
{
    auto p = Starten();
    TischFenster& f = p->fenster;
    f.show();
    TasteDruecken(&f, Qt::Key_Escape);
    // The title changes at once on Esc, while the minimize comes later and is awaited.
    QCOMPARE(f.windowTitle(), QStringLiteral("Unbenannt - Editor"));
    QTRY_VERIFY(f.isMinimized());
    f.showNormal();
    // Restoring the window brings back the game title, which is also awaited.
    QTRY_COMPARE(f.windowTitle(), QStringLiteral("VERO-Tolvarin [1. Spiel]"));
}

void BedienungTest::eineTasteEineKarte()
{
    // The player clicks the speaker symbol (it keeps the focus), then plays a
    // whole game with Enter: every key press plays exactly one of his cards,
    // also when he wins the trick and is to lead again at once.
    auto p = Starten(true);
    TischFenster& f = p->fenster;
    Tischzustand& t = p->tisch;
    QWidget* ton = f.Symbole()->Knopf(Knopf::Ton);
    // The click at (16, 16) gives the speaker button focus; the loop checks after every Enter that
    // the focus stays there.
    QTest::mouseClick(ton, Qt::LeftButton, {}, QPoint(16, 16));
    QCOMPARE(f.focusWidget(), ton);
    // Counts the human's cards that lie in the current trick or are already taken; within game 1
    // the count grows by one per key press.
    auto gespielt = [&t] {
        int n = 0;
        for (int slot = 1; slot <= 32; ++slot)
            n += t.Besitzer[slot] == MENSCH && (t.KartenStatus[slot] == Status::ImStich || t.KartenStatus[slot] == Status::Genommen);
        return n;
    };
    int tasten = 0;
    // The cap of 20 presses ends the loop if a key plays nothing; the expected run is 16 presses.
    while (t.SpielNr == 1 && tasten < 20) {
        int stapel = 0;
        for (int k = 9; k <= 16 && !stapel; ++k) {
            // While slot k lies face down, slot k + 16 is on top of it; once k is no longer
            // Verdeckt, k itself is the top card.
            const int oben = t.KartenStatus[k] == Status::Verdeckt ? k + 16 : k;
            if (t.KartenStatus[oben] == Status::Offen && KarteErlaubt(t, oben))
                stapel = k;
        }
        QVERIFY(stapel);
        f.FokusRahmenSetzen(stapel);
        const int vorher = gespielt();
        TasteDruecken(&f, Qt::Key_Return);
        ++tasten;
        QCOMPARE(f.focusWidget(), ton);
        // After the last card SpielNr moves on, so the count check is skipped for that press.
        if (t.SpielNr == 1)
            QCOMPARE(gespielt(), vorher + 1);
    }
    // Exactly 16 presses end game 1 and open game 2, so no single press played zero or two cards.
    QCOMPARE(tasten, 16);
    QCOMPARE(t.SpielNr, 2);
}

void BedienungTest::escNachHinweis()
{
    // The computer announces its trump in a box that closes by itself; an Esc
    // meant for that box must not hide the game. Later Esc is the boss key again.
    QSettings roh(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VERO-Tolvarin"),
                  QStringLiteral("VERO-Tolvarin"));
    // These replace the values init wrote, before Starten reads them; the case relies on them
    // producing the self-closing box described above.
    roh.setValue(QStringLiteral("Settings/Anfang"), QStringLiteral("2"));
    roh.setValue(QStringLiteral("Settings/OK"), QStringLiteral("0"));
    auto p = Starten();
    TischFenster& f = p->fenster;
    f.show();
    // An Esc within 500 ms counts toward the box. The 600 ms wait below passes that limit, so the
    // second Esc acts as the boss key.
    f.Eingabe()->HinweisSperreMs = 500;
    TasteDruecken(&f, Qt::Key_Escape);
    QVERIFY(!f.isMinimized());
    QCOMPARE(f.windowTitle(), QStringLiteral("VERO-Tolvarin [1. Spiel]"));
    QTest::qWait(600);
    TasteDruecken(&f, Qt::Key_Escape);
    QCOMPARE(f.windowTitle(), QStringLiteral("Unbenannt - Editor"));
    QTRY_VERIFY(f.isMinimized());
    // Restored so the window is not left minimized at the end of the case.
    f.showNormal();
}

void BedienungTest::langerNameImPanel()
{
    // Thirteen wide letters: cut with "…" inside the label, before the trump symbol.
    QSettings roh(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VERO-Tolvarin"),
                  QStringLiteral("VERO-Tolvarin"));
    // Player 2's name is thirteen W characters. Its label is spielerbez1, while spielerbez0 keeps
    // the name Anwender.
    roh.setValue(QStringLiteral("Settings/Spieler2"), QStringLiteral("WWWWWWWWWWWWW"));
    auto p = Starten();
    auto* label = p->fenster.findChild<QLabel*>(QStringLiteral("spielerbez1"));
    QVERIFY(label);
    QVERIFY(label->text().endsWith(u'…'));
    // The cut text fits the label's width, while the tooltip keeps the full name.
    QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width());
    QCOMPARE(label->toolTip(), QStringLiteral("WWWWWWWWWWWWW"));
    auto* kurz = p->fenster.findChild<QLabel*>(QStringLiteral("spielerbez0"));
    QCOMPARE(kurz->text(), QStringLiteral("Anwender"));
}

void BedienungTest::beendenVorDerPartie()
{
    // Before any match has started the quit command asks nothing.
    Programm programm(std::make_unique<FesteWiedergabegeraete>(false));
    // Starten is never called, so no match has begun, and PartieStatus reads 3 after
    // TischVorbereiten.
    programm.fenster.TischVorbereiten();
    QCOMPARE(programm.tisch.PartieStatus, 3);
    programm.fenster.Beenden();
    // Beendet must be set by Beenden alone.
    QVERIFY(programm.ablauf.Beendet);
}

QTEST_MAIN(BedienungTest)
#include "tst_bedienung.moc"
