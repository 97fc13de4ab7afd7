/*
 * Runs the command-line tool named by VERO_CLI as a child process and checks its exit status,
 * standard output and standard error. The commands covered are zug, trumpf, wertung, partie and
 * duell. initTestCase derives three inputs from one fixture position: one with a UTF-8 byte order
 * mark, one padded to exactly 1 MiB, and one a byte over. aufruf covers successful calls and
 * general failures. abgelehnt pins the exact one-line refusal text with status 2. selbstspiel
 * checks self-play summaries for rule breaches and a fixed signature.
 */
#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>

class CliTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void aufruf_data();
    void aufruf();
    void abgelehnt_data();
    void abgelehnt();
    void selbstspiel();

private:
    // Builds a path in the temporary directory; initTestCase creates the files used through it.
    QString Datei(const char* name) const { return verzeichnis_.filePath(QString::fromLatin1(name)); }
    QTemporaryDir verzeichnis_;
};

namespace {
// Outcome of one run: the exit code, or -1 if the process did not exit normally, plus both output
// streams decoded as UTF-8.
struct Ergebnis {
    int status;
    QString aus;
    QString fehler;
};

Ergebnis Starten(const QStringList& argumente)
{
    QProcess prozess;
    prozess.start(QStringLiteral(VERO_CLI), argumente);
    // Waits at most 30 seconds; a crashed run reports -1, so it never matches an expected status.
    prozess.waitForFinished(30000);
    return {prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1,
            QString::fromUtf8(prozess.readAllStandardOutput()), QString::fromUtf8(prozess.readAllStandardError())};
}

// Path of a checked-in position below VERO_TESTDATEN/positionen.
QString Fixture(const char* name) { return QStringLiteral(VERO_TESTDATEN "/positionen/") + QString::fromLatin1(name); }

// 1048576 bytes, the limit quoted in the "Datei zu groß" refusal.
constexpr qsizetype EIN_MB = 1024 * 1024;

void Schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile datei(pfad);
    // QVERIFY and QCOMPARE in a void helper return only from the helper; the failure is still
    // recorded against the running test.
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QCOMPARE(datei.write(inhalt), inhalt.size());
}

// The position followed by one comment line that brings the file to the given size.
QByteArray Aufgefuellt(const QByteArray& stellung, qsizetype groesse)
{
    // Worked example: a 100-byte position plus '#' is 101 bytes, then 1048576 - 101 - 1 = 1048474
    // 'x' and the final '\n' make exactly 1048576. groesse must exceed the position size by at
    // least two.
    QByteArray inhalt = stellung + '#';
    inhalt.append(groesse - inhalt.size() - 1, 'x');
    return inhalt + '\n';
}
}  // namespace

void CliTest::initTestCase()
{
    QVERIFY(verzeichnis_.isValid());
    QFile quelle(Fixture("pik_ass_fangen.txt"));
    QVERIFY(quelle.open(QIODevice::ReadOnly));
    const QByteArray stellung = quelle.readAll();
    // The three bytes of a UTF-8 byte order mark; the file must give the same answer as the plain
    // fixture.
    Schreiben(Datei("bom.txt"), "\xEF\xBB\xBF" + stellung);
    Schreiben(Datei("ein_mb.txt"), Aufgefuellt(stellung, EIN_MB));
    // One byte over the limit; abgelehnt expects this file to be refused.
    Schreiben(Datei("zu_gross.txt"), Aufgefuellt(stellung, EIN_MB + 1));
}

