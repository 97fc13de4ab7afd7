// vero-kartenbilder: renders the card pictures of the game at build time.
//
// Reads the SVG card decks of Debian's kdegames-card-data-kf5 and writes
//   KARTVEROGF.BMP, KARTVEROGD.BMP        the French and the German faces, 4 rows
//                                         of 8 cells of 92 x 136 in card-number order
//   KARTVEROGF@2x.png, KARTVEROGD@2x.png  the same strips at twice the size
//   rueckseite1.png .. rueckseite8.png    eight card backs, 184 x 272
//   pack1.png, pack2.png                  the full and the smaller pack of back 1, at 2x
//
//   vero-kartenbilder [--bilder DIR] [--qrc FILE] AUSGABE
//
// Backs and packs go to --bilder (default AUSGABE); --qrc also writes a Qt
// resource list of them, with paths relative to the list.
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgRenderer>

#include <array>
#include <cstdio>
#include <memory>
#include <utility>

namespace {

constexpr int ZELLE_B = 92;
constexpr int ZELLE_H = 136;
constexpr int SPALTEN = 8;
constexpr int ZEILEN = 4;
constexpr int ANZAHL_KARTEN = SPALTEN * ZEILEN;
constexpr int ANZAHL_RUECKSEITEN = 8;

// The table colour &H00295C29&; a BMP has no alpha, so it fills the corners
// outside the rounded card where the table would show through.
const QColor Tischfarbe(41, 92, 41);

struct Kartendeck {
    const char* verzeichnis;  // below carddecks/
    const char* datei;
    // The deck holds small bitmaps; they are scaled up as blocks first, so
    // that their pixels stay sharp instead of being blurred.
    bool pixelbilder;
};

const Kartendeck FranzoesischesDeck{"svg-xskat-french", "french.svgz", true};
const Kartendeck DeutschesDeck{"svg-xskat-german", "german.svgz", false};

// Back 1 is the default and also makes the packs, so it is the classic one.
const std::array<Kartendeck, ANZAHL_RUECKSEITEN> Rueckseiten{{
    {"svg-gm-paris", "paris.svgz", false},
    {"svg-dondorf", "dondorf.svgz", false},
    {"svg-jolly-royal", "jolly-royal.svgz", false},
    {"svg-oxygen", "oxygen.svgz", false},
    {"svg-nicu-ornamental", "ornamental.svgz", false},
    {"svg-oxygen-air", "oxygen-air.svgz", false},
    {"svg-ancient-egyptians", "Ancient_Egyptians.svgz", false},
    {"svg-penguins", "penguins.svgz", false},
}};

void Fehler(const QString& text) { std::fprintf(stderr, "vero-kartenbilder: %s\n", qPrintable(text)); }

// Element of card 1..32 in the decks: suit s = floor((n - 1) / 7) + 1 with
// 1 Karo, 2 Herz, 3 Pik, 4 Kreuz and 5 the jacks; rank n - 7s + 7.
QString ElementName(int kartenNr)
{
    static constexpr std::array<const char*, 5> farben{"", "diamond", "heart", "spade", "club"};
    static constexpr std::array<const char*, 8> raenge{"", "7", "8", "9", "queen", "king", "10", "1"};
    const int farbe = (kartenNr - 1) / 7 + 1;
    if (farbe == 5)
        return QStringLiteral("jack_") + QLatin1String(farben[kartenNr - 28]);
    const int rang = kartenNr - 7 * farbe + 7;
    return QLatin1String(raenge[rang]) + u'_' + QLatin1String(farben[farbe]);
}

std::unique_ptr<QSvgRenderer> DeckLaden(const Kartendeck& deck)
{
    const QString relativ =
        QStringLiteral("carddecks/%1/%2").arg(QLatin1String(deck.verzeichnis), QLatin1String(deck.datei));
    QString pfad = QStandardPaths::locate(QStandardPaths::GenericDataLocation, relativ);
    // XDG_DATA_DIRS may be set without the system directory, e.g. in a desktop session.
    if (pfad.isEmpty() && QFile::exists(QStringLiteral("/usr/share/") + relativ))
        pfad = QStringLiteral("/usr/share/") + relativ;
    if (pfad.isEmpty()) {
        Fehler(QStringLiteral("%1 not found; install the package kdegames-card-data-kf5").arg(relativ));
        return nullptr;
    }
    auto renderer = std::make_unique<QSvgRenderer>(pfad);
    if (!renderer->isValid()) {
        Fehler(QStringLiteral("cannot read %1").arg(pfad));
        return nullptr;
    }
    return renderer;
}

// The box of the mostly opaque pixels: the card itself without the soft
// shadow or the margin that some decks draw around it.
QRectF Kartenflaeche(const QImage& bild)
{
    int links = bild.width(), rechts = -1, oben = bild.height(), unten = -1;
    for (int y = 0; y < bild.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < bild.width(); ++x) {
            if (qAlpha(zeile[x]) < 128)
                continue;
            links = qMin(links, x);
            rechts = qMax(rechts, x);
            oben = qMin(oben, y);
            unten = qMax(unten, y);
        }
    }
    if (rechts < 0)
        return {};
    return QRectF(links, oben, rechts - links + 1, unten - oben + 1);
}

