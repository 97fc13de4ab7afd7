#pragma once

#include "Kartenwahl.h"

#include <cstdint>
#include <memory>

struct Tischzustand;
class Zufallsquelle;

// The work a searching decision may spend. The node budget makes a decision
// deterministic for a seed; the clock cap (0: none) bounds it on a slow machine
// (a card decision; the trump choice may take twice as long).
struct Meisterbudget {
    std::uint64_t knoten = 0;      // 0: the standard budget
    int millisekunden = 0;
};

// The searching player "Meister". It knows what a player at the table knows:
// the open cards, the cards played, the unseen cards and how many covered cards
// each stack holds; it never reads which card lies under a stack.
class Meister : public Kartenwahl {
public:
    Meister(const Tischzustand& tisch, Zufallsquelle& zufall, Rechenzeit& rechenzeit, Meisterbudget budget = {});
    ~Meister() override;

    int ComputerZug() override;
    int TrumpfVorschlag(int erster, int letzter) override;

    void BudgetSetzen(Meisterbudget budget) { budget_ = budget; }

private:
    const Tischzustand& t;
    Zufallsquelle& zufall;
    Rechenzeit& rechenzeit;
    Meisterbudget budget_;
    struct Speicher;
    std::unique_ptr<Speicher> speicher_;  // the search's table, made at the first decision
};
