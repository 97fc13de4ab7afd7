#include "Befehle.h"
#include "KartenAnsicht.h"
#include "Programm.h"
#include "Regeln.h"
#include "Spieldatei.h"
#include "Symbolleiste.h"
#include "Tasten.h"
#include "Wiedergabegeraete.h"

#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <map>
#include <random>
#include <utility>

// A bounded run of random input through the real window: card clicks, symbol
// buttons, menu commands, keys, resizes and option changes, delivered also in
// the middle of flights and pauses, with every modal dialog answered by a
// random legal choice. The table must stay consistent, the game must go on.
//
//   VERO_ZUFALL_SAAT       seed of the input generator (and of the game's random source)
//   VERO_ZUFALL_EREIGNISSE number of random events (the default suits CI)
//   VERO_ZUFALL_PROTOKOLL  set to print every event as it is delivered

namespace {
constexpr quint64 STANDARD_SAAT = 20250611;
constexpr int STANDARD_EREIGNISSE = 10000;
// Events without progress before the run counts as hung. An auto-played game
// at the slowest pace with a deal takes a few thousand events, since events
// keep arriving inside every flight frame (runs of 20,000 events saw at most
// about 1,300).
constexpr int FORTSCHRITT_GRENZE = 6000;
// Ticks allowed after the last event until the game has come to rest.
constexpr int AUSLAUF_GRENZE = 30000;
constexpr std::size_t VERLAUF_LAENGE = 40;

quint64 SaatAusUmgebung()
{
    bool ok = false;
    const quint64 saat = qEnvironmentVariable("VERO_ZUFALL_SAAT").toULongLong(&ok);
    return ok ? saat : STANDARD_SAAT;
}

int EreignisseAusUmgebung()
{
    bool ok = false;
    const int anzahl = qEnvironmentVariable("VERO_ZUFALL_EREIGNISSE").toInt(&ok);
    return ok && anzahl > 0 ? anzahl : STANDARD_EREIGNISSE;
}

// The offscreen platform warns each time a dialog fixes its size; thousands
// of dialogs would bury the report.
QtMessageHandler vorigerBehandler = nullptr;
void Meldungsfilter(QtMsgType art, const QMessageLogContext& kontext, const QString& text)
{
    if (art == QtWarningMsg && text.contains(QLatin1String("does not support propagateSizeHints")))
        return;
    vorigerBehandler(art, kontext, text);
}

const char* StatusName(Status s)
{
    switch (s) {
    case Status::Verdeckt:
        return "Verdeckt";
    case Status::Offen:
        return "Offen";
    case Status::ImStich:
        return "ImStich";
    case Status::Genommen:
        return "Genommen";
    }
    return "?";
}
}  // namespace

// Delivers the random events. Each tick schedules the next one before it acts:
// a repeating QTimer is not delivered again while its own slot still runs, so
// a fresh single shot is what reaches the game inside the flight or pause that
// the current event started.
class Zufallstreiber : public QObject {
    Q_OBJECT

public:
    Zufallstreiber(Programm& programm, quint64 saat, int ziel)
        : p_(programm), t_(programm.tisch), f_(programm.fenster), saat_(saat), ziel_(ziel), zufall_(saat),
          protokoll_(qEnvironmentVariableIsSet("VERO_ZUFALL_PROTOKOLL"))
    {
        // The help and the about box open windows of their own that leave the game
        // alone (tst_hilfe checks them); the random run stays on the table.
        const QStringList ausgelassen{QStringLiteral("m_programm_beenden"), QStringLiteral("m_boss"),
                                      QStringLiteral("m_spielregeln"), QStringLiteral("m_ueber")};
        for (QAction* oben : f_.menuBar()->actions()) {
            const QList<QAction*> eintraege = oben->menu() ? oben->menu()->actions() : QList<QAction*>{oben};
            for (QAction* a : eintraege)
                if (!a->isSeparator() && !ausgelassen.contains(a->objectName()))
                    befehle_.push_back(a);
        }
        p_.ablauf.VorKarteSpielen = [this](int slot) { VorKarteSpielen(slot); };
        p_.ablauf.NachSpielwertung = [this](int, int) { NachSpielwertung(); };
    }

    QStringList Befehlsnamen() const
    {
        QStringList namen;
        for (QAction* a : befehle_)
            namen << a->objectName();
        return namen;
    }

    void Anstossen() { QTimer::singleShot(0, this, &Zufallstreiber::Tick); }

    // Runs until the last event has been delivered and the game is at rest.
    void Ausfuehren()
    {
        if (beendet_)
            return;
        QEventLoop schleife;
        schleife_ = &schleife;
        schleife.exec();
        schleife_ = nullptr;
    }

    bool imStart = false;  // the program's start handler is running

    QString fehler;
    QString Bilanz() const;

private:
    void Tick();
    void Zufallsereignis();
    void DialogBeantworten(QWidget* dialog);
    void Kartenklick();
    void Symbolknopf();
    void Menuebefehl();
    void Taste();
    void Groesse();
    void Einstellung();

