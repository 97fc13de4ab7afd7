/*
 * Shows the game's rule page in a text browser beside a table of contents built from the page's
 * anchored h2 and h3 headings, with back, forward and home buttons and a search field that
 * searches as you type. The page class Hilfeseite fits each picture to the view width and redraws
 * it at the size and pixel ratio it is shown at; a short single-shot timer reruns this after every
 * resize, and showing the window runs it once. The constructor loads the page named by Seite
 * before InhaltAufbauen, because the tree is read from the loaded document. Scrolling then marks
 * the current section from a list of heading positions, and a search that fails tries once more
 * from the other end of the page.
 */
#include "Hilfefenster.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The texts of the window.
const char* const TITEL = "VERO-Tolvarin - Spielregeln";
// These texts are UTF-8 byte strings and are turned into QString with fromUtf8 where they are
// used, so the umlauts come through.
const char* const TEXT_ZURUECK = "Zurück";
const char* const TEXT_VOR = "Vorwärts";
const char* const TEXT_STARTSEITE = "Startseite";
const char* const TEXT_SUCHEN = "&Suchen:";
const char* const TIPP_SUCHEN = "Eingabetaste oder F3: nächste Stelle, Umschalt+F3: vorige Stelle";
const char* const NICHT_GEFUNDEN = "Nicht gefunden";
const char* const TEXT_INHALT = "Inhalt";

// The size a picture asks for on the page, kept in its format the first time,
// before it is fitted to the window.
constexpr int ENTWURF_BREITE = QTextFormat::UserProperty + 1;
// Counting up from UserProperty keeps these two clear of Qt's own format properties. Both stay in
// the format after width and height are overwritten with the fitted size, so later passes still
// know what the page asked for.
constexpr int ENTWURF_HOEHE = QTextFormat::UserProperty + 2;

// The page. Screenshots are fitted to the width of the window, and every
// picture is drawn once for the size and pixel ratio it is shown at: the
// document would otherwise scale the full-size pictures at every paint,
// without smoothing.
class Hilfeseite : public QTextBrowser {
public:
    // Every resize restarts the 40 ms single-shot timer, so a drag of the window edge fits the
    // pictures once, after the resizing pauses.
    explicit Hilfeseite(QWidget* parent) : QTextBrowser(parent)
    {
        einpassen_.setSingleShot(true);
        einpassen_.setInterval(40);
        connect(&einpassen_, &QTimer::timeout, this, &Hilfeseite::BilderEinpassen);
    }

    // Gives every picture the smaller of its own width and the page's, and
    // draws it for that size; the text at the top of the view stays there.
    void BilderEinpassen()
    {
        // The viewport width less the document margin on both sides and a further 8 pixels. Below
        // 40 pixels, as in a view not yet laid out, nothing is fitted.
        const int platz = viewport()->width() - 2 * qRound(document()->documentMargin()) - 8;
        if (platz < 40)
            return;
        const qreal verhaeltnis = devicePixelRatioF();

        struct Bild {
            int stelle;
            QTextImageFormat format;
        };
        // Positions and formats are gathered first and changed in a second loop, so the edits do
        // not change the fragments while they are being walked.
        QList<Bild> bilder;
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment teil = it.fragment();
                // One image fragment can cover several adjacent object characters with the same
                // format, so each character gets its own entry at position + i.
                if (teil.charFormat().isImageFormat())
                    for (int i = 0; i < teil.length(); ++i)
                        bilder.append({teil.position() + i, teil.charFormat().toImageFormat()});
            }

