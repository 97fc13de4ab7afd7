#include "Spielablauf.h"

#include "Regeln.h"
#include "Speicher.h"
#include "Spielstand.h"
#include "Takt.h"
#include "Texte.h"
#include "Wertung.h"
#include "Zufallsquelle.h"

#include <algorithm>
#include <string>

namespace {
std::string Zahl(long wert) { return std::to_string(wert); }

// Keeps a setting for the time of a call and sets it back on every path.
class StaerkeMerken {
public:
    explicit StaerkeMerken(Tischzustand& t) : t_(t), alt_(t.Einst.Staerke) {}
    ~StaerkeMerken() { t_.Einst.Staerke = alt_; }

private:
    Tischzustand& t_;
    std::int16_t alt_;
};
}  // namespace

Spielablauf::Spielablauf(Tischzustand& tisch, Zufallsquelle& zufallsquelle, Bildschirm& bildschirm, Speicher& sp,
                         Kartenwahl& kartenwahl)
    : t(tisch), zufall(zufallsquelle), bs(bildschirm), speicher(sp), kartenwahl_(kartenwahl)
{
}

// Every command runs through here. When the outermost command returns, a game
// that ended inside it is followed by the next one.
template <typename Befehlsroutine>
void Spielablauf::Eingang(Befehlsroutine&& routine)
{
    ++tiefe_;
    routine();
    --tiefe_;
    if (tiefe_ == 0) {
        while (neuesSpielAnstehend_ && !Beendet) {
            neuesSpielAnstehend_ = false;
            ++tiefe_;
            NeuesSpiel();
            --tiefe_;
        }
    }
    BefehleAktualisieren();
}

void Spielablauf::BefehleAktualisieren()
{
    const Befehlszustand neu = BefehleAbleiten(t);
    if (befehleGezeigt_ && neu == befehle_)
        return;
    // Only what changed reaches the screen; the first call sets everything.
    const bool alles = !befehleGezeigt_;
    const Befehlszustand alt = befehle_;
    befehle_ = neu;
    befehleGezeigt_ = true;
    for (int b = 0; b < 6; ++b)
        if (alles || alt.aktiv[b] != neu.aktiv[b])
            bs.BefehlAktiv(static_cast<Befehl>(b), neu.aktiv[b]);
    if (alles || alt.autoText != neu.autoText)
        bs.BefehlText(Befehl::AlleinWeiterspielen, neu.autoText);
    if (alles || alt.tonText != neu.tonText)
        bs.BefehlText(Befehl::Ton, neu.tonText);
    for (int k = 0; k < 7; ++k)
        if (alles || alt.symbolBild[k] != neu.symbolBild[k] || alt.symbolAktiv[k] != neu.symbolAktiv[k])
            bs.Symbol(k, neu.symbolBild[k], neu.symbolAktiv[k]);
    if (alles || alt.tonTooltip != neu.tonTooltip)
        bs.SymbolTooltip(Knopf::Ton, neu.tonTooltip);
    if (alles || alt.status != neu.status)
        bs.StatuszeileZeigen(neu.status);
}

// ---------------------------------------------------------------------------
// Program start and the start screen's choice

void Spielablauf::StartVorbereiten()
{
    t.PartieStatus = 3;
    KartensatzGeladen = t.Einst.Kartensatz;
    KartendeckGeladen = t.Einst.Kartendeck;
    t.StichNrBeiAbbruch = 16;
    t.FortsetzenModus = false;
}

void Spielablauf::StartwahlAusfuehren(int startwahl)
{
    // A new match would give up a game left in progress: only when the player says so.
    if (startwahl != 3 && ablage_) {
        const std::optional<std::string> text = ablage_->Lesen();
        std::optional<Tischzustand> gehalten;
        if (text) {
            try {
                gehalten = SpielstandLesen(*text);
            } catch (const Spielstandfehler&) {
                // A damaged game is nothing to give up; the new match replaces it.
            }
        }
        if (gehalten) {
            if (!bs.Frage(Text::GehaltenesSpielVerwerfen))
                startwahl = 3;
            else if (GehaltenesSpielAufgegeben)
                GehaltenesSpielAufgegeben(*gehalten);
        }
    }
    Eingang([&] {
        AblageLeeren(1);
        AblageLeeren(2);
        if (startwahl == 3) {
            t.FortsetzenModus = true;
            NeuePartie();
            t.FortsetzenModus = false;
        } else {
            NeuePartie();
        }
    });
}

// ---------------------------------------------------------------------------
// New match and new game

