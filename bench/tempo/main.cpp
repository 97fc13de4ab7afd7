// vero-tolvarin-tempo: the pace of the game as a new player sees it.
//
// Plays games through the real window with the game's own frame clock and waits
// (Bildtakt 16 ms, Zeitfaktor 1), animation on, at each tempo asked for, and
// reports the deal, the flights of the deal, a played card's flight, the
// collection of a trick and the whole trick (from the end of the trick before,
// or of the deal, to the end of this one). The human's card is clicked as soon
// as it is his turn, every dialog is answered at once and the time a dialog
// stands open is not counted; so there is no thinking time beyond the computer's
// decision. Runs offscreen unless QT_QPA_PLATFORM says otherwise, with settings
// of its own in a scratch folder. Not a test: the figures depend on the machine.
//
//   vero-tolvarin-tempo [--tempi 1,4,9] [--spiele N] [--seed S]
#include "Dialogantwort.h"
#include "KartenAnsicht.h"
#include "Programm.h"
#include "Regeln.h"
#include "Speicher.h"
#include "Wiedergabegeraete.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

double Median(std::vector<double> werte)
{
    if (werte.empty())
        return 0;
    std::sort(werte.begin(), werte.end());
    const std::size_t n = werte.size();
    return n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

double Groesster(const std::vector<double>& werte)
{
    return werte.empty() ? 0 : *std::max_element(werte.begin(), werte.end());
}

struct Flugzeiten {
    std::vector<double> sekunden;
    std::vector<double> bilder;
};

struct Messung {
    int tempo = 0;
    std::vector<double> austeilen;  // seconds per deal, dialogs left out
    Flugzeiten fluege[4];           // by Flugart
    std::vector<double> stiche;     // seconds per trick
};

// Answers each dialog as soon as it is shown, the way a quick player does, and
// adds up the time dialogs stand open so that it can be left out.
class Dialogwaechter : public QObject {
public:
    explicit Dialogwaechter(const QElapsedTimer& uhr) : uhr_(uhr) {}
    double offen = 0;  // seconds with a dialog open, summed

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        auto* dialog = qobject_cast<QDialog*>(objekt);
        if (!dialog || !dialog->isWindow())
            return false;
        if (ereignis->type() == QEvent::Show) {
            if (tiefe_++ == 0)
                seit_ = uhr_.nsecsElapsed();
            QTimer::singleShot(0, dialog, [] { DialogBeantworten(); });
        } else if (ereignis->type() == QEvent::Hide && tiefe_ > 0) {
            if (--tiefe_ == 0)
                offen += (uhr_.nsecsElapsed() - seit_) / 1e9;
        }
        return false;
    }

private:
    const QElapsedTimer& uhr_;
    int tiefe_ = 0;
    qint64 seit_ = 0;
};

Messung Messen(int tempo, int spiele, std::uint64_t saat)
{
    Messung m;
    m.tempo = tempo;

    // Settings of its own: never the player's.
    QTemporaryDir ordner;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ordner.path());
    {
        QSettings roh(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(Einstellungsspeicher::Organisation),
                      QString::fromLatin1(Einstellungsspeicher::Anwendung));
        roh.setValue(QStringLiteral("Settings/Willkommen"), QStringLiteral("0"));
        roh.setValue(QStringLiteral("Settings/Animation"), QStringLiteral("true"));
        roh.setValue(QStringLiteral("Settings/Animationstempo"), QString::number(tempo));
        // The human deals first, so that both kinds of deal come up: his trump
        // choice in the first game, the computer's announcement in the second.
        roh.setValue(QStringLiteral("Settings/Anfang"), QStringLiteral("1"));
        // The window of a first start, 1000 x 750 (in twips).
        roh.setValue(QStringLiteral("Settings/tfmX"), QStringLiteral("0"));
        roh.setValue(QStringLiteral("Settings/tfmY"), QStringLiteral("0"));
        roh.setValue(QStringLiteral("Settings/tfmW"), QStringLiteral("15000"));
        roh.setValue(QStringLiteral("Settings/tfmH"), QStringLiteral("11250"));
    }

    QElapsedTimer uhr;
    uhr.start();
    auto jetzt = [&uhr] { return uhr.nsecsElapsed() / 1e9; };
    Dialogwaechter waechter(uhr);
    qApp->installEventFilter(&waechter);

    // Without a sound output speech stays off: no spoken comment delays the deal.
    Programm programm(std::make_unique<FesteWiedergabegeraete>(false));
    programm.fenster.SystemOrdner = QStringLiteral(VERO_KARTENBILDER "/");
    programm.zufall.Saeen(saat);
    programm.fenster.Bildtakt = 16;
    programm.fenster.Zeitfaktor = 1;
    Tischzustand& t = programm.tisch;

    double beginn = 0, dialogBeiBeginn = 0;
    programm.ablauf.VorAusteilen = [&] {
        beginn = jetzt();
        dialogBeiBeginn = waechter.offen;
    };
    programm.ablauf.NachAusteilen = [&] {
        m.austeilen.push_back(jetzt() - beginn - (waechter.offen - dialogBeiBeginn));
        beginn = jetzt();
        dialogBeiBeginn = waechter.offen;
    };
    programm.ablauf.NachStich = [&] {
        if (t.SpielNr <= spiele)
            m.stiche.push_back(jetzt() - beginn - (waechter.offen - dialogBeiBeginn));
        beginn = jetzt();
        dialogBeiBeginn = waechter.offen;
    };
    programm.fenster.NachFlug = [&](Flugart art, double sekunden, int bilder) {
        if (t.SpielNr > spiele && art != Flugart::Verdeckt && art != Flugart::Offen)
            return;
        Flugzeiten& f = m.fluege[static_cast<int>(art)];
        f.sekunden.push_back(sekunden);
        f.bilder.push_back(bilder);
    };

    // The human plays his first allowed card as soon as it is his turn. A
    // repeating timer is not delivered again while its own slot runs, so the
    // click never lands inside the trick it started.
    QEventLoop lauf;
    QTimer spieler;
    spieler.setInterval(1);
    QObject::connect(&spieler, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() || t.Phase != Spielphase::Spiel || t.AmZug != MENSCH ||
            t.Beschaeftigt || t.KartenImStich >= 2)
            return;
        if (t.SpielNr > spiele) {
            lauf.quit();
            return;
        }
        for (int slot = 1; slot <= 32; ++slot)
            if (t.Besitzer[slot] == MENSCH && KarteErlaubt(t, slot)) {
                QTest::mouseClick(programm.fenster.Karte(slot), Qt::LeftButton);
                return;
            }
    });
    QTimer::singleShot(0, &lauf, [&] {
        programm.Starten();
        spieler.start();
    });
    lauf.exec();
    spieler.stop();
    qApp->removeEventFilter(&waechter);
    return m;
}

