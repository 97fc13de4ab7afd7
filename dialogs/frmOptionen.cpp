/*
 * Builds the options dialog as a tab widget of four pages above the OK, Abbrechen and Widerrufen
 * buttons, fills every control from t.Einst and the player names, and on OK writes the controls
 * back and saves them through speicher_. Each control is created with an object name, and captions
 * and tooltips are then set in one pass by looking those names up in BESCHRIFTUNGEN, so every
 * control must exist before that pass. Every change signal ends in AenderungMerken, which does
 * nothing while OptionenLaden is set during the first filling. The Skat-rules box and the
 * special-point, draw and Grand boxes set or clear each other. The points field is checked when
 * the focus leaves it and again on OK, with PunkteZuletzt holding the last accepted value.
 */
#include "frmOptionen.h"

#include "EinstellungenLaden.h"
#include "Fenster.h"
#include "Kartenseite.h"
#include "System.h"
#include "Tischzustand.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// Caps the two name fields through setMaxLength.
constexpr int NAME_LAENGE = 13;
// Caps the points field and also bounds PunkteLesen, so at most six digits are parsed and the
// int32 value cannot overflow.
constexpr int PUNKTE_LAENGE = 6;

// Tab captions in the order the pages are added; the ampersand marks the Alt shortcut letter.
const char* const TAB_TEXTE[] = {"&Allgemein", "A&brechnung", "&Oberfläche/Bedienung", "&Karten"};
// Combo entries for the starting player: entry i stands for e.Anfang i+1, as OptionenAnzeigen and
// OptionenUebernehmen map it.
const char* const AUSSPIELER[] = {"Mensch", "Computer", "Zufällig bestimmen"};
const char* const TEXT_KEIN_AUDIO = "Kein Audioausgang gefunden";
const char* const TIPP_KEIN_AUDIO =
    "Kein Audioausgang gefunden. Die Sprachausgabe ist in dieser Sitzung aus; "
    "die gespeicherte Einstellung bleibt erhalten.";

// Every caption and tooltip of the dialog, by control name.
struct Beschriftung {
    const char* name;
    const char* text;
    const char* tipp;
};

// Each name must equal the objectName that Anlegen gave to a child of the dialog. For controls
// that are neither label, button nor group box, such as txtPunkte and sldTempo, the text is
// ignored and only the tooltip is used.
const Beschriftung BESCHRIFTUNGEN[] = {
    {"labName0", "&Spielernamen:", ""},
    {"labName1", "&Computer:", ""},
    {"labName2", "A&nwender:", ""},
    {"labName3", "&Vorhand:", ""},
    {"Frame1", "&Ton:", ""},
    {"chkGeraeusch", "Geräusche", ""},
    {"chkSprache", "Sprachausgabe", ""},
    {"Frame2", "S&pielstärke:", ""},
    {"optSpielstärke0", "Anfänger", ""},
    {"optSpielstärke1", "Einsteiger", ""},
    {"optSpielstärke2", "Profi", ""},
    {"optSpielstärke3", "Meister", ""},

    {"Label1", "&Partieende bei:", "Wert zwischen 1 und 999999 Punkte"},
    {"txtPunkte", "", "Wert zwischen 1 und 999999 Punkte"},
    {"Label2", "Punkte", "Wert zwischen 1 und 999999 Punkte"},
    {"Frame3", "&Sonderpunkte für:", ""},
    {"chkSchneider", "Schneider", "Schneider bei weniger als 31 Augen"},
    {"chkSchwarz", "Schwarz", "Schwarz bei 0 Augen und keinem Stich"},
    {"chkGrand", "Grand", "Grand (Buben sind Trumpf)"},
    {"chkSkat", "Sp&ielabrechnung nach Skatregeln", ""},
    {"Frame4", "Spi&elregeln:", ""},
    {"chkGrandErlaubt", "Grand zulässig", "Buben als alleiniger Trumpf möglich"},
    {"chkRemis", "Remis zulässig", "Unentschieden (60:60 Augen)"},

    {"chkAugen", "A&ugen mitzählen", "Augenwerte der gewonnenen Stiche anzeigen"},
    {"chkTastatur", "&Tastaturbedienung zulassen", "Steuerung des gesamten Spiels auch über Tastatur möglich"},
    {"chkBoxen", "&Hinweisboxen bestätigen", "Hinweisfenster verschwinden erst nach Klicken der OK-Schaltfläche"},
    {"chkWillkommen", "&Startbildschirm nach Programmstart", "Nach Programmstart Auswahlfenster anzeigen"},
    {"chkAnimation", "Animationseffekte", "Karten optisch über den Bildschirm wandern lassen"},
    {"Label3", "-   Animationsgeschwindigkeit   +", "Regelt die Geschwindigkeit der Kartenanimationen"},
    {"sldTempo", "", "Regelt die Geschwindigkeit der Kartenanimationen"},

    {"Frame5", "Karten&satz", ""},
    {"optKartensatz1", "Französisch", "Franz. Motive: Karo, Herz, Pik und Kreuz"},
    {"optKartensatz2", "Deutsch", "Deutsche Motive: Schellen, Rot, Grün und Eicheln"},
    {"Frame6", "&Rückseite", ""},
    {"optRuecksZufall", "Zu&fällig", "Jedes Spiel mit einer anderen, zufällig gezogenen Rückseite"},

    {"Command3", "OK", "Änderungen übernehmen und Fenster schließen"},
    {"Command2", "Abbrechen", "Fenster schließen und Änderungen verwerfen"},
    {"cmdWiderrufen", "Widerrufen", "Änderungen rückgängig machen"},
};

