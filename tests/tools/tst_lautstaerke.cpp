// The committed sound files are of one loudness: no fanfare or warning stands
// out against the speech, and none of them clips.
#include <QtTest>

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
// The spoken sounds set the level the others must keep.
const QStringList SPRACHE{"IchProbier", "WirSpielen", "Schneider", "Karo", "Herz", "Pik", "Kreuz",
                          "Grand", "Buben", "Schellen", "Rot", "Gruen", "Eicheln"};
const QStringList EFFEKTE{"flatsch", "Ding1", "Ding2", "Troet1", "Troet2", "Fehlbedient"};

constexpr double TOLERANZ_DB = 2.0;

struct Klang {
    int format = 0, kanaele = 0, rate = 0, bits = 0;
    QList<qint16> proben;
};

// The chunks of a RIFF WAVE file: "fmt " for the layout, "data" for the samples.
std::optional<Klang> Lesen(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray d = datei.readAll();
    if (d.size() < 12 || !d.startsWith("RIFF") || d.mid(8, 4) != "WAVE")
        return std::nullopt;
    Klang k;
    bool formatGelesen = false, datenGelesen = false;
    for (qsizetype i = 12; i + 8 <= d.size();) {
        const QByteArray id = d.mid(i, 4);
        const qsizetype laenge = qFromLittleEndian<quint32>(d.constData() + i + 4);
        const char* inhalt = d.constData() + i + 8;
        if (i + 8 + laenge > d.size())
            return std::nullopt;
        if (id == "fmt " && laenge >= 16) {
            k.format = qFromLittleEndian<quint16>(inhalt);
            k.kanaele = qFromLittleEndian<quint16>(inhalt + 2);
            k.rate = static_cast<int>(qFromLittleEndian<quint32>(inhalt + 4));
            k.bits = qFromLittleEndian<quint16>(inhalt + 14);
            formatGelesen = true;
        } else if (id == "data") {
            for (qsizetype j = 0; j + 1 < laenge; j += 2)
                k.proben.append(qFromLittleEndian<qint16>(inhalt + j));
            datenGelesen = true;
        }
        // Chunks are padded to an even length.
        i += 8 + laenge + (laenge % 2);
    }
    if (!formatGelesen || !datenGelesen)
        return std::nullopt;
    return k;
}

QString Pfad(const QString& name) { return QStringLiteral(VERO_STIMMEN "/%1.wav").arg(name); }

// RMS level in dB relative to full scale, as sox's "RMS lev dB".
double RmsDb(const QList<qint16>& proben)
{
    double summe = 0;
    for (qint16 p : proben)
        summe += double(p) * p;
    return 20 * std::log10(std::sqrt(summe / proben.size()) / 32768.0);
}

double Median(QList<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const qsizetype n = werte.size();
    return n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}
}  // namespace

class LautstaerkeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void gleichLaut_data();
    void gleichLaut();

private:
    double sprachpegel_ = 0;
};

void LautstaerkeTest::initTestCase()
{
    QList<double> pegel;
    for (const QString& name : SPRACHE) {
        const auto klang = Lesen(Pfad(name));
        QVERIFY2(klang && !klang->proben.isEmpty(), qPrintable(name));
        pegel.append(RmsDb(klang->proben));
    }
    sprachpegel_ = Median(pegel);
    qInfo("Median der Sprache: %.2f dBFS", sprachpegel_);
}

void LautstaerkeTest::gleichLaut_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : SPRACHE + EFFEKTE)
        QTest::newRow(qPrintable(name)) << name;
}

void LautstaerkeTest::gleichLaut()
{
    QFETCH(QString, name);
    const auto klang = Lesen(Pfad(name));
    QVERIFY(klang);
    // The player plays this layout; the levels below are read from it.
    QCOMPARE(klang->format, 1);
    QCOMPARE(klang->kanaele, 1);
    QCOMPARE(klang->rate, 22050);
    QCOMPARE(klang->bits, 16);
    QVERIFY(!klang->proben.isEmpty());

    const double pegel = RmsDb(klang->proben);
    QVERIFY2(std::abs(pegel - sprachpegel_) <= TOLERANZ_DB,
             qPrintable(QStringLiteral("%1 dBFS, die Sprache %2 dBFS").arg(pegel, 0, 'f', 2).arg(sprachpegel_, 0, 'f', 2)));

    // A sample at full scale means the levelling clipped it.
    const auto [kleinste, groesste] = std::minmax_element(klang->proben.cbegin(), klang->proben.cend());
    QVERIFY2(*kleinste > -32768 && *groesste < 32767, "übersteuert");
}

QTEST_GUILESS_MAIN(LautstaerkeTest)
#include "tst_lautstaerke.moc"
