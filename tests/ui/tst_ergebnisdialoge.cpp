/*
 * Checks three result dialogs, abrech, Endabrechnung and stichanz: their texts, button layout,
 * result codes, animation and card drawing. ComputerKamRaus, Zwischenstand and Partieende build
 * the input records, and each dialog takes such a record plus the shared Kartenbilder bilder_.
 * Ausfuehren runs a dialog together with a lambda that clicks or types; it returns a result and
 * sets haengt, which every case requires to stay false. Before a click opens the nested last-trick
 * display, StichAnsehenUndSchliessen queues a zero-delay check that records that display and
 * closes it. cleanup fails any case that leaves a top-level window visible.
 */
#include "Endabrechnung.h"
#include "Kartenbilder.h"
#include "Tischzustand.h"
#include "abrech.h"
#include "stichanz.h"

#include "Dialogantwort.h"

#include <QtTest>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <functional>

namespace {
// Wide enough that the interim dialog grows to the right; abrechAnordnung expects this here and
// the opposite for KURZER_TEXT.
const QString LANGER_TEXT = QStringLiteral(
    "Computer hat gewonnen!\nPik mit einem, Spiel zwei, Schneider drei, Schwarz vier\nComputer erhält somit\n"
    "4 mal 11(Pik) = 44 Punkte.\n\n\nNeuer Zwischenstand: 44:0\n\nPartie endet bei 30 Punkten.");
// Fits the default width, so the dialog keeps the width it has for a one-word text.
const QString KURZER_TEXT = QStringLiteral(
    "Du hast dein Spiel gewonnen!\nHerz mit zwei, Spiel drei\n\nDu erhältst somit\n3 mal 10(Herz) = 30 Punkte.\n\n"
    "Neuer Zwischenstand: 30:0\n\nPartie endet bei 100 Punkten.");

// The computer led the last trick and the human won it.
Stichanzeige ComputerKamRaus()
{
    // stichanzeige compares the shown faces with bilder_.Gesicht(24) and bilder_.Gesicht(10); the
    // title is the one the last-trick checks expect.
    Stichanzeige s;
    s.titel = "VERO-Tolvarin 7. Stich";
    s.obereKarte = 24;  // the computer's card
    s.untereKarte = 10;
    s.obererName = "Computer's Karte";
    s.untererName = "Deine Karte";
    s.info = "Computer kam raus.\nStich ging an Dich.";
    return s;
}

Zwischenabrechnung Zwischenstand(const QString& text, int figur = 0, bool letzterStich = true)
{
    Zwischenabrechnung a;
    a.text = text.toStdString();
    a.figur = figur;
    // figur 0 shows no figure, and letzterStich false hides the last-trick button, as
    // abrechFiguren and ohneLetztenStich check.
    a.letzterStichKnopf = letzterStich;
    a.stich = ComputerKamRaus();
    return a;
}

Partieabrechnung Partieende(int bildTag, bool letzterStich = true)
{
    Partieabrechnung e;
    e.titel = "VERO-Tolvarin - Partie beendet";
    e.bildTag = bildTag;
    // Only bildTag 2 offers the decider button; animation checks this through k_entscheidung's
    // visibility.
    e.entscheidungKnopf = bildTag == 2;
    e.letzterStichKnopf = letzterStich;
    // Both texts end in a newline; endabrechnungStaerke removes it for one row to test the
    // strength line's spacing without it.
    e.text = bildTag == 2 ? "Diese Partie würde unentschieden enden!\nWie wär's mit einem Entscheidungsspiel?\n\n"
                            "Das letzte Spiel hattest Du einfach verloren!\nComputer hat dafür 2 Punkte erhalten.\n"
                          : "Gratulation!\nDiese Partie hast Du gewonnen!\nEndstand: 31:12\n\n"
                            "Das letzte Spiel hattest Du SCHNEIDER gewonnen!\nDu hast dafür 3 Punkte erhalten.\n";
    e.stich = ComputerKamRaus();
    return e;
}

// Both look up a child by object name; findChild gives nullptr if there is none.
QPushButton* Schalter(QWidget& dlg, const char* name) { return dlg.findChild<QPushButton*>(QLatin1String(name)); }
QLabel* Etikett(QWidget& dlg, const char* name) { return dlg.findChild<QLabel*>(QLatin1String(name)); }

// A key as the player presses it: to the widget with the focus.
void Taste(QDialog& dlg, Qt::Key taste)
{
    // Keys go to the widget with focus, as for a real user, or to the dialog itself if nothing has
    // focus.
    QWidget* ziel = dlg.focusWidget() ? dlg.focusWidget() : &dlg;
    QTest::keyClick(ziel, taste);
}

// Whatever a last-trick button opened: what it showed, then closed with "&OK".
struct Stichblick {
    // Set only if the display was found and visible when the queued check ran.
    bool offen = false;
    QString titel;
    // DialogErgebnis of the outer dialog while the display was open; the tests for both dialogs
    // expect 3.
    int ergebnisWaehrenddessen = 0;
};

template <typename Dialog>
void StichAnsehenUndSchliessen(Dialog& dlg, Stichblick& blick)
{
    // Queued with delay 0 before the click, so it runs when events are next processed with the
    // display open. If nothing is visible then, blick.offen stays false and the case fails.
    QTimer::singleShot(0, &dlg, [&] {
        auto* anzeige = dlg.template findChild<stichanz*>();
        if (!anzeige || !anzeige->isVisible())
            return;
        blick.offen = true;
        blick.titel = anzeige->windowTitle();
        blick.ergebnisWaehrenddessen = dlg.DialogErgebnis();
        // Closing through the display's own OK button lets the caller's click return, so the
        // lambda goes on.
        Schalter(*anzeige, "ok_button")->click();
    });
}
}  // namespace

class ErgebnisdialogeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // abrech
    void abrechFenster();
    void abrechKnoepfe_data();
    void abrechKnoepfe();
    void abrechLetzterStich();
    void abrechAnordnung_data();
    void abrechAnordnung();
    void abrechFiguren_data();
    void abrechFiguren();

    // Endabrechnung
    void endabrechnungFenster();
    void endabrechnungKnoepfe_data();
    void endabrechnungKnoepfe();
    void endabrechnungBeendenFragt();
    void endabrechnungStaerke_data();
    void endabrechnungStaerke();
    void endabrechnungLetzterStich();
    void ohneLetztenStich();
    void animation_data();
    void animation();
    void animationLaeuft();

    // stichanz
    void stichanzeige();
    void stichanzSchliessen_data();
    void stichanzSchliessen();
    void stichanzNamen_data();
    void stichanzNamen();
    void stichanzEcken_data();
    void stichanzEcken();
    void nurKlartext();

private:
    Kartenbilder bilder_;
};

void ErgebnisdialogeTest::initTestCase()
{
    // A plain 32x32 icon makes the application icon non-null, so the cacheKey comparisons show
    // that the dialogs take it over.
    QPixmap icon(32, 32);
    icon.fill(Qt::darkGreen);
    QApplication::setWindowIcon(QIcon(icon));
}

void ErgebnisdialogeTest::cleanup()
{
    // The object name in the message identifies the window that was left open.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName() + QStringLiteral(" is still open")));
}

// ---------------------------------------------------------------------------
// abrech

