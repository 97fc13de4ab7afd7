#include "TischFenster.h"

#include "EinstellungenLaden.h"
#include "Einstellungsspeicher.h"
#include "Fenster.h"
#include "Flugbahn.h"
#include "KartenAnsicht.h"
#include "Kartendecks.h"
#include "Klangspieler.h"
#include "Spielablauf.h"
#include "Symbolleiste.h"
#include "Namensanzeige.h"
#include "Tischanzeigen.h"
#include "Tischeingabe.h"
#include "Endabrechnung.h"
#include "Hilfefenster.h"
#include "Ueberfenster.h"
#include "abrech.h"
#include "frmAtout.h"
#include "frmOptionen.h"
#include "frmTrumpf.h"
#include "stichanz.h"
#include "Statistikdialog.h"
#include "System.h"
#include "Tischzustand.h"

#include <QAction>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <thread>
#include <utility>
#include <cstdio>
#include <cstdlib>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>

namespace {
constexpr int TWIPS = 15;  // twips per layout unit
// How long the computer thinks before the status line says so.
constexpr int DENKANZEIGE_MS = 150;
// The origin of the card decks, written by the card generators (tools/Kartenherkunft.h).
constexpr const char* KARTENHERKUNFT = "Kartenherkunft.json";

// Colours are kept as &H00bbggrr& values, blue in the high byte.
QColor Farbe(std::uint32_t bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}
const QColor GELB = Farbe(0x0000FFFF);
const QColor ROT = Farbe(0x000000FF);
const QColor WEISS = Qt::white;

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The fonts of the table: DejaVu Sans stands in for Verdana and MS Sans Serif,
// Liberation Sans (bold, heavy) for Arial Black.
QFont Verdana(double punkte, bool fett = false)
{
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSizeF(punkte);
    schrift.setBold(fett);
    return schrift;
}
}  // namespace

// One computation of Nachdenken and its worker thread.
struct TischFenster::Denkvorgang {
    std::atomic<bool> abbrechen{false};
    std::atomic<bool> fertig{false};
};

static QRect Skaliert(const QRect& r, double skala)
{
    return QRect(Runden(r.x() * skala), Runden(r.y() * skala), Runden(r.width() * skala), Runden(r.height() * skala));
}

// A player panel: the rounded name box Shape1 and the rounded points box
// shapePkt. It grows with the table, its labels and their fonts with it.
class Panel : public QWidget {
public:
    Panel(QWidget* parent, QSize groesse) : QWidget(parent), entwurf_(groesse)
    {
        setFixedSize(groesse);
        hide();
    }
    QColor rahmen = WEISS;

    // A label or picture of the panel at its design place, with its font size in points (0: none).
    void Kind(QWidget* kind, const QRect& entwurf, double punkte)
    {
        kinder_.push_back({kind, entwurf, punkte});
        kind->setGeometry(entwurf);
        if (punkte > 0) {
            QFont schrift = kind->font();
            schrift.setPointSizeF(punkte);
            kind->setFont(schrift);
        }
    }

    void Skalieren(double skala)
    {
        skala_ = skala;
        setFixedSize(Runden(entwurf_.width() * skala), Runden(entwurf_.height() * skala));
        for (const auto& [kind, entwurf, punkte] : kinder_) {
            kind->setGeometry(Skaliert(entwurf, skala));
            if (punkte > 0) {
                QFont schrift = kind->font();
                schrift.setPointSizeF(punkte * skala);
                kind->setFont(schrift);
            }
        }
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter maler(this);
        maler.setRenderHint(QPainter::Antialiasing);
        maler.scale(skala_, skala_);
        maler.setBrush(Farbe(TISCHFARBE));
        maler.setPen(QPen(rahmen, 1));
        maler.drawRoundedRect(QRectF(0.5, 0.5, 169 - 1, 43 - 1), 8, 8);
        maler.setPen(QPen(WEISS, 1));
        maler.drawRoundedRect(QRectF(170.5, 0.5, 70 - 1, 43 - 1), 8, 8);
    }

private:
    struct Entwurf {
        QWidget* kind;
        QRect rechteck;
        double punkte;
    };
    QSize entwurf_;
    double skala_ = 1;
    std::vector<Entwurf> kinder_;
};

// The dividing line between the two halves of the table: only its top border shows.
class Trennlinie : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter maler(this);
        maler.fillRect(rect(), Farbe(TISCHFARBE));
        maler.setPen(Farbe(0x00476C40));
        maler.drawLine(0, 0, width(), 0);
    }
};

// The status bar picStatus: a toolbar on the button face, so that the logo
// and the flat symbol buttons stand out from the table; a line in the 3D
// highlight colour along its top edge and along its left edge (invisible at
// the window's left edge).
class Statusleiste : public QWidget {
public:
    explicit Statusleiste(QWidget* parent) : QWidget(parent)
    {
        QPalette farben = palette();
        farben.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
        setPalette(farben);
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter maler(this);
        maler.setPen(palette().color(QPalette::Light));
        maler.drawLine(0, 0, width(), 0);
        maler.setPen(x() == 0 ? palette().color(QPalette::Button) : palette().color(QPalette::Light));
        maler.drawLine(0, 0, 0, height());
    }
};

// The focus frame tiprahmen: a border two pixels wide that lets clicks through.
class Fokusrahmen : public QWidget {
public:
    explicit Fokusrahmen(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
    QColor farbe = GELB;
    double staerke = 2;  // the border's width, growing with the table

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter maler(this);
        maler.setPen(QPen(farbe, staerke));
        maler.setBrush(Qt::NoBrush);
        maler.drawRect(QRectF(staerke / 2, staerke / 2, width() - staerke, height() - staerke));
    }
};

