/*
 * Tests the card chooser on the Karten tab of frmOptionen, and how the chosen deck and back reach
 * the cards drawn on the table and the dealer's pack. Helpers in the anonymous namespace find the
 * decks in the build's card folder, run a modal dialog with a scripted action inside its own event
 * loop, click options the way a player does and read back which options are checked. initTestCase
 * points QSettings at a temporary folder so that no case reads or writes the user's own settings.
 * cleanup fails any case that leaves a top-level window visible.
 */
#include "EinstellungenLaden.h"
#include "Einstellungsspeicher.h"
#include "KartenAnsicht.h"
#include "Kartenbild.h"
#include "Kartendecks.h"
#include "Programm.h"
#include "Spieldatei.h"
#include "Wiedergabegeraete.h"
#include "frmOptionen.h"

#include "Dialogantwort.h"
#include "Tasten.h"

#include <QtTest>

#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>

// The card chooser of the options, the further decks through the game's own
// card pictures, and the back in use on the table.
class KartenwahlTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void auswahlReihenfolge();
    // QtTest runs each slot that has a matching _data slot once per row added there, and QFETCH
    // reads the row's columns.
    void nurVorhandeneDecks_data();
    void nurVorhandeneDecks();
    void waehlenUndNeustart_data();
    void waehlenUndNeustart();
    void widerrufen();
    void tastatur();
    void vierfarbig_data();
    void vierfarbig();
    void trumpfsymbolVierfarbig();
    void deckNichtDa();
    void packAusRueckseite_data();
    void packAusRueckseite();
    void neuesDeckAbNaechstemSpiel();

private:
    // QSettings paths point into this folder, and waehlenUndNeustart writes its files here, so it
    // has to live for the whole test run.
    QTemporaryDir einstellungen_;
};

