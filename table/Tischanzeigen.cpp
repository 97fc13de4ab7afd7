/*
 * Three small table displays. Statusanzeige shows the thinking text if one is set, else the state,
 * in white. A reason shows in yellow for HinweisDauer ms on a single-shot timer and then gives way
 * to that text again. Stichstapel paints covered backs, one layer per two tricks. Packansicht
 * paints card edges under a back.
 */
#include "Tischanzeigen.h"

#include <QPainter>
#include <QPainterPath>

namespace {
const QColor WEISS(Qt::white);
const QColor GELB(255, 255, 0);
// The status font's base size; Skalieren multiplies it, e.g. 9.75 at scale 1.2 gives 11.7 points.
constexpr double PUNKTE = 9.75;
}  // namespace

Statusanzeige::Statusanzeige(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("statuszeile"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSizeF(PUNKTE);
    schrift.setBold(false);
    setFont(schrift);
    hinweisUhr_.setSingleShot(true);
    // When a reason's time ends, whatever state or thinking text was set meanwhile is shown, in
    // white again.
    QObject::connect(&hinweisUhr_, &QTimer::timeout, this, [this] { Zeigen(Stand(), false); });
    Zeigen(QString(), false);
}

void Statusanzeige::Zustand(const QString& text)
{
    zustand_ = text;
    // A reason shown just now stays its time; the state follows it.
    if (!hinweisUhr_.isActive())
        Zeigen(Stand(), false);
}

void Statusanzeige::Ueberlegen(const QString& text)
{
    ueberlegen_ = text;
    if (!hinweisUhr_.isActive())
        Zeigen(Stand(), false);
}

void Statusanzeige::Hinweis(const QString& grund)
{
    Zeigen(grund, true);
    // start restarts a running timer, so a second reason gets its full time anew.
    hinweisUhr_.start(HinweisDauer);
}

void Statusanzeige::Skalieren(double skala)
{
    QFont schrift = font();
    schrift.setPointSizeF(PUNKTE * skala);
    setFont(schrift);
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

void Stichstapel::Setzen(int stiche, const Kartenbild& ruecken)
{
    stiche_ = stiche;
    ruecken_ = ruecken;
    setToolTip(stiche == 1 ? QStringLiteral("1 Stich") : QStringLiteral("%1 Stiche").arg(stiche));
    // A pile with zero (or fewer) tricks is hidden.
    setVisible(stiche > 0);
    update();
}

void Stichstapel::paintEvent(QPaintEvent*)
{
    if (stiche_ <= 0 || !ruecken_.Gesetzt())
        return;
    // A pile grows with the tricks, a layer for every two, so that it stays small.
    const int lagen = std::min(8, (stiche_ + 1) / 2);
    // Layer i sits i offsets right and 7 - i down, so later layers climb up and to the right. The
    // card shrinks by seven offsets so every position fits: a 48-wide pile gives offset 2 and a
    // 34-wide card.
    const int versatz = std::max(1, width() / 24);
    const QSize karte(width() - versatz * 7, height() - versatz * 7);
    // The back drawn once for the pile's card size, then placed layer by layer.
    const QPixmap bild = ruecken_.Pixmap(karte, devicePixelRatioF());
    QPainter maler(this);
    for (int i = 0; i < lagen; ++i)
        maler.drawPixmap(QPoint(i * versatz, (7 - i) * versatz), bild);
}

Packansicht::Packansicht(QWidget* parent, int kanten) : QWidget(parent), kanten_(kanten)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void Packansicht::Setzen(const Kartenbild& ruecken, QSize karte, double einheit)
{
    ruecken_ = ruecken;
    karte_ = karte;
    einheit_ = einheit;
    update();
}

void Packansicht::paintEvent(QPaintEvent*)
{
    if (!ruecken_.Gesetzt())
        return;
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    // The edges from the lowest card up, then the back on top.
    const qreal radius = 4 * einheit_;
    // The edge line is never thinner than one device pixel.
    const qreal strich = std::max(1 / devicePixelRatioF(), einheit_ / 2);
    for (int lage = kanten_; lage >= 1; --lage) {
        const qreal o = lage * einheit_;
        QPainterPath kante;
        // The outline is inset by half the stroke width so the line stays within the card.
        kante.addRoundedRect(QRectF(o + strich / 2, o + strich / 2, karte_.width() - strich, karte_.height() - strich),
                             radius, radius);
        maler.fillPath(kante, QColor(246, 244, 236));
        maler.strokePath(kante, QPen(QColor(120, 120, 112), strich));
    }
    maler.drawPixmap(QPoint(0, 0), ruecken_.Pixmap(karte_, devicePixelRatioF()));
}