TischFenster::TischFenster(Tischzustand& tisch, Kartenbilder& bilder, Speicher& speicher, QWidget* parent)
    : QMainWindow(parent), t(tisch), bilder_(bilder), speicher_(speicher)
{
    setObjectName(QStringLiteral("tfm"));
    setWindowTitle(Q(t.ProgrammTitel));
    setFont(Verdana(8.25, true));
    setMinimumSize(800, 600);
    SystemOrdner = QString::fromStdString(SystemVerzeichnis());

    tisch_ = new QWidget(this);
    tisch_->setObjectName(QStringLiteral("Tisch"));
    tisch_->setAutoFillBackground(true);
    QPalette palette = tisch_->palette();
    palette.setColor(QPalette::Window, Farbe(TISCHFARBE));
    tisch_->setPalette(palette);
    setCentralWidget(tisch_);
    tisch_->installEventFilter(this);

    shapeUntergrund_ = new Trennlinie(tisch_);
    shapeUntergrund_->setObjectName(QStringLiteral("shapeUntergrund"));
    shapeUntergrund_->hide();

    for (int k = 1; k <= 2; ++k) {
        picRahmen_[k] = new Panel(tisch_, k == 1 ? QSize(246, 43) : QSize(242, 44));
        picRahmen_[k]->setObjectName(QStringLiteral("picRahmen%1").arg(k));
        imgTrumpf_[k] = new QLabel(picRahmen_[k]);
        imgTrumpf_[k]->setObjectName(QStringLiteral("imgTrumpf%1").arg(k));
        picRahmen_[k]->Kind(imgTrumpf_[k], k == 1 ? QRect(130, 5, 32, 32) : QRect(128, 6, 32, 32), 0);
        labGesamt_[k] = new QLabel(QStringLiteral("0 Pkt."), picRahmen_[k]);
        labGesamt_[k]->setObjectName(QStringLiteral("labGesamt%1").arg(k));
        labGesamt_[k]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        labGesamt_[k]->setFont(Verdana(12));
        picRahmen_[k]->Kind(labGesamt_[k], QRect(173, 13, 64, 20), 12);
    }
    for (int i = 0; i < 4; ++i) {
        spielerbez_[i] = new QLabel(picRahmen_[i % 2 + 1]);
        spielerbez_[i]->setObjectName(QStringLiteral("spielerbez%1").arg(i));
        spielerbez_[i]->setTextFormat(Qt::PlainText);
        spielerbez_[i]->setFont(Verdana(9.75));
        picRahmen_[i % 2 + 1]->Kind(spielerbez_[i], i < 2 ? QRect(8, 4, 120, 18) : QRect(8, 22, 120, 18), 9.75);
    }
    spielerbez_[2]->setText(QStringLiteral("0"));
    spielerbez_[3]->setText(QStringLiteral("0"));
    for (QLabel* l : {spielerbez_[0], spielerbez_[1], spielerbez_[2], spielerbez_[3], labGesamt_[1], labGesamt_[2]}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, WEISS);
        l->setPalette(p);
    }

    for (int i = 1; i <= 2; ++i) {
        ausgespielte_[i] = new KartenAnsicht(-i, tisch_);
        ausgespielte_[i]->setObjectName(QStringLiteral("ausgespielte_karte%1").arg(i));
    }
    for (int p = 1; p <= 2; ++p) {
        imgPack_[p] = new Packansicht(tisch_, p == 1 ? 4 : 1);
        imgPack_[p]->setObjectName(QStringLiteral("imgPack%1").arg(p));
        imgPack_[p]->setFixedSize(p == 1 ? QSize(96, 140) : QSize(93, 137));
    }
    tiprahmen_ = new Fokusrahmen(tisch_);
    tiprahmen_->setObjectName(QStringLiteral("tiprahmen"));
    statuszeile_ = new ::Statusanzeige(tisch_);
    statuszeile_->hide();
    for (int k = 1; k <= 2; ++k) {
        stichstapel_[k] = new ::Stichstapel(tisch_);
        stichstapel_[k]->setObjectName(QStringLiteral("stichstapel%1").arg(k));
    }

    labGame_ = new QLabel(QStringLiteral("Game"), tisch_);
    labGame_->setObjectName(QStringLiteral("labGame"));
    labGame_->setAlignment(Qt::AlignCenter);
    labGame_->setAttribute(Qt::WA_TransparentForMouseEvents);
    {
        QPalette p = labGame_->palette();
        p.setColor(QPalette::WindowText, GELB);
        labGame_->setPalette(p);
    }
    labGame_->hide();

    picStatus_ = new ::Statusleiste(tisch_);
    picStatus_->setObjectName(QStringLiteral("picStatus"));
    picStatus_->setFixedHeight(32);
    picStatus_->hide();
    logo_ = new Bildfeld(QStringLiteral(":/bilder/logo.svg"), picStatus_);
    logo_->setObjectName(QStringLiteral("imgLogo"));
    logo_->setGeometry(5, 4, 113, 23);
    picStatus_->setMouseTracking(true);
    imgSymbole_ = new ::Symbolleiste(picStatus_);
    imgSymbole_->setObjectName(QStringLiteral("imgSymbole"));
    imgSymbole_->move(142, 0);
    eingabe_ = new Tischeingabe(t, *this);
    connect(imgSymbole_, &::Symbolleiste::Befehl, eingabe_, &Tischeingabe::SymbolGeklickt);
    {
        // Active pictures and their grey forms; the speaker has a picture of its own for "off".
        const char* namen[7] = {"ton_an", "optionen", "stop", "auto", "letzterstich", "tip", "schenken"};
        for (int i = 0; i < 7; ++i)
            imgSymbole_->Knopf(i)->SetzeBilder(QStringLiteral(":/bilder/symbol_%1.svg").arg(QLatin1String(namen[i])),
                                               i == 0 ? QStringLiteral(":/bilder/symbol_ton_aus.svg") : QString());
        const char* tipps[7] = {Text::TonEingeschaltet, "Optionen", "Alleinspiel abbrechen", "Automatisch spielen",
                                "Letzter Stich", "Kartenvorschlag", "Rest schenken"};
        for (int i = 0; i < 7; ++i)
            imgSymbole_->SetzeTooltip(i, QString::fromUtf8(tipps[i]));
    }

    // After the last of a quick run of sizes the cards are drawn for the size they ended at.
    feinzeichnen_ = new QTimer(this);
    feinzeichnen_->setSingleShot(true);
    feinzeichnen_->setInterval(150);
    connect(feinzeichnen_, &QTimer::timeout, this, [this] {
        KartenVorzeichnen();
        for (KartenAnsicht* ansicht : Kartenansichten())
            ansicht->Feinzeichnen();
    });

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(970);
    connect(timer1_, &QTimer::timeout, this, &TischFenster::Timer1Tick);

    MenuesAnlegen();
}

TischFenster::~TischFenster() = default;

QWidget* TischFenster::Rahmen(int spieler) const { return picRahmen_[spieler]; }
QWidget* TischFenster::Untergrund() const { return shapeUntergrund_; }
QWidget* TischFenster::Pack(int pack) const { return imgPack_[pack]; }
QWidget* TischFenster::Logo() const { return logo_; }
QWidget* TischFenster::Fokus() const { return tiprahmen_; }
QAction* TischFenster::Aktion(Befehl befehl) const { return aktionen_[static_cast<int>(befehl)]; }

