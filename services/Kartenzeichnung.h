#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QSvgRenderer;

// Drawing of single cards from the game's vector sources: compact SVG files
// that hold only the elements the game shows (the 32 faces of a deck, or one
// back) and, for each element, an invisible rectangle "flaeche-<element>"
// around the card itself, without the shadow or margin some decks draw.
// Shared by the build-time generator, which writes the sources, and the game.
namespace Kartenzeichnung {

// The element of card 1..32 in the decks of kdegames-card-data ("7_diamond",
// "jack_club", ...): suit floor((n - 1) / 7) + 1 with 1 Karo .. 4 Kreuz and 5 the jacks.
QString ElementName(int kartenNr);

// The invisible rectangle that marks an element's card area.
QString FlaechenName(const QString& element);

// The element drawn so that its card area fills an image of the given pixel
// size exactly; transparent outside the card's rounded outline. Null when
// the source lacks the element.
QImage KarteZeichnen(QSvgRenderer& quelle, const QString& element, QSize pixel);

}  // namespace Kartenzeichnung
