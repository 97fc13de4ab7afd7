#pragma once

#include <string>

struct Tischzustand;

// The rules of play as pure questions over the table state.

// True when the human must follow suit and slot s does not: a card is led, s
// has another Farbe, and AmZug holds an open card of the suit led.
bool Bedienpflicht(const Tischzustand& t, int s);

// True when slot s is an open card of AmZug that respects the duty to follow suit.
bool KarteErlaubt(const Tischzustand& t, int s);

// The winner of a complete trick by the winner rule: a second card of the suit
// led wins with the higher Rangwert, a trump on a side suit wins, anything
// else loses. AmZug is the player who played the second card.
int StichGewinnerNachRegel(const Tischzustand& t);

// The number of open cards of suit f that player p holds.
int OffeneKarten(const Tischzustand& t, int p, int f);

// Checks the table against the rules of its lifecycle: every card in exactly
// one slot, KartenStatus consistent with its stack and the trick, points and
// tricks adding up. Gives an empty text when all hold, else the first fault.
std::string InvariantenPruefen(const Tischzustand& t);
