/*
 * Tests of the whole game flow on a headless table. Each test builds a Testtisch from a seed,
 * either starts a match or places a position with Stellung, and drives the flow through its public
 * commands. It then checks the table state, the screen's recorded questions, notices, sounds and
 * protocol lines, and the in-memory store. Hooks on the screen (waehrend) and on the flow
 * (VorKarteSpielen, VorEntscheidung) let a test act from inside flights, pauses and event passes,
 * to prove that commands arriving then do nothing. Scripted answers are queued on the screen
 * before the command that asks for them.
 */
#include "Stellungsbau.h"
#include "Testtisch.h"
#include "Wertung.h"

#include <QtTest>

namespace {
// Starts a match and returns when the human is to act in its first game.
void Anfangen(Testtisch& tisch, int vorhand)
{
    // Anfang must be set before StartwahlAusfuehren, because the start reads it to decide who
    // leads the first game.
    tisch.t.Einst.Anfang = static_cast<std::int16_t>(vorhand);
    tisch.ablauf.StartwahlAusfuehren(1);
}

// The human shortens with h card points: the computer gets the rest.
void Abkuerzen(Testtisch& tisch, int h)
{
    // Only the human's trick points are set; StichAugen[2] is left as the flow has it. In
    // partieEnde, 70 points make the human a single winner worth 2 points.
    tisch.t.StichAugen[1] = static_cast<std::int16_t>(h);
    // The yes answer has to be queued before SpielAbkuerzen asks its confirmation question;
    // without it the game would not be shortened.
    tisch.bildschirm.frageAntworten.push_back(true);
    tisch.ablauf.SpielAbkuerzen();
}

// Needs protokollieren on. Keeps each "Flug " line verbatim and reduces any line that starts with
// "TrumpfWahl" or "Ansage" to that bare word, so the expected list does not depend on the rest of
// those lines.
std::vector<std::string> Fluege(const Testtisch& tisch)
{
    std::vector<std::string> fluege;
    for (const std::string& z : tisch.bildschirm.protokoll)
        if (z.rfind("Flug ", 0) == 0 || z.rfind("TrumpfWahl", 0) == 0 || z.rfind("Ansage", 0) == 0)
            fluege.push_back(z.rfind("Ansage", 0) == 0 ? "Ansage" : z.rfind("TrumpfWahl", 0) == 0 ? "TrumpfWahl" : z);
    return fluege;
}

// Builds the expected deal for one dealer: the covered flights first, then the first open batch,
// then the trump marker, then the remaining open flights. With 16 covered, 4 open and 12 rest
// slots this gives 33 entries: 32 flights and one marker.
std::vector<std::string> Erwartet(int geber, std::initializer_list<int> verdeckt, const char* trumpf,
                                  std::initializer_list<int> offen, std::initializer_list<int> rest)
{
    std::vector<std::string> e;
    for (int s : verdeckt)
        e.push_back("Flug " + std::to_string(geber) + " " + std::to_string(s) + " verdeckt");
    for (int s : offen)
        e.push_back("Flug " + std::to_string(geber) + " " + std::to_string(s) + " offen");
    // The marker sits between the first four open cards and the rest, matching where Fluege leaves
    // its reduced line.
    e.push_back(trumpf);
    for (int s : rest)
        e.push_back("Flug " + std::to_string(geber) + " " + std::to_string(s) + " offen");
    return e;
}
}  // namespace

// Each private slot is a test case run by QtTest; a slot ending in _data supplies the rows that
// QFETCH reads in the slot of the same name.
class AblaufTest : public QObject {
    Q_OBJECT

private slots:
    void austeilen_data();
    void austeilen();
    void austeilenOhneAnimation();
    void ganzesSpielMitKlicks();
    void stichGewinner_data();
    void stichGewinner();
    void bedienen();
    void bedienHinweis_data();
    void bedienHinweis();
    void untereKarteErstNachEinsammeln();
    void tippenImmerProfi();
    void letzterStichVorErstemStich();
    void automatikBisSpielende();
    void beschaeftigtSperrtBefehle();
    void automatikWaehrendFlug();
    void eingabeBeimStichabschluss();
    void neuePartieFragt();
    void trumpfwahlOhneWahl();
    void neuePartieNichtVerschachtelt();
    void partieEnde();
    void entscheidungsspiel();
    void fortsetzen_data();
    void fortsetzen();
    void abkuerzenFrage_data();
    void abkuerzenFrage();
    void abkuerzenVorErstemStich();
    void zwischenabrechnung();
    void beendenAusEndabrechnung();
};

void AblaufTest::austeilen_data()
{
    // One row per Vorhand, so the deal order is checked from both sides.
    QTest::addColumn<int>("vorhand");
    QTest::newRow("Computer Vorhand") << COMPUTER;
    QTest::newRow("Mensch Vorhand") << MENSCH;
}

