#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct Tischzustand;

// The per-user settings store as the game sees it: the keys of the section
// "Settings" with text values. The program uses QSettings; tools and tests use
// the in-memory store below.
class Speicher {
public:
    virtual ~Speicher() = default;
    // The stored text of a key, or nothing when the key is absent.
    virtual std::optional<std::string> Lesen(const std::string& schluessel) const = 0;
    virtual void Schreiben(const std::string& schluessel, const std::string& text) = 0;
};

// A store that lives in memory and remembers the order of its writes.
class ArbeitsSpeicher : public Speicher {
public:
    std::optional<std::string> Lesen(const std::string& schluessel) const override;
    void Schreiben(const std::string& schluessel, const std::string& text) override;

    const std::map<std::string, std::string>& Werte() const { return werte_; }
    const std::vector<std::string>& Schreibfolge() const { return folge_; }

private:
    std::map<std::string, std::string> werte_;
    std::vector<std::string> folge_;
};

// Text to number conversions of the store. Each gives nothing for a text that
// is not a whole decimal number inside the type's range.
std::optional<std::int32_t> GanzzahlLesen(const std::string& text);
std::optional<std::int16_t> KurzzahlLesen(const std::string& text);

// The saved match: "Punkte1", "Punkte2", "SpielNr", "Vorhand".
struct GespeichertePartie {
    std::int32_t Punkte1 = 0;
    std::int32_t Punkte2 = 0;
    std::int32_t SpielNr = 0;
    std::int16_t Vorhand = 0;
};

// Reads the saved match; a missing or unreadable key reads 0.
GespeichertePartie PartieLesen(const Speicher& speicher);
// Writes the match state after a game: both totals, SpielNr and Vorhand.
void PartieSchreiben(const Tischzustand& t, Speicher& speicher);