void Spielablauf::NeuePartie()
{
    // 1. Not again while it runs, not during the computer's turn, auto-play or a flight.
    if (neuePartieLaeuft_ || t.AmZug == COMPUTER || t.AutomatischSpielen || t.Beschaeftigt)
        return;
    Eingang([&] {
        neuePartieLaeuft_ = true;
        struct Freigabe {
            bool& mark;
            ~Freigabe() { mark = false; }
        } freigabe{neuePartieLaeuft_};

        // 2. Ask before a running match is thrown away. Mended: also when the
        // totals stand at or above the target, as in a decision game.
        const bool begonnen = t.StichNr > 0 || t.StichAugen[1] > 0 || t.StichAugen[2] > 0 ||
                              t.Gesamtpunkte[1] > 0 || t.Gesamtpunkte[2] > 0;
        if (begonnen && !bs.Frage(Text::PartieAbbrechen))
            return;
        if (NeuePartieBeginnt)
            NeuePartieBeginnt(t.FortsetzenModus);

        // 3.
        t.Gesamtpunkte[1] = 0;
        t.Gesamtpunkte[2] = 0;
        PunkteAnzeigen();
        if (bs.FokusRahmenSichtbar())
            bs.FokusRahmenVerbergen();
        if (!bs.PanelsSichtbar())
            PanelsZeigen();

        // 4.
        t.PartieStatus = t.PartieStatus == 3 ? 2 : 1;
        t.SpielNr = 0;

        // 5. Continue the saved match: the game that was left in progress, or
        // else the next game, which goes to the other player.
        if (t.FortsetzenModus && GehaltenesSpielLaden())
            return;
        if (!t.FortsetzenModus && ablage_) {
            // A new match gives up the game that was kept.
            ablage_->Loeschen();
            gehalten_ = false;
        }
        if (t.FortsetzenModus) {
            const GespeichertePartie partie = PartieLesen(speicher);
            t.Gesamtpunkte[1] = partie.Punkte1;
            t.Gesamtpunkte[2] = partie.Punkte2;
            t.SpielNr = partie.SpielNr;
            t.Vorhand = partie.Vorhand == 1 ? COMPUTER : MENSCH;
        }

        // 6.
        TitelAktualisieren();
        NeuesSpiel();
    });
}

void Spielablauf::NeuesSpiel()
{
    if (VorAusteilen)
        VorAusteilen();
    // 1.-2. Busy for the whole deal; the commands follow from the state.
    t.Beschaeftigt = true;
    t.Phase = Spielphase::Austeilen;
    bs.Mauszeiger(Zeiger::Sanduhr);
    // The keyboard frame of the last game would look like a suggestion now.
    if (bs.FokusRahmenSichtbar())
        bs.FokusRahmenVerbergen();

    // 3.
    bs.TrumpfSymbol(0, 0, std::string());

    // 4. The caption shows the new game's number from the start of its deal.
    SpielVorbereiten();
    BefehleAktualisieren();
    TitelAktualisieren();

    // 5. A deck chosen in the options shows from this game on.
    GewaehltesDeckLaden();

    // 6. The first match since the start finds the table empty.
    if (t.PartieStatus != 2)
        TischLeeren();

    // 7.
    if (!t.FortsetzenModus)
        VorhandBestimmen();
    t.PartieStatus = 0;
    t.AmZug = t.Vorhand;
    t.Geber = static_cast<std::int16_t>(3 - t.Vorhand);

    // 8. "Zufällig": every game draws one of the eight backs.
    if (t.Einst.RuecksZufall)
        t.Einst.Rueckseite = static_cast<std::int16_t>(zufall.Ganzzahl(8) + 1);

    // 9.
    information_anzeigen();

    // 10. The full pack on the dealer's trick place.
    bs.AblageBild(t.Geber, Bild::Ruecken(t.Einst.Rueckseite));
    bs.PackZeigen(1, t.Geber);

    // 11.
    VerdeckteAusteilen();

    // 12.
    bs.PackZeigen(2, t.Geber);
    bs.PackVerbergen(1);

    // 13. The covered cards were dealt as backs; only now do the slots get their cards.
    Mischen(t, zufall);
    BesitzerVerteilen(t);
    KartenWerteSetzen(t);
    for (int slot = 1; slot <= ANZAHL_KARTEN; ++slot)
        bs.KarteAktiv(slot, true);

    // 14.
    VorhandKartenAusteilen();
    TrumpfBestimmen();
    // The quit command may have ended the program meanwhile (its event loops
    // return at once): no further step of the deal then.
    if (Beendet)
        return;

    // 15.
    bs.Mauszeiger(Zeiger::Sanduhr);
    BubenZuTrumpf(t);

    // 16. The computer comments and announces its trump.
    if (t.Vorhand == COMPUTER) {
        if (t.Einst.Sprache && !t.TonAus) {
            const int r = zufall.Ganzzahl(3) + 1;
            if (r == 1) {
                SoundAbspielen("IchProbier", true);
                bs.Pause(Takt::NachDemKommentar);
            } else if (r == 2) {
                SoundAbspielen("WirSpielen", true);
                bs.Pause(Takt::NachDemKommentar);
            }
        }
        t.BedienHinweis = false;
        const int symbol = t.Trumpf + (t.Einst.Kartensatz == 2 ? 5 : 0);
        const std::string text = t.Trumpf == GRAND
                                     ? t.Spielername[t.Vorhand] + " spielt Grand!"
                                     : t.Spielername[t.Vorhand] + " bestimmt " + t.Spielname[symbol] + " zum Trumpf!";
        bs.Hinweis(text, symbol, false);
    }

    // 17.
    TrumpfSymbolZeigen();

    // 18.
    RestAusteilen();

    // 19.
    bs.PackVerbergen(2);
    bs.Ereignisse();
    bs.AblageBild(t.Geber, Bild::LeererPlatz());
    t.Beschaeftigt = false;
    t.Phase = Spielphase::Spiel;
    BefehleAktualisieren();
    sicherungsfehlerGemeldet_ = false;
    SpielstandSichern();
    if (NachAusteilen)
        NachAusteilen();

    // 20.-23.
    ErsterZug();
}

