// The card-situation queries: small scans over the 32 slots that every rule
// asks. None changes any state. A card counts as held only while it is open
// (status 2); scans run in ascending slot order and keep the first slot found.
#include "Computerspieler.h"

namespace {
// Slots run 1 to 32, so 0 never names a card and serves as the "no slot" answer.
constexpr int NICHTS = 0;

// The slot arrays for scans over all 32 slots: index k is slot k + 1. Scans
// never read slot 0, so they go without the per-access bounds check.
struct Sicht {
    // Each query builds its Sicht on the stack and drops it on return, so the raw pointers never
    // outlive the call.
    explicit Sicht(const Tischzustand& t)
        : status(t.KartenStatus.Daten()), besitzer(t.Besitzer.Daten()), farbe(t.Farbe.Daten()),
          rang(t.Rangwert.Daten()), augen(t.Augenwert.Daten() + 1)
    {
    }
    // Covered (Verdeckt) and taken (Genommen) cards never count here, only open ones of owner p in
    // suit f.
    bool Offen(int k, int p, int f) const
    {
        return status[k] == Status::Offen && besitzer[k] == p && farbe[k] == f;
    }
    const Status* status;
    const std::int16_t* besitzer;
    const std::int16_t* farbe;
    const std::int16_t* rang;
    const std::int16_t* augen;
};
}  // namespace

bool Computerspieler::StichLeer() const { return t.KartenImStich == 0; }

bool Computerspieler::HatFarbe(int p, int f) const
{
    const Sicht v(t);
    for (int k = 0; k < 32; ++k)
        if (v.Offen(k, p, f))
            return true;
    return false;
}

// The bool from Offen adds as 0 or 1.
int Computerspieler::AnzahlFarbe(int p, int f) const
{
    const Sicht v(t);
    int anzahl = 0;
    for (int k = 0; k < 32; ++k)
        anzahl += v.Offen(k, p, f);
    return anzahl;
}

int Computerspieler::RangSumme(int p, int f) const
{
    const Sicht v(t);
    int summe = 0;
    for (int k = 0; k < 32; ++k)
        if (v.Offen(k, p, f))
            summe += v.rang[k];
    return summe;
}

// Rank starts at 0 and the test is strict, so ties keep the lower slot, and NICHTS comes back when
// p has no open card in f.
int Computerspieler::HoechsteKarte(int p, int f) const
{
    const Sicht v(t);
    int slot = NICHTS;
    int rang = 0;
    for (int k = 0; k < 32; ++k)
        if (v.Offen(k, p, f) && v.rang[k] > rang) {
            rang = v.rang[k];
            slot = k + 1;
        }
    return slot;
}

// Ties keep the lower slot; NICHTS when p shows nothing in f.
int Computerspieler::NiedrigsteKarte(int p, int f) const
{
    const Sicht v(t);
    int slot = NICHTS;
    int rang = 1025;
    for (int k = 0; k < 32; ++k)
        if (v.Offen(k, p, f) && v.rang[k] < rang) {
            rang = v.rang[k];
            slot = k + 1;
        }
    return slot;
}

// A second scan takes the highest rank strictly below the highest. For example, with ranks 4, 32
// and 8 open, the highest is 32 and the answer is the slot of 8.
int Computerspieler::ZweithoechsteKarte(int p, int f) const
{
    const int hoechste = HoechsteKarte(p, f);
    if (hoechste == NICHTS)
        return NICHTS;
    const int grenze = t.Rangwert[hoechste];
    int slot = NICHTS;
    int rang = 0;
    for (int i = 1; i <= 32; ++i)
        if (t.KartenStatus[i] == Status::Offen && t.Besitzer[i] == p && t.Farbe[i] == f &&
            t.Rangwert[i] < grenze && t.Rangwert[i] > rang) {
            rang = t.Rangwert[i];
            slot = i;
        }
    return slot;
}

// Exact rank match only; NICHTS when p does not hold that rank open.
int Computerspieler::KarteSuchen(int p, int f, int r) const
{
    const Sicht v(t);
    for (int k = 0; k < 32; ++k)
        if (v.Offen(k, p, f) && v.rang[k] == r)
            return k + 1;
    return NICHTS;
}

