/*
 * Fills the table's text arrays from constant lists and chooses number words and strength names
 * from them; the Tischzustand constructor calls TexteFuellen before any lookup.
 */
#include "Texte.h"

#include "Tischzustand.h"

#include <array>

namespace {
constexpr std::array<const char*, 10> SPIELNAMEN{
    "Karo", "Herz", "Pik", "Kreuz", "Grand", "Schellen", "Rot", "Grün", "Eicheln", "Grand"};
constexpr std::array<const char*, 15> ZAHLWOERTER{
    "einen", "einem", "zwei", "drei", "vier", "fünf", "sechs", "sieben",
    "acht", "neun", "zehn", "elf", "zwölf", "dreizehn", "vieren"};
constexpr std::array<const char*, 10> KLANGNAMEN{
    "Karo", "Herz", "Pik", "Kreuz", "Grand", "Schellen", "Rot", "Gruen", "Eicheln", "Buben"};
}  // namespace

void TexteFuellen(Tischzustand& t)
{
    // Both 1-based tables take list entry i - 1, so Spielname[10] reads "Grand" where
    // Klangname[10] reads "Buben".
    for (int i = 1; i <= 10; ++i) {
        t.Spielname[i] = SPIELNAMEN[static_cast<std::size_t>(i - 1)];
        t.Klangname[i] = KLANGNAMEN[static_cast<std::size_t>(i - 1)];
    }
    for (int i = 0; i <= 14; ++i)
        t.Zahlwort[i] = ZAHLWOERTER[static_cast<std::size_t>(i)];
}

const std::string& ZahlwortWaehlen(const Tischzustand& t, int n, bool mit)
{
    // Other counts index the list as they are: n = 3 gives "drei", and 4 after ohne gives "vier".
    int k = n;
    if (!mit && n == 1)
        k = 0;
    if (mit && n == 4)
        k = 14;
    return t.Zahlwort[k];
}

const char* Staerkename(int staerke)
{
    static constexpr std::array<const char*, 4> NAMEN{"Anfänger", "Einsteiger", "Profi", "Meister"};
    return NAMEN[static_cast<std::size_t>(StaerkeGueltig(staerke))];
}
