#include "Statistik.h"

#include "Einstellungen.h"
#include "Karten.h"
#include "Speicher.h"
#include "Spielablauf.h"
#include "Tischzustand.h"
#include "Wertung.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

namespace {
// The groups of the strengths in the store, in the order 0..3.
constexpr std::array<const char*, 4> STAERKE_GRUPPE{"Anfaenger", "Einsteiger", "Profi", "Meister"};

// Every figure of a strength with its key.
constexpr std::pair<const char*, std::int64_t Staerkezahlen::*> FELDER[] = {
    {"PartienGewonnen", &Staerkezahlen::PartienGewonnen},
    {"PartienVerloren", &Staerkezahlen::PartienVerloren},
    {"PartienUnentschieden", &Staerkezahlen::PartienUnentschieden},
    {"PartienAbgebrochen", &Staerkezahlen::PartienAbgebrochen},
    {"SpieleGewonnen", &Staerkezahlen::SpieleGewonnen},
    {"SpieleVerloren", &Staerkezahlen::SpieleVerloren},
    {"SpieleUnentschieden", &Staerkezahlen::SpieleUnentschieden},
    {"SchneiderFuer", &Staerkezahlen::SchneiderFuer},
    {"SchneiderGegen", &Staerkezahlen::SchneiderGegen},
    {"SchwarzFuer", &Staerkezahlen::SchwarzFuer},
    {"SchwarzGegen", &Staerkezahlen::SchwarzGegen},
    {"AugenMensch", &Staerkezahlen::AugenMensch},
    {"AugenComputer", &Staerkezahlen::AugenComputer},
    {"PunkteMensch", &Staerkezahlen::PunkteMensch},
    {"PunkteComputer", &Staerkezahlen::PunkteComputer},
    {"Serie", &Staerkezahlen::Serie},
    {"LaengsteSerie", &Staerkezahlen::LaengsteSerie},
    {"BestePartieMensch", &Staerkezahlen::BestePartieMensch},
    {"BestePartieComputer", &Staerkezahlen::BestePartieComputer},
};

// The points of one game in the chart are taken up to this value; a larger
// one can only come from a damaged store.
constexpr std::int64_t PUNKTE_HOECHSTENS = 1000000;

int Gueltig(int staerke) { return StaerkeGueltig(staerke); }

// A whole decimal number, or nothing.
std::optional<std::int64_t> GanzeZahl(std::string_view text)
{
    const auto anfang = text.find_first_not_of(" \t\r\n");
    if (anfang == std::string_view::npos)
        return std::nullopt;
    text = text.substr(anfang, text.find_last_not_of(" \t\r\n") - anfang + 1);
    if (text.front() == '+')
        text.remove_prefix(1);
    std::int64_t wert = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (text.empty() || fehler != std::errc{} || ende != text.data() + text.size())
        return std::nullopt;
    return wert;
}

// A whole decimal number of at least 0, or nothing.
std::optional<std::int64_t> Zahl(std::string_view text)
{
    const auto wert = GanzeZahl(text);
    return wert && *wert >= 0 ? wert : std::nullopt;
}

std::int64_t ZahlLesen(const Speicher& speicher, const std::string& schluessel)
{
    const auto text = speicher.Lesen(schluessel);
    return text ? Zahl(*text).value_or(0) : 0;
}

bool DatumGueltig(const std::string& datum)
{
    if (datum.size() != 10 || datum[4] != '-' || datum[7] != '-')
        return false;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (datum[i] < '0' || datum[i] > '9')
            return false;
    return true;
}

// "2 4 0 2025-01-31": strength, the human's points, the computer's, the date.
std::optional<Verlaufseintrag> EintragLesen(const std::string& text)
{
    std::istringstream leser(text);
    std::vector<std::string> teile;
    for (std::string teil; leser >> teil;)
        teile.push_back(teil);
    if (teile.size() < 3 || teile.size() > 4)
        return std::nullopt;
    const auto staerke = Zahl(teile[0]);
    if (!staerke || *staerke > MEISTER)
        return std::nullopt;
    auto punkte = [](const std::string& teil) {
        const std::int64_t wert = Zahl(teil).value_or(0);
        return static_cast<int>(wert > PUNKTE_HOECHSTENS ? 0 : wert);
    };
    Verlaufseintrag e;
    e.staerke = static_cast<int>(*staerke);
    e.punkteMensch = punkte(teile[1]);
    e.punkteComputer = punkte(teile[2]);
    if (teile.size() == 4 && DatumGueltig(teile[3]))
        e.datum = teile[3];
    return e;
}
}  // namespace