void Spielablauf::GewaehltesDeckLaden()
{
    if (t.Einst.Kartensatz != KartensatzGeladen || t.Einst.Kartendeck != KartendeckGeladen) {
        KartensatzGeladen = t.Einst.Kartensatz;
        KartendeckGeladen = t.Einst.Kartendeck;
        bs.KartenbilderLaden();
    }
}

void Spielablauf::ErsterZug()
{
    // 20. The computer plays now if it is to play.
    NaechsterZug();
    if (Beendet)
        return;

    // 21.
    if (MenschAmZug(t) && t.Einst.Tastatur)
        bs.FokusRahmenSetzen(9);

    // 22.-23.
    bs.Mauszeiger(Zeiger::Normal);
    bs.BefehlSichtbar(Befehl::Tip, true);
    BefehleAktualisieren();
}

void Spielablauf::SpielVorbereiten()
{
    t.StichNr = 0;
    ++t.SpielNr;
    t.KartenImStich = 0;
    t.AngespielteFarbe = 0;
    t.Stiche[1] = 0;
    t.Stiche[2] = 0;
    t.AmZug = 0;
    t.AutomatischSpielen = false;
    // An auto-play toggle left over from the last game must not block the next one.
    t.TreiberNachholen = false;
    t.LetzterStichNr = 0;
    t.StichKarten[1] = 0;
    t.StichKarten[2] = 0;
    t.StichAugen[1] = 0;
    t.StichAugen[2] = 0;
    AugenAnzeigen();
    PunkteAnzeigen();
    t.KartenStatus.Fuellen(Status::Verdeckt);
}

void Spielablauf::VorhandBestimmen()
{
    if (t.PartieStatus != 0) {
        // First game of a match: the setting decides, 3 draws at random.
        t.Vorhand = t.Einst.Anfang;
        if (t.Einst.Anfang == 3)
            t.Vorhand = static_cast<std::int16_t>(zufall.Ganzzahl(2) + 1);
        RahmePanel(t.Vorhand);
    } else {
        t.Vorhand = static_cast<std::int16_t>(3 - t.Vorhand);
    }
}

void Spielablauf::TischLeeren()
{
    AblageLeeren(1);
    AblageLeeren(2);
    for (int slot = ANZAHL_KARTEN; slot >= 1; --slot) {
        bs.KarteSichtbar(slot, false);
        bs.KarteAktiv(slot, false);
        bs.KarteBild(slot, Bild::Ruecken(t.Einst.Rueckseite));
        t.KartenStatus[slot] = Status::Verdeckt;
    }
    bs.Pause(Takt::NachDemTischLeeren);
}

void Spielablauf::KarteZeigen(int slot, int modus)
{
    if (modus == 1) {
        bs.KarteBild(slot, Bild::Ruecken(t.Einst.Rueckseite));
        t.KartenStatus[slot] = Status::Verdeckt;
    } else {
        bs.KarteBild(slot, Bild::Gesicht(t.KartenNr[slot]));
        t.KartenStatus[slot] = Status::Offen;
    }
    bs.KarteSichtbar(slot, true);
    bs.Ereignisse();
}

void Spielablauf::KarteWandernLassen(int vonSpieler, int zurKarte, bool offen)
{
    // A flight of the deal leaves Beschaeftigt set, since the deal holds it.
    const bool vorher = t.Beschaeftigt;
    t.Beschaeftigt = true;
    if (t.Einst.Animation)
        bs.KartenFlug(vonSpieler, zurKarte, offen);
    t.Beschaeftigt = vorher;
}

void Spielablauf::VerdeckteAusteilen()
{
    if (!t.Einst.Animation) {
        for (int slot = 1; slot <= ANZAHL_STAPEL; ++slot)
            KarteZeigen(slot, 1);
        return;
    }
    // Four packets of four; the Vorhand's stacks get the first packet.
    static constexpr int computerVorhand[4] = {1, 13, 5, 9};
    static constexpr int menschVorhand[4] = {13, 1, 9, 5};
    const int* pakete = t.Vorhand == COMPUTER ? computerVorhand : menschVorhand;
    for (int p = 0; p < 4; ++p)
        for (int slot = pakete[p]; slot < pakete[p] + 4; ++slot) {
            KarteWandernLassen(t.Geber, slot, false);
            KarteZeigen(slot, 1);
        }
}

void Spielablauf::VorhandKartenAusteilen()
{
    const int erster = t.Vorhand == COMPUTER ? 17 : 29;
    for (int slot = erster; slot < erster + 4; ++slot) {
        KarteWandernLassen(t.Geber, slot, true);
        KarteZeigen(slot, 2);
    }
}

