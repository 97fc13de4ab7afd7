#pragma once

#include "Einstellungen.h"
#include "Meister.h"

#include <cstdint>
#include <ostream>
#include <string>

// A duel between two strengths over duplicate deal pairs: every deal is played
// twice through the game flow, with the same cards and the same Vorhand seat
// but the players' seats swapped, so each side plays each hand once.
struct Duellauftrag {
    int a = PROFI;  // 0..3, or ZUFALLSSPIELER
    int b = PROFI;
    std::uint64_t paare = 1;
    std::uint64_t saat = 0;
    unsigned jobs = 1;
    bool skatregeln = false;
    Meisterbudget budget;
};

// Plays the duel on `jobs` threads and prints one Name=Wert per line to aus;
// with a protocol stream, one line per game there, in the order of the pairs.
// Everything but the timings is the same for a seed whatever the thread count.
// Gives 0, or 1 when a game broke a rule of play or an invariant (then bruch
// says which; the figures cover the pairs up to that game).
int DuellSpielen(const Duellauftrag& auftrag, std::ostream& aus, std::ostream* protokoll, std::string& bruch);

// The name of a strength on the command line and in the protocol: 0..3 or "zufall".
std::string StaerkeName(int staerke);