void TischFenster::MenuesAnlegen()
{
    auto neu = [this](const char* name, const QString& text, QKeySequence kurz = {}) {
        auto* aktion = new QAction(text, this);
        aktion->setObjectName(QString::fromLatin1(name));
        if (!kurz.isEmpty())
            aktion->setShortcut(kurz);
        return aktion;
    };
    QMenu* spiel = menuBar()->addMenu(QStringLiteral("&Spiel"));
    spiel->setObjectName(QStringLiteral("m_spiel"));
    aktionen_[int(Befehl::Aufgabe)] = neu("m_aufgabe", QStringLiteral("Spiel &abkürzen"), Qt::Key_F3);
    aktionen_[int(Befehl::NeuesSpiel)] = neu("m_neues_spiel", QStringLiteral("&Neue Partie beginnen"), Qt::Key_F5);
    auto* m_statistik = neu("m_statistik", QStringLiteral("&Statistik..."));
    auto* m_einstellungen = neu("m_einstellungen", QStringLiteral("&Optionen..."), Qt::CTRL | Qt::Key_O);
    aktionen_[int(Befehl::Ton)] = neu("m_ton", QString::fromLatin1(Text::TonAus));
    m_programm_beenden_ = neu("m_programm_beenden", QStringLiteral("Programm &beenden"), Qt::Key_F4);
    aktionen_[int(Befehl::Aufgabe)]->setEnabled(false);
    spiel->addAction(aktionen_[int(Befehl::Aufgabe)]);
    spiel->addAction(aktionen_[int(Befehl::NeuesSpiel)]);
    spiel->addSeparator()->setObjectName(QStringLiteral("mLine"));
    spiel->addAction(m_statistik);
    spiel->addAction(m_einstellungen);
    spiel->addAction(aktionen_[int(Befehl::Ton)]);
    spiel->addSeparator()->setObjectName(QStringLiteral("m_trenn3"));
    spiel->addAction(m_programm_beenden_);

    aktionen_[int(Befehl::LetzterStich)] = neu("m_letzter_stich", QStringLiteral("&Letzter Stich"));
    aktionen_[int(Befehl::AlleinWeiterspielen)] =
        neu("m_allein_weiterspielen", QString::fromLatin1(Text::AutomatischWeiterspielen));
    aktionen_[int(Befehl::AlleinWeiterspielen)]->setEnabled(false);
    menuBar()->addAction(aktionen_[int(Befehl::LetzterStich)]);
    menuBar()->addAction(aktionen_[int(Befehl::AlleinWeiterspielen)]);

    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("&?"));
    hilfe->setObjectName(QStringLiteral("m_hilfe"));
    auto* m_spielregeln = neu("m_spielregeln", QStringLiteral("&Spielregeln"), Qt::Key_F1);
    hilfe->addAction(m_spielregeln);
    aktionen_[int(Befehl::Tip)] = neu("m_tip", QStringLiteral("&Karte vorschlagen lassen"), Qt::CTRL | Qt::Key_K);
    aktionen_[int(Befehl::Tip)]->setEnabled(false);
    hilfe->addAction(aktionen_[int(Befehl::Tip)]);
    hilfe->addSeparator()->setObjectName(QStringLiteral("m_trenn2"));
    auto* m_boss = neu("m_boss", QStringLiteral("&Boss kommt <ESC>"));
    hilfe->addAction(m_boss);
    hilfe->addSeparator()->setObjectName(QStringLiteral("m_trenn4"));
    auto* m_ueber = neu("m_ueber", QStringLiteral("&Über VERO-Tolvarin"));
    hilfe->addAction(m_ueber);
    connect(m_boss, &QAction::triggered, eingabe_, &Tischeingabe::BossKommt);
    connect(m_einstellungen, &QAction::triggered, this, &TischFenster::OptionenZeigen);
    connect(m_spielregeln, &QAction::triggered, this, &TischFenster::SpielregelnZeigen);
    connect(m_ueber, &QAction::triggered, this, &TischFenster::UeberZeigen);
    connect(m_statistik, &QAction::triggered, this, &TischFenster::StatistikZeigen);
    // Window-wide keys: they work wherever the focus is in the window.
    addActions({aktionen_[0], aktionen_[1], aktionen_[4], m_programm_beenden_, m_einstellungen, m_spielregeln});

    connect(aktionen_[int(Befehl::Aufgabe)], &QAction::triggered, this, [this] { ablauf_->SpielAbkuerzen(); });
    connect(aktionen_[int(Befehl::NeuesSpiel)], &QAction::triggered, this, [this] { ablauf_->NeuePartie(); });
    connect(aktionen_[int(Befehl::Ton)], &QAction::triggered, this, [this] { ablauf_->TonUmschalten(); });
    connect(aktionen_[int(Befehl::LetzterStich)], &QAction::triggered, this, [this] { ablauf_->LetzterStichBefehl(); });
    connect(aktionen_[int(Befehl::AlleinWeiterspielen)], &QAction::triggered, this,
            [this] { ablauf_->AutomatikUmschalten(); });
    connect(aktionen_[int(Befehl::Tip)], &QAction::triggered, this, [this] { ablauf_->Tippen(); });
    connect(m_programm_beenden_, &QAction::triggered, this, &TischFenster::Beenden);
}

// ---------------------------------------------------------------------------
// Layout

void TischFenster::SkalaAnpassen()
{
    // One layout unit is one logical pixel; Qt's own scaling serves high-DPI screens.
}

void TischFenster::TischVorbereiten()
{
    // The views of the table; the top layer lies above the bottom layer.
    for (int n = 32; n >= 1; --n) {
        karten_[n] = new KartenAnsicht(n, tisch_);
        karten_[n]->setObjectName(QStringLiteral("karten%1").arg(n));
        connect(karten_[n], &KartenAnsicht::Geklickt, eingabe_, &Tischeingabe::KarteGeklickt);
    }
    for (int n = 17; n <= 32; ++n)
        karten_[n]->raise();
    wanderkarte_ = new KartenAnsicht(0, tisch_);
    wanderkarte_->setObjectName(QStringLiteral("Wanderkarte"));
    tiprahmen_->raise();
    for (int p = 1; p <= 2; ++p)
        imgPack_[p]->raise();
    wanderkarte_->raise();
    labGame_->raise();
    aktionen_[int(Befehl::AlleinWeiterspielen)]->setText(QString::fromLatin1(Text::AutomatischWeiterspielen));
    tiprahmen_->resize(89, 110);
    TrumpfSymbol(0, 0, std::string());
    leer_ = bilder_.Motiv(Bild::LeererPlatz());
}

std::vector<KartenAnsicht*> TischFenster::Kartenansichten() const
{
    std::vector<KartenAnsicht*> ansichten;
    for (int n = 1; n <= 32; ++n)
        if (karten_[n])
            ansichten.push_back(karten_[n]);
    for (KartenAnsicht* ansicht : {ausgespielte_[1], ausgespielte_[2], wanderkarte_})
        if (ansicht)
            ansichten.push_back(ansicht);
    return ansichten;
}

double TischSkala(double breite, double hoehe)
{
    return std::max(1.0, std::min(breite / 1000.0, hoehe / 700.0));
}

void TischFenster::FensterpositionLaden()
{
    QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect flaeche = bildschirm ? bildschirm->geometry() : QRect(0, 0, 1280, 1024);
    // 1.
    if (flaeche.width() == 640) {
        move(0, 0);
        setWindowState(Qt::WindowMaximized);
        return;
    }
    // 2.
    const Fensterposition p = FensterpositionLesen(speicher_);
    if (p.X != 0 || p.Y != 0 || p.W != 0 || p.H != 0) {
        move(p.X / TWIPS, p.Y / TWIPS);
        resize(p.W / TWIPS, p.H / TWIPS);
        return;
    }
    // 3.
    if (flaeche.width() > 800) {
        setWindowState(Qt::WindowNoState);
        resize(1000, 750);
        if (1000 >= flaeche.width() || 750 >= flaeche.height())
            setWindowState(Qt::WindowMaximized);
        FormZentrieren(this, 0);
        return;
    }
    // 4.
    setWindowState(Qt::WindowMaximized);
}