namespace {

// The build folder named by the macro; its Kartendecks subfolder holds the list file and the deck
// pictures.
const QString BAU = QStringLiteral(VERO_KARTENBILDER);

// initTestCase requires at least four decks here, so later cases may index up to decks[3].
QList<Kartendeck> DeckeDesBaus() { return Kartendecks::Finden({BAU + QStringLiteral("/Kartendecks")}); }

// The id of the first deck of the card data in the build (the list begins with the four-colour deck).
QString ErstesWeiteresDeck()
{
    const QList<Kartendeck> decks = DeckeDesBaus();
    // Returns an empty id when the build has fewer than four decks; initTestCase fails the run
    // before that can happen.
    return decks.size() > 3 ? decks[3].kennung : QString();
}

// The French and German choices keep the names optKartensatz1 and optKartensatz2, and every other
// deck gets this prefix plus its id.
QString KnopfName(const QString& kennung) { return QStringLiteral("optKartendeck_") + kennung; }

// The deck options in reading order: row by row, left to right.
QStringList DeckKnoepfe(QWidget& dlg)
{
    // findChildren gives no visual order, so the buttons are sorted by position before their names
    // are listed.
    QList<QRadioButton*> knoepfe = dlg.findChild<QWidget*>(QStringLiteral("lstKartensatz"))->findChildren<QRadioButton*>();
    std::sort(knoepfe.begin(), knoepfe.end(), [](QWidget* a, QWidget* b) {
        // Pairs compare y first, so a button at (x 200, y 10) comes before one at (x 0, y 40).
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    QStringList namen;
    for (QWidget* k : knoepfe)
        namen << k->objectName();
    return namen;
}

// Posts the action with a zero timer so that it runs inside exec once the dialog's loop is going.
// If the action neither accepted nor rejected the dialog, done(-1) ends the loop so the test
// cannot hang, and exec then returns -1.
int Ausfuehren(QDialog& dialog, const std::function<void()>& aktion)
{
    // Capturing by reference holds because exec does not return before this lambda has run.
    QTimer::singleShot(0, &dialog, [&] {
        aktion();
        if (dialog.isVisible())
            dialog.done(-1);
    });
    return dialog.exec();
}

// The player opens the tab Karten with a click on it.
void KartenZeigen(QWidget& dlg)
{
    auto* reiter = dlg.findChild<QTabWidget*>(QStringLiteral("TabStrip1"))->tabBar();
    // Tab 3 is the Karten tab; the click goes to the centre of its rectangle so the tab bar
    // switches through its own mouse handling.
    QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(3).center());
}

// A click on a deck option (on its round mark, after scrolling it into view) or on a back's button.
void Klicken(QWidget& dlg, const QString& name)
{
    auto* knopf = dlg.findChild<QAbstractButton*>(name);
    // QVERIFY2 returns from Klicken only; the failure is recorded and the caller goes on.
    QVERIFY2(knopf, qPrintable(name));
    if (qobject_cast<QRadioButton*>(knopf)) {
        // The list scrolls, so the button is brought into view first; otherwise the click point
        // could lie outside the visible area.
        dlg.findChild<QScrollArea*>(QStringLiteral("scrKartensatz"))->ensureWidgetVisible(knopf);
        QStyleOptionButton option;
        option.initFrom(knopf);
        // The style's indicator rectangle puts the click on the round mark rather than on the
        // label or the preview.
        QTest::mouseClick(knopf, Qt::LeftButton, {},
                          knopf->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, knopf).center());
    } else {
        QTest::mouseClick(knopf, Qt::LeftButton);
    }
}

// Lists the checked buttons whose name starts with anfang, joined by spaces, and gives an empty
// string when none is checked. "optKarten" matches both optKartensatzN and optKartendeck_ buttons,
// and "optRue" matches both optRueckseiteN and optRuecksZufall.
QString Gewaehlt(QWidget& dlg, const QString& anfang)
{
    QStringList an;
    for (QAbstractButton* k : dlg.findChildren<QAbstractButton*>())
        if (k->objectName().startsWith(anfang) && k->isChecked())
            an << k->objectName();
    return an.join(u' ');
}

// Rough colour classes for pixels: (30, 40, 50) is dark because its largest channel is below 80;
// (200, 50, 50) is red; (20, 120, 60) is green; (230, 150, 40) is orange.
bool Dunkel(QRgb p) { return qMax(qRed(p), qMax(qGreen(p), qBlue(p))) < 80; }
bool Rot(QRgb p) { return qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100; }
bool Gruen(QRgb p) { return qGreen(p) > qRed(p) + 60 && qGreen(p) > qBlue(p) + 30; }
bool Orange(QRgb p) { return qRed(p) > 200 && qGreen(p) >= 100 && qGreen(p) <= 200 && qBlue(p) < 90; }

// Whether the top card of a pack shows back rueckseite: inside its rounded
// corners the pack's picture is that back itself.
bool ZeigtRuecken(Programm& programm, QWidget& pack, int rueckseite)
{
    // Both images are converted to ARGB32 so that the equality below compares like formats.
    const QImage bild = pack.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The reference back is drawn at the window's card size and at the grab's device pixel ratio,
    // so that its pixel size matches the grab on high-DPI screens.
    const QImage oben = programm.bilder.Karte(Bild::Ruecken(rueckseite), 1, programm.fenster.Kartengroesse(), bild.devicePixelRatio())
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32);
    // Rejects a missing reference, or one larger than the grab, before copy could reach beyond the
    // grab's edge.
    if (oben.isNull() || bild.width() < oben.width() || bild.height() < oben.height())
        return false;
    // Leaves out 8 pixels on each side, where the rounded corners let the background show. A
    // 100×150 back compares the 84×134 rectangle at (8, 8).
    const QRect innen = oben.rect().adjusted(8, 8, -8, -8);
    // Both copies use the same rectangle, so the top card is expected at the grab's top-left
    // corner.
    return bild.copy(innen) == oben.copy(innen);
}

}  // namespace

