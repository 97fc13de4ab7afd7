/*
 * Drives the statistics through a headless table and through their storage functions, checking
 * what gets counted for games, matches, abandoned matches, strengths, the best match and the
 * chart. Statistiktisch wires up four things: a Testtisch, the statistics read from an in-memory
 * store, and a Statistikfuehrung whose callback writes those statistics back to the same store.
 * This lets every test compare the live figures with what the store reads back. Ausfuehren runs
 * scenarios written as words and can replace the table mid-scenario to simulate a restart. The
 * remaining slots call Statistik, StatistikSchreiben and StatistikLesen directly, including
 * reading back deliberately damaged values.
 */
#include "Spielstand.h"
#include "Statistik.h"
#include "Testtisch.h"
#include "Texte.h"

#include <QtTest>

#include <memory>

// The statistics as the flow feeds them: a headless table wired as the
// program wires it, with the statistics file and the saved match in memory,
// so that a restart can read both back.
namespace {
// Members are initialised in declaration order, so tisch exists before fuehrung takes its flow and
// state, and statistik is read from the store before fuehrung is handed it.
struct Statistiktisch {
    // The callback captures this and writes the live statistik to datei, so the object must
    // outlive every call into fuehrung.
    Statistiktisch(ArbeitsSpeicher& d, ArbeitsAblage& a, std::uint64_t saat)
        : tisch(saat), datei(d), statistik(StatistikLesen(d)),
          fuehrung(tisch.ablauf, tisch.t, statistik, [this] { StatistikSchreiben(statistik, datei); })
    {
        // The human leads the first game; staerken_data relies on this because the lead alternates
        // from game to game.
        tisch.t.Einst.Anfang = MENSCH;
        // The game in progress is kept across restarts, as by the program.
        tisch.ablauf.SetzeSpielablage(&a);
    }

    Testtisch tisch;
    // A reference to the test's store, so a table rebuilt after a restart reads and writes the
    // same statistics file.
    ArbeitsSpeicher& datei;
    // The live figures; the tests compare them with StatistikLesen(datei) to show that every
    // change was written.
    Statistik statistik;
    Statistikfuehrung fuehrung;
};

// The human shortens the game with h card points (120: every trick); the computer gets the rest.
void Abkuerzen(Testtisch& tisch, int h)
{
    // A failed check here only returns from this helper, so callers that go on must look at
    // QTest::currentTestFailed.
    QVERIFY(MenschAmZug(tisch.t));
    // Only the human's trick points are set, and the computer ends up with the rest: 95 leaves it
    // 25 and 20 leaves it 100, as the spiele rows show.
    tisch.t.StichAugen[1] = static_cast<std::int16_t>(h);
    // Tricks are only set for the all-points case, where the human gets all 16; with 0 points the
    // computer is the side shown with Schwarz in spiele_data.
    if (h == 120)
        tisch.t.Stiche[1] = 16;
    // Queues a yes for the confirmation the flow asks before shortening; it must be queued before
    // the call that consumes it.
    tisch.bildschirm.frageAntworten.push_back(true);
    tisch.ablauf.SpielAbkuerzen();
}

std::string Z(std::int64_t n) { return std::to_string(n); }

// The game figures of a strength in one line.
std::string Spielzahlen(const Staerkezahlen& z)
{
    return Z(z.Spiele()) + " Spiele: " + Z(z.SpieleGewonnen) + " gewonnen, " + Z(z.SpieleVerloren) + " verloren, " +
           Z(z.SpieleUnentschieden) + " unentschieden; Schneider " + Z(z.SchneiderFuer) + ":" + Z(z.SchneiderGegen) +
           "; Schwarz " + Z(z.SchwarzFuer) + ":" + Z(z.SchwarzGegen) + "; Serie " + Z(z.Serie) + ", längste " +
           Z(z.LaengsteSerie) + "; Augen " + Z(z.AugenMensch) + ":" + Z(z.AugenComputer);
}

// The best match is appended only when one exists, so rows with no won match end after the
// abandoned count.
std::string Partienzahlen(const Staerkezahlen& z)
{
    std::string text = Z(z.Partien()) + " Partien: " + Z(z.PartienGewonnen) + " gewonnen, " +
                       Z(z.PartienVerloren) + " verloren, " + Z(z.PartienUnentschieden) + " unentschieden, " +
                       Z(z.PartienAbgebrochen) + " abgebrochen";
    if (z.HatBestePartie())
        text += "; beste " + Z(z.BestePartieMensch) + " : " + Z(z.BestePartieComputer);
    return text;
}

// A statistics with a different value in every figure.
Statistik Voll()
{
    // Each strength gets its 19 fields numbered in a row, 1 to 19 for the first strength, 20 to 38
    // for the next and so on, so a field read back into the wrong place cannot compare equal.
    Statistik s;
    std::int64_t n = 1;
    for (Staerkezahlen& z : s.Staerke)
        for (std::int64_t* feld :
             {&z.PartienGewonnen, &z.PartienVerloren, &z.PartienUnentschieden, &z.PartienAbgebrochen,
              &z.SpieleGewonnen, &z.SpieleVerloren, &z.SpieleUnentschieden, &z.SchneiderFuer, &z.SchneiderGegen,
              &z.SchwarzFuer, &z.SchwarzGegen, &z.AugenMensch, &z.AugenComputer, &z.PunkteMensch,
              &z.PunkteComputer, &z.Serie, &z.LaengsteSerie, &z.BestePartieComputer, &z.BestePartieMensch})
            *feld = n++;
    // 3000000000 is above the largest signed 32-bit value, so the round trip only holds if the
    // figures keep 64 bits all the way.
    s.Serie = 3000000000LL;  // beyond 32 bits
    s.LaengsteSerie = 3000000001LL;
    // Offen with a strength other than PROFI lets schlechteWerte see a damaged OffenStaerke fall
    // back to PROFI.
    s.Offen = true;
    s.OffenStaerke = MEISTER;
    // Entries hold strength, human points, computer points and date; the second entry has no date,
    // so an empty date must survive the round trip.
    s.Verlauf = {{0, 2, 0, "2024-02-29"}, {3, 0, 4, ""}, {1, 1, 1, "2025-12-31"}};
    return s;
}
}  // namespace

