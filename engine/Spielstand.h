#pragma once

#include "Tischzustand.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

// The game in progress, kept between runs: written at every point where a
// player is to play a card, so that quitting, a logout or a crash leaves the
// last such point on disk, and read back by "Fortsetzen".
//
// Format: text lines "Name=Wert", lists comma-separated, under a first line
// that names the program and a format version; the last line holds a CRC-32 of
// every byte before it. A file that is cut short, changed or foreign fails that
// check or one of the table checks after it and is refused as a whole.

// Where the running game is kept. The program uses a file beside the settings
// (written atomically); tests and tools keep it in memory.
class Spielablage {
public:
    virtual ~Spielablage() = default;
    // The kept text, or nothing when no game is kept.
    virtual std::optional<std::string> Lesen() = 0;
    // Replaces the kept text as a whole; false when it could not be written,
    // in which case the previous text stays as it was.
    virtual bool Schreiben(const std::string& text) = 0;
    virtual void Loeschen() = 0;
    // A kept text that cannot be used is moved out of the way (not destroyed).
    virtual void Beiseitelegen() = 0;
};

class ArbeitsAblage : public Spielablage {
public:
    std::optional<std::string> Lesen() override { return inhalt; }
    bool Schreiben(const std::string& text) override
    {
        ++schreibvorgaenge;
        if (schreibfehler)
            return false;
        inhalt = text;
        return true;
    }
    void Loeschen() override { inhalt.reset(); }
    void Beiseitelegen() override
    {
        beiseite = inhalt;
        inhalt.reset();
    }

    std::optional<std::string> inhalt;
    std::optional<std::string> beiseite;
    int schreibvorgaenge = 0;
    bool schreibfehler = false;  // every write fails, as on a full disk
};

class Spielstandfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* SPIELSTAND_KOPF = "VERO-Tolvarin laufendes Spiel";
inline constexpr int SPIELSTAND_VERSION = 1;
// A kept game is well under a kilobyte; anything much larger is not one.
inline constexpr std::size_t SPIELSTAND_HOECHSTENS_BYTES = 64 * 1024;

// True at the points where the game can be kept: trump is fixed, the deal is
// over, no card is on its way and a player is to play.
bool SpielstandMoeglich(const Tischzustand& t);

// The text of the game in progress on table t.
std::string SpielstandText(const Tischzustand& t);

// Reads a kept game into a fresh table state: cards, covered cards, what the
// computer has seen, trump, the trick so far, tricks and Augen, whose turn,
// Vorhand, the game's number, the match totals before it, the strength and the
// back of the cards; owners and card values derived. Throws Spielstandfehler
// with a German reason for anything it cannot take.
Tischzustand SpielstandLesen(const std::string& text);

// Moves the game of a read state onto the live table (the options, texts and
// flow flags of the live table stay).
void SpielstandUebernehmen(const Tischzustand& gelesen, Tischzustand& t);

// CRC-32 (IEEE 802.3) of a text.
std::uint32_t Pruefsumme(const std::string& text);
