#include "frmAtout.h"

#include "Fenster.h"
#include "Kartenbilder.h"
#include "Tischzustand.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace {
const QString TITEL = QStringLiteral("VERO-Tolvarin - Trumpfauswahl");
const QString VORSCHLAG_TIPP = QStringLiteral("Trumpf-Vorschlag");
const QString OK_TEXT = QStringLiteral("&OK");
const QString ANSAGEN = QStringLiteral(" ansagen");
const QString HINWEIS = QStringLiteral("Wähle den Trumpf aus deinen vier offenen Karten");

constexpr int VORSCHLAG = 0;
constexpr int KNOPF_GROESSE = 32;
// Button 0, the suggestion, stands apart on the right; 1..5 are the suits and Grand.
constexpr std::array<int, 6> KNOPF_X{219, 6, 46, 86, 126, 166};
constexpr int KNOPF_Y = 3;

// The one line saying what to do stands above the strip, level with the first
// button. The strip holds the buttons with their frames and focus boxes and
// ends in an etched line; cmdOK sits centred below it.
constexpr int MINDESTBREITE = 257;
constexpr int RAND = KNOPF_X[1];
constexpr int HINWEIS_Y = 8;
constexpr int HINWEIS_ABSTAND = 4;
constexpr int LEISTE_HOEHE = 43;
constexpr int OK_BREITE = 75;
constexpr int OK_HOEHE = 23;
constexpr int OK_ABSTAND = 8;
constexpr int UNTEN = 9;

// Window managers draw the caption in a bold sans of up to 11 pt, beside the
// window icon and their own buttons; the dialog keeps room for all of it, so
// that the caption is not cut.
constexpr double TITEL_PUNKTE = 11;
constexpr int TITEL_RAND = 48;

QFont Titelschrift()
{
    QFont schrift = QApplication::font();
    schrift.setPointSizeF(TITEL_PUNKTE);
    schrift.setBold(true);
    return schrift;
}

QFont Schrift()
{
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSizeF(8.25);
    return schrift;
}
}  // namespace

// ---------------------------------------------------------------------------
// A picture box of the strip: shows its symbol and hands every mouse, key and
// focus event to the dialog with its index.
class frmAtout::Knopf : public QLabel {
public:
    Knopf(frmAtout* dialog, int index, QWidget* eltern) : QLabel(eltern), dialog_(dialog), index_(index)
    {
        setObjectName(QStringLiteral("imgKnopf%1").arg(index));
        setFrameShape(QFrame::NoFrame);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setFocusPolicy(Qt::StrongFocus);
        setGeometry(KNOPF_X[static_cast<std::size_t>(index)], KNOPF_Y, KNOPF_GROESSE, KNOPF_GROESSE);
        setProperty("Tag", QStringLiteral("0"));
    }

    bool Innen(const QPointF& punkt) const { return rect().contains(punkt.toPoint()); }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        // Only the left button can make a choice, so only it pushes the button in.
        if (e->button() != Qt::LeftButton)
            return;
        linksGedrueckt_ = true;
        dialog_->MouseDown(index_);
    }

    void mouseMoveEvent(QMouseEvent* e) override
    {
        dialog_->MouseMove(index_, e->buttons().testFlag(Qt::LeftButton), Innen(e->position()));
    }

    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton || !linksGedrueckt_)
            return;
        linksGedrueckt_ = false;
        const bool innen = Innen(e->position());
        dialog_->MouseUp(index_, innen);
        if (innen)
            dialog_->Click(index_);
    }

    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        // The first click of the pair has already chosen.
        if (e->button() == Qt::LeftButton)
            dialog_->DblClick(index_);
    }

    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() != Qt::Key_Space || e->modifiers() != Qt::NoModifier) {
            // Enter and Escape go on to the dialog.
            e->ignore();
            return;
        }
        if (!e->isAutoRepeat())
            dialog_->KeyDown(index_);
    }

    void keyReleaseEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Space && !e->isAutoRepeat())
            dialog_->KeyUp(index_);
        else
            e->ignore();
    }

    void focusInEvent(QFocusEvent*) override { dialog_->GotFocus(index_); }

    void focusOutEvent(QFocusEvent* e) override
    {
        // Switching to another window leaves the focus where it is.
        if (e->reason() != Qt::ActiveWindowFocusReason)
            dialog_->LostFocus(index_);
    }

private:
    frmAtout* dialog_;
    int index_;
    bool linksGedrueckt_ = false;
};