void AblaufTest::austeilen()
{
    QFETCH(int, vorhand);
    // Animation must be on for the deal to produce flight lines, and protokollieren must be on for
    // them to be recorded.
    Testtisch tisch(5, true);
    tisch.bildschirm.protokollieren = true;
    Anfangen(tisch, vorhand);
    const auto fluege = Fluege(tisch);
    // With the computer as Vorhand the human deals and the marker is "Ansage"; with the human as
    // Vorhand the computer deals and the marker is "TrumpfWahl". The slot order of each deal is
    // fixed per dealer.
    if (vorhand == COMPUTER) {
        QVERIFY(fluege == Erwartet(MENSCH, {1, 2, 3, 4, 13, 14, 15, 16, 5, 6, 7, 8, 9, 10, 11, 12}, "Ansage",
                                   {17, 18, 19, 20}, {32, 31, 30, 29, 21, 22, 23, 24, 28, 27, 26, 25}));
    } else {
        QVERIFY(fluege == Erwartet(COMPUTER, {13, 14, 15, 16, 1, 2, 3, 4, 9, 10, 11, 12, 5, 6, 7, 8}, "TrumpfWahl",
                                   {29, 30, 31, 32}, {17, 18, 19, 20, 28, 27, 26, 25, 21, 22, 23, 24}));
    }
    // The dealer's place shows the back during the deal and is empty after it.
    QVERIFY(tisch.Zeile("AblageBild " + std::to_string(3 - vorhand) + " Ruecken1") < tisch.Zeile("Flug "));
    // After the deal the top layer is open, the bottom covered (the computer may have led one card).
    for (int slot = 1; slot <= 16; ++slot)
        QCOMPARE(tisch.t.KartenStatus[slot], Status::Verdeckt);
    // Counts the open top cards 17 to 32: 16 when the human leads, or 16 minus the single card the
    // computer already led, which gives 15.
    int offen = 0;
    for (int slot = 17; slot <= 32; ++slot)
        offen += tisch.t.KartenStatus[slot] == Status::Offen;
    QCOMPARE(offen, vorhand == COMPUTER ? 15 : 16);
    // After the deal the human must be able to act at once: not busy, with Tip and
    // AlleinWeiterspielen enabled. LetzterStich stays off until a trick is complete.
    QCOMPARE(tisch.t.AmZug, MENSCH);
    QVERIFY(!tisch.t.Beschaeftigt);
    QVERIFY(tisch.ablauf.BefehlIstAktiv(Befehl::Tip));
    QVERIFY(tisch.ablauf.BefehlIstAktiv(Befehl::AlleinWeiterspielen));
    QVERIFY(!tisch.ablauf.BefehlIstAktiv(Befehl::LetzterStich));
    // The caption carries the number of the game in play.
    QCOMPARE(tisch.bildschirm.titel, std::string("VERO-Tolvarin [1. Spiel]"));
}

void AblaufTest::austeilenOhneAnimation()
{
    // With animation off the deal records no flight lines at all; the open cards are then revealed
    // by KarteSichtbar lines.
    Testtisch tisch(5, false);
    tisch.bildschirm.protokollieren = true;
    Anfangen(tisch, MENSCH);
    QCOMPARE(tisch.Anzahl("Flug"), 0);
    // The rest of the open cards without flights: 28 down to 17.
    std::vector<int> gezeigt;
    // The scan starts at the TrumpfWahl line, so only cards revealed after the trump choice are
    // collected.
    for (int i = tisch.Zeile("TrumpfWahl"); i < static_cast<int>(tisch.bildschirm.protokoll.size()); ++i) {
        const std::string& z = tisch.bildschirm.protokoll[static_cast<std::size_t>(i)];
        // A line that ends in '1' is taken as a card made visible. substr(14) skips the
        // 14-character "KarteSichtbar " prefix, and stoi reads the slot number up to the first
        // non-digit.
        if (z.rfind("KarteSichtbar ", 0) == 0 && z.back() == '1')
            gezeigt.push_back(std::stoi(z.substr(14)));
    }
    // Twelve cards in falling order, which leaves 29 to 32 as the batch shown before the trump
    // choice.
    QVERIFY((gezeigt == std::vector<int>{28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17}));
}

void AblaufTest::ganzesSpielMitKlicks()
{
    // Here the start setting is 3 rather than one of the player constants; the game must still
    // finish after 16 clicks.
    Testtisch tisch(11);
    Anfangen(tisch, 3);
    int klicks = 0;
    // The bound of 40 stops a flow that never advances. Each click plays the first allowed card,
    // the computer answers within the same call, and the invariants must hold before every click.
    while (tisch.t.SpielNr == 1 && klicks < 40) {
        QVERIFY(InvariantenPruefen(tisch.t).empty());
        tisch.ablauf.KartenKlick(tisch.ErlaubteKarte());
        ++klicks;
    }
    QCOMPARE(klicks, 16);
    QCOMPARE(tisch.t.SpielNr, 2);
    // Exactly one interim result, and no program error was reported during the game.
    QCOMPARE(tisch.bildschirm.zwischenabrechnungen.size(), std::size_t(1));
    QCOMPARE(tisch.bildschirm.programmfehler, 0);
    // The match was saved after the game.
    QCOMPARE(*tisch.speicher.Lesen("SpielNr"), std::string("1"));
    QCOMPARE(std::stoi(*tisch.speicher.Lesen("Punkte1")) + std::stoi(*tisch.speicher.Lesen("Punkte2")),
             tisch.t.Gesamtpunkte[1] + tisch.t.Gesamtpunkte[2]);
    QVERIFY(tisch.t.Gesamtpunkte[1] + tisch.t.Gesamtpunkte[2] >= 2);
}

