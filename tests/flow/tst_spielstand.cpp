#include "Regeln.h"
#include "Spielstand.h"
#include "Testtisch.h"

#include <QtTest>

#include <random>

// The game in progress kept between runs: written at every point where a card
// is to be played, read back into the same table, and refused whole when the
// text is cut, changed or foreign.
class SpielstandTest : public QObject {
    Q_OBJECT

private slots:
    void jederHaltepunktKommtGleichZurueck();
    void fortsetzenAmSelbenStich_data();
    void fortsetzenAmSelbenStich();
    void abgeschnittenOderVeraendert();
    void stimmigeSummeAberFalscherTisch_data();
    void stimmigeSummeAberFalscherTisch();
    void beschaedigtesSpielGehtMitDerPartieWeiter();
    void neuePartieGibtDasSpielAuf();
    void schreibfehlerWirdGemeldet();
};

namespace {

// The first field in which two tables differ as a game, or empty.
std::string Unterschied(const Tischzustand& a, const Tischzustand& b)
{
#define VERGLEICH(feld) \
    if (!(a.feld == b.feld)) \
        return #feld;
    VERGLEICH(KartenNr) VERGLEICH(KartenStatus) VERGLEICH(Besitzer) VERGLEICH(Farbe) VERGLEICH(Rangwert)
    VERGLEICH(Augenwert) VERGLEICH(GeseheneLage) VERGLEICH(KartenImStich) VERGLEICH(StichKarten)
    VERGLEICH(AngespielteFarbe) VERGLEICH(Ausspieler) VERGLEICH(LetzteKarteOben) VERGLEICH(StichNr) VERGLEICH(LetzterStich)
    VERGLEICH(LetzterAusspieler) VERGLEICH(LetzterStichGewinner) VERGLEICH(Vorhand) VERGLEICH(AmZug)
    VERGLEICH(Trumpf) VERGLEICH(StichAugen) VERGLEICH(Stiche) VERGLEICH(SpielNr) VERGLEICH(Gesamtpunkte)
    VERGLEICH(Einst.Staerke)
#undef VERGLEICH
    return {};
}

// Records every kept text together with the live table at that moment.
struct Mitschrift : ArbeitsAblage {
    const Tischzustand* tisch = nullptr;
    std::vector<std::string> texte;
    std::vector<Tischzustand> tische;
    bool Schreiben(const std::string& text) override
    {
        texte.push_back(text);
        tische.push_back(*tisch);
        return ArbeitsAblage::Schreiben(text);
    }
};

// Plays the human's first allowed card until the game numbered spielNr is over.
void SpielZuEnde(Testtisch& tisch, int spielNr)
{
    for (int klicks = 0; tisch.t.SpielNr == spielNr && tisch.t.Phase != Spielphase::Spielende && klicks < 40; ++klicks)
        tisch.ablauf.KartenKlick(tisch.ErlaubteKarte());
}

// The text kept at the n-th point of a game dealt with seed saat.
std::string KeptText(std::uint64_t saat, int n, int staerke = PROFI)
{
    Testtisch tisch(saat);
    Mitschrift ablage;
    ablage.tisch = &tisch.t;
    tisch.t.Einst.Staerke = static_cast<std::int16_t>(staerke);
    tisch.ablauf.SetzeSpielablage(&ablage);
    tisch.ablauf.StartwahlAusfuehren(1);
    SpielZuEnde(tisch, 1);
    return ablage.texte.at(static_cast<std::size_t>(n));
}

std::string MitSumme(const std::string& inhalt)
{
    std::string hex(8, '0');
    std::uint32_t summe = Pruefsumme(inhalt);
    for (int i = 7; i >= 0; --i, summe >>= 4)
        hex[static_cast<std::size_t>(i)] = "0123456789abcdef"[summe & 0xF];
    return inhalt + "Pruefsumme=" + hex + "\n";
}

// A kept text with the line of name replaced (and the check line made to fit).
std::string Ersetzt(const std::string& text, const std::string& name, const std::string& wert)
{
    std::string inhalt = text.substr(0, text.rfind("Pruefsumme="));
    const auto anfang = inhalt.find("\n" + name + "=");
    if (anfang != std::string::npos) {
        const auto ende = inhalt.find('\n', anfang + 1);
        // "-" takes the line out.
        if (wert == "-")
            inhalt.erase(anfang + 1, ende - anfang);
        else
            inhalt.replace(anfang + 1, ende - anfang - 1, wert);
    }
    return MitSumme(inhalt);
}

}  // namespace