// Creates the widget as a child of eltern (null for the pages, which addTab reparents) and names
// it so that findChild can find it later.
template <typename W>
W* Anlegen(QWidget* eltern, const QString& name)
{
    auto* w = new W(eltern);
    w->setObjectName(name);
    return w;
}

void BeschriftungenSetzen(QWidget* dialog)
{
    // Runs only after all pages and buttons exist, since findChild searches the dialog's
    // descendants, including the pages now held by the tab widget.
    for (const Beschriftung& b : BESCHRIFTUNGEN) {
        auto* w = dialog->findChild<QWidget*>(QString::fromUtf8(b.name));
        Q_ASSERT(w);
        const QString text = QString::fromUtf8(b.text);
        // The casts are tried in the order label, button (check, radio and push buttons alike),
        // then group box.
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setText(text);
        else if (auto* k = qobject_cast<QAbstractButton*>(w))
            k->setText(text);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            g->setTitle(text);
        // An empty tipp leaves the tooltip as it is, which is why the no-audio tooltip of
        // chkSprache can be set after this pass in the constructor.
        if (*b.tipp)
            w->setToolTip(QString::fromUtf8(b.tipp));
    }
}

// The points of the match target as typed: a whole number from 1 to 999999,
// blanks around it allowed; anything else is no value.
std::optional<std::int32_t> PunkteLesen(const QString& text)
{
    // Blanks are trimmed before the length check, so "1234567" is refused at once and a value
    // above 999999 can never be built.
    const QString zahl = text.trimmed();
    if (zahl.isEmpty() || zahl.size() > PUNKTE_LAENGE)
        return std::nullopt;
    std::int32_t wert = 0;
    for (QChar z : zahl) {
        // Sign characters are refused too, so "-5" and "+5" give no value, while leading zeros
        // pass: "007" gives 7.
        if (z < u'0' || z > u'9')
            return std::nullopt;
        // Worked example: "120" builds 1, then 12, then 120.
        wert = wert * 10 + (z.unicode() - u'0');
    }
    // "0" parses to 0 and is refused here by the lower bound.
    if (wert < PUNKTE_MIN || wert > PUNKTE_MAX)
        return std::nullopt;
    return wert;
}

// A frame's list of controls set close: the four strengths, and the sound
// boxes with the note under them, fit the page's height.
void Eng(QBoxLayout* liste)
{
    // Only the top and bottom margins change; the left and right margins from the style stay.
    liste->setSpacing(2);
    QMargins rand = liste->contentsMargins();
    rand.setTop(6);
    rand.setBottom(6);
    liste->setContentsMargins(rand);
}

// The busy pointer for the time of saving.
struct Sanduhr {
    // The pointer is restored in the destructor, so it comes back even if saving leaves the block
    // early; copying is deleted so that one override is never restored twice.
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
};

}  // namespace