void ErgebnisdialogeTest::abrechFenster()
{
    abrech dlg(Zwischenstand(KURZER_TEXT), bilder_);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("VERO-Tolvarin"));
    QCOMPARE(dlg.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    // With ohneSchliessen set and no close hint, the title bar offers no close.
    QVERIFY(dlg.property("ohneSchliessen").toBool());
    QVERIFY(!(dlg.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(Schalter(dlg, "cmdWeiter")->text(), QStringLiteral("&Partie fortsetzen"));
    QCOMPARE(Schalter(dlg, "cmdLetzterStich")->text(), QStringLiteral("&Letzter Stich"));
    // As the default button, cmdWeiter is what the Enter row of abrechKnoepfe triggers.
    QVERIFY(Schalter(dlg, "cmdWeiter")->isDefault());
    QVERIFY(!Etikett(dlg, "Picture1")->pixmap().isNull());
    QCOMPARE(Etikett(dlg, "infofeld")->text(), KURZER_TEXT);
}

void ErgebnisdialogeTest::abrechKnoepfe_data()
{
    QTest::addColumn<QString>("aktion");
    QTest::newRow("Partie fortsetzen") << "klick";
    QTest::newRow("Enter") << "enter";
    // The cancel button answers Escape.
    QTest::newRow("Escape") << "escape";
    // The window manager's close is refused; the button then still works.
    QTest::newRow("Fenster schliessen") << "schliessen";
}

void ErgebnisdialogeTest::abrechKnoepfe()
{
    QFETCH(QString, aktion);
    abrech dlg(Zwischenstand(KURZER_TEXT), bilder_);
    bool nachSchliessenOffen = false;
    bool haengt = false;
    // Every one of the four actions must end with result 1, and DialogErgebnis must read the same
    // afterwards.
    const int ergebnis = Ausfuehren(dlg, [&] {
        if (aktion == QLatin1String("klick"))
            Schalter(dlg, "cmdWeiter")->click();
        else if (aktion == QLatin1String("enter"))
            Taste(dlg, Qt::Key_Return);
        else if (aktion == QLatin1String("escape"))
            Taste(dlg, Qt::Key_Escape);
        else {
            // close() is refused. isVisible is recorded right after and must be true; then the
            // button ends the dialog.
            dlg.close();
            nachSchliessenOffen = dlg.isVisible();
            Schalter(dlg, "cmdWeiter")->click();
        }
    }, haengt);
    QVERIFY(!haengt);
    QCOMPARE(ergebnis, 1);
    QCOMPARE(dlg.DialogErgebnis(), 1);
    if (aktion == QLatin1String("schliessen"))
        QVERIFY(nachSchliessenOffen);
}

void ErgebnisdialogeTest::abrechLetzterStich()
{
    abrech dlg(Zwischenstand(KURZER_TEXT), bilder_);
    Stichblick blick;
    bool danachOffen = false;
    bool haengt = false;
    const int ergebnis = Ausfuehren(dlg, [&] {
        StichAnsehenUndSchliessen(dlg, blick);
        Schalter(dlg, "cmdLetzterStich")->click();
        // After the display closes, the interim dialog must still be open; only cmdWeiter ends it.
        danachOffen = dlg.isVisible();
        Schalter(dlg, "cmdWeiter")->click();
    }, haengt);
    QVERIFY(!haengt);
    QVERIFY(blick.offen);
    QCOMPARE(blick.titel, QStringLiteral("VERO-Tolvarin 7. Stich"));
    QCOMPARE(blick.ergebnisWaehrenddessen, 3);
    QVERIFY(danachOffen);
    QCOMPARE(ergebnis, 1);
}

void ErgebnisdialogeTest::abrechAnordnung_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("breiter");
    QTest::newRow("kurzer Text") << KURZER_TEXT << false;
    QTest::newRow("Skat mit Schneider und Schwarz") << LANGER_TEXT << true;
}

void ErgebnisdialogeTest::abrechAnordnung()
{
    QFETCH(QString, text);
    QFETCH(bool, breiter);
    abrech dlg(Zwischenstand(text), bilder_);
    QLabel* info = Etikett(dlg, "infofeld");
    QPushButton* weiter = Schalter(dlg, "cmdWeiter");
    QPushButton* letzter = Schalter(dlg, "cmdLetzterStich");

    // The whole label is inside the dialog.
    const QSize noetig = QFontMetrics(info->font()).boundingRect(QRect(0, 0, 2000, 2000), 0, text).size();
    QVERIFY(info->width() >= noetig.width());
    QVERIFY(info->height() >= noetig.height());
    QVERIFY(dlg.rect().contains(info->geometry()));

    // Both buttons 20 pixels below the label, the dialog 12 below the buttons.
    const int unterInfo = info->geometry().bottom() + 1;
    QCOMPARE(weiter->y(), unterInfo + 20);
    QCOMPARE(letzter->y(), unterInfo + 20);
    // Example: buttons whose last row is 199 need a dialog height of 200 + 12 = 212.
    QCOMPARE(dlg.height(), weiter->geometry().bottom() + 1 + 12);
    QVERIFY(!weiter->geometry().intersects(letzter->geometry()));

    // Reference dialog with a one-word text, giving the width that text needs.
    abrech schmal(Zwischenstand(QStringLiteral("Kurz.")), bilder_);
    if (breiter) {
        QVERIFY(info->geometry().right() > weiter->geometry().right());
        // For the long text the width follows the label: its right edge + 1 + a 20 pixel margin.
        QCOMPARE(dlg.width(), info->geometry().right() + 1 + 20);
        QVERIFY(dlg.width() > schmal.width());
    } else {
        // A short text leaves the width equal to the reference's.
        QCOMPARE(dlg.width(), schmal.width());
    }
}

void ErgebnisdialogeTest::abrechFiguren_data()
{
    QTest::addColumn<int>("figur");
    QTest::newRow("keine") << 0;
    QTest::newRow("verloren") << 1;
    QTest::newRow("gewonnen") << 2;
}

void ErgebnisdialogeTest::abrechFiguren()
{
    QFETCH(int, figur);
    abrech dlg(Zwischenstand(KURZER_TEXT, figur), bilder_);
    const QPoint ecke = Etikett(dlg, "Picture1")->pos();
    // figur 1 shows figur1 and 2 shows figur2, while 0 shows neither; both labels always exist
    // with a picture.
    for (int i = 1; i <= 2; ++i) {
        QLabel* f = Etikett(dlg, i == 1 ? "figur1" : "figur2");
        QVERIFY(f);
        QCOMPARE(f->isVisibleTo(&dlg), i == figur);
        // 105 twips right of and 300 twips below the icon's corner.
        QCOMPARE(f->pos(), ecke + QPoint(7, 20));
        QVERIFY(!f->pixmap().isNull());
    }
}

// ---------------------------------------------------------------------------
// Endabrechnung

void ErgebnisdialogeTest::endabrechnungFenster()
{
    Endabrechnung dlg(Partieende(1), bilder_);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("VERO-Tolvarin - Partie beendet"));
    QCOMPARE(dlg.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    QVERIFY(dlg.property("ohneSchliessen").toBool());
    QCOMPARE(Schalter(dlg, "k_neu")->text(), QStringLiteral("&Neue Partie"));
    QCOMPARE(Schalter(dlg, "k_letzter")->text(), QStringLiteral("&Letzter Stich"));
    QCOMPARE(Schalter(dlg, "k_beenden")->text(), QStringLiteral("&Beenden"));
    QCOMPARE(Schalter(dlg, "k_entscheidung")->text(), QStringLiteral("&Entscheidungsspiel"));
    QVERIFY(Schalter(dlg, "k_neu")->isDefault());
    QLabel* info = Etikett(dlg, "info1");
    // With word wrap on, the needed height depends on the width, so it is checked through
    // heightForWidth.
    QVERIFY(info->wordWrap());
    QCOMPARE(info->text(), QString::fromStdString(Partieende(1).text));
    // The wrapped text fits the label, and the label the dialog.
    QVERIFY(info->height() >= info->heightForWidth(info->width()));
    QVERIFY(dlg.rect().contains(info->geometry()));

    QWidget* fokus = nullptr;
    bool haengt = false;
    // k_neu has focus while the dialog runs and ends it with result 3.
    QCOMPARE(Ausfuehren(dlg, [&] {
        fokus = dlg.focusWidget();
        Schalter(dlg, "k_neu")->click();
    }, haengt), 3);
    QVERIFY(!haengt);
    QCOMPARE(fokus, Schalter(dlg, "k_neu"));
}

void ErgebnisdialogeTest::endabrechnungStaerke_data()
{
    QTest::addColumn<int>("bildTag");
    QTest::addColumn<QString>("staerke");
    QTest::addColumn<bool>("leerzeileAmEnde");
    QTest::newRow("gewonnen Meister") << 1 << "Meister" << true;
    QTest::newRow("unentschieden Anfänger") << 2 << "Anfänger" << true;
    QTest::newRow("verloren Einsteiger ohne Leerzeile") << 3 << "Einsteiger" << false;
}

void ErgebnisdialogeTest::endabrechnungStaerke()
{
    // The strength stands under the result text, set off by an empty line,
    // inside the dialog and clear of the buttons.
    QFETCH(int, bildTag);
    QFETCH(QString, staerke);
    QFETCH(bool, leerzeileAmEnde);
    Partieabrechnung e = Partieende(bildTag);
    if (!leerzeileAmEnde)
        e.text.pop_back();
    // Copied before staerke is set, so ohneStaerke shows the same text with no strength line.
    const Partieabrechnung ohne = e;
    e.staerke = staerke.toStdString();
    Endabrechnung dlg(e, bilder_);
    Endabrechnung ohneStaerke(ohne, bilder_);
    QLabel* zeile = Etikett(dlg, "labStaerke");
    QLabel* info = Etikett(dlg, "info1");
    QVERIFY(zeile);
    QCOMPARE(zeile->text(), QStringLiteral("Spielstärke: ") + staerke);
    QCOMPARE(info->text(), QString::fromStdString(e.text));
    QVERIFY(!Etikett(ohneStaerke, "labStaerke")->isVisibleTo(&ohneStaerke));
    bool haengt = false;
    Ausfuehren(dlg, [&] {
        QVERIFY(zeile->isVisible());
        QVERIFY(dlg.rect().contains(zeile->geometry()));
        QVERIFY(zeile->sizeHint().width() <= zeile->width());
        // Gap in pixels between the info label and the strength line. When the text ends in a
        // newline, info already holds an empty last line, so one line spacing is added. Example:
        // line spacing 16, a trailing newline and 2 pixels between the labels give 18, above the
        // needed 15.
        const int leer = zeile->geometry().top() - info->geometry().bottom() - 1 +
                         (leerzeileAmEnde ? info->fontMetrics().lineSpacing() : 0);
        QVERIFY2(leer >= info->fontMetrics().lineSpacing() - 1, qPrintable(QString::number(leer)));
        QCOMPARE(zeile->x(), info->x());
        // Hidden buttons are skipped; every visible one must stay clear of the strength line.
        for (const char* knopf : {"k_neu", "k_letzter", "k_beenden", "k_entscheidung"})
            QVERIFY(!Schalter(dlg, knopf)->isVisible() || !Schalter(dlg, knopf)->geometry().intersects(zeile->geometry()));
        Schalter(dlg, "k_neu")->click();
    }, haengt);
    QVERIFY(!haengt);
    // The strength line may make the dialog taller, never shorter than the one without it.
    QVERIFY(dlg.height() >= ohneStaerke.height());
}

void ErgebnisdialogeTest::endabrechnungKnoepfe_data()
{
    QTest::addColumn<int>("bildTag");
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<QList<int>>("zwischenwerte");  // DialogErgebnis while it stays open
    QTest::addColumn<int>("ergebnis");
    QTest::newRow("Neue Partie") << 1 << "neu" << QList<int>{} << 3;
    QTest::newRow("Enter") << 3 << "enter" << QList<int>{} << 3;
    QTest::newRow("Escape") << 3 << "escape" << QList<int>{} << 3;
    // Window close is refused, leaving DialogErgebnis 0 while open. Beenden answered no leaves it
    // open at 5. The decider returns 99, and Beenden answered yes returns 2.
    QTest::newRow("Fenster schliessen") << 3 << "schliessen" << QList<int>{0} << 3;
    QTest::newRow("Entscheidungsspiel") << 2 << "entscheidung" << QList<int>{} << 99;
    QTest::newRow("Beenden ja") << 1 << "beenden ja" << QList<int>{} << 2;
    QTest::newRow("Beenden nein") << 3 << "beenden nein" << QList<int>{5} << 3;
}

void ErgebnisdialogeTest::endabrechnungKnoepfe()
{
    QFETCH(int, bildTag);
    QFETCH(QString, aktion);
    QFETCH(QList<int>, zwischenwerte);
    QFETCH(int, ergebnis);
    Endabrechnung dlg(Partieende(bildTag), bilder_);
    int gefragt = 0;
    // Takes the place of the quit question: it counts its calls and answers yes only in the
    // beenden ja row.
    dlg.beendenFrage = [&] {
        ++gefragt;
        return aktion == QLatin1String("beenden ja");
    };
    QList<int> offenMit;
    bool haengt = false;
    const int r = Ausfuehren(dlg, [&] {
        if (aktion == QLatin1String("neu"))
            Schalter(dlg, "k_neu")->click();
        else if (aktion == QLatin1String("enter"))
            Taste(dlg, Qt::Key_Return);
        else if (aktion == QLatin1String("escape"))
            Taste(dlg, Qt::Key_Escape);
        else if (aktion == QLatin1String("entscheidung"))
            Schalter(dlg, "k_entscheidung")->click();
        else if (aktion.startsWith(QLatin1String("beenden")))
            Schalter(dlg, "k_beenden")->click();
        else
            dlg.close();
        // A dialog still open is left with "&Neue Partie".
        if (dlg.isVisible()) {
            offenMit << dlg.DialogErgebnis();
            Schalter(dlg, "k_neu")->click();
        }
    }, haengt);
    QVERIFY(!haengt);
    QCOMPARE(r, ergebnis);
    QCOMPARE(offenMit, zwischenwerte);
    // Only the Beenden rows may ask, and each asks exactly once.
    QCOMPARE(gefragt, aktion.startsWith(QLatin1String("beenden")) ? 1 : 0);
}

void ErgebnisdialogeTest::endabrechnungBeendenFragt()
{
    // Without a replacement "&Beenden" asks the real quit question.
    Endabrechnung dlg(Partieende(3), bilder_);
    QString frage;
    int offenMit = 0;
    bool haengt = false;
    const int r = Ausfuehren(dlg, [&] {
        // Queued before the click so that it finds the question box as the active modal widget;
        // its escape button answers no.
        QTimer::singleShot(0, &dlg, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            frage = box->text();
            box->escapeButton()->click();
        });
        Schalter(dlg, "k_beenden")->click();
        // After the answer no, the dialog stays open with DialogErgebnis 5; k_neu then ends it
        // with 3.
        offenMit = dlg.isVisible() ? dlg.DialogErgebnis() : 0;
        Schalter(dlg, "k_neu")->click();
    }, haengt);
    QVERIFY(!haengt);
    QCOMPARE(frage, QStringLiteral("Möchtest Du VERO-Tolvarin wirklich beenden?"));
    QCOMPARE(offenMit, 5);
    QCOMPARE(r, 3);
}