void TischFenster::resizeEvent(QResizeEvent* ereignis)
{
    QMainWindow::resizeEvent(ereignis);
    if (isMinimized())
        return;
    // The window never becomes smaller than 800 x 600.
    if (!isMaximized() && (width() < 800 || height() < 600))
        resize(std::max(800, width()), std::max(600, height()));
    TischAnordnen();
    eingabe_->Wiederhergestellt();
}

void TischFenster::TischAnordnen()
{
    // 1.
    if (isMinimized() || !karten_[1])
        return;
    const double W = tisch_->width();
    const double H = tisch_->height();
    // 2. One scale for the whole table; sx and sy are pixels per design unit
    //    with the stretch of a table wider or higher than the design's.
    const double k = TischSkala(W, H);
    int y = Runden(H / 600);
    const double sx = std::max(1.0, W / k / 800) * k;
    const double sy = std::max(1.0, H / k / 562) * k;
    SkalaSetzen(k);
    const int kb = kartengroesse_.width();
    const int kh = kartengroesse_.height();
    // 3. Four rows of four stacks; the top card a little right of and below its bottom card.
    int x = 0;
    for (int i = 1; i <= 16; ++i) {
        if (i == 1 || i == 5 || i == 9 || i == 13)
            x = Runden(2 * sx);
        else
            x = Runden(x + 99 * sx);
        if (i == 5 || i == 9 || i == 13)
            y = Runden(y + 140 * sy);
        karten_[i]->move(x, y);
        karten_[i + 16]->move(Runden(x + 3 * sx), Runden(y + 3 * sy));
    }
    // 4.
    if (tiprahmen_->isVisible())
        RahmenZeichnen(eingabe_->FokusStapel());
    // 5. The trick places right of the fourth column, beside rows 3 and 2.
    for (int i = 1; i <= 2; ++i) {
        const bool sichtbar = ausgespielte_[i]->isVisible();
        ausgespielte_[i]->hide();
        const int links = i == 1 ? Runden(karten_[12]->x() + kb + (120 * sx - kb)) : ausgespielte_[1]->x();
        ausgespielte_[i]->move(links, i == 1 ? karten_[12]->y() : karten_[8]->y());
        ausgespielte_[i]->setVisible(sichtbar);
    }
    // 6. The dividing line between row 2 and row 3.
    int m = Runden(karten_[5]->y() + kh);
    m = Runden(m + (karten_[9]->y() - m) / 2.0);
    shapeUntergrund_->setGeometry(0, m, static_cast<int>(W) + 3, static_cast<int>(H) - m);
    shapeUntergrund_->lower();
    if (!Startet)
        shapeUntergrund_->show();
    // 7. Panels centred beside their trick places.
    for (int k : {2, 1}) {
        const KartenAnsicht* ablage = ausgespielte_[k];
        picRahmen_[k]->move(ablage->x() + ablage->width() + Runden(10 * skala_),
                            ablage->y() + ablage->height() / 2 - picRahmen_[k]->height() / 2);
    }
    // 8.
    SymbolLeisteAnordnen();
    AnzeigenAnordnen();
}

void TischFenster::SkalaSetzen(double skala)
{
    const QSize karte(Runden(KartenAnsicht::Breite * skala), Runden(KartenAnsicht::Hoehe * skala));
    if (karte != kartengroesse_ || !karten_[1] || karten_[1]->size() != karte) {
        // Dragging the window's edge sends sizes in quick succession: then the
        // cards are stretched on the way and drawn anew once the size rests.
        const bool vorlaeufig = groessenwechsel_.isValid() && groessenwechsel_.elapsed() < 300;
        groessenwechsel_.start();
        kartengroesse_ = karte;
        for (KartenAnsicht* ansicht : Kartenansichten())
            ansicht->SetzeGroesse(karte, vorlaeufig);
        if (vorlaeufig)
            feinzeichnen_->start();
        else
            KartenVorzeichnen();
    }
    if (skala == skala_)
        return;
    skala_ = skala;
    for (int k = 1; k <= 2; ++k) {
        picRahmen_[k]->Skalieren(skala);
        if (trumpfsymbol_[k] != 0)
            imgTrumpf_[k]->setPixmap(bilder_.Trumpfsymbol(trumpfsymbol_[k], imgTrumpf_[k]->width()));
    }
    for (int p = 1; p <= 2; ++p) {
        imgPack_[p]->setFixedSize(Runden((p == 1 ? 96 : 93) * skala), Runden((p == 1 ? 140 : 137) * skala));
        imgPack_[p]->Setzen(Pixmap(Bild::Ruecken(t.Einst.Rueckseite)), kartengroesse_, skala);
    }
    tiprahmen_->staerke = 2 * skala;
    statuszeile_->Skalieren(skala);
}

void TischFenster::AnzeigenAnordnen()
{
    // The piles: a third of a card, right of each panel where the window has
    // room, else in the gap between the panels (the computer's below his
    // panel, the human's above his), at the panel's right edge.
    const QRect oben = picRahmen_[2]->geometry();
    const QRect unten = picRahmen_[1]->geometry();
    auto e = [this](double einheiten) { return Runden(einheiten * skala_); };
    const int versatz = e(2);
    const QSize stapel(Runden(kartengroesse_.width() * 0.34) + 7 * versatz, Runden(kartengroesse_.height() * 0.34) + 7 * versatz);
    for (int k = 1; k <= 2; ++k)
        stichstapel_[k]->resize(stapel);
    const bool daneben = tisch_->width() - std::max(oben.right(), unten.right()) >= stapel.width() + e(20);
    int links = oben.left(), rechts = oben.right();
    if (daneben) {
        stichstapel_[2]->move(oben.right() + e(12), oben.center().y() - stapel.height() / 2);
        stichstapel_[1]->move(unten.right() + e(12), unten.center().y() - stapel.height() / 2);
        rechts = tisch_->width() - e(8);
    } else {
        stichstapel_[2]->move(oben.right() - stapel.width() + 1, oben.bottom() + e(6));
        stichstapel_[1]->move(unten.right() - stapel.width() + 1, unten.top() - e(6) - stapel.height());
        rechts = oben.right() - stapel.width() - e(8);
    }
    for (int k = 1; k <= 2; ++k)
        NameZeigen(k);
    // The status line in the gap between the two panels.
    const int luecke = unten.top() - oben.bottom();
    statuszeile_->setGeometry(links + e(4), oben.bottom() + e(4), rechts - links - e(4), std::max(e(20), luecke - e(8)));
    statuszeile_->setVisible(picRahmen_[1]->isVisible());
}

