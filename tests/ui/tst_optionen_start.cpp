/*
 * Tests the options dialog and the start screen through their real widgets, which are found by
 * object name, and checks what each shows and what it writes to the settings and the in-memory
 * store. Each test builds a Tischzustand and an ArbeitsSpeicher, constructs the dialog on them,
 * and runs it modally through Ausfuehren. The action it passes clicks or types inside the event
 * loop and has to end by closing the dialog. After exec returns, the test compares the result
 * code, the settings in the table state, and the store's write order and values. cleanup runs
 * after every test and fails if any top-level window is still visible.
 */
#include "EinstellungenLaden.h"
#include "Speicher.h"
#include "Tischzustand.h"
#include "Wiedergabegeraete.h"
#include "frmOptionen.h"
#include "frmStart.h"

#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>

#include <functional>

namespace {

// Looks up a child by object name and type. A missing name, or a right name on a widget of another
// class, stops the whole run through qFatal, so callers never get null back.
template <typename T>
T* Kind(QWidget& dialog, const QString& name)
{
    auto* w = dialog.findChild<T*>(name);
    if (!w)
        qFatal("Steuerelement %s fehlt", qPrintable(name));
    return w;
}

// Shorthands for the two most common control types. Both share Kind's fatal exit.
QPushButton* Knopf(QWidget& d, const QString& name) { return Kind<QPushButton>(d, name); }
QCheckBox* Box(QWidget& d, const QString& name) { return Kind<QCheckBox>(d, name); }

// Runs the dialog modally; the action runs inside and should close it. A
// dialog the action left open is closed with -1, so the caller's check fails
// instead of hanging.
int Ausfuehren(QDialog& dialog, const std::function<void()>& aktion)
{
    // A zero timer fires only once exec below has started its event loop, so the action runs while
    // the dialog is modal and shown. A failed QVERIFY inside the action only returns from the
    // action, which leaves the dialog open. It is then closed here with -1, which is neither
    // Accepted (1) nor Rejected (0), so the caller's result check fails too.
    QTimer::singleShot(0, &dialog, [&] {
        aktion();
        if (dialog.isVisible())
            dialog.done(-1);
    });
    return dialog.exec();
}

// A store holding keys given as "Schlüssel=Wert" pairs.
ArbeitsSpeicher SpeicherMit(const QString& paare)
{
    // Splits on spaces and skips empty parts, so an empty string gives an empty store. Each pair
    // is split at the first '=': "SpielNr=4" writes key "SpielNr" with value "4". Values therefore
    // cannot contain spaces. Each pair is one write, so tests use the write count as a baseline
    // before the dialog runs.
    ArbeitsSpeicher s;
    for (const QString& paar : paare.split(u' ', Qt::SkipEmptyParts))
        s.Schreiben(paar.section(u'=', 0, 0).toStdString(), paar.section(u'=', 1).toStdString());
    return s;
}

// The match as it is saved after its fourth game.
const QString GESPEICHERTE_PARTIE = QStringLiteral("Punkte1=12 Punkte2=20 SpielNr=4 Vorhand=2");

// A click of the pointer on a check box or option button, on its indicator.
void Anklicken(QAbstractButton* knopf)
{
    // Sends a real mouse press and release at the centre of the indicator rectangle that the style
    // reports. Unlike click(), this goes through the normal mouse event path, so a disabled button
    // ignores it just as it would ignore the player's pointer.
    QStyleOptionButton option;
    option.initFrom(knopf);
    const QRect zeichen = knopf->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, knopf);
    QTest::mouseClick(knopf, Qt::LeftButton, {}, zeichen.center());
}

// The next widget the Tab key reaches from w.
QWidget* NaechstesFokusziel(QWidget* w)
{
    // Skips widgets whose focus policy lacks the Tab bit, such as labels, but does not skip hidden
    // or disabled ones. The walk therefore follows the declared chain order, not only what the
    // player could reach right now.
    do
        w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
}

// The six coupled scoring boxes and the options behind them.
const QStringList WERTUNGSBOXEN{"chkSchneider", "chkSchwarz", "chkGrand", "chkSkat", "chkGrandErlaubt", "chkRemis"};

// Returns a reference, so kopplung can use one mapping both to set the options before the dialog
// and to read them after it. Any name other than the first five returns Remis.
bool& WertungsOption(Einstellungen& e, const QString& box)
{
    if (box == "chkSchneider")
        return e.Schneider;
    if (box == "chkSchwarz")
        return e.Schwarz;
    if (box == "chkGrand")
        return e.SoPuGrand;
    if (box == "chkSkat")
        return e.Skatregeln;
    if (box == "chkGrandErlaubt")
        return e.Grand;
    return e.Remis;
}

// Lists the checked scoring boxes in WERTUNGSBOXEN order, joined by single spaces, and returns an
// empty string if none is checked. Expected strings in kopplung_data must follow the same order.
QString Angekreuzt(QWidget& d)
{
    QStringList an;
    for (const QString& name : WERTUNGSBOXEN)
        if (Box(d, name)->isChecked())
            an << name;
    return an.join(' ');
}

}  // namespace

// QtTest calls the private slots in the order they are declared. Each slot ending in _data
// supplies rows to the slot of the same name without the suffix, and cleanup runs after every test
// function and after every data row.
class OptionenStartTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void beschriftungen_data();
    void beschriftungen();
    void zugriffstasten();
    void optionenFenster();
    void anzeigenUndUebernehmen();
    void kopplung_data();
    void kopplung();
    void punkte_data();
    void punkte();
    void punkteFreiBearbeiten();
    void okOhneAenderung();
    void spracheOhneAudio_data();
    void spracheOhneAudio();
    void nurStaerke_data();
    void nurStaerke();
    void widerrufen();
    void escape();
    void abbrechen_data();
    void abbrechen();
    void tempo_data();
    void tempo();

    void startFenster();
    void startStaerke_data();
    void startStaerke();
    void startwahl_data();
    void startwahl();
    void startOhneWahl();
    void fortsetzen_data();
    void fortsetzen();
    void willkommen_data();
    void willkommen();
};

