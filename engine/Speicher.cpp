/*
 * Stored values are text, and ZahlLesen trims blanks, drops one leading plus sign and accepts only
 * a complete decimal that fits the target type. PartieLesen reads every match key through
 * NichtNegativ, and PartieSchreiben writes the four keys back as decimal text.
 */
#include "Speicher.h"

#include "Tischzustand.h"

#include <charconv>
#include <limits>

std::optional<std::string> ArbeitsSpeicher::Lesen(const std::string& schluessel) const
{
    const auto it = werte_.find(schluessel);
    if (it == werte_.end())
        return std::nullopt;
    return it->second;
}

void ArbeitsSpeicher::Schreiben(const std::string& schluessel, const std::string& text)
{
    // A key written twice keeps only its last value but appears twice in the write order.
    werte_[schluessel] = text;
    folge_.push_back(schluessel);
}

namespace {
std::string_view OhneRand(std::string_view text)
{
    const auto anfang = text.find_first_not_of(" \t\r\n");
    // A text of only blanks trims to empty, which ZahlLesen then rejects.
    if (anfang == std::string_view::npos)
        return {};
    const auto ende = text.find_last_not_of(" \t\r\n");
    return text.substr(anfang, ende - anfang + 1);
}

template <typename Zahl>
std::optional<Zahl> ZahlLesen(const std::string& text)
{
    std::string_view kern = OhneRand(text);
    if (!kern.empty() && kern.front() == '+')
        kern.remove_prefix(1);
    long long wert = 0;
    const auto [ende, fehler] = std::from_chars(kern.data(), kern.data() + kern.size(), wert);
    // Trailing characters, an empty text and numbers too large for long long all fail here: "12a"
    // stops early, and "+" leaves nothing to parse.
    if (kern.empty() || fehler != std::errc{} || ende != kern.data() + kern.size())
        return std::nullopt;
    // 40000 fails for std::int16_t here rather than wrapping.
    if (wert < std::numeric_limits<Zahl>::min() || wert > std::numeric_limits<Zahl>::max())
        return std::nullopt;
    return static_cast<Zahl>(wert);
}

std::int32_t NichtNegativ(const Speicher& speicher, const std::string& schluessel)
{
    const auto text = speicher.Lesen(schluessel);
    const auto wert = text ? GanzzahlLesen(*text) : std::nullopt;
    // Negative, zero, missing and unreadable values all become 0.
    return wert && *wert > 0 ? *wert : 0;
}
}  // namespace

std::optional<std::int32_t> GanzzahlLesen(const std::string& text) { return ZahlLesen<std::int32_t>(text); }
std::optional<std::int16_t> KurzzahlLesen(const std::string& text) { return ZahlLesen<std::int16_t>(text); }

GespeichertePartie PartieLesen(const Speicher& speicher)
{
    GespeichertePartie partie;
    partie.Punkte1 = NichtNegativ(speicher, "Punkte1");
    partie.Punkte2 = NichtNegativ(speicher, "Punkte2");
    partie.SpielNr = NichtNegativ(speicher, "SpielNr");
    const std::int32_t vorhand = NichtNegativ(speicher, "Vorhand");
    // Any other stored Vorhand reads as 0.
    partie.Vorhand = static_cast<std::int16_t>(vorhand == 1 || vorhand == 2 ? vorhand : 0);
    return partie;
}

void PartieSchreiben(const Tischzustand& t, Speicher& speicher)
{
    speicher.Schreiben("Punkte1", std::to_string(t.Gesamtpunkte[1]));
    speicher.Schreiben("Punkte2", std::to_string(t.Gesamtpunkte[2]));
    speicher.Schreiben("SpielNr", std::to_string(t.SpielNr));
    speicher.Schreiben("Vorhand", std::to_string(t.Vorhand));
}