class StatistikTest : public QObject {
    Q_OBJECT

private slots:
    void spiele_data();
    void spiele();
    void partien_data();
    void partien();
    void abbrueche_data();
    void abbrueche();
    void staerken_data();
    void staerken();
    void bestePartie_data();
    void bestePartie();
    void verlaufBehaeltFuenfzig();
    void speicherRundreise();
    void schlechteWerte_data();
    void schlechteWerte();

private:
    // Runs a scenario of space-separated steps on the table; a restart builds
    // a new table from the statistics file and the saved match.
    void Ausfuehren(const QString& schritte);

    // The store and the saved match outlive each table in tisch_, which holds references to both.
    ArbeitsSpeicher datei_;
    ArbeitsAblage ablage_;
    // Replaced by a restart step while datei_ and ablage_ stay in place.
    std::unique_ptr<Statistiktisch> tisch_;
};

void StatistikTest::Ausfuehren(const QString& schritte)
{
    // A fresh store and saved match per row, since data-driven rows run on the same test object.
    datei_ = ArbeitsSpeicher();
    ablage_ = ArbeitsAblage();
    // Seed 3 for the first table; a restart builds the next one with seed 4.
    tisch_ = std::make_unique<Statistiktisch>(datei_, ablage_, 3);
    // A target of 999 points keeps the match from ending unless a ziel step lowers it.
    tisch_->tisch.t.Einst.Punkte = 999;
    // Choice 1 starts a new match; the fortsetzen step uses choice 3 to continue the saved one.
    tisch_->tisch.ablauf.StartwahlAusfuehren(1);
    for (const QString& schritt : schritte.split(u' ', Qt::SkipEmptyParts)) {
        // Taken afresh on each step because neustart replaces tisch_ and destroys the previous
        // table.
        Testtisch& t = tisch_->tisch;
        if (schritt == QLatin1String("karte")) {
            QVERIFY(MenschAmZug(t.t));
            t.ablauf.KartenKlick(t.ErlaubteKarte());
        } else if (schritt == QLatin1String("spiel")) {
            // 70 wins the game for the human, and 20 in the next branch loses it.
            Abkuerzen(t, 70);
        } else if (schritt == QLatin1String("verlust")) {
            Abkuerzen(t, 20);
        } else if (schritt == QLatin1String("ziel")) {
            // One won game ends the match 30:27.
            t.t.Einst.Punkte = 30;
            t.t.Gesamtpunkte[1] = 28;
            t.t.Gesamtpunkte[2] = 27;
        } else if (schritt.startsWith(QLatin1String("staerke"))) {
            // mid(7) drops the seven letters of staerke, so staerke0 sets 0 (Anfänger) and
            // staerke3 sets 3 (Meister), as the expected names in staerken_data show.
            t.t.Einst.Staerke = static_cast<std::int16_t>(schritt.mid(7).toInt());
        } else if (schritt == QLatin1String("neu+") || schritt == QLatin1String("neu-")) {
            // neu+ answers yes to the question before a new match and neu- answers no; the answer
            // is queued before NeuePartie asks.
            t.bildschirm.frageAntworten.push_back(schritt.endsWith(u'+'));
            t.ablauf.NeuePartie();
        } else if (schritt == QLatin1String("beenden")) {
            // The window's quit path, or the end of the session.
            tisch_->fuehrung.ProgrammEndet();
        } else if (schritt == QLatin1String("neustart")) {
            // The saved game and the strength are copied out first, because reassigning tisch_
            // destroys the old table.
            const ArbeitsSpeicher partie = t.speicher;
            const std::int16_t staerke = t.t.Einst.Staerke;
            // The new table reads its statistics from datei_ and keeps its game in ablage_;
            // without a beenden step before it, this is how the crash rows are built.
            tisch_ = std::make_unique<Statistiktisch>(datei_, ablage_, 4);
            tisch_->tisch.speicher = partie;
            tisch_->tisch.t.Einst.Staerke = staerke;
            // Punkte is set again because the new table starts from its own settings.
            tisch_->tisch.t.Einst.Punkte = 999;
        } else if (schritt == QLatin1String("fortsetzen")) {
            t.ablauf.StartwahlAusfuehren(3);
        } else if (schritt == QLatin1String("start")) {
            t.ablauf.StartwahlAusfuehren(1);
        } else {
            // QFAIL returns only from this function; callers check QTest::currentTestFailed before
            // reading results.
            QFAIL(qPrintable(QStringLiteral("unknown step ") + schritt));
        }
    }
    // What the flow counted is what the file holds.
    QVERIFY(StatistikLesen(datei_) == tisch_->statistik);
}

