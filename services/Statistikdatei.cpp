#include "Statistikdatei.h"

#include "Einstellungsspeicher.h"

#include <QFileInfo>

QString Statistikdatei::StandardPfad()
{
    const QSettings einstellungen(QSettings::NativeFormat, QSettings::UserScope,
                                  QString::fromLatin1(Einstellungsspeicher::Organisation),
                                  QString::fromLatin1(Einstellungsspeicher::Anwendung));
    return QFileInfo(einstellungen.fileName()).absolutePath() + u'/' + QString::fromLatin1(Dateiname);
}

Statistikdatei::Statistikdatei() : Statistikdatei(StandardPfad()) {}

Statistikdatei::Statistikdatei(const QString& pfad) : datei_(pfad, QSettings::IniFormat) {}

std::optional<std::string> Statistikdatei::Lesen(const std::string& schluessel) const
{
    const QVariant wert = datei_.value(QString::fromStdString(schluessel));
    // A value edited by hand into a list is no number: it reads as missing.
    if (!wert.isValid() || wert.typeId() == QMetaType::QStringList)
        return std::nullopt;
    return wert.toString().toStdString();
}

void Statistikdatei::Schreiben(const std::string& schluessel, const std::string& text)
{
    datei_.setValue(QString::fromStdString(schluessel), QString::fromStdString(text));
}

Statistik Statistikdatei::Laden() const
{
    datei_.sync();
    return StatistikLesen(*this);
}

bool Statistikdatei::Speichern(const Statistik& statistik)
{
    // Everything anew: keys of a longer chart or of an older version go.
    datei_.clear();
    StatistikSchreiben(statistik, *this);
    datei_.sync();
    // A format error stays reported from reading a damaged file, which has just been written over.
    return datei_.status() != QSettings::AccessError;
}
