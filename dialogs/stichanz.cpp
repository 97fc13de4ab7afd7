#include "stichanz.h"

#include "Fenster.h"
#include "Kartenbilder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
constexpr int KARTE_B = 92;
constexpr int KARTE_H = 136;
// The second card is laid a little to the right of and below the first, over its edge.
constexpr int VERSATZ_X = 84;
constexpr int VERSATZ_Y = 20;
constexpr int RAND = 12;
constexpr int BREITE = 224;  // 3375 twips less the frame
constexpr double MINDESTGROESSE = 6.5;

QFont Schrift()
{
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSizeF(8.25);
    return schrift;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A name column is as wide as the step between the cards; a player's name too
// long for it even when wrapped gets a smaller font instead of being cut.
void NamenEinpassen(QLabel* name, int breite)
{
    QFont schrift = name->font();
    while (schrift.pointSizeF() > MINDESTGROESSE) {
        const QFontMetrics masse(schrift);
        const QRect noetig = masse.boundingRect(QRect(0, 0, breite, 1000), Qt::TextWordWrap | Qt::AlignHCenter, name->text());
        if (noetig.width() <= breite)
            break;
        schrift.setPointSizeF(schrift.pointSizeF() - 0.5);
    }
    name->setFont(schrift);
    name->setFixedWidth(breite);
}
}  // namespace

stichanz::stichanz(const Stichanzeige& daten, Kartenbilder& bilder, QWidget* parent) : FesterDialog(parent)
{
    setObjectName(QStringLiteral("stichanz"));
    setFont(Schrift());
    setWindowIcon(QApplication::windowIcon());
    setWindowTitle(Q(daten.titel));
    SystemmenueKuerzen(this, false);

    const int karten[3] = {0, daten.obereKarte, daten.untereKarte};
    const std::string namen[3] = {{}, daten.obererName, daten.untererName};
    for (int i = 1; i <= 2; ++i) {
        KartenPlatz_[i] = new QLabel(this);
        KartenPlatz_[i]->setObjectName(QStringLiteral("KartenPlatz%1").arg(i));
        KartenPlatz_[i]->setFixedSize(KARTE_B, KARTE_H);
        if (karten[i] >= 1 && karten[i] <= 32)
            KartenPlatz_[i]->setPixmap(bilder.Gesicht(karten[i]));
        txt_name_[i] = new QLabel(this);
        txt_name_[i]->setObjectName(QStringLiteral("txt_name%1").arg(i));
        // The names carry the player's name from the settings.
        txt_name_[i]->setTextFormat(Qt::PlainText);
        txt_name_[i]->setWordWrap(true);
        txt_name_[i]->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        txt_name_[i]->setText(Q(namen[i]));
    }
    // The second card lies over the first.
    KartenPlatz_[2]->raise();

    txt_info_ = new QLabel(this);
    txt_info_->setObjectName(QStringLiteral("txt_info"));
    txt_info_->setTextFormat(Qt::PlainText);
    txt_info_->setText(Q(daten.info));

    ok_button_ = new QPushButton(QStringLiteral("&OK"), this);
    ok_button_->setObjectName(QStringLiteral("ok_button"));
    ok_button_->setDefault(true);
    ok_button_->setFocus();
    connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);

    Anordnen();
    FormZentrieren(this, -200);
}

void stichanz::Anordnen()
{
    // The dialog grows only when a long player's name widens the info text.
    txt_info_->adjustSize();
    const int breite = qMax(BREITE, txt_info_->width() + 2 * RAND);
    const int links1 = (breite - KARTE_B - VERSATZ_X) / 2;
    const int links2 = links1 + VERSATZ_X;

    // Both names stand in one row, each centred over its own card.
    int namenHoehe = 0;
    for (int i = 1; i <= 2; ++i) {
        NamenEinpassen(txt_name_[i], VERSATZ_X - 4);
        namenHoehe = qMax(namenHoehe, txt_name_[i]->heightForWidth(txt_name_[i]->width()));
    }
    const int spalte[3] = {0, links1, links2};
    for (int i = 1; i <= 2; ++i)
        txt_name_[i]->setGeometry(spalte[i] + (KARTE_B - txt_name_[i]->width()) / 2, RAND - 2, txt_name_[i]->width(), namenHoehe);

    const int oben1 = RAND - 2 + namenHoehe + 4;
    KartenPlatz_[1]->move(links1, oben1);
    KartenPlatz_[2]->move(links2, oben1 + VERSATZ_Y);

    txt_info_->move(qMin(links1, (breite - txt_info_->width()) / 2), KartenPlatz_[2]->geometry().bottom() + 1 + 10);

    const QSize knopf(qMax(75, ok_button_->sizeHint().width()), 23);
    ok_button_->setGeometry((breite - knopf.width()) / 2, txt_info_->geometry().bottom() + 1 + 12, knopf.width(), knopf.height());
    setFixedSize(breite, ok_button_->geometry().bottom() + 1 + RAND);
}

void stichanz::keyPressEvent(QKeyEvent* ereignis)
{
    // "&OK" is the cancel button as well: Escape presses it.
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier) {
        ok_button_->click();
        return;
    }
    FesterDialog::keyPressEvent(ereignis);
}