void ErgebnisdialogeTest::endabrechnungLetzterStich()
{
    Endabrechnung dlg(Partieende(1), bilder_);
    Stichblick blick;
    bool danachOffen = false;
    bool haengt = false;
    const int ergebnis = Ausfuehren(dlg, [&] {
        StichAnsehenUndSchliessen(dlg, blick);
        Schalter(dlg, "k_letzter")->click();
        danachOffen = dlg.isVisible();
        Schalter(dlg, "k_neu")->click();
    }, haengt);
    QVERIFY(!haengt);
    QVERIFY(blick.offen);
    QCOMPARE(blick.titel, QStringLiteral("VERO-Tolvarin 7. Stich"));
    QCOMPARE(blick.ergebnisWaehrenddessen, 3);
    QVERIFY(danachOffen);
    QCOMPARE(ergebnis, 3);
}

void ErgebnisdialogeTest::ohneLetztenStich()
{
    // A game shortened before its first trick: neither dialog offers the last trick.
    abrech zwischen(Zwischenstand(KURZER_TEXT, 2, false), bilder_);
    QVERIFY(!Schalter(zwischen, "cmdLetzterStich")->isVisibleTo(&zwischen));
    QVERIFY(Schalter(zwischen, "cmdWeiter")->isVisibleTo(&zwischen));

    Endabrechnung mit(Partieende(1, true), bilder_);
    Endabrechnung ohne(Partieende(1, false), bilder_);
    QVERIFY(Schalter(mit, "k_letzter")->isVisibleTo(&mit));
    QVERIFY(!Schalter(ohne, "k_letzter")->isVisibleTo(&ohne));
    // "&Beenden" moves up into the place of "&Letzter Stich".
    QCOMPARE(Schalter(ohne, "k_beenden")->pos(), Schalter(mit, "k_letzter")->pos());
    // k_neu keeps its place whether or not the last-trick button is shown.
    QCOMPARE(Schalter(ohne, "k_neu")->pos(), Schalter(mit, "k_neu")->pos());
}

