#include "Befehle.h"
#include "Regeln.h"
#include "Testtisch.h"
#include "Wertung.h"

#include <QtTest>

#include <set>

// Commands and symbols over whole games, the keyboard frame between games, the
// caption of a new game, and scoring checked against an independent tally of
// every trick of real play.
namespace {
void Anfangen(Testtisch& tisch, int vorhand)
{
    tisch.t.Einst.Anfang = static_cast<std::int16_t>(vorhand);
    tisch.ablauf.StartwahlAusfuehren(1);
}

// What the screen shows now equals what the state says; returns the first difference.
QString Abweichung(const Testtisch& tisch)
{
    const Befehlszustand soll = BefehleAbleiten(tisch.t);
    for (int b = 0; b < 6; ++b)
        if (tisch.bildschirm.befehlAktiv[b] != soll.aktiv[b])
            return QStringLiteral("Befehl %1").arg(b);
    for (int k = 0; k < 7; ++k)
        if (tisch.bildschirm.symbolAktiv[k] != soll.symbolAktiv[k] || tisch.bildschirm.symbolBild[k] != soll.symbolBild[k])
            return QStringLiteral("Symbol %1").arg(k);
    return {};
}

bool Aktiv(const Testtisch& tisch, Befehl b) { return tisch.bildschirm.befehlAktiv[static_cast<int>(b)]; }
}  // namespace

class BefehleTest : public QObject {
    Q_OBJECT

private slots:
    void ueberGanzeSpiele_data();
    void ueberGanzeSpiele();
    void automatikImBanner();
    void entscheidungsspielFragt();
    void titelAbAusteilen();
    void fokusRahmenZwischenSpielen();
    void pausenImStich();
    void wertungNachEchtemSpiel();
    void statuszeile_data();
    void statuszeile();
    void klickOhneWirkungSagtWarum();
    void rueckseiteZufaellig();
};

void BefehleTest::ueberGanzeSpiele_data()
{
    QTest::addColumn<int>("vorhand");
    QTest::addColumn<bool>("automatik");
    QTest::newRow("Mensch Vorhand") << MENSCH << false;
    QTest::newRow("Computer Vorhand") << COMPUTER << false;
    QTest::newRow("Automatik") << MENSCH << true;
}

void BefehleTest::ueberGanzeSpiele()
{
    QFETCH(int, vorhand);
    QFETCH(bool, automatik);
    Testtisch tisch(31, true);
    QString fehler;
    int geprueft = 0;
    // Wherever the window would let the player act or look (flights, pauses,
    // event passes, the banner), commands and symbols show the state.
    tisch.bildschirm.waehrend = [&](const std::string& wo) {
        ++geprueft;
        const QString a = Abweichung(tisch);
        if (fehler.isEmpty() && !a.isEmpty())
            fehler = QStringLiteral("%1 in %2").arg(a, QString::fromStdString(wo));
        const bool austeilen = tisch.t.Phase == Spielphase::Austeilen;
        if (fehler.isEmpty() && austeilen &&
            (tisch.bildschirm.symbolBild[Knopf::Tip] || Aktiv(tisch, Befehl::Tip) || Aktiv(tisch, Befehl::LetzterStich)))
            fehler = QStringLiteral("Vorschlag oder letzter Stich beim Austeilen");
        if (fehler.isEmpty() && wo == "Banner" &&
            (tisch.bildschirm.symbolAktiv[Knopf::Stop] || tisch.bildschirm.symbolAktiv[Knopf::Auto]))
            fehler = QStringLiteral("Automatik im Banner");
        if (fehler.isEmpty() && tisch.t.AutomatischSpielen &&
            (Aktiv(tisch, Befehl::NeuesSpiel) || Aktiv(tisch, Befehl::Aufgabe) || Aktiv(tisch, Befehl::Tip)))
            fehler = QStringLiteral("Befehle frei bei Automatik");
    };
    Anfangen(tisch, vorhand);
    if (automatik) {
        tisch.ablauf.AutomatikUmschalten();
        QCOMPARE(tisch.t.SpielNr, 2);
    }
    // Two whole games by clicks: every time the human is to act, he may shorten,
    // ask for a card and start a new match, also on his first lead.
    int klicks = 0;
    const int ende = tisch.t.SpielNr + 2;
    while (tisch.t.SpielNr < ende && klicks < 40) {
        QCOMPARE(tisch.t.AmZug, MENSCH);
        QVERIFY(MenschAmZug(tisch.t));
        QVERIFY(Aktiv(tisch, Befehl::Aufgabe) && tisch.bildschirm.symbolAktiv[Knopf::Schenken]);
        QVERIFY(Aktiv(tisch, Befehl::Tip) && tisch.bildschirm.symbolBild[Knopf::Tip]);
        QVERIFY(Aktiv(tisch, Befehl::NeuesSpiel));
        QVERIFY(tisch.bildschirm.symbolAktiv[Knopf::Auto] && !tisch.bildschirm.symbolAktiv[Knopf::Stop]);
        tisch.ablauf.KartenKlick(tisch.ErlaubteKarte());
        ++klicks;
    }
    QCOMPARE(klicks, 32);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    QVERIFY(geprueft > 100);
}