void StatistikTest::spiele_data()
{
    // wertung selects the options: empty for the defaults, skat for Skatregeln, ohneSchneider to
    // switch Schneider off.
    QTest::addColumn<QString>("wertung");
    QTest::addColumn<QList<int>>("augen");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("einfach gewonnen") << "" << QList<int>{70}
        << "1 Spiele: 1 gewonnen, 0 verloren, 0 unentschieden; Schneider 0:0; Schwarz 0:0; Serie 1, längste 1; Augen 70:50";
    QTest::newRow("Schneider für Dich") << "" << QList<int>{95}
        << "1 Spiele: 1 gewonnen, 0 verloren, 0 unentschieden; Schneider 1:0; Schwarz 0:0; Serie 1, längste 1; Augen 95:25";
    QTest::newRow("Schwarz für Dich") << "" << QList<int>{120}
        << "1 Spiele: 1 gewonnen, 0 verloren, 0 unentschieden; Schneider 0:0; Schwarz 1:0; Serie 1, längste 1; Augen 120:0";
    QTest::newRow("verloren") << "" << QList<int>{50}
        << "1 Spiele: 0 gewonnen, 1 verloren, 0 unentschieden; Schneider 0:0; Schwarz 0:0; Serie 0, längste 0; Augen 50:70";
    QTest::newRow("Schneider gegen Dich") << "" << QList<int>{20}
        << "1 Spiele: 0 gewonnen, 1 verloren, 0 unentschieden; Schneider 0:1; Schwarz 0:0; Serie 0, längste 0; Augen 20:100";
    QTest::newRow("Schwarz gegen Dich") << "" << QList<int>{0}
        << "1 Spiele: 0 gewonnen, 1 verloren, 0 unentschieden; Schneider 0:0; Schwarz 0:1; Serie 0, längste 0; Augen 0:120";
    QTest::newRow("60:60 unentschieden") << "" << QList<int>{60}
        << "1 Spiele: 0 gewonnen, 0 verloren, 1 unentschieden; Schneider 0:0; Schwarz 0:0; Serie 0, längste 0; Augen 60:60";
    // With Schneider off, a 95 win and a 10 loss count as plain results, while the points still
    // add up to 95+10 = 105 and 25+110 = 135.
    QTest::newRow("Schneider nur mit der Option") << "ohneSchneider" << QList<int>{95, 10}
        << "2 Spiele: 1 gewonnen, 1 verloren, 0 unentschieden; Schneider 0:0; Schwarz 0:0; Serie 0, längste 1; Augen 105:135";
    // Under Skatregeln the third game, 60 points while the human leads, is a loss, not a draw;
    // Augen sum 95+0+60 = 155 and 25+120+60 = 205.
    QTest::newRow("Skatregeln") << "skat" << QList<int>{95, 0, 60}
        << "3 Spiele: 1 gewonnen, 2 verloren, 0 unentschieden; Schneider 1:0; Schwarz 0:1; Serie 0, längste 1; Augen 155:205";
    // Win, win, loss, win, win, win: the loss resets the run, then three wins give Serie 3, which
    // is also the longest.
    QTest::newRow("Serie hält an") << "" << QList<int>{70, 70, 50, 70, 95, 120}
        << "6 Spiele: 5 gewonnen, 1 verloren, 0 unentschieden; Schneider 1:0; Schwarz 1:0; Serie 3, längste 3; Augen 475:245";
    // A draw breaks the run like a loss: win, win, draw, win leaves Serie 1 with the longest 2.
    QTest::newRow("Unentschieden beendet Serie") << "" << QList<int>{70, 70, 60, 70}
        << "4 Spiele: 3 gewonnen, 0 verloren, 1 unentschieden; Schneider 0:0; Schwarz 0:0; Serie 1, längste 2; Augen 270:210";
}

