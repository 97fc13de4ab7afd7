/*
 * Names the SVG element of each card and draws one element so that its marked card area exactly
 * fills an image, leaving any shadow or margin outside it.
 */
#include "Kartenzeichnung.h"

#include <QPainter>
#include <QSvgRenderer>

#include <array>

namespace Kartenzeichnung {

QString ElementName(int kartenNr)
{
    static constexpr std::array<const char*, 5> farben{"", "diamond", "heart", "spade", "club"};
    static constexpr std::array<const char*, 8> raenge{"", "7", "8", "9", "queen", "king", "10", "1"};
    // Card 1 gives suit 1 and rank 1, "7_diamond"; card 14 gives suit 2 and rank 7, "1_heart";
    // card 29 gives suit 5 and "jack_diamond".
    const int farbe = (kartenNr - 1) / 7 + 1;
    if (farbe == 5)
        return QStringLiteral("jack_") + QLatin1String(farben[kartenNr - 28]);
    const int rang = kartenNr - 7 * farbe + 7;
    return QLatin1String(raenge[rang]) + u'_' + QLatin1String(farben[farbe]);
}

QString FlaechenName(const QString& element) { return QStringLiteral("flaeche-") + element; }

QImage KarteZeichnen(QSvgRenderer& quelle, const QString& element, QSize pixel)
{
    if (!quelle.elementExists(element) || pixel.isEmpty())
        return {};
    const QRectF grenzen = quelle.boundsOnElement(element);
    // When the area rectangle is missing or empty, the element's own bounds serve as the card
    // area.
    QRectF karte = quelle.elementExists(FlaechenName(element)) ? quelle.boundsOnElement(FlaechenName(element)) : grenzen;
    if (karte.isEmpty())
        karte = grenzen;
    if (karte.isEmpty())
        return {};
    // The whole element is drawn so large that its card area alone fills the picture.
    const qreal sx = pixel.width() / karte.width();
    const qreal sy = pixel.height() / karte.height();
    QImage bild(pixel, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    // The target rectangle is shifted by the element's offset from its card area, scaled, so
    // whatever lies outside the area falls off the image.
    quelle.render(&maler, element,
                  QRectF((grenzen.x() - karte.x()) * sx, (grenzen.y() - karte.y()) * sy, grenzen.width() * sx,
                         grenzen.height() * sy));
    return bild;
}

}  // namespace Kartenzeichnung