void OptionenStartTest::cleanup()
{
    // Dialogs are created without a parent, so every one of them is a top-level widget. Printing
    // the object name shows which window an action left open.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

void OptionenStartTest::beschriftungen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tipp");
    // The tooltip defaults to empty, so a row without a third argument also checks that the
    // control has no tooltip at all. Texts are compared raw, including the '&' that marks an Alt
    // letter.
    const auto zeile = [](const char* name, const char* text, const char* tipp = "") {
        QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(text) << QString::fromUtf8(tipp);
    };
    zeile("labName0", "&Spielernamen:");
    zeile("labName1", "&Computer:");
    zeile("labName2", "A&nwender:");
    zeile("labName3", "&Vorhand:");
    zeile("Frame1", "&Ton:");
    zeile("chkGeraeusch", "Geräusche");
    zeile("chkSprache", "Sprachausgabe");
    zeile("Frame2", "S&pielstärke:");
    zeile("optSpielstärke0", "Anfänger");
    zeile("optSpielstärke1", "Einsteiger");
    zeile("optSpielstärke2", "Profi");
    zeile("optSpielstärke3", "Meister");
    zeile("Label1", "&Partieende bei:", "Wert zwischen 1 und 999999 Punkte");
    zeile("txtPunkte", "30", "Wert zwischen 1 und 999999 Punkte");
    zeile("Label2", "Punkte", "Wert zwischen 1 und 999999 Punkte");
    zeile("Frame3", "&Sonderpunkte für:");
    zeile("chkSchneider", "Schneider", "Schneider bei weniger als 31 Augen");
    zeile("chkSchwarz", "Schwarz", "Schwarz bei 0 Augen und keinem Stich");
    zeile("chkGrand", "Grand", "Grand (Buben sind Trumpf)");
    zeile("chkSkat", "Sp&ielabrechnung nach Skatregeln");
    zeile("Frame4", "Spi&elregeln:");
    zeile("chkGrandErlaubt", "Grand zulässig", "Buben als alleiniger Trumpf möglich");
    zeile("chkRemis", "Remis zulässig", "Unentschieden (60:60 Augen)");
    zeile("chkAugen", "A&ugen mitzählen", "Augenwerte der gewonnenen Stiche anzeigen");
    zeile("chkTastatur", "&Tastaturbedienung zulassen", "Steuerung des gesamten Spiels auch über Tastatur möglich");
    zeile("chkBoxen", "&Hinweisboxen bestätigen", "Hinweisfenster verschwinden erst nach Klicken der OK-Schaltfläche");
    zeile("chkWillkommen", "&Startbildschirm nach Programmstart", "Nach Programmstart Auswahlfenster anzeigen");
    zeile("chkAnimation", "Animationseffekte", "Karten optisch über den Bildschirm wandern lassen");
    zeile("Label3", "-   Animationsgeschwindigkeit   +", "Regelt die Geschwindigkeit der Kartenanimationen");
    zeile("sldTempo", "", "Regelt die Geschwindigkeit der Kartenanimationen");
    zeile("Frame5", "Karten&satz");
    zeile("optKartensatz1", "Französisch", "Franz. Motive: Karo, Herz, Pik und Kreuz");
    zeile("optKartensatz2", "Deutsch", "Deutsche Motive: Schellen, Rot, Grün und Eicheln");
    zeile("Frame6", "&Rückseite");
    zeile("optRuecksZufall", "Zu&fällig", "Jedes Spiel mit einer anderen, zufällig gezogenen Rückseite");
    zeile("Command3", "OK", "Änderungen übernehmen und Fenster schließen");
    zeile("Command2", "Abbrechen", "Fenster schließen und Änderungen verwerfen");
    zeile("cmdWiderrufen", "Widerrufen", "Änderungen rückgängig machen");
}

void OptionenStartTest::beschriftungen()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, tipp);
    Tischzustand t;
    ArbeitsSpeicher s;
    frmOptionen dlg(t, s);
    QWidget* w = Kind<QWidget>(dlg, name);
    QString gezeigt;
    // Picks the property by widget class; the four classes tried do not overlap. A slider matches
    // none of them, so for sldTempo the shown text stays empty and equals that row's "".
    if (auto* l = qobject_cast<QLabel*>(w))
        gezeigt = l->text();
    else if (auto* k = qobject_cast<QAbstractButton*>(w))
        gezeigt = k->text();
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        gezeigt = g->title();
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        gezeigt = e->text();
    QCOMPARE(gezeigt, text);
    QCOMPARE(w->toolTip(), tipp);
}

void OptionenStartTest::zugriffstasten()
{
    Tischzustand t;
    ArbeitsSpeicher s;
    frmOptionen dlg(t, s);
    // On each page this collects the Alt letters of all four tab titles plus every visible label,
    // button and group box. It reports letters used twice on one page, and labels that have a
    // letter but no buddy.
    auto* tabs = Kind<QTabWidget>(dlg, "TabStrip1");
    QStringList doppelt;
    QStringList ohneZiel;
    const int ergebnis = Ausfuehren(dlg, [&] {
        for (int seite = 0; seite < tabs->count(); ++seite) {
            tabs->setCurrentIndex(seite);
            // Alt letter -> the control that shows it; the tabs' letters act on every page.
            QMap<QString, QString> vergeben;
            const auto eintragen = [&](const QString& wer, const QString& text) {
                // mnemonic returns an empty sequence when the text has no '&' letter; such texts
                // are skipped.
                const QString taste = QKeySequence::mnemonic(text).toString();
                if (taste.isEmpty())
                    return;
                // Records the page title, the letter, the earlier owner and the new owner. The new
                // owner then replaces the entry, so a third use of the letter is reported against
                // the second.
                if (vergeben.contains(taste))
                    doppelt << QStringLiteral("%1: %2 %3 %4").arg(tabs->tabText(seite), taste, vergeben[taste], wer);
                vergeben[taste] = wer;
            };
            for (int reiter = 0; reiter < tabs->count(); ++reiter)
                eintragen(QStringLiteral("Reiter %1").arg(reiter + 1), tabs->tabText(reiter));
            for (QWidget* w : dlg.findChildren<QWidget*>()) {
                // Only the current page's controls are visible, so the same letter may be reused
                // on different pages without being counted as a clash.
                if (!w->isVisible())
                    continue;
                if (auto* l = qobject_cast<QLabel*>(w)) {
                    // A label with a letter but no buddy has nowhere to send the focus when its
                    // letter is pressed.
                    if (!QKeySequence::mnemonic(l->text()).isEmpty() && !l->buddy())
                        ohneZiel << l->objectName();
                    eintragen(l->objectName(), l->text());
                } else if (auto* k = qobject_cast<QAbstractButton*>(w)) {
                    eintragen(k->objectName(), k->text());
                } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
                    eintragen(g->objectName(), g->title());
                }
            }
            // The four tab letters give at most four entries, so reaching seven needs at least
            // three letters from the page's own controls.
            QVERIFY(vergeben.size() >= 7);  // the walk saw the page's own controls
        }
        Knopf(dlg, "Command2")->click();
    });
    // Rejected, rather than -1, shows that the action ran all the way to its Cancel click without
    // an early QVERIFY return.
    QCOMPARE(ergebnis, int(QDialog::Rejected));
    QVERIFY2(doppelt.isEmpty(), qPrintable(doppelt.join(u'\n')));
    QVERIFY2(ohneZiel.isEmpty(), qPrintable(ohneZiel.join(u' ')));
}