std::vector<int> TempiLesen(const std::string& text)
{
    std::vector<int> tempi;
    std::size_t anfang = 0;
    while (anfang <= text.size()) {
        const std::size_t ende = std::min(text.find(',', anfang), text.size());
        const auto wert = GanzzahlLesen(text.substr(anfang, ende - anfang));
        if (!wert || *wert < 1 || *wert > 9)
            return {};
        tempi.push_back(*wert);
        anfang = ende + 1;
    }
    return tempi;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    std::vector<int> tempi = {1, 4, 9};
    int spiele = 1;
    std::uint64_t saat = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string text = argv[i + 1];
        const auto wert = GanzzahlLesen(text);
        if (name == "--tempi" && !TempiLesen(text).empty()) {
            tempi = TempiLesen(text);
        } else if (name == "--spiele" && wert && *wert >= 1) {
            spiele = *wert;
        } else if (name == "--seed" && wert && *wert >= 0) {
            saat = static_cast<std::uint64_t>(*wert);
        } else {
            std::fprintf(stderr, "ungültiger Wert für %s\n", name.c_str());
            return 2;
        }
    }

    std::printf("Tempo der Partie: %d Spiel(e) je Tempo, Saat %llu, Bildtakt 16 ms, Plattform %s\n", spiele,
                static_cast<unsigned long long>(saat), qPrintable(QGuiApplication::platformName()));
    std::printf("%5s %12s %12s %12s %12s %12s %12s\n", "Tempo", "Austeilen", "verdeckt", "offen", "Spielkarte",
                "Einsammeln", "Stich");
    std::vector<Messung> messungen;
    for (int tempo : tempi) {
        const Messung m = Messen(tempo, spiele, saat);
        messungen.push_back(m);
        auto ms = [](double s) { return s * 1000; };
        std::printf("%5d %9.0f ms %9.0f ms %9.0f ms %9.0f ms %9.0f ms %9.0f ms\n", tempo, ms(Groesster(m.austeilen)),
                    ms(Median(m.fluege[0].sekunden)), ms(Median(m.fluege[1].sekunden)),
                    ms(Median(m.fluege[2].sekunden)), ms(Median(m.fluege[3].sekunden)), ms(Median(m.stiche)));
        std::fflush(stdout);
    }
    std::printf("\nAusteilen: the longest deal (the first game's and the next one's); flights and tricks: medians.\n");
    for (const Messung& m : messungen) {
        std::printf("Tempo=%d", m.tempo);
        std::printf(" Austeilen_ms=");
        for (std::size_t i = 0; i < m.austeilen.size(); ++i)
            std::printf("%s%.0f", i ? "," : "", m.austeilen[i] * 1000);
        const char* namen[4] = {"Verdeckt", "Offen", "Spielkarte", "Einsammeln"};
        for (int a = 0; a < 4; ++a)
            std::printf(" %s_ms=%.1f %s_Bilder=%.0f", namen[a], Median(m.fluege[a].sekunden) * 1000, namen[a],
                        Median(m.fluege[a].bilder));
        std::printf(" Stich_ms=%.0f Stich_min_ms=%.0f Stich_max_ms=%.0f Stiche=%zu\n", Median(m.stiche) * 1000,
                    m.stiche.empty() ? 0 : *std::min_element(m.stiche.begin(), m.stiche.end()) * 1000,
                    Groesster(m.stiche) * 1000, m.stiche.size());
    }
    return 0;
}
