#include "Tischeingabe.h"

#include "Befehle.h"
#include "Hilfefenster.h"
#include "Kartenbilder.h"
#include "Spielablauf.h"
#include "Symbolleiste.h"
#include "TischFenster.h"
#include "Tischzustand.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>

namespace {
// The window icons of the boss key: an editor's while hidden, the program's own on return.
const QString imgNotepad = QStringLiteral(":/bilder/notepad.svg");
const QString Programm_Icon = QStringLiteral(":/bilder/vero-tolvarin.svg");
}  // namespace

Tischeingabe::Tischeingabe(Tischzustand& tisch, TischFenster& fenster)
    : QObject(&fenster), t(tisch), fenster_(fenster)
{
    qApp->installEventFilter(this);
}

void Tischeingabe::KarteGeklickt(int slot)
{
    if (ablauf_)
        ablauf_->KartenKlick(slot);
}

void Tischeingabe::SymbolGeklickt(int knopf)
{
    // A button starts its menu item's command directly; the commands guard themselves.
    if (!ablauf_)
        return;
    switch (knopf) {
    case Knopf::Ton:
        ablauf_->TonUmschalten();
        break;
    case Knopf::Optionen:
        fenster_.OptionenZeigen();
        break;
    case Knopf::Stop:
    case Knopf::Auto:
        ablauf_->AutomatikUmschalten();
        break;
    case Knopf::LetzterStich:
        ablauf_->LetzterStichBefehl();
        break;
    case Knopf::Tip:
        ablauf_->Tippen();
        break;
    case Knopf::Schenken:
        ablauf_->SpielAbkuerzen();
        break;
    }
}

bool Tischeingabe::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::MouseMove && objekt == fenster_.Statusleiste()) {
        fenster_.Symbole()->KnopfZeichnen(0, 0, false);
        return false;
    }
    if (ereignis->type() != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(objekt);
    if (!widget || widget->window() != &fenster_ || QApplication::activeModalWidget())
        return false;
    // A key that its receiver ignores is offered to each parent in turn, and an
    // application filter sees every one of these steps: only the first
    // receiver, the focused control (or the window without one), counts.
    QWidget* empfaenger = fenster_.focusWidget() ? fenster_.focusWidget() : &fenster_;
    if (widget != empfaenger)
        return false;
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    return Taste(taste->key(), taste->isAutoRepeat());
}

bool Tischeingabe::Taste(int taste, bool wiederholt)
{
    switch (taste) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Enter and Space play the framed stack when the keyboard is on; else they are swallowed.
        if (t.Einst.Tastatur && fokusStapel_ != 0 && ablauf_) {
            if (t.KartenStatus[fokusStapel_] == Status::Verdeckt)
                ablauf_->KartenKlick(fokusStapel_ + 16);
            else if (t.KartenStatus[fokusStapel_] == Status::Offen)
                ablauf_->KartenKlick(fokusStapel_);
        }
        return true;
    case Qt::Key_Escape:
        // A held Esc hides the game once; an Esc just after a notice closed by
        // itself was meant for the notice.
        if (!wiederholt && !(hinweisZu_.isValid() && hinweisZu_.elapsed() < HinweisSperreMs))
            BossKommt();
        return true;
    case Qt::Key_Left:
        if (t.Einst.Tastatur)
            FokusSetzen(StapelLinks());
        return t.Einst.Tastatur;
    case Qt::Key_Right:
        if (t.Einst.Tastatur)
            FokusSetzen(StapelRechts());
        return t.Einst.Tastatur;
    case Qt::Key_Up:
        if (t.Einst.Tastatur)
            FokusSetzen(fokusStapel_ < 13 ? fokusStapel_ + 4 : fokusStapel_ - 4);
        return t.Einst.Tastatur;
    case Qt::Key_Down:
        if (t.Einst.Tastatur)
            FokusSetzen(fokusStapel_ > 12 ? fokusStapel_ - 4 : fokusStapel_ + 4);
        return t.Einst.Tastatur;
    default:
        return false;
    }
}

int Tischeingabe::StapelLinks() const
{
    if (fokusStapel_ == 0)
        return 16;
    return fokusStapel_ - 1 > 8 ? fokusStapel_ - 1 : 16;
}

int Tischeingabe::StapelRechts() const
{
    if (fokusStapel_ == 0)
        return 10;
    return fokusStapel_ + 1 <= 16 ? fokusStapel_ + 1 : 9;
}

void Tischeingabe::FokusSetzen(int stapel)
{
    int p = stapel == 0 ? fokusStapel_ : stapel;
    if (p == 0)
        p = 9;
    fenster_.RahmenZeichnen(p);
    fokusStapel_ = p;
}

void Tischeingabe::FokusStart()
{
    // Only when the human is to act: during a deal the frame would look like a suggestion.
    if (MenschAmZug(t))
        FokusSetzen(9);
}

void Tischeingabe::BossKommt()
{
    // 1.-2. An editor's caption and icon, and away.
    gemerkterTitel_ = fenster_.windowTitle();
    // The help would give the game away; F1 brings it back.
    if (Hilfefenster* hilfe = fenster_.Hilfe())
        hilfe->hide();
    if (!fenster_.isMinimized()) {
        fenster_.setWindowIcon(Kartenbilder::Bild(imgNotepad, QSize(32, 32)));
        fenster_.setWindowTitle(QStringLiteral("Unbenannt - Editor"));
        fenster_.showMinimized();
        QCoreApplication::processEvents();
    }
}

void Tischeingabe::Wiederhergestellt()
{
    // 3. Restored: the game's icon and caption come back.
    if (gemerkterTitel_.isEmpty())
        return;
    fenster_.setWindowIcon(QIcon(Programm_Icon));
    fenster_.setWindowTitle(gemerkterTitel_);
    gemerkterTitel_.clear();
}

void Tischeingabe::HinweisGeschlossen() { hinweisZu_.start(); }
