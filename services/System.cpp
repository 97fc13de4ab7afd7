#include "System.h"

#include <QCoreApplication>
#include <QDir>

std::string SystemVerzeichnis()
{
    // An installed game keeps its data in share/vero-tolvarin next to its bin/
    // directory, wherever it was installed; otherwise the configured place.
    if (QCoreApplication::instance()) {
        const QDir daneben(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/vero-tolvarin"));
        if (daneben.exists())
            return MitTrenner(daneben.absolutePath().toStdString());
    }
    return MitTrenner(VERO_DATENVERZEICHNIS);
}

std::string MitTrenner(std::string verzeichnis)
{
    if (verzeichnis.empty() || verzeichnis.back() != '/')
        verzeichnis += '/';
    return verzeichnis;
}
