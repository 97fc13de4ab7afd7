/*
 * Exercises the settings load and save path: EinstellungenLaden fills a Tischzustand from a store
 * and a playback-device answer, EinstellungenSpeichern writes it back, and separate helpers read
 * and write the window position and the saved game. Two kinds of store are used. The in-memory
 * ArbeitsSpeicher records key order in Schreibfolge. The file-backed Einstellungsspeicher reaches
 * disk on Sichern. initTestCase has to run first, because it points the QSettings user-scope paths
 * into the temporary directory that also holds every named test file. Bad stored values are
 * expected to fall back to the defaults of Einstellungen{} without anything being written.
 */
#include "EinstellungenLaden.h"
#include "Einstellungsspeicher.h"
#include "Speicher.h"
#include "System.h"
#include "Tischzustand.h"
#include "Wiedergabegeraete.h"

#include <QtTest>

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

class EinstellungenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void speicherLiegtImPruefverzeichnis();
    void leererSpeicherGibtStandardwerte();
    void spracheOhneWiedergabegeraet_data();
    void spracheOhneWiedergabegeraet();
    void hinUndZurueck_data();
    void hinUndZurueck();
    void schreibreihenfolge();
    void schlechteWerte_data();
    void schlechteWerte();
    void staerke_data();
    void staerke();
    void lesenSchreibtNichts();
    void booleTexte_data();
    void booleTexte();
    void fensterposition();
    void gespeichertePartie();
    void systemverzeichnis_data();
    void systemverzeichnis();

private:
    // Shared by all tests: it holds both the redirected default store and every named ini file,
    // and it is removed together with the test object.
    QTemporaryDir verzeichnis_;
    // Appends ".ini" inside the temporary directory, e.g. "leer" gives "<dir>/leer.ini";
    // data-driven tests add the row tag so rows never share a file.
    QString NeueDatei(const QString& name) const { return verzeichnis_.filePath(name + QStringLiteral(".ini")); }
};

void EinstellungenTest::initTestCase()
{
    // If the directory could not be created, the redirection below would point nowhere, so the
    // test case stops here.
    QVERIFY(verzeichnis_.isValid());
    // The user's own store is never reached: every default-constructed store lands here.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, verzeichnis_.path());
    // The same redirection for the ini format, so a default-constructed store lands in the test
    // directory whichever format it uses.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, verzeichnis_.path());
}

void EinstellungenTest::speicherLiegtImPruefverzeichnis()
{
    Einstellungsspeicher speicher;
    // A default-constructed store must resolve below the redirected directory; on failure the
    // message shows the actual path.
    QVERIFY2(speicher.Dateiname().startsWith(verzeichnis_.path()), qPrintable(speicher.Dateiname()));
    QVERIFY(speicher.Dateiname().endsWith(QStringLiteral("VERO-Tolvarin/VERO-Tolvarin.conf")));
}

void EinstellungenTest::leererSpeicherGibtStandardwerte()
{
    Einstellungsspeicher speicher(NeueDatei(QStringLiteral("leer")));
    Tischzustand t;
    // Preset to true so the final check proves that loading resets it.
    t.TonAus = true;
    // With a playback device reported present, speech keeps its default of on.
    EinstellungenLaden(t, speicher, FesteWiedergabegeraete(true));

    QCOMPARE(t.Spielername[1], std::string("Anwender"));
    QCOMPARE(t.Spielername[2], std::string("Computer"));
    const Einstellungen& e = t.Einst;
    QCOMPARE(e.Punkte, 30);
    QCOMPARE(e.Staerke, 2);
    QCOMPARE(e.Anfang, 3);
    QVERIFY(e.Sprache && e.Ton && e.Animation);
    QCOMPARE(e.Animationstempo, 4);
    QCOMPARE(e.Kartensatz, 1);
    QCOMPARE(e.Rueckseite, 1);
    QVERIFY(e.Willkommen);
    // The field checks above pin the concrete default values; this equality covers every remaining
    // field as well.
    QVERIFY(e == Einstellungen{});
    QVERIFY(!t.TonAus);
}