// Builds the deck locations from the current working directory and SystemVerzeichnis, searches
// them, and hands the result to the second constructor.
frmOptionen::frmOptionen(Tischzustand& tisch, Speicher& speicher, QWidget* parent)
    : frmOptionen(tisch, speicher,
                  Kartendecks::Finden(Kartendecks::Orte(QDir::currentPath(), QString::fromStdString(SystemVerzeichnis()))),
                  parent)
{
}

// The order of steps matters: pages, buttons, captions, connections, and only then the filling
// under OptionenLaden, so that the coupling runs but marks no change.
frmOptionen::frmOptionen(Tischzustand& tisch, Speicher& speicher, const QList<Kartendeck>& decks, QWidget* parent)
    : FesterDialog(parent), t(tisch), speicher_(speicher)
{
    setObjectName(QStringLiteral("frmOptionen"));
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSizeF(8.25);
    setFont(schrift);
    // 360 by 325 pixels at first; the width may grow after the fourth tab.
    setFixedSize(5400 / 15, 4875 / 15);

    TabStrip1_ = Anlegen<QTabWidget>(this, "TabStrip1");
    TabStrip1_->addTab(AllgemeinAnlegen(), QString::fromUtf8(TAB_TEXTE[0]));
    TabStrip1_->addTab(AbrechnungAnlegen(), QString::fromUtf8(TAB_TEXTE[1]));
    TabStrip1_->addTab(OberflaecheAnlegen(), QString::fromUtf8(TAB_TEXTE[2]));
    // Created without a parent; addTab reparents it. frarahmen_ is indexed by page number 1..4,
    // and slot 0 stays null.
    karten_ = new Kartenseite(decks);
    frarahmen_[4] = karten_;
    TabStrip1_->addTab(karten_, QString::fromUtf8(TAB_TEXTE[3]));
    // The design's width holds three tabs; the fourth widens the dialog as far
    // as the tabs need, so that every tab shows without scrolling the strip.
    setFixedSize(std::max(width(), TabStrip1_->tabBar()->sizeHint().width() + 2 * 8 + 8), height());

    Command3_ = Anlegen<QPushButton>(this, "Command3");
    // Enter triggers OK. The other two buttons get no auto-default, so focusing them does not take
    // Enter away from OK.
    Command3_->setDefault(true);
    Command2_ = Anlegen<QPushButton>(this, "Command2");
    Command2_->setAutoDefault(false);
    cmdWiderrufen_ = Anlegen<QPushButton>(this, "cmdWiderrufen");
    cmdWiderrufen_->setAutoDefault(false);
    // Enabled by AenderungMerken and disabled again by WiderrufenClick.
    cmdWiderrufen_->setEnabled(false);
    for (QPushButton* knopf : {Command3_, Command2_, cmdWiderrufen_})
        knopf->setFixedSize(84, 25);

    // Widerrufen sits on the left, then a stretch, then OK and Abbrechen on the right.
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(cmdWiderrufen_);
    knoepfe->addStretch();
    knoepfe->addWidget(Command3_);
    knoepfe->addWidget(Command2_);
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(8, 8, 8, 8);
    haupt->setSpacing(8);
    haupt->addWidget(TabStrip1_);
    haupt->addLayout(knoepfe);

    // Must come before the width measuring below, which reads Label3's caption.
    BeschriftungenSetzen(this);
    // The slider is as wide as its caption, so that "-" and "+" stand over its ends.
    sldTempo_->setFixedWidth(Label3_->fontMetrics().horizontalAdvance(Label3_->text()) + 12);
    // Caption and slider get the same width, so the AlignHCenter of the speed layout lines them
    // up.
    Label3_->setFixedWidth(sldTempo_->width());
    // The label "Computer" jumps to txtName_[2], which holds the computer's name, and "Anwender"
    // to txtName_[1], the human's. The heading labName_[0] also jumps to the computer's field.
    labName_[0]->setBuddy(txtName_[2]);
    labName_[1]->setBuddy(txtName_[2]);
    labName_[2]->setBuddy(txtName_[1]);
    labName_[3]->setBuddy(comAusspieler_);
    Label1_->setBuddy(txtPunkte_);
    // Without a sound output speech is off for the run: the box says why instead of taking a change.
    const bool keinAudio = t.Einst.SpracheGespeichert.has_value();
    labKeinAudio_->setText(QString::fromUtf8(TEXT_KEIN_AUDIO));
    labKeinAudio_->setVisible(keinAudio);
    if (keinAudio) {
        // Disabled, so it cannot be toggled, yet OptionenUebernehmen still writes its checked
        // state to e.Sprache.
        chkSprache_->setEnabled(false);
        chkSprache_->setToolTip(QString::fromUtf8(TIPP_KEIN_AUDIO));
        labKeinAudio_->setToolTip(QString::fromUtf8(TIPP_KEIN_AUDIO));
    }
    // The computer's name comes first on the page, so it comes first in the tab chain too.
    setTabOrder(txtName_[2], txtName_[1]);
    setTabOrder(txtName_[1], comAusspieler_);
    // The buttons chain as OK, Abbrechen, Widerrufen, which is not their left-to-right order on
    // screen.
    setTabOrder(Command3_, Command2_);
    setTabOrder(Command2_, cmdWiderrufen_);

    // Connected before the filling, so the coupling between the scoring boxes already runs while
    // the options are shown.
    EreignisseVerbinden();

    // Loading: the filling already runs the coupling of the scoring options,
    // but is not a change of the player's.
    OptionenLaden = true;
    if (parent)
        setWindowIcon(parent->windowIcon());
    setWindowTitle(QString::fromStdString(t.ProgrammTitel) + QStringLiteral(" - Optionen"));
    FormZentrieren(this, 0);
    OptionenAnzeigen();
    // From here on, every control change marks the dialog as changed.
    OptionenLaden = false;
}

