/*
 * Cuts a name at the right with an ellipsis to fit a pixel width.
 */
#include "Namensanzeige.h"

#include <QFontMetrics>

QString NameFuerBreite(const QString& name, const QFont& schrift, int breite)
{
    return QFontMetrics(schrift).elidedText(name, Qt::ElideRight, breite);
}
