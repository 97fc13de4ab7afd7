#include "abrech.h"

#include "Fenster.h"
#include "Kartenbilder.h"
#include "stichanz.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
const QString TITEL = QStringLiteral("VERO-Tolvarin");
const QString TEXT_WEITER = QStringLiteral("&Partie fortsetzen");
const QString TEXT_LETZTER_STICH = QStringLiteral("&Letzter Stich");
// The program's icon picture, the same one every window carries.
const QString imgProgrammIcon = QStringLiteral(":/bilder/vero-tolvarin.svg");

// 4680 x 1485 twips less the frame; the height follows the text.
constexpr int BREITE = 306;
constexpr int HOEHE = 74;
constexpr int ICON = 32;
constexpr int FIGUR = 24;
constexpr int TWIPS = 15;
// The figures stand 105 twips right of and 300 twips below the icon's corner.
constexpr int FIGUR_RECHTS = 105 / TWIPS;
constexpr int FIGUR_UNTEN = 300 / TWIPS;
constexpr int KNOPF_H = 23;

QFont Schrift()
{
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSizeF(8.25);
    return schrift;
}
}  // namespace

abrech::abrech(const Zwischenabrechnung& daten, Kartenbilder& bilder, QWidget* parent)
    : FesterDialog(parent), stich_(daten.stich), bilder_(bilder)
{
    setObjectName(QStringLiteral("abrech"));
    setFont(Schrift());
    setWindowIcon(QApplication::windowIcon());
    setWindowTitle(TITEL);
    // Only the dialog's own buttons leave it.
    SystemmenueKuerzen(this, true);

    Picture1_ = new QLabel(this);
    Picture1_->setObjectName(QStringLiteral("Picture1"));
    Picture1_->setGeometry(12, 12, ICON, ICON);
    Picture1_->setPixmap(Kartenbilder::Bild(imgProgrammIcon, QSize(ICON, ICON)));

    for (int i = 1; i <= 2; ++i) {
        figur_[i] = new QLabel(this);
        figur_[i]->setObjectName(QStringLiteral("figur%1").arg(i));
        figur_[i]->setPixmap(Kartenbilder::Bild(QStringLiteral(":/bilder/ergebnis_figur%1.svg").arg(i), QSize(FIGUR, FIGUR)));
        figur_[i]->setGeometry(Picture1_->x() + FIGUR_RECHTS, Picture1_->y() + FIGUR_UNTEN, FIGUR, FIGUR);
        figur_[i]->hide();
    }

    infofeld_ = new QLabel(this);
    infofeld_->setObjectName(QStringLiteral("infofeld"));
    // The result text carries the computer's name from the settings.
    infofeld_->setTextFormat(Qt::PlainText);
    infofeld_->move(60, 12);

    cmdWeiter_ = new QPushButton(TEXT_WEITER, this);
    cmdWeiter_->setObjectName(QStringLiteral("cmdWeiter"));
    cmdWeiter_->setGeometry(BREITE - 12 - 126, 0, 126, KNOPF_H);
    cmdWeiter_->setDefault(true);
    cmdLetzterStich_ = new QPushButton(TEXT_LETZTER_STICH, this);
    cmdLetzterStich_->setObjectName(QStringLiteral("cmdLetzterStich"));
    cmdLetzterStich_->setGeometry(infofeld_->x(), 0, cmdWeiter_->x() - 8 - infofeld_->x(), KNOPF_H);
    // Enter continues the match unless the player moves to the other button.
    cmdWeiter_->setFocus();
    connect(cmdWeiter_, &QPushButton::clicked, this, &abrech::cmdWeiter_Click);
    connect(cmdLetzterStich_, &QPushButton::clicked, this, &abrech::cmdLetzterStich_Click);

    // 2. On load.
    resize(BREITE, HOEHE);
    FormZentrieren(this, 0);
    // 3. A game shortened before its first trick has no last trick to show.
    cmdLetzterStich_->setVisible(daten.letzterStichKnopf);
    // 4. The result text as the game flow wrote it.
    infofeld_->setText(QString::fromStdString(daten.text));
    // 5. The figure of the human's own game, won or lost.
    if (daten.figur == 1 || daten.figur == 2)
        figur_[daten.figur]->show();
    // 6.-7. Fit the dialog to the text and centre it again.
    Anordnen();
    FormZentrieren(this, 0);
}

void abrech::Anordnen()
{
    infofeld_->adjustSize();
    const int knopfOben = infofeld_->geometry().bottom() + 1 + 20;
    cmdWeiter_->move(cmdWeiter_->x(), knopfOben);
    cmdLetzterStich_->move(cmdLetzterStich_->x(), knopfOben);
    int breite = BREITE;
    const int rechtsInfo = infofeld_->geometry().right() + 1;
    if (rechtsInfo > cmdWeiter_->geometry().right() + 1)
        breite = rechtsInfo + 20;
    // The window frame lies outside the client area here, so only the client height is set.
    setFixedSize(breite, cmdWeiter_->geometry().bottom() + 1 + 12);
}

void abrech::cmdWeiter_Click()
{
    dialogErgebnis_ = 1;
    done(dialogErgebnis_);
}

void abrech::cmdLetzterStich_Click()
{
    dialogErgebnis_ = 3;
    stichanz anzeige(stich_, bilder_, this);
    anzeige.exec();
}

void abrech::keyPressEvent(QKeyEvent* ereignis)
{
    // "&Partie fortsetzen" is the cancel button: Escape presses it, while the
    // window manager's close stays refused.
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier) {
        cmdWeiter_->click();
        return;
    }
    FesterDialog::keyPressEvent(ereignis);
}
