#pragma once

#include <string>

struct Tischzustand;

// Fills the name tables Spielname(1..10), Zahlwort(0..14) and Klangname(1..10).
void TexteFuellen(Tischzustand& t);

// The number word for a count n after " mit " (mit true) or " ohne ": a count of
// 1 reads "einem" after mit and "einen" after ohne, a count of 4 "vieren" after mit.
const std::string& ZahlwortWaehlen(const Tischzustand& t, int n, bool mit);

// The name of a computer strength 0..3 ("Anfänger", "Einsteiger", "Profi",
// "Meister"); any other value names Profi, as the store reads it.
const char* Staerkename(int staerke);
