#include "Programm.h"

#include "EinstellungenLaden.h"
#include "Fenster.h"
#include "Wiedergabegeraete.h"
#include "frmStart.h"

#include <QApplication>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>

Programm::Programm(std::unique_ptr<Wiedergabegeraete> geraete)
    : fenster(tisch, bilder, speicher), computer(tisch, zufall, fenster, fenster),
      ablauf(tisch, zufall, fenster, speicher, computer), statistik(statistikdatei.Laden()),
      statistikfuehrung(ablauf, tisch, statistik, [this] { statistikdatei.Speichern(statistik); }),
      geraete_(std::move(geraete))
{
    fenster.SetzeAblauf(&ablauf);
    ablauf.SetzeSpielablage(&spieldatei);
    fenster.SetzeStatistik(&statistik, [this] { statistikdatei.Speichern(statistik); });
    // Quitting, from the menu, the window or the match result, and the end of
    // the session count a running match as abandoned.
    fenster.BeimBeenden = [this] { statistikfuehrung.ProgrammEndet(); };
#ifndef QT_NO_SESSIONMANAGER
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &fenster,
                     [this](QSessionManager&) { statistikfuehrung.ProgrammEndet(); });
#endif
    fenster.Trumpfvorschlag = [this] { return computer.TrumpfVorschlag(29, 32); };
}

Programm::~Programm() = default;

void Programm::Starten()
{
    // 1.-2.
    fenster.SkalaAnpassen();
    tisch.ProgrammTitel = "VERO-Tolvarin";
    // 3.
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    if (bildschirm && bildschirm->geometry().height() < 600) {
        MeldungZeigen(nullptr,
                      QString::fromStdString(tisch.ProgrammTitel) +
                          QStringLiteral(" benötigt eine Mindestauflösung von 800*600 Punkten!"),
                      Meldungsart::Fehler);
        QCoreApplication::exit(1);
        return;
    }
    // 4. The random source was seeded from the time of day when it was made.
    fenster.Titel(tisch.ProgrammTitel);
    tisch.PartieStatus = 3;
    fenster.Mauszeiger(Zeiger::Sanduhr);
    // 5.
    fenster.TischVorbereiten();
    EinstellungenLaden(tisch, speicher, *geraete_);
    fenster.BefehlText(Befehl::Ton, Text::TonAus);
    fenster.Spielername(MENSCH, tisch.Spielername[MENSCH]);
    fenster.Spielername(COMPUTER, tisch.Spielername[COMPUTER]);
    ablauf.StartVorbereiten();
    fenster.FensterpositionLaden();
    fenster.KartenbilderNeuLaden();
    // 6.
    tisch.PartieStatus = 99;
    fenster.Startet = true;
    fenster.show();
    QCoreApplication::processEvents();
    fenster.Startet = false;
    tisch.PartieStatus = 3;
    tisch.StichNrBeiAbbruch = 16;
    // 7. The start screen, or straight into a new match.
    // Without the start screen a game left in progress goes on by itself.
    const bool spielGehalten = spieldatei.Lesen().has_value();
    int startwahl = spielGehalten ? 3 : 1;
    if (tisch.Einst.Willkommen) {
        fenster.Untergrund()->hide();
        frmStart start(tisch, speicher, spielGehalten, &fenster);
        start.exec();
        startwahl = start.Startwahl();
        fenster.Untergrund()->show();
        QCoreApplication::processEvents();
    }
    // 8.
    fenster.symbolLeisteAnzeigen();
    ablauf.BefehleAktualisieren();
    fenster.Statusleiste()->show();
    fenster.TischAnordnen();
    fenster.timer1_->start();
    fenster.Mauszeiger(Zeiger::Normal);
    tisch.FortsetzenModus = false;
    // 9.
    switch (startwahl) {
    case 1:
        ablauf.StartwahlAusfuehren(1);
        break;
    case 2:
        fenster.OptionenZeigen();
        ablauf.StartwahlAusfuehren(1);
        break;
    case 3:
        ablauf.StartwahlAusfuehren(3);
        break;
    default:
        // Closed without a choice: quit; nothing is asked while the program starts.
        fenster.Beenden();
        break;
    }
}
