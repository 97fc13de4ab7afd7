/*
 * Checks which sounds the game flow asks the screen to play, by driving a Testtisch and counting
 * the names collected in its bildschirm.klaenge list. Each slot sets the switches on the table
 * (speech, sound, mute, reminder) or a scripted position, then runs one step of the flow:
 * HinweisAktiviert, SpielEnde, the start of a game, or a whole auto-played game. It then compares
 * the counts or the order of the recorded names. One slot also scripts random draws through
 * tisch.zufall and reads the protocol lines to check the wait and pause around a spoken comment.
 */
#include "Stellungsbau.h"
#include "Testtisch.h"

#include <QtTest>

#include <map>

namespace {
// Counts exact matches only, so an empty list gives 0, which the silence checks below depend on.
int Anzahl(const std::vector<std::string>& klaenge, const std::string& name)
{
    return static_cast<int>(std::count(klaenge.begin(), klaenge.end(), name));
}

// Plays one whole game by auto-play after the deal.
void GanzesSpiel(Testtisch& tisch, int vorhand)
{
    tisch.t.Einst.Anfang = static_cast<std::int16_t>(vorhand);
    // The start choice must run before auto-play is switched on, because Anfang is only read when
    // the game is started.
    tisch.ablauf.StartwahlAusfuehren(1);
    tisch.ablauf.AutomatikUmschalten();
}
}  // namespace

class KlangTest : public QObject {
    Q_OBJECT

private slots:
    void schalter_data();
    void schalter();
    void kommentarDesComputers_data();
    void kommentarDesComputers();
    void trumpfAnsage_data();
    void trumpfAnsage();
    void grandOderBuben();
    void schneiderGesprochen_data();
    void schneiderGesprochen();
    void fanfaren();
};

void KlangTest::schalter_data()
{
    QTest::addColumn<bool>("sprache");
    QTest::addColumn<bool>("ton");
    QTest::addColumn<bool>("tonAus");
    QTest::addColumn<bool>("klatschen");   // "flatsch" for every card
    QTest::addColumn<bool>("effekte");     // fanfares and warnings
    // In "Ton aus" the cards still clap but the fanfare is gone, while in "stumm" TonAus silences
    // everything even though Sprache and Ton stay on.
    QTest::newRow("alles an") << true << true << false << true << true;
    QTest::newRow("Sprache aus") << false << true << false << false << false;
    QTest::newRow("Ton aus") << true << false << false << true << false;
    QTest::newRow("stumm") << true << true << true << false << false;
}

void KlangTest::schalter()
{
    QFETCH(bool, sprache);
    QFETCH(bool, ton);
    QFETCH(bool, tonAus);
    QFETCH(bool, klatschen);
    QFETCH(bool, effekte);
    Testtisch tisch(31);
    tisch.t.Einst.Sprache = sprache;
    tisch.t.Einst.Ton = ton;
    tisch.t.TonAus = tonAus;
    GanzesSpiel(tisch, MENSCH);
    const auto& k = tisch.bildschirm.klaenge;
    // Every card of the game, and the lead of the next game when the computer is its Vorhand.
    QCOMPARE(Anzahl(k, "flatsch"), klatschen ? 32 + (tisch.t.Vorhand == COMPUTER ? 1 : 0) : 0);
    // Both game sounds are counted together because the deal decides whether the human wins or
    // loses.
    const int fanfaren = Anzahl(k, "Ding2") + Anzahl(k, "Troet2");
    QCOMPARE(fanfaren, effekte ? 1 : 0);  // the human was Vorhand: won or lost
    // With speech off or muted, no sound of any kind may be recorded, not just no claps or
    // fanfares.
    if (!sprache || tonAus)
        QVERIFY(k.empty());
}

void KlangTest::kommentarDesComputers_data()
{
    QTest::addColumn<double>("zufall");
    QTest::addColumn<QString>("klang");
    QTest::newRow("r=1") << 0.1 << "IchProbier!";
    QTest::newRow("r=2") << 0.5 << "WirSpielen!";
    QTest::newRow("r=3") << 0.9 << "";
}

void KlangTest::kommentarDesComputers()
{
    QFETCH(double, zufall);
    QFETCH(QString, klang);
    // After the last flight before trump is fixed come two draws: the computer's
    // trump, then its comment. Both are scripted there.
    Testtisch tisch(5, true);
    // The protocol must be on for Zeile and protokoll to find the wait and pause lines later.
    tisch.bildschirm.protokollieren = true;
    tisch.t.Einst.Anfang = COMPUTER;
    int fluege = 0;
    // The callback counts every "Flug" step, so it has to be installed before StartwahlAusfuehren
    // starts the flights.
    tisch.bildschirm.waehrend = [&](const std::string& wo) {
        if (wo == "Flug" && ++fluege == 20)
            tisch.zufall.Vorgeben({0.0, zufall});
    };
    tisch.ablauf.StartwahlAusfuehren(1);
    const auto& k = tisch.bildschirm.klaenge;
    // The 0.9 row expects no comment at all, so the test returns before looking for protocol
    // lines.
    if (klang.isEmpty()) {
        QCOMPARE(Anzahl(k, "IchProbier!") + Anzahl(k, "WirSpielen!"), 0);
        return;
    }
    QCOMPARE(Anzahl(k, klang.toStdString()), 1);
    // The comment waits for its end, then a short pause, then the announcement.
    const int zeile = tisch.Zeile("Klang " + klang.chopped(1).toStdString() + " warten");
    QVERIFY(zeile >= 0);
    QCOMPARE(tisch.bildschirm.protokoll.at(static_cast<std::size_t>(zeile) + 1), std::string("Pause 0.2"));
    QVERIFY(zeile < tisch.Zeile("Ansage"));
}