void Spielablauf::TrumpfBestimmen()
{
    if (t.Vorhand == MENSCH) {
        // The human's trump dialog waits until the window is restored.
        while (bs.Minimiert() && !Beendet)
            bs.Pause(0.1);
        t.Trumpf = 0;
        t.Trumpf = static_cast<std::int16_t>(bs.TrumpfWahl());
        // Mended: a dialog that closed without a choice (the program quitting
        // under it) would leave no trump at all; the suggestion stands in.
        if (t.Trumpf < 1 || t.Trumpf > GRAND)
            t.Trumpf = static_cast<std::int16_t>(kartenwahl_.TrumpfVorschlag(29, 32));
    } else {
        t.Trumpf = static_cast<std::int16_t>(kartenwahl_.TrumpfVorschlag(17, 20));
    }
}

void Spielablauf::RestAusteilen()
{
    static constexpr int menschVorhand[12] = {17, 18, 19, 20, 28, 27, 26, 25, 21, 22, 23, 24};
    static constexpr int computerVorhand[12] = {32, 31, 30, 29, 21, 22, 23, 24, 28, 27, 26, 25};
    if (t.Einst.Animation) {
        for (int slot : t.Vorhand == MENSCH ? menschVorhand : computerVorhand) {
            KarteWandernLassen(t.Geber, slot, true);
            KarteZeigen(slot, 2);
        }
    } else if (t.Vorhand == MENSCH) {
        for (int slot = 28; slot >= 17; --slot)
            KarteZeigen(slot, 2);
    } else {
        for (int slot = 21; slot <= 32; ++slot)
            KarteZeigen(slot, 2);
    }
}

void Spielablauf::TitelAktualisieren()
{
    if (t.SpielNr > 0)
        bs.Titel(t.ProgrammTitel + " [" + Zahl(t.SpielNr) + ". Spiel]");
}

void Spielablauf::AugenAnzeigen()
{
    bs.AugenText(MENSCH, Zahl(t.StichAugen[1]) + " Augen");
    bs.AugenText(COMPUTER, Zahl(t.StichAugen[2]) + " Augen");
    bs.StichstapelZeigen(MENSCH, t.Stiche[1]);
    bs.StichstapelZeigen(COMPUTER, t.Stiche[2]);
}

void Spielablauf::PunkteAnzeigen()
{
    for (int i = 1; i <= 2; ++i) {
        const long punkte = t.Gesamtpunkte[i];
        bs.GesamtText(i, punkte <= 99 ? Zahl(punkte) + " Pkt." : Zahl(punkte));
    }
}

void Spielablauf::information_anzeigen() { bs.GesamtTooltip(InformationText(t)); }

void Spielablauf::AblageLeeren(int spieler) { bs.AblageBild(spieler, Bild::LeererPlatz()); }

void Spielablauf::PanelsZeigen() { bs.PanelsZeigen(t.Einst.Augen); }

void Spielablauf::RahmePanel(int spieler) { bs.PanelRahmen(spieler); }

void Spielablauf::TrumpfSymbolZeigen()
{
    const int i = t.Trumpf + (t.Einst.Kartensatz == 2 ? 5 : 0);
    bs.TrumpfSymbol(t.Vorhand, i, t.Spielname[i]);
}

// ---------------------------------------------------------------------------
// The running game kept between runs

void Spielablauf::SpielstandSichern()
{
    if (!ablage_ || !SpielstandMoeglich(t))
        return;
    gehalten_ = ablage_->Schreiben(SpielstandText(t));
    // Said once per game; play goes on, the last kept point stays.
    if (!gehalten_ && !sicherungsfehlerGemeldet_) {
        sicherungsfehlerGemeldet_ = true;
        bs.Statushinweis(Text::SpielNichtGesichert);
    }
}

bool Spielablauf::GehaltenesSpielLaden()
{
    if (!ablage_)
        return false;
    const std::optional<std::string> text = ablage_->Lesen();
    if (!text)
        return false;
    std::string grund;
    try {
        const Tischzustand gelesen = SpielstandLesen(*text);
        SpielFortsetzen(gelesen);
        return true;
    } catch (const Spielstandfehler& fehler) {
        grund = fehler.what();
    }
    // A kept game that cannot be read is set aside; the match goes on from its
    // totals after the last finished game.
    ablage_->Beiseitelegen();
    gehalten_ = false;
    bs.Meldung(Text::SpielNichtFortsetzbar + grund + Text::PartieGehtWeiter, Symbolart::Information);
    return false;
}