void OptionenStartTest::optionenFenster()
{
    Tischzustand t;
    // Kartensatz 2 checks optKartensatz2, which is where the focus is expected to land when the
    // fourth page is opened.
    t.Einst.Kartensatz = 2;
    ArbeitsSpeicher s;
    frmOptionen dlg(t, s);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("VERO-Tolvarin - Optionen"));
    // The design's height; as wide as the design or as the four tabs need.
    QCOMPARE(dlg.height(), 325);
    QVERIFY(dlg.width() >= 360);
    QCOMPARE(dlg.font().family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(dlg.font().pointSizeF(), 8.25);
    // Both name fields cap at 13 characters, the limit that anzeigenUndUebernehmen sees applied to
    // a long name.
    QCOMPARE(Kind<QLineEdit>(dlg, "txtName1")->maxLength(), 13);
    QCOMPARE(Kind<QLineEdit>(dlg, "txtName2")->maxLength(), 13);
    QCOMPARE(Kind<QLineEdit>(dlg, "txtPunkte")->maxLength(), 6);
    auto* combo = Kind<QComboBox>(dlg, "comAusspieler");
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(0), QStringLiteral("Mensch"));
    QCOMPARE(combo->itemText(1), QStringLiteral("Computer"));
    QCOMPARE(combo->itemText(2), QStringLiteral("Zufällig bestimmen"));
    auto* slider = Kind<QSlider>(dlg, "sldTempo");
    QCOMPARE(slider->minimum(), 1);
    QCOMPARE(slider->maximum(), 9);
    QVERIFY(Knopf(dlg, "Command3")->isDefault());
    QVERIFY(!Knopf(dlg, "cmdWiderrufen")->isEnabled());

    // The tab chain of the first page follows the page from top to bottom.
    QWidget* ziel = Kind<QLineEdit>(dlg, "txtName2");
    // Starts at txtName2, the field that has the first focus, so the expected chain is txtName2,
    // txtName1, comAusspieler, chkGeraeusch.
    for (const char* name : {"txtName1", "comAusspieler", "chkGeraeusch"}) {
        ziel = NaechstesFokusziel(ziel);
        QCOMPARE(ziel->objectName(), QString::fromUtf8(name));
    }

    auto* tabs = Kind<QTabWidget>(dlg, "TabStrip1");
    const QStringList reiter{"&Allgemein", "A&brechnung", "&Oberfläche/Bedienung", "&Karten"};
    QCOMPARE(tabs->count(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(tabs->tabText(i), reiter[i]);
        QCOMPARE(tabs->widget(i)->objectName(), QStringLiteral("frarahmen%1").arg(i + 1));
    }
    QStringList gefunden;
    const int ergebnis = Ausfuehren(dlg, [&] {
        // Every tab shows in the strip, none scrolled away.
        for (int i = 0; i < 4; ++i)
            QVERIFY(tabs->tabBar()->rect().contains(tabs->tabBar()->tabRect(i)));
        // Visits every page and then page 0 again. After each switch it records which widget has
        // the focus; the second visit to page 0 must again give txtName2.
        for (int i : {0, 1, 2, 3, 0}) {
            tabs->setCurrentIndex(i);
            QVERIFY(tabs->widget(i)->isVisible());
            // The focus widget can be null; that page then adds nothing, and the list comparison
            // after exec fails on its length.
            if (dlg.focusWidget())
                gefunden << dlg.focusWidget()->objectName();
        }
        Knopf(dlg, "Command2")->click();
    });
    QCOMPARE(ergebnis, int(QDialog::Rejected));
    QCOMPARE(gefunden, (QStringList{"txtName2", "txtPunkte", "chkAugen", "optKartensatz2", "txtName2"}));
    // Only switching pages and then cancelling does not count as a change.
    QVERIFY(!dlg.Geaendert());
}

void OptionenStartTest::anzeigenUndUebernehmen()
{
    Tischzustand t;
    t.Spielername[MENSCH] = "Frau Müller";
    // The stored values are chosen so each control shows something other than its default. Anfang
    // 2 shows as combo index 1, and Animationstempo 7 shows as slider value 3, because the slider
    // is 10 minus the tempo.
    t.Einst.Staerke = 1;
    t.Einst.Anfang = 2;
    t.Einst.Punkte = 250;
    t.Einst.Animationstempo = 7;
    t.Einst.Kartensatz = 2;
    t.Einst.Tastatur = true;
    ArbeitsSpeicher s;
    frmOptionen dlg(t, s);
    QCOMPARE(Kind<QLineEdit>(dlg, "txtName1")->text(), QStringLiteral("Frau Müller"));
    QCOMPARE(Kind<QLineEdit>(dlg, "txtName2")->text(), QStringLiteral("Computer"));
    QVERIFY(Kind<QRadioButton>(dlg, "optSpielstärke1")->isChecked());
    QCOMPARE(Kind<QComboBox>(dlg, "comAusspieler")->currentIndex(), 1);
    QCOMPARE(Kind<QLineEdit>(dlg, "txtPunkte")->text(), QStringLiteral("250"));
    QCOMPARE(Kind<QSlider>(dlg, "sldTempo")->value(), 3);
    QVERIFY(Kind<QRadioButton>(dlg, "optKartensatz2")->isChecked());
    QVERIFY(Box(dlg, "chkTastatur")->isChecked());
    QVERIFY(!dlg.Geaendert());

    // Every control changed once: OK copies each into its option and saves all.
    const int ergebnis = Ausfuehren(dlg, [&] {
        // The 27-character text is expected to reach the settings and the store as its first 13
        // characters.
        Kind<QLineEdit>(dlg, "txtName1")->setText("Eine sehr lange Bezeichnung");
        Kind<QLineEdit>(dlg, "txtName2")->setText("Kiebitz");
        Kind<QRadioButton>(dlg, "optSpielstärke2")->click();
        // Index 0 is expected to come back as Anfang 1, so the option is one more than the combo
        // index.
        Kind<QComboBox>(dlg, "comAusspieler")->setCurrentIndex(0);
        for (const char* name : {"chkGeraeusch", "chkSprache", "chkAugen", "chkTastatur", "chkBoxen", "chkWillkommen",
                                 "chkAnimation"})
            Box(dlg, name)->click();
        Kind<QLineEdit>(dlg, "txtPunkte")->setText("999999");
        Kind<QSlider>(dlg, "sldTempo")->setValue(5);
        Kind<QRadioButton>(dlg, "optKartensatz1")->click();
        Knopf(dlg, "Command3")->click();
    });
    QCOMPARE(ergebnis, int(QDialog::Accepted));
    Einstellungen erwartet;
    erwartet.Staerke = 2;
    erwartet.Anfang = 1;
    erwartet.Punkte = 999999;
    erwartet.Animationstempo = 5;
    erwartet.Kartensatz = 1;
    erwartet.Ton = erwartet.Sprache = erwartet.Augen = erwartet.Willkommen = erwartet.Animation = false;
    erwartet.Tastatur = false;
    // Accepting sets the OK flag, and the store holds it as "-1". True flags are saved as "-1" and
    // false ones as "0".
    erwartet.OK = true;
    QVERIFY(t.Einst == erwartet);
    QCOMPARE(t.Spielername[MENSCH], std::string("Eine sehr lan"));
    QCOMPARE(t.Spielername[COMPUTER], std::string("Kiebitz"));
    // Accepting with a change saves the full set of 23 keys, one write each. nurStaerke,
    // widerrufen and willkommen expect the same count.
    QCOMPARE(s.Schreibfolge().size(), std::size_t(23));
    QCOMPARE(s.Werte().at("Spieler1"), std::string("Eine sehr lan"));
    QCOMPARE(s.Werte().at("Punkte"), std::string("999999"));
    QCOMPARE(s.Werte().at("Animation"), std::string("false"));
    QCOMPARE(s.Werte().at("OK"), std::string("-1"));
}

