#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The options of the game, one variable per settings key, with the defaults of
// an empty store. Flags are bool here; the store writes them as "-1" and "0".
struct Einstellungen {
    std::int16_t Anfang = 3;            // Vorhand of a match's first game: 1 Mensch, 2 Computer, 3 random
    std::int16_t Staerke = 2;           // 0 Anfänger, 1 Einsteiger, 2 Profi, 3 Meister
    std::int32_t Punkte = 30;           // points that end the match, 1..999999
    bool RuecksZufall = false;
    bool Ton = true;                    // sound effects
    bool Sprache = true;                // speech, and master switch of all playback
    bool Animation = true;
    std::int16_t Animationstempo = 4;   // pace of the flights, 1 fast .. 9 slow
    bool Schneider = true;
    bool Schwarz = true;
    bool Remis = true;
    bool Skatregeln = false;
    bool SoPuGrand = false;
    bool Grand = true;                  // Grand may be chosen as trump
    std::int16_t Rueckseite = 1;        // card back 1..8
    bool OK = false;                    // notice boxes wait for OK
    bool Augen = true;                  // show the card points of won tricks
    bool Tastatur = false;
    std::int16_t Kartensatz = 1;        // 1 French, 2 German deck
    bool Willkommen = true;             // start screen after program start
    std::string Kartendeck;             // id of a further deck; empty: the deck of Kartensatz

    // Not a key: set by the loader when the machine has no sound output and
    // Sprache is off for the run. It holds the stored Sprache, which a save
    // writes back, so that speech returns once an output exists again.
    std::optional<bool> SpracheGespeichert;

    friend bool operator==(const Einstellungen&, const Einstellungen&) = default;
};

// The computer's strengths as the store keeps them.
inline constexpr int ANFAENGER = 0;
inline constexpr int EINSTEIGER = 1;
inline constexpr int PROFI = 2;
inline constexpr int MEISTER = 3;

// A stored strength: 0..3, anything else reads as Profi.
constexpr int StaerkeGueltig(long wert) { return wert >= ANFAENGER && wert <= MEISTER ? static_cast<int>(wert) : PROFI; }

// The strength the rule chains read: the beginner builds on Einsteiger, the
// searching player falls back on Profi wherever rules decide (the human's cards).
constexpr int RegelStaerke(int staerke) { return staerke >= PROFI ? PROFI : EINSTEIGER; }

// Limits of the numeric options; a stored value outside them is not taken.
inline constexpr std::int32_t PUNKTE_MIN = 1;
inline constexpr std::int32_t PUNKTE_MAX = 999999;
inline constexpr int NAME_MAX_ZEICHEN = 13;

// The table colour &H00295C29& (red 41, green 92, blue 41).
inline constexpr std::uint32_t TISCHFARBE = 0x00295C29;
