#pragma once

#include <QDialog>

// A fixed dialog of the game: no size grip, and when its window menu lost the
// close entry (property "ohneSchliessen"), neither Escape nor the window
// manager's close leaves it; only its own buttons do.
class FesterDialog : public QDialog {
    Q_OBJECT

public:
    explicit FesterDialog(QWidget* parent = nullptr) : QDialog(parent) { setSizeGripEnabled(false); }

    void reject() override
    {
        if (!property("ohneSchliessen").toBool())
            QDialog::reject();
    }
};