void KlangTest::trumpfAnsage_data()
{
    QTest::addColumn<int>("trumpf");
    QTest::addColumn<int>("kartensatz");
    QTest::addColumn<QString>("klang");
    // The card set chooses the spoken name: Herz is "Herz" under set 1 but "Rot" under set 2, and
    // Kreuz under set 2 is "Eicheln".
    QTest::newRow("Herz") << HERZ << 1 << "Herz";
    QTest::newRow("Rot") << HERZ << 2 << "Rot";
    QTest::newRow("Eicheln") << KREUZ << 2 << "Eicheln";
    QTest::newRow("Karo") << KARO << 1 << "Karo";
}

void KlangTest::trumpfAnsage()
{
    QFETCH(int, trumpf);
    QFETCH(int, kartensatz);
    QFETCH(QString, klang);
    Testtisch tisch;
    tisch.t.Trumpf = static_cast<std::int16_t>(trumpf);
    tisch.t.Einst.Kartensatz = static_cast<std::int16_t>(kartensatz);
    tisch.ablauf.HinweisAktiviert();
    QCOMPARE(tisch.bildschirm.klaenge, std::vector<std::string>{klang.toStdString()});
    // Muted: nothing; a reminder warns instead of speaking.
    tisch.bildschirm.klaenge.clear();
    tisch.t.TonAus = true;
    tisch.ablauf.HinweisAktiviert();
    QVERIFY(tisch.bildschirm.klaenge.empty());
    tisch.t.TonAus = false;
    // With the reminder flag set, the hint plays "Fehlbedient" instead of the trump name, and
    // turning Ton off below silences that as well.
    tisch.t.BedienHinweis = true;
    tisch.ablauf.HinweisAktiviert();
    QCOMPARE(tisch.bildschirm.klaenge, std::vector<std::string>{"Fehlbedient"});
    tisch.bildschirm.klaenge.clear();
    tisch.t.Einst.Ton = false;
    tisch.ablauf.HinweisAktiviert();
    QVERIFY(tisch.bildschirm.klaenge.empty());
}

void KlangTest::grandOderBuben()
{
    // Seed 77 fixes the draws, so the Grand/Buben split is the same on every run.
    Testtisch tisch(77);
    tisch.t.Trumpf = GRAND;
    for (int i = 0; i < 400; ++i)
        tisch.ablauf.HinweisAktiviert();
    const int grand = Anzahl(tisch.bildschirm.klaenge, "Grand");
    const int buben = Anzahl(tisch.bildschirm.klaenge, "Buben");
    // Each of the 400 hints under GRAND speaks exactly one of the two names, and each name must
    // appear more than 150 times.
    QCOMPARE(grand + buben, 400);
    QVERIFY(grand > 150 && buben > 150);
}

void KlangTest::schneiderGesprochen_data()
{
    QTest::addColumn<int>("augenMensch");
    QTest::addColumn<int>("sticheComputer");
    QTest::addColumn<bool>("gesprochen");
    QTest::newRow("Schneider") << 20 << 13 << true;
    QTest::newRow("31 Augen") << 31 << 12 << false;
    QTest::newRow("Schwarz") << 0 << 16 << false;
}

void KlangTest::schneiderGesprochen()
{
    QFETCH(int, augenMensch);
    QFETCH(int, sticheComputer);
    QFETCH(bool, gesprochen);
    Testtisch tisch;
    tisch.t = Stellung({}, HERZ, MENSCH);
    tisch.t.Vorhand = COMPUTER;
    tisch.t.StichNr = 16;
    tisch.t.StichAugen[1] = static_cast<std::int16_t>(augenMensch);
    // Eyes always add up to 120 and tricks to 16. For example, the "Schneider" row gives the human
    // 20 eyes and the computer 100 eyes in 13 tricks, while a human with 31 eyes, or the computer
    // taking all 16 tricks, must not produce the call.
    tisch.t.StichAugen[2] = static_cast<std::int16_t>(120 - augenMensch);
    tisch.t.Stiche[1] = static_cast<std::int16_t>(16 - sticheComputer);
    tisch.t.Stiche[2] = static_cast<std::int16_t>(sticheComputer);
    tisch.ablauf.SpielEnde();
    QCOMPARE(Anzahl(tisch.bildschirm.klaenge, "Schneider!"), gesprochen ? 1 : 0);
}

void KlangTest::fanfaren()
{
    // A won match plays "Ding1", a lost one "Troet1", both without waiting.
    for (const bool gewonnen : {true, false}) {
        Testtisch tisch;
        tisch.t = Stellung({}, HERZ, MENSCH);
        tisch.t.Vorhand = COMPUTER;
        tisch.t.StichNr = 16;
        tisch.t.StichAugen[1] = gewonnen ? 80 : 40;
        tisch.t.StichAugen[2] = gewonnen ? 40 : 80;
        tisch.t.Stiche[1] = tisch.t.Stiche[2] = 8;
        // The winning side already holds 29 match points, and the test expects the match sounds
        // Ding1/Troet1 here, not the game sounds counted in schalter.
        tisch.t.Gesamtpunkte[gewonnen ? 1 : 2] = 29;
        tisch.ablauf.SpielEnde();
        QCOMPARE(Anzahl(tisch.bildschirm.klaenge, gewonnen ? "Ding1" : "Troet1"), 1);
        QCOMPARE(Anzahl(tisch.bildschirm.klaenge, gewonnen ? "Troet1" : "Ding1"), 0);
    }
}

// The moc include supplies the Q_OBJECT code for a class declared in this .cpp file.
QTEST_GUILESS_MAIN(KlangTest)
#include "tst_klang.moc"
