/*
 * Turns the game on a table into "Name=Wert" text lines and reads such text back into a fresh
 * Tischzustand. SpielstandText writes a header line, a version line, the fields in NAMEN order and
 * a CRC-32 check line. SpielstandLesen checks, in order, the size, the header, the checksum and
 * the version. It then takes each known name exactly once and parses each value with its range and
 * count. From the slots it derives owners and card values, and it hands the table to SpielPruefen
 * before returning it. SpielstandUebernehmen then moves the game fields of that read state onto
 * the live table.
 */
#include "Spielstand.h"

#include "Regeln.h"
#include "Speicher.h"
#include "Stellung.h"

#include <algorithm>
#include <array>
#include <map>
#include <sstream>
#include <vector>

namespace {

// The reader finds this by searching for a newline followed by it, taking the last match, so it
// must start the final line.
constexpr const char* PRUEFZEILE = "Pruefsumme=";

// The names of a kept game, each required exactly once, in the order written.
const std::vector<std::string> NAMEN{
    "SpielNr", "Punkte", "Vorhand", "AmZug", "Trumpf", "Staerke", "Rueckseite", "StichNr", "Stiche",
    "StichAugen", "StichKarte", "AngespielteFarbe", "Ausspieler", "LetzteKarteOben", "LetzterStich", "LetzterAusspieler", "LetzterStichGewinner", "KartenNr",
    "KartenStatus", "GeseheneLage"};

// Every element goes through long long, so int16 fields and enum values cast to int print as plain
// numbers; {3,0} becomes "3,0", and an empty range gives "".
template <typename Werte>
std::string Liste(const Werte& werte)
{
    std::string text;
    for (const auto& wert : werte) {
        if (!text.empty())
            text += ',';
        text += std::to_string(static_cast<long long>(wert));
    }
    return text;
}

// Always exactly eight lowercase digits, filled from the right one nibble at a time; 0x1F gives
// "0000001f". The reader compares this exact text, so the width and case matter.
std::string Hex(std::uint32_t wert)
{
    static constexpr char ziffern[] = "0123456789abcdef";
    std::string text(8, '0');
    for (int i = 7; i >= 0; --i, wert >>= 4)
        text[static_cast<std::size_t>(i)] = ziffern[wert & 0xF];
    return text;
}

// Holds each name's raw value; at() would throw for an absent name, but the reader only builds
// this once every name in NAMEN is known to be present.
class Werte {
public:
    explicit Werte(std::map<std::string, std::string> eintraege) : eintraege_(std::move(eintraege)) {}

    // Splits on commas, and each part must read as a whole number within [min, max]; the number of
    // parts must equal anzahl. Because getline drops a final empty field, "1,2," would yield two
    // values; the ends_with check refuses it. An empty value yields no parts and so fails whenever
    // anzahl is above zero.
    std::vector<long long> Liste(const std::string& name, long long min, long long max, std::size_t anzahl) const
    {
        std::vector<long long> werte;
        std::stringstream strom(eintraege_.at(name));
        std::string teil;
        while (std::getline(strom, teil, ',')) {
            const auto zahl = GanzzahlLesen(teil);
            if (!zahl || *zahl < min || *zahl > max)
                throw Spielstandfehler("der Wert von " + name + " ist ungültig");
            werte.push_back(*zahl);
        }
        if (werte.size() != anzahl || eintraege_.at(name).ends_with(","))
            throw Spielstandfehler("der Wert von " + name + " ist ungültig");
        return werte;
    }

