/*
 * Builds and runs the start screen: a banner, a welcome text, the computer's playing strength,
 * three choice buttons and a box that switches the screen off for later starts. Each button passes
 * its number to Waehlen, which stores it and accepts, so the caller reads it after exec(). The box
 * writes its inverse straight into t.Einst.Willkommen. Entladen, run from done and again from the
 * destructor, saves the settings only when that flag differs from the value remembered at
 * construction.
 */
#include "frmStart.h"

#include "EinstellungenLaden.h"
#include "Fenster.h"
#include "Kartenbilder.h"
#include "Speicher.h"
#include "Texte.h"
#include "Tischzustand.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const TEXT_INFO =
    "Willkommen bei VERO-Tolvarin!\n"
    "Wie möchtest Du beginnen? Mit einer neuen Partie, mit den Optionen oder mit der Fortsetzung "
    "Deines letzten Spiels.";
const char* const TEXT_NEU = "&Neue Partie";
const char* const TIPP_NEU = "Spiel starten";
const char* const TEXT_OPTIONEN = "&Optionen";
const char* const TIPP_OPTIONEN = "Spieleinstellungen";
const char* const TEXT_FORTSETZEN = "&Fortsetzen";
const char* const TIPP_FORTSETZEN = "Fortsetzen des letzten Spiels";
const char* const TIPP_KEINE_PARTIE = "Keine gespeicherte Partie vorhanden";
const char* const TIPP_SPIEL_GEHALTEN = "Das unterbrochene Spiel am selben Stich weiterspielen";
const char* const TEXT_WILLKOMMEN = "Beim nächsten Start nicht mehr anzeigen";
const char* const TIPP_WILLKOMMEN = "Dieses Fenster zukünftig nicht mehr anzeigen";
const char* const TEXT_STAERKE = "Spielstärke: %1";
const char* const TIPP_STAERKE = "Ändern unter Optionen";

// The banner picture StartVerlauf over the top of the screen.
const QString StartVerlauf = QStringLiteral(":/bilder/start_verlauf.svg");
constexpr int BANNER_HOEHE = 64;

// A match counts as saved once a game of it ended: the match writes all its
// keys after every game, with the number of that game.
bool PartieGespeichert(const Speicher& speicher)
{
    // All four keys must be present. One missing key means no saved match, and a match read back
    // with SpielNr 0 counts as none as well.
    for (const char* schluessel : {"Punkte1", "Punkte2", "SpielNr", "Vorhand"})
        if (!speicher.Lesen(schluessel))
            return false;
    return PartieLesen(speicher).SpielNr > 0;
}

QPushButton* Knopf(QWidget* eltern, const char* name, const char* text, const char* tipp)
{
    // The button is owned by eltern. Only its height is fixed; the layout sets its width.
    auto* knopf = new QPushButton(QString::fromUtf8(text), eltern);
    knopf->setObjectName(QString::fromUtf8(name));
    knopf->setToolTip(QString::fromUtf8(tipp));
    knopf->setFixedHeight(25);
    return knopf;
}

}  // namespace

