/*
 * Moves the options between the settings store and the table state. Each key is read through a
 * parser for the form it is written in: flags as -1 or 0, a few switches as true or false,
 * integers within a range, names cut to a length, and a deck id of restricted characters. Any
 * other value keeps the default of a freshly constructed Einstellungen. EinstellungenSpeichern
 * writes the same forms back, and the window position has its own pair of routines.
 */
#include "EinstellungenLaden.h"

#include "Speicher.h"
#include "Tischzustand.h"
#include "Wiedergabegeraete.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Every stored value is checked against the form the program writes; a value
// that does not fit leaves the key at its default.

std::int16_t GanzzahlOption(const Speicher& s, const char* schluessel, std::int16_t standard,
                            int min, int max)
{
    const auto text = s.Lesen(schluessel);
    const auto wert = text ? KurzzahlLesen(*text) : std::nullopt;
    // The range check is inclusive: with 1..3, a stored "4" or an unreadable text gives standard.
    return wert && *wert >= min && *wert <= max ? *wert : standard;
}

bool FlagOption(const Speicher& s, const char* schluessel, bool standard)
{
    const auto text = s.Lesen(schluessel);
    const auto wert = text ? KurzzahlLesen(*text) : std::nullopt;
    if (!wert)
        return standard;
    // -1 is the form Flag writes, and 1 is also taken as on; other numbers such as 2 keep the
    // default.
    if (*wert == -1 || *wert == 1)
        return true;
    if (*wert == 0)
        return false;
    return standard;
}

bool BooleOption(const Speicher& s, const char* schluessel, bool standard)
{
    const auto text = s.Lesen(schluessel);
    if (!text)
        return standard;
    std::string klein = *text;
    std::transform(klein.begin(), klein.end(), klein.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (klein == "true")
        return true;
    if (klein == "false")
        return false;
    // Case is ignored, so "True" reads as on. Anything else is tried as a flag, so a "-1" written
    // in the other form also reads true.
    return FlagOption(s, schluessel, standard);
}

// Cuts a UTF-8 text after max characters.
std::string AufZeichenKuerzen(const std::string& text, int max)
{
    int zeichen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Bytes of the form 10xxxxxx continue a character; every other byte starts one and is
        // counted.
        if ((byte & 0xC0) != 0x80) {
            // Cuts before the first byte of character max + 1, so no character is split: with max
            // 2, "äbc" becomes "äb", which is 3 bytes.
            if (zeichen == max)
                return text.substr(0, i);
            ++zeichen;
        }
    }
    return text;
}

std::string NameOption(const Speicher& s, const char* schluessel, const char* standard)
{
    const auto text = s.Lesen(schluessel);
    // A missing key gives the default name, while an empty stored name is kept as it stands.
    return text ? AufZeichenKuerzen(*text, NAME_MAX_ZEICHEN) : standard;
}

// The id of a further deck as the program writes it; anything else means none.
std::string DeckOption(const Speicher& s, const char* schluessel)
{
    const auto text = s.Lesen(schluessel);
    // A leading hyphen is refused. An empty or over-long text, or any character outside a-z, 0-9
    // and the hyphen, gives the empty id.
    if (!text || text->empty() || text->size() > 40 || text->front() == '-')
        return {};
    for (const char z : *text)
        if (!((z >= 'a' && z <= 'z') || (z >= '0' && z <= '9') || z == '-'))
            return {};
    return *text;
}

std::string Flag(bool wert) { return wert ? "-1" : "0"; }
std::string Boole(bool wert) { return wert ? "true" : "false"; }
std::string Zahl(int wert) { return std::to_string(wert); }

std::int32_t Fensterwert(const Speicher& s, const char* schluessel)
{
    const auto text = s.Lesen(schluessel);
    if (!text)
        return 0;
    double wert = 0;
    const char* anfang = text->data();
    const char* ende = anfang + text->size();
    // The whole text must be one number: "1440" and "1440.5" parse, while "1440px" leaves stopp
    // before ende and gives 0.
    const auto [stopp, fehler] = std::from_chars(anfang, ende, wert);
    if (fehler != std::errc{} || stopp != ende || !std::isfinite(wert))
        return 0;
    if (wert < std::numeric_limits<std::int32_t>::min() || wert > std::numeric_limits<std::int32_t>::max())
        return 0;
    // lround rounds halves away from zero, so 1440.5 becomes 1441.
    return static_cast<std::int32_t>(std::lround(wert));
}

}  // namespace

