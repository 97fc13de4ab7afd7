#include "Kartendecks.h"
#include "Kartenzeichnung.h"

#include <QtTest>

#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>

// Runs vero-kartendecks over a directory of made-up SVG decks and checks
// which of them it offers: only decks that hold the 32 cards of a Skat deck
// as playing cards, by their German names, each with its card area marked.
class KartendecksTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void angeboten_data();
    void angeboten();
    void reihenfolge();
    void kartenflaecheOhneSchatten();
    void altesEntfernt();

private:
    QTemporaryDir quelle_, ausgabe_;
    QStringList liste_;  // the lines of the list the tool wrote
};

namespace {

enum class Form { Ganz, OhneKarte, Quer, Leer };

// A deck of plain cards 60 x 90, each with a faint shadow beside it that is
// no part of the card.
QByteArray Deck(Form form, const QString& fehlt = QString())
{
    QByteArray svg = R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="1000" viewBox="0 0 1000 1000">)";
    for (int k = 1; k <= 32; ++k) {
        const QString element = Kartenzeichnung::ElementName(k);
        if (element == fehlt && form == Form::OhneKarte)
            continue;
        const int b = form == Form::Quer ? 90 : 60, h = form == Form::Quer ? 60 : 90;
        const int x = ((k - 1) % 8) * 110, y = ((k - 1) / 8) * 110;
        if (form == Form::Leer && element == fehlt) {
            svg += QStringLiteral("<g id=\"%1\"/>").arg(element).toUtf8();
            continue;
        }
        svg += QStringLiteral("<g id=\"%1\" transform=\"translate(%2,%3)\">"
                              "<rect x=\"5\" y=\"5\" width=\"%4\" height=\"%5\" style=\"fill:#000;fill-opacity:0.3\"/>"
                              "<rect x=\"0\" y=\"0\" width=\"%4\" height=\"%5\" style=\"fill:#fff;stroke:none\"/>"
                              "<circle cx=\"20\" cy=\"20\" r=\"8\" style=\"fill:#c00\"/></g>")
                   .arg(element)
                   .arg(x)
                   .arg(y)
                   .arg(b)
                   .arg(h)
                   .toUtf8();
    }
    return svg + "</svg>\n";
}

void Anlegen(const QDir& quelle, const QString& ordner, const QByteArray& svg, const QString& beschreibung)
{
    QVERIFY(quelle.mkpath(ordner));
    QFile datei(quelle.filePath(ordner + QStringLiteral("/deck.svg")));
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(svg);
    QFile index(quelle.filePath(ordner + QStringLiteral("/index.desktop")));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write(beschreibung.toUtf8());
}

}  // namespace