int Computerspieler::AnzahlHoeher(int p, int f, int r) const
{
    int anzahl = 0;
    for (int i = 1; i <= 32; ++i)
        if (t.KartenStatus[i] == Status::Offen && t.Besitzer[i] == p && t.Farbe[i] == f && t.Rangwert[i] > r)
            ++anzahl;
    return anzahl;
}

// The answer is 0 both when p has no open card in f and when all of them are worth 0 points.
int Computerspieler::HoechsteAugen(int p, int f) const
{
    const Sicht v(t);
    int augen = 0;
    for (int k = 0; k < 32; ++k)
        if (v.Offen(k, p, f) && v.augen[k] > augen)
            augen = v.augen[k];
    return augen;
}

int Computerspieler::NiedrigsteAugen(int p, int f) const
{
    // 20 marks "nothing found" and is turned into 0, so no card and a cheapest card worth 0 give
    // the same answer.
    int augen = 20;
    for (int i = 1; i <= 32; ++i)
        if (t.KartenStatus[i] == Status::Offen && t.Besitzer[i] == p && t.Farbe[i] == f && t.Augenwert[i] < augen)
            augen = t.Augenwert[i];
    return augen == 20 ? 0 : augen;
}

namespace {
// Most points; among equal points the lower rank (so the lowest card when all are worth 0).
template <typename Tisch>
int Wertvollste(const Tisch& t, int p, int f, int von)
{
    int slot = NICHTS;
    // Starting at -1 lets a 0-point card be chosen. For example, 0 points at rank 4 is taken
    // first, then 0 points at rank 2 replaces it on the lower rank.
    int augen = -1;
    int rang = 0;
    for (int i = von; i <= 32; ++i) {
        if (t.KartenStatus[i] != Status::Offen || t.Besitzer[i] != p || t.Farbe[i] != f)
            continue;
        if (t.Augenwert[i] > augen || (t.Augenwert[i] == augen && t.Rangwert[i] < rang)) {
            augen = t.Augenwert[i];
            rang = t.Rangwert[i];
            slot = i;
        }
    }
    return slot;
}
}  // namespace

int Computerspieler::WertvollsteKarte(int p, int f) const { return Wertvollste(t, p, f, 1); }

// Starting past ANZAHL_STAPEL leaves the lower slots out of the scan.
int Computerspieler::WertvollsteObere(int p, int f) const { return Wertvollste(t, p, f, ANZAHL_STAPEL + 1); }

int Computerspieler::ErsteOffeneObere(int p, int f) const
{
    for (int i = ANZAHL_STAPEL + 1; i <= 32; ++i)
        if (t.KartenStatus[i] == Status::Offen && t.Besitzer[i] == p && t.Farbe[i] == f)
            return i;
    return NICHTS;
}

// Any suit counts; only slots 1 to ANZAHL_STAPEL are scanned.
int Computerspieler::ErsteOffeneUntere(int p) const
{
    for (int i = 1; i <= ANZAHL_STAPEL; ++i)
        if (t.KartenStatus[i] == Status::Offen && t.Besitzer[i] == p)
            return i;
    return NICHTS;
}

// Any owner counts; only the lower slots are scanned.
int Computerspieler::ErsteVerdeckte() const
{
    for (int i = 1; i <= ANZAHL_STAPEL; ++i)
        if (t.KartenStatus[i] == Status::Verdeckt)
            return i;
    return NICHTS;
}

int Computerspieler::AnzahlVerdeckte(int p) const
{
    int anzahl = 0;
    for (int i = 1; i <= 32; ++i)
        if (t.KartenStatus[i] == Status::Verdeckt && t.Besitzer[i] == p)
            ++anzahl;
    return anzahl;
}

int Computerspieler::AnzahlOffene(int p) const
{
    int anzahl = 0;
    for (int i = 1; i <= 32; ++i)
        if (t.KartenStatus[i] == Status::Offen && t.Besitzer[i] == p)
            ++anzahl;
    return anzahl;
}

// Open and covered cards of every owner count; only taken ones are left out.
int Computerspieler::AnzahlImSpiel(int f) const
{
    const Sicht v(t);
    int anzahl = 0;
    for (int k = 0; k < 32; ++k)
        anzahl += v.farbe[k] == f && v.status[k] != Status::Genommen;
    return anzahl;
}