void Spielablauf::SpielFortsetzen(const Tischzustand& gelesen)
{
    t.Beschaeftigt = true;
    t.Phase = Spielphase::Austeilen;
    bs.Mauszeiger(Zeiger::Sanduhr);
    if (bs.FokusRahmenSichtbar())
        bs.FokusRahmenVerbergen();
    bs.TrumpfSymbol(0, 0, std::string());

    SpielstandUebernehmen(gelesen, t);
    t.AutomatischSpielen = false;
    t.TreiberNachholen = false;
    t.TippModus = false;
    t.PartieStatus = 0;
    sicherungsfehlerGemeldet_ = false;
    gehalten_ = true;
    BefehleAktualisieren();
    TitelAktualisieren();
    GewaehltesDeckLaden();

    // The table as it was left: open cards face up, covered ones as backs,
    // the card of the trick on its player's place.
    AblageLeeren(1);
    AblageLeeren(2);
    for (int slot = 1; slot <= ANZAHL_KARTEN; ++slot) {
        bs.KarteAktiv(slot, true);
        const Status status = t.KartenStatus[slot];
        if (status == Status::Verdeckt)
            bs.KarteBild(slot, Bild::Ruecken(t.Einst.Rueckseite));
        else if (status == Status::Offen)
            bs.KarteBild(slot, Bild::Gesicht(t.KartenNr[slot]));
        bs.KarteSichtbar(slot, status == Status::Verdeckt || status == Status::Offen);
    }
    if (t.KartenImStich == 1) {
        const int spieler = t.Besitzer[t.StichKarten[1]];
        bs.AblageBild(spieler, Bild::Gesicht(t.KartenNr[t.StichKarten[1]]));
        bs.AblageAuffrischen(spieler);
    }
    AugenAnzeigen();
    PunkteAnzeigen();
    information_anzeigen();
    RahmePanel(t.AmZug);
    TrumpfSymbolZeigen();
    bs.Ereignisse();

    t.Beschaeftigt = false;
    t.Phase = Spielphase::Spiel;
    BefehleAktualisieren();
    if (NachFortsetzen)
        NachFortsetzen();
    ErsterZug();
}

// ---------------------------------------------------------------------------
// Trick play

void Spielablauf::KartenKlick(int slot)
{
    Eingang([&] {
        // 1.-2. Only the human's own open card, on his turn, with room in the trick.
        bs.SymbolleisteFlach();
        if (t.Besitzer[slot] != t.AmZug || t.AmZug != MENSCH || t.KartenImStich >= 2 ||
            t.KartenStatus[slot] != Status::Offen) {
            // The player learns why nothing happens.
            const std::string grund = KlickGrund(t, slot);
            if (!grund.empty())
                bs.Statushinweis(grund);
            return;
        }
        // 3.
        if (bs.FokusRahmenSichtbar())
            bs.FokusRahmenVerbergen();
        // 4.
        if (t.AutomatischSpielen) {
            bs.Piep();
        } else if (!t.Beschaeftigt) {
            KarteVersuchen(slot);
            NaechsterZug();
        }
    });
}

std::string Spielablauf::BedienHinweisText()
{
    static constexpr const char* vorlagen[3] = {"Du musst*bedienen", "Du musst jetzt*bedienen", "Du musst*zugeben"};
    static constexpr const char* franzoesisch[4] = {"Karo", "Herz", "Pik", "Kreuz"};
    static constexpr const char* deutsch[4] = {"Schellen", "Rot", "Grün", "Eicheln"};
    const bool deutscherSatz = t.Einst.Kartensatz == 2;

    // 1.-3.
    std::string text = vorlagen[zufall.Ganzzahl(3)];
    std::string farbe;
    if (t.AngespielteFarbe == t.Trumpf)
        farbe = "Trumpf";
    else if (t.AngespielteFarbe >= 1 && t.AngespielteFarbe <= 4)
        farbe = (deutscherSatz ? deutsch : franzoesisch)[t.AngespielteFarbe - 1];
    text.replace(text.find('*'), 1, " " + farbe + " ");
    // 4.-5.
    if (t.AngespielteFarbe == t.Trumpf && t.Trumpf != GRAND)
        text += std::string("!\nAuch ") + (deutscherSatz ? "Unter" : "Buben") + " sind Trumpf";
    return text + "!";
}

void Spielablauf::KarteVersuchen(int slot)
{
    if (Bedienpflicht(t, slot)) {
        // The follow-suit reminder shows the symbol of the suit led.
        const std::string text = BedienHinweisText();
        const std::int16_t trumpf = t.Trumpf;
        t.Trumpf = t.AngespielteFarbe;
        const int symbol = t.Trumpf + (t.Einst.Kartensatz == 2 ? 5 : 0);
        t.BedienHinweis = true;
        bs.Hinweis(text, symbol, true);
        t.BedienHinweis = false;
        t.Trumpf = trumpf;
        if (t.Einst.Tastatur)
            bs.FokusRahmenSetzen(0);
    } else if (t.KartenStatus[slot] == Status::Offen) {
        KarteSpielen(slot);
    }
}

