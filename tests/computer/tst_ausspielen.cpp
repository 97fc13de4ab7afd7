/*
 * Tests the computer player's lead rules one by one and then their chain Ausspielen, each on small
 * positions built by Lage. Every _data table stores whole Tischzustand values, so each row carries
 * its own position. The test slot wraps that position in a fresh Pruefstand before calling the
 * single rule. Expected values are slot numbers of the position, or 0 where the row expects no
 * card. The points-suit rule gets its random draw preset. Two slots compare a rule with the card
 * that KarteAbgeben picks on an untouched copy of the same position.
 */
#include "Stellungsbau.h"

#include <QtTest>

// Registers Tischzustand with Qt's meta-type system, so QTest::addColumn and QFETCH can carry
// whole positions.
Q_DECLARE_METATYPE(Tischzustand)

namespace {
// A position for a lead: AmZug is the computer unless stated, Kreuz is trump
// unless stated, and StichNr completed tricks lie behind.
Tischzustand Lage(std::initializer_list<Platz> plaetze, int trumpf = KREUZ, int stichNr = 0, int amZug = COMPUTER)
{
    // Stellung fills every unlisted slot with the remaining cards, in ascending order and as
    // taken. In the first blankeFangen row PiA (21), Pi8 (16) and Pi10 (20) are placed, so slots
    // 1..16, 19..24 and 26..32 get cards 1..15, 17..19 and 22..32 in that order.
    Tischzustand t = Stellung(plaetze, trumpf, amZug);
    // StichNr is written after Stellung has returned, and Stellung itself never sets it.
    t.StichNr = static_cast<std::int16_t>(stichNr);
    return t;
}
}  // namespace

class AusspielenTest : public QObject {
    Q_OBJECT

private slots:
    void blankeFangen_data();
    void blankeFangen();
    void trumpfVolleZiehen_data();
    void trumpfVolleZiehen();
    void einzelneVorspielen_data();
    void einzelneVorspielen();
    void trumpfVolleSpielen_data();
    void trumpfVolleSpielen();
    void trumpfZiehenLohnt_data();
    void trumpfZiehenLohnt();
    void sichereFarbeSpielen_data();
    void sichereFarbeSpielen();
    void trumpfZuerstSpielen_data();
    void trumpfZuerstSpielen();
    void zweierVorspielen_data();
    void zweierVorspielen();
    void trumpfAbziehen_data();
    void trumpfAbziehen();
    void augenFarbeSpielen_data();
    void augenFarbeSpielen();
    void augenFarbeUnsicherNachAbgabe();
    void farbeUnsicher_data();
    void farbeUnsicher();
    void nullkarteVorspielen_data();
    void nullkarteVorspielen();
    void trumpfAufdeckendSpielen_data();
    void trumpfAufdeckendSpielen();
    void ausspielen_data();
    void ausspielen();
    void ausspielenEndetBeiAbgabe();
};

// --- Catching a lone card ----------------------------------------------------------

void AusspielenTest::blankeFangen_data()
{
    QTest::addColumn<Tischzustand>("stellung");
    QTest::addColumn<int>("rang");
    QTest::addColumn<int>("erwartet");

    // Card numbers follow KartenNummer: the Pik 8 is 16, the Pik 10 is 20 and the Pik Ass is 21.
    // The computer's Ass in 17 outranks the human's lone Pik 10.
    QTest::newRow("Pik 10 blank, Ass und 8") << Lage({{17, "PiA", O}, {18, "Pi8", O}, {25, "Pi10", O}}) << 32 << 17;
    // The Pik 9 is below the 10, so nothing catches it.
    QTest::newRow("nichts darueber") << Lage({{17, "Pi9", O}, {25, "Pi10", O}}) << 32 << 0;
    // The human's second Pik, the 7 in 26, means his 10 is no longer alone.
    QTest::newRow("zweite Karte dabei") << Lage({{17, "PiA", O}, {25, "Pi10", O}, {26, "Pi7", O}}) << 32 << 0;
    // With Pik as trump, the same cards give no catch.
    QTest::newRow("Trumpffarbe zaehlt nicht") << Lage({{17, "PiA", O}, {25, "Pi10", O}}, PIK) << 32 << 0;
    // Both the Pik 10 and the Karo 10 can be caught. The expected 18 is the Karo Ass, the suit
    // that KartenNummer numbers first.
    QTest::newRow("erste Farbe gewinnt")
        << Lage({{17, "PiA", O}, {18, "KaA", O}, {25, "Pi10", O}, {26, "Ka10", O}}) << 32 << 18;
    // For the König, the computer holds the 10 and the Ass above it, and the expected 18 is the
    // Ass.
    QTest::newRow("Koenig, hoechste Karte")
        << Lage({{17, "He10", O}, {18, "HeA", O}, {19, "He7", O}, {25, "HeK", O}}) << 16 << 18;
    QTest::newRow("Dame") << Lage({{17, "HeK", O}, {25, "HeD", O}}) << 8 << 17;
    // With the human to move, Pruefstand sets Gegner to the other seat, and the expected 25 is the
    // human's Ass.
    QTest::newRow("fuer den Menschen")
        << Lage({{25, "PiA", O}, {26, "Pi8", O}, {17, "Pi10", O}}, KREUZ, 0, MENSCH) << 32 << 25;
    // In Grand the Kreuz Ass and 10 are plain suit cards, and the catch works as it does for Pik.
    QTest::newRow("Grand: Kreuz ist Farbe") << Lage({{17, "KrA", O}, {25, "Kr10", O}}, GRAND) << 32 << 17;
}

void AusspielenTest::blankeFangen()
{
    QFETCH(Tischzustand, stellung);
    QFETCH(int, rang);
    QFETCH(int, erwartet);
    // Each row gets a fresh stand, so no state carries over between rows.
    Pruefstand p(stellung);
    QCOMPARE(p.spieler.BlankeFangen(rang), erwartet);
}

// --- Drawing and cashing the trump Ass and 10 ------------------------------------

