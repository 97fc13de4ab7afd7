// vero-kartendecks: makes the further card decks of the game at build time.
//
//   vero-kartendecks [--quelle CARDDECKS] FRANZOESISCH.svgz DEUTSCH.svgz AUSGABE
//
// Writes into AUSGABE (see services/Kartendecks.h):
//   vierfarbig.svgz   the French vector faces in tournament colours, for players
//                     who mix up the suits: Pik's black turns green, Karo's red
//                     orange; Kreuz and Herz stay as they are
//   <id>.svgz         every deck of Debian's kdegames-card-data that holds all
//                     32 cards of a Skat deck, with each card's area marked
//   <id>.png          a preview of each deck, also KARTVEROGF.png and
//                     KARTVEROGD.png for the two decks of the face files
//   Kartendecks.txt   the list of the further decks, the four-colour deck first
//   Kartenherkunft.json  name, authors and licence of the decks the list offers
//                     (see tools/Kartenherkunft.h)
// CARDDECKS is the directory of the SVG decks (by default the installed one).
#include "../Gzip.h"
#include "../Kartenherkunft.h"
#include "Kartendecks.h"
#include "Kartenzeichnung.h"

#include <QCollator>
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


#include <algorithm>
#include <cstdio>

namespace {

using Kartenzeichnung::ElementName;
using Kartenzeichnung::FlaechenName;

constexpr int ANZAHL_KARTEN = 32;

// The caption of the four-colour deck in the chooser.
const char* const NAME_VIERFARBIG = "Vierfarbig";

// The tournament colours: a clear green for Pik, orange for Karo.
const QString PikGruen = QStringLiteral("#00a040");
const QString KaroOrange = QStringLiteral("#ff8c00");

// Decks the game already draws its two decks from: XSkat's French and German
// decks make the face files, the international pattern the French vector faces.
const QStringList SchonVerwendet{QStringLiteral("svg-xskat-french"), QStringLiteral("svg-xskat-german"),
                                 QStringLiteral("svg-tigullio-international")};

void Fehler(const QString& text) { std::fprintf(stderr, "vero-kartendecks: %s\n", qPrintable(text)); }

bool Packen(const QByteArray& text, const QString& pfad)
{
    if (GzipSchreiben(text, pfad))
        return true;
    Fehler(QStringLiteral("cannot write %1").arg(pfad));
    return false;
}

// The card inside an element, in the coordinates of boundsOnElement: the box
// of its mostly opaque pixels, drawn fine enough to place the card's edges.
// Without the shadow or margin some decks draw around their cards.
QRectF Kartenflaeche(QSvgRenderer& deck, const QString& element)
{
    const QRectF grenzen = deck.boundsOnElement(element);
    if (!deck.elementExists(element) || grenzen.width() <= 0 || grenzen.height() <= 0)
        return {};
    const QSize probe(400, qMax(1, qRound(400 * grenzen.height() / grenzen.width())));
    QImage bild(probe, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    {
        QPainter maler(&bild);
        deck.render(&maler, element, QRectF(QPointF(0, 0), probe));
    }
    int links = probe.width(), rechts = -1, oben = probe.height(), unten = -1;
    for (int y = 0; y < probe.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < probe.width(); ++x)
            if (qAlpha(zeile[x]) >= 128) {
                links = qMin(links, x);
                rechts = qMax(rechts, x);
                oben = qMin(oben, y);
                unten = qMax(unten, y);
            }
    }
    if (rechts < 0)
        return {};
    const qreal fx = grenzen.width() / probe.width();
    const qreal fy = grenzen.height() / probe.height();
    return QRectF(grenzen.x() + links * fx, grenzen.y() + oben * fy, (rechts - links + 1) * fx,
                  (unten - oben + 1) * fy);
}

// The deck with an invisible rectangle around each of the 32 cards, placed
// before the closing tag of the document; empty when a card is missing or is
// no card (nothing drawn, or not upright like a playing card).
QByteArray MitKartenflaechen(const QByteArray& text, const QString& name)
{
    QSvgRenderer deck(text);
    if (!deck.isValid()) {
        Fehler(QStringLiteral("%1: not readable").arg(name));
        return {};
    }
    // The last closing tag is the document's, with the prefix it may carry.
    // The text is kept as bytes, whatever its encoding.
    qsizetype stelle = text.lastIndexOf("</");
    QByteArray praefix;
    for (; stelle >= 0; stelle = stelle > 0 ? text.lastIndexOf("</", stelle - 1) : -1) {
        const qsizetype ende = text.indexOf('>', stelle);
        const QByteArray tag = text.mid(stelle + 2, ende - stelle - 2).trimmed();
        if (ende > 0 && (tag == "svg" || tag.endsWith(":svg"))) {
            praefix = tag.chopped(3);
            break;
        }
    }
    if (stelle < 0) {
        Fehler(QStringLiteral("%1: no closing tag").arg(name));
        return {};
    }
    QString flaechen;
    for (int k = 1; k <= ANZAHL_KARTEN; ++k) {
        const QString element = ElementName(k);
        const QRectF karte = Kartenflaeche(deck, element);
        const qreal hochformat = karte.isEmpty() ? 0 : karte.height() / karte.width();
        if (hochformat < 1.2 || hochformat > 1.8) {
            Fehler(QStringLiteral("%1: no card %2, left out").arg(name, element));
            return {};
        }
        flaechen += QStringLiteral("<%1rect id=\"%2\" x=\"%3\" y=\"%4\" width=\"%5\" height=\"%6\" "
                                   "style=\"fill:none;stroke:none\"/>")
                        .arg(QString::fromLatin1(praefix), FlaechenName(element), QString::number(karte.x(), 'g', 8),
                             QString::number(karte.y(), 'g', 8), QString::number(karte.width(), 'g', 8),
                             QString::number(karte.height(), 'g', 8));
    }
    QByteArray ergebnis = text;
    ergebnis.insert(stelle, flaechen.toLatin1());
    return ergebnis;
}

// --- The four-colour deck ---------------------------------------------------------

void IdsSammeln(const QDomElement& e, QHash<QString, QDomElement>& ids)
{
    if (e.hasAttribute(QStringLiteral("id")))
        ids.insert(e.attribute(QStringLiteral("id")), e);
    for (QDomElement k = e.firstChildElement(); !k.isNull(); k = k.nextSiblingElement())
        IdsSammeln(k, ids);
}

// Replaces a colour in the fills and strokes of an element and its children;
// counts the replacements.
int Umfaerben(QDomElement e, const QRegularExpression& alt, const QString& neu)
{
    int anzahl = 0;
    const QString stil = e.attribute(QStringLiteral("style"));
    QString neuerStil = stil;
    neuerStil.replace(alt, QStringLiteral("\\1:") + neu);
    if (neuerStil != stil) {
        e.setAttribute(QStringLiteral("style"), neuerStil);
        ++anzahl;
    }
    for (const QString& attribut : {QStringLiteral("fill"), QStringLiteral("stroke")}) {
        const QString wert = attribut + u':' + e.attribute(attribut);
        if (e.hasAttribute(attribut) && alt.match(wert).hasMatch()) {
            e.setAttribute(attribut, neu);
            ++anzahl;
        }
    }
    for (QDomElement k = e.firstChildElement(); !k.isNull(); k = k.nextSiblingElement())
        anzahl += Umfaerben(k, alt, neu);
    return anzahl;
}

// The French vector faces in tournament colours. Every pip, corner and court
// frame of a suit draws the suit's symbol (the element named like the suit),
// so recolouring the symbol recolours them all; the indices are shared by
// the suits and take their colour from the card, which sets it here. The
// court figures keep their own colours.
QByteArray Vierfarbig(const QByteArray& franzoesisch)
{
    QDomDocument dokument;
    if (!dokument.setContent(franzoesisch, false)) {
        Fehler(QStringLiteral("French vector faces not readable"));
        return {};
    }
    QHash<QString, QDomElement> ids;
    IdsSammeln(dokument.documentElement(), ids);

    struct Umfaerbung {
        const char* farbe;  // the suit in the element names
        QRegularExpression alt;
        QString neu;
    };
    const Umfaerbung umfaerbungen[] = {
        {"spade", QRegularExpression(QStringLiteral(R"((fill|stroke)\s*:\s*(black|#000000|#000)\b)"),
                                     QRegularExpression::CaseInsensitiveOption),
         PikGruen},
        {"diamond", QRegularExpression(QStringLiteral(R"((fill|stroke)\s*:\s*(red|#ff0000|#f00)\b)"),
                                       QRegularExpression::CaseInsensitiveOption),
         KaroOrange},
    };
    for (const Umfaerbung& u : umfaerbungen) {
        const QString farbe = QString::fromLatin1(u.farbe);
        // 1. The suit's symbol.
        if (!ids.contains(farbe) || Umfaerben(ids.value(farbe), u.alt, u.neu) == 0) {
            Fehler(QStringLiteral("no symbol %1 of the suit's colour in the French faces").arg(farbe));
            return {};
        }
        // 2. The indices of the suit's cards: set on each card's use of them.
        int indizes = 0;
        for (int k = 1; k <= ANZAHL_KARTEN; ++k) {
            const QString element = ElementName(k);
            if (!element.endsWith(u'_' + farbe))
                continue;
            for (QDomElement use = ids.value(element).firstChildElement(QStringLiteral("use")); !use.isNull();
                 use = use.nextSiblingElement(QStringLiteral("use"))) {
                const QString ziel = use.attribute(QStringLiteral("xlink:href"), use.attribute(QStringLiteral("href")));
                if (!ziel.startsWith(QStringLiteral("#ii-")))
                    continue;
                QString stil = use.attribute(QStringLiteral("style"));
                stil.remove(QRegularExpression(QStringLiteral(R"(fill\s*:[^;]*;?)")));
                use.setAttribute(QStringLiteral("style"), QStringLiteral("fill:") + u.neu +
                                                              (stil.isEmpty() ? QString() : u';' + stil));
                ++indizes;
            }
        }
        if (indizes < 8) {
            Fehler(QStringLiteral("indices of %1 not found in the French faces").arg(farbe));
            return {};
        }
    }
    return dokument.toByteArray(-1);
}

// --- Previews -------------------------------------------------------------------------

// One card of each suit side by side, at twice the size of the chooser's picture.
bool VorschauSchreiben(const QByteArray& quelle, const QString& pfad)
{
    QSvgRenderer deck(quelle);
    const int f = Kartendecks::VorschauFaktor;
    QImage bild(Kartendecks::Vorschaugroesse() * f, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    int x = 0;
    for (int karte : Kartendecks::Vorschaukarten) {
        const QImage gesicht = Kartenzeichnung::KarteZeichnen(deck, ElementName(karte), Kartendecks::VorschauKarte * f);
        if (gesicht.isNull()) {
            Fehler(QStringLiteral("no preview for %1").arg(pfad));
            return false;
        }
        maler.drawImage(x, 0, gesicht);
        x += Kartendecks::VorschauVersatz * f;
    }
    maler.end();
    if (!bild.save(pfad, "PNG")) {
        Fehler(QStringLiteral("cannot write %1").arg(pfad));
        return false;
    }
    return true;
}

// --- The decks of kdegames-card-data ---------------------------------------------------

struct Deck {
    QString kennung;
    QString name;
    QByteArray quelle;
    QString ordner;  // the folder of the deck it was made from, for its origin
};

QString DeckName(const QDir& ordner)
{
    // The German name of the deck's description, else its name.
    QFile beschreibung(ordner.filePath(QStringLiteral("index.desktop")));
    QString name, deutsch;
    if (beschreibung.open(QIODevice::ReadOnly | QIODevice::Text))
        while (!beschreibung.atEnd()) {
            const QString zeile = QString::fromUtf8(beschreibung.readLine()).trimmed();
            if (zeile.startsWith(QStringLiteral("Name[de]=")))
                deutsch = zeile.section(u'=', 1).trimmed();
            else if (zeile.startsWith(QStringLiteral("Name=")))
                name = zeile.section(u'=', 1).trimmed();
        }
    if (!deutsch.isEmpty())
        return deutsch;
    return name.isEmpty() ? ordner.dirName().mid(4) : name;
}

QList<Deck> WeitereDecks(const QString& kartendecks)
{
    QList<Deck> decks;
    const QDir quelle(kartendecks);
    for (const QString& unterordner : quelle.entryList({QStringLiteral("svg-*")}, QDir::Dirs, QDir::Name)) {
        if (SchonVerwendet.contains(unterordner))
            continue;
        const QDir ordner(quelle.filePath(unterordner));
        const QStringList dateien = ordner.entryList({QStringLiteral("*.svgz"), QStringLiteral("*.svg")}, QDir::Files);
        Deck deck;
        deck.kennung = unterordner.mid(4).toLower();
        if (dateien.isEmpty() || !Kartendecks::GueltigeKennung(deck.kennung))
            continue;
        deck.name = DeckName(ordner);
        deck.ordner = ordner.absolutePath();
        deck.quelle = MitKartenflaechen(GzipLesen(ordner.filePath(dateien.constFirst())), unterordner);
        if (!deck.quelle.isEmpty())
            decks << deck;
    }
    // By name, as a German reader looks them up.
    QCollator sortierung{QLocale(QLocale::German)};
    sortierung.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(decks.begin(), decks.end(),
                     [&](const Deck& a, const Deck& b) { return sortierung.compare(a.name, b.name) < 0; });
    return decks;
}

// Name, authors and licence of each deck offered.
bool HerkunftSchreiben(const QList<Deck>& decks, const QString& pfad)
{
    QJsonArray eintraege;
    for (const Deck& deck : decks) {
        const bool vierfarbig = deck.kennung == QLatin1String(Kartendecks::Vierfarbig);
        const QDir quelle(deck.ordner);
        const QString datei = quelle.entryList({QStringLiteral("*.svgz"), QStringLiteral("*.svg")}, QDir::Files).value(0);
        if (datei.isEmpty())
            continue;
        Kartenherkunft::Copyright copyright;
        copyright.Lesen(Kartenherkunft::CopyrightDatei(deck.ordner));
        const QString wozu = vierfarbig ? QStringLiteral("Kartensatz „%1“, umgefärbt").arg(deck.name)
                                        : QStringLiteral("Kartensatz „%1“").arg(deck.name);
        eintraege.append(Kartenherkunft::Eintrag(deck.ordner, GzipLesen(quelle.filePath(datei)), copyright, {wozu}));
    }
    if (!Kartenherkunft::Schreiben(eintraege, pfad)) {
        Fehler(QStringLiteral("cannot write %1").arg(pfad));
        return false;
    }
    return true;
}

QString StandardQuelle()
{
    QString pfad = QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("carddecks"),
                                          QStandardPaths::LocateDirectory);
    // XDG_DATA_DIRS may be set without the system directory, e.g. in a desktop session.
    return pfad.isEmpty() ? QStringLiteral("/usr/share/carddecks") : pfad;
}

}  // namespace

