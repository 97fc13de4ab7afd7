#include "Befehle.h"

#include "Spielablauf.h"

#include <algorithm>

bool MenschAmZug(const Tischzustand& t)
{
    return t.Phase == Spielphase::Spiel && t.AmZug == MENSCH && !t.Beschaeftigt && !t.AutomatischSpielen &&
           !t.TippModus && t.KartenImStich < 2 && t.StichNr < 16;
}

Befehlszustand BefehleAbleiten(const Tischzustand& t)
{
    Befehlszustand z;
    const bool amZug = MenschAmZug(t);
    const bool spielLaeuft = t.Phase == Spielphase::Austeilen || t.Phase == Spielphase::Spiel;

    // New match, shortening and the suggestion: exactly while the human is to act.
    // Before the first match a new one may be started at any time.
    z.aktiv[static_cast<int>(Befehl::NeuesSpiel)] = amZug || t.Phase == Spielphase::KeinSpiel;
    z.aktiv[static_cast<int>(Befehl::Aufgabe)] = amZug;
    z.aktiv[static_cast<int>(Befehl::Tip)] = amZug;
    // The last trick once a trick of this game is complete; before the first
    // game the command answers that there is none yet.
    const bool stichDa = t.Phase != Spielphase::Austeilen && t.LetzterStichNr > 0;
    z.aktiv[static_cast<int>(Befehl::LetzterStich)] = stichDa || t.Phase == Spielphase::KeinSpiel;
    // Auto-play can be switched from the end of the deal to the end of the game.
    z.aktiv[static_cast<int>(Befehl::AlleinWeiterspielen)] = t.Phase == Spielphase::Spiel;
    z.aktiv[static_cast<int>(Befehl::Ton)] = true;
    z.autoText = t.AutomatischSpielen ? Text::SelbstWeiterspielen : Text::AutomatischWeiterspielen;
    z.tonText = t.TonAus ? Text::TonAn : Text::TonAus;

    auto symbol = [&z](int knopf, bool bild, bool aktiv) {
        z.symbolBild[knopf] = bild;
        z.symbolAktiv[knopf] = aktiv;
    };
    symbol(Knopf::Ton, !t.TonAus, true);
    symbol(Knopf::Optionen, true, true);
    // The auto-play buttons also during the deal (the driver then starts when
    // it ends), but not between games, where a toggle would reach the next game.
    const bool automatik = spielLaeuft && t.AutomatischSpielen;
    symbol(Knopf::Stop, automatik, automatik);
    symbol(Knopf::Auto, spielLaeuft && !t.AutomatischSpielen, spielLaeuft && !t.AutomatischSpielen);
    symbol(Knopf::LetzterStich, stichDa, z.Aktiv(Befehl::LetzterStich));
    symbol(Knopf::Tip, amZug, amZug);
    symbol(Knopf::Schenken, amZug, amZug);
    z.tonTooltip = t.TonAus ? Text::TonAusgeschaltet : Text::TonEingeschaltet;
    z.status = Statuszeile(t);
    return z;
}

std::string Statuszeile(const Tischzustand& t)
{
    switch (t.Phase) {
    case Spielphase::KeinSpiel:
        return {};
    case Spielphase::Austeilen:
        return Text::KartenWerdenGegeben;
    case Spielphase::Spielende:
        return Text::SpielBeendet;
    case Spielphase::Spiel:
        break;
    }
    std::string zeile;
    if (t.Trumpf >= 1 && t.Trumpf <= GRAND)
        zeile = "Trumpf: " + SpielnameVon(t, t.Trumpf) + " · ";
    zeile += std::to_string(std::min<int>(t.StichNr + 1, 16)) + ". Stich · ";
    if (t.AutomatischSpielen)
        return zeile + Text::AutomatischesSpiel;
    if (t.AmZug == MENSCH)
        return zeile + Text::DuBistAmZug;
    return zeile + t.Spielername[COMPUTER] + " spielt …";
}

std::string KlickGrund(const Tischzustand& t, int slot)
{
    if (t.Phase != Spielphase::Spiel)
        return t.Phase == Spielphase::Austeilen ? Text::KartenWerdenGegeben : std::string();
    if (t.Besitzer[slot] == COMPUTER)
        return "Diese Karte gehört " + t.Spielername[COMPUTER] + ".";
    if (t.KartenStatus[slot] == Status::Verdeckt)
        return Text::KarteVerdeckt;
    if (t.KartenStatus[slot] != Status::Offen)
        return {};
    if (t.AutomatischSpielen)
        return Text::AutomatischesSpiel;
    if (t.AmZug != MENSCH || t.KartenImStich >= 2)
        return t.Spielername[COMPUTER] + " ist am Zug.";
    return {};
}