void SpielstandTest::jederHaltepunktKommtGleichZurueck()
{
    // Whole games at every strength, both Vorhand: each kept point reads back
    // into the table it was written from; the end of a game removes it.
    for (int staerke = ANFAENGER; staerke <= MEISTER; ++staerke)
        for (std::uint64_t saat : {3u, 8u}) {
            Testtisch tisch(saat + 10 * static_cast<std::uint64_t>(staerke));
            Mitschrift ablage;
            ablage.tisch = &tisch.t;
            tisch.t.Einst.Staerke = static_cast<std::int16_t>(staerke);
            tisch.ablauf.SetzeSpielablage(&ablage);
            bool amEndeGeloescht = false;
            tisch.ablauf.NachSpielwertung = [&](int, int) { amEndeGeloescht = !ablage.inhalt.has_value(); };
            tisch.ablauf.StartwahlAusfuehren(1);
            SpielZuEnde(tisch, 1);
            QVERIFY(amEndeGeloescht);
            // One point after the deal and one after each of the 31 cards before
            // the last; then the next game's.
            QCOMPARE(std::count_if(ablage.tische.begin(), ablage.tische.end(),
                                   [](const Tischzustand& t) { return t.SpielNr == 1; }),
                     32);
            for (std::size_t i = 0; i < ablage.texte.size(); ++i) {
                const Tischzustand gelesen = SpielstandLesen(ablage.texte[i]);
                QVERIFY2(Unterschied(gelesen, ablage.tische[i]).empty(),
                         (std::to_string(i) + ": " + Unterschied(gelesen, ablage.tische[i])).c_str());
                QCOMPARE(SpielstandText(gelesen), ablage.texte[i]);
            }
        }
}

void SpielstandTest::fortsetzenAmSelbenStich_data()
{
    QTest::addColumn<int>("punkt");
    QTest::addColumn<int>("staerke");
    QTest::newRow("nach dem Austeilen") << 0 << PROFI;
    QTest::newRow("eine Karte im Stich") << 7 << EINSTEIGER;
    QTest::newRow("Stichbeginn") << 12 << MEISTER;
    QTest::newRow("letzter Stich") << 31 << ANFAENGER;
}

void SpielstandTest::fortsetzenAmSelbenStich()
{
    // The kept game of one program run continues in another: the same table
    // before its next card, played to the end and counted into the match.
    QFETCH(int, punkt);
    QFETCH(int, staerke);
    std::string text = KeptText(5, punkt, staerke);
    // The match stood at 12:7 after three games when this one was dealt.
    text = Ersetzt(Ersetzt(text, "Punkte", "Punkte=12,7"), "SpielNr", "SpielNr=4");
    const Tischzustand erwartet = SpielstandLesen(text);

    Testtisch tisch(99);
    tisch.t.Einst.Staerke = PROFI;  // the setting of this run; the game keeps its own
    ArbeitsAblage ablage;
    ablage.inhalt = text;
    tisch.ablauf.SetzeSpielablage(&ablage);
    bool gesehen = false;
    tisch.ablauf.NachFortsetzen = [&] {
        gesehen = true;
        QVERIFY2(Unterschied(tisch.t, erwartet).empty(), Unterschied(tisch.t, erwartet).c_str());
        QVERIFY(tisch.ablauf.SpielGehalten());
    };
    int punkte[3] = {};
    tisch.ablauf.NachSpielwertung = [&](int gewinner, int wert) {
        punkte[1] = tisch.t.Gesamtpunkte[1];
        punkte[2] = tisch.t.Gesamtpunkte[2];
        QVERIFY(gewinner == 0 ? punkte[1] == 12 + wert && punkte[2] == 7 + wert
                              : punkte[gewinner] == (gewinner == 1 ? 12 : 7) + wert);
        QCOMPARE(tisch.t.Stiche[1] + tisch.t.Stiche[2], 16);
        QCOMPARE(tisch.t.StichAugen[1] + tisch.t.StichAugen[2], 120);
    };
    tisch.ablauf.StartwahlAusfuehren(3);
    QVERIFY(gesehen);
    QCOMPARE(tisch.t.Einst.Staerke, static_cast<std::int16_t>(staerke));
    SpielZuEnde(tisch, 4);
    QVERIFY(punkte[1] + punkte[2] > 19);
    // The match keys hold the finished game; the next game is the fifth.
    QCOMPARE(tisch.speicher.Lesen("SpielNr"), std::optional<std::string>("4"));
    QCOMPARE(tisch.speicher.Lesen("Punkte1"), std::optional<std::string>(std::to_string(punkte[1])));
    QCOMPARE(tisch.t.SpielNr, 5);
    QVERIFY(tisch.bildschirm.meldungen.empty());
}

