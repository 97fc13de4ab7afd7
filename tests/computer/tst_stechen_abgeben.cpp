// Trumping or discarding, and the discard choice. Every position is small: the
// listed slots hold the named cards, every other card is already taken. The
// computer (AmZug 2) answers a side-suit lead it cannot follow, or gives a card.
#include "Stellungsbau.h"

#include <QtTest>

// Registering Tischzustand lets whole positions travel through QTest data columns and QFETCH; the
// type must therefore be copyable and default-constructible.
Q_DECLARE_METATYPE(Tischzustand)

namespace {

// The position is taken by value, so the row's copy gets the new StichNr and the original stays
// untouched. StichNr counts finished tricks, so 14 means the fifteenth trick is being played and
// 13 the fourteenth.
Tischzustand Stich(Tischzustand t, int stichNr)
{
    t.StichNr = static_cast<std::int16_t>(stichNr);
    return t;
}

// Returns a copy with only the strength setting changed, for rows that compare player levels on
// the same cards.
Tischzustand Staerke(Tischzustand t, int staerke)
{
    t.Einst.Staerke = static_cast<std::int16_t>(staerke);
    return t;
}

// Trick points of the human, who is the opponent in every position here.
Tischzustand GegnerAugen(Tischzustand t, int augen)
{
    // Only the human's total changes; the computer's trick points keep whatever Stellung set.
    t.StichAugen[MENSCH] = static_cast<std::int16_t>(augen);
    return t;
}

// Runs a rule over the position and checks that every card is back as it was
// (a rule may mark cards as taken only for a moment).
template <typename Regel>
auto Anwenden(const Tischzustand& stellung, Regel&& regel)
{
    // Pruefstand holds its own copy of the position together with the player and the fault log, so
    // the data row is never changed by the rule.
    Pruefstand p(stellung);
    // The snapshot is taken before the rule runs, so the later comparison catches any card whose
    // status the rule changed and did not restore.
    const auto vorher = p.tisch.KartenStatus;
    const auto ergebnis = regel(p.spieler);
    // QVERIFY returns from the function it sits in, and Anwenden must return a value, so the check
    // runs inside a void lambda. On failure the test is still marked failed, and the result is
    // returned as usual.
    [&] { QVERIFY2(p.tisch.KartenStatus == vorher, "a card was left marked as taken"); }();
    return ergebnis;
}

// Every card-choosing rule returns a slot number, and rows expecting no card use 0, so most data
// functions share these two columns.
void Spalten()
{
    QTest::addColumn<Tischzustand>("stellung");
    QTest::addColumn<int>("erwartet");
}

}  // namespace

// Each _data and test pair runs one Computerspieler rule through Anwenden on tiny positions. The
// computer holds slots 1 to 8 and 17 to 24, the human 9 to 16 and 25 to 32, and slot n + 16 lies
// on slot n.
class StechenAbgebenTest : public QObject {
    Q_OBJECT

private slots:
    // --- Trumping or discarding ------------------------------------------------

    void endspielStechen_data()
    {
        // In these rows slot 1 is our trump Ass, so 1 means we trump and 2, the Karo 7, means we
        // throw off.
        Spalten();
        // One trump each, no covered card: ours (Ass) catches his 10 in the last trick
        // when his is worth at least the led card; otherwise we trump now.
        QTest::newRow("Stich 15, sein Trumpf wertvoller: abwerfen")
            << Stich(Stellung({{1, "HeA", O}, {2, "Ka7", O}, {9, "He10", O}, {10, "PiD", S}}, HERZ, COMPUTER, {10}), 14)
            << 2;
        // The led Pik Ass outweighs his Herz 10, so the rule trumps at once with slot 1 instead of
        // waiting to catch the 10.
        QTest::newRow("Stich 15, Anspielter wertvoller: stechen")
            << Stich(Stellung({{1, "HeA", O}, {2, "Ka7", O}, {9, "He10", O}, {10, "PiA", S}}, HERZ, COMPUTER, {10}), 14)
            << 1;
        // Fourteenth trick: each side has one more card (our Karo 8, his Kreuz 9), and with the
        // led Dame worth less than his 10 we still throw the Karo 7.
        QTest::newRow("Stich 14, sein Trumpf wertvoller: abwerfen")
            << Stich(Stellung({{1, "HeA", O}, {2, "Ka7", O}, {3, "Ka8", O}, {9, "He10", O}, {11, "Kr9", O},
                               {10, "PiD", S}},
                              HERZ, COMPUTER, {10}),
                     13)
            << 2;
        // The only change from the row above is the led card, now the Pik Ass; neither his 10 nor
        // his Kreuz 9 outweighs it, so we trump.
        QTest::newRow("Stich 14, nichts beim Gegner wertvoller: stechen")
            << Stich(Stellung({{1, "HeA", O}, {2, "Ka7", O}, {3, "Ka8", O}, {9, "He10", O}, {11, "Kr9", O},
                               {10, "PiA", S}},
                              HERZ, COMPUTER, {10}),
                     13)
            << 1;
        // His Kreuz Ass on slot 11 is worth exactly as much as the led Pik Ass, yet the row
        // expects the throw, so a side card of equal worth is already enough.
        QTest::newRow("Stich 14, seine untere Beikarte wertvoller: abwerfen")
            << Stich(Stellung({{1, "HeA", O}, {2, "Ka7", O}, {3, "Ka8", O}, {9, "He10", O}, {11, "KrA", O},
                               {10, "PiA", S}},
                              HERZ, COMPUTER, {10}),
                     13)
            << 2;
        // Whatever is given away here beats his last card of its suit.
        QTest::newRow("Stich 14, Abwurf wuerde seine Farbe schlagen")
            << Stich(Stellung({{1, "HeA", O}, {2, "KrD", O}, {3, "KrK", O}, {9, "He10", O}, {11, "Kr9", O},
                               {10, "PiD", S}},
                              HERZ, COMPUTER, {10}),
                     13)
            << 0;
        // With StichNr 12 (the thirteenth trick) the same cards give 0; only StichNr 13 and 14
        // make the rule act.
        QTest::newRow("Stich 13: keine Karte")
            << Stich(Stellung({{1, "HeA", O}, {2, "Ka7", O}, {9, "He10", O}, {10, "PiD", S}}, HERZ, COMPUTER, {10}), 12)
            << 0;
        // His Herz Ass ranks over our Herz 10, so ours cannot catch his trump later and the rule
        // gives no card.
        QTest::newRow("sein Trumpf hoeher")
            << Stich(Stellung({{1, "He10", O}, {2, "Ka7", O}, {9, "HeA", O}, {10, "PiD", S}}, HERZ, COMPUTER, {10}), 14)
            << 0;
        // One covered card (slot 4) is enough to make the rule stand aside; every case it decides
        // has all cards open.
        QTest::newRow("noch eine Karte verdeckt")
            << Stich(Stellung({{1, "HeA", O}, {2, "Ka7", O}, {9, "He10", O}, {10, "PiD", S}, {4, "Pi7", V}}, HERZ,
                              COMPUTER, {10}),
                     14)
            << 0;
        // Our only trump against none: his rank sum in Kreuz (the 9: 4) less the led
        // points must exceed the led points for us to throw.
        QTest::newRow("einziger Trumpf, Sieben angespielt: abwerfen")
            << Stellung({{1, "He7", O}, {2, "Ka7", O}, {3, "Ka8", O}, {4, "Ka9", O}, {9, "KaK", O}, {11, "KaA", O},
                         {12, "Kr9", O}, {10, "Pi7", S}},
                        HERZ, COMPUTER, {10})
            << 2;
        // The led Dame is worth 3, so 4 - 3 = 1 is not above 3 and we trump; with the Sieben led,
        // worth 0, 4 - 0 = 4 was above 0 and we threw off.
        QTest::newRow("einziger Trumpf, Dame angespielt: stechen")
            << Stellung({{1, "He7", O}, {2, "Ka7", O}, {3, "Ka8", O}, {4, "Ka9", O}, {9, "KaK", O}, {11, "KaA", O},
                         {12, "Kr9", O}, {10, "PiD", S}},
                        HERZ, COMPUTER, {10})
            << 1;
        // His Kreuz 8 and 9 sum to 6: 6 - 3 is not above 3, so we trump.
        QTest::newRow("einziger Trumpf, Grenzfall: stechen")
            << Stellung({{1, "He7", O}, {2, "Ka7", O}, {3, "Ka8", O}, {4, "Ka9", O}, {5, "KaD", O}, {9, "KaK", O},
                         {11, "KaA", O}, {12, "Kr8", O}, {13, "Kr9", O}, {10, "PiD", S}},
                        HERZ, COMPUTER, {10})
            << 1;
        // Compared with the Sieben row, the Karo Ass now lies on our slot 4 and his slot 11 holds
        // the Karo 10; with that the rule returns 0.
        QTest::newRow("einziger Trumpf, in einer Farbe staerker")
            << Stellung({{1, "He7", O}, {2, "Ka7", O}, {3, "Ka8", O}, {4, "KaA", O}, {9, "KaK", O}, {11, "Ka10", O},
                         {12, "Kr9", O}, {10, "Pi7", S}},
                        HERZ, COMPUTER, {10})
            << 0;
    }