void CliTest::aufruf_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("ausgabe");       // exact standard output
    QTest::addColumn<QString>("fehlerEnthaelt");  // text in the one line of standard error
    // Seed 1, the largest 64-bit seed, seed 0 placed before the command, the BOM file and the 1
    // MiB file all expect the move 17 for this position.
    QTest::newRow("zug") << QStringList{"zug", Fixture("pik_ass_fangen.txt"), "--seed", "1"} << 0 << "17\n" << "";
    QTest::newRow("zug, höchste Saat") << QStringList{"zug", Fixture("pik_ass_fangen.txt"), "--seed", "18446744073709551615"}
                                       << 0 << "17\n" << "";
    QTest::newRow("zug, Saat 0 vor dem Befehl") << QStringList{"--seed", "0", "zug", Fixture("pik_ass_fangen.txt")}
                                                << 0 << "17\n" << "";
    QTest::newRow("Datei mit BOM") << QStringList{"zug", Datei("bom.txt"), "--seed", "1"} << 0 << "17\n" << "";
    QTest::newRow("Datei von genau 1 MB") << QStringList{"zug", Datei("ein_mb.txt"), "--seed", "1"} << 0 << "17\n" << "";
    QTest::newRow("trumpf") << QStringList{"trumpf", Fixture("austeilung.txt"), "17", "20", "--seed", "5"} << 0 << "3\n" << "";
    // Failing rows expect status 2, empty standard output and only a substring of standard error.
    QTest::newRow("trumpf schon bestimmt") << QStringList{"trumpf", Fixture("pik_ass_fangen.txt"), "17", "20"} << 2 << "" << "Trumpf";
    QTest::newRow("trumpf Slots falsch") << QStringList{"trumpf", Fixture("austeilung.txt"), "20", "17"} << 2 << "" << "ERSTER";
    QTest::newRow("Datei fehlt") << QStringList{"zug", "/nicht/da.txt"} << 2 << "" << "nicht lesbar";
    QTest::newRow("falscher Befehl") << QStringList{"zaubern"} << 2 << "" << "Aufruf";
    // wertung prints key=value lines, then a "---" separator, then the player text, all matched
    // exactly.
    QTest::newRow("wertung") << QStringList{"wertung", Fixture("wertung_herz.txt")} << 0
        << "Gewinner=1\nPunkte=110\n---\nDu hast dein Spiel gewonnen!\nHerz mit zehn, Spiel elf\n\n"
           "Du erhältst somit\n11 mal 10(Herz) = 110 Punkte.\n\n" << "";
    QTest::newRow("partie ohne seed") << QStringList{"partie", "--spiele", "3"} << 2 << "" << "--seed";
}

void CliTest::aufruf()
{
    QFETCH(QStringList, argumente);
    QFETCH(int, status);
    QFETCH(QString, ausgabe);
    QFETCH(QString, fehlerEnthaelt);
    const Ergebnis e = Starten(argumente);
    QCOMPARE(e.status, status);
    QCOMPARE(e.aus, ausgabe);
    if (fehlerEnthaelt.isEmpty())
        QCOMPARE(e.fehler, QString());
    else
        QVERIFY2(e.fehler.contains(fehlerEnthaelt), qPrintable(e.fehler));
}

