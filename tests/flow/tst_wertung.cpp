/*
 * Checks how finished games are scored. Endstand builds a final position from the trumps the
 * Vorhand holds and from the given points and tricks. Werten copies that position, applies the
 * scoring options and calls Spielwertung. The data rows pin winner, points and exact text for Skat
 * rules with both card decks, and for simple scoring with draws, Schneider, Schwarz and the SoPu
 * Grand option. They also cover the text about the previous game from LetztesSpiel, MitSpitze and
 * Spitzen, and the caption of the last-trick display.
 */
#include "Stellungsbau.h"
#include "Tischzustand.h"
#include "Wertung.h"

#include <QtTest>

namespace {
// A finished game: the Vorhand holds the trumps in `eigene`, the other player
// every other trump; points and tricks as given.
Tischzustand Endstand(int vorhand, int trumpf, const QStringList& eigene, int augenMensch, int augenComputer,
                      int sticheMensch, int sticheComputer)
{
    // Trumps are listed lowest first: the seven cards of the trump suit, picked by trumpf - 1,
    // then the four jacks; a Grand has only the jacks.
    std::vector<std::string> trumpfe;
    if (trumpf != GRAND)
        for (const char* rang : {"7", "8", "9", "D", "K", "10", "A"})
            trumpfe.push_back(std::string(std::array<const char*, 4>{"Ka", "He", "Pi", "Kr"}[trumpf - 1]) + rang);
    for (const char* bube : {"KaB", "HeB", "PiB", "KrB"})
        trumpfe.push_back(bube);
    // Vorhand's slots first, then the other player's.
    std::vector<int> vorhandSlots, andereSlots;
    // Slots 1–8 and 17–24 belong to the computer, and 9–16 and 25–32 to the human; the Vorhand's
    // slots are filled in order with its trumps, the others' with the rest.
    for (int slot = 1; slot <= 32; ++slot) {
        const bool computer = (slot <= 8) || (slot >= 17 && slot <= 24);
        ((computer == (vorhand == COMPUTER)) ? vorhandSlots : andereSlots).push_back(slot);
    }
    std::vector<Platz> plaetze;
    std::size_t v = 0, a = 0;
    std::vector<std::string> namen(trumpfe.begin(), trumpfe.end());
    for (const std::string& karte : namen) {
        const bool beiVorhand = eigene.contains(QString::fromStdString(karte));
        // Every trump not in eigene goes to the other player, and cards outside the trump list are
        // not placed at all.
        plaetze.push_back({beiVorhand ? vorhandSlots[v++] : andereSlots[a++], {}, G});
    }
    // Platz keeps a view: point it at the stored names.
    for (std::size_t i = 0; i < plaetze.size(); ++i)
        plaetze[i].karte = namen[i];
    Tischzustand t = Stellung(plaetze, trumpf, MENSCH);
    t.Vorhand = static_cast<std::int16_t>(vorhand);
    // 3 - vorhand swaps 1 and 2, so the dealer is always the player who does not lead.
    t.Geber = static_cast<std::int16_t>(3 - vorhand);
    t.StichAugen[1] = static_cast<std::int16_t>(augenMensch);
    t.StichAugen[2] = static_cast<std::int16_t>(augenComputer);
    t.Stiche[1] = static_cast<std::int16_t>(sticheMensch);
    t.Stiche[2] = static_cast<std::int16_t>(sticheComputer);
    // StichNr 16 marks all sixteen tricks as played.
    t.StichNr = 16;
    return t;
}

// Winner, points and text of a scored game, with the text as a QString for QCOMPARE.
struct Wertung {
    int gewinner;
    int punkte;
    QString text;
};

Wertung Werten(const Tischzustand& stand, bool skat, bool deutsch, bool remis, bool soPuGrand, bool schneider = true)
{
    Tischzustand t = stand;
    t.Einst.Skatregeln = skat;
    // Kartensatz 2 gives the German names and 1 the French ones, as the Rot and Eicheln rows show.
    t.Einst.Kartensatz = deutsch ? 2 : 1;
    t.Einst.Remis = remis;
    t.Einst.SoPuGrand = soPuGrand;
    t.Einst.Schneider = schneider;
    const Spielergebnis e = Spielwertung(t);
    return {e.gewinner, e.punkte, QString::fromStdString(e.text)};
}
}  // namespace

