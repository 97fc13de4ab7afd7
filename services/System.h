#pragma once

#include <string>

// The system-wide data directory of the installed game, where the installation
// puts the card face files; always with exactly one trailing "/".
std::string SystemVerzeichnis();

// verzeichnis with a single "/" appended unless it already ends with one.
std::string MitTrenner(std::string verzeichnis);
