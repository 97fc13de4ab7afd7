/*
 * Starts the program on broken input and checks that it still plays a full game. The inputs are
 * garbage in every settings key, missing or truncated card-face files, and a settings path that
 * cannot be written. init and cleanup give each case an empty store, no saved game, a 5 ms
 * dialog-answering timer and the original working directory. Antworten records the text of every
 * message box it answers, so each case can require that only the program's own "Konnte Karten-DLL"
 * message appeared. SpielSpielen plays game 1 to its end by clicking legal cards.
 */
#include "Dialogantwort.h"
#include "KartenAnsicht.h"
#include "Programm.h"
#include "Regeln.h"
#include "Spieldatei.h"
#include "Wiedergabegeraete.h"

#include <QtTest>

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

// The program meets bad input: garbage in the settings store, damaged or
// missing face files, an unwritable settings location. It starts, plays and
// says nothing beyond its own messages.
class SchlechteEingabenTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void muellImSpeicher();
    void kartenbilder_data();
    void kartenbilder();
    void speicherNichtBeschreibbar();

private:
    void SpielSpielen(Programm& programm);
    void Antworten();
    // Holds the settings store for the whole run; init redirects the user-scope path here before
    // each case.
    QTemporaryDir ordner_;
    QTimer antworten_;
    // Text of every message box answered in the current case.
    QStringList meldungen_;
    // Working directory at init, restored by cleanup because kartenbilder changes it.
    QString alterOrdner_;
};

void SchlechteEingabenTest::init()
{
    QVERIFY(ordner_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ordner_.path());
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VERO-Tolvarin"),
              QStringLiteral("VERO-Tolvarin"))
        .clear();
    QFile::remove(Spieldatei().Pfad());  // no game left from an earlier case
    meldungen_.clear();
    alterOrdner_ = QDir::currentPath();
    // init runs before every case; UniqueConnection keeps the slot from being connected once per
    // case.
    connect(&antworten_, &QTimer::timeout, this, &SchlechteEingabenTest::Antworten, Qt::UniqueConnection);
    antworten_.start(5);
}

void SchlechteEingabenTest::cleanup()
{
    antworten_.stop();
    QDir::setCurrent(alterOrdner_);
}

void SchlechteEingabenTest::Antworten()
{
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog)
        return;
    // The text is taken before DialogBeantworten closes the box.
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        meldungen_ << box->text();
    DialogBeantworten();
}

// Requires a fresh match at game 1. Each click plays the lowest-numbered slot the human owns that
// KarteErlaubt accepts. The loop stops when the game number changes or after 39 clicks, and the
// case passes only if game 2 has begun.
void SchlechteEingabenTest::SpielSpielen(Programm& programm)
{
    programm.fenster.Bildtakt = 0;
    programm.fenster.Zeitfaktor = 0.005;
    programm.Starten();
    Tischzustand& t = programm.tisch;
    int klicks = 0;
    while (t.SpielNr == 1 && ++klicks < 40) {
        QVERIFY(InvariantenPruefen(t).empty());
        int slot = 0;
        for (int s = 1; s <= 32 && !slot; ++s)
            if (t.Besitzer[s] == MENSCH && KarteErlaubt(t, s))
                slot = s;
        QVERIFY(slot);
        QTest::mouseClick(programm.fenster.Karte(slot), Qt::LeftButton);
    }
    QCOMPARE(t.SpielNr, 2);
}

void SchlechteEingabenTest::muellImSpeicher()
{
    {
        QSettings roh(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VERO-Tolvarin"),
                      QStringLiteral("VERO-Tolvarin"));
        // Every key gets the same value: a control character, HTML markup and a number too large
        // for int.
        for (const char* schluessel : {"Anfang", "Staerke", "Punkte", "RuecksZufall", "Ton", "Sprache", "Animation",
                                       "Animationstempo", "Schneider", "Schwarz", "Remis", "Skatregeln", "SoPuGrand",
                                       "Grand", "Rueckseite", "OK", "Augen", "Tastatur", "Kartensatz", "Kartendeck", "tfmX",
                                       "tfmY", "tfmW", "tfmH", "Punkte1", "Punkte2", "SpielNr", "Vorhand"})
            roh.setValue(QStringLiteral("Settings/") + QLatin1String(schluessel), QStringLiteral("\x01<b>x</b>99999999999"));
        // 5000 characters; the label is expected to show only the first 13.
        roh.setValue(QStringLiteral("Settings/Spieler1"), QString(5000, u'ä'));
        roh.setValue(QStringLiteral("Settings/Spieler2"), QStringLiteral("<img src=x>"));
        roh.setValue(QStringLiteral("Settings/Willkommen"), QStringLiteral("0"));
    }
    Programm programm(std::make_unique<FesteWiedergabegeraete>(true));
    SpielSpielen(programm);
    // Names appear as plain text, the long one cut to 13 characters.
    auto* computer = programm.fenster.findChild<QLabel*>(QStringLiteral("spielerbez1"));
    // Spieler2 shows up in spielerbez1, unrendered, and Spieler1 in spielerbez0.
    QCOMPARE(computer->text(), QStringLiteral("<img src=x>"));
    QCOMPARE(computer->textFormat(), Qt::PlainText);
    QCOMPARE(programm.fenster.findChild<QLabel*>(QStringLiteral("spielerbez0"))->text(), QString(13, u'ä'));
    // Only the program's own boxes (none here: the faces are found in the build tree).
    for (const QString& m : meldungen_)
        QVERIFY2(m.startsWith(QStringLiteral("Konnte Karten-DLL")), qPrintable(m));
}

