/*
 * Drives the trump-choice dialog frmAtout and the trump announcement dialog frmTrumpf through
 * simulated clicks, keys and window activation, and checks their layout, pictures, focus and
 * pressed states, and what ends up in the shared Tischzustand. Each test builds its dialog on the
 * member t_ and the picture source bilder_. Each test must leave every top-level window hidden,
 * because cleanup fails otherwise and then resets t_ for the next test. Dialogs that must close on
 * their own are run through Ausfuehren, whose haengt flag has to stay false.
 */
#include "Kartenbilder.h"
#include "Tischzustand.h"
#include "frmAtout.h"
#include "frmTrumpf.h"

#include "Dialogantwort.h"

#include <QtTest>

#include <QLabel>
#include <QPushButton>

#include <functional>

namespace {
// Looks up the picture button with the given index by its object name. Index 0 is the suggestion
// button and 1 to 5 are the trump choices. The result is null if no such child exists.
QLabel* Knopf(QWidget& dlg, int i) { return dlg.findChild<QLabel*>(QStringLiteral("imgKnopf%1").arg(i)); }
QPushButton* OK(QWidget& dlg) { return dlg.findChild<QPushButton*>(QStringLiteral("cmdOK")); }

// The picture a button shows, as an image to compare.
QImage Bildvon(QLabel* knopf) { return knopf->pixmap().toImage(); }

// A mouse move with the left button held, as it arrives at the pressed button
// while the mouse is grabbed, also outside the button.
void Ziehen(QWidget* w, QPoint punkt)
{
    // The event is sent straight to w, so w receives it even when the point lies outside w. It
    // carries no triggering button but has the left button held, as a real drag does.
    QMouseEvent e(QEvent::MouseMove, QPointF(punkt), w->mapToGlobal(QPointF(punkt)), Qt::NoButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Where FormZentrieren puts a dialog of this size, versatz in twips.
QPoint Mitte(const QWidget& w, int versatz)
{
    const QRect flaeche = QGuiApplication::primaryScreen()->geometry();
    // versatz is divided by 15 with integer division, so Mitte(dlg, -100) shifts the centred top
    // edge by -6 pixels, not -6.67.
    return {flaeche.left() + (flaeche.width() - w.width()) / 2,
            flaeche.top() + flaeche.height() / 2 - w.height() / 2 + versatz / 15};
}

// Returns whether the dialog became the active window. Tests that send keys to
// QApplication::focusWidget() need this, or the keys would miss the dialog.
bool Zeigen(QDialog& dlg)
{
    dlg.show();
    return QTest::qWaitForWindowActive(&dlg);
}

// Left edges of the buttons 0 to 5 on the button bar. The choices 1 to 5 sit 40 pixels apart,
// which leaves 8 pixels between 32-pixel buttons, and the suggestion button sits apart at 219.
constexpr int KNOPF_X[6] = {219, 6, 46, 86, 126, 166};
}  // namespace

class TrumpfdialogeTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after every test function and data row.
    void cleanup();

    // frmAtout
    void atoutLaden_data();
    void atoutLaden();
    void hinweisUndTitelPassen();
    void ohneWahlBleibtOffen();
    void wahl_data();
    void wahl();
    void vorschlag_data();
    void vorschlag();
    void grandNichtErlaubt();
    void mausHinausUndZurueck_data();
    void mausHinausUndZurueck();
    void leertaste();
    void gewaehlterBleibtGedrueckt();
    void doppelklickSchliesst_data();
    void doppelklickSchliesst();
    void okSchliesst();

    // frmTrumpf
    void trumpfAufbau();
    void trumpfTextPasstHinein_data();
    void trumpfTextPasstHinein();
    void schliesstVonSelbst();
    void bleibtOffenOhneTimer();
    void aktiviertBeiJederAktivierung();
    void tasteSchliesst_data();
    void tasteSchliesst();

private:
    Tischzustand t_;
    Kartenbilder bilder_;
};

void TrumpfdialogeTest::cleanup()
{
    // Any still-visible window fails the test and reports its object name. This is why each test
    // ends with done(), click() or a closing key.
    for (QWidget* w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    // Gives the next test a fresh table state, so a trump chosen here cannot leak into it.
    t_ = Tischzustand();
}

// ---------------------------------------------------------------------------
// frmAtout

void TrumpfdialogeTest::atoutLaden_data()
{
    QTest::addColumn<int>("kartensatz");
    QTest::addColumn<QStringList>("namen");
    // Columns: the card-set number handed to Einst.Kartensatz, and the tooltips expected on
    // buttons 1 to 5.
    QTest::newRow("französisch") << 1 << QStringList{"Karo", "Herz", "Pik", "Kreuz", "Grand"};
    QTest::newRow("deutsch") << 2 << QStringList{"Schellen", "Rot", "Grün", "Eicheln", "Grand"};
}

void TrumpfdialogeTest::atoutLaden()
{
    QFETCH(int, kartensatz);
    QFETCH(QStringList, namen);
    t_.Einst.Kartensatz = static_cast<std::int16_t>(kartensatz);
    // Preset to a non-zero value so the next check proves that constructing the dialog clears it
    // to 0.
    t_.Trumpf = 4;
    frmAtout dlg(t_, bilder_, [] { return 1; });

    QCOMPARE(t_.Trumpf, 0);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("VERO-Tolvarin - Trumpfauswahl"));
    QVERIFY(!dlg.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(dlg.pos(), Mitte(dlg, -100));
    auto* leiste = dlg.findChild<QWidget*>(QStringLiteral("picKnoepfe"));
    QVERIFY(leiste);
    QCOMPARE(leiste->width(), dlg.width());
    for (int i = 0; i <= 5; ++i) {
        QLabel* knopf = Knopf(dlg, i);
        QVERIFY(knopf);
        QCOMPARE(knopf->parentWidget(), leiste);
        QCOMPARE(knopf->geometry(), QRect(KNOPF_X[i], 3, 32, 32));
        QVERIFY(knopf->isEnabled());
        QVERIFY(!dlg.KnopfGedrueckt(i));
    }
    for (int i = 1; i <= 5; ++i) {
        QCOMPARE(Knopf(dlg, i)->toolTip(), namen[i - 1]);
        // The German set takes symbols 6 to 10 instead of 1 to 5. For example, button 3 with
        // kartensatz 2 must show Trumpfsymbol(8).
        QCOMPARE(Bildvon(Knopf(dlg, i)), bilder_.Trumpfsymbol(kartensatz == 2 ? i + 5 : i).toImage());
    }
    QCOMPARE(Knopf(dlg, 0)->toolTip(), QStringLiteral("Trumpf-Vorschlag"));
    const QImage hilfe =
        Kartenbilder::Bild(QStringLiteral(":/bilder/atout_hilfe%1.svg").arg(kartensatz), QSize(32, 32)).toImage();
    // Guards against a missing resource: two null images would compare equal and let the next
    // check pass.
    QVERIFY(!hilfe.isNull());
    QCOMPARE(Bildvon(Knopf(dlg, 0)), hilfe);

    QPushButton* ok = OK(dlg);
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    QVERIFY(ok->isDefault());
    // OK stays disabled until a trump has been chosen.
    QVERIFY(!ok->isEnabled());
}

void TrumpfdialogeTest::hinweisUndTitelPassen()
{
    frmAtout dlg(t_, bilder_, [] { return 1; });
    QVERIFY(Zeigen(dlg));

    // One line above the buttons says what to do, whole and unwrapped.
    auto* hinweis = dlg.findChild<QLabel*>(QStringLiteral("labHinweis"));
    QVERIFY(hinweis);
    QCOMPARE(hinweis->text(), QStringLiteral("Wähle den Trumpf aus deinen vier offenen Karten"));
    QVERIFY(hinweis->isVisible());
    QVERIFY(!hinweis->wordWrap());
    const QFontMetrics masse(hinweis->font());
    QVERIFY(hinweis->width() >= masse.horizontalAdvance(hinweis->text()));
    // The label is at least one font height tall and shorter than two line spacings, so the hint
    // fits on exactly one line.
    QVERIFY(hinweis->height() >= masse.height() && hinweis->height() < 2 * masse.lineSpacing());
    QVERIFY(dlg.rect().contains(hinweis->geometry()));
    auto* leiste = dlg.findChild<QWidget*>(QStringLiteral("picKnoepfe"));
    QVERIFY(hinweis->geometry().bottom() < leiste->y());
    QVERIFY(leiste->geometry().bottom() < OK(dlg)->y());
    QVERIFY(dlg.rect().contains(OK(dlg)->geometry()));

    // The caption in a window manager's bold title font, beside a 16-pixel
    // icon and one title button, fits the width.
    QFont titel(QStringLiteral("DejaVu Sans"));
    titel.setPointSizeF(11);
    titel.setBold(true);
    QVERIFY(dlg.width() >= QFontMetrics(titel).horizontalAdvance(dlg.windowTitle()) + 16 + 24);
    // Hides the dialog so cleanup finds no visible window.
    dlg.done(QDialog::Accepted);
}

void TrumpfdialogeTest::ohneWahlBleibtOffen()
{
    frmAtout dlg(t_, bilder_, [] { return 2; });
    QVERIFY(Zeigen(dlg));
    for (int taste : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(taste));
    // close() returning false means the close request was refused.
    QVERIFY(!dlg.close());
    QVERIFY(dlg.isVisible());
    QCOMPARE(t_.Trumpf, 0);
    QVERIFY(!OK(dlg)->isEnabled());
    dlg.done(QDialog::Rejected);
}

void TrumpfdialogeTest::wahl_data()
{
    QTest::addColumn<int>("kartensatz");
    QTest::addColumn<int>("knopf");
    QTest::addColumn<QString>("name");
    const char* franz[] = {"Karo", "Herz", "Pik", "Kreuz", "Grand"};
    const char* deutsch[] = {"Schellen", "Rot", "Grün", "Eicheln", "Grand"};
    for (int i = 1; i <= 5; ++i) {
        QTest::addRow("%s", franz[i - 1]) << 1 << i << QString::fromUtf8(franz[i - 1]);
        // Grand is in both lists, so the " (deutsch)" suffix keeps row names unique. This makes
        // ten rows in all.
        QTest::addRow("%s (deutsch)", deutsch[i - 1]) << 2 << i << QString::fromUtf8(deutsch[i - 1]);
    }
}

void TrumpfdialogeTest::wahl()
{
    QFETCH(int, kartensatz);
    QFETCH(int, knopf);
    QFETCH(QString, name);
    t_.Einst.Kartensatz = static_cast<std::int16_t>(kartensatz);
    frmAtout dlg(t_, bilder_, [] { return 1; });
    QVERIFY(Zeigen(dlg));

    // (16, 16) is the centre of a 32 by 32 button. Clicking chooses at once, but the dialog stays
    // open.
    QTest::mouseClick(Knopf(dlg, knopf), Qt::LeftButton, {}, QPoint(16, 16));
    QCOMPARE(t_.Trumpf, knopf);
    QVERIFY(dlg.KnopfGedrueckt(knopf));
    QPushButton* ok = OK(dlg);
    QVERIFY(ok->isEnabled());
    QCOMPARE(ok->text(), name);
    QCOMPARE(ok->toolTip(), name + QStringLiteral(" ansagen"));
    QVERIFY(dlg.isVisible());

    // Now Enter presses cmdOK.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(t_.Trumpf, knopf);
}

void TrumpfdialogeTest::vorschlag_data()
{
    QTest::addColumn<bool>("mitTaste");
    QTest::addColumn<int>("farbe");
    QTest::addColumn<QString>("name");
    QTest::newRow("Maus, Pik") << false << 3 << "Pik";
    QTest::newRow("Maus, Grand") << false << 5 << "Grand";
    QTest::newRow("Leertaste, Karo") << true << 1 << "Karo";
}

void TrumpfdialogeTest::vorschlag()
{
    QFETCH(bool, mitTaste);
    QFETCH(int, farbe);
    QFETCH(QString, name);
    // Counts calls to the suggestion callback. It must run exactly once per press of button 0 and
    // never during construction.
    int aufrufe = 0;
    frmAtout dlg(t_, bilder_, [&] {
        ++aufrufe;
        return farbe;
    });
    QVERIFY(Zeigen(dlg));

    QLabel* hilfe = Knopf(dlg, 0);
    if (mitTaste) {
        hilfe->setFocus();
        QTest::keyClick(hilfe, Qt::Key_Space);
    } else {
        QTest::mouseClick(hilfe, Qt::LeftButton, {}, QPoint(16, 16));
    }

    QCOMPARE(aufrufe, 1);
    QCOMPARE(t_.Trumpf, farbe);
    QCOMPARE(QApplication::focusWidget(), Knopf(dlg, farbe));
    // After a suggestion, the Tag property marks the suggested button with "1" and leaves the
    // suggestion button at "0".
    QCOMPARE(Knopf(dlg, farbe)->property("Tag").toString(), QStringLiteral("1"));
    QCOMPARE(Knopf(dlg, 0)->property("Tag").toString(), QStringLiteral("0"));
    QVERIFY(dlg.KnopfGedrueckt(farbe));
    QVERIFY(dlg.KnopfFokus(farbe));
    QVERIFY(!dlg.KnopfGedrueckt(0));
    QVERIFY(!dlg.KnopfFokus(0));
    QCOMPARE(OK(dlg)->text(), name);
    QVERIFY(OK(dlg)->isEnabled());
    QVERIFY(dlg.isVisible());
    dlg.done(QDialog::Accepted);
}

void TrumpfdialogeTest::grandNichtErlaubt()
{
    t_.Einst.Grand = false;
    // The callback is never triggered here, because button 0 is not pressed.
    frmAtout dlg(t_, bilder_, [] { return 4; });
    QVERIFY(Zeigen(dlg));

    QLabel* grand = Knopf(dlg, 5);
    QVERIFY(!grand->isEnabled());
    const QImage grau = Kartenbilder::Bild(QStringLiteral(":/bilder/atout_grandaus.svg"), QSize(32, 32)).toImage();
    QVERIFY(!grau.isNull());
    QCOMPARE(Bildvon(grand), grau);
    // Ensures the grey picture really differs from the normal Grand symbol, so the earlier
    // comparison means something.
    QVERIFY(grau != bilder_.Trumpfsymbol(5).toImage());

    QTest::mouseClick(grand, Qt::LeftButton, {}, QPoint(16, 16));
    // Neither a click nor a double click on the disabled button may choose it.
    QTest::mouseDClick(grand, Qt::LeftButton, {}, QPoint(16, 16));
    QCOMPARE(t_.Trumpf, 0);
    QVERIFY(!OK(dlg)->isEnabled());
    QVERIFY(dlg.isVisible());

    QTest::mouseClick(Knopf(dlg, 2), Qt::LeftButton, {}, QPoint(16, 16));
    QCOMPARE(t_.Trumpf, 2);
    QVERIFY(!grand->isEnabled());
    QCOMPARE(Bildvon(grand), grau);
    dlg.done(QDialog::Accepted);
}

void TrumpfdialogeTest::mausHinausUndZurueck_data()
{
    QTest::addColumn<bool>("zurueck");
    QTest::newRow("draußen losgelassen") << false;
    QTest::newRow("zurück und drinnen losgelassen") << true;
}

void TrumpfdialogeTest::mausHinausUndZurueck()
{
    QFETCH(bool, zurueck);
    frmAtout dlg(t_, bilder_, [] { return 1; });
    QVERIFY(Zeigen(dlg));
    QLabel* pik = Knopf(dlg, 3);
    const QPoint innen(16, 16);
    // x = 45 lies past the 32-pixel button. On the bar that is 86 + 45 = 131, over button 4, but
    // Ziehen still delivers the move only to pik.
    const QPoint draussen(45, 16);

    QTest::mousePress(pik, Qt::LeftButton, {}, innen);
    QCOMPARE(QApplication::focusWidget(), pik);
    QVERIFY(dlg.KnopfGedrueckt(3));
    Ziehen(pik, draussen);
    // Moving outside while the button is held shows it raised again.
    QVERIFY(!dlg.KnopfGedrueckt(3));
    if (zurueck) {
        Ziehen(pik, innen);
        QVERIFY(dlg.KnopfGedrueckt(3));
    }
    QTest::mouseRelease(pik, Qt::LeftButton, {}, zurueck ? innen : draussen);

    // A release outside discards the press. A release back inside chooses Pik (3).
    QCOMPARE(t_.Trumpf, zurueck ? 3 : 0);
    QCOMPARE(dlg.KnopfGedrueckt(3), zurueck);
    QCOMPARE(OK(dlg)->isEnabled(), zurueck);
    dlg.done(QDialog::Accepted);
}

void TrumpfdialogeTest::leertaste()
{
    frmAtout dlg(t_, bilder_, [] { return 1; });
    QVERIFY(Zeigen(dlg));
    QLabel* kreuz = Knopf(dlg, 4);
    kreuz->setFocus();
    QVERIFY(dlg.KnopfFokus(4));

    QTest::keyPress(kreuz, Qt::Key_Space);
    QVERIFY(dlg.KnopfGedrueckt(4));
    // The key press only shows the button pressed. The choice happens on release.
    QCOMPARE(t_.Trumpf, 0);
    QTest::keyRelease(kreuz, Qt::Key_Space);
    QCOMPARE(t_.Trumpf, 4);
    QVERIFY(dlg.KnopfGedrueckt(4));
    QCOMPARE(OK(dlg)->text(), QStringLiteral("Kreuz"));
    dlg.done(QDialog::Accepted);
}

void TrumpfdialogeTest::gewaehlterBleibtGedrueckt()
{
    frmAtout dlg(t_, bilder_, [] { return 1; });
    QVERIFY(Zeigen(dlg));

    QTest::mouseClick(Knopf(dlg, 1), Qt::LeftButton, {}, QPoint(16, 16));
    QTest::keyClick(Knopf(dlg, 1), Qt::Key_Tab);
    // Tab moves only the focus. The pressed state stays with the chosen button 1.
    QCOMPARE(QApplication::focusWidget(), Knopf(dlg, 2));
    QVERIFY(dlg.KnopfGedrueckt(1));
    QVERIFY(!dlg.KnopfFokus(1));
    QVERIFY(dlg.KnopfFokus(2));

    QTest::mouseClick(Knopf(dlg, 3), Qt::LeftButton, {}, QPoint(16, 16));
    QCOMPARE(t_.Trumpf, 3);
    // Choosing another button releases the earlier choice, so only one button is ever shown
    // pressed.
    QVERIFY(!dlg.KnopfGedrueckt(1));
    QVERIFY(dlg.KnopfGedrueckt(3));
    QVERIFY(!dlg.KnopfGedrueckt(2));

    // What is drawn matches the state: frames two pixels out, the focus box three.
    const QImage bild = dlg.findChild<QWidget*>(QStringLiteral("picKnoepfe"))->grab().toImage();
    const QPalette farben = dlg.palette();
    const QRgb licht = farben.color(QPalette::Light).rgb();
    const QRgb schatten = farben.color(QPalette::Dark).rgb();
    // Button tops are at y = 3, so the frame row two pixels above is y = 1. The bottom frame row
    // is 3 + 33 = 36, two pixels below the last button row 34.
    auto oben = [&](int knopf) { return bild.pixel(KNOPF_X[knopf] + 16, 3 - 2); };
    auto unten = [&](int knopf) { return bild.pixel(KNOPF_X[knopf] + 16, 3 + 33); };
    QCOMPARE(oben(1), licht);
    QCOMPARE(unten(1), schatten);
    // The chosen button 3 is drawn sunken (dark top, light bottom), and the raised button 1 the
    // other way round.
    QCOMPARE(oben(3), schatten);
    QCOMPARE(unten(3), licht);
    // Row 0 is three pixels above the buttons, where the focus box is drawn. The mouse press on 3
    // moved the focus there, so only button 3 has it.
    QCOMPARE(bild.pixel(KNOPF_X[3] + 16, 0), QColor(Qt::black).rgb());
    QVERIFY(bild.pixel(KNOPF_X[1] + 16, 0) != QColor(Qt::black).rgb());
    dlg.done(QDialog::Accepted);
}

void TrumpfdialogeTest::doppelklickSchliesst_data()
{
    QTest::addColumn<int>("knopf");
    QTest::addColumn<int>("trumpf");
    QTest::newRow("Rot") << 2 << 2;
    QTest::newRow("Vorschlag") << 0 << 4;
}

void TrumpfdialogeTest::doppelklickSchliesst()
{
    QFETCH(int, knopf);
    QFETCH(int, trumpf);
    // The German set, so the "Rot" row's button 2 matches its name.
    t_.Einst.Kartensatz = 2;
    int vorschlaege = 0;
    frmAtout dlg(t_, bilder_, [&] {
        ++vorschlaege;
        return 4;
    });
    bool haengt = false;
    // The window system's order: press, release, double click, release.
    const int ergebnis = Ausfuehren(
        dlg,
        [&] {
            QLabel* k = Knopf(dlg, knopf);
            QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(16, 16));
            QTest::mouseDClick(k, Qt::LeftButton, {}, QPoint(16, 16));
            // Clicking twice on the suggestion button must still call the callback only once, as
            // the final check expects.
            QTest::mouseRelease(k, Qt::LeftButton, {}, QPoint(16, 16));
        },
        haengt);
    // Ausfuehren sets haengt if the dialog did not finish. The result must also be Accepted with
    // the trump chosen by the clicks.
    QVERIFY(!haengt);
    QCOMPARE(ergebnis, int(QDialog::Accepted));
    QCOMPARE(t_.Trumpf, trumpf);
    QCOMPARE(vorschlaege, knopf == 0 ? 1 : 0);
}

void TrumpfdialogeTest::okSchliesst()
{
    frmAtout dlg(t_, bilder_, [] { return 1; });
    bool haengt = false;
    const int ergebnis = Ausfuehren(
        dlg,
        [&] {
            // Chooses Grand (5), which enables OK, so the click on OK can accept.
            QTest::mouseClick(Knopf(dlg, 5), Qt::LeftButton, {}, QPoint(16, 16));
            OK(dlg)->click();
        },
        haengt);
    QVERIFY(!haengt);
    QCOMPARE(ergebnis, int(QDialog::Accepted));
    QCOMPARE(t_.Trumpf, 5);
}

// ---------------------------------------------------------------------------
// frmTrumpf

void TrumpfdialogeTest::trumpfAufbau()
{
    const QPixmap herz = bilder_.Trumpfsymbol(2);
    // The constructor arguments are the message, the symbol, the reminder flag, whether the
    // closing timer runs, and the activation callback, here empty.
    frmTrumpf dlg(QStringLiteral("Computer bestimmt Herz zum Trumpf!"), herz, false, true, {});

    QCOMPARE(dlg.windowTitle(), QStringLiteral("VERO-Tolvarin"));
    QCOMPARE(dlg.size(), QSize(309, 91));
    QCOMPARE(dlg.pos(), Mitte(dlg, 0));
    auto* symbol = dlg.findChild<QLabel*>(QStringLiteral("imgTrumpf"));
    QVERIFY(symbol);
    QCOMPARE(symbol->geometry(), QRect(14, 15, 32, 32));
    QCOMPARE(symbol->pixmap().toImage(), herz.toImage());
    auto* text = dlg.findChild<QLabel*>(QStringLiteral("labTrumpfText"));
    QVERIFY(text);
    QCOMPARE(text->pos(), QPoint(57, 21));
    QCOMPARE(text->text(), QStringLiteral("Computer bestimmt Herz zum Trumpf!"));
    // Plain-text format makes markup appear literally. The "HTML bleibt Text" row relies on this.
    QCOMPARE(text->textFormat(), Qt::PlainText);
    auto* ok = dlg.findChild<QPushButton*>(QStringLiteral("Command1"));
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());
    QCOMPARE(ok->geometry(), QRect(120, 60, 69, 23));
    auto* timer = dlg.findChild<QTimer*>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 1500);
    // Passing true as the fourth argument starts Timer1 (1500 ms) in the constructor, before the
    // dialog is shown.
    QVERIFY(timer->isActive());
}

