#include "Kartenseite.h"

#include "Einstellungen.h"
#include "Kartenzeichnung.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The names of the eight built-in backs, after the decks they come from.
const char* const RUECKSEITEN[9] = {"",        "Paris",           "Dondorf",    "Jolly Royal", "Oxygen",
                                    "Nicu (verziert)", "Oxygen-Air", "Antike Ägypter", "Pinguine"};
const char* const TIPP_VIERFARBIG =
    "Franz. Motive in Turnierfarben: Kreuz schwarz, Pik grün, Herz rot und Karo orange";
const char* const TIPP_WEITERES_DECK = "Franz. Motive: Karo, Herz, Pik und Kreuz";

// A back's button shows the back at this size in layout units.
constexpr QSize RUECKSEITE_KLEIN{24, 35};
// The decks stand in two columns, in reading order.
constexpr int DECK_SPALTEN = 2;

qreal Bildschirmfaktor() { return qGuiApp ? qMax<qreal>(1, qGuiApp->devicePixelRatio()) : 1; }

// A built-in back, drawn once per run for each size: the dialog is opened
// again and again, and the backs' sources are large.
QPixmap Rueckseite(int nummer, QSize groesse)
{
    static QHash<QString, QPixmap> gezeichnet;
    const qreal faktor = Bildschirmfaktor();
    const QSize pixel(qRound(groesse.width() * faktor), qRound(groesse.height() * faktor));
    const QString schluessel = QStringLiteral("%1:%2x%3").arg(nummer).arg(pixel.width()).arg(pixel.height());
    if (!gezeichnet.contains(schluessel)) {
        QSvgRenderer quelle(QStringLiteral(":/bilder/rueckseite%1.svgz").arg(nummer));
        QPixmap bild = QPixmap::fromImage(Kartenzeichnung::KarteZeichnen(quelle, QStringLiteral("back"), pixel));
        if (bild.isNull()) {
            bild = QPixmap(pixel);
            bild.fill(QColor(40, 70, 150));
        }
        bild.setDevicePixelRatio(faktor);
        gezeichnet.insert(schluessel, bild);
    }
    return gezeichnet.value(schluessel);
}

// A deck's preview; without its picture an empty one, so that the names stay in line.
QIcon Vorschau(const QString& pfad)
{
    QPixmap bild(pfad);
    if (bild.isNull()) {
        bild = QPixmap(Kartendecks::Vorschaugroesse() * Kartendecks::VorschauFaktor);
        bild.fill(Qt::transparent);
    }
    bild.setDevicePixelRatio(Kartendecks::VorschauFaktor);
    return QIcon(bild);
}

}  // namespace

Kartenseite::Kartenseite(const QList<Kartendeck>& decks, QWidget* parent) : QFrame(parent), decks_(decks)
{
    setObjectName(QStringLiteral("frarahmen4"));

    // 1. The decks, in a list that scrolls: the two decks of Kartensatz, then the further ones.
    Frame5_ = new QGroupBox(this);
    Frame5_->setObjectName(QStringLiteral("Frame5"));
    scrKartensatz_ = new QScrollArea(Frame5_);
    scrKartensatz_->setObjectName(QStringLiteral("scrKartensatz"));
    scrKartensatz_->setWidgetResizable(true);
    scrKartensatz_->setFrameShape(QFrame::NoFrame);
    scrKartensatz_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The options take the focus, not the list around them.
    scrKartensatz_->setFocusPolicy(Qt::NoFocus);
    auto* liste = new QWidget;
    liste->setObjectName(QStringLiteral("lstKartensatz"));
    auto* zeilen = new QGridLayout(liste);
    zeilen->setContentsMargins(0, 0, 0, 0);
    zeilen->setHorizontalSpacing(0);
    zeilen->setVerticalSpacing(2);
    for (const Kartendeck& deck : decks_) {
        auto* knopf = new QRadioButton(liste);
        knopf->setObjectName(deck.kennung.isEmpty() ? QStringLiteral("optKartensatz%1").arg(deck.satz)
                                                    : QStringLiteral("optKartendeck_") + deck.kennung);
        if (!deck.kennung.isEmpty()) {
            // The two decks of Kartensatz get their captions from the dialog.
            knopf->setText(deck.name);
            knopf->setToolTip(QString::fromUtf8(deck.kennung == QLatin1String(Kartendecks::Vierfarbig)
                                                    ? TIPP_VIERFARBIG
                                                    : TIPP_WEITERES_DECK));
        }
        knopf->setIcon(Vorschau(deck.vorschau));
        knopf->setIconSize(Kartendecks::Vorschaugroesse());
        knopf->installEventFilter(this);
        connect(knopf, &QRadioButton::toggled, this, [this](bool an) {
            if (an)
                emit Geaendert();
        });
        zeilen->addWidget(knopf, static_cast<int>(deckKnoepfe_.size()) / DECK_SPALTEN,
                          static_cast<int>(deckKnoepfe_.size()) % DECK_SPALTEN);
        deckKnoepfe_ << knopf;
    }
    zeilen->setRowStretch(zeilen->rowCount(), 1);
    scrKartensatz_->setWidget(liste);
    auto* deckRahmen = new QVBoxLayout(Frame5_);
    deckRahmen->setContentsMargins(4, 2, 0, 2);
    deckRahmen->addWidget(scrKartensatz_);

    // 2. The backs in a row, each showing itself, and the random back.
    Frame6_ = new QGroupBox(this);
    Frame6_->setObjectName(QStringLiteral("Frame6"));
    auto* reihe = new QHBoxLayout(Frame6_);
    reihe->setContentsMargins(6, 4, 6, 6);
    reihe->setSpacing(3);
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 0}) {
        auto* knopf = new QToolButton(Frame6_);
        knopf->setObjectName(i == 0 ? QStringLiteral("optRuecksZufall") : QStringLiteral("optRueckseite%1").arg(i));
        knopf->setCheckable(true);
        knopf->setAutoExclusive(true);
        knopf->setAutoRaise(false);
        knopf->setFocusPolicy(Qt::StrongFocus);
        if (i > 0) {
            knopf->setText(QString::fromUtf8(RUECKSEITEN[i]));
            knopf->setToolTip(QString::fromUtf8(RUECKSEITEN[i]));
            knopf->setToolButtonStyle(Qt::ToolButtonIconOnly);
            knopf->setIcon(QIcon(Rueckseite(i, RUECKSEITE_KLEIN)));
            knopf->setIconSize(RUECKSEITE_KLEIN);
        } else {
            knopf->setToolButtonStyle(Qt::ToolButtonTextOnly);
        }
        connect(knopf, &QToolButton::toggled, this, [this](bool an) {
            if (an)
                emit Geaendert();
        });
        rueckseiten_[i] = knopf;
    }
    for (int i = 1; i <= 8; ++i)
        reihe->addWidget(rueckseiten_[i]);
    reihe->addStretch();
    reihe->addWidget(rueckseiten_[0]);
    // Zufällig as high as the backs beside it.
    rueckseiten_[0]->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(Frame5_, 1);
    layout->addWidget(Frame6_);
}