void TischFenster::SymbolLeisteAnordnen()
{
    const int W = tisch_->width();
    const int H = tisch_->height();
    const int unten = karten_[29]->y() + karten_[29]->height();
    // 1.-2. Below the cards when there is room, else under the trick places.
    if (H - unten > picStatus_->height())
        picStatus_->setGeometry(0, H - picStatus_->height(), W, picStatus_->height());
    else
        picStatus_->setGeometry(ausgespielte_[1]->x(), H - picStatus_->height(), W - ausgespielte_[1]->x(),
                                picStatus_->height());
    // 3. The button strip right-aligned.
    imgSymbole_->move(picStatus_->width() - 1 - imgSymbole_->width(), imgSymbole_->y());
    // 4. The edge lines follow the new place.
    picStatus_->update();
    // 5. The logo gives way rather than overlapping the buttons.
    logo_->setVisible(logo_->x() + logo_->width() <= imgSymbole_->x());
}

// ---------------------------------------------------------------------------
// Pictures

Kartenbild TischFenster::Pixmap(const Bild& bild)
{
    if (bild.art == Bild::Art::Leer)
        return leer_;
    return bilder_.Motiv(bild);
}

void TischFenster::KartenbilderNeuLaden()
{
    if (!bilder_.Laden(t, QDir::currentPath(), SystemOrdner))
        MeldungZeigen(this, QStringLiteral("Konnte Karten-DLL nicht finden\nFühren Sie das SETUP-Programm erneut aus!"),
                      Meldungsart::Fehler);
}

void TischFenster::KartenbilderLaden()
{
    KartenbilderNeuLaden();
    KartenVorzeichnen();
}

void TischFenster::KartenVorzeichnen()
{
    // Before the first paint nothing is drawn ahead: the table shows no card yet.
    if (!erstesBildGemeldet_)
        return;
    // The back in use first, then the other backs (a game may draw any of
    // them), the faces of the deck and the empty place.
    std::vector<Bild> motive{Bild::Ruecken(t.Einst.Rueckseite)};
    for (int n = 1; n <= 8; ++n)
        if (n != t.Einst.Rueckseite)
            motive.push_back(Bild::Ruecken(n));
    for (int karte = 1; karte <= 32; ++karte)
        motive.push_back(Bild::Gesicht(karte));
    motive.push_back(Bild::LeererPlatz());
    bilder_.Vorzeichnen(motive, bilder_.Satz(), kartengroesse_, tisch_->devicePixelRatioF());
}

void TischFenster::KarteBild(int slot, const Bild& bild) { karten_[slot]->SetzeBild(Pixmap(bild)); }
void TischFenster::KarteSichtbar(int slot, bool sichtbar) { karten_[slot]->setVisible(sichtbar); }
void TischFenster::KarteAktiv(int slot, bool aktiv) { karten_[slot]->SetzeAktiv(aktiv); }
void TischFenster::KarteAuffrischen(int slot) { karten_[slot]->Auffrischen(); }
void TischFenster::AblageBild(int spieler, const Bild& bild) { ausgespielte_[spieler]->SetzeBild(Pixmap(bild)); }
void TischFenster::AblageAuffrischen(int spieler) { ausgespielte_[spieler]->Auffrischen(); }

void TischFenster::PackZeigen(int pack, int spieler)
{
    // The pack is made of the back of this game, drawn at its first paint.
    imgPack_[pack]->Setzen(Pixmap(Bild::Ruecken(t.Einst.Rueckseite)), kartengroesse_, skala_);
    imgPack_[pack]->move(ausgespielte_[spieler]->pos());
    imgPack_[pack]->show();
    imgPack_[pack]->raise();
    wanderkarte_->raise();
}

void TischFenster::PackVerbergen(int pack) { imgPack_[pack]->hide(); }

// ---------------------------------------------------------------------------
// Motion and waits

int TischFenster::Bewegen(int dauer, const std::function<void(double)>& zeichnen)
{
    // Tests without a frame clock: the start, the middle and the end, with the
    // events in between, so that input still arrives in the middle of a flight.
    if (Bildtakt <= 0) {
        for (double t : {0.0, 0.5, 1.0}) {
            zeichnen(t);
            QCoreApplication::processEvents();
        }
        return 3;
    }
    // One frame per display refresh; the place follows the clock, so a slow
    // frame makes the next step longer, never the flight.
    const double gesamt = dauer * Zeitfaktor;
    QElapsedTimer uhr;
    uhr.start();
    zeichnen(0);
    int bilder = 1;
    bool fertig = false;
    auto bild = [&] {
        const double vergangen = uhr.nsecsElapsed() / 1e6;
        const double t = gesamt > 0 ? std::min(1.0, vergangen / gesamt) : 1.0;
        zeichnen(t);
        ++bilder;
        fertig = t >= 1;
    };
    if (gesamt <= 0) {
        bild();
        QCoreApplication::processEvents();
        return bilder;
    }
    QEventLoop schleife;
    QTimer takt;
    takt.setTimerType(Qt::PreciseTimer);
    takt.setSingleShot(true);
    auto naechstesBild = [&] {
        // At the next refresh after the last one, the final frame exactly at the end.
        const double vergangen = uhr.nsecsElapsed() / 1e6;
        const double bis = std::min((std::floor(vergangen / Bildtakt) + 1) * Bildtakt, gesamt);
        takt.start(std::max(0, static_cast<int>(std::ceil(bis - vergangen))));
    };
    connect(&takt, &QTimer::timeout, &schleife, [&] {
        bild();
        if (fertig)
            schleife.quit();
        else
            naechstesBild();
    });
    naechstesBild();
    schleife.exec();
    // A loop that ended early (the program quits) still leaves the card at its end.
    if (!fertig) {
        takt.stop();
        zeichnen(1);
    }
    return bilder;
}

void TischFenster::KartenFlug(int vonSpieler, int zuSlot, bool offen)
{
    QElapsedTimer uhr;
    uhr.start();
    const QPoint start = ausgespielte_[vonSpieler]->pos();
    const QPoint ziel = karten_[zuSlot]->pos();
    wanderkarte_->SetzeBild(Pixmap(Bild::Ruecken(t.Einst.Rueckseite)));
    wanderkarte_->move(start);
    wanderkarte_->show();
    wanderkarte_->raise();
    const Flugart art = offen ? Flugart::Offen : Flugart::Verdeckt;
    const int bilder = Bewegen(Flugdauer(art, t.Einst.Animationstempo), [&](double s) {
        const Punkt p = Bahnpunkt({start.x(), start.y()}, {ziel.x(), ziel.y()}, s, Flugkurve(art));
        wanderkarte_->move(p.x, p.y);
    });
    wanderkarte_->hide();
    QCoreApplication::processEvents();
    if (NachFlug)
        NachFlug(art, uhr.nsecsElapsed() / 1e9, bilder);
}

