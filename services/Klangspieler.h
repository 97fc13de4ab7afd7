#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

class QAudioSink;
class QIODevice;

// Plays the program's sound files: one WAV file per sound name in the folder
// "Stimmen" beside the program (in the installed game: in its data
// directory). A sound replaces the one playing once that one's beginning has
// been heard. A missing or unreadable file leaves the moment silent.
//
// The sounds are read into memory once and played through one output stream
// that stays open: each sound is handed to the sound server whole, so it plays
// on while the window's thread sleeps (Verzoegern), and a new sound never
// waits for a stream to open.
class Klangspieler : public QObject {
    Q_OBJECT

public:
    // What the output plays: 16-bit mono samples at this rate, as the
    // program's sound files are.
    static constexpr int Abtastrate = 22050;

    explicit Klangspieler(QObject* parent = nullptr);
    ~Klangspieler() override;

    // Opens the output and reads the sound files ahead, so that the first
    // sound starts at once. Abspielen does it itself when it is still to do.
    void Vorbereiten();

    // Returns at once while the sound plays on; with warten, returns when it
    // has been heard to its end, without handling the user's input meanwhile.
    void Abspielen(const QString& name, bool warten);

    // The file of a sound name, or empty when there is none.
    static QString Datei(const QString& name);

    // The samples of a WAV file as the output plays them (see Abtastrate);
    // empty when the file is missing or is not 8- or 16-bit PCM.
    static QByteArray Laden(const QString& datei);

private:
    QByteArray Klang(const QString& name);
    void Starten();

    bool vorbereitet_ = false;
    QAudioSink* senke_ = nullptr;   // the output stream; none without a device
    QIODevice* strom_ = nullptr;    // what it plays, written to
    QByteArray stille_;             // follows every sound
    // Where the sound server stands, in ms of uhr_: when it reaches the
    // current sound, and when it has played all it was given.
    QElapsedTimer uhr_;
    QByteArray aktuell_;
    qint64 anfang_ = 0;
    qint64 freiAb_ = 0;
    QTimer ruhe_;
    QHash<QString, QByteArray> klaenge_;
};