void BefehleTest::automatikImBanner()
{
    // An auto-play click during the game-over banner does nothing, and the
    // player's auto-play command works in the new match.
    Testtisch tisch(6);
    Anfangen(tisch, MENSCH);
    tisch.t.Gesamtpunkte[1] = 29;
    int imBanner = 0;
    tisch.bildschirm.waehrend = [&](const std::string& wo) {
        if (wo == "Banner" || (wo == "Pause" && tisch.t.Phase == Spielphase::Spielende)) {
            ++imBanner;
            tisch.ablauf.AutomatikUmschalten();
        }
    };
    tisch.t.StichAugen[1] = 70;
    tisch.bildschirm.frageAntworten.push_back(true);
    tisch.ablauf.SpielAbkuerzen();
    QVERIFY(imBanner > 0);
    QCOMPARE(tisch.bildschirm.endabrechnungen.size(), std::size_t(1));
    QVERIFY(!tisch.t.TreiberNachholen);
    QVERIFY(!tisch.t.AutomatischSpielen);
    tisch.bildschirm.waehrend = nullptr;
    QCOMPARE(tisch.t.SpielNr, 1);
    if (tisch.t.AmZug != MENSCH)
        QSKIP("the computer is to act");
    tisch.ablauf.AutomatikUmschalten();
    QCOMPARE(tisch.t.SpielNr, 2);  // the whole game was played automatically
}

void BefehleTest::entscheidungsspielFragt()
{
    // In a decision game (totals level at the target) a new match asks first.
    Testtisch tisch(8);
    Anfangen(tisch, MENSCH);
    tisch.t.Gesamtpunkte[1] = 29;
    tisch.t.Gesamtpunkte[2] = 29;
    tisch.bildschirm.endAntworten = {99};
    tisch.t.StichAugen[1] = 60;
    tisch.bildschirm.frageAntworten.push_back(true);
    tisch.ablauf.SpielAbkuerzen();
    QCOMPARE(tisch.t.Gesamtpunkte[1], 30);
    QCOMPARE(tisch.t.Gesamtpunkte[2], 30);
    QCOMPARE(tisch.t.SpielNr, 2);
    if (tisch.t.AmZug != MENSCH)
        QSKIP("the computer is to act");
    const std::size_t fragen = tisch.bildschirm.fragen.size();
    tisch.bildschirm.frageAntworten.push_back(false);
    tisch.ablauf.NeuePartie();
    QCOMPARE(tisch.bildschirm.fragen.size(), fragen + 1);
    QCOMPARE(tisch.bildschirm.fragen.back(), std::string("Möchtest Du die laufende Partie abbrechen?"));
    QCOMPARE(tisch.t.Gesamtpunkte[1], 30);
    QCOMPARE(tisch.t.SpielNr, 2);
}

void BefehleTest::titelAbAusteilen()
{
    Testtisch tisch(3, true);
    tisch.bildschirm.protokollieren = true;
    Anfangen(tisch, COMPUTER);
    const int titel = tisch.Zeile("Titel VERO-Tolvarin [1. Spiel]");
    QVERIFY(titel >= 0);
    QVERIFY(titel < tisch.Zeile("Flug "));
}