    void NachEreignis(bool ruhe, int tiefe);
    void RuhePruefen();
    void FortschrittPruefen(bool ruhe);
    void VorKarteSpielen(int slot);
    void NachSpielwertung();
    void Fehler(const QString& text);
    QString Zustand() const;

    int Wurf(int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(zufall_)); }
    bool Chance(int prozent) { return Wurf(100) < prozent; }
    // An index drawn with the given weights.
    template <typename Liste>
    int Gewichtet(const Liste& gewichte)
    {
        int summe = 0;
        for (int g : gewichte)
            summe += g;
        int w = Wurf(summe);
        int i = 0;
        for (int g : gewichte) {
            if (w < g)
                return i;
            w -= g;
            ++i;
        }
        return 0;
    }
    QPushButton* Knopf(QWidget* dialog, const char* name) const
    {
        auto* knopf = dialog->findChild<QPushButton*>(QLatin1String(name));
        return knopf && knopf->isVisible() && knopf->isEnabled() ? knopf : nullptr;
    }

    Programm& p_;
    Tischzustand& t_;
    TischFenster& f_;
    const quint64 saat_;
    const int ziel_;
    std::mt19937_64 zufall_;
    const bool protokoll_;
    std::vector<QAction*> befehle_;
    QEventLoop* schleife_ = nullptr;

    int tiefe_ = 0;            // events of this driver still on the stack
    bool auslauf_ = false;     // no more random events: answer dialogs until the game rests
    bool beendet_ = false;
    int auslaufTicks_ = 0;
    QString beschreibung_;     // the event being delivered
    int nummer_ = 0;           // and its number
    std::deque<QString> verlauf_;

    // Figures of the run.
    int ereignisse_ = 0;
    int inRuhe_ = 0, imAblauf_ = 0, antworten_ = 0;
    std::map<QString, int> arten_;
    std::map<QString, int> dialoge_;
    int gewerteteSpiele_ = 0, begonneneSpiele_ = 0, stiche_ = 0, karten_ = 0, kartenMensch_ = 0, partien_ = 0;
    int programmfehler_ = 0;

    // Progress: the human's turn at rest, or a new game (SpielNr or the totals changed).
    int ohneFortschritt_ = 0, laengsteStrecke_ = 0;
    std::int32_t spielNr_ = -1, punkte1_ = -1, punkte2_ = -1;
};

void Zufallstreiber::Tick()
{
    if (beendet_)
        return;
    QTimer::singleShot(1 + Wurf(4), this, &Zufallstreiber::Tick);

    QWidget* dialog = QApplication::activeModalWidget();
    // At rest: no event of this driver and no start handler below us on the stack.
    const bool ruhe = tiefe_ == 0 && !imStart;
    if (auslauf_) {
        if (!dialog && ruhe) {
            RuhePruefen();
            beendet_ = true;
            if (schleife_)
                schleife_->quit();
            return;
        }
        if (++auslaufTicks_ > AUSLAUF_GRENZE)
            qFatal("Zufallseingaben: das Spiel kommt nach dem letzten Ereignis nicht zur Ruhe (Saat %llu)\n%s\n%s",
                   static_cast<unsigned long long>(saat_), qPrintable(fehler), qPrintable(Zustand()));
        if (!dialog)
            return;
    }
    // A dialog waits a tick now and then, as a player reads before answering.
    if (dialog && Chance(20))
        return;

    // The description of an enclosing event is kept while this one runs inside it.
    const QString aussen = std::exchange(beschreibung_, QString());
    const int aussenNummer = std::exchange(nummer_, ++ereignisse_);
    const int tiefeBeiAuslieferung = tiefe_ + (imStart ? 1 : 0);
    ++tiefe_;
    try {
        if (dialog) {
            ++antworten_;
            DialogBeantworten(dialog);
        } else {
            ++(ruhe ? inRuhe_ : imAblauf_);
            Zufallsereignis();
        }
    } catch (const std::exception& ausnahme) {
        // A run-time fault of the game inside this event: reported here, where
        // the event is known; the table is left as the fault left it.
        Fehler(QStringLiteral("Ausnahme im Spiel: %1").arg(QString::fromUtf8(ausnahme.what())));
        std::fprintf(stderr, "%s\n", qPrintable(fehler));
    }
    --tiefe_;
    NachEreignis(ruhe, tiefeBeiAuslieferung);
    beschreibung_ = aussen;
    nummer_ = aussenNummer;
    if (!auslauf_ && ereignisse_ >= ziel_)
        auslauf_ = true;
}

void Zufallstreiber::Zufallsereignis()
{
    // Shortcuts reach the active window only; the player works in the game's window.
    if (QApplication::activeWindow() != &f_ && f_.isVisible())
        QApplication::setActiveWindow(&f_);
    const int w = Wurf(100);
    if (w < 34)
        Kartenklick();
    else if (w < 46)
        Symbolknopf();
    else if (w < 60)
        Menuebefehl();
    else if (w < 82)
        Taste();
    else if (w < 90)
        Groesse();
    else
        Einstellung();
}