// One card stretched to fill the given size, transparent outside its own
// rounded outline. Null when the deck lacks the element.
QImage KarteZeichnen(QSvgRenderer& deck, const QString& element, QSize groesse, bool pixelbilder)
{
    if (!deck.elementExists(element)) {
        Fehler(QStringLiteral("element %1 missing in a deck").arg(element));
        return {};
    }
    const QRectF grenzen = deck.boundsOnElement(element);
    // At its own size a bitmap is copied pixel for pixel; a vector card is
    // probed at a size fine enough to place its edges.
    const QSize probe = pixelbilder ? grenzen.size().toSize()
                                    : QSize(400, qRound(400 * grenzen.height() / grenzen.width()));
    QImage original(probe, QImage::Format_ARGB32_Premultiplied);
    original.fill(Qt::transparent);
    {
        QPainter maler(&original);
        deck.render(&maler, element, QRectF(QPointF(0, 0), probe));
    }
    const QRectF karte = Kartenflaeche(original);
    if (karte.isEmpty()) {
        Fehler(QStringLiteral("element %1 is empty").arg(element));
        return {};
    }
    if (pixelbilder) {
        // Blocks of 8 x 8 average down to the target without the blur of a
        // direct upscale.
        const QImage ausschnitt = original.copy(karte.toRect());
        return ausschnitt.scaled(ausschnitt.size() * 8, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .scaled(groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // The whole element is drawn so large that its card alone fills the target.
    const qreal sx = groesse.width() / karte.width();
    const qreal sy = groesse.height() / karte.height();
    QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    deck.render(&maler, element, QRectF(-karte.x() * sx, -karte.y() * sy, probe.width() * sx, probe.height() * sy));
    return bild;
}

// The 32 faces in card-number order; cell k holds card k + 1.
QImage Kartenstreifen(QSvgRenderer& deck, bool pixelbilder, int faktor, const QColor& hintergrund)
{
    const QSize zelle(ZELLE_B * faktor, ZELLE_H * faktor);
    QImage streifen(zelle.width() * SPALTEN, zelle.height() * ZEILEN, QImage::Format_ARGB32_Premultiplied);
    streifen.fill(hintergrund);
    QPainter maler(&streifen);
    for (int k = 0; k < ANZAHL_KARTEN; ++k) {
        const QImage karte = KarteZeichnen(deck, ElementName(k + 1), zelle, pixelbilder);
        if (karte.isNull())
            return {};
        maler.drawImage((k % SPALTEN) * zelle.width(), (k / SPALTEN) * zelle.height(), karte);
    }
    return streifen;
}

// A stack of cards seen from above: the top card is the back and lies at the
// top left, where the pack meets the trick place; the edges of the cards
// below show one logical pixel each to the right and below.
QImage Pack(const QImage& rueckseite, int kantenAnzahl, int faktor)
{
    const int versatz = faktor;
    QImage pack(rueckseite.width() + kantenAnzahl * versatz, rueckseite.height() + kantenAnzahl * versatz,
                QImage::Format_ARGB32_Premultiplied);
    pack.fill(Qt::transparent);
    QPainter maler(&pack);
    maler.setRenderHint(QPainter::Antialiasing);
    const qreal radius = 4.0 * faktor;
    for (int lage = kantenAnzahl; lage >= 1; --lage) {
        const qreal o = lage * versatz;
        QPainterPath kante;
        kante.addRoundedRect(QRectF(o + 0.5, o + 0.5, rueckseite.width() - 1, rueckseite.height() - 1), radius, radius);
        maler.fillPath(kante, QColor(246, 244, 236));
        maler.strokePath(kante, QPen(QColor(120, 120, 112), 1.0));
    }
    maler.drawImage(0, 0, rueckseite);
    return pack;
}

bool Speichern(const QImage& bild, const QString& pfad, const char* format)
{
    if (bild.isNull() || !bild.save(pfad, format)) {
        Fehler(QStringLiteral("cannot write %1").arg(pfad));
        return false;
    }
    return true;
}

bool RessourcenlisteSchreiben(const QString& pfad, const QStringList& dateien)
{
    const QDir basis = QFileInfo(pfad).absoluteDir();
    QString text = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n");
    for (const QString& datei : dateien)
        text += QStringLiteral("    <file>%1</file>\n").arg(basis.relativeFilePath(datei));
    text += QStringLiteral("  </qresource>\n</RCC>\n");
    QSaveFile liste(pfad);
    if (!basis.mkpath(QStringLiteral(".")) || !liste.open(QIODevice::WriteOnly) || liste.write(text.toUtf8()) < 0 ||
        !liste.commit()) {
        Fehler(QStringLiteral("cannot write %1").arg(pfad));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    // A build step never shows a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the card faces, backs and packs of VERO-Tolvarin."));
    parser.addHelpOption();
    const QCommandLineOption bilderOption(QStringLiteral("bilder"), QStringLiteral("Directory for backs and packs."),
                                          QStringLiteral("verzeichnis"));
    const QCommandLineOption qrcOption(QStringLiteral("qrc"), QStringLiteral("Also write a resource list of them."),
                                       QStringLiteral("datei"));
    parser.addOption(bilderOption);
    parser.addOption(qrcOption);
    parser.addPositionalArgument(QStringLiteral("ausgabe"), QStringLiteral("Directory for the face files."));
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    const QDir ausgabe(parser.positionalArguments().constFirst());
    const QDir bilder(parser.isSet(bilderOption) ? parser.value(bilderOption) : ausgabe.path());
    if (!ausgabe.mkpath(QStringLiteral(".")) || !bilder.mkpath(QStringLiteral("."))) {
        Fehler(QStringLiteral("cannot create the output directories"));
        return 1;
    }

    // 1. The faces of both decks, once with the table in the corners for the
    //    BMP and once with transparent corners at twice the size.
    struct Gesichter {
        const Kartendeck& deck;
        const char* name;
    };
    for (const Gesichter& g : {Gesichter{FranzoesischesDeck, "KARTVEROGF"}, Gesichter{DeutschesDeck, "KARTVEROGD"}}) {
        const auto deck = DeckLaden(g.deck);
        if (!deck)
            return 1;
        const QString name = QLatin1String(g.name);
        const QImage einfach = Kartenstreifen(*deck, g.deck.pixelbilder, 1, Tischfarbe);
        const QString bmp = ausgabe.filePath(name + QStringLiteral(".BMP"));
        if (!Speichern(einfach.convertToFormat(QImage::Format_RGB888), bmp, "BMP"))
            return 1;
        const QImage doppelt = Kartenstreifen(*deck, g.deck.pixelbilder, 2, Qt::transparent);
        if (!Speichern(doppelt, ausgabe.filePath(name + QStringLiteral("@2x.png")), "PNG"))
            return 1;
    }

    // 2. The eight backs at twice the card size.
    QStringList ressourcen;
    QImage ersteRueckseite;
    for (int i = 0; i < ANZAHL_RUECKSEITEN; ++i) {
        const auto deck = DeckLaden(Rueckseiten[i]);
        if (!deck)
            return 1;
        const QImage rueckseite =
            KarteZeichnen(*deck, QStringLiteral("back"), QSize(2 * ZELLE_B, 2 * ZELLE_H), Rueckseiten[i].pixelbilder);
        const QString pfad = bilder.filePath(QStringLiteral("rueckseite%1.png").arg(i + 1));
        if (!Speichern(rueckseite, pfad, "PNG"))
            return 1;
        ressourcen << pfad;
        if (i == 0)
            ersteRueckseite = rueckseite;
    }

    // 3. The full pack (96 x 140) and the smaller one (93 x 137) of back 1.
    for (const auto& [nummer, kanten] : {std::pair{1, 4}, std::pair{2, 1}}) {
        const QString pfad = bilder.filePath(QStringLiteral("pack%1.png").arg(nummer));
        if (!Speichern(Pack(ersteRueckseite, kanten, 2), pfad, "PNG"))
            return 1;
        ressourcen << pfad;
    }

    if (parser.isSet(qrcOption) && !RessourcenlisteSchreiben(parser.value(qrcOption), ressourcen))
        return 1;
    return 0;
}
