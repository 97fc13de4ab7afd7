#pragma once

#include "Bildschirm.h"
#include "FesterDialog.h"

class Kartenbilder;
class QLabel;
class QPushButton;

// The last completed trick: the card that led it upper left, the second card
// lower right lying over it, whose card each is, and who led and who won.
class stichanz : public FesterDialog {
    Q_OBJECT

public:
    stichanz(const Stichanzeige& daten, Kartenbilder& bilder, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void Anordnen();

    QLabel* KartenPlatz_[3] = {};
    QLabel* txt_name_[3] = {};
    QLabel* txt_info_ = nullptr;
    QPushButton* ok_button_ = nullptr;
};
