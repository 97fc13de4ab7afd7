#pragma once

#include <QFont>
#include <QString>

// A player's name as it fits a label of the given width in the given font:
// unchanged when it fits, else cut at the right with "…", so that a long name
// never runs under what stands beside it.
QString NameFuerBreite(const QString& name, const QFont& schrift, int breite);