        // Remembers which text sits at the top of the view and its pixel offset. Once resized
        // pictures change the layout, the scroll bar can be moved back onto that text.
        const int obenStelle = cursorForPosition(QPoint(0, 0)).position();
        const int obenVersatz = cursorRect(TextcursorBei(obenStelle)).top();
        bool geaendert = false;
        for (Bild& bild : bilder) {
            QTextImageFormat& f = bild.format;
            const bool neu = !f.hasProperty(ENTWURF_BREITE);
            if (neu) {
                QSizeF entwurf(f.width(), f.height());
                // A missing width or height is taken from the file and keeps its ratio. For
                // example, width 300 with a 600 x 400 file gives height 400 * 300 / 600 = 200. A
                // file whose size cannot be read is skipped and keeps its format.
                if (entwurf.width() <= 0 || entwurf.height() <= 0) {
                    const QSizeF eigen = Eigengroesse(f.name());
                    if (eigen.isEmpty())
                        continue;
                    if (entwurf.width() > 0)
                        entwurf.setHeight(eigen.height() * entwurf.width() / eigen.width());
                    else if (entwurf.height() > 0)
                        entwurf.setWidth(eigen.width() * entwurf.height() / eigen.height());
                    else
                        entwurf = eigen;
                }
                f.setProperty(ENTWURF_BREITE, entwurf.width());
                f.setProperty(ENTWURF_HOEHE, entwurf.height());
            }
            const qreal b = f.doubleProperty(ENTWURF_BREITE), h = f.doubleProperty(ENTWURF_HOEHE);
            // Pictures are only ever shrunk. For example, 800 x 600 asked and 500 of room gives
            // 500 x 375, while a 300-wide picture keeps its own size.
            const qreal breite = std::min<qreal>(b, platz);
            const QSizeF groesse(breite, h * breite / b);
            // Device pixels for that size, e.g. 500 x 375 at ratio 2.0 is 1000 x 750.
            const QSize pixel = (groesse * verhaeltnis).toSize();
            // A name not yet in the hash yields an invalid QSize, which differs from any drawn
            // size, so the first pass always draws. A failed drawing leaves the hash unchanged and
            // is tried again on the next pass.
            if (gezeichnet_.value(f.name()) != pixel) {
                const QImage gezeichnet = Zeichnen(f.name(), pixel, verhaeltnis);
                if (!gezeichnet.isNull()) {
                    // The resource registered under the picture's own name is what the document
                    // shows for it, in place of the file.
                    document()->addResource(QTextDocument::ImageResource, QUrl(f.name()), gezeichnet);
                    gezeichnet_.insert(f.name(), pixel);
                }
            }
            // The format is only written back when it is new or its size changed. The cursor
            // covers exactly the one object character at stelle.
            if (neu || f.width() != groesse.width() || f.height() != groesse.height()) {
                f.setWidth(groesse.width());
                f.setHeight(groesse.height());
                QTextCursor c = TextcursorBei(bild.stelle);
                c.setPosition(bild.stelle + 1, QTextCursor::KeepAnchor);
                c.setCharFormat(f);
                geaendert = true;
            }
        }
        // Only a scrolled view needs the correction; at the top the start of the page stays in
        // view anyway.
        if (geaendert && verticalScrollBar()->value() > 0) {
            const int jetzt = cursorRect(TextcursorBei(obenStelle)).top();
            verticalScrollBar()->setValue(verticalScrollBar()->value() + jetzt - obenVersatz);
        }
        // Repaints even when no format changed, as when only the drawn resources were replaced
        // after a change of pixel ratio.
        viewport()->update();
    }

protected:
    void resizeEvent(QResizeEvent* ereignis) override
    {
        QTextBrowser::resizeEvent(ereignis);
        einpassen_.start();
    }

