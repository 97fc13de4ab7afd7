/*
 * Paints one card picture for the view's current size and device pixel ratio, and keeps the pixmap
 * it drew last so that it can stretch it while a resize is provisional. A left button released
 * inside the view emits Geklickt with its index, and each key press is passed on as
 * TasteGedrueckt.
 */
#include "KartenAnsicht.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

KartenAnsicht::KartenAnsicht(int index, QWidget* parent) : QWidget(parent), index_(index)
{
    resize(Breite, Hoehe);
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
}

void KartenAnsicht::SetzeBild(const Kartenbild& bild)
{
    bild_ = bild;
    update();
}

void KartenAnsicht::Auffrischen() { repaint(); }

void KartenAnsicht::SetzeGroesse(QSize groesse, bool vorlaeufig)
{
    // An unchanged size returns before vorlaeufig_ is touched, so repeating the same size leaves
    // the current mode as it is.
    if (groesse == size())
        return;
    vorlaeufig_ = vorlaeufig;
    resize(groesse);
}

void KartenAnsicht::Feinzeichnen()
{
    // Only a view still marked provisional is repainted; a view already drawn for its size is left
    // alone.
    if (!vorlaeufig_)
        return;
    vorlaeufig_ = false;
    update();
}

void KartenAnsicht::paintEvent(QPaintEvent*)
{
    if (!bild_.Gesetzt())
        return;
    QPainter maler(this);
    const qreal faktor = devicePixelRatioF();
    // Stretches the old pixmap only while provisional, for the same picture, with a pixmap at hand
    // and Vorraetig false for this size and ratio; otherwise it draws anew.
    if (vorlaeufig_ && gezeigtesBild_ == bild_ && !gezeigt_.isNull() && !bild_.Vorraetig(size(), faktor)) {
        maler.setRenderHint(QPainter::SmoothPixmapTransform);
        maler.drawPixmap(rect(), gezeigt_);
        return;
    }
    gezeigt_ = bild_.Pixmap(size(), faktor);
    gezeigtesBild_ = bild_;
    // Drawn for this size and ratio: one pixel of the picture to one of the screen.
    maler.drawPixmap(QPoint(0, 0), gezeigt_);
}

// Accepted so that the press does not propagate to the parent widget.
void KartenAnsicht::mousePressEvent(QMouseEvent* ereignis) { ereignis->accept(); }

void KartenAnsicht::mouseReleaseEvent(QMouseEvent* ereignis)
{
    // A click: pressed and released on the card.
    if (ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint()))
        emit Geklickt(index_);
}

void KartenAnsicht::keyPressEvent(QKeyEvent* ereignis)
{
    emit TasteGedrueckt(ereignis->key(), ereignis->modifiers());
}