    // Each row's expected slot must match EndspielStechen, and Anwenden also requires every
    // temporary taken mark to be undone.
    void endspielStechen()
    {
        QFETCH(Tischzustand, stellung);
        QFETCH(int, erwartet);
        QCOMPARE(Anwenden(stellung, [](Computerspieler& s) { return s.EndspielStechen(); }), erwartet);
    }

    // LetztenTrumpfStechen rows: our Kreuz 7 on slot 1 is our last trump, and the Herz 10 led from
    // slot 10 is the card to win.
    void letztenTrumpfStechen_data()
    {
        Spalten();
        // We hold one trump and a Karo, he holds only a Pik: no suit in common, so trumping with
        // slot 1 is expected.
        QTest::newRow("letzter Trumpf, keine gemeinsame Farbe")
            << Stellung({{1, "Kr7", O}, {2, "Ka8", O}, {9, "Pi9", O}, {10, "He10", S}}, KREUZ, COMPUTER, {10}) << 1;
        // Adding our Pik 7 gives us a suit he also holds, and the rule then gives no card.
        QTest::newRow("beide halten Pik")
            << Stellung({{1, "Kr7", O}, {2, "Ka8", O}, {3, "Pi7", O}, {9, "Pi9", O}, {10, "He10", S}}, KREUZ, COMPUTER,
                        {10})
            << 0;
        // His Kreuz Dame is a trump that could still come in over ours, so the rule returns 0.
        QTest::newRow("noch ein Trumpf beim Gegner")
            << Stellung({{1, "Kr7", O}, {2, "Ka8", O}, {9, "Pi9", O}, {11, "KrD", O}, {10, "He10", S}}, KREUZ,
                        COMPUTER, {10})
            << 0;
        // A covered Karo 9 on slot 4 stops the rule, as in the other end-game rules.
        QTest::newRow("noch eine Karte verdeckt")
            << Stellung({{1, "Kr7", O}, {2, "Ka8", O}, {9, "Pi9", O}, {10, "He10", S}, {4, "Ka9", V}}, KREUZ,
                        COMPUTER, {10})
            << 0;
    }

    // LetztenTrumpfStechen is checked the same way, through Anwenden.
    void letztenTrumpfStechen()
    {
        QFETCH(Tischzustand, stellung);
        QFETCH(int, erwartet);
        QCOMPARE(Anwenden(stellung, [](Computerspieler& s) { return s.LetztenTrumpfStechen(); }), erwartet);
    }

    // OberenTrumpfStechen returns slot 20, our upper Herz 7, when trumping with it uncovers a
    // lower card that wins something; otherwise 0.
    void oberenTrumpfStechen_data()
    {
        Spalten();
        // Our last covered card (slot 4) lies under our upper trump (slot 20) and beats
        // every open card of its suit; turning it up wins his card of that suit.
        QTest::newRow("Ass darunter, er haelt den Koenig")
            << Stellung({{20, "He7", O}, {4, "KaA", V}, {1, "He8", O}, {9, "KaK", O}, {10, "Pi7", S}}, HERZ, COMPUTER,
                        {10})
            << 20;
        // Our hidden Karo 9 would beat his Karo 7, but that card brings no points, so uncovering
        // it gains nothing.
        QTest::newRow("nichts zu gewinnen")
            << Stellung({{20, "He7", O}, {4, "Ka9", V}, {1, "He8", O}, {9, "Ka7", O}, {10, "Pi7", S}}, HERZ, COMPUTER,
                        {10})
            << 0;
        // We also hold the Herz 10 on slot 1 as a trump worth points; the rule then keeps the
        // Sieben and gives 0.
        QTest::newRow("wertvolle Zehn bleibt")
            << Stellung({{20, "He7", O}, {4, "KaK", V}, {1, "He10", O}, {9, "KaD", O}, {10, "Pi7", S}}, HERZ,
                        COMPUTER, {10})
            << 0;
        // Same as the row above but with the Herz 8 on slot 1: with no valuable trump of ours, the
        // upper Sieben trumps and uncovers the König.
        QTest::newRow("ohne wertvollen Trumpf sticht die Sieben")
            << Stellung({{20, "He7", O}, {4, "KaK", V}, {1, "He8", O}, {9, "KaD", O}, {10, "Pi7", S}}, HERZ, COMPUTER,
                        {10})
            << 20;
        // His Karo Ass is above our hidden König, so uncovering it would win nothing.
        QTest::newRow("er haelt die hoehere Karte")
            << Stellung({{20, "He7", O}, {4, "KaK", V}, {1, "He8", O}, {9, "KaA", O}, {10, "Pi7", S}}, HERZ, COMPUTER,
                        {10})
            << 0;
        // He holds a Kreuz 9 and no Karo, so the uncovered Ass has no card of his to catch.
        QTest::newRow("er haelt die Farbe nicht")
            << Stellung({{20, "He7", O}, {4, "KaA", V}, {1, "He8", O}, {9, "Kr9", O}, {10, "Pi7", S}}, HERZ, COMPUTER,
                        {10})
            << 0;
        // Our open Karo Ass already tops his Dame, so the covered König is not needed and the rule
        // gives 0.
        QTest::newRow("wir halten eine hoehere offen")
            << Stellung({{20, "He7", O}, {4, "KaK", V}, {1, "KaA", O}, {9, "KaD", O}, {10, "Pi7", S}}, HERZ, COMPUTER,
                        {10})
            << 0;
        // Slot 12 is on his side, so the covered Ass is not ours to turn up.
        QTest::newRow("die verdeckte Karte ist seine")
            << Stellung({{20, "He7", O}, {12, "KaA", V}, {1, "He8", O}, {9, "KaK", O}, {10, "Pi7", S}}, HERZ,
                        COMPUTER, {10})
            << 0;
        // Slot 20 holds the Karo 8, a side card, so there is no upper trump to play.
        QTest::newRow("kein oberer Trumpf")
            << Stellung({{20, "Ka8", O}, {4, "KaA", V}, {1, "He8", O}, {9, "KaK", O}, {10, "Pi7", S}}, HERZ, COMPUTER,
                        {10})
            << 0;
    }

    // OberenTrumpfStechen must return 20 or 0 as listed.
    void oberenTrumpfStechen()
    {
        QFETCH(Tischzustand, stellung);
        QFETCH(int, erwartet);
        QCOMPARE(Anwenden(stellung, [](Computerspieler& s) { return s.OberenTrumpfStechen(); }), erwartet);
    }

