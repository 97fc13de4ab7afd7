// The searching player: it plays by the rules, decides the same whatever lies
// under the covered cards, repeats itself for a seed, and finds the best line
// of an end game with every card open.
#include "Computerspieler.h"
#include "Fehleranzeige.h"
#include "Meister.h"
#include "Regeln.h"
#include "Staerkenwahl.h"
#include "Tischzustand.h"
#include "Zufallsquelle.h"

#include <QtTest>

#include <algorithm>
#include <functional>
#include <numeric>

namespace {

struct Stumm : Fehleranzeige {
    int fehler = 0;
    void ProgrammfehlerZeigen(int) override { ++fehler; }
};

// A small budget keeps the tests quick; the decisions stay those of a search.
constexpr Meisterbudget TESTBUDGET{20'000, 0};

// A deal as the game makes it: the bottom layer covered, the top layer open,
// trump fixed and the jacks made trumps.
void Austeilen(Tischzustand& t, Zufallsquelle& z, int vorhand, int trumpf)
{
    BesitzerVerteilen(t);
    Mischen(t, z);
    KartenWerteSetzen(t);
    for (int k = 1; k <= ANZAHL_STAPEL; ++k) {
        t.KartenStatus[k] = Status::Verdeckt;
        t.KartenStatus[k + ANZAHL_STAPEL] = Status::Offen;
    }
    t.Vorhand = static_cast<std::int16_t>(vorhand);
    t.Geber = static_cast<std::int16_t>(3 - vorhand);
    t.AmZug = t.Vorhand;
    t.Trumpf = static_cast<std::int16_t>(trumpf);
    BubenZuTrumpf(t);
}

// Plays a card as the game does: into the trick; with the second card the
// trick is decided and counted, and the covered cards under it turn up.
void Legen(Tischzustand& t, int slot)
{
    t.KartenStatus[slot] = Status::ImStich;
    t.LetzteKarteOben = slot > ANZAHL_STAPEL;
    ++t.KartenImStich;
    t.StichKarten[t.KartenImStich] = static_cast<std::int16_t>(slot);
    if (t.KartenImStich == 1) {
        t.AngespielteFarbe = t.Farbe[slot];
        t.Ausspieler = t.AmZug;
        t.AmZug = static_cast<std::int16_t>(3 - t.AmZug);
        return;
    }
    const int w = StichGewinnerNachRegel(t);
    t.StichAugen[w] = static_cast<std::int16_t>(t.StichAugen[w] + t.Augenwert[t.StichKarten[1]] +
                                                t.Augenwert[t.StichKarten[2]]);
    ++t.Stiche[w];
    t.KartenImStich = 0;
    const bool menschKamRaus = t.Ausspieler == MENSCH;
    t.LetzterStich[1] = t.StichKarten[menschKamRaus ? 1 : 2];
    t.LetzterStich[2] = t.StichKarten[menschKamRaus ? 2 : 1];
    for (int i = 1; i <= 2; ++i) {
        const int c = t.StichKarten[i];
        t.KartenStatus[c] = Status::Genommen;
        if (c > ANZAHL_STAPEL)
            t.KartenStatus[c - ANZAHL_STAPEL] = Status::Offen;
        t.StichKarten[i] = 0;
    }
    t.LetzterAusspieler = t.Ausspieler;
    t.AmZug = static_cast<std::int16_t>(w);
    ++t.StichNr;
    t.LetzterStichNr = t.StichNr;
}

std::vector<int> ErlaubteKarten(const Tischzustand& t)
{
    std::vector<int> plaetze;
    for (int s = 1; s <= ANZAHL_KARTEN; ++s)
        if (KarteErlaubt(t, s))
            plaetze.push_back(s);
    return plaetze;
}

int Verdeckte(const Tischzustand& t)
{
    int n = 0;
    for (int s = 1; s <= ANZAHL_STAPEL; ++s)
        n += t.KartenStatus[s] == Status::Verdeckt;
    return n;
}

// The cards under the covered places shuffled among themselves, values and all.
Tischzustand Vertauscht(const Tischzustand& t, Zufallsquelle& z)
{
    Tischzustand u = t;
    std::vector<int> plaetze;
    for (int s = 1; s <= ANZAHL_STAPEL; ++s)
        if (t.KartenStatus[s] == Status::Verdeckt)
            plaetze.push_back(s);
    for (int i = static_cast<int>(plaetze.size()) - 1; i > 0; --i) {
        const int j = z.Ganzzahl(i + 1);
        std::swap(u.KartenNr[plaetze[static_cast<std::size_t>(i)]], u.KartenNr[plaetze[static_cast<std::size_t>(j)]]);
    }
    for (const int s : plaetze) {
        const int n = u.KartenNr[s];
        u.Farbe[s] = static_cast<std::int16_t>(FarbeVonKarte(n) == BUBEN && u.Trumpf != GRAND ? u.Trumpf : FarbeVonKarte(n));
        u.Rangwert[s] = static_cast<std::int16_t>(RangwertVonKarte(n));
        u.Augenwert[s] = static_cast<std::int16_t>(AugenVonKarte(n));
    }
    return u;
}

// The points AmZug wins from here on against the best defence, by trying every line.
int Minimax(Tischzustand& t, int wir)
{
    const std::vector<int> karten = ErlaubteKarten(t);
    if (karten.empty())
        return 0;
    int bester = t.AmZug == wir ? -1 : 1000;
    for (const int s : karten) {
        Tischzustand danach = t;
        const int vorher = danach.StichAugen[wir];
        Legen(danach, s);
        const int wert = danach.StichAugen[wir] - vorher + Minimax(danach, wir);
        bester = t.AmZug == wir ? std::max(bester, wert) : std::min(bester, wert);
    }
    return bester;
}

}  // namespace

class MeisterTest : public QObject {
    Q_OBJECT

private slots:
    void spieltNachDenRegeln();
    void verdeckteKartenZaehlenNicht();
    void trumpfNurAusVierKarten();
    void gleicheSaatGleicheZuege();
    void endspielExakt_data();
    void endspielExakt();
    void werEntscheidet_data();
    void werEntscheidet();
};

void MeisterTest::spieltNachDenRegeln()
{
    // Whole games against the rule player from both seats, in every trump.
    for (int spiel = 0; spiel < 24; ++spiel) {
        Tischzustand t;
        Zufallsquelle z(1000 + static_cast<std::uint64_t>(spiel));
        Stumm stumm;
        SofortRechnen sofort;
        Austeilen(t, z, spiel % 2 + 1, spiel % 5 + 1);
        Computerspieler regeln(t, z, stumm);
        Meister meister(t, z, sofort, TESTBUDGET);
        const int meisterSitz = (spiel / 2) % 2 + 1;
        while (t.StichNr < 16) {
            const int s = t.AmZug == meisterSitz ? meister.ComputerZug() : regeln.ComputerZug();
            QVERIFY2(KarteErlaubt(t, s), qPrintable(QString("Spiel %1, Stich %2: Slot %3").arg(spiel).arg(t.StichNr).arg(s)));
            Legen(t, s);
            const std::string bruch = InvariantenPruefen(t);
            QVERIFY2(bruch.empty(), bruch.c_str());
        }
        QCOMPARE(t.StichAugen[1] + t.StichAugen[2], 120);
        QCOMPARE(t.Stiche[1] + t.Stiche[2], 16);
        QCOMPARE(stumm.fehler, 0);
    }
}

void MeisterTest::verdeckteKartenZaehlenNicht()
{
    // At every decision of whole games, the covered cards shuffled among their
    // places give the same card for the same seed.
    int verglichen = 0;
    for (int spiel = 0; spiel < 6; ++spiel) {
        Tischzustand t;
        Zufallsquelle z(2000 + static_cast<std::uint64_t>(spiel));
        SofortRechnen sofort;
        Austeilen(t, z, spiel % 2 + 1, spiel % 5 + 1);
        while (t.StichNr < 16) {
            const std::uint64_t saat = 77 + static_cast<std::uint64_t>(t.StichNr * 2 + t.KartenImStich);
            Zufallsquelle eigene(saat);
            Meister meister(t, eigene, sofort, TESTBUDGET);
            const int s = meister.ComputerZug();
            if (Verdeckte(t) >= 2 && ErlaubteKarten(t).size() >= 2) {
                for (int versuch = 0; versuch < 2; ++versuch) {
                    const Tischzustand u = Vertauscht(t, z);
                    Zufallsquelle gleiche(saat);
                    Meister anderer(u, gleiche, sofort, TESTBUDGET);
                    QCOMPARE(anderer.ComputerZug(), s);
                    ++verglichen;
                }
            }
            Legen(t, s);
        }
    }
    QVERIFY(verglichen > 60);
}

void MeisterTest::trumpfNurAusVierKarten()
{
    // Vorhand fixes trump seeing four open cards: the other 28 cards moved
    // about give the same trump for the same seed, from either seat.
    std::vector<int> gewaehlt;
    for (int deal = 0; deal < 8; ++deal) {
        const int vorhand = deal % 2 + 1;
        const int erster = vorhand == COMPUTER ? 17 : 29;
        Zufallsquelle z(4000 + static_cast<std::uint64_t>(deal));
        Tischzustand t;
        BesitzerVerteilen(t);
        Mischen(t, z);
        KartenWerteSetzen(t);
        SofortRechnen sofort;
        Zufallsquelle eigene(9);
        const int trumpf = Meister(t, eigene, sofort, TESTBUDGET).TrumpfVorschlag(erster, erster + 3);
        QVERIFY(trumpf >= KARO && trumpf <= GRAND);
        gewaehlt.push_back(trumpf);
        for (int versuch = 0; versuch < 2; ++versuch) {
            Tischzustand u = t;
            std::vector<int> andere;
            for (int s = 1; s <= ANZAHL_KARTEN; ++s)
                if (s < erster || s > erster + 3)
                    andere.push_back(s);
            for (int i = static_cast<int>(andere.size()) - 1; i > 0; --i)
                std::swap(u.KartenNr[andere[static_cast<std::size_t>(i)]], u.KartenNr[andere[static_cast<std::size_t>(z.Ganzzahl(i + 1))]]);
            KartenWerteSetzen(u);
            Zufallsquelle gleiche(9);
            QCOMPARE(Meister(u, gleiche, sofort, TESTBUDGET).TrumpfVorschlag(erster, erster + 3), trumpf);
        }
    }
    // Not one fixed answer.
    QVERIFY(std::count(gewaehlt.begin(), gewaehlt.end(), gewaehlt.front()) < static_cast<long>(gewaehlt.size()));
}

void MeisterTest::gleicheSaatGleicheZuege()
{
    const auto partie = [](std::uint64_t saat) {
        Tischzustand t;
        Zufallsquelle z(saat);
        SofortRechnen sofort;
        Austeilen(t, z, 2, HERZ);
        Meister meister(t, z, sofort, TESTBUDGET);
        std::vector<int> zuege;
        while (t.StichNr < 16) {
            zuege.push_back(meister.ComputerZug());
            Legen(t, zuege.back());
        }
        return zuege;
    };
    QCOMPARE(partie(31), partie(31));
    QVERIFY(partie(31) != partie(32));
}

void MeisterTest::endspielExakt_data()
{
    QTest::addColumn<int>("saat");
    QTest::addColumn<int>("trumpf");
    QTest::addColumn<int>("restStiche");
    for (int i = 0; i < 12; ++i)
        QTest::addRow("Saat %d", i) << 300 + i << i % 5 + 1 << 4 + i % 2;
}

void MeisterTest::endspielExakt()
{
    QFETCH(int, saat);
    QFETCH(int, trumpf);
    QFETCH(int, restStiche);
    // Random play until only open cards are left and restStiche tricks remain.
    Tischzustand t;
    for (int versuch = 0;; ++versuch) {
        QVERIFY(versuch < 500);
        Zufallsquelle z(static_cast<std::uint64_t>(saat * 1000 + versuch));
        t = Tischzustand();
        Austeilen(t, z, versuch % 2 + 1, trumpf);
        while (t.StichNr < 16 - restStiche) {
            const std::vector<int> karten = ErlaubteKarten(t);
            Legen(t, karten[static_cast<std::size_t>(z.Ganzzahl(static_cast<int>(karten.size())))]);
        }
        if (Verdeckte(t) == 0)
            break;
    }
    // Every card the searching player plays from here keeps the best value:
    // after the whole line both players have exactly what best play gives.
    const int wir = t.AmZug;
    const int ziel = t.StichAugen[wir] + Minimax(t, wir);
    SofortRechnen sofort;
    while (t.StichNr < 16) {
        const int zieher = t.AmZug;
        const int wert = Minimax(t, zieher);
        Zufallsquelle z(5);
        Meister meister(t, z, sofort, TESTBUDGET);
        const int s = meister.ComputerZug();
        Tischzustand danach = t;
        const int vorher = danach.StichAugen[zieher];
        Legen(danach, s);
        QCOMPARE(danach.StichAugen[zieher] - vorher + Minimax(danach, zieher), wert);
        t = danach;
    }
    QCOMPARE(static_cast<int>(t.StichAugen[wir]), ziel);
}

void MeisterTest::werEntscheidet_data()
{
    QTest::addColumn<int>("staerke");
    QTest::addColumn<int>("spieler");
    QTest::addColumn<bool>("tipp");
    QTest::addColumn<QString>("erwartet");
    for (const int staerke : {0, 1, 2, 3, 7, -1}) {
        const QString eigener = staerke == 0 ? "anfaenger" : staerke == 3 ? "meister" : "regeln";
        QTest::addRow("Computer, Staerke %d", staerke) << staerke << COMPUTER << false << eigener;
        // The human's cards under auto-play and every suggestion come from the rules.
        QTest::addRow("Mensch, Staerke %d", staerke) << staerke << MENSCH << false << "regeln";
        QTest::addRow("Tipp, Staerke %d", staerke) << staerke << MENSCH << true << "regeln";
    }
}

void MeisterTest::werEntscheidet()
{
    QFETCH(int, staerke);
    QFETCH(int, spieler);
    QFETCH(bool, tipp);
    QFETCH(QString, erwartet);
    Tischzustand t;
    Zufallsquelle z(1);
    Stumm stumm;
    SofortRechnen sofort;
    Staerkenwahl wahl(t, z, stumm, sofort);
    t.Einst.Staerke = static_cast<std::int16_t>(staerke);
    t.TippModus = tipp;
    Kartenwahl* zustaendig = &wahl.Fuer(spieler);
    const QString name = zustaendig == &wahl.meister ? "meister" : zustaendig == &wahl.anfaenger ? "anfaenger" : "regeln";
    QCOMPARE(name, erwartet);
}

QTEST_GUILESS_MAIN(MeisterTest)
#include "tst_meister.moc"
