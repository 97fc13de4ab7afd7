#pragma once

#include "Kartendecks.h"

#include <QFrame>
#include <QList>

class QAbstractButton;
class QGroupBox;
class QRadioButton;
class QScrollArea;
class QToolButton;
struct Einstellungen;

// The page "&Karten" of the options: the deck, each with a preview of one card
// of every suit, and the card back, one of the eight or a new one drawn for
// every game. The decks are option buttons: optKartensatz1 (French) and
// optKartensatz2 (German), then one optKartendeck_<id> for each further deck;
// the backs are the buttons optRueckseite1..8 and optRuecksZufall.
class Kartenseite : public QFrame {
    Q_OBJECT

public:
    explicit Kartenseite(const QList<Kartendeck>& decks, QWidget* parent = nullptr);

    void Anzeigen(const Einstellungen& e);
    void Uebernehmen(Einstellungen& e) const;
    // The option of the selected deck, which takes the focus when the page is shown.
    QAbstractButton* GewaehlterDeck() const;

signals:
    // A deck or a back was chosen by the player (not while filling).
    void Geaendert();

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    QList<Kartendeck> decks_;
    QList<QRadioButton*> deckKnoepfe_;  // in the order of decks_
    QToolButton* rueckseiten_[9] = {};   // 1..8; 0 is Zufällig
    QGroupBox* Frame5_ = nullptr;
    QGroupBox* Frame6_ = nullptr;
    QScrollArea* scrKartensatz_ = nullptr;
};
