#pragma once

#include <QPixmap>
#include <QWidget>

// A card view: shows one picture of a card (a face, a back or the empty
// place) at the card size of 92 x 136 layout units, reports clicks with its
// index and passes keys on. Pictures with a device pixel ratio above 1 are
// drawn at full resolution, so cards stay crisp on high-DPI screens.
class KartenAnsicht : public QWidget {
    Q_OBJECT

public:
    static constexpr int Breite = 92;
    static constexpr int Hoehe = 136;

    KartenAnsicht(int index, QWidget* parent);

    int Index() const { return index_; }
    void SetzeBild(const QPixmap& bild);
    const QPixmap& Bild() const { return bild_; }
    void SetzeAktiv(bool aktiv) { aktiv_ = aktiv; }
    bool Aktiv() const { return aktiv_; }
    // Shows the current state at once.
    void Auffrischen();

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
    QPixmap bild_;
};