// The first slot with this suit and rank decides by its status; false when no slot matches.
bool Computerspieler::KarteGefallen(int r, int f) const
{
    const Sicht v(t);
    for (int k = 0; k < 32; ++k)
        if (v.farbe[k] == f && v.rang[k] == r)
            return v.status[k] == Status::Genommen;
    return false;
}

// Measures against the rank of the trick's first card and the led suit, so a card must already
// have been led.
bool Computerspieler::KannHoeherBedienen(int p) const
{
    const int angespielt = t.Rangwert[t.StichKarten[1]];
    for (int i = 1; i <= 32; ++i)
        if (t.KartenStatus[i] == Status::Offen && t.Besitzer[i] == p && t.Farbe[i] == t.AngespielteFarbe &&
            t.Rangwert[i] > angespielt)
            return true;
    return false;
}

bool Computerspieler::ZehnZuZweit(int p, int f) const
{
    return AnzahlFarbe(p, f) == 2 && HoechsteAugen(p, f) == 10;
}

// Reads the sums kept in RangSummeGegner and RangSummeEigen, not the table itself.
bool Computerspieler::GegnerZehnBlank(int f) const
{
    return RangSummeGegner[f] == ZEHN && RangSummeEigen[f] > ZEHN;
}

int Computerspieler::HoechsteOffeneBei(int f) const
{
    int slot = NICHTS;
    int rang = 0;
    for (int i = 1; i <= 32; ++i)
        if (t.KartenStatus[i] == Status::Offen && t.Farbe[i] == f && t.Rangwert[i] > rang) {
            rang = t.Rangwert[i];
            slot = i;
        }
    // Asked for a suit without an open card this reads slot 0 and faults.
    (void)t.KartenStatus[slot];
    return t.Besitzer[slot] == t.AmZug ? 1 : 2;
}

// Answers 1 or 2 when the highest card left in f is open and belongs to the player to move or not,
// and 3 or 4 for a covered one. The covered case needs VerdeckteVerteilung of at least 1; a mixed
// split (0) gives 0, as does a suit with nothing left.
int Computerspieler::HoechsteImSpielBei(int f) const
{
    const Sicht v(t);
    int slot = NICHTS;
    int rang = 0;
    for (int k = 0; k < 32; ++k) {
        const Status s = v.status[k];
        if ((s == Status::Offen || s == Status::Verdeckt) && v.farbe[k] == f && v.rang[k] > rang) {
            rang = v.rang[k];
            slot = k + 1;
        }
    }
    if (slot == NICHTS)
        return 0;
    const bool eigene = t.Besitzer[slot] == t.AmZug;
    if (t.KartenStatus[slot] == Status::Offen)
        return eigene ? 1 : 2;
    if (VerdeckteVerteilung() >= 1)
        return eigene ? 3 : 4;
    return 0;
}

// Codes: 5 none covered, 3 or 4 exactly one covered (own or not), 1 all own, 2 all the opponent's,
// 0 otherwise. For example, three covered cards all held by Gegner give 2.
int Computerspieler::VerdeckteVerteilung() const
{
    const Sicht v(t);
    int alle = 0, eigene = 0, gegner = 0;
    for (int k = 0; k < 32; ++k) {
        if (v.status[k] != Status::Verdeckt)
            continue;
        ++alle;
        eigene += v.besitzer[k] == t.AmZug;
        gegner += v.besitzer[k] == t.Gegner;
    }
    if (alle == 0)
        return 5;
    if (alle == 1)
        return eigene == 1 ? 3 : 4;
    if (eigene == alle)
        return 1;
    if (gegner == alle)
        return 2;
    return 0;
}

// Walks trump ranks down from KREUZ_BUBE by halving. Each higher card open with AmZug adds 1; one
// open with Gegner, or not yet fallen (covered, for instance), subtracts 1; a fallen one counts
// nothing. With the opponent showing the top trump and r the next rank, the balance is -1, and -1
// + 1 = 0 means endangered. With r equal to KREUZ_BUBE the result is 1, not endangered.
bool Computerspieler::TrumpfGefaehrdet(int r) const
{
    int bilanz = 0;
    int rang = KREUZ_BUBE;
    for (int schritt = 0; schritt < 11; ++schritt, rang /= 2) {
        if (rang <= r)
            return bilanz + 1 <= 0;  // the card itself counts, then the balance decides
        if (KarteSuchen(t.AmZug, t.Trumpf, rang) != NICHTS)
            ++bilanz;
        else if (KarteSuchen(t.Gegner, t.Trumpf, rang) != NICHTS)
            --bilanz;
        else if (!KarteGefallen(rang, t.Trumpf))
            --bilanz;
    }
    return bilanz <= 0;
}

