#pragma once

#include <QObject>
#include <QString>

class QSoundEffect;

// Plays the program's sound files: one WAV file per sound name in the folder
// "Stimmen" beside the program (in the installed game: in its data
// directory). A sound replaces the one playing. A missing or unreadable file
// leaves the moment silent.
class Klangspieler : public QObject {
    Q_OBJECT

public:
    explicit Klangspieler(QObject* parent = nullptr);

    // Returns at once while the sound plays on; with warten, returns when it
    // has ended, without handling the user's input meanwhile.
    void Abspielen(const QString& name, bool warten);

    // The file of a sound name, or empty when there is none.
    static QString Datei(const QString& name);

private:
    QSoundEffect* effekt_ = nullptr;
};