void ErgebnisdialogeTest::animation_data()
{
    QTest::addColumn<int>("bildTag");
    QTest::addColumn<bool>("entscheidung");
    QTest::addColumn<QStringList>("folge");
    // The win cycles Jumper(1) to Jumper(5), then Jumper(0) and on again. The draw alternates
    // bild(1) and bild(2), and the loss bild(5) and bild(6).
    QTest::newRow("gewonnen") << 1 << false
                              << QStringList{"Jumper(1)", "Jumper(2)", "Jumper(3)", "Jumper(4)",
                                             "Jumper(5)", "Jumper(0)", "Jumper(1)", "Jumper(2)"};
    QTest::newRow("unentschieden") << 2 << true << QStringList{"bild(1)", "bild(2)", "bild(1)", "bild(2)", "bild(1)"};
    QTest::newRow("verloren") << 3 << false << QStringList{"bild(5)", "bild(6)", "bild(5)", "bild(6)", "bild(5)"};
}

void ErgebnisdialogeTest::animation()
{
    QFETCH(int, bildTag);
    QFETCH(bool, entscheidung);
    QFETCH(QStringList, folge);
    Endabrechnung dlg(Partieende(bildTag), bilder_);
    QCOMPARE(Schalter(dlg, "k_entscheidung")->isVisibleTo(&dlg), entscheidung);
    QTimer* timer = dlg.findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    // When running, the frames change every 200 ms, which animationLaeuft relies on.
    QCOMPARE(timer->interval(), 200);
    timer->stop();  // the steps are driven by hand here

    QLabel* bild = Etikett(dlg, "Icon_Bild");
    QStringList gesehen;
    QList<QImage> verschiedene;
    for (qsizetype i = 0; i < folge.size(); ++i) {
        // Each call advances one frame; the bildName property names it, and the pixmap must not be
        // null.
        dlg.Timer1_Timer();
        gesehen << bild->property("bildName").toString();
        const QImage jetzt = bild->pixmap().toImage();
        QVERIFY(!jetzt.isNull());
        if (!verschiedene.contains(jetzt))
            verschiedene << jetzt;
    }
    QCOMPARE(gesehen, folge);
    // Every frame of the cycle is a picture of its own.
    QCOMPARE(verschiedene.size(), QSet<QString>(folge.begin(), folge.end()).size());
}

