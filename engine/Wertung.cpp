/*
 * Scores a finished game by one of two schemes, chosen by Einst.Skatregeln, and builds the result,
 * interim and match texts. Gewinner settles the winner from StichAugen. Under the Skat rules,
 * Grundwert, Spitzen and Gewinnstufe give the value as the base times the matadors plus the level;
 * otherwise a fixed 2, 3 or 4 points apply. The text from Spielwertung feeds
 * ZwischenabrechnungBauen, which searches it for the words that pick a figure, and LetztesSpiel
 * rebuilds the last game's line for the match result.
 */
#include "Wertung.h"

#include "Texte.h"

namespace {
std::string Zahl(long wert) { return std::to_string(wert); }

bool VorhandHaelt(const Tischzustand& t, int rang)
{
    // Matches on Farbe equal to Trumpf, so it only sees the jacks as trump after BubenZuTrumpf has
    // run.
    for (int slot = 1; slot <= ANZAHL_KARTEN; ++slot)
        if (t.Besitzer[slot] == t.Vorhand && t.Farbe[slot] == t.Trumpf && t.Rangwert[slot] == rang)
            return true;
    return false;
}

// All 120 points alone are not Schwarz; all 16 tricks are needed too.
bool Schwarz(const Tischzustand& t, int w) { return t.StichAugen[w] == 120 && t.Stiche[w] == 16; }
}  // namespace

int Gewinner(const Tischzustand& t)
{
    if (t.StichAugen[1] > t.StichAugen[2])
        return MENSCH;
    if (t.StichAugen[2] > t.StichAugen[1])
        return COMPUTER;
    // 60:60 is a draw only when allowed and not under the Skat rules; else the Vorhand needed 61.
    if (t.Einst.Remis && !t.Einst.Skatregeln)
        return 0;
    // 3 - Vorhand names the other of players 1 and 2, so a 60:60 tie goes against the Vorhand;
    // under the Skat rules the result is never 0.
    return 3 - t.Vorhand;
}

int Grundwert(const Tischzustand& t) { return t.Trumpf == GRAND ? 24 : t.Trumpf + 8; }

bool MitSpitze(const Tischzustand& t) { return VorhandHaelt(t, KREUZ_BUBE); }

int Spitzen(const Tischzustand& t, bool mit)
{
    // The unbroken run of top trumps held (mit) or missing (ohne), from the Kreuz jack down.
    const int hoechstens = t.Trumpf == GRAND ? 4 : 11;
    // Each halving steps rang to the next lower trump, so the code takes the rank values of the
    // trumps to halve from one to the next.
    int rang = KREUZ_BUBE;
    int anzahl = 0;
    // The run stops at the first trump whose holding differs from mit. Example: with mit true,
    // holding the Kreuz and Pik jacks but not the Herz jack counts 2. The cap is 4 in Grand and 11
    // otherwise. Because mit comes from the Kreuz jack itself, Spielwertung always gets at least
    // 1.
    while (anzahl < hoechstens && VorhandHaelt(t, rang) == mit) {
        ++anzahl;
        rang /= 2;
    }
    return anzahl;
}

int Gewinnstufe(const Tischzustand& t, int spieler)
{
    // Below 90 points no level counts; 90 or more is Schneider, and Schwarz also needs every
    // trick.
    if (t.StichAugen[spieler] < 90)
        return 0;
    return Schwarz(t, spieler) ? 3 : 2;
}

int Spielstufe(const Tischzustand& t, int gewinner)
{
    if (gewinner != MENSCH && gewinner != COMPUTER)
        return 0;
    if (t.Einst.Skatregeln)
        return Gewinnstufe(t, gewinner);
    // The simple scoring counts a level only when its option is on.
    if (Schwarz(t, gewinner) && t.Einst.Schwarz)
        return 3;
    if (t.StichAugen[gewinner] >= 90 && t.Einst.Schneider)
        return 2;
    return 0;
}

const std::string& Stufenwort(const Tischzustand& t, int stufe)
{
    // Entry 14 of the number words is "vieren" for "mit vieren"; a level of 14
    // (eleven matadors played Schwarz) is counted "vierzehn".
    static const std::string vierzehn = "vierzehn";
    return stufe == 14 ? vierzehn : t.Zahlwort[stufe];
}

