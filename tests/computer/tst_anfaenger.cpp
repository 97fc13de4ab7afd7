#include <QtTest>

#include "Anfaenger.h"
#include "Computerspieler.h"
#include "Speicher.h"
#include "Spielablauf.h"
#include "Staerkenwahl.h"
#include "StillerBildschirm.h"
#include "Zufallsquelle.h"

#include <functional>
#include <vector>

class AnfaengerTest : public QObject {
    Q_OBJECT

private slots:
    void siehtNichtUnterDieStapel_data();
    void siehtNichtUnterDieStapel();
};

namespace {

// The unseen cards of the table dealt afresh over its covered places.
void VerdeckteVertauschen(Tischzustand& t, Zufallsquelle& zufall)
{
    std::vector<int> plaetze;
    std::vector<int> karten;
    for (int slot = 1; slot <= ANZAHL_KARTEN; ++slot)
        if (t.KartenStatus[slot] == Status::Verdeckt) {
            plaetze.push_back(slot);
            karten.push_back(t.KartenNr[slot]);
        }
    for (int i = static_cast<int>(karten.size()) - 1; i > 0; --i)
        std::swap(karten[static_cast<std::size_t>(i)], karten[static_cast<std::size_t>(zufall.Ganzzahl(i + 1))]);
    for (std::size_t i = 0; i < plaetze.size(); ++i) {
        const int slot = plaetze[i];
        const int n = karten[i];
        t.KartenNr[slot] = static_cast<std::int16_t>(n);
        t.Farbe[slot] = static_cast<std::int16_t>(FarbeVonKarte(n) == BUBEN && t.Trumpf != 0 ? t.Trumpf : FarbeVonKarte(n));
        t.Rangwert[slot] = static_cast<std::int16_t>(RangwertVonKarte(n));
        t.Augenwert[slot] = static_cast<std::int16_t>(AugenVonKarte(n));
    }
}

bool GleicheKarten(const Tischzustand& a, const Tischzustand& b)
{
    return a.KartenNr == b.KartenNr && a.Farbe == b.Farbe && a.Rangwert == b.Rangwert && a.Augenwert == b.Augenwert &&
           a.KartenStatus == b.KartenStatus;
}

// The game's strength dispatcher, with every decision of the computer's seat
// (the beginner's) asked once more on copies of the table: one as it is, and
// some with the unseen cards lying elsewhere, each with the random source
// where it stood. The rule player is asked the same, to show that the check
// sees a player that looks under the stacks.
class Pruefwahl : public Kartenwahl {
public:
    Pruefwahl(Tischzustand& tisch, Zufallsquelle& zufallsquelle, StillerBildschirm& bildschirm)
        : t(tisch), zufall(zufallsquelle), bs(bildschirm), echt(tisch, zufallsquelle, bildschirm, bildschirm)
    {
    }

    int ComputerZug() override
    {
        if (t.AmZug != COMPUTER)
            return echt.ComputerZug();
        return Pruefen([](Kartenwahl& k) { return k.ComputerZug(); });
    }

    int TrumpfVorschlag(int erster, int letzter) override
    {
        if (erster != 17)
            return echt.TrumpfVorschlag(erster, letzter);
        return Pruefen([&](Kartenwahl& k) { return k.TrumpfVorschlag(erster, letzter); });
    }

    int entscheidungen = 0;
    int abweichungen = 0;          // of the beginner on a table with the unseen cards elsewhere
    int falscheKopien = 0;         // the copy decided otherwise than the game
    int veraenderteTische = 0;     // the table was not as before after the beginner's decision
    int regelAbweichungen = 0;     // of the rule player, which looks under the stacks

private:
    int Pruefen(const std::function<int(Kartenwahl&)>& entscheidung)
    {
        const auto entscheiden = [&](Tischzustand tisch, bool anfaenger) {
            Zufallsquelle z = zufall;
            if (anfaenger) {
                Anfaenger spieler(tisch, z, bs);
                return entscheidung(spieler);
            }
            Computerspieler spieler(tisch, z, bs);
            return entscheidung(spieler);
        };
        ++entscheidungen;
        const int erwartet = entscheiden(t, true);
        const int regel = entscheiden(t, false);
        for (int i = 0; i < 4; ++i) {
            Tischzustand vertauscht = t;
            VerdeckteVertauschen(vertauscht, mischer);
            abweichungen += entscheiden(vertauscht, true) != erwartet;
            regelAbweichungen += entscheiden(vertauscht, false) != regel;
        }
        const Tischzustand vorher = t;
        const int gespielt = entscheidung(echt);
        falscheKopien += gespielt != erwartet;
        veraenderteTische += !GleicheKarten(vorher, t);
        return gespielt;
    }

    Tischzustand& t;
    Zufallsquelle& zufall;
    StillerBildschirm& bs;
    Staerkenwahl echt;
    Zufallsquelle mischer{99};
};

}  // namespace

void AnfaengerTest::siehtNichtUnterDieStapel_data()
{
    QTest::addColumn<quint64>("saat");
    QTest::addColumn<bool>("grand");
    QTest::newRow("Saat 1") << quint64(1) << true;
    QTest::newRow("Saat 2, ohne Grand") << quint64(2) << false;
}

// Whichever unseen card lies under which stack, the beginner's every card and
// trump stay the same for the same random source: it reads only what a player
// at the table sees. Whole games through the game's flow, the beginner as the
// computer, the human's seat under auto-play.
void AnfaengerTest::siehtNichtUnterDieStapel()
{
    QFETCH(quint64, saat);
    QFETCH(bool, grand);
    Tischzustand t;
    t.Einst.Animation = false;
    t.Einst.Sprache = false;
    t.Einst.Staerke = ANFAENGER;
    t.Einst.Grand = grand;
    Zufallsquelle zufall(saat);
    StillerBildschirm bildschirm;
    ArbeitsSpeicher speicher;
    Pruefwahl pruefwahl(t, zufall, bildschirm);
    Spielablauf ablauf(t, zufall, bildschirm, speicher, pruefwahl);
    bildschirm.trumpfStandard = [&] { return pruefwahl.TrumpfVorschlag(29, 32); };
    int spiele = 0;
    ablauf.NachSpielwertung = [&](int, int) { ++spiele; };
    ablauf.StartVorbereiten();
    ablauf.NeuePartie();
    while (spiele < 150) {
        const int vorher = spiele;
        ablauf.AutomatikUmschalten();
        QVERIFY2(spiele > vorher, "das Spiel kommt nicht voran");
    }
    QCOMPARE(bildschirm.programmfehler, 0);
    QVERIFY(pruefwahl.entscheidungen > 150 * 16 / 2);
    QCOMPARE(pruefwahl.falscheKopien, 0);
    QCOMPARE(pruefwahl.veraenderteTische, 0);
    QCOMPARE(pruefwahl.abweichungen, 0);
    // The check would have caught a player that looks under the stacks.
    QVERIFY(pruefwahl.regelAbweichungen > 0);
}

QTEST_GUILESS_MAIN(AnfaengerTest)
#include "tst_anfaenger.moc"