    // WertvollstenTrumpfStechen rows: slot 2 is our Kreuz Ass, our most valuable trump.
    void wertvollstenTrumpfStechen_data()
    {
        Spalten();
        // His Kreuz and Pik jacks both rank over our Kreuz 7 and Ass, so the Ass would be lost
        // anyway and is used now.
        QTest::newRow("zwei Buben ueber unseren zwei Trumpf")
            << Stellung({{1, "Kr7", O}, {2, "KrA", O}, {9, "KrB", O}, {11, "PiB", O}, {10, "He7", S}}, KREUZ, COMPUTER,
                        {10})
            << 2;
        // Only his Kreuz Bube ranks over both our trumps, and his Kreuz 8 does not, so the Ass is
        // kept.
        QTest::newRow("nur ein Bube ueber allen unseren")
            << Stellung({{1, "Kr7", O}, {2, "KrA", O}, {9, "KrB", O}, {11, "Kr8", O}, {10, "He7", S}}, KREUZ, COMPUTER,
                        {10})
            << 0;
        // Our Kreuz Bube heads every trump, so there is no reason to give up the Ass.
        QTest::newRow("unsere Trumpf staerker")
            << Stellung({{1, "KrB", O}, {2, "KrA", O}, {9, "PiB", O}, {11, "HeB", O}, {10, "He7", S}}, KREUZ, COMPUTER,
                        {10})
            << 0;
    }

    void wertvollstenTrumpfStechen()
    {
        QFETCH(Tischzustand, stellung);
        QFETCH(int, erwartet);
        QCOMPARE(Anwenden(stellung, [](Computerspieler& s) { return s.WertvollstenTrumpfStechen(); }), erwartet);
    }

    // FarbeBlankMachen returns the lone side card to throw so that we hold no card of that suit;
    // Kreuz is trump, slots 2 and 3 are our trumps and slot 11 is his.
    void farbeBlankMachen_data()
    {
        Spalten();
        // Our lone Karo 7 (slot 1) against his Karo Ass lying with nothing under it.
        QTest::newRow("Karo blank machen")
            << Stellung({{1, "Ka7", O}, {2, "KrB", O}, {3, "KrA", O}, {9, "KaA", O}, {11, "Kr7", O}, {10, "He7", S}},
                        KREUZ, COMPUTER, {10})
            << 1;
        // His Ass lies on the upper layer over a covered card, and the rule then gives no card.
        QTest::newRow("sein Ass oben")
            << Stellung({{1, "Ka7", O}, {2, "KrB", O}, {3, "KrA", O}, {25, "KaA", O}, {9, "Pi8", V}, {11, "Kr7", O},
                         {10, "He7", S}},
                        KREUZ, COMPUTER, {10})
            << 0;
        // The led Herz Ass is worth as much as his Karo Ass, so trumping now pays as well and the
        // rule stands aside.
        QTest::newRow("Anspielter so viel wert wie sein Ass")
            << Stellung({{1, "Ka7", O}, {2, "KrB", O}, {3, "KrA", O}, {9, "KaA", O}, {11, "Kr7", O}, {10, "HeA", S}},
                        KREUZ, COMPUTER, {10})
            << 0;
        // A covered Karo 9 may still lie on his side, so our Karo cannot be counted bare.
        QTest::newRow("noch eine Karo verdeckt")
            << Stellung({{1, "Ka7", O}, {2, "KrB", O}, {3, "KrA", O}, {9, "KaA", O}, {11, "Kr7", O}, {12, "Ka9", V},
                         {10, "He7", S}},
                        KREUZ, COMPUTER, {10})
            << 0;
        // Our Karo 7 sits on slot 17 over a covered card; the rule only takes lone cards with
        // nothing under them.
        QTest::newRow("unsere Karte oben")
            << Stellung({{17, "Ka7", O}, {1, "Pi8", V}, {2, "KrB", O}, {3, "KrA", O}, {9, "KaA", O}, {11, "Kr7", O},
                         {10, "He7", S}},
                        KREUZ, COMPUTER, {10})
            << 0;
        // We hold one trump against his two, so throwing off here gives nothing.
        QTest::newRow("weniger Trumpf als er")
            << Stellung({{1, "Ka7", O}, {2, "KrB", O}, {9, "KaA", O}, {11, "Kr7", O}, {12, "Kr8", O}, {10, "He7", S}},
                        KREUZ, COMPUTER, {10})
            << 0;
        // His Kreuz Bube ranks over our Ass and 7, and the rule gives 0.
        QTest::newRow("seine Trumpf staerker")
            << Stellung({{1, "Ka7", O}, {2, "KrA", O}, {3, "Kr7", O}, {9, "KaA", O}, {11, "KrB", O}, {10, "He7", S}},
                        KREUZ, COMPUTER, {10})
            << 0;
        // Karo now has two of ours (7 and 8), so it cannot be made bare; Pik has our 7 alone
        // against his Ass, so slot 5 is thrown.
        QTest::newRow("Karo nicht blank, Pik schon")
            << Stellung({{1, "Ka7", O}, {4, "Ka8", O}, {5, "Pi7", O}, {2, "KrB", O}, {3, "KrA", O}, {9, "KaA", O},
                         {12, "PiA", O}, {11, "Kr7", O}, {10, "He7", S}},
                        KREUZ, COMPUTER, {10})
            << 5;
    }

    // FarbeBlankMachen must return the expected slot and leave every card status as it was.
    void farbeBlankMachen()
    {
        QFETCH(Tischzustand, stellung);
        QFETCH(int, erwartet);
        QCOMPARE(Anwenden(stellung, [](Computerspieler& s) { return s.FarbeBlankMachen(); }), erwartet);
    }

    // The bool says whether a low led card is left untrumped; in these rows Kreuz is trump, our
    // Kreuz Ass is on slot 1 and his Kreuz 7 on slot 9.
    void niedrigeKarteNichtStechen_data()
    {
        QTest::addColumn<Tischzustand>("stellung");
        QTest::addColumn<bool>("erwartet");
        // We are stronger in Karo and Kreuz; the Karo 8 is the card thrown instead.
        QTest::newRow("Sieben von unten")
            << Stellung({{1, "KrA", O}, {2, "Ka8", O}, {9, "Kr7", O}, {10, "Pi7", S}}, KREUZ, COMPUTER, {10}) << true;
        // The Pik 9 led counts like the 7: a card of no points is still not worth a trump.
        QTest::newRow("Neun von unten")
            << Stellung({{1, "KrA", O}, {2, "Ka8", O}, {9, "Kr7", O}, {10, "Pi9", S}}, KREUZ, COMPUTER, {10}) << true;
        // The Pik Dame led is worth points, so the rule gives false and the trump is played.
        QTest::newRow("Dame von unten")
            << Stellung({{1, "KrA", O}, {2, "Ka8", O}, {9, "Kr7", O}, {10, "PiD", S}}, KREUZ, COMPUTER, {10}) << false;
        // His Karo Ass makes him stronger in the suit we would throw from, so the throw would cost
        // us and the answer is false.
        QTest::newRow("er ist in Karo staerker")
            << Stellung({{1, "KrA", O}, {2, "Ka8", O}, {9, "Kr7", O}, {11, "KaA", O}, {10, "Pi7", S}}, KREUZ, COMPUTER,
                        {10})
            << false;
        // His bare Karo 10 under our open Karo Ass could be caught, and the rule then answers
        // false.
        QTest::newRow("seine blanke Zehn")
            << Stellung({{1, "KrA", O}, {2, "Ka8", O}, {3, "KaA", O}, {9, "Kr7", O}, {11, "Ka10", O}, {10, "Pi7", S}},
                        KREUZ, COMPUTER, {10})
            << false;
        // The card we would give is now the Karo Dame, which has points, so throwing off is
        // refused.
        QTest::newRow("Abwurf waere eine Dame")
            << Stellung({{1, "KrA", O}, {2, "KaD", O}, {9, "Kr7", O}, {10, "Pi7", S}}, KREUZ, COMPUTER, {10}) << false;
        // Our Karo 8 guards our Karo 10, so giving it would leave the 10 bare.
        QTest::newRow("Abwurf schuetzt eine Zehn")
            << Stellung({{1, "KrA", O}, {2, "Ka8", O}, {3, "Ka10", O}, {9, "Kr7", O}, {10, "Pi7", S}}, KREUZ, COMPUTER,
                        {10})
            << false;
        // From the upper layer the strength test gives way to who holds the top card.
        QTest::newRow("von oben, er in Karo staerker")
            << Stellung({{1, "KrA", O}, {2, "Ka8", O}, {9, "Kr7", O}, {11, "KaA", O}, {26, "Pi7", S}, {10, "Pi8", V}},
                        KREUZ, COMPUTER, {26})
            << true;
        // The higher Karo, the Ass, is covered on his slot 12, and the upper-layer test then
        // answers false.
        QTest::newRow("von oben, hoehere Karo verdeckt")
            << Stellung({{1, "KrA", O}, {2, "Ka8", O}, {9, "Kr7", O}, {12, "KaA", V}, {26, "Pi7", S}, {10, "Pi8", V}},
                        KREUZ, COMPUTER, {26})
            << false;
        // His bare Herz 10 under our Ass while a Herz card is still hidden.
        QTest::newRow("von oben, blanke Zehn, er hat zwei verdeckte")
            << Stellung({{1, "KrA", O}, {2, "Ka8", O}, {3, "HeA", O}, {9, "Kr7", O}, {11, "He10", O}, {12, "He9", V},
                         {26, "Pi7", S}, {10, "Pi8", V}},
                        KREUZ, COMPUTER, {26})
            << false;
        // The covered Herz 9 is now on slot 4, our side, so he has just the one covered card under
        // the led card and the answer turns to true.
        QTest::newRow("von oben, blanke Zehn, er hat nur die eine verdeckte")
            << Stellung({{1, "KrA", O}, {2, "Ka8", O}, {3, "HeA", O}, {9, "Kr7", O}, {11, "He10", O}, {4, "He9", V},
                         {26, "Pi7", S}, {10, "Pi8", V}},
                        KREUZ, COMPUTER, {26})
            << true;
    }

