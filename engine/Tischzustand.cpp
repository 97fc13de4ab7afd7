/*
 * Prepares the table for a deal: Mischen fills KartenNr with a permutation, BesitzerVerteilen
 * gives each slot to a player, and KartenWerteSetzen derives suit, rank and points from each card
 * number. BubenZuTrumpf must come after KartenWerteSetzen, because KartenWerteSetzen rewrites
 * Farbe.
 */
#include "Tischzustand.h"

#include "Texte.h"
#include "Zufallsquelle.h"

Tischzustand::Tischzustand()
{
    KartenStatus.Fuellen(Status::Verdeckt);
    Spielername[MENSCH] = "Anwender";
    Spielername[COMPUTER] = "Computer";
    TexteFuellen(*this);
}

void Mischen(Tischzustand& t, Zufallsquelle& zufall)
{
    // Rejection draw: a card already dealt is drawn again.
    bool benutzt[ANZAHL_KARTEN + 1] = {};
    // Each slot redraws until it hits an unused number, so KartenNr ends as a permutation of
    // 1..ANZAHL_KARTEN.
    for (int i = 1; i <= ANZAHL_KARTEN; ++i) {
        int a;
        do {
            a = zufall.Ganzzahl(ANZAHL_KARTEN) + 1;
        } while (benutzt[a]);
        t.KartenNr[i] = static_cast<std::int16_t>(a);
        benutzt[a] = true;
    }
}

void BesitzerVerteilen(Tischzustand& t)
{
    for (int slot = 1; slot <= ANZAHL_KARTEN; ++slot) {
        // Upper-layer slots are mapped back onto their stack, so both cards of a stack go to one
        // player.
        const int stapel = IstObereLage(slot) ? slot - ANZAHL_STAPEL : slot;
        t.Besitzer[slot] = stapel <= 8 ? COMPUTER : MENSCH;
    }
}

void KartenWerteSetzen(Tischzustand& t)
{
    for (int slot = 1; slot <= ANZAHL_KARTEN; ++slot) {
        const int n = t.KartenNr[slot];
        t.Farbe[slot] = static_cast<std::int16_t>(FarbeVonKarte(n));
        t.Rangwert[slot] = static_cast<std::int16_t>(RangwertVonKarte(n));
        t.Augenwert[slot] = static_cast<std::int16_t>(AugenVonKarte(n));
    }
}

void BubenZuTrumpf(Tischzustand& t)
{
    for (int slot = 1; slot <= ANZAHL_KARTEN; ++slot)
        if (t.Farbe[slot] == BUBEN)
            t.Farbe[slot] = t.Trumpf;
}

void OffeneKartenMerken(Tischzustand& t)
{
    // Slots that are not open keep their value, so a card once seen stays remembered.
    for (int slot = 1; slot <= ANZAHL_KARTEN; ++slot)
        if (t.KartenStatus[slot] == Status::Offen)
            t.GeseheneLage[slot] = IstObereLage(slot) ? 2 : 1;
}

const std::string& SpielnameVon(const Tischzustand& t, int trumpf)
{
    return t.Spielname[t.Einst.Kartensatz == 2 ? trumpf + 5 : trumpf];
}
