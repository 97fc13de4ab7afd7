#pragma once

#include <string>

// Where the computer's decision guard reports a caught fault. The window shows
// the box "Programmfehler!", tools print the number, tests record it.
class Fehleranzeige {
public:
    virtual ~Fehleranzeige() = default;
    virtual void ProgrammfehlerZeigen(int nummer) = 0;
};

inline constexpr const char* PROGRAMMFEHLER_TITEL = "Programmfehler!";

// The text of the box, its three lines joined by line feeds.
inline std::string ProgrammfehlerText(int nummer)
{
    return "In VERO-Tolvarin ist ein Fehler (Nr. " + std::to_string(nummer) + ") aufgetreten!\n"
           "Ich werde diesen Fehler nun selbstständig beheben und Sie\n"
           "werden das Spiel fortsetzen können.";
}