QWidget* frmOptionen::AllgemeinAnlegen()
{
    auto* seite = Anlegen<QFrame>(nullptr, "frarahmen1");
    frarahmen_[1] = seite;
    // Four labels but only two fields; txtName_[0] stays null.
    for (int i = 0; i <= 3; ++i)
        labName_[i] = Anlegen<QLabel>(seite, QStringLiteral("labName%1").arg(i));
    for (int i = 1; i <= 2; ++i) {
        txtName_[i] = Anlegen<QLineEdit>(seite, QStringLiteral("txtName%1").arg(i));
        txtName_[i]->setMaxLength(NAME_LAENGE);
    }
    comAusspieler_ = Anlegen<QComboBox>(seite, "comAusspieler");
    for (const char* eintrag : AUSSPIELER)
        comAusspieler_->addItem(QString::fromUtf8(eintrag));

    auto* namen = new QGridLayout;
    namen->setHorizontalSpacing(8);
    // Column 0 is a 12-pixel indent under the heading, which spans all three columns; column 2
    // takes the spare width.
    namen->setColumnMinimumWidth(0, 12);
    namen->addWidget(labName_[0], 0, 0, 1, 3);
    namen->addWidget(labName_[1], 1, 1);
    namen->addWidget(txtName_[2], 1, 2);
    namen->addWidget(labName_[2], 2, 1);
    namen->addWidget(txtName_[1], 2, 2);
    namen->addWidget(labName_[3], 3, 0, 1, 2);
    namen->addWidget(comAusspieler_, 3, 2);
    namen->setColumnStretch(2, 1);
    // The minimum height and the bottom alignment set the Vorhand row apart from the name rows.
    namen->setRowMinimumHeight(3, 30);
    namen->setAlignment(comAusspieler_, Qt::AlignBottom);
    namen->setAlignment(labName_[3], Qt::AlignBottom);

    Frame_[1] = Anlegen<QGroupBox>(seite, "Frame1");
    chkGeraeusch_ = Anlegen<QCheckBox>(Frame_[1], "chkGeraeusch");
    chkSprache_ = Anlegen<QCheckBox>(Frame_[1], "chkSprache");
    labKeinAudio_ = Anlegen<QLabel>(Frame_[1], "labKeinAudio");
    labKeinAudio_->setWordWrap(true);
    // Under the text of the speech box it belongs to.
    labKeinAudio_->setIndent(style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                             style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing));
    auto* ton = new QVBoxLayout(Frame_[1]);
    Eng(ton);
    ton->addWidget(chkGeraeusch_);
    ton->addWidget(chkSprache_);
    ton->addWidget(labKeinAudio_);

    Frame_[2] = Anlegen<QGroupBox>(seite, "Frame2");
    // One button per strength, from the easiest down to the strongest; a
    // button's number is the strength it stands for.
    auto* staerke = new QVBoxLayout(Frame_[2]);
    Eng(staerke);
    // The object names optSpielstärke0..3 must match the table entries, so ANFAENGER..MEISTER must
    // run over 0..3, the size of optSpielstaerke_.
    for (int i = ANFAENGER; i <= MEISTER; ++i) {
        optSpielstaerke_[i] = Anlegen<QRadioButton>(Frame_[2], QStringLiteral("optSpielstärke%1").arg(i));
        staerke->addWidget(optSpielstaerke_[i]);
    }

    auto* rahmen = new QHBoxLayout;
    // Both frames stretch by 1, so they share the width equally.
    rahmen->addWidget(Frame_[1], 1);
    rahmen->addWidget(Frame_[2], 1);

    auto* layout = new QVBoxLayout(seite);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(namen);
    layout->addLayout(rahmen);
    layout->addStretch();
    return seite;
}

