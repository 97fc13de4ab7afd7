#pragma once

// Small positions for the computer player's tests, written with card names.

#include "Computerspieler.h"
#include "Fehleranzeige.h"
#include "Stellung.h"
#include "Zufallsquelle.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Card number from a short name: suit "Ka", "He", "Pi", "Kr" followed by
// "7", "8", "9", "D", "K", "10", "A"; the jacks are "KaB", "HeB", "PiB", "KrB".
inline int KartenNummer(std::string_view name)
{
    static constexpr std::string_view farben[] = {"Ka", "He", "Pi", "Kr"};
    static constexpr std::string_view raenge[] = {"7", "8", "9", "D", "K", "10", "A"};
    for (int f = 0; f < 4; ++f) {
        if (name.substr(0, 2) != farben[f])
            continue;
        const std::string_view rang = name.substr(2);
        if (rang == "B")
            return 29 + f;
        for (int r = 0; r < 7; ++r)
            if (rang == raenge[r])
                return 7 * f + r + 1;
    }
    throw std::invalid_argument("unbekannte Karte " + std::string(name));
}

inline constexpr Status V = Status::Verdeckt;
inline constexpr Status O = Status::Offen;
inline constexpr Status S = Status::ImStich;
inline constexpr Status G = Status::Genommen;

struct Platz {
    int slot;
    std::string_view karte;
    Status status;
};

// A position in which the listed slots hold the named cards. Every other slot
// gets one of the remaining cards, taken (status 4), in ascending card order.
// The trick holds the slots of `stich` in play order (give them status S).
// Owners: slots 1..8 and 17..24 the computer (2), the rest the human (1).
inline Tischzustand Stellung(const std::vector<Platz>& plaetze, int trumpf, int amZug,
                             const std::vector<int>& stich = {})
{
    Tischzustand t;
    std::vector<bool> belegt(33, false), vergeben(33, false);
    for (const Platz& p : plaetze) {
        const int n = KartenNummer(p.karte);
        if (belegt[p.slot] || vergeben[n])
            throw std::invalid_argument("Slot oder Karte doppelt: " + std::string(p.karte));
        t.KartenNr[p.slot] = static_cast<std::int16_t>(n);
        t.KartenStatus[p.slot] = p.status;
        belegt[p.slot] = vergeben[n] = true;
    }
    int naechste = 1;
    for (int slot = 1; slot <= 32; ++slot) {
        if (belegt[slot])
            continue;
        while (vergeben[naechste])
            ++naechste;
        t.KartenNr[slot] = static_cast<std::int16_t>(naechste);
        t.KartenStatus[slot] = Status::Genommen;
        vergeben[naechste] = true;
    }
    t.Trumpf = static_cast<std::int16_t>(trumpf);
    t.AmZug = static_cast<std::int16_t>(amZug);
    t.Vorhand = 1;
    t.Geber = 2;
    int i = 1;
    for (int slot : stich)
        t.StichKarten[i++] = static_cast<std::int16_t>(slot);
    t.LetzteKarteOben = !stich.empty() && stich.back() > 16;
    StellungAbleiten(t);
    return t;
}

// Records every fault that the decision guard reports.
class FehlerProtokoll : public Fehleranzeige {
public:
    void ProgrammfehlerZeigen(int nummer) override { nummern.push_back(nummer); }
    std::vector<int> nummern;
};

// A computer player over a position, with its own random source and fault record.
struct Pruefstand {
    explicit Pruefstand(Tischzustand stellung, std::uint64_t saat = 1)
        : tisch(std::move(stellung)), zufall(saat), spieler(tisch, zufall, protokoll)
    {
        tisch.Gegner = static_cast<std::int16_t>(tisch.AmZug == 2 ? 1 : 2);
        spieler.FarbLageErfassen();
        OffeneKartenMerken(tisch);
    }
    Tischzustand tisch;
    Zufallsquelle zufall;
    FehlerProtokoll protokoll;
    Computerspieler spieler;
};