void OptionenStartTest::kopplung_data()
{
    QTest::addColumn<QString>("gespeichert");
    QTest::addColumn<QString>("klicks");
    QTest::addColumn<QString>("erwartet");
    const QString standard = "chkSchneider chkSchwarz chkGrandErlaubt chkRemis";
    // Checking Skat clears Schneider, Schwarz and Remis and leaves Grand allowed. The next rows
    // show that checking any of those four boxes clears Skat again.
    QTest::newRow("Skatregeln an") << standard << "chkSkat" << "chkSkat chkGrandErlaubt";
    QTest::newRow("Skatregeln, dann Schneider") << standard << "chkSkat chkSchneider" << "chkSchneider chkGrandErlaubt";
    QTest::newRow("Skatregeln, dann Schwarz") << standard << "chkSkat chkSchwarz" << "chkSchwarz chkGrandErlaubt";
    QTest::newRow("Skatregeln, dann Grand") << standard << "chkSkat chkGrand" << "chkGrand chkGrandErlaubt";
    QTest::newRow("Skatregeln, dann Remis") << standard << "chkSkat chkRemis" << "chkGrandErlaubt chkRemis";
    // Checking Skat when nothing is checked also checks chkGrandErlaubt.
    QTest::newRow("Skatregeln holen Grand") << "" << "chkSkat" << "chkSkat chkGrandErlaubt";
    // Unchecking chkGrandErlaubt clears Skat as well, so nothing stays checked.
    QTest::newRow("Grand verboten") << "chkSkat chkGrandErlaubt" << "chkGrandErlaubt" << "";
    // The coupling works in one direction only: turning Skat off leaves Grand allowed.
    QTest::newRow("Skatregeln aus") << "chkSkat chkGrandErlaubt" << "chkSkat" << "chkGrandErlaubt";
    // Unchecking a scoring box other than Skat touches no other box.
    QTest::newRow("Schneider aus") << standard << "chkSchneider" << "chkSchwarz chkGrandErlaubt chkRemis";
    // Two clicks take Grand away and give it back, but Skat, cleared on the way, stays off.
    QTest::newRow("Grand wieder erlaubt") << "chkSkat chkGrandErlaubt" << "chkGrandErlaubt chkGrandErlaubt"
                                          << "chkGrandErlaubt";
    // The filling couples too, in its order.
    QTest::newRow("Füllen: Remis nach Skatregeln") << "chkSkat chkGrandErlaubt chkRemis" << "" << "chkGrandErlaubt chkRemis";
    // While the dialog fills the boxes, a later box clears an earlier one in the same way. Stored
    // Schneider and Skat show only Skat, while stored Skat and Remis, in the previous row, show
    // only Remis.
    QTest::newRow("Füllen: Skatregeln nach Schneider") << "chkSchneider chkSkat chkGrandErlaubt" << ""
                                                       << "chkSkat chkGrandErlaubt";
    // Stored Skat without Grand allowed shows nothing checked, because Grand being off clears
    // Skat.
    QTest::newRow("Füllen: Grand verboten") << "chkSkat" << "" << "";
}

void OptionenStartTest::kopplung()
{
    QFETCH(QString, gespeichert);
    QFETCH(QString, klicks);
    QFETCH(QString, erwartet);
    Tischzustand t;
    for (const QString& box : WERTUNGSBOXEN)
        WertungsOption(t.Einst, box) = gespeichert.split(' ').contains(box);
    const Einstellungen vorher = t.Einst;
    ArbeitsSpeicher s;
    frmOptionen dlg(t, s);
    QString gezeigt;
    const int ergebnis = Ausfuehren(dlg, [&] {
        for (const QString& box : klicks.split(' ', Qt::SkipEmptyParts))
            Box(dlg, box)->click();
        gezeigt = Angekreuzt(dlg);
        Knopf(dlg, "Command3")->click();
    });
    QCOMPARE(ergebnis, int(QDialog::Accepted));
    QCOMPARE(gezeigt, erwartet);
    // The filling alone does not count as a change; only a click does.
    QCOMPARE(dlg.Geaendert(), !klicks.isEmpty());
    if (klicks.isEmpty()) {
        // The filling is no change of the player's: nothing copied, nothing saved.
        QVERIFY(t.Einst == vorher);
        QVERIFY(s.Schreibfolge().empty());
    } else {
        for (const QString& box : WERTUNGSBOXEN)
            QCOMPARE(WertungsOption(t.Einst, box), erwartet.split(' ').contains(box));
        // The Skat option is saved as "-1" or "0" according to the copied setting.
        QCOMPARE(s.Werte().at("Skatregeln"), std::string(t.Einst.Skatregeln ? "-1" : "0"));
    }
}

void OptionenStartTest::punkte_data()
{
    // In each row the field is emptied, the input is typed, and the field is then left in the
    // given way.
    QTest::addColumn<QString>("eingabe");   // typed over the whole field
    QTest::addColumn<QString>("weiter");    // Tab, Enter, or a click on OK
    QTest::addColumn<QString>("erwartet");  // the field afterwards
    QTest::addColumn<bool>("abgewiesen");
    // The current Punkte are 45.
    QTest::newRow("Zahl, Tab") << "120" << "Tab" << "120" << false;
    QTest::newRow("Zahl, OK") << "120" << "OK" << "120" << false;
    QTest::newRow("Zahl, Enter") << "77" << "Enter" << "77" << false;
    // Leading zeros and a leading space are accepted, and the field shows the plain number.
    QTest::newRow("führende Nullen") << "007" << "Tab" << "7" << false;
    QTest::newRow("Leerzeichen davor") << " 8" << "OK" << "8" << false;
    QTest::newRow("Eins") << "1" << "Tab" << "1" << false;
    QTest::newRow("größter Wert") << "999999" << "OK" << "999999" << false;
    // maxLength 6 swallows the seventh keystroke, so 123456 is what gets checked and accepted.
    QTest::newRow("siebte Ziffer geht nicht hinein") << "1234567" << "Tab" << "123456" << false;
    // The refused rows (zero, empty, negative, decimals, letters) bring back 45 and emit
    // Abgewiesen once.
    QTest::newRow("Null, Tab") << "0" << "Tab" << "45" << true;
    QTest::newRow("Null, OK") << "0" << "OK" << "45" << true;
    QTest::newRow("leer, Tab") << "" << "Tab" << "45" << true;
    QTest::newRow("leer, Enter") << "" << "Enter" << "45" << true;
    QTest::newRow("negativ") << "-5" << "Tab" << "45" << true;
    QTest::newRow("Nachkommastellen") << "12.7" << "OK" << "45" << true;
    QTest::newRow("Buchstaben dahinter") << "12a" << "Tab" << "45" << true;
    QTest::newRow("Buchstaben davor") << "a12" << "Enter" << "45" << true;
}

