#pragma once

// What the two self-play commands share: a player for each seat at its own
// strength, the match store and the decision-time histogram.
#include "Kartenwahl.h"
#include "Meister.h"
#include "Speicher.h"
#include "Tischzustand.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Fehleranzeige;
class Zufallsquelle;

// The strength code of the player that plays any legal card at random.
inline constexpr int ZUFALLSSPIELER = -1;

// The player of a strength (0..3 or ZUFALLSSPIELER) on table t.
std::unique_ptr<Kartenwahl> SpielerBauen(int staerke, Tischzustand& t, Zufallsquelle& zufall, Fehleranzeige& anzeige,
                                         Rechenzeit& rechenzeit, Meisterbudget budget);

// Decision times as counts per bucket, so that a run of any length keeps the
// same memory: 8 ns buckets below 1 µs, then 128 buckets to every power of
// two (under 1 % apart) up to about 18 minutes. The largest time is kept exactly.
class Zeitverteilung {
public:
    void Eintragen(std::chrono::nanoseconds dauer);
    void Dazu(const Zeitverteilung& andere);
    std::uint64_t Anzahl() const { return anzahl_; }
    // The sample of rank ceil(q * n), read as the middle of its bucket; 0 without samples.
    double QuantilMillisekunden(double q) const;
    double MaximumMillisekunden() const { return static_cast<double>(maximum_) / 1e6; }

private:
    static constexpr int TEILE = 128;
    static constexpr int ERSTE_STUFE = 10;  // 2^10 ns: where the logarithmic buckets start
    static constexpr int STUFEN = 31;
    static std::size_t Fach(std::uint64_t ns);
    static double Mitte(std::size_t fach);
    std::vector<std::uint64_t> faecher_ = std::vector<std::uint64_t>(TEILE * (STUFEN + 1));
    std::uint64_t anzahl_ = 0;
    std::uint64_t maximum_ = 0;
};

// The players of the two seats, each at its own strength. Before a decision
// the strength goes into the options, since the rule chains read it there.
class Sitzwahl : public Kartenwahl {
public:
    explicit Sitzwahl(Tischzustand& tisch) : t(tisch) {}

    struct Sitz {
        Kartenwahl* spieler = nullptr;
        int staerke = 2;
        Zeitverteilung* zuege = nullptr;   // card decisions, when timed
        Zeitverteilung* trumpf = nullptr;  // trump choices, when timed
        std::uint64_t* entscheidungen = nullptr;
    };
    std::array<Sitz, 3> sitze;  // 1 the human's seat, 2 the computer's

    int ComputerZug() override;
    int TrumpfVorschlag(int erster, int letzter) override;

private:
    void StaerkeSetzen(const Sitz& sitz);
    Tischzustand& t;
};

// The match store of self-play keeps only the latest value of each key; a long
// run must not grow with every write, as ArbeitsSpeicher's record of them would.
class PartieSpeicher : public Speicher {
public:
    std::optional<std::string> Lesen(const std::string& schluessel) const override
    {
        const auto it = werte_.find(schluessel);
        return it == werte_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void Schreiben(const std::string& schluessel, const std::string& text) override { werte_[schluessel] = text; }

private:
    std::map<std::string, std::string> werte_;
};