// Every refusal is status 2 with exactly one line on standard error, which
// names the argument and what it allows; nothing goes to standard output.
void CliTest::abgelehnt_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<QString>("meldung");
    const QString pik = Fixture("pik_ass_fangen.txt");
    // The full unsigned 64-bit range quoted in every seed message.
    const QString saat = QStringLiteral("0..18446744073709551615");
    QTest::newRow("Saat negativ") << QStringList{"zug", pik, "--seed", "-1"}
                                  << "--seed: \"-1\" ist keine ganze Zahl in " + saat;
    QTest::newRow("Saat keine Zahl") << QStringList{"zug", pik, "--seed", "1x"}
                                     << "--seed: \"1x\" ist keine ganze Zahl in " + saat;
    // One past the largest 64-bit value.
    QTest::newRow("Saat über 64 Bit") << QStringList{"zug", pik, "--seed", "18446744073709551616"}
                                      << "--seed: \"18446744073709551616\" ist keine ganze Zahl in " + saat;
    QTest::newRow("Saat ohne Wert") << QStringList{"zug", pik, "--seed"} << "--seed: Wert fehlt (" + saat + ")";
    QTest::newRow("Saat doppelt") << QStringList{"zug", pik, "--seed", "1", "--seed", "2"} << "--seed: doppelt angegeben";
    QTest::newRow("Zeilenumbruch im Wert") << QStringList{"partie", "--spiele", "1\n2", "--seed", "1"}
                                           << "--spiele: \"1?2\" ist keine ganze Zahl in 1..100000000";
    QTest::newRow("null Spiele") << QStringList{"partie", "--spiele", "0", "--seed", "1"}
                                 << "--spiele: \"0\" ist keine ganze Zahl in 1..100000000";
    QTest::newRow("zu viele Spiele") << QStringList{"partie", "--spiele", "100000001", "--seed", "1"}
                                     << "--spiele: \"100000001\" ist keine ganze Zahl in 1..100000000";
    QTest::newRow("riesige Spielzahl") << QStringList{"partie", "--spiele", "99999999999999999999", "--seed", "1"}
                                       << "--spiele: \"99999999999999999999\" ist keine ganze Zahl in 1..100000000";
    // A missing required option says "fehlt", while an option given without a value says "Wert
    // fehlt".
    QTest::newRow("Spiele fehlen") << QStringList{"partie", "--seed", "1"} << "--spiele: fehlt (1..100000000)";
    QTest::newRow("Stärke zu hoch") << QStringList{"partie", "--spiele", "1", "--seed", "1", "--staerke", "4,1"}
                                    << "--staerke: \"4,1\" ist kein Paar H,C mit H und C in 0..3";
    QTest::newRow("Stärke ohne Paar") << QStringList{"partie", "--spiele", "1", "--seed", "1", "--staerke", "2"}
                                      << "--staerke: \"2\" ist kein Paar H,C mit H und C in 0..3";
    QTest::newRow("Stärke zufall in partie") << QStringList{"partie", "--spiele", "1", "--seed", "1", "--staerke", "0,zufall"}
                                             << "--staerke: \"0,zufall\" ist kein Paar H,C mit H und C in 0..3";
    QTest::newRow("unbekannte Option") << QStringList{"partie", "--spiele", "1", "--seed", "1", "--schnell"}
                                       << "--schnell: keine Option von partie (erlaubt: --spiele, --seed, --staerke, --skatregeln)";
    QTest::newRow("Option eines anderen Befehls") << QStringList{"wertung", pik, "--seed", "1"}
                                                  << "--seed: keine Option von wertung (wertung hat keine Optionen)";
    QTest::newRow("Datei fehlt im Aufruf") << QStringList{"zug", "--seed", "1"}
                                           << "zug: DATEI fehlt; Aufruf: vero-tolvarin-cli zug DATEI [--seed S]";
    QTest::newRow("überzähliges Argument") << QStringList{"wertung", pik, "noch"}
                                           << "wertung: überzähliges Argument \"noch\"; Aufruf: vero-tolvarin-cli wertung DATEI";
    QTest::newRow("ERSTER 0") << QStringList{"trumpf", Fixture("austeilung.txt"), "0", "20"}
                              << "ERSTER: \"0\" ist keine ganze Zahl in 1..32";
    QTest::newRow("LETZTER 33") << QStringList{"trumpf", Fixture("austeilung.txt"), "17", "33"}
                                << "LETZTER: \"33\" ist keine ganze Zahl in 1..32";
    QTest::newRow("ERSTER über LETZTER") << QStringList{"trumpf", Fixture("austeilung.txt"), "20", "17"}
                                         << "ERSTER: 20 liegt über LETZTER (17); erlaubt 1..17";
    QTest::newRow("Datei über 1 MB") << QStringList{"zug", Datei("zu_gross.txt"), "--seed", "1"}
                                     << Datei("zu_gross.txt") + ": Datei zu groß (höchstens 1048576 Bytes)";
    const QStringList duell{"duell", "--a", "0", "--b", "zufall", "--paare", "2", "--seed", "1"};
    // Drops an option and its value from the base duell call, e.g. ohne("--paare") removes
    // "--paare" and "2".
    const auto ohne = [&](const char* option) {
        QStringList argumente = duell;
        argumente.remove(argumente.indexOf(QString::fromLatin1(option)), 2);
        return argumente;
    };
    QTest::newRow("duell: Stärke 4") << QStringList{"duell", "--a", "4", "--b", "2", "--paare", "1", "--seed", "1"}
                                     << "--a: \"4\" ist keine Stärke (0..3 oder zufall)";
    QTest::newRow("duell: Stärke als Wort") << QStringList{"duell", "--a", "1", "--b", "Zufall", "--paare", "1", "--seed", "1"}
                                            << "--b: \"Zufall\" ist keine Stärke (0..3 oder zufall)";
    // --a comes last, so it has no value to take.
    QTest::newRow("duell: Stärke ohne Wert") << QStringList{"duell", "--paare", "1", "--seed", "1", "--b", "2", "--a"}
                                             << "--a: Wert fehlt (0..3 oder zufall)";
    QTest::newRow("duell: A fehlt") << ohne("--a") << "--a: fehlt (0..3 oder zufall)";
    QTest::newRow("duell: B fehlt") << ohne("--b") << "--b: fehlt (0..3 oder zufall)";
    QTest::newRow("duell: Paare fehlen") << ohne("--paare") << "--paare: fehlt (1..100000000)";
    QTest::newRow("duell: Saat fehlt") << ohne("--seed") << "--seed: fehlt (" + saat + ")";
    // --paare is removed and then appended again with 0.
    QTest::newRow("duell: null Paare") << ohne("--paare") + QStringList{"--paare", "0"}
                                       << "--paare: \"0\" ist keine ganze Zahl in 1..100000000";
    QTest::newRow("duell: null Jobs") << duell + QStringList{"--jobs", "0"} << "--jobs: \"0\" ist keine ganze Zahl in 1..256";
    QTest::newRow("duell: zu viele Jobs") << duell + QStringList{"--jobs", "257"}
                                          << "--jobs: \"257\" ist keine ganze Zahl in 1..256";
    QTest::newRow("duell: null Knoten") << duell + QStringList{"--knoten", "0"}
                                        << "--knoten: \"0\" ist keine ganze Zahl in 1..1000000000000";
    QTest::newRow("duell: Zeitlimit negativ") << duell + QStringList{"--zeitlimit", "-5"}
                                              << "--zeitlimit: \"-5\" ist keine ganze Zahl in 1..3600000";
    QTest::newRow("duell: Protokoll ohne Datei") << duell + QStringList{"--protokoll"} << "--protokoll: Wert fehlt (DATEI)";
    QTest::newRow("duell: Protokoll nicht schreibbar") << duell + QStringList{"--protokoll", "/nicht/da/p.txt"}
                                                       << "--protokoll: \"/nicht/da/p.txt\" lässt sich nicht schreiben";
    // The base call already has --a 0, so the extra --a counts as a duplicate.
    QTest::newRow("duell: Stärke doppelt") << duell + QStringList{"--a", "1"} << "--a: doppelt angegeben";
    QTest::newRow("duell: Option von partie") << duell + QStringList{"--spiele", "3"}
        << "--spiele: keine Option von duell (erlaubt: --a, --b, --paare, --seed, --jobs, --skatregeln, --protokoll, "
           "--knoten, --zeitlimit)";
    QTest::newRow("duell: überzähliges Argument") << duell + QStringList{"noch"}
        << "duell: überzähliges Argument \"noch\"; Aufruf: vero-tolvarin-cli duell --a S --b S --paare N --seed X "
           "[--jobs J] [--skatregeln] [--protokoll DATEI] [--knoten N] [--zeitlimit MS]";
    QTest::newRow("zug vor der Trumpfwahl") << QStringList{"zug", Fixture("austeilung.txt"), "--seed", "1"}
        << Fixture("austeilung.txt") + ": Trumpf: muss für zug 1..5 sein (Trumpf steht vor der ersten Karte fest)";
}