    // NiedrigeKarteNichtStechen is compared as a bool.
    void niedrigeKarteNichtStechen()
    {
        QFETCH(Tischzustand, stellung);
        QFETCH(bool, erwartet);
        QCOMPARE(Anwenden(stellung, [](Computerspieler& s) { return s.NiedrigeKarteNichtStechen(); }), erwartet);
    }

    // StechenAufschieben rows trump later instead of now; slot 26 is his led upper card and slot
    // 10 the covered card under it.
    void stechenAufschieben_data()
    {
        QTest::addColumn<Tischzustand>("stellung");
        QTest::addColumn<bool>("erwartet");
        // Fourteenth trick: our Kreuz Ass lies on a covered card, his Kreuz 7 is his last trump.
        QTest::newRow("aufschieben")
            << Stich(Stellung({{17, "KrA", O}, {1, "Ka7", V}, {2, "He8", O}, {11, "Kr7", O}, {26, "PiD", S},
                               {10, "He9", V}},
                              KREUZ, COMPUTER, {26}),
                     13)
            << true;
        // With StichNr 12 the same cards give false; the delay is only checked for the fourteenth
        // trick.
        QTest::newRow("nicht im vierzehnten Stich")
            << Stich(Stellung({{17, "KrA", O}, {1, "Ka7", V}, {2, "He8", O}, {11, "Kr7", O}, {26, "PiD", S},
                               {10, "He9", V}},
                              KREUZ, COMPUTER, {26}),
                     12)
            << false;
        // The Dame is led from his lower slot 10, so nothing of his is left covered and waiting
        // gains nothing.
        QTest::newRow("er hat nichts Verdecktes")
            << Stich(Stellung({{17, "KrA", O}, {1, "Ka7", V}, {2, "He8", O}, {11, "Kr7", O}, {10, "PiD", S}}, KREUZ,
                              COMPUTER, {10}),
                     13)
            << false;
        // Our covered card is the Kreuz 8, a trump, and the delay is refused.
        QTest::newRow("ein Trumpf verdeckt")
            << Stich(Stellung({{17, "KrA", O}, {1, "Kr8", V}, {2, "He8", O}, {11, "Kr7", O}, {26, "PiD", S},
                               {10, "He9", V}},
                              KREUZ, COMPUTER, {26}),
                     13)
            << false;
        // Our Kreuz Ass now lies on the lower slot 3, so it does not cover a card of ours.
        QTest::newRow("unser Trumpf unten")
            << Stich(Stellung({{3, "KrA", O}, {1, "Ka7", V}, {17, "He8", O}, {11, "Kr7", O}, {26, "PiD", S},
                               {10, "He9", V}},
                              KREUZ, COMPUTER, {26}),
                     13)
            << false;
        // His Kreuz Bube ranks over our Ass, so waiting would not win his last trump.
        QTest::newRow("sein Trumpf hoeher")
            << Stich(Stellung({{17, "KrA", O}, {1, "Ka7", V}, {2, "He8", O}, {11, "KrB", O}, {26, "PiD", S},
                               {10, "He9", V}},
                              KREUZ, COMPUTER, {26}),
                     13)
            << false;
        // Both covered cards are Herz (ours on slot 1, his on slot 10), and the rule answers
        // false.
        QTest::newRow("zwei Herz verdeckt")
            << Stich(Stellung({{17, "KrA", O}, {1, "He7", V}, {2, "He8", O}, {11, "Kr7", O}, {26, "PiD", S},
                               {10, "He9", V}},
                              KREUZ, COMPUTER, {26}),
                     13)
            << false;
        // The led Pik Dame lies in the trick and counts beside the open cards.
        QTest::newRow("zwei Pik verdeckt")
            << Stich(Stellung({{17, "KrA", O}, {1, "Pi7", V}, {2, "He8", O}, {11, "Kr7", O}, {26, "PiD", S},
                               {10, "Pi8", V}},
                              KREUZ, COMPUTER, {26}),
                     13)
            << false;
    }

    // StechenAufschieben is compared as a bool.
    void stechenAufschieben()
    {
        QFETCH(Tischzustand, stellung);
        QFETCH(bool, erwartet);
        QCOMPARE(Anwenden(stellung, [](Computerspieler& s) { return s.StechenAufschieben(); }), erwartet);
    }

