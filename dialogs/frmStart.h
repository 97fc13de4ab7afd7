#pragma once

#include "FesterDialog.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;
class Speicher;
struct Tischzustand;

// The start screen: a new match, the options first, or the saved match (the
// button is disabled when the store holds none; with a game left in progress
// it continues that game and is the default button). It names the strength the
// computer plays at. The choice is read from
// Startwahl() after exec(); 0 means it closed without one. Its box switches
// the screen off for later starts and is saved when it closes.
class frmStart : public FesterDialog {
    Q_OBJECT

public:
    frmStart(Tischzustand& t, Speicher& speicher, bool spielGehalten = false, QWidget* parent = nullptr);
    ~frmStart() override;

    // 1 Neue Partie, 2 Optionen, 3 Fortsetzen, 0 none.
    int Startwahl() const { return startwahl_; }

    void done(int r) override;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Waehlen(int wahl);
    void Entladen();

    Tischzustand& t;
    Speicher& speicher_;
    int startwahl_ = 0;
    bool WillkommenAlt = true;

    QLabel* imgverlauf_ = nullptr;
    QLabel* labInfo_ = nullptr;
    QLabel* labStaerke_ = nullptr;  // "Spielstärke: Profi"
    QPushButton* Command1_ = nullptr;
    QPushButton* Command2_ = nullptr;
    QPushButton* Command3_ = nullptr;
    QCheckBox* chkWillkommen_ = nullptr;
};