class WertungTest : public QObject {
    Q_OBJECT

private slots:
    void skatregeln_data();
    void skatregeln();
    void einfach_data();
    void einfach();
    void letztesSpiel_data();
    void letztesSpiel();
    void spitzen_data();
    void spitzen();
    void letzterStichText();
};

void WertungTest::skatregeln_data()
{
    QTest::addColumn<int>("vorhand");
    QTest::addColumn<int>("trumpf");
    QTest::addColumn<QStringList>("eigene");
    QTest::addColumn<int>("augenMensch");
    QTest::addColumn<int>("sticheMensch");
    QTest::addColumn<bool>("deutsch");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QString>("text");
    // KrB and PiB without HeB: with two, game three, 3 × 10 = 30.
    QTest::newRow("Herz mit zwei") << MENSCH << HERZ << QStringList{"KrB", "PiB", "He7"} << 70 << 9 << false << 30
        << "Du hast dein Spiel gewonnen!\nHerz mit zwei, Spiel drei\n\nDu erhältst somit\n3 mal 10(Herz) = 30 Punkte.\n\n";
    // All four jacks, then Kr10 but not KrA, so with four; 95 points for the computer is
    // Schneider, giving 6 × 12 = 72.
    QTest::newRow("Kreuz mit vieren Schneider") << COMPUTER << KREUZ << QStringList{"KrB", "PiB", "HeB", "KaB", "Kr10"} << 25 << 4 << false << 72
        << "Computer hat gewonnen!\nKreuz mit vieren, Spiel fünf, Schneider sechs\n\nComputer erhält somit\n6 mal 12(Kreuz) = 72 Punkte.\n\n";
    // Missing all jacks, KaA and Ka10 until KaK: without six, game seven; 40 points lose, and 7 ×
    // 9 = 63 goes to the computer.
    QTest::newRow("Karo ohne sechs") << MENSCH << KARO << QStringList{"KaK", "Ka7"} << 40 << 5 << false << 63
        << "Du hast dein Spiel verloren!\nKaro ohne sechs, Spiel sieben\n\nComputer erhält somit\n7 mal 9(Karo) = 63 Punkte.\n\n";
    QTest::newRow("Grand ohne vier") << MENSCH << GRAND << QStringList{} << 61 << 8 << false << 120
        << "Du hast dein Spiel gewonnen!\nGrand ohne vier, Spiel fünf\n\nDu erhältst somit\n5 mal 24(Buben) = 120 Punkte.\n\n";
    // No points and no tricks for the human: one, two, Schneider three, Schwarz four, 4 × 11 = 44.
    QTest::newRow("Pik Schwarz") << COMPUTER << PIK << QStringList{"KrB"} << 0 << 0 << false << 44
        << "Computer hat gewonnen!\nPik mit einem, Spiel zwei, Schneider drei, Schwarz vier\nComputer erhält somit\n4 mal 11(Pik) = 44 Punkte.\n\n";
    // The human has one trick without points, so there is no Schwarz and only 3 × 11 = 33.
    QTest::newRow("120 ohne Schwarz") << COMPUTER << PIK << QStringList{"KrB"} << 0 << 1 << false << 33
        << "Computer hat gewonnen!\nPik mit einem, Spiel zwei, Schneider drei\n\nComputer erhält somit\n3 mal 11(Pik) = 33 Punkte.\n\n";
    QTest::newRow("Rot mit zwei deutsch") << MENSCH << HERZ << QStringList{"KrB", "PiB"} << 70 << 9 << true << 30
        << "Du hast dein Spiel gewonnen!\nRot mit zwei, Spiel drei\n\nDu erhältst somit\n3 mal 10(Rot) = 30 Punkte.\n\n";
    // The computer leads holding only PiB, so without one; losing with 40 points gives the human 2
    // × 12 = 24.
    QTest::newRow("Eichel verloren ohne einen") << COMPUTER << KREUZ << QStringList{"PiB"} << 80 << 10 << true << 24
        << "Computer hat verloren!\nEicheln ohne einen, Spiel zwei\n\nDu erhältst somit\n2 mal 12(Eichel) = 24 Punkte.\n\n";
    // 11 held plus game, Schneider and Schwarz is 14, and 14 × 9 = 126.
    QTest::newRow("Karo mit elf Schwarz") << MENSCH << KARO
        << QStringList{"KrB", "PiB", "HeB", "KaB", "KaA", "Ka10", "KaK", "KaD", "Ka9", "Ka8", "Ka7"} << 120 << 16 << false << 126
        << "Du hast dein Spiel gewonnen!\nKaro mit elf, Spiel zwölf, Schneider dreizehn, Schwarz vierzehn\nDu erhältst somit\n14 mal 9(Karo) = 126 Punkte.\n\n";
    // 4 held plus game, Schneider and Schwarz is 7, and 7 × 24 = 168.
    QTest::newRow("Grand mit vieren Schwarz") << COMPUTER << GRAND << QStringList{"KrB", "PiB", "HeB", "KaB"} << 0 << 0 << false << 168
        << "Computer hat gewonnen!\nGrand mit vieren, Spiel fünf, Schneider sechs, Schwarz sieben\nComputer erhält somit\n7 mal 24(Buben) = 168 Punkte.\n\n";
    // 60 points are not enough for the Vorhand: lost, 2 × 10 = 20.
    QTest::newRow("60:60 Vorhand verliert") << MENSCH << HERZ << QStringList{"KrB"} << 60 << 8 << false << 20
        << "Du hast dein Spiel verloren!\nHerz mit einem, Spiel zwei\n\nComputer erhält somit\n2 mal 10(Herz) = 20 Punkte.\n\n";
}

