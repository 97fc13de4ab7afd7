#include "Klangspieler.h"

#include <QtTest>

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>
#include <QProcess>
#include <QThread>

namespace {
const QStringList NAMEN{"flatsch", "IchProbier", "WirSpielen", "Fehlbedient", "Schneider", "Ding1", "Ding2",
                        "Troet1", "Troet2", "Karo", "Herz", "Pik", "Kreuz", "Grand", "Buben", "Schellen",
                        "Rot", "Gruen", "Eicheln"};

constexpr int RATE = Klangspieler::Abtastrate;
// A sample counts as heard above about -40 dB; a quiet stretch this long
// separates two sounds (the spoken ones pause shorter between their syllables).
constexpr int LAUT = 330;
constexpr int TRENNENDE_STILLE_MS = 100;
// How far the heard length of a sound may differ from its file's.
constexpr int TOLERANZ_MS = 50;
// How much of a sound is heard at least before the next one replaces it.
constexpr int ANFANG_MS = 100;

quint32 Wort(const QByteArray& d, int i) { return qFromLittleEndian<quint32>(d.constData() + i); }
quint16 Halb(const QByteArray& d, int i) { return qFromLittleEndian<quint16>(d.constData() + i); }

QByteArray Le16(std::initializer_list<int> werte)
{
    QByteArray d;
    for (int w : werte) {
        const auto v = qToLittleEndian(static_cast<qint16>(w));
        d.append(reinterpret_cast<const char*>(&v), 2);
    }
    return d;
}

QByteArray Le32(quint32 w)
{
    const auto v = qToLittleEndian(w);
    return QByteArray(reinterpret_cast<const char*>(&v), 4);
}

QByteArray Block(const QByteArray& id, const QByteArray& inhalt)
{
    QByteArray b = id + Le32(quint32(inhalt.size())) + inhalt;
    if (inhalt.size() % 2)
        b.append('\0');
    return b;
}

QByteArray Format(int art, int kanaele, int rate, int bits)
{
    QByteArray f = Le16({art, kanaele}) + Le32(quint32(rate)) + Le32(quint32(rate * kanaele * bits / 8))
                   + Le16({kanaele * bits / 8, bits});
    if (art == 0xFFFE)  // extensible: valid bits, channel mask, subformat PCM
        f += Le16({22, bits}) + Le32(4) + Le16({1}) + QByteArray::fromHex("000000001000800000aa00389b71");
    return Block("fmt ", f);
}

QByteArray Wav(const QByteArray& bloecke) { return "RIFF" + Le32(quint32(4 + bloecke.size())) + "WAVE" + bloecke; }

QList<int> Proben(const QByteArray& d)
{
    QList<int> p;
    for (int i = 0; i + 1 < d.size(); i += 2)
        p.append(qFromLittleEndian<qint16>(d.constData() + i));
    return p;
}

// The heard stretches of a recording (16-bit mono at RATE), in ms from its start.
struct Abschnitt {
    double beginn, ende;
    double Dauer() const { return ende - beginn; }
};

QList<Abschnitt> Abschnitte(const QByteArray& aufnahme)
{
    const QList<int> p = Proben(aufnahme);
    const qsizetype trennend = qsizetype(RATE) * TRENNENDE_STILLE_MS / 1000;
    QList<Abschnitt> liste;
    qsizetype erste = -1, letzte = -1;
    for (qsizetype i = 0; i < p.size(); ++i) {
        if (std::abs(p[i]) <= LAUT)
            continue;
        if (erste >= 0 && i - letzte > trennend) {
            liste.append({erste * 1000.0 / RATE, letzte * 1000.0 / RATE});
            erste = -1;
        }
        if (erste < 0)
            erste = i;
        letzte = i;
    }
    if (erste >= 0)
        liste.append({erste * 1000.0 / RATE, letzte * 1000.0 / RATE});
    return liste;
}

// How long a sound file is heard: from its first loud sample to its last.
double Hoerdauer(const QString& name)
{
    const QList<Abschnitt> a = Abschnitte(Klangspieler::Laden(Klangspieler::Datei(name)));
    return a.isEmpty() ? 0 : a.last().ende - a.first().beginn;
}

// Records the monitor of the virtual output through parec, and notes when
// each piece arrived, so that a moment of the recording maps to the clock.
class Mitschnitt {
public:
    explicit Mitschnitt(const QElapsedTimer& uhr) : uhr_(uhr)
    {
        QObject::connect(&parec_, &QProcess::readyReadStandardOutput, [this] {
            daten_ += parec_.readAllStandardOutput();
            ankunft_.append({daten_.size(), uhr_.nsecsElapsed() / 1e6});
        });
    }

