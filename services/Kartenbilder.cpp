#include "Kartenbilder.h"

#include "Kartenbild.h"
#include "Kartendecks.h"
#include "Kartenzeichnung.h"
#include "Tischzustand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <array>

namespace {
constexpr int SPALTEN = 8;
constexpr int ZEILEN = 4;
// The cache holds the pictures of about two table sizes even on a 4K screen.
constexpr int CACHE_KB = 48 * 1024;

qreal Bildschirmfaktor()
{
    return qGuiApp ? qMax<qreal>(1, qGuiApp->devicePixelRatio()) : 1;
}

QSize Pixel(QSize groesse, qreal faktor)
{
    return QSize(qMax(1, qRound(groesse.width() * faktor)), qMax(1, qRound(groesse.height() * faktor)));
}

// One number for a picture: what it shows, of which deck, its pixels and its ratio.
quint64 Schluessel(const ::Bild& motiv, int satz, QSize pixel, qreal faktor)
{
    const quint64 art = static_cast<quint64>(motiv.art) & 0x3;
    const quint64 nummer = static_cast<quint64>(motiv.nummer) & 0x3F;
    const quint64 deck = motiv.art == ::Bild::Art::Vorderseite ? static_cast<quint64>(satz) & 0x3 : 0;
    const quint64 breite = static_cast<quint64>(pixel.width()) & 0x3FFF;
    const quint64 hoehe = static_cast<quint64>(pixel.height()) & 0x3FFF;
    const quint64 verhaeltnis = static_cast<quint64>(qRound(faktor * 100)) & 0xFFF;
    return art | nummer << 2 | deck << 8 | breite << 10 | hoehe << 24 | verhaeltnis << 38;
}

QImage SvgZeichnen(QSvgRenderer& quelle, QSize pixel)
{
    QImage bild(pixel, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    quelle.render(&maler);
    return bild;
}

// A plain card: white with rank and suit, for a face without face file, or
// blue for a back without its source.
QImage SchlichteKarte(int karte, QSize pixel)
{
    QImage bild(pixel, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.scale(pixel.width() / qreal(Kartenbilder::Breite), pixel.height() / qreal(Kartenbilder::Hoehe));
    maler.setPen(QPen(QColor(90, 90, 90), 1));
    maler.setBrush(karte == 0 ? QColor(40, 70, 150) : QColor(Qt::white));
    maler.drawRoundedRect(QRectF(0.5, 0.5, Kartenbilder::Breite - 1, Kartenbilder::Hoehe - 1), 6, 6);
    if (karte == 0)
        return bild;
    static const char* raenge[7] = {"7", "8", "9", "D", "K", "10", "A"};
    static const char* farben[4] = {"\u2666", "\u2665", "\u2660", "\u2663"};
    const int farbe = (karte - 1) / 7 + 1;
    const QString text = farbe == 5 ? QStringLiteral("B\n") + QString::fromUtf8(farben[(karte - 29) % 4])
                                    : QString::fromUtf8(raenge[(karte - 1) % 7]) + u'\n' +
                                          QString::fromUtf8(farben[farbe - 1]);
    const int suit = farbe == 5 ? (karte - 29) % 4 : farbe - 1;
    maler.setPen(suit <= 1 ? QColor(200, 20, 30) : QColor(20, 20, 20));
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPixelSize(26);
    schrift.setBold(true);
    maler.setFont(schrift);
    maler.drawText(QRectF(0, 0, Kartenbilder::Breite, Kartenbilder::Hoehe), Qt::AlignCenter, text);
    return bild;
}
}  // namespace

// What pictures are drawn from: the face files and vector faces of both decks
// and of a further deck, and the built-in backs, each read when first needed. The window system's
// thread has one set, the thread that draws ahead another, since a renderer
// serves one thread at a time.
struct Kartenbilder::Quellen {
    struct Deck {
        QString datei, vektordatei;
        bool vorhanden = false;
        QImage streifen;
        bool streifenGelesen = false;
        std::unique_ptr<QSvgRenderer> vektor;
        bool vektorGelesen = false;
    };
    Deck decks[4];  // 1 French, 2 German, 3 a further deck (vector faces only)
    std::unique_ptr<QSvgRenderer> ruecken[9];

    const QImage& Streifen(int satz)
    {
        Deck& deck = decks[satz];
        if (!deck.streifenGelesen) {
            deck.streifenGelesen = true;
            if (deck.vorhanden && !deck.datei.isEmpty() && deck.streifen.load(deck.datei) &&
                (deck.streifen.width() < SPALTEN * Breite || deck.streifen.height() < ZEILEN * Hoehe))
                deck.streifen = QImage();
        }
        return deck.streifen;
    }

    QSvgRenderer* Vektor(int satz)
    {
        Deck& deck = decks[satz];
        if (!deck.vektorGelesen) {
            deck.vektorGelesen = true;
            if (deck.vorhanden && !deck.vektordatei.isEmpty()) {
                deck.vektor = std::make_unique<QSvgRenderer>(deck.vektordatei);
                if (!deck.vektor->isValid())
                    deck.vektor.reset();
            }
        }
        return deck.vektor.get();
    }

    QSvgRenderer* Ruecken(int rueckseite)
    {
        auto& quelle = ruecken[rueckseite];
        if (!quelle)
            quelle = std::make_unique<QSvgRenderer>(QStringLiteral(":/bilder/rueckseite%1.svgz").arg(rueckseite));
        return quelle->isValid() ? quelle.get() : nullptr;
    }

    QImage Gesicht(int karte, int satz, QSize groesse, QSize pixel)
    {
        if (karte < 1 || karte > 32 || satz < 1 || satz > Zusatzdeck || !decks[satz].vorhanden)
            return SchlichteKarte(qBound(1, karte, 32), pixel);
        const int zelle = karte - 1;
        const QImage& streifen = Streifen(satz);
        const QRect ausschnitt((zelle % SPALTEN) * Breite, (zelle / SPALTEN) * Hoehe, Breite, Hoehe);
        // 1. At the design size on an ordinary screen: the cell of the face file, as it is.
        if (pixel == QSize(Breite, Hoehe) && groesse == pixel && !streifen.isNull())
            return streifen.copy(ausschnitt);
        // 2. Every other size: the vector faces.
        if (QSvgRenderer* vektor = Vektor(satz)) {
            QImage bild = Kartenzeichnung::KarteZeichnen(*vektor, Kartenzeichnung::ElementName(karte), pixel);
            if (!bild.isNull())
                return bild;
        }
        // 3. Without them the cell, scaled.
        if (!streifen.isNull())
            return streifen.copy(ausschnitt).scaled(pixel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return SchlichteKarte(karte, pixel);
    }

    QImage Zeichnen(const ::Bild& motiv, int satz, QSize groesse, QSize pixel)
    {
        switch (motiv.art) {
        case ::Bild::Art::Vorderseite:
            return Gesicht(motiv.nummer, satz, groesse, pixel);
        case ::Bild::Art::Rueckseite:
            if (QSvgRenderer* quelle = Ruecken(qBound(1, motiv.nummer, 8))) {
                QImage bild = Kartenzeichnung::KarteZeichnen(*quelle, QStringLiteral("back"), pixel);
                if (!bild.isNull())
                    return bild;
            }
            return SchlichteKarte(0, pixel);
        case ::Bild::Art::Leer:
            break;
        }
        QSvgRenderer leer(QStringLiteral(":/bilder/leer.svg"));
        return SvgZeichnen(leer, pixel);
    }
};

Kartenbilder::Kartenbilder() : quellen_(std::make_unique<Quellen>()), cache_(CACHE_KB), empfaenger_(std::make_unique<QObject>()) {}

Kartenbilder::~Kartenbilder()
{
    // The thread drawing ahead ends after its current picture; what it sends is dropped with the receiver.
    abbrechen_ = true;
    if (vorzeichner_.joinable())
        vorzeichner_.join();
}

Kartenbild Kartenbilder::Motiv(const ::Bild& motiv) const { return Kartenbild(*this, motiv, satz_); }

bool Kartenbilder::Lesbar(const QString& pfad)
{
    // Only the header is read here: the strip is decoded when a face is first
    // drawn, so that the start does not wait for it.
    const QFileInfo info(pfad);
    if (!info.isFile())
        return false;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    // The BMP reader fills a cut-off file up silently; its header tells the full size.
    const QByteArray kopf = datei.peek(6);
    if (kopf.startsWith("BM") && kopf.size() == 6 && info.size() < qFromLittleEndian<quint32>(kopf.constData() + 2))
        return false;
    QImageReader leser(&datei);
    const QSize groesse = leser.size();
    return groesse.width() >= SPALTEN * Breite && groesse.height() >= ZEILEN * Hoehe;
}

bool Kartenbilder::Laden(Tischzustand& t, const QString& arbeitsverzeichnis, const QString& systemverzeichnis)
{
    // 1. Whatever is being drawn ahead was drawn from the files found so far.
    {
        std::lock_guard<std::mutex> sperre(vorhabenSperre_);
        vorhaben_.clear();
    }
    if (vorzeichner_.joinable())
        vorzeichner_.join();
    const QString vorher[3][2] = {{}, {Kartendatei[1], Vektordatei[1]}, {Kartendatei[2], Vektordatei[2]}};
    // 2.
    Kartendatei[1].clear();
    Kartendatei[2].clear();
    KartensatzVorhanden[1] = KartensatzVorhanden[2] = true;
    const char* dateien[3] = {nullptr, DateiFranzoesisch, DateiDeutsch};
    for (int satz : {2, 1}) {
        // 3. The working directory first ...
        const QString hier = QDir(arbeitsverzeichnis).filePath(QString::fromLatin1(dateien[satz]));
        if (Lesbar(hier))
            Kartendatei[satz] = hier;
    }
    for (int satz : {2, 1}) {
        // 4. ... then the system directory.
        const QString dort = systemverzeichnis + QString::fromLatin1(dateien[satz]);
        if (Kartendatei[satz].isEmpty() && Lesbar(dort))
            Kartendatei[satz] = dort;
    }
    // 5.
    for (int satz : {1, 2})
        if (Kartendatei[satz].isEmpty())
            KartensatzVorhanden[satz] = false;
    // 7. One deck missing: the other is used silently.
    if (t.Einst.Kartensatz == 1 && !KartensatzVorhanden[1])
        t.Einst.Kartensatz = 2;
    if (t.Einst.Kartensatz == 2 && !KartensatzVorhanden[2])
        t.Einst.Kartensatz = 1;
    satz_ = t.Einst.Kartensatz == 2 ? 2 : 1;
    // 8. The vector faces: beside the face file, else in the working or the system directory.
    const char* vektoren[3] = {nullptr, VektorFranzoesisch, VektorDeutsch};
    for (int satz : {1, 2}) {
        Vektordatei[satz].clear();
        const QString name = QString::fromLatin1(vektoren[satz]);
        QStringList orte{QDir(arbeitsverzeichnis).filePath(name), systemverzeichnis + name};
        if (!Kartendatei[satz].isEmpty())
            orte.prepend(QFileInfo(Kartendatei[satz]).dir().filePath(name));
        for (const QString& ort : orte)
            if (Vektordatei[satz].isEmpty() && QFileInfo(ort).isFile())
                Vektordatei[satz] = ort;
        // Other files: what was read of the deck and every picture drawn from it is out of date.
        if (Kartendatei[satz] != vorher[satz][0] || Vektordatei[satz] != vorher[satz][1]) {
            quellen_->decks[satz] = Quellen::Deck();
            cache_.clear();
        }
        quellen_->decks[satz].datei = Kartendatei[satz];
        quellen_->decks[satz].vektordatei = Vektordatei[satz];
        quellen_->decks[satz].vorhanden = KartensatzVorhanden[satz];
    }
    // 9. A further deck: its vector faces, listed in the folder of the decks.
    //    It is French-suited, so trump names and symbols are the French ones.
    //    Without its faces the deck of Kartensatz is used.
    const QString zusatzVorher = Vektordatei[Zusatzdeck];
    Vektordatei[Zusatzdeck].clear();
    KartensatzVorhanden[Zusatzdeck] = false;
    vierfarbig_ = false;
    if (!t.Einst.Kartendeck.empty()) {
        const QString kennung = QString::fromStdString(t.Einst.Kartendeck);
        for (const Kartendeck& deck : Kartendecks::Finden(Kartendecks::Orte(arbeitsverzeichnis, systemverzeichnis)))
            if (deck.kennung == kennung)
                Vektordatei[Zusatzdeck] = deck.quelle;
        if (Vektordatei[Zusatzdeck].isEmpty()) {
            t.Einst.Kartendeck.clear();
        } else {
            KartensatzVorhanden[Zusatzdeck] = true;
            t.Einst.Kartensatz = 1;
            satz_ = Zusatzdeck;
            vierfarbig_ = kennung == QLatin1String(Kartendecks::Vierfarbig);
        }
    }
    if (Vektordatei[Zusatzdeck] != zusatzVorher) {
        quellen_->decks[Zusatzdeck] = Quellen::Deck();
        cache_.clear();
    }
    quellen_->decks[Zusatzdeck].datei.clear();
    quellen_->decks[Zusatzdeck].vektordatei = Vektordatei[Zusatzdeck];
    quellen_->decks[Zusatzdeck].vorhanden = KartensatzVorhanden[Zusatzdeck];
    // 6. Neither deck found: the caller shows the message.
    return KartensatzVorhanden[1] || KartensatzVorhanden[2];
}

bool Kartenbilder::StreifenGeladen() const { return !quellen_->Streifen(satz_).isNull(); }

QPixmap Kartenbilder::Karte(const ::Bild& motiv, int satz, QSize groesse, qreal faktor) const
{
    const QSize pixel = Pixel(groesse, faktor);
    const quint64 schluessel = Schluessel(motiv, satz, pixel, faktor);
    if (const QPixmap* vorhanden = cache_.object(schluessel))
        return *vorhanden;
    QPixmap bild = QPixmap::fromImage(quellen_->Zeichnen(motiv, satz, groesse, pixel));
    bild.setDevicePixelRatio(faktor);
    ++zeichnungen_;
    cache_.insert(schluessel, new QPixmap(bild), qMax(1, pixel.width() * pixel.height() * 4 / 1024));
    return bild;
}

bool Kartenbilder::Vorraetig(const ::Bild& motiv, int satz, QSize groesse, qreal faktor) const
{
    return cache_.contains(Schluessel(motiv, satz, Pixel(groesse, faktor), faktor));
}

void Kartenbilder::Vorzeichnen(const std::vector<::Bild>& motive, int satz, QSize groesse, qreal faktor) const
{
    const QSize pixel = Pixel(groesse, faktor);
    std::lock_guard<std::mutex> sperre(vorhabenSperre_);
    vorhaben_.clear();
    for (const ::Bild& motiv : motive) {
        const quint64 schluessel = Schluessel(motiv, satz, pixel, faktor);
        if (!cache_.contains(schluessel))
            vorhaben_.push_back({schluessel, static_cast<int>(motiv.art), motiv.nummer, satz, groesse, pixel, faktor});
    }
    if (vorhaben_.empty() || vorzeichnerLaeuft_)
        return;
    if (vorzeichner_.joinable())
        vorzeichner_.join();  // finished: it cleared vorzeichnerLaeuft_ under this lock
    vorzeichnerLaeuft_ = true;
    // The thread reads the files into sources of its own; of this object it
    // touches only the list of waiting pictures.
    struct Dateien {
        QString datei, vektordatei;
        bool vorhanden = false;
    };
    std::array<Dateien, 4> dateien{};
    for (int s : {1, 2, Zusatzdeck})
        dateien[s] = {Kartendatei[s], Vektordatei[s], KartensatzVorhanden[s]};
    vorzeichner_ = std::thread([this, dateien] {
        Quellen quellen;
        for (int s : {1, 2, Zusatzdeck}) {
            quellen.decks[s].datei = dateien[s].datei;
            quellen.decks[s].vektordatei = dateien[s].vektordatei;
            quellen.decks[s].vorhanden = dateien[s].vorhanden;
        }
        for (;;) {
            Vorhaben v;
            {
                std::lock_guard<std::mutex> sperre(vorhabenSperre_);
                if (vorhaben_.empty() || abbrechen_) {
                    vorzeichnerLaeuft_ = false;
                    return;
                }
                v = vorhaben_.front();
                vorhaben_.pop_front();
            }
            QImage bild = quellen.Zeichnen(::Bild{static_cast<::Bild::Art>(v.art), v.nummer}, v.satz, v.groesse, v.pixel);
            QMetaObject::invokeMethod(
                empfaenger_.get(),
                [this, v, bild = std::move(bild)] {
                    if (cache_.contains(v.schluessel))
                        return;
                    QPixmap fertig = QPixmap::fromImage(bild);
                    fertig.setDevicePixelRatio(v.faktor);
                    cache_.insert(v.schluessel, new QPixmap(fertig), qMax(1, v.pixel.width() * v.pixel.height() * 4 / 1024));
                },
                Qt::QueuedConnection);
        }
    });
}

void Kartenbilder::VorzeichnenAbwarten() const
{
    if (vorzeichner_.joinable())
        vorzeichner_.join();
    QCoreApplication::sendPostedEvents(empfaenger_.get());
}

QPixmap Kartenbilder::Gesicht(int karte) const
{
    return Karte(::Bild::Gesicht(karte), satz_, QSize(Breite, Hoehe), Bildschirmfaktor());
}

QPixmap Kartenbilder::Ruecken(int rueckseite) const
{
    return Karte(::Bild::Ruecken(qBound(1, rueckseite, 8)), satz_, QSize(Breite, Hoehe), Bildschirmfaktor());
}

QPixmap Kartenbilder::Leer() const { return Karte(::Bild::LeererPlatz(), satz_, QSize(Breite, Hoehe), Bildschirmfaktor()); }

QPixmap Kartenbilder::Trumpfsymbol(int i, int groesse) const
{
    // The four-colour deck's Karo and Pik in its own colours.
    if (vierfarbig_ && (i == 1 || i == 3))
        return Bild(QStringLiteral(":/bilder/trumpf%1_vierfarbig.svg").arg(i), QSize(groesse, groesse));
    return Bild(QStringLiteral(":/bilder/trumpf%1.svg").arg(i), QSize(groesse, groesse));
}

QPixmap Kartenbilder::Bild(const QString& pfad, QSize groesse) { return Bild(pfad, groesse, Bildschirmfaktor()); }

QPixmap Kartenbilder::Bild(const QString& pfad, QSize groesse, qreal faktor)
{
    const QSize pixel = Pixel(groesse, faktor);
    QPixmap bild;
    if (pfad.endsWith(QStringLiteral(".svg"))) {
        QSvgRenderer renderer(pfad);
        bild = QPixmap::fromImage(SvgZeichnen(renderer, pixel));
    } else {
        bild = QPixmap(pfad);
        if (!bild.isNull() && bild.size() != pixel)
            bild = bild.scaled(pixel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (!bild.isNull())
        bild.setDevicePixelRatio(faktor);
    return bild;
}
