#pragma once

#include "Kartenbild.h"

#include <QPixmap>
#include <QWidget>

// A card view: shows one card picture (a face, a back or the empty place)
// at the card size the table gives it, reports clicks with its index and
// passes keys on. The picture is drawn for the view's size and the screen's
// device pixel ratio, so cards stay crisp at any size.
class KartenAnsicht : public QWidget {
    Q_OBJECT

public:
    // The card of the design, in layout units.
    static constexpr int Breite = Kartenbilder::Breite;
    static constexpr int Hoehe = Kartenbilder::Hoehe;

    KartenAnsicht(int index, QWidget* parent);

    int Index() const { return index_; }
    void SetzeBild(const Kartenbild& bild);
    const Kartenbild& Bild() const { return bild_; }
    void SetzeAktiv(bool aktiv) { aktiv_ = aktiv; }
    bool Aktiv() const { return aktiv_; }
    // Shows the current state at once.
    void Auffrischen();
    // A new card size. While the window is being dragged to another size
    // (vorlaeufig), the last picture is stretched instead of drawing every
    // size on the way; Feinzeichnen then draws the one it ended at.
    void SetzeGroesse(QSize groesse, bool vorlaeufig);
    void Feinzeichnen();
    // The pixmap painted last, as drawn for the view.
    const QPixmap& Gezeigt() const { return gezeigt_; }

signals:
    void Geklickt(int index);
    void TasteGedrueckt(int taste, Qt::KeyboardModifiers umschalter);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    int index_;
    bool aktiv_ = false;
    bool vorlaeufig_ = false;
    Kartenbild bild_;
    QPixmap gezeigt_;
    Kartenbild gezeigtesBild_;
};