    // StechkarteWaehlen returns the slot to trump with. Herz is trump, slot 1 holds our highest
    // trump and slot 10 or 26 the led card.
    void stechkarteWaehlen_data()
    {
        Spalten();
        // We hold the top trump, he holds none: the Ass leads our trumps; at strength 2
        // the König is kept when it beats all his trumps, unless the Dame touches it.
        QTest::newRow("hoechster Trumpf, Dame beruehrt Koenig")
            << Stellung({{1, "HeA", O}, {2, "HeK", O}, {3, "HeD", O}, {25, "Ka7", O}, {9, "He10", V}, {10, "Pi7", S}},
                        HERZ, COMPUTER, {10})
            << 1;
        // The same cards at strength 1 give slot 2, the König, instead of the Ass from the row
        // above.
        QTest::newRow("hoechster Trumpf, Einsteiger gibt den Koenig")
            << Staerke(Stellung({{1, "HeA", O}, {2, "HeK", O}, {3, "HeD", O}, {25, "Ka7", O}, {9, "He10", V},
                                 {10, "Pi7", S}},
                                HERZ, COMPUTER, {10}),
                       1)
            << 2;
        // With the Herz 9 on slot 3 and his Dame covered, the König still beats all his trumps and
        // is kept, and the 9 trumps.
        QTest::newRow("hoechster Trumpf, Profi behaelt den Koenig")
            << Stellung({{1, "HeA", O}, {2, "HeK", O}, {3, "He9", O}, {25, "Ka7", O}, {9, "He10", V}, {12, "HeD", V},
                         {10, "Pi7", S}},
                        HERZ, COMPUTER, {10})
            << 3;
        // Our Herz 10 lies directly under the Ass in rank, and the Ass on slot 1 is still chosen.
        QTest::newRow("hoechster Trumpf, Zehn unter dem Ass")
            << Stellung({{1, "HeA", O}, {2, "He10", O}, {3, "He7", O}, {25, "Ka7", O}, {10, "Pi7", S}}, HERZ,
                        COMPUTER, {10})
            << 1;
        // He holds the Kreuz jack: our Herz jack is kept only with three open cards.
        QTest::newRow("sein Bube hoeher, nur Trumpf offen")
            << Stellung({{1, "HeB", O}, {2, "He7", O}, {3, "He8", O}, {9, "KrB", O}, {10, "Pi7", S}}, HERZ, COMPUTER,
                        {10})
            << 1;
        // Adding a Karo 7 on slot 4, our fourth open card, keeps the jack and trumps with the Herz
        // 7 on slot 2.
        QTest::newRow("sein Bube hoeher, mit Beikarte")
            << Stellung({{1, "HeB", O}, {2, "He7", O}, {3, "He8", O}, {4, "Ka7", O}, {9, "KrB", O}, {10, "Pi7", S}},
                        HERZ, COMPUTER, {10})
            << 2;
        // The Kreuz Bube is covered on his slot 12 and our slot 4 is covered too; with the top
        // trump unknown, the Sieben trumps.
        QTest::newRow("hoechster Trumpf unbekannt")
            << Stellung({{1, "HeB", O}, {2, "He7", O}, {3, "He8", O}, {4, "Ka9", V}, {12, "KrB", V}, {10, "Pi7", S}},
                        HERZ, COMPUTER, {10})
            << 2;
        // Slot 12 is the only covered card, and the rule now gives our jack.
        QTest::newRow("hoechster Trumpf sicher bei ihm verdeckt")
            << Stellung({{1, "HeB", O}, {2, "He7", O}, {3, "He8", O}, {12, "KrB", V}, {10, "Pi7", S}}, HERZ, COMPUTER,
                        {10})
            << 1;
        // One trump more than he has, our most valuable one (the Dame) has nothing under it
        // and we would otherwise throw a 10: trump from the upper layer.
        QTest::newRow("Zehn waere der Abwurf: oberer Trumpf")
            << Stellung({{2, "HeD", O}, {17, "He7", O}, {1, "Pi7", V}, {3, "Ka10", O}, {11, "HeK", O}, {26, "Kr7", S},
                         {10, "KaA", V}},
                        HERZ, COMPUTER, {26})
            << 17;
        // Here the would-be throw is the Karo 7, worth nothing, so we trump from below with the
        // Dame on slot 2.
        QTest::newRow("Sieben waere der Abwurf")
            << Stellung({{2, "HeD", O}, {17, "He7", O}, {1, "Pi7", V}, {3, "Ka7", O}, {11, "HeK", O}, {26, "Kr7", S},
                         {10, "KaA", V}},
                        HERZ, COMPUTER, {26})
            << 2;
        // The upper-layer trump is our top trump and ours are the stronger: no swap.
        QTest::newRow("oberer Trumpf ist unser hoechster")
            << Stellung({{17, "KaB", O}, {1, "Pi7", V}, {2, "HeD", O}, {3, "He7", O}, {4, "Ka10", O}, {11, "HeA", O},
                         {12, "He10", O}, {26, "Kr7", S}, {10, "KaA", V}},
                        HERZ, COMPUTER, {26})
            << 2;
        // Fourteenth trick with the weaker trumps: the upper-layer trump goes.
        QTest::newRow("Stich 14, alle Trumpf offen")
            << Stich(Stellung({{17, "KaB", O}, {1, "Ka7", V}, {2, "He10", O}, {9, "KrB", O}, {26, "Pi7", S},
                               {10, "Ka8", V}},
                              HERZ, COMPUTER, {26}),
                     13)
            << 17;
        // The same cards one trick earlier (StichNr 12) keep the upper trump and play the 10 on
        // slot 2.
        QTest::newRow("Stich 13, alle Trumpf offen")
            << Stich(Stellung({{17, "KaB", O}, {1, "Ka7", V}, {2, "He10", O}, {9, "KrB", O}, {26, "Pi7", S},
                               {10, "Ka8", V}},
                              HERZ, COMPUTER, {26}),
                     12)
            << 2;
        // His covered card under the led one is the Herz 9, a lower trump, and the upper jack
        // still goes.
        QTest::newRow("Stich 14, sein verdeckter Trumpf niedriger")
            << Stich(Stellung({{17, "KaB", O}, {1, "Ka7", V}, {2, "He10", O}, {9, "KrB", O}, {26, "Pi7", S},
                               {10, "He9", V}},
                              HERZ, COMPUTER, {26}),
                     13)
            << 17;
        // The covered trump is now ours, under slot 17, and the rule plays the 10 on slot 2
        // instead.
        QTest::newRow("Stich 14, verdeckter Trumpf bei uns")
            << Stich(Stellung({{17, "KaB", O}, {1, "He9", V}, {2, "He10", O}, {9, "KrB", O}, {26, "Pi7", S},
                               {10, "Ka8", V}},
                              HERZ, COMPUTER, {26}),
                     13)
            << 2;
        // Final checks: a safe jack gives way to a trump worth nothing; an endangered one stays.
        QTest::newRow("sicherer Bube weicht der Sieben")
            << Stellung({{1, "KrB", O}, {2, "He7", O}, {10, "Pi7", S}}, HERZ, COMPUTER, {10}) << 2;
        // His Kreuz Bube is covered on slot 12, so our Karo jack is in danger and is played
        // itself.
        QTest::newRow("gefaehrdeter Bube bleibt")
            << Stellung({{1, "KaB", O}, {2, "He7", O}, {4, "Ka9", V}, {12, "KrB", V}, {10, "Pi7", S}}, HERZ, COMPUTER,
                        {10})
            << 1;
    }

    // StechkarteWaehlen must return the expected slot and leave every status unchanged.
    void stechkarteWaehlen()
    {
        QFETCH(Tischzustand, stellung);
        QFETCH(int, erwartet);
        QCOMPARE(Anwenden(stellung, [](Computerspieler& s) { return s.StechkarteWaehlen(); }), erwartet);
    }

    // Depends on TrumpfZiehenLohnt of the lead rules (passes only once they are written):
    // his Karo jack and 10 are worth pulling, so the Ass is kept, and as the next most
    // valuable trump is a jack, the cheapest trump goes.
    void stechkarteWaehlenBehaeltAssZumZiehen()
    {
        const Tischzustand stellung = Stellung({{1, "HeB", O}, {2, "HeA", O}, {3, "He7", O}, {4, "He8", O},
                                                {9, "KaB", O}, {11, "He10", O}, {10, "Pi7", S}},
                                               HERZ, COMPUTER, {10});
        // Slot 3 is the Herz 7, chosen over the equally pointless Herz 8 on slot 4.
        QCOMPARE(Anwenden(stellung, [](Computerspieler& s) { return s.StechkarteWaehlen(); }), 3);
    }

    // The whole chain through the decision entry.
    void kette_data()
    {
        // These rows go through ComputerZug, so the order in which the rules are asked decides the
        // card.
        Spalten();
        // Our last trump, the Kreuz 7, takes the Herz 10 led, as in letztenTrumpfStechen.
        QTest::newRow("letzter Trumpf sticht")
            << Stellung({{1, "Kr7", O}, {2, "Ka8", O}, {9, "Pi9", O}, {10, "He10", S}}, KREUZ, COMPUTER, {10}) << 1;
        // NiedrigeKarteNichtStechen would say yes, but the last trump decides first.
        QTest::newRow("letzter Trumpf vor kleiner Karte")
            << Stellung({{1, "Kr7", O}, {2, "Ka8", O}, {9, "Pi9", O}, {10, "He7", S}}, KREUZ, COMPUTER, {10}) << 1;
        // Same cards as the NiedrigeKarteNichtStechen row with the Sieben led: the whole chain
        // throws the Karo 8.
        QTest::newRow("Sieben nicht stechen")
            << Stellung({{1, "KrA", O}, {2, "Ka8", O}, {9, "Kr7", O}, {10, "Pi7", S}}, KREUZ, COMPUTER, {10}) << 2;
        // With the Dame led the chain trumps with the Kreuz Ass on slot 1.
        QTest::newRow("Dame stechen")
            << Stellung({{1, "KrA", O}, {2, "Ka8", O}, {9, "Kr7", O}, {10, "PiD", S}}, KREUZ, COMPUTER, {10}) << 1;
    }

    void kette()
    {
        QFETCH(Tischzustand, stellung);
        QFETCH(int, erwartet);
        // Pruefstand is used directly here because the full move may change statuses; only the
        // chosen slot and an empty fault log are checked.
        Pruefstand p(stellung);
        QCOMPARE(p.spieler.ComputerZug(), erwartet);
        QVERIFY(p.protokoll.nummern.empty());
    }

