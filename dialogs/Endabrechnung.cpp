#include "Endabrechnung.h"

#include "Fenster.h"
#include "Kartenbilder.h"
#include "stichanz.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {
const QString TEXT_NEU = QStringLiteral("&Neue Partie");
const QString TEXT_ENTSCHEIDUNG = QStringLiteral("&Entscheidungsspiel");
const QString TEXT_LETZTER_STICH = QStringLiteral("&Letzter Stich");
const QString TEXT_BEENDEN = QStringLiteral("&Beenden");
const QString TEXT_STAERKE = QStringLiteral("Spielstärke: %1");

constexpr int BREITE = 361;  // 5505 x 2055 twips less the frame
constexpr int HOEHE = 112;
constexpr int RAND = 12;
constexpr int ICON = 48;
// The text column: as wide as its longest line, within these bounds, wrapping beyond.
constexpr int INFO_MIN = 170;
constexpr int INFO_MAX = 300;
constexpr int KNOPF_B = 128;
constexpr int KNOPF_H = 23;
constexpr int KNOPF_ABSTAND = 6;

enum { GEWONNEN = 1, UNENTSCHIEDEN = 2, VERLOREN = 3 };

QFont Schrift()
{
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSizeF(8.25);
    return schrift;
}

QPixmap Ergebnisbild(const QString& name) { return Kartenbilder::Bild(QStringLiteral(":/bilder/ergebnis_%1.svg").arg(name), QSize(ICON, ICON)); }
}  // namespace

Endabrechnung::Endabrechnung(const Partieabrechnung& daten, Kartenbilder& bilder, QWidget* parent)
    : FesterDialog(parent), stich_(daten.stich), bilder_(bilder), bildTag_(daten.bildTag)
{
    beendenFrage = [this] { return BeendenBestaetigen(this); };

    // 1. On load.
    setObjectName(QStringLiteral("Endabrechnung"));
    setFont(Schrift());
    setWindowIcon(QApplication::windowIcon());
    setWindowTitle(QString::fromStdString(daten.titel));
    // Only the dialog's own buttons leave it.
    SystemmenueKuerzen(this, true);

    for (int i = 0; i <= 5; ++i)
        Jumper_[i] = Ergebnisbild(QStringLiteral("jumper%1").arg(i));
    for (int i : {1, 2, 5, 6})
        bild_[i] = Ergebnisbild(QStringLiteral("bild%1").arg(i));

    Icon_Bild_ = new QLabel(this);
    Icon_Bild_->setObjectName(QStringLiteral("Icon_Bild"));
    Icon_Bild_->setGeometry(RAND + 2, RAND + 2, ICON, ICON);
    // Until the first tick the picture just before the cycle's first one, so
    // that the animation runs on without a jump.
    if (bildTag_ == GEWONNEN)
        BildZeigen(Jumper_[0], QStringLiteral("Jumper(0)"));
    else if (bildTag_ == UNENTSCHIEDEN)
        BildZeigen(bild_[2], QStringLiteral("bild(2)"));
    else if (bildTag_ == VERLOREN)
        BildZeigen(bild_[6], QStringLiteral("bild(6)"));

    info1_ = new QLabel(this);
    info1_->setObjectName(QStringLiteral("info1"));
    info1_->setTextFormat(Qt::PlainText);
    info1_->setWordWrap(true);
    info1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Under the result the strength the match was played at.
    labStaerke_ = new QLabel(this);
    labStaerke_->setObjectName(QStringLiteral("labStaerke"));
    labStaerke_->setTextFormat(Qt::PlainText);
    labStaerke_->setText(TEXT_STAERKE.arg(QString::fromStdString(daten.staerke)));
    labStaerke_->setVisible(!daten.staerke.empty());

    k_neu_ = new QPushButton(TEXT_NEU, this);
    k_neu_->setObjectName(QStringLiteral("k_neu"));
    k_neu_->setDefault(true);
    k_letzter_ = new QPushButton(TEXT_LETZTER_STICH, this);
    k_letzter_->setObjectName(QStringLiteral("k_letzter"));
    k_beenden_ = new QPushButton(TEXT_BEENDEN, this);
    k_beenden_->setObjectName(QStringLiteral("k_beenden"));
    k_entscheidung_ = new QPushButton(TEXT_ENTSCHEIDUNG, this);
    k_entscheidung_->setObjectName(QStringLiteral("k_entscheidung"));
    setTabOrder(k_neu_, k_letzter_);
    setTabOrder(k_letzter_, k_beenden_);
    setTabOrder(k_beenden_, k_entscheidung_);
    connect(k_neu_, &QPushButton::clicked, this, &Endabrechnung::k_neu_Click);
    connect(k_entscheidung_, &QPushButton::clicked, this, &Endabrechnung::k_entscheidung_Click);
    connect(k_letzter_, &QPushButton::clicked, this, &Endabrechnung::k_letzter_Click);
    connect(k_beenden_, &QPushButton::clicked, this, &Endabrechnung::k_beenden_Click);

    // 2. A game shortened before its first trick has no last trick to show.
    k_letzter_->setVisible(daten.letzterStichKnopf);
    // 4. Only a level match offers the decision game.
    k_entscheidung_->setVisible(daten.entscheidungKnopf);
    // 5. The result text as the game flow wrote it.
    info1_->setText(QString::fromStdString(daten.text));
    Anordnen(daten.letzterStichKnopf, daten.entscheidungKnopf);
    FormZentrieren(this, -100);

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setInterval(200);
    connect(Timer1_, &QTimer::timeout, this, &Endabrechnung::Timer1_Timer);
    Timer1_->start();
    k_neu_->setFocus();
}

