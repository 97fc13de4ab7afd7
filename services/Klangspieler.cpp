#include "Klangspieler.h"

#include "System.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace {
constexpr int BYTES_JE_PROBE = 2;
// The latency asked of the sound server (it may grant less): about this
// late a sound is heard, and a waiting call waits this much beyond its sound.
constexpr int VORLAUF_MS = 50;
// A sound is heard at least this long (a card slap whole) before the next
// one cuts it off.
constexpr qint64 MINDESTENS_MS = 150;
// After this much silence the stream pauses, so that the sound card may sleep.
constexpr int RUHE_NACH_MS = 3000;
// Sound files are short and of an ordinary rate; anything else is not one of
// them (and could ask for a huge buffer).
constexpr qint64 GROESSTE_DATEI = 16 * 1024 * 1024;
constexpr int KLEINSTE_RATE = 8000;
constexpr int GROESSTE_RATE = 384000;

qint64 Millisekunden(qsizetype bytes) { return qint64(bytes) / BYTES_JE_PROBE * 1000 / Klangspieler::Abtastrate; }
qsizetype Bytes(qint64 ms) { return qsizetype(ms * Klangspieler::Abtastrate / 1000) * BYTES_JE_PROBE; }
}  // namespace

Klangspieler::Klangspieler(QObject* parent) : QObject(parent)
{
    uhr_.start();
    ruhe_.setSingleShot(true);
    connect(&ruhe_, &QTimer::timeout, this, [this] {
        if (senke_)
            senke_->suspend();
    });
}

Klangspieler::~Klangspieler() = default;

QString Klangspieler::Datei(const QString& name)
{
    const QString datei = name + QStringLiteral(".wav");
    const QString nebenan = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Stimmen/") + datei);
    if (QFileInfo(nebenan).isFile())
        return nebenan;
    const QString installiert = QString::fromStdString(SystemVerzeichnis()) + QStringLiteral("Stimmen/") + datei;
    if (QFileInfo(installiert).isFile())
        return installiert;
    return {};
}

QByteArray Klangspieler::Laden(const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly) || f.size() > GROESSTE_DATEI)
        return {};
    const QByteArray d = f.readAll();
    // Little-endian fields, read byte by byte.
    const auto halb = [&d](qsizetype i) { return quint16(uchar(d[i]) | uchar(d[i + 1]) << 8); };
    const auto wort = [&halb](qsizetype i) { return quint32(halb(i)) | quint32(halb(i + 2)) << 16; };
    if (d.size() < 12 || !d.startsWith("RIFF") || d.mid(8, 4) != "WAVE")
        return {};

    // 1. Walk the chunks to the format and the samples.
    int art = 0, kanaele = 0, rate = 0, bits = 0;
    qsizetype anfang = -1, laenge = 0;
    for (qsizetype i = 12; i + 8 <= d.size();) {
        const QByteArray id = d.mid(i, 4);
        const qsizetype groesse = std::min<qsizetype>(wort(i + 4), d.size() - (i + 8));
        if (id == "fmt " && groesse >= 16) {
            art = halb(i + 8);
            kanaele = halb(i + 10);
            rate = static_cast<int>(wort(i + 12));
            bits = halb(i + 22);
            // WAVE_FORMAT_EXTENSIBLE names the real format in its subformat.
            if (art == 0xFFFE && groesse >= 40)
                art = halb(i + 8 + 24);
        } else if (id == "data") {
            anfang = i + 8;
            laenge = groesse;
            break;
        }
        i += 8 + groesse + (groesse & 1);
    }
    if (art != 1 || (bits != 8 && bits != 16) || kanaele < 1 || rate < KLEINSTE_RATE || rate > GROESSTE_RATE
        || anfang < 0)
        return {};

    // 2. One sample per frame: the channels' mean, 8-bit raised to 16.
    const int rahmen = kanaele * bits / 8;
    const qsizetype anzahl = laenge / rahmen;
    std::vector<int> mono(static_cast<size_t>(anzahl));
    for (qsizetype r = 0; r < anzahl; ++r) {
        int summe = 0;
        for (int k = 0; k < kanaele; ++k) {
            const qsizetype p = anfang + r * rahmen + k * bits / 8;
            summe += bits == 16 ? static_cast<qint16>(halb(p)) : (static_cast<uchar>(d[p]) - 128) * 256;
        }
        mono[static_cast<size_t>(r)] = summe / kanaele;
    }

    // 3. To the output's rate, by linear interpolation when the file has another.
    const qsizetype ziel = rate == Abtastrate ? anzahl : static_cast<qsizetype>(anzahl * qint64(Abtastrate) / rate);
    QByteArray proben(ziel * BYTES_JE_PROBE, Qt::Uninitialized);
    auto* aus = reinterpret_cast<qint16*>(proben.data());
    for (qsizetype j = 0; j < ziel; ++j) {
        int wert;
        if (rate == Abtastrate) {
            wert = mono[static_cast<size_t>(j)];
        } else {
            const double ort = double(j) * rate / Abtastrate;
            const auto links = static_cast<qsizetype>(ort);
            const qsizetype rechts = std::min(links + 1, anzahl - 1);
            const double anteil = ort - double(links);
            wert = static_cast<int>(mono[static_cast<size_t>(links)] * (1 - anteil)
                                    + mono[static_cast<size_t>(rechts)] * anteil);
        }
        aus[j] = static_cast<qint16>(std::clamp(wert, -32768, 32767));
    }
    return proben;
}

