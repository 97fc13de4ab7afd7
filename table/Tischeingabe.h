#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class Spielablauf;
class TischFenster;
struct Tischzustand;

// Every input of the table passes here exactly once: the keys of the window
// (key preview), the keyboard frame's position, the boss key, and the clicks
// on card views and symbol buttons. The window keeps the layout and the
// screen interface; this class decides what an input means and dispatches it.
class Tischeingabe : public QObject {
    Q_OBJECT

public:
    Tischeingabe(Tischzustand& tisch, TischFenster& fenster);

    void SetzeAblauf(Spielablauf* ablauf) { ablauf_ = ablauf; }

    // --- Clicks -----------------------------------------------------------------------
    void KarteGeklickt(int slot);
    void SymbolGeklickt(int knopf);

    // --- Keys: true when the table used the key, which is then consumed ------------------
    bool Taste(int taste, bool wiederholt = false);

    // --- Keyboard frame ---------------------------------------------------------------------
    int FokusStapel() const { return fokusStapel_; }
    // Frames stack 1..16; 0 frames the remembered stack (9 before the first).
    void FokusSetzen(int stapel);
    // The frame on stack 9 when the human is to act.
    void FokusStart();

    // --- Boss key -----------------------------------------------------------------------------
    void BossKommt();
    // The window was restored after the boss key: the game's caption and icon return.
    void Wiederhergestellt();
    // A notice that closes by itself has just closed: an Esc meant for it must
    // not hide the game.
    void HinweisGeschlossen();
    int HinweisSperreMs = 2000;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    int StapelLinks() const;
    int StapelRechts() const;

    Tischzustand& t;
    TischFenster& fenster_;
    Spielablauf* ablauf_ = nullptr;
    int fokusStapel_ = 0;
    QString gemerkterTitel_;
    QElapsedTimer hinweisZu_;
};
