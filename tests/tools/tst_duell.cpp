/*
 * Runs the command-line duel as a child process and checks it from outside. Starten launches the
 * tool with a protocol file in the temporary directory and collects its exit status, output and
 * protocol lines. Werte and Lesen parse the printed figures and each game line, and Nachspielen
 * replays a game through the rules and the scoring. protokoll then recounts the figures from the
 * replayed games, and bestimmt compares runs across thread counts and seeds.
 */
#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>

#include "Regeln.h"
#include "Tischzustand.h"
#include "Wertung.h"

#include <array>
#include <cmath>
#include <map>
#include <optional>

// The duel of the command-line tool, checked from the outside: its protocol
// replayed through the rules of play, its figures recounted from the
// protocol, and the same games for a seed however many threads play them.
class DuellTest : public QObject {
    Q_OBJECT

private slots:
    // Every test writes its protocol files into this directory, so a directory that could not be
    // created stops the run before any test slot.
    void initTestCase() { QVERIFY(verzeichnis_.isValid()); }
    void protokoll_data();
    void protokoll();
    void bestimmt();

private:
    QTemporaryDir verzeichnis_;
};

namespace {

// Result of one tool run; status is -1 instead of an exit code when the process did not exit
// normally.
struct Lauf {
    int status = -1;
    QString aus;
    QString fehler;
    QStringList protokoll;
};

// The --protokoll option follows the caller's arguments, so each call names its own file. The wait
// is bounded at 240 seconds. A protocol file that cannot be opened leaves the list empty, which
// the size checks then catch. Empty lines are dropped, so a trailing newline does not count as a
// game.
Lauf Starten(const QStringList& argumente, const QString& protokoll)
{
    QProcess prozess;
    prozess.start(QStringLiteral(VERO_CLI), argumente + QStringList{"--protokoll", protokoll});
    prozess.waitForFinished(240000);
    Lauf lauf{prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1,
              QString::fromUtf8(prozess.readAllStandardOutput()), QString::fromUtf8(prozess.readAllStandardError()), {}};
    QFile datei(protokoll);
    if (datei.open(QIODevice::ReadOnly))
        lauf.protokoll = QString::fromUtf8(datei.readAll()).split('\n', Qt::SkipEmptyParts);
    return lauf;
}

// The Name=Wert lines of the output.
std::map<QString, QString> Werte(const QString& aus)
{
    std::map<QString, QString> werte;
    for (const QString& zeile : aus.split('\n', Qt::SkipEmptyParts)) {
        // Splits at the first '=' only, so a value may itself contain '='. A line without '='
        // gives -1, and then left(-1) and mid(0) both yield the whole line as name and value. A
        // repeated name keeps its last value.
        const auto gleich = zeile.indexOf('=');
        werte[zeile.left(gleich)] = zeile.mid(gleich + 1);
    }
    return werte;
}

// The lines that do not depend on the machine: everything before the timings.
QString OhneZeiten(const QString& aus) { return aus.left(aus.indexOf(QStringLiteral("Sekunden="))); }

// One game line of the protocol: karten holds the card number of each of the 32 slots, zuege the
// slots played in order, augen1 and augen2 the card points of seats 1 and 2; gewinner 0 is counted
// as a draw.
struct Protokollspiel {
    int paar = 0, spiel = 0, sitzA = 0;
    std::array<int, 32> karten{};
    int vorhand = 0, trumpf = 0;
    QList<int> zuege;
    int augen1 = 0, augen2 = 0, gewinner = -1, punkte = -1;
};

// toInt yields 0 for a piece that is not a number, and an empty text yields a single 0, so
// malformed lists show up later as wrong sizes or illegal slots.
QList<int> Zahlen(const QString& liste)
{
    QList<int> zahlen;
    for (const QString& z : liste.split(','))
        zahlen.append(z.toInt());
    return zahlen;
}

// Each space-separated token must be name=value with a non-empty name, or the whole line is
// rejected. All ten names must be present; extra names are ignored. karten must hold exactly 32
// numbers and augen exactly 2, otherwise nullopt.
std::optional<Protokollspiel> Lesen(const QString& zeile)
{
    std::map<QString, QString> felder;
    for (const QString& feld : zeile.split(' ')) {
        const auto gleich = feld.indexOf('=');
        if (gleich <= 0)
            return std::nullopt;
        felder[feld.left(gleich)] = feld.mid(gleich + 1);
    }
    for (const char* name : {"paar", "spiel", "a", "karten", "vorhand", "trumpf", "zuege", "augen", "gewinner", "punkte"})
        if (!felder.count(QString::fromLatin1(name)))
            return std::nullopt;
    Protokollspiel p;
    p.paar = felder["paar"].toInt();
    p.spiel = felder["spiel"].toInt();
    p.sitzA = felder["a"].toInt();
    const QList<int> karten = Zahlen(felder["karten"]);
    if (karten.size() != 32)
        return std::nullopt;
    for (int i = 0; i < 32; ++i)
        p.karten[static_cast<std::size_t>(i)] = karten[i];
    p.vorhand = felder["vorhand"].toInt();
    p.trumpf = felder["trumpf"].toInt();
    p.zuege = Zahlen(felder["zuege"]);
    const QList<int> augen = Zahlen(felder["augen"]);
    if (augen.size() != 2)
        return std::nullopt;
    p.augen1 = augen[0];
    p.augen2 = augen[1];
    p.gewinner = felder["gewinner"].toInt();
    p.punkte = felder["punkte"].toInt();
    return p;
}

// Plays the game of a protocol line by the rules of play: the deal as listed,
// every card checked against the duty to follow suit and the table against its
// invariants, the tricks to their winners; then the result as the game scores
// it. Gives an empty text when the line holds.
QString Nachspielen(const Protokollspiel& p, bool skatregeln)
{
    Tischzustand t;
    t.Einst.Skatregeln = skatregeln;
    // Slots 17 to 32 start face up and 1 to 16 face down; taking slot c above 16 later uncovers
    // slot c - 16, so each open slot lies on the one 16 below it.
    for (int slot = 1; slot <= 32; ++slot) {
        t.KartenNr[slot] = static_cast<std::int16_t>(p.karten[static_cast<std::size_t>(slot - 1)]);
        t.KartenStatus[slot] = slot > 16 ? Status::Offen : Status::Verdeckt;
    }
    BesitzerVerteilen(t);
    KartenWerteSetzen(t);
    // Vorhand and trump are range-checked before they are copied into the table, so BubenZuTrumpf
    // and the rules never see an out-of-range seat or trump.
    if (p.vorhand < 1 || p.vorhand > 2 || p.trumpf < KARO || p.trumpf > GRAND)
        return QStringLiteral("Vorhand oder Trumpf außerhalb der Regeln");
    t.Vorhand = static_cast<std::int16_t>(p.vorhand);
    t.AmZug = t.Vorhand;
    t.Trumpf = static_cast<std::int16_t>(p.trumpf);
    BubenZuTrumpf(t);
    if (const std::string fehler = InvariantenPruefen(t); !fehler.empty())
        return QString::fromStdString("Austeilung: " + fehler);
    // A play the rules forbid stops the replay and names the slot and the trick, counted from 1.
    for (const int s : p.zuege) {
        if (!KarteErlaubt(t, s))
            return QStringLiteral("Slot %1 im %2. Stich ist nicht erlaubt").arg(s).arg(t.StichNr + 1);
        t.KartenStatus[s] = Status::ImStich;
        t.StichKarten[++t.KartenImStich] = static_cast<std::int16_t>(s);
        // The first card of a trick fixes the suit to follow and the leader. Seats are 1 and 2, so
        // 3 - AmZug passes the turn to the other seat.
        if (t.KartenImStich == 1) {
            t.AngespielteFarbe = t.Farbe[s];
            t.Ausspieler = t.AmZug;
            t.AmZug = static_cast<std::int16_t>(3 - t.AmZug);
        } else {
            // The second card closes the trick: the winner gets the points of both cards and leads
            // next. The slot beneath a taken card is uncovered only now, after the trick, and not
            // when the card is played.
            const int w = StichGewinnerNachRegel(t);
            ++t.Stiche[w];
            for (int i = 1; i <= 2; ++i) {
                const int c = t.StichKarten[i];
                t.StichAugen[w] = static_cast<std::int16_t>(t.StichAugen[w] + t.Augenwert[c]);
                t.KartenStatus[c] = Status::Genommen;
                if (c > 16)
                    t.KartenStatus[c - 16] = Status::Offen;
                t.StichKarten[i] = 0;
            }
            t.KartenImStich = 0;
            t.AmZug = static_cast<std::int16_t>(w);
            ++t.StichNr;
        }
        // Invariants are checked after every single card, so a fault is reported at the first play
        // that causes it.
        if (const std::string fehler = InvariantenPruefen(t); !fehler.empty())
            return QString::fromStdString(fehler);
    }
    // A complete game needs exactly 32 plays in 16 tricks with all 120 card points handed out; a
    // list that stops early fails here even if every play was legal.
    if (p.zuege.size() != 32 || t.StichNr != 16 || t.StichAugen[1] + t.StichAugen[2] != 120)
        return QStringLiteral("keine sechzehn Stiche mit 120 Augen");
    if (t.StichAugen[1] != p.augen1 || t.StichAugen[2] != p.augen2)
        return QStringLiteral("Augen %1:%2 statt %3:%4").arg(t.StichAugen[1]).arg(t.StichAugen[2]).arg(p.augen1).arg(p.augen2);
    // The scoring is compared only after the card points match, so the message points to the first
    // mismatch.
    const Spielergebnis ergebnis = Spielwertung(t);
    if (ergebnis.gewinner != p.gewinner || ergebnis.punkte != p.punkte)
        return QStringLiteral("Ergebnis %1/%2 statt %3/%4").arg(ergebnis.gewinner).arg(ergebnis.punkte).arg(p.gewinner).arg(p.punkte);
    return {};
}

// A missing name yields NaN, and every comparison with NaN is false, so any check on a figure the
// tool did not print fails.
double Zahl(const std::map<QString, QString>& werte, const char* name)
{
    const auto it = werte.find(QString::fromLatin1(name));
    return it == werte.end() ? std::nan("") : it->second.toDouble();
}

}  // namespace