void EinstellungenLaden(Tischzustand& t, const Speicher& s, const Wiedergabegeraete& geraete)
{
    Einstellungen& e = t.Einst;
    // A default-constructed set gives each key's fallback, whatever e held before.
    const Einstellungen standard;

    // 1. Player names
    t.Spielername[MENSCH] = NameOption(s, "Spieler1", "Anwender");
    t.Spielername[COMPUTER] = NameOption(s, "Spieler2", "Computer");

    // 2.
    e.Anfang = GanzzahlOption(s, "Anfang", standard.Anfang, 1, 3);
    e.Staerke = GanzzahlOption(s, "Staerke", standard.Staerke, ANFAENGER, MEISTER);
    {
        const auto text = s.Lesen("Punkte");
        // Punkte goes through GanzzahlLesen rather than KurzzahlLesen and is checked against
        // PUNKTE_MIN..PUNKTE_MAX.
        const auto wert = text ? GanzzahlLesen(*text) : std::nullopt;
        e.Punkte = wert && *wert >= PUNKTE_MIN && *wert <= PUNKTE_MAX ? *wert : standard.Punkte;
    }
    e.RuecksZufall = BooleOption(s, "RuecksZufall", standard.RuecksZufall);
    e.Ton = FlagOption(s, "Ton", standard.Ton);
    e.Sprache = FlagOption(s, "Sprache", standard.Sprache);
    e.Animation = BooleOption(s, "Animation", standard.Animation);
    e.Animationstempo = GanzzahlOption(s, "Animationstempo", standard.Animationstempo, 1, 9);

    // 3. The mute switch of the menu starts off on every run.
    t.TonAus = false;

    // 4.
    e.Schneider = FlagOption(s, "Schneider", standard.Schneider);
    e.Schwarz = FlagOption(s, "Schwarz", standard.Schwarz);
    e.Remis = FlagOption(s, "Remis", standard.Remis);
    e.Skatregeln = FlagOption(s, "Skatregeln", standard.Skatregeln);
    e.SoPuGrand = FlagOption(s, "SoPuGrand", standard.SoPuGrand);
    e.Grand = FlagOption(s, "Grand", standard.Grand);
    e.Rueckseite = GanzzahlOption(s, "Rueckseite", standard.Rueckseite, 1, 8);
    e.OK = FlagOption(s, "OK", standard.OK);
    e.Augen = FlagOption(s, "Augen", standard.Augen);
    e.Tastatur = FlagOption(s, "Tastatur", standard.Tastatur);
    e.Kartensatz = GanzzahlOption(s, "Kartensatz", standard.Kartensatz, 1, 2);
    e.Willkommen = FlagOption(s, "Willkommen", standard.Willkommen);
    e.Kartendeck = DeckOption(s, "Kartendeck");

    // 7. Without a sound output speech is off for this run; the stored value is kept for saving.
    e.SpracheGespeichert.reset();
    if (!geraete.WaveGeraetVorhanden()) {
        e.SpracheGespeichert = e.Sprache;
        e.Sprache = false;
    }
}

void EinstellungenSpeichern(const Tischzustand& t, Speicher& s)
{
    const Einstellungen& e = t.Einst;
    s.Schreiben("Spieler1", t.Spielername[MENSCH]);
    s.Schreiben("Spieler2", t.Spielername[COMPUTER]);
    s.Schreiben("Anfang", Zahl(e.Anfang));
    s.Schreiben("Staerke", Zahl(e.Staerke));
    s.Schreiben("Punkte", Zahl(e.Punkte));
    s.Schreiben("Ton", Flag(e.Ton));
    // A speech switched off for want of a sound output is no choice of the player's.
    s.Schreiben("Sprache", Flag(e.SpracheGespeichert.value_or(e.Sprache)));
    s.Schreiben("Schneider", Flag(e.Schneider));
    s.Schreiben("Schwarz", Flag(e.Schwarz));
    s.Schreiben("Remis", Flag(e.Remis));
    s.Schreiben("Skatregeln", Flag(e.Skatregeln));
    s.Schreiben("SoPuGrand", Flag(e.SoPuGrand));
    s.Schreiben("Grand", Flag(e.Grand));
    s.Schreiben("OK", Flag(e.OK));
    s.Schreiben("Augen", Flag(e.Augen));
    s.Schreiben("Tastatur", Flag(e.Tastatur));
    s.Schreiben("Kartensatz", Zahl(e.Kartensatz));
    s.Schreiben("Animation", Boole(e.Animation));
    s.Schreiben("Animationstempo", Zahl(e.Animationstempo));
    s.Schreiben("Willkommen", Flag(e.Willkommen));
    s.Schreiben("RuecksZufall", Boole(e.RuecksZufall));
    s.Schreiben("Rueckseite", Zahl(e.Rueckseite));
    s.Schreiben("Kartendeck", e.Kartendeck);
}

Fensterposition FensterpositionLesen(const Speicher& s)
{
    return {Fensterwert(s, "tfmX"), Fensterwert(s, "tfmY"), Fensterwert(s, "tfmW"), Fensterwert(s, "tfmH")};
}

void FensterpositionSchreiben(const Fensterposition& p, Speicher& s)
{
    s.Schreiben("tfmX", Zahl(p.X));
    s.Schreiben("tfmY", Zahl(p.Y));
    s.Schreiben("tfmH", Zahl(p.H));
    s.Schreiben("tfmW", Zahl(p.W));
}
