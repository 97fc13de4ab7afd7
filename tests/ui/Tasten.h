#pragma once

// Keys reach a program the way a player's keys do: at the control that has the
// focus in the window (a button the player clicked keeps it), or at the window
// itself when no control has it. From there Qt offers an ignored key to each
// parent in turn, which is where a key once counted several times.

#include <QTest>
#include <QWidget>

inline QWidget* Fokusziel(QWidget* fenster)
{
    QWidget* fokus = fenster->window()->focusWidget();
    return fokus ? fokus : fenster->window();
}

inline void TasteDruecken(QWidget* fenster, Qt::Key taste, Qt::KeyboardModifiers umschalter = Qt::NoModifier)
{
    QTest::keyClick(Fokusziel(fenster), taste, umschalter);
}