int main(int argc, char* argv[])
{
    // A build step never shows a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Makes the further card decks of VERO-Tolvarin."));
    parser.addHelpOption();
    const QCommandLineOption quelleOption(QStringLiteral("quelle"),
                                          QStringLiteral("Directory of the SVG card decks (default: installed)."),
                                          QStringLiteral("verzeichnis"));
    parser.addOption(quelleOption);
    parser.addPositionalArgument(QStringLiteral("franzoesisch"), QStringLiteral("French vector faces."));
    parser.addPositionalArgument(QStringLiteral("deutsch"), QStringLiteral("German vector faces."));
    parser.addPositionalArgument(QStringLiteral("ausgabe"), QStringLiteral("Directory for the decks."));
    parser.process(app);
    const QStringList argumente = parser.positionalArguments();
    if (argumente.size() != 3)
        parser.showHelp(2);

    QDir ausgabe(argumente[2]);
    if (!ausgabe.mkpath(QStringLiteral("."))) {
        Fehler(QStringLiteral("cannot create %1").arg(ausgabe.path()));
        return 1;
    }
    // A deck that is gone from the card data must not stay behind from an earlier run.
    for (const QString& alt : ausgabe.entryList({QStringLiteral("*.svgz"), QStringLiteral("*.png"),
                                                QString::fromLatin1(Kartendecks::Liste),
                                                QString::fromLatin1(Kartenherkunft::Datei)},
                                               QDir::Files))
        ausgabe.remove(alt);

    // 1. Previews of the two decks of the face files.
    const QByteArray franzoesisch = GzipLesen(argumente[0]);
    const QByteArray deutsch = GzipLesen(argumente[1]);
    if (franzoesisch.isEmpty() || deutsch.isEmpty()) {
        Fehler(QStringLiteral("cannot read the vector faces %1, %2").arg(argumente[0], argumente[1]));
        return 1;
    }
    if (!VorschauSchreiben(franzoesisch, ausgabe.filePath(QStringLiteral("KARTVEROGF.png"))) ||
        !VorschauSchreiben(deutsch, ausgabe.filePath(QStringLiteral("KARTVEROGD.png"))))
        return 1;

    // 2. The four-colour deck, whose faces are the French vector faces, that is
    //    Tigullio International's; then the decks of the card data.
    const QString kartendecks = parser.isSet(quelleOption) ? parser.value(quelleOption) : StandardQuelle();
    QList<Deck> decks{{QString::fromLatin1(Kartendecks::Vierfarbig), QString::fromUtf8(NAME_VIERFARBIG),
                       Vierfarbig(franzoesisch), QDir(kartendecks).filePath(QStringLiteral("svg-tigullio-international"))}};
    if (decks.constFirst().quelle.isEmpty())
        return 1;
    decks << WeitereDecks(kartendecks);

    // 3. Each deck's faces and preview, and last the list, which the build waits for.
    QByteArray liste;
    for (const Deck& deck : std::as_const(decks)) {
        if (!Packen(deck.quelle, ausgabe.filePath(deck.kennung + QStringLiteral(".svgz"))) ||
            !VorschauSchreiben(deck.quelle, ausgabe.filePath(deck.kennung + QStringLiteral(".png"))))
            return 1;
        liste += deck.kennung.toUtf8() + '\t' + deck.name.toUtf8() + '\n';
    }
    if (!HerkunftSchreiben(decks, ausgabe.filePath(QString::fromLatin1(Kartenherkunft::Datei))))
        return 1;
    QSaveFile datei(ausgabe.filePath(QString::fromLatin1(Kartendecks::Liste)));
    if (!datei.open(QIODevice::WriteOnly) || datei.write(liste) != liste.size() || !datei.commit()) {
        Fehler(QStringLiteral("cannot write %1").arg(datei.fileName()));
        return 1;
    }
    return 0;
}
