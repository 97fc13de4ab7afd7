#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// The decks a player can choose: the two decks of Kartensatz (French and
// German, from their face files) and the further decks that vero-kartendecks
// makes at build time in the folder "Kartendecks" beside the face files:
//   Kartendecks.txt     the further decks in the order they are offered, one a
//                       line: id, a tab, the name the chooser shows
//   <id>.svgz           the vector faces of the deck (32 elements, each with
//                       its card area marked, see Kartenzeichnung.h)
//   <id>.png            its preview, also KARTVEROGF.png and KARTVEROGD.png
//                       for the two decks of Kartensatz
// A further deck is French-suited; the setting "Kartendeck" holds its id.
struct Kartendeck {
    int satz = 1;      // Kartensatz: 1 French, 2 German; 1 for every further deck
    QString kennung;   // the value of "Kartendeck"; empty for the two decks of Kartensatz
    QString name;      // the chooser's caption of a further deck
    QString quelle;    // the vector faces of a further deck
    QString vorschau;  // the preview picture; empty when none was found
};

namespace Kartendecks {

inline constexpr const char* Ordner = "Kartendecks";
inline constexpr const char* Liste = "Kartendecks.txt";
// The French deck in tournament colours: Kreuz black, Pik green, Herz red, Karo orange.
inline constexpr const char* Vierfarbig = "vierfarbig";

// A preview shows one card of each suit side by side, overlapping, each at
// this size in layout units: Kreuz Bube, Pik Dame, Herz Ass, Karo Zehn. The
// picture is drawn at twice its size for sharp screens.
inline constexpr int Vorschaukarten[4] = {32, 18, 14, 6};
inline constexpr QSize VorschauKarte{24, 35};
inline constexpr int VorschauVersatz = 12;
inline constexpr int VorschauFaktor = 2;
QSize Vorschaugroesse();

// An id is what the generator makes of a deck's folder name: lower-case
// letters, digits and hyphens, at most 40 characters.
bool GueltigeKennung(const QString& kennung);

// The folders searched, in this order: "Kartendecks" in the working directory,
// then in the system directory (which ends with "/").
QStringList Orte(const QString& arbeitsverzeichnis, const QString& systemverzeichnis);

// The chooser's decks: French, German, then the further decks listed in the
// first folder that has a list, those whose faces are there.
QList<Kartendeck> Finden(const QStringList& orte);

}  // namespace Kartendecks