void StatistikTest::spiele()
{
    QFETCH(QString, wertung);
    QFETCH(QList<int>, augen);
    QFETCH(QString, erwartet);
    datei_ = ArbeitsSpeicher();
    ablage_ = ArbeitsAblage();
    Statistiktisch s(datei_, ablage_, 5);
    Tischzustand& t = s.tisch.t;
    t.Einst.Punkte = 999;
    t.Einst.Skatregeln = wertung == QLatin1String("skat");
    t.Einst.Schneider = wertung != QLatin1String("ohneSchneider");
    s.tisch.ablauf.StartwahlAusfuehren(1);
    for (int h : augen)
        Abkuerzen(s.tisch, h);

    // The strength is never changed here, so every game lands under PROFI and the loop below shows
    // nothing lands elsewhere.
    QCOMPARE(QString::fromStdString(Spielzahlen(s.statistik.Staerke[PROFI])), erwartet);
    // Every game counted under the strength it was played at, nothing elsewhere.
    for (int staerke : {ANFAENGER, EINSTEIGER, MEISTER})
        QVERIFY(s.statistik.Staerke[static_cast<std::size_t>(staerke)] == Staerkezahlen{});
    // The points each side got are those the match added up (a draw scores for both).
    QCOMPARE(s.statistik.Staerke[PROFI].PunkteMensch, std::int64_t(t.Gesamtpunkte[1]));
    QCOMPARE(s.statistik.Staerke[PROFI].PunkteComputer, std::int64_t(t.Gesamtpunkte[2]));
    // One chart entry per game with the same points.
    QCOMPARE(s.statistik.Verlauf.size(), std::size_t(augen.size()));
    std::int64_t mensch = 0, computer = 0;
    for (const Verlaufseintrag& e : s.statistik.Verlauf) {
        QCOMPARE(e.staerke, PROFI);
        // Each chart entry carries a 10-character date.
        QCOMPARE(e.datum.size(), std::size_t(10));
        mensch += e.punkteMensch;
        computer += e.punkteComputer;
    }
    // The chart sums equal the match totals, so each entry holds one game's points, not running
    // totals.
    QCOMPARE(mensch, std::int64_t(t.Gesamtpunkte[1]));
    QCOMPARE(computer, std::int64_t(t.Gesamtpunkte[2]));
    // Stored after every game.
    QVERIFY(StatistikLesen(datei_) == s.statistik);
}