void AusspielenTest::trumpfVolleZiehen_data()
{
    QTest::addColumn<Tischzustand>("stellung");
    QTest::addColumn<int>("erwartet");

    // Kreuz is trump. The Karo Bube (29) is the computer's only jack, and the human's trump Ass
    // lies open in 25.
    QTest::newRow("sein Ass, Karo-Bube holt es") << Lage({{17, "KaB", O}, {18, "Kr7", O}, {25, "KrA", O}}) << 17;
    QTest::newRow("Ass und 10") << Lage({{17, "HeB", O}, {25, "KrA", O}, {26, "Kr10", O}}) << 17;
    QTest::newRow("seine 10, das Ass holt sie") << Lage({{17, "KrA", O}, {18, "Kr7", O}, {25, "Kr10", O}}) << 17;
    // The human holds the Kreuz 10 and 7, so his 10 is not alone.
    QTest::newRow("10 und 7: kein Fall") << Lage({{17, "KrA", O}, {25, "Kr10", O}, {26, "Kr7", O}}) << 0;
    // Here the computer's own trumps are the 10 and the König, against the human's Ass.
    QTest::newRow("eigene Summe zu klein") << Lage({{17, "Kr10", O}, {18, "KrK", O}, {25, "KrA", O}}) << 0;
}

void AusspielenTest::trumpfVolleZiehen()
{
    QFETCH(Tischzustand, stellung);
    QFETCH(int, erwartet);
    Pruefstand p(stellung);
    QCOMPARE(p.spieler.TrumpfVolleZiehen(), erwartet);
}

void AusspielenTest::einzelneVorspielen_data()
{
    QTest::addColumn<Tischzustand>("stellung");
    QTest::addColumn<int>("rang");
    QTest::addColumn<int>("erwartet");

    // Covered cards of both players are left in every row unless said otherwise.
    QTest::newRow("Herz 10, Ass verdeckt beim Gegner")
        << Lage({{17, "He10", O}, {25, "He7", O}, {9, "HeA", V}, {1, "Ka7", V}}) << 32 << 17;
    // The Herz Ass is unlisted and therefore taken. The Pik 10 is not led either, although the Pik
    // Ass lies covered in 9.
    QTest::newRow("Herz-Ass gefallen: keine Karte, auch nicht Pik")
        << Lage({{17, "He10", O}, {18, "Pi10", O}, {25, "He7", O}, {26, "Pi7", O}, {9, "PiA", V}, {1, "Ka7", V}})
        << 32 << 0;
    // The computer holds no Herz, so the Pik 10 in 18 is the card.
    QTest::newRow("Pik allein")
        << Lage({{18, "Pi10", O}, {26, "Pi7", O}, {9, "PiA", V}, {1, "Ka7", V}}) << 32 << 18;
    // Slot 1 lies in the computer's range, so the covered Ass is the computer's own.
    QTest::newRow("Ass unter eigener Karte")
        << Lage({{17, "He10", O}, {25, "He7", O}, {1, "HeA", V}, {2, "Ka7", V}}) << 32 << 0;
    // The human's open card is the Kreuz 7, a trump.
    QTest::newRow("Gegner kann stechen")
        << Lage({{17, "He10", O}, {25, "Kr7", O}, {9, "HeA", V}, {1, "Ka7", V}}) << 32 << 0;
    // The human's open Karo 8 neither follows Herz nor trumps.
    QTest::newRow("Gegner kann weder bedienen noch stechen")
        << Lage({{17, "He10", O}, {25, "Ka8", O}, {9, "HeA", V}, {1, "Ka7", V}}) << 32 << 17;
    // Both covered cards, the Ka7 in 1 and the Ka8 in 9, are Karo, and the Herz Ass lies open in
    // the human's 25.
    QTest::newRow("Gegner hat das Ass offen")
        << Lage({{17, "He10", O}, {25, "HeA", O}, {1, "Ka7", V}, {9, "Ka8", V}}) << 32 << 0;
    QTest::newRow("keine einzelne Karte")
        << Lage({{17, "He10", O}, {18, "He8", O}, {25, "He7", O}, {9, "HeA", V}, {1, "Ka7", V}}) << 32 << 0;
    // With rang 16 the König is the single card, and the unlisted Herz Ass is taken.
    QTest::newRow("Koenig, 10 verdeckt")
        << Lage({{17, "HeK", O}, {25, "He7", O}, {9, "He10", V}, {1, "Ka7", V}}) << 16 << 17;
    // Neither the Herz Ass nor the Herz 10 is listed, so both are taken.
    QTest::newRow("Koenig, Ass und 10 gefallen")
        << Lage({{17, "HeK", O}, {25, "He7", O}, {1, "Ka7", V}, {9, "Ka8", V}}) << 16 << 0;
    QTest::newRow("Dame, Koenig verdeckt")
        << Lage({{17, "HeD", O}, {25, "He7", O}, {9, "HeK", V}, {1, "Ka7", V}}) << 8 << 17;
}

void AusspielenTest::einzelneVorspielen()
{
    QFETCH(Tischzustand, stellung);
    QFETCH(int, rang);
    QFETCH(int, erwartet);
    Pruefstand p(stellung);
    QCOMPARE(p.spieler.EinzelneVorspielen(rang), erwartet);
}

void AusspielenTest::trumpfVolleSpielen_data()
{
    QTest::addColumn<Tischzustand>("stellung");
    QTest::addColumn<int>("erwartet");

    // The Kreuz Ass is unlisted and taken, and the Karo Bube lies covered in the human's slot 9.
    QTest::newRow("10, Ass weg, Karo-Bube verdeckt")
        << Lage({{17, "Kr10", O}, {25, "Kr7", O}, {9, "KaB", V}, {1, "Ka7", V}}) << 17;
    // No jack is listed, so all four are taken.
    QTest::newRow("10, Ass und alle Buben weg")
        << Lage({{17, "Kr10", O}, {25, "Kr7", O}, {1, "Ka7", V}, {9, "Ka8", V}}) << 0;
    QTest::newRow("Gegner hat einen Buben offen")
        << Lage({{17, "Kr10", O}, {25, "KaB", O}, {9, "KrB", V}, {1, "Ka7", V}}) << 0;
    // Of the Kreuz Ass and 10, the expected card is the Ass in 18.
    QTest::newRow("Ass und 10: das Ass")
        << Lage({{17, "Kr10", O}, {18, "KrA", O}, {25, "Kr7", O}, {9, "KrB", V}, {1, "Ka7", V}}) << 18;
    QTest::newRow("Ass und 10, alle Buben weg")
        << Lage({{17, "Kr10", O}, {18, "KrA", O}, {25, "Kr7", O}, {1, "Ka7", V}, {9, "Ka8", V}}) << 0;
    // Of the jacks, only the Kreuz Bube remains, covered in the human's 9.
    QTest::newRow("Ass allein, nur Kreuz-Bube noch im Spiel")
        << Lage({{17, "KrA", O}, {25, "Kr7", O}, {9, "KrB", V}, {1, "Ka7", V}}) << 17;
    QTest::newRow("10 und 8: kein Fall")
        << Lage({{17, "Kr10", O}, {18, "Kr8", O}, {25, "Kr7", O}, {9, "KrB", V}, {1, "Ka7", V}}) << 0;
}

