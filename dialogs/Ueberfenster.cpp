/*
 * Builds the about dialog: a header with icon, name, version and description, the program's
 * licence with a button for its full text, and an HTML list of credits for card decks, fonts and
 * sounds read through the Herkunft metadata readers. While Mitwirkende writes that HTML, it
 * appends each linked licence's title and text to lizenztitel_ and lizenztexte_ and numbers the
 * link "lizenz:N" by its index. LinkGeklickt turns such a number back into that pair and hands it
 * to TextZeigen; any other link goes to the desktop. The constructor calls Mitwirkende before the
 * browser can be clicked, so every number a link carries already has its entry.
 */
#include "Ueberfenster.h"

#include "Herkunft.h"
#include "Programmversion.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The texts of the box.
const char* const TITEL = "Über VERO-Tolvarin";
const char* const PROGRAMMNAME = "VERO-Tolvarin";
const char* const BESCHREIBUNG = "Skat zu zweit gegen den Computer";
const char* const LIZENZ = "GNU General Public License, Version 3 oder später";
const char* const LIZENZ_ERKLAERUNG =
    "VERO-Tolvarin ist freie Software: Du darfst es unter den Bedingungen dieser Lizenz "
    "weitergeben und verändern. Es wird in der Hoffnung verbreitet, dass es nützlich ist, "
    "aber ohne jede Gewährleistung.";
const char* const KARTEN_EINLEITUNG =
    "Alle Karten und Rückseiten zeichnet das Programm aus den Kartendecks des Debian-Pakets "
    "kdegames-card-data-kf5 (KDE-Spiele). Die Angaben stammen aus den Decks selbst und aus der "
    "Copyright-Datei des Pakets.";
const char* const SCHRIFTEN_EINLEITUNG = "Angaben aus den Schriftdateien, mit denen das Programm schreibt.";
const char* const KEINE_ANGABEN = "Keine Angaben gefunden.";
const char* const TEXT_VERSION = "Version %1";
const char* const TEXT_LIZENZ = "<b>Lizenz:</b> %1<br>%2";
const char* const TEXT_LIZENZTEXT = "&Lizenztext …";
const char* const TEXT_MITWIRKENDE = "<b>Mitwirkende und Lizenzen</b>";
const char* const TEXT_SCHLIESSEN = "Schließen";
const char* const VERWEIS_LIZENZTEXT = "Lizenztext";
// The headings and the names of the lines of the credits.
const char* const KARTENBILDER = "Kartenbilder";
const char* const SCHRIFTEN = "Schriften";
const char* const KLAENGE = "Klänge";
const char* const VERWENDET = "Verwendet für";
const char* const URHEBER = "Urheber";
const char* const RECHTE = "Rechte";
const char* const COPYRIGHT = "Copyright";
const char* const LIZENZZEILE = "Lizenz";
const char* const SVG_LIZENZ = "Lizenzangabe der Bilddatei";
const char* const HINWEIS = "Hinweis";
const char* const VERSION = "Version";

// The program's licence, compiled in from the file LICENSE.
const char* const LIZENZDATEI = ":/LICENSE";

// The fonts the table and the dialogs ask for, and where they show.
struct Schrift {
    const char* familie;
    QFont::Weight gewicht;
    const char* wozu;
};
const Schrift Schriften[] = {
    {"DejaVu Sans", QFont::Normal, "Namen, Augen und Statuszeile am Tisch, Texte der Fenster"},
    {"Liberation Sans", QFont::Black, "der Schriftzug „Game over“"},
};

// Escapes for HTML; each metadata value passes through it before it enters the credits markup.
QString H(const QString& text) { return text.toHtmlEscaped(); }

// Names from the metadata without their mail addresses, which only crowd the list.
QString Namen(const QStringList& namen)
{
    // Drops an angle-bracketed token holding an "@" together with the whitespace before it, e.g.
    // "Jo Doe <jo@host>" becomes "Jo Doe". Static, so the pattern is compiled once.
    static const QRegularExpression adresse(QStringLiteral("\\s*<[^<>\\s]+@[^<>\\s]+>"));
    QStringList ohne;
    for (const QString& name : namen)
        ohne << QString(name).remove(adresse);
    return ohne.join(QStringLiteral("; "));
}

