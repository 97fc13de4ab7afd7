/*
 * Drives the help window and the about box through one Programm, started once in initTestCase with
 * its settings redirected to a temporary directory, the start screen off and animation off. Each
 * slot reaches the help window through Hilfe(), which opens it on first use and reuses it
 * afterwards, so the slots share the window, its page position and its search field.
 * f1OeffnetHilfe expects that no help window exists yet, so it depends on QtTest running slots in
 * declaration order. The helpers in the anonymous namespace walk the page's QTextDocument fragment
 * by fragment to find pictures, anchors and in-page links. ImDialog inspects a modal dialog from a
 * zero timer that fires inside the dialog's own event loop.
 */
#include "Hilfefenster.h"
#include "Programm.h"
#include "Wiedergabegeraete.h"

#include "Dialogantwort.h"
#include "Tasten.h"

#include <QtTest>

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>

#include <functional>

// The help window and the about box through the real window, as a player
// opens them: F1 and the menu.
class HilfeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Must stay the first test slot: it checks that no help window exists, and every later slot
    // creates one through Hilfe().
    void f1OeffnetHilfe();
    void inhaltSpringtZumAbschnitt_data();
    void inhaltSpringtZumAbschnitt();
    void suchen();
    void bilderUndVerweise();
    void ueberFenster();

private:
    // Returns nullptr when the help window cannot be made active; callers QVERIFY the result
    // before using it.
    Hilfefenster* Hilfe();
    // Created in initTestCase and destroyed in cleanupTestCase, so every slot works on the same
    // table window.
    std::unique_ptr<Programm> programm_;
    QTemporaryDir einstellungen_;
};

namespace {

const QString BAU = QStringLiteral(VERO_KARTENBILDER);

// What the page holds: its pictures, its anchors and its links within the page.
struct Seiteninhalt {
    QStringList bilder;
    QSet<QString> anker;
    QStringList verweise;
    QList<QTextImageFormat> bildformate;
};

// Visits every fragment of every block; one fragment can count as a picture, carry anchor names
// and be a link at once. Only hrefs starting with '#' are kept, without the '#', so "#stich" is
// stored as "stich".
Seiteninhalt Inhalt(const QTextDocument* seite)
{
    Seiteninhalt inhalt;
    for (QTextBlock block = seite->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat()) {
                inhalt.bilder << f.toImageFormat().name();
                inhalt.bildformate << f.toImageFormat();
            }
            for (const QString& name : f.anchorNames())
                inhalt.anker << name;
            if (f.isAnchor() && f.anchorHref().startsWith(u'#'))
                inhalt.verweise << f.anchorHref().mid(1);
        }
    return inhalt;
}

// Where the page links to #anker, and the block that holds the anchor itself.
QTextCursor Verweis(const QTextDocument* seite, const QString& anker)
{
    // The cursor is placed one character past the start of the link fragment, so it lies inside
    // the link text and cursorRect points at the link itself; with no such link a null cursor is
    // returned.
    for (QTextBlock block = seite->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorHref() == u'#' + anker) {
                QTextCursor c(const_cast<QTextDocument*>(seite));
                c.setPosition(it.fragment().position() + 1);
                return c;
            }
    return {};
}

// Returns an invalid block when no fragment carries the anchor; its text is then empty and the
// heading comparison fails.
QTextBlock Ankerblock(const QTextDocument* seite, const QString& anker)
{
    for (QTextBlock block = seite->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(anker))
                return block;
    return {};
}