private:
    QTextCursor TextcursorBei(int stelle) const
    {
        QTextCursor c(document());
        // The last valid cursor position is characterCount - 1, because the count includes the
        // final paragraph separator.
        c.setPosition(std::clamp(stelle, 0, document()->characterCount() - 1));
        return c;
    }

    // The file of a picture named on the page, relative to the page.
    QString Datei(const QString& name) const
    {
        const QUrl url = source().resolved(QUrl(name));
        // qrc URLs become ":/path" for Qt's resource system; other URLs give their local file
        // path. A non-local URL gives an empty path, so the picture gets no size and is skipped.
        return url.scheme() == QLatin1String("qrc") ? u':' + url.path() : url.toLocalFile();
    }

    QSizeF Eigengroesse(const QString& name) const
    {
        const QString datei = Datei(name);
        if (datei.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
            return QSvgRenderer(datei).defaultSize();
        return QImage(datei).size();
    }

    QImage Zeichnen(const QString& name, QSize pixel, qreal verhaeltnis) const
    {
        const QString datei = Datei(name);
        QImage bild;
        if (datei.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
            QSvgRenderer vorlage(datei);
            if (!vorlage.isValid())
                return {};
            // An SVG is rendered straight at the target pixel size onto a transparent
            // premultiplied image, so it stays sharp at any scale. Other images are scaled with
            // smoothing, ignoring their ratio because pixel already keeps it, up to rounding.
            bild = QImage(pixel, QImage::Format_ARGB32_Premultiplied);
            bild.fill(Qt::transparent);
            QPainter maler(&bild);
            vorlage.render(&maler);
        } else {
            const QImage original(datei);
            if (original.isNull())
                return {};
            bild = original.scaled(pixel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        // With the ratio set, the document draws the image at its logical size while all its
        // device pixels are used.
        bild.setDevicePixelRatio(verhaeltnis);
        return bild;
    }

    QTimer einpassen_;
    QHash<QString, QSize> gezeichnet_;  // the pixel size each picture was drawn at
};

}  // namespace

// Qt::Window makes this a top-level window of its own even though it has a parent.
Hilfefenster::Hilfefenster(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Hilfefenster"));
    setWindowTitle(QString::fromUtf8(TITEL));

    // Each tool button shows its text beside a standard style icon, and its tooltip adds the
    // shortcut in the platform's notation.
    auto knopf = [this](const char* name, const char* text, QStyle::StandardPixmap symbol, QKeySequence taste) {
        auto* k = new QToolButton(this);
        k->setObjectName(QString::fromLatin1(name));
        k->setText(QString::fromUtf8(text));
        k->setIcon(style()->standardIcon(symbol));
        k->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        k->setAutoRaise(true);
        k->setShortcut(taste);
        k->setToolTip(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(text), taste.toString(QKeySequence::NativeText)));
        return k;
    };
    zurueck_ = knopf("cmdZurueck", TEXT_ZURUECK, QStyle::SP_ArrowBack, QKeySequence::Back);
    vor_ = knopf("cmdVor", TEXT_VOR, QStyle::SP_ArrowForward, QKeySequence::Forward);
    auto* anfang = knopf("cmdStartseite", TEXT_STARTSEITE, QStyle::SP_DirHomeIcon, Qt::ALT | Qt::Key_Home);
    // Both start disabled; the browser's backwardAvailable and forwardAvailable signals enable
    // them once there is history.
    zurueck_->setEnabled(false);
    vor_->setEnabled(false);

    auto* suchtext = new QLabel(QString::fromUtf8(TEXT_SUCHEN), this);
    suchfeld_ = new QLineEdit(this);
    suchfeld_->setObjectName(QStringLiteral("txtSuchen"));
    suchfeld_->setClearButtonEnabled(true);
    suchfeld_->setToolTip(QString::fromUtf8(TIPP_SUCHEN));
    suchtext->setBuddy(suchfeld_);
    suchhinweis_ = new QLabel(this);
    suchhinweis_->setObjectName(QStringLiteral("labSuchhinweis"));
    // Room for the note from the start, so that the field does not jump.
    suchhinweis_->setMinimumWidth(suchhinweis_->fontMetrics().horizontalAdvance(QString::fromUtf8(NICHT_GEFUNDEN)) + 4);

    auto* leiste = new QHBoxLayout;
    leiste->addWidget(zurueck_);
    leiste->addWidget(vor_);
    leiste->addWidget(anfang);
    leiste->addStretch(1);
    leiste->addWidget(suchtext);
    leiste->addWidget(suchfeld_, 0);
    leiste->addWidget(suchhinweis_);
    suchfeld_->setMinimumWidth(200);

    inhalt_ = new QTreeWidget(this);
    inhalt_->setObjectName(QStringLiteral("lstInhalt"));
    inhalt_->setHeaderLabel(QString::fromUtf8(TEXT_INHALT));
    inhalt_->setRootIsDecorated(true);
    inhalt_->setUniformRowHeights(true);

    browser_ = new Hilfeseite(this);
    browser_->setObjectName(QStringLiteral("txtSeite"));
    browser_->setOpenExternalLinks(true);
    // Without this, every format change made while fitting pictures would pile up on the undo
    // stack.
    browser_->document()->setUndoRedoEnabled(false);
    // The page's tables take the width there is and overhang it by their
    // border; pictures are fitted to it, so sideways there is nothing to see.
    browser_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* teiler = new QSplitter(this);
    teiler->addWidget(inhalt_);
    teiler->addWidget(browser_);
    teiler->setStretchFactor(1, 1);
    // Starting widths of the tree and the page; the stretch factor gives any extra width to the
    // page.
    teiler->setSizes({290, 670});
    teiler->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(leiste);
    layout->addWidget(teiler, 1);

    connect(zurueck_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(vor_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(anfang, &QToolButton::clicked, browser_, &QTextBrowser::home);
    connect(browser_, &QTextBrowser::backwardAvailable, zurueck_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, vor_, &QToolButton::setEnabled);
    // Clicking a section opens the page at the anchor stored in the item's user data.
    connect(inhalt_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* eintrag) {
        QUrl ziel(QString::fromLatin1(Seite));
        ziel.setFragment(eintrag->data(0, Qt::UserRole).toString());
        browser_->setSource(ziel);
    });
    // Forwarding itemActivated to the itemClicked signal lets Enter and double-click navigate like
    // a click.
    connect(inhalt_, &QTreeWidget::itemActivated, inhalt_, &QTreeWidget::itemClicked);
    connect(browser_->verticalScrollBar(), &QScrollBar::valueChanged, this, &Hilfefenster::AbschnittMarkieren);

    connect(suchfeld_, &QLineEdit::returnPressed, this, [this] { Suchen(); });
    connect(suchfeld_, &QLineEdit::textEdited, this, &Hilfefenster::SuchtextGeaendert);
    auto* weiter = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(weiter, &QShortcut::activated, this, [this] { Suchen(); });
    auto* zurueckSuchen = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), this);
    connect(zurueckSuchen, &QShortcut::activated, this, [this] { Suchen(true); });
    auto* suchen = new QShortcut(QKeySequence::Find, this);
    connect(suchen, &QShortcut::activated, this, [this] {
        suchfeld_->setFocus(Qt::ShortcutFocusReason);
        suchfeld_->selectAll();
    });
    auto* schliessen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(schliessen, &QShortcut::activated, this, &QWidget::close);

    // The page is loaded before InhaltAufbauen, which reads the headings from this document.
    browser_->setSource(QUrl(QString::fromLatin1(Seite)));
    InhaltAufbauen();
    resize(960, 680);
    browser_->setFocus();
}

