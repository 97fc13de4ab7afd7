#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>

class CliTest : public QObject {
    Q_OBJECT

private slots:
    void aufruf_data();
    void aufruf();
    void selbstspiel();

private:
    QTemporaryDir verzeichnis_;
};

namespace {
struct Ergebnis {
    int status;
    QString aus;
    QString fehler;
};

Ergebnis Starten(const QStringList& argumente)
{
    QProcess prozess;
    prozess.start(QStringLiteral(VERO_CLI), argumente);
    prozess.waitForFinished(30000);
    return {prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1,
            QString::fromUtf8(prozess.readAllStandardOutput()), QString::fromUtf8(prozess.readAllStandardError())};
}

QString Fixture(const char* name) { return QStringLiteral(VERO_TESTDATEN "/positionen/") + QString::fromLatin1(name); }
}  // namespace

void CliTest::aufruf_data()
{
    QTest::addColumn<QStringList>("argumente");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("ausgabe");       // exact standard output
    QTest::addColumn<QString>("fehlerEnthaelt");  // text in the one line of standard error
    QTest::newRow("zug") << QStringList{"zug", Fixture("pik_ass_fangen.txt"), "--seed", "1"} << 0 << "17\n" << "";
    QTest::newRow("trumpf") << QStringList{"trumpf", Fixture("austeilung.txt"), "17", "20", "--seed", "5"} << 0 << "3\n" << "";
    QTest::newRow("trumpf schon bestimmt") << QStringList{"trumpf", Fixture("pik_ass_fangen.txt"), "17", "20"} << 2 << "" << "Trumpf";
    QTest::newRow("trumpf Slots falsch") << QStringList{"trumpf", Fixture("austeilung.txt"), "20", "17"} << 2 << "" << "ERSTER";
    QTest::newRow("Datei fehlt") << QStringList{"zug", "/nicht/da.txt"} << 2 << "" << "nicht lesbar";
    QTest::newRow("falscher Befehl") << QStringList{"zaubern"} << 2 << "" << "Aufruf";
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
    QVERIFY(e.aus.contains(QStringLiteral("Signatur=520dc92fc73d8483\n")));
    const Ergebnis skat = Starten({"partie", "--spiele", "50", "--seed", "2", "--staerke", "1,2", "--skatregeln"});
    QCOMPARE(skat.status, 0);
    QVERIFY(skat.aus.contains(QStringLiteral("Remis=0\n")));
    QVERIFY(skat.aus.contains(QStringLiteral("Regelverstoesse=0\n")));
}

QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