void AblaufTest::stichGewinner_data()
{
    // Cards are given by their name strings, for example "He10"; trumpf is one of the suit
    // constants or GRAND.
    QTest::addColumn<int>("trumpf");
    QTest::addColumn<QString>("erste");
    QTest::addColumn<QString>("zweite");
    QTest::addColumn<int>("gewinner");  // 1 the leader (human), 2 the second card (computer)
    QTest::newRow("hoeher bedient") << KREUZ << "He10" << "HeA" << 2;
    QTest::newRow("niedriger bedient") << KREUZ << "He10" << "HeK" << 1;
    QTest::newRow("abgeworfen") << KREUZ << "He10" << "PiA" << 1;
    QTest::newRow("gestochen") << KREUZ << "HeA" << "Kr7" << 2;
    QTest::newRow("Bube sticht") << PIK << "PiA" << "HeB" << 2;
    QTest::newRow("Trumpf hoeher") << PIK << "PiB" << "KrB" << 2;
    QTest::newRow("Trumpf niedriger") << PIK << "PiB" << "PiA" << 1;
    QTest::newRow("Grand Bube sticht") << GRAND << "HeA" << "KaB" << 2;
    QTest::newRow("Grand Pik verliert") << GRAND << "He7" << "PiA" << 1;
    QTest::newRow("Grand Farbe nicht Trumpf") << GRAND << "Kr7" << "KrA" << 2;
}

void AblaufTest::stichGewinner()
{
    QFETCH(int, trumpf);
    QFETCH(QString, erste);
    QFETCH(QString, zweite);
    QFETCH(int, gewinner);
    const std::string a = erste.toStdString(), b = zweite.toStdString();
    Testtisch tisch;
    // The leader's card goes on the human's top slot 25 and the second card on the computer's top
    // slot 17. The last list gives the trick's cards in playing order. For example, "Grand Pik
    // verliert": Herz 7 is led and Pik Ass is not trump in Grand, so the leader wins with 1.
    tisch.t = Stellung({{25, a, S}, {17, b, S}}, trumpf, COMPUTER, {25, 17});
    QCOMPARE(tisch.ablauf.StichGewinner(), gewinner);
}

void AblaufTest::bedienen()
{
    // Pik game, Pik Ass led: the follower with the Herz jack and no open Pik must play the jack.
    Tischzustand t = Stellung({{17, "PiA", S}, {25, "HeB", O}, {26, "Ka7", O}, {9, "Pi8", V}}, PIK, MENSCH, {17});
    // In a Pik game the Herz jack is trump and so follows the Pik Ass. The Karo 7 is therefore
    // held back by the duty to follow, and the covered Pik 8 on slot 9 does not count.
    QVERIFY(Bedienpflicht(t, 26));
    QVERIFY(!Bedienpflicht(t, 25));
    // The suit held only in a covered card: any open card may go.
    Tischzustand u = Stellung({{17, "HeA", S}, {25, "HeB", O}, {26, "Ka7", O}, {9, "He8", V}}, PIK, MENSCH, {17});
    // The Herz jack is trump, so it does not follow Herz. With Herz only in the covered slot 9,
    // neither open card is bound.
    QVERIFY(KarteErlaubt(u, 26) && KarteErlaubt(u, 25));
    QVERIFY(!KarteErlaubt(u, 9));   // covered
    QVERIFY(!KarteErlaubt(u, 17));  // not his
}

void AblaufTest::bedienHinweis_data()
{
    // kartensatz changes the wording, for example "Rot" and "Unter" with set 2. zufall is the next
    // value the random source returns, and the rows differ in it.
    QTest::addColumn<int>("trumpf");
    QTest::addColumn<QString>("angespielt");
    QTest::addColumn<int>("kartensatz");
    QTest::addColumn<double>("zufall");
    QTest::addColumn<QString>("text");
    QTest::newRow("Herz") << KREUZ << "He10" << 1 << 0.0 << "Du musst Herz bedienen!";
    QTest::newRow("jetzt Rot") << KREUZ << "He10" << 2 << 0.5 << "Du musst jetzt Rot bedienen!";
    QTest::newRow("Trumpf zugeben") << KREUZ << "Kr7" << 1 << 0.9 << "Du musst Trumpf zugeben!\nAuch Buben sind Trumpf!";
    QTest::newRow("Unter") << HERZ << "KaB" << 2 << 0.0 << "Du musst Trumpf bedienen!\nAuch Unter sind Trumpf!";
    QTest::newRow("Grand") << GRAND << "KaB" << 1 << 0.0 << "Du musst Trumpf bedienen!";
}

