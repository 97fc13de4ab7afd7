#pragma once

#include "Bildschirm.h"
#include "Kartenbilder.h"

#include <QPixmap>

// What a card view shows: a face, a back or the empty place of one deck.
// The view draws it at its own size; handed to another view (a played card
// to the trick place, or to the flying card) it shows the same card there.
class Kartenbild {
public:
    Kartenbild() = default;
    Kartenbild(const Kartenbilder& quelle, const ::Bild& motiv, int satz) : quelle_(&quelle), motiv_(motiv), satz_(satz) {}

    bool Gesetzt() const { return quelle_ != nullptr; }
    const ::Bild& Motiv() const { return motiv_; }
    QPixmap Pixmap(QSize groesse, qreal faktor) const
    {
        return quelle_ ? quelle_->Karte(motiv_, satz_, groesse, faktor) : QPixmap();
    }
    bool Vorraetig(QSize groesse, qreal faktor) const
    {
        return quelle_ && quelle_->Vorraetig(motiv_, satz_, groesse, faktor);
    }
    friend bool operator==(const Kartenbild&, const Kartenbild&) = default;

private:
    const Kartenbilder* quelle_ = nullptr;
    ::Bild motiv_;
    int satz_ = 0;
};