void TrumpfdialogeTest::trumpfTextPasstHinein_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("erinnerung");
    QTest::addColumn<int>("zeilen");
    QTest::newRow("Ansage") << "Computer bestimmt Eicheln zum Trumpf!" << false << 1;
    QTest::newRow("langer Name") << "Computer-Maxi bestimmt Schellen zum Trumpf!" << false << 1;
    QTest::newRow("Erinnerung") << "Du musst Herz bedienen!" << true << 1;
    // A two-line reminder. Only the first line's width is checked against the label, but the
    // height must hold both lines.
    QTest::newRow("Erinnerung zweizeilig") << "Du musst jetzt Trumpf bedienen!\nAuch Unter sind Trumpf!" << true << 2;
    QTest::newRow("HTML bleibt Text") << "<b>Max</b> spielt Grand!" << false << 1;
}

void TrumpfdialogeTest::trumpfTextPasstHinein()
{
    QFETCH(QString, text);
    QFETCH(bool, erinnerung);
    QFETCH(int, zeilen);
    frmTrumpf dlg(text, bilder_.Trumpfsymbol(1), erinnerung, false, {});

    auto* label = dlg.findChild<QLabel*>(QStringLiteral("labTrumpfText"));
    auto* ok = dlg.findChild<QPushButton*>(QStringLiteral("Command1"));
    // A reminder moves the text up from y = 21 to y = 15.
    QCOMPARE(label->y(), erinnerung ? 15 : 21);
    QCOMPARE(label->x(), 57);
    const QFontMetrics masse(label->font());
    QVERIFY(label->width() >= masse.horizontalAdvance(text.section(u'\n', 0, 0)));
    QVERIFY(label->height() >= zeilen * masse.height());
    // The label keeps an 8-pixel margin on every side.
    QVERIFY(dlg.rect().adjusted(8, 8, -8, -8).contains(label->geometry()));
    QVERIFY(label->geometry().bottom() < ok->y());
    QVERIFY(dlg.rect().contains(ok->geometry()));
    // OK stays horizontally centred within one pixel, whatever width the text forces.
    QVERIFY(qAbs(ok->geometry().center().x() - dlg.width() / 2) <= 1);
    // Long texts may grow the dialog, but never below the base size 309 by 91.
    QVERIFY(dlg.width() >= 309);
    QVERIFY(dlg.height() >= 91);
}

