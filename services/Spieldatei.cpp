/*
 * Keeps the running game in one text file, either at a given path or beside the per-user settings
 * file. Lesen tells three cases apart: no file, a file that cannot be opened (an empty text), and
 * the content cut off one byte past the limit. Schreiben goes through QSaveFile, and Beiseitelegen
 * moves a damaged file aside in place of any earlier copy.
 */
#include "Spieldatei.h"

#include "Einstellungsspeicher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

Spieldatei::Spieldatei() = default;

Spieldatei::Spieldatei(const QString& pfad) : pfad_(pfad) {}

QString Spieldatei::Pfad() const
{
    if (!pfad_.isEmpty())
        return pfad_;
    // Asked each time: the settings' location may be set after this object is made.
    const QSettings einstellungen(QSettings::NativeFormat, QSettings::UserScope,
                                  QString::fromLatin1(Einstellungsspeicher::Organisation),
                                  QString::fromLatin1(Einstellungsspeicher::Anwendung));
    return QFileInfo(einstellungen.fileName()).absolutePath() + QStringLiteral("/LaufendesSpiel.txt");
}

std::optional<std::string> Spieldatei::Lesen()
{
    QFile datei(Pfad());
    if (!datei.exists())
        return std::nullopt;
    if (!datei.open(QIODevice::ReadOnly))
        return std::string();  // there, but unreadable: refused like a damaged file
    // One byte past the limit is enough to refuse it.
    const QByteArray inhalt = datei.read(static_cast<qint64>(SPIELSTAND_HOECHSTENS_BYTES) + 1);
    return inhalt.toStdString();
}

bool Spieldatei::Schreiben(const std::string& text)
{
    const QString pfad = Pfad();
    // The folder is made first, since the settings folder may not exist yet on a first run.
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return false;
    if (datei.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        datei.cancelWriting();
        // After cancelWriting, commit writes nothing, so the previous game stays and the temporary
        // file goes.
        datei.commit();
        return false;
    }
    return datei.commit();
}

void Spieldatei::Loeschen() { QFile::remove(Pfad()); }

void Spieldatei::Beiseitelegen()
{
    const QString pfad = Pfad();
    const QString beiseite = QFileInfo(pfad).absolutePath() + QStringLiteral("/LaufendesSpiel.beschaedigt.txt");
    // The old copy is removed first, because QFile::rename fails when its target exists; if
    // renaming still fails, the file is deleted.
    QFile::remove(beiseite);
    if (!QFile::rename(pfad, beiseite))
        QFile::remove(pfad);
}
