/*
 * Solves a trick-taking position in which every card's place is known. Kartenregeln precomputes
 * card tables for one trump, Suche runs an alpha-beta search trick by trick, and Schaetzen gives a
 * linear estimate where the depth runs out. Bewerten and Loesen copy the Lage, clear the stop
 * state and drive Stichbeginn (leader), Antwort (follower) and Abschluss (scoring the trick and
 * turning up covered cards). Each of these plays a card by editing the shared l_ masks and undoes
 * the edit on return. Values are the points side wir_ still wins from the current position on, and
 * a node budget, abort flag or deadline can stop the search through Pruefen.
 */
#include "Offenspiel.h"

#include "Karten.h"

#include <algorithm>
#include <bit>
#include <chrono>

namespace offenspiel {

namespace {

constexpr Maske Bit(int karte) { return Maske{1} << karte; }

// Nanoseconds on the steady clock since its epoch. Grenzen::fristNanosekunden is compared against
// this value, so deadlines must be built from steady_clock time as well.
std::int64_t Jetzt()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Cards of a mask in a fixed order given by a key, best first.
template <typename Schluessel>
int Ordnen(Maske m, int* karten, Schluessel&& schluessel)
{
    // Insertion sort into karten by falling key. werte holds only 16 keys, so the mask may hold at
    // most 16 cards. The strict < keeps equal keys in rising card order, which keeps the move
    // order, and so a node-bounded search, repeatable.
    int n = 0;
    int werte[16];
    while (m) {
        const int k = std::countr_zero(m);
        m &= m - 1;
        const int w = schluessel(k);
        int i = n++;
        while (i > 0 && werte[i - 1] < w) {
            werte[i] = werte[i - 1];
            karten[i] = karten[i - 1];
            --i;
        }
        werte[i] = w;
        karten[i] = k;
    }
    return n;
}

}  // namespace

// Builds tables for cards 0..31 from the 1-based card numbers: suit, rank and points per card, a
// mask per suit, a mask per point value, and each suit's cards by falling rank.
Kartenregeln::Kartenregeln(int t) : trumpf(t)
{
    for (int k = 0; k < 32; ++k) {
        const int n = k + 1;
        const int f = FarbeVonKarte(n);
        // A jack takes the trump's suit number, so the trump's farbmaske and reihe include the
        // jacks.
        farbe[k] = static_cast<std::int8_t>(f == BUBEN ? t : f);
        rang[k] = static_cast<std::int16_t>(RangwertVonKarte(n));
        augen[k] = static_cast<std::int8_t>(AugenVonKarte(n));
        farbmaske[static_cast<std::size_t>(farbe[k])] |= Bit(k);
        const int a = augen[k];
        // Point values 11, 10, 4, 3 and 2 map to levels 0..4 of augenmaske. A card worth 0 goes in
        // no mask.
        const int stufe = a == 11 ? 0 : a == 10 ? 1 : a == 4 ? 2 : a == 3 ? 3 : a == 2 ? 4 : -1;
        if (stufe >= 0)
            augenmaske[static_cast<std::size_t>(stufe)] |= Bit(k);
    }
    for (auto& r : reihe)
        r.fill(KEINE);
    // reihe[f] lists suit f's cards by falling rank, padded with KEINE; loops over it stop at the
    // first KEINE. Index 0 is never filled.
    for (int f = 1; f <= 5; ++f) {
        std::array<int, 12> karten{};
        int n = 0;
        for (int k = 0; k < 32; ++k)
            if (farbe[k] == f)
                karten[static_cast<std::size_t>(n++)] = k;
        std::sort(karten.begin(), karten.begin() + n, [&](int a, int b) { return rang[a] > rang[b]; });
        for (int i = 0; i < n; ++i)
            reihe[static_cast<std::size_t>(f)][static_cast<std::size_t>(i)] = static_cast<std::int8_t>(karten[static_cast<std::size_t>(i)]);
    }
}

// Features of the position seen from wir, for the linear estimate in Schaetzen. restAugen is the
// points of the cards not yet played and scales the share features.
std::array<double, MERKMALE> Merkmale(const Kartenregeln& r, const Lage& lage, int wir, int fuehrer, int restAugen)
{
    // Every card not yet played, by owner (open or still under a card).
    std::array<Maske, 2> besitz = lage.besitz;
    // With no owner masks set, they are derived on a copy, since lage is const.
    if (!besitz[0] && !besitz[1]) {
        Lage kopie = lage;
        kopie.BesitzAbleiten();
        besitz = kopie.besitz;
    }
    // rest holds each side's cards still in play, open or still covered.
    const Maske rest[2] = {besitz[0] & ~lage.gespielt, besitz[1] & ~lage.gespielt};
    const Maske alle = rest[0] | rest[1];
    const Maske trumpf = r.farbmaske[static_cast<std::size_t>(r.trumpf)];
    const int tw = Zaehlen(rest[wir] & trumpf);
    const int tg = Zaehlen(rest[1 - wir] & trumpf);

    // The run of the highest trumps still out, held by one side.
    int lauf = 0;
    // Walks the trumps from the highest, skipping played ones: +1 per card we hold, -1 per card
    // they hold, stopping when the holder changes. Example: still out in order ours, ours, theirs
    // gives lauf = 2.
    for (const std::int8_t k : r.reihe[static_cast<std::size_t>(r.trumpf)]) {
        if (k == KEINE)
            break;
        if (!(alle & Bit(k)))
            continue;
        const int h = (rest[wir] & Bit(k)) ? 1 : -1;
        if (lauf != 0 && (lauf > 0) != (h > 0))
            break;
        lauf += h;
    }
    // Side suits: who holds the top card, and the points of the suit; the run
    // of top cards one side holds (tricks it can count on); a suit one side is
    // out of while it still has trumps and the other has cards of it.
    int oberkarten = 0;
    double oberAugen = 0;
    int sicher = 0;
    int stechen = 0;
    for (int f = 1; f <= 5; ++f) {
        if (f == r.trumpf)
            continue;
        const Maske fm = r.farbmaske[static_cast<std::size_t>(f)] & alle;
        if (!fm)
            continue;
        // seite is +1 if we hold the card r.Hoechste returns for what is left of the suit, else
        // -1. It also signs the suit's points.
        const int seite = (rest[wir] & Bit(r.Hoechste(f, fm))) ? 1 : -1;
        oberkarten += seite;
        oberAugen += seite * r.Augen(fm);
        for (const std::int8_t k : r.reihe[static_cast<std::size_t>(f)]) {
            if (k == KEINE)
                break;
            if (!(alle & Bit(k)))
                continue;
            // Counts the unbroken run of top cards held by the side that holds the top one, with
            // that side's sign.
            if (((rest[wir] & Bit(k)) ? 1 : -1) != seite)
                break;
            sicher += seite;
        }
        const bool wirHaben = rest[wir] & fm;
        const bool sieHaben = rest[1 - wir] & fm;
        // If we are void in the suit and hold a trump while they hold the suit, stechen gains 1.
        // The mirror case takes 1 away.
        if (!wirHaben && sieHaben && tw > 0)
            ++stechen;
        if (!sieHaben && wirHaben && tg > 0)
            --stechen;
    }
    const int augenWir = r.Augen(rest[wir]);
    const double rest1 = restAugen > 0 ? restAugen : 1;
    // The order must match the columns of GEWICHTE: constant, point share minus 0.5, trump count
    // difference, trump run, lead flag, top cards, top-card points, open-card difference, safe
    // run, ruffing chances, trump points difference.
    return {1.0,
            augenWir / rest1 - 0.5,
            static_cast<double>(tw - tg),
            static_cast<double>(lauf),
            fuehrer == wir ? 1.0 : -1.0,
            static_cast<double>(oberkarten),
            oberAugen / rest1,
            static_cast<double>(Zaehlen(lage.hand[static_cast<std::size_t>(wir)]) -
                                Zaehlen(lage.hand[static_cast<std::size_t>(1 - wir)])),
            static_cast<double>(sicher),
            static_cast<double>(stechen),
            (r.Augen(rest[wir] & trumpf) - r.Augen(rest[1 - wir] & trumpf)) / rest1};
}

// Weights of the features by the tricks left at the horizon (4..14), fitted
// by least squares to the exact values of 8,000 positions from games between
// rule players, solved with every card known (both sides of each position).
constexpr std::array<std::array<double, MERKMALE>, 11> GEWICHTE{{
    {0.5000, -0.3245, 0.1184, 0.0376, 0.0410, 0.1047, 0.1133, 0.0448, 0.0242, 0.1171, 0.3431},
    {0.5000, -0.3386, 0.0908, 0.0271, 0.0239, 0.1019, 0.1564, 0.0225, -0.0037, 0.1009, 0.2995},
    {0.5000, -0.2271, 0.0874, 0.0189, 0.0156, 0.1010, 0.0434, 0.0398, 0.0071, 0.1057, 0.2521},
    {0.5000, -0.1024, 0.0650, 0.0182, 0.0231, 0.0878, 0.0788, 0.0214, -0.0081, 0.0817, 0.2672},
    {0.5000, -0.0913, 0.0628, 0.0118, 0.0285, 0.0630, 0.1279, 0.0133, -0.0072, 0.0610, 0.2864},
    {0.5000, 0.1222, 0.0580, 0.0127, 0.0198, 0.0436, 0.1372, 0.0131, -0.0057, 0.0683, 0.1200},
    {0.5000, 0.1830, 0.0528, 0.0131, 0.0252, 0.0355, 0.1719, 0.0113, -0.0082, 0.0479, 0.1031},
    {0.5000, 0.2390, 0.0460, 0.0161, 0.0193, 0.0347, 0.1504, 0.0071, -0.0082, 0.0483, 0.0764},
    {0.5000, 0.4575, 0.0410, 0.0124, 0.0293, 0.0131, 0.1996, 0.0158, -0.0131, 0.0557, -0.0213},
    {0.5000, 0.4802, 0.0412, 0.0139, 0.0213, 0.0220, 0.1720, 0.0058, -0.0096, 0.0524, -0.0447},
    {0.5000, 0.4705, 0.0402, 0.0142, 0.0259, 0.0080, 0.1501, 0.0119, -0.0010, 0.0724, -0.0549}}};

// Estimated points for wir of the restAugen still out. The weighted features give a share that is
// clamped to 0..1, multiplied by restAugen and rounded. Example: a share of 0.6 with 50 points
// left gives 30.
int Schaetzen(const Kartenregeln& r, const Lage& lage, int wir, int fuehrer, int restAugen)
{
    if (restAugen <= 0)
        return 0;
    const std::array<double, MERKMALE> m = Merkmale(r, lage, wir, fuehrer, restAugen);
    // Half the unplayed cards. For example, 20 unplayed cards give 10 tricks and weight row 10 - 4
    // = 6. Below 4 tricks row 0 is used, above 14 row 10.
    const int restStiche = Zaehlen(~lage.gespielt) / 2;
    const auto& gewicht = GEWICHTE[static_cast<std::size_t>(std::clamp(restStiche, 4, 14) - 4)];
    double anteil = 0;
    for (int i = 0; i < MERKMALE; ++i)
        anteil += gewicht[static_cast<std::size_t>(i)] * m[static_cast<std::size_t>(i)];
    anteil = std::clamp(anteil, 0.0, 1.0);
    return static_cast<int>(anteil * restAugen + 0.5);
}

// The table holds 2^ttBits entries; maske_ keeps the low ttBits of a hash as the index.
Suche::Suche(int ttBits) : tabelle_(std::size_t{1} << ttBits), maske_((std::uint64_t{1} << ttBits) - 1) {}

// Points of every card not yet played, open or covered, on both sides.
int Suche::Rest() const { return r_->Augen(~l_.gespielt); }

// Sticky stop test: once set, gestoppt_ stays set until Loesen or Bewerten clears it. The node
// budget is checked on every call. The abort flag and the clock are checked only when knoten_ is a
// multiple of 1024, which keeps clock reads rare. knoten_ is cumulative, so grenzen.knoten is an
// absolute count; callers add their budget to Knoten().
bool Suche::Pruefen()
{
    if (gestoppt_)
        return true;
    if (grenzen_.knoten && knoten_ > grenzen_.knoten)
        gestoppt_ = true;
    else if ((knoten_ & 1023) == 0) {
        if (grenzen_.abbrechen && grenzen_.abbrechen->load(std::memory_order_relaxed))
            gestoppt_ = true;
        else if (grenzen_.fristNanosekunden && Jetzt() > grenzen_.fristNanosekunden)
            gestoppt_ = true;
    }
    return gestoppt_;
}

// The leader's turn. It returns the points wir_ wins from this trick on, searched tiefe tricks
// deep within alpha..beta. A stop returns 0, which callers drop after checking gestoppt_.
int Suche::Stichbeginn(int fuehrer, int alpha, int beta, int tiefe)
{
    ++knoten_;
    if (Pruefen())
        return 0;
    const Maske alle = l_.hand[0] | l_.hand[1];
    if (!alle)
        return 0;
    // At the horizon the linear estimate replaces the search.
    if (tiefe <= 0)
        return Schaetzen(*r_, l_, wir_, fuehrer, Rest());

    // The last trick needs no search.
    if (Zaehlen(l_.hand[0]) == 1 && Zaehlen(l_.hand[1]) == 1 && l_.gespielt != 0) {
        // Sticht(a, b) is true when the follower's card b beats the lead a. Here a belongs to the
        // leader.
        const int a = std::countr_zero(l_.hand[static_cast<std::size_t>(fuehrer)]);
        const int b = std::countr_zero(l_.hand[static_cast<std::size_t>(1 - fuehrer)]);
        const int sieger = r_->Sticht(a, b) ? 1 - fuehrer : fuehrer;
        // A covered card may still lie under one of them: then the trick is not the last.
        if (l_.unter[static_cast<std::size_t>(a)] == KEINE && l_.unter[static_cast<std::size_t>(b)] == KEINE)
            return sieger == wir_ ? r_->augen[static_cast<std::size_t>(a)] + r_->augen[static_cast<std::size_t>(b)] : 0;
    }

    // Within one layout the played cards fix every hand, because a covered card turns up only when
    // the card over it is played. Together with the leader, placed in bit 32 above the card bits,
    // they identify the position. The value counts only points still to come, so it does not
    // depend on the path taken.
    const std::uint64_t schluessel = l_.gespielt | (std::uint64_t(fuehrer) << 32);
    // Multiplicative hash. The shift by 20 uses higher product bits before masking, and a slot
    // held by another key or generation is overwritten at store time.
    Eintrag& e = tabelle_[(schluessel * 0x9E3779B97F4A7C15ULL >> 20) & maske_];
    int besterZug = KEINE;
    // A stored bound that is deep enough can end the node or narrow the window. Its move is tried
    // first even when the stored depth is too shallow.
    if (e.generation == generation_ && e.schluessel == schluessel) {
        if (e.tiefe >= tiefe) {
            if (e.unten >= beta)
                return e.unten;
            if (e.oben <= alpha)
                return e.oben;
            if (e.unten == e.oben)
                return e.unten;
            alpha = std::max<int>(alpha, e.unten);
            beta = std::min<int>(beta, e.oben);
        }
        besterZug = e.zug;
    }
    // The window on entry decides below whether the result is stored as an upper bound, a lower
    // bound or an exact value.
    const int alphaAnfang = alpha, betaAnfang = beta;

    const bool max = fuehrer == wir_;
    int karten[16];
    const Maske hand = l_.hand[static_cast<std::size_t>(fuehrer)];
    const int n = Ordnen(hand, karten, [&](int k) {
        if (k == besterZug)
            return 1 << 20;
        // High cards and cards with points first: they decide tricks.
        return r_->rang[static_cast<std::size_t>(k)] + (r_->farbe[static_cast<std::size_t>(k)] == r_->trumpf ? 2048 : 0);
    });
    // Values lie in 0..120, so -1 for the maximiser and 1000 for the minimiser lose to any real
    // result.
    int bester = max ? -1 : 1000;
    int zug = KEINE;
    for (int i = 0; i < n; ++i) {
        const int c = karten[i];
        l_.hand[static_cast<std::size_t>(fuehrer)] &= ~Bit(c);
        l_.gespielt |= Bit(c);
        const int v = Antwort(fuehrer, c, alpha, beta, tiefe);
        l_.hand[static_cast<std::size_t>(fuehrer)] |= Bit(c);
        l_.gespielt &= ~Bit(c);
        // After a stop the partial result is dropped and nothing is stored.
        if (gestoppt_)
            return 0;
        if (max ? v > bester : v < bester) {
            bester = v;
            zug = c;
        }
        if (max)
            alpha = std::max(alpha, v);
        else
            beta = std::min(beta, v);
        if (alpha >= beta)
            break;
    }
    // Store the bound the window allows.
    e.schluessel = schluessel;
    e.generation = generation_;
    e.tiefe = static_cast<std::int8_t>(tiefe);
    e.zug = static_cast<std::int8_t>(zug);
    // The defaults 0 and 127 bound every value from 0 to 120 and so carry no information. A
    // fail-low stores only an upper bound and a fail-high only a lower one. Every value fits the
    // int8 fields.
    e.unten = 0;
    e.oben = 127;
    if (bester <= alphaAnfang)
        e.oben = static_cast<std::int8_t>(bester);
    else if (bester >= betaAnfang)
        e.unten = static_cast<std::int8_t>(bester);
    else
        e.unten = e.oben = static_cast<std::int8_t>(bester);
    return bester;
}

// The follower's turn after lead erste. Only the cards Bedienen allows are tried, and each is
// scored by Abschluss.
int Suche::Antwort(int fuehrer, int erste, int alpha, int beta, int tiefe)
{
    const int folger = 1 - fuehrer;
    const Maske hand = l_.hand[static_cast<std::size_t>(folger)];
    const Maske erlaubt = r_->Bedienen(hand, erste);
    const bool max = folger == wir_;
    const int punkte = r_->augen[static_cast<std::size_t>(erste)];
    int karten[16];
    // Cards that beat the lead come first, those worth more before those worth less. Losing cards
    // follow, cheapest first. The shifted rank breaks ties toward lower cards in both groups.
    const int n = Ordnen(erlaubt, karten, [&](int k) {
        // Take the trick with the most points, or give away the fewest.
        return r_->Sticht(erste, k) ? 1000 + r_->augen[static_cast<std::size_t>(k)] - (r_->rang[static_cast<std::size_t>(k)] >> 8)
                                    : -r_->augen[static_cast<std::size_t>(k)] * 8 - (r_->rang[static_cast<std::size_t>(k)] >> 6);
    });
    (void)punkte;
    int bester = max ? -1 : 1000;
    for (int i = 0; i < n; ++i) {
        const int d = karten[i];
        l_.hand[static_cast<std::size_t>(folger)] &= ~Bit(d);
        l_.gespielt |= Bit(d);
        const int v = Abschluss(fuehrer, erste, d, alpha, beta, tiefe);
        l_.hand[static_cast<std::size_t>(folger)] |= Bit(d);
        l_.gespielt &= ~Bit(d);
        if (gestoppt_)
            return 0;
        if (max ? v > bester : v < bester)
            bester = v;
        if (max)
            alpha = std::max(alpha, v);
        else
            beta = std::min(beta, v);
        if (alpha >= beta)
            break;
    }
    return bester;
}

// Scores the trick and turns up the cards under both played cards into their owners' hands. It
// then searches the next trick led by the winner and hides those cards again, so the Lage is as it
// was.
int Suche::Abschluss(int fuehrer, int erste, int zweite, int alpha, int beta, int tiefe)
{
    const int sieger = r_->Sticht(erste, zweite) ? 1 - fuehrer : fuehrer;
    const int eigen = sieger == wir_ ? r_->augen[static_cast<std::size_t>(erste)] + r_->augen[static_cast<std::size_t>(zweite)] : 0;
    // The cards under the two played cards turn up.
    const int u1 = l_.unter[static_cast<std::size_t>(erste)];
    const int u2 = l_.unter[static_cast<std::size_t>(zweite)];
    if (u1 != KEINE)
        l_.hand[static_cast<std::size_t>(l_.besitzer[static_cast<std::size_t>(u1)])] |= Bit(u1);
    if (u2 != KEINE)
        l_.hand[static_cast<std::size_t>(l_.besitzer[static_cast<std::size_t>(u2)])] |= Bit(u2);
    // tiefe counts this trick, so the next one gets tiefe - 1. The window is shifted by eigen so
    // the child's bounds are in the same points-from-here units as its result.
    const int v = eigen + Stichbeginn(sieger, alpha - eigen, beta - eigen, tiefe - 1);
    if (u1 != KEINE)
        l_.hand[static_cast<std::size_t>(l_.besitzer[static_cast<std::size_t>(u1)])] &= ~Bit(u1);
    if (u2 != KEINE)
        l_.hand[static_cast<std::size_t>(l_.besitzer[static_cast<std::size_t>(u2)])] &= ~Bit(u2);
    return v;
}

// Value of the position for wir over up to stiche tricks (at most 16), or -1 if a limit stopped
// the search. NeueWelt is called first, as Entscheiden does before each layout.
int Suche::Loesen(const Kartenregeln& r, const Lage& lage, int wir, int stiche, const Grenzen& grenzen)
{
    r_ = &r;
    l_ = lage;
    l_.BesitzAbleiten();
    wir_ = wir;
    grenzen_ = grenzen;
    gestoppt_ = false;
    NeueWelt();
    const int wert = Stichbeginn(l_.amZug, -1, 1000, std::min(stiche, 16));
    return gestoppt_ ? -1 : wert;
}

// Scores each root choice with the full window -1..1000, so each value is exact rather than a
// bound and can be averaged across layouts. Values leave out points already won. On a stop it
// returns false and werte is incomplete.
bool Suche::Bewerten(const Kartenregeln& r, Lage lage, int wir, int stiche, const Grenzen& grenzen,
                     std::vector<std::pair<int, int>>& werte, bool jedeAntwort)
{
    r_ = &r;
    l_ = lage;
    l_.BesitzAbleiten();
    wir_ = wir;
    grenzen_ = grenzen;
    gestoppt_ = false;
    werte.clear();
    // tiefe counts the trick now being played.
    const int tiefe = std::min(stiche, 16);
    const int zieher = l_.amZug;
    // Leading with jedeAntwort gives one entry per lead c and legal reply d, keyed c * 32 + d. For
    // example, lead 5 answered by 12 gives key 172.
    if (l_.ausgespielt == KEINE && jedeAntwort) {
        for (Maske m = l_.hand[static_cast<std::size_t>(zieher)]; m; m &= m - 1) {
            const int c = std::countr_zero(m);
            l_.hand[static_cast<std::size_t>(zieher)] &= ~Bit(c);
            l_.gespielt |= Bit(c);
            const Maske gegen = l_.hand[static_cast<std::size_t>(1 - zieher)];
            const Maske erlaubt = r.Bedienen(gegen, c);
            for (Maske n = erlaubt; n; n &= n - 1) {
                const int d = std::countr_zero(n);
                l_.hand[static_cast<std::size_t>(1 - zieher)] &= ~Bit(d);
                l_.gespielt |= Bit(d);
                const int v = Abschluss(zieher, c, d, -1, 1000, tiefe);
                l_.hand[static_cast<std::size_t>(1 - zieher)] |= Bit(d);
                l_.gespielt &= ~Bit(d);
                if (gestoppt_)
                    return false;
                werte.emplace_back(c * 32 + d, v);
            }
            l_.hand[static_cast<std::size_t>(zieher)] |= Bit(c);
            l_.gespielt &= ~Bit(c);
        }
    } else if (l_.ausgespielt == KEINE) {
        // Leading without jedeAntwort gives one value per lead, with the reply left to the search.
        for (Maske m = l_.hand[static_cast<std::size_t>(zieher)]; m; m &= m - 1) {
            const int c = std::countr_zero(m);
            l_.hand[static_cast<std::size_t>(zieher)] &= ~Bit(c);
            l_.gespielt |= Bit(c);
            const int v = Antwort(zieher, c, -1, 1000, tiefe);
            l_.hand[static_cast<std::size_t>(zieher)] |= Bit(c);
            l_.gespielt &= ~Bit(c);
            if (gestoppt_)
                return false;
            werte.emplace_back(c, v);
        }
    } else {
        // Following gives one value per legal reply to the card already led. 1 - zieher is passed
        // to Abschluss as the leader.
        const int erste = l_.ausgespielt;
        const Maske hand = l_.hand[static_cast<std::size_t>(zieher)];
        const Maske erlaubt = r.Bedienen(hand, erste);
        for (Maske m = erlaubt; m; m &= m - 1) {
            const int d = std::countr_zero(m);
            l_.hand[static_cast<std::size_t>(zieher)] &= ~Bit(d);
            l_.gespielt |= Bit(d);
            const int v = Abschluss(1 - zieher, erste, d, -1, 1000, tiefe);
            l_.hand[static_cast<std::size_t>(zieher)] |= Bit(d);
            l_.gespielt &= ~Bit(d);
            if (gestoppt_)
                return false;
            werte.emplace_back(d, v);
        }
    }
    return true;
}

}  // namespace offenspiel
