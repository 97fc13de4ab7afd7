// vero-tolvarin-cli: the computer player and the scoring without a window.
//
//   vero-tolvarin-cli zug FILE [--seed S]                the slot ComputerZug chooses for AmZug
//   vero-tolvarin-cli trumpf FILE FIRST LAST [--seed S]  TrumpfWaehlen(FIRST, LAST), Trumpf=0
//   vero-tolvarin-cli wertung FILE                       winner, points and result text of a finished game
//   vero-tolvarin-cli partie --spiele N --seed S [--staerke H,C] [--skatregeln]
//                                                        N games of self-play through the game flow
//
// Exit status 0 on success, 2 for an unreadable or invalid position or bad arguments.
#include "Computerspieler.h"
#include "Fehleranzeige.h"
#include "Regeln.h"
#include "Speicher.h"
#include "Spielablauf.h"
#include "Wertung.h"
#include "Stellung.h"
#include "StillerBildschirm.h"
#include "Zufallsquelle.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int FEHLER = 2;

// Faults caught by the decision guard go to standard error, one line each.
class FehlerAufStderr : public Fehleranzeige {
public:
    void ProgrammfehlerZeigen(int nummer) override { std::cerr << "Programmfehler " << nummer << '\n'; }
};

int Gebrauch()
{
    std::cerr << "Aufruf: vero-tolvarin-cli zug DATEI [--seed S]\n"
                 "        vero-tolvarin-cli trumpf DATEI ERSTER LETZTER [--seed S]\n"
                 "        vero-tolvarin-cli wertung DATEI\n"
                 "        vero-tolvarin-cli partie --spiele N --seed S [--staerke H,C] [--skatregeln]\n";
    return FEHLER;
}

struct Aufruf {
    std::vector<std::string> argumente;
    std::optional<std::uint64_t> saat;
    long spiele = 0;
    int staerkeMensch = 2;
    int staerkeComputer = 2;
    bool skatregeln = false;
};

std::optional<Aufruf> Zerlegen(int argc, char* argv[])
{
    Aufruf aufruf;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed") {
            if (i + 1 >= argc)
                return std::nullopt;
            const auto wert = GanzzahlLesen(argv[++i]);
            if (!wert || *wert < 0)
                return std::nullopt;
            aufruf.saat = static_cast<std::uint64_t>(*wert);
        } else if (arg == "--spiele") {
            const auto wert = i + 1 < argc ? GanzzahlLesen(argv[++i]) : std::nullopt;
            if (!wert || *wert < 1)
                return std::nullopt;
            aufruf.spiele = *wert;
        } else if (arg == "--staerke") {
            if (i + 1 >= argc)
                return std::nullopt;
            const std::string paar = argv[++i];
            const auto komma = paar.find(',');
            const auto h = komma == std::string::npos ? std::nullopt : GanzzahlLesen(paar.substr(0, komma));
            const auto c = komma == std::string::npos ? std::nullopt : GanzzahlLesen(paar.substr(komma + 1));
            if (!h || !c || *h < 1 || *h > 2 || *c < 1 || *c > 2)
                return std::nullopt;
            aufruf.staerkeMensch = *h;
            aufruf.staerkeComputer = *c;
        } else if (arg == "--skatregeln") {
            aufruf.skatregeln = true;
        } else {
            aufruf.argumente.push_back(arg);
        }
    }
    return aufruf;
}

std::optional<Tischzustand> PositionLesen(const std::string& datei)
{
    try {
        return StellungLesen(datei);
    } catch (const Stellungsfehler& fehler) {
        if (fehler.Zeile() > 0)
            std::cerr << datei << ", Zeile " << fehler.Zeile() << ": " << fehler.what() << '\n';
        else
            std::cerr << datei << ": " << fehler.what() << '\n';
        return std::nullopt;
    }
}

