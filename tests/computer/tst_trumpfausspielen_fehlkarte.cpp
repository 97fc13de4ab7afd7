#include "Stellungsbau.h"

#include <QtTest>

Q_DECLARE_METATYPE(Tischzustand)

namespace {

// Trump Kreuz throughout, unless a row says otherwise; the computer (2) is to lead.
Tischzustand Kreuz(std::initializer_list<Platz> plaetze) { return Stellung(plaetze, KREUZ, COMPUTER); }

Tischzustand ImStich(Tischzustand t, int stichNr)
{
    t.StichNr = static_cast<std::int16_t>(stichNr);
    return t;
}

}  // namespace

class TrumpfausspielenFehlkarteTest : public QObject {
    Q_OBJECT

private slots:
    void fehlkarteWaehlen_data();
    void fehlkarteWaehlen();
    void dreierMuster_data();
    void dreierMuster();
    void endspielRegeln_data();
    void endspielRegeln();
    void trumpfAusspielen_data();
    void trumpfAusspielen();
    void trumpfAusspielenRettetVolle_data();
    void trumpfAusspielenRettetVolle();
};

void TrumpfausspielenFehlkarteTest::fehlkarteWaehlen_data()
{
    QTest::addColumn<Tischzustand>("stellung");
    QTest::addColumn<int>("spieler");
    QTest::addColumn<int>("modus");
    QTest::addColumn<int>("erwartet");

    // The lowest Rangwert over all side suits wins, not the first slot; the
    // trump 7 in slot 4 is never a side card.
    const auto niedrigste = Kreuz({{1, "He8", O}, {2, "Ka9", O}, {19, "Ka7", O}, {3, "PiD", V}, {4, "Kr7", O},
                                   {25, "HeA", O}, {9, "Pi7", V}});
    QTest::newRow("niedrigste Seitenkarte, Modus 1") << niedrigste << 2 << 1 << 19;
    QTest::newRow("niedrigste Seitenkarte, Modus 2") << niedrigste << 2 << 2 << 19;

    // 10 and 8 of Pik with the Pik Ass covered on the opponent's side: the 8
    // only guards the 10.
    const auto zehnBewacht = Kreuz({{1, "Pi10", O}, {2, "Pi8", O}, {3, "HeK", O}, {25, "HeA", O}, {9, "PiA", V},
                                    {10, "Ka7", O}});
    QTest::newRow("Schutzkarte der 10 weicht anderer Farbe, Modus 1") << zehnBewacht << 2 << 1 << 3;
    QTest::newRow("Schutzkarte der 10 weicht anderer Farbe, Modus 2") << zehnBewacht << 2 << 2 << 3;
    const auto zehnAllein = Kreuz({{1, "Pi10", O}, {2, "Pi8", O}, {25, "HeA", O}, {9, "PiA", V}, {10, "Ka7", O}});
    QTest::newRow("Schutzkarte als Reserve, Modus 1") << zehnAllein << 2 << 1 << 2;
    QTest::newRow("Schutzkarte nie, Modus 2") << zehnAllein << 2 << 2 << 0;
    QTest::newRow("Ass gefallen: Schutzkarte gewoehnlich")
        << Kreuz({{1, "Pi10", O}, {2, "Pi8", O}, {3, "HeK", O}, {25, "HeA", O}, {9, "Ka8", V}, {10, "Ka7", O}})
        << 2 << 1 << 2;
    QTest::newRow("Ass unter eigener Karte: Schutzkarte gewoehnlich")
        << Kreuz({{17, "Pi10", O}, {1, "PiA", V}, {2, "Pi8", O}, {3, "HeK", O}, {9, "HeA", O}, {10, "Ka7", O}})
        << 2 << 1 << 2;
    // Herz 10 and 7 against the open Herz Ass (c3), Pik 10 and 8 with the Ass
    // covered (c2): the c2 reserve wins although the Herz 7 is lower.
    QTest::newRow("Reserve c2 vor c3")
        << Kreuz({{1, "He10", O}, {2, "He7", O}, {3, "Pi10", O}, {4, "Pi8", O}, {25, "HeA", O}, {9, "PiA", V},
                  {10, "Ka7", O}})
        << 2 << 1 << 4;
    QTest::newRow("nur Reserve c3")
        << Kreuz({{1, "He10", O}, {2, "He7", O}, {25, "HeA", O}, {9, "PiA", V}, {10, "Ka7", O}}) << 2 << 1 << 2;

    // Near the end, thrown to a lead: his Pik Ass lies on a covered card and
    // our 8 beats his 7, so the 8 is taken and the scan stops before the
    // Herz König.
    const auto endspiel = Kreuz({{1, "Pi10", O}, {2, "Pi8", O}, {8, "HeK", O}, {25, "PiA", O}, {9, "Ka7", V},
                                 {10, "Pi7", O}});
    QTest::newRow("Endspiel: zweite Karte der 10-Farbe") << ImStich(endspiel, 13) << 2 << 2 << 2;
    QTest::newRow("Endspiel: fruehere Stiche nicht") << ImStich(endspiel, 12) << 2 << 2 << 8;
    QTest::newRow("Endspiel: gegnerisches Ass unten")
        << ImStich(Kreuz({{1, "Pi10", O}, {2, "Pi8", O}, {8, "HeK", O}, {25, "Ka8", O}, {9, "Ka7", V},
                          {11, "PiA", O}, {10, "Pi7", O}}),
                   13)
        << 2 << 2 << 8;

    // A sure winner from the lower layer is kept, even as the lowest side card.
    QTest::newRow("sichere Oberkarte unten bleibt")
        << Kreuz({{1, "HeD", O}, {2, "PiK", O}, {9, "He9", O}, {10, "He7", O}, {11, "PiA", O}}) << 2 << 1 << 2;
    QTest::newRow("dieselbe Karte oben wird gegeben")
        << Kreuz({{17, "HeD", O}, {1, "Ka7", V}, {2, "PiK", O}, {9, "He9", O}, {10, "He7", O}, {11, "PiA", O}})
        << 2 << 1 << 17;
    QTest::newRow("sicher gegen seine letzte verdeckte Karte")
        << Kreuz({{1, "He10", O}, {2, "PiA", O}, {25, "Ka8", O}, {9, "He9", V}}) << 2 << 1 << 2;
    QTest::newRow("nicht sicher gegen ein verdecktes Ass")
        << Kreuz({{1, "He10", O}, {2, "PiA", O}, {25, "Ka8", O}, {9, "HeA", V}}) << 2 << 1 << 1;

    // König, Dame, 8 against Ass, 10, 9 with the Herz 7 gone: the Dame is given.
    const auto dreier = Kreuz({{1, "He8", O}, {2, "HeD", O}, {3, "HeK", O}, {4, "PiK", O}, {9, "HeA", O},
                               {10, "He10", O}, {11, "He9", O}});
    QTest::newRow("Dreiermuster: Dame statt 8") << dreier << 2 << 1 << 2;
    QTest::newRow("Dreiermuster: niedrigere Karte anderswo")
        << Kreuz({{1, "He8", O}, {2, "HeD", O}, {3, "HeK", O}, {4, "PiK", O}, {5, "Pi7", O}, {9, "HeA", O},
                  {10, "He10", O}, {11, "He9", O}})
        << 2 << 1 << 5;
    // Asked for the opponent, the substituted card is still the computer's Dame.
    QTest::newRow("Dreiermuster fuer den Gegner gefragt") << dreier << 1 << 2 << 2;
    QTest::newRow("Muster 10-K-8 nur ohne siebte Karte")
        << Kreuz({{1, "He7", O}, {2, "He9", O}, {3, "HeD", O}, {9, "He10", O}, {10, "HeK", O}, {11, "He8", O}})
        << 2 << 1 << 2;
    QTest::newRow("Muster 10-K-8 mit siebter Karte im Spiel")
        << Kreuz({{1, "He7", O}, {2, "He9", O}, {3, "HeD", O}, {9, "He10", O}, {10, "HeK", O}, {11, "He8", O},
                  {28, "Ka7", O}, {12, "HeA", V}})
        << 2 << 1 << 1;
}

