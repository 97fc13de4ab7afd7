#include "Offenspiel.h"

#include "Karten.h"

#include <algorithm>
#include <bit>
#include <chrono>

namespace offenspiel {

namespace {

constexpr Maske Bit(int karte) { return Maske{1} << karte; }

std::int64_t Jetzt()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Cards of a mask in a fixed order given by a key, best first.
template <typename Schluessel>
int Ordnen(Maske m, int* karten, Schluessel&& schluessel)
{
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

Kartenregeln::Kartenregeln(int t) : trumpf(t)
{
    for (int k = 0; k < 32; ++k) {
        const int n = k + 1;
        const int f = FarbeVonKarte(n);
        farbe[k] = static_cast<std::int8_t>(f == BUBEN ? t : f);
        rang[k] = static_cast<std::int16_t>(RangwertVonKarte(n));
        augen[k] = static_cast<std::int8_t>(AugenVonKarte(n));
        farbmaske[static_cast<std::size_t>(farbe[k])] |= Bit(k);
    }
}

int Schaetzen(const Kartenregeln& r, const Lage& lage, int wir, int fuehrer, int restAugen)
{
    if (restAugen <= 0)
        return 0;
    // Every card not yet played, by owner (open or still under a card).
    Maske rest[2] = {0, 0};
    const Maske offen = ~lage.gespielt;
    for (Maske m = offen; m; m &= m - 1) {
        const int k = std::countr_zero(m);
        rest[lage.besitzer[static_cast<std::size_t>(k)]] |= Bit(k);
    }
    const Maske trumpf = r.farbmaske[static_cast<std::size_t>(r.trumpf)];
    const int tw = std::popcount(rest[wir] & trumpf);
    const int tg = std::popcount(rest[1 - wir] & trumpf);

    // The run of the highest trumps still out, held by one side.
    int lauf = 0;
    {
        Maske t = (rest[0] | rest[1]) & trumpf;
        int halter = -1;
        while (t) {
            int beste = -1;
            for (Maske m = t; m; m &= m - 1) {
                const int k = std::countr_zero(m);
                if (beste < 0 || r.rang[static_cast<std::size_t>(k)] > r.rang[static_cast<std::size_t>(beste)])
                    beste = k;
            }
            const int h = (rest[wir] & Bit(beste)) ? wir : 1 - wir;
            if (halter >= 0 && h != halter)
                break;
            halter = h;
            lauf += h == wir ? 1 : -1;
            t &= ~Bit(beste);
        }
    }
    // Side suits: points each side holds, and who holds the top card.
    int oberkarten = 0;
    int augenWir = 0, augenAlle = 0;
    for (int f = 1; f <= 5; ++f) {
        if (f == r.trumpf)
            continue;
        const Maske fm = r.farbmaske[static_cast<std::size_t>(f)] & (rest[0] | rest[1]);
        if (!fm)
            continue;
        int beste = -1;
        for (Maske m = fm; m; m &= m - 1) {
            const int k = std::countr_zero(m);
            if (beste < 0 || r.rang[static_cast<std::size_t>(k)] > r.rang[static_cast<std::size_t>(beste)])
                beste = k;
        }
        oberkarten += (rest[wir] & Bit(beste)) ? 1 : -1;
    }
    for (Maske m = offen; m; m &= m - 1) {
        const int k = std::countr_zero(m);
        augenAlle += r.augen[static_cast<std::size_t>(k)];
        if (rest[wir] & Bit(k))
            augenWir += r.augen[static_cast<std::size_t>(k)];
    }
    double anteil = 0.5 + 0.045 * (tw - tg) + 0.03 * lauf + 0.02 * oberkarten + (fuehrer == wir ? 0.03 : -0.03);
    if (augenAlle > 0)
        anteil += 0.25 * (static_cast<double>(augenWir) / augenAlle - 0.5);
    anteil = std::clamp(anteil, 0.02, 0.98);
    return static_cast<int>(anteil * restAugen + 0.5);
}

Suche::Suche(int ttBits) : tabelle_(std::size_t{1} << ttBits), maske_((std::uint64_t{1} << ttBits) - 1) {}

int Suche::Rest() const
{
    int summe = 0;
    for (Maske m = ~l_.gespielt; m; m &= m - 1)
        summe += r_->augen[static_cast<std::size_t>(std::countr_zero(m))];
    return summe;
}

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

int Suche::Stichbeginn(int fuehrer, int alpha, int beta, int tiefe)
{
    ++knoten_;
    if (Pruefen())
        return 0;
    const Maske alle = l_.hand[0] | l_.hand[1];
    if (!alle)
        return 0;
    if (tiefe <= 0)
        return Schaetzen(*r_, l_, wir_, fuehrer, Rest());

    // The last trick needs no search.
    if (std::popcount(l_.hand[0]) == 1 && std::popcount(l_.hand[1]) == 1 && l_.gespielt != 0) {
        const int a = std::countr_zero(l_.hand[static_cast<std::size_t>(fuehrer)]);
        const int b = std::countr_zero(l_.hand[static_cast<std::size_t>(1 - fuehrer)]);
        const int sieger = r_->Sticht(a, b) ? 1 - fuehrer : fuehrer;
        // A covered card may still lie under one of them: then the trick is not the last.
        if (l_.unter[static_cast<std::size_t>(a)] == KEINE && l_.unter[static_cast<std::size_t>(b)] == KEINE)
            return sieger == wir_ ? r_->augen[static_cast<std::size_t>(a)] + r_->augen[static_cast<std::size_t>(b)] : 0;
    }

    const std::uint64_t schluessel = l_.gespielt | (std::uint64_t(fuehrer) << 32);
    Eintrag& e = tabelle_[(schluessel * 0x9E3779B97F4A7C15ULL >> 20) & maske_];
    int besterZug = KEINE;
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
    int bester = max ? -1 : 1000;
    int zug = KEINE;
    for (int i = 0; i < n; ++i) {
        const int c = karten[i];
        l_.hand[static_cast<std::size_t>(fuehrer)] &= ~Bit(c);
        l_.gespielt |= Bit(c);
        const int v = Antwort(fuehrer, c, alpha, beta, tiefe);
        l_.hand[static_cast<std::size_t>(fuehrer)] |= Bit(c);
        l_.gespielt &= ~Bit(c);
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

int Suche::Antwort(int fuehrer, int erste, int alpha, int beta, int tiefe)
{
    const int folger = 1 - fuehrer;
    const Maske hand = l_.hand[static_cast<std::size_t>(folger)];
    Maske erlaubt = hand & r_->farbmaske[static_cast<std::size_t>(r_->farbe[static_cast<std::size_t>(erste)])];
    if (!erlaubt)
        erlaubt = hand;
    const bool max = folger == wir_;
    const int punkte = r_->augen[static_cast<std::size_t>(erste)];
    int karten[16];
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
    const int v = eigen + Stichbeginn(sieger, alpha - eigen, beta - eigen, tiefe - 1);
    if (u1 != KEINE)
        l_.hand[static_cast<std::size_t>(l_.besitzer[static_cast<std::size_t>(u1)])] &= ~Bit(u1);
    if (u2 != KEINE)
        l_.hand[static_cast<std::size_t>(l_.besitzer[static_cast<std::size_t>(u2)])] &= ~Bit(u2);
    return v;
}

bool Suche::Bewerten(const Kartenregeln& r, Lage lage, int wir, int stiche, const Grenzen& grenzen,
                     std::vector<std::pair<int, int>>& werte)
{
    r_ = &r;
    l_ = lage;
    wir_ = wir;
    grenzen_ = grenzen;
    gestoppt_ = false;
    werte.clear();
    const int tiefe = std::min(stiche, 16);
    const int zieher = l_.amZug;
    if (l_.ausgespielt == KEINE) {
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
        const int erste = l_.ausgespielt;
        const Maske hand = l_.hand[static_cast<std::size_t>(zieher)];
        Maske erlaubt = hand & r.farbmaske[static_cast<std::size_t>(r.farbe[static_cast<std::size_t>(erste)])];
        if (!erlaubt)
            erlaubt = hand;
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
