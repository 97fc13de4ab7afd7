#pragma once

#include <array>
#include <cstdint>

// Card numbers 1..32: suit floor((n - 1) / 7) + 1, rank index n - 7 * suit + 7.
// Suits 1..4 are Karo, Herz, Pik, Kreuz (Schellen, Rot, Gruen, Eicheln); suit 5
// holds the four jacks. Slots 1..16 are the bottom layer, 17..32 the top layer;
// stack k is slot k under slot k + 16.

inline constexpr int MENSCH = 1;
inline constexpr int COMPUTER = 2;

inline constexpr int KARO = 1;
inline constexpr int HERZ = 2;
inline constexpr int PIK = 3;
inline constexpr int KREUZ = 4;
inline constexpr int BUBEN = 5;  // suit of the jacks before trump is fixed
inline constexpr int GRAND = 5;  // trump number of a Grand

inline constexpr int ANZAHL_KARTEN = 32;
inline constexpr int ANZAHL_STAPEL = 16;

// Rangwert constants: distinct powers of two, so a sum names a set of cards.
inline constexpr int SIEBEN = 1;
inline constexpr int ACHT = 2;
inline constexpr int NEUN = 4;
inline constexpr int DAME = 8;
inline constexpr int KOENIG = 16;
inline constexpr int ZEHN = 32;
inline constexpr int ASS = 64;
inline constexpr int KARO_BUBE = 128;
inline constexpr int HERZ_BUBE = 256;
inline constexpr int PIK_BUBE = 512;
inline constexpr int KREUZ_BUBE = 1024;

enum class Status : std::int8_t { Verdeckt = 1, Offen = 2, ImStich = 3, Genommen = 4 };

constexpr int FarbeVonKarte(int n) { return (n - 1) / 7 + 1; }
constexpr int RangVonKarte(int n) { return n - 7 * FarbeVonKarte(n) + 7; }

inline constexpr std::array<int, 7> RANGWERT_FARBE{1, 2, 4, 8, 16, 32, 64};
inline constexpr std::array<int, 7> AUGEN_FARBE{0, 0, 0, 3, 4, 10, 11};
inline constexpr std::array<int, 4> RANGWERT_BUBE{128, 256, 512, 1024};
inline constexpr int AUGEN_BUBE = 2;

constexpr int RangwertVonKarte(int n)
{
    const int r = RangVonKarte(n);
    return FarbeVonKarte(n) == BUBEN ? RANGWERT_BUBE[r - 1] : RANGWERT_FARBE[r - 1];
}

constexpr int AugenVonKarte(int n)
{
    return FarbeVonKarte(n) == BUBEN ? AUGEN_BUBE : AUGEN_FARBE[RangVonKarte(n) - 1];
}

constexpr int SummeAllerAugen()
{
    int summe = 0;
    for (int n = 1; n <= ANZAHL_KARTEN; ++n)
        summe += AugenVonKarte(n);
    return summe;
}

static_assert(SummeAllerAugen() == 120, "the deck carries 120 card points");
static_assert(FarbeVonKarte(28) == KREUZ && RangVonKarte(28) == 7);
static_assert(FarbeVonKarte(29) == BUBEN && RangwertVonKarte(29) == KARO_BUBE);
static_assert(RangwertVonKarte(32) == KREUZ_BUBE && AugenVonKarte(32) == 2);
static_assert(RangwertVonKarte(7) == ASS && AugenVonKarte(6) == 10);

constexpr bool IstObereLage(int slot) { return slot > ANZAHL_STAPEL; }
