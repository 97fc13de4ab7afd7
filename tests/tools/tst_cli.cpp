#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>

class CliTest : public QObject {
    Q_OBJECT

private slots:
    void aufruf_data();
    void aufruf();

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

QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