void AblaufTest::bedienHinweis()
{
    QFETCH(int, trumpf);
    QFETCH(QString, angespielt);
    QFETCH(int, kartensatz);
    QFETCH(double, zufall);
    QFETCH(QString, text);
    const std::string karte = angespielt.toStdString();
    Testtisch tisch;
    // The computer led; the human holds a card that follows (25) and one that does not (26).
    const std::string folgt = trumpf == GRAND ? "PiB" : (karte == "He10" ? "He7" : (trumpf == KREUZ ? "Kr8" : "He8"));
    tisch.t = Stellung({{17, karte, S}, {25, folgt, O}, {26, "Ka8", O}}, trumpf, MENSCH, {17});
    tisch.t.Einst.Kartensatz = static_cast<std::int16_t>(kartensatz);
    tisch.bildschirm.protokollieren = true;
    // Feeds the random source the row's value before the click that draws it.
    tisch.zufall.Vorgeben({zufall});
    // The snapshot lets the checks prove that the refused click moved no card.
    const Tischzustand vorher = tisch.t;
    // Slot 26 may not be played here, so the click must produce exactly one notice. Trump must
    // stay the same and the hint flag must be cleared.
    tisch.ablauf.KartenKlick(26);
    QCOMPARE(tisch.bildschirm.hinweise.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(tisch.bildschirm.hinweise[0]), text);
    QVERIFY(tisch.t.KartenStatus == vorher.KartenStatus);
    QCOMPARE(tisch.t.Trumpf, trumpf);
    QVERIFY(!tisch.t.BedienHinweis);
    // The reminder warns instead of speaking.
    QCOMPARE(tisch.bildschirm.klaenge, std::vector<std::string>{"Fehlbedient"});
}

void AblaufTest::untereKarteErstNachEinsammeln()
{
    // The human leads his top card 25 (on slot 9); the computer answers.
    Testtisch tisch;
    // The human is to act. Each top card lies over a covered card: 25 over 9 for the human, 17
    // over 1 for the computer. Animation is on so that the collect flight reports itself to the
    // hook.
    tisch.t = Stellung({{25, "He10", O}, {9, "Ka7", V}, {17, "HeA", O}, {1, "Pi7", V}, {26, "Kr8", O}}, KREUZ, MENSCH);
    tisch.t.Einst.Animation = true;
    Status waehrendEinsammeln = Status::Offen;
    // Records slot 9 during the collect flight. It must still be covered then and open afterwards,
    // so the lower card turns up only once the trick is gone.
    tisch.bildschirm.waehrend = [&](const std::string& wo) {
        if (wo == "Einsammelflug")
            waehrendEinsammeln = tisch.t.KartenStatus[9];
    };
    tisch.ablauf.KartenKlick(25);
    QCOMPARE(waehrendEinsammeln, Status::Verdeckt);
    QCOMPARE(tisch.t.KartenStatus[9], Status::Offen);
    // One complete trick, which also enables the last-trick command.
    QCOMPARE(tisch.t.StichNr, 1);
    QVERIFY(tisch.ablauf.BefehlIstAktiv(Befehl::LetzterStich));
}

void AblaufTest::tippenImmerProfi()
{
    // Strength is lowered after the start. The VorEntscheidung hook reads it at the moment of the
    // decision: Tippen must decide at 2 and then restore 1.
    Testtisch tisch(3);
    Anfangen(tisch, MENSCH);
    tisch.t.Einst.Staerke = 1;
    int staerkeBeimZug = 0;
    tisch.ablauf.VorEntscheidung = [&] { staerkeBeimZug = tisch.t.Einst.Staerke; };
    // The status copy proves the suggestion played nothing.
    const auto status = tisch.t.KartenStatus;
    tisch.ablauf.Tippen();
    QCOMPARE(staerkeBeimZug, 2);
    QCOMPARE(tisch.t.Einst.Staerke, 1);
    QVERIFY(!tisch.t.TippModus);
    QVERIFY(tisch.t.KartenStatus == status);  // nothing played
    QVERIFY(tisch.bildschirm.fokusRahmen);
    // A suggested top card frames the stack of that card.
    QVERIFY(tisch.bildschirm.fokusStapel >= 9 && tisch.bildschirm.fokusStapel <= 16);
    QVERIFY(tisch.ablauf.BefehlIstAktiv(Befehl::Tip));
}

void AblaufTest::letzterStichVorErstemStich()
{
    // Before any trick is complete, the last-trick command only shows a message.
    Testtisch tisch;
    Anfangen(tisch, MENSCH);
    tisch.ablauf.LetzterStichBefehl();
    QCOMPARE(tisch.bildschirm.meldungen, std::vector<std::string>{"Es wurde noch kein kompletter Stich gespielt"});
}

void AblaufTest::automatikBisSpielende()
{
    // With the human to act, one toggle plays both sides through the rest of the game within the
    // call. Auto-play then switches itself off with no pending driver, and the Auto symbol is
    // ready again with Stop off.
    Testtisch tisch(21);
    Anfangen(tisch, MENSCH);
    tisch.ablauf.AutomatikUmschalten();
    // The computer played both sides to the end; the next game waits for the human.
    QCOMPARE(tisch.t.SpielNr, 2);
    QCOMPARE(tisch.bildschirm.zwischenabrechnungen.size(), std::size_t(1));
    QVERIFY(!tisch.t.AutomatischSpielen);
    QVERIFY(!tisch.t.TreiberNachholen);
    QCOMPARE(tisch.t.AmZug, MENSCH);
    QVERIFY(tisch.bildschirm.symbolAktiv[Knopf::Auto] && !tisch.bildschirm.symbolAktiv[Knopf::Stop]);
}

