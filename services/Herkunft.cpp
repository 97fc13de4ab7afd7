/*
 * Gathers credits from three sources: JSON origin files of card decks, the OpenType name table of
 * the font in use, and Name=Wert lines of a sound origin file. DeckherkunftLesen merges decks
 * across files by folder. LizenzName spells out short licence names. SchriftherkunftLesen pulls
 * several name-table entries through NamensEintrag, which reads big-endian fields with Wort.
 * Unreadable files and malformed entries are skipped rather than reported.
 */
#include "Herkunft.h"

#include <QFile>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRawFont>

#include <algorithm>

namespace {

// Keeps only the elements that are non-empty strings; a value that is not an array gives an empty
// list.
QStringList Liste(const QJsonValue& wert)
{
    QStringList liste;
    for (const QJsonValue& v : wert.toArray())
        if (!v.toString().isEmpty())
            liste << v.toString();
    return liste;
}

// Big-endian fields of a font table.
quint16 Wort(const QByteArray& d, qsizetype i)
{
    // The caller must ensure that i + 1 lies inside d.
    return quint16(uchar(d[i]) << 8 | uchar(d[i + 1]));
}

}  // namespace

QList<Deckherkunft> DeckherkunftLesen(const QStringList& dateien)
{
    QList<Deckherkunft> decks;
    for (const QString& pfad : dateien) {
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly))
            continue;
        // Content that is not a JSON array yields an empty array, so such a file adds nothing.
        for (const QJsonValue& wert : QJsonDocument::fromJson(datei.readAll()).array()) {
            const QJsonObject o = wert.toObject();
            const QString ordner = o.value(QStringLiteral("ordner")).toString();
            if (ordner.isEmpty())
                continue;
            auto vorhanden = std::find_if(decks.begin(), decks.end(), [&](const Deckherkunft& d) { return d.ordner == ordner; });
            // A folder seen before only adds the uses it lacks; all its other fields keep the
            // values of its first mention.
            if (vorhanden != decks.end()) {
                for (const QString& v : Liste(o.value(QStringLiteral("verwendung"))))
                    if (!vorhanden->verwendung.contains(v))
                        vorhanden->verwendung << v;
                continue;
            }
            Deckherkunft deck;
            deck.ordner = ordner;
            deck.name = o.value(QStringLiteral("name")).toString();
            deck.verwendung = Liste(o.value(QStringLiteral("verwendung")));
            deck.urheber = Liste(o.value(QStringLiteral("urheber")));
            deck.rechte = o.value(QStringLiteral("rechte")).toString();
            deck.copyright = Liste(o.value(QStringLiteral("copyright")));
            deck.lizenz = o.value(QStringLiteral("lizenz")).toString();
            deck.lizenztext = o.value(QStringLiteral("lizenztext")).toString();
            deck.svgLizenz = o.value(QStringLiteral("svgLizenz")).toString();
            deck.hinweis = o.value(QStringLiteral("hinweis")).toString();
            decks << deck;
        }
    }
    return decks;
}

QString LizenzName(const QString& kurz)
{
    struct Eintrag {
        const char* kurz;
        const char* name;
    };
    static const Eintrag namen[] = {
        {"GPL", "GNU General Public License"},
        {"LGPL", "GNU Lesser General Public License"},
        {"AGPL", "GNU Affero General Public License"},
    };
    // "GPL-2+", "LGPL-2.1", "GPL-3+": name, version, "or later".
    const QString basis = kurz.section(u'-', 0, 0);
    // Everything after the first '-' is the version, e.g. "LGPL-2.1" gives basis "LGPL" and
    // version "2.1"; a trailing '+' is chopped and remembered as "oder später".
    QString version = kurz.section(u'-', 1);
    const bool spaeter = version.endsWith(u'+');
    if (spaeter)
        version.chop(1);
    // Only a known base with a version that starts with a digit is expanded; "GPL" alone or an
    // unknown base is returned unchanged.
    for (const Eintrag& e : namen)
        if (basis == QLatin1String(e.kurz) && !version.isEmpty() && version.front().isDigit()) {
            // Version 2 of the LGPL was still the "Library" licence.
            const QString name = basis == QLatin1String("LGPL") && version == QLatin1String("2")
                                     ? QStringLiteral("GNU Library General Public License")
                                     : QLatin1String(e.name);
            return QStringLiteral("%1, Version %2%3")
                .arg(name, version, spaeter ? QStringLiteral(" oder später") : QString());
        }
    return kurz;
}