QWidget* frmOptionen::AbrechnungAnlegen()
{
    auto* seite = Anlegen<QFrame>(nullptr, "frarahmen2");
    frarahmen_[2] = seite;
    Label1_ = Anlegen<QLabel>(seite, "Label1");
    txtPunkte_ = Anlegen<QLineEdit>(seite, "txtPunkte");
    // The six-character limit matches the length bound in PunkteLesen; no validator is set, so any
    // characters can be typed.
    txtPunkte_->setMaxLength(PUNKTE_LAENGE);
    txtPunkte_->setFixedWidth(64);
    txtPunkte_->setAlignment(Qt::AlignRight);
    Label2_ = Anlegen<QLabel>(seite, "Label2");
    auto* punkte = new QHBoxLayout;
    punkte->addWidget(Label1_);
    punkte->addWidget(txtPunkte_);
    punkte->addWidget(Label2_);
    punkte->addStretch();

    Frame_[3] = Anlegen<QGroupBox>(seite, "Frame3");
    chkSchneider_ = Anlegen<QCheckBox>(Frame_[3], "chkSchneider");
    chkSchwarz_ = Anlegen<QCheckBox>(Frame_[3], "chkSchwarz");
    chkGrand_ = Anlegen<QCheckBox>(Frame_[3], "chkGrand");
    auto* sonderpunkte = new QVBoxLayout(Frame_[3]);
    sonderpunkte->addWidget(chkSchneider_);
    sonderpunkte->addWidget(chkSchwarz_);
    sonderpunkte->addWidget(chkGrand_);

    Frame_[4] = Anlegen<QGroupBox>(seite, "Frame4");
    chkGrandErlaubt_ = Anlegen<QCheckBox>(Frame_[4], "chkGrandErlaubt");
    chkRemis_ = Anlegen<QCheckBox>(Frame_[4], "chkRemis");
    auto* regeln = new QVBoxLayout(Frame_[4]);
    regeln->addWidget(chkGrandErlaubt_);
    regeln->addWidget(chkRemis_);
    regeln->addStretch();

    // A child of the page itself, below the two frames.
    chkSkat_ = Anlegen<QCheckBox>(seite, "chkSkat");

    auto* rahmen = new QHBoxLayout;
    rahmen->addWidget(Frame_[3], 1);
    rahmen->addWidget(Frame_[4], 1);

    auto* layout = new QVBoxLayout(seite);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addLayout(punkte);
    layout->addSpacing(6);
    layout->addLayout(rahmen);
    layout->addSpacing(4);
    layout->addWidget(chkSkat_);
    layout->addStretch();
    return seite;
}