void Hilfefenster::showEvent(QShowEvent* ereignis)
{
    QWidget::showEvent(ereignis);
    // Fits the pictures at once on show, not 40 ms later on the resize timer.
    static_cast<Hilfeseite*>(browser_)->BilderEinpassen();
}

void Hilfefenster::InhaltAufbauen()
{
    // The sections of the page: each heading h2 that has an anchor, and below
    // it each heading h3 that has one.
    inhalt_->clear();
    abschnitte_.clear();
    QTreeWidgetItem* abschnitt = nullptr;
    for (QTextBlock block = browser_->document()->begin(); block.isValid(); block = block.next()) {
        const int ebene = block.blockFormat().headingLevel();
        if (ebene != 2 && ebene != 3)
            continue;
        QString anker;
        for (auto it = block.begin(); !it.atEnd() && anker.isEmpty(); ++it)
            anker = it.fragment().charFormat().anchorNames().value(0);
        // An h3 before the first anchored h2 is dropped. An h3 after an h2 without an anchor joins
        // the previous anchored h2, because abschnitt only changes for anchored h2 headings. Only
        // a heading's first anchor name is used.
        if (anker.isEmpty() || (ebene == 3 && !abschnitt))
            continue;
        auto* eintrag = ebene == 2 ? new QTreeWidgetItem(inhalt_) : new QTreeWidgetItem(abschnitt);
        eintrag->setText(0, block.text().trimmed());
        eintrag->setToolTip(0, block.text().trimmed());
        eintrag->setData(0, Qt::UserRole, anker);
        // The entries are in document order with rising positions, which AbschnittMarkieren relies
        // on when it takes the last one at or above its mark.
        abschnitte_.append({block.position(), eintrag});
        if (ebene == 2)
            abschnitt = eintrag;
    }
    inhalt_->expandAll();
}