int Zug(const std::string& datei, Zufallsquelle& zufall)
{
    auto stellung = PositionLesen(datei);
    if (!stellung)
        return FEHLER;
    Tischzustand& t = *stellung;
    if (t.KartenImStich > 1) {
        std::cerr << datei << ": StichKarten: der Stich ist schon voll\n";
        return FEHLER;
    }
    bool hatOffene = false;
    for (int slot = 1; slot <= 32; ++slot)
        hatOffene = hatOffene || (t.KartenStatus[slot] == Status::Offen && t.Besitzer[slot] == t.AmZug);
    if (!hatOffene) {
        std::cerr << datei << ": AmZug: Spieler " << t.AmZug << " hat keine offene Karte\n";
        return FEHLER;
    }
    FehlerAufStderr anzeige;
    Computerspieler spieler(t, zufall, anzeige);
    std::cout << spieler.ComputerZug() << '\n';
    return 0;
}

int Trumpf(const std::string& datei, const std::string& erster, const std::string& letzter, Zufallsquelle& zufall)
{
    const auto von = GanzzahlLesen(erster);
    const auto bis = GanzzahlLesen(letzter);
    if (!von || !bis || *von < 1 || *bis > 32 || *von > *bis) {
        std::cerr << "ERSTER und LETZTER müssen Slots 1..32 sein, ERSTER nicht über LETZTER\n";
        return FEHLER;
    }
    auto stellung = PositionLesen(datei);
    if (!stellung)
        return FEHLER;
    if (stellung->Trumpf != 0) {
        std::cerr << datei << ": Trumpf: muss 0 sein (Trumpf noch nicht bestimmt)\n";
        return FEHLER;
    }
    std::cout << TrumpfWaehlen(*stellung, zufall, *von, *bis) << '\n';
    return 0;
}

int Wertung(const std::string& datei)
{
    auto stellung = PositionLesen(datei);
    if (!stellung)
        return FEHLER;
    Tischzustand& t = *stellung;
    if (t.Trumpf < 1) {
        std::cerr << datei << ": Trumpf: muss 1..5 sein\n";
        return FEHLER;
    }
    Zufallsquelle zufall(1);
    StillerBildschirm bildschirm;
    ArbeitsSpeicher speicher;
    Computerspieler computer(t, zufall, bildschirm);
    Spielablauf ablauf(t, zufall, bildschirm, speicher, computer);
    const Spielergebnis ergebnis = Spielwertung(t);
    std::cout << "Gewinner=" << ergebnis.gewinner << "\nPunkte=" << ergebnis.punkte << "\n---\n" << ergebnis.text;
    return 0;
}

