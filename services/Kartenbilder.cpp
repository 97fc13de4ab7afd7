#include "Kartenbilder.h"

#include "Tischzustand.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace {
constexpr int ZELLE_B = 92;
constexpr int ZELLE_H = 136;

qreal Bildschirmfaktor()
{
    return qGuiApp ? qMax<qreal>(1, qGuiApp->devicePixelRatio()) : 1;
}
}  // namespace

bool Kartenbilder::Lesbar(const QString& pfad)
{
    // A face file counts only when it decodes whole: a damaged or cut-off file is as good as missing.
    const QFileInfo info(pfad);
    if (!info.isFile())
        return false;
    // The BMP reader fills a cut-off file up silently; its header tells the full size.
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return false;
    const QByteArray kopf = datei.read(6);
    if (kopf.startsWith("BM") && kopf.size() == 6 && info.size() < qFromLittleEndian<quint32>(kopf.constData() + 2))
        return false;
    datei.close();
    QImageReader leser(pfad);
    const QImage bild = leser.read();
    return !bild.isNull() && bild.width() >= 8 * ZELLE_B && bild.height() >= 4 * ZELLE_H;
}

bool Kartenbilder::Laden(Tischzustand& t, const QString& arbeitsverzeichnis, const QString& systemverzeichnis)
{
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
    // 8. The faces of the deck, with the sharper strip beside it when there is one.
    const int satz = t.Einst.Kartensatz;
    if (KartensatzVorhanden[satz]) {
        const QFileInfo datei(Kartendatei[satz]);
        const QString scharf = datei.dir().filePath(datei.completeBaseName() + QStringLiteral("@2x.png"));
        QImage doppelt;
        if (Bildschirmfaktor() > 1 && doppelt.load(scharf) && doppelt.width() == 16 * ZELLE_B) {
            streifen_ = doppelt;
            streifenFaktor_ = 2;
        } else if (streifen_.load(Kartendatei[satz])) {
            streifenFaktor_ = 1;
        }
    }
    // 6. Neither deck found: the caller shows the message.
    return KartensatzVorhanden[1] || KartensatzVorhanden[2];
}

QPixmap Kartenbilder::Gesicht(int karte) const
{
    const int zelle = karte - 1;
    if (!streifen_.isNull()) {
        const int b = static_cast<int>(ZELLE_B * streifenFaktor_);
        const int h = static_cast<int>(ZELLE_H * streifenFaktor_);
        QPixmap bild = QPixmap::fromImage(streifen_.copy((zelle % 8) * b, (zelle / 8) * h, b, h));
        bild.setDevicePixelRatio(streifenFaktor_);
        return bild;
    }
    // No face file at all: a plain white card with rank and suit, drawn here.
    static const char* raenge[7] = {"7", "8", "9", "D", "K", "10", "A"};
    static const char* farben[4] = {"\u2666", "\u2665", "\u2660", "\u2663"};
    const int farbe = (karte - 1) / 7 + 1;
    const qreal faktor = Bildschirmfaktor();
    QPixmap bild(static_cast<int>(ZELLE_B * faktor), static_cast<int>(ZELLE_H * faktor));
    bild.setDevicePixelRatio(faktor);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(QColor(90, 90, 90), 1));
    maler.setBrush(Qt::white);
    maler.drawRoundedRect(QRectF(0.5, 0.5, ZELLE_B - 1, ZELLE_H - 1), 6, 6);
    const QString text = farbe == 5 ? QStringLiteral("B\n") + QString::fromUtf8(farben[(karte - 29) % 4])
                                    : QString::fromUtf8(raenge[(karte - 1) % 7]) + u'\n' +
                                          QString::fromUtf8(farben[farbe - 1]);
    const int suit = farbe == 5 ? (karte - 29) % 4 : farbe - 1;
    maler.setPen(suit <= 1 ? QColor(200, 20, 30) : QColor(20, 20, 20));
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPixelSize(26);
    schrift.setBold(true);
    maler.setFont(schrift);
    maler.drawText(QRectF(0, 0, ZELLE_B, ZELLE_H), Qt::AlignCenter, text);
    return bild;
}

QPixmap Kartenbilder::Bild(const QString& pfad, QSize groesse)
{
    const qreal faktor = Bildschirmfaktor();
    const QSize pixel = (QSizeF(groesse) * faktor).toSize();
    QPixmap bild;
    if (pfad.endsWith(QStringLiteral(".svg"))) {
        bild = QPixmap(pixel);
        bild.fill(Qt::transparent);
        QSvgRenderer renderer(pfad);
        QPainter maler(&bild);
        renderer.render(&maler);
    } else {
        bild = QPixmap(pfad);
        if (!bild.isNull() && bild.size() != pixel)
            bild = bild.scaled(pixel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (!bild.isNull())
        bild.setDevicePixelRatio(faktor);
    return bild;
}

QPixmap Kartenbilder::Ruecken(int rueckseite) const
{
    return Bild(QStringLiteral(":/bilder/rueckseite%1.png").arg(qBound(1, rueckseite, 8)), QSize(ZELLE_B, ZELLE_H));
}

QPixmap Kartenbilder::Leer() const { return Bild(QStringLiteral(":/bilder/leer.svg"), QSize(ZELLE_B, ZELLE_H)); }

QPixmap Kartenbilder::Pack(int pack) const
{
    return Bild(QStringLiteral(":/bilder/pack%1.png").arg(pack), pack == 1 ? QSize(96, 140) : QSize(93, 137));
}

QPixmap Kartenbilder::Trumpfsymbol(int i) const
{
    return Bild(QStringLiteral(":/bilder/trumpf%1.svg").arg(i), QSize(32, 32));
}