    // A list of exactly one, so "5,6" is refused here too.
    long long Zahl(const std::string& name, long long min, long long max) const
    {
        return Liste(name, min, max, 1).front();
    }

private:
    std::map<std::string, std::string> eintraege_;
};

// The byte table of the reflected CRC-32 polynomial 0xEDB88320: each entry is its byte value run
// through eight shift-and-xor steps.
std::array<std::uint32_t, 256> CrcTabelle()
{
    std::array<std::uint32_t, 256> tabelle{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        tabelle[n] = c;
    }
    return tabelle;
}

// What the kept game must show beyond the checks of every table: a stable
// point of play, and whose turn it is following from the tricks.
void SpielPruefen(const Tischzustand& t, int stichKarte)
{
    // An empty result means the general table checks passed.
    if (const std::string fehler = InvariantenPruefen(t); !fehler.empty())
        throw Spielstandfehler("der Tisch ist nicht stimmig (" + fehler + ")");
    // Each finished trick holds one taken card of each player, so each side must own exactly
    // StichNr taken cards.
    for (int p = MENSCH; p <= COMPUTER; ++p) {
        int genommen = 0;
        for (int slot = 1; slot <= ANZAHL_KARTEN; ++slot)
            genommen += t.Besitzer[slot] == p && t.KartenStatus[slot] == Status::Genommen;
        if (genommen != t.StichNr)
            throw Spielstandfehler("der Tisch ist nicht stimmig (Karten der Spieler)");
    }
    // The leader of this trick won the last one (Vorhand leads the first).
    const int ausspieler = t.StichNr == 0 ? t.Vorhand : t.LetzterStichGewinner;
    // A card already out must be the leader's.
    if (stichKarte != 0 && t.Besitzer[stichKarte] != ausspieler)
        throw Spielstandfehler("der Tisch ist nicht stimmig (Karte im Stich)");
    // With no card out the leader plays; otherwise the other player does. 3 - x swaps 1 and 2, so
    // leader 2 gives 1 to move.
    if (t.AmZug != (stichKarte == 0 ? ausspieler : 3 - ausspieler))
        throw Spielstandfehler("der Tisch ist nicht stimmig (am Zug)");
    // After any trick, LetzterStich[1] must be a taken card of the human and [2] a taken card of
    // the computer.
    if (t.StichNr > 0) {
        const int a = t.LetzterStich[1];
        const int b = t.LetzterStich[2];
        if (a < 1 || b < 1 || t.KartenStatus[a] != Status::Genommen || t.KartenStatus[b] != Status::Genommen ||
            t.Besitzer[a] != MENSCH || t.Besitzer[b] != COMPUTER || t.LetzterAusspieler < 1 ||
            t.LetzterStichGewinner < 1)
            throw Spielstandfehler("der Tisch ist nicht stimmig (letzter Stich)");
    }
    // The two sides' Augen together cannot pass the 120 of the whole deck.
    if (t.StichAugen[1] + t.StichAugen[2] > 120)
        throw Spielstandfehler("der Tisch ist nicht stimmig (Augen)");
}

}  // namespace

