#pragma once

#include "FesterDialog.h"

#include <functional>

class QLabel;
class QPixmap;
class QPushButton;
class QTimer;

// The small notice box with a trump symbol, one or two lines of text and OK:
// the computer's trump announcement, or the follow-suit reminder (erinnerung),
// whose text stands at the top of the symbol. With automatischSchliessen the
// box closes by itself after 1.5 seconds. aktiviert is called each time the box
// becomes the active window, so that the caller can speak or warn then.
class frmTrumpf : public FesterDialog {
    Q_OBJECT

public:
    frmTrumpf(const QString& text, const QPixmap& symbol, bool erinnerung, bool automatischSchliessen,
              std::function<void()> aktiviert, QWidget* parent = nullptr);

protected:
    bool event(QEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    QLabel* imgTrumpf_ = nullptr;
    QLabel* labTrumpfText_ = nullptr;
    QPushButton* Command1_ = nullptr;
    QTimer* Timer1_ = nullptr;
    std::function<void()> aktiviert_;
};