// Runs the modal dialog that aktion opens and hands it to pruefen, which
// closes it; a dialog still open after five seconds is closed by force.
void ImDialog(const std::function<void()>& aktion, const std::function<void(QWidget*)>& pruefen)
{
    // aktion blocks in the dialog's modal loop, so the zero timer fires while the dialog is open;
    // gesehen shows it ran, and capturing locals by reference is sound because aktion returns only
    // after the dialog has closed.
    bool gesehen = false;
    QTimer::singleShot(0, qApp, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        gesehen = true;
        pruefen(dialog);
    });
    // If pruefen fails a QVERIFY it returns without closing the dialog, and aktion would never
    // return; after five seconds this closes the active dialog with -1.
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, qApp, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->done(-1);
    });
    notbremse.start(5000);
    aktion();
    // A timer still running means pruefen closed the dialog itself, not the forced close.
    QVERIFY(notbremse.isActive());
    QVERIFY(gesehen);
}

}  // namespace

void HilfeTest::initTestCase()
{
    QVERIFY(einstellungen_.isValid());
    // Must come before any QSettings is created, so the program reads and writes only in the
    // temporary directory.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen_.path());
    QSettings roh(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VERO-Tolvarin"),
                  QStringLiteral("VERO-Tolvarin"));
    roh.setValue(QStringLiteral("Settings/Animation"), QStringLiteral("false"));
    roh.setValue(QStringLiteral("Settings/Willkommen"), QStringLiteral("0"));
    // As in the continuation test, 2 lets the computer lead the first trick.
    roh.setValue(QStringLiteral("Settings/Anfang"), QStringLiteral("2"));
    roh.sync();

    // The game's card decks and sounds lie in the build directory.
    programm_ = std::make_unique<Programm>(std::make_unique<FesteWiedergabegeraete>(false));
    programm_->fenster.Bildtakt = 0;
    programm_->fenster.Zeitfaktor = 0.01;
    programm_->fenster.SystemOrdner = BAU + u'/';
    // Starten may open modal dialogs; this timer answers them every 5 ms until Starten returns.
    QTimer antworten;
    connect(&antworten, &QTimer::timeout, &DialogBeantworten);
    antworten.start(5);
    programm_->Starten();
    antworten.stop();
    // Waits until no modal dialog is left before any slot runs.
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
}

void HilfeTest::cleanupTestCase() { programm_.reset(); }

Hilfefenster* HilfeTest::Hilfe()
{
    // The first call opens the window through the rules action; later calls show the existing one.
    if (!programm_->fenster.Hilfe())
        programm_->fenster.SpielregelnZeigen();
    Hilfefenster* hilfe = programm_->fenster.Hilfe();
    hilfe->show();
    hilfe->activateWindow();
    if (!QTest::qWaitForWindowActive(hilfe))
        return nullptr;
    return hilfe;
}

void HilfeTest::f1OeffnetHilfe()
{
    TischFenster& fenster = programm_->fenster;
    QVERIFY(!fenster.Hilfe());
    fenster.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    TasteDruecken(&fenster, Qt::Key_F1);
    QTRY_VERIFY(fenster.Hilfe() && fenster.Hilfe()->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(fenster.Hilfe()));
    QCOMPARE(fenster.Hilfe()->windowTitle(), QStringLiteral("VERO-Tolvarin - Spielregeln"));
    QVERIFY(fenster.Hilfe()->Browser()->toPlainText().contains(QStringLiteral("Spielregeln von VERO-Tolvarin")));

    // F1 at the table again: the same window comes to the front.
    fenster.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    TasteDruecken(&fenster, Qt::Key_F1);
    // A second F1 only raises the existing window.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(fenster.Hilfe()));
    // Exactly one Hilfefenster child of the table window proves no second one was made.
    QCOMPARE(fenster.findChildren<Hilfefenster*>().size(), 1);
}

void HilfeTest::inhaltSpringtZumAbschnitt_data()
{
    QTest::addColumn<QString>("anker");
    QTest::addColumn<QString>("ueberschrift");
    QTest::newRow("Stich") << "stich" << "6. Wer den Stich bekommt";
    QTest::newRow("Fortsetzen") << "fortsetzen" << "13. Beenden und später weiterspielen";
    QTest::newRow("Statistik") << "statistik" << "14. Die Statistik";
    // This row's heading is a quoted label rather than a numbered section.
    QTest::newRow("Optionen Karten") << "optionen-karten" << "„Karten“";
}

