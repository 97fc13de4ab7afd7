#pragma once

#include "FesterDialog.h"

#include <array>
#include <functional>

class Kartenbilder;
class QLabel;
class QPushButton;
struct Tischzustand;

// The human's trump choice: four suits and Grand as picture buttons, and a
// sixth button that asks the computer for a suggestion. The dialog sets
// Trumpf to 0 when it loads and to 1..5 by a choice; it can only be left by
// cmdOK or a double click once a choice is made.
class frmAtout : public FesterDialog {
    Q_OBJECT

public:
    // vorschlag gives the computer's trump for the human's four open cards.
    frmAtout(Tischzustand& t, Kartenbilder& bilder, std::function<int()> vorschlag, QWidget* parent = nullptr);
    ~frmAtout() override;

    // The drawn state of button 0..5: sunken or raised, focus box shown.
    bool KnopfGedrueckt(int knopf) const { return gedrueckt_.at(knopf); }
    bool KnopfFokus(int knopf) const { return fokus_.at(knopf); }

private:
    class Knopf;
    class Leiste;

    void KnopfRahmenZeichnen(int knopf, bool gedrueckt);
    void FokusKastenZeichnen(int knopf, bool fokus);

    // One handler per event for the whole button array, with the index.
    void MouseDown(int knopf);
    void MouseMove(int knopf, bool linksGehalten, bool innen);
    void MouseUp(int knopf, bool innen);
    void Click(int knopf);
    void DblClick(int knopf);
    void KeyDown(int knopf);
    void KeyUp(int knopf);
    void GotFocus(int knopf);
    void LostFocus(int knopf);

    bool GrandErlaubt() const;

    Tischzustand& t_;
    std::function<int()> vorschlag_;
    QLabel* labHinweis_ = nullptr;
    Leiste* picKnoepfe_ = nullptr;
    std::array<Knopf*, 6> imgKnopf_{};
    QPushButton* cmdOK_ = nullptr;
    std::array<bool, 6> gedrueckt_{};
    std::array<bool, 6> fokus_{};
};