void BefehleTest::fokusRahmenZwischenSpielen()
{
    // The keyboard frame goes with the end of a game and comes back when the
    // human is next to act; during the next deal and trump choice it is hidden.
    Testtisch tisch(12, true);
    tisch.t.Einst.Tastatur = true;
    Anfangen(tisch, MENSCH);
    QVERIFY(tisch.bildschirm.fokusRahmen);
    bool rahmenZwischendurch = false;
    tisch.bildschirm.waehrend = [&](const std::string& wo) {
        if (tisch.t.Phase == Spielphase::Spielende || (tisch.t.Phase == Spielphase::Austeilen && wo == "Flug"))
            rahmenZwischendurch = rahmenZwischendurch || tisch.bildschirm.fokusRahmen;
    };
    while (tisch.t.SpielNr == 1)
        tisch.ablauf.KartenKlick(tisch.ErlaubteKarte());
    QVERIFY(!rahmenZwischendurch);
    QCOMPARE(tisch.t.AmZug, MENSCH);
    QVERIFY(tisch.bildschirm.fokusRahmen);
}

void BefehleTest::pausenImStich()
{
    // The computer's card comes after a short delay (3 ticks, 0.27 s), a
    // complete trick stays 0.6 s on the table before it is collected, and the
    // empty places show 0.1 s before the next card.
    Testtisch tisch(14, true);
    tisch.bildschirm.protokollieren = true;
    Anfangen(tisch, MENSCH);
    tisch.bildschirm.protokoll.clear();
    const int slot = tisch.ErlaubteKarte();
    tisch.ablauf.KartenKlick(slot);
    const int mensch = tisch.Zeile("Spielkartenflug " + std::to_string(slot) + " 1");
    const int computer = tisch.Zeile("Spielkartenflug ", mensch + 1);
    const int einsammeln = tisch.Zeile("Einsammelflug");
    QVERIFY(mensch >= 0 && computer > mensch && einsammeln > computer);
    QCOMPARE(tisch.Zeile("Verzoegern 3", mensch), computer - 1);
    const int pause = tisch.Zeile("Pause 0.6", computer);
    QVERIFY(pause > computer && pause < einsammeln);
    const int danach = tisch.Zeile("Pause", einsammeln);
    QVERIFY(danach > einsammeln);
    QCOMPARE(tisch.bildschirm.protokoll[static_cast<std::size_t>(pause)], std::string("Pause 0.6"));
    QCOMPARE(tisch.bildschirm.protokoll[static_cast<std::size_t>(danach)], std::string("Pause 0.1"));
    // No other wait inside the trick.
    int warten = 0;
    for (int i = mensch; i <= danach; ++i) {
        const std::string& z = tisch.bildschirm.protokoll[static_cast<std::size_t>(i)];
        warten += z.rfind("Pause", 0) == 0 || z.rfind("Verzoegern", 0) == 0;
    }
    QCOMPARE(warten, 3);
}