void TrumpfdialogeTest::schliesstVonSelbst()
{
    frmTrumpf dlg(QStringLiteral("Computer spielt Grand!"), bilder_.Trumpfsymbol(5), false, true, {});
    dlg.show();
    // Waits up to ten seconds for the running timer to hide the dialog without any input.
    QTRY_VERIFY_WITH_TIMEOUT(!dlg.isVisible(), 10000);
}

void TrumpfdialogeTest::bleibtOffenOhneTimer()
{
    frmTrumpf dlg(QStringLiteral("Computer spielt Grand!"), bilder_.Trumpfsymbol(5), false, false, {});
    QVERIFY(!dlg.findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    QVERIFY(Zeigen(dlg));
    // Waits longer than the 1500 ms timer interval, so an inactive timer is shown to really keep
    // the dialog open.
    QTest::qWait(2000);
    QVERIFY(dlg.isVisible());
    dlg.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QVERIFY(!dlg.isVisible());
}

void TrumpfdialogeTest::aktiviertBeiJederAktivierung()
{
    int aufrufe = 0;
    frmTrumpf dlg(QStringLiteral("Computer bestimmt Pik zum Trumpf!"), bilder_.Trumpfsymbol(3), false, false,
                  [&] { ++aufrufe; });
    // The callback does not run during construction, only when the dialog is activated.
    QCOMPARE(aufrufe, 0);
    QVERIFY(Zeigen(dlg));
    QTRY_COMPARE(aufrufe, 1);

    QWidget anderes;
    anderes.setObjectName(QStringLiteral("anderes"));
    anderes.show();
    anderes.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&anderes));
    // Activating another window does not call it.
    QCOMPARE(aufrufe, 1);
    dlg.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    // Each re-activation calls it again.
    QTRY_COMPARE(aufrufe, 2);
    // Hidden before the test returns, so cleanup finds no visible window.
    anderes.hide();
    dlg.done(QDialog::Accepted);
}

void TrumpfdialogeTest::tasteSchliesst_data()
{
    QTest::addColumn<int>("taste");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Enter (Ziffernblock)") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void TrumpfdialogeTest::tasteSchliesst()
{
    QFETCH(int, taste);
    frmTrumpf dlg(QStringLiteral("Du musst Karo bedienen!"), bilder_.Trumpfsymbol(1), true, false, {});
    bool haengt = false;
    // The key goes where a player's key goes: to the control with the focus.
    Ausfuehren(dlg, [&] { QTest::keyClick(dlg.focusWidget() ? dlg.focusWidget() : &dlg, static_cast<Qt::Key>(taste)); }, haengt);
    QVERIFY(!haengt);
    // Unlike frmAtout without a choice, every one of Return, Enter and Escape closes this dialog.
    QVERIFY(!dlg.isVisible());
}

// Creates the application object and runs every private slot as a test. The moc include that
// follows is needed because Q_OBJECT is declared in this source file.
QTEST_MAIN(TrumpfdialogeTest)
#include "tst_trumpfdialoge.moc"
