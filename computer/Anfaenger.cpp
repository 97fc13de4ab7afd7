#include "Anfaenger.h"

#include "Regeln.h"
#include "Zufallsquelle.h"

#include <algorithm>
#include <array>

namespace {

// The chance of each mistake when its situation arises. Together they make the
// beginner score about 30 % against Profi and above 80 % against a random player.
constexpr double ASS_IN_DEN_TRUMPF = 0.6;   // leads an Ass or a Zehn the opponent can trump
constexpr double HOHE_KARTE_HALTEN = 0.15;  // leads or follows low instead of its Ass, Zehn or top trump
constexpr double NICHT_STECHEN = 0.4;       // keeps its trump and lets a trick go
constexpr double ZU_HOCH_STECHEN = 0.7;     // takes with its highest trump where a lower one does
constexpr double PUNKTE_VERSCHENKEN = 0.3;  // throws its most valuable card onto a lost trick

bool IstTrumpf(const Tischzustand& t, int slot) { return t.Farbe[slot] == t.Trumpf; }

// Whether the card in slot zweite takes the trick led with erste.
bool Schlaegt(const Tischzustand& t, int erste, int zweite)
{
    if (IstTrumpf(t, erste))
        return IstTrumpf(t, zweite) && t.Rangwert[zweite] > t.Rangwert[erste];
    if (IstTrumpf(t, zweite))
        return true;
    return t.Farbe[zweite] == t.Farbe[erste] && t.Rangwert[zweite] > t.Rangwert[erste];
}

// A card a beginner is loath to give up: an Ass, a Zehn or any trump.
bool Teuer(const Tischzustand& t, int slot) { return t.Augenwert[slot] >= 10 || IstTrumpf(t, slot); }

// The smallest card: fewest points, a side card before a trump, then the lowest rank.
bool Kleiner(const Tischzustand& t, int a, int b)
{
    const auto schluessel = [&](int s) {
        return std::array<int, 3>{t.Augenwert[s], IstTrumpf(t, s) ? 1 : 0, static_cast<int>(t.Rangwert[s])};
    };
    return schluessel(a) < schluessel(b);
}

struct Karten {
    std::array<int, ANZAHL_KARTEN> slot{};
    int anzahl = 0;
    void Dazu(int s) { slot[static_cast<std::size_t>(anzahl++)] = s; }
    const int* begin() const { return slot.data(); }
    const int* end() const { return slot.data() + anzahl; }
    bool Leer() const { return anzahl == 0; }
};

Karten Erlaubte(const Tischzustand& t)
{
    Karten k;
    for (int s = 1; s <= ANZAHL_KARTEN; ++s)
        if (KarteErlaubt(t, s))
            k.Dazu(s);
    return k;
}

int Kleinste(const Tischzustand& t, const Karten& k)
{
    return k.Leer() ? 0 : *std::min_element(k.begin(), k.end(), [&](int a, int b) { return Kleiner(t, a, b); });
}

// The table as the beginner imagines it for as long as it lives: the cards it
// has not seen, dealt afresh at random over the covered places. The real
// table comes back on every path.
class VorgestellteLage {
public:
    VorgestellteLage(Tischzustand& t, Zufallsquelle& zufall) : t_(t)
    {
        std::array<int, ANZAHL_STAPEL> karten{};
        for (int slot = 1; slot <= ANZAHL_KARTEN; ++slot)
            if (t.KartenStatus[slot] == Status::Verdeckt) {
                slots_[static_cast<std::size_t>(anzahl_)] = slot;
                karten[static_cast<std::size_t>(anzahl_)] = t.KartenNr[slot];
                alt_[static_cast<std::size_t>(anzahl_)] = {t.KartenNr[slot], t.Farbe[slot], t.Rangwert[slot],
                                                             t.Augenwert[slot]};
                ++anzahl_;
                if (anzahl_ == ANZAHL_STAPEL)
                    break;
            }
        // Which unseen card lies where must not matter: start from their order
        // by number, then shuffle.
        std::sort(karten.begin(), karten.begin() + anzahl_);
        for (int i = anzahl_ - 1; i > 0; --i)
            std::swap(karten[static_cast<std::size_t>(i)], karten[static_cast<std::size_t>(zufall.Ganzzahl(i + 1))]);
        for (int i = 0; i < anzahl_; ++i) {
            const int slot = slots_[static_cast<std::size_t>(i)];
            const int n = karten[static_cast<std::size_t>(i)];
            const int farbe = FarbeVonKarte(n);
            t.KartenNr[slot] = static_cast<std::int16_t>(n);
            t.Farbe[slot] = static_cast<std::int16_t>(farbe == BUBEN && t.Trumpf != 0 ? t.Trumpf : farbe);
            t.Rangwert[slot] = static_cast<std::int16_t>(RangwertVonKarte(n));
            t.Augenwert[slot] = static_cast<std::int16_t>(AugenVonKarte(n));
        }
    }

    ~VorgestellteLage()
    {
        for (int i = 0; i < anzahl_; ++i) {
            const int slot = slots_[static_cast<std::size_t>(i)];
            const auto& a = alt_[static_cast<std::size_t>(i)];
            t_.KartenNr[slot] = a[0];
            t_.Farbe[slot] = a[1];
            t_.Rangwert[slot] = a[2];
            t_.Augenwert[slot] = a[3];
        }
    }