// A line "Name: value" of an entry; nothing when the value is empty.
QString Zeile(const char* name, const QString& wert)
{
    // Only the line's name is escaped here; callers escape the value themselves, since some values
    // carry links or line breaks. An empty value yields an empty string, so a missing field leaves
    // no line.
    return wert.isEmpty() ? QString() : QStringLiteral("<br><i>%1:</i> %2").arg(H(QString::fromUtf8(name)), wert);
}

QString Verweis(const QString& url)
{
    // The URL serves as both target and visible text, escaped in both places.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(H(url), H(url));
}

// A font's licence description can be the whole licence: its first paragraph
// names it, the rest is reached through a link.
QString ErsterAbsatz(const QString& text) { return text.section(QStringLiteral("\n\n"), 0, 0).simplified(); }

}  // namespace

// Builds the three sections top to bottom with the button box last; the credits browser is filled
// by Mitwirkende, which also fills the licence lists its links point to.
Ueberfenster::Ueberfenster(const QStringList& kartenherkunft, const QString& klangherkunft, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Ueberfenster"));
    setWindowTitle(QString::fromUtf8(TITEL));

    // 1. Name, version and what the program is.
    auto* symbol = new QLabel(this);
    symbol->setPixmap(QIcon(QStringLiteral(":/bilder/vero-tolvarin.svg")).pixmap(64, 64));
    auto* name = new QLabel(QString::fromUtf8(PROGRAMMNAME), this);
    name->setObjectName(QStringLiteral("labName"));
    QFont gross = name->font();
    // 1.6 times the label's own point size, e.g. 9 pt becomes 14.4 pt.
    gross.setPointSizeF(gross.pointSizeF() * 1.6);
    gross.setBold(true);
    name->setFont(gross);
    auto* version = new QLabel(QString::fromUtf8(TEXT_VERSION).arg(QLatin1String(Programmversion)), this);
    version->setObjectName(QStringLiteral("labVersion"));
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* beschreibung = new QLabel(QString::fromUtf8(BESCHREIBUNG), this);
    auto* kopf = new QVBoxLayout;
    kopf->addWidget(name);
    kopf->addWidget(version);
    kopf->addWidget(beschreibung);
    auto* oben = new QHBoxLayout;
    oben->addWidget(symbol, 0, Qt::AlignTop);
    oben->addSpacing(8);
    oben->addLayout(kopf, 1);

    // 2. The program's licence, with its full text a click away.
    auto* lizenz = new QLabel(
        QString::fromUtf8(TEXT_LIZENZ).arg(QString::fromUtf8(LIZENZ), QString::fromUtf8(LIZENZ_ERKLAERUNG)), this);
    lizenz->setObjectName(QStringLiteral("labLizenz"));
    lizenz->setWordWrap(true);
    auto* lizenztext = new QPushButton(QString::fromUtf8(TEXT_LIZENZTEXT), this);
    lizenztext->setObjectName(QStringLiteral("cmdLizenz"));
    // Without auto-default this button would take Enter once it had focus; Enter stays with the
    // default "Schließen".
    lizenztext->setAutoDefault(false);
    connect(lizenztext, &QPushButton::clicked, this, [this] {
        // The resource is read anew on each click and decoded as UTF-8.
        QFile datei(QString::fromLatin1(LIZENZDATEI));
        datei.open(QIODevice::ReadOnly | QIODevice::Text);
        TextZeigen(QString::fromUtf8(LIZENZ), QString::fromUtf8(datei.readAll()));
    });
    auto* lizenzzeile = new QHBoxLayout;
    lizenzzeile->addWidget(lizenz, 1);
    lizenzzeile->addWidget(lizenztext, 0, Qt::AlignTop);

    // 3. Credits and licences of the pictures, fonts and sounds.
    auto* ueberschrift = new QLabel(QString::fromUtf8(TEXT_MITWIRKENDE), this);
    mitwirkende_ = new QTextBrowser(this);
    mitwirkende_->setObjectName(QStringLiteral("txtMitwirkende"));
    // The browser must not follow links itself: "lizenz:" links are no real pages, and outside
    // links should open in the desktop's browser; LinkGeklickt decides instead.
    mitwirkende_->setOpenLinks(false);
    mitwirkende_->setHtml(Mitwirkende(kartenherkunft, klangherkunft));
    connect(mitwirkende_, &QTextBrowser::anchorClicked, this, &Ueberfenster::LinkGeklickt);

    auto* knoepfe = new QDialogButtonBox(this);
    auto* schliessen = knoepfe->addButton(QString::fromUtf8(TEXT_SCHLIESSEN), QDialogButtonBox::AcceptRole);
    schliessen->setObjectName(QStringLiteral("cmdSchliessen"));
    schliessen->setDefault(true);
    // "Schließen" has the accept role, so it closes the dialog as accepted.
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben);
    layout->addSpacing(6);
    layout->addLayout(lizenzzeile);
    layout->addSpacing(6);
    layout->addWidget(ueberschrift);
    layout->addWidget(mitwirkende_, 1);
    layout->addWidget(knoepfe);
    resize(600, 580);
    // Focus on "Schließen" so Enter and Space close the box at once.
    schliessen->setFocus();
}