void Zufallstreiber::Kartenklick()
{
    ++arten_[QStringLiteral("Kartenklicks")];
    // Half of the clicks aim at a card the human may play, so that games go on.
    std::vector<int> kandidaten;
    if (Chance(50))
        for (int s = 1; s <= ANZAHL_KARTEN; ++s)
            if (f_.Karte(s) && f_.Karte(s)->isVisible() && KarteErlaubt(t_, s))
                kandidaten.push_back(s);
    if (kandidaten.empty())
        for (int s = 1; s <= ANZAHL_KARTEN; ++s)
            if (f_.Karte(s) && f_.Karte(s)->isVisible())
                kandidaten.push_back(s);
    if (kandidaten.empty()) {
        beschreibung_ = QStringLiteral("Klick (keine Karte sichtbar)");
        return;
    }
    const int slot = kandidaten[static_cast<std::size_t>(Wurf(static_cast<int>(kandidaten.size())))];
    KartenAnsicht* karte = f_.Karte(slot);
    // The click lands on whatever lies on top at that point, as on the screen.
    QWidget* flaeche = f_.Zeichenflaeche();
    const QPoint imTisch = karte->mapTo(flaeche, QPoint(Wurf(KartenAnsicht::Breite), Wurf(KartenAnsicht::Hoehe)));
    QWidget* ziel = flaeche->childAt(imTisch);
    if (!ziel)
        ziel = flaeche;
    const auto* getroffen = qobject_cast<KartenAnsicht*>(ziel);
    beschreibung_ = QStringLiteral("Klick auf Slot %1, getroffen %2").arg(slot).arg(getroffen ? QString::number(getroffen->Index()) : ziel->objectName());
    const int klicks = Chance(10) ? 2 : 1;  // now and then a double click
    for (int i = 0; i < klicks; ++i)
        QTest::mouseClick(ziel, Qt::LeftButton, {}, ziel->mapFrom(flaeche, imTisch));
}

void Zufallstreiber::Symbolknopf()
{
    ++arten_[QStringLiteral("Symbolknoepfe")];
    // Auto-play, stop and options less often: an auto-played game leaves the human nothing to do.
    static constexpr int gewichte[Symbolleiste::Anzahl] = {2, 1, 1, 1, 3, 4, 3};
    const int i = Gewichtet(gewichte);
    QWidget* knopf = f_.Symbole()->Knopf(i);
    // Mostly pressed and released inside; sometimes dragged out before the release.
    const QPoint innen(2 + Wurf(26), 2 + Wurf(25));
    const QPoint los = Chance(85) ? innen : QPoint(30 + Wurf(20), Wurf(32));
    beschreibung_ = QStringLiteral("Symbolknopf %1%2%3").arg(i).arg(knopf->isEnabled() ? "" : " (gesperrt)").arg(los == innen ? "" : " herausgezogen");
    QTest::mousePress(knopf, Qt::LeftButton, {}, innen);
    QTest::mouseRelease(knopf, Qt::LeftButton, {}, los);
}

void Zufallstreiber::Menuebefehl()
{
    ++arten_[QStringLiteral("Menuebefehle")];
    // Weighted by name like the buttons; auto-play, a new match and the options less often.
    std::vector<int> gewichte;
    for (QAction* b : befehle_) {
        const QString n = b->objectName();
        gewichte.push_back(n == QLatin1String("m_tip") ? 4
                           : n == QLatin1String("m_letzter_stich") || n == QLatin1String("m_aufgabe") ? 3
                           : n == QLatin1String("m_ton") ? 2
                                                          : 1);
    }
    QAction* a = befehle_[static_cast<std::size_t>(Gewichtet(gewichte))];
    beschreibung_ = QStringLiteral("Menue %1%2").arg(a->objectName()).arg(a->isEnabled() ? "" : " (gesperrt)");
    a->trigger();
}