void WertungTest::skatregeln()
{
    QFETCH(int, vorhand);
    QFETCH(int, trumpf);
    QFETCH(QStringList, eigene);
    QFETCH(int, augenMensch);
    QFETCH(int, sticheMensch);
    QFETCH(bool, deutsch);
    QFETCH(int, punkte);
    QFETCH(QString, text);
    // The computer gets what the human did not, out of 120 points and 16 tricks; Skat rules and
    // draws are on, SoPu Grand off.
    const Wertung w = Werten(Endstand(vorhand, trumpf, eigene, augenMensch, 120 - augenMensch, sticheMensch,
                                      16 - sticheMensch),
                             true, deutsch, true, false);
    QCOMPARE(w.text, text);
    QCOMPARE(w.punkte, punkte);
}

void WertungTest::einfach_data()
{
    QTest::addColumn<int>("vorhand");
    QTest::addColumn<int>("trumpf");
    QTest::addColumn<int>("augenMensch");
    QTest::addColumn<int>("sticheMensch");
    QTest::addColumn<bool>("remis");
    QTest::addColumn<bool>("soPuGrand");
    QTest::addColumn<bool>("schneider");
    QTest::addColumn<int>("gewinner");
    QTest::addColumn<int>("punkte");
    QTest::addColumn<QString>("text");
    // The winner is 0 for a draw, 1 for the human and 2 for the computer; in a draw each side gets
    // one point.
    QTest::newRow("Remis") << MENSCH << HERZ << 60 << 8 << true << false << true << 0 << 1
        << "Das Spiel endete REMIS! \nJeder Spieler erhielt einen Punkt.\n";
    QTest::newRow("Grand Remis") << COMPUTER << GRAND << 60 << 8 << true << false << true << 0 << 1
        << "Der Grand endete REMIS! \nJeder Spieler erhielt einen Punkt.\n";
    // Without the draw option, 60:60 goes to the computer for 2 points even though the human
    // leads.
    QTest::newRow("60:60 ohne Remis") << MENSCH << HERZ << 60 << 8 << false << false << true << 2 << 2
        << "Du hast verloren!\n\nComputer erhält 2 Punkte.\n";
    // A simple win is 2 points, Schneider 3 and Schwarz 4, whoever leads.
    QTest::newRow("einfach gewonnen") << COMPUTER << PIK << 75 << 9 << true << false << true << 1 << 2
        << "Du hast einfach gewonnen!\n\nDu erhältst 2 Punkte.\n";
    // SoPu Grand adds one point for a Grand: 4 for Schneider here and 3 for the lost Grand below,
    // while a suit game with 95 stays at 3.
    QTest::newRow("Grand Schneider SoPu") << MENSCH << GRAND << 95 << 12 << true << true << true << 1 << 4
        << "Du hast den GRAND mit SCHNEIDER gewonnen!\n\nDu erhältst 4 Punkte.\n";
    QTest::newRow("Schneider erreicht") << MENSCH << KREUZ << 90 << 12 << true << false << true << 1 << 3
        << "Du hast die Gewinnstufe SCHNEIDER erreicht!\n\nDu erhältst 3 Punkte.\n";
    // With Schneider off, 95 points is only a simple win for 2.
    QTest::newRow("Schneider aus") << MENSCH << KREUZ << 95 << 12 << true << false << false << 1 << 2
        << "Du hast einfach gewonnen!\n\nDu erhältst 2 Punkte.\n";
    QTest::newRow("im Schneider verloren") << MENSCH << KARO << 20 << 3 << true << false << true << 2 << 3
        << "Du hast im SCHNEIDER verloren!\n\nComputer erhält 3 Punkte.\n";
    QTest::newRow("Schwarz verloren") << MENSCH << KARO << 0 << 0 << true << false << true << 2 << 4
        << "Du hast SCHWARZ verloren!\n\nComputer erhält 4 Punkte.\n";
    QTest::newRow("Schwarz erreicht") << COMPUTER << KARO << 120 << 16 << true << false << true << 1 << 4
        << "Du hast die Gewinnstufe SCHWARZ erreicht!\n\nDu erhältst 4 Punkte.\n";
    QTest::newRow("Grand Schwarz gewonnen") << MENSCH << GRAND << 120 << 16 << true << false << true << 1 << 4
        << "Du hast den GRAND mit SCHWARZ gewonnen!\n\nDu erhältst 4 Punkte.\n";
    QTest::newRow("Farbspiel SoPu ohne Punkt") << MENSCH << HERZ << 95 << 12 << true << true << true << 1 << 3
        << "Du hast die Gewinnstufe SCHNEIDER erreicht!\n\nDu erhältst 3 Punkte.\n";
    QTest::newRow("Grand verloren SoPu") << COMPUTER << GRAND << 40 << 6 << true << true << true << 2 << 3
        << "Du hast den GRAND verloren!\n\nComputer erhält 3 Punkte.\n";
    QTest::newRow("Grand Schwarz verloren") << COMPUTER << GRAND << 0 << 0 << true << false << true << 2 << 4
        << "Du hast den GRAND SCHWARZ verloren!\n\nComputer erhält 4 Punkte.\n";
}

