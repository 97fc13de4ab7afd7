#include "System.h"

std::string SystemVerzeichnis()
{
    return MitTrenner(VERO_DATENVERZEICHNIS);
}

std::string MitTrenner(std::string verzeichnis)
{
    if (verzeichnis.empty() || verzeichnis.back() != '/')
        verzeichnis += '/';
    return verzeichnis;
}