void Zufallstreiber::Taste()
{
    ++arten_[QStringLiteral("Tasten")];
    struct Eintrag {
        Qt::Key taste;
        Qt::KeyboardModifiers umschalter;
        const char* name;
        int gewicht;
    };
    static const Eintrag tasten[] = {
        {Qt::Key_Left, Qt::NoModifier, "Links", 10},   {Qt::Key_Right, Qt::NoModifier, "Rechts", 10},
        {Qt::Key_Up, Qt::NoModifier, "Hoch", 8},       {Qt::Key_Down, Qt::NoModifier, "Runter", 8},
        {Qt::Key_Return, Qt::NoModifier, "Return", 14}, {Qt::Key_Enter, Qt::NoModifier, "Enter", 6},
        {Qt::Key_Space, Qt::NoModifier, "Leertaste", 10}, {Qt::Key_F3, Qt::NoModifier, "F3", 5},
        {Qt::Key_F5, Qt::NoModifier, "F5", 4},         {Qt::Key_K, Qt::ControlModifier, "Strg+K", 8},
        {Qt::Key_O, Qt::ControlModifier, "Strg+O", 2}, {Qt::Key_Escape, Qt::NoModifier, "Esc", 2},
    };
    std::vector<int> gewichte;
    for (const Eintrag& e : tasten)
        gewichte.push_back(e.gewicht);
    const Eintrag* gewaehlt = &tasten[Gewichtet(gewichte)];
    beschreibung_ = QStringLiteral("Taste %1").arg(QLatin1String(gewaehlt->name));
    // One key is one action: Enter or Space plays at most one of the human's cards.
    auto gespielt = [this] {
        int n = 0;
        for (int slot = 1; slot <= ANZAHL_KARTEN; ++slot)
            n += t_.Besitzer[slot] == MENSCH &&
                 (t_.KartenStatus[slot] == Status::ImStich || t_.KartenStatus[slot] == Status::Genommen);
        return n;
    };
    const int vorher = gespielt();
    const int spiel = t_.SpielNr;
    const int ereignisse = ereignisse_;
    TasteDruecken(&f_, gewaehlt->taste, gewaehlt->umschalter);
    const bool zeichen = gewaehlt->taste == Qt::Key_Return || gewaehlt->taste == Qt::Key_Enter ||
                         gewaehlt->taste == Qt::Key_Space;
    // Only when no other input arrived in the middle (an auto-play toggle during the flight plays on).
    if (zeichen && ereignisse == ereignisse_ && t_.SpielNr == spiel && gespielt() > vorher + 1)
        Fehler(QStringLiteral("eine Taste spielte %1 Karten").arg(gespielt() - vorher));
    if (gewaehlt->taste == Qt::Key_Escape && f_.isMinimized()) {
        // The boss key minimised the window: the player comes back at once.
        f_.showNormal();
        QApplication::setActiveWindow(&f_);
        beschreibung_ += QStringLiteral(" und wiederhergestellt");
    }
}

void Zufallstreiber::Groesse()
{
    ++arten_[QStringLiteral("Groessen")];
    const int breite = 800 + Wurf(601);
    const int hoehe = 600 + Wurf(401);
    beschreibung_ = QStringLiteral("Groesse %1x%2").arg(breite).arg(hoehe);
    f_.resize(breite, hoehe);
}

void Zufallstreiber::Einstellung()
{
    ++arten_[QStringLiteral("Einstellungen")];
    Einstellungen& e = t_.Einst;
    switch (Wurf(7) / 2) {
    case 0:
        e.Tastatur = !e.Tastatur;
        beschreibung_ = QStringLiteral("Einstellung Tastatur %1").arg(e.Tastatur);
        break;
    case 1:
        // Mostly on: the flights are where input meets the game in motion.
        e.Animation = Chance(75);
        beschreibung_ = QStringLiteral("Einstellung Animation %1").arg(e.Animation);
        break;
    case 2:
        e.Animationstempo = static_cast<std::int16_t>(1 + Wurf(9));
        beschreibung_ = QStringLiteral("Einstellung Animationstempo %1").arg(e.Animationstempo);
        break;
    default:
        beschreibung_ = QStringLiteral("Optionen-Dialog");
        f_.OptionenZeigen();
        break;
    }
}

