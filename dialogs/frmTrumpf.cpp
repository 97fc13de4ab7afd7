#include "frmTrumpf.h"

#include "Fenster.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace {
const QString TITEL = QStringLiteral("VERO-Tolvarin");
const QString OK_TEXT = QStringLiteral("OK");

// The layout in pixels (twips / 15).
constexpr int BREITE = 309;
constexpr int HOEHE = 91;
constexpr QRect SYMBOL(14, 15, 32, 32);
constexpr QPoint TEXT(57, 21);
constexpr int RAND = 14;
constexpr int OK_BREITE = 69;
constexpr int OK_HOEHE = 23;
constexpr int OK_Y = 60;
constexpr int ABSTAND_UNTEN = HOEHE - OK_Y - OK_HOEHE;
constexpr int ABSTAND_TEXT_OK = 13;
constexpr int SCHLIESSEN_MS = 1500;

QFont Verdana()
{
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSizeF(8.25);
    return schrift;
}
}  // namespace

frmTrumpf::frmTrumpf(const QString& text, const QPixmap& symbol, bool erinnerung, bool automatischSchliessen,
                     std::function<void()> aktiviert, QWidget* parent)
    : FesterDialog(parent), aktiviert_(std::move(aktiviert))
{
    setObjectName(QStringLiteral("frmTrumpf"));
    setWindowTitle(TITEL);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(Verdana());

    imgTrumpf_ = new QLabel(this);
    imgTrumpf_->setObjectName(QStringLiteral("imgTrumpf"));
    imgTrumpf_->setGeometry(SYMBOL);
    imgTrumpf_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imgTrumpf_->setPixmap(symbol);

    // The reminder's text starts level with the top of the symbol, so that its
    // two lines stand beside it.
    labTrumpfText_ = new QLabel(this);
    labTrumpfText_->setObjectName(QStringLiteral("labTrumpfText"));
    labTrumpfText_->setTextFormat(Qt::PlainText);
    labTrumpfText_->setText(text);
    labTrumpfText_->move(erinnerung ? QPoint(TEXT.x(), SYMBOL.top()) : TEXT);
    labTrumpfText_->adjustSize();

    // The box grows with a long name or a second line; OK stays centred below.
    const int breite = qMax(BREITE, labTrumpfText_->geometry().right() + 1 + RAND);
    const int unten = qMax(SYMBOL.bottom(), labTrumpfText_->geometry().bottom()) + 1;
    const int okY = qMax(OK_Y, unten + ABSTAND_TEXT_OK);
    Command1_ = new QPushButton(OK_TEXT, this);
    Command1_->setObjectName(QStringLiteral("Command1"));
    Command1_->setGeometry((breite - OK_BREITE) / 2, okY, OK_BREITE, OK_HOEHE);
    // Default and cancel button at once: Enter presses it, Escape rejects, both close.
    Command1_->setDefault(true);
    connect(Command1_, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(breite, okY + OK_HOEHE + ABSTAND_UNTEN);

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setInterval(SCHLIESSEN_MS);
    Timer1_->setSingleShot(true);
    connect(Timer1_, &QTimer::timeout, this, &QDialog::accept);
    if (automatischSchliessen)
        Timer1_->start();

    FormZentrieren(this, 0);
}

void frmTrumpf::showEvent(QShowEvent* ereignis)
{
    // The 1.5 seconds count from the moment the box is seen.
    if (Timer1_->isActive())
        Timer1_->start();
    FesterDialog::showEvent(ereignis);
}

bool frmTrumpf::event(QEvent* ereignis)
{
    if (ereignis->type() == QEvent::WindowActivate && aktiviert_)
        aktiviert_();
    return FesterDialog::event(ereignis);
}