// Each row gives the players A and B, a seed and other options, and the number of pairs; each pair
// is two games. The last row runs only 3 pairs.
void DuellTest::protokoll_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("paare");
    QTest::newRow("Anfänger gegen Zufall") << QStringList{"--a", "0", "--b", "zufall", "--seed", "3"} << 400;
    QTest::newRow("Zufall gegen Anfänger, Skatregeln") << QStringList{"--a", "zufall", "--b", "0", "--seed", "4", "--skatregeln"} << 400;
    QTest::newRow("Einsteiger gegen Profi") << QStringList{"--a", "1", "--b", "2", "--seed", "5"} << 100;
    QTest::newRow("Meister gegen Anfänger") << QStringList{"--a", "3", "--b", "0", "--seed", "6", "--knoten", "20000"} << 3;
}

// Every game of the protocol replays by the rules of play to the result it
// lists, both games of a pair share cards and Vorhand with the seats swapped,
// and the figures printed are those the protocol gives.
void DuellTest::protokoll()
{
    QFETCH(QStringList, argumente);
    QFETCH(int, paare);
    const bool skatregeln = argumente.contains(QStringLiteral("--skatregeln"));
    const QString datei = verzeichnis_.filePath(QStringLiteral("protokoll.txt"));
    // Two jobs are used in every row, so the games are also played in parallel here.
    const Lauf lauf = Starten(QStringList{"duell", "--paare", QString::number(paare), "--jobs", "2"} + argumente, datei);
    QCOMPARE(lauf.status, 0);
    QCOMPARE(lauf.fehler, QString());
    const auto werte = Werte(lauf.aus);
    // The tool's own counts of rule violations and program errors must be zero, apart from the
    // replay below.
    QCOMPARE(werte.at("Regelverstoesse"), QStringLiteral("0"));
    QCOMPARE(werte.at("Programmfehler"), QStringLiteral("0"));

    // The protocol has one header line marked '#', then two lines per pair. The header names skat
    // rules exactly when the row asked for them.
    QCOMPARE(lauf.protokoll.size(), 1 + 2 * paare);
    QVERIFY(lauf.protokoll[0].startsWith('#'));
    QCOMPARE(lauf.protokoll[0].contains(QStringLiteral("regeln=skat")), skatregeln);
    // halbe and spiele are indexed by whether A had Vorhand (1) or not (0). A scores 2 half-points
    // for a win, 1 for a draw and 0 for a loss.
    int halbe[2] = {}, spiele[2] = {}, siege = 0, remis = 0;
    long augenA = 0, augenB = 0, punkteA = 0, punkteB = 0;
    double summe = 0, quadrate = 0;
    std::optional<Protokollspiel> erstes;
    for (qsizetype i = 1; i < lauf.protokoll.size(); ++i) {
        const auto p = Lesen(lauf.protokoll[i]);
        QVERIFY2(p, qPrintable(lauf.protokoll[i]));
        QCOMPARE(p->paar, static_cast<int>((i + 1) / 2));
        QCOMPARE(p->spiel, i % 2 ? 1 : 2);
        QCOMPARE(p->sitzA, p->spiel);
        const QString fehler = Nachspielen(*p, skatregeln);
        QVERIFY2(fehler.isEmpty(), qPrintable(QStringLiteral("Paar %1, Spiel %2: ").arg(p->paar).arg(p->spiel) + fehler));

        const int sitzB = 3 - p->sitzA;
        const int h = p->gewinner == p->sitzA ? 2 : p->gewinner == 0 ? 1 : 0;
        siege += h == 2;
        remis += h == 1;
        halbe[p->vorhand == p->sitzA] += h;
        ++spiele[p->vorhand == p->sitzA];
        augenA += p->sitzA == 1 ? p->augen1 : p->augen2;
        augenB += sitzB == 1 ? p->augen1 : p->augen2;
        // The listed points go to the player who won; a draw credits them to both.
        punkteA += p->gewinner == p->sitzA || p->gewinner == 0 ? p->punkte : 0;
        punkteB += p->gewinner == sitzB || p->gewinner == 0 ? p->punkte : 0;
        // Game 1 is kept until its partner arrives. Game 2 must repeat its cards and Vorhand, and
        // the pair then gives one score in [0, 1]; for example, a win and a draw give (2 + 1) / 4
        // = 0.75.
        if (p->spiel == 1) {
            erstes = p;
            continue;
        }
        QCOMPARE(p->karten, erstes->karten);
        QCOMPARE(p->vorhand, erstes->vorhand);
        const int halbeErstes = erstes->gewinner == erstes->sitzA ? 2 : erstes->gewinner == 0 ? 1 : 0;
        const double paarmittel = (halbeErstes + h) / 4.0;
        summe += paarmittel;
        quadrate += paarmittel * paarmittel;
    }

    const int n = 2 * paare;
    const double mittel = summe / paare;
    // Half-width of a 95 % normal confidence interval: 1.959964 times the standard error. The
    // sample variance (Σx² − paare·mittel²)/(paare − 1) is divided by paare, so at least two pairs
    // are needed.
    const double halbeBreite = 1.959964 * std::sqrt((quadrate - paare * mittel * mittel) / (paare - 1) / paare);
    // A printed figure must lie within 0.0051 of the recounted one, so figures rounded to two
    // decimals still match.
    const auto gleich = [&](const char* name, double erwartet) {
        const double wert = Zahl(werte, name);
        QVERIFY2(std::abs(wert - erwartet) < 0.0051, qPrintable(QStringLiteral("%1=%2, erwartet %3").arg(name).arg(wert).arg(erwartet)));
    };
    gleich("Paare", paare);
    gleich("Spiele", n);
    gleich("SiegeA", siege);
    gleich("Remis", remis);
    gleich("NiederlagenA", n - siege - remis);
    // Card points and game points are averaged per game. ErgebnisA and its bounds are percentages,
    // and the bounds are clamped to 0..100.
    gleich("AugenA", static_cast<double>(augenA) / n);
    gleich("AugenB", static_cast<double>(augenB) / n);
    gleich("PunkteA", static_cast<double>(punkteA) / n);
    gleich("PunkteB", static_cast<double>(punkteB) / n);
    gleich("ErgebnisA", 100 * mittel);
    gleich("ErgebnisAUnten", 100 * std::max(0.0, mittel - halbeBreite));
    gleich("ErgebnisAOben", 100 * std::min(1.0, mittel + halbeBreite));
    // Half-points over games, times 50, give a percentage: 7 half-points in 4 Vorhand games give
    // 87.5.
    gleich("ErgebnisAVorhand", 50.0 * halbe[1] / spiele[1]);
    gleich("ErgebnisAGeber", 50.0 * halbe[0] / spiele[0]);
    // At least 33 decisions per game are required. The timing checks only require non-negative
    // values, and for A the order median ≤ 99th percentile ≤ maximum.
    QVERIFY(Zahl(werte, "Entscheidungen") >= 33 * n);
    for (const char* name : {"ZugMedianMsA", "Zug99MsA", "ZugMaxMsA", "ZugMedianMsB", "Zug99MsB", "ZugMaxMsB"})
        QVERIFY2(Zahl(werte, name) >= 0, name);
    QVERIFY(Zahl(werte, "ZugMedianMsA") <= Zahl(werte, "Zug99MsA"));
    QVERIFY(Zahl(werte, "Zug99MsA") <= Zahl(werte, "ZugMaxMsA"));
}

