/*
 * Checks the basic table model: shuffling from a seeded Zufallsquelle, the fixed owner layout,
 * card values, turning jacks into trump, bounds-checked per-slot arrays, remembering which open
 * cards were seen, and the German name tables. Tests that read Farbe, Rangwert or Augenwert first
 * run Mischen and then KartenWerteSetzen on the same Tischzustand. Draws scripted with Vorgeben
 * make Mischen give a fixed deal, and Ziehungen reports how many draws were consumed.
 */
#include "Karten.h"
#include "Texte.h"
#include "Tischzustand.h"
#include "Zufallsquelle.h"

#include <QtTest>

#include <algorithm>
#include <set>

class TischzustandTest : public QObject {
    Q_OBJECT

private slots:
    void gemischtesSpiel_data();
    void gemischtesSpiel();
    void mischenVerwirftDoppelteZiehungen();
    void gleicheSaatGleicheFolge();
    void besitzerSindFest();
    void bubenZuTrumpf_data();
    void bubenZuTrumpf();
    void slotNullIstFehlerNeun_data();
    void slotNullIstFehlerNeun();
    void offeneKartenMerken();
    void texttabellen();
    void zahlwortWaehlen_data();
    void zahlwortWaehlen();
};

void TischzustandTest::gemischtesSpiel_data()
{
    QTest::addColumn<quint64>("saat");
    for (quint64 saat : {1ULL, 2ULL, 77ULL, 123456789ULL, 0xDEADBEEFULL})
        QTest::addRow("saat %llu", static_cast<unsigned long long>(saat)) << saat;
}

void TischzustandTest::gemischtesSpiel()
{
    QFETCH(quint64, saat);
    Tischzustand t;
    Zufallsquelle zufall(saat);
    Mischen(t, zufall);
    BesitzerVerteilen(t);
    KartenWerteSetzen(t);

    std::set<int> karten;
    int augen = 0;
    int buben = 0;
    // Slots run from 1 to 32. Whatever the seed, a full deal must be a permutation of cards 1..32
    // that holds 120 points and four jacks.
    for (int slot = 1; slot <= 32; ++slot) {
        karten.insert(t.KartenNr[slot]);
        augen += t.Augenwert[slot];
        buben += t.Farbe[slot] == BUBEN;
    }
    QCOMPARE(karten.size(), 32u);
    QCOMPARE(*karten.begin(), 1);
    QCOMPARE(*karten.rbegin(), 32);
    QCOMPARE(augen, 120);
    QCOMPARE(buben, 4);
}

void TischzustandTest::mischenVerwirftDoppelteZiehungen()
{
    // Draws 0.0 twice: the second card 1 is rejected and drawn again.
    Tischzustand t;
    Zufallsquelle zufall(5);
    // Slot 1 gets card 1 from the first 0.0. The second 0.0 would repeat that card, so it is
    // rejected and drawn again, and 31.5/32 then yields card 32 for slot 2. 32 accepted draws plus
    // the rejected one make at least 33.
    zufall.Vorgeben({0.0, 0.0, 31.5 / 32});
    Mischen(t, zufall);
    QCOMPARE(t.KartenNr[1], 1);
    QCOMPARE(t.KartenNr[2], 32);
    QVERIFY(zufall.Ziehungen() >= 33u);
}

void TischzustandTest::gleicheSaatGleicheFolge()
{
    // Two sources with the same seed must yield the same sequence, with each value in [0, 1).
    Zufallsquelle a(42), b(42);
    for (int i = 0; i < 100; ++i) {
        const double x = a.Zahl();
        QCOMPARE(x, b.Zahl());
        QVERIFY(x >= 0.0 && x < 1.0);
    }
}

void TischzustandTest::besitzerSindFest()
{
    Tischzustand t;
    BesitzerVerteilen(t);
    for (int slot = 1; slot <= 32; ++slot) {
        // The computer owns slots 1-8 and 17-24 and the human owns 9-16 and 25-32, without any
        // shuffle.
        const bool computer = (slot >= 1 && slot <= 8) || (slot >= 17 && slot <= 24);
        QCOMPARE(t.Besitzer[slot], computer ? COMPUTER : MENSCH);
    }
}

void TischzustandTest::bubenZuTrumpf_data()
{
    QTest::addColumn<int>("trumpf");
    QTest::addColumn<QList<int>>("trumpfRaenge");  // Rangwert of every card with Farbe == trumpf
    // In a suit game the four jacks join the suit's seven cards, which gives eleven trumps ranked
    // by powers of two. In Grand only the four jacks count.
    QTest::newRow("Kreuz") << KREUZ << QList<int>{1024, 512, 256, 128, 64, 32, 16, 8, 4, 2, 1};
    QTest::newRow("Karo") << KARO << QList<int>{1024, 512, 256, 128, 64, 32, 16, 8, 4, 2, 1};
    QTest::newRow("Grand") << GRAND << QList<int>{1024, 512, 256, 128};
}