void CliTest::abgelehnt()
{
    QFETCH(QStringList, argumente);
    QFETCH(QString, meldung);
    const Ergebnis e = Starten(argumente);
    QCOMPARE(e.status, 2);
    QCOMPARE(e.aus, QString());
    // The refusal is exactly one line: the message followed by a single newline.
    QCOMPARE(e.fehler, meldung + '\n');
}

void CliTest::selbstspiel()
{
    // Self-play through the game flow: no breach of the rules, and the same
    // seed gives the same games. The signature of every card and trump is
    // kept here; a change of play on purpose updates it.
    const QStringList argumente{"partie", "--spiele", "200", "--seed", "1"};
    const Ergebnis e = Starten(argumente);
    QCOMPARE(e.status, 0);
    QVERIFY(e.aus.contains(QStringLiteral("Spiele=200\n")));
    QVERIFY(e.aus.contains(QStringLiteral("Regelverstoesse=0\n")));
    // Matched literally; any change in how cards or trump are chosen for seed 1 changes it.
    QVERIFY(e.aus.contains(QStringLiteral("Signatur=520dc92fc73d8483\n")));
    // A different seed with strengths 1 and 2 under Skat rules; these games are expected to end
    // without any Remis.
    const Ergebnis skat = Starten({"partie", "--spiele", "50", "--seed", "2", "--staerke", "1,2", "--skatregeln"});
    QCOMPARE(skat.status, 0);
    QVERIFY(skat.aus.contains(QStringLiteral("Remis=0\n")));
    QVERIFY(skat.aus.contains(QStringLiteral("Regelverstoesse=0\n")));
    // The beginner and the searching player in either seat.
    for (const char* staerke : {"0,3", "3,0"}) {
        const Ergebnis e = Starten({"partie", "--spiele", "10", "--seed", "3", "--staerke", staerke});
        QCOMPARE(e.status, 0);
        QVERIFY(e.aus.contains(QStringLiteral("Spiele=10\n")));
        QVERIFY(e.aus.contains(QStringLiteral("Regelverstoesse=0\n")));
        // Beyond rule breaches, these runs must also report no program errors.
        QVERIFY(e.aus.contains(QStringLiteral("Programmfehler=0\n")));
    }
}

// Test main without a GUI application; the moc include serves the Q_OBJECT class defined in this
// file.
QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