    bool Starten(const QString& quelle)
    {
        parec_.start(QStringLiteral("parec"), {QStringLiteral("-d"), quelle, QStringLiteral("--format=s16le"),
                                               QStringLiteral("--channels=1"), QStringLiteral("--rate=%1").arg(RATE),
                                               QStringLiteral("--raw"), QStringLiteral("--latency-msec=10")});
        // Recording has begun when the first samples are in; what parec held
        // back while it started has come by a moment later.
        if (!parec_.waitForStarted(5000) || !QTest::qWaitFor([this] { return !daten_.isEmpty(); }, 5000))
            return false;
        QTest::qWait(300);
        return true;
    }

    QByteArray Beenden()
    {
        QTest::qWait(100);
        parec_.terminate();
        parec_.waitForFinished(5000);
        daten_ += parec_.readAllStandardOutput();
        return daten_;
    }

    // The clock's ms at a moment (ms into the recording): the arrival of its piece, less what came after it.
    double Uhrzeit(double ms) const
    {
        const qsizetype byte = qsizetype(ms * RATE / 1000) * 2;
        for (const auto& [bis, um] : ankunft_)
            if (bis > byte)
                return um - (bis - byte) / 2 * 1000.0 / RATE;
        return -1;
    }

private:
    const QElapsedTimer& uhr_;
    QProcess parec_;
    QByteArray daten_;
    QList<QPair<qsizetype, double>> ankunft_;
};
}  // namespace

class StimmenTest : public QObject {
    Q_OBJECT

private slots:
    void dateien_data();
    void dateien();
    void laden_data();
    void laden();
    void fehlendeDateiBleibtStill();
    void folgeErreichtAusgang();
    void naechsterFolgt_data();
    void naechsterFolgt();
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
    QFile datei(Klangspieler::Datei(name));
    QCOMPARE(QFileInfo(datei).canonicalFilePath(),
             QFileInfo(QStringLiteral(VERO_STIMMEN "/") + name + QStringLiteral(".wav")).canonicalFilePath());
    QVERIFY2(datei.open(QIODevice::ReadOnly), qPrintable(datei.fileName()));
    const QByteArray d = datei.readAll();
    QVERIFY(d.size() > 44 && d.size() < 200000);
    QCOMPARE(d.left(4), QByteArray("RIFF"));
    QCOMPARE(d.mid(8, 4), QByteArray("WAVE"));
    QCOMPARE(d.mid(12, 4), QByteArray("fmt "));
    QCOMPARE(Halb(d, 20), quint16(1));   // PCM
    QCOMPARE(Halb(d, 22), quint16(1));   // mono
    QCOMPARE(Wort(d, 24), quint32(RATE));
    QCOMPARE(Halb(d, 34), quint16(16));
    QCOMPARE(d.mid(36, 4), QByteArray("data"));
    // The player takes every sample, unchanged.
    QCOMPARE(Klangspieler::Laden(datei.fileName()), d.mid(44, Wort(d, 40)));
}