void AblaufTest::beschaeftigtSperrtBefehle()
{
    // Commands that arrive between the flights of the deal do nothing.
    Testtisch tisch(9, true);
    // Anfang is set directly rather than through Anfangen, because the hook must be installed
    // before the deal starts.
    tisch.t.Einst.Anfang = MENSCH;
    int gesendet = 0;
    // Acts only on flights while the flow is busy. Each time it clicks every human top slot and
    // sends new match, shorten and tip.
    tisch.bildschirm.waehrend = [&](const std::string& wo) {
        if (wo != "Flug" || !tisch.t.Beschaeftigt)
            return;
        ++gesendet;
        for (int slot = 25; slot <= 32; ++slot)
            tisch.ablauf.KartenKlick(slot);
        tisch.ablauf.NeuePartie();
        tisch.ablauf.SpielAbkuerzen();
        tisch.ablauf.Tippen();
    };
    tisch.ablauf.StartwahlAusfuehren(1);
    // At least one attempt per dealt card. No question was asked, no card reached the trick, and
    // all 16 top cards are still open.
    QVERIFY(gesendet >= 32);
    QVERIFY(tisch.bildschirm.fragen.empty());
    QCOMPARE(tisch.t.SpielNr, 1);
    QCOMPARE(tisch.t.KartenImStich, 0);
    for (int slot = 17; slot <= 32; ++slot)
        QCOMPARE(tisch.t.KartenStatus[slot], Status::Offen);
}

void AblaufTest::automatikWaehrendFlug()
{
    // Auto-play switched on while the human's own card flies: the driver waits
    // until the card has landed, and a second toggle is ignored meanwhile.
    Testtisch tisch(13, true);
    // protokollieren is on so the flow records its lines while the test runs.
    tisch.bildschirm.protokollieren = true;
    Anfangen(tisch, MENSCH);
    bool umgeschaltet = false;
    int gespielt = 0;
    // Called before each card is played, including the computer's, to count them and check that
    // each is legal.
    tisch.ablauf.VorKarteSpielen = [&](int slot) {
        ++gespielt;
        QVERIFY2(KarteErlaubt(tisch.t, slot), "illegal card");
        QVERIFY(InvariantenPruefen(tisch.t).empty());
    };
    // On the first flight of the human's card, the first toggle must set both AutomatischSpielen
    // and TreiberNachholen and disable new game and giving up. The second toggle in the same
    // flight must leave auto-play on.
    tisch.bildschirm.waehrend = [&](const std::string& wo) {
        if (wo == "Spielkartenflug" && !umgeschaltet) {
            umgeschaltet = true;
            tisch.ablauf.AutomatikUmschalten();
            QVERIFY(tisch.t.AutomatischSpielen && tisch.t.TreiberNachholen);
            QVERIFY(!tisch.ablauf.BefehlIstAktiv(Befehl::NeuesSpiel));
            QVERIFY(!tisch.ablauf.BefehlIstAktiv(Befehl::Aufgabe));
            QCOMPARE(gespielt, 1);  // nothing else played from inside the flight
            tisch.ablauf.AutomatikUmschalten();
            QVERIFY(tisch.t.AutomatischSpielen);
        }
    };
    tisch.ablauf.KartenKlick(tisch.ErlaubteKarte());
    QVERIFY(umgeschaltet);
    // The whole game, plus the lead of the next game when the computer is its Vorhand.
    QCOMPARE(tisch.t.SpielNr, 2);
    // The deferred driver runs once the card has landed and clears TreiberNachholen when it is
    // done.
    QCOMPARE(gespielt, 32 + (tisch.t.Vorhand == COMPUTER ? 1 : 0));
    QVERIFY(!tisch.t.TreiberNachholen);
}