void OptionenStartTest::punkte()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, weiter);
    QFETCH(QString, erwartet);
    QFETCH(bool, abgewiesen);
    Tischzustand t;
    t.Einst.Punkte = 45;
    ArbeitsSpeicher s;
    frmOptionen dlg(t, s);
    // Counts emissions of Abgewiesen; each refused value must emit it exactly once.
    QSignalSpy piep(&dlg, &frmOptionen::Abgewiesen);
    auto* box = Kind<QLineEdit>(dlg, "txtPunkte");
    auto* ok = Knopf(dlg, "Command3");
    auto* tabs = Kind<QTabWidget>(dlg, "TabStrip1");
    bool offen = false;
    QString gezeigt;
    QWidget* fokus = nullptr;
    QString markiert;
    const int ergebnis = Ausfuehren(dlg, [&] {
        // Key events below go to QApplication::focusWidget, which is only set once the dialog
        // window is active.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        // Opening the second tab with the mouse must put the focus into the points field.
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
        QCOMPARE(QApplication::focusWidget(), box);
        // Ctrl+A and Delete empty the field, so the typed text replaces "45" completely.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QTest::keyClicks(QApplication::focusWidget(), eingabe);
        QCOMPARE(piep.count(), 0);  // no check while typing
        if (weiter == "OK")
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            QTest::keyClick(QApplication::focusWidget(), weiter == "Tab" ? Qt::Key_Tab : Qt::Key_Return);
        // These snapshots are taken before the optional second OK click below, because that click
        // closes the dialog.
        offen = dlg.isVisible();
        gezeigt = box->text();
        fokus = QApplication::focusWidget();
        markiert = box->selectedText();
        // Tab always leaves the dialog open, and OK or Enter leave it open only on a refused
        // value. By then the field holds a valid value again, so this second OK is accepted and
        // every row ends Accepted.
        if (offen)
            QTest::mouseClick(ok, Qt::LeftButton);
    });
    QCOMPARE(ergebnis, int(QDialog::Accepted));
    QCOMPARE(gezeigt, erwartet);
    QCOMPARE(piep.count(), abgewiesen ? 1 : 0);
    if (weiter == "Tab") {
        // The focus goes on where the player sent it, refused or not.
        QVERIFY(offen);
        QCOMPARE(fokus->objectName(), QStringLiteral("chkSchneider"));
    } else {
        // OK refuses to close on a refused value and leaves it selected in the field.
        QCOMPARE(offen, abgewiesen);
        if (abgewiesen) {
            QCOMPARE(fokus, box);
            QCOMPARE(markiert, erwartet);
        }
    }
    // Even rows where the value ends back at 45 must have "Punkte" in the store. Typing in the
    // field therefore counts as a change that OK saves, even though the value ends the same.
    QCOMPARE(t.Einst.Punkte, erwartet.toInt());
    QCOMPARE(s.Werte().at("Punkte"), erwartet.toStdString());
}

void OptionenStartTest::punkteFreiBearbeiten()
{
    Tischzustand t;
    t.Einst.Punkte = 45;
    ArbeitsSpeicher s;
    frmOptionen dlg(t, s);
    QSignalSpy piep(&dlg, &frmOptionen::Abgewiesen);
    auto* box = Kind<QLineEdit>(dlg, "txtPunkte");
    QStringList gesehen;
    // Both helpers record the field's text after each input, so gesehen traces the field step by
    // step.
    const auto tippen = [&](const QString& tasten) {
        QTest::keyClicks(QApplication::focusWidget(), tasten);
        gesehen << box->text();
    };
    const auto taste = [&](Qt::Key k, Qt::KeyboardModifiers mod = {}) {
        QTest::keyClick(QApplication::focusWidget(), k, mod);
        gesehen << box->text();
    };
    const int ergebnis = Ausfuehren(dlg, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        // Alt+B opens the page "A&brechnung", which puts the focus into the field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), box);
        taste(Qt::Key_A, Qt::ControlModifier);
        taste(Qt::Key_Backspace);
        tippen("3");
        // The field may stay empty for a moment while the player types; it is checked only when
        // the focus leaves it.
        taste(Qt::Key_Backspace);
        tippen("250");
        // Tab accepts 250, which then becomes the value that a later refusal brings back.
        taste(Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != box);
        // Back by a click into the field; a refused entry brings back 250, not 45.
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), box);
        taste(Qt::Key_A, Qt::ControlModifier);
        tippen("x");
        taste(Qt::Key_Tab);
        QTest::mouseClick(Knopf(dlg, "Command3"), Qt::LeftButton);
    });
    QCOMPARE(ergebnis, int(QDialog::Accepted));
    // The trace is: Ctrl+A keeps "45", Backspace gives "", "3", Backspace gives "", "250", Tab
    // keeps it, Ctrl+A keeps it, "x", and Tab refuses "x" and restores "250", not 45.
    QCOMPARE(gesehen, (QStringList{"45", "", "3", "", "250", "250", "250", "x", "250"}));
    // Only the "x" is refused. The empty field in the middle never left the field and emits
    // nothing.
    QCOMPARE(piep.count(), 1);
    QCOMPARE(t.Einst.Punkte, 250);
}

void OptionenStartTest::okOhneAenderung()
{
    Tischzustand t;
    t.Einst.Skatregeln = true;
    t.Einst.Remis = true;  // shown without the Skat rules, but not a change
    const Einstellungen vorher = t.Einst;
    ArbeitsSpeicher s;
    frmOptionen dlg(t, s);
    // The filling shows Remis without Skat, as the filling rows of kopplung do. Pressing OK
    // straight away must still save and copy nothing.
    const int ergebnis = Ausfuehren(dlg, [&] { Knopf(dlg, "Command3")->click(); });
    QCOMPARE(ergebnis, int(QDialog::Accepted));
    QVERIFY(!dlg.Geaendert());
    QVERIFY(s.Schreibfolge().empty());
    QVERIFY(t.Einst == vorher);
}

void OptionenStartTest::spracheOhneAudio_data()
{
    QTest::addColumn<bool>("geraet");
    QTest::addColumn<QString>("klicks");
    // All rows start with speech stored on. The device flag decides whether an audio output
    // exists.
    QTest::addColumn<QString>("gespeichert");  // "Sprache" after OK
    // Speech is stored on.
    QTest::newRow("ohne Gerät, andere Option") << false << "chkAugen" << "-1";
    QTest::newRow("ohne Gerät, Klick auf Sprache") << false << "chkSprache chkAugen" << "-1";
    QTest::newRow("mit Gerät, andere Option") << true << "chkAugen" << "-1";
    QTest::newRow("mit Gerät, Sprache aus") << true << "chkSprache" << "0";
}

void OptionenStartTest::spracheOhneAudio()
{
    QFETCH(bool, geraet);
    QFETCH(QString, klicks);
    QFETCH(QString, gespeichert);
    ArbeitsSpeicher s;
    // The stored speech value is written before loading, so it adds one entry to the write order.
    s.Schreiben("Sprache", "-1");
    Tischzustand t;
    EinstellungenLaden(t, s, FesteWiedergabegeraete(geraet));
    frmOptionen dlg(t, s);
    auto* sprache = Box(dlg, "chkSprache");
    auto* hinweis = Kind<QLabel>(dlg, "labKeinAudio");
    const int ergebnis = Ausfuehren(dlg, [&] {
        // Without an output, the speech box is disabled and unchecked even though speech is stored
        // on. A hint label then shows below it, inside the same parent, and is tall enough for its
        // wrapped text.
        QCOMPARE(sprache->isEnabled(), geraet);
        QCOMPARE(sprache->isChecked(), geraet);
        QCOMPARE(hinweis->isVisible(), !geraet);
        if (!geraet) {
            QCOMPARE(hinweis->text(), QStringLiteral("Kein Audioausgang gefunden"));
            QVERIFY(sprache->toolTip().startsWith(QStringLiteral("Kein Audioausgang gefunden.")));
            QVERIFY(sprache->geometry().bottom() < hinweis->geometry().top());
            QVERIFY(sprache->parentWidget()->rect().contains(hinweis->geometry()));
            QVERIFY(hinweis->heightForWidth(hinweis->width()) <= hinweis->height());
        }
        // The real mouse click on the disabled chkSprache is ignored, so that row saves the same
        // "-1" as the row without it.
        for (const QString& name : klicks.split(' '))
            Anklicken(Box(dlg, name));
        // Every row clicks chkAugen, so OK always has a change to save.
        QVERIFY(dlg.Geaendert());
        Knopf(dlg, "Command3")->click();
    });
    QCOMPARE(ergebnis, int(QDialog::Accepted));
    QCOMPARE(t.Einst.Augen, !klicks.contains(QStringLiteral("chkAugen")));
    // The result is the one pre-written key plus the 23 keys that OK saves.
    QCOMPARE(s.Schreibfolge().size(), std::size_t(1 + 23));
    // Without a device, the stored "-1" survives although the box showed it off. With a device,
    // unchecking the box saves "0".
    QCOMPARE(QString::fromStdString(s.Werte().at("Sprache")), gespeichert);
}

