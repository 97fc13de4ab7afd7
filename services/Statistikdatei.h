#pragma once

#include "Speicher.h"
#include "Statistik.h"

#include <QSettings>
#include <QString>

// The statistics file of the user: "Statistik.conf" in the folder of the
// settings file (~/.config/VERO-Tolvarin/ on Linux), an INI file of its own, so
// that deleting the settings keeps the statistics and the other way round.
// QSettings writes it whole into a temporary file and renames that, so a crash
// while writing leaves the last complete state.
class Statistikdatei : public Speicher {
public:
    static constexpr const char* Dateiname = "Statistik.conf";

    // The file beside the settings of the user (as QSettings::setPath places them).
    Statistikdatei();
    explicit Statistikdatei(const QString& pfad);

    std::optional<std::string> Lesen(const std::string& schluessel) const override;
    void Schreiben(const std::string& schluessel, const std::string& text) override;

    Statistik Laden() const;
    // Writes the whole statistics anew; false when the file cannot be written.
    bool Speichern(const Statistik& statistik);
    QString Pfad() const { return datei_.fileName(); }

    // Where the file of the user lies.
    static QString StandardPfad();

private:
    mutable QSettings datei_;
};
