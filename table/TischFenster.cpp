#include "TischFenster.h"

#include "Tischzustand.h"

#include <QPalette>

namespace {
// Colours are kept as &H00bbggrr& values, blue in the high byte.
QColor AlsFarbe(std::uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}
}  // namespace

TischFenster::TischFenster(Tischzustand& tisch, QWidget* parent) : QMainWindow(parent), tisch_(tisch)
{
    setObjectName(QStringLiteral("tfm"));
    setWindowTitle(QString::fromStdString(tisch_.ProgrammTitel));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, AlsFarbe(TISCHFARBE));
    setPalette(palette);
    setAutoFillBackground(true);
    resize(1000, 750);
}