void EinstellungenTest::spracheOhneWiedergabegeraet_data()
{
    QTest::addColumn<QString>("gespeichert");  // empty: no key
    QTest::addColumn<bool>("geraet");
    QTest::addColumn<bool>("sprache");
    QTest::addColumn<QString>("geschrieben");
    // Stored speech uses "-1" for on and "0" for off. Without a device, speech reads as off, yet
    // the stored text is written back unchanged. A missing key is written as "-1", the default.
    QTest::newRow("an, ohne Gerät") << "-1" << false << false << "-1";
    QTest::newRow("aus, ohne Gerät") << "0" << false << false << "0";
    QTest::newRow("fehlt, ohne Gerät") << "" << false << false << "-1";
    QTest::newRow("an, mit Gerät") << "-1" << true << true << "-1";
    QTest::newRow("aus, mit Gerät") << "0" << true << false << "0";
}

void EinstellungenTest::spracheOhneWiedergabegeraet()
{
    QFETCH(QString, gespeichert);
    QFETCH(bool, geraet);
    QFETCH(bool, sprache);
    QFETCH(QString, geschrieben);
    ArbeitsSpeicher speicher;
    if (!gespeichert.isEmpty())
        speicher.Schreiben("Sprache", gespeichert.toStdString());
    // Counting the writes before loading lets the check below prove that loading writes nothing,
    // even when it turns speech off for lack of a device.
    const std::size_t vorher = speicher.Schreibfolge().size();
    Tischzustand t;
    EinstellungenLaden(t, speicher, FesteWiedergabegeraete(geraet));
    QCOMPARE(t.Einst.Sprache, sprache);
    QCOMPARE(speicher.Schreibfolge().size(), vorher);
    // Any later save keeps the stored speech: it comes back with a sound output.
    EinstellungenSpeichern(t, speicher);
    QCOMPARE(QString::fromStdString(*speicher.Lesen("Sprache")), geschrieben);
}

void EinstellungenTest::hinUndZurueck_data()
{
    QTest::addColumn<QString>("mensch");
    QTest::addColumn<QString>("computer");
    QTest::newRow("Leerzeichen") << "Anna Maria" << "Der Rechner";
    QTest::newRow("Umlaute") << "Jürgen Öß" << "Gräfin Ärger";
    // Commas, semicolons, equals signs, quotes, hashes and brackets, all of which have meaning in
    // ini syntax, must survive the round trip as plain text.
    QTest::newRow("Satzzeichen") << "a, b; c = d" << "\"x\" #y [z]";
    // Leading and trailing spaces and an entirely empty computer name must also come back
    // unchanged.
    QTest::newRow("Randleerzeichen") << " Max " << "";
}

void EinstellungenTest::hinUndZurueck()
{
    QFETCH(QString, mensch);
    QFETCH(QString, computer);
    const QString datei = NeueDatei(QStringLiteral("rund-") + QTest::currentDataTag());

    Tischzustand vorher;
    vorher.Spielername[1] = mensch.toStdString();
    vorher.Spielername[2] = computer.toStdString();
    Einstellungen& e = vorher.Einst;
    // Fields are moved away from the defaults pinned in leererSpeicherGibtStandardwerte, so a
    // field lost on save or load would break the final equality. Punkte 999999 sits just below
    // 1000000, which schlechteWerte rejects.
    e.Anfang = 2;
    e.Staerke = 1;
    e.Punkte = 999999;
    e.RuecksZufall = true;
    e.Ton = false;
    e.Sprache = false;
    e.Animation = false;
    e.Animationstempo = 9;
    e.Schneider = false;
    e.Schwarz = false;
    e.Remis = false;
    e.Skatregeln = true;
    e.SoPuGrand = true;
    e.Grand = false;
    e.Rueckseite = 8;
    e.OK = true;
    e.Augen = false;
    e.Tastatur = true;
    e.Kartensatz = 2;
    e.Willkommen = false;
    e.Kartendeck = "nicu-white";
    {
        Einstellungsspeicher speicher(datei);
        EinstellungenSpeichern(vorher, speicher);
        // The scope destroys the writing store before a second one opens the same file. Sichern
        // has to report success, so the values come from disk and not from the first object.
        QVERIFY(speicher.Sichern());
    }
    Einstellungsspeicher speicher(datei);
    Tischzustand nachher;
    // The device is reported present, so Sprache false can only come from the file.
    EinstellungenLaden(nachher, speicher, FesteWiedergabegeraete(true));
    QCOMPARE(QString::fromStdString(nachher.Spielername[1]), mensch);
    QCOMPARE(QString::fromStdString(nachher.Spielername[2]), computer);
    QVERIFY(nachher.Einst == vorher.Einst);
}