Spielergebnis Spielwertung(const Tischzustand& t)
{
    Spielergebnis e;
    const int w = Gewinner(t);
    e.gewinner = w;
    const bool grand = t.Trumpf == GRAND;
    std::string& text = e.text;

    if (t.Einst.Skatregeln) {
        // 1.-2. Base value times the level.
        const int g = Grundwert(t);
        const bool mit = MitSpitze(t);
        const int d = Spitzen(t, mit);
        const int stufe = Gewinnstufe(t, w);
        // b counts the matadors plus the game, Schneider and Schwarz levels: mit two in Herz (g
        // 10), won Schneider, gives b = 2 + 2 = 4 and 40 points.
        const int b = d + (stufe == 3 ? 3 : stufe == 2 ? 2 : 1);

        // 3. The text.
        const bool gewonnen = w == t.Vorhand;
        if (t.Vorhand == MENSCH)
            text = std::string("Du hast dein Spiel ") + (gewonnen ? "gewonnen!" : "verloren!");
        else
            text = t.Spielername[COMPUTER] + " hat " + (gewonnen ? "gewonnen!" : "verloren!");
        // With d = 2 this reads "Herz mit zwei, Spiel drei", and Schneider adds "vier": each level
        // word is the number of matadors plus the levels reached.
        text += "\n" + SpielnameVon(t, t.Trumpf) + (mit ? " mit " : " ohne ") + ZahlwortWaehlen(t, d, mit) +
                ", Spiel " + Stufenwort(t, d + 1);
        if (stufe >= 2)
            text += ", Schneider " + Stufenwort(t, d + 2);
        // A blank line ends the text unless the game was Schwarz, whose level goes on the same
        // line.
        if (stufe < 3)
            text += "\n";
        if (stufe == 3)
            text += ", Schwarz " + Stufenwort(t, d + 3);
        text += "\n";
        if (w == MENSCH)
            text += "Du erhältst somit\n";
        else
            text += t.Spielername[COMPUTER] + " erhält somit\n";
        static constexpr const char* basisFranzoesisch[6] = {"", "9(Karo) = ", "10(Herz) = ", "11(Pik) = ",
                                                             "12(Kreuz) = ", "24(Buben) = "};
        static constexpr const char* basisDeutsch[6] = {"", "9(Schellen) = ", "10(Rot) = ", "11(Grün) = ",
                                                        "12(Eichel) = ", "24(Unter) = "};
        const bool deutsch = t.Einst.Kartensatz == 2;
        // The trump indexes the label list directly, using the German list when Kartensatz is 2.
        text += Zahl(b) + " mal " + (deutsch ? basisDeutsch : basisFranzoesisch)[t.Trumpf] + Zahl(g * b) +
                " Punkte.\n\n";
        e.punkte = g * b;
        return e;
    }

    // Simple scoring, told from the human's side.
    if (w == 0) {
        text = std::string(grand ? "Der Grand" : "Das Spiel") + " endete REMIS! \nJeder Spieler erhielt einen Punkt.\n";
        e.punkte = 1;
        return e;
    }
    const bool menschGewinnt = w == MENSCH;
    const std::string grandVorn = grand ? "den GRAND " : "";
    std::string fall;
    if (Schwarz(t, w) && t.Einst.Schwarz) {
        e.punkte = 4;
        fall = menschGewinnt ? (grand ? "den GRAND mit SCHWARZ gewonnen!" : "die Gewinnstufe SCHWARZ erreicht!")
                             : grandVorn + "SCHWARZ verloren!";
    } else if (t.StichAugen[w] >= 90 && t.Einst.Schneider) {
        e.punkte = 3;
        fall = menschGewinnt ? (grand ? "den GRAND mit SCHNEIDER gewonnen!" : "die Gewinnstufe SCHNEIDER erreicht!")
                             : grandVorn + "im SCHNEIDER verloren!";
    } else {
        e.punkte = 2;
        fall = menschGewinnt ? grandVorn + "einfach gewonnen!" : grandVorn + "verloren!";
    }
    // Example: a Grand won Schneider with SoPuGrand on is worth 3 + 1 = 4 points.
    if (grand && t.Einst.SoPuGrand)
        ++e.punkte;
    // The text always opens with "Du hast", so the computer's wins read as the human's losses, for
    // example "Du hast im SCHNEIDER verloren!".
    text = "Du hast " + fall + "\n\n" +
           (menschGewinnt ? std::string("Du erhältst ") : t.Spielername[COMPUTER] + " erhält ") + Zahl(e.punkte) +
           " Punkte.\n";
    return e;
}

Spielergebnis LetztesSpiel(const Tischzustand& t, int punkte)
{
    Spielergebnis e;
    const int w = Gewinner(t);
    e.gewinner = w;
    std::string& text = e.text;
    int c;
    if (w != 0) {
        const bool grand = t.Trumpf == GRAND;
        text = grand ? "Den letzten Grand hattest Du " : "Das letzte Spiel hattest Du ";
        const std::string ende = w == MENSCH ? "gewonnen!" : "verloren!";
        // The simple scoring's levels are worked out here as well, for the wording; under the Skat
        // rules only punkte is shown.
        if (Schwarz(t, w) && t.Einst.Schwarz) {
            text += "SCHWARZ " + ende;
            c = 4;
        } else if (t.StichAugen[w] >= 90 && t.Einst.Schneider) {
            text += "SCHNEIDER " + ende;
            c = 3;
        } else {
            text += "einfach " + ende;
            c = 2;
        }
        if (grand && t.Einst.SoPuGrand)
            ++c;
    } else {
        text = "Das letzte Spiel endete REMIS! \nJeder Spieler erhielt einen Punkt.";
        c = 1;
    }
    text += "\n";
    e.punkte = t.Einst.Skatregeln ? punkte : c;
    // A draw's text already says one point was given, so a total of 1 adds no points line.
    if (e.punkte == 1)
        return e;
    text += (w == MENSCH ? std::string("Du hast dafür ") : t.Spielername[COMPUTER] + " hat dafür ") + Zahl(e.punkte) +
            " Punkte erhalten.\n";
    return e;
}