void HilfeTest::inhaltSpringtZumAbschnitt()
{
    QFETCH(QString, anker);
    QFETCH(QString, ueberschrift);
    Hilfefenster* hilfe = Hilfe();
    QVERIFY(hilfe);
    QTextBrowser* seite = hilfe->Browser();
    // The start-page button brings the page back to the top, so each row clicks its contents entry
    // from the same position.
    hilfe->findChild<QWidget*>(QStringLiteral("cmdStartseite"))->setFocus();
    QTest::mouseClick(hilfe->findChild<QWidget*>(QStringLiteral("cmdStartseite")), Qt::LeftButton);
    QTRY_COMPARE(seite->verticalScrollBar()->value(), 0);

    // The entry of the page's own contents list, clicked where it is on the screen.
    const QTextCursor verweis = Verweis(seite->document(), anker);
    QVERIFY2(!verweis.isNull(), qPrintable(anker));
    seite->setTextCursor(verweis);
    seite->ensureCursorVisible();
    const QRect stelle = seite->cursorRect(verweis);
    // Clicks 4 px right of the link's left edge, at its vertical centre, so the click lands on the
    // link text.
    QTest::mouseClick(seite->viewport(), Qt::LeftButton, {}, QPoint(stelle.left() + 4, stelle.center().y()));
    // The browser's source URL takes the anchor as its fragment once the link is followed.
    QTRY_COMPARE(seite->source().fragment(), anker);

    // The section's heading is at the top of the page.
    const QTextBlock kopf = Ankerblock(seite->document(), anker);
    QCOMPARE(kopf.text().trimmed(), ueberschrift);
    const QRectF rahmen = seite->document()->documentLayout()->blockBoundingRect(kopf);
    // oben is the heading's top relative to the visible area; e.g. block top 840 with scroll value
    // 835 gives 5, which passes, while scroll value 900 with height 30 gives -60 + 30 < 0, which
    // fails.
    const double oben = rahmen.top() - seite->verticalScrollBar()->value();
    QVERIFY2(oben <= 12 && oben + rahmen.height() >= 0, qPrintable(QString::number(oben)));

    // "Zurück" returns to the start of the page.
    QTest::mouseClick(hilfe->findChild<QWidget*>(QStringLiteral("cmdZurueck")), Qt::LeftButton);
    // Going back leaves the source without a fragment, the state before the jump.
    QTRY_VERIFY(seite->source().fragment().isEmpty());
}

void HilfeTest::suchen()
{
    Hilfefenster* hilfe = Hilfe();
    QVERIFY(hilfe);
    QTextBrowser* seite = hilfe->Browser();
    auto* feld = hilfe->findChild<QLineEdit*>(QStringLiteral("txtSuchen"));
    auto* hinweis = hilfe->findChild<QLabel*>(QStringLiteral("labSuchhinweis"));
    QVERIFY(feld && hinweis);

    // Ctrl+F leads to the field; typing finds the word, Enter and F3 the next places.
    seite->setFocus();
    // The shortcut is sent to the help window, not the field, so the window itself must move the
    // focus.
    TasteDruecken(hilfe, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(feld));
    QTest::keyClicks(feld, QStringLiteral("Entscheidungsspiel"));
    // Typing alone selects the first match; no Enter is needed.
    QCOMPARE(seite->textCursor().selectedText(), QStringLiteral("Entscheidungsspiel"));
    // Selection starts are compared to show that Enter and F3 move forward through the page.
    const int erste = seite->textCursor().selectionStart();
    TasteDruecken(hilfe, Qt::Key_Return);
    const int zweite = seite->textCursor().selectionStart();
    QCOMPARE(seite->textCursor().selectedText(), QStringLiteral("Entscheidungsspiel"));
    QVERIFY(zweite > erste);
    TasteDruecken(hilfe, Qt::Key_F3);
    QVERIFY(seite->textCursor().selectionStart() > zweite);
    QVERIFY(hinweis->text().isEmpty());
    // The found place is in view.
    QVERIFY(seite->viewport()->rect().contains(seite->cursorRect().center()));

    // A word that is nowhere: the note says so, and Enter does not find it either.
    feld->clear();
    QTest::keyClicks(feld, QStringLiteral("Quarkschnitzelxyz"));
    QCOMPARE(hinweis->text(), QStringLiteral("Nicht gefunden"));
    // Enter with no match keeps the note instead of clearing it.
    TasteDruecken(hilfe, Qt::Key_Return);
    QCOMPARE(hinweis->text(), QStringLiteral("Nicht gefunden"));
    feld->clear();
    QTest::keyClicks(feld, QStringLiteral("Schneider"));
    // A word that exists clears the note again.
    QVERIFY(hinweis->text().isEmpty());
    // Emptied so that the shared window carries no search into later slots.
    feld->clear();
}