QWidget* frmOptionen::OberflaecheAnlegen()
{
    auto* seite = Anlegen<QFrame>(nullptr, "frarahmen3");
    frarahmen_[3] = seite;
    chkAugen_ = Anlegen<QCheckBox>(seite, "chkAugen");
    chkTastatur_ = Anlegen<QCheckBox>(seite, "chkTastatur");
    chkBoxen_ = Anlegen<QCheckBox>(seite, "chkBoxen");
    chkWillkommen_ = Anlegen<QCheckBox>(seite, "chkWillkommen");
    chkAnimation_ = Anlegen<QCheckBox>(seite, "chkAnimation");
    Label3_ = Anlegen<QLabel>(seite, "Label3");
    Label3_->setAlignment(Qt::AlignCenter);
    sldTempo_ = Anlegen<QSlider>(seite, "sldTempo");
    sldTempo_->setOrientation(Qt::Horizontal);
    // The slider runs 1..9 and is stored as 10 minus its value, so moving it right lowers
    // Animationstempo: slider 9 stores 1.
    sldTempo_->setRange(1, 9);
    sldTempo_->setSingleStep(1);
    // A click on the groove moves one notch.
    sldTempo_->setPageStep(1);
    sldTempo_->setTickPosition(QSlider::TicksBelow);
    sldTempo_->setTickInterval(1);

    // The speed scale sits under the animation box it belongs to.
    auto* tempo = new QVBoxLayout;
    tempo->setSpacing(0);
    tempo->addWidget(Label3_, 0, Qt::AlignHCenter);
    tempo->addWidget(sldTempo_, 0, Qt::AlignHCenter);

    auto* layout = new QVBoxLayout(seite);
    layout->setContentsMargins(12, 8, 12, 6);
    layout->setSpacing(4);
    for (QCheckBox* box : {chkAugen_, chkTastatur_, chkBoxen_, chkWillkommen_, chkAnimation_})
        layout->addWidget(box);
    layout->addLayout(tempo);
    layout->addStretch();
    return seite;
}

void frmOptionen::EreignisseVerbinden()
{
    // addTab already fired this while the dialog was hidden; TabStripClick ignores those calls.
    connect(TabStrip1_, &QTabWidget::currentChanged, this, &frmOptionen::TabStripClick);
    for (int i = 1; i <= 2; ++i)
        connect(txtName_[i], &QLineEdit::textChanged, this, &frmOptionen::AenderungMerken);
    connect(comAusspieler_, &QComboBox::currentIndexChanged, this, &frmOptionen::AenderungMerken);
    for (QRadioButton* option : optSpielstaerke_)
        connect(option, &QRadioButton::toggled, this, [this](bool an) {
            if (an)
                AenderungMerken();
        });
    for (QCheckBox* box : {chkGeraeusch_, chkSprache_, chkAugen_, chkTastatur_, chkBoxen_, chkWillkommen_, chkAnimation_})
        connect(box, &QCheckBox::toggled, this, &frmOptionen::AenderungMerken);
    // Unchecking chkSkat here fires chkSkatClick, which acts only when the box is checked, so the
    // two handlers do not call each other in a loop.
    for (QCheckBox* box : {chkSchneider_, chkSchwarz_, chkGrand_, chkRemis_})
        connect(box, &QCheckBox::toggled, this, [this, box] { SonderpunktClick(box); });
    connect(chkGrandErlaubt_, &QCheckBox::toggled, this, &frmOptionen::chkGrandErlaubtClick);
    connect(chkSkat_, &QCheckBox::toggled, this, &frmOptionen::chkSkatClick);
    connect(txtPunkte_, &QLineEdit::textChanged, this, &frmOptionen::AenderungMerken);
    // Watches the field's focus loss, where PunktePruefen runs.
    txtPunkte_->installEventFilter(this);
    connect(sldTempo_, &QSlider::valueChanged, this, &frmOptionen::AenderungMerken);
    connect(karten_, &Kartenseite::Geaendert, this, &frmOptionen::AenderungMerken);

    connect(Command3_, &QPushButton::clicked, this, &frmOptionen::OKClick);
    // Closes without writing anything into the options.
    connect(Command2_, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdWiderrufen_, &QPushButton::clicked, this, &frmOptionen::WiderrufenClick);
}