void StimmenTest::laden_data()
{
    QTest::addColumn<QByteArray>("datei");
    QTest::addColumn<QList<int>>("proben");

    const QByteArray drei = Le16({1000, -1000, 32767});
    QTest::newRow("16 Bit mono") << Wav(Format(1, 1, RATE, 16) + Block("data", drei)) << QList<int>{1000, -1000, 32767};
    QTest::newRow("Block vor den Daten")
        << Wav(Block("LIST", "abc") + Format(1, 1, RATE, 16) + Block("fact", Le32(3)) + Block("data", drei))
        << QList<int>{1000, -1000, 32767};
    QTest::newRow("erweitertes Format") << Wav(Format(0xFFFE, 1, RATE, 16) + Block("data", drei))
                                        << QList<int>{1000, -1000, 32767};
    QTest::newRow("Stereo wird mono") << Wav(Format(1, 2, RATE, 16) + Block("data", Le16({1000, 3000, -2000, 0})))
                                      << QList<int>{2000, -1000};
    QTest::newRow("8 Bit") << Wav(Format(1, 1, RATE, 8) + Block("data", QByteArray::fromHex("80ff00")))
                           << QList<int>{0, 32512, -32768};
    QTest::newRow("doppelte Rate") << Wav(Format(1, 1, 2 * RATE, 16) + Block("data", Le16({0, 100, 200, 300, 400, 500})))
                                   << QList<int>{0, 200, 400};
    QTest::newRow("halbe Rate") << Wav(Format(1, 1, RATE / 2, 16) + Block("data", Le16({0, 100})))
                                << QList<int>{0, 50, 100, 100};
    // A cut-off file plays what it has, whole samples only.
    QByteArray abgeschnitten = Wav(Format(1, 1, RATE, 16) + Block("data", drei));
    abgeschnitten.chop(3);
    QTest::newRow("abgeschnittene Daten") << abgeschnitten << QList<int>{1000};

    QTest::newRow("kein RIFF") << QByteArray("RIFX") + Wav(Format(1, 1, RATE, 16) + Block("data", drei)).mid(4)
                               << QList<int>{};
    QTest::newRow("komprimiert") << Wav(Format(2, 1, RATE, 4) + Block("data", drei)) << QList<int>{};
    QTest::newRow("24 Bit") << Wav(Format(1, 1, RATE, 24) + Block("data", drei)) << QList<int>{};
    QTest::newRow("Rate 1 Hz") << Wav(Format(1, 1, 1, 16) + Block("data", drei)) << QList<int>{};
    QTest::newRow("ohne Format") << Wav(Block("data", drei)) << QList<int>{};
    QTest::newRow("ohne Daten") << Wav(Format(1, 1, RATE, 16)) << QList<int>{};
    QTest::newRow("nur der Kopf") << Wav(Format(1, 1, RATE, 16)).left(20) << QList<int>{};
    QTest::newRow("leer") << QByteArray() << QList<int>{};
}

