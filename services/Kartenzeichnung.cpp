#include "Kartenzeichnung.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <array>

namespace Kartenzeichnung {

QString ElementName(int kartenNr)
{
    static constexpr std::array<const char*, 5> farben{"", "diamond", "heart", "spade", "club"};
    static constexpr std::array<const char*, 8> raenge{"", "7", "8", "9", "queen", "king", "10", "1"};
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
    quelle.render(&maler, element,
                  QRectF((grenzen.x() - karte.x()) * sx, (grenzen.y() - karte.y()) * sy, grenzen.width() * sx,
                         grenzen.height() * sy));
    return bild;
}

QImage PackZeichnen(const QImage& rueckseite, int kantenAnzahl, qreal einheit)
{
    const int versatz = qMax(1, qRound(einheit));
    QImage pack(rueckseite.width() + kantenAnzahl * versatz, rueckseite.height() + kantenAnzahl * versatz,
                QImage::Format_ARGB32_Premultiplied);
    pack.fill(Qt::transparent);
    QPainter maler(&pack);
    maler.setRenderHint(QPainter::Antialiasing);
    const qreal radius = 4.0 * einheit;
    for (int lage = kantenAnzahl; lage >= 1; --lage) {
        const qreal o = lage * versatz;
        QPainterPath kante;
        kante.addRoundedRect(QRectF(o + 0.5, o + 0.5, rueckseite.width() - 1, rueckseite.height() - 1), radius, radius);
        maler.fillPath(kante, QColor(246, 244, 236));
        maler.strokePath(kante, QPen(QColor(120, 120, 112), qMax<qreal>(1, einheit / 2)));
    }
    maler.drawImage(0, 0, rueckseite);
    return pack;
}

}  // namespace Kartenzeichnung