frmStart::frmStart(Tischzustand& tisch, Speicher& speicher, bool spielGehalten, QWidget* parent)
    : FesterDialog(parent), t(tisch), speicher_(speicher)
{
    setObjectName(QStringLiteral("frmStart"));
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSizeF(8.25);
    setFont(schrift);
    // With integer division this is 302 × 214. The dialog cannot be resized, so the layout below
    // has to fit inside it.
    setFixedSize(4530 / 15, 3210 / 15);

    imgverlauf_ = new QLabel(this);
    imgverlauf_->setObjectName(QStringLiteral("imgverlauf"));
    imgverlauf_->setAutoFillBackground(true);
    QPalette weiss = imgverlauf_->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    imgverlauf_->setPalette(weiss);
    // width() is read here, so this has to come after setFixedSize.
    imgverlauf_->setFixedSize(width(), BANNER_HOEHE);

    labInfo_ = new QLabel(QString::fromUtf8(TEXT_INFO), this);
    labInfo_->setObjectName(QStringLiteral("labInfo"));
    labInfo_->setTextFormat(Qt::PlainText);
    labInfo_->setWordWrap(true);
    labInfo_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The strength the computer will play at, under the welcome.
    labStaerke_ = new QLabel(QString::fromUtf8(TEXT_STAERKE).arg(QString::fromUtf8(Staerkename(t.Einst.Staerke))), this);
    labStaerke_->setObjectName(QStringLiteral("labStaerke"));
    labStaerke_->setTextFormat(Qt::PlainText);
    labStaerke_->setToolTip(QString::fromUtf8(TIPP_STAERKE));

    Command1_ = Knopf(this, "Command1", TEXT_NEU, TIPP_NEU);
    Command1_->setDefault(true);
    Command2_ = Knopf(this, "Command2", TEXT_OPTIONEN, TIPP_OPTIONEN);
    Command3_ = Knopf(this, "Command3", TEXT_FORTSETZEN, TIPP_FORTSETZEN);
    // Without autoDefault, focus on Options or Continue does not take over Enter from the dialog's
    // default button.
    for (QPushButton* knopf : {Command2_, Command3_})
        knopf->setAutoDefault(false);

    chkWillkommen_ = new QCheckBox(QString::fromUtf8(TEXT_WILLKOMMEN), this);
    chkWillkommen_->setObjectName(QStringLiteral("chkWillkommen"));
    chkWillkommen_->setToolTip(QString::fromUtf8(TIPP_WILLKOMMEN));

    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(7);
    for (QPushButton* knopf : {Command1_, Command2_, Command3_})
        knoepfe->addWidget(knopf, 1);
    auto* inhalt = new QVBoxLayout;
    inhalt->setContentsMargins(12, 8, 12, 8);
    inhalt->setSpacing(8);
    // The welcome text takes any spare height, which keeps the other rows at their natural size.
    inhalt->addWidget(labInfo_, 1);
    inhalt->addWidget(labStaerke_);
    inhalt->addLayout(knoepfe);
    inhalt->addWidget(chkWillkommen_);
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->setSpacing(0);
    haupt->addWidget(imgverlauf_);
    haupt->addLayout(inhalt);

    connect(Command1_, &QPushButton::clicked, this, [this] { Waehlen(1); });
    connect(Command2_, &QPushButton::clicked, this, [this] { Waehlen(2); });
    connect(Command3_, &QPushButton::clicked, this, [this] { Waehlen(3); });

    // Loading
    if (parent)
        setWindowIcon(parent->windowIcon());
    setWindowTitle(QString::fromStdString(t.ProgrammTitel));
    FormZentrieren(this, 0);
    // The picture is scaled to the label's size, which is already fixed at this point.
    imgverlauf_->setPixmap(Kartenbilder::Bild(StartVerlauf, imgverlauf_->size()));
    // Without a saved match there is nothing to continue. A game left in
    // progress is what the player most likely wants back: Enter continues it.
    if (spielGehalten) {
        // autoDefault is also cleared here so that focus on New Match cannot take Enter back. This
        // branch skips the saved-match check, so Continue stays enabled even when the store holds
        // no match.
        Command1_->setDefault(false);
        Command1_->setAutoDefault(false);
        Command3_->setDefault(true);
        Command3_->setToolTip(QString::fromUtf8(TIPP_SPIEL_GEHALTEN));
    } else if (!PartieGespeichert(speicher_)) {
        Command3_->setEnabled(false);
        Command3_->setToolTip(QString::fromUtf8(TIPP_KEINE_PARTIE));
    }
    // Entladen compares against this value to decide whether anything changed.
    WillkommenAlt = t.Einst.Willkommen;
    // A ticked box means "do not show again", the opposite of the Willkommen flag.
    chkWillkommen_->setChecked(!t.Einst.Willkommen);
    // The connection is made after setChecked, so the initial state does not write back through
    // the lambda.
    connect(chkWillkommen_, &QCheckBox::toggled, this, [this](bool angekreuzt) { t.Einst.Willkommen = !angekreuzt; });
}

frmStart::~frmStart()
{
    // If done already saved the change, WillkommenAlt now matches and nothing is written a second
    // time.
    Entladen();
}

void frmStart::Waehlen(int wahl)
{
    // The choice is stored before accept() so that it can be read once exec() returns.
    startwahl_ = wahl;
    accept();
}

void frmStart::done(int r)
{
    // Saving before the base done means the switch is kept however the dialog closes, accepted or
    // rejected.
    Entladen();
    FesterDialog::done(r);
}

void frmStart::Entladen()
{
    // Only a changed switch is worth a write of all settings.
    if (t.Einst.Willkommen != WillkommenAlt) {
        EinstellungenSpeichern(t, speicher_);
        // Updating the remembered value keeps a second call from writing the same change again.
        WillkommenAlt = t.Einst.Willkommen;
    }
}

void frmStart::keyPressEvent(QKeyEvent* e)
{
    // Without a cancel button Escape makes no choice and does not close the
    // screen: closing without a choice would end the program.
    if (e->matches(QKeySequence::Cancel)) {
        // The accepted event goes no further, so the base handler never sees Escape and does not
        // reject.
        e->accept();
        return;
    }
    FesterDialog::keyPressEvent(e);
}
