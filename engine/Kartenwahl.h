#pragma once

#include <atomic>
#include <functional>

// The player that chooses cards and trump for the game flow: the computer
// player, which lives in its own library above the engine.
class Kartenwahl {
public:
    virtual ~Kartenwahl() = default;
    // The slot that AmZug is to play.
    virtual int ComputerZug() = 0;
    // The trump for the four open cards in the slots erster..letzter.
    virtual int TrumpfVorschlag(int erster, int letzter) = 0;
};

// Where a long computation of the computer player runs. The window runs it on
// a worker thread and keeps handling events meanwhile (the table shows that the
// computer thinks); the headless screen runs it at once. The computation reads
// nothing of the table state, polls `abbrechen` and returns soon once it is set
// (the program is quitting); its result is then not used.
class Rechenzeit {
public:
    virtual ~Rechenzeit() = default;
    using Rechnung = std::function<int(const std::atomic<bool>& abbrechen)>;
    virtual int Nachdenken(const Rechnung& rechnung) = 0;
};

// Runs a computation in the calling thread.
class SofortRechnen : public Rechenzeit {
public:
    int Nachdenken(const Rechnung& rechnung) override
    {
        const std::atomic<bool> nie{false};
        return rechnung(nie);
    }
};