QString Ueberfenster::Mitwirkende(const QStringList& kartenherkunft, const QString& klangherkunft)
{
    // Records one licence text for a link. An empty text gives no link and no entry. Otherwise
    // title and text are appended in step, so their lists stay parallel, and the new index becomes
    // the link: the first text recorded yields "lizenz:0".
    auto lizenzVerweis = [this](const QString& titel, const QString& text) {
        if (text.isEmpty())
            return QString();
        lizenztitel_ << titel;
        lizenztexte_ << text;
        return QStringLiteral(" (<a href=\"lizenz:%1\">%2</a>)")
            .arg(lizenztexte_.size() - 1)
            .arg(QString::fromUtf8(VERWEIS_LIZENZTEXT));
    };
    QString html;

    // Card pictures.
    html += QStringLiteral("<h3>%1</h3><p>%2</p>")
                .arg(H(QString::fromUtf8(KARTENBILDER)), H(QString::fromUtf8(KARTEN_EINLEITUNG)));
    // An empty list from the reader gives one "Keine Angaben gefunden." paragraph under the
    // heading.
    const QList<Deckherkunft> decks = DeckherkunftLesen(kartenherkunft);
    if (decks.isEmpty())
        html += QStringLiteral("<p>%1</p>").arg(H(QString::fromUtf8(KEINE_ANGABEN)));
    for (const Deckherkunft& d : decks) {
        html += QStringLiteral("<p><b>%1</b>").arg(H(d.name));
        html += Zeile(VERWENDET, H(d.verwendung.join(QStringLiteral("; "))));
        html += Zeile(URHEBER, H(Namen(d.urheber)));
        html += Zeile(RECHTE, H(d.rechte));
        html += Zeile(COPYRIGHT, H(Namen(d.copyright)));
        // The licence line appears only when the deck names a licence; its link only when the deck
        // also carries the text. The window title then reads "deck name: licence name".
        if (!d.lizenz.isEmpty())
            html += Zeile(LIZENZZEILE,
                          H(LizenzName(d.lizenz)) + lizenzVerweis(QStringLiteral("%1: %2").arg(d.name, LizenzName(d.lizenz)),
                                                                  d.lizenztext));
        if (!d.svgLizenz.isEmpty())
            html += Zeile(SVG_LIZENZ, Verweis(d.svgLizenz));
        html += Zeile(HINWEIS, H(d.hinweis));
        html += QStringLiteral("</p>");
    }

    // Fonts.
    html += QStringLiteral("<h3>%1</h3><p>%2</p>")
                .arg(H(QString::fromUtf8(SCHRIFTEN)), H(QString::fromUtf8(SCHRIFTEN_EINLEITUNG)));
    for (const Schrift& s : Schriften) {
        // The font is asked for by family and weight, so the heavy "Liberation Sans" entry looks
        // up that face rather than the regular one.
        QFont schrift{QString::fromLatin1(s.familie)};
        schrift.setWeight(s.gewicht);
        const Schriftherkunft h = SchriftherkunftLesen(schrift);
        // The style follows the family only when there is one, e.g. "Liberation Sans Black".
        html += QStringLiteral("<p><b>%1</b>").arg(H(h.stil.isEmpty() ? h.familie : h.familie + u' ' + h.stil));
        html += Zeile(VERWENDET, H(QString::fromUtf8(s.wozu)));
        // For an unfound font the paragraph closes with "Keine Angaben gefunden." and the
        // remaining lines are skipped.
        if (!h.gefunden) {
            html += QStringLiteral("<br>%1</p>").arg(H(QString::fromUtf8(KEINE_ANGABEN)));
            continue;
        }
        // The name table says "Version 2.37".
        html += Zeile(VERSION, H(QString(h.version).remove(QStringLiteral("Version ")).trimmed()));
        // Escaping first and turning newlines into <br> afterwards keeps those tags from being
        // escaped.
        html += Zeile(COPYRIGHT, H(h.copyright).replace(u'\n', QStringLiteral("<br>")));
        const QString erster = ErsterAbsatz(h.lizenz);
        // The first paragraph is shown; a link to the whole text is added only when the text holds
        // more than that paragraph, compared after collapsing whitespace on both sides.
        html += Zeile(LIZENZZEILE,
                      H(erster) + (erster == h.lizenz.simplified() ? QString() : lizenzVerweis(h.familie, h.lizenz)));
        if (!h.lizenzUrl.isEmpty())
            html += QStringLiteral("<br>") + Verweis(h.lizenzUrl);
        html += QStringLiteral("</p>");
    }

    // Sounds.
    html += QStringLiteral("<h3>%1</h3><p>").arg(H(QString::fromUtf8(KLAENGE)));
    QStringList zeilen;
    for (const auto& [name, wert] : KlangherkunftLesen(klangherkunft))
        zeilen << QStringLiteral("<i>%1:</i> %2").arg(H(name), H(wert));
    // Without any sound entries the paragraph says "Keine Angaben gefunden." instead.
    html += zeilen.isEmpty() ? H(QString::fromUtf8(KEINE_ANGABEN)) : zeilen.join(QStringLiteral("<br>"));
    html += QStringLiteral("</p>");
    return html;
}