void StatistikTest::partien_data()
{
    QTest::addColumn<int>("punkte1");
    QTest::addColumn<int>("punkte2");
    QTest::addColumn<QList<int>>("augen");
    QTest::addColumn<QList<int>>("antworten");  // of the match result: 3 new match, 99 decision game, 2 quit
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("gewonnen") << 28 << 27 << QList<int>{70} << QList<int>{3}
                              << "1 Partien: 1 gewonnen, 0 verloren, 0 unentschieden, 0 abgebrochen; beste 30 : 27";
    QTest::newRow("verloren") << 27 << 28 << QList<int>{50} << QList<int>{3}
                              << "1 Partien: 0 gewonnen, 1 verloren, 0 unentschieden, 0 abgebrochen";
    // 29:29 plus a 60:60 draw gives 30:30, and answer 3 ends the match as a draw.
    QTest::newRow("gleichstand ohne Entscheidungsspiel")
        << 29 << 29 << QList<int>{60} << QList<int>{3}
        << "1 Partien: 0 gewonnen, 0 verloren, 1 unentschieden, 0 abgebrochen";
    // A draw to 30:30, a decision game drawn again to 31:31, then a decision game won with 70 to
    // 33:31; only the final result counts, as one won match.
    QTest::newRow("Entscheidungsspiel gewonnen")
        << 29 << 29 << QList<int>{60, 60, 70} << QList<int>{99, 99, 3}
        << "1 Partien: 1 gewonnen, 0 verloren, 0 unentschieden, 0 abgebrochen; beste 33 : 31";
    // Quitting (2) from the result screen still counts the won match once.
    QTest::newRow("Beenden im Partieergebnis")
        << 28 << 27 << QList<int>{70} << QList<int>{2}
        << "1 Partien: 1 gewonnen, 0 verloren, 0 unentschieden, 0 abgebrochen; beste 30 : 27";
}

void StatistikTest::partien()
{
    QFETCH(int, punkte1);
    QFETCH(int, punkte2);
    QFETCH(QList<int>, augen);
    QFETCH(QList<int>, antworten);
    QFETCH(QString, erwartet);
    datei_ = ArbeitsSpeicher();
    ablage_ = ArbeitsAblage();
    Statistiktisch s(datei_, ablage_, 8);
    s.tisch.ablauf.StartwahlAusfuehren(1);
    // The totals are set after the match has started, so they are the score the next game adds to.
    s.tisch.t.Gesamtpunkte[1] = punkte1;
    s.tisch.t.Gesamtpunkte[2] = punkte2;
    s.tisch.bildschirm.endAntworten.assign(antworten.begin(), antworten.end());
    for (int h : augen)
        Abkuerzen(s.tisch, h);
    // Every queued answer was used, so each row reached as many result screens as it has answers.
    QVERIFY(s.tisch.bildschirm.endAntworten.empty());
    // Quitting from the result screen must not leave the match marked as running.
    QVERIFY(!s.fuehrung.PartieLaeuft() || !s.tisch.bildschirm.beendet);
    // Quitting from the match result leaves nothing running to abandon.
    if (s.tisch.bildschirm.beendet)
        s.fuehrung.ProgrammEndet();
    QCOMPARE(QString::fromStdString(Partienzahlen(s.statistik.Staerke[PROFI])), erwartet);
    // A finished match never stays marked Offen.
    QVERIFY(!s.statistik.Offen);
    QVERIFY(StatistikLesen(datei_) == s.statistik);
}

