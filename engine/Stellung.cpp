/*
 * Turns a position written as text into a Tischzustand. StellungLesen reads the file with a size
 * bound, and StellungAusText splits it into one Eintrag per name, keeping that name's line number.
 * A Leser then turns the entries into range-checked numbers and lists, which fill the table
 * fields. StellungAbleiten finally fills in owners, card values and the trick state. Every refusal
 * is a Stellungsfehler that carries the line of the offending entry, or 0 for a missing key or a
 * problem with the whole file.
 */
#include "Stellung.h"

#include "Speicher.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

// Trims spaces, tabs and carriage returns at both ends, so lines with CRLF endings read like plain
// ones; "  7\r" gives "7", and text that is all blanks gives an empty string.
std::string Beschnitten(const std::string& text)
{
    const auto anfang = text.find_first_not_of(" \t\r");
    if (anfang == std::string::npos)
        return {};
    const auto ende = text.find_last_not_of(" \t\r");
    return text.substr(anfang, ende - anfang + 1);
}

// The line a name stood on, kept for error messages, and its raw value: everything after the first
// '=', untrimmed.
struct Eintrag {
    int zeile;
    std::string wert;
};

// Reads typed values out of the entries; it holds only a reference, so the map must outlive it.
class Leser {
public:
    explicit Leser(const std::map<std::string, Eintrag>& eintraege) : eintraege_(eintraege) {}

    bool Hat(const std::string& name) const { return eintraege_.count(name) != 0; }

    // at() throws std::out_of_range for an absent name, so this and Fehler are called only for
    // names known to be present.
    int Zeile(const std::string& name) const { return eintraege_.at(name).zeile; }

    [[noreturn]] void Fehler(const std::string& name, const std::string& grund) const
    {
        throw Stellungsfehler(Zeile(name), name + ": " + grund);
    }

    // A blank value gives an empty list; otherwise each comma-separated part must be a number
    // within min..max. getline yields no empty field after a final comma, so "1,2," would pass as
    // two values without the check that follows the loop.
    std::vector<int> Liste(const std::string& name, int min, int max) const
    {
        std::vector<int> werte;
        const std::string& text = eintraege_.at(name).wert;
        if (Beschnitten(text).empty())
            return werte;
        std::stringstream strom(text);
        std::string teil;
        while (std::getline(strom, teil, ',')) {
            const auto zahl = GanzzahlLesen(teil);
            if (!zahl)
                Fehler(name, Beschnitten(teil).append(" ist keine Zahl"));
            if (*zahl < min || *zahl > max)
                Fehler(name, "Wert " + std::to_string(*zahl) + " liegt nicht in " + std::to_string(min) +
                                 ".." + std::to_string(max));
            werte.push_back(*zahl);
        }
        if (!text.empty() && text.back() == ',')
            Fehler(name, "leerer Listeneintrag");
        return werte;
    }

    // The same list, but it must have exactly anzahl values; a blank value reports "0 Werte statt
    // N".
    std::vector<int> Liste(const std::string& name, int min, int max, std::size_t anzahl) const
    {
        auto werte = Liste(name, min, max);
        if (werte.size() != anzahl)
            Fehler(name, std::to_string(werte.size()) + " Werte statt " + std::to_string(anzahl));
        return werte;
    }

    // An absent name gives standard; a present one must hold exactly one value in range, so a
    // blank "Vorhand=" is refused rather than defaulted.
    int Zahl(const std::string& name, int min, int max, int standard) const
    {
        if (!Hat(name))
            return standard;
        return Liste(name, min, max, 1).front();
    }

    // Flags are written -1 for true and 0 for false, so "Grand=-1" gives true; 1 is out of range
    // and refused.
    bool Flag(const std::string& name, bool standard) const
    {
        if (!Hat(name))
            return standard;
        const int wert = Liste(name, -1, 0, 1).front();
        return wert == -1;
    }

    int Pflicht(const std::string& name, int min, int max) const
    {
        if (!Hat(name))
            throw Stellungsfehler(0, name + ": fehlt");
        return Zahl(name, min, max, 0);
    }

private:
    const std::map<std::string, Eintrag>& eintraege_;
};

// Any other name is refused at its line, so a misspelt key cannot pass silently as a default.
const std::set<std::string> BEKANNTE_NAMEN{
    "KartenNr", "KartenStatus", "Trumpf", "AmZug", "Vorhand", "StichNr", "StichKarten",
    "LetzteKarteOben", "StichAugen", "Stiche", "Staerke", "Grand", "Schneider", "Schwarz",
    "Remis", "Skatregeln", "SoPuGrand", "Kartensatz", "Spieler2", "GeseheneLage"};

}  // namespace

