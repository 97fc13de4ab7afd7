#pragma once

// The origin of the card decks the build takes from Debian's kdegames-card-data:
// for the about box of the game, which lists the name, authors and licence of
// every deck it shows. The facts come from the decks' own metadata:
//   index.desktop       the deck's name (German if given) and its author
//   the SVG's metadata  creator, rights and licence, where the deck has them
//   the package's copyright file (machine-readable, in doc/ beside carddecks/)
//                       copyright holders, licence, licence text and notes
// The generators write one JSON array of entries (see Eintrag) beside their output.

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace Kartenherkunft {

// The name of the file both generators write.
inline constexpr const char* Datei = "Kartenherkunft.json";

// One paragraph of a machine-readable Debian copyright file.
struct Absatz {
    QStringList dateien;    // "Files:" patterns
    QStringList copyright;  // "Copyright:" lines
    QString lizenz;         // the licence's short name, first line of "License:"
    QString lizenztext;     // the rest of "License:", if the paragraph gives it
    QString kommentar;      // "Comment:"
};

// The package's copyright file (Debian's copyright format 1.0).
class Copyright {
public:
    // False when the file is missing or unreadable; then nothing matches.
    bool Lesen(const QString& pfad);
    // The paragraph for a file path of the package, e.g. "carddecks/svg-penguins/penguins.svgz":
    // the last one whose patterns match it, as the format says; nullptr when none does.
    const Absatz* Fuer(const QString& pfad) const;
    // The text of a licence by its short name: a stand-alone "License:" paragraph, else
    // the first file paragraph that carries the text.
    QString Lizenztext(const QString& lizenz) const;

private:
    QList<Absatz> absaetze_;
    QList<Absatz> lizenzen_;
};

// The copyright file of the package that holds a deck folder ("…/carddecks/svg-x").
QString CopyrightDatei(const QString& deckordner);

// One deck as an entry of the JSON file:
//   ordner       the deck's folder below carddecks/, e.g. "svg-xskat-french"
//   name         its name (German if index.desktop gives one)
//   verwendung   what the game uses it for, one or more German phrases
//   urheber      authors from index.desktop and the SVG's creator
//   rechte       the SVG's rights statement
//   copyright    the copyright lines of its paragraph in the copyright file
//   lizenz       the licence's short name there, e.g. "GPL-2+"
//   lizenztext   that licence's text from the copyright file
//   svgLizenz    the licence the SVG itself names (a URL), if any
//   hinweis      the paragraph's comment (a notice that must accompany the work)
QJsonObject Eintrag(const QString& deckordner, const QByteArray& svg, const Copyright& copyright,
                    const QStringList& verwendung);

// Writes the entries; false when the file cannot be written.
bool Schreiben(const QJsonArray& eintraege, const QString& pfad);

}  // namespace Kartenherkunft