void Hilfefenster::AbschnittMarkieren()
{
    // The last section that starts above the first lines of the view.
    const int oben = browser_->cursorForPosition(QPoint(0, browser_->viewport()->height() / 8)).position();
    // The mark lies an eighth of the way down the view, e.g. y = 50 in a 400-pixel view. Above the
    // first section aktuell stays null and the selection is cleared.
    QTreeWidgetItem* aktuell = nullptr;
    for (const auto& [stelle, eintrag] : std::as_const(abschnitte_))
        if (stelle <= oben)
            aktuell = eintrag;
    // Setting the item only when it changes avoids redundant updates of the tree on every scroll
    // step.
    if (aktuell != inhalt_->currentItem())
        inhalt_->setCurrentItem(aktuell);
}

bool Hilfefenster::Suchen(bool rueckwaerts)
{
    const QString text = suchfeld_->text();
    // An empty field clears the note and finds nothing.
    if (text.isEmpty()) {
        suchhinweis_->clear();
        return false;
    }
    const QTextDocument::FindFlags richtung = rueckwaerts ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool gefunden = browser_->find(text, richtung);
    if (!gefunden) {
        // Once more from the other end of the page.
        const QTextCursor vorher = browser_->textCursor();
        QTextCursor ende(browser_->document());
        // Forward searches restart at the start of the page, backward searches at its end.
        ende.movePosition(rueckwaerts ? QTextCursor::End : QTextCursor::Start);
        browser_->setTextCursor(ende);
        gefunden = browser_->find(text, richtung);
        if (!gefunden)
            browser_->setTextCursor(vorher);
    }
    suchhinweis_->setText(gefunden ? QString() : QString::fromUtf8(NICHT_GEFUNDEN));
    if (gefunden) {
        // A place found at the edge of the view is brought up to its upper third.
        const int y = browser_->cursorRect().center().y();
        const int hoehe = browser_->viewport()->height();
        // Only a hit in the top or bottom sixth is moved. For example, with a view height of 600,
        // y = 580 is above 500, so the view scrolls by 580 - 200 = 380 and the hit sits at y =
        // 200.
        if (y < hoehe / 6 || y > hoehe * 5 / 6)
            browser_->verticalScrollBar()->setValue(browser_->verticalScrollBar()->value() + y - hoehe / 3);
    }
    return gefunden;
}

void Hilfefenster::SuchtextGeaendert()
{
    // While typing, the match grows from where it starts.
    QTextCursor c = browser_->textCursor();
    // Collapsing to the start of the current hit makes find search again from there, so a longer
    // text still matches at the same place instead of jumping past it.
    c.setPosition(c.selectionStart());
    browser_->setTextCursor(c);
    Suchen();
}