void ErgebnisdialogeTest::animationLaeuft()
{
    Endabrechnung dlg(Partieende(1), bilder_);
    QLabel* bild = Etikett(dlg, "Icon_Bild");
    const QString vorher = bild->property("bildName").toString();
    // Jumper(0) is shown before any tick; QTRY_VERIFY waits for the running timer to change it.
    QCOMPARE(vorher, QStringLiteral("Jumper(0)"));
    QTRY_VERIFY(bild->property("bildName").toString() != vorher);
}

// ---------------------------------------------------------------------------
// stichanz

void ErgebnisdialogeTest::stichanzeige()
{
    stichanz dlg(ComputerKamRaus(), bilder_);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("VERO-Tolvarin 7. Stich"));
    QCOMPARE(dlg.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    // The window menu keeps its close entry.
    QVERIFY(!dlg.property("ohneSchliessen").toBool());
    QVERIFY(dlg.windowFlags() & Qt::WindowCloseButtonHint);

    QLabel* oben = Etikett(dlg, "KartenPlatz1");
    QLabel* unten = Etikett(dlg, "KartenPlatz2");
    QVERIFY(oben && unten);
    QCOMPARE(oben->size(), QSize(92, 136));
    QCOMPARE(unten->size(), QSize(92, 136));
    // The computer's card led: it lies upper left, the human's lower right over it.
    QCOMPARE(oben->pixmap().toImage(), bilder_.Gesicht(24).toImage());
    QCOMPARE(unten->pixmap().toImage(), bilder_.Gesicht(10).toImage());
    QVERIFY(oben->x() < unten->x() && oben->y() < unten->y());
    QVERIFY(oben->geometry().intersects(unten->geometry()));
    // Later siblings are painted over earlier ones, so where the cards overlap, the lower card
    // lies on top.
    QVERIFY(dlg.children().indexOf(unten) > dlg.children().indexOf(oben));

    const QLabel* namen[2] = {Etikett(dlg, "txt_name1"), Etikett(dlg, "txt_name2")};
    const QLabel* karten[2] = {oben, unten};
    const QString texte[2] = {QStringLiteral("Computer's Karte"), QStringLiteral("Deine Karte")};
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(namen[i]->text(), texte[i]);
        QVERIFY(namen[i]->alignment() & Qt::AlignHCenter);
        // Each name stands over its own card.
        const int mitte = namen[i]->geometry().center().x();
        // The name's centre must be nearer to its own card's centre than to the other card's.
        QVERIFY(qAbs(mitte - karten[i]->geometry().center().x()) < qAbs(mitte - karten[1 - i]->geometry().center().x()));
        QVERIFY(namen[i]->geometry().bottom() < karten[i]->y());
        // No name lies on a card.
        QVERIFY(!namen[i]->geometry().intersects(oben->geometry()));
        QVERIFY(!namen[i]->geometry().intersects(unten->geometry()));
    }
    QVERIFY(!namen[0]->geometry().intersects(namen[1]->geometry()));
    QLabel* info = Etikett(dlg, "txt_info");
    QCOMPARE(info->text(), QStringLiteral("Computer kam raus.\nStich ging an Dich."));
    QVERIFY(dlg.rect().contains(info->geometry()));
    QCOMPARE(Schalter(dlg, "ok_button")->text(), QStringLiteral("&OK"));
    QVERIFY(Schalter(dlg, "ok_button")->isDefault());
}