void StimmenTest::laden()
{
    QFETCH(QByteArray, datei);
    QFETCH(QList<int>, proben);
    QTemporaryFile f;
    QVERIFY(f.open());
    f.write(datei);
    f.close();
    QCOMPARE(Proben(Klangspieler::Laden(f.fileName())), proben);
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

void StimmenTest::folgeErreichtAusgang()
{
    // The test command starts a virtual output and names its monitor; run by
    // hand without one, nothing can be heard. Named but absent is a fault.
    const QString monitor = qEnvironmentVariable("VERO_TONAUSGABE");
    if (monitor.isEmpty())
        QSKIP("Ohne die virtuelle Tonausgabe des Testbefehls ist nichts zu hören.");
    QVERIFY2(!QMediaDevices::audioOutputs().isEmpty(), "Die virtuelle Tonausgabe ist nicht da.");

    // A deal and a trick as the game plays them: the computer's comment
    // (waited for), its trump while the window's thread sleeps, a card slap,
    // a fanfare waited for, and a slap after the output has rested.
    struct Schritt {
        const char* name;
        bool warten;
        int ruheVorherMs;
        bool fadenSchlaeft;
    };
    const Schritt folge[] = {
        {"WirSpielen", true, 0, false},
        {"Herz", false, 300, true},
        {"flatsch", false, 300, false},
        {"Ding2", true, 300, false},
        {"flatsch", false, 4000, false},
    };

    QElapsedTimer uhr;
    uhr.start();
    Mitschnitt mitschnitt(uhr);
    QVERIFY2(mitschnitt.Starten(monitor), "parec nimmt nichts auf.");
    // A new player: the first sound also opens the output and must not be lost.
    Klangspieler spieler;
    QList<double> gerufen;
    QList<qint64> gewartet;
    for (const Schritt& s : folge) {
        QTest::qWait(s.ruheVorherMs);
        const QString name = QString::fromLatin1(s.name);
        const int dauer = qRound(Klangspieler::Laden(Klangspieler::Datei(name)).size() * 500.0 / RATE);
        gerufen.append(uhr.nsecsElapsed() / 1e6);
        QElapsedTimer aufruf;
        aufruf.start();
        spieler.Abspielen(name, s.warten);
        gewartet.append(aufruf.elapsed());
        // The sound plays on by itself while the caller sleeps or goes on.
        if (s.fadenSchlaeft)
            QThread::msleep(static_cast<unsigned long>(dauer + 200));
        else if (!s.warten)
            QTest::qWait(dauer + 200);
    }
    const QList<Abschnitt> gehoert = Abschnitte(mitschnitt.Beenden());

    QStringList laengen;
    for (const Abschnitt& a : gehoert)
        laengen.append(QString::number(qRound(a.Dauer())));
    QVERIFY2(gehoert.size() == qsizetype(std::size(folge)),
             qPrintable(QStringLiteral("gehört (ms): ") + laengen.join(QStringLiteral(", "))));
    for (int i = 0; i < gehoert.size(); ++i) {
        const QString name = QString::fromLatin1(folge[i].name);
        const double soll = Hoerdauer(name);
        qInfo("%-10s gehört %4.0f ms, Datei %4.0f ms, Beginn %3.0f ms nach dem Aufruf, Aufruf %lld ms", folge[i].name,
              gehoert[i].Dauer(), soll, mitschnitt.Uhrzeit(gehoert[i].beginn) - gerufen[i], gewartet[i]);
        QVERIFY2(std::abs(gehoert[i].Dauer() - soll) <= TOLERANZ_MS,
                 qPrintable(QStringLiteral("%1: %2 ms gehört, %3 ms in der Datei")
                                .arg(name)
                                .arg(gehoert[i].Dauer())
                                .arg(soll)));
        // A waiting call returns no sooner than its sound could have been heard to the end.
        if (folge[i].warten)
            QVERIFY2(gewartet[i] >= soll, qPrintable(QStringLiteral("%1: nach %2 ms zurück").arg(name).arg(gewartet[i])));
    }
}

void StimmenTest::naechsterFolgt_data()
{
    QTest::addColumn<QString>("erster");
    QTest::addColumn<bool>("warten");
    QTest::addColumn<QString>("zweiter");
    QTest::addColumn<bool>("ersterGanz");
    // Had the waiting call returned early, the next sound would cut the fanfare short.
    QTest::newRow("nach wartendem Aufruf") << "Ding2" << true << "flatsch" << true;
    // A card slap and at once the follow-suit reminder: the slap is still heard.
    QTest::newRow("Kartenschlag vor Hinweis") << "flatsch" << false << "Fehlbedient" << true;
    // A long fanfare gives way to the next sound, once its beginning is heard.
    QTest::newRow("Fanfare abgelöst") << "Ding1" << false << "Herz" << false;
}

void StimmenTest::naechsterFolgt()
{
    QFETCH(QString, erster);
    QFETCH(bool, warten);
    QFETCH(QString, zweiter);
    QFETCH(bool, ersterGanz);
    const QString monitor = qEnvironmentVariable("VERO_TONAUSGABE");
    if (monitor.isEmpty())
        QSKIP("Ohne die virtuelle Tonausgabe des Testbefehls ist nichts zu hören.");
    QVERIFY2(!QMediaDevices::audioOutputs().isEmpty(), "Die virtuelle Tonausgabe ist nicht da.");

    Klangspieler spieler;
    spieler.Vorbereiten();
    QElapsedTimer uhr;
    uhr.start();
    Mitschnitt mitschnitt(uhr);
    QVERIFY2(mitschnitt.Starten(monitor), "parec nimmt nichts auf.");
    spieler.Abspielen(erster, warten);
    spieler.Abspielen(zweiter, false);
    QTest::qWait(2500);
    const QList<Abschnitt> gehoert = Abschnitte(mitschnitt.Beenden());

    // From the first sound's onset to the second's end.
    QVERIFY(!gehoert.isEmpty());
    const double ganz = gehoert.last().ende - gehoert.first().beginn;
    const double voll = Hoerdauer(erster) + Hoerdauer(zweiter);
    qInfo("%s, dann %s: %.0f ms vom ersten bis zum letzten Ton, beide Dateien %.0f ms", qPrintable(erster),
          qPrintable(zweiter), ganz, voll);
    if (ersterGanz) {
        QVERIFY2(ganz >= voll - TOLERANZ_MS, qPrintable(QStringLiteral("%1 ms statt %2 ms").arg(ganz).arg(voll)));
    } else {
        QVERIFY2(ganz < Hoerdauer(erster), qPrintable(QStringLiteral("%1 nicht abgelöst").arg(erster)));
        QVERIFY2(ganz >= ANFANG_MS + Hoerdauer(zweiter) - TOLERANZ_MS,
                 qPrintable(QStringLiteral("Anfang von %1 nicht gehört: %2 ms").arg(erster).arg(ganz)));
    }
}

QTEST_MAIN(StimmenTest)
#include "tst_stimmen.moc"