std::string InformationText(const Tischzustand& t)
{
    return "Partie endet bei " + Zahl(t.Einst.Punkte) + (t.Einst.Punkte == 1 ? " Punkt" : " Punkten");
}

Stichanzeige LetzterStichAnzeige(const Tischzustand& t)
{
    Stichanzeige s;
    // The number of the trick shown, also after a game shortened later on.
    s.titel = t.ProgrammTitel + " " + Zahl(t.LetzterStichNr) + ". Stich";
    const std::string computerKarte = "Karte von " + t.Spielername[COMPUTER];
    std::string ersteZeile;
    // The card that was led is shown on top; LetzterStich holds slots, which are turned into card
    // numbers through KartenNr.
    if (t.LetzterAusspieler == MENSCH) {
        s.obereKarte = t.KartenNr[t.LetzterStich[1]];
        s.untereKarte = t.KartenNr[t.LetzterStich[2]];
        s.obererName = "Deine Karte";
        s.untererName = computerKarte;
        ersteZeile = "Du kamst raus.";
    } else {
        s.obereKarte = t.KartenNr[t.LetzterStich[2]];
        s.untereKarte = t.KartenNr[t.LetzterStich[1]];
        s.obererName = computerKarte;
        s.untererName = "Deine Karte";
        ersteZeile = t.Spielername[COMPUTER] + " kam raus.";
    }
    s.info = ersteZeile + "\nStich ging an " + (t.LetzterStichGewinner == MENSCH ? "Dich." : t.Spielername[COMPUTER] + ".");
    return s;
}

Zwischenabrechnung ZwischenabrechnungBauen(const Tischzustand& t, const std::string& ergebnistext)
{
    Zwischenabrechnung a;
    // 1.
    const std::string text =
        ergebnistext + "\nNeuer Zwischenstand: " + Zahl(t.Gesamtpunkte[1]) + ":" + Zahl(t.Gesamtpunkte[2]);
    // 2.-3. No last trick after a game shortened before its first trick.
    a.letzterStichKnopf = t.LetzterStichNr > 0 && t.StichNrBeiAbbruch != 0;
    if (a.letzterStichKnopf)
        a.stich = LetzterStichAnzeige(t);
    // 4.
    a.text = text + "\n\n" + InformationText(t) + ".";
    // 5. Figures for the human's own games.
    if (t.Vorhand == MENSCH && a.text.find("gewonnen") != std::string::npos)
        a.figur = 2;
    if (t.Vorhand == MENSCH && a.text.find("verloren") != std::string::npos)
        a.figur = 1;
    return a;
}

Partieabrechnung PartieabrechnungBauen(const Tischzustand& t, int punkte)
{
    // 1.
    Partieabrechnung e;
    e.titel = t.ProgrammTitel + " - Partie beendet";
    // 2.
    e.letzterStichKnopf = t.LetzterStichNr > 0 && t.StichNrBeiAbbruch != 0;
    if (e.letzterStichKnopf)
        e.stich = LetzterStichAnzeige(t);
    // 3.
    const std::string letztesSpiel = LetztesSpiel(t, punkte).text;
    // 4.
    const std::string stand = "Endstand: " + Zahl(t.Gesamtpunkte[1]) + ":" + Zahl(t.Gesamtpunkte[2]);
    std::string kopf;
    // Gesamtpunkte[1] is the human's total, so the human wins the match on a higher count; a tie
    // offers a deciding game and shows no score.
    if (t.Gesamtpunkte[1] > t.Gesamtpunkte[2]) {
        kopf = "Gratulation!\nDiese Partie hast Du gewonnen!\n" + stand;
        e.bildTag = 1;
    } else if (t.Gesamtpunkte[1] == t.Gesamtpunkte[2]) {
        kopf = "Diese Partie würde unentschieden enden!\nWie wär's mit einem Entscheidungsspiel?";
        e.bildTag = 2;
        e.entscheidungKnopf = true;
    } else {
        kopf = "Diese Partie hast Du verloren!\n\n" + stand;
        e.bildTag = 3;
    }
    // 5.
    e.text = kopf + "\n\n" + letztesSpiel;
    e.staerke = Staerkename(t.Einst.Staerke);
    return e;
}