void AusspielenTest::trumpfVolleSpielen()
{
    QFETCH(Tischzustand, stellung);
    QFETCH(int, erwartet);
    Pruefstand p(stellung);
    QCOMPARE(p.spieler.TrumpfVolleSpielen(), erwartet);
}

void AusspielenTest::trumpfZiehenLohnt_data()
{
    QTest::addColumn<Tischzustand>("stellung");
    QTest::addColumn<bool>("erwartet");

    // The human holds the Karo Bube and Kreuz 10 open, with the Kreuz Ass covered in 9. The
    // computer holds the Pik Bube, the Herz Bube and the Kreuz 8.
    QTest::newRow("Karo-Bube und 10, Ass im Spiel")
        << Lage({{17, "PiB", O}, {18, "HeB", O}, {19, "Kr8", O}, {25, "KaB", O}, {26, "Kr10", O}, {9, "KrA", V},
                 {1, "Ka7", V}})
        << true;
    QTest::newRow("Karo-Bube und 10, Ass gefallen")
        << Lage({{17, "PiB", O}, {18, "HeB", O}, {19, "Kr8", O}, {25, "KaB", O}, {26, "Kr10", O}, {1, "Ka7", V},
                 {9, "Ka8", V}})
        << false;
    // The first row without the computer's Kreuz 8: the computer holds two trumps, against the
    // human's two open trumps and his covered Ass.
    QTest::newRow("nicht mehr Truempfe")
        << Lage({{17, "PiB", O}, {18, "HeB", O}, {25, "KaB", O}, {26, "Kr10", O}, {9, "KrA", V}, {1, "Ka7", V}})
        << false;
    QTest::newRow("Herz-Bube und 10, nur das Ass gefallen")
        << Lage({{17, "KrB", O}, {18, "KaB", O}, {19, "Kr7", O}, {25, "HeB", O}, {26, "Kr10", O}}) << true;
    QTest::newRow("Herz-Bube und 10, Ass und Karo-Bube gefallen")
        << Lage({{17, "KrB", O}, {18, "PiB", O}, {19, "Kr7", O}, {25, "HeB", O}, {26, "Kr10", O}}) << false;
    QTest::newRow("Pik-Bube und 10, Herz-Bube im Spiel")
        << Lage({{17, "KrB", O}, {18, "HeB", O}, {19, "Kr7", O}, {25, "PiB", O}, {26, "Kr10", O}}) << true;
    // The Herz Bube lies covered in the human's 9, and the computer's trumps besides the Kreuz
    // Bube are the Kreuz 9 and 7.
    QTest::newRow("Pik-Bube und 10, Summe nicht ueber 1088")
        << Lage({{17, "KrB", O}, {18, "Kr9", O}, {19, "Kr7", O}, {25, "PiB", O}, {26, "Kr10", O}, {9, "HeB", V},
                 {1, "Ka7", V}})
        << false;
    // The computer holds two jacks, and the human's only trump is the Karo Bube.
    QTest::newRow("nur ein Bube") << Lage({{17, "KrB", O}, {18, "PiB", O}, {25, "KaB", O}}) << false;
}

void AusspielenTest::trumpfZiehenLohnt()
{
    QFETCH(Tischzustand, stellung);
    QFETCH(bool, erwartet);
    Pruefstand p(stellung);
    QCOMPARE(p.spieler.TrumpfZiehenLohnt(), erwartet);
}

// --- Counting the suits that are his alone -------------------------------------------

void AusspielenTest::sichereFarbeSpielen_data()
{
    QTest::addColumn<Tischzustand>("stellung");
    QTest::addColumn<int>("erwartet");

    // The computer's Pik are the Ass and the 10, and the human holds no Pik. His only cards are
    // the Karo 7 and 8, and no card is covered.
    QTest::newRow("hoechste Spitzenkarte")
        << Lage({{17, "KrB", O}, {18, "HeK", O}, {19, "PiA", O}, {20, "Pi10", O}, {25, "Ka7", O}, {26, "Ka8", O}})
        << 19;
    // The Pik Ass and the Herz Ass are each alone in their suits. The expected 19 is the Herz Ass,
    // since KartenNummer numbers Herz before Pik.
    QTest::newRow("gleicher Rang: niedrigere Farbe")
        << Lage({{17, "KrB", O}, {18, "PiA", O}, {19, "HeA", O}, {25, "Ka7", O}, {26, "Ka8", O}}) << 19;
    // The human's Kreuz 7 is a trump.
    QTest::newRow("Gegner hat noch Trumpf")
        << Lage({{17, "KrB", O}, {18, "HeK", O}, {19, "PiA", O}, {25, "Kr7", O}, {26, "Ka8", O}}) << 0;
    // Slots 1 and 2 are both the computer's, so no covered card of the human is left.
    QTest::newRow("... aber alle Verdeckten sind eigene")
        << Lage({{17, "KrB", O}, {18, "HeK", O}, {19, "PiA", O}, {25, "Kr7", O}, {26, "Ka8", O}, {1, "Ka9", V},
                 {2, "Ka10", V}})
        << 19;
    // The human's Herz 8 beats the computer's Herz 7.
    QTest::newRow("eine Farbe ist geschlagen")
        << Lage({{17, "KrB", O}, {18, "PiA", O}, {19, "He7", O}, {25, "He8", O}, {26, "Ka8", O}}) << 0;
    // The human still holds a Herz, so the expected card is the Pik König. Every Pik in play is
    // the computer's, because the others are taken.
    QTest::newRow("nicht alle Karten der Farbe eigene")
        << Lage({{17, "KrB", O}, {18, "HeA", O}, {19, "PiK", O}, {25, "He7", O}, {26, "Ka8", O}}) << 19;
}

void AusspielenTest::sichereFarbeSpielen()
{
    QFETCH(Tischzustand, stellung);
    QFETCH(int, erwartet);
    Pruefstand p(stellung);
    QCOMPARE(p.spieler.SichereFarbeSpielen(), erwartet);
}