void Endabrechnung::Anordnen(bool letzterStichKnopf, bool entscheidungKnopf)
{
    // The label wraps at its width and grows downwards; the dialog grows with it.
    const int infoLinks = Icon_Bild_->geometry().right() + 1 + RAND + 4;
    info1_->setWordWrap(false);
    const int infoBreite = std::clamp(info1_->sizeHint().width(), INFO_MIN, INFO_MAX);
    info1_->setWordWrap(true);
    info1_->setGeometry(infoLinks, RAND + 2, infoBreite, info1_->heightForWidth(infoBreite));
    // The strength a line below the text (the text may end in an empty line of its own).
    int textUnten = info1_->geometry().bottom() + 1;
    if (!labStaerke_->isHidden()) {
        const int abstand = info1_->text().endsWith(u'\n') ? 0 : info1_->fontMetrics().lineSpacing();
        labStaerke_->setGeometry(infoLinks, textUnten + abstand, infoBreite, labStaerke_->sizeHint().height());
        textUnten = labStaerke_->geometry().bottom() + 1;
    }
    const int breite = std::max(BREITE, infoLinks + infoBreite + RAND + 4 + KNOPF_B + RAND);

    // The buttons form a column at the right; "&Beenden" moves up into the
    // place of a hidden "&Letzter Stich", and "&Entscheidungsspiel" follows it.
    const int knopfLinks = breite - RAND - KNOPF_B;
    int oben = RAND;
    k_neu_->setGeometry(knopfLinks, oben, KNOPF_B, KNOPF_H);
    oben += KNOPF_H + KNOPF_ABSTAND;
    if (letzterStichKnopf) {
        k_letzter_->setGeometry(knopfLinks, oben, KNOPF_B, KNOPF_H);
        oben += KNOPF_H + KNOPF_ABSTAND;
    }
    k_beenden_->setGeometry(knopfLinks, oben, KNOPF_B, KNOPF_H);
    oben += KNOPF_H + KNOPF_ABSTAND;
    k_entscheidung_->setGeometry(knopfLinks, oben, KNOPF_B, KNOPF_H);
    const int knopfUnten = (entscheidungKnopf ? k_entscheidung_ : k_beenden_)->geometry().bottom() + 1;

    const int unten = std::max({HOEHE, knopfUnten + RAND, textUnten + RAND});
    setFixedSize(breite, unten);
}

void Endabrechnung::BildZeigen(const QPixmap& bild, const QString& name)
{
    Icon_Bild_->setPixmap(bild);
    // Names the frame on show, so that the animation can be followed from outside.
    Icon_Bild_->setProperty("bildName", name);
}

void Endabrechnung::Timer1_Timer()
{
    switch (bildTag_) {
    case GEWONNEN:
        // The six frames cycle 1, 2, 3, 4, 5, 0.
        ++zaehler_;
        if (zaehler_ > 5)
            zaehler_ = 0;
        BildZeigen(Jumper_[zaehler_], QStringLiteral("Jumper(%1)").arg(zaehler_));
        break;
    case UNENTSCHIEDEN:
        // 1 and 2 alternate.
        ++zaehler_;
        if (zaehler_ >= 3)
            zaehler_ = 1;
        BildZeigen(bild_[zaehler_], QStringLiteral("bild(%1)").arg(zaehler_));
        break;
    case VERLOREN:
        // 5 and 6 alternate.
        ++zaehler_;
        if (zaehler_ < 5)
            zaehler_ = 5;
        if (zaehler_ >= 7)
            zaehler_ = 5;
        BildZeigen(bild_[zaehler_], QStringLiteral("bild(%1)").arg(zaehler_));
        break;
    default:
        break;
    }
}

void Endabrechnung::k_neu_Click()
{
    dialogErgebnis_ = 3;
    done(dialogErgebnis_);
}

void Endabrechnung::k_entscheidung_Click()
{
    dialogErgebnis_ = 99;
    done(dialogErgebnis_);
}

void Endabrechnung::k_letzter_Click()
{
    dialogErgebnis_ = 3;
    stichanz anzeige(stich_, bilder_, this);
    anzeige.exec();
}

void Endabrechnung::k_beenden_Click()
{
    if (beendenFrage && beendenFrage()) {
        dialogErgebnis_ = 2;
        done(dialogErgebnis_);
    } else {
        dialogErgebnis_ = 5;
    }
}

void Endabrechnung::showEvent(QShowEvent* ereignis)
{
    FesterDialog::showEvent(ereignis);
    // 6. The focus goes to "&Neue Partie" when the dialog appears.
    k_neu_->setFocus();
}

void Endabrechnung::keyPressEvent(QKeyEvent* ereignis)
{
    // "&Neue Partie" is the cancel button: Escape presses it, while the
    // window manager's close stays refused.
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier) {
        k_neu_->click();
        return;
    }
    FesterDialog::keyPressEvent(ereignis);
}