void AblaufTest::eingabeBeimStichabschluss()
{
    // While a collected trick turns up the covered cards, the window runs:
    // a click, a suggestion or the shorten command then must not act.
    Testtisch tisch(1);
    // The computer led the Herz 7. The human's Herz Ass on 25 covers the Karo 9 on 9, and the
    // human also holds 26 and 27 open. The computer holds 18 over 2.
    tisch.t = Stellung({{17, "He7", S}, {25, "HeA", O}, {9, "Ka9", V}, {26, "Kr8", O}, {27, "Pi8", O},
                        {18, "Pi7", O}, {2, "Ka7", V}},
                       KREUZ, MENSCH, {17});
    int gespielt = 0;
    bool gestoert = false;
    tisch.ablauf.VorKarteSpielen = [&](int) { ++gespielt; };
    tisch.bildschirm.waehrend = [&](const std::string& wo) {
        // Fires once, on the first event pass after the trick has been collected: no card in the
        // trick and slot 25 taken. The gestoert flag keeps it from firing again.
        if (wo != "Ereignisse" || tisch.t.KartenImStich != 0 || gestoert || tisch.t.KartenStatus[25] != Status::Genommen)
            return;
        gestoert = true;
        tisch.ablauf.KartenKlick(26);
        tisch.ablauf.KartenKlick(9);
        tisch.ablauf.Tippen();
        tisch.ablauf.SpielAbkuerzen();
        // Only the Herz Ass has gone through VorKarteSpielen, since the Herz 7 was placed in the
        // trick by Stellung.
        QCOMPARE(gespielt, 1);
        QVERIFY(tisch.bildschirm.fragen.empty());
    };
    tisch.ablauf.KartenKlick(25);  // the human takes the trick with the Herz Ass
    QVERIFY(gestoert);
    // The human won and leads next. Slot 9 has turned up, and the clicks on 26 and 9 changed
    // nothing.
    QCOMPARE(tisch.t.StichNr, 1);
    QCOMPARE(tisch.t.KartenImStich, 0);
    QCOMPARE(tisch.t.AmZug, MENSCH);
    QCOMPARE(tisch.t.KartenStatus[26], Status::Offen);
    QCOMPARE(tisch.t.KartenStatus[9], Status::Offen);
    QVERIFY(!tisch.t.Beschaeftigt);
}

void AblaufTest::trumpfwahlOhneWahl()
{
    // A trump dialog that returns without a choice leaves a valid trump.
    Testtisch tisch(3);
    // A trump answer of 0 stands for a dialog closed without a choice; the flow must still end
    // with a trump between 1 and GRAND.
    tisch.bildschirm.trumpfAntworten = {0};
    tisch.t.Einst.Anfang = MENSCH;
    tisch.ablauf.StartwahlAusfuehren(1);
    QVERIFY(tisch.t.Trumpf >= 1 && tisch.t.Trumpf <= GRAND);
    QCOMPARE(tisch.t.AmZug, MENSCH);
}

void AblaufTest::neuePartieFragt()
{
    // Before any card is played, the new-match command asks nothing.
    Testtisch tisch(4);
    Anfangen(tisch, MENSCH);
    QVERIFY(tisch.bildschirm.fragen.empty());  // nothing had happened yet
    tisch.ablauf.KartenKlick(tisch.ErlaubteKarte());
    // After one card the match counts as running, so new match asks first; the queued no keeps
    // everything.
    tisch.bildschirm.frageAntworten.push_back(false);
    tisch.ablauf.NeuePartie();
    QCOMPARE(tisch.bildschirm.fragen, std::vector<std::string>{"Möchtest Du die laufende Partie abbrechen?"});
    QVERIFY(tisch.t.StichNr > 0 || tisch.t.KartenImStich > 0);  // untouched
    // No answer is queued this time, and the checks require the match to restart: game 1, no
    // trick, match status 0.
    tisch.ablauf.NeuePartie();  // yes
    QCOMPARE(tisch.t.SpielNr, 1);
    QCOMPARE(tisch.t.StichNr, 0);
    QCOMPARE(tisch.t.PartieStatus, 0);
}

void AblaufTest::neuePartieNichtVerschachtelt()
{
    // A new-match command reached again while one is being started does nothing,
    // even at a moment when no card is moving.
    Testtisch tisch(4);
    // The hook enters only once, on the first pause of the new-match start. It clears the busy
    // flag around the nested call, so that call must be refused by something other than
    // Beschaeftigt.
    Anfangen(tisch, MENSCH);
    tisch.ablauf.KartenKlick(tisch.ErlaubteKarte());
    int versuche = 0;
    tisch.bildschirm.waehrend = [&](const std::string& wo) {
        if (wo != "Pause" || versuche > 0)
            return;
        ++versuche;
        const bool beschaeftigt = tisch.t.Beschaeftigt;
        tisch.t.Beschaeftigt = false;
        tisch.ablauf.NeuePartie();
        tisch.t.Beschaeftigt = beschaeftigt;
    };
    // The outer call asks the single question that the count below expects.
    tisch.ablauf.NeuePartie();
    QCOMPARE(versuche, 1);
    QCOMPARE(tisch.bildschirm.fragen.size(), std::size_t(1));
    QCOMPARE(tisch.t.SpielNr, 1);
}