// Starts from all ones and inverts at the end. Bytes are read as unsigned char so that characters
// above 0x7F index the table correctly.
std::uint32_t Pruefsumme(const std::string& text)
{
    // Built once, on the first call.
    static const std::array<std::uint32_t, 256> tabelle = CrcTabelle();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char zeichen : text)
        c = tabelle[(c ^ static_cast<unsigned char>(zeichen)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// StichNr below 16 and at most one card out match what the reader accepts: StichNr 0..15 and a
// single StichKarte slot.
bool SpielstandMoeglich(const Tischzustand& t)
{
    return t.Phase == Spielphase::Spiel && !t.Beschaeftigt && t.Trumpf >= 1 && t.Trumpf <= GRAND &&
           t.StichNr >= 0 && t.StichNr < 16 && t.KartenImStich < 2 && (t.AmZug == MENSCH || t.AmZug == COMPUTER);
}

std::string SpielstandText(const Tischzustand& t)
{
    std::vector<int> status;
    // Status values are written as their integer codes; the reader takes 1..4.
    for (const Status s : t.KartenStatus)
        status.push_back(static_cast<int>(s));
    // The header and then the version must come first, since the reader checks them before any
    // other line.
    std::string text = std::string(SPIELSTAND_KOPF) + "\nVersion=" + std::to_string(SPIELSTAND_VERSION) + "\n";
    auto zeile = [&](const char* name, const std::string& wert) { text += std::string(name) + "=" + wert + "\n"; };
    zeile("SpielNr", std::to_string(t.SpielNr));
    zeile("Punkte", Liste(t.Gesamtpunkte));
    zeile("Vorhand", std::to_string(t.Vorhand));
    zeile("AmZug", std::to_string(t.AmZug));
    zeile("Trumpf", std::to_string(t.Trumpf));
    zeile("Staerke", std::to_string(t.Einst.Staerke));
    zeile("Rueckseite", std::to_string(t.Einst.Rueckseite));
    zeile("StichNr", std::to_string(t.StichNr));
    zeile("Stiche", Liste(t.Stiche));
    zeile("StichAugen", Liste(t.StichAugen));
    // Only a lone card in the trick is kept, and 0 stands for an empty trick.
    zeile("StichKarte", std::to_string(t.KartenImStich == 1 ? t.StichKarten[1] : 0));
    // Between tricks these still tell of the last trick, and the rules may read them.
    zeile("AngespielteFarbe", std::to_string(t.AngespielteFarbe));
    zeile("Ausspieler", std::to_string(t.Ausspieler));
    zeile("LetzteKarteOben", t.LetzteKarteOben ? "1" : "0");
    zeile("LetzterStich", Liste(t.LetzterStich));
    zeile("LetzterAusspieler", std::to_string(t.LetzterAusspieler));
    zeile("LetzterStichGewinner", std::to_string(t.LetzterStichGewinner));
    zeile("KartenNr", Liste(t.KartenNr));
    zeile("KartenStatus", Liste(status));
    zeile("GeseheneLage", Liste(t.GeseheneLage));
    // The sum covers everything up to and including the newline before the check line, which is
    // exactly the part the reader's inhalt holds.
    return text + PRUEFZEILE + Hex(Pruefsumme(text)) + "\n";
}

Tischzustand SpielstandLesen(const std::string& text)
{
    // Oversized input is refused before any parsing.
    if (text.size() > SPIELSTAND_HOECHSTENS_BYTES)
        throw Spielstandfehler("die Datei ist zu groß");
    const std::string kopf = std::string(SPIELSTAND_KOPF) + "\n";
    // Text that is only the start of the header, cut off inside the first line, counts as
    // incomplete rather than foreign.
    if (!text.starts_with(kopf))
        throw Spielstandfehler(kopf.starts_with(text) ? "die Datei ist unvollständig"
                                                       : "die Datei ist kein Spielstand von VERO-Tolvarin");

    // The check line ends the file; everything before it is what it covers.
    const std::size_t pruefung = text.rfind(std::string("\n") + PRUEFZEILE);
    if (pruefung == std::string::npos || !text.ends_with("\n"))
        throw Spielstandfehler("die Datei ist unvollständig");
    // inhalt keeps the newline in front of the check line, matching what the writer summed.
    const std::string inhalt = text.substr(0, pruefung + 1);
    // The rest must be eight hex digits plus a newline, nine characters; anything shorter is read
    // as a cut-off file.
    const std::string summe = text.substr(pruefung + 1 + std::string(PRUEFZEILE).size());
    if (summe != Hex(Pruefsumme(inhalt)) + "\n")
        throw Spielstandfehler(summe.size() < 9 ? "die Datei ist unvollständig" : "die Datei ist beschädigt");

    std::map<std::string, std::string> eintraege;
    // Lines are read after the header. An empty line has no '=' and is refused as damaged.
    std::stringstream strom(inhalt.substr(kopf.size()));
    std::string zeile;
    bool versionGelesen = false;
    while (std::getline(strom, zeile)) {
        // The first '=' splits the line, so a value may itself contain '='.
        const auto gleich = zeile.find('=');
        if (gleich == std::string::npos)
            throw Spielstandfehler("die Datei ist beschädigt");
        const std::string name = zeile.substr(0, gleich);
        const std::string wert = zeile.substr(gleich + 1);
        if (!versionGelesen) {
            // The version comes first, so that a newer format is named as such.
            const auto version = GanzzahlLesen(wert);
            if (name != "Version" || !version)
                throw Spielstandfehler("die Datei ist beschädigt");
            if (*version != SPIELSTAND_VERSION)
                throw Spielstandfehler(*version > SPIELSTAND_VERSION
                                           ? "die Datei stammt von einer neueren Version von VERO-Tolvarin"
                                           : "die Datei hat ein unbekanntes Format");
            versionGelesen = true;
            continue;
        }
        // Unknown and repeated names are refused. The order of the lines after Version is not
        // checked, since the map sorts them anyway.
        if (std::find(NAMEN.begin(), NAMEN.end(), name) == NAMEN.end() || !eintraege.emplace(name, wert).second)
            throw Spielstandfehler("die Datei ist beschädigt");
    }
    // With membership and uniqueness already checked, an equal count means every name is present.
    if (!versionGelesen || eintraege.size() != NAMEN.size())
        throw Spielstandfehler("die Datei ist unvollständig");
    const Werte w(std::move(eintraege));

    Tischzustand t;
    t.SpielNr = static_cast<std::int32_t>(w.Zahl("SpielNr", 1, 2147483647));
    const auto punkte = w.Liste("Punkte", 0, 2147483647, 2);
    t.Gesamtpunkte[1] = static_cast<std::int32_t>(punkte[0]);
    t.Gesamtpunkte[2] = static_cast<std::int32_t>(punkte[1]);
    t.Vorhand = static_cast<std::int16_t>(w.Zahl("Vorhand", 1, 2));
    // Geber is not stored; it is always the other player of Vorhand.
    t.Geber = static_cast<std::int16_t>(3 - t.Vorhand);
    t.AmZug = static_cast<std::int16_t>(w.Zahl("AmZug", 1, 2));
    t.Trumpf = static_cast<std::int16_t>(w.Zahl("Trumpf", 1, GRAND));
    t.Einst.Staerke = static_cast<std::int16_t>(w.Zahl("Staerke", ANFAENGER, MEISTER));
    t.Einst.Rueckseite = static_cast<std::int16_t>(w.Zahl("Rueckseite", 1, 8));
    t.StichNr = static_cast<std::int16_t>(w.Zahl("StichNr", 0, 15));
    const auto stiche = w.Liste("Stiche", 0, 16, 2);
    const auto augen = w.Liste("StichAugen", 0, 120, 2);
    const auto letzter = w.Liste("LetzterStich", 0, ANZAHL_KARTEN, 2);
    for (int i = 1; i <= 2; ++i) {
        t.Stiche[i] = static_cast<std::int16_t>(stiche[static_cast<std::size_t>(i - 1)]);
        t.StichAugen[i] = static_cast<std::int16_t>(augen[static_cast<std::size_t>(i - 1)]);
        t.LetzterStich[i] = static_cast<std::int16_t>(letzter[static_cast<std::size_t>(i - 1)]);
    }
    t.LetzterAusspieler = static_cast<std::int16_t>(w.Zahl("LetzterAusspieler", 0, 2));
    t.LetzterStichGewinner = static_cast<std::int16_t>(w.Zahl("LetzterStichGewinner", 0, 2));
    // LetzterStichNr is not stored either and is taken as equal to StichNr.
    t.LetzterStichNr = t.StichNr;

    const auto karten = w.Liste("KartenNr", 1, ANZAHL_KARTEN, ANZAHL_KARTEN);
    const auto status = w.Liste("KartenStatus", 1, 4, ANZAHL_KARTEN);
    const auto lage = w.Liste("GeseheneLage", 0, 2, ANZAHL_KARTEN);
    for (int slot = 1; slot <= ANZAHL_KARTEN; ++slot) {
        const auto i = static_cast<std::size_t>(slot - 1);
        t.KartenNr[slot] = static_cast<std::int16_t>(karten[i]);
        t.KartenStatus[slot] = static_cast<Status>(status[i]);
        t.GeseheneLage[slot] = static_cast<std::int16_t>(lage[i]);
    }
    const int stichKarte = static_cast<int>(w.Zahl("StichKarte", 0, ANZAHL_KARTEN));
    // Exactly the slot named by StichKarte may be ImStich; with StichKarte 0, no slot may be.
    for (int slot = 1; slot <= ANZAHL_KARTEN; ++slot)
        if ((t.KartenStatus[slot] == Status::ImStich) != (slot == stichKarte))
            throw Spielstandfehler("der Tisch ist nicht stimmig (Karte im Stich)");
    t.StichKarten[1] = static_cast<std::int16_t>(stichKarte);

    // Owners and card values follow from the slots; with a duplicate card the
    // checks below refuse the table before anything relies on them.
    StellungAbleiten(t);
    const auto angespielt = static_cast<std::int16_t>(w.Zahl("AngespielteFarbe", 0, 5));
    const auto ausspieler = static_cast<std::int16_t>(w.Zahl("Ausspieler", 0, 2));
    const bool oben = w.Zahl("LetzteKarteOben", 0, 1) == 1;
    // When a card is out, the stored lead colour, leader and top flag must agree with what
    // StellungAbleiten derived. The flag must be set exactly when the slot lies above
    // ANZAHL_STAPEL. Between tricks, the stored values are taken as they are.
    if (stichKarte != 0 && (angespielt != t.AngespielteFarbe || ausspieler != t.Ausspieler ||
                            oben != (stichKarte > ANZAHL_STAPEL)))
        throw Spielstandfehler("der Tisch ist nicht stimmig (Karte im Stich)");
    t.AngespielteFarbe = angespielt;
    t.Ausspieler = ausspieler;
    t.LetzteKarteOben = oben;
    // This runs last, once every field it reads has been filled.
    SpielPruefen(t, stichKarte);
    // The phase is set only on a table that passed every check.
    t.Phase = Spielphase::Spiel;
    return t;
}

// Only the game fields are copied; every other field of t keeps its value.
void SpielstandUebernehmen(const Tischzustand& s, Tischzustand& t)
{
    t.KartenNr = s.KartenNr;
    t.KartenStatus = s.KartenStatus;
    t.Besitzer = s.Besitzer;
    t.Farbe = s.Farbe;
    t.Rangwert = s.Rangwert;
    t.Augenwert = s.Augenwert;
    t.GeseheneLage = s.GeseheneLage;
    t.KartenImStich = s.KartenImStich;
    t.StichKarten = s.StichKarten;
    t.AngespielteFarbe = s.AngespielteFarbe;
    t.Ausspieler = s.Ausspieler;
    t.LetzteKarteOben = s.LetzteKarteOben;
    t.StichNr = s.StichNr;
    t.LetzterStich = s.LetzterStich;
    t.LetzterAusspieler = s.LetzterAusspieler;
    t.LetzterStichGewinner = s.LetzterStichGewinner;
    t.LetzterStichNr = s.LetzterStichNr;
    t.Vorhand = s.Vorhand;
    t.Geber = s.Geber;
    t.AmZug = s.AmZug;
    t.Trumpf = s.Trumpf;
    t.StichAugen = s.StichAugen;
    t.Stiche = s.Stiche;
    t.SpielNr = s.SpielNr;
    t.Gesamtpunkte = s.Gesamtpunkte;
    t.Einst.Staerke = s.Einst.Staerke;
    // A back drawn for this game stays its back; a chosen back is the player's setting.
    if (t.Einst.RuecksZufall)
        t.Einst.Rueckseite = s.Einst.Rueckseite;
}