void OptionenStartTest::nurStaerke_data()
{
    // Strengths 0 to 3 belong to optSpielstärke0 to optSpielstärke3 and to the four names that
    // startStaerke expects.
    QTest::addColumn<int>("vorher");
    QTest::addColumn<int>("gewaehlt");
    QTest::newRow("Profi zu Anfänger") << 2 << 0;
    QTest::newRow("Profi zu Einsteiger") << 2 << 1;
    QTest::newRow("Meister zu Profi") << 3 << 2;
    QTest::newRow("Anfänger zu Meister") << 0 << 3;
}

void OptionenStartTest::nurStaerke()
{
    QFETCH(int, vorher);
    QFETCH(int, gewaehlt);
    Tischzustand t;
    t.Einst.Staerke = static_cast<std::int16_t>(vorher);
    Einstellungen erwartet = t.Einst;
    erwartet.Staerke = static_cast<std::int16_t>(gewaehlt);
    ArbeitsSpeicher s;
    frmOptionen dlg(t, s);
    const int ergebnis = Ausfuehren(dlg, [&] {
        // The four strengths one below the other inside their frame, the stored one chosen.
        auto* rahmen = Kind<QGroupBox>(dlg, "Frame2");
        // Holds the previous button's rectangle, so each later button must start strictly below
        // the bottom of the one above it.
        QRect darueber;
        for (int i = 0; i <= 3; ++i) {
            auto* knopf = Kind<QRadioButton>(dlg, QStringLiteral("optSpielstärke%1").arg(i));
            QVERIFY(knopf->isVisible());
            QCOMPARE(knopf->isChecked(), i == vorher);
            // contentsRect leaves out the group box's frame and title, so a button overlapping the
            // title fails.
            QVERIFY(rahmen->contentsRect().contains(knopf->geometry()));
            QVERIFY(knopf->sizeHint().width() <= knopf->width());
            QVERIFY(knopf->sizeHint().height() <= knopf->height());
            if (i > 0)
                QVERIFY(knopf->geometry().top() > darueber.bottom());
            darueber = knopf->geometry();
        }
        QVERIFY(rahmen->parentWidget()->rect().contains(rahmen->geometry()));
        Anklicken(Kind<QRadioButton>(dlg, QStringLiteral("optSpielstärke%1").arg(gewaehlt)));
        Knopf(dlg, "Command3")->click();
    });
    QCOMPARE(ergebnis, int(QDialog::Accepted));
    // Only Staerke differs from the stored settings. The name is unchanged but is still written,
    // first of the 23 keys.
    QVERIFY(t.Einst == erwartet);
    QCOMPARE(t.Spielername[MENSCH], std::string("Anwender"));
    QCOMPARE(s.Schreibfolge().size(), std::size_t(23));
    QCOMPARE(s.Schreibfolge().front(), std::string("Spieler1"));
    QCOMPARE(s.Werte().at("Staerke"), std::to_string(gewaehlt));
}

void OptionenStartTest::widerrufen()
{
    Tischzustand t;
    t.Einst.Punkte = 45;
    const Einstellungen vorher = t.Einst;
    ArbeitsSpeicher s;
    frmOptionen dlg(t, s);
    auto* widerrufen = Knopf(dlg, "cmdWiderrufen");
    const int ergebnis = Ausfuehren(dlg, [&] {
        Kind<QLineEdit>(dlg, "txtName1")->setText("Otto");
        Kind<QLineEdit>(dlg, "txtPunkte")->setText("77");
        Box(dlg, "chkSkat")->click();
        Box(dlg, "chkAugen")->click();
        Kind<QComboBox>(dlg, "comAusspieler")->setCurrentIndex(0);
        Kind<QSlider>(dlg, "sldTempo")->setValue(9);
        Kind<QRadioButton>(dlg, "optKartensatz2")->click();
        // Changes are held in the controls only; the settings stay untouched until OK.
        QVERIFY(widerrufen->isEnabled());
        QVERIFY(t.Einst == vorher);

        // Taking back restores every control to the values it showed when opened and disables the
        // button again.
        widerrufen->click();
        QVERIFY(!widerrufen->isEnabled());
        QCOMPARE(Kind<QLineEdit>(dlg, "txtName1")->text(), QStringLiteral("Anwender"));
        QCOMPARE(Kind<QLineEdit>(dlg, "txtPunkte")->text(), QStringLiteral("45"));
        QCOMPARE(Angekreuzt(dlg), QStringLiteral("chkSchneider chkSchwarz chkGrandErlaubt chkRemis"));
        QVERIFY(Box(dlg, "chkAugen")->isChecked());
        // Index 2 is the default "Zufällig bestimmen". Slider value 6 means an Animationstempo of
        // 4.
        QCOMPARE(Kind<QComboBox>(dlg, "comAusspieler")->currentIndex(), 2);
        QCOMPARE(Kind<QSlider>(dlg, "sldTempo")->value(), 6);
        QVERIFY(Kind<QRadioButton>(dlg, "optKartensatz1")->isChecked());
        // Geaendert stays true after taking back, so OK still saves all 23 keys, with the values
        // they had.
        QVERIFY(dlg.Geaendert());
        Knopf(dlg, "Command3")->click();
    });
    QCOMPARE(ergebnis, int(QDialog::Accepted));
    QVERIFY(t.Einst == vorher);
    QCOMPARE(t.Spielername[MENSCH], std::string("Anwender"));
    QCOMPARE(s.Schreibfolge().size(), std::size_t(23));
    QCOMPARE(s.Werte().at("Punkte"), std::string("45"));
}

void OptionenStartTest::escape()
{
    Tischzustand t;
    ArbeitsSpeicher s;
    frmOptionen dlg(t, s);
    auto* name = Kind<QLineEdit>(dlg, "txtName2");
    const int ergebnis = Ausfuehren(dlg, [&] {
        // Nothing to take back: Escape does nothing. The player's keys reach the name box, which has the focus.
        QCOMPARE(dlg.focusWidget(), name);
        QTest::keyClick(name, Qt::Key_Escape);
        QVERIFY(dlg.isVisible());
        QVERIFY(!dlg.Geaendert());

        // setText creates a change. Escape then takes it back like Widerrufen instead of closing
        // the dialog.
        name->setText("Kiebitz");
        QTest::keyClick(name, Qt::Key_Escape);
        QVERIFY(dlg.isVisible());
        QCOMPARE(name->text(), QStringLiteral("Computer"));
        QVERIFY(!Knopf(dlg, "cmdWiderrufen")->isEnabled());
        // With nothing left to take back, Escape again does nothing.
        QTest::keyClick(name, Qt::Key_Escape);
        QVERIFY(dlg.isVisible());
        Knopf(dlg, "Command2")->click();
    });
    QCOMPARE(ergebnis, int(QDialog::Rejected));
    // Cancelling after taking back writes nothing.
    QVERIFY(s.Schreibfolge().empty());
}