// ---------------------------------------------------------------------------
// Counting

Staerkezahlen Statistik::Gesamt() const
{
    Staerkezahlen g;
    for (const Staerkezahlen& s : Staerke)
        for (const auto& [name, feld] : FELDER)
            g.*feld += s.*feld;
    // Streaks and the best match are no sums.
    g.Serie = Serie;
    g.LaengsteSerie = LaengsteSerie;
    g.BestePartieMensch = 0;
    g.BestePartieComputer = 0;
    for (const Staerkezahlen& s : Staerke)
        if (s.HatBestePartie() && (!g.HatBestePartie() || s.BestePartieMensch - s.BestePartieComputer >
                                                              g.BestePartieMensch - g.BestePartieComputer)) {
            g.BestePartieMensch = s.BestePartieMensch;
            g.BestePartieComputer = s.BestePartieComputer;
        }
    return g;
}

void Statistik::SpielZaehlen(const Spielbericht& b)
{
    Staerkezahlen& s = Staerke[static_cast<std::size_t>(Gueltig(b.staerke))];
    const bool gewonnen = b.gewinner == MENSCH;
    if (gewonnen)
        ++s.SpieleGewonnen;
    else if (b.gewinner == COMPUTER)
        ++s.SpieleVerloren;
    else
        ++s.SpieleUnentschieden;
    if (b.stufe == 2)
        ++(gewonnen ? s.SchneiderFuer : s.SchneiderGegen);
    else if (b.stufe == 3)
        ++(gewonnen ? s.SchwarzFuer : s.SchwarzGegen);
    s.AugenMensch += b.augenMensch;
    s.AugenComputer += b.augenComputer;
    s.PunkteMensch += b.punkteMensch;
    s.PunkteComputer += b.punkteComputer;

    // A draw ends a streak as a lost game does.
    s.Serie = gewonnen ? s.Serie + 1 : 0;
    s.LaengsteSerie = std::max(s.LaengsteSerie, s.Serie);
    Serie = gewonnen ? Serie + 1 : 0;
    LaengsteSerie = std::max(LaengsteSerie, Serie);

    Verlauf.push_back({Gueltig(b.staerke), b.punkteMensch, b.punkteComputer, b.datum});
    while (Verlauf.size() > VERLAUF_LAENGE)
        Verlauf.pop_front();
}

void Statistik::PartieZaehlen(int staerke, std::int64_t punkteMensch, std::int64_t punkteComputer)
{
    Staerkezahlen& s = Staerke[static_cast<std::size_t>(Gueltig(staerke))];
    if (punkteMensch > punkteComputer) {
        ++s.PartienGewonnen;
        // Of two matches won by the same margin the first one stays.
        if (!s.HatBestePartie() || punkteMensch - punkteComputer > s.BestePartieMensch - s.BestePartieComputer) {
            s.BestePartieMensch = punkteMensch;
            s.BestePartieComputer = punkteComputer;
        }
    } else if (punkteMensch < punkteComputer) {
        ++s.PartienVerloren;
    } else {
        ++s.PartienUnentschieden;
    }
}

void Statistik::PartieAbbrechen(int staerke, bool fortsetzbar)
{
    ++Staerke[static_cast<std::size_t>(Gueltig(staerke))].PartienAbgebrochen;
    Offen = fortsetzbar;
    OffenStaerke = Gueltig(staerke);
}

void Statistik::AbbruchZuruecknehmen()
{
    if (!Offen)
        return;
    std::int64_t& abgebrochen = Staerke[static_cast<std::size_t>(Gueltig(OffenStaerke))].PartienAbgebrochen;
    if (abgebrochen > 0)
        --abgebrochen;
    Offen = false;
}