void Zufallstreiber::DialogBeantworten(QWidget* dialog)
{
    const QString name = dialog->objectName();
    if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
        ++dialoge_[QStringLiteral("Meldungen und Fragen")];
        const QString text = box->text();
        QAbstractButton* ja = nullptr;
        QAbstractButton* nein = nullptr;
        QAbstractButton* ok = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == QLatin1String("&Ja"))
                ja = b;
            else if (b->text() == QLatin1String("&Nein"))
                nein = b;
            else
                ok = b;
        }
        if (box->windowTitle() == QLatin1String(PROGRAMMFEHLER_TITEL) || text == QLatin1String(Text::Fehlbedienung) ||
            text.contains(QLatin1String("Karten-DLL"))) {
            ++programmfehler_;
            Fehler(QStringLiteral("Meldung des Spiels: %1 %2").arg(box->windowTitle(), text));
        }
        if (ja && nein) {
            // Quitting is never confirmed; every other question gets a random answer.
            const bool beenden = text.contains(QLatin1String("wirklich beenden"));
            QAbstractButton* antwort = !beenden && Chance(50) ? ja : nein;
            beschreibung_ = QStringLiteral("Frage \"%1\": %2").arg(text.left(40), antwort->text());
            antwort->click();
        } else if (ok) {
            beschreibung_ = QStringLiteral("Meldung \"%1\": OK").arg(text.left(40));
            ok->click();
        } else {
            Fehler(QStringLiteral("Meldung ohne Knopf: %1").arg(text));
        }
        return;
    }
    ++dialoge_[name];
    beschreibung_ = QStringLiteral("Dialog %1").arg(name);
    if (name == QLatin1String("frmAtout")) {
        // A suit, Grand or the suggestion; OK once a choice is made.
        const int k = Wurf(6);
        auto* knopf = dialog->findChild<QWidget*>(QStringLiteral("imgKnopf%1").arg(k));
        if (knopf && knopf->isEnabled()) {
            QTest::mouseClick(knopf, Qt::LeftButton);
            beschreibung_ += QStringLiteral(": Knopf %1").arg(k);
        }
        if (auto* ok = Knopf(dialog, "cmdOK"); ok && Chance(70)) {
            beschreibung_ += QStringLiteral(", OK (Trumpf %1)").arg(t_.Trumpf);
            ok->click();
        }
    } else if (name == QLatin1String("frmTrumpf")) {
        if (auto* ok = Knopf(dialog, "Command1"))
            ok->click();
    } else if (name == QLatin1String("abrech")) {
        if (auto* letzter = Knopf(dialog, "cmdLetzterStich"); letzter && Chance(25)) {
            beschreibung_ += QStringLiteral(": Letzter Stich");
            letzter->click();
        } else if (auto* weiter = Knopf(dialog, "cmdWeiter")) {
            beschreibung_ += QStringLiteral(": Partie fortsetzen");
            weiter->click();
        }
    } else if (name == QLatin1String("Endabrechnung")) {
        // "&Beenden" leads to the quit question, which is always answered No.
        std::vector<QPushButton*> knoepfe;
        for (const char* k : {"k_neu", "k_entscheidung", "k_letzter", "k_beenden"})
            if (auto* knopf = Knopf(dialog, k))
                knoepfe.push_back(knopf);
        if (!knoepfe.empty()) {
            QPushButton* knopf = knoepfe[static_cast<std::size_t>(Wurf(static_cast<int>(knoepfe.size())))];
            beschreibung_ += QStringLiteral(": %1").arg(knopf->objectName());
            if (knopf->objectName() != QLatin1String("k_letzter") && knopf->objectName() != QLatin1String("k_beenden"))
                ++partien_;
            knopf->click();
        }
    } else if (name == QLatin1String("stichanz")) {
        if (auto* ok = Knopf(dialog, "ok_button"))
            ok->click();
    } else if (name == QLatin1String("frmOptionen")) {
        // Keyboard, animation and pace changed at random, then OK or Cancel.
        if (auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("chkTastatur")); box && Chance(40))
            box->setChecked(!box->isChecked());
        if (auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("chkAnimation")); box && Chance(30))
            box->setChecked(Chance(75));
        if (auto* regler = dialog->findChild<QSlider*>(QStringLiteral("sldTempo")); regler && Chance(50))
            regler->setValue(10 - (1 + Wurf(9)));
        QPushButton* knopf = Chance(75) ? Knopf(dialog, "Command3") : Knopf(dialog, "Command2");
        if (knopf) {
            beschreibung_ += QStringLiteral(": %1").arg(knopf->objectName());
            knopf->click();
        }
    } else if (name == QLatin1String("Statistikdialog")) {
        // Sometimes a reset, whose question gets a random answer; then closed.
        QPushButton* knopf = Chance(20) ? Knopf(dialog, "cmdZuruecksetzen") : Knopf(dialog, "cmdSchliessen");
        if (knopf) {
            beschreibung_ += QStringLiteral(": %1").arg(knopf->objectName());
            knopf->click();
        }
    } else if (name == QLatin1String("frmStart")) {
        if (auto* neu = Knopf(dialog, "Command1"))
            neu->click();
    } else {
        Fehler(QStringLiteral("unbekannter Dialog %1").arg(name));
        dialog->close();
    }
}

void Zufallstreiber::NachEreignis(bool ruhe, int tiefe)
{
    const QString zeile = QStringLiteral("#%1 %2 %3 -> [%4]")
                              .arg(nummer_)
                              .arg(tiefe == 0 ? QStringLiteral("in Ruhe:") : QStringLiteral("in Tiefe %1:").arg(tiefe),
                                   beschreibung_, Zustand());
    verlauf_.push_back(zeile);
    if (verlauf_.size() > VERLAUF_LAENGE)
        verlauf_.pop_front();
    if (protokoll_)
        std::fprintf(stderr, "%s\n", qPrintable(zeile));
    // What holds for a table at rest; inside flights and pauses the flow is
    // between its steps (during the deal every card is still covered).
    if (ruhe)
        RuhePruefen();
    FortschrittPruefen(ruhe);
}

