#pragma once

#include <stdexcept>
#include <string>

// A fault raised while the game computes, carrying the classic run-time error
// number (9: subscript out of range). The computer's decision guard catches it,
// reports it once and goes on.
class Laufzeitfehler : public std::runtime_error {
public:
    static constexpr int IndexAusserhalb = 9;

    explicit Laufzeitfehler(int nummer)
        : std::runtime_error("Laufzeitfehler " + std::to_string(nummer)), nummer_(nummer) {}

    int Nummer() const noexcept { return nummer_; }

private:
    int nummer_;
};