    // --- Discard choice --------------------------------------------------------

    void karteAbgebenSchwelle_data()
    {
        QTest::addColumn<int>("augen");
        QTest::addColumn<int>("erwartet");
        // Candidates: the lone Karo 10 (first, FehlfarbeAbgeben), then the Pik Dame
        // (LaengereFarbeAbgeben and the later ones).
        QTest::newRow("Zehn passiert") << 40 << 17;
        // At 52 points the Karo 10 is refused and the next candidate, the Pik Dame on slot 2,
        // passes.
        QTest::newRow("Zehn abgewiesen, Dame passiert") << 52 << 2;
        // At 58 both candidates are refused, and KarteAbgeben then returns its first candidate
        // rather than 0.
        QTest::newRow("alle abgewiesen: der erste") << 58 << 17;
    }

    void karteAbgebenSchwelle()
    {
        // The human's trick points are the only thing that changes between rows; the cards stay
        // the same.
        QFETCH(int, augen);
        QFETCH(int, erwartet);
        const Tischzustand stellung =
            GegnerAugen(Stellung({{17, "Ka10", O}, {1, "He8", V}, {2, "PiD", O}, {3, "PiK", O}, {4, "PiA", O},
                                  {12, "KaA", V}, {9, "Kr7", O}, {11, "Pi7", O}, {10, "He7", S}},
                                 KREUZ, COMPUTER, {10}),
                        augen);
        // KarteAbgeben receives 2 here and 1 in karteAbgebenFreieFarbe, passed as they stand.
        QCOMPARE(Anwenden(stellung, [](Computerspieler& s) { return s.KarteAbgeben(2); }), erwartet);
    }

    void karteAbgebenFreieFarbe_data()
    {
        // No card is in the trick in these rows (no fourth argument), so we give a card; Kreuz is
        // trump and slot 17 is our Karo König.
        Spalten();
        // He stands at 55: the Karo König would bring him to 62 with his Kreuz Dame.
        QTest::newRow("letzte zwei Trumpf: König trotz Schwelle")
            << GegnerAugen(Stellung({{2, "Kr7", O}, {17, "KaK", O}, {1, "He8", V}, {9, "KrD", O}, {10, "Pi7", O}},
                                    KREUZ, COMPUTER),
                           55)
            << 17;
        // With a trump still covered the König is refused and the trump of
        // TrumpfkarteWaehlen passes (passes once that rule is written).
        QTest::newRow("ein Trumpf verdeckt: der Trumpf")
            << GegnerAugen(Stellung({{2, "Kr7", O}, {17, "KaK", O}, {1, "He8", V}, {9, "KrD", O}, {10, "Pi7", O},
                                     {12, "Kr8", V}},
                                    KREUZ, COMPUTER),
                           55)
            << 2;
    }

    void karteAbgebenFreieFarbe()
    {
        QFETCH(Tischzustand, stellung);
        QFETCH(int, erwartet);
        // KarteAbgeben(1) must return the expected slot and leave every status unchanged.
        QCOMPARE(Anwenden(stellung, [](Computerspieler& s) { return s.KarteAbgeben(1); }), erwartet);
    }

    void oberkarteAbgeben_data()
    {
        // OberkarteAbgeben returns an upper-layer card to give so the card under it turns up, or
        // 0.
        Spalten();
        // No trump, only Karo: the Karo 7 lies with nothing under it, the König on slot 1.
        QTest::newRow("Koenig deckt Pik auf")
            << Stellung({{2, "Ka7", O}, {17, "KaK", O}, {1, "Pi8", V}, {9, "Kr10", O}, {10, "He7", O}}, KREUZ,
                        COMPUTER)
            << 17;
        // Under the König lies our Kreuz 9, but his Kreuz 10 ranks higher, so uncovering it helps
        // nothing.
        QTest::newRow("darunter Trumpf, er haelt den hoechsten")
            << Stellung({{2, "Ka7", O}, {17, "KaK", O}, {1, "Kr9", V}, {9, "Kr10", O}, {10, "He7", O}}, KREUZ,
                        COMPUTER)
            << 0;
        // Under the König lies the Kreuz Ass, the top trump, so uncovering it is worth giving the
        // König.
        QTest::newRow("darunter der hoechste Trumpf")
            << Stellung({{2, "Ka7", O}, {17, "KaK", O}, {1, "KrA", V}, {9, "Kr10", O}, {10, "He7", O}}, KREUZ,
                        COMPUTER)
            << 17;
        // He holds two Karo cards, Dame and 8, and the rule then gives 0.
        QTest::newRow("er haelt zwei Karo")
            << Stellung({{2, "Ka7", O}, {17, "KaK", O}, {1, "Pi8", V}, {9, "KaD", O}, {10, "Ka8", O}}, KREUZ,
                        COMPUTER)
            << 0;
        // All our cards are on the lower layer, so there is no upper card to give.
        QTest::newRow("alles unten")
            << Stellung({{2, "Ka7", O}, {3, "KaK", O}, {9, "Kr10", O}, {10, "He7", O}}, KREUZ, COMPUTER) << 0;
        // With a trump of ours open on slot 4 the rule stands aside.
        QTest::newRow("mit Trumpf")
            << Stellung({{2, "Ka7", O}, {17, "KaK", O}, {1, "Pi8", V}, {4, "Kr7", O}, {9, "Kr10", O}}, KREUZ,
                        COMPUTER)
            << 0;
        // Fourteenth trick, Karo and Herz held: he is stronger wherever he holds cards.
        QTest::newRow("Stich 14, Trumpf unter unserer Oberkarte")
            << Stich(Stellung({{17, "Ka7", O}, {1, "Kr8", V}, {2, "He8", O}, {11, "KaA", O}, {25, "HeA", O},
                               {9, "Pi7", V}},
                              KREUZ, COMPUTER),
                     13)
            << 17;
        // The trump now lies under his upper card (slot 9 under 25), and our upper Karo 7 still
        // goes.
        QTest::newRow("Stich 14, Trumpf unter seiner Oberkarte")
            << Stich(Stellung({{17, "Ka7", O}, {1, "He9", V}, {2, "He8", O}, {11, "KaA", O}, {25, "HeA", O},
                               {9, "Kr9", V}},
                              KREUZ, COMPUTER),
                     13)
            << 17;
        // Neither covered card is a trump, so the Herz 8 on slot 2 is given instead.
        QTest::newRow("Stich 14, nichts Gutes darunter")
            << Stich(Stellung({{17, "Ka7", O}, {1, "He9", V}, {2, "He8", O}, {11, "KaA", O}, {25, "HeA", O},
                               {9, "Pi7", V}},
                              KREUZ, COMPUTER),
                     13)
            << 2;
        // His Herz is only the 7, so we are stronger in Herz, and the rule gives no card.
        QTest::newRow("Stich 14, wir in Herz staerker")
            << Stich(Stellung({{17, "Ka7", O}, {1, "Kr8", V}, {2, "He8", O}, {11, "KaA", O}, {25, "He7", O},
                               {9, "Pi7", V}},
                              KREUZ, COMPUTER),
                     13)
            << 0;
        // With StichNr 12 the same cards give 0; the two-suit case is only handled in the
        // fourteenth trick.
        QTest::newRow("Stich 13 mit zwei Farben")
            << Stich(Stellung({{17, "Ka7", O}, {1, "Kr8", V}, {2, "He8", O}, {11, "KaA", O}, {25, "HeA", O},
                               {9, "Pi7", V}},
                              KREUZ, COMPUTER),
                     12)
            << 0;
    }

    void oberkarteAbgeben()
    {
        QFETCH(Tischzustand, stellung);
        QFETCH(int, erwartet);
        QCOMPARE(Anwenden(stellung, [](Computerspieler& s) { return s.OberkarteAbgeben(); }), erwartet);
    }