void SpielstandTest::abgeschnittenOderVeraendert()
{
    // A text cut at any length, any byte changed, or garbage: refused with a
    // reason, or (where a change does not matter) read as the very same game.
    const std::string text = KeptText(6, 9);
    const std::string gleich = SpielstandText(SpielstandLesen(text));
    auto pruefen = [&](const std::string& probe, const std::string& was) {
        try {
            const Tischzustand t = SpielstandLesen(probe);
            QVERIFY2(SpielstandText(t) == gleich, ("angenommen, aber anders: " + was).c_str());
        } catch (const Spielstandfehler& fehler) {
            QVERIFY(std::string(fehler.what()).size() > 5);
        }
    };
    for (std::size_t laenge = 0; laenge < text.size(); ++laenge) {
        QVERIFY_THROWS_EXCEPTION(Spielstandfehler, SpielstandLesen(text.substr(0, laenge)));
        if (QTest::currentTestFailed())
            return;
    }
    for (std::size_t i = 0; i < text.size(); ++i)
        for (const char ersatz : {'\0', '\n', '=', ',', '9', static_cast<char>(text[i] ^ 0x20)}) {
            std::string probe = text;
            probe[i] = ersatz;
            pruefen(probe, "Byte " + std::to_string(i));
            if (QTest::currentTestFailed())
                return;
        }
    std::mt19937 zufall(7);
    for (int n = 0; n < 500; ++n) {
        std::string probe(zufall() % 1200, '\0');
        for (char& z : probe)
            z = static_cast<char>(zufall());
        if (n % 2)
            probe = std::string(SPIELSTAND_KOPF) + "\nVersion=1\n" + probe;
        pruefen(probe, "Zufall " + std::to_string(n));
    }
    pruefen(text + text, "doppelt");
    pruefen(std::string(SPIELSTAND_HOECHSTENS_BYTES + 1, 'x'), "zu groß");
}

void SpielstandTest::stimmigeSummeAberFalscherTisch_data()
{
    // Texts whose check line fits but whose content is not a game of this
    // program, or not one this version can read.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QString>("grund");
    QTest::newRow("neuere Version") << "Version" << "Version=2" << "neueren Version";
    QTest::newRow("Karte doppelt") << "KartenNr" << "KartenNr=1,1,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32" << "nicht stimmig";
    QTest::newRow("Augen passen nicht") << "StichAugen" << "" << "nicht stimmig";
    QTest::newRow("Trumpf fehlt") << "Trumpf" << "Trumpf=0" << "ungültig";
    QTest::newRow("falscher Spieler am Zug") << "AmZug" << "" << "nicht stimmig";
    QTest::newRow("unbekannter Name") << "Staerke" << "Schwierigkeit=2" << "beschädigt";
    QTest::newRow("Name doppelt") << "Rueckseite" << "Staerke=2" << "beschädigt";
    QTest::newRow("Name fehlt") << "Rueckseite" << "-" << "unvollständig";
    QTest::newRow("Stich ohne Karte") << "StichKarte" << "StichKarte=0" << "nicht stimmig";
}

void SpielstandTest::stimmigeSummeAberFalscherTisch()
{
    QFETCH(QString, name);
    QFETCH(QString, zeile);
    QFETCH(QString, grund);
    // Point 9 of this deal: a card is in the trick, after four tricks.
    const std::string text = KeptText(6, 9);
    const Tischzustand richtig = SpielstandLesen(text);
    QCOMPARE(richtig.KartenImStich, 1);
    std::string falsch;
    if (name == QStringLiteral("Version")) {
        falsch = text;
        falsch.replace(falsch.find("Version=1"), 9, zeile.toStdString());
        falsch = MitSumme(falsch.substr(0, falsch.rfind("Pruefsumme=")));
    } else if (name == QStringLiteral("AmZug")) {
        falsch = Ersetzt(text, "AmZug", "AmZug=" + std::to_string(3 - richtig.AmZug));
    } else if (name == QStringLiteral("StichAugen")) {
        falsch = Ersetzt(text, "StichAugen",
                         "StichAugen=" + std::to_string(richtig.StichAugen[1] + 1) + "," +
                             std::to_string(richtig.StichAugen[2]));
    } else {
        falsch = Ersetzt(text, name.toStdString(), zeile.toStdString());
    }
    try {
        SpielstandLesen(falsch);
        QFAIL("angenommen");
    } catch (const Spielstandfehler& fehler) {
        QVERIFY2(QString::fromUtf8(fehler.what()).contains(grund), fehler.what());
    }
}