void EinstellungenTest::schreibreihenfolge()
{
    ArbeitsSpeicher speicher;
    Tischzustand t;
    EinstellungenSpeichern(t, speicher);
    // All 23 keys, each written exactly once, in this fixed order.
    const std::vector<std::string> erwartet{
        "Spieler1", "Spieler2", "Anfang", "Staerke", "Punkte", "Ton", "Sprache", "Schneider",
        "Schwarz", "Remis", "Skatregeln", "SoPuGrand", "Grand", "OK", "Augen", "Tastatur",
        "Kartensatz", "Animation", "Animationstempo", "Willkommen", "RuecksZufall", "Rueckseite", "Kartendeck"};
    QVERIFY(speicher.Schreibfolge() == erwartet);
    // Two boolean encodings coexist: Ton and Skatregeln are written as "-1"/"0", while Animation
    // and RuecksZufall are written as "true"/"false".
    QCOMPARE(*speicher.Lesen("Ton"), std::string("-1"));
    QCOMPARE(*speicher.Lesen("Skatregeln"), std::string("0"));
    QCOMPARE(*speicher.Lesen("Animation"), std::string("true"));
    QCOMPARE(*speicher.Lesen("RuecksZufall"), std::string("false"));
    QCOMPARE(*speicher.Lesen("Punkte"), std::string("30"));
    // No further deck: the deck of Kartensatz.
    QCOMPARE(*speicher.Lesen("Kartendeck"), std::string());
}

void EinstellungenTest::schlechteWerte_data()
{
    QTest::addColumn<QString>("schluessel");
    QTest::addColumn<QString>("text");
    QTest::newRow("Rueckseite 0") << "Rueckseite" << "0";
    QTest::newRow("Rueckseite 99") << "Rueckseite" << "99";
    QTest::newRow("Animationstempo 0") << "Animationstempo" << "0";
    QTest::newRow("Animationstempo -3") << "Animationstempo" << "-3";
    QTest::newRow("Animationstempo Text") << "Animationstempo" << "schnell";
    QTest::newRow("Kartensatz 7") << "Kartensatz" << "7";
    QTest::newRow("Punkte 0") << "Punkte" << "0";
    // Rejected values include Punkte 0, values from 1000000 upward, a value too large for 32 bits,
    // and a fraction.
    QTest::newRow("Punkte 10000000000") << "Punkte" << "10000000000";
    QTest::newRow("Punkte 1000000") << "Punkte" << "1000000";
    QTest::newRow("Punkte 12.5") << "Punkte" << "12.5";
    QTest::newRow("Anfang 9") << "Anfang" << "9";
    // Anfang must fall in a small range: both 9 and 70000 are refused.
    QTest::newRow("Anfang 70000") << "Anfang" << "70000";
    QTest::newRow("Staerke 4") << "Staerke" << "4";
    QTest::newRow("Ton 5") << "Ton" << "5";
    // An empty text is no valid boolean, and neither are the words "ja", "vielleicht" or the
    // number 2 in later rows.
    QTest::newRow("Sprache leer") << "Sprache" << "";
    QTest::newRow("Skatregeln ja") << "Skatregeln" << "ja";
    QTest::newRow("Animation vielleicht") << "Animation" << "vielleicht";
    QTest::newRow("RuecksZufall 2") << "RuecksZufall" << "2";
    // A deck id is what the generator makes of a folder name, nothing that leaves its folder.
    QTest::newRow("Kartendeck gross") << "Kartendeck" << "Dondorf";
    QTest::newRow("Kartendeck Pfad") << "Kartendeck" << "../dondorf";
    QTest::newRow("Kartendeck Leerzeichen") << "Kartendeck" << "nicu white";
    QTest::newRow("Kartendeck Strich vorn") << "Kartendeck" << "-dondorf";
    // Forty-one characters is already too long for a deck id.
    QTest::newRow("Kartendeck 41 Zeichen") << "Kartendeck" << QString(41, u'a');
}

void EinstellungenTest::schlechteWerte()
{
    QFETCH(QString, schluessel);
    QFETCH(QString, text);
    ArbeitsSpeicher speicher;
    speicher.Schreiben(schluessel.toStdString(), text.toStdString());
    Tischzustand t;
    EinstellungenLaden(t, speicher, FesteWiedergabegeraete(true));
    // Only one key is set, so this equality proves that a rejected value takes its default and
    // leaves every other field alone.
    QVERIFY(t.Einst == Einstellungen{});
}