// A seed gives the same games, protocol and figures on any number of threads
// (the pairs outnumber what the threads may run ahead of the merge); another
// seed gives other games.
void DuellTest::bestimmt()
{
    // 300 pairs with seed 9; the same list runs with 1, 2 and 3 jobs.
    const QStringList argumente{"duell", "--a", "0", "--b", "zufall", "--paare", "300", "--seed", "9"};
    QString aus;
    QStringList protokoll;
    for (const QString jobs : {"1", "2", "3"}) {
        const Lauf lauf = Starten(argumente + QStringList{"--jobs", jobs}, verzeichnis_.filePath("jobs" + jobs));
        QCOMPARE(lauf.status, 0);
        // The first run sets the reference: its output up to the timings, which must contain a
        // Signatur line, and its protocol of 1 + 2·300 = 601 lines. Both later runs must match
        // these exactly.
        if (aus.isEmpty()) {
            aus = OhneZeiten(lauf.aus);
            protokoll = lauf.protokoll;
            QVERIFY(aus.contains(QStringLiteral("Signatur=")));
            QCOMPARE(protokoll.size(), 601);
        } else {
            QCOMPARE(OhneZeiten(lauf.aus), aus);
            QCOMPARE(lauf.protokoll, protokoll);
        }
    }
    QStringList andereSaat = argumente;
    // indexOf finds the first argument equal to "9", which here is the seed value. No --jobs is
    // passed, so this run uses the tool's default.
    andereSaat[andereSaat.indexOf("9")] = QStringLiteral("10");
    const Lauf anders = Starten(andereSaat, verzeichnis_.filePath(QStringLiteral("anders")));
    QCOMPARE(anders.status, 0);
    // The reference Signatur is read from the output cut before the timings. The header line is
    // left out of the protocol comparison, so only the games themselves must differ.
    QVERIFY(Werte(anders.aus).at("Signatur") != Werte(aus).at("Signatur"));
    QVERIFY(anders.protokoll.mid(1) != protokoll.mid(1));
}

QTEST_GUILESS_MAIN(DuellTest)
#include "tst_duell.moc"