void AusspielenTest::trumpfZuerstSpielen_data()
{
    QTest::addColumn<Tischzustand>("stellung");
    QTest::addColumn<int>("erwartet");

    // Three tricks left; the opponent's covered card lies in slot 9.
    QTest::newRow("einzelner Trumpf vor Herz")
        << Lage({{17, "Kr7", O}, {18, "HeA", O}, {19, "He10", O}, {25, "He7", O}, {26, "He8", O}, {9, "Ka9", V}},
                KREUZ, 13)
        << 17;
    // The same cards with 12 completed tricks, so the next trick is the 13th rather than the 14th.
    QTest::newRow("nicht der 14. Stich")
        << Lage({{17, "Kr7", O}, {18, "HeA", O}, {19, "He10", O}, {25, "He7", O}, {26, "He8", O}, {9, "Ka9", V}},
                KREUZ, 12)
        << 0;
    // The human's covered card in 9 is now the Kreuz 8, a trump.
    QTest::newRow("verdeckte Karte ist Trumpf")
        << Lage({{17, "Kr7", O}, {18, "HeA", O}, {19, "He10", O}, {25, "He7", O}, {26, "He8", O}, {9, "Kr8", V}},
                KREUZ, 13)
        << 0;
    // The covered card is a Herz, so the human keeps a Herz.
    QTest::newRow("verdeckte Karte in der letzten Farbe")
        << Lage({{17, "Kr7", O}, {18, "HeA", O}, {19, "He10", O}, {25, "He7", O}, {26, "He8", O}, {9, "He9", V}},
                KREUZ, 13)
        << 0;
    // The Herz Ass and 10 are the human's, and the computer's Herz are the 7 and 8.
    QTest::newRow("Gegner hat die hoechste Herz")
        << Lage({{17, "Kr7", O}, {18, "He7", O}, {19, "He8", O}, {25, "HeA", O}, {26, "He10", O}, {9, "Ka9", V}},
                KREUZ, 13)
        << 0;
    // The human now holds a Herz, a Pik and a covered Karo.
    QTest::newRow("nur eine Farbe leer")
        << Lage({{17, "Kr7", O}, {18, "HeA", O}, {19, "He10", O}, {25, "He7", O}, {26, "Pi8", O}, {9, "Ka9", V}},
                KREUZ, 13)
        << 0;
    // The Kreuz 7 and 8 give the computer two trumps next to the Herz Ass.
    QTest::newRow("zwei eigene Truempfe")
        << Lage({{17, "Kr7", O}, {18, "Kr8", O}, {19, "HeA", O}, {25, "He7", O}, {26, "He8", O}, {9, "Ka9", V}},
                KREUZ, 13)
        << 0;
}

void AusspielenTest::trumpfZuerstSpielen()
{
    QFETCH(Tischzustand, stellung);
    QFETCH(int, erwartet);
    Pruefstand p(stellung);
    QCOMPARE(p.spieler.TrumpfZuerstSpielen(), erwartet);
}

// --- Two-card suits under covered high cards -------------------------------------------

void AusspielenTest::zweierVorspielen_data()
{
    QTest::addColumn<Tischzustand>("stellung");
    QTest::addColumn<int>("rang");
    QTest::addColumn<int>("erwartet");

    // The points lead is the Karo Ass (or what replaces it) in every row.
    QTest::newRow("Koenig und 7, Ass und 10 verdeckt")
        << Lage({{17, "KaA", O}, {18, "HeK", O}, {19, "He7", O}, {25, "Ka7", O}, {26, "He8", O}, {1, "HeA", V},
                 {9, "He10", V}})
        << 16 << 18;
    // The Karo König replaces the Ass in 17.
    QTest::newRow("Augenfarbe bringt kein Ass")
        << Lage({{17, "KaK", O}, {18, "HeK", O}, {19, "He7", O}, {25, "Ka7", O}, {26, "He8", O}, {1, "HeA", V},
                 {9, "He10", V}})
        << 16 << 0;
    // The Karo 10 replaces the Ass, and the Karo Ass is unlisted and taken.
    QTest::newRow("Augenfarbe bringt 10, Ass gefallen")
        << Lage({{17, "Ka10", O}, {18, "HeK", O}, {19, "He7", O}, {25, "Ka7", O}, {26, "He8", O}, {1, "HeA", V},
                 {9, "He10", V}})
        << 16 << 18;
    // Here the Karo Ass lies covered in the computer's slot 2.
    QTest::newRow("Augenfarbe bringt 10, Ass im Spiel")
        << Lage({{17, "Ka10", O}, {18, "HeK", O}, {19, "He7", O}, {25, "Ka7", O}, {26, "He8", O}, {1, "HeA", V},
                 {2, "KaA", V}, {9, "He10", V}})
        << 16 << 0;
    // Slot 9 now holds the Pik 7, so the Herz 10 is unlisted and taken.
    QTest::newRow("Herz 10 gefallen")
        << Lage({{17, "KaA", O}, {18, "HeK", O}, {19, "He7", O}, {25, "Ka7", O}, {26, "He8", O}, {1, "HeA", V},
                 {9, "Pi7", V}})
        << 16 << 0;
    // The Herz Ass and 10 lie covered in slots 1 and 2, both in the computer's range.
    QTest::newRow("Ass und 10 unter eigenen Karten")
        << Lage({{17, "KaA", O}, {18, "HeK", O}, {19, "He7", O}, {25, "Ka7", O}, {26, "He8", O}, {1, "HeA", V},
                 {2, "He10", V}})
        << 16 << 0;
    // Herz and Pik each have a König and a low card, with their Ass and 10 covered. The expected
    // 20 is the Pik König, since KartenNummer numbers Pik after Herz.
    QTest::newRow("Koenig: die letzte Farbe gewinnt")
        << Lage({{17, "KaA", O}, {18, "HeK", O}, {19, "He7", O}, {20, "PiK", O}, {21, "Pi8", O}, {25, "Ka7", O},
                 {26, "He8", O}, {27, "Pi9", O}, {1, "HeA", V}, {9, "He10", V}, {2, "PiA", V}, {10, "Pi10", V}})
        << 16 << 20;
    // With rang 8 the Dame is the card in each suit. One higher König lies covered in each suit,
    // the Herz König in 1 and the Pik König in 9.
    QTest::newRow("Dame: Zaehler laeuft ueber beide Farben")
        << Lage({{17, "KaA", O}, {18, "HeD", O}, {19, "He7", O}, {20, "PiD", O}, {21, "Pi8", O}, {25, "Ka7", O},
                 {26, "He8", O}, {27, "Pi9", O}, {1, "HeK", V}, {9, "PiK", V}})
        << 8 << 20;
    // Only Pik has a Dame here, with just the König covered above it.
    QTest::newRow("Dame: eine hoehere Karte allein reicht nicht")
        << Lage({{17, "KaA", O}, {20, "PiD", O}, {21, "Pi8", O}, {25, "Ka7", O}, {27, "Pi9", O}, {1, "He7", V},
                 {9, "PiK", V}})
        << 8 << 0;
    // Herz has its König, Ass and 10 covered above its Dame, and the expected 18 is the Herz Dame.
    QTest::newRow("Dame: die erste Farbe beendet die Suche")
        << Lage({{17, "KaA", O}, {18, "HeD", O}, {19, "He7", O}, {20, "PiD", O}, {21, "Pi8", O}, {25, "Ka7", O},
                 {26, "He8", O}, {27, "Pi9", O}, {1, "HeK", V}, {9, "HeA", V}, {2, "He10", V}, {10, "PiK", V}})
        << 8 << 18;
}

