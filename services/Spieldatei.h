#pragma once

#include "Spielstand.h"

#include <QString>

// The running game in a file beside the per-user settings file. A write goes
// to a temporary file that replaces the old one only once it is complete and
// on disk, so a crash or power loss while saving leaves the previous game.
class Spieldatei : public Spielablage {
public:
    // The file beside the settings of the program (follows QSettings' path).
    Spieldatei();
    // A file of its own, for tests.
    explicit Spieldatei(const QString& pfad);

    std::optional<std::string> Lesen() override;
    bool Schreiben(const std::string& text) override;
    void Loeschen() override;
    void Beiseitelegen() override;

    QString Pfad() const;

private:
    QString pfad_;
};