void Kartenseite::Anzeigen(const Einstellungen& e)
{
    // A further deck that is no longer there shows as the deck of Kartensatz.
    QRadioButton* gewaehlt = nullptr;
    for (qsizetype i = 0; i < decks_.size(); ++i) {
        const Kartendeck& deck = decks_[i];
        const bool passt = e.Kartendeck.empty() ? deck.kennung.isEmpty() && deck.satz == (e.Kartensatz == 2 ? 2 : 1)
                                                : deck.kennung == QString::fromStdString(e.Kartendeck);
        if (passt && !gewaehlt)
            gewaehlt = deckKnoepfe_[i];
    }
    if (!gewaehlt)
        gewaehlt = deckKnoepfe_[e.Kartensatz == 2 ? 1 : 0];
    gewaehlt->setChecked(true);
    rueckseiten_[e.RuecksZufall ? 0 : qBound<int>(1, e.Rueckseite, 8)]->setChecked(true);
    // Tab reaches each group at its selected button, as Qt does once a button
    // of the group had the focus; the arrows move within the group.
    QList<QAbstractButton*> knoepfe(deckKnoepfe_.cbegin(), deckKnoepfe_.cend());
    for (QToolButton* knopf : rueckseiten_)
        knoepfe << knopf;
    for (QAbstractButton* knopf : knoepfe)
        knopf->setFocusPolicy(knopf->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

void Kartenseite::Uebernehmen(Einstellungen& e) const
{
    for (qsizetype i = 0; i < decks_.size(); ++i)
        if (deckKnoepfe_[i]->isChecked()) {
            e.Kartensatz = static_cast<std::int16_t>(decks_[i].satz);
            e.Kartendeck = decks_[i].kennung.toStdString();
        }
    // Zufällig keeps the back of the game in play; the next game draws a new one.
    e.RuecksZufall = rueckseiten_[0]->isChecked();
    for (int i = 1; i <= 8; ++i)
        if (rueckseiten_[i]->isChecked())
            e.Rueckseite = static_cast<std::int16_t>(i);
}

QAbstractButton* Kartenseite::GewaehlterDeck() const
{
    for (QRadioButton* knopf : deckKnoepfe_)
        if (knopf->isChecked())
            return knopf;
    return deckKnoepfe_.constFirst();
}

bool Kartenseite::eventFilter(QObject* objekt, QEvent* e)
{
    // The list scrolls to the deck the keyboard reaches.
    if (e->type() == QEvent::FocusIn)
        if (auto* knopf = qobject_cast<QRadioButton*>(objekt))
            scrKartensatz_->ensureWidgetVisible(knopf, 0, 2);
    return QFrame::eventFilter(objekt, e);
}
