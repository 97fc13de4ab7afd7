/*
 * Answers rule questions about a Tischzustand without changing it: whether a slot may be played,
 * who takes a complete trick, how many open cards of a suit a player holds, and whether the table
 * is consistent. KarteErlaubt relies on Bedienpflicht. StichGewinnerNachRegel expects both cards
 * in StichKarten, with AmZug still the second player.
 */
#include "Regeln.h"

#include "Tischzustand.h"

bool Bedienpflicht(const Tischzustand& t, int s)
{
    // The duty only arises for the second card of a trick; with no card or two cards lying there
    // is nothing to follow.
    if (t.KartenImStich != 1)
        return false;
    if (t.Farbe[s] == t.AngespielteFarbe)
        return false;
    for (int i = 1; i <= ANZAHL_KARTEN; ++i)
        if (i != s && t.Besitzer[i] == t.AmZug && t.KartenStatus[i] == Status::Offen &&
            t.Farbe[i] == t.AngespielteFarbe)
            return true;
    return false;
}

bool KarteErlaubt(const Tischzustand& t, int s)
{
    // The range test comes first, so an s outside 1..32 is never used as an index.
    return s >= 1 && s <= ANZAHL_KARTEN && t.Besitzer[s] == t.AmZug && t.KartenStatus[s] == Status::Offen &&
           !Bedienpflicht(t, s);
}

int StichGewinnerNachRegel(const Tischzustand& t)
{
    const int zweiter = t.AmZug;
    // Players are 1 and 2, so 3 - zweiter is the leader: AmZug 1 gives erster 2.
    const int erster = 3 - zweiter;
    const int f = t.StichKarten[1];
    const int s = t.StichKarten[2];
    // A trump lead is only beaten by a higher trump.
    if (t.Farbe[f] == t.Trumpf)
        return t.Farbe[s] == t.Trumpf && t.Rangwert[s] > t.Rangwert[f] ? zweiter : erster;
    if (t.Farbe[s] == t.Trumpf)
        return zweiter;
    // Same suit, no trump: a Herz Zehn (32) played on a Herz Ass (64) leaves the trick with the
    // leader.
    if (t.Farbe[s] == t.Farbe[f])
        return t.Rangwert[s] > t.Rangwert[f] ? zweiter : erster;
    return erster;
}

int OffeneKarten(const Tischzustand& t, int p, int f)
{
    int anzahl = 0;
    for (int i = 1; i <= ANZAHL_KARTEN; ++i)
        if (t.KartenStatus[i] == Status::Offen && t.Besitzer[i] == p && t.Farbe[i] == f)
            ++anzahl;
    return anzahl;
}

std::string InvariantenPruefen(const Tischzustand& t)
{
    bool gesehen[ANZAHL_KARTEN + 1] = {};
    for (int slot = 1; slot <= ANZAHL_KARTEN; ++slot) {
        const int karte = t.KartenNr[slot];
        if (karte < 1 || karte > ANZAHL_KARTEN || gesehen[karte])
            return "Karte " + std::to_string(karte) + " fehlt oder liegt doppelt (Slot " + std::to_string(slot) + ")";
        gesehen[karte] = true;
    }
    int imStich = 0;
    for (int k = 1; k <= ANZAHL_STAPEL; ++k) {
        const Status unten = t.KartenStatus[k];
        const Status oben = t.KartenStatus[k + ANZAHL_STAPEL];
        imStich += (unten == Status::ImStich) + (oben == Status::ImStich);
        // Top cards lie face up from the deal on, so a covered top card is always a fault.
        if (oben == Status::Verdeckt)
            return "obere Karte von Stapel " + std::to_string(k) + " ist verdeckt";
        // The bottom card stays covered until the card on it has left in a complete trick.
        if ((unten == Status::Verdeckt) != (oben != Status::Genommen))
            return "Stapel " + std::to_string(k) + ": untere Karte passt nicht zur oberen";
    }
    if (imStich != t.KartenImStich)
        return "KartenImStich passt nicht zu den Karten im Stich";
    int augen = 0;
    int genommen = 0;
    for (int slot = 1; slot <= ANZAHL_KARTEN; ++slot)
        if (t.KartenStatus[slot] == Status::Genommen) {
            augen += t.Augenwert[slot];
            ++genommen;
        }
    if (augen != t.StichAugen[1] + t.StichAugen[2])
        return "Augen der Stiche passen nicht zu den genommenen Karten";
    // Each taken trick holds two cards, so 5 tricks need 10 Genommen cards, and the tricks of both
    // players must add up to StichNr.
    if (genommen != 2 * (t.Stiche[1] + t.Stiche[2]) || t.Stiche[1] + t.Stiche[2] != t.StichNr)
        return "Stiche passen nicht zu den genommenen Karten";
    return {};
}
