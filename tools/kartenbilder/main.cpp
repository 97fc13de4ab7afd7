// vero-kartenbilder: makes the card pictures of the game at build time.
//
// Reads the SVG card decks of Debian's kdegames-card-data-kf5 and writes
//   KARTVEROGF.BMP, KARTVEROGD.BMP    the French and the German faces, 4 rows
//                                     of 8 cells of 92 x 136 in card-number order
//   KARTVEROGF.svgz, KARTVEROGD.svgz  the vector faces of both decks, for every
//                                     other size: the French ones in the
//                                     international pattern, the German ones
//                                     the artwork of the BMP
//   rueckseite1.svgz .. 8.svgz        the eight card backs as vector sources
//
//   vero-kartenbilder [--bilder DIR] [--qrc FILE] [--herkunft FILE] AUSGABE
//
// Backs go to --bilder (default AUSGABE); --qrc also writes a Qt resource list
// of them, with paths relative to the list. --herkunft writes the name, authors
// and licence of every deck used (see tools/Kartenherkunft.h), and the resource
// list then holds that file too. A vector source holds only the elements the
// game draws and what they refer to, so that the game reads it quickly, and
// marks each card's area (see services/Kartenzeichnung.h).
#include "../Gzip.h"
#include "../Kartenherkunft.h"
#include "Kartenzeichnung.h"

#include <QCommandLineParser>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSvgRenderer>


#include <array>
#include <cstdio>
#include <memory>

namespace {

using Kartenzeichnung::ElementName;
using Kartenzeichnung::FlaechenName;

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
};

// XSkat's French faces are small bitmaps (72 x 112); they make the BMP. For
// every other size the French deck is drawn from the international pattern,
// the pattern of French-suited Skat cards, which is vector art throughout.
const Kartendeck XSkatFranzoesisch{"svg-xskat-french", "french.svgz"};
const Kartendeck International{"svg-tigullio-international", "tigullio-international.svgz"};
const Kartendeck XSkatDeutsch{"svg-xskat-german", "german.svgz"};

// Back 1 is the default and also makes the packs, so it is the classic one.
const std::array<Kartendeck, ANZAHL_RUECKSEITEN> Rueckseiten{{
    {"svg-gm-paris", "paris.svgz"},
    {"svg-dondorf", "dondorf.svgz"},
    {"svg-jolly-royal", "jolly-royal.svgz"},
    {"svg-oxygen", "oxygen.svgz"},
    {"svg-nicu-ornamental", "ornamental.svgz"},
    {"svg-oxygen-air", "oxygen-air.svgz"},
    {"svg-ancient-egyptians", "Ancient_Egyptians.svgz"},
    {"svg-penguins", "penguins.svgz"},
}};

void Fehler(const QString& text) { std::fprintf(stderr, "vero-kartenbilder: %s\n", qPrintable(text)); }

QString DeckPfad(const Kartendeck& deck)
{
    const QString relativ =
        QStringLiteral("carddecks/%1/%2").arg(QLatin1String(deck.verzeichnis), QLatin1String(deck.datei));
    QString pfad = QStandardPaths::locate(QStandardPaths::GenericDataLocation, relativ);
    // XDG_DATA_DIRS may be set without the system directory, e.g. in a desktop session.
    if (pfad.isEmpty() && QFile::exists(QStringLiteral("/usr/share/") + relativ))
        pfad = QStringLiteral("/usr/share/") + relativ;
    if (pfad.isEmpty())
        Fehler(QStringLiteral("%1 not found; install the package kdegames-card-data-kf5").arg(relativ));
    return pfad;
}


// The box of the mostly opaque pixels of an image.
QRectF Deckend(const QImage& bild)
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