void HilfeTest::bilderUndVerweise()
{
    Hilfefenster* hilfe = Hilfe();
    QVERIFY(hilfe);
    QTextBrowser* seite = hilfe->Browser();
    const Seiteninhalt inhalt = Inhalt(seite->document());

    // Every picture is in the program and loads.
    QVERIFY(inhalt.bilder.size() >= 15);
    for (const QString& bild : inhalt.bilder) {
        // Each picture name is looked up under the ":/hilfe/" resource prefix.
        QVERIFY2(QFile::exists(QStringLiteral(":/hilfe/") + bild), qPrintable(bild));
        const QVariant geladen = seite->document()->resource(QTextDocument::ImageResource, QUrl(bild));
        // The document may hand the resource back as a QImage or a QPixmap; either one counts as
        // loaded.
        const bool da = !qvariant_cast<QImage>(geladen).isNull() || !qvariant_cast<QPixmap>(geladen).isNull();
        QVERIFY2(da, qPrintable(bild));
    }
    // Every link within the page, and every entry of the contents beside it, has its target.
    QVERIFY(inhalt.verweise.size() >= 20);
    for (const QString& verweis : inhalt.verweise)
        QVERIFY2(inhalt.anker.contains(verweis), qPrintable(verweis));
    auto* liste = hilfe->findChild<QTreeWidget*>(QStringLiteral("lstInhalt"));
    QVERIFY(liste && liste->topLevelItemCount() >= 20);
    // The iterator also visits nested items; each item's UserRole data holds the anchor it jumps
    // to.
    for (QTreeWidgetItemIterator it(liste); *it; ++it)
        QVERIFY2(inhalt.anker.contains((*it)->data(0, Qt::UserRole).toString()), qPrintable((*it)->text(0)));

    // In a narrow window the screenshots shrink to its width.
    const QSize vorher = hilfe->size();
    // Narrows the window; QTRY_VERIFY waits for the relayout, then every image format's width must
    // fit the viewport.
    hilfe->resize(560, vorher.height());
    auto passen = [seite] {
        for (const QTextImageFormat& f : Inhalt(seite->document()).bildformate)
            if (f.width() > seite->viewport()->width())
                return false;
        return true;
    };
    QTRY_VERIFY(passen());
    // Restores the size so later slots see the window as before.
    hilfe->resize(vorher);
}