void KartenwahlTest::initTestCase()
{
    QVERIFY(einstellungen_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen_.path());
    // Both the native and the INI formats are redirected, since the game's store and the raw
    // QSettings of the last case may use either one.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, einstellungen_.path());
    QVERIFY2(DeckeDesBaus().size() >= 4, "the build made no further decks");
}

void KartenwahlTest::cleanup()
{
    // Any visible top-level window fails the case, and the message names it by its object name.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

void KartenwahlTest::auswahlReihenfolge()
{
    // French and German first, then the further decks in the order of their list.
    QStringList erwartet{"optKartensatz1", "optKartensatz2"};
    // Each line of the list is an id, a tab and a display name.
    QFile liste(BAU + QStringLiteral("/Kartendecks/Kartendecks.txt"));
    QVERIFY(liste.open(QIODevice::ReadOnly));
    // SkipEmptyParts drops the empty piece after the final newline.
    const QStringList zeilen = QString::fromUtf8(liste.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& zeile : zeilen)
        erwartet << KnopfName(zeile.section(u'\t', 0, 0));
    // The list has to begin with the four-colour deck, right after the two built-in sets.
    QCOMPARE(erwartet.at(2), KnopfName(QString::fromLatin1(Kartendecks::Vierfarbig)));

    Tischzustand t;
    ArbeitsSpeicher s;
    frmOptionen dlg(t, s, DeckeDesBaus());
    QStringList gezeigt;
    Ausfuehren(dlg, [&] {
        KartenZeigen(dlg);
        gezeigt = DeckKnoepfe(dlg);
        for (const QString& name : std::as_const(gezeigt)) {
            auto* knopf = dlg.findChild<QRadioButton*>(name);
            dlg.findChild<QScrollArea*>(QStringLiteral("scrKartensatz"))->ensureWidgetVisible(knopf);
            // Each with its preview, and its name readable in full.
            QVERIFY2(!knopf->icon().isNull(), qPrintable(name));
            // A button at least as wide as its size hint does not clip its name.
            QVERIFY2(knopf->width() >= knopf->sizeHint().width(), qPrintable(name));
        }
        // Rejecting closes the dialog without taking any choice.
        dlg.reject();
    });
    QCOMPARE(gezeigt, erwartet);
    // section(tab, 1) takes everything after the first tab as the expected button text.
    QCOMPARE(dlg.findChild<QRadioButton*>(KnopfName(zeilen[1].section(u'\t', 0, 0)))->text(),
             zeilen[1].section(u'\t', 1));
}

void KartenwahlTest::nurVorhandeneDecks_data()
{
    QTest::addColumn<QString>("liste");
    QTest::addColumn<QStringList>("dateien");  // the faces in the folder
    QTest::addColumn<QStringList>("angeboten");
    // Expected offers: only ids whose face file exists, in the list's order, each at most once.
    // "../aaa" and "AAA" are refused even though files exist, a line without a name is dropped,
    // and without a list file nothing is offered.
    QTest::newRow("eins") << "aaa\tA\n" << QStringList{"aaa"} << QStringList{"aaa"};
    QTest::newRow("Reihenfolge der Liste") << "bbb\tB\naaa\tA\n" << QStringList{"aaa", "bbb"} << QStringList{"bbb", "aaa"};
    QTest::newRow("Gesichter fehlen") << "aaa\tA\nbbb\tB\n" << QStringList{"bbb"} << QStringList{"bbb"};
    QTest::newRow("keine Kennung") << "../aaa\tA\nAAA\tA\n" << QStringList{"aaa", "AAA"} << QStringList{};
    QTest::newRow("ohne Namen") << "aaa\n" << QStringList{"aaa"} << QStringList{};
    QTest::newRow("doppelt") << "aaa\tA\naaa\tA2\n" << QStringList{"aaa"} << QStringList{"aaa"};
    QTest::newRow("keine Liste") << "" << QStringList{"aaa"} << QStringList{};
}

void KartenwahlTest::nurVorhandeneDecks()
{
    QFETCH(QString, liste);
    QFETCH(QStringList, dateien);
    QFETCH(QStringList, angeboten);
    QTemporaryDir ordner;
    QDir d(ordner.path());
    // An empty liste means that no list file is written at all.
    if (!liste.isEmpty()) {
        QFile f(d.filePath(QString::fromLatin1(Kartendecks::Liste)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(liste.toUtf8());
    }
    for (const QString& datei : dateien) {
        // The files are left empty; the "Gesichter fehlen" row shows that an empty file is enough
        // for a deck to be offered.
        QFile f(d.filePath(datei + QStringLiteral(".svgz")));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    Tischzustand t;
    ArbeitsSpeicher s;
    frmOptionen dlg(t, s, Kartendecks::Finden({ordner.path()}));
    // The two built-in sets come first whatever the folder holds.
    QStringList erwartet{"optKartensatz1", "optKartensatz2"};
    for (const QString& kennung : angeboten)
        erwartet << KnopfName(kennung);
    QStringList gezeigt;
    Ausfuehren(dlg, [&] {
        KartenZeigen(dlg);
        gezeigt = DeckKnoepfe(dlg);
        dlg.reject();
    });
    QCOMPARE(gezeigt, erwartet);
}

void KartenwahlTest::waehlenUndNeustart_data()
{
    QTest::addColumn<QStringList>("klicks");
    QTest::addColumn<int>("kartensatz");
    QTest::addColumn<QString>("kartendeck");  // "*": the first deck of the card data
    QTest::addColumn<int>("rueckseite");
    QTest::addColumn<bool>("zufall");
    // The table starts at Kartensatz 2 and back 3. Choosing an extra deck or French gives
    // Kartensatz 1, rows without a back click keep back 3, and a later back click turns random
    // backs off.
    QTest::newRow("französisch") << QStringList{"optKartensatz1"} << 1 << "" << 3 << false;
    QTest::newRow("vierfarbig") << QStringList{"optKartendeck_vierfarbig"} << 1 << "vierfarbig" << 3 << false;
    QTest::newRow("weiteres Deck, Rückseite 8") << QStringList{"*", "optRueckseite8"} << 1 << "*" << 8 << false;
    QTest::newRow("Zufällig") << QStringList{"optRuecksZufall"} << 2 << "" << 3 << true;
    QTest::newRow("Zufällig, dann Rückseite 1") << QStringList{"optRuecksZufall", "optRueckseite1"} << 2 << "" << 1
                                                << false;
    QTest::newRow("vierfarbig, dann französisch") << QStringList{"optKartendeck_vierfarbig", "optKartensatz1"} << 1
                                                  << "" << 3 << false;
}

// A choice and OK: the options and the store take it, and a new start with
// the store reads it back and shows it selected.
void KartenwahlTest::waehlenUndNeustart()
{
    QFETCH(QStringList, klicks);
    QFETCH(int, kartensatz);
    QFETCH(QString, kartendeck);
    QFETCH(int, rueckseite);
    QFETCH(bool, zufall);
    const QString weiteres = ErstesWeiteresDeck();
    // "*" stands for the first further deck, whose id is known only at run time.
    if (kartendeck == u'*')
        kartendeck = weiteres;
    // One file per data row, so that no row reads another row's saved choice.
    const QString datei = einstellungen_.filePath(QStringLiteral("wahl-%1.ini").arg(QTest::currentDataTag()));

    Tischzustand t;
    t.Einst.Kartensatz = 2;
    t.Einst.Rueckseite = 3;
    {
        Einstellungsspeicher speicher(datei);
        frmOptionen dlg(t, speicher, DeckeDesBaus());
        const int ergebnis = Ausfuehren(dlg, [&] {
            KartenZeigen(dlg);
            for (const QString& name : klicks)
                Klicken(dlg, name == u'*' ? KnopfName(weiteres) : name);
            // Command3 is the dialog's OK button.
            QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
        });
        QCOMPARE(ergebnis, int(QDialog::Accepted));
        // Without Sichern the file stays unwritten and the new start would read defaults.
        QVERIFY(speicher.Sichern());
    }
    QCOMPARE(t.Einst.Kartensatz, kartensatz);
    QCOMPARE(QString::fromStdString(t.Einst.Kartendeck), kartendeck);
    QCOMPARE(t.Einst.Rueckseite, rueckseite);
    QCOMPARE(t.Einst.RuecksZufall, zufall);

    // A new start.
    Einstellungsspeicher speicher(datei);
    Tischzustand neu;
    EinstellungenLaden(neu, speicher, FesteWiedergabegeraete(true));
    // The reloaded settings must equal the accepted ones as a whole.
    QVERIFY(neu.Einst == t.Einst);
    frmOptionen dlg(neu, speicher, DeckeDesBaus());
    // With no extra deck the checked option is the numbered set; otherwise it is the deck's own
    // button.
    QCOMPARE(Gewaehlt(dlg, QStringLiteral("optKarten")),
             kartendeck.isEmpty() ? QStringLiteral("optKartensatz%1").arg(kartensatz) : KnopfName(kartendeck));
    QCOMPARE(Gewaehlt(dlg, QStringLiteral("optRue")),
             zufall ? QStringLiteral("optRuecksZufall") : QStringLiteral("optRueckseite%1").arg(rueckseite));
}

void KartenwahlTest::widerrufen()
{
    const QString weiteres = ErstesWeiteresDeck();
    Tischzustand t;
    t.Einst.Kartendeck = weiteres.toStdString();
    // The starting choice, which undo has to bring back: a further deck and back 5.
    t.Einst.Rueckseite = 5;
    ArbeitsSpeicher s;
    frmOptionen dlg(t, s, DeckeDesBaus());
    QString nachKlicks, nachWiderrufen;
    // Starts true so that the assertion fails if the script never got this far.
    bool widerrufenAn = true;
    const int ergebnis = Ausfuehren(dlg, [&] {
        KartenZeigen(dlg);
        Klicken(dlg, QStringLiteral("optKartendeck_vierfarbig"));
        Klicken(dlg, QStringLiteral("optRuecksZufall"));
        // The "opt" prefix also matches options on other tabs, so the checks below use contains
        // rather than equality.
        nachKlicks = Gewaehlt(dlg, QStringLiteral("opt"));
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("cmdWiderrufen")), Qt::LeftButton);
        nachWiderrufen = Gewaehlt(dlg, QStringLiteral("opt"));
        // After undoing, the undo button is expected to be disabled.
        widerrufenAn = dlg.findChild<QPushButton*>(QStringLiteral("cmdWiderrufen"))->isEnabled();
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    });
    QCOMPARE(ergebnis, int(QDialog::Accepted));
    QVERIFY(nachKlicks.contains(QStringLiteral("optKartendeck_vierfarbig")));
    QVERIFY(nachKlicks.contains(QStringLiteral("optRuecksZufall")));
    QVERIFY(nachWiderrufen.contains(KnopfName(weiteres)));
    QVERIFY(nachWiderrufen.contains(QStringLiteral("optRueckseite5")));
    QVERIFY(!widerrufenAn);
    // The restored choice is what OK saves.
    QCOMPARE(QString::fromStdString(*s.Lesen("Kartendeck")), weiteres);
    QCOMPARE(*s.Lesen("Rueckseite"), std::string("5"));
    QCOMPARE(*s.Lesen("RuecksZufall"), std::string("false"));
}

void KartenwahlTest::tastatur()
{
    // With the keys alone: Alt+K opens the tab on the selected deck, the arrows
    // choose among the decks and among the backs, Tab goes from one to the other.
    Tischzustand t;
    ArbeitsSpeicher s;
    frmOptionen dlg(t, s, DeckeDesBaus());
    QStringList fokus;
    // Records the object name of the focused widget, or an empty name when nothing has focus.
    const auto merken = [&] { fokus << (dlg.focusWidget() ? dlg.focusWidget()->objectName() : QString()); };
    const int ergebnis = Ausfuehren(dlg, [&] {
        // Keys reach the active window, so the dialog must be active before the first key press.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        TasteDruecken(&dlg, Qt::Key_K, Qt::AltModifier);
        merken();
        TasteDruecken(&dlg, Qt::Key_Right);  // Deutsch
        TasteDruecken(&dlg, Qt::Key_Down);   // the deck below it
        merken();
        TasteDruecken(&dlg, Qt::Key_Tab);
        merken();
        TasteDruecken(&dlg, Qt::Key_Right);
        TasteDruecken(&dlg, Qt::Key_Right);
        merken();
        TasteDruecken(&dlg, Qt::Key_Return);
    });
    QCOMPARE(ergebnis, int(QDialog::Accepted));
    // Expected focus path: Alt+K lands on the default French option, Right moves to German, and
    // Down moves to decks[3] placed below it. Tab then enters the backs at back 1, and two presses
    // of Right reach back 3.
    const QString darunter = KnopfName(DeckeDesBaus()[3].kennung);
    QCOMPARE(fokus, (QStringList{"optKartensatz1", darunter, "optRueckseite1", "optRueckseite3"}));
    QCOMPARE(QString::fromStdString(t.Einst.Kartendeck), DeckeDesBaus()[3].kennung);
    QCOMPARE(t.Einst.Rueckseite, 3);
    QCOMPARE(*s.Lesen("Rueckseite"), std::string("3"));
}

void KartenwahlTest::vierfarbig_data()
{
    // The row names tell which face each number draws: two per suit.
    QTest::addColumn<int>("karte");
    QTest::addColumn<QString>("farbe");  // what the suit's colour turns into; empty: unchanged
    QTest::newRow("Pik 7") << 15 << "grün";
    QTest::newRow("Pik Ass") << 21 << "grün";
    QTest::newRow("Karo 7") << 1 << "orange";
    QTest::newRow("Karo Ass") << 7 << "orange";
    QTest::newRow("Kreuz 7") << 22 << "";
    QTest::newRow("Kreuz Bube") << 32 << "";
    QTest::newRow("Herz Ass") << 14 << "";
    QTest::newRow("Herz Dame") << 11 << "";
}

// The four-colour faces as the game draws them, beside the French ones: every
// pixel of Pik's black turns green, of Karo's red orange; Kreuz and Herz stay.
void KartenwahlTest::vierfarbig()
{
    QFETCH(int, karte);
    QFETCH(QString, farbe);
    Tischzustand t;
    t.Einst.Kartendeck = Kartendecks::Vierfarbig;
    Kartenbilder bilder;
    QVERIFY(bilder.Laden(t, BAU, QStringLiteral("/nicht/da/")));
    // With the four-colour deck the pictures report the extra-deck set, and the setting is kept.
    QCOMPARE(bilder.Satz(), Kartenbilder::Zusatzdeck);
    QCOMPARE(t.Einst.Kartendeck, std::string(Kartendecks::Vierfarbig));
    const QSize groesse(184, 272);
    // The same face is drawn from set 1 and from the extra deck at one size and a ratio of 1, so
    // the pixels line up.
    const QImage franzoesisch = bilder.Karte(Bild::Gesicht(karte), 1, groesse, 1).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage vier = bilder.Karte(Bild::Gesicht(karte), Kartenbilder::Zusatzdeck, groesse, 1).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(vier.size(), franzoesisch.size());
    if (farbe.isEmpty()) {
        QVERIFY(vier == franzoesisch);
        return;
    }
    // Both candidates are plain functions, so the conditional yields one function pointer.
    const auto alt = farbe == QStringLiteral("grün") ? Dunkel : Rot;
    const auto neu = farbe == QStringLiteral("grün") ? Gruen : Orange;
    int proben = 0, umgefaerbt = 0;
    for (int y = 0; y < vier.height(); ++y)
        for (int x = 0; x < vier.width(); ++x)
            if (qAlpha(franzoesisch.pixel(x, y)) == 255 && alt(franzoesisch.pixel(x, y))) {
                ++proben;
                umgefaerbt += neu(vier.pixel(x, y)) ? 1 : 0;
            }
    // At least 300 samples, so that the ratio below does not rest on a handful of pixels.
    QVERIFY2(proben > 300, qPrintable(QString::number(proben)));
    // Integer form of a 97% share: 400 samples need 388 recoloured, because 388 × 100 = 400 × 97.
    QVERIFY2(umgefaerbt * 100 >= proben * 97, qPrintable(QStringLiteral("%1 of %2").arg(umgefaerbt).arg(proben)));
}

// The trump shown in the panel and the trump dialogs wears the deck's colours.
void KartenwahlTest::trumpfsymbolVierfarbig()
{
    Tischzustand t;
    Kartenbilder franzoesisch, vier;
    QVERIFY(franzoesisch.Laden(t, BAU, QStringLiteral("/nicht/da/")));
    t.Einst.Kartendeck = Kartendecks::Vierfarbig;
    QVERIFY(vier.Laden(t, BAU, QStringLiteral("/nicht/da/")));
    // The centre pixel lies inside the symbol.
    const auto mitte = [](const QPixmap& bild) { return bild.toImage().pixel(bild.width() / 2, bild.height() / 2); };
    // Symbol 1 turns from red to orange and symbol 3 from dark to green, while symbols 2, 4 and 5
    // are identical.
    QVERIFY(Rot(mitte(franzoesisch.Trumpfsymbol(1))));
    QVERIFY(Orange(mitte(vier.Trumpfsymbol(1))));
    QVERIFY(Dunkel(mitte(franzoesisch.Trumpfsymbol(3))));
    QVERIFY(Gruen(mitte(vier.Trumpfsymbol(3))));
    for (int i : {2, 4, 5})
        QVERIFY(vier.Trumpfsymbol(i).toImage() == franzoesisch.Trumpfsymbol(i).toImage());
}

// A deck that is no longer installed: the deck of Kartensatz, silently, and
// the setting forgets it until the next save.
void KartenwahlTest::deckNichtDa()
{
    Tischzustand t;
    t.Einst.Kartensatz = 2;
    t.Einst.Kartendeck = "gibt-es-nicht";
    Kartenbilder bilder;
    // Loading still succeeds: it falls back to Kartensatz 2 and clears the unknown id in the table
    // state.
    QVERIFY(bilder.Laden(t, BAU, QStringLiteral("/nicht/da/")));
    QCOMPARE(bilder.Satz(), 2);
    QVERIFY(t.Einst.Kartendeck.empty());
    QCOMPARE(t.Einst.Kartensatz, 2);
}

void KartenwahlTest::packAusRueckseite_data()
{
    QTest::addColumn<int>("rueckseite");
    QTest::newRow("1") << 1;
    QTest::newRow("4") << 4;
    QTest::newRow("8") << 8;
}

// The pack on the dealer's place shows the back in play on its top card.
void KartenwahlTest::packAusRueckseite()
{
    QFETCH(int, rueckseite);
    Programm programm(std::make_unique<FesteWiedergabegeraete>(false));
    TischFenster& f = programm.fenster;
    // SystemOrdner is given with a trailing slash.
    f.SystemOrdner = BAU + u'/';
    f.TischVorbereiten();
    f.KartenbilderNeuLaden();
    // The back is set after the pictures are loaded, so the pack has to pick it up when it is
    // shown.
    programm.tisch.Einst.Rueckseite = static_cast<std::int16_t>(rueckseite);
    f.PackZeigen(1, 2);
    QVERIFY(ZeigtRuecken(programm, *f.Pack(1), rueckseite));
    // For backs 4 and 8 the pack must not also match back 1, which shows that the check tells
    // backs apart.
    if (rueckseite != 1)
        QVERIFY(!ZeigtRuecken(programm, *f.Pack(1), 1));
}

// A deck chosen during a game leaves the faces on the table and shows from
// the next game on; a back chosen then shows at once on the covered cards.
void KartenwahlTest::neuesDeckAbNaechstemSpiel()
{
    {
        // The raw settings are cleared and seeded before Programm reads them, and the scope ends
        // the QSettings object before the start.
        QSettings roh(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VERO-Tolvarin"),
                      QStringLiteral("VERO-Tolvarin"));
        roh.clear();
        QFile::remove(Spieldatei().Pfad());  // no game left from an earlier case
        roh.setValue(QStringLiteral("Settings/Animation"), QStringLiteral("false"));
        roh.setValue(QStringLiteral("Settings/Willkommen"), QStringLiteral("0"));
        roh.setValue(QStringLiteral("Settings/Anfang"), QStringLiteral("2"));
    }
    Programm programm(std::make_unique<FesteWiedergabegeraete>(false));
    TischFenster& f = programm.fenster;
    Tischzustand& t = programm.tisch;
    f.SystemOrdner = BAU + u'/';
    f.Bildtakt = 0;
    f.Zeitfaktor = 0.01;
    QTimer boxen;
    // Answers every dialog that comes up during the start; it is stopped before the options so
    // that it cannot answer them.
    connect(&boxen, &QTimer::timeout, &DialogBeantworten);
    boxen.start(5);
    programm.Starten();
    boxen.stop();
    QCOMPARE(t.AmZug, MENSCH);
    QCOMPARE(programm.bilder.Satz(), 1);

    // The options command; in its dialog the player clicks a deck, a back and OK.
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dlg && dlg->objectName() == QStringLiteral("frmOptionen"));
        KartenZeigen(*dlg);
        Klicken(*dlg, QStringLiteral("optKartendeck_vierfarbig"));
        Klicken(*dlg, QStringLiteral("optRueckseite6"));
        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    });
    f.OptionenZeigen();
    // The deck setting changes at once, even though the faces on the table stay as they are.
    QCOMPARE(t.Einst.Kartendeck, std::string("vierfarbig"));
    int offen = 0, verdeckt = 0;
    for (int slot = 1; slot <= 32; ++slot) {
        const Kartenbild& bild = f.Karte(slot)->Bild();
        if (t.KartenStatus[slot] == Status::Offen) {
            ++offen;
            // Open faces keep the French set 1 pictures in the middle of a game.
            QVERIFY(bild == Kartenbild(programm.bilder, Bild::Gesicht(t.KartenNr[slot]), 1));
        } else if (t.KartenStatus[slot] == Status::Verdeckt) {
            ++verdeckt;
            // Covered cards already show the newly chosen back 6.
            QVERIFY(bild.Motiv() == Bild::Ruecken(6));
        }
    }
    // Both kinds must occur, or the loop checked nothing.
    QVERIFY(offen > 0 && verdeckt > 0);
    // The pack follows the new back at once.
    QVERIFY(ZeigtRuecken(programm, *f.Pack(1), 6));

    boxen.start(5);
    // The dialog answerer runs again while the new game starts.
    programm.ablauf.NeuesSpiel();
    boxen.stop();
    QCOMPARE(programm.bilder.Satz(), Kartenbilder::Zusatzdeck);
    offen = 0;
    for (int slot = 1; slot <= 32; ++slot)
        if (t.KartenStatus[slot] == Status::Offen) {
            ++offen;
            // In the new game the faces come from the pictures' current set, which is the extra
            // deck.
            QVERIFY(f.Karte(slot)->Bild() == programm.bilder.Motiv(Bild::Gesicht(t.KartenNr[slot])));
        }
    QVERIFY(offen > 0);
    // The pack of this deal was made of the back in play.
    QVERIFY(ZeigtRuecken(programm, *f.Pack(1), 6));
    // Hiding the window keeps cleanup from failing on it.
    f.hide();
}

QTEST_MAIN(KartenwahlTest)
#include "tst_kartenwahl.moc"