void TrumpfausspielenFehlkarteTest::fehlkarteWaehlen()
{
    QFETCH(Tischzustand, stellung);
    QFETCH(int, spieler);
    QFETCH(int, modus);
    QFETCH(int, erwartet);

    Pruefstand p(stellung);
    QCOMPARE(p.spieler.FehlkarteWaehlen(spieler, modus), erwartet);
    QVERIFY(p.protokoll.nummern.empty());
}

void TrumpfausspielenFehlkarteTest::dreierMuster_data()
{
    QTest::addColumn<Tischzustand>("stellung");
    QTest::addColumn<double>("zufall");  // below 0: nothing scripted
    QTest::addColumn<bool>("erwartet");
    QTest::addColumn<int>("ziehungen");

    // Our Herz 8 lies on the Herz 7, the seventh card: the pattern is only a
    // guess, played with chance one half.
    const auto unsicher = Kreuz({{17, "He8", O}, {1, "He7", V}, {2, "HeD", O}, {3, "HeK", O}, {25, "HeA", O},
                                 {9, "Ka7", V}, {10, "He10", O}, {11, "He9", O}});
    QTest::newRow("Zufall 0 behaelt") << unsicher << 0.0 << true << 1;
    QTest::newRow("Zufall 1 behaelt") << unsicher << 0.3 << true << 1;
    QTest::newRow("Zufall 2 verwirft") << unsicher << 0.6 << false << 1;
    QTest::newRow("Zufall 3 verwirft") << unsicher << 0.99 << false << 1;
    // Only our covered card is left: no draw, no pattern.
    QTest::newRow("nur eigene verdeckte Karte")
        << Kreuz({{17, "He8", O}, {1, "He7", V}, {2, "HeD", O}, {3, "HeK", O}, {9, "HeA", O}, {10, "He10", O},
                  {11, "He9", O}})
        << -1.0 << false << 0;
    // The seventh card lies elsewhere: the pattern stands without a draw.
    QTest::newRow("siebte Karte beim Gegner verdeckt")
        << Kreuz({{17, "He8", O}, {1, "Pi7", V}, {2, "HeD", O}, {3, "HeK", O}, {25, "HeA", O}, {9, "He7", V},
                  {10, "He10", O}, {11, "He9", O}})
        << -1.0 << true << 0;
    QTest::newRow("niedrigste Karte unten")
        << Kreuz({{4, "He8", O}, {2, "HeD", O}, {3, "HeK", O}, {25, "HeA", O}, {9, "He7", V}, {10, "He10", O},
                  {11, "He9", O}})
        << -1.0 << true << 0;
    QTest::newRow("Muster A-10-8 gegen K-D-7")
        << Kreuz({{1, "He7", O}, {2, "HeD", O}, {3, "HeK", O}, {9, "HeA", O}, {10, "He10", O}, {11, "He8", O}})
        << -1.0 << true << 0;
    QTest::newRow("kein Muster")
        << Kreuz({{1, "He7", O}, {2, "HeD", O}, {3, "HeK", O}, {9, "HeA", O}, {10, "He10", O}, {11, "He9", O}})
        << -1.0 << false << 0;
    QTest::newRow("nicht drei gegen drei")
        << Kreuz({{1, "He8", O}, {2, "HeD", O}, {3, "HeK", O}, {9, "HeA", O}, {10, "He10", O}}) << -1.0 << false
        << 0;
}