void EinstellungenTest::staerke_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("gelesen");
    QTest::newRow("0 Anfänger") << "0" << 0;
    QTest::newRow("1 Einsteiger") << "1" << 1;
    QTest::newRow("2 Profi") << "2" << 2;
    QTest::newRow("3 Meister") << "3" << 3;
    // Out-of-range numbers, words and empty text all read as 2.
    QTest::newRow("4") << "4" << 2;
    QTest::newRow("-1") << "-1" << 2;
    QTest::newRow("x") << "x" << 2;
    QTest::newRow("leer") << "" << 2;
}

void EinstellungenTest::staerke()
{
    // Through the real store: read as 0..3, anything else as Profi; written back as the number.
    QFETCH(QString, text);
    QFETCH(int, gelesen);
    const QString datei = NeueDatei(QStringLiteral("staerke-") + QTest::currentDataTag());
    {
        QSettings roh(datei, QSettings::IniFormat);
        // Written raw into the Settings group, where the store keeps its keys; the scope flushes
        // the file before the store reads it.
        roh.setValue(QStringLiteral("Settings/Staerke"), text);
    }
    Einstellungsspeicher speicher(datei);
    Tischzustand t;
    EinstellungenLaden(t, speicher, FesteWiedergabegeraete(true));
    QCOMPARE(int(t.Einst.Staerke), gelesen);
    EinstellungenSpeichern(t, speicher);
    QVERIFY(speicher.Sichern());
    QSettings roh(datei, QSettings::IniFormat);
    // The value is written back as the number that was read, e.g. "x" reads as 2 and the file then
    // holds "2".
    QCOMPARE(roh.value(QStringLiteral("Settings/Staerke")).toString(), QString::number(gelesen));
}

void EinstellungenTest::lesenSchreibtNichts()
{
    // Garbage in every key, through the real store: loading changes nothing on disk.
    const QString datei = NeueDatei(QStringLiteral("muell"));
    // 5000 characters; after loading, the test expects only the first 13.
    const QString langerName(5000, QChar(u'x'));
    {
        QSettings roh(datei, QSettings::IniFormat);
        roh.beginGroup(QStringLiteral("Settings"));
        for (const char* schluessel : {"Anfang", "Staerke", "Punkte", "RuecksZufall", "Ton", "Sprache",
                                       "Animation", "Animationstempo", "Schneider", "Schwarz", "Remis",
                                       "Skatregeln", "SoPuGrand", "Grand", "Rueckseite", "OK", "Augen",
                                       "Tastatur", "Kartensatz", "Willkommen", "Kartendeck", "tfmX", "tfmY",
                                       "tfmW", "tfmH"})
            roh.setValue(QString::fromLatin1(schluessel), QStringLiteral("\x01\xff<b>x</b>"));
        roh.setValue(QStringLiteral("Spieler1"), langerName);
        // Seventeen non-ASCII characters; 13 are expected to remain, which shows the cut counts
        // characters, not UTF-8 bytes.
        roh.setValue(QStringLiteral("Spieler2"), QStringLiteral("ÄÖÜäöüßÄÖÜäöüßÄÖÜ"));
    }
    // Hashes the raw file bytes, so any rewrite on load, even one that keeps the same values,
    // changes the result.
    const auto pruefsumme = [&] {
        QFile f(datei);
        f.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    };
    const QByteArray vorher = pruefsumme();
    {
        // The store is destroyed inside this block, so anything it writes on destruction lands
        // before the second hash.
        Einstellungsspeicher speicher(datei);
        Tischzustand t;
        EinstellungenLaden(t, speicher, FesteWiedergabegeraete(true));
        QVERIFY(t.Einst == Einstellungen{});
        QCOMPARE(t.Spielername[1], std::string(13, 'x'));
        QCOMPARE(QString::fromStdString(t.Spielername[2]), QStringLiteral("ÄÖÜäöüßÄÖÜäöü"));
        const Fensterposition p = FensterpositionLesen(speicher);
        // The window keys hold garbage too, and the test expects the four fields to sum to zero.
        QCOMPARE(p.X + p.Y + p.W + p.H, 0);
    }
    QCOMPARE(pruefsumme(), vorher);
}