void TischFenster::SpielkartenFlug(int slot, int spieler)
{
    QElapsedTimer uhr;
    uhr.start();
    KartenAnsicht* karte = karten_[slot];
    wanderkarte_->SetzeBild(karte->Bild());
    const QPoint start = karte->pos();
    const QPoint ziel = ausgespielte_[spieler]->pos();
    wanderkarte_->move(start);
    karte->hide();
    wanderkarte_->show();
    wanderkarte_->raise();
    const int bilder = Bewegen(Flugdauer(Flugart::Spielkarte, t.Einst.Animationstempo), [&](double s) {
        const Punkt p = Bahnpunkt({start.x(), start.y()}, {ziel.x(), ziel.y()}, s, Flugkurve(Flugart::Spielkarte));
        wanderkarte_->move(p.x, p.y);
    });
    wanderkarte_->hide();
    QCoreApplication::processEvents();
    if (NachFlug)
        NachFlug(Flugart::Spielkarte, uhr.nsecsElapsed() / 1e9, bilder);
}

void TischFenster::EinsammelFlug(int gewinner)
{
    QElapsedTimer uhr;
    uhr.start();
    KartenAnsicht* verlierer = ausgespielte_[3 - gewinner];
    const KartenAnsicht* sieger = ausgespielte_[gewinner];
    const QPoint start = verlierer->pos();
    const QPoint ziel = sieger->pos();
    wanderkarte_->move(start);
    wanderkarte_->SetzeBild(verlierer->Bild());
    wanderkarte_->show();
    wanderkarte_->raise();
    verlierer->SetzeBild(leer_);
    const int bilder = Bewegen(Flugdauer(Flugart::Einsammeln, t.Einst.Animationstempo), [&](double s) {
        const Punkt p = Bahnpunkt({start.x(), start.y()}, {ziel.x(), ziel.y()}, s, Flugkurve(Flugart::Einsammeln));
        wanderkarte_->move(p.x, p.y);
    });
    // The trick places are emptied right after; the card goes with them.
    wanderkarte_->hide();
    if (NachFlug)
        NachFlug(Flugart::Einsammeln, uhr.nsecsElapsed() / 1e9, bilder);
}

void TischFenster::BannerZeigen(bool wachsend)
{
    labGame_->setText(QStringLiteral("Game\nover"));
    auto zeigen = [this](int groesse) {
        QFont schrift(QStringLiteral("Liberation Sans"));
        schrift.setPointSizeF(groesse * skala_);
        schrift.setWeight(QFont::Black);
        labGame_->setFont(schrift);
        labGame_->adjustSize();
        labGame_->move(tisch_->width() / 2 - labGame_->width() / 2, tisch_->height() / 2 - labGame_->height() / 2);
    };
    zeigen(2);
    labGame_->show();
    labGame_->raise();
    if (wachsend)
        Bewegen(BANNER_DAUER, [&](double s) { zeigen(Bannergroesse(s)); });
    else
        zeigen(48);
}

void TischFenster::BannerVerbergen() { labGame_->hide(); }

void TischFenster::AblagenSichtbar(bool sichtbar)
{
    ausgespielte_[1]->setVisible(sichtbar);
    ausgespielte_[2]->setVisible(sichtbar);
}

void TischFenster::Ereignisse() { QCoreApplication::processEvents(); }

void TischFenster::Pause(double sekunden)
{
    // Waits in an event loop: the window works on, the processor idles.
    QEventLoop schleife;
    QTimer::singleShot(static_cast<int>(sekunden * 1000 * Zeitfaktor), Qt::PreciseTimer, &schleife, &QEventLoop::quit);
    schleife.exec();
}

void TischFenster::Verzoegern(int n)
{
    // Blocks without handling input: what the user does meanwhile waits in the queue.
    // Once the program quits nothing is left to wait for.
    if (programmSchliesst_)
        return;
    QThread::usleep(static_cast<unsigned long>(n * 88800 * Zeitfaktor));
}

void TischFenster::Neuzeichnen() { repaint(); }

// ---------------------------------------------------------------------------
// Panels and captions

void TischFenster::PanelRahmen(int spielerAmZug)
{
    picRahmen_[1]->rahmen = spielerAmZug == 1 ? GELB : WEISS;
    picRahmen_[2]->rahmen = spielerAmZug == 1 ? WEISS : GELB;
    picRahmen_[1]->update();
    picRahmen_[2]->update();
}

void TischFenster::Spielername(int spieler, const std::string& name)
{
    namen_[spieler] = Q(name);
    NameZeigen(spieler);
}

void TischFenster::NameZeigen(int spieler)
{
    // A long name is cut with "…" before the trump symbol; the whole name is its tooltip.
    QLabel* label = spielerbez_[spieler - 1];
    const QString gezeigt = NameFuerBreite(namen_[spieler], label->font(), label->width());
    label->setText(gezeigt);
    label->setToolTip(gezeigt == namen_[spieler] ? QString() : namen_[spieler]);
}

void TischFenster::AugenText(int spieler, const std::string& text)
{
    spielerbez_[spieler + 1]->setText(Q(text));
    spielerbez_[spieler + 1]->repaint();
}

void TischFenster::GesamtText(int spieler, const std::string& text) { labGesamt_[spieler]->setText(Q(text)); }

void TischFenster::GesamtTooltip(const std::string& text)
{
    labGesamt_[1]->setToolTip(Q(text));
    labGesamt_[2]->setToolTip(Q(text));
}

void TischFenster::PanelsZeigen(bool augenSichtbar)
{
    spielerbez_[0]->show();
    spielerbez_[1]->show();
    ausgespielte_[1]->show();
    ausgespielte_[2]->show();
    picRahmen_[1]->show();
    picRahmen_[2]->show();
    statuszeile_->show();
    spielerbez_[2]->setVisible(augenSichtbar);
    spielerbez_[3]->setVisible(augenSichtbar);
}

bool TischFenster::PanelsSichtbar() const { return picRahmen_[1]->isVisible() && spielerbez_[0]->isVisible(); }

void TischFenster::TrumpfSymbol(int vorhand, int symbol, const std::string& tooltip)
{
    if (symbol == 0) {
        for (int k = 1; k <= 2; ++k) {
            imgTrumpf_[k]->clear();
            imgTrumpf_[k]->setToolTip(QString());
            trumpfsymbol_[k] = 0;
        }
        return;
    }
    trumpfsymbol_[vorhand] = symbol;
    imgTrumpf_[vorhand]->setPixmap(bilder_.Trumpfsymbol(symbol, imgTrumpf_[vorhand]->width()));
    imgTrumpf_[vorhand]->setToolTip(Q(tooltip));
    imgTrumpf_[3 - vorhand]->setToolTip(QString());
}

void TischFenster::Titel(const std::string& text) { setWindowTitle(Q(text)); }

void TischFenster::StatuszeileZeigen(const std::string& text) { statuszeile_->Zustand(Q(text)); }

void TischFenster::Statushinweis(const std::string& grund) { statuszeile_->Hinweis(Q(grund)); }

void TischFenster::StichstapelZeigen(int spieler, int stiche)
{
    stichstapel_[spieler]->Setzen(stiche, Pixmap(Bild::Ruecken(t.Einst.Rueckseite)));
}

void TischFenster::Mauszeiger(Zeiger zeiger)
{
    switch (zeiger) {
    case Zeiger::Normal:
        unsetCursor();
        break;
    case Zeiger::Sanduhr:
        setCursor(Qt::WaitCursor);
        break;
    case Zeiger::PfeilMitSanduhr:
        setCursor(Qt::BusyCursor);
        break;
    }
}