void AusspielenTest::zweierVorspielen()
{
    QFETCH(Tischzustand, stellung);
    QFETCH(int, rang);
    QFETCH(int, erwartet);
    Pruefstand p(stellung);
    QCOMPARE(p.spieler.ZweierVorspielen(rang), erwartet);
}

// --- Pulling trumps, with the end-game count --------------------------------------------

void AusspielenTest::trumpfAbziehen_data()
{
    QTest::addColumn<Tischzustand>("stellung");
    QTest::addColumn<int>("erwartet");

    // The computer holds the Kreuz and Pik Bube against the human's Kreuz 7, and the expected card
    // is the Pik Bube in 18.
    QTest::newRow("billigster Trumpf ueber allen seinen")
        << Lage({{17, "KrB", O}, {18, "PiB", O}, {25, "Kr7", O}, {1, "Ka7", V}, {9, "Ka8", V}}) << 18;
    // The computer's trumps are the Kreuz Bube and 8, against the human's Kreuz 9 and Dame.
    QTest::newRow("zu wenige hohe Truempfe")
        << Lage({{17, "KrB", O}, {18, "Kr8", O}, {25, "Kr9", O}, {26, "KrD", O}, {1, "Ka7", V}, {9, "Ka8", V}})
        << 0;
    // The human's only open card is the Karo 9.
    QTest::newRow("Gegner ohne Trumpf") << Lage({{17, "KrB", O}, {25, "Ka9", O}, {1, "Ka7", V}, {9, "Ka8", V}}) << 0;

    // One covered card is left and it is the opponent's (slot 9, under slot 25).
    QTest::newRow("verdeckter Trumpf nicht mehr wert als die Karte darauf")
        << Lage({{17, "KrB", O}, {18, "Kr7", O}, {25, "KrD", O}, {9, "Kr8", V}}, KREUZ, 14) << 17;
    // The covered Kreuz König now outranks the open Kreuz 8 above it.
    QTest::newRow("14. Stich: der niedrige Trumpf")
        << Lage({{17, "KrB", O}, {18, "Kr7", O}, {25, "Kr8", O}, {9, "KrK", V}}, KREUZ, 14) << 18;
    // StichNr 13 leaves three cards each, counting the human's covered 9.
    QTest::newRow("13. Stich: Farbkarte statt Trumpf")
        << Lage({{17, "KrB", O}, {18, "PiB", O}, {19, "HeA", O}, {25, "Kr8", O}, {26, "He7", O}, {9, "KrK", V}},
                KREUZ, 13)
        << 19;
    // The human's Herz Ass lies open in slot 10 instead of in the upper row.
    QTest::newRow("13. Stich: seine offene untere Karte ist mehr wert")
        << Lage({{17, "KrB", O}, {18, "PiB", O}, {19, "He7", O}, {25, "Kr8", O}, {10, "HeA", O}, {9, "KrK", V}},
                KREUZ, 13)
        << 18;
    // The computer's Herz 7 is below the covered Herz Ass.
    QTest::newRow("verdecktes Ass schlaegt meine Farbe, sein Trumpf ist weniger wert")
        << Lage({{17, "KrB", O}, {18, "He7", O}, {25, "KrD", O}, {9, "HeA", V}}, KREUZ, 14) << 0;
    // The covered card is now the Herz 8, still above the Herz 7 but worth no points.
    QTest::newRow("verdeckte 8 schlaegt meine Farbe, sein Trumpf ist mehr wert")
        << Lage({{17, "KrB", O}, {18, "He7", O}, {25, "KrD", O}, {9, "He8", V}}, KREUZ, 14) << 17;
    // The computer's Herz card is the Ass, above the covered Herz 8.
    QTest::newRow("verdeckte Farbkarte unter meiner")
        << Lage({{17, "KrB", O}, {18, "HeA", O}, {25, "KrD", O}, {9, "He8", V}}, KREUZ, 14) << 17;
}

void AusspielenTest::trumpfAbziehen()
{
    QFETCH(Tischzustand, stellung);
    QFETCH(int, erwartet);
    Pruefstand p(stellung);
    QCOMPARE(p.spieler.TrumpfAbziehen(), erwartet);
}

// --- The suit that brings most points ----------------------------------------------