// ---------------------------------------------------------------------------
// The button strip picKnoepfe. It keeps its drawing: every paint shows the
// recorded frame and focus state of all six buttons.
class frmAtout::Leiste : public QWidget {
public:
    Leiste(frmAtout* dialog, QWidget* eltern) : QWidget(eltern), dialog_(dialog)
    {
        setObjectName(QStringLiteral("picKnoepfe"));
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter maler(this);
        const QColor flaeche = palette().color(QPalette::Button);
        const QColor licht = palette().color(QPalette::Light);
        const QColor schatten = palette().color(QPalette::Dark);
        maler.fillRect(rect(), flaeche);

        for (std::size_t i = 0; i < 6; ++i) {
            const QRect knopf(KNOPF_X[i], KNOPF_Y, KNOPF_GROESSE, KNOPF_GROESSE);
            const bool gedrueckt = dialog_->gedrueckt_[i];
            Rahmen(maler, knopf.adjusted(-2, -2, 2, 2), gedrueckt ? schatten : licht, gedrueckt ? licht : schatten);
            if (dialog_->fokus_[i])
                Rahmen(maler, knopf.adjusted(-3, -3, 3, 3), Qt::black, Qt::black);
        }

        // The etched line along the bottom edge.
        maler.fillRect(0, height() - 2, width(), 1, schatten);
        maler.fillRect(0, height() - 1, width(), 1, licht);
    }

private:
    // A one-pixel frame around the inside of r: top and left edges in oben,
    // bottom and right edges in unten. Filled rectangles stay crisp at any
    // device pixel ratio.
    static void Rahmen(QPainter& maler, const QRect& r, const QColor& oben, const QColor& unten)
    {
        maler.fillRect(r.left(), r.top(), r.width(), 1, oben);
        maler.fillRect(r.left(), r.top(), 1, r.height(), oben);
        maler.fillRect(r.left(), r.bottom(), r.width(), 1, unten);
        maler.fillRect(r.right(), r.top(), 1, r.height(), unten);
    }

    frmAtout* dialog_;
};

// ---------------------------------------------------------------------------

frmAtout::frmAtout(Tischzustand& t, Kartenbilder& bilder, std::function<int()> vorschlag, QWidget* parent)
    : FesterDialog(parent), t_(t), vorschlag_(std::move(vorschlag))
{
    setObjectName(QStringLiteral("frmAtout"));
    setFont(Schrift());

    // 1.
    t_.Trumpf = 0;
    setWindowTitle(TITEL);
    const QFontMetrics masse(font());
    const int breite = std::max({MINDESTBREITE, masse.horizontalAdvance(HINWEIS) + 2 * RAND,
                                 QFontMetrics(Titelschrift()).horizontalAdvance(TITEL) + TITEL_RAND});
    labHinweis_ = new QLabel(HINWEIS, this);
    labHinweis_->setObjectName(QStringLiteral("labHinweis"));
    labHinweis_->setTextFormat(Qt::PlainText);
    labHinweis_->setGeometry(RAND, HINWEIS_Y, breite - 2 * RAND, masse.height());
    const int leisteY = labHinweis_->geometry().bottom() + 1 + HINWEIS_ABSTAND;
    const int okY = leisteY + LEISTE_HOEHE + OK_ABSTAND;
    setFixedSize(breite, okY + OK_HOEHE + UNTEN);
    SystemmenueKuerzen(this, true);
    FormZentrieren(this, -100);
    picKnoepfe_ = new Leiste(this, this);
    picKnoepfe_->setGeometry(0, leisteY, breite, LEISTE_HOEHE);

    // 2.-3.
    const bool deutsch = t_.Einst.Kartensatz == 2;
    for (int i = 0; i <= 5; ++i)
        imgKnopf_[static_cast<std::size_t>(i)] = new Knopf(this, i, picKnoepfe_);
    for (int i = 1; i <= 5; ++i) {
        const int b = deutsch ? i + 5 : i;
        imgKnopf_[static_cast<std::size_t>(i)]->setPixmap(bilder.Trumpfsymbol(b));
        imgKnopf_[static_cast<std::size_t>(i)]->setToolTip(QString::fromStdString(t_.Spielname[b]));
    }
    imgKnopf_[VORSCHLAG]->setPixmap(Kartenbilder::Bild(
        deutsch ? QStringLiteral(":/bilder/atout_hilfe2.svg") : QStringLiteral(":/bilder/atout_hilfe1.svg"),
        QSize(KNOPF_GROESSE, KNOPF_GROESSE)));
    imgKnopf_[VORSCHLAG]->setToolTip(VORSCHLAG_TIPP);

    // 4.
    for (int i = 0; i <= 5; ++i)
        KnopfRahmenZeichnen(i, false);

    // 5.
    if (!GrandErlaubt()) {
        imgKnopf_[GRAND]->setPixmap(
            Kartenbilder::Bild(QStringLiteral(":/bilder/atout_grandaus.svg"), QSize(KNOPF_GROESSE, KNOPF_GROESSE)));
        imgKnopf_[GRAND]->setEnabled(false);
    }

    cmdOK_ = new QPushButton(OK_TEXT, this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setGeometry((breite - OK_BREITE) / 2, okY, OK_BREITE, OK_HOEHE);
    cmdOK_->setDefault(true);
    cmdOK_->setEnabled(false);
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);

    // Keyboard order from left to right: the suits, Grand, the suggestion, OK.
    QWidget::setTabOrder(imgKnopf_[1], imgKnopf_[2]);
    QWidget::setTabOrder(imgKnopf_[2], imgKnopf_[3]);
    QWidget::setTabOrder(imgKnopf_[3], imgKnopf_[4]);
    QWidget::setTabOrder(imgKnopf_[4], imgKnopf_[5]);
    QWidget::setTabOrder(imgKnopf_[5], imgKnopf_[VORSCHLAG]);
    QWidget::setTabOrder(imgKnopf_[VORSCHLAG], cmdOK_);
    imgKnopf_[1]->setFocus(Qt::OtherFocusReason);
}