QByteArray Klangspieler::Klang(const QString& name)
{
    const auto gefunden = klaenge_.constFind(name);
    if (gefunden != klaenge_.constEnd())
        return *gefunden;
    const QString datei = Datei(name);
    if (datei.isEmpty())
        return {};
    const QByteArray proben = Laden(datei);
    // An unreadable file is not read again at every card.
    klaenge_.insert(name, proben);
    return proben;
}

void Klangspieler::Vorbereiten()
{
    if (vorbereitet_)
        return;
    vorbereitet_ = true;
    const QStringList ordner{QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Stimmen")),
                             QString::fromStdString(SystemVerzeichnis()) + QStringLiteral("Stimmen")};
    for (const QString& o : ordner)
        for (const QFileInfo& datei : QDir(o).entryInfoList({QStringLiteral("*.wav")}, QDir::Files))
            Klang(datei.completeBaseName());

    const QAudioDevice geraet = QMediaDevices::defaultAudioOutput();
    if (geraet.isNull())
        return;
    QAudioFormat format;
    format.setSampleRate(Abtastrate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    senke_ = new QAudioSink(geraet, format, this);
    senke_->setBufferSize(Abtastrate * BYTES_JE_PROBE * VORLAUF_MS / 1000);
    Starten();
    ruhe_.start(RUHE_NACH_MS);
}

void Klangspieler::Starten()
{
    senke_->stop();
    strom_ = senke_->start();
    if (senke_->error() != QAudio::NoError)
        strom_ = nullptr;
    freiAb_ = 0;
    // A sound shorter than what the server gathers before it starts would
    // wait for the next one; the silence behind every sound carries it out.
    stille_ = QByteArray(senke_->bufferSize(), '\0');
}

void Klangspieler::Abspielen(const QString& name, bool warten)
{
    const QByteArray proben = Klang(name);
    if (proben.isEmpty())
        return;
    Vorbereiten();
    if (!senke_)
        return;

    // 1. One sound at a time: one still heard is cut off by a fresh stream,
    // but not before its beginning has been heard (a sound as short as that
    // is heard whole, and the next follows it in the same stream); a paused
    // stream wakes up.
    const qint64 jetzt = uhr_.elapsed();
    const qint64 vorlauf = Millisekunden(stille_.size());
    const bool laeuft = strom_ && senke_->state() != QAudio::StoppedState;
    QByteArray kopf;
    if (laeuft && jetzt < anfang_ + Millisekunden(aktuell_.size()) + vorlauf) {
        if (Millisekunden(aktuell_.size()) > MINDESTENS_MS) {
            const qint64 gehoert = std::max<qint64>(0, jetzt - anfang_ - vorlauf);
            if (gehoert < MINDESTENS_MS)
                kopf = aktuell_.mid(Bytes(gehoert), Bytes(MINDESTENS_MS - gehoert));
            Starten();
        }
    } else if (!laeuft) {
        Starten();
    } else if (senke_->state() == QAudio::SuspendedState) {
        senke_->resume();
    }
    if (!strom_)
        return;

    // 2. The whole sound goes to the sound server at once, so it plays on
    // whatever the window's thread does meanwhile (Verzoegern sleeps). The
    // server reaches it when it has played what it still holds.
    strom_->write(kopf + proben + stille_);
    anfang_ = std::max(jetzt, freiAb_) + Millisekunden(kopf.size());
    aktuell_ = proben;
    freiAb_ = anfang_ + Millisekunden(proben.size() + stille_.size());
    ruhe_.start(int(freiAb_ - jetzt) + RUHE_NACH_MS);
    if (!warten)
        return;

    QEventLoop schleife;
    const qint64 ende = anfang_ + Millisekunden(proben.size()) + vorlauf;
    QTimer::singleShot(int(ende - jetzt), Qt::PreciseTimer, &schleife, &QEventLoop::quit);
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
}