void WertungTest::einfach()
{
    QFETCH(int, vorhand);
    QFETCH(int, trumpf);
    QFETCH(int, augenMensch);
    QFETCH(int, sticheMensch);
    QFETCH(bool, remis);
    QFETCH(bool, soPuGrand);
    QFETCH(bool, schneider);
    QFETCH(int, gewinner);
    QFETCH(int, punkte);
    QFETCH(QString, text);
    // Endstand gets no trumps for either player here; Skat rules and German names are off.
    const Wertung w = Werten(Endstand(vorhand, trumpf, {}, augenMensch, 120 - augenMensch, sticheMensch, 16 - sticheMensch),
                             false, false, remis, soPuGrand, schneider);
    QCOMPARE(w.gewinner, gewinner);
    QCOMPARE(w.text, text);
    QCOMPARE(w.punkte, punkte);
}

void WertungTest::letztesSpiel_data()
{
    QTest::addColumn<int>("trumpf");
    QTest::addColumn<int>("augenMensch");
    QTest::addColumn<int>("sticheMensch");
    QTest::addColumn<bool>("skat");
    // argument is the points passed to LetztesSpiel; each row expects them back unchanged, both as
    // points and in the text.
    QTest::addColumn<int>("argument");
    QTest::addColumn<int>("ergebnis");
    QTest::addColumn<QString>("text");
    QTest::newRow("einfach gewonnen") << HERZ << 70 << 9 << false << 2 << 2
        << "Das letzte Spiel hattest Du einfach gewonnen!\nDu hast dafür 2 Punkte erhalten.\n";
    QTest::newRow("Grand Schneider verloren") << GRAND << 20 << 3 << false << 3 << 3
        << "Den letzten Grand hattest Du SCHNEIDER verloren!\nComputer hat dafür 3 Punkte erhalten.\n";
    QTest::newRow("Remis") << HERZ << 60 << 8 << false << 1 << 1
        << "Das letzte Spiel endete REMIS! \nJeder Spieler erhielt einen Punkt.\n";
    // Under Skat rules the points are the game value, here 44, and the text carries them as given.
    QTest::newRow("Skatregeln Punkte") << PIK << 0 << 0 << true << 44 << 44
        << "Das letzte Spiel hattest Du SCHWARZ verloren!\nComputer hat dafür 44 Punkte erhalten.\n";
}