void Spielablauf::NaechsterZug()
{
    // The driver runs as a loop: after each card it plays it goes round again
    // until the human is to act, the game has ended or a suggestion was made.
    bool gespielt = false;
    while (!Beendet) {
        // 1.
        if (!t.AutomatischSpielen && !t.TippModus && t.AmZug == MENSCH)
            break;
        // 2.
        BefehleAktualisieren();
        // 3.
        if (t.StichNr > 15)
            break;
        // 4.
        gespielt = true;
        bs.Mauszeiger(Zeiger::Sanduhr);
        if (VorEntscheidung)
            VorEntscheidung();
        int slot = kartenwahl_.ComputerZug();
        if (NachEntscheidung)
            NachEntscheidung();
        // The program quit while the computer thought: its card is not played.
        if (Beendet)
            break;
        // 5. A suggestion frames the stack of the card.
        if (t.TippModus) {
            if (slot > ANZAHL_STAPEL)
                slot -= ANZAHL_STAPEL;
            bs.FokusRahmenSetzen(slot);
            break;
        }
        // 6.
        bs.Verzoegern(Takt::VorComputerkarte);
        KarteSpielen(slot);
    }
    // 7.
    if (gespielt && !Beendet)
        bs.Mauszeiger(Zeiger::Normal);
    BefehleAktualisieren();
}

void Spielablauf::KarteSpielen(int s)
{
    if (VorKarteSpielen)
        VorKarteSpielen(s);

    // 1.
    t.Beschaeftigt = true;
    BefehleAktualisieren();

    // 2. The played-card flight.
    if (t.Einst.Animation)
        bs.SpielkartenFlug(s, t.AmZug);
    else
        bs.KarteSichtbar(s, false);

    // 3.
    bs.AblageBild(t.AmZug, Bild::Gesicht(t.KartenNr[s]));
    bs.AblageAuffrischen(t.AmZug);
    if (s > ANZAHL_STAPEL)
        bs.KarteAuffrischen(s - ANZAHL_STAPEL);

    // 4.
    t.Beschaeftigt = false;
    t.KartenStatus[s] = Status::ImStich;
    t.LetzteKarteOben = s > ANZAHL_STAPEL;
    ++t.KartenImStich;
    t.StichKarten[t.KartenImStich] = static_cast<std::int16_t>(s);
    SoundAbspielen("flatsch", false);

    if (t.KartenImStich == 1) {
        // 5. First card of the trick.
        t.AngespielteFarbe = t.Farbe[s];
        t.Ausspieler = t.AmZug;
        t.AmZug = static_cast<std::int16_t>(3 - t.AmZug);
        RahmePanel(t.AmZug);
        BefehleAktualisieren();
        if (MenschAmZug(t) && t.Einst.Tastatur)
            bs.FokusRahmenSetzen(0);
    } else {
        // 6. Second card: decide, collect, count, turn up.
        const int w = StichGewinner();
        StichEinsammeln(w);
        // Mended: from here until the winner has the turn the table is busy.
        // Turning up the covered cards lets the window run, and a click or an
        // auto-play toggle then would play a card out of turn into a trick
        // that is already cleared.
        t.Beschaeftigt = true;
        BefehleAktualisieren();
        StichAugenZaehlen(w);
        AugenAnzeigen();
        t.KartenImStich = 0;

        const bool menschKamRaus = t.Ausspieler == MENSCH;
        t.LetzterStich[1] = t.StichKarten[menschKamRaus ? 1 : 2];
        t.LetzterStich[2] = t.StichKarten[menschKamRaus ? 2 : 1];

        for (int i = 1; i <= 2; ++i) {
            const int c = t.StichKarten[i];
            t.KartenStatus[c] = Status::Genommen;
            if (c > ANZAHL_STAPEL)
                KarteZeigen(c - ANZAHL_STAPEL, 2);
            t.LetzterAusspieler = t.Ausspieler;
            t.StichKarten[i] = 0;
        }

        t.AmZug = static_cast<std::int16_t>(w);
        t.Beschaeftigt = false;
        ++t.StichNr;
        t.LetzterStichNr = t.StichNr;
        BefehleAktualisieren();
        if (MenschAmZug(t) && t.Einst.Tastatur)
            bs.FokusRahmenSetzen(0);
        if (NachStich)
            NachStich();
    }

    // Every card played leaves a point where the game can be kept.
    SpielstandSichern();

    // 7.
    SpielEnde();
    if (Beendet)
        return;

    // 8. An auto-play toggle during this card runs the driver now.
    if (t.TreiberNachholen) {
        t.TreiberNachholen = false;
        NaechsterZug();
    }
}

int Spielablauf::StichGewinner()
{
    const int zweiter = t.AmZug;
    const int erster = 3 - zweiter;
    if (t.AngespielteFarbe == t.Trumpf && t.Farbe[t.StichKarten[2]] != t.Trumpf) {
        // A trump lead not followed although a trump was held: report it, the leader wins.
        if (OffeneKarten(t, zweiter, t.Trumpf) > 0) {
            bs.Piep();
            bs.Meldung(Text::Fehlbedienung, Symbolart::Fehler);
        }
        return erster;
    }
    return StichGewinnerNachRegel(t);
}