void StatistikTest::abbrueche_data()
{
    QTest::addColumn<QString>("schritte");
    QTest::addColumn<QString>("erwartet");  // abandoned per strength 0..3, and whether marked continuable

    QTest::newRow("Neue Partie nach einer Karte") << "karte neu+" << "0 0 1 0";
    QTest::newRow("Neue Partie abgelehnt") << "karte neu-" << "0 0 0 0";
    // NeuePartie with nothing played counts nothing.
    QTest::newRow("Neue Partie, nichts geschehen") << "neu+" << "0 0 0 0";
    QTest::newRow("Neue Partie nach einem Spiel") << "spiel neu+" << "0 0 1 0";
    // Quitting after a card counts the match as abandoned and marks it continuable.
    QTest::newRow("Beenden") << "karte beenden" << "0 0 1 0 offen";
    QTest::newRow("Beenden, nichts geschehen") << "beenden neustart start" << "0 0 0 0";
    // Continuing the saved match withdraws the abandonment counted at the quit and clears the
    // mark.
    QTest::newRow("Beenden, Fortsetzen") << "karte beenden neustart fortsetzen" << "0 0 0 0";
    QTest::newRow("Beenden, neue Partie") << "karte beenden neustart start" << "0 0 1 0";
    // The quit after spiel counts one, starting afresh keeps it, and a card then neu+ counts the
    // second.
    QTest::newRow("Beenden, neue Partie, nochmals neu") << "spiel beenden neustart start karte neu+" << "0 0 2 0";
    QTest::newRow("Fortgesetzt und wieder beendet") << "spiel beenden neustart fortsetzen beenden" << "0 0 1 0 offen";
    QTest::newRow("Fortgesetzte Partie aufgegeben") << "spiel beenden neustart fortsetzen neu+" << "0 0 1 0";
    // Playing on after the quit path takes the count back.
    QTest::newRow("Sitzungsende abgebrochen") << "karte beenden karte" << "0 0 0 0";
    // Killed or crashed: no quit counted the match; giving up its kept game does.
    QTest::newRow("Abgestürzt, neue Partie") << "karte neustart start" << "0 0 1 0";
    QTest::newRow("Abgestürzt, nichts geschehen") << "neustart start" << "0 0 0 0";
    // After a crash there was no quit, so continuing the kept game counts nothing.
    QTest::newRow("Abgestürzt, Fortsetzen") << "spiel karte neustart fortsetzen" << "0 0 0 0";
    QTest::newRow("Abgestürzt, fortgesetzt, neue Partie") << "spiel neustart fortsetzen karte neu+" << "0 0 1 0";
    // The count goes under the strength at the quit, here Anfänger at index 0.
    QTest::newRow("unter der Stärke beim Abbruch") << "karte staerke0 beenden" << "1 0 0 0 offen";
    // The withdrawal uses the strength stored with the count (Anfänger), not the one set after the
    // restart (Meister).
    QTest::newRow("Fortsetzen nimmt die gezählte Stärke zurück")
        << "karte staerke0 beenden neustart staerke3 fortsetzen" << "0 0 0 0";
}

void StatistikTest::abbrueche()
{
    QFETCH(QString, schritte);
    QFETCH(QString, erwartet);
    Ausfuehren(schritte);
    // A failed check inside Ausfuehren returns only from it, so stop here rather than compare its
    // results.
    if (QTest::currentTestFailed())
        return;
    const Statistik& s = tisch_->statistik;
    QString ist;
    // One number per strength in index order, followed by offen when the mark is set.
    for (const Staerkezahlen& z : s.Staerke)
        ist += QString::number(z.PartienAbgebrochen) + u' ';
    ist = ist.trimmed();
    if (s.Offen)
        ist += QStringLiteral(" offen");
    QCOMPARE(ist, erwartet);
    // Nothing else is counted as a match.
    for (const Staerkezahlen& z : s.Staerke)
        QCOMPARE(z.Partien(), z.PartienAbgebrochen);
}

void StatistikTest::staerken_data()
{
    QTest::addColumn<QString>("schritte");
    QTest::addColumn<QString>("erwartet");  // games won:lost, and matches won:lost, of each strength that has any

    // The human leads the first game; the Vorhand changes with every game,
    // so the computer leads the second one as soon as it is dealt.
    QTest::newRow("jedes Spiel unter seiner Stärke") << "spiel staerke0 verlust staerke3 spiel"
                                                      << "Anfänger 0:1; Profi 1:0; Meister 1:0";
    // A strength chosen before the first card counts the whole game there.
    QTest::newRow("vor der ersten Karte gewählt") << "staerke3 spiel" << "Meister 1:0";
    // Lowering mid-game moves the game to the lower strength; raising mid-game, in the next row,
    // leaves it at Profi.
    QTest::newRow("im Spiel gesenkt") << "karte staerke1 spiel" << "Einsteiger 1:0";
    QTest::newRow("im Spiel erhöht") << "karte staerke3 spiel" << "Profi 1:0";
    // The first game counts at Profi; the match ends in the second game, played at Einsteiger, and
    // is counted there.
    QTest::newRow("Partie unter der Stärke am Ende") << "spiel staerke1 ziel spiel"
                                                      << "Einsteiger 1:0 Partien 1:0; Profi 1:0";
}