Spielbericht SpielberichtVon(const Tischzustand& t, int gewinner, int punkte, int staerke, std::string datum)
{
    Spielbericht b;
    b.staerke = Gueltig(staerke);
    b.gewinner = gewinner;
    b.stufe = Spielstufe(t, gewinner);
    b.augenMensch = t.StichAugen[MENSCH];
    b.augenComputer = t.StichAugen[COMPUTER];
    b.punkteMensch = gewinner != COMPUTER ? punkte : 0;
    b.punkteComputer = gewinner != MENSCH ? punkte : 0;
    b.datum = std::move(datum);
    return b;
}

std::string HeutigesDatum()
{
    const std::time_t jetzt = std::time(nullptr);
    std::tm ortszeit{};
    if (!localtime_r(&jetzt, &ortszeit))
        return {};
    char text[16];
    if (std::strftime(text, sizeof text, "%Y-%m-%d", &ortszeit) != 10)
        return {};
    return text;
}

// ---------------------------------------------------------------------------
// The store

Statistik StatistikLesen(const Speicher& speicher)
{
    Statistik s;
    for (std::size_t i = 0; i < s.Staerke.size(); ++i)
        for (const auto& [name, feld] : FELDER)
            s.Staerke[i].*feld = ZahlLesen(speicher, std::string(STAERKE_GRUPPE[i]) + "/" + name);
    s.Serie = ZahlLesen(speicher, "Statistik/Serie");
    s.LaengsteSerie = ZahlLesen(speicher, "Statistik/LaengsteSerie");
    // A set flag is -1, as the settings write it; any other number but 0 counts as set too.
    const auto offen = speicher.Lesen("Statistik/Offen");
    s.Offen = offen && GanzeZahl(*offen).value_or(0) != 0;
    const auto offenStaerke = speicher.Lesen("Statistik/OffenStaerke");
    const std::int64_t staerke = offenStaerke ? GanzeZahl(*offenStaerke).value_or(-1) : -1;
    s.OffenStaerke = Gueltig(staerke >= ANFAENGER && staerke <= MEISTER ? static_cast<int>(staerke) : -1);

    const std::int64_t anzahl = std::min<std::int64_t>(ZahlLesen(speicher, "Verlauf/Anzahl"), Statistik::VERLAUF_LAENGE);
    for (std::int64_t n = 1; n <= anzahl; ++n) {
        const auto text = speicher.Lesen("Verlauf/" + std::to_string(n));
        if (const auto eintrag = text ? EintragLesen(*text) : std::nullopt)
            s.Verlauf.push_back(*eintrag);
    }
    return s;
}

void StatistikSchreiben(const Statistik& s, Speicher& speicher)
{
    speicher.Schreiben("Statistik/Version", std::to_string(Statistik::VERSION));
    speicher.Schreiben("Statistik/Serie", std::to_string(s.Serie));
    speicher.Schreiben("Statistik/LaengsteSerie", std::to_string(s.LaengsteSerie));
    // Flags are kept as the settings keep them: -1 for set, 0 for not.
    speicher.Schreiben("Statistik/Offen", s.Offen ? "-1" : "0");
    speicher.Schreiben("Statistik/OffenStaerke", std::to_string(s.OffenStaerke));
    for (std::size_t i = 0; i < s.Staerke.size(); ++i)
        for (const auto& [name, feld] : FELDER)
            speicher.Schreiben(std::string(STAERKE_GRUPPE[i]) + "/" + name, std::to_string(s.Staerke[i].*feld));
    speicher.Schreiben("Verlauf/Anzahl", std::to_string(s.Verlauf.size()));
    int n = 0;
    for (const Verlaufseintrag& e : s.Verlauf) {
        std::string text = std::to_string(e.staerke) + " " + std::to_string(e.punkteMensch) + " " +
                           std::to_string(e.punkteComputer);
        if (!e.datum.empty())
            text += " " + e.datum;
        speicher.Schreiben("Verlauf/" + std::to_string(++n), text);
    }
}

// ---------------------------------------------------------------------------
// Following the flow