void OptionenStartTest::abbrechen_data()
{
    QTest::addColumn<bool>("perKnopf");
    QTest::newRow("Abbrechen") << true;
    QTest::newRow("Fenster schließen") << false;
}

void OptionenStartTest::abbrechen()
{
    QFETCH(bool, perKnopf);
    Tischzustand t;
    const Einstellungen vorher = t.Einst;
    ArbeitsSpeicher s;
    frmOptionen dlg(t, s);
    QSignalSpy piep(&dlg, &frmOptionen::Abgewiesen);
    const int ergebnis = Ausfuehren(dlg, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        Kind<QLineEdit>(dlg, "txtName1")->setText("Otto");
        Box(dlg, "chkSkat")->click();
        // A refused points value left in the field: leaving drops it without a beep.
        Kind<QTabWidget>(dlg, "TabStrip1")->setCurrentIndex(1);
        // No Delete here: Ctrl+A selects "45" and typing "0" replaces it, leaving a value that
        // would be refused.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "0");
        if (perKnopf)
            QTest::mouseClick(Knopf(dlg, "Command2"), Qt::LeftButton);
        else
            dlg.close();
    });
    QCOMPARE(ergebnis, int(QDialog::Rejected));
    // Neither Cancel nor closing the window checks the field, so the refused "0" is dropped
    // silently.
    QCOMPARE(piep.count(), 0);
    // The dialog still reports the change, yet nothing is copied into the settings or saved.
    QVERIFY(dlg.Geaendert());
    QVERIFY(t.Einst == vorher);
    QCOMPARE(t.Spielername[MENSCH], std::string("Anwender"));
    QVERIFY(s.Schreibfolge().empty());
}

void OptionenStartTest::tempo_data()
{
    // The slider runs against the tempo: value v becomes tempo 10 − v. So 9 gives 1, 1 gives 9,
    // and 5 stays 5.
    QTest::addColumn<int>("regler");
    QTest::addColumn<int>("tempo");
    QTest::newRow("rechts") << 9 << 1;
    QTest::newRow("links") << 1 << 9;
    QTest::newRow("Mitte") << 5 << 5;
}

void OptionenStartTest::tempo()
{
    QFETCH(int, regler);
    QFETCH(int, tempo);
    Tischzustand t;
    ArbeitsSpeicher s;
    frmOptionen dlg(t, s);
    auto* slider = Kind<QSlider>(dlg, "sldTempo");
    // On opening, the slider shows 10 minus the stored tempo.
    QCOMPARE(slider->value(), 10 - t.Einst.Animationstempo);
    const int ergebnis = Ausfuehren(dlg, [&] {
        slider->setValue(regler);
        Knopf(dlg, "Command3")->click();
    });
    QCOMPARE(ergebnis, int(QDialog::Accepted));
    QCOMPARE(t.Einst.Animationstempo, tempo);
    QCOMPARE(s.Werte().at("Animationstempo"), std::to_string(tempo));
}

void OptionenStartTest::startFenster()
{
    Tischzustand t;
    // A saved match in the store enables the continue button.
    ArbeitsSpeicher s = SpeicherMit(GESPEICHERTE_PARTIE);
    frmStart dlg(t, s);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("VERO-Tolvarin"));
    QCOMPARE(dlg.size(), QSize(302, 214));
    QCOMPARE(dlg.font().family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(dlg.font().pointSizeF(), 8.25);
    // Startwahl is 0 until a button makes a choice.
    QCOMPARE(dlg.Startwahl(), 0);
    const struct {
        const char* name;
        const char* text;
        const char* tipp;
    } knoepfe[] = {{"Command1", "&Neue Partie", "Spiel starten"},
                   {"Command2", "&Optionen", "Spieleinstellungen"},
                   {"Command3", "&Fortsetzen", "Fortsetzen des letzten Spiels"},
                   {"chkWillkommen", "Beim nächsten Start nicht mehr anzeigen",
                    "Dieses Fenster zukünftig nicht mehr anzeigen"}};
    for (const auto& k : knoepfe) {
        auto* knopf = Kind<QAbstractButton>(dlg, k.name);
        QCOMPARE(knopf->text(), QString::fromUtf8(k.text));
        QCOMPARE(knopf->toolTip(), QString::fromUtf8(k.tipp));
    }
    QVERIFY(Knopf(dlg, "Command1")->isDefault());
    auto* info = Kind<QLabel>(dlg, "labInfo");
    QVERIFY(!info->text().isEmpty());
    // Plain text keeps the info label from being read as rich text.
    QCOMPARE(info->textFormat(), Qt::PlainText);

    auto* banner = Kind<QLabel>(dlg, "imgverlauf");
    const int ergebnis = Ausfuehren(dlg, [&] {
        // The banner sits at the top-left corner across the full width, with the info text below
        // it.
        QCOMPARE(banner->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(banner->width(), dlg.width());
        QVERIFY(info->geometry().top() >= banner->geometry().bottom());
        Knopf(dlg, "Command1")->click();
    });
    QCOMPARE(ergebnis, int(QDialog::Accepted));
    // The dialog lives on the stack, so its banner can still be checked after exec returns.
    QVERIFY(!banner->pixmap().isNull());
    // deviceIndependentSize divides by the device pixel ratio, so the picture fills the label
    // exactly in logical pixels on any screen scale.
    QCOMPARE(banner->pixmap().deviceIndependentSize().toSize(), banner->size());
    // The banner picture really comes from the resource, not an empty pixmap.
    const QImage bild = banner->pixmap().toImage();
    QVERIFY(bild.pixelColor(2, 2).green() > bild.pixelColor(2, 2).red() + 20);
}

void OptionenStartTest::startStaerke_data()
{
    QTest::addColumn<int>("staerke");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "Spielstärke: Anfänger";
    QTest::newRow("1") << 1 << "Spielstärke: Einsteiger";
    QTest::newRow("2") << 2 << "Spielstärke: Profi";
    QTest::newRow("3") << 3 << "Spielstärke: Meister";
}

void OptionenStartTest::startStaerke()
{
    // The strength stands in a line of its own between the welcome and the
    // buttons, each shown whole.
    QFETCH(int, staerke);
    QFETCH(QString, text);
    Tischzustand t;
    t.Einst.Staerke = static_cast<std::int16_t>(staerke);
    ArbeitsSpeicher s;
    frmStart dlg(t, s);
    auto* zeile = Kind<QLabel>(dlg, "labStaerke");
    QCOMPARE(zeile->text(), text);
    auto* info = Kind<QLabel>(dlg, "labInfo");
    const int ergebnis = Ausfuehren(dlg, [&] {
        QVERIFY(zeile->isVisible());
        // heightForWidth checks that the wrapped welcome text fits its label's height.
        QVERIFY(info->heightForWidth(info->width()) <= info->height());
        QVERIFY(zeile->geometry().top() > info->geometry().bottom());
        QVERIFY(zeile->sizeHint().width() <= zeile->width());
        QVERIFY(zeile->sizeHint().height() <= zeile->height());
        QVERIFY(zeile->geometry().bottom() < Knopf(dlg, "Command1")->geometry().top());
        QTest::mouseClick(Knopf(dlg, "Command1"), Qt::LeftButton);
    });
    QCOMPARE(ergebnis, int(QDialog::Accepted));
}

void OptionenStartTest::startwahl_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<int>("wahl");
    // The three buttons set Startwahl to 1, 2 and 3.
    QTest::newRow("Neue Partie") << "Command1" << 1;
    QTest::newRow("Optionen") << "Command2" << 2;
    QTest::newRow("Fortsetzen") << "Command3" << 3;
}

