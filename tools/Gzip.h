#pragma once

// Reading and writing the gzip-compressed vector sources of the build-time
// generators. A plain file is read as it is (gzread passes it through).

#include <QByteArray>
#include <QFile>
#include <QString>

#include <zlib.h>

// The text of a file, unpacked when it is gzip-compressed; empty when unreadable.
inline QByteArray GzipLesen(const QString& pfad)
{
    QByteArray text;
    gzFile datei = gzopen(QFile::encodeName(pfad).constData(), "rb");
    if (!datei)
        return text;
    char puffer[1 << 16];
    int gelesen = 0;
    while ((gelesen = gzread(datei, puffer, sizeof puffer)) > 0)
        text.append(puffer, gelesen);
    const bool fehler = gelesen < 0;
    gzclose(datei);
    return fehler ? QByteArray() : text;
}

// Writes text gzip-compressed; false when the file could not be written whole.
inline bool GzipSchreiben(const QByteArray& text, const QString& pfad)
{
    gzFile datei = gzopen(QFile::encodeName(pfad).constData(), "wb9");
    if (!datei)
        return false;
    const bool ganz = gzwrite(datei, text.constData(), static_cast<unsigned>(text.size())) == text.size();
    return gzclose(datei) == Z_OK && ganz;
}
