#pragma once

// Where the game's card pictures, fonts and sounds come from, read from their
// own metadata for the about box: nothing here is written down a second time.
//   cards   the origin files the card generators write at build time
//           ("Kartenherkunft.json", one JSON array of decks)
//   fonts   the name table of the font file the program really draws with
//   sounds  "Herkunft.txt" beside the sounds, written by tools/klaenge/erzeugen.sh

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class QFont;

// One card deck of Debian's kdegames-card-data and what the game uses it for.
struct Deckherkunft {
    QString ordner;          // its folder below carddecks/
    QString name;
    QStringList verwendung;  // every use, also from several origin files
    QStringList urheber;
    QString rechte;          // the rights statement of its SVG
    QStringList copyright;   // from the package's copyright file
    QString lizenz;          // the licence's short name there, e.g. "GPL-2+"
    QString lizenztext;
    QString svgLizenz;       // the licence its SVG names, a URL
    QString hinweis;         // a notice that must accompany the work
};

// The decks of the given origin files, one entry per deck folder in the order
// of first mention; a missing or unreadable file adds nothing.
QList<Deckherkunft> DeckherkunftLesen(const QStringList& dateien);

// A licence short name of the copyright format in words, e.g. "GPL-2+" as
// "GNU General Public License, Version 2 oder später"; an unknown one as it is.
QString LizenzName(const QString& kurz);

// The font file behind a font as the program asks for it.
struct Schriftherkunft {
    QString familie;     // the family actually drawn with (a substitute when the font is missing)
    QString stil;
    QString version;
    QString copyright;
    QString lizenz;      // the licence description (name 13)
    QString lizenzUrl;   // the licence's address (name 14)
    bool gefunden = false;  // false when the font file has no name table to read
};
Schriftherkunft SchriftherkunftLesen(const QFont& schrift);

// One string of an OpenType name table by its name id: German, then English,
// then any other Unicode or Macintosh entry; empty when there is none.
QString NamensEintrag(const QByteArray& tabelle, int nameId);

// The "Name=Wert" lines of a sound origin file, in order; comments and empty
// lines are passed over.
QList<std::pair<QString, QString>> KlangherkunftLesen(const QString& datei);