void HilfeTest::ueberFenster()
{
    TischFenster& fenster = programm_->fenster;
    auto* menue = fenster.menuBar()->findChild<QMenu*>(QStringLiteral("m_hilfe"));
    QVERIFY(menue);
    QAction* ueber = nullptr;
    // The action is found by objectName among the menu's actions; with duplicates the last one
    // wins.
    for (QAction* a : menue->actions())
        if (a->objectName() == QLatin1String("m_ueber"))
            ueber = a;
    QVERIFY(ueber);
    QCOMPARE(ueber->text(), QStringLiteral("&Über VERO-Tolvarin"));

    QString version, lizenz, mitwirkende, lizenztext;
    // The licence dialog is opened from inside the about dialog's check, so the inner ImDialog's
    // zero timer fires in the licence dialog's loop; the about dialog is closed only after the
    // inner call returns.
    ImDialog([&] { ueber->trigger(); }, [&](QWidget* dialog) {
        version = dialog->findChild<QLabel*>(QStringLiteral("labVersion"))->text();
        lizenz = dialog->findChild<QLabel*>(QStringLiteral("labLizenz"))->text();
        mitwirkende = dialog->findChild<QTextBrowser*>(QStringLiteral("txtMitwirkende"))->toPlainText();
        ImDialog([&] { dialog->findChild<QPushButton*>(QStringLiteral("cmdLizenz"))->click(); },
                 [&](QWidget* text) {
                     lizenztext = text->findChild<QPlainTextEdit*>(QStringLiteral("txtLizenz"))->toPlainText();
                     static_cast<QDialog*>(text)->accept();
                 });
        dialog->findChild<QPushButton*>(QStringLiteral("cmdSchliessen"))->click();
    });
    // After a failure inside a dialog the strings may be empty, and the checks below would only
    // add follow-up failures.
    if (QTest::currentTestFailed())
        return;

    // The version of this build and the program's licence with its text.
    QCOMPARE(version, QStringLiteral("Version " VERO_VERSION));
    QVERIFY(lizenz.contains(QStringLiteral("GNU General Public License, Version 3 oder später")));
    QVERIFY(lizenztext.contains(QStringLiteral("GNU GENERAL PUBLIC LICENSE")));
    QVERIFY(lizenztext.contains(QStringLiteral("Version 3, 29 June 2007")));

    // Cards: every deck of the chooser, the faces and the eight backs, each with its licence.
    QFile liste(BAU + QStringLiteral("/Kartendecks/Kartendecks.txt"));
    QVERIFY(liste.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList decks = QString::fromUtf8(liste.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(!decks.isEmpty());
    for (const QString& zeile : decks)
        QVERIFY2(mitwirkende.contains(QStringLiteral("Kartensatz „%1“").arg(zeile.section(u'\t', 1))), qPrintable(zeile));
    for (const QString& teil : {QStringLiteral("Französisches Blatt"), QStringLiteral("Deutsches Blatt"),
                                QStringLiteral("Rückseite 1"), QStringLiteral("Rückseite 8"),
                                QStringLiteral("Lizenz: GNU General Public License, Version 2 oder später"),
                                QStringLiteral("Original Tux artwork")})
        QVERIFY2(mitwirkende.contains(teil), qPrintable(teil));
    // Fonts, read from the font files.
    for (const QString& teil : {QStringLiteral("DejaVu Sans"), QStringLiteral("Bitstream"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("SIL Open Font License")})
        QVERIFY2(mitwirkende.contains(teil), qPrintable(teil));
    // Sounds: every line of the note beside them.
    QFile klang(BAU + QStringLiteral("/Stimmen/Herkunft.txt"));
    QVERIFY(klang.open(QIODevice::ReadOnly | QIODevice::Text));
    int zeilen = 0;
    // Lines starting with '#' are skipped; the text between the first '=' and any second '=' must
    // appear in the credits.
    for (const QString& zeile : QString::fromUtf8(klang.readAll()).split(u'\n', Qt::SkipEmptyParts))
        if (!zeile.startsWith(u'#')) {
            ++zeilen;
            QVERIFY2(mitwirkende.contains(zeile.section(u'=', 1)), qPrintable(zeile));
        }
    // At least three sound lines must have been checked, so an empty or all-comment file fails.
    QVERIFY(zeilen >= 3);
    QVERIFY(mitwirkende.contains(QStringLiteral("eSpeak NG")));
}

QTEST_MAIN(HilfeTest)
#include "tst_hilfe.moc"