// The threshold is 61 while the opponent has at most 60 points, 90 while at most 89 and Schneider
// is on, otherwise 0.
bool Computerspieler::SchwelleErreicht(int slot, int modus) const
{
    const int gegnerAugen = t.StichAugen[t.Gegner];
    int schwelle = 0;
    if (gegnerAugen <= 60)
        schwelle = 61;
    else if (gegnerAugen <= 89 && t.Einst.Schneider)
        schwelle = 90;

    // Adds the opponent's likely answer: his best-scoring card in the suit, or his best trump when
    // void. For example, 50 + 10 + 11 = 71 reaches 61.
    if (modus == 1) {
        const int farbe = t.Farbe[slot];
        const int dazu = HatFarbe(t.Gegner, farbe) ? HoechsteAugen(t.Gegner, farbe) : HoechsteAugen(t.Gegner, t.Trumpf);
        return gegnerAugen + t.Augenwert[slot] + dazu >= schwelle;
    }
    // True only when this card's points cross the threshold the led card alone does not reach. For
    // example, 55 + 4 = 59 stays below 61, and adding 10 gives 69. A threshold of 0 therefore
    // always answers false here.
    const int angespielt = t.Augenwert[t.StichKarten[1]];
    if (gegnerAugen + angespielt >= schwelle)
        return false;
    return gegnerAugen + angespielt + t.Augenwert[slot] >= schwelle;
}

int Computerspieler::UeberstechKarte(int p, int f, int r) const
{
    // 1. The cheapest card above r is the start.
    int billigste = NICHTS;
    int s = 1025;
    for (int i = 1; i <= 32; ++i)
        if (t.KartenStatus[i] == Status::Offen && t.Besitzer[i] == p && t.Farbe[i] == f && t.Rangwert[i] > r &&
            t.Rangwert[i] < s) {
            s = t.Rangwert[i];
            billigste = i;
        }
    // gewaehlt holds the rank to play; it is 0 when p has no card above r.
    int gewaehlt = billigste == NICHTS ? 0 : s;

    if (s < KARO_BUBE) {
        // 2. A side card or low trump moves up along touching cards to the Ass.
        for (int schritt = 0; schritt < 7; ++schritt) {
            // Climbs while the next rank up is p's own (it becomes the choice) or already fallen
            // (passed over, not chosen). Any other card stops the climb, so the choice ends at the
            // top of an unbroken run of own and fallen cards.
            if (KarteSuchen(p, f, 2 * s) != NICHTS) {
                if (s >= ASS)
                    break;
                s *= 2;
                gewaehlt = s;
            } else if (KarteGefallen(2 * s, f)) {
                if (s >= ASS)
                    break;
                s *= 2;
            } else {
                break;
            }
        }
    } else {
        // 3. A jack moves down while the lower card is worth at least as much.
        for (int schritt = 0; schritt < 7; ++schritt) {
            // Descends only while the lower card is worth at least as many points and the current
            // rank is above 8.
            const int halb = s / 2;  // 1025 gives 512; the other ranks are even
            const bool ueberVier = s > 2 * 4;
            const int karte = KarteSuchen(p, f, halb);
            if (karte != NICHTS) {
                if (!ueberVier)
                    break;
                if (t.Augenwert[karte] >= t.Augenwert[KarteSuchen(p, f, s)]) {
                    s = halb;
                    gewaehlt = halb;
                }
            } else if (KarteGefallen(halb, f)) {
                if (!ueberVier)
                    break;
                s = halb;
            } else {
                break;
            }
        }
    }

    // 4. A card worth nothing gives way to the cheapest card.
    const int ergebnis = gewaehlt == 0 ? NICHTS : KarteSuchen(p, f, gewaehlt);
    // A chosen card worth no points gains nothing by being higher, so the cheapest card above r is
    // played instead.
    if (t.Augenwert[ergebnis] == 0)
        return billigste;
    return ergebnis;
}
