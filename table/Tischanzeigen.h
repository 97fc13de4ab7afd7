#pragma once

#include "Kartenbild.h"

#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

// Small displays of the table that tell the player what happens.

// The status line: whose turn it is, trump and trick, the deal; while the
// computer thinks, that it does; for a moment the reason why a click did
// nothing, then the state again.
class Statusanzeige : public QLabel {
public:
    explicit Statusanzeige(QWidget* parent);
    void Zustand(const QString& text);
    void Hinweis(const QString& grund);
    // While the computer thinks this text stands in for the state, which is
    // kept and comes back when it is cleared (empty text).
    void Ueberlegen(const QString& text);
    // The font grows with the table.
    void Skalieren(double skala);
    // How long a reason stays (ms); tests shorten it.
    int HinweisDauer = 2500;

private:
    void Zeigen(const QString& text, bool hinweis);
    QString Stand() const { return ueberlegen_.isEmpty() ? zustand_ : ueberlegen_; }
    QString zustand_;
    QString ueberlegen_;
    QTimer hinweisUhr_;
};

// The tricks a player has won, as a small covered pile; empty without tricks.
class Stichstapel : public QWidget {
public:
    explicit Stichstapel(QWidget* parent);
    void Setzen(int stiche, const Kartenbild& ruecken);
    int Stiche() const { return stiche_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    int stiche_ = 0;
    Kartenbild ruecken_;
};

// The pack on the dealer's trick place: a back with the edges of the cards
// below it showing one unit each to the right and below. Drawn at its first
// paint, at the size of the table.
class Packansicht : public QWidget {
public:
    Packansicht(QWidget* parent, int kanten);
    void Setzen(const Kartenbild& ruecken, QSize karte, double einheit);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    int kanten_;
    Kartenbild ruecken_;
    QSize karte_;
    double einheit_ = 1;
};