// Owners are set first and values second; jacks become trump only for Trumpf 1..5, since 0 means
// trump is not fixed yet. KartenImStich ends at the highest trick index that holds a card, so {5,
// 0} gives 1. The suit led and the leader both come from the first trick card, and are 0 for an
// empty trick.
void StellungAbleiten(Tischzustand& t)
{
    BesitzerVerteilen(t);
    KartenWerteSetzen(t);
    if (t.Trumpf >= 1 && t.Trumpf <= 5)
        BubenZuTrumpf(t);
    t.KartenImStich = 0;
    for (int i = 1; i <= 2; ++i)
        if (t.StichKarten[i] != 0)
            t.KartenImStich = static_cast<std::int16_t>(i);
    t.AngespielteFarbe = t.KartenImStich > 0 ? t.Farbe[t.StichKarten[1]] : std::int16_t{0};
    t.Ausspieler = t.KartenImStich > 0 ? t.Besitzer[t.StichKarten[1]] : std::int16_t{0};
}

Tischzustand StellungAusText(const std::string& text)
{
    std::map<std::string, Eintrag> eintraege;
    // Editors on some systems put a byte order mark before the first name.
    constexpr std::string_view BOM = "\xEF\xBB\xBF";
    std::stringstream strom(text.starts_with(BOM) ? text.substr(BOM.size()) : text);
    std::string zeile;
    int nummer = 0;
    // nummer counts every physical line, comments and blank ones included, so reported lines match
    // an editor's.
    while (std::getline(strom, zeile)) {
        ++nummer;
        // A '#' cuts off the rest of the line wherever it stands, even inside a value.
        const auto kommentar = zeile.find('#');
        if (kommentar != std::string::npos)
            zeile.erase(kommentar);
        if (Beschnitten(zeile).empty())
            continue;
        // The split is at the first '=', so the value itself may contain further '=' characters.
        const auto gleich = zeile.find('=');
        if (gleich == std::string::npos)
            throw Stellungsfehler(nummer, "kein \"Name=Wert\"");
        const std::string name = Beschnitten(zeile.substr(0, gleich));
        if (!BEKANNTE_NAMEN.count(name))
            throw Stellungsfehler(nummer, "unbekannter Name \"" + name + "\"");
        // A repeated name is refused at the line of its second appearance.
        if (eintraege.count(name))
            throw Stellungsfehler(nummer, name + ": doppelt angegeben");
        eintraege[name] = {nummer, zeile.substr(gleich + 1)};
    }
    const Leser leser(eintraege);

    Tischzustand t;
    for (const char* name : {"KartenNr", "KartenStatus"})
        if (!leser.Hat(name))
            throw Stellungsfehler(0, std::string(name) + ": fehlt");

    // 32 distinct values in 1..32 make KartenNr a permutation: each card sits in exactly one slot.
    const auto karten = leser.Liste("KartenNr", 1, 32, 32);
    std::set<int> gesehen;
    for (int slot = 1; slot <= 32; ++slot) {
        const int karte = karten[static_cast<std::size_t>(slot - 1)];
        if (!gesehen.insert(karte).second)
            leser.Fehler("KartenNr", "Karte " + std::to_string(karte) + " doppelt");
        t.KartenNr[slot] = static_cast<std::int16_t>(karte);
    }
    const auto status = leser.Liste("KartenStatus", 1, 4, 32);
    for (int slot = 1; slot <= 32; ++slot)
        t.KartenStatus[slot] = static_cast<Status>(status[static_cast<std::size_t>(slot - 1)]);

    // Trumpf and AmZug go through Pflicht, so they may not be left out.
    t.Trumpf = static_cast<std::int16_t>(leser.Pflicht("Trumpf", 0, 5));
    t.AmZug = static_cast<std::int16_t>(leser.Pflicht("AmZug", 1, 2));
    t.Vorhand = static_cast<std::int16_t>(leser.Zahl("Vorhand", 1, 2, 1));
    // The dealer is the other of the two players: Vorhand 1 gives Geber 2.
    t.Geber = static_cast<std::int16_t>(3 - t.Vorhand);
    t.StichNr = static_cast<std::int16_t>(leser.Zahl("StichNr", 0, 16, 0));

    std::vector<int> stich;
    if (leser.Hat("StichKarten")) {
        stich = leser.Liste("StichKarten", 1, 32);
        if (stich.size() > 2)
            leser.Fehler("StichKarten", "mehr als zwei Karten");
        if (stich.size() == 2 && stich[0] == stich[1])
            leser.Fehler("StichKarten", "Slot " + std::to_string(stich[0]) + " doppelt");
    }
    // The trick list and KartenStatus must agree both ways: every listed slot has status ImStich,
    // and no other slot does. For example, slot 7 with status 3 and no StichKarten entry is
    // reported at the KartenStatus line.
    for (int slot = 1; slot <= 32; ++slot) {
        const bool imStich = std::find(stich.begin(), stich.end(), slot) != stich.end();
        if (imStich != (t.KartenStatus[slot] == Status::ImStich)) {
            const std::string grund = imStich ? "Slot " + std::to_string(slot) + " im Stich hat nicht KartenStatus 3"
                                              : "Slot " + std::to_string(slot) + " hat KartenStatus 3, liegt aber nicht im Stich";
            throw Stellungsfehler(leser.Hat("StichKarten") ? leser.Zeile("StichKarten") : leser.Zeile("KartenStatus"), grund);
        }
    }
    // Kept in the order written into the 1-based trick slots; the first is the card led.
    for (std::size_t i = 0; i < stich.size(); ++i)
        t.StichKarten[static_cast<int>(i) + 1] = static_cast<std::int16_t>(stich[i]);
    // If LetzteKarteOben is not given, it is true exactly when the last trick slot number exceeds
    // ANZAHL_STAPEL.
    t.LetzteKarteOben = leser.Flag("LetzteKarteOben", !stich.empty() && stich.back() > ANZAHL_STAPEL);

    // Each pair is player 1 then player 2; an absent key leaves Tischzustand's own defaults.
    if (leser.Hat("StichAugen")) {
        const auto augen = leser.Liste("StichAugen", 0, 120, 2);
        t.StichAugen[1] = static_cast<std::int16_t>(augen[0]);
        t.StichAugen[2] = static_cast<std::int16_t>(augen[1]);
    }
    if (leser.Hat("Stiche")) {
        const auto stiche = leser.Liste("Stiche", 0, 16, 2);
        t.Stiche[1] = static_cast<std::int16_t>(stiche[0]);
        t.Stiche[2] = static_cast<std::int16_t>(stiche[1]);
    }

    Einstellungen& e = t.Einst;
    e.Staerke = static_cast<std::int16_t>(leser.Zahl("Staerke", 0, 3, 2));
    e.Grand = leser.Flag("Grand", true);
    e.Schneider = leser.Flag("Schneider", true);
    e.Schwarz = leser.Flag("Schwarz", true);
    e.Remis = leser.Flag("Remis", true);
    e.Skatregeln = leser.Flag("Skatregeln", false);
    e.SoPuGrand = leser.Flag("SoPuGrand", false);
    e.Kartensatz = static_cast<std::int16_t>(leser.Zahl("Kartensatz", 1, 2, 1));
    // The name is taken as trimmed text, not as a number, and set for the COMPUTER side.
    if (leser.Hat("Spieler2"))
        t.Spielername[COMPUTER] = Beschnitten(eintraege.at("Spieler2").wert);
    if (leser.Hat("GeseheneLage")) {
        const auto lage = leser.Liste("GeseheneLage", 0, 2, 32);
        for (int slot = 1; slot <= 32; ++slot)
            t.GeseheneLage[slot] = static_cast<std::int16_t>(lage[static_cast<std::size_t>(slot - 1)]);
    }

    StellungAbleiten(t);
    // This check needs the owners that StellungAbleiten has just filled in: the two trick cards
    // must come from different players.
    if (t.KartenImStich == 2 && t.Besitzer[t.StichKarten[1]] == t.Besitzer[t.StichKarten[2]])
        leser.Fehler("StichKarten", "beide Karten gehören demselben Spieler");
    return t;
}

