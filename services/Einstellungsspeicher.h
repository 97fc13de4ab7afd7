#pragma once

#include "Speicher.h"

#include <QSettings>
#include <QString>

// The per-user settings store on QSettings: organisation and application
// "VERO-Tolvarin", group "Settings". On Linux this is the text file
// ~/.config/VERO-Tolvarin/VERO-Tolvarin.conf (or below $XDG_CONFIG_HOME).
class Einstellungsspeicher : public Speicher {
public:
    static constexpr const char* Organisation = "VERO-Tolvarin";
    static constexpr const char* Anwendung = "VERO-Tolvarin";
    static constexpr const char* Abschnitt = "Settings";

    Einstellungsspeicher();
    // A store in the given INI file instead of the user's (for tools and tests).
    explicit Einstellungsspeicher(const QString& inidatei);

    std::optional<std::string> Lesen(const std::string& schluessel) const override;
    void Schreiben(const std::string& schluessel, const std::string& text) override;

    // Writes pending changes to disk; false when the store cannot be written.
    bool Sichern();
    QString Dateiname() const { return einstellungen_.fileName(); }

private:
    mutable QSettings einstellungen_;
};