void ErgebnisdialogeTest::stichanzSchliessen_data()
{
    QTest::addColumn<QString>("aktion");
    QTest::newRow("OK") << "klick";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("Fenster schliessen") << "schliessen";
}

void ErgebnisdialogeTest::stichanzSchliessen()
{
    QFETCH(QString, aktion);
    stichanz dlg(ComputerKamRaus(), bilder_);
    bool haengt = false;
    Ausfuehren(dlg, [&] {
        if (aktion == QLatin1String("klick"))
            Schalter(dlg, "ok_button")->click();
        else if (aktion == QLatin1String("enter"))
            Taste(dlg, Qt::Key_Return);
        else if (aktion == QLatin1String("escape"))
            Taste(dlg, Qt::Key_Escape);
        else
            dlg.close();
    }, haengt);
    QVERIFY(!haengt);
    QVERIFY(!dlg.isVisible());
}

void ErgebnisdialogeTest::stichanzNamen_data()
{
    QTest::addColumn<QString>("oben");
    QTest::addColumn<QString>("unten");
    QTest::addColumn<bool>("mittig");
    QTest::newRow("Computer kam raus") << "Karte von Computer" << "Deine Karte" << false;
    QTest::newRow("Du kamst raus") << "Deine Karte" << "Karte von Computer" << false;
    QTest::newRow("kurzer Name") << "Karte von Max" << "Deine Karte" << true;
    // The options take names of up to 13 characters.
    QTest::newRow("13 W") << "Karte von WWWWWWWWWWWWW" << "Deine Karte" << false;
    QTest::newRow("13 M unten") << "Deine Karte" << "Karte von MMMMMMMMMMMMM" << false;
    // A settings file edited by hand can hold a longer one.
    QTest::newRow("überlang") << "Karte von " + QString(40, u'W') << "Deine Karte" << false;
}

void ErgebnisdialogeTest::stichanzNamen()
{
    QFETCH(QString, oben);
    QFETCH(QString, unten);
    QFETCH(bool, mittig);
    Stichanzeige s = ComputerKamRaus();
    s.obererName = oben.toStdString();
    s.untererName = unten.toStdString();
    stichanz dlg(s, bilder_);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));

    QLabel* namen[2] = {Etikett(dlg, "txt_name1"), Etikett(dlg, "txt_name2")};
    QLabel* karten[2] = {Etikett(dlg, "KartenPlatz1"), Etikett(dlg, "KartenPlatz2")};
    const QString texte[2] = {oben, unten};
    // One line each, side by side at the same height.
    QCOMPARE(namen[0]->y(), namen[1]->y());
    QCOMPARE(namen[0]->height(), namen[1]->height());
    for (int i = 0; i < 2; ++i) {
        QLabel* name = namen[i];
        const QFontMetrics masse(name->font());
        QVERIFY(!name->wordWrap());
        // The height is exactly one line of the font, so a name never takes two lines.
        QCOMPARE(name->height(), masse.height());
        QVERIFY2(name->width() >= masse.horizontalAdvance(name->text()), qPrintable(name->text()));
        // A name that did not fit is cut: it ends in the ellipsis, the text before that begins the
        // full name, and the tooltip holds the full name.
        if (name->text() != texte[i]) {
            QVERIFY(name->text().endsWith(QStringLiteral("…")));
            QVERIFY(texte[i].startsWith(name->text().chopped(1)));
            QCOMPARE(name->toolTip(), texte[i]);
        }
        QVERIFY(dlg.rect().contains(name->geometry()));
        QVERIFY(name->geometry().bottom() < karten[0]->y());
        const int mitte = name->geometry().center().x();
        // The centre lies within the card's horizontal span; for a short name it is within 1 pixel
        // of the card's centre.
        QVERIFY(karten[i]->geometry().left() <= mitte && mitte <= karten[i]->geometry().right());
        QVERIFY(qAbs(mitte - karten[i]->geometry().center().x()) < qAbs(mitte - karten[1 - i]->geometry().center().x()));
        if (mittig)
            QVERIFY(qAbs(mitte - karten[i]->geometry().center().x()) <= 1);
    }
    // Far enough apart not to read as one.
    QVERIFY(namen[1]->x() - (namen[0]->geometry().right() + 1) >= 8);
    // The info text and the OK button must fit as well, even with the 40-letter name.
    QVERIFY(dlg.rect().contains(Etikett(dlg, "txt_info")->geometry()));
    QVERIFY(dlg.rect().contains(Schalter(dlg, "ok_button")->geometry()));
    dlg.close();
}