void AusspielenTest::augenFarbeSpielen_data()
{
    QTest::addColumn<Tischzustand>("stellung");
    QTest::addColumn<double>("zufall");
    QTest::addColumn<int>("staerke");
    QTest::addColumn<int>("erwartet");

    // zufall 0.1 starts the scan at suit 1, 0.6 at suit 3, 0.9 at suit 4.
    QTest::newRow("mehr Augen gewinnt")
        << Lage({{17, "KaA", O}, {18, "PiK", O}, {25, "Ka7", O}, {26, "Pi7", O}}) << 0.6 << 2 << 17;
    // The Karo Ass and the Pik Ass tie, so the scan start decides. Starting from Karo, the Karo
    // Ass in 17 is expected.
    QTest::newRow("Gleichstand, Beginn Karo")
        << Lage({{17, "KaA", O}, {18, "PiA", O}, {25, "Ka7", O}, {26, "Pi8", O}}) << 0.1 << 2 << 17;
    QTest::newRow("Gleichstand, Beginn Pik")
        << Lage({{17, "KaA", O}, {18, "PiA", O}, {25, "Ka7", O}, {26, "Pi8", O}}) << 0.6 << 2 << 18;
    // Starting at Kreuz, the trump suit, gives the Karo Ass, the same card as starting from Karo.
    QTest::newRow("Gleichstand, Beginn Kreuz (Trumpf)")
        << Lage({{17, "KaA", O}, {18, "PiA", O}, {25, "Ka7", O}, {26, "Pi8", O}}) << 0.9 << 2 << 17;
    // In Grand Kreuz is a plain suit, so the same start gives the Kreuz Ass in 18.
    QTest::newRow("Grand, Beginn Kreuz")
        << Lage({{17, "KaA", O}, {18, "KrA", O}, {25, "Ka7", O}, {26, "Kr8", O}}, GRAND) << 0.9 << 2 << 18;
    QTest::newRow("10 gegen Koenig zaehlt 16")
        << Lage({{17, "He10", O}, {18, "PiA", O}, {25, "HeK", O}, {26, "PiD", O}}) << 0.6 << 2 << 17;
    QTest::newRow("7 zaehlt 12 ohne Zehn zu zweit")
        << Lage({{17, "KaK", O}, {18, "PiA", O}, {25, "KaD", O}, {26, "Pi7", O}}) << 0.1 << 2 << 17;
    // The computer's hand gains the Kreuz 10 and 7, and the Kreuz Ass lies covered in its own slot
    // 1. This turns the answer from the Karo König to the Pik Ass in 18.
    QTest::newRow("7 bleibt 7 mit Trumpf-Zehn zu zweit")
        << Lage({{17, "KaK", O}, {18, "PiA", O}, {19, "Kr10", O}, {20, "Kr7", O}, {25, "KaD", O}, {26, "Pi7", O},
                 {1, "KrA", V}, {9, "Ka7", V}})
        << 0.1 << 2 << 18;
    QTest::newRow("frei: hoechste Augen plus 1")
        << Lage({{17, "HeA", O}, {18, "PiA", O}, {25, "Pi7", O}, {26, "Ka8", O}}) << 0.6 << 2 << 17;
    // The human's Kreuz 8 is a trump and he holds no Herz. The Pik König in 18 is expected instead
    // of the Herz Ass.
    QTest::newRow("frei, aber er kann stechen")
        << Lage({{17, "HeA", O}, {18, "PiK", O}, {25, "Pi7", O}, {26, "Kr8", O}}) << 0.1 << 2 << 18;
    // Herz has the position of the first farbeUnsicher row, with the human's König and Dame
    // against the computer's Ass and 7. The Pik 10 in 19 is expected.
    QTest::newRow("unsichere Farbe uebergangen")
        << Lage({{17, "HeA", O}, {18, "He7", O}, {19, "Pi10", O}, {25, "HeK", O}, {26, "HeD", O}, {27, "Pi7", O}})
        << 0.1 << 2 << 19;
    // The human holds the Pik 7 and 8, and the expected card is the König in 18, not the Ass.
    QTest::newRow("zwei Gegenkarten: die zweite Karte")
        << Lage({{17, "PiA", O}, {18, "PiK", O}, {25, "Pi7", O}, {26, "Pi8", O}}) << 0.1 << 2 << 18;
    // With the Pik Ass, 10 and 9, the Ass in 17 is expected again.
    QTest::newRow("zwei Gegenkarten: anliegend wieder die hoechste")
        << Lage({{17, "PiA", O}, {18, "Pi10", O}, {19, "Pi9", O}, {25, "Pi7", O}, {26, "Pi8", O}}) << 0.1 << 2 << 17;
    // This row uses staerke 1. All other Pik lie covered in slots 1, 2, 9 and 10.
    QTest::newRow("Ass gegen eine Karte, Farbe unberuehrt")
        << Lage({{17, "PiA", O}, {18, "PiK", O}, {25, "Pi7", O}, {1, "Pi8", V}, {2, "Pi9", V}, {9, "PiD", V},
                 {10, "Pi10", V}})
        << 0.1 << 1 << 18;
    QTest::newRow("Ass mit 10 dahinter bleibt")
        << Lage({{17, "PiA", O}, {18, "Pi10", O}, {25, "Pi7", O}, {1, "Pi8", V}, {2, "Pi9", V}, {9, "PiD", V},
                 {10, "PiK", V}})
        << 0.1 << 2 << 17;
    // The same position appears with staerke 2 and with staerke 1: the 2 gives the König in 18,
    // and the 1 gives the Ass in 17.
    QTest::newRow("Profi haelt das Ass fuer die 10 zurueck")
        << Lage({{17, "PiA", O}, {18, "PiK", O}, {25, "Pi7", O}, {9, "PiD", V}, {10, "Pi10", V}, {1, "Ka7", V}})
        << 0.1 << 2 << 18;
    QTest::newRow("Einsteiger spielt das Ass")
        << Lage({{17, "PiA", O}, {18, "PiK", O}, {25, "Pi7", O}, {9, "PiD", V}, {10, "Pi10", V}, {1, "Ka7", V}})
        << 0.1 << 1 << 17;
    // The Pik Dame and 10 lie covered in slots 1 and 2, both the computer's, so the human holds no
    // covered Pik.
    QTest::newRow("Profi: 10 kann nicht bei ihm liegen")
        << Lage({{17, "PiA", O}, {18, "PiK", O}, {25, "Pi7", O}, {1, "PiD", V}, {2, "Pi10", V}}) << 0.1 << 2 << 17;
    // The computer's only card is the Karo 7, under the human's Karo Ass.
    QTest::newRow("keine Farbe")
        << Lage({{17, "Ka7", O}, {25, "KaA", O}}) << 0.1 << 2 << 0;
}

void AusspielenTest::augenFarbeSpielen()
{
    QFETCH(Tischzustand, stellung);
    QFETCH(double, zufall);
    QFETCH(int, staerke);
    QFETCH(int, erwartet);
    Pruefstand p(stellung);
    // Staerke is written on the stand's own table after construction, and the rule reads it at
    // call time.
    p.tisch.Einst.Staerke = static_cast<std::int16_t>(staerke);
    // One preset value is supplied, and the check below demands exactly one draw, so a second draw
    // or none fails the row.
    p.zufall.Vorgeben({zufall});
    QCOMPARE(p.spieler.AugenFarbeSpielen(), erwartet);
    QCOMPARE(p.zufall.Ziehungen(), std::uint64_t{1});
}