void Zufallstreiber::RuhePruefen()
{
    if (QApplication::activeModalWidget())
        return Fehler(QStringLiteral("ein Dialog ist in Ruhe noch offen"));
    const std::string bruch = InvariantenPruefen(t_);
    if (!bruch.empty())
        return Fehler(QStringLiteral("Invariante verletzt: %1").arg(QString::fromStdString(bruch)));
    // Commands and symbols show what the game state says.
    const Befehlszustand soll = BefehleAbleiten(t_);
    for (int b = 0; b < 6; ++b)
        if (f_.Aktion(static_cast<Befehl>(b))->isEnabled() != soll.aktiv[b])
            return Fehler(QStringLiteral("Befehl %1 ist %2").arg(b).arg(soll.aktiv[b] ? "gesperrt" : "frei"));
    for (int k = 0; k < 7; ++k)
        if (f_.Symbole()->Knopf(k)->isEnabled() != soll.symbolAktiv[k] || f_.Symbole()->AktivesBild(k) != soll.symbolBild[k])
            return Fehler(QStringLiteral("Symbol %1 passt nicht zum Spielstand").arg(k));
    if (t_.Beschaeftigt || t_.KartenImStich >= 2)
        return Fehler(QStringLiteral("in Ruhe noch beschaeftigt"));
    // What the player sees: covered and open cards lie on the table, played ones do not.
    for (int s = 1; s <= ANZAHL_KARTEN; ++s) {
        const bool liegt = t_.KartenStatus[s] == Status::Verdeckt || t_.KartenStatus[s] == Status::Offen;
        if (f_.Karte(s)->isHidden() == liegt)
            return Fehler(QStringLiteral("Ansicht von Slot %1 (%2) ist %3").arg(s).arg(QLatin1String(StatusName(t_.KartenStatus[s])), liegt ? "verborgen" : "sichtbar"));
    }
}

void Zufallstreiber::FortschrittPruefen(bool ruhe)
{
    if (t_.SpielNr != spielNr_ || t_.Gesamtpunkte[1] != punkte1_ || t_.Gesamtpunkte[2] != punkte2_) {
        if (t_.SpielNr != spielNr_ && t_.SpielNr != 0)
            ++begonneneSpiele_;
        spielNr_ = t_.SpielNr;
        punkte1_ = t_.Gesamtpunkte[1];
        punkte2_ = t_.Gesamtpunkte[2];
        ohneFortschritt_ = 0;
    } else if (ruhe && t_.AmZug == MENSCH && !t_.AutomatischSpielen) {
        ohneFortschritt_ = 0;
    } else if (++ohneFortschritt_ > FORTSCHRITT_GRENZE) {
        Fehler(QStringLiteral("kein Fortschritt seit %1 Ereignissen").arg(FORTSCHRITT_GRENZE));
        ohneFortschritt_ = 0;
    }
    laengsteStrecke_ = std::max(laengsteStrecke_, ohneFortschritt_);
}

void Zufallstreiber::VorKarteSpielen(int slot)
{
    ++karten_;
    if (t_.AmZug == MENSCH && !t_.AutomatischSpielen && !t_.TippModus)
        ++kartenMensch_;
    if (t_.KartenImStich == 1)
        ++stiche_;
    // The played card must be legal, and the table consistent before it moves.
    if (!KarteErlaubt(t_, slot))
        Fehler(QStringLiteral("unerlaubte Karte: Slot %1 von Spieler %2").arg(slot).arg(t_.AmZug));
    const std::string bruch = InvariantenPruefen(t_);
    if (!bruch.empty())
        Fehler(QStringLiteral("Invariante vor Slot %1 verletzt: %2").arg(slot).arg(QString::fromStdString(bruch)));
}

void Zufallstreiber::NachSpielwertung()
{
    ++gewerteteSpiele_;
    if (t_.StichAugen[1] + t_.StichAugen[2] != 120 || t_.Stiche[1] + t_.Stiche[2] != 16)
        Fehler(QStringLiteral("Spiel gewertet mit %1:%2 Augen und %3:%4 Stichen")
                   .arg(t_.StichAugen[1]).arg(t_.StichAugen[2]).arg(t_.Stiche[1]).arg(t_.Stiche[2]));
}

void Zufallstreiber::Fehler(const QString& text)
{
    // The first fault counts; the run then lets the game come to rest and stops.
    if (fehler.isEmpty()) {
        QStringList zeilen;
        zeilen << QStringLiteral("Saat %1, Ereignis %2 (%3): %4")
                      .arg(saat_).arg(nummer_).arg(beschreibung_.isEmpty() ? QStringLiteral("-") : beschreibung_, text);
        zeilen << QStringLiteral("Zustand: %1").arg(Zustand());
        zeilen << QStringLiteral("Die letzten Ereignisse:");
        for (const QString& z : verlauf_)
            zeilen << QStringLiteral("  ") + z;
        fehler = zeilen.join(u'\n');
    }
    auslauf_ = true;
}

QString Zufallstreiber::Zustand() const
{
    return QStringLiteral("Spiel %1 Stich %2 AmZug %3 imStich %4 %5%6%7Tempo %8%9 Tiefe %10")
        .arg(t_.SpielNr).arg(t_.StichNr).arg(t_.AmZug).arg(t_.KartenImStich)
        .arg(t_.Beschaeftigt ? "beschaeftigt " : "", t_.AutomatischSpielen ? "automatisch " : "",
             t_.TreiberNachholen ? "nachholen " : "")
        .arg(t_.Einst.Animationstempo).arg(t_.Einst.Animation ? "" : " ohne Animation").arg(tiefe_ + (imStart ? 1 : 0));
}

