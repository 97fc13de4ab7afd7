#pragma once

#include "FesterDialog.h"
#include "Kartendecks.h"

#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QWidget;
class Kartenseite;
class Speicher;
struct Tischzustand;

// The options dialog: three tabs over every option of the game. OK copies the
// controls into the options and saves them, but only after a change;
// Abbrechen and the window's close leave the options untouched; Widerrufen
// puts the controls back to the current options. The points field is edited
// freely and checked when the focus leaves it and on OK. The fourth tab
// chooses the deck and the card back.
class frmOptionen : public FesterDialog {
    Q_OBJECT

public:
    // With the decks found beside the program or in the system directory.
    frmOptionen(Tischzustand& t, Speicher& speicher, QWidget* parent = nullptr);
    // With the decks of Kartendecks::Finden.
    frmOptionen(Tischzustand& t, Speicher& speicher, const QList<Kartendeck>& decks, QWidget* parent = nullptr);

    // True once any control changed since the dialog opened.
    bool Geaendert() const { return OptionenGeaendert; }

    void OptionenAnzeigen();
    void OptionenUebernehmen();
    void AenderungMerken();

signals:
    // A points value was refused with a beep and the field got its last value back.
    void Abgewiesen();

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QWidget* AllgemeinAnlegen();
    QWidget* AbrechnungAnlegen();
    QWidget* OberflaecheAnlegen();
    void EreignisseVerbinden();

    void TabStripClick();
    void SonderpunktClick(QCheckBox* box);
    void chkGrandErlaubtClick();
    void chkSkatClick();
    // Checks the points field: a whole number from 1 to 999999 is taken;
    // anything else beeps and puts back the last value the field took.
    bool PunktePruefen();
    void OKClick();
    void WiderrufenClick();

    Tischzustand& t;
    Speicher& speicher_;
    bool OptionenLaden = false;
    bool OptionenGeaendert = false;
    std::int32_t PunkteZuletzt = 0;  // the last value the points field took

    QTabWidget* TabStrip1_ = nullptr;
    QWidget* frarahmen_[5] = {};
    QLabel* labName_[4] = {};
    QLineEdit* txtName_[3] = {};
    QComboBox* comAusspieler_ = nullptr;
    QGroupBox* Frame_[6] = {};
    QCheckBox* chkGeraeusch_ = nullptr;
    QCheckBox* chkSprache_ = nullptr;
    QLabel* labKeinAudio_ = nullptr;  // shown when the machine has no sound output
    QRadioButton* optSpielstaerke_[4] = {};  // by strength 0..3
    QLabel* Label1_ = nullptr;
    QLineEdit* txtPunkte_ = nullptr;
    QLabel* Label2_ = nullptr;
    QCheckBox* chkSchneider_ = nullptr;
    QCheckBox* chkSchwarz_ = nullptr;
    QCheckBox* chkGrand_ = nullptr;
    QCheckBox* chkSkat_ = nullptr;
    QCheckBox* chkGrandErlaubt_ = nullptr;
    QCheckBox* chkRemis_ = nullptr;
    Kartenseite* karten_ = nullptr;  // frarahmen4
    QCheckBox* chkAugen_ = nullptr;
    QCheckBox* chkTastatur_ = nullptr;
    QCheckBox* chkBoxen_ = nullptr;
    QCheckBox* chkWillkommen_ = nullptr;
    QCheckBox* chkAnimation_ = nullptr;
    QLabel* Label3_ = nullptr;
    QSlider* sldTempo_ = nullptr;
    QPushButton* Command3_ = nullptr;
    QPushButton* Command2_ = nullptr;
    QPushButton* cmdWiderrufen_ = nullptr;
};