// Rows: a truncated French file with the German one present switches to deck 2 silently. An intact
// French file without German stays on deck 1 silently. With no file, or only the truncated French
// one, the program stays on deck 1 and shows the message once.
void SchlechteEingabenTest::kartenbilder_data()
{
    QTest::addColumn<bool>("franzoesisch");  // KARTVEROGF.BMP present
    QTest::addColumn<bool>("kaputt");        // ... but truncated
    QTest::addColumn<bool>("deutsch");
    QTest::addColumn<int>("kartensatz");     // the deck in use afterwards
    QTest::addColumn<bool>("meldung");
    QTest::newRow("franzoesisch abgeschnitten") << true << true << true << 2 << false;
    QTest::newRow("deutsch fehlt") << true << false << false << 1 << false;
    QTest::newRow("beide fehlen") << false << false << false << 1 << true;
    QTest::newRow("nur abgeschnitten") << true << true << false << 1 << true;
}

void SchlechteEingabenTest::kartenbilder()
{
    QFETCH(bool, franzoesisch);
    QFETCH(bool, kaputt);
    QFETCH(bool, deutsch);
    QFETCH(int, kartensatz);
    QFETCH(bool, meldung);
    QTemporaryDir hier;
    const QString quelle = QStringLiteral(VERO_KARTENBILDER "/");
    if (franzoesisch) {
        QFile::copy(quelle + QStringLiteral("KARTVEROGF.BMP"), hier.filePath(QStringLiteral("KARTVEROGF.BMP")));
        if (kaputt) {
            QFile datei(hier.filePath(QStringLiteral("KARTVEROGF.BMP")));
            // Cutting the copy to 4000 bytes leaves a damaged image.
            QVERIFY(datei.resize(4000));
        }
    }
    if (deutsch)
        QFile::copy(quelle + QStringLiteral("KARTVEROGD.BMP"), hier.filePath(QStringLiteral("KARTVEROGD.BMP")));
    // The faces are looked up in this directory; cleanup switches back.
    QDir::setCurrent(hier.path());
    {
        QSettings roh(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VERO-Tolvarin"),
                      QStringLiteral("VERO-Tolvarin"));
        roh.setValue(QStringLiteral("Settings/Willkommen"), QStringLiteral("0"));
    }
    Programm programm(std::make_unique<FesteWiedergabegeraete>(true));
    QTemporaryDir leer;  // no installed game to fall back on
    // An empty system folder, so only the files copied above can be found.
    programm.fenster.SystemOrdner = leer.path() + u'/';
    SpielSpielen(programm);
    QCOMPARE(programm.tisch.Einst.Kartensatz, kartensatz);
    // Exactly one such box when the row expects a message, none otherwise.
    QCOMPARE(meldungen_.count(QStringLiteral("Konnte Karten-DLL nicht finden\nFühren Sie das SETUP-Programm erneut aus!")),
             meldung ? 1 : 0);
}

void SchlechteEingabenTest::speicherNichtBeschreibbar()
{
    // The settings path lies below a plain file: nothing can be written there.
    QTemporaryDir anders;
    QFile sperre(anders.filePath(QStringLiteral("datei")));
    QVERIFY(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    // A directory cannot exist below a plain file, so every save attempt fails.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, sperre.fileName() + QStringLiteral("/konfig"));
    Programm programm(std::make_unique<FesteWiedergabegeraete>(true));
    // Written through the program's store after construction; with the path unwritable it stays in
    // memory.
    programm.speicher.Schreiben("Willkommen", "0");  // in memory only
    SpielSpielen(programm);
    // Sichern reports the failed write instead of hiding it.
    QVERIFY(!programm.speicher.Sichern());
    // The match state of the finished game is still there for this run.
    QCOMPARE(*programm.speicher.Lesen("SpielNr"), std::string("1"));
}

QTEST_MAIN(SchlechteEingabenTest)
#include "tst_schlechte_eingaben.moc"