// Called by the constructor and by Widerrufen, and it does not reset OptionenGeaendert.
void frmOptionen::OptionenAnzeigen()
{
    const Einstellungen& e = t.Einst;
    txtName_[1]->setText(QString::fromStdString(t.Spielername[MENSCH]));
    txtName_[2]->setText(QString::fromStdString(t.Spielername[COMPUTER]));
    optSpielstaerke_[StaerkeGueltig(e.Staerke)]->setChecked(true);
    // Out-of-range values show the nearest entry: 0 shows Mensch, 7 shows Zufällig bestimmen.
    comAusspieler_->setCurrentIndex(std::clamp<int>(e.Anfang, 1, 3) - 1);
    // The check boxes in the order of the tabs; the scoring boxes couple as they fill.
    chkGeraeusch_->setChecked(e.Ton);
    chkSprache_->setChecked(e.Sprache);
    chkSchneider_->setChecked(e.Schneider);
    chkSchwarz_->setChecked(e.Schwarz);
    chkGrand_->setChecked(e.SoPuGrand);
    // Order of filling matters for conflicting stored options. With Skatregeln and Schneider both
    // stored as true, Schneider shows cleared. With Skatregeln stored as true but Grand stored as
    // false or Remis as true, the Skat box shows cleared again, because those boxes are set after
    // it.
    chkSkat_->setChecked(e.Skatregeln);
    chkGrandErlaubt_->setChecked(e.Grand);
    chkRemis_->setChecked(e.Remis);
    chkAugen_->setChecked(e.Augen);
    chkTastatur_->setChecked(e.Tastatur);
    chkBoxen_->setChecked(e.OK);
    chkWillkommen_->setChecked(e.Willkommen);
    chkAnimation_->setChecked(e.Animation);
    // Reset to the stored value, so a refused entry falls back to it.
    PunkteZuletzt = e.Punkte;
    txtPunkte_->setText(QString::number(e.Punkte));
    // Example: Animationstempo 3 shows as slider 7. QSlider clamps values outside 1..9.
    sldTempo_->setValue(10 - e.Animationstempo);
    karten_->Anzeigen(e);
}

void frmOptionen::OptionenUebernehmen()
{
    Einstellungen& e = t.Einst;
    t.Spielername[MENSCH] = txtName_[1]->text().toStdString();
    t.Spielername[COMPUTER] = txtName_[2]->text().toStdString();
    // If no button is checked, e.Staerke keeps its value.
    for (int i = ANFAENGER; i <= MEISTER; ++i)
        if (optSpielstaerke_[i]->isChecked())
            e.Staerke = static_cast<std::int16_t>(i);
    e.Anfang = static_cast<std::int16_t>(comAusspieler_->currentIndex() + 1);
    // Any state but unchecked counts as on.
    e.Animation = chkAnimation_->checkState() != Qt::Unchecked;
    e.Ton = chkGeraeusch_->isChecked();
    e.Sprache = chkSprache_->isChecked();
    e.Schneider = chkSchneider_->isChecked();
    e.Schwarz = chkSchwarz_->isChecked();
    e.SoPuGrand = chkGrand_->isChecked();
    e.Skatregeln = chkSkat_->isChecked();
    e.Grand = chkGrandErlaubt_->isChecked();
    e.Remis = chkRemis_->isChecked();
    e.Augen = chkAugen_->isChecked();
    e.Tastatur = chkTastatur_->isChecked();
    e.OK = chkBoxen_->isChecked();
    e.Willkommen = chkWillkommen_->isChecked();
    e.Animationstempo = static_cast<std::int16_t>(10 - sldTempo_->value());
    // Text that does not parse falls back to PunkteZuletzt; OKClick normally checks the field
    // before this runs.
    e.Punkte = PunkteLesen(txtPunkte_->text()).value_or(PunkteZuletzt);
    karten_->Uebernehmen(e);
}

void frmOptionen::AenderungMerken()
{
    if (OptionenLaden)
        return;
    OptionenGeaendert = true;
    cmdWiderrufen_->setEnabled(true);
}

void frmOptionen::showEvent(QShowEvent* e)
{
    FesterDialog::showEvent(e);
    // Gives the focus to the current page's first field, which TabStripClick skips while the
    // dialog is hidden.
    TabStripClick();
}

void frmOptionen::TabStripClick()
{
    // The tab widget already shows the page; the focus goes to its first field.
    if (!TabStrip1_->isVisible())
        return;
    // The cases follow the order of addTab.
    switch (TabStrip1_->currentIndex()) {
    case 0:
        txtName_[2]->setFocus();
        break;
    case 1:
        txtPunkte_->setFocus();
        break;
    case 2:
        chkAugen_->setFocus();
        break;
    default:
        karten_->GewaehlterDeck()->setFocus();
        break;
    }
}

