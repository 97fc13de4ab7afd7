#pragma once

#include <QMainWindow>

struct Tischzustand;

// The card table, window "tfm".
class TischFenster : public QMainWindow {
    Q_OBJECT

public:
    explicit TischFenster(Tischzustand& tisch, QWidget* parent = nullptr);

private:
    Tischzustand& tisch_;
};