// The card itself inside an element, in the coordinates of boundsOnElement:
// the element is probed at a size fine enough to place the card's edges.
QRectF Kartenflaeche(QSvgRenderer& deck, const QString& element)
{
    const QRectF grenzen = deck.boundsOnElement(element);
    if (grenzen.isEmpty())
        return {};
    const QSize probe(400, qRound(400 * grenzen.height() / grenzen.width()));
    QImage bild(probe, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    {
        QPainter maler(&bild);
        deck.render(&maler, element, QRectF(QPointF(0, 0), probe));
    }
    const QRectF karte = Deckend(bild);
    if (karte.isEmpty())
        return {};
    const qreal fx = grenzen.width() / probe.width();
    const qreal fy = grenzen.height() / probe.height();
    return QRectF(grenzen.x() + karte.x() * fx, grenzen.y() + karte.y() * fy, karte.width() * fx, karte.height() * fy);
}

// --- Compact vector sources ----------------------------------------------------------

const QString Behalten = QStringLiteral("vero-behalten");
const QString Huelle = QStringLiteral("vero-huelle");

void IdsSammeln(const QDomElement& e, QHash<QString, QDomElement>& ids)
{
    if (e.hasAttribute(QStringLiteral("id")))
        ids.insert(e.attribute(QStringLiteral("id")), e);
    for (QDomElement k = e.firstChildElement(); !k.isNull(); k = k.nextSiblingElement())
        IdsSammeln(k, ids);
}

// The ids an element and its children refer to: href="#id" and url(#id), also in styles.
void VerweiseSammeln(const QDomElement& e, QStringList& ziele)
{
    static const QRegularExpression url(QStringLiteral(R"(url\(\s*['"]?#([^'")\s]+))"));
    const QDomNamedNodeMap attribute = e.attributes();
    for (int i = 0; i < attribute.count(); ++i) {
        const QDomAttr a = attribute.item(i).toAttr();
        if ((a.name() == QLatin1String("xlink:href") || a.name() == QLatin1String("href")) && a.value().startsWith(u'#'))
            ziele << a.value().mid(1);
        for (auto treffer = url.globalMatch(a.value()); treffer.hasNext();)
            ziele << treffer.next().captured(1);
    }
    if (e.tagName() == QLatin1String("style"))
        for (auto treffer = url.globalMatch(e.text()); treffer.hasNext();)
            ziele << treffer.next().captured(1);
    for (QDomElement k = e.firstChildElement(); !k.isNull(); k = k.nextSiblingElement())
        VerweiseSammeln(k, ziele);
}

bool InBehaltenem(QDomNode n)
{
    for (; n.isElement(); n = n.parentNode())
        if (n.toElement().hasAttribute(Behalten))
            return true;
    return false;
}

void StileSammeln(const QDomElement& e, QList<QDomElement>& stile)
{
    if (e.tagName() == QLatin1String("style"))
        stile << e;
    for (QDomElement k = e.firstChildElement(); !k.isNull(); k = k.nextSiblingElement())
        StileSammeln(k, stile);
}

// Keeps a marked element whole, and of the elements around it only the
// shells with their attributes (transforms and inherited styles).
void Beschneiden(QDomElement e)
{
    for (QDomNode k = e.firstChild(); !k.isNull();) {
        const QDomNode naechster = k.nextSibling();
        const QDomElement kind = k.toElement();
        if (kind.isNull() || !(kind.hasAttribute(Behalten) || kind.hasAttribute(Huelle)))
            e.removeChild(k);
        else if (!kind.hasAttribute(Behalten))
            Beschneiden(kind);
        k = naechster;
    }
}

void MarkenEntfernen(QDomElement e)
{
    e.removeAttribute(Behalten);
    e.removeAttribute(Huelle);
    for (QDomElement k = e.firstChildElement(); !k.isNull(); k = k.nextSiblingElement())
        MarkenEntfernen(k);
}

// The deck reduced to the given elements, each with its card area marked.
// Empty when the deck cannot be read or lacks an element.
QByteArray KompakteQuelle(const Kartendeck& deck, const QStringList& elemente)
{
    const QString pfad = DeckPfad(deck);
    if (pfad.isEmpty())
        return {};
    QDomDocument dokument;
    const QByteArray text = GzipLesen(pfad);
    if (text.isEmpty() || !dokument.setContent(text, false)) {
        Fehler(QStringLiteral("cannot read %1").arg(pfad));
        return {};
    }
    QDomElement wurzel = dokument.documentElement();
    QHash<QString, QDomElement> ids;
    IdsSammeln(wurzel, ids);

    // 1. The elements, every style sheet, and whatever they refer to, transitively.
    QList<QDomElement> offen, behalten;
    for (const QString& element : elemente) {
        if (!ids.contains(element)) {
            Fehler(QStringLiteral("element %1 missing in %2").arg(element, pfad));
            return {};
        }
        offen << ids.value(element);
    }
    StileSammeln(wurzel, offen);
    while (!offen.isEmpty()) {
        QDomElement e = offen.takeLast();
        if (InBehaltenem(e))
            continue;
        e.setAttribute(Behalten, 1);
        behalten << e;
        QStringList ziele;
        VerweiseSammeln(e, ziele);
        for (const QString& ziel : ziele)
            if (ids.contains(ziel) && !InBehaltenem(ids.value(ziel)))
                offen << ids.value(ziel);
    }
    // 2. Their ancestors stay as shells; everything else goes.
    for (const QDomElement& e : std::as_const(behalten))
        for (QDomNode n = e.parentNode(); n.isElement() && n != wurzel; n = n.parentNode())
            n.toElement().setAttribute(Huelle, 1);
    Beschneiden(wurzel);
    MarkenEntfernen(wurzel);

    // 3. The card area of every element, as an invisible rectangle in the
    //    coordinates the renderer gives its bounds in.
    QSvgRenderer kompakt(dokument.toByteArray(-1));
    for (const QString& element : elemente) {
        const QRectF karte = Kartenflaeche(kompakt, element);
        if (karte.isEmpty()) {
            Fehler(QStringLiteral("element %1 of %2 is empty").arg(element, pfad));
            return {};
        }
        QDomElement flaeche = dokument.createElement(QStringLiteral("rect"));
        flaeche.setAttribute(QStringLiteral("id"), FlaechenName(element));
        flaeche.setAttribute(QStringLiteral("x"), QString::number(karte.x(), 'g', 8));
        flaeche.setAttribute(QStringLiteral("y"), QString::number(karte.y(), 'g', 8));
        flaeche.setAttribute(QStringLiteral("width"), QString::number(karte.width(), 'g', 8));
        flaeche.setAttribute(QStringLiteral("height"), QString::number(karte.height(), 'g', 8));
        flaeche.setAttribute(QStringLiteral("style"), QStringLiteral("fill:none;stroke:none"));
        wurzel.appendChild(flaeche);
    }
    return dokument.toByteArray(-1);
}

QStringList AlleKarten()
{
    QStringList elemente;
    for (int k = 1; k <= ANZAHL_KARTEN; ++k)
        elemente << ElementName(k);
    return elemente;
}

// --- The BMP strips --------------------------------------------------------------------

// A bitmap card of XSkat's French deck: blocks of 8 x 8 per pixel average
// down to the cell without the blur of a direct upscale.
QImage PixelkarteZeichnen(QSvgRenderer& deck, const QString& element, QSize groesse)
{
    const QRectF grenzen = deck.boundsOnElement(element);
    if (!deck.elementExists(element) || grenzen.isEmpty())
        return {};
    QImage original(grenzen.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    original.fill(Qt::transparent);
    {
        QPainter maler(&original);
        deck.render(&maler, element, QRectF(QPointF(0, 0), original.size()));
    }
    const QRectF karte = Deckend(original);
    if (karte.isEmpty())
        return {};
    const QImage ausschnitt = original.copy(karte.toRect());
    return ausschnitt.scaled(ausschnitt.size() * 8, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .scaled(groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The 32 faces in card-number order on the table colour; cell k holds card k + 1.
QImage Kartenstreifen(QSvgRenderer& deck, bool pixelbilder)
{
    const QSize zelle(ZELLE_B, ZELLE_H);
    QImage streifen(zelle.width() * SPALTEN, zelle.height() * ZEILEN, QImage::Format_ARGB32_Premultiplied);
    streifen.fill(Tischfarbe);
    QPainter maler(&streifen);
    for (int k = 0; k < ANZAHL_KARTEN; ++k) {
        const QString element = ElementName(k + 1);
        const QImage karte = pixelbilder ? PixelkarteZeichnen(deck, element, zelle)
                                         : Kartenzeichnung::KarteZeichnen(deck, element, zelle);
        if (karte.isNull()) {
            Fehler(QStringLiteral("element %1 missing or empty").arg(element));
            return {};
        }
        maler.drawImage((k % SPALTEN) * zelle.width(), (k / SPALTEN) * zelle.height(), karte);
    }
    return streifen;
}

bool Speichern(const QImage& bild, const QString& pfad, const char* format)
{
    if (bild.isNull() || !bild.save(pfad, format)) {
        Fehler(QStringLiteral("cannot write %1").arg(pfad));
        return false;
    }
    return true;
}

bool QuelleSpeichern(const QByteArray& quelle, const QString& pfad)
{
    if (quelle.isEmpty() || !GzipSchreiben(quelle, pfad)) {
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

// One entry for each deck used, in the order of the faces and then the backs.
bool HerkunftSchreiben(const QString& pfad)
{
    struct Verwendung {
        const Kartendeck* deck;
        QString wozu;
    };
    QList<Verwendung> verwendungen{
        {&XSkatFranzoesisch, QStringLiteral("Französisches Blatt in der Grundgröße des Tisches")},
        {&International, QStringLiteral("Französisches Blatt in jeder anderen Größe")},
        {&XSkatDeutsch, QStringLiteral("Deutsches Blatt")},
    };
    for (int i = 0; i < ANZAHL_RUECKSEITEN; ++i)
        verwendungen.append({&Rueckseiten[i], QStringLiteral("Rückseite %1").arg(i + 1)});

    QJsonArray eintraege;
    for (const Verwendung& v : std::as_const(verwendungen)) {
        const QString datei = DeckPfad(*v.deck);
        if (datei.isEmpty())
            return false;
        const QString ordner = QFileInfo(datei).absolutePath();
        Kartenherkunft::Copyright copyright;
        if (!copyright.Lesen(Kartenherkunft::CopyrightDatei(ordner)))
            Fehler(QStringLiteral("no copyright file for %1").arg(ordner));
        eintraege.append(Kartenherkunft::Eintrag(ordner, GzipLesen(datei), copyright, {v.wozu}));
    }
    if (!QFileInfo(pfad).absoluteDir().mkpath(QStringLiteral(".")) || !Kartenherkunft::Schreiben(eintraege, pfad)) {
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
    parser.setApplicationDescription(QStringLiteral("Makes the card faces and backs of VERO-Tolvarin."));
    parser.addHelpOption();
    const QCommandLineOption bilderOption(QStringLiteral("bilder"), QStringLiteral("Directory for the backs."),
                                          QStringLiteral("verzeichnis"));
    const QCommandLineOption qrcOption(QStringLiteral("qrc"), QStringLiteral("Also write a resource list of them."),
                                       QStringLiteral("datei"));
    const QCommandLineOption herkunftOption(QStringLiteral("herkunft"),
                                            QStringLiteral("Also write the origin of the decks used."),
                                            QStringLiteral("datei"));
    parser.addOption(bilderOption);
    parser.addOption(qrcOption);
    parser.addOption(herkunftOption);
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

    // 1. The vector faces of both decks.
    const QByteArray franzoesisch = KompakteQuelle(International, AlleKarten());
    const QByteArray deutsch = KompakteQuelle(XSkatDeutsch, AlleKarten());
    if (!QuelleSpeichern(franzoesisch, ausgabe.filePath(QStringLiteral("KARTVEROGF.svgz"))) ||
        !QuelleSpeichern(deutsch, ausgabe.filePath(QStringLiteral("KARTVEROGD.svgz"))))
        return 1;

    // 2. The BMP strips: XSkat's French bitmaps, the German deck from its vector faces.
    {
        const QString pfad = DeckPfad(XSkatFranzoesisch);
        QSvgRenderer xskat(pfad);
        if (pfad.isEmpty() || !xskat.isValid()) {
            Fehler(QStringLiteral("cannot read %1").arg(pfad));
            return 1;
        }
        QSvgRenderer vektor(deutsch);
        const QImage f = Kartenstreifen(xskat, true);
        const QImage d = Kartenstreifen(vektor, false);
        if (f.isNull() || d.isNull() ||
            !Speichern(f.convertToFormat(QImage::Format_RGB888), ausgabe.filePath(QStringLiteral("KARTVEROGF.BMP")), "BMP") ||
            !Speichern(d.convertToFormat(QImage::Format_RGB888), ausgabe.filePath(QStringLiteral("KARTVEROGD.BMP")), "BMP"))
            return 1;
    }

    // 3. The eight backs.
    QStringList ressourcen;
    for (int i = 0; i < ANZAHL_RUECKSEITEN; ++i) {
        const QString pfad = bilder.filePath(QStringLiteral("rueckseite%1.svgz").arg(i + 1));
        if (!QuelleSpeichern(KompakteQuelle(Rueckseiten[i], {QStringLiteral("back")}), pfad))
            return 1;
        ressourcen << pfad;
    }

    // 4. Where the decks come from, for the about box.
    if (parser.isSet(herkunftOption)) {
        const QString pfad = parser.value(herkunftOption);
        if (!HerkunftSchreiben(pfad))
            return 1;
        ressourcen << pfad;
    }

    if (parser.isSet(qrcOption) && !RessourcenlisteSchreiben(parser.value(qrcOption), ressourcen))
        return 1;
    return 0;
}
