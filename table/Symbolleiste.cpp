/*
 * Draws the status bar's seven symbol buttons and their separator lines. The strip keeps each
 * button's frame state (0 flat, 1 raised, 2 pressed), and every button reads that state when it
 * paints. Each SymbolKnopf passes its mouse events to the strip's Maus methods, which choose the
 * new state and repaint through KnopfZeichnen; a release inside a button emits Befehl with its
 * index. Moving or pressing the mouse on the strip itself flattens all buttons. Button pictures
 * are rendered from their SVG sources when first painted and again when the device pixel ratio
 * changes.
 */
#include "Symbolleiste.h"

#include "Kartenbilder.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// Left edges of the buttons 0..6 in strip pixels (groups 5, 4, 6 | 3, 2 | 1, 0).
constexpr int LINKS[Symbolleiste::Anzahl] = {204, 172, 137, 106, 38, 5, 71};

// Strict bounds: x and y from 2 to 27, inside the frame lines; MausBewegt uses its own bounds,
// with y only up to 26.
bool Innen(QPoint p) { return p.x() > 1 && p.x() < 28 && p.y() > 1 && p.y() < 28; }

// The grey form of a picture: light grey, a little transparent.
QPixmap Grau(const QPixmap& aktiv)
{
    QImage bild = aktiv.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            // Maps grey 0..255 onto 150..250, so black becomes 150 and white 250; alpha drops to
            // three fifths, for example 255 to 153.
            const int g = 150 + qGray(zeile[x]) * 100 / 255;
            zeile[x] = qRgba(g, g, g, qAlpha(zeile[x]) * 3 / 5);
        }
    }
    QPixmap grau = QPixmap::fromImage(bild);
    // The same ratio makes the grey pixmap draw at the same logical size as the active one.
    grau.setDevicePixelRatio(aktiv.devicePixelRatio());
    return grau;
}
}  // namespace

Symbolleiste::Symbolleiste(QWidget* parent) : QWidget(parent)
{
    // The width holds the rightmost button, which starts at 204 and is 32 wide.
    setFixedSize(239, 32);
    setMouseTracking(true);
    for (int i = 0; i < Anzahl; ++i) {
        knoepfe_[i] = new SymbolKnopf(i, this);
        knoepfe_[i]->setObjectName(QStringLiteral("imgSymbol%1").arg(i));
        knoepfe_[i]->move(LINKS[i], 0);
    }
}

void Symbolleiste::SetzeSymbol(int i, bool aktivesBild, bool aktiv)
{
    knoepfe_[i]->ZeigeAktivesBild(aktivesBild);
    knoepfe_[i]->setEnabled(aktiv);
}

void Symbolleiste::SetzeTooltip(int i, const QString& text) { knoepfe_[i]->setToolTip(text); }

bool Symbolleiste::AktivesBild(int i) const { return knoepfe_[i]->AktivesBild(); }

// The other buttons are flattened with einzeln true, so the recursion goes only one level deep.
// zustand_ is set before update, so the button's paintEvent reads the new state.
void Symbolleiste::KnopfZeichnen(int i, int z, bool einzeln)
{
    // 1.
    if (!einzeln)
        for (int j = 0; j < Anzahl; ++j)
            if (j != i && zustand_[j] != 0)
                KnopfZeichnen(j, 0, true);
    // 2.-3.
    zustand_[i] = z;
    knoepfe_[i]->update();
}

void Symbolleiste::paintEvent(QPaintEvent*)
{
    // The separator lines between the groups, kept drawn.
    QPainter maler(this);
    const int hoehe = static_cast<int>(0.9 * height());
    const QColor licht = palette().color(QPalette::Light);
    const QColor schatten = palette().color(QPalette::Dark);
    // Each separator is a light line with a dark line just left of it, before buttons 1 and 3 (x
    // 170/169 and 105/104), drawn to 0.9 of the strip's height.
    for (const auto& [x, farbe] : {std::pair{LINKS[1] - 2, licht}, std::pair{LINKS[1] - 3, schatten},
                                   std::pair{LINKS[3] - 1, licht}, std::pair{LINKS[3] - 2, schatten}}) {
        maler.setPen(farbe);
        maler.drawLine(x, 0, x, hoehe);
    }
}

// Button 0 is flattened together with every other button that is not flat, so all end up flat.
void Symbolleiste::mouseMoveEvent(QMouseEvent*) { KnopfZeichnen(0, 0, false); }

void Symbolleiste::mousePressEvent(QMouseEvent*) { KnopfZeichnen(0, 0, false); }

