#pragma once

#include <cstdint>

class Speicher;
class Wiedergabegeraete;
struct Tischzustand;

// Reads every option key into its variable (a missing or unusable value gives
// the key's default), clears TonAus and switches speech off in memory when the
// machine has no sound output; the stored speech value is then kept in
// SpracheGespeichert and saved in its place. Nothing is written while reading.
// The window then shows the player names and the caption of the sound command.
void EinstellungenLaden(Tischzustand& t, const Speicher& speicher, const Wiedergabegeraete& geraete);

// Writes every option key from its variable, in the fixed order of the store.
void EinstellungenSpeichern(const Tischzustand& t, Speicher& speicher);

// Position and size of the main window in twips; all 0 when none was saved.
struct Fensterposition {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t W = 0;
    std::int32_t H = 0;
};

Fensterposition FensterpositionLesen(const Speicher& speicher);
// Writes "tfmX", "tfmY", "tfmH", "tfmW" in this order.
void FensterpositionSchreiben(const Fensterposition& position, Speicher& speicher);