void WertungTest::letztesSpiel()
{
    QFETCH(int, trumpf);
    QFETCH(int, augenMensch);
    QFETCH(int, sticheMensch);
    QFETCH(bool, skat);
    QFETCH(int, argument);
    QFETCH(int, ergebnis);
    QFETCH(QString, text);
    // The human leads in every row.
    Tischzustand t = Endstand(MENSCH, trumpf, {}, augenMensch, 120 - augenMensch, sticheMensch, 16 - sticheMensch);
    t.Einst.Skatregeln = skat;
    const Spielergebnis e = LetztesSpiel(t, argument);
    QCOMPARE(e.punkte, ergebnis);
    QCOMPARE(QString::fromStdString(e.text), text);
}

void WertungTest::spitzen_data()
{
    QTest::addColumn<int>("trumpf");
    QTest::addColumn<QStringList>("eigene");
    QTest::addColumn<bool>("mit");
    QTest::addColumn<int>("anzahl");
    QTest::newRow("alle elf") << KARO << QStringList{"KrB", "PiB", "HeB", "KaB", "KaA", "Ka10", "KaK", "KaD", "Ka9", "Ka8", "Ka7"} << true << 11;
    // Holding no trump at all counts as without eleven.
    QTest::newRow("ohne elf") << KARO << QStringList{} << false << 11;
    QTest::newRow("Grand mit vier") << GRAND << QStringList{"KrB", "PiB", "HeB", "KaB"} << true << 4;
    QTest::newRow("Grand ohne vier") << GRAND << QStringList{} << false << 4;
    // Pik counts KrB, PiB and HeB, then stops at the missing KaB: with three, and PiA does not
    // add.
    QTest::newRow("mit drei") << PIK << QStringList{"KrB", "PiB", "HeB", "PiA"} << true << 3;
}

void WertungTest::spitzen()
{
    QFETCH(int, trumpf);
    QFETCH(QStringList, eigene);
    QFETCH(bool, mit);
    QFETCH(int, anzahl);
    // The human leads and holds eigene, and the computer holds every other trump.
    const Tischzustand t = Endstand(MENSCH, trumpf, eigene, 70, 50, 8, 8);
    QCOMPARE(MitSpitze(t), mit);
    QCOMPARE(Spitzen(t, mit), anzahl);
}

void WertungTest::letzterStichText()
{
    struct {
        Tischzustand t;
    } tisch;
    // HeK lies in slot 17, a computer slot, and HeA in slot 25, a human slot, matching
    // LetzterStich[2] and LetzterStich[1] below.
    tisch.t = Stellung({{17, "HeK", G}, {25, "HeA", G}}, KREUZ, MENSCH);
    // A game shortened after trick 7: the caption names the trick shown.
    tisch.t.StichNr = 16;
    tisch.t.LetzterStichNr = 7;
    tisch.t.LetzterStich[1] = 25;
    tisch.t.LetzterStich[2] = 17;
    tisch.t.LetzterAusspieler = COMPUTER;
    tisch.t.LetzterStichGewinner = MENSCH;
    // The computer's name appears both in the upper caption and in the info text.
    tisch.t.Spielername[2] = "Hal";
    // With the computer leading, the upper card is the computer's HeK; once the human leads below
    // it becomes HeA, so the leader's card is shown on top.
    const Stichanzeige s = LetzterStichAnzeige(tisch.t);
    QCOMPARE(s.titel, std::string("VERO-Tolvarin 7. Stich"));
    QCOMPARE(s.obereKarte, KartenNummer("HeK"));
    QCOMPARE(s.untereKarte, KartenNummer("HeA"));
    QCOMPARE(s.obererName, std::string("Karte von Hal"));
    QCOMPARE(s.untererName, std::string("Deine Karte"));
    QCOMPARE(s.info, std::string("Hal kam raus.\nStich ging an Dich."));
    tisch.t.LetzterAusspieler = MENSCH;
    tisch.t.LetzterStichGewinner = COMPUTER;
    const Stichanzeige m = LetzterStichAnzeige(tisch.t);
    QCOMPARE(m.obereKarte, KartenNummer("HeA"));
    QCOMPARE(m.info, std::string("Du kamst raus.\nStich ging an Hal."));
}

QTEST_GUILESS_MAIN(WertungTest)
#include "tst_wertung.moc"