void frmOptionen::SonderpunktClick(QCheckBox* box)
{
    // Special points and a draw belong to the simple scoring only.
    if (box->isChecked())
        chkSkat_->setChecked(false);
    AenderungMerken();
}

void frmOptionen::chkGrandErlaubtClick()
{
    // The Skat rules need Grand as a game.
    if (!chkGrandErlaubt_->isChecked())
        chkSkat_->setChecked(false);
    AenderungMerken();
}

void frmOptionen::chkSkatClick()
{
    if (chkSkat_->isChecked()) {
        // Checking chkGrandErlaubt leaves chkSkat alone, and the boxes cleared here reach
        // SonderpunktClick unchecked, so the Skat box stays checked.
        chkGrandErlaubt_->setChecked(true);
        chkRemis_->setChecked(false);
        chkSchneider_->setChecked(false);
        chkSchwarz_->setChecked(false);
        chkGrand_->setChecked(false);
    }
    AenderungMerken();
}

bool frmOptionen::PunktePruefen()
{
    if (const auto wert = PunkteLesen(txtPunkte_->text())) {
        // Stores the value normalised: " 0120 " becomes 120, and the field shows "120".
        PunkteZuletzt = *wert;
        const QString text = QString::number(*wert);
        if (text != txtPunkte_->text())
            txtPunkte_->setText(text);
        return true;
    }
    // Refused: the last value the field accepted comes back, not a guess at what was meant.
    QApplication::beep();
    emit Abgewiesen();
    // Putting the text back fires textChanged, which marks the dialog as changed unless it is
    // loading.
    txtPunkte_->setText(QString::number(PunkteZuletzt));
    return false;
}

bool frmOptionen::eventFilter(QObject* objekt, QEvent* e)
{
    if (objekt == txtPunkte_ && e->type() == QEvent::FocusOut) {
        // The type check above makes the cast to QFocusEvent valid.
        const auto grund = static_cast<QFocusEvent*>(e)->reason();
        // A popup menu or another window takes the focus only for a while. The
        // dialog's buttons decide themselves: OK checks, Abbrechen and
        // Widerrufen drop the entry anyway.
        QWidget* ziel = QApplication::focusWidget();
        const bool knopf = ziel == Command3_ || ziel == Command2_ || ziel == cmdWiderrufen_;
        if (isVisible() && grund != Qt::PopupFocusReason && grund != Qt::ActiveWindowFocusReason && !knopf)
            PunktePruefen();
    }
    // The filter never consumes the event; it always passes on.
    return FesterDialog::eventFilter(objekt, e);
}

void frmOptionen::OKClick()
{
    // A refused points value keeps the dialog open on the field, so that the
    // player sees the value that came back before anything is saved.
    if (!PunktePruefen()) {
        // Switches to the scoring page so that the field being selected is visible.
        TabStrip1_->setCurrentWidget(frarahmen_[2]);
        txtPunkte_->setFocus(Qt::OtherFocusReason);
        txtPunkte_->selectAll();
        return;
    }
    // Without a change nothing is saved, but the dialog is still accepted.
    if (OptionenGeaendert) {
        Sanduhr sanduhr;
        OptionenUebernehmen();
        EinstellungenSpeichern(t, speicher_);
    }
    accept();
}

void frmOptionen::WiderrufenClick()
{
    // Filling runs outside OptionenLaden, so it marks the dialog changed and enables Widerrufen
    // again. The disable below must therefore come after it, and OptionenGeaendert stays true, so
    // a later OK saves.
    OptionenAnzeigen();
    cmdWiderrufen_->setEnabled(false);
}

void frmOptionen::keyPressEvent(QKeyEvent* e)
{
    // Escape belongs to Widerrufen, the cancel button: it never closes the dialog.
    if (e->matches(QKeySequence::Cancel)) {
        // Escape with nothing to revert is still taken and does nothing.
        if (cmdWiderrufen_->isEnabled())
            cmdWiderrufen_->click();
        e->accept();
        return;
    }
    // Every other key goes on to the base class.
    FesterDialog::keyPressEvent(e);
}
