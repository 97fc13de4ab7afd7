#include "Klangspieler.h"

#include <QtTest>

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>

namespace {
const QStringList NAMEN{"flatsch", "IchProbier", "WirSpielen", "Fehlbedient", "Schneider", "Ding1", "Ding2",
                        "Troet1", "Troet2", "Karo", "Herz", "Pik", "Kreuz", "Grand", "Buben", "Schellen",
                        "Rot", "Gruen", "Eicheln"};

quint32 Wort(const QByteArray& d, int i) { return qFromLittleEndian<quint32>(d.constData() + i); }
quint16 Halb(const QByteArray& d, int i) { return qFromLittleEndian<quint16>(d.constData() + i); }
}  // namespace

class StimmenTest : public QObject {
    Q_OBJECT

private slots:
    void dateien_data();
    void dateien();
    void fehlendeDateiBleibtStill();
    void abspielen();
};

void StimmenTest::dateien_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : NAMEN)
        QTest::newRow(qPrintable(name)) << name;
}

void StimmenTest::dateien()
{
    QFETCH(QString, name);
    // Found beside the program (the build tree has its own copy of the folder).
    QFile datei(QStringLiteral(VERO_STIMMEN "/") + name + QStringLiteral(".wav"));
    QVERIFY2(datei.open(QIODevice::ReadOnly), qPrintable(datei.fileName()));
    const QByteArray d = datei.readAll();
    QVERIFY(d.size() > 44 && d.size() < 200000);
    QCOMPARE(d.left(4), QByteArray("RIFF"));
    QCOMPARE(d.mid(8, 4), QByteArray("WAVE"));
    QCOMPARE(d.mid(12, 4), QByteArray("fmt "));
    QCOMPARE(Halb(d, 20), quint16(1));   // PCM
    QCOMPARE(Halb(d, 22), quint16(1));   // mono
    QCOMPARE(Wort(d, 24), quint32(22050));
    QCOMPARE(Halb(d, 34), quint16(16));
    // Qt's own player decodes it.
    QSoundEffect effekt;
    effekt.setSource(QUrl::fromLocalFile(datei.fileName()));
    QTRY_VERIFY_WITH_TIMEOUT(effekt.status() == QSoundEffect::Ready || effekt.status() == QSoundEffect::Error, 5000);
    QCOMPARE(effekt.status(), QSoundEffect::Ready);
}

void StimmenTest::fehlendeDateiBleibtStill()
{
    QVERIFY(Klangspieler::Datei(QStringLiteral("GibtEsNicht")).isEmpty());
    Klangspieler spieler;
    QElapsedTimer uhr;
    uhr.start();
    spieler.Abspielen(QStringLiteral("GibtEsNicht"), true);  // returns at once, no box
    QVERIFY(uhr.elapsed() < 1000);
}

void StimmenTest::abspielen()
{
    if (QMediaDevices::audioOutputs().isEmpty())
        QSKIP("Dieser Rechner hat keinen Audioausgang: kein echtes Abspielen möglich.");
    Klangspieler spieler;
    QElapsedTimer uhr;
    uhr.start();
    spieler.Abspielen(QStringLiteral("Ding2"), true);
    // A waiting call returns when the sound has ended (Ding2 lasts about 0.76 s).
    QVERIFY(uhr.elapsed() >= 500);
}

QTEST_MAIN(StimmenTest)
#include "tst_stimmen.moc"