Statistikfuehrung::Statistikfuehrung(Spielablauf& ablauf, const Tischzustand& tisch, Statistik& statistik,
                                     std::function<void()> geaendert)
    : t(tisch), statistik_(statistik), geaendert_(std::move(geaendert))
{
    // Each observer calls the one set before it first.
    ablauf.VorAusteilen = [this, vorher = std::move(ablauf.VorAusteilen)] {
        if (vorher)
            vorher();
        spielStaerke_ = -1;
    };
    ablauf.VorKarteSpielen = [this, vorher = std::move(ablauf.VorKarteSpielen)](int slot) {
        if (vorher)
            vorher(slot);
        StaerkeMerken();
        Geschehen();
    };
    ablauf.NachSpielwertung = [this, vorher = std::move(ablauf.NachSpielwertung)](int gewinner, int punkte) {
        if (vorher)
            vorher(gewinner, punkte);
        Geschehen();
        StaerkeMerken();
        statistik_.SpielZaehlen(SpielberichtVon(t, gewinner, punkte, spielStaerke_, HeutigesDatum()));
        spielStaerke_ = -1;
        geaendert_();
    };
    ablauf.NachPartieende = [this, vorher = std::move(ablauf.NachPartieende)] {
        if (vorher)
            vorher();
        statistik_.PartieZaehlen(t.Einst.Staerke, t.Gesamtpunkte[MENSCH], t.Gesamtpunkte[COMPUTER]);
        partieLaeuft_ = false;
        geaendert_();
    };
    ablauf.NeuePartieBeginnt = [this, vorher = std::move(ablauf.NeuePartieBeginnt)](bool fortsetzen) {
        if (vorher)
            vorher(fortsetzen);
        NeuePartie(fortsetzen);
    };
    ablauf.GehaltenesSpielAufgegeben = [this, vorher = std::move(ablauf.GehaltenesSpielAufgegeben)](
                                           const Tischzustand& gehalten) {
        if (vorher)
            vorher(gehalten);
        GehaltenesAufgegeben(gehalten);
    };
}

void Statistikfuehrung::StaerkeMerken()
{
    // A game counts under the strength of its first card, or a weaker one
    // chosen later in it: lowering the strength during a game does not let a
    // game against the weaker computer count for the stronger one, while a
    // strength chosen right after the deal (the next game is dealt as soon as
    // the last one's result is closed) counts for the whole game.
    const int jetzt = Gueltig(t.Einst.Staerke);
    spielStaerke_ = spielStaerke_ < 0 ? jetzt : std::min(spielStaerke_, jetzt);
}

void Statistikfuehrung::Geschehen()
{
    // A match counted abandoned at a quit goes on after all (a session end
    // that was cancelled, or a match continued by another way than the start
    // screen's): it is no longer abandoned.
    if (!partieLaeuft_ && statistik_.Offen) {
        statistik_.AbbruchZuruecknehmen();
        geaendert_();
    }
    partieLaeuft_ = true;
}

void Statistikfuehrung::NeuePartie(bool fortsetzen)
{
    if (fortsetzen) {
        // The saved match goes on; if it was counted abandoned, no longer.
        if (statistik_.Offen) {
            statistik_.AbbruchZuruecknehmen();
            partieLaeuft_ = true;
            geaendert_();
        }
        return;
    }
    const bool geaendert = partieLaeuft_ || statistik_.Offen;
    if (partieLaeuft_)
        statistik_.PartieAbbrechen(t.Einst.Staerke, false);
    // A match counted abandoned at the last quit now stays so.
    statistik_.Offen = false;
    partieLaeuft_ = false;
    if (geaendert)
        geaendert_();
}

void Statistikfuehrung::GehaltenesAufgegeben(const Tischzustand& gehalten)
{
    // A quit counted the match already (Offen). A program that ended without
    // quitting (killed, crashed, the power gone) left its match uncounted: it
    // is abandoned now, if anything had happened in it.
    const bool geschehen = gehalten.StichNr > 0 || gehalten.KartenImStich > 0 || gehalten.SpielNr > 1 ||
                           gehalten.Gesamtpunkte[1] > 0 || gehalten.Gesamtpunkte[2] > 0;
    if (statistik_.Offen || !geschehen)
        return;
    statistik_.PartieAbbrechen(Gueltig(gehalten.Einst.Staerke), false);
    geaendert_();
}

void Statistikfuehrung::ProgrammEndet()
{
    if (!partieLaeuft_)
        return;
    statistik_.PartieAbbrechen(t.Einst.Staerke, true);
    partieLaeuft_ = false;
    geaendert_();
}
