/*
 * Reads and writes string settings under the group named by Abschnitt, in either the per-user
 * native QSettings store or a given INI file. Writes stay pending until Sichern flushes them and
 * reports whether the store could be written.
 */
#include "Einstellungsspeicher.h"

#include <QStringList>

Einstellungsspeicher::Einstellungsspeicher()
    : einstellungen_(QSettings::NativeFormat, QSettings::UserScope, Organisation, Anwendung)
{
}

Einstellungsspeicher::Einstellungsspeicher(const QString& inidatei)
    : einstellungen_(inidatei, QSettings::IniFormat)
{
}

std::optional<std::string> Einstellungsspeicher::Lesen(const std::string& schluessel) const
{
    // Each key becomes "Abschnitt/key", so a key containing '/' reaches into a deeper QSettings
    // group.
    const QString pfad = QString::fromLatin1(Abschnitt) + u'/' + QString::fromStdString(schluessel);
    const QVariant wert = einstellungen_.value(pfad);
    if (!wert.isValid())
        return std::nullopt;
    // A hand-edited value with commas reads back as a list; keep its text.
    if (wert.typeId() == QMetaType::QStringList)
        return wert.toStringList().join(QStringLiteral(", ")).toStdString();
    return wert.toString().toStdString();
}

void Einstellungsspeicher::Schreiben(const std::string& schluessel, const std::string& text)
{
    const QString pfad = QString::fromLatin1(Abschnitt) + u'/' + QString::fromStdString(schluessel);
    einstellungen_.setValue(pfad, QString::fromStdString(text));
}

bool Einstellungsspeicher::Sichern()
{
    einstellungen_.sync();
    return einstellungen_.status() == QSettings::NoError;
}
