#pragma once

#include "Bildschirm.h"
#include "FesterDialog.h"

#include <QPixmap>

#include <functional>

class Kartenbilder;
class QLabel;
class QPushButton;
class QTimer;

// The result of the match with its little animation. exec() gives the
// DialogErgebnis of the button that closed it: 3 "&Neue Partie",
// 99 "&Entscheidungsspiel", 2 "&Beenden" confirmed. "&Letzter Stich" and a
// "&Beenden" not confirmed (5) leave it open.
class Endabrechnung : public FesterDialog {
    Q_OBJECT

public:
    Endabrechnung(const Partieabrechnung& daten, Kartenbilder& bilder, QWidget* parent = nullptr);

    // The value of the last button pressed.
    int DialogErgebnis() const { return dialogErgebnis_; }

    // The quit question of "&Beenden"; true for Yes.
    std::function<bool()> beendenFrage;

public slots:
    // One step of the animation; Timer1 calls it every 200 ms.
    void Timer1_Timer();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    void k_neu_Click();
    void k_entscheidung_Click();
    void k_letzter_Click();
    void k_beenden_Click();
    void Anordnen(bool letzterStichKnopf, bool entscheidungKnopf);
    void BildZeigen(const QPixmap& bild, const QString& name);

    Stichanzeige stich_;
    Kartenbilder& bilder_;
    int dialogErgebnis_ = 0;
    int bildTag_ = 0;
    int zaehler_ = 0;
    QPixmap Jumper_[6];
    QPixmap bild_[7];  // the pictures 1, 2, 5 and 6 of the table's picture set

    QLabel* Icon_Bild_ = nullptr;
    QTimer* Timer1_ = nullptr;
    QLabel* info1_ = nullptr;
    QLabel* labStaerke_ = nullptr;  // "Spielstärke: Profi"
    QPushButton* k_neu_ = nullptr;
    QPushButton* k_letzter_ = nullptr;
    QPushButton* k_beenden_ = nullptr;
    QPushButton* k_entscheidung_ = nullptr;
};