void SpielstandTest::beschaedigtesSpielGehtMitDerPartieWeiter()
{
    // A kept game cut short: a clear message, the text set aside, and the match
    // goes on from its keys as without a kept game.
    Testtisch tisch(4);
    ArbeitsAblage ablage;
    const std::string text = KeptText(6, 9);
    ablage.inhalt = text.substr(0, text.size() / 2);
    tisch.ablauf.SetzeSpielablage(&ablage);
    tisch.speicher.Schreiben("Punkte1", "12");
    tisch.speicher.Schreiben("Punkte2", "7");
    tisch.speicher.Schreiben("SpielNr", "4");
    tisch.speicher.Schreiben("Vorhand", "1");
    tisch.ablauf.StartwahlAusfuehren(3);
    QCOMPARE(tisch.bildschirm.meldungen.size(), std::size_t{1});
    QVERIFY2(tisch.bildschirm.meldungen[0].find(
                 "Das gespeicherte Spiel kann nicht fortgesetzt werden: die Datei ist unvollständig.\n\nDie Partie "
                 "geht mit dem Stand nach dem letzten beendeten Spiel weiter.") != std::string::npos,
             tisch.bildschirm.meldungen[0].c_str());
    QCOMPARE(ablage.beiseite, std::optional<std::string>(text.substr(0, text.size() / 2)));
    QCOMPARE(tisch.t.Gesamtpunkte[1], 12);
    QCOMPARE(tisch.t.Gesamtpunkte[2], 7);
    QCOMPARE(tisch.t.SpielNr, 5);
    QCOMPARE(tisch.t.Vorhand, static_cast<std::int16_t>(COMPUTER));
    // The new game is kept from its deal on.
    QVERIFY(ablage.inhalt.has_value());
    QCOMPARE(SpielstandLesen(*ablage.inhalt).SpielNr, 5);
}

void SpielstandTest::neuePartieGibtDasSpielAuf()
{
    // "Neue Partie" instead of "Fortsetzen", confirmed: the kept game is
    // replaced by the first game of the new match.
    Testtisch tisch(4);
    ArbeitsAblage ablage;
    ablage.inhalt = Ersetzt(KeptText(6, 9), "SpielNr", "SpielNr=4");
    tisch.ablauf.SetzeSpielablage(&ablage);
    tisch.bildschirm.frageAntworten = {true};
    tisch.ablauf.StartwahlAusfuehren(1);
    QCOMPARE(tisch.bildschirm.fragen, std::vector<std::string>{Text::GehaltenesSpielVerwerfen});
    QVERIFY(ablage.inhalt.has_value());
    const Tischzustand neu = SpielstandLesen(*ablage.inhalt);
    QCOMPARE(neu.SpielNr, 1);
    QCOMPARE(neu.StichNr, tisch.t.StichNr);
    QCOMPARE(neu.Gesamtpunkte[1] + neu.Gesamtpunkte[2], 0);
    QVERIFY(!ablage.beiseite.has_value());

    // Answered No, the question keeps the game: it goes on instead.
    Testtisch zweiter(4);
    ArbeitsAblage behalten;
    behalten.inhalt = Ersetzt(KeptText(6, 9), "SpielNr", "SpielNr=4");
    zweiter.ablauf.SetzeSpielablage(&behalten);
    zweiter.bildschirm.frageAntworten = {false};
    zweiter.ablauf.StartwahlAusfuehren(1);
    QCOMPARE(zweiter.t.SpielNr, 4);
    QVERIFY(zweiter.t.StichNr >= 4);
}

void SpielstandTest::schreibfehlerWirdGemeldet()
{
    // A disk that takes nothing: play goes on, the player is told once per
    // game, and the quit question does not claim that the game is kept.
    Testtisch tisch(4);
    ArbeitsAblage ablage;
    ablage.schreibfehler = true;
    tisch.ablauf.SetzeSpielablage(&ablage);
    tisch.ablauf.StartwahlAusfuehren(1);
    QCOMPARE(tisch.bildschirm.statushinweis, std::string(Text::SpielNichtGesichert));
    QVERIFY(!tisch.ablauf.SpielGehalten());
    tisch.bildschirm.statushinweis.clear();
    tisch.ablauf.KartenKlick(tisch.ErlaubteKarte());
    QVERIFY(ablage.schreibvorgaenge > 1);
    QVERIFY(tisch.bildschirm.statushinweis.empty());
    // Once the disk takes it again, the game is kept from the next card on.
    ablage.schreibfehler = false;
    tisch.ablauf.KartenKlick(tisch.ErlaubteKarte());
    QVERIFY(tisch.ablauf.SpielGehalten());
    QVERIFY(ablage.inhalt.has_value());
}

QTEST_APPLESS_MAIN(SpielstandTest)
#include "tst_spielstand.moc"