// ---------------------------------------------------------------------------
// Commands

void TischFenster::BefehlAktiv(Befehl befehl, bool aktiv) { aktionen_[static_cast<int>(befehl)]->setEnabled(aktiv); }
void TischFenster::BefehlText(Befehl befehl, const std::string& text)
{
    aktionen_[static_cast<int>(befehl)]->setText(Q(text));
}
void TischFenster::BefehlSichtbar(Befehl befehl, bool sichtbar)
{
    aktionen_[static_cast<int>(befehl)]->setVisible(sichtbar);
}
void TischFenster::Symbol(int knopf, bool aktivesBild, bool aktiv) { imgSymbole_->SetzeSymbol(knopf, aktivesBild, aktiv); }
void TischFenster::SymbolTooltip(int knopf, const std::string& text) { imgSymbole_->SetzeTooltip(knopf, Q(text)); }
void TischFenster::SymbolleisteFlach() { imgSymbole_->KnopfZeichnen(0, 0, false); }

void TischFenster::symbolLeisteAnzeigen()
{
    Symbol(Knopf::Ton, true, true);
    Symbol(Knopf::Optionen, true, true);
    Symbol(Knopf::Stop, false, true);
    Symbol(Knopf::Auto, true, true);
    Symbol(Knopf::LetzterStich, false, true);
    Symbol(Knopf::Tip, false, true);
    Symbol(Knopf::Schenken, false, false);
    imgSymbole_->show();
}

// ---------------------------------------------------------------------------
// Keyboard and boss key

bool TischFenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == tisch_ && ereignis->type() == QEvent::Paint && !erstesBildGemeldet_) {
        // For start-up measurements: the first painted table ends the run when asked to.
        erstesBildGemeldet_ = true;
        if (qEnvironmentVariableIsSet("VERO_NACH_ERSTEM_BILD_BEENDEN"))
            QTimer::singleShot(0, qApp, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
        // The sound output opens once the table is on the screen: it does not
        // delay the window, and the first comment of the deal starts at once.
        if (t.Einst.Sprache && !t.TonAus)
            QTimer::singleShot(0, this, [this] { klangspieler_.Vorbereiten(); });
        // The cards are drawn ahead once the table is on the screen, not before.
        QTimer::singleShot(0, this, [this] { KartenVorzeichnen(); });
    }
    return QMainWindow::eventFilter(objekt, ereignis);
}

int TischFenster::FokusStapel() const { return eingabe_->FokusStapel(); }

void TischFenster::changeEvent(QEvent* ereignis)
{
    QMainWindow::changeEvent(ereignis);
    if (ereignis->type() == QEvent::WindowStateChange && !isMinimized()) {
        TischAnordnen();
        eingabe_->Wiederhergestellt();
    }
}

bool TischFenster::FokusRahmenSichtbar() const { return tiprahmen_->isVisible(); }
void TischFenster::FokusRahmenVerbergen() { tiprahmen_->hide(); }

void TischFenster::FokusRahmenSetzen(int stapel) { eingabe_->FokusSetzen(stapel); }

void TischFenster::RahmenZeichnen(int p)
{
    // 2.-3. One card, or the whole stack while the top card lies on the covered one;
    //       the frame stands out by 2 units left and right and 1 above, growing with the cards.
    tiprahmen_->hide();
    const int breite = kartengroesse_.width() + Runden(4 * skala_);
    if (t.KartenStatus[p] != Status::Verdeckt)
        tiprahmen_->resize(breite, kartengroesse_.height() + Runden(3 * skala_));
    else
        tiprahmen_->resize(karten_[p + 16]->x() - karten_[p]->x() + breite,
                           karten_[p + 16]->y() - karten_[p]->y() + kartengroesse_.height() + Runden(4 * skala_));
    // 4.
    tiprahmen_->move(karten_[p]->x() - Runden(2 * skala_), karten_[p]->y() - Runden(skala_));
    tiprahmen_->show();
    tiprahmen_->raise();
}

void TischFenster::Timer1Tick()
{
    // 1. A visible focus frame blinks yellow and red.
    if (tiprahmen_->isVisible()) {
        tiprahmen_->farbe = tiprahmen_->farbe == GELB ? ROT : GELB;
        tiprahmen_->update();
    }
    // 2. After the boss key the game caption comes back.
    if (!isMinimized() && windowTitle().startsWith(QStringLiteral("Unbenannt")))
        setWindowTitle(Q(t.ProgrammTitel) + QStringLiteral(" [") + QString::number(t.SpielNr) + QStringLiteral(". Spiel]"));
}

// ---------------------------------------------------------------------------
// Sound, dialogs, messages

void TischFenster::Klang(const std::string& name, bool warten) { klangspieler_.Abspielen(Q(name), warten); }

void TischFenster::Piep() { QApplication::beep(); }

int TischFenster::TrumpfWahl()
{
    frmAtout dialog(t, bilder_, Trumpfvorschlag, this);
    dialog.exec();
    return t.Trumpf;
}

void TischFenster::Hinweis(const std::string& text, int symbol, bool erinnerung)
{
    const bool schliesstSelbst = !t.Einst.OK;
    frmTrumpf dialog(Q(text), bilder_.Trumpfsymbol(symbol), erinnerung, schliesstSelbst,
                     [this] {
                         if (ablauf_)
                             ablauf_->HinweisAktiviert();
                     },
                     this);
    dialog.exec();
    if (schliesstSelbst)
        eingabe_->HinweisGeschlossen();
}

int TischFenster::Zwischenergebnis(const Zwischenabrechnung& abrechnung)
{
    abrech dialog(abrechnung, bilder_, this);
    dialog.exec();
    return dialog.DialogErgebnis();
}

int TischFenster::Endergebnis(const Partieabrechnung& abrechnung)
{
    Endabrechnung dialog(abrechnung, bilder_, this);
    dialog.exec();
    return dialog.DialogErgebnis();
}

void TischFenster::LetzterStich(const Stichanzeige& stich)
{
    stichanz dialog(stich, bilder_, this);
    dialog.exec();
}