void TischzustandTest::bubenZuTrumpf()
{
    QFETCH(int, trumpf);
    QFETCH(QList<int>, trumpfRaenge);
    Tischzustand t;
    Zufallsquelle zufall(9);
    Mischen(t, zufall);
    KartenWerteSetzen(t);
    const Tischzustand vorher = t;
    t.Trumpf = static_cast<std::int16_t>(trumpf);
    BubenZuTrumpf(t);

    QList<int> raenge;
    for (int slot = 1; slot <= 32; ++slot) {
        if (t.Farbe[slot] == trumpf)
            raenge.append(t.Rangwert[slot]);
        // Only jacks may change suit; every other card keeps its Farbe.
        if (vorher.Farbe[slot] != BUBEN)
            QCOMPARE(t.Farbe[slot], vorher.Farbe[slot]);
    }
    // Sorted in descending order so the comparison ignores slot order.
    std::sort(raenge.begin(), raenge.end(), std::greater<>());
    QCOMPARE(raenge, trumpfRaenge);
    // In Grand the jacks keep Farbe BUBEN, which the four-entry row already counts as trump, so no
    // Farbe changes at all.
    if (trumpf == GRAND)
        QVERIFY(t.Farbe == vorher.Farbe);
}

void TischzustandTest::slotNullIstFehlerNeun_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("0") << 0;
    QTest::newRow("33") << 33;
    QTest::newRow("-1") << -1;
}

void TischzustandTest::slotNullIstFehlerNeun()
{
    QFETCH(int, index);
    Tischzustand t;
    // Returns the Laufzeitfehler number, or 0 if the read did not throw, so an unchecked index
    // fails the comparison.
    const auto fehlerNummer = [](auto&& lesen) {
        try {
            lesen();
        } catch (const Laufzeitfehler& f) {
            return f.Nummer();
        }
        return 0;
    };
    QCOMPARE(fehlerNummer([&] { return t.KartenNr[index]; }), 9);
    QCOMPARE(fehlerNummer([&] { return t.KartenStatus[index]; }), 9);
    QCOMPARE(fehlerNummer([&] { return t.Besitzer[index]; }), 9);
    QCOMPARE(fehlerNummer([&] { return t.Farbe[index]; }), 9);
    QCOMPARE(fehlerNummer([&] { return t.Rangwert[index]; }), 9);
    QCOMPARE(fehlerNummer([&] { return t.GeseheneLage[index]; }), 9);
    // Augenwert alone tolerates slot 0 and reads 0 there; indices 33 and -1 still throw error 9.
    if (index == 0)
        QCOMPARE(t.Augenwert[0], 0);
    else
        QCOMPARE(fehlerNummer([&] { return t.Augenwert[index]; }), 9);
}

void TischzustandTest::offeneKartenMerken()
{
    Tischzustand t;
    BesitzerVerteilen(t);
    t.KartenStatus[5] = Status::Offen;   // the computer's bottom card
    t.KartenStatus[21] = Status::Offen;  // the computer's top card
    t.KartenStatus[13] = Status::Offen;  // the human's bottom card
    t.KartenStatus[6] = Status::ImStich;
    t.GeseheneLage[7] = 2;               // never cleared
    // Open cards get their layer, 1 for the bottom and 2 for the top, while a card in the trick
    // stays at 0.
    OffeneKartenMerken(t);
    QCOMPARE(t.GeseheneLage[5], 1);
    QCOMPARE(t.GeseheneLage[21], 2);
    QCOMPARE(t.GeseheneLage[13], 1);
    QCOMPARE(t.GeseheneLage[6], 0);
    QCOMPARE(t.GeseheneLage[7], 2);
}

void TischzustandTest::texttabellen()
{
    Tischzustand t;
    QCOMPARE(t.ProgrammTitel, std::string("VERO-Tolvarin"));
    QCOMPARE(t.Spielername[1], std::string("Anwender"));
    QCOMPARE(t.Spielername[2], std::string("Computer"));
    QCOMPARE(t.Spielname[4], std::string("Kreuz"));
    QCOMPARE(t.Spielname[8], std::string("Grün"));
    QCOMPARE(t.Spielname[10], std::string("Grand"));
    QCOMPARE(t.Zahlwort[12], std::string("zwölf"));
    QCOMPARE(t.Klangname[8], std::string("Gruen"));
    QCOMPARE(t.Klangname[10], std::string("Buben"));
    // Kartensatz 2 switches the suit names, so Herz reads Rot.
    t.Einst.Kartensatz = 2;
    QCOMPARE(SpielnameVon(t, HERZ), std::string("Rot"));
}

void TischzustandTest::zahlwortWaehlen_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<bool>("mit");
    QTest::addColumn<QString>("wort");
    // With mit set, 1 and 4 take their inflected forms, while 11 and 13 stay unchanged.
    QTest::newRow("mit 1") << 1 << true << "einem";
    QTest::newRow("ohne 1") << 1 << false << "einen";
    QTest::newRow("mit 4") << 4 << true << "vieren";
    QTest::newRow("ohne 4") << 4 << false << "vier";
    QTest::newRow("mit 11") << 11 << true << "elf";
    QTest::newRow("ohne 2") << 2 << false << "zwei";
    QTest::newRow("mit 13") << 13 << true << "dreizehn";
}

void TischzustandTest::zahlwortWaehlen()
{
    QFETCH(int, n);
    QFETCH(bool, mit);
    QFETCH(QString, wort);
    Tischzustand t;
    QCOMPARE(QString::fromStdString(ZahlwortWaehlen(t, n, mit)), wort);
}

QTEST_GUILESS_MAIN(TischzustandTest)
#include "tst_tischzustand.moc"