// Self-play through the very flow of the game: the human's cards are played by
// the computer player as under auto-play, every dialog is answered by the
// script (trump: the suggestion; results: go on).
int Partie(const Aufruf& aufruf)
{
    if (aufruf.spiele < 1 || !aufruf.saat) {
        std::cerr << "partie braucht --spiele N und --seed S\n";
        return FEHLER;
    }
    Tischzustand t;
    t.Einst.Animation = false;
    t.Einst.Skatregeln = aufruf.skatregeln;
    Zufallsquelle zufall(*aufruf.saat);
    StillerBildschirm bildschirm;
    ArbeitsSpeicher speicher;
    Computerspieler computer(t, zufall, bildschirm);
    Spielablauf ablauf(t, zufall, bildschirm, speicher, computer);
    bildschirm.ablauf = &ablauf;
    bildschirm.trumpfStandard = [&] { return computer.TrumpfVorschlag(29, 32); };

    long spiele = 0, siege[3] = {0, 0, 0}, augen[3] = {0, 0, 0}, verstoesse = 0;
    std::string bruch;
    std::uint64_t signatur = 1469598103934665603ULL;  // FNV-1a over every card and trump
    const auto merken = [&](std::uint64_t wert) { signatur = (signatur ^ wert) * 1099511628211ULL; };
    std::vector<float> dauer;
    dauer.reserve(static_cast<std::size_t>(aufruf.spiele) * 32);
    std::chrono::steady_clock::time_point anfang;
    int fehlerVorher = 0;

    ablauf.VorEntscheidung = [&] {
        t.Einst.Staerke = static_cast<std::int16_t>(t.AmZug == MENSCH ? aufruf.staerkeMensch : aufruf.staerkeComputer);
        fehlerVorher = bildschirm.programmfehler;
        anfang = std::chrono::steady_clock::now();
    };
    ablauf.NachEntscheidung = [&] {
        dauer.push_back(std::chrono::duration<float, std::micro>(std::chrono::steady_clock::now() - anfang).count());
    };
    ablauf.VorKarteSpielen = [&](int slot) {
        merken(static_cast<std::uint64_t>(slot));
        // A card that is not an open card of the player to act, or that does not
        // follow suit, is a breach unless a fault hit its decision.
        if (!KarteErlaubt(t, slot) && bildschirm.programmfehler == fehlerVorher)
            ++verstoesse;
        if (bruch.empty())
            bruch = InvariantenPruefen(t);
    };
    ablauf.NachSpielwertung = [&](int gewinner, int) {
        ++spiele;
        ++siege[gewinner];
        augen[1] += t.StichAugen[1];
        augen[2] += t.StichAugen[2];
        merken(static_cast<std::uint64_t>(t.Trumpf) << 8);
        if (bruch.empty())
            bruch = InvariantenPruefen(t);
        if (bruch.empty() && (t.StichAugen[1] + t.StichAugen[2] != 120 || t.Stiche[1] + t.Stiche[2] != 16))
            bruch = "Augen oder Stiche gehen nach sechzehn Stichen nicht auf";
        for (int slot = 1; slot <= ANZAHL_KARTEN && bruch.empty(); ++slot)
            if (t.KartenStatus[slot] != Status::Genommen)
                bruch = "Slot " + std::to_string(slot) + " ist nach dem Spiel nicht genommen";
    };

    const auto start = std::chrono::steady_clock::now();
    ablauf.StartVorbereiten();
    ablauf.NeuePartie();
    while (spiele < aufruf.spiele && bruch.empty()) {
        const long vorher = spiele;
        if (t.AmZug == MENSCH && !t.AutomatischSpielen)
            ablauf.AutomatikUmschalten();
        if (spiele == vorher && t.StichNr < 16 && t.AmZug == MENSCH && !t.AutomatischSpielen) {
            bruch = "das Spiel kommt nicht voran";
            break;
        }
    }
    const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::sort(dauer.begin(), dauer.end());
    const double median = dauer.empty() ? 0 : dauer[dauer.size() / 2];
    const auto mittel = [&](long summe) { return spiele ? static_cast<double>(summe) / static_cast<double>(spiele) : 0.0; };
    std::printf("Spiele=%ld\nSiege1=%ld\nSiege2=%ld\nRemis=%ld\nAugen1=%.2f\nAugen2=%.2f\nRegelverstoesse=%ld\n"
                "Programmfehler=%d\nZugMedianMikrosekunden=%.3f\nSpieleProSekunde=%.0f\nSignatur=%016llx\n",
                spiele, siege[1], siege[2], siege[0], mittel(augen[1]), mittel(augen[2]), verstoesse,
                bildschirm.programmfehler, median, sekunden > 0 ? static_cast<double>(spiele) / sekunden : 0.0,
                static_cast<unsigned long long>(signatur));
    if (!bruch.empty()) {
        std::cerr << "Invariante verletzt: " << bruch << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    const auto aufruf = Zerlegen(argc, argv);
    if (!aufruf || aufruf->argumente.empty())
        return Gebrauch();
    Zufallsquelle zufall(aufruf->saat ? *aufruf->saat : Zufallsquelle::SaatAusTageszeit());
    const auto& a = aufruf->argumente;
    if (a[0] == "zug" && a.size() == 2)
        return Zug(a[1], zufall);
    if (a[0] == "trumpf" && a.size() == 4)
        return Trumpf(a[1], a[2], a[3], zufall);
    if (a[0] == "wertung" && a.size() == 2)
        return Wertung(a[1]);
    if (a[0] == "partie" && a.size() == 1)
        return Partie(*aufruf);
    return Gebrauch();
}
