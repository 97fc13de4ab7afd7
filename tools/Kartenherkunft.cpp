#include "Kartenherkunft.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>
#include <QXmlStreamReader>

namespace Kartenherkunft {

namespace {

// A "Files:" pattern of the copyright format: * stands for any run of
// characters, slashes included, ? for one character.
bool PasstMuster(const QString& muster, const QString& pfad)
{
    QString ausdruck;
    for (const QChar c : muster) {
        if (c == u'*')
            ausdruck += QStringLiteral(".*");
        else if (c == u'?')
            ausdruck += u'.';
        else
            ausdruck += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(ausdruck)).match(pfad).hasMatch();
}

// The fields of one paragraph: name (lower case) to its lines, the first line
// being the text after the colon. A line " ." stands for an empty line.
using Felder = QList<std::pair<QString, QStringList>>;

// Blank or whitespace-only lines end a paragraph. A line that starts with whitespace continues the
// last field, and any other line with a colon after its first character starts a new field. All
// other lines are dropped: continuations before any field, and lines without a colon or starting
// with one. Example: "License: GPL-2+", " text", " .", " more" gives {"license", ["GPL-2+",
// "text", "", "more"]}.
QList<Felder> Absaetze(const QString& text)
{
    QList<Felder> absaetze;
    Felder aktuell;
    for (const QString& zeile : text.split(u'\n')) {
        if (zeile.trimmed().isEmpty()) {
            if (!aktuell.isEmpty())
                absaetze << aktuell;
            aktuell.clear();
        } else if (zeile.front().isSpace()) {
            if (!aktuell.isEmpty())
                aktuell.last().second << (zeile.trimmed() == u'.' ? QString() : zeile.trimmed());
        } else if (const qsizetype doppelpunkt = zeile.indexOf(u':'); doppelpunkt > 0) {
            aktuell.append({zeile.left(doppelpunkt).trimmed().toLower(), {zeile.mid(doppelpunkt + 1).trimmed()}});
        }
    }
    // Keeps the last paragraph when the text does not end in a blank line.
    if (!aktuell.isEmpty())
        absaetze << aktuell;
    return absaetze;
}

// Returns the first field of that name. The name must be given in lower case, because Absaetze
// lowers field names. A missing field gives an empty list.
QStringList Feld(const Felder& felder, const char* name)
{
    for (const auto& [n, zeilen] : felder)
        if (n == QLatin1String(name))
            return zeilen;
    return {};
}

// The lines of a field as a text: a continuation starts a new line.
QString Text(const QStringList& zeilen) { return zeilen.join(u'\n').trimmed(); }

// The lines of a field, without empty ones and without repeats.
QStringList Liste(const QStringList& zeilen)
{
    QStringList liste;
    for (const QString& zeile : zeilen)
        if (!zeile.isEmpty() && !liste.contains(zeile))
            liste << zeile;
    return liste;
}

// The values of index.desktop's main group.
QHash<QString, QString> Beschreibung(const QString& deckordner)
{
    // Group headers such as "[Desktop Entry]" have no '=' and are skipped, so keys of every group
    // land in one hash, and a later duplicate key replaces the earlier one. A missing file gives
    // an empty hash.
    QHash<QString, QString> werte;
    QFile datei(QDir(deckordner).filePath(QStringLiteral("index.desktop")));
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return werte;
    while (!datei.atEnd()) {
        const QString zeile = QString::fromUtf8(datei.readLine()).trimmed();
        const qsizetype gleich = zeile.indexOf(u'=');
        if (gleich > 0 && !zeile.startsWith(u'#'))
            werte.insert(zeile.left(gleich).trimmed(), zeile.mid(gleich + 1).trimmed());
    }
    return werte;
}

// Creator, rights and licence from the RDF metadata of an SVG document.
struct Svgangaben {
    QStringList urheber;
    QString rechte;
    QString lizenz;
};

Svgangaben SvgMetadaten(const QByteArray& svg)
{
    Svgangaben angaben;
    QXmlStreamReader leser(svg);
    int tiefe = 0;  // inside <metadata> when > 0
    // Only creator, rights and license elements inside metadata count, and parsing stops at the
    // close of the outermost metadata element. name() is the local name, so namespace prefixes do
    // not matter. On malformed XML atEnd turns true, and whatever was collected so far is
    // returned.
    while (!leser.atEnd()) {
        leser.readNext();
        if (leser.isEndElement() && leser.name() == QLatin1String("metadata") && --tiefe == 0)
            break;
        if (!leser.isStartElement())
            continue;
        if (leser.name() == QLatin1String("metadata")) {
            ++tiefe;
            continue;
        }
        if (tiefe == 0)
            continue;
        // A creator or rights holder may be written plainly or as an agent with a title.
        if (leser.name() == QLatin1String("creator")) {
            // IncludeChildElements also gathers the text of a nested agent's title. Several
            // creators accumulate, while a later rights element replaces an earlier one.
            const QString text = leser.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
            if (!text.isEmpty())
                angaben.urheber << text;
        } else if (leser.name() == QLatin1String("rights")) {
            angaben.rechte = leser.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        } else if (leser.name() == QLatin1String("license")) {
            for (const QXmlStreamAttribute& a : leser.attributes())
                if (a.name() == QLatin1String("resource"))
                    angaben.lizenz = a.value().toString();
        }
    }
    return angaben;
}

QJsonArray Json(const QStringList& liste) { return QJsonArray::fromStringList(liste); }

}  // namespace

bool Copyright::Lesen(const QString& pfad)
{
    // Both lists are cleared first, so after a failed read Fuer finds nothing and Lizenztext
    // returns empty.
    absaetze_.clear();
    lizenzen_.clear();
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    for (const Felder& felder : Absaetze(QString::fromUtf8(datei.readAll()))) {
        Absatz absatz;
        const QStringList lizenz = Feld(felder, "license");
        absatz.lizenz = lizenz.value(0);
        // For a bare "License: GPL-2+" the text stays empty and is looked up by short name later.
        absatz.lizenztext = Text(lizenz.mid(1));
        absatz.kommentar = Text(Feld(felder, "comment"));
        const QStringList dateien = Feld(felder, "files");
        for (const QString& zeile : dateien)
            absatz.dateien << zeile.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        absatz.copyright = Liste(Feld(felder, "copyright"));
        // A paragraph with a Format field, such as the header, never counts as a licence
        // paragraph, even if it has a License field.
        if (!absatz.dateien.isEmpty())
            absaetze_ << absatz;
        else if (!absatz.lizenz.isEmpty() && Feld(felder, "format").isEmpty())
            lizenzen_ << absatz;
    }
    return true;
}

const Absatz* Copyright::Fuer(const QString& pfad) const
{
    const Absatz* gefunden = nullptr;
    for (const Absatz& absatz : absaetze_)
        for (const QString& muster : absatz.dateien)
            if (PasstMuster(muster, pfad))
                gefunden = &absatz;
    return gefunden;
}

// The short name is compared exactly, case included; an empty result means no paragraph carries
// text for it.
QString Copyright::Lizenztext(const QString& lizenz) const
{
    for (const Absatz& absatz : lizenzen_)
        if (absatz.lizenz == lizenz && !absatz.lizenztext.isEmpty())
            return absatz.lizenztext;
    for (const Absatz& absatz : absaetze_)
        if (absatz.lizenz == lizenz && !absatz.lizenztext.isEmpty())
            return absatz.lizenztext;
    return {};
}

QString CopyrightDatei(const QString& deckordner)
{
    // carddecks/ lies in share/, the package's documentation in share/doc/.
    return QDir::cleanPath(QDir(deckordner).absoluteFilePath(
        QStringLiteral("../../doc/kdegames-card-data-kf5/copyright")));
}

QJsonObject Eintrag(const QString& deckordner, const QByteArray& svg, const Copyright& copyright,
                    const QStringList& verwendung)
{
    const QString ordner = QFileInfo(deckordner).fileName();
    const QHash<QString, QString> beschreibung = Beschreibung(deckordner);
    const Svgangaben angaben = SvgMetadaten(svg);

    QJsonObject eintrag;
    eintrag[QStringLiteral("ordner")] = ordner;
    // Falls back to the folder name without its first four characters, e.g. "svg-penguins" gives
    // "penguins".
    const QString name = beschreibung.value(QStringLiteral("Name[de]"), beschreibung.value(QStringLiteral("Name")));
    eintrag[QStringLiteral("name")] = name.isEmpty() ? ordner.mid(4) : name;
    eintrag[QStringLiteral("verwendung")] = Json(verwendung);

    QStringList urheber;
    if (const QString autor = beschreibung.value(QStringLiteral("Author")); !autor.isEmpty()) {
        const QString post = beschreibung.value(QStringLiteral("AuthorEmail"));
        urheber << (post.isEmpty() ? autor : QStringLiteral("%1 <%2>").arg(autor, post));
    }
    // SVG creators are added only if not already equal to an entry, so an author written with a
    // mail part and the same name without it both appear.
    for (const QString& u : angaben.urheber)
        if (!urheber.contains(u))
            urheber << u;
    eintrag[QStringLiteral("urheber")] = Json(urheber);
    eintrag[QStringLiteral("rechte")] = angaben.rechte;
    eintrag[QStringLiteral("svgLizenz")] = angaben.lizenz;

    // The copyright file names the deck by the path of its SVG within the package.
    QString svgDatei = beschreibung.value(QStringLiteral("SVG"));
    if (svgDatei.isEmpty())
        svgDatei = QDir(deckordner).entryList({QStringLiteral("*.svgz"), QStringLiteral("*.svg")}, QDir::Files).value(0);
    const Absatz* absatz = copyright.Fuer(QStringLiteral("carddecks/%1/%2").arg(ordner, svgDatei));
    if (absatz) {
        eintrag[QStringLiteral("copyright")] = Json(absatz->copyright);
        eintrag[QStringLiteral("lizenz")] = absatz->lizenz;
        eintrag[QStringLiteral("lizenztext")] =
            absatz->lizenztext.isEmpty() ? copyright.Lizenztext(absatz->lizenz) : absatz->lizenztext;
        eintrag[QStringLiteral("hinweis")] = absatz->kommentar;
    }
    return eintrag;
}

bool Schreiben(const QJsonArray& eintraege, const QString& pfad)
{
    QSaveFile datei(pfad);
    const QByteArray text = QJsonDocument(eintraege).toJson(QJsonDocument::Indented);
    // If open or write fails, commit is never called and the existing file at pfad stays as it
    // was.
    return datei.open(QIODevice::WriteOnly) && datei.write(text) == text.size() && datei.commit();
}

}  // namespace Kartenherkunft