void Spielablauf::StichEinsammeln(int w)
{
    // 1.
    bs.Mauszeiger(Zeiger::PfeilMitSanduhr);
    bs.Pause(Takt::VorDemEinsammeln);
    RahmePanel(w);
    // 2. The loser's card flies onto the winner's place.
    if (t.Einst.Animation) {
        t.Beschaeftigt = true;
        bs.EinsammelFlug(w);
        t.Beschaeftigt = false;
    }
    // 3.
    ++t.Stiche[w];
    // 4.
    AblageLeeren(1);
    AblageLeeren(2);
    bs.Ereignisse();
    bs.Pause(Takt::NachDemEinsammeln);
    // 5.
    t.LetzterStichGewinner = static_cast<std::int16_t>(w);
    t.LetzterAusspieler = t.Ausspieler;
    bs.Mauszeiger(Zeiger::Normal);
}

void Spielablauf::StichAugenZaehlen(int w)
{
    t.StichAugen[w] = static_cast<std::int16_t>(t.StichAugen[w] + t.Augenwert[t.StichKarten[1]] +
                                                t.Augenwert[t.StichKarten[2]]);
}

void Spielablauf::Tippen()
{
    // A suggestion only for the human's own turn (the symbol starts it also when greyed).
    if (!MenschAmZug(t))
        return;
    Eingang([&] {
        // 2.-3. The suggestion is always the stronger play.
        StaerkeMerken merken(t);
        t.Einst.Staerke = 2;
        t.TippModus = true;
        BefehleAktualisieren();
        bs.Mauszeiger(Zeiger::Sanduhr);
        // 4.
        NaechsterZug();
        // 5.
        t.TippModus = false;
    });
}

void Spielablauf::AutomatikUmschalten()
{
    // 1. One toggle at a time until the card now in play has landed. Mended:
    // nothing between games, where the toggle would be left pending into the
    // next game and block the player's own auto-play command there.
    if (t.TreiberNachholen || t.Phase == Spielphase::KeinSpiel || t.Phase == Spielphase::Spielende)
        return;
    Eingang([&] {
        t.TreiberNachholen = true;
        // 2.
        t.AutomatischSpielen = !t.AutomatischSpielen;
        if (bs.FokusRahmenSichtbar())
            bs.FokusRahmenVerbergen();
        // 3.-4. Captions and symbols follow from the state.
        BefehleAktualisieren();
        if (t.AutomatischSpielen) {
            // Mended: while cards move (a deal, a card in flight) the driver is
            // left to the card play, which runs it when the card has landed;
            // running it now would play a card that is still on its way.
            if (t.AmZug == MENSCH && t.KartenImStich < 2 && !t.Beschaeftigt) {
                t.TreiberNachholen = false;
                NaechsterZug();
            }
        }
    });
}

void Spielablauf::LetzterStichBefehl()
{
    Eingang([&] {
        if (t.LetzterStichNr > 0) {
            bs.LetzterStich(LetzterStichAnzeige(t));
        } else {
            if (t.Einst.Ton)
                bs.Piep();
            bs.Meldung(Text::KeinStich, Symbolart::Information);
        }
    });
}

void Spielablauf::TonUmschalten()
{
    Eingang([&] {
        t.TonAus = !t.TonAus;
    });
}

// ---------------------------------------------------------------------------
// Sound

void Spielablauf::SoundAbspielen(const std::string& name, bool warten)
{
    // Speech is also the master switch of all playback.
    if (t.TonAus || !t.Einst.Sprache)
        return;
    bs.Klang(name, warten);
}

void Spielablauf::TrumpfAnsagen(int trumpf)
{
    std::string klang;
    if (trumpf == GRAND)
        klang = zufall.Ganzzahl(2) + 1 == 1 ? "Grand" : "Buben";
    else
        klang = t.Klangname[t.Einst.Kartensatz == 2 ? trumpf + 5 : trumpf];
    SoundAbspielen(klang, false);
}

void Spielablauf::HinweisAktiviert()
{
    if (t.TonAus)
        return;
    if (t.BedienHinweis) {
        if (t.Einst.Ton)
            SoundAbspielen("Fehlbedient", false);
    } else if (t.Einst.Sprache) {
        TrumpfAnsagen(t.Trumpf);
    }
}

// ---------------------------------------------------------------------------
// End of a game and scoring

void Spielablauf::SpielEnde()
{
    if (t.StichNr != 16)
        return;
    // 1. The game is over: no command of the game any more, no keyboard frame.
    // Nothing of it is kept any longer: it counts into the match now.
    if (ablage_)
        ablage_->Loeschen();
    gehalten_ = false;
    t.AutomatischSpielen = false;
    t.Phase = Spielphase::Spielende;
    BefehleAktualisieren();
    bs.FokusRahmenVerbergen();

    // 2.
    const Spielergebnis ergebnis = Spielwertung(t);
    const int w = ergebnis.gewinner;
    const int v = ergebnis.punkte;

    // 3. The human was made Schneider (not Schwarz).
    if (t.StichAugen[1] < t.StichAugen[2] && t.StichAugen[1] < 31 && (t.Einst.Schneider || t.Einst.Skatregeln) &&
        t.Einst.Sprache && !t.TonAus && t.Stiche[2] < 16)
        SoundAbspielen("Schneider", true);

    // 4.
    if (w == 0) {
        t.Gesamtpunkte[1] += v;
        t.Gesamtpunkte[2] += v;
    } else {
        t.Gesamtpunkte[w] += v;
    }
    if (NachSpielwertung)
        NachSpielwertung(w, v);

    // 5.
    PartieNachSpiel(v, ergebnis.text);
}

