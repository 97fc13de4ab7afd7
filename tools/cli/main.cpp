// vero-tolvarin-cli: the computer player and the scoring without a window.
//
//   vero-tolvarin-cli zug FILE [--seed S]                the slot ComputerZug chooses for AmZug
//   vero-tolvarin-cli trumpf FILE FIRST LAST [--seed S]  TrumpfWaehlen(FIRST, LAST), Trumpf=0
//   vero-tolvarin-cli wertung FILE                       winner, points and result text of a finished game
//   vero-tolvarin-cli partie --spiele N --seed S [--staerke H,C] [--skatregeln]
//                                                        N games of self-play through the game flow
//   vero-tolvarin-cli duell --a S --b S --paare N --seed X [--jobs J] [--skatregeln]
//                           [--protokoll DATEI] [--knoten N] [--zeitlimit MS]
//                                                        N duplicate deal pairs between two strengths
//
// Exit status 0 on success, 1 when self-play breaks an invariant, 2 for an
// unreadable or invalid position, bad arguments or any other fault; every
// refusal is one line on standard error.
#include "Computerspieler.h"
#include "Duell.h"
#include "Fehleranzeige.h"
#include "Regeln.h"
#include "Selbstspiel.h"
#include "Speicher.h"
#include "Spielablauf.h"
#include "Wertung.h"
#include "Stellung.h"
#include "StillerBildschirm.h"
#include "Zufallsquelle.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int FEHLER = 2;
constexpr std::uint64_t SPIELE_HOECHSTENS = 100'000'000;
constexpr std::uint64_t PAARE_HOECHSTENS = 100'000'000;
constexpr std::uint64_t JOBS_HOECHSTENS = 256;
constexpr std::uint64_t KNOTEN_HOECHSTENS = 1'000'000'000'000;
constexpr std::uint64_t ZEITLIMIT_HOECHSTENS = 3'600'000;  // one hour in milliseconds
constexpr std::uint64_t SAAT_HOECHSTENS = std::numeric_limits<std::uint64_t>::max();

// A refused call or file; main prints its text as the one line on standard error.
class Aufruffehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Faults caught by the decision guard go to standard error, one line each.
class FehlerAufStderr : public Fehleranzeige {
public:
    void ProgrammfehlerZeigen(int nummer) override { std::cerr << "Programmfehler " << nummer << '\n'; }
};