    VorgestellteLage(const VorgestellteLage&) = delete;
    VorgestellteLage& operator=(const VorgestellteLage&) = delete;

private:
    Tischzustand& t_;
    std::array<int, ANZAHL_STAPEL> slots_{};
    std::array<std::array<std::int16_t, 4>, ANZAHL_STAPEL> alt_{};
    int anzahl_ = 0;
};

}  // namespace

Anfaenger::Anfaenger(Tischzustand& tisch, Zufallsquelle& zufallsquelle, Fehleranzeige& anzeige)
    : t(tisch), zufall(zufallsquelle), regeln(tisch, zufallsquelle, anzeige)
{
}

bool Anfaenger::Mit(double chance) { return zufall.Zahl() < chance; }

int Anfaenger::RegelKarte()
{
    int karte = 0;
    {
        const VorgestellteLage lage(t, zufall);
        karte = regeln.ComputerZug();
    }
    // The chains chose on the imagined table; what is played must hold on the real one.
    if (!KarteErlaubt(t, karte))
        karte = Kleinste(t, Erlaubte(t));
    return karte;
}

int Anfaenger::ComputerZug()
{
    const int regel = RegelKarte();
    if (regel == 0)
        return 0;
    return t.KartenImStich == 0 ? Ausspielen(regel) : Antworten(regel);
}

int Anfaenger::Ausspielen(int regel)
{
    const Karten erlaubt = Erlaubte(t);
    const int gegner = 3 - t.AmZug;
    const bool gegnerHatTrumpf = OffeneKarten(t, gegner, t.Trumpf) > 0;

    // An Ass wins, the beginner thinks, even where the opponent shows no card
    // of its suit but shows trumps.
    int ass = 0;
    for (const int s : erlaubt)
        if (!IstTrumpf(t, s) && t.Augenwert[s] >= 10 && gegnerHatTrumpf && OffeneKarten(t, gegner, t.Farbe[s]) == 0 &&
            (ass == 0 || t.Augenwert[s] > t.Augenwert[ass]))
            ass = s;
    if (ass != 0 && ass != regel && Mit(ASS_IN_DEN_TRUMPF))
        return ass;

    // It saves its good card for later and leads a small one.
    if (Teuer(t, regel)) {
        Karten klein;
        for (const int s : erlaubt)
            if (!Teuer(t, s))
                klein.Dazu(s);
        if (!klein.Leer() && Mit(HOHE_KARTE_HALTEN))
            return Kleinste(t, klein);
    }
    return regel;
}

int Anfaenger::Antworten(int regel)
{
    const Karten erlaubt = Erlaubte(t);
    const int erste = t.StichKarten[1];
    Karten stechen, verlieren;
    for (const int s : erlaubt)
        (Schlaegt(t, erste, s) ? stechen : verlieren).Dazu(s);

    if (stechen.Leer()) {
        // The trick is lost anyway; it gets rid of the card it does not know what to do with.
        int wertvollste = regel;
        for (const int s : erlaubt)
            if (t.Augenwert[s] > t.Augenwert[wertvollste])
                wertvollste = s;
        if (wertvollste != regel && t.Augenwert[wertvollste] >= 10 && Mit(PUNKTE_VERSCHENKEN))
            return wertvollste;
        return regel;
    }
    if (!Schlaegt(t, erste, regel))
        return regel;

    if (IstTrumpf(t, regel) && !IstTrumpf(t, erste)) {
        // Trumps are precious: it lets the trick go and keeps them.
        if (!verlieren.Leer() && Mit(NICHT_STECHEN))
            return Kleinste(t, verlieren);
    } else if (Teuer(t, regel) && !verlieren.Leer() && Mit(HOHE_KARTE_HALTEN)) {
        // It keeps its Ass or Zehn for a better trick.
        return Kleinste(t, verlieren);
    }
    if (IstTrumpf(t, regel)) {
        // Not knowing which trumps are still out, it takes with its highest.
        int hoechster = regel;
        for (const int s : stechen)
            if (IstTrumpf(t, s) && t.Rangwert[s] > t.Rangwert[hoechster])
                hoechster = s;
        if (hoechster != regel && Mit(ZU_HOCH_STECHEN))
            return hoechster;
    }
    return regel;
}

int Anfaenger::TrumpfVorschlag(int erster, int letzter)
{
    int anzahl[5] = {};
    int augen[5] = {};
    for (int slot = erster; slot <= letzter; ++slot) {
        const int n = t.KartenNr[slot];
        // A jack belongs to its own suit, the beginner thinks.
        const int farbe = FarbeVonKarte(n) == BUBEN ? RangVonKarte(n) : FarbeVonKarte(n);
        ++anzahl[farbe];
        augen[farbe] += AugenVonKarte(n);
    }
    // The random start decides between suits equal in count and points.
    const int start = zufall.Ganzzahl(4);
    int beste = 0;
    for (int k = 0; k < 4; ++k) {
        const int f = (start + k) % 4 + 1;
        if (beste == 0 || anzahl[f] > anzahl[beste] || (anzahl[f] == anzahl[beste] && augen[f] > augen[beste]))
            beste = f;
    }
    return beste;
}