void StatistikTest::staerken()
{
    QFETCH(QString, schritte);
    QFETCH(QString, erwartet);
    Ausfuehren(schritte);
    if (QTest::currentTestFailed())
        return;
    QStringList teile;
    for (int i = 0; i < 4; ++i) {
        const Staerkezahlen& z = tisch_->statistik.Staerke[static_cast<std::size_t>(i)];
        // Strengths with no figures at all are left out of the string.
        if (z == Staerkezahlen{})
            continue;
        QString teil = QString::fromUtf8(Staerkename(i)) + QStringLiteral(" %1:%2").arg(z.SpieleGewonnen).arg(z.SpieleVerloren);
        if (z.Partien() > 0)
            teil += QStringLiteral(" Partien %1:%2").arg(z.PartienGewonnen).arg(z.PartienVerloren);
        teile << teil;
    }
    QCOMPARE(teile.join(QStringLiteral("; ")), erwartet);
    // The chart names each game's strength as the table counts it.
    std::array<std::int64_t, 4> verlauf{};
    for (const Verlaufseintrag& e : tisch_->statistik.Verlauf)
        ++verlauf[static_cast<std::size_t>(e.staerke)];
    for (int i = 0; i < 4; ++i)
        QCOMPARE(verlauf[static_cast<std::size_t>(i)], tisch_->statistik.Staerke[static_cast<std::size_t>(i)].Spiele());
}

void StatistikTest::bestePartie_data()
{
    QTest::addColumn<QList<int>>("ergebnisse");  // pairs of final totals, at Profi and at Meister alternately
    QTest::addColumn<QString>("profi");
    QTest::addColumn<QString>("gesamt");

    // 27:30 is lost and 30:30 drawn, so neither strength has a best match and the dash shows.
    QTest::newRow("keine gewonnen") << QList<int>{27, 30, 30, 30} << "–" << "–";
    // Margins of 3 and 18 at Profi and of 19 and 1 at Meister: Profi keeps 30:12, and the overall
    // best is 31:12.
    QTest::newRow("größter Abstand") << QList<int>{30, 27, 31, 12, 30, 12, 40, 39} << "30 : 12" << "31 : 12";
    // 0:0 at Meister is no win; both Profi wins have a margin of 10, so the first, 30:20, stays.
    QTest::newRow("gleicher Abstand: die erste bleibt") << QList<int>{30, 20, 0, 0, 40, 30} << "30 : 20" << "30 : 20";
}

void StatistikTest::bestePartie()
{
    QFETCH(QList<int>, ergebnisse);
    QFETCH(QString, profi);
    QFETCH(QString, gesamt);
    Statistik s;
    // i steps by 2, so i % 4 alternates 0 and 2 and the pairs go Profi, Meister, Profi…; a
    // trailing odd value is ignored.
    for (int i = 0; i + 1 < ergebnisse.size(); i += 2)
        s.PartieZaehlen(i % 4 == 0 ? PROFI : MEISTER, ergebnisse[i], ergebnisse[i + 1]);
    auto text = [](const Staerkezahlen& z) {
        return z.HatBestePartie() ? QStringLiteral("%1 : %2").arg(z.BestePartieMensch).arg(z.BestePartieComputer)
                                  : QStringLiteral("–");
    };
    QCOMPARE(text(s.Staerke[PROFI]), profi);
    // Gesamt merges the strengths, so its best match is the largest margin over all of them.
    QCOMPARE(text(s.Gesamt()), gesamt);
}

void StatistikTest::verlaufBehaeltFuenfzig()
{
    // The chart keeps the last 50 games; the figures keep counting.
    Statistik s;
    for (int i = 1; i <= 60; ++i)
        s.SpielZaehlen({i % 4, MENSCH, 0, 70, 50, i, 0, ""});
    QCOMPARE(s.Verlauf.size(), std::size_t(Statistik::VERLAUF_LAENGE));
    // Of 60 games with 50 kept, games 1 to 10 are dropped, so the oldest kept is game 11.
    QCOMPARE(s.Verlauf.front().punkteMensch, 11);
    QCOMPARE(s.Verlauf.back().punkteMensch, 60);
    QCOMPARE(s.Gesamt().Spiele(), std::int64_t(60));
    // Every game is won, so the overall run spans all 60, while each strength sees every fourth
    // game and its own run is 15 despite the games in between.
    QCOMPARE(s.Gesamt().LaengsteSerie, std::int64_t(60));
    QCOMPARE(s.Staerke[PROFI].LaengsteSerie, std::int64_t(15));
}