// Whatever text a message quotes (an argument, a file name, a line of a file),
// it stays one readable line: control characters become '?', and a very long
// text is cut at a character boundary.
std::string EineZeile(std::string_view text, std::size_t hoechstens = 300)
{
    std::string zeile;
    for (const char c : text) {
        if (zeile.size() >= hoechstens && (static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            zeile += "…";
            break;
        }
        const auto b = static_cast<unsigned char>(c);
        zeile += b < 0x20 || b == 0x7F ? '?' : c;
    }
    return zeile;
}

std::string Zitat(std::string_view text) { return "\"" + EineZeile(text, 40) + "\""; }

std::string Bereich(std::uint64_t min, std::uint64_t max) { return std::to_string(min) + ".." + std::to_string(max); }

// Decimal digits only, inside min..max: a sign, a blank, a fraction or a value
// past 64 bits is refused rather than wrapped or cut.
std::optional<std::uint64_t> ZahlIn(std::string_view text, std::uint64_t min, std::uint64_t max)
{
    std::uint64_t wert = 0;
    const char* ende = text.data() + text.size();
    const auto [stelle, fehler] = std::from_chars(text.data(), ende, wert);
    if (text.empty() || fehler != std::errc{} || stelle != ende || wert < min || wert > max)
        return std::nullopt;
    return wert;
}

std::uint64_t ZahlLesen(const std::string& name, const std::string& text, std::uint64_t min, std::uint64_t max)
{
    const auto wert = ZahlIn(text, min, max);
    if (!wert)
        throw Aufruffehler(name + ": " + Zitat(text) + " ist keine ganze Zahl in " + Bereich(min, max));
    return *wert;
}

struct Befehlsart {
    std::string_view name;
    std::vector<std::string_view> argumente;  // after the command's name
    std::vector<std::string_view> optionen;
    std::string_view aufruf;
};

const std::vector<Befehlsart> BEFEHLE{
    {"zug", {"DATEI"}, {"--seed"}, "zug DATEI [--seed S]"},
    {"trumpf", {"DATEI", "ERSTER", "LETZTER"}, {"--seed"}, "trumpf DATEI ERSTER LETZTER [--seed S]"},
    {"wertung", {"DATEI"}, {}, "wertung DATEI"},
    {"partie", {}, {"--spiele", "--seed", "--staerke", "--skatregeln"},
     "partie --spiele N --seed S [--staerke H,C] [--skatregeln]"},
    {"duell", {}, {"--a", "--b", "--paare", "--seed", "--jobs", "--skatregeln", "--protokoll", "--knoten", "--zeitlimit"},
     "duell --a S --b S --paare N --seed X [--jobs J] [--skatregeln] [--protokoll DATEI] [--knoten N] [--zeitlimit MS]"},
};

bool MitWert(std::string_view option)
{
    for (const std::string_view mitWert : {"--seed", "--spiele", "--staerke", "--a", "--b", "--paare", "--jobs",
                                           "--protokoll", "--knoten", "--zeitlimit"})
        if (option == mitWert)
            return true;
    return false;
}

// What an option's value may be, as every refusal of it says.
std::string Erlaubt(std::string_view option)
{
    if (option == "--seed")
        return Bereich(0, SAAT_HOECHSTENS);
    if (option == "--spiele")
        return Bereich(1, SPIELE_HOECHSTENS);
    if (option == "--paare")
        return Bereich(1, PAARE_HOECHSTENS);
    if (option == "--jobs")
        return Bereich(1, JOBS_HOECHSTENS);
    if (option == "--knoten")
        return Bereich(1, KNOTEN_HOECHSTENS);
    if (option == "--zeitlimit")
        return Bereich(1, ZEITLIMIT_HOECHSTENS);
    if (option == "--a" || option == "--b")
        return "0..3 oder zufall";
    if (option == "--protokoll")
        return "DATEI";
    return "H,C mit H und C in 0..3";
}

// A strength of the duel: 0..3, or "zufall" for the random player.
int StaerkeLesen(const std::string& option, const std::string& text)
{
    if (text == "zufall")
        return ZUFALLSSPIELER;
    const auto wert = ZahlIn(text, ANFAENGER, MEISTER);
    if (!wert)
        throw Aufruffehler(option + ": " + Zitat(text) + " ist keine Stärke (" + Erlaubt(option) + ")");
    return static_cast<int>(*wert);
}

int Gebrauch()
{
    std::string text;
    for (const auto& befehl : BEFEHLE)
        text.append(text.empty() ? "Aufruf: " : "        ").append("vero-tolvarin-cli ").append(befehl.aufruf).append("\n");
    std::cerr << text;
    return FEHLER;
}

struct Aufruf {
    const Befehlsart* befehl = nullptr;
    std::vector<std::string> argumente;  // after the command's name
    std::optional<std::uint64_t> saat;
    std::optional<long> spiele;
    std::optional<std::pair<int, int>> staerke;  // human, computer
    bool skatregeln = false;
    std::optional<int> a, b;
    std::optional<std::uint64_t> paare;
    std::optional<unsigned> jobs;
    std::optional<std::string> protokoll;
    Meisterbudget budget;
    std::set<std::string, std::less<>> gegeben;
};

void OptionSetzen(Aufruf& aufruf, const std::string& option, const std::optional<std::string>& wert)
{
    const auto& erlaubt = aufruf.befehl->optionen;
    if (std::find(erlaubt.begin(), erlaubt.end(), option) == erlaubt.end()) {
        std::string liste;
        for (const auto o : erlaubt)
            liste.append(liste.empty() ? "" : ", ").append(o);
        const std::string befehl(aufruf.befehl->name);
        throw Aufruffehler(EineZeile(option, 40) + ": keine Option von " + befehl +
                           (liste.empty() ? " (" + befehl + " hat keine Optionen)" : " (erlaubt: " + liste + ")"));
    }
    if (!aufruf.gegeben.insert(option).second)
        throw Aufruffehler(option + ": doppelt angegeben");
    if (option == "--skatregeln") {
        aufruf.skatregeln = true;
        return;
    }
    if (!wert)
        throw Aufruffehler(option + ": Wert fehlt (" + Erlaubt(option) + ")");
    if (option == "--seed") {
        aufruf.saat = ZahlLesen(option, *wert, 0, SAAT_HOECHSTENS);
    } else if (option == "--spiele") {
        aufruf.spiele = static_cast<long>(ZahlLesen(option, *wert, 1, SPIELE_HOECHSTENS));
    } else if (option == "--paare") {
        aufruf.paare = ZahlLesen(option, *wert, 1, PAARE_HOECHSTENS);
    } else if (option == "--jobs") {
        aufruf.jobs = static_cast<unsigned>(ZahlLesen(option, *wert, 1, JOBS_HOECHSTENS));
    } else if (option == "--knoten") {
        aufruf.budget.knoten = ZahlLesen(option, *wert, 1, KNOTEN_HOECHSTENS);
    } else if (option == "--zeitlimit") {
        aufruf.budget.millisekunden = static_cast<int>(ZahlLesen(option, *wert, 1, ZEITLIMIT_HOECHSTENS));
    } else if (option == "--a" || option == "--b") {
        (option == "--a" ? aufruf.a : aufruf.b) = StaerkeLesen(option, *wert);
    } else if (option == "--protokoll") {
        if (wert->empty())
            throw Aufruffehler(option + ": Wert fehlt (" + Erlaubt(option) + ")");
        aufruf.protokoll = *wert;
    } else {
        const std::string_view paar = *wert;
        const auto komma = paar.find(',');
        const auto h = komma == paar.npos ? std::nullopt : ZahlIn(paar.substr(0, komma), ANFAENGER, MEISTER);
        const auto c = komma == paar.npos ? std::nullopt : ZahlIn(paar.substr(komma + 1), ANFAENGER, MEISTER);
        if (!h || !c)
            throw Aufruffehler(option + ": " + Zitat(paar) + " ist kein Paar " + Erlaubt(option));
        aufruf.staerke = {static_cast<int>(*h), static_cast<int>(*c)};
    }
}

// Splits the call into command, arguments and options (anywhere on the line).
// No command or an unknown one gives nothing: the caller shows the usage.
// Any other fault throws Aufruffehler naming the argument and what it allows.
std::optional<Aufruf> Zerlegen(int argc, char* argv[])
{
    std::vector<std::string> frei;
    std::vector<std::pair<std::string, std::optional<std::string>>> optionen;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (!arg.starts_with("--"))
            frei.push_back(arg);
        else if (MitWert(arg))
            optionen.emplace_back(arg, i + 1 < argc ? std::optional<std::string>(argv[++i]) : std::nullopt);
        else
            optionen.emplace_back(arg, std::nullopt);
    }
    if (frei.empty())
        return std::nullopt;
    Aufruf aufruf;
    for (const auto& befehl : BEFEHLE)
        if (befehl.name == frei.front())
            aufruf.befehl = &befehl;
    if (!aufruf.befehl)
        return std::nullopt;
    aufruf.argumente.assign(frei.begin() + 1, frei.end());

    for (const auto& [option, wert] : optionen)
        OptionSetzen(aufruf, option, wert);
    const auto& namen = aufruf.befehl->argumente;
    const std::string gebrauch = "; Aufruf: vero-tolvarin-cli " + std::string(aufruf.befehl->aufruf);
    if (aufruf.argumente.size() < namen.size())
        throw Aufruffehler(std::string(aufruf.befehl->name) + ": " + std::string(namen[aufruf.argumente.size()]) +
                           " fehlt" + gebrauch);
    if (aufruf.argumente.size() > namen.size())
        throw Aufruffehler(std::string(aufruf.befehl->name) + ": überzähliges Argument " +
                           Zitat(aufruf.argumente[namen.size()]) + gebrauch);
    if (aufruf.befehl->name == "partie") {
        if (!aufruf.spiele)
            throw Aufruffehler("--spiele: fehlt (" + Erlaubt("--spiele") + ")");
        if (!aufruf.saat)
            throw Aufruffehler("--seed: fehlt (" + Erlaubt("--seed") + ")");
    }
    if (aufruf.befehl->name == "duell")
        for (const char* pflicht : {"--a", "--b", "--paare", "--seed"})
            if (!aufruf.gegeben.contains(std::string_view(pflicht)))
                throw Aufruffehler(std::string(pflicht) + ": fehlt (" + Erlaubt(pflicht) + ")");
    return aufruf;
}

