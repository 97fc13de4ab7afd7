#pragma once

#include "Bildschirm.h"
#include "FesterDialog.h"

class Kartenbilder;
class QLabel;
class QPushButton;

// The interim result after a game while the match goes on. exec() gives the
// DialogErgebnis of the button that closed it: 1 for "&Partie fortsetzen".
// "&Letzter Stich" shows the last trick over it and leaves it open.
class abrech : public FesterDialog {
    Q_OBJECT

public:
    abrech(const Zwischenabrechnung& daten, Kartenbilder& bilder, QWidget* parent = nullptr);

    // The value of the last button pressed; 3 while the last trick is shown.
    int DialogErgebnis() const { return dialogErgebnis_; }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void cmdWeiter_Click();
    void cmdLetzterStich_Click();
    void Anordnen();

    Stichanzeige stich_;
    Kartenbilder& bilder_;
    int dialogErgebnis_ = 0;

    QLabel* Picture1_ = nullptr;
    QLabel* figur_[3] = {};
    QLabel* infofeld_ = nullptr;
    QPushButton* cmdLetzterStich_ = nullptr;
    QPushButton* cmdWeiter_ = nullptr;
};