void StatistikTest::speicherRundreise()
{
    const Statistik voll = Voll();
    ArbeitsSpeicher speicher;
    StatistikSchreiben(voll, speicher);
    QVERIFY(StatistikLesen(speicher) == voll);
    // The store records the format version 1.
    QCOMPARE(*speicher.Lesen("Statistik/Version"), std::string("1"));
    // A shorter chart written over a longer one reads back as the shorter one.
    Statistik kurz = voll;
    // Dropping the last entry checks that the third entry still in the store is not read back.
    kurz.Verlauf.pop_back();
    StatistikSchreiben(kurz, speicher);
    QVERIFY(StatistikLesen(speicher) == kurz);
    // An empty store is an empty statistics.
    QVERIFY(StatistikLesen(ArbeitsSpeicher()) == Statistik{});
}

namespace {
// One damaged key, the value written over it, and how the full statistics should look after
// reading.
struct SchlechterWert {
    const char* schluessel;
    const char* wert;
    std::function<void(Statistik&)> erwartet;  // what becomes of the full statistics
};

// A function-local static built once, so schlechteWerte_data and schlechteWerte index the same
// entries.
const std::vector<SchlechterWert>& SchlechteWerte()
{
    // Words, negative numbers, overflows, decimals and empty values read as 0. Offen as ja reads
    // false, and an out-of-range OffenStaerke falls back to PROFI. Another Version, or an Anzahl
    // above the entries written, changes nothing, while a negative Anzahl empties the chart. A
    // wrongly shaped entry is dropped, but one with a bad number or date keeps its place with 0
    // and an empty date. Chart keys count from 1.
    static const std::vector<SchlechterWert> werte = {
        {"Profi/SpieleGewonnen", "viele", [](Statistik& s) { s.Staerke[PROFI].SpieleGewonnen = 0; }},
        {"Meister/AugenMensch", "-40", [](Statistik& s) { s.Staerke[MEISTER].AugenMensch = 0; }},
        {"Anfaenger/PunkteComputer", "99999999999999999999999", [](Statistik& s) { s.Staerke[ANFAENGER].PunkteComputer = 0; }},
        {"Einsteiger/Serie", "3,5", [](Statistik& s) { s.Staerke[EINSTEIGER].Serie = 0; }},
        {"Statistik/LaengsteSerie", "", [](Statistik& s) { s.LaengsteSerie = 0; }},
        {"Statistik/Offen", "ja", [](Statistik& s) { s.Offen = false; }},
        {"Statistik/OffenStaerke", "7", [](Statistik& s) { s.OffenStaerke = PROFI; }},
        {"Statistik/Version", "99", [](Statistik&) {}},
        {"Verlauf/Anzahl", "1000", [](Statistik&) {}},
        {"Verlauf/Anzahl", "-3", [](Statistik& s) { s.Verlauf.clear(); }},
        {"Verlauf/2", "9 4 0", [](Statistik& s) { s.Verlauf.erase(s.Verlauf.begin() + 1); }},
        {"Verlauf/2", "", [](Statistik& s) { s.Verlauf.erase(s.Verlauf.begin() + 1); }},
        {"Verlauf/1", "0 x 3 2024-02-30x", [](Statistik& s) { s.Verlauf[0] = {0, 0, 3, ""}; }},
        {"Verlauf/3", "1 1 1 2025-12-31 und mehr", [](Statistik& s) { s.Verlauf.pop_back(); }},
    };
    return werte;
}
}  // namespace

void StatistikTest::schlechteWerte_data()
{
    QTest::addColumn<int>("nummer");
    // Rows carry only an index into the table, named after key and value, so no std::function
    // travels through a test column.
    for (int i = 0; i < static_cast<int>(SchlechteWerte().size()); ++i) {
        const SchlechterWert& w = SchlechteWerte()[static_cast<std::size_t>(i)];
        QTest::addRow("%s = \"%s\"", w.schluessel, w.wert) << i;
    }
}

void StatistikTest::schlechteWerte()
{
    // A damaged value reads as 0 (a chart entry that cannot be read is left
    // out); everything else reads as written.
    QFETCH(int, nummer);
    const SchlechterWert& w = SchlechteWerte()[static_cast<std::size_t>(nummer)];
    ArbeitsSpeicher speicher;
    StatistikSchreiben(Voll(), speicher);
    // Overwrites one key after the full write, so only that value is damaged.
    speicher.Schreiben(w.schluessel, w.wert);
    Statistik erwartet = Voll();
    w.erwartet(erwartet);
    const Statistik gelesen = StatistikLesen(speicher);
    QVERIFY(gelesen == erwartet);
}

QTEST_GUILESS_MAIN(StatistikTest)
#include "tst_statistik.moc"