Tischzustand PositionLesen(const std::string& datei)
{
    try {
        return StellungLesen(datei);
    } catch (const Stellungsfehler& fehler) {
        if (fehler.Zeile() > 0)
            throw Aufruffehler(datei + ", Zeile " + std::to_string(fehler.Zeile()) + ": " + fehler.what());
        throw Aufruffehler(datei + ": " + fehler.what());
    }
}

int Zug(const std::string& datei, Zufallsquelle& zufall)
{
    Tischzustand t = PositionLesen(datei);
    if (t.Trumpf == 0)
        throw Aufruffehler(datei + ": Trumpf: muss für zug 1..5 sein (Trumpf steht vor der ersten Karte fest)");
    if (t.KartenImStich > 1)
        throw Aufruffehler(datei + ": StichKarten: der Stich ist schon voll");
    bool hatOffene = false;
    for (int slot = 1; slot <= 32; ++slot)
        hatOffene = hatOffene || (t.KartenStatus[slot] == Status::Offen && t.Besitzer[slot] == t.AmZug);
    if (!hatOffene)
        throw Aufruffehler(datei + ": AmZug: Spieler " + std::to_string(t.AmZug) + " hat keine offene Karte");
    FehlerAufStderr anzeige;
    Computerspieler spieler(t, zufall, anzeige);
    std::cout << spieler.ComputerZug() << '\n';
    return 0;
}