// Only unsafe Herz is weighted: it is taken after all when the card to give away
// is of Herz (AmZug holds nothing else) and no trump lead helps.
void AusspielenTest::augenFarbeUnsicherNachAbgabe()
{
    const Tischzustand stellung = Lage({{17, "HeA", O}, {18, "He7", O}, {25, "HeK", O}, {26, "HeD", O}});
    // KarteAbgeben runs on a separate stand, so the stand under test starts untouched by that
    // call, with its random source at its start.
    Pruefstand vorher(stellung);
    const int abgabe = vorher.spieler.KarteAbgeben(1);

    Pruefstand p(stellung);
    p.zufall.Vorgeben({0.1});
    // This position is the first farbeUnsicher row, so Herz must count as unsafe here.
    QVERIFY(p.spieler.FarbeUnsicher(HERZ));
    // The expected 17 is the Herz Ass when KarteAbgeben found a card, and 0 otherwise.
    QCOMPARE(p.spieler.AugenFarbeSpielen(), abgabe > 0 ? 17 : 0);
}

void AusspielenTest::farbeUnsicher_data()
{
    QTest::addColumn<Tischzustand>("stellung");
    QTest::addColumn<bool>("erwartet");

    // The human's König and Dame both beat the computer's second Herz, the 7.
    QTest::newRow("seine Karten schlagen meine zweite")
        << Lage({{17, "HeA", O}, {18, "He7", O}, {25, "HeK", O}, {26, "HeD", O}}) << true;
    QTest::newRow("er hat nur eine Karte") << Lage({{17, "HeA", O}, {18, "He7", O}, {25, "HeK", O}}) << false;
    // The human's Herz 8 and 9 count no points.
    QTest::newRow("seine Summe nicht ueber 8")
        << Lage({{17, "HeA", O}, {18, "He7", O}, {25, "He8", O}, {26, "He9", O}}) << false;
    // The computer's König outranks the human's Dame and 9.
    QTest::newRow("meine zweite schlaegt seine")
        << Lage({{17, "HeA", O}, {18, "HeK", O}, {25, "HeD", O}, {26, "He9", O}}) << false;
    QTest::newRow("ich habe nur eine Karte") << Lage({{17, "HeA", O}, {25, "HeK", O}, {26, "HeD", O}}) << false;
    // The Herz Ass lies covered in the human's 9, so the computer's top open Herz is the König.
    QTest::newRow("hoechste Karte verdeckt")
        << Lage({{17, "HeK", O}, {18, "He7", O}, {25, "HeD", O}, {26, "He9", O}, {9, "HeA", V}, {1, "Ka7", V}})
        << false;
    QTest::newRow("er hat keine Karte") << Lage({{17, "HeA", O}, {18, "He7", O}}) << false;
}

void AusspielenTest::farbeUnsicher()
{
    QFETCH(Tischzustand, stellung);
    QFETCH(bool, erwartet);
    Pruefstand p(stellung);
    QCOMPARE(p.spieler.FarbeUnsicher(HERZ), erwartet);
}

// --- Leads that turn up a covered card --------------------------------------------------

void AusspielenTest::nullkarteVorspielen_data()
{
    QTest::addColumn<Tischzustand>("stellung");
    QTest::addColumn<int>("erwartet");

    // The computer's Herz 9 lies open in 17 over its covered Karo 7 in 1. The human's Herz 7 lies
    // open in his lower slot 9.
    QTest::newRow("meine 9 liegt oben") << Lage({{17, "He9", O}, {1, "Ka7", V}, {9, "He7", O}}) << 17;
    // This row mirrors the one above. The computer's Herz 9 is in its lower slot 1, and the
    // human's Herz 7 is on top in 25. The expected card is slot 1.
    QTest::newRow("seine 7 liegt oben") << Lage({{1, "He9", O}, {25, "He7", O}, {9, "Ka7", V}}) << 1;
    // Both Herz lie in lower slots, so the expected card is the Pik 8 in 18.
    QTest::newRow("beide unten: naechste Farbe")
        << Lage({{1, "He9", O}, {9, "He7", O}, {18, "Pi8", O}, {2, "Ka7", V}, {10, "Pi7", O}}) << 18;
    // The first suit, Herz, holds the computer's Ass, and the Pik pair after it does not change
    // the result of 0.
    QTest::newRow("die erste Farbe entscheidet")
        << Lage({{17, "HeA", O}, {1, "Ka7", V}, {9, "He7", O}, {18, "Pi8", O}, {2, "Ka8", V}, {10, "Pi7", O}})
        << 0;
    QTest::newRow("Trumpffarbe zaehlt nicht") << Lage({{17, "He9", O}, {1, "Ka7", V}, {9, "He7", O}}, HERZ) << 0;
    QTest::newRow("er hat keine Karte der Farbe") << Lage({{17, "He9", O}, {1, "Ka7", V}, {9, "Ka8", O}}) << 0;
}

void AusspielenTest::nullkarteVorspielen()
{
    QFETCH(Tischzustand, stellung);
    QFETCH(int, erwartet);
    Pruefstand p(stellung);
    QCOMPARE(p.spieler.NullkarteVorspielen(), erwartet);
}