    // TrumpfZiehenOderAbgeben: we have two trumps against his last one, and he holds a single side
    // card.
    void trumpfZiehenOderAbgeben_data()
    {
        Spalten();
        // Two trumps against his last one, all trumps open; we lead.
        QTest::newRow("Sieben gegen Beikarte Acht")
            << Stellung({{1, "Kr7", O}, {2, "Kr8", O}, {3, "Ka8", O}, {9, "KrA", O}, {10, "Ka7", O}}, KREUZ, COMPUTER)
            << 3;
        // The next two rows compare with the trump of TrumpfkarteWaehlen (they pass
        // once that rule is written).
        QTest::newRow("Trumpf billiger als Koenig")
            << Stellung({{1, "Kr7", O}, {2, "Kr8", O}, {3, "KaK", O}, {9, "KrA", O}, {10, "Ka7", O}}, KREUZ, COMPUTER)
            << 1;
        // Only queen and king trumps are ours now, and the Herz Dame, in a suit checked later, is
        // cheaper than the Karo König and goes.
        QTest::newRow("Beikarte in spaeterer Farbe billiger")
            << Stellung({{1, "KrD", O}, {2, "KrK", O}, {3, "KaK", O}, {4, "HeD", O}, {9, "KrA", O}, {10, "Ka7", O},
                         {11, "He7", O}},
                        KREUZ, COMPUTER)
            << 4;
        // A side Ass is never offered here, so the rule returns 0.
        QTest::newRow("Ass zaehlt nicht")
            << Stellung({{1, "Kr7", O}, {2, "Kr8", O}, {3, "KaA", O}, {9, "KrA", O}, {10, "Ka7", O}}, KREUZ, COMPUTER)
            << 0;
        // His Karo Ass beats our König, so he is stronger in Karo and nothing is given.
        QTest::newRow("er in Karo staerker")
            << Stellung({{1, "Kr7", O}, {2, "Kr8", O}, {3, "KaK", O}, {9, "KrA", O}, {10, "KaA", O}}, KREUZ, COMPUTER)
            << 0;
        // His covered Kreuz 9 on slot 12 means not every trump is known, and the rule returns 0.
        QTest::newRow("ein Trumpf verdeckt")
            << Stellung({{1, "Kr7", O}, {2, "Kr8", O}, {3, "Ka8", O}, {9, "KrA", O}, {10, "Ka7", O}, {12, "Kr9", V}},
                        KREUZ, COMPUTER)
            << 0;
    }

    // TrumpfZiehenOderAbgeben must return the expected slot and leave every status unchanged.
    void trumpfZiehenOderAbgeben()
    {
        QFETCH(Tischzustand, stellung);
        QFETCH(int, erwartet);
        QCOMPARE(Anwenden(stellung, [](Computerspieler& s) { return s.TrumpfZiehenOderAbgeben(); }), erwartet);
    }

    // FehlfarbeAbgeben(10) rows: Kreuz is trump, and slot 10 is his card, in the last two rows the
    // led one.
    void fehlfarbeAbgeben_data()
    {
        Spalten();
        // His covered Karo Ass is still in play over our Karo 10, and the rule then gives no card.
        QTest::newRow("Zehn und Sieben, Ass im Spiel")
            << Stellung({{1, "Ka10", O}, {2, "Ka7", O}, {3, "Kr7", O}, {9, "Kr8", O}, {10, "He7", O}, {11, "KaA", V}},
                        KREUZ, COMPUTER)
            << 0;
        // With the Karo Ass out of the game, the Karo 7 on slot 2 can go.
        QTest::newRow("Zehn und Sieben, Ass gefallen")
            << Stellung({{1, "Ka10", O}, {2, "Ka7", O}, {3, "Kr7", O}, {9, "Kr8", O}, {10, "He7", O}}, KREUZ, COMPUTER)
            << 2;
        // The lone Herz Dame would fall to his hidden Herz 10 anyway.
        QTest::newRow("blanke Dame geht verloren")
            << Stellung({{1, "Ka7", O}, {2, "HeD", O}, {3, "Kr7", O}, {9, "Kr8", O}, {10, "Pi7", O}, {11, "He10", V}},
                        KREUZ, COMPUTER)
            << 2;
        // His covered card is only the Herz König, so our Dame is no longer lost and the Karo 7 is
        // given instead.
        QTest::newRow("blanke Dame, Ass und Zehn gefallen")
            << Stellung({{1, "Ka7", O}, {2, "HeD", O}, {3, "Kr7", O}, {9, "Kr8", O}, {10, "Pi7", O}, {11, "HeK", V}},
                        KREUZ, COMPUTER)
            << 1;
        // He has no trump and no suit where he is stronger, so no side card needs to go.
        QTest::newRow("Antwort, er ohne Trumpf und nirgends staerker")
            << Stellung({{1, "Ka7", O}, {2, "Kr7", O}, {10, "He7", S}}, KREUZ, COMPUTER, {10}) << 0;
        // His Pik 7 makes him stronger in Pik, so we give our Karo 7.
        QTest::newRow("Antwort, er in Pik staerker")
            << Stellung({{1, "Ka7", O}, {2, "Kr7", O}, {9, "Pi7", O}, {10, "He7", S}}, KREUZ, COMPUTER, {10}) << 1;
    }

    // FehlfarbeAbgeben must return the expected slot and leave every status unchanged.
    void fehlfarbeAbgeben()
    {
        QFETCH(Tischzustand, stellung);
        QFETCH(int, erwartet);
        QCOMPARE(Anwenden(stellung, [](Computerspieler& s) { return s.FehlfarbeAbgeben(10); }), erwartet);
    }

    void laengereFarbeAbgeben_data()
    {
        Spalten();
        // The running value is both the margin to beat and the suit found.
        QTest::newRow("Karo zwei mehr: Farbe 1 gibt nichts")
            << Stellung({{1, "Ka7", O}, {2, "Ka8", O}, {3, "Ka9", O}, {9, "KaA", O}}, KREUZ, COMPUTER) << 0;
        // Herz: our three against his one, two more, so the Herz 7 on slot 1 is chosen.
        QTest::newRow("Herz zwei mehr")
            << Stellung({{1, "He7", O}, {2, "He8", O}, {3, "He9", O}, {9, "HeA", O}}, KREUZ, COMPUTER) << 1;
        // Pik is also two more and does not beat Herz, so ties keep the suit found first.
        QTest::newRow("Pik zwei mehr schlaegt Herz nicht")
            << Stellung({{1, "He7", O}, {2, "He8", O}, {3, "He9", O}, {4, "Pi7", O}, {5, "Pi8", O}, {6, "Pi9", O},
                         {9, "HeA", O}, {10, "PiA", O}},
                        KREUZ, COMPUTER)
            << 1;
        // With the Pik Dame added we hold four Pik against his one, three more, and the Pik 7 on
        // slot 4 wins.
        QTest::newRow("Pik drei mehr schlaegt Herz")
            << Stellung({{1, "He7", O}, {2, "He8", O}, {3, "He9", O}, {4, "Pi7", O}, {5, "Pi8", O}, {6, "Pi9", O},
                         {7, "PiD", O}, {9, "HeA", O}, {10, "PiA", O}},
                        KREUZ, COMPUTER)
            << 4;
        // He holds no Herz, so our length there does not count.
        QTest::newRow("er haelt die Farbe nicht")
            << Stellung({{1, "He7", O}, {2, "He8", O}, {3, "He9", O}, {9, "KaA", O}}, KREUZ, COMPUTER) << 0;
        // Kreuz is trump, so a longer trump suit is never the suit to give from.
        QTest::newRow("Trumpf zaehlt nicht")
            << Stellung({{1, "Kr7", O}, {2, "Kr8", O}, {3, "Kr9", O}, {9, "KrA", O}}, KREUZ, COMPUTER) << 0;
    }

    // LaengereFarbeAbgeben must return the expected slot and leave every status unchanged.
    void laengereFarbeAbgeben()
    {
        QFETCH(Tischzustand, stellung);
        QFETCH(int, erwartet);
        QCOMPARE(Anwenden(stellung, [](Computerspieler& s) { return s.LaengereFarbeAbgeben(); }), erwartet);
    }

