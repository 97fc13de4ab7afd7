#pragma once

#include <QString>

class QWidget;

// Window services shared by the table and every dialog.

// Centres w on its screen, shifted vertically by versatz twips (15 per pixel).
// A maximised window is left where it is.
void FormZentrieren(QWidget* w, int versatz);

// Reduces the window menu of a dialog. With ohneSchliessen the dialog loses its
// close button, and the dialog refuses Escape and the window manager's close
// (it reads the property "ohneSchliessen"), so only its own buttons leave it.
void SystemmenueKuerzen(QWidget* w, bool ohneSchliessen);

// "Möchtest Du VERO-Tolvarin wirklich beenden?" with Yes and No; true for Yes.
// While a game is kept (spielGehalten) the question says that it goes on at the
// next start, through the start screen's "Fortsetzen" when that is shown.
bool BeendenBestaetigen(QWidget* eltern, bool spielGehalten = false, bool mitStartfenster = true);
QString BeendenFrage(bool spielGehalten, bool mitStartfenster);

enum class Meldungsart { Information, Fehler, Frage };

// A message box with the program title, the icon and one OK button.
void MeldungZeigen(QWidget* eltern, const QString& text, Meldungsart art, const QString& titel = QString());
// A question with the question icon and the buttons "Ja" and "Nein"; true for Ja.
// Enter answers Ja, or Nein with neinVorgabe (for a question that destroys something).
bool FrageStellen(QWidget* eltern, const QString& text, const QString& titel = QString(), bool neinVorgabe = false);