void AusspielenTest::trumpfAufdeckendSpielen_data()
{
    QTest::addColumn<Tischzustand>("stellung");
    QTest::addColumn<int>("erwartet");

    // Herz stays in doubt: his He8 is open, the Herz Ass is covered, and
    // covered cards of both players are left.
    QTest::newRow("mein Bube liegt oben, Herz im Zweifel")
        << Lage({{17, "KrB", O}, {1, "Ka7", V}, {25, "Kr7", O}, {9, "HeA", V}, {26, "He8", O}, {10, "Pi7", V}},
                KREUZ, 10)
        << 17;
    // The same position with StichNr 8 instead of 10.
    QTest::newRow("zu frueh, danach waere ich unterlegen")
        << Lage({{17, "KrB", O}, {1, "Ka7", V}, {25, "Kr7", O}, {9, "HeA", V}, {26, "He8", O}, {10, "Pi7", V}},
                KREUZ, 8)
        << 0;
    // The Herz Ass is open in 25 and the Herz 8 is covered, so no suit stays in doubt.
    QTest::newRow("keine Farbe im Zweifel")
        << Lage({{17, "KrB", O}, {1, "Ka7", V}, {25, "Kr7", O}, {9, "He8", V}, {26, "HeA", O}, {10, "Pi7", V}},
                KREUZ, 10)
        << 0;
    // The Kreuz 10 joins the computer's trumps, against the human's Kreuz Ass in 25.
    QTest::newRow("Rest zwischen 32 und 64")
        << Lage({{17, "KrB", O}, {1, "Ka7", V}, {18, "Kr10", O}, {2, "Ka8", V}, {25, "KrA", O}, {9, "HeA", V},
                 {26, "He8", O}, {10, "Pi7", V}},
                KREUZ, 10)
        << 0;
    // With the Kreuz 9 instead of the 10, the Kreuz Bube in 17 is expected again.
    QTest::newRow("Rest unter 32")
        << Lage({{17, "KrB", O}, {1, "Ka7", V}, {18, "Kr9", O}, {2, "Ka8", V}, {25, "KrA", O}, {9, "HeA", V},
                 {26, "He8", O}, {10, "Pi7", V}},
                KREUZ, 10)
        << 17;
    // The Pik Bube is the second trump and StichNr is 2. The expected card is the Pik Bube in 18.
    QTest::newRow("Rest bleibt ueber ihm, frueher Stich")
        << Lage({{17, "KrB", O}, {1, "Ka7", V}, {18, "PiB", O}, {2, "Ka8", V}, {25, "Kr7", O}, {9, "HeA", V},
                 {26, "He8", O}, {10, "Pi7", V}},
                KREUZ, 2)
        << 18;
    // The computer's Kreuz Bube lies open in its lower slot 1, and the human's Kreuz Dame is on
    // top in 25.
    QTest::newRow("mein Bube unten, seine Dame oben")
        << Lage({{1, "KrB", O}, {25, "KrD", O}, {9, "HeA", V}, {2, "Ka7", V}}, KREUZ, 10) << 1;
    // With the human's Kreuz 7 in 25 instead, no card is expected.
    QTest::newRow("mein Bube unten, seine 7 oben")
        << Lage({{1, "KrB", O}, {25, "Kr7", O}, {9, "HeA", V}, {2, "Ka7", V}}, KREUZ, 10) << 0;
    // The trumps are swapped: the human holds the Kreuz Bube, and the computer holds the Kreuz 7.
    QTest::newRow("er hat die hoeheren Truempfe")
        << Lage({{17, "Kr7", O}, {1, "Ka7", V}, {25, "KrB", O}, {9, "HeA", V}, {26, "He8", O}, {10, "Pi7", V}},
                KREUZ, 10)
        << 0;
}

void AusspielenTest::trumpfAufdeckendSpielen()
{
    QFETCH(Tischzustand, stellung);
    QFETCH(int, erwartet);
    Pruefstand p(stellung);
    QCOMPARE(p.spieler.TrumpfAufdeckendSpielen(), erwartet);
}

// --- The chain --------------------------------------------------------------------------

void AusspielenTest::ausspielen_data()
{
    QTest::addColumn<Tischzustand>("stellung");
    QTest::addColumn<int>("erwartet");

    // The same position as the first blankeFangen row, and the chain returns that rule's card.
    QTest::newRow("1: Pik 10 gefangen") << Lage({{17, "PiA", O}, {18, "Pi8", O}, {25, "Pi10", O}}) << 17;
    // A catch of the lone Karo 10 and a single Herz 10 are both possible. The chain expects the
    // catching Karo Ass in 17.
    QTest::newRow("1 vor 3")
        << Lage({{17, "KaA", O}, {18, "Ka7", O}, {19, "He10", O}, {25, "Ka10", O}, {26, "He7", O}, {9, "HeA", V},
                 {1, "Pi7", V}})
        << 17;
    // The Karo Bube can draw the human's open trump Ass, and the chain takes it before the single
    // Herz 10.
    QTest::newRow("2 vor 3")
        << Lage({{17, "KaB", O}, {18, "He10", O}, {25, "KrA", O}, {26, "He7", O}, {9, "HeA", V}, {1, "Pi7", V}})
        << 17;
    QTest::newRow("3: einzelne Herz 10")
        << Lage({{17, "He10", O}, {25, "He7", O}, {26, "Kr8", O}, {9, "HeA", V}, {1, "Pi7", V}}) << 17;
    // The same position as the first trumpfZiehenLohnt row, and the expected card is the Herz Bube
    // in 18.
    QTest::newRow("4: Herz-Bube zieht Karo-Bube und 10")
        << Lage({{17, "PiB", O}, {18, "HeB", O}, {19, "Kr8", O}, {25, "KaB", O}, {26, "Kr10", O}, {9, "KrA", V},
                 {1, "Ka7", V}})
        << 18;
    // The same position as the last sichereFarbeSpielen row, with the Pik König in 19.
    QTest::newRow("5 vor der Augenfarbe")
        << Lage({{17, "KrB", O}, {18, "HeA", O}, {19, "PiK", O}, {25, "He7", O}, {26, "Ka8", O}}) << 19;
    // In Grand the Kreuz 10 is the single card under the covered Kreuz Ass.
    QTest::newRow("Grand: 3 mit Kreuz als Farbe")
        << Lage({{17, "Kr10", O}, {25, "Ka8", O}, {9, "KrA", V}, {1, "Pi7", V}}, GRAND) << 17;
}

void AusspielenTest::ausspielen()
{
    QFETCH(Tischzustand, stellung);
    QFETCH(int, erwartet);
    Pruefstand p(stellung);
    QCOMPARE(p.spieler.Ausspielen(), erwartet);
}

// In Grand with an opponent's jack open, no lead rule of the chain finds a
// card for the lone Kreuz 10 (AmZug holds no jack, so no trump lead either):
// the card to give away is led as it is, also when there is none.
void AusspielenTest::ausspielenEndetBeiAbgabe()
{
    // This differs from the Grand chain row only by the human's open Karo Bube in 25.
    const Tischzustand stellung = Lage({{17, "Kr10", O}, {25, "KaB", O}, {9, "KrA", V}, {1, "Pi7", V}}, GRAND);
    Pruefstand vorher(stellung);
    const int abgabe = vorher.spieler.KarteAbgeben(1);

    Pruefstand p(stellung);
    // The chain must return exactly what KarteAbgeben(1) gave on the untouched copy, including 0.
    QCOMPARE(p.spieler.Ausspielen(), abgabe);
    // The fault record must stay empty throughout the chain.
    QVERIFY(p.protokoll.nummern.empty());
}

QTEST_GUILESS_MAIN(AusspielenTest)
#include "tst_ausspielen.moc"