QString NamensEintrag(const QByteArray& tabelle, int nameId)
{
    if (tabelle.size() < 6)
        return {};
    // The header holds the record count at offset 2 and the string-storage offset at offset 4;
    // 12-byte records follow from offset 6.
    const int anzahl = Wort(tabelle, 2);
    const int texte = Wort(tabelle, 4);
    // The best entry found: the lower the rank, the better.
    int besterRang = 100;
    QString bester;
    for (int i = 0; i < anzahl; ++i) {
        const qsizetype satz = 6 + qsizetype(i) * 12;
        // A count larger than the table can hold stops at the last whole record.
        if (satz + 12 > tabelle.size())
            break;
        const int plattform = Wort(tabelle, satz), kodierung = Wort(tabelle, satz + 2);
        const int sprache = Wort(tabelle, satz + 4), id = Wort(tabelle, satz + 6);
        const int laenge = Wort(tabelle, satz + 8), anfang = Wort(tabelle, satz + 10);
        if (id != nameId || texte + anfang + laenge > tabelle.size())
            continue;
        const QByteArray roh = tabelle.mid(texte + anfang, laenge);
        int rang;
        QString text;
        // Platforms 3 and 0 are decoded as UTF-16. On platform 3, language 0x0407 ranks 0, 0x0409
        // ranks 1, and any other language ranks 2. Platform 1 with encoding 0 is read as Latin-1
        // and ranks 3.
        if (plattform == 3 || plattform == 0) {
            // UTF-16, big-endian.
            rang = plattform == 3 && sprache == 0x0407 ? 0 : plattform == 3 && sprache == 0x0409 ? 1 : 2;
            for (qsizetype k = 0; k + 1 < roh.size(); k += 2)
                text += QChar(Wort(roh, k));
        } else if (plattform == 1 && kodierung == 0) {
            rang = 3;
            text = QString::fromLatin1(roh);
        } else {
            continue;
        }
        // The strict comparison keeps the first entry of each rank, so a later entry of equal rank
        // never replaces it.
        if (rang < besterRang) {
            besterRang = rang;
            bester = text;
        }
    }
    return bester.trimmed();
}

Schriftherkunft SchriftherkunftLesen(const QFont& schrift)
{
    Schriftherkunft herkunft;
    const QRawFont roh = QRawFont::fromFont(schrift);
    herkunft.familie = roh.isValid() ? roh.familyName() : schrift.family();
    herkunft.stil = roh.styleName();
    const QByteArray tabelle = roh.isValid() ? roh.fontTable("name") : QByteArray();
    // Without a valid raw font or name table, every entry below comes back empty.
    herkunft.gefunden = !tabelle.isEmpty();
    herkunft.version = NamensEintrag(tabelle, 5);
    herkunft.copyright = NamensEintrag(tabelle, 0);
    herkunft.lizenz = NamensEintrag(tabelle, 13);
    herkunft.lizenzUrl = NamensEintrag(tabelle, 14);
    return herkunft;
}

QList<std::pair<QString, QString>> KlangherkunftLesen(const QString& datei)
{
    QList<std::pair<QString, QString>> zeilen;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return zeilen;
    while (!f.atEnd()) {
        const QString zeile = QString::fromUtf8(f.readLine()).trimmed();
        const qsizetype gleich = zeile.indexOf(u'=');
        // Lines that start with '#', lack '=' or begin with '=' are skipped, e.g. "=x" gives
        // nothing while "a = b" gives the pair a, b.
        if (zeile.startsWith(u'#') || gleich <= 0)
            continue;
        zeilen.append({zeile.left(gleich).trimmed(), zeile.mid(gleich + 1).trimmed()});
    }
    return zeilen;
}