Tischzustand StellungLesen(const std::string& dateiname)
{
    // A directory opens like a file here and would read as an empty position.
    std::error_code ohneWurf;
    // The error_code overload does not throw, so a path that cannot be checked simply goes on to
    // the open below.
    if (std::filesystem::is_directory(dateiname, ohneWurf))
        throw Stellungsfehler(0, "Datei nicht lesbar");
    std::ifstream datei(dateiname, std::ios::binary);
    if (!datei)
        throw Stellungsfehler(0, "Datei nicht lesbar");
    // One byte past the limit is enough to refuse; a pipe or device without end is never read whole.
    std::string inhalt(STELLUNG_HOECHSTENS_BYTES + 1, '\0');
    datei.read(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    // Reaching the end early sets only eof and fail, not bad, so a short file passes here.
    if (datei.bad())
        throw Stellungsfehler(0, "Datei nicht lesbar");
    // gcount is the number of bytes actually read; the buffer is cut to that before parsing.
    inhalt.resize(static_cast<std::size_t>(datei.gcount()));
    if (inhalt.size() > STELLUNG_HOECHSTENS_BYTES)
        throw Stellungsfehler(0, "Datei zu groß (höchstens " + std::to_string(STELLUNG_HOECHSTENS_BYTES) + " Bytes)");
    return StellungAusText(inhalt);
}
