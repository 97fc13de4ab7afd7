// vero-tolvarin-abbruch: how long quitting takes while the computer thinks.
//
// Starts the game through the real window (the computer is Vorhand, no
// animation) and lets it think about its first card with a computation that
// works on the processor the way a search does and looks at its stop flag
// every few microseconds. A moment into it the player presses F4 and answers
// the question with "&Ja". From that click the run measures when the
// computation saw its stop flag, when Nachdenken returned, when the program's
// main loop ended and when the program object (window, flow, computer) was
// destroyed. Runs offscreen unless QT_QPA_PLATFORM says otherwise, with settings
// of its own in a scratch folder. Not a test: the figures depend on the machine.
//
//   vero-tolvarin-abbruch [--laeufe N]
#include "Einstellungsspeicher.h"
#include "Programm.h"
#include "Tasten.h"
#include "Wiedergabegeraete.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

double Ms(Uhr::time_point von, Uhr::time_point bis) { return std::chrono::duration<double, std::milli>(bis - von).count(); }

double Median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const std::size_t n = werte.size();
    return n == 0 ? 0 : n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

struct Lauf {
    double gesehen = 0;     // the computation saw its stop flag
    double zurueck = 0;     // Nachdenken returned
    double schleife = 0;    // the main loop ended
    double zerstoert = 0;   // the program object is gone
    bool gueltig = false;
};

Lauf Messen()
{
    Lauf lauf;
    Uhr::time_point klick{}, gesehen{}, zurueck{};
    bool gedacht = false;
    std::atomic<bool> rechnet{false};
    auto programm = std::make_unique<Programm>(std::make_unique<FesteWiedergabegeraete>(false));
    Programm& p = *programm;
    p.fenster.SystemOrdner = QStringLiteral(VERO_KARTENBILDER "/");

    p.ablauf.VorEntscheidung = [&] {
        if (gedacht || p.tisch.AmZug != COMPUTER)
            return;
        gedacht = true;
        // 100 ms into the search: F4, and "&Ja" to the question.
        QTimer::singleShot(100, &p.fenster, [&] {
            QTimer ja;
            QObject::connect(&ja, &QTimer::timeout, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box)
                    return;
                for (QAbstractButton* knopf : box->buttons())
                    if (knopf->text() == QStringLiteral("&Ja")) {
                        ja.stop();
                        klick = Uhr::now();
                        QTest::mouseClick(knopf, Qt::LeftButton);
                        return;
                    }
            });
            ja.start(1);
            p.fenster.activateWindow();
            (void)QTest::qWaitForWindowActive(&p.fenster);
            TasteDruecken(&p.fenster, Qt::Key_F4);
        });
        p.fenster.Nachdenken([&](const std::atomic<bool>& abbrechen) {
            rechnet = true;
            // Work on the processor, the flag looked at every 4096 steps; 10 s at most.
            volatile std::uint64_t x = 1;
            const auto ende = Uhr::now() + std::chrono::seconds(10);
            for (std::uint64_t i = 1;; ++i) {
                x = x * 6364136223846793005ULL + 1442695040888963407ULL;
                if ((i & 4095) == 0 && (abbrechen || Uhr::now() > ende))
                    break;
            }
            gesehen = Uhr::now();
            return 0;
        });
        zurueck = Uhr::now();
    };
    QTimer::singleShot(0, &p.fenster, [&] { p.Starten(); });
    QCoreApplication::exec();
    const auto schleife = Uhr::now();
    programm.reset();
    const auto zerstoert = Uhr::now();
    lauf.gueltig = klick != Uhr::time_point{} && gesehen >= klick;
    if (lauf.gueltig) {
        lauf.gesehen = Ms(klick, gesehen);
        lauf.zurueck = Ms(klick, zurueck);
        lauf.schleife = Ms(klick, schleife);
        lauf.zerstoert = Ms(klick, zerstoert);
    }
    return lauf;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int laeufe = 20;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--laeufe") == 0 && i + 1 < argc) {
            laeufe = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "Aufruf: vero-tolvarin-abbruch [--laeufe N]\n");
            return 2;
        }
    }
    if (laeufe < 1 || laeufe > 10000) {
        std::fprintf(stderr, "--laeufe: 1 bis 10000\n");
        return 2;
    }
    QApplication app(argc, argv);
    QTemporaryDir ordner;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ordner.path());
    {
        QSettings roh(QSettings::NativeFormat, QSettings::UserScope,
                      QString::fromLatin1(Einstellungsspeicher::Organisation),
                      QString::fromLatin1(Einstellungsspeicher::Anwendung));
        roh.setValue(QStringLiteral("Settings/Willkommen"), QStringLiteral("0"));
        roh.setValue(QStringLiteral("Settings/Animation"), QStringLiteral("false"));
        roh.setValue(QStringLiteral("Settings/Anfang"), QStringLiteral("2"));
    }
    std::vector<double> gesehen, zurueck, schleife, zerstoert;
    int ungueltig = 0;
    for (int i = 0; i < laeufe; ++i) {
        const Lauf l = Messen();
        if (!l.gueltig) {
            ++ungueltig;
            continue;
        }
        gesehen.push_back(l.gesehen);
        zurueck.push_back(l.zurueck);
        schleife.push_back(l.schleife);
        zerstoert.push_back(l.zerstoert);
    }
    auto zeile = [](const char* name, const std::vector<double>& w) {
        std::printf("%sMedianMs=%.2f\n%sMaxMs=%.2f\n", name, Median(w), name,
                    w.empty() ? 0.0 : *std::max_element(w.begin(), w.end()));
    };
    std::printf("Laeufe=%zu\nUngueltig=%d\n", zerstoert.size(), ungueltig);
    zeile("AbbruchGesehen", gesehen);
    zeile("NachdenkenZurueck", zurueck);
    zeile("SchleifeBeendet", schleife);
    zeile("ProgrammZerstoert", zerstoert);
    return ungueltig == 0 ? 0 : 1;
}