void AblaufTest::partieEnde()
{
    // Target 30, totals 28:27, the human wins 2 points: the match ends 30:27.
    Testtisch tisch(6);
    // At 28:27 with a target of 30, winning 2 points ends the match at 30:27. bildTag 1 and no
    // decision button go with this outcome.
    tisch.bildschirm.protokollieren = true;
    Anfangen(tisch, MENSCH);
    tisch.t.Gesamtpunkte[1] = 28;
    tisch.t.Gesamtpunkte[2] = 27;
    Abkuerzen(tisch, 70);
    QCOMPARE(tisch.bildschirm.endabrechnungen.size(), std::size_t(1));
    const Partieabrechnung& e = tisch.bildschirm.endabrechnungen[0];
    QCOMPARE(e.bildTag, 1);
    QCOMPARE(e.titel, std::string("VERO-Tolvarin - Partie beendet"));
    QCOMPARE(e.text, std::string("Gratulation!\nDiese Partie hast Du gewonnen!\nEndstand: 30:27\n\n"
                                 "Das letzte Spiel hattest Du einfach gewonnen!\nDu hast dafür 2 Punkte erhalten.\n"));
    QVERIFY(!e.entscheidungKnopf);
    // The banner runs before the match result.
    QVERIFY(tisch.Zeile("Banner") >= 0 && tisch.Zeile("Banner") < tisch.Zeile("Endergebnis"));
    // The saved keys keep the final state; the new match starts at 0:0 with game 1.
    QCOMPARE(*tisch.speicher.Lesen("Punkte1"), std::string("30"));
    QCOMPARE(*tisch.speicher.Lesen("Punkte2"), std::string("27"));
    QCOMPARE(tisch.t.Gesamtpunkte[1], 0);
    QCOMPARE(tisch.t.Gesamtpunkte[2], 0);
    QCOMPARE(tisch.t.SpielNr, 1);
    // Right after a finished match the new-match command asks nothing.
    tisch.ablauf.NeuePartie();
    // The one recorded question is the shorten question from Abkuerzen.
    QVERIFY(tisch.bildschirm.fragen.size() == 1);  // only the shorten question
}

void AblaufTest::entscheidungsspiel()
{
    // 29:29 and a draw: 30:30 offers a decision game; another draw offers it again.
    Testtisch tisch(8);
    // 60 points for the human is treated here as a draw. From 29:29 this gives 30:30, which offers
    // the decision button with bildTag 2.
    Anfangen(tisch, MENSCH);
    tisch.t.Gesamtpunkte[1] = 29;
    tisch.t.Gesamtpunkte[2] = 29;
    // End answers are used in queue order by the end dialogs; with these, the flow deals game 2
    // and later game 3.
    tisch.bildschirm.endAntworten = {99, 99, 3};
    Abkuerzen(tisch, 60);
    QCOMPARE(tisch.bildschirm.endabrechnungen.size(), std::size_t(1));
    QVERIFY(tisch.bildschirm.endabrechnungen[0].entscheidungKnopf);
    QCOMPARE(tisch.bildschirm.endabrechnungen[0].bildTag, 2);
    QCOMPARE(tisch.t.Gesamtpunkte[1], 30);
    QCOMPARE(tisch.t.SpielNr, 2);
    const int vorhand = tisch.t.Vorhand;
    // Abkuerzen needs the human to act, so the test stops when the computer leads game 2.
    if (tisch.t.AmZug == MENSCH)
        Abkuerzen(tisch, 60);
    else
        QSKIP("the computer is to act");
    QCOMPARE(tisch.bildschirm.endabrechnungen.size(), std::size_t(2));
    QCOMPARE(tisch.t.Gesamtpunkte[1], 31);
    QCOMPARE(tisch.t.Gesamtpunkte[2], 31);
    QCOMPARE(tisch.t.SpielNr, 3);
    // A second draw raises both totals to 31 and deals game 3, with the Vorhand changing hands.
    QCOMPARE(tisch.t.Vorhand, 3 - vorhand);
}

void AblaufTest::fortsetzen_data()
{
    QTest::addColumn<bool>("gespeichert");
    QTest::newRow("gespeicherte Partie") << true;
    QTest::newRow("keine gespeicherte Partie") << false;
}

void AblaufTest::fortsetzen()
{
    QFETCH(bool, gespeichert);
    // Writes the keys a saved match leaves: totals, last game number and its Vorhand.
    Testtisch tisch(2);
    if (gespeichert) {
        tisch.speicher.Schreiben("Punkte1", "10");
        tisch.speicher.Schreiben("Punkte2", "5");
        tisch.speicher.Schreiben("SpielNr", "4");
        tisch.speicher.Schreiben("Vorhand", "1");
    }
    // With saved keys, start choice 3 continues at the next game, here 5 after 4, with the
    // computer as Vorhand. Without them it starts fresh at 0:0 with game 1. Either way it asks
    // nothing and leaves continue mode.
    tisch.ablauf.StartwahlAusfuehren(3);
    QCOMPARE(tisch.t.Gesamtpunkte[1], gespeichert ? 10 : 0);
    QCOMPARE(tisch.t.Gesamtpunkte[2], gespeichert ? 5 : 0);
    QCOMPARE(tisch.t.SpielNr, gespeichert ? 5 : 1);
    QCOMPARE(tisch.t.Vorhand, gespeichert ? COMPUTER : MENSCH);
    QVERIFY(!tisch.t.FortsetzenModus);
    QVERIFY(tisch.bildschirm.fragen.empty());
}