void Ueberfenster::LinkGeklickt(const QUrl& ziel)
{
    // The path of a "lizenz:" link is the index; toInt gives 0 for a non-number, and the range
    // check drops any number with no recorded text.
    if (ziel.scheme() == QLatin1String("lizenz")) {
        const int nummer = ziel.path().toInt();
        if (nummer >= 0 && nummer < lizenztexte_.size())
            TextZeigen(lizenztitel_[nummer], lizenztexte_[nummer]);
        return;
    }
    // Every other scheme, such as the licence URLs of decks and fonts, goes to the desktop's
    // handler.
    QDesktopServices::openUrl(ziel);
}

void Ueberfenster::TextZeigen(const QString& titel, const QString& text)
{
    // A stack dialog run modally: it and the widgets it parents are destroyed when exec returns.
    QDialog fenster(this);
    fenster.setObjectName(QStringLiteral("Lizenztext"));
    fenster.setWindowTitle(titel);
    auto* anzeige = new QPlainTextEdit(text, &fenster);
    anzeige->setObjectName(QStringLiteral("txtLizenz"));
    anzeige->setReadOnly(true);
    anzeige->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* knoepfe = new QDialogButtonBox(&fenster);
    knoepfe->addButton(QString::fromUtf8(TEXT_SCHLIESSEN), QDialogButtonBox::AcceptRole)->setDefault(true);
    connect(knoepfe, &QDialogButtonBox::accepted, &fenster, &QDialog::accept);
    auto* layout = new QVBoxLayout(&fenster);
    layout->addWidget(anzeige);
    layout->addWidget(knoepfe);
    // Wide enough for the 80 columns of a licence file.
    fenster.resize(anzeige->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 84 + 60, 560);
    fenster.exec();
}