void TrumpfausspielenFehlkarteTest::dreierMuster()
{
    QFETCH(Tischzustand, stellung);
    QFETCH(double, zufall);
    QFETCH(bool, erwartet);
    QFETCH(int, ziehungen);

    Pruefstand p(stellung);
    if (zufall >= 0)
        p.zufall.Vorgeben({zufall});
    QCOMPARE(p.spieler.DreierMuster(HERZ), erwartet);
    QCOMPARE(static_cast<int>(p.zufall.Ziehungen()), ziehungen);
}

void TrumpfausspielenFehlkarteTest::endspielRegeln_data()
{
    QTest::addColumn<Tischzustand>("stellung");
    QTest::addColumn<int>("regel");  // 1 TrumpfVorFarbe, 2 LetztenTrumpfOben, 3 OberenTrumpf
    QTest::addColumn<int>("erwartet");

    // Fourteenth trick: our one trump, two trumps covered, and he holds the
    // stronger Herz with an upper card while ours lies below.
    const auto vorFarbe = Kreuz({{1, "He7", O}, {18, "Kr8", O}, {2, "KrD", V}, {25, "HeK", O}, {9, "Kr9", V},
                                 {10, "Pi7", O}});
    QTest::newRow("TrumpfVorFarbe") << ImStich(vorFarbe, 13) << 1 << 18;
    QTest::newRow("TrumpfVorFarbe zu frueh") << ImStich(vorFarbe, 12) << 1 << 0;
    QTest::newRow("TrumpfVorFarbe: wir sind in Herz staerker")
        << ImStich(Kreuz({{1, "HeK", O}, {18, "Kr8", O}, {2, "KrD", V}, {25, "He8", O}, {9, "Kr9", V},
                          {10, "Pi7", O}}),
                   13)
        << 1 << 0;
    QTest::newRow("TrumpfVorFarbe: eigene Herzkarte oben")
        << ImStich(Kreuz({{17, "He7", O}, {1, "KrD", V}, {2, "Kr8", O}, {25, "HeK", O}, {9, "Kr9", V},
                          {10, "Pi7", O}}),
                   13)
        << 1 << 0;

    // Our last trump lies on our one covered card; only Herz is left open.
    QTest::newRow("LetztenTrumpfOben")
        << ImStich(Kreuz({{17, "Kr9", O}, {1, "He7", V}, {2, "He8", O}, {25, "HeK", O}, {9, "Ka7", V},
                          {10, "HeD", O}}),
                   13)
        << 2 << 17;
    QTest::newRow("LetztenTrumpfOben: Trumpf unten")
        << ImStich(Kreuz({{1, "Kr9", O}, {18, "He8", O}, {2, "He7", V}, {25, "HeK", O}, {9, "Ka7", V},
                          {10, "HeD", O}}),
                   13)
        << 2 << 0;
    QTest::newRow("LetztenTrumpfOben: zwei eigene verdeckt")
        << ImStich(Kreuz({{17, "Kr9", O}, {1, "He7", V}, {18, "He8", O}, {2, "Pi8", V}, {25, "HeK", O},
                          {9, "Ka7", V}, {10, "HeD", O}}),
                   13)
        << 2 << 0;
    QTest::newRow("LetztenTrumpfOben: zweite offene Farbe")
        << ImStich(Kreuz({{17, "Kr9", O}, {1, "He7", V}, {2, "He8", O}, {25, "HeK", O}, {9, "Ka7", V},
                          {10, "HeD", O}, {11, "Pi7", O}}),
                   13)
        << 2 << 0;

    // Thirteenth trick: two trumps open, one of them on top, two trumps covered.
    const auto oben = Kreuz({{18, "KrK", O}, {2, "Kr8", V}, {1, "Kr9", O}, {3, "He7", O}, {25, "He8", O},
                             {9, "KrA", V}, {10, "Pi7", O}, {11, "PiD", O}});
    QTest::newRow("OberenTrumpf") << ImStich(oben, 12) << 3 << 18;
    QTest::newRow("OberenTrumpf zu frueh") << ImStich(oben, 11) << 3 << 0;
    QTest::newRow("OberenTrumpf: nur drei Trumpf im Spiel")
        << ImStich(Kreuz({{18, "KrK", O}, {2, "Kr8", V}, {1, "Kr9", O}, {3, "He7", O}, {25, "He8", O},
                          {9, "Ka7", V}, {10, "Pi7", O}, {11, "PiD", O}}),
                   12)
        << 3 << 0;
}