void AblaufTest::abkuerzenFrage_data()
{
    // In these rows the word abkürzen appears only where h exceeds c; otherwise the question says
    // aufgeben.
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("c");
    QTest::addColumn<QString>("frage");
    QTest::newRow("0:0") << 0 << 0 << "Möchtest Du das laufende Spiel wirklich jetzt schon aufgeben?";
    QTest::newRow("75:20") << 75 << 20 << "Möchtest Du das laufende Spiel wirklich jetzt schon abkürzen?";
    QTest::newRow("75:40") << 75 << 40 << "Möchtest Du das laufende Spiel wirklich abkürzen?";
    QTest::newRow("30:95") << 30 << 95 << "Möchtest Du das laufende Spiel wirklich aufgeben?";
    QTest::newRow("30:89") << 30 << 89 << "Möchtest Du das laufende Spiel wirklich jetzt schon aufgeben?";
    QTest::newRow("60:61") << 60 << 61 << "Möchtest Du das laufende Spiel wirklich aufgeben?";
    QTest::newRow("95:0") << 95 << 0 << "Möchtest Du das laufende Spiel wirklich jetzt schon abkürzen?";
}

void AblaufTest::abkuerzenFrage()
{
    QFETCH(int, h);
    QFETCH(int, c);
    QFETCH(QString, frage);
    Testtisch tisch;
    Anfangen(tisch, MENSCH);
    // Both point counts are set directly before asking.
    tisch.t.StichAugen[1] = static_cast<std::int16_t>(h);
    tisch.t.StichAugen[2] = static_cast<std::int16_t>(c);
    tisch.bildschirm.frageAntworten.push_back(false);
    tisch.ablauf.SpielAbkuerzen();
    // at(0) requires that a question was recorded even though the answer is no.
    QCOMPARE(QString::fromStdString(tisch.bildschirm.fragen.at(0)), frage);
    // After no, the trick number and the computer's points are unchanged.
    QCOMPARE(tisch.t.StichNr, 0);  // No leaves the game untouched
    QCOMPARE(tisch.t.StichAugen[2], c);
}

void AblaufTest::abkuerzenVorErstemStich()
{
    // Shortening at 0 points: the computer wins Schwarz; no last trick to show.
    Testtisch tisch;
    Anfangen(tisch, MENSCH);
    Abkuerzen(tisch, 0);
    const Zwischenabrechnung& a = tisch.bildschirm.zwischenabrechnungen.at(0);
    QVERIFY(!a.letzterStichKnopf);
    QVERIFY(a.text.rfind("Du hast SCHWARZ verloren!\n\nComputer erhält 4 Punkte.\n", 0) == 0);
    QCOMPARE(tisch.t.StichNrBeiAbbruch, 16);
    QCOMPARE(tisch.t.Gesamtpunkte[2], 4);
    // Made Schwarz, the human hears no spoken "Schneider".
    QVERIFY(std::find(tisch.bildschirm.klaenge.begin(), tisch.bildschirm.klaenge.end(), "Schneider!") ==
            tisch.bildschirm.klaenge.end());
}

void AblaufTest::zwischenabrechnung()
{
    // After the first click the loop keeps clicking until the human is to act again, then shortens
    // with 70.
    Testtisch tisch;
    Anfangen(tisch, MENSCH);
    tisch.ablauf.KartenKlick(tisch.ErlaubteKarte());
    while (tisch.t.AmZug != MENSCH)
        tisch.ablauf.KartenKlick(tisch.ErlaubteKarte());
    Abkuerzen(tisch, 70);
    const Zwischenabrechnung& a = tisch.bildschirm.zwischenabrechnungen.at(0);
    // A single win is worth 2 points, giving 2:0 against a target of 30. It shows figure 2 and
    // plays "Ding2".
    QCOMPARE(a.text, std::string("Du hast einfach gewonnen!\n\nDu erhältst 2 Punkte.\n\nNeuer Zwischenstand: 2:0\n\n"
                                 "Partie endet bei 30 Punkten."));
    QCOMPARE(a.figur, 2);
    QVERIFY(std::find(tisch.bildschirm.klaenge.begin(), tisch.bildschirm.klaenge.end(), "Ding2") !=
            tisch.bildschirm.klaenge.end());
    // The next game goes to the computer: its result shows no figure and beeps.
    QCOMPARE(tisch.t.Vorhand, COMPUTER);
    // Protocol recording starts only now, so the "Piep" found below belongs to the second result.
    tisch.bildschirm.protokollieren = true;
    Abkuerzen(tisch, 70);
    QCOMPARE(tisch.bildschirm.zwischenabrechnungen.at(1).figur, 0);
    QVERIFY(tisch.Zeile("Piep") >= 0);
}

void AblaufTest::beendenAusEndabrechnung()
{
    // The computer stands at 29, so a lost game ends the match. With the queued end answer, the
    // checks require the program to quit instead of dealing a new game.
    Testtisch tisch;
    Anfangen(tisch, MENSCH);
    tisch.t.Gesamtpunkte[2] = 29;
    tisch.bildschirm.endAntworten = {2};
    Abkuerzen(tisch, 10);
    QVERIFY(tisch.bildschirm.beendet);
    QVERIFY(tisch.ablauf.BeendenBestaetigt);
    QCOMPARE(tisch.t.SpielNr, 1);  // no new game was dealt
}

// QTEST_GUILESS_MAIN runs every slot under a QCoreApplication without a window. The .moc include
// supplies the meta-object code for the Q_OBJECT class declared in this .cpp file.
QTEST_GUILESS_MAIN(AblaufTest)
#include "tst_ablauf.moc"