void TischFenster::OptionenZeigen()
{
    // 1. A changed deck shows from the next game on.
    if (ablauf_) {
        ablauf_->KartensatzGeladen = t.Einst.Kartensatz;
        ablauf_->KartendeckGeladen = t.Einst.Kartendeck;
    }
    const int rueckseite = t.Einst.Rueckseite;
    frmOptionen dialog(t, speicher_, Kartendecks::Finden(Kartendecks::Orte(QDir::currentPath(), SystemOrdner)), this);
    dialog.exec();
    // 2. What can change at once on the table; a new back shows at once on
    //    every covered card, on the piles and on the pack, so that one game never shows two.
    if (t.Einst.Rueckseite != rueckseite) {
        const Kartenbild ruecken = Pixmap(Bild::Ruecken(t.Einst.Rueckseite));
        for (KartenAnsicht* ansicht : Kartenansichten())
            if (ansicht->Bild().Gesetzt() && ansicht->Bild().Motiv().art == Bild::Art::Rueckseite)
                ansicht->SetzeBild(ruecken);
        for (int k = 1; k <= 2; ++k) {
            stichstapel_[k]->Setzen(stichstapel_[k]->Stiche(), ruecken);
            imgPack_[k]->Setzen(ruecken, kartengroesse_, skala_);
        }
    }
    Spielername(MENSCH, t.Spielername[MENSCH]);
    Spielername(COMPUTER, t.Spielername[COMPUTER]);
    if (ablauf_)
        ablauf_->information_anzeigen();
    PanelsZeigen(t.Einst.Augen);
    // 3. The keyboard frame follows the keyboard setting.
    if (!t.Einst.Tastatur)
        FokusRahmenVerbergen();
    else if (!FokusRahmenSichtbar())
        eingabe_->FokusStart();
}

void TischFenster::SpielregelnZeigen()
{
    // One help window beside the table; opened again, it comes to the front
    // where the player left it.
    if (!hilfe_)
        hilfe_ = new Hilfefenster(this);
    hilfe_->show();
    hilfe_->setWindowState(hilfe_->windowState() & ~Qt::WindowMinimized);
    hilfe_->raise();
    hilfe_->activateWindow();
}

void TischFenster::UeberZeigen()
{
    // The origin of the decks: the faces and backs compiled in, and the further
    // decks from the folder the options find them in.
    QStringList karten{QStringLiteral(":/") + QLatin1String(KARTENHERKUNFT)};
    for (const QString& ort : Kartendecks::Orte(QDir::currentPath(), SystemOrdner)) {
        const QString datei = QDir(ort).filePath(QLatin1String(KARTENHERKUNFT));
        if (QFileInfo(datei).isFile()) {
            karten << datei;
            break;
        }
    }
    // The sounds' note lies beside the sounds the game plays.
    QString klang;
    for (const QString& ordner : {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Stimmen")),
                                  SystemOrdner + QStringLiteral("Stimmen")}) {
        const QString datei = QDir(ordner).filePath(QStringLiteral("Herkunft.txt"));
        if (QFileInfo(datei).isFile()) {
            klang = datei;
            break;
        }
    }
    Ueberfenster dialog(karten, klang, this);
    dialog.exec();
}

void TischFenster::SetzeStatistik(Statistik* statistik, std::function<void()> geaendert)
{
    statistik_ = statistik;
    statistikGeaendert_ = std::move(geaendert);
}

void TischFenster::StatistikZeigen()
{
    if (!statistik_)
        return;
    Statistikdialog dialog(*statistik_, namen_[COMPUTER], statistikGeaendert_, this);
    dialog.exec();
}

void TischFenster::Meldung(const std::string& text, Symbolart symbol)
{
    MeldungZeigen(this, Q(text),
                  symbol == Symbolart::Fehler  ? Meldungsart::Fehler
                  : symbol == Symbolart::Frage ? Meldungsart::Frage
                                               : Meldungsart::Information);
}

bool TischFenster::Frage(const std::string& text) { return FrageStellen(this, Q(text)); }

void TischFenster::ProgrammfehlerZeigen(int nummer)
{
    QApplication::beep();
    MeldungZeigen(this, Q(ProgrammfehlerText(nummer)), Meldungsart::Information, QString::fromLatin1(PROGRAMMFEHLER_TITEL));
}

void TischFenster::ProgrammBeenden()
{
    // The match was confirmed to end: save what is pending and leave at once.
    if (BeimBeenden)
        BeimBeenden();
    if (auto* einstellungen = dynamic_cast<Einstellungsspeicher*>(&speicher_))
        einstellungen->Sichern();
    programmSchliesst_ = true;
    if (ablauf_)
        ablauf_->Beendet = true;
    // A computation of the computer's stops now, while the flow winds down.
    if (denken_)
        denken_->abbrechen = true;
    QCoreApplication::exit(0);
}

void TischFenster::Beenden()
{
    // 1. Asks once a match has started, unless the match result confirmed it.
    if (t.PartieStatus != 3 && !(ablauf_ && ablauf_->BeendenBestaetigt) &&
        !BeendenBestaetigen(this, ablauf_ && ablauf_->SpielGehalten(), t.Einst.Willkommen))
        return;
    // 2. Ends at once, without the close event and without saving the position.
    ProgrammBeenden();
}

void TischFenster::closeEvent(QCloseEvent* ereignis)
{
    if (programmSchliesst_) {
        ereignis->accept();
        return;
    }
    if (!BeendenBestaetigen(this, ablauf_ && ablauf_->SpielGehalten(), t.Einst.Willkommen)) {
        ereignis->ignore();
        return;
    }
    if (!isMinimized() && !isMaximized())
        FensterpositionSchreiben({x() * TWIPS, y() * TWIPS, width() * TWIPS, height() * TWIPS}, speicher_);
    ProgrammBeenden();
    ereignis->accept();
}

void TischFenster::SetzeAblauf(Spielablauf* ablauf)
{
    ablauf_ = ablauf;
    eingabe_->SetzeAblauf(ablauf);
}

int TischFenster::Nachdenken(const Rechnung& rechnung)
{
    // The flow's guards keep every command that leads to a decision out while
    // the computer thinks. Should a second computation come all the same, it
    // waits until the first has its result: two at once would share the
    // computer player's memory.
    Q_ASSERT(!denken_);
    while (denken_ && !denken_->fertig)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    Denkvorgang vorgang;
    Denkvorgang* const aussen = std::exchange(denken_, &vorgang);
    // Only after a moment the status line says so: a quick decision does not flicker.
    QTimer anzeige;
    anzeige.setSingleShot(true);
    connect(&anzeige, &QTimer::timeout, this,
            [this] { statuszeile_->Ueberlegen(namen_[COMPUTER] + QStringLiteral(" überlegt …")); });
    anzeige.start(DENKANZEIGE_MS);

    QEventLoop schleife;
    int ergebnis = 0;
    std::exception_ptr fehler;
    std::thread arbeiter([&] {
        try {
            ergebnis = rechnung(vorgang.abbrechen);
        } catch (...) {
            fehler = std::current_exception();
        }
        vorgang.fertig = true;
        QMetaObject::invokeMethod(&schleife, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // The window works on meanwhile. The loop ends with the result, or at
    // once when the program quits (every event loop then ends and no new one
    // runs); a quit that has already happened does not start it at all.
    if (!vorgang.fertig && !programmSchliesst_)
        schleife.exec();
    if (!vorgang.fertig) {
        // The program quits: the computation stops soon, its result is not used.
        vorgang.abbrechen = true;
        programmSchliesst_ = true;
        if (ablauf_)
            ablauf_->Beendet = true;
    }
    arbeiter.join();
    anzeige.stop();
    statuszeile_->Ueberlegen(QString());
    denken_ = aussen;
    if (fehler)
        std::rethrow_exception(fehler);
    return ergebnis;
}