void TrumpfausspielenFehlkarteTest::endspielRegeln()
{
    QFETCH(Tischzustand, stellung);
    QFETCH(int, regel);
    QFETCH(int, erwartet);

    Pruefstand p(stellung);
    const int karte = regel == 1   ? p.spieler.TrumpfVorFarbeSpielen()
                      : regel == 2 ? p.spieler.LetztenTrumpfObenSpielen()
                                   : p.spieler.OberenTrumpfSpielen();
    QCOMPARE(karte, erwartet);
    // Each of them serves the trump lead and decides it there.
    if (erwartet > 0)
        QCOMPARE(p.spieler.TrumpfAusspielen(), erwartet);
}

// Positions in which the computer holds no 10 and no Ass, so that the card it
// would otherwise give away can never make a difference.
void TrumpfausspielenFehlkarteTest::trumpfAusspielen_data()
{
    QTest::addColumn<Tischzustand>("stellung");
    QTest::addColumn<int>("staerke");
    QTest::addColumn<int>("erwartet");

    QTest::newRow("kein offener Trumpf")
        << Kreuz({{1, "He7", O}, {2, "Pi8", O}, {9, "Kr9", O}, {10, "Ka7", O}}) << 2 << 0;

    // Only trumps: the cheapest trump above all of his, neither the lowest nor the highest.
    QTest::newRow("nur Trumpf, mehr Trumpfwert")
        << Kreuz({{1, "KrB", O}, {2, "PiB", O}, {3, "Kr9", O}, {9, "HeB", O}, {10, "Kr8", O}, {11, "He7", O}})
        << 2 << 2;
    QTest::newRow("nur Trumpf gegen Kreuz- und Karobube")
        << Kreuz({{1, "PiB", O}, {2, "HeB", O}, {3, "KrD", O}, {9, "KrB", O}, {10, "KaB", O}, {11, "He7", O}})
        << 2 << 2;
    QTest::newRow("gegen Kreuz- und Karobube, Summe 832")
        << Kreuz({{1, "PiB", O}, {2, "HeB", O}, {3, "KrA", O}, {9, "KrB", O}, {10, "KaB", O}, {11, "He7", O}})
        << 2 << 2;
    // Sum 833 is out of the band: the weaker hand leads its shared trump choice, the 7.
    QTest::newRow("gegen Kreuz- und Karobube, Summe 833")
        << Kreuz({{1, "PiB", O}, {2, "HeB", O}, {3, "KrA", O}, {4, "Kr7", O}, {9, "KrB", O}, {10, "KaB", O},
                  {11, "He7", O}})
        << 2 << 4;
    QTest::newRow("eine Seitenfarbe im Farbspiel zaehlt nicht")
        << Kreuz({{1, "KrB", O}, {2, "PiB", O}, {3, "He7", O}, {9, "HeB", O}, {10, "Kr8", O}, {11, "He8", O}})
        << 2 << 0;
    QTest::newRow("Grand: Buben und eine Seitenfarbe")
        << Stellung({{1, "PiB", O}, {2, "Ka7", O}, {9, "HeB", O}, {10, "He7", O}}, GRAND, COMPUTER) << 2 << 1;
    QTest::newRow("Grand: zwei Seitenfarben")
        << Stellung({{1, "PiB", O}, {2, "Ka7", O}, {3, "Pi7", O}, {9, "HeB", O}, {10, "He7", O}}, GRAND,
                    COMPUTER)
        << 2 << 0;

    // Fourteenth trick, two trumps against his one covered card V.
    const auto letzteVerdeckte = [](const char* v, const char* gegnerHerz) {
        return ImStich(Kreuz({{1, "Kr9", O}, {2, "KrD", O}, {3, "He9", O}, {25, "Pi7", O}, {9, v, V},
                              {10, gegnerHerz, O}}),
                       13);
    };
    QTest::newRow("V niedriger Trumpf") << letzteVerdeckte("Kr8", "He8") << 2 << 2;
    QTest::newRow("V hoher Trumpf") << letzteVerdeckte("KrA", "He8") << 2 << 0;
    QTest::newRow("V unter unserer Herzfarbe") << letzteVerdeckte("He7", "He8") << 2 << 2;
    QTest::newRow("V ueber allen Herzkarten") << letzteVerdeckte("HeA", "He8") << 2 << 0;
    QTest::newRow("V zwischen unseren und seinen Herzkarten") << letzteVerdeckte("HeK", "HeA") << 2 << 2;
    QTest::newRow("V andere Farbe") << letzteVerdeckte("Ka8", "He8") << 2 << 2;

    // We hold every trump left, his covered cards alone remain, and he is longer in Herz.
    QTest::newRow("stehendes Ergebnis L")
        << Kreuz({{1, "Kr9", O}, {2, "He7", O}, {25, "He8", O}, {9, "Ka7", V}, {26, "HeD", O}, {10, "Pi7", V}})
        << 2 << 1;
    QTest::newRow("stehendes Ergebnis: Herz nicht laenger")
        << Kreuz({{1, "Kr9", O}, {2, "He7", O}, {25, "Pi8", O}, {9, "Ka7", V}, {26, "HeD", O}, {10, "Pi7", V}})
        << 2 << 0;

    // What he would throw to a trump.
    QTest::newRow("Gegner muesste eine 10 abwerfen")
        << Kreuz({{1, "Kr9", O}, {2, "KrD", O}, {3, "He7", O}, {9, "He10", O}, {10, "PiA", O}}) << 2 << 2;
    QTest::newRow("Gegner hat eine kleine Karte")
        << Kreuz({{1, "Kr9", O}, {2, "KrD", O}, {3, "He7", O}, {9, "He10", O}, {10, "PiA", O}, {11, "Ka8", O}})
        << 2 << 0;
    const auto spaet = [](const char* oben, const char* v, int stichNr) {
        return ImStich(Kreuz({{1, "Kr9", O}, {2, "He7", O}, {25, oben, O}, {9, v, V}}), stichNr);
    };
    QTest::newRow("15. Stich: V hoher Trumpf") << spaet("Pi7", "KrA", 14) << 2 << 1;
    QTest::newRow("15. Stich: V niedriger Trumpf") << spaet("Pi7", "Kr8", 14) << 2 << 0;
    QTest::newRow("15. Stich: V Herz unter Nullkarte") << spaet("Pi7", "He8", 14) << 2 << 0;
    QTest::newRow("15. Stich: V Herz unter Dame") << spaet("PiD", "He8", 14) << 2 << 1;
    QTest::newRow("15. Stich: V Farbe ohne eigene Karte") << spaet("Pi7", "Ka8", 14) << 2 << 1;
    QTest::newRow("14. Stich: V Farbe ohne eigene Karte") << spaet("Pi7", "Ka8", 13) << 2 << 0;

    // Thirteenth trick, our two trumps top the suit, his Herz Ass lies on a covered card.
    QTest::newRow("13. Stich: sein Herzass oben")
        << ImStich(Kreuz({{19, "He7", O}, {3, "Pi8", V}, {1, "Kr9", O}, {2, "KrK", O}, {25, "HeA", O},
                          {9, "Ka8", V}, {10, "He8", O}, {11, "Ka9", O}}),
                   12)
        << 2 << 2;
    QTest::newRow("13. Stich: sein Herzass unten")
        << ImStich(Kreuz({{19, "He7", O}, {3, "Pi8", V}, {1, "Kr9", O}, {2, "KrK", O}, {25, "Ka9", O},
                          {9, "Ka8", V}, {10, "He8", O}, {11, "HeA", O}}),
                   12)
        << 2 << 0;

    // A trump majority against his open trumps: one more is enough only at strength 2.
    const auto mehrheit = Kreuz({{1, "KrD", O}, {2, "KaB", O}, {3, "HeB", O}, {4, "He7", O}, {5, "Pi7", O},
                                 {9, "KrK", O}, {10, "KrB", O}, {11, "Ka7", O}});
    QTest::newRow("ein Trumpf mehr, Profi") << mehrheit << 2 << 2;
    QTest::newRow("ein Trumpf mehr, Einsteiger") << mehrheit << 1 << 0;
    QTest::newRow("zwei Trumpf mehr, Einsteiger")
        << Kreuz({{1, "KrD", O}, {2, "KaB", O}, {3, "HeB", O}, {6, "PiB", O}, {4, "He7", O}, {5, "Pi7", O},
                  {9, "KrK", O}, {10, "KrB", O}, {11, "Ka7", O}})
        << 1 << 2;
    QTest::newRow("Mehrheit, aber niedrigster Trumpf ohne Augen")
        << Kreuz({{1, "Kr9", O}, {2, "KaB", O}, {3, "HeB", O}, {4, "He7", O}, {5, "Pi7", O}, {9, "KrK", O},
                  {10, "KrB", O}, {11, "Ka7", O}})
        << 2 << 0;

    // Our lone trump beats his while a higher one lies covered on his side.
    const auto einzeltrumpf = [](const char* eigener, const char* v) {
        return Kreuz({{1, eigener, O}, {2, "He7", O}, {10, "Kr8", O}, {25, "Pi7", O}, {9, v, V}});
    };
    QTest::newRow("einzelner Trumpf vor verdecktem Ass") << einzeltrumpf("KrK", "KrA") << 2 << 1;
    QTest::newRow("verdeckter Trumpf niedriger") << einzeltrumpf("KrK", "Kr7") << 2 << 0;
    QTest::newRow("eigene Summe nicht ueber 4") << einzeltrumpf("Kr9", "KrA") << 2 << 0;
}