    // The small candidate rules of the list, each on its own position.
    void kandidaten_data()
    {
        // The rule name picks which candidate method runs, so one data table covers several small
        // rules.
        QTest::addColumn<QString>("regel");
        QTest::addColumn<Tischzustand>("stellung");
        QTest::addColumn<int>("erwartet");
        // His lone Ass is the top card of Karo and of Herz: lure it, equal points go to Karo.
        QTest::newRow("HoheEinzelkarteLocken, Karo vor Herz")
            << "HoheEinzelkarteLocken"
            << Stellung({{1, "KaK", O}, {2, "Ka7", O}, {3, "He8", O}, {4, "HeD", O}, {9, "KaA", O}, {10, "HeA", O}},
                        KREUZ, COMPUTER)
            << 2;
        // With the 10 and König in Karo the Karo lure is dropped, and the Herz 8 on slot 3 lures
        // the Herz Ass.
        QTest::newRow("HoheEinzelkarteLocken, nicht mit Zehn und Koenig")
            << "HoheEinzelkarteLocken"
            << Stellung({{1, "KaK", O}, {2, "Ka10", O}, {3, "He8", O}, {4, "HeD", O}, {9, "KaA", O}, {10, "HeA", O}},
                        KREUZ, COMPUTER)
            << 3;
        // We hold four trumps against his one, three more, and he has only a jack, so the Herz 7
        // goes.
        QTest::newRow("KleinenTrumpfAbgeben, er nur Buben")
            << "KleinenTrumpfAbgeben"
            << Stellung({{1, "He7", O}, {2, "He8", O}, {3, "HeA", O}, {4, "He10", O}, {9, "KaB", O}}, HERZ, COMPUTER)
            << 1;
        // His Herz 9 is a plain small trump, and the rule then gives 0.
        QTest::newRow("KleinenTrumpfAbgeben, er mit kleinem Trumpf")
            << "KleinenTrumpfAbgeben"
            << Stellung({{1, "He7", O}, {2, "He8", O}, {3, "HeA", O}, {4, "He10", O}, {9, "He9", O}}, HERZ, COMPUTER)
            << 0;
        // Three trumps against one is only two more, which is not enough.
        QTest::newRow("KleinenTrumpfAbgeben, nur zwei mehr")
            << "KleinenTrumpfAbgeben"
            << Stellung({{1, "He7", O}, {2, "He8", O}, {3, "HeA", O}, {9, "KaB", O}}, HERZ, COMPUTER) << 0;
        // Our Karo 7 and 8 face his Dame and König, and with argument 2 the Karo 7 is given.
        QTest::newRow("SchwacheFarbeAbgeben 2")
            << "SchwacheFarbeAbgeben2"
            << Stellung({{1, "Ka7", O}, {2, "Ka8", O}, {3, "He7", O}, {9, "KaD", O}, {10, "KaK", O}, {11, "HeA", O}},
                        KREUZ, COMPUTER)
            << 1;
        // With our Karo 9 against his Dame and 8, and his single Herz Ass, argument 2 gives no
        // card.
        QTest::newRow("SchwacheFarbeAbgeben 2, er nur eine Herz")
            << "SchwacheFarbeAbgeben2"
            << Stellung({{1, "Ka7", O}, {2, "Ka9", O}, {3, "He7", O}, {9, "KaD", O}, {10, "Ka8", O}, {11, "HeA", O}},
                        KREUZ, COMPUTER)
            << 0;
        // On the same cards argument 1 gives the Herz 7 on slot 3.
        QTest::newRow("SchwacheFarbeAbgeben 1, er nur eine Herz")
            << "SchwacheFarbeAbgeben1"
            << Stellung({{1, "Ka7", O}, {2, "Ka9", O}, {3, "He7", O}, {9, "KaD", O}, {10, "Ka8", O}, {11, "HeA", O}},
                        KREUZ, COMPUTER)
            << 3;
        // He holds Kreuz and Pik, so Karo and Herz are free, and the Herz Dame is cheaper than the
        // Karo König.
        QTest::newRow("FreieFarbeAbgeben, billigste freie Karte")
            << "FreieFarbeAbgeben"
            << Stellung({{1, "Kr7", O}, {2, "KaK", O}, {3, "HeD", O}, {4, "PiA", O}, {9, "Kr8", O}, {10, "Pi7", O}},
                        KREUZ, COMPUTER)
            << 3;
        // With the Karo Ass as our only free card, even the Ass is given.
        QTest::newRow("FreieFarbeAbgeben, auch ein Ass")
            << "FreieFarbeAbgeben"
            << Stellung({{1, "Kr7", O}, {2, "KaA", O}, {9, "Kr8", O}, {10, "Pi7", O}}, KREUZ, COMPUTER) << 2;
        // His covered Kreuz 9 stops the rule.
        QTest::newRow("FreieFarbeAbgeben, ein Trumpf verdeckt")
            << "FreieFarbeAbgeben"
            << Stellung({{1, "Kr7", O}, {2, "KaK", O}, {9, "Kr8", O}, {10, "Pi7", O}, {11, "Kr9", V}}, KREUZ, COMPUTER)
            << 0;
    }

    void kandidaten()
    {
        QFETCH(QString, regel);
        QFETCH(Tischzustand, stellung);
        QFETCH(int, erwartet);
        // Any name not listed returns -1, so a mistyped rule name fails the comparison instead of
        // passing as 0.
        const int karte = Anwenden(stellung, [&](Computerspieler& s) {
            if (regel == "HoheEinzelkarteLocken")
                return s.HoheEinzelkarteLocken();
            if (regel == "KleinenTrumpfAbgeben")
                return s.KleinenTrumpfAbgeben();
            if (regel == "SchwacheFarbeAbgeben2")
                return s.SchwacheFarbeAbgeben(2);
            if (regel == "SchwacheFarbeAbgeben1")
                return s.SchwacheFarbeAbgeben(1);
            if (regel == "FreieFarbeAbgeben")
                return s.FreieFarbeAbgeben();
            return -1;
        });
        QCOMPARE(karte, erwartet);
    }

    // TrumpfStattAugen takes the slot the discard rules chose and returns a trump to give instead,
    // or 0 to keep that card.
    void trumpfStattAugen_data()
    {
        QTest::addColumn<Tischzustand>("stellung");
        QTest::addColumn<int>("karte");
        QTest::addColumn<int>("erwartet");
        const Tischzustand vierGegenEinen =
            Stellung({{1, "Kr7", O}, {2, "Kr8", O}, {3, "Kr9", O}, {4, "KrB", O}, {5, "KaK", O}, {6, "Ka7", O},
                      {9, "KrA", O}, {10, "Pi7", O}},
                     KREUZ, COMPUTER);
        // Uses TrumpfkarteWaehlen (passes once that rule is written).
        QTest::newRow("vier Trumpf gegen einen: Sieben statt Koenig") << vierGegenEinen << 5 << 1;
        // The Karo 7 on slot 6 has no points, so giving a trump instead gains nothing.
        QTest::newRow("Karte ohne Augen bleibt") << vierGegenEinen << 6 << 0;
        // Three trumps against two is not enough to swap the König for a trump.
        QTest::newRow("drei Trumpf gegen zwei")
            << Stellung({{1, "Kr7", O}, {2, "Kr8", O}, {4, "KrB", O}, {5, "KaK", O}, {9, "KrA", O}, {10, "Kr10", O}},
                        KREUZ, COMPUTER)
            << 5 << 0;
        // The Karo Dame on slot 6 is kept as the lure against his Karo Ass, and the rule returns
        // 0.
        QTest::newRow("Lockkarte bleibt")
            << Stellung({{1, "Kr7", O}, {2, "Kr8", O}, {3, "Kr9", O}, {4, "KrB", O}, {5, "KaK", O}, {6, "KaD", O},
                         {9, "KrA", O}, {10, "KaA", O}},
                        KREUZ, COMPUTER)
            << 6 << 0;
    }

    void trumpfStattAugen()
    {
        QFETCH(Tischzustand, stellung);
        QFETCH(int, karte);
        QFETCH(int, erwartet);
        QCOMPARE(Anwenden(stellung, [&](Computerspieler& s) { return s.TrumpfStattAugen(karte); }), erwartet);
    }
};

// QTEST_GUILESS_MAIN runs these cases without a GUI application object.
QTEST_GUILESS_MAIN(StechenAbgebenTest)
#include "tst_stechen_abgeben.moc"