void EinstellungenTest::booleTexte_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wert");
    QTest::newRow("true") << "true" << true;
    QTest::newRow("false") << "false" << false;
    QTest::newRow("True") << "True" << true;
    // Reading accepts both encodings for every boolean key, whichever encoding saving uses for
    // that key.
    QTest::newRow("-1") << "-1" << true;
    QTest::newRow("0") << "0" << false;
}

void EinstellungenTest::booleTexte()
{
    QFETCH(QString, text);
    QFETCH(bool, wert);
    ArbeitsSpeicher speicher;
    speicher.Schreiben("Animation", text.toStdString());
    speicher.Schreiben("RuecksZufall", text.toStdString());
    Tischzustand t;
    EinstellungenLaden(t, speicher, FesteWiedergabegeraete(true));
    QCOMPARE(t.Einst.Animation, wert);
    QCOMPARE(t.Einst.RuecksZufall, wert);
}

void EinstellungenTest::fensterposition()
{
    ArbeitsSpeicher speicher;
    QCOMPARE(FensterpositionLesen(speicher).W, 0);
    // The values are listed as X, Y, W, H, yet H is written before W.
    FensterpositionSchreiben({1500, 900, 15000, 11250}, speicher);
    QVERIFY((speicher.Schreibfolge() == std::vector<std::string>{"tfmX", "tfmY", "tfmH", "tfmW"}));
    const Fensterposition p = FensterpositionLesen(speicher);
    QCOMPARE(p.X, 1500);
    QCOMPARE(p.Y, 900);
    QCOMPARE(p.W, 15000);
    QCOMPARE(p.H, 11250);
    speicher.Schreiben("tfmX", "1234.6");  // single-precision twips
    // 1234.6 is rounded to 1235, not truncated to 1234.
    QCOMPARE(FensterpositionLesen(speicher).X, 1235);
}

void EinstellungenTest::gespeichertePartie()
{
    ArbeitsSpeicher speicher;
    GespeichertePartie leer = PartieLesen(speicher);
    // An empty store yields zero in every field of the saved game.
    QCOMPARE(leer.Punkte1 + leer.Punkte2 + leer.SpielNr + leer.Vorhand, 0);

    Tischzustand t;
    // 123456 does not fit in 16 bits, so this checks that the full value is stored.
    t.Gesamtpunkte[1] = 123456;
    t.Gesamtpunkte[2] = 7;
    t.SpielNr = 41;
    t.Vorhand = 2;
    PartieSchreiben(t, speicher);
    QVERIFY((speicher.Schreibfolge() == std::vector<std::string>{"Punkte1", "Punkte2", "SpielNr", "Vorhand"}));
    const GespeichertePartie p = PartieLesen(speicher);
    QCOMPARE(p.Punkte1, 123456);
    QCOMPARE(p.Punkte2, 7);
    QCOMPARE(p.SpielNr, 41);
    QCOMPARE(p.Vorhand, 2);

    speicher.Schreiben("Punkte1", "viele");
    speicher.Schreiben("Vorhand", "7");
    QCOMPARE(PartieLesen(speicher).Punkte1, 0);
    // An unparsable Punkte1 and a Vorhand of 7 both read as 0, while 2 was accepted above.
    QCOMPARE(PartieLesen(speicher).Vorhand, 0);
}

void EinstellungenTest::systemverzeichnis_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("ergebnis");
    QTest::newRow("ohne") << "/usr/share/vero-tolvarin" << "/usr/share/vero-tolvarin/";
    // A separator is appended only when one is missing, so a path never ends in two.
    QTest::newRow("mit") << "/usr/share/vero-tolvarin/" << "/usr/share/vero-tolvarin/";
}

void EinstellungenTest::systemverzeichnis()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, ergebnis);
    QCOMPARE(QString::fromStdString(MitTrenner(eingabe.toStdString())), ergebnis);
    const std::string system = SystemVerzeichnis();
    // The system directory must be longer than a lone "/" and end in exactly one separator.
    QVERIFY(system.size() > 1 && system.back() == '/' && system[system.size() - 2] != '/');
}

// Runs the tests without a GUI application; the moc include is needed because the Q_OBJECT class
// is defined in this .cpp.
QTEST_GUILESS_MAIN(EinstellungenTest)
#include "tst_einstellungen.moc"