frmAtout::~frmAtout() = default;

bool frmAtout::GrandErlaubt() const { return t_.Einst.Grand; }

void frmAtout::KnopfRahmenZeichnen(int knopf, bool gedrueckt)
{
    // 1. The chosen button stays sunken.
    if (!gedrueckt && knopf == t_.Trumpf && t_.Trumpf > 0)
        return;
    // 2.-3.
    gedrueckt_.at(static_cast<std::size_t>(knopf)) = gedrueckt;
    // 4. Shown at once, before whatever the caller does next.
    if (picKnoepfe_)
        picKnoepfe_->repaint();
}

void frmAtout::FokusKastenZeichnen(int knopf, bool fokus)
{
    fokus_.at(static_cast<std::size_t>(knopf)) = fokus;
    if (picKnoepfe_)
        picKnoepfe_->repaint();
}

void frmAtout::MouseDown(int knopf) { KnopfRahmenZeichnen(knopf, true); }

void frmAtout::MouseMove(int knopf, bool linksGehalten, bool innen)
{
    const auto i = static_cast<std::size_t>(knopf);
    if (imgKnopf_[i]->property("Tag").toString() != QLatin1String("1") || !linksGehalten)
        return;
    if (innen && !gedrueckt_[i])
        KnopfRahmenZeichnen(knopf, true);
    else if (!innen && gedrueckt_[i])
        KnopfRahmenZeichnen(knopf, false);
}

void frmAtout::MouseUp(int knopf, bool innen)
{
    if (!innen || knopf == VORSCHLAG)
        KnopfRahmenZeichnen(knopf, false);
}

void frmAtout::Click(int knopf)
{
    // 1. The suggestion chooses the suggested button as if it were clicked.
    if (knopf == VORSCHLAG) {
        const int s = vorschlag_ ? vorschlag_() : 0;
        if (s < 1 || s > 5 || !imgKnopf_[static_cast<std::size_t>(s)]->isEnabled())
            return;
        KnopfRahmenZeichnen(s, true);
        imgKnopf_[static_cast<std::size_t>(s)]->setFocus(Qt::OtherFocusReason);
        Click(s);
        return;
    }

    // 2.
    t_.Trumpf = static_cast<std::int16_t>(knopf);
    KnopfRahmenZeichnen(knopf, true);

    // 3. A previous choice pops up again.
    for (int i = 1; i <= 5; ++i) {
        if (i == knopf)
            continue;
        imgKnopf_[static_cast<std::size_t>(i)]->setEnabled(i != GRAND || GrandErlaubt());
        if (gedrueckt_[static_cast<std::size_t>(i)])
            KnopfRahmenZeichnen(i, false);
    }

    // 4.
    const QString name = QString::fromStdString(SpielnameVon(t_, knopf));
    cmdOK_->setEnabled(true);
    cmdOK_->setText(name);
    cmdOK_->setToolTip(name + ANSAGEN);
}

void frmAtout::DblClick(int knopf)
{
    // The first click of the pair has chosen already; a double click that
    // arrives without it (synthetic input) chooses here.
    if ((knopf != VORSCHLAG && t_.Trumpf != knopf) || t_.Trumpf == 0)
        Click(knopf);
    // Without a choice the dialog must stay, or the caller would read Trumpf 0.
    if (t_.Trumpf >= 1 && t_.Trumpf <= 5)
        accept();
}

void frmAtout::KeyDown(int knopf) { KnopfRahmenZeichnen(knopf, true); }

void frmAtout::KeyUp(int knopf) { Click(knopf); }

void frmAtout::GotFocus(int knopf)
{
    imgKnopf_[static_cast<std::size_t>(knopf)]->setProperty("Tag", QStringLiteral("1"));
    FokusKastenZeichnen(knopf, true);
}

void frmAtout::LostFocus(int knopf)
{
    const auto i = static_cast<std::size_t>(knopf);
    imgKnopf_[i]->setProperty("Tag", QStringLiteral("0"));
    FokusKastenZeichnen(knopf, false);
    if (imgKnopf_[i]->isEnabled())
        KnopfRahmenZeichnen(knopf, false);
}