void BefehleTest::wertungNachEchtemSpiel()
{
    // Many whole games of self-play, every trick tallied independently of the
    // flow: tricks, Augen, Schneider and Schwarz, the spoken "Schneider" and the
    // last trick's cards under the right names follow from real play.
    Testtisch tisch(77);
    tisch.t.Einst.Sprache = true;
    tisch.t.Einst.Schneider = true;
    tisch.t.Einst.Schwarz = true;
    tisch.bildschirm.aufzeichnen = true;
    int stiche[3] = {}, augen[3] = {};
    int karten[3] = {};  // slots of the trick in play
    int letzte[3] = {};  // the human's and the computer's card of the last trick
    tisch.ablauf.VorKarteSpielen = [&](int slot) {
        const int n = tisch.t.KartenImStich + 1;
        karten[n] = slot;
        if (n < 2)
            return;
        // The second card wins with the suit led and a higher rank, or as the only trump.
        const int a = karten[1], b = karten[2];
        const bool zweiteSticht = (tisch.t.Farbe[b] == tisch.t.Farbe[a] && tisch.t.Rangwert[b] > tisch.t.Rangwert[a]) ||
                                  (tisch.t.Farbe[b] == tisch.t.Trumpf && tisch.t.Farbe[a] != tisch.t.Trumpf);
        const int w = tisch.t.Besitzer[zweiteSticht ? b : a];
        ++stiche[w];
        augen[w] += tisch.t.Augenwert[a] + tisch.t.Augenwert[b];
        letzte[tisch.t.Besitzer[a]] = tisch.t.KartenNr[a];
        letzte[tisch.t.Besitzer[b]] = tisch.t.KartenNr[b];
    };
    int schneider = 0, schwarz = 0, spiele = 0, schneiderGesprochen = 0;
    std::size_t klangStand = 0;
    QString fehler;
    tisch.ablauf.NachSpielwertung = [&](int gewinner, int) {
        ++spiele;
        auto pruefen = [&](bool gut, const char* was) {
            if (fehler.isEmpty() && !gut)
                fehler = QStringLiteral("Spiel %1: %2").arg(spiele).arg(QLatin1String(was));
        };
        pruefen(tisch.t.Stiche[1] == stiche[1] && tisch.t.Stiche[2] == stiche[2], "Stiche");
        pruefen(tisch.t.StichAugen[1] == augen[1] && tisch.t.StichAugen[2] == augen[2], "Augen");
        const int w = augen[1] > augen[2] ? MENSCH : augen[2] > augen[1] ? COMPUTER : gewinner;
        pruefen(gewinner == w, "Gewinner");
        const Spielergebnis e = Spielwertung(tisch.t);
        const bool istSchwarz = w != 0 && stiche[w] == 16;
        const bool istSchneider = w != 0 && augen[w] >= 90 && !istSchwarz;
        schwarz += istSchwarz;
        schneider += istSchneider;
        pruefen(istSchwarz == (e.text.find("SCHWARZ") != std::string::npos), "Schwarz im Text");
        pruefen(istSchneider == (e.text.find("SCHNEIDER") != std::string::npos), "Schneider im Text");
        // The last trick: the card under "Deine Karte" is the human's.
        const Stichanzeige s = LetzterStichAnzeige(tisch.t);
        const int deine = s.obererName == "Deine Karte" ? s.obereKarte : s.untereKarte;
        const int seine = s.obererName == "Deine Karte" ? s.untereKarte : s.obereKarte;
        pruefen(deine == letzte[MENSCH] && seine == letzte[COMPUTER], "letzter Stich");
        pruefen(s.titel == "VERO-Tolvarin 16. Stich", "Titel des letzten Stichs");
        // The spoken "Schneider" comes exactly when the human was made Schneider, not Schwarz.
        bool gesprochen = false;
        for (std::size_t i = klangStand; i < tisch.bildschirm.klaenge.size(); ++i)
            gesprochen = gesprochen || tisch.bildschirm.klaenge[i] == "Schneider!";
        klangStand = tisch.bildschirm.klaenge.size();
        pruefen(gesprochen == (augen[MENSCH] < 31 && augen[MENSCH] < augen[COMPUTER] && stiche[COMPUTER] < 16),
                "Schneider gesprochen");
        schneiderGesprochen += gesprochen;
        stiche[1] = stiche[2] = augen[1] = augen[2] = 0;
    };
    Anfangen(tisch, COMPUTER);
    while (spiele < 300 && fehler.isEmpty() && tisch.t.AmZug == MENSCH) {
        const int vorher = spiele;
        tisch.ablauf.AutomatikUmschalten();
        QCOMPARE(spiele, vorher + 1);
    }
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    QVERIFY(spiele >= 100);
    QVERIFY(schneider > 0 && schneiderGesprochen > 0);
    qInfo("%d Spiele, %d Schneider, %d Schwarz, %d mal \"Schneider\" gesprochen", spiele, schneider, schwarz,
          schneiderGesprochen);
}

