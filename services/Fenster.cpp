/*
 * Window helpers: centring a widget on its screen, trimming a dialog's title-bar buttons, and
 * plain-text message and yes/no boxes that carry the program title when no title is given. The
 * quit confirmation builds its text with BeendenFrage and asks it through FrageStellen, so it uses
 * the same Ja/Nein buttons.
 */
#include "Fenster.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace {
const QString PROGRAMMTITEL = QStringLiteral("VERO-Tolvarin");
// Vertical offsets arrive in twips and are divided by this to give pixels, e.g. versatz 300 moves
// the window 20 pixels down; the integer division drops any remainder.
constexpr int TWIPS_JE_PIXEL = 15;
}  // namespace

void FormZentrieren(QWidget* w, int versatz)
{
    if (w->isMaximized())
        return;
    // A widget not yet on a screen falls back to the primary screen; with neither, the window
    // stays where it is.
    QScreen* bildschirm = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    if (!bildschirm)
        return;
    const QRect flaeche = bildschirm->geometry();
    // Only a visible window's frame size is used; a hidden one is measured by its widget size,
    // which leaves out the title bar.
    const QSize groesse = w->frameGeometry().size().isValid() && w->isVisible() ? w->frameGeometry().size() : w->size();
    const int oben = flaeche.top() + flaeche.height() / 2 - groesse.height() / 2 + versatz / TWIPS_JE_PIXEL;
    const int links = flaeche.left() + (flaeche.width() - groesse.width()) / 2;
    w->move(links, oben);
}

void SystemmenueKuerzen(QWidget* w, bool ohneSchliessen)
{
    Qt::WindowFlags flags = w->windowFlags();
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // CustomizeWindowHint turns off the default decorations, so only the hints kept here appear.
    flags &= ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint);
    if (ohneSchliessen)
        flags &= ~Qt::WindowCloseButtonHint;
    else
        flags |= Qt::WindowCloseButtonHint;
    w->setWindowFlags(flags);
    // The property records the choice for the dialog itself, which refuses Escape and closing when
    // it is set.
    w->setProperty("ohneSchliessen", ohneSchliessen);
}

void MeldungZeigen(QWidget* eltern, const QString& text, Meldungsart art, const QString& titel)
{
    QMessageBox box(eltern);
    box.setWindowTitle(titel.isEmpty() ? PROGRAMMTITEL : titel);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(art == Meldungsart::Fehler ? QMessageBox::Critical
                : art == Meldungsart::Frage ? QMessageBox::Question
                                            : QMessageBox::Information);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

bool FrageStellen(QWidget* eltern, const QString& text, const QString& titel, bool neinVorgabe)
{
    QMessageBox box(eltern);
    box.setWindowTitle(titel.isEmpty() ? PROGRAMMTITEL : titel);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(QMessageBox::Question);
    QPushButton* ja = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    QPushButton* nein = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(neinVorgabe ? nein : ja);
    // Escape counts as Nein, and the result is true only when Ja was the clicked button.
    box.setEscapeButton(nein);
    box.exec();
    return box.clickedButton() == ja;
}

QString BeendenFrage(bool spielGehalten, bool mitStartfenster)
{
    QString frage = QStringLiteral("Möchtest Du VERO-Tolvarin wirklich beenden?");
    if (spielGehalten)
        frage += mitStartfenster ? QStringLiteral("\n\nDas laufende Spiel bleibt gespeichert und geht beim nächsten "
                                                  "Start mit „Fortsetzen“ weiter.")
                                 : QStringLiteral("\n\nDas laufende Spiel bleibt gespeichert und geht beim nächsten "
                                                  "Start weiter.");
    return frage;
}

bool BeendenBestaetigen(QWidget* eltern, bool spielGehalten, bool mitStartfenster)
{
    return FrageStellen(eltern, BeendenFrage(spielGehalten, mitStartfenster));
}