void KartendecksTest::initTestCase()
{
    QVERIFY(quelle_.isValid() && ausgabe_.isValid());
    const QDir q(quelle_.path());
    const QString pikDame = QStringLiteral("queen_spade");
    Anlegen(q, "svg-zzz", Deck(Form::Ganz), "[KDE Backdeck]\nName=Fields\nName[de]=Ährenfeld\n");
    Anlegen(q, "svg-aaa", Deck(Form::Ganz), "[KDE Backdeck]\nName=Zebra\n");
    Anlegen(q, "svg-ohne-dame", Deck(Form::OhneKarte, pikDame), "[KDE Backdeck]\nName=Ohne Dame\n");
    Anlegen(q, "svg-leere-dame", Deck(Form::Leer, pikDame), "[KDE Backdeck]\nName=Leere Dame\n");
    Anlegen(q, "svg-quer", Deck(Form::Quer), "[KDE Backdeck]\nName=Quer\n");
    // Complete, but the game draws its French faces from it already.
    Anlegen(q, "svg-xskat-french", Deck(Form::Ganz), "[KDE Backdeck]\nName=XSkat French\n");

    // Left from an earlier run: a deck that is gone from the card data.
    QFile alt(QDir(ausgabe_.path()).filePath(QStringLiteral("weg.svgz")));
    QVERIFY(alt.open(QIODevice::WriteOnly));
    alt.close();

    QProcess werkzeug;
    werkzeug.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    werkzeug.start(QStringLiteral(VERO_KARTENDECKS_WERKZEUG),
                   {QStringLiteral("--quelle"), quelle_.path(), QStringLiteral(VERO_KARTENBILDER "/KARTVEROGF.svgz"),
                    QStringLiteral(VERO_KARTENBILDER "/KARTVEROGD.svgz"), ausgabe_.path()});
    QVERIFY(werkzeug.waitForFinished(120000));
    QCOMPARE(werkzeug.exitStatus(), QProcess::NormalExit);
    QCOMPARE(werkzeug.exitCode(), 0);
    QFile liste(QDir(ausgabe_.path()).filePath(QString::fromLatin1(Kartendecks::Liste)));
    QVERIFY(liste.open(QIODevice::ReadOnly));
    liste_ = QString::fromUtf8(liste.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

void KartendecksTest::angeboten_data()
{
    QTest::addColumn<QString>("kennung");
    QTest::addColumn<bool>("angeboten");
    QTest::newRow("vollständig") << "aaa" << true;
    QTest::newRow("vollständig, deutscher Name") << "zzz" << true;
    QTest::newRow("ohne Pik Dame") << "ohne-dame" << false;
    QTest::newRow("Pik Dame leer") << "leere-dame" << false;
    QTest::newRow("Karten quer") << "quer" << false;
    QTest::newRow("schon die französischen Karten") << "xskat-french" << false;
    QTest::newRow("vierfarbig") << "vierfarbig" << true;
}

void KartendecksTest::angeboten()
{
    QFETCH(QString, kennung);
    QFETCH(bool, angeboten);
    const QDir ausgabe(ausgabe_.path());
    const bool gelistet = std::any_of(liste_.cbegin(), liste_.cend(),
                                      [&](const QString& z) { return z.section(u'\t', 0, 0) == kennung; });
    QCOMPARE(gelistet, angeboten);
    QCOMPARE(QFileInfo::exists(ausgabe.filePath(kennung + ".svgz")), angeboten);
    QCOMPARE(QFileInfo::exists(ausgabe.filePath(kennung + ".png")), angeboten);
    // What the game finds in the folder is what the list offers.
    const QList<Kartendeck> decks = Kartendecks::Finden({ausgabe_.path()});
    QCOMPARE(std::any_of(decks.cbegin(), decks.cend(), [&](const Kartendeck& d) { return d.kennung == kennung; }),
             angeboten);
    if (angeboten) {
        const QImage vorschau(ausgabe.filePath(kennung + ".png"));
        QCOMPARE(vorschau.size(), Kartendecks::Vorschaugroesse() * Kartendecks::VorschauFaktor);
    }
}

void KartendecksTest::reihenfolge()
{
    // The four-colour deck first, then by German name, Ä as A.
    QCOMPARE(liste_, (QStringList{"vierfarbig\tVierfarbig", "zzz\tÄhrenfeld", "aaa\tZebra"}));
    const QList<Kartendeck> decks = Kartendecks::Finden({ausgabe_.path()});
    QCOMPARE(decks.size(), 5);
    QCOMPARE(decks[0].satz, 1);
    QCOMPARE(decks[1].satz, 2);
    QVERIFY(decks[0].kennung.isEmpty() && decks[1].kennung.isEmpty());
    QVERIFY(!decks[0].vorschau.isEmpty() && !decks[1].vorschau.isEmpty());
    QCOMPARE(decks[3].name, QStringLiteral("Ährenfeld"));
}

void KartendecksTest::kartenflaecheOhneSchatten()
{
    // Drawn to a picture, each card fills it to the edges; the shadow beside it is cut off.
    QSvgRenderer deck(QDir(ausgabe_.path()).filePath(QStringLiteral("aaa.svgz")));
    QVERIFY(deck.isValid());
    for (int k : {1, 18, 32}) {
        const QImage bild = Kartenzeichnung::KarteZeichnen(deck, Kartenzeichnung::ElementName(k), QSize(120, 180))
                                .convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!bild.isNull());
        for (const QPoint ecke : {QPoint(1, 1), QPoint(118, 1), QPoint(1, 178), QPoint(118, 178)})
            QCOMPARE(bild.pixel(ecke), qRgb(255, 255, 255));
    }
}

void KartendecksTest::altesEntfernt()
{
    QVERIFY(!QFileInfo::exists(QDir(ausgabe_.path()).filePath(QStringLiteral("weg.svgz"))));
}

QTEST_MAIN(KartendecksTest)
#include "tst_kartendecks.moc"