void Spielablauf::SpielAbkuerzen()
{
    // 1. Only while the human is to act (the symbol starts it also when greyed).
    if (!MenschAmZug(t))
        return;
    Eingang([&] {
        // 2.-3.
        const int h = t.StichAugen[1];
        const int c = t.StichAugen[2];
        std::string wort = h <= 60 ? "aufgeben?" : "abkürzen?";
        int schwelle = 120;
        if (h <= 0)
            schwelle = 0;
        else if (h <= 30)
            schwelle = 31;
        else if (h <= 60)
            schwelle = 60;
        else if (h <= 89)
            schwelle = 90;
        if (120 - c >= schwelle)
            wort = "jetzt schon " + wort;
        // 4.
        if (t.Einst.Ton)
            bs.Piep();
        if (!bs.Frage("Möchtest Du das laufende Spiel wirklich " + wort))
            return;
        // 5. The computer gets the rest.
        t.StichAugen[2] = static_cast<std::int16_t>(120 - h);
        t.Stiche[2] = static_cast<std::int16_t>(16 - t.Stiche[1]);
        t.StichNrBeiAbbruch = t.StichNr;
        for (int slot = 1; slot <= ANZAHL_KARTEN; ++slot)
            bs.KarteSichtbar(slot, false);
        AblageLeeren(1);
        AblageLeeren(2);
        t.StichNr = 16;
        AugenAnzeigen();
        bs.FokusRahmenVerbergen();
        bs.Neuzeichnen();
        SpielEnde();
    });
}

void Spielablauf::GameOver()
{
    t.Beschaeftigt = true;
    bs.AblagenSichtbar(false);
    bs.Ereignisse();
    bs.BannerZeigen(t.Einst.Animation);
    bs.Pause(Takt::NachDemBanner);
    bs.BannerVerbergen();
    bs.AblagenSichtbar(true);
    t.Beschaeftigt = false;
}

// ---------------------------------------------------------------------------
// Match flow and result dialogs

void Spielablauf::PartieNachSpiel(int punkte, const std::string& ergebnistext)
{
    // 1. The match is saved after every game.
    PartieSchreiben(t, speicher);

    const bool zielErreicht = t.Gesamtpunkte[1] >= t.Einst.Punkte || t.Gesamtpunkte[2] >= t.Einst.Punkte;
    if (!zielErreicht) {
        // 2.
        ZwischenabrechnungZeigen(ergebnistext);
        PunkteAnzeigen();
    } else {
        // 3.
        EndabrechnungZeigen(punkte);
    }

    if (zielErreicht && t.DialogErgebnis != 99 && NachPartieende)
        NachPartieende();

    // 4. Quit chosen and confirmed in the dialog.
    if (t.DialogErgebnis == 2) {
        BeendenBestaetigt = true;
        Beendet = true;
        bs.ProgrammBeenden();
        return;
    }

    // 5.-6. A finished match starts afresh; a decision game keeps everything.
    if (zielErreicht && t.DialogErgebnis != 99) {
        t.SpielNr = 0;
        t.PartieStatus = 1;
        t.Gesamtpunkte[1] = 0;
        t.Gesamtpunkte[2] = 0;
        PunkteAnzeigen();
    }

    // 7. The commands stay as the end of the game left them until the next deal.
    PanelsZeigen();

    // 8. The next game starts once the command that ended this one returns.
    neuesSpielAnstehend_ = true;
}

void Spielablauf::ZwischenabrechnungZeigen(const std::string& ergebnistext)
{
    // 1.-4.
    const Zwischenabrechnung a = ZwischenabrechnungBauen(t, ergebnistext);
    t.StichNrBeiAbbruch = 16;
    // 5. Figures and fanfares for the human's own games.
    if (a.figur == 2 && t.Einst.Ton && !t.TonAus)
        SoundAbspielen("Ding2", false);
    if (a.figur == 1 && t.Einst.Ton && !t.TonAus)
        SoundAbspielen("Troet2", false);
    if (a.figur == 0 && !t.TonAus)
        bs.Piep();
    // 6.-7.
    t.DialogErgebnis = static_cast<std::int16_t>(bs.Zwischenergebnis(a));
}

void Spielablauf::EndabrechnungZeigen(int punkte)
{
    // 1.-5.
    const Partieabrechnung e = PartieabrechnungBauen(t, punkte);
    t.StichNrBeiAbbruch = 16;
    if (e.bildTag == 1 && t.Einst.Ton && !t.TonAus)
        SoundAbspielen("Ding1", false);
    if (e.bildTag == 2 && !t.TonAus)
        bs.Piep();
    if (e.bildTag == 3 && t.Einst.Ton && !t.TonAus)
        SoundAbspielen("Troet1", false);
    // 6.
    PunkteAnzeigen();
    GameOver();
    t.DialogErgebnis = static_cast<std::int16_t>(bs.Endergebnis(e));
}
