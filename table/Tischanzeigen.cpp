#include "Tischanzeigen.h"

#include <QPainter>

namespace {
const QColor WEISS(Qt::white);
const QColor GELB(255, 255, 0);
}  // namespace

Statusanzeige::Statusanzeige(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("statuszeile"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSizeF(9.75);
    schrift.setBold(false);
    setFont(schrift);
    hinweisUhr_.setSingleShot(true);
    QObject::connect(&hinweisUhr_, &QTimer::timeout, this, [this] { Zeigen(zustand_, false); });
    Zeigen(QString(), false);
}

void Statusanzeige::Zustand(const QString& text)
{
    zustand_ = text;
    // A reason shown just now stays its time; the state follows it.
    if (!hinweisUhr_.isActive())
        Zeigen(text, false);
}

void Statusanzeige::Hinweis(const QString& grund)
{
    Zeigen(grund, true);
    hinweisUhr_.start(HinweisDauer);
}

void Statusanzeige::Zeigen(const QString& text, bool hinweis)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, hinweis ? GELB : WEISS);
    setPalette(p);
    setText(text);
}

Stichstapel::Stichstapel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Stichstapel::Setzen(int stiche, const QPixmap& ruecken)
{
    stiche_ = stiche;
    ruecken_ = ruecken;
    setToolTip(stiche == 1 ? QStringLiteral("1 Stich") : QStringLiteral("%1 Stiche").arg(stiche));
    setVisible(stiche > 0);
    update();
}

void Stichstapel::paintEvent(QPaintEvent*)
{
    if (stiche_ <= 0 || ruecken_.isNull())
        return;
    // A pile grows with the tricks, a layer for every two, so that it stays small.
    const int lagen = std::min(8, (stiche_ + 1) / 2);
    const int versatz = std::max(1, width() / 24);
    const QSize karte(width() - versatz * 7, height() - versatz * 7);
    QPainter maler(this);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < lagen; ++i)
        maler.drawPixmap(QRect(QPoint(i * versatz, (7 - i) * versatz), karte), ruecken_);
}