void BefehleTest::statuszeile_data()
{
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("amZug");
    QTest::addColumn<bool>("automatik");
    QTest::addColumn<int>("stichNr");
    QTest::addColumn<int>("kartensatz");
    QTest::addColumn<QString>("text");
    QTest::newRow("kein Spiel") << int(Spielphase::KeinSpiel) << 0 << false << 0 << 1 << "";
    QTest::newRow("Austeilen") << int(Spielphase::Austeilen) << MENSCH << false << 0 << 1 << "Karten werden gegeben";
    QTest::newRow("Mensch am Zug") << int(Spielphase::Spiel) << MENSCH << false << 0 << 1
                                   << "Trumpf: Herz · 1. Stich · Du bist am Zug";
    QTest::newRow("Computer spielt") << int(Spielphase::Spiel) << COMPUTER << false << 6 << 1
                                     << "Trumpf: Herz · 7. Stich · Hal spielt …";
    QTest::newRow("deutsches Blatt") << int(Spielphase::Spiel) << MENSCH << false << 15 << 2
                                     << "Trumpf: Rot · 16. Stich · Du bist am Zug";
    QTest::newRow("Automatik") << int(Spielphase::Spiel) << MENSCH << true << 3 << 1
                               << "Trumpf: Herz · 4. Stich · Automatisches Spiel";
    QTest::newRow("Spielende") << int(Spielphase::Spielende) << MENSCH << false << 16 << 1 << "Spiel beendet";
}

void BefehleTest::statuszeile()
{
    QFETCH(int, phase);
    QFETCH(int, amZug);
    QFETCH(bool, automatik);
    QFETCH(int, stichNr);
    QFETCH(int, kartensatz);
    QFETCH(QString, text);
    Testtisch tisch;
    Tischzustand& t = tisch.t;
    t.Phase = static_cast<Spielphase>(phase);
    t.AmZug = static_cast<std::int16_t>(amZug);
    t.AutomatischSpielen = automatik;
    t.StichNr = static_cast<std::int16_t>(stichNr);
    t.Einst.Kartensatz = static_cast<std::int16_t>(kartensatz);
    t.Trumpf = HERZ;
    t.Spielername[COMPUTER] = "Hal";
    QCOMPARE(QString::fromStdString(Statuszeile(t)), text);
}

void BefehleTest::klickOhneWirkungSagtWarum()
{
    // A click that does nothing says why; the status line follows the game,
    // and the won tricks lie on the players' piles.
    Testtisch tisch(9);
    tisch.t.Spielername[COMPUTER] = "Hal";
    Anfangen(tisch, MENSCH);
    QCOMPARE(tisch.bildschirm.statuszeile.substr(tisch.bildschirm.statuszeile.size() - 14), std::string("Du bist am Zug"));
    tisch.ablauf.KartenKlick(17);  // the computer's open card
    QCOMPARE(tisch.bildschirm.statushinweis, std::string("Diese Karte gehört Hal."));
    tisch.ablauf.KartenKlick(9);   // the human's covered card under stack 9
    QCOMPARE(tisch.bildschirm.statushinweis, std::string("Diese Karte ist noch verdeckt."));
    while (tisch.t.StichNr < 3)
        tisch.ablauf.KartenKlick(tisch.ErlaubteKarte());
    QCOMPARE(tisch.bildschirm.stichstapel[MENSCH] + tisch.bildschirm.stichstapel[COMPUTER], tisch.t.StichNr);
    QCOMPARE(tisch.bildschirm.stichstapel[COMPUTER], int(tisch.t.Stiche[COMPUTER]));
}

void BefehleTest::rueckseiteZufaellig()
{
    // "Zufällig": each game draws a back, and every one of the eight comes up.
    Testtisch tisch(2);
    tisch.t.Einst.RuecksZufall = true;
    std::set<int> gesehen;
    Anfangen(tisch, COMPUTER);
    for (int spiel = 0; spiel < 60 && tisch.t.AmZug == MENSCH; ++spiel) {
        gesehen.insert(tisch.t.Einst.Rueckseite);
        QVERIFY(tisch.t.Einst.Rueckseite >= 1 && tisch.t.Einst.Rueckseite <= 8);
        tisch.ablauf.AutomatikUmschalten();
    }
    QCOMPARE(gesehen.size(), std::size_t(8));
}

QTEST_GUILESS_MAIN(BefehleTest)
#include "tst_befehle.moc"