void ErgebnisdialogeTest::stichanzEcken_data()
{
    QTest::addColumn<int>("kartensatz");
    QTest::addColumn<int>("obereKarte");
    QTest::addColumn<int>("untereKarte");
    // Each card set is tried with the fixture's pair 24 and 10 and with one further pair.
    QTest::newRow("französisch") << 1 << 24 << 10;
    QTest::newRow("französisch, Buben") << 1 << 29 << 32;
    QTest::newRow("deutsch") << 2 << 24 << 10;
    QTest::newRow("deutsch, Grün") << 2 << 15 << 21;
}

void ErgebnisdialogeTest::stichanzEcken()
{
    QFETCH(int, kartensatz);
    QFETCH(int, obereKarte);
    QFETCH(int, untereKarte);
    // The face files as the game finds them, drawn for the green table.
    Tischzustand t;
    t.Einst.Kartensatz = static_cast<std::int16_t>(kartensatz);
    Kartenbilder bilder;
    // Loads the face files from the VERO_KARTENBILDER directory; loading must succeed and keep
    // Kartensatz as it was set.
    QVERIFY(bilder.Laden(t, QStringLiteral(VERO_KARTENBILDER), QStringLiteral(VERO_KARTENBILDER "/")));
    QCOMPARE(int(t.Einst.Kartensatz), kartensatz);
    const QRgb tisch = qRgb(41, 92, 41);
    // A face's top-left pixel carries the table colour, and the dialog background must differ from
    // it, so the corner checks below can tell the two apart.
    QCOMPARE(bilder.Gesicht(obereKarte).toImage().pixel(0, 0), tisch);

    Stichanzeige s = ComputerKamRaus();
    s.obereKarte = obereKarte;
    s.untereKarte = untereKarte;
    stichanz dlg(s, bilder);
    const QImage bild = dlg.grab().toImage();
    const QRgb grund = dlg.palette().color(QPalette::Window).rgb();
    QVERIFY(grund != tisch);

    const QRect oben = Etikett(dlg, "KartenPlatz1")->geometry();
    const QRect unten = Etikett(dlg, "KartenPlatz2")->geometry();
    // The corners that lie on the dialog, not on the other card.
    const QPoint ecken[] = {oben.topLeft(), oben.topRight(), oben.bottomLeft(),
                            unten.topRight(), unten.bottomLeft(), unten.bottomRight()};
    for (const QPoint ecke : ecken) {
        // The corner pixel itself must show the dialog background, not the table colour.
        QCOMPARE(bild.pixel(ecke), grund);
        // Nor a green seam along the rounded edge next to the corner.
        for (int dy = -5; dy <= 5; ++dy) {
            for (int dx = -5; dx <= 5; ++dx) {
                const QPoint p = ecke + QPoint(dx, dy);
                // Points outside both cards are dialog background and are skipped.
                if (!oben.contains(p) && !unten.contains(p))
                    continue;
                const QRgb farbe = bild.pixel(p);
                // Green may exceed the larger of red and blue by less than 12. Example: the table
                // colour (41, 92, 41) gives 51 and fails, while any grey gives 0.
                QVERIFY2(qGreen(farbe) - qMax(qRed(farbe), qBlue(farbe)) < 12,
                         qPrintable(QStringLiteral("(%1, %2): %3").arg(p.x()).arg(p.y()).arg(QColor(farbe).name())));
            }
        }
    }
}

void ErgebnisdialogeTest::nurKlartext()
{
    // The computer's name comes from the settings and is shown as typed.
    const std::string name = "<b>Rechner</b>";
    Stichanzeige s = ComputerKamRaus();
    s.obererName = name + "'s Karte";
    s.info = name + " kam raus.\nStich ging an Dich.";
    Zwischenabrechnung a = Zwischenstand(QString::fromStdString(name + " hat gewonnen!"));
    a.stich = s;
    Partieabrechnung e = Partieende(3);
    e.text = name + " hat dafür 2 Punkte erhalten.";

    abrech zwischen(a, bilder_);
    Endabrechnung ende(e, bilder_);
    stichanz stich(s, bilder_);
    for (QLabel* l : {Etikett(zwischen, "infofeld"), Etikett(ende, "info1"), Etikett(stich, "txt_name1"), Etikett(stich, "txt_info")}) {
        QVERIFY(l);
        // PlainText shows the tags literally instead of as formatting, in all four labels.
        QCOMPARE(l->textFormat(), Qt::PlainText);
        QVERIFY(l->text().contains(QStringLiteral("<b>Rechner</b>")));
    }
}

QTEST_MAIN(ErgebnisdialogeTest)
#include "tst_ergebnisdialoge.moc"