void TrumpfausspielenFehlkarteTest::trumpfAusspielen()
{
    QFETCH(Tischzustand, stellung);
    QFETCH(int, staerke);
    QFETCH(int, erwartet);

    stellung.Einst.Staerke = static_cast<std::int16_t>(staerke);
    Pruefstand p(stellung);
    QCOMPARE(p.spieler.TrumpfAusspielen(), erwartet);
    QVERIFY(p.protokoll.nummern.empty());
}

// Steps that look at the card the computer would otherwise give away. The
// precondition names that card, so that a change in the discard choice shows
// here as such and not as a fault of the trump lead.
void TrumpfausspielenFehlkarteTest::trumpfAusspielenRettetVolle_data()
{
    QTest::addColumn<Tischzustand>("stellung");
    QTest::addColumn<int>("abgabe");
    QTest::addColumn<int>("erwartet");

    QTest::newRow("statt des Asses den billigen Trumpf")
        << Kreuz({{1, "Kr9", O}, {2, "HeA", O}, {3, "PiA", O}, {9, "Ka7", O}, {10, "Ka8", O}}) << 2 << 1;
    // Giving the trump 9 would leave the 10 bare while the Ass is out: the
    // cheap lead is L, here the 10 on top of its run.
    QTest::newRow("blanke 10 vermeiden")
        << Kreuz({{1, "Kr9", O}, {2, "Kr10", O}, {3, "HeK", O}, {25, "He9", O}, {9, "KrA", V}}) << 1 << 2;
    QTest::newRow("blanke 10 ohne Ass im Spiel")
        << Kreuz({{1, "Kr9", O}, {2, "Kr10", O}, {3, "HeK", O}, {25, "He9", O}, {9, "Ka7", V}}) << 1 << 0;

    // Equal trump counts, an Ass to save: a top trump that turns up a card.
    QTest::newRow("U oben")
        << Kreuz({{19, "HeB", O}, {3, "Ka7", V}, {1, "PiB", O}, {2, "KrB", O}, {4, "HeA", O}, {9, "Kr7", O},
                  {10, "Kr8", O}, {11, "Kr9", O}})
        << 4 << 19;
    QTest::newRow("nur Z oben")
        << Kreuz({{17, "PiB", O}, {1, "Ka7", V}, {2, "KrB", O}, {3, "HeB", O}, {4, "HeA", O}, {9, "Kr7", O},
                  {10, "Kr8", O}, {11, "Kr9", O}})
        << 4 << 17;
    QTest::newRow("nur H oben")
        << Kreuz({{1, "PiB", O}, {18, "KrB", O}, {2, "Ka7", V}, {3, "HeA", O}, {9, "Kr7", O}, {10, "Kr8", O}})
        << 3 << 18;
    QTest::newRow("alle unten")
        << Kreuz({{1, "PiB", O}, {2, "KrB", O}, {3, "HeA", O}, {9, "Kr7", O}, {10, "Kr8", O}}) << 3 << 0;
}

void TrumpfausspielenFehlkarteTest::trumpfAusspielenRettetVolle()
{
    QFETCH(Tischzustand, stellung);
    QFETCH(int, abgabe);
    QFETCH(int, erwartet);

    Pruefstand p(stellung);
    QCOMPARE(p.spieler.KarteAbgeben(1), abgabe);
    QCOMPARE(p.spieler.TrumpfAusspielen(), erwartet);
    QVERIFY(p.protokoll.nummern.empty());
}

QTEST_GUILESS_MAIN(TrumpfausspielenFehlkarteTest)
#include "tst_trumpfausspielen_fehlkarte.moc"
