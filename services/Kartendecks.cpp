/*
 * Builds the list of decks a chooser offers, and the preview size and id check that go with it.
 * Finden starts with the two decks of Kartensatz, French then German, each taking the first
 * preview found across the searched folders. It then reads the further decks from the list in the
 * first folder whose list opens. Each line gives an id and a name split at its first tab, and a
 * deck is kept only when its id is well-formed and new, its name is not empty and its vector faces
 * exist.
 */
#include "Kartendecks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace Kartendecks {

QSize Vorschaugroesse()
{
    // With the four preview cards 24 wide and offset by 12, the picture is 24 + 3 × 12 = 60 by 35
    // layout units.
    return {VorschauKarte.width() + static_cast<int>(std::size(Vorschaukarten) - 1) * VorschauVersatz, VorschauKarte.height()};
}

bool GueltigeKennung(const QString& kennung)
{
    static const QRegularExpression muster(QStringLiteral("^[a-z0-9][a-z0-9-]{0,39}$"));
    return muster.match(kennung).hasMatch();
}

QStringList Orte(const QString& arbeitsverzeichnis, const QString& systemverzeichnis)
{
    const QString ordner = QString::fromLatin1(Ordner);
    return {QDir(arbeitsverzeichnis).filePath(ordner), systemverzeichnis + ordner};
}

QList<Kartendeck> Finden(const QStringList& orte)
{
    // Both start with satz 1 and an empty id; the second becomes the German deck.
    QList<Kartendeck> decks(2);
    decks[1].satz = 2;
    const char* gesichter[2] = {"KARTVEROGF", "KARTVEROGD"};
    for (int i = 0; i < 2; ++i)
        for (const QString& ort : orte) {
            const QString bild = QDir(ort).filePath(QString::fromLatin1(gesichter[i]) + QStringLiteral(".png"));
            // The isEmpty check keeps the preview of the earliest folder.
            if (decks[i].vorschau.isEmpty() && QFileInfo(bild).isFile())
                decks[i].vorschau = bild;
        }

    for (const QString& ort : orte) {
        QFile liste(QDir(ort).filePath(QString::fromLatin1(Liste)));
        if (!liste.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        // A line that is no deck, or a deck whose faces are missing, is passed over.
        const QDir ordner(ort);
        while (!liste.atEnd()) {
            const QString zeile = QString::fromUtf8(liste.readLine()).trimmed();
            Kartendeck deck;
            // A line without a tab gives its whole text as the id and an empty name, so it is
            // passed over.
            deck.kennung = zeile.section(u'\t', 0, 0);
            deck.name = zeile.section(u'\t', 1).trimmed();
            deck.quelle = ordner.filePath(deck.kennung + QStringLiteral(".svgz"));
            // An id already taken keeps its first line; later lines with it are skipped.
            const bool doppelt = std::any_of(decks.cbegin(), decks.cend(),
                                             [&](const Kartendeck& d) { return d.kennung == deck.kennung; });
            if (!GueltigeKennung(deck.kennung) || deck.name.isEmpty() || doppelt || !QFileInfo(deck.quelle).isFile())
                continue;
            const QString bild = ordner.filePath(deck.kennung + QStringLiteral(".png"));
            if (QFileInfo(bild).isFile())
                deck.vorschau = bild;
            decks << deck;
        }
        // Only the first list that opens is read, even if none of its lines yields a deck.
        break;
    }
    return decks;
}

}  // namespace Kartendecks
