// vero-tolvarin-cli: the computer player and the scoring without a window.
//
//   vero-tolvarin-cli zug FILE [--seed S]                the slot ComputerZug chooses for AmZug
//   vero-tolvarin-cli trumpf FILE FIRST LAST [--seed S]  TrumpfWaehlen(FIRST, LAST), Trumpf=0
//
// Exit status 0 on success, 2 for an unreadable or invalid position or bad arguments.
#include "Computerspieler.h"
#include "Fehleranzeige.h"
#include "Speicher.h"
#include "Stellung.h"
#include "Zufallsquelle.h"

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
                 "        vero-tolvarin-cli trumpf DATEI ERSTER LETZTER [--seed S]\n";
    return FEHLER;
}

struct Aufruf {
    std::vector<std::string> argumente;
    std::optional<std::uint64_t> saat;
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
    return Gebrauch();
}
