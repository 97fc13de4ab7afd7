#pragma once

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