int Trumpf(const std::string& datei, const std::string& erster, const std::string& letzter, Zufallsquelle& zufall)
{
    const auto von = ZahlLesen("ERSTER", erster, 1, ANZAHL_KARTEN);
    const auto bis = ZahlLesen("LETZTER", letzter, 1, ANZAHL_KARTEN);
    if (von > bis)
        throw Aufruffehler("ERSTER: " + std::to_string(von) + " liegt über LETZTER (" + std::to_string(bis) +
                           "); erlaubt " + Bereich(1, bis));
    Tischzustand t = PositionLesen(datei);
    if (t.Trumpf != 0)
        throw Aufruffehler(datei + ": Trumpf: muss für trumpf 0 sein (Trumpf noch nicht bestimmt)");
    std::cout << TrumpfWaehlen(t, zufall, static_cast<int>(von), static_cast<int>(bis)) << '\n';
    return 0;
}

int Wertung(const std::string& datei)
{
    Tischzustand t = PositionLesen(datei);
    if (t.Trumpf < 1)
        throw Aufruffehler(datei + ": Trumpf: muss für wertung 1..5 sein");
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
// script (trump: the suggestion; results: go on). Memory stays the same however
// many games are played: nothing is kept per game or per decision.
int Partie(const Aufruf& aufruf)
{
    Tischzustand t;
    t.Einst.Animation = false;
    t.Einst.Skatregeln = aufruf.skatregeln;
    Zufallsquelle zufall(*aufruf.saat);
    StillerBildschirm bildschirm;
    PartieSpeicher speicher;
    // Both seats draw from the flow's source, as the game's computer player does.
    const auto staerke = aufruf.staerke.value_or(std::pair{PROFI, PROFI});
    SofortRechnen rechenzeit;
    const auto mensch = SpielerBauen(staerke.first, t, zufall, bildschirm, rechenzeit, {});
    const auto computer = SpielerBauen(staerke.second, t, zufall, bildschirm, rechenzeit, {});
    Sitzwahl sitze(t);
    sitze.sitze[MENSCH] = {mensch.get(), staerke.first};
    sitze.sitze[COMPUTER] = {computer.get(), staerke.second};
    Spielablauf ablauf(t, zufall, bildschirm, speicher, sitze);
    bildschirm.ablauf = &ablauf;
    bildschirm.trumpfStandard = [&] { return sitze.TrumpfVorschlag(29, 32); };

    long spiele = 0, siege[3] = {0, 0, 0}, augen[3] = {0, 0, 0}, verstoesse = 0;
    std::string bruch;
    std::uint64_t signatur = 1469598103934665603ULL;  // FNV-1a over every card and trump
    const auto merken = [&](std::uint64_t wert) { signatur = (signatur ^ wert) * 1099511628211ULL; };
    Zeitverteilung dauer;
    std::chrono::steady_clock::time_point anfang;
    int fehlerVorher = 0;

    ablauf.VorEntscheidung = [&] {
        fehlerVorher = bildschirm.programmfehler;
        anfang = std::chrono::steady_clock::now();
    };
    ablauf.NachEntscheidung = [&] { dauer.Eintragen(std::chrono::steady_clock::now() - anfang); };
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
    while (spiele < *aufruf.spiele && bruch.empty()) {
        const long vorher = spiele;
        if (t.AmZug == MENSCH && !t.AutomatischSpielen)
            ablauf.AutomatikUmschalten();
        if (spiele == vorher && t.StichNr < 16 && t.AmZug == MENSCH && !t.AutomatischSpielen) {
            bruch = "das Spiel kommt nicht voran";
            break;
        }
    }
    const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    const auto mittel = [&](long summe) { return spiele ? static_cast<double>(summe) / static_cast<double>(spiele) : 0.0; };
    std::printf("Spiele=%ld\nSiege1=%ld\nSiege2=%ld\nRemis=%ld\nAugen1=%.2f\nAugen2=%.2f\nRegelverstoesse=%ld\n"
                "Programmfehler=%d\nZugMedianMikrosekunden=%.3f\nSpieleProSekunde=%.0f\nSignatur=%016llx\n",
                spiele, siege[1], siege[2], siege[0], mittel(augen[1]), mittel(augen[2]), verstoesse,
                bildschirm.programmfehler, 1000 * dauer.QuantilMillisekunden(0.5), sekunden > 0 ? static_cast<double>(spiele) / sekunden : 0.0,
                static_cast<unsigned long long>(signatur));
    if (!bruch.empty()) {
        std::cerr << EineZeile("Invariante verletzt: " + bruch) << '\n';
        return 1;
    }
    return 0;
}

int Duell(const Aufruf& aufruf)
{
    Duellauftrag auftrag;
    auftrag.a = *aufruf.a;
    auftrag.b = *aufruf.b;
    auftrag.paare = *aufruf.paare;
    auftrag.saat = *aufruf.saat;
    auftrag.jobs = aufruf.jobs.value_or(std::max(1u, std::thread::hardware_concurrency()));
    auftrag.skatregeln = aufruf.skatregeln;
    auftrag.budget = aufruf.budget;
    std::ofstream protokoll;
    if (aufruf.protokoll) {
        protokoll.open(*aufruf.protokoll, std::ios::binary | std::ios::trunc);
        if (!protokoll)
            throw Aufruffehler("--protokoll: " + Zitat(*aufruf.protokoll) + " lässt sich nicht schreiben");
        protokoll << "# vero-tolvarin-cli duell a=" << StaerkeName(auftrag.a) << " b=" << StaerkeName(auftrag.b)
                  << " paare=" << auftrag.paare << " seed=" << auftrag.saat
                  << " regeln=" << (auftrag.skatregeln ? "skat" : "einfach") << "\n";
    }
    std::string bruch;
    const int status = DuellSpielen(auftrag, std::cout, aufruf.protokoll ? &protokoll : nullptr, bruch);
    if (aufruf.protokoll) {
        protokoll.close();
        if (!protokoll)
            throw Aufruffehler("--protokoll: " + Zitat(*aufruf.protokoll) + " lässt sich nicht schreiben");
    }
    if (status != 0)
        std::cerr << EineZeile("Invariante verletzt: " + bruch) << '\n';
    return status;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Whatever goes wrong ends in one line and status 2, never in an abort.
    try {
        const auto aufruf = Zerlegen(argc, argv);
        if (!aufruf)
            return Gebrauch();
        const auto& a = aufruf->argumente;
        const std::string_view befehl = aufruf->befehl->name;
        if (befehl == "partie")
            return Partie(*aufruf);
        if (befehl == "duell")
            return Duell(*aufruf);
        if (befehl == "wertung")
            return Wertung(a[0]);
        Zufallsquelle zufall(aufruf->saat ? *aufruf->saat : Zufallsquelle::SaatAusTageszeit());
        if (befehl == "zug")
            return Zug(a[0], zufall);
        return Trumpf(a[0], a[1], a[2], zufall);
    } catch (const Aufruffehler& fehler) {
        std::cerr << EineZeile(fehler.what()) << '\n';
    } catch (const std::exception& fehler) {
        std::cerr << EineZeile(std::string("Abbruch: ") + fehler.what()) << '\n';
    } catch (...) {
        std::cerr << "Abbruch: unbekannter Fehler\n";
    }
    return FEHLER;
}