QString Zufallstreiber::Bilanz() const
{
    QStringList arten, dialoge;
    for (const auto& [name, anzahl] : arten_)
        arten << QStringLiteral("%1 %2").arg(name).arg(anzahl);
    for (const auto& [name, anzahl] : dialoge_)
        dialoge << QStringLiteral("%1 %2").arg(name).arg(anzahl);
    return QStringLiteral("Saat %1: %2 Ereignisse (%3 in Ruhe, %4 mitten in Fluegen, Pausen und Ablauf, %5 Dialogantworten; %6)\n"
                          "  %7 Spiele gewertet, %8 Spiele begonnen, %9 Partien beendet, %10 Stiche, %11 Karten (%12 vom Menschen)\n"
                          "  Dialoge: %13\n  laengste Strecke ohne Fortschritt: %14 Ereignisse")
        .arg(saat_).arg(ereignisse_).arg(inRuhe_).arg(imAblauf_).arg(antworten_).arg(arten.join(QStringLiteral(", ")))
        .arg(gewerteteSpiele_).arg(begonneneSpiele_).arg(partien_).arg(stiche_).arg(karten_).arg(kartenMensch_)
        .arg(dialoge.join(QStringLiteral(", "))).arg(laengsteStrecke_);
}

namespace {
// Answers the computer's trump announcement and any other box with its default button.
void StandardknopfDruecken()
{
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog)
        return;
    for (QPushButton* knopf : dialog->findChildren<QPushButton*>())
        if (knopf->isDefault() && knopf->isVisible() && knopf->isEnabled()) {
            knopf->click();
            return;
        }
}
}  // namespace

class ZufallseingabenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void zufallseingaben();
    void klickBeimStichabschluss();

private:
    QTemporaryDir einstellungen_;
};

void ZufallseingabenTest::initTestCase()
{
    vorigerBehandler = qInstallMessageHandler(Meldungsfilter);
    QVERIFY(einstellungen_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen_.path());
    QSettings roh(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VERO-Tolvarin"),
                  QStringLiteral("VERO-Tolvarin"));
    roh.clear();
    QFile::remove(Spieldatei().Pfad());  // no game left from an earlier case
    roh.setValue(QStringLiteral("Settings/Willkommen"), QStringLiteral("0"));
    roh.setValue(QStringLiteral("Settings/Animation"), QStringLiteral("true"));
    roh.setValue(QStringLiteral("Settings/Animationstempo"), QStringLiteral("1"));
    // A short match, so that match results and decision games come up too.
    roh.setValue(QStringLiteral("Settings/Punkte"), QStringLiteral("10"));
    // A normal window of 1000 x 750 (in twips), not maximised on the small offscreen screen.
    roh.setValue(QStringLiteral("Settings/tfmX"), QStringLiteral("0"));
    roh.setValue(QStringLiteral("Settings/tfmY"), QStringLiteral("0"));
    roh.setValue(QStringLiteral("Settings/tfmW"), QStringLiteral("15000"));
    roh.setValue(QStringLiteral("Settings/tfmH"), QStringLiteral("11250"));
}

void ZufallseingabenTest::zufallseingaben()
{
    const quint64 saat = SaatAusUmgebung();
    const int ziel = EreignisseAusUmgebung();
    qInfo().noquote() << QStringLiteral("Zufallseingaben: Saat %1, %2 Ereignisse (VERO_ZUFALL_SAAT, VERO_ZUFALL_EREIGNISSE)")
                             .arg(saat).arg(ziel);

    Programm programm(std::make_unique<FesteWiedergabegeraete>(false));
    programm.fenster.SystemOrdner = QStringLiteral(VERO_KARTENBILDER "/");  // the faces of the build tree
    programm.zufall.Saeen(saat);
    // Flights and pauses short but real: events are processed inside them.
    programm.fenster.Bildtakt = 1;
    programm.fenster.Zeitfaktor = 0.02;

    Zufallstreiber treiber(programm, saat, ziel);
    const QStringList befehle = treiber.Befehlsnamen();
    for (const char* name : {"m_aufgabe", "m_neues_spiel", "m_statistik", "m_einstellungen", "m_ton",
                             "m_letzter_stich", "m_allein_weiterspielen", "m_tip"})
        QVERIFY2(befehle.contains(QLatin1String(name)), name);
    QCOMPARE(befehle.size(), 8);

    QElapsedTimer uhr;
    uhr.start();
    // Input arrives from the first moment on, also during the first deal.
    treiber.Anstossen();
    treiber.imStart = true;
    programm.Starten();
    treiber.imStart = false;
    treiber.Ausfuehren();

    qInfo().noquote() << QStringLiteral("Zufallseingaben: %1\n  Dauer %2 s")
                             .arg(treiber.Bilanz())
                             .arg(uhr.elapsed() / 1000.0, 0, 'f', 1);
    if (!treiber.fehler.isEmpty()) {
        // The whole report with the last events; the test log cuts long messages.
        std::fprintf(stderr, "%s\n", qPrintable(treiber.fehler));
        QFAIL(qPrintable(treiber.fehler.section(u'\n', 0, 1)));
    }
    QVERIFY(!programm.ablauf.Beendet);
}