void OptionenStartTest::startwahl()
{
    QFETCH(QString, knopf);
    QFETCH(int, wahl);
    Tischzustand t;
    ArbeitsSpeicher s = SpeicherMit(GESPEICHERTE_PARTIE);
    const std::size_t vorher = s.Schreibfolge().size();
    frmStart dlg(t, s);
    // The box is the inverse of the Willkommen option, which is on by default, so it starts
    // unchecked.
    QVERIFY(!Box(dlg, "chkWillkommen")->isChecked());
    const int ergebnis = Ausfuehren(dlg, [&] { QTest::mouseClick(Knopf(dlg, knopf), Qt::LeftButton); });
    QCOMPARE(ergebnis, int(QDialog::Accepted));
    QCOMPARE(dlg.Startwahl(), wahl);
    // Choosing without touching the box writes nothing to the store.
    QCOMPARE(s.Schreibfolge().size(), vorher);
}

void OptionenStartTest::startOhneWahl()
{
    Tischzustand t;
    ArbeitsSpeicher s;
    frmStart dlg(t, s);
    const int ergebnis = Ausfuehren(dlg, [&] {
        // Escape makes no choice and leaves the screen open.
        QTest::keyClick(dlg.focusWidget() ? dlg.focusWidget() : &dlg, Qt::Key_Escape);
        // Escape goes to the focus widget, or to the dialog if none has focus. It must not close
        // the screen; close() then rejects, and Startwahl stays 0.
        QVERIFY(dlg.isVisible());
        dlg.close();
    });
    QCOMPARE(ergebnis, int(QDialog::Rejected));
    QCOMPARE(dlg.Startwahl(), 0);
    QVERIFY(s.Schreibfolge().empty());
}

void OptionenStartTest::fortsetzen_data()
{
    QTest::addColumn<QString>("gespeichert");
    QTest::addColumn<bool>("moeglich");
    QTest::newRow("gespeicherte Partie") << GESPEICHERTE_PARTIE << true;
    // A finished match, with one side at 31 points, can still be continued.
    QTest::newRow("beendete Partie") << "Punkte1=31 Punkte2=20 SpielNr=9 Vorhand=1" << true;
    QTest::newRow("leerer Speicher") << "" << false;
    QTest::newRow("nur Optionen") << "Spieler1=Otto Punkte=30 Willkommen=-1" << false;
    // Missing Vorhand or missing SpielNr, a SpielNr of 0, or an unreadable SpielNr each disable
    // continuing and switch the tooltip.
    QTest::newRow("ohne Vorhand") << "Punkte1=12 Punkte2=20 SpielNr=4" << false;
    QTest::newRow("ohne SpielNr") << "Punkte1=12 Punkte2=20 Vorhand=2" << false;
    QTest::newRow("SpielNr 0") << "Punkte1=0 Punkte2=0 SpielNr=0 Vorhand=1" << false;
    QTest::newRow("SpielNr unlesbar") << "Punkte1=12 Punkte2=20 SpielNr=vier Vorhand=2" << false;
}

void OptionenStartTest::fortsetzen()
{
    QFETCH(QString, gespeichert);
    QFETCH(bool, moeglich);
    Tischzustand t;
    ArbeitsSpeicher s = SpeicherMit(gespeichert);
    frmStart dlg(t, s);
    auto* fortsetzen = Knopf(dlg, "Command3");
    QCOMPARE(fortsetzen->isEnabled(), moeglich);
    QCOMPARE(fortsetzen->toolTip(), moeglich ? QStringLiteral("Fortsetzen des letzten Spiels")
                                             : QStringLiteral("Keine gespeicherte Partie vorhanden"));
    const int ergebnis = Ausfuehren(dlg, [&] {
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        // Alt+F is the continue button's letter.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
        if (moeglich) {
            // QTRY_VERIFY keeps polling until the dialog hides or its timeout runs out.
            QTRY_VERIFY(!dlg.isVisible());  // the letter clicks the button a moment later
            return;
        }
        // Neither the letter nor a click chooses the disabled button.
        QVERIFY(!fortsetzen->isDown());
        QTest::mouseClick(fortsetzen, Qt::LeftButton);
        QVERIFY(dlg.isVisible());
        QTest::mouseClick(Knopf(dlg, "Command1"), Qt::LeftButton);
    });
    QCOMPARE(ergebnis, int(QDialog::Accepted));
    QCOMPARE(dlg.Startwahl(), moeglich ? 3 : 1);
}

void OptionenStartTest::willkommen_data()
{
    QTest::addColumn<bool>("vorher");
    QTest::addColumn<int>("klicks");
    QTest::addColumn<QString>("ende");  // a button, or empty for the window's close
    QTest::addColumn<bool>("gespeichert");
    QTest::addColumn<bool>("nachher");
    // The box is checked when Willkommen is off. The keys are saved only when the option ends up
    // different from how it started.
    QTest::newRow("aus, bleibt angekreuzt") << false << 0 << "Command1" << false << false;
    QTest::newRow("aus, abgehakt") << false << 1 << "Command2" << true << true;
    QTest::newRow("an, angekreuzt") << true << 1 << "Command3" << true << false;
    // Closing the window also copies and saves the changed option.
    QTest::newRow("an, angekreuzt, geschlossen") << true << 1 << "" << true << false;
    // Two clicks return to the starting state, so nothing is saved.
    QTest::newRow("an, hin und zurück") << true << 2 << "Command1" << false << true;
}

void OptionenStartTest::willkommen()
{
    QFETCH(bool, vorher);
    QFETCH(int, klicks);
    QFETCH(QString, ende);
    QFETCH(bool, gespeichert);
    QFETCH(bool, nachher);
    Tischzustand t;
    t.Einst.Willkommen = vorher;
    ArbeitsSpeicher s = SpeicherMit(GESPEICHERTE_PARTIE);
    const std::size_t gespeicherteSchluessel = s.Schreibfolge().size();
    {
        frmStart dlg(t, s);
        auto* box = Box(dlg, "chkWillkommen");
        // Checked means "don't show again", so the box shows the opposite of the option.
        QCOMPARE(box->isChecked(), !vorher);
        Ausfuehren(dlg, [&] {
            for (int i = 0; i < klicks; ++i)
                box->click();
            QCOMPARE(s.Schreibfolge().size(), gespeicherteSchluessel);  // saved when it closes, not before
            if (ende.isEmpty())
                dlg.close();
            else
                QTest::mouseClick(Knopf(dlg, ende), Qt::LeftButton);
        });
        // The option is copied into the settings by the time exec returns, whichever way the
        // dialog closed.
        QCOMPARE(t.Einst.Willkommen, nachher);
    }
    // Expects 23 new writes when the option changed and none otherwise, on top of the four keys of
    // the saved match.
    QCOMPARE(s.Schreibfolge().size() - gespeicherteSchluessel, std::size_t(gespeichert ? 23 : 0));
    if (gespeichert) {
        QCOMPARE(s.Werte().at("Willkommen"), std::string(nachher ? "-1" : "0"));
    }
}

// Creates the application object and runs every private slot of the test class.
QTEST_MAIN(OptionenStartTest)
#include "tst_optionen_start.moc"