void Symbolleiste::MausBewegt(int i, QPoint p, bool gedrueckt)
{
    const bool innen = p.x() >= 2 && p.x() <= 27 && p.y() >= 2 && p.y() <= 26;
    // Inside: 2 when held, else 1. Outside: 1 while a mouse button is held, else 0. So a pressed
    // button dragged outside shows raised.
    const int z = innen ? (gedrueckt ? 2 : 1) : (gedrueckt ? 1 : 0);
    if (z != zustand_[i])
        KnopfZeichnen(i, z, false);
}

void Symbolleiste::MausGedrueckt(int i, QPoint p)
{
    // Only a press inside, and only if the button is not already pressed.
    if (Innen(p) && zustand_[i] != 2)
        KnopfZeichnen(i, 2, false);
}

void Symbolleiste::MausLosgelassen(int i, QPoint p)
{
    // A release first shows the button raised; outside the button it stays raised and no command
    // is emitted.
    if (zustand_[i] != 1)
        KnopfZeichnen(i, 1, false);
    if (!Innen(p))
        return;
    // The button is flat again before Befehl is emitted.
    KnopfZeichnen(i, 0, false);
    emit Befehl(i);
}

SymbolKnopf::SymbolKnopf(int index, Symbolleiste* leiste) : QWidget(leiste), index_(index), leiste_(leiste)
{
    setFixedSize(32, 32);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void SymbolKnopf::SetzeBilder(const QString& aktiv, const QString& grau)
{
    aktivQuelle_ = aktiv;
    grauQuelle_ = grau;
    aktiv_ = grau_ = QPixmap();
    update();
}

void SymbolKnopf::ZeigeAktivesBild(bool aktiv)
{
    aktivesBild_ = aktiv;
    update();
}

void SymbolKnopf::paintEvent(QPaintEvent*)
{
    const qreal faktor = devicePixelRatioF();
    // Rendered on the first paint and again when the screen's ratio differs from that of the
    // cached pixmap; the grey form is always rebuilt together with the active one.
    if (!aktivQuelle_.isEmpty() && (aktiv_.isNull() || aktiv_.devicePixelRatio() != faktor)) {
        aktiv_ = Kartenbilder::Bild(aktivQuelle_, QSize(24, 24), faktor);
        grau_ = grauQuelle_.isEmpty() ? Grau(aktiv_) : Kartenbilder::Bild(grauQuelle_, QSize(24, 24), faktor);
    }
    QPainter maler(this);
    // Without sources both pixmaps stay null, and only the frame is drawn.
    const QPixmap& bild = aktivesBild_ ? aktiv_ : grau_;
    if (!bild.isNull())
        maler.drawPixmap(QRect(4, 4, 24, 24), bild);
    // The frame of the state: raised, pressed or flat (the button face).
    const int z = leiste_->KnopfZustand(index_);
    QColor a = palette().color(QPalette::Button);
    QColor b = a;
    if (z == 1) {
        a = palette().color(QPalette::Light);
        b = palette().color(QPalette::Dark);
    } else if (z == 2) {
        a = palette().color(QPalette::Dark);
        b = palette().color(QPalette::Light);
    }
    // Colour a goes on the top and left edges and b on the right and bottom: light above when
    // raised, dark above when pressed. In state 0 both are the button colour, so the frame blends
    // into the face.
    maler.setPen(a);
    maler.drawLine(2, 2, 29, 2);
    maler.setPen(b);
    maler.drawLine(29, 2, 29, 28);
    maler.drawLine(29, 28, 2, 28);
    maler.setPen(a);
    maler.drawLine(2, 28, 2, 2);
}

void SymbolKnopf::mouseMoveEvent(QMouseEvent* e)
{
    leiste_->MausBewegt(index_, e->position().toPoint(), e->buttons() != Qt::NoButton);
}

void SymbolKnopf::mousePressEvent(QMouseEvent* e) { leiste_->MausGedrueckt(index_, e->position().toPoint()); }

void SymbolKnopf::mouseReleaseEvent(QMouseEvent* e) { leiste_->MausLosgelassen(index_, e->position().toPoint()); }

void SymbolKnopf::focusOutEvent(QFocusEvent*)
{
    // Losing focus flattens a raised or pressed button and every other button that is not flat.
    if (leiste_->KnopfZustand(index_) != 0)
        leiste_->KnopfZeichnen(index_, 0, false);
}

Bildfeld::Bildfeld(const QString& quelle, QWidget* parent) : QWidget(parent), quelle_(quelle) {}

void Bildfeld::paintEvent(QPaintEvent*)
{
    const qreal faktor = devicePixelRatioF();
    // Rendered again whenever the widget's size or the device pixel ratio no longer matches the
    // cached pixmap.
    if (bild_.isNull() || bild_.deviceIndependentSize() != QSizeF(size()) || bild_.devicePixelRatio() != faktor)
        bild_ = Kartenbilder::Bild(quelle_, size(), faktor);
    QPainter maler(this);
    maler.drawPixmap(QPoint(0, 0), bild_);
}
