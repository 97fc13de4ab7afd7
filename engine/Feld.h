#pragma once

#include "Laufzeitfehler.h"

#include <array>
#include <cstddef>

// A fixed array indexed from Lo to Hi inclusive. Every access is checked: an
// index outside the bounds raises fault 9, so that a rule that uses the 0 of
// "no card found" as a slot is caught instead of reading garbage.
template <typename T, int Lo, int Hi>
class Feld {
    static_assert(Lo <= Hi);

public:
    static constexpr int Untergrenze = Lo;
    static constexpr int Obergrenze = Hi;

    constexpr Feld() = default;

    constexpr T& operator[](int i)
    {
        Pruefen(i);
        return werte_[static_cast<std::size_t>(i - Lo)];
    }

    constexpr const T& operator[](int i) const
    {
        Pruefen(i);
        return werte_[static_cast<std::size_t>(i - Lo)];
    }

    constexpr void Fuellen(const T& wert) { werte_.fill(wert); }

    // The element of index Lo, for scans over the whole range that need no check.
    constexpr const T* Daten() const { return werte_.data(); }

    constexpr auto begin() { return werte_.begin(); }
    constexpr auto end() { return werte_.end(); }
    constexpr auto begin() const { return werte_.begin(); }
    constexpr auto end() const { return werte_.end(); }

    friend constexpr bool operator==(const Feld&, const Feld&) = default;

private:
    static constexpr void Pruefen(int i)
    {
        if (i < Lo || i > Hi) [[unlikely]]
            throw Laufzeitfehler(Laufzeitfehler::IndexAusserhalb);
    }

    std::array<T, Hi - Lo + 1> werte_{};
};