void ZufallseingabenTest::klickBeimStichabschluss()
{
    // Found by the random run (seed 2): a click on an own open card while the
    // flow turns up the bottom cards of a finished trick. KarteZeigen lets the
    // window process its events there, after KartenImStich went back to 0 and
    // before the turn passes to the trick's winner, so no guard of the card
    // click holds. Here the click arrives at exactly that moment.
    {
        QSettings roh(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VERO-Tolvarin"),
                      QStringLiteral("VERO-Tolvarin"));
        roh.clear();  // nothing the random run saved
        QFile::remove(Spieldatei().Pfad());  // no game left from an earlier case
        roh.setValue(QStringLiteral("Settings/Willkommen"), QStringLiteral("0"));
        roh.setValue(QStringLiteral("Settings/Anfang"), QStringLiteral("2"));  // the computer leads the first trick
        roh.setValue(QStringLiteral("Settings/Animation"), QStringLiteral("false"));
    }
    Programm programm(std::make_unique<FesteWiedergabegeraete>(false));
    programm.fenster.SystemOrdner = QStringLiteral(VERO_KARTENBILDER "/");  // the faces of the build tree
    programm.zufall.Saeen(1);
    programm.fenster.Bildtakt = 0;
    programm.fenster.Zeitfaktor = 0.01;
    QTimer antworten;
    connect(&antworten, &QTimer::timeout, &StandardknopfDruecken);
    antworten.start(5);
    programm.Starten();
    Tischzustand& t = programm.tisch;
    QCOMPARE(t.AmZug, MENSCH);
    QCOMPARE(t.KartenImStich, 1);
    QCOMPARE(t.StichNr, 0);
    int zweite = 0;
    for (int s = 1; s <= ANZAHL_KARTEN && !zweite; ++s)
        if (t.Besitzer[s] == MENSCH && KarteErlaubt(t, s))
            zweite = s;
    QVERIFY(zweite);

    // A timer of interval 0 runs in every pass of the event loop, also in the
    // one inside KarteZeigen; it clicks once the trick is over but still on the table.
    int eingeschoben = 0;
    QString zustand;
    QTimer lauern;
    lauern.setInterval(0);
    connect(&lauern, &QTimer::timeout, this, [&] {
        if (eingeschoben || t.KartenImStich != 0)
            return;
        bool imStich = false;
        for (int s = 1; s <= ANZAHL_KARTEN; ++s)
            imStich = imStich || t.KartenStatus[s] == Status::ImStich;
        if (!imStich)
            return;
        for (int s = ANZAHL_KARTEN; s >= 1 && !eingeschoben; --s)
            if (t.Besitzer[s] == MENSCH && t.KartenStatus[s] == Status::Offen && programm.fenster.Karte(s)->isVisible())
                eingeschoben = s;
        zustand = QStringLiteral("Stich %1, AmZug %2, KartenImStich %3, Beschaeftigt %4")
                      .arg(t.StichNr).arg(t.AmZug).arg(t.KartenImStich).arg(t.Beschaeftigt);
        QTest::mouseClick(programm.fenster.Karte(eingeschoben), Qt::LeftButton);
    });
    lauern.start();
    QString ausnahme;
    try {
        QTest::mouseClick(programm.fenster.Karte(zweite), Qt::LeftButton);
    } catch (const std::exception& fehler) {
        ausnahme = QString::fromUtf8(fehler.what());
    }
    lauern.stop();
    antworten.stop();
    QVERIFY2(eingeschoben, "no click arrived between the end of the trick and the hand-over of the turn");
    qInfo().noquote() << QStringLiteral("second card slot %1, click on slot %2 at: %3; afterwards: Stich %4, AmZug %5, "
                                        "KartenImStich %6, StichKarten %7/%8, Stiche %9:%10, slot %2 %11")
                             .arg(zweite).arg(eingeschoben).arg(zustand).arg(t.StichNr).arg(t.AmZug).arg(t.KartenImStich)
                             .arg(t.StichKarten[1]).arg(t.StichKarten[2]).arg(t.Stiche[1]).arg(t.Stiche[2])
                             .arg(QLatin1String(StatusName(t.KartenStatus[eingeschoben])));
    // The click comes before the turn has passed: it must be ignored.
    QVERIFY2(ausnahme.isEmpty(), qPrintable(QStringLiteral("exception in the game: ") + ausnahme));
    QVERIFY2(InvariantenPruefen(t).empty(), InvariantenPruefen(t).c_str());
    QCOMPARE(t.KartenStatus[eingeschoben], Status::Offen);
    QCOMPARE(t.StichNr, 1);
}

QTEST_MAIN(ZufallseingabenTest)
#include "tst_zufallseingaben.moc"
