#include "KartenAnsicht.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

KartenAnsicht::KartenAnsicht(int index, QWidget* parent) : QWidget(parent), index_(index)
{
    setFixedSize(Breite, Hoehe);
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
}

void KartenAnsicht::SetzeBild(const QPixmap& bild)
{
    bild_ = bild;
    update();
}

void KartenAnsicht::Auffrischen() { repaint(); }

void KartenAnsicht::paintEvent(QPaintEvent*)
{
    if (bild_.isNull())
        return;
    QPainter maler(this);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    maler.drawPixmap(rect(), bild_);
}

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
