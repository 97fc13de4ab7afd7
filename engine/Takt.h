#pragma once

// The waits of the game flow, the moments at which play stands still so that
// the player can follow it. They are the same at every Animationstempo and
// without animation; only the flights follow the tempo (table/Flugbahn).
// With the flights of the default tempo a trick takes under 2 s and a deal
// under 3 s.
namespace Takt {
// Before each card of the computer, in ticks of Verzoegern (0.0888 s each):
// its card should not come before the eye has left the card before.
inline constexpr int VorComputerkarte = 3;
// A complete trick stays on the table, long enough to see the answer.
inline constexpr double VorDemEinsammeln = 0.6;
// The empty trick places before the next card.
inline constexpr double NachDemEinsammeln = 0.1;
// The cleared table before a new deal.
inline constexpr double NachDemTischLeeren = 0.15;
// Between the computer's spoken comment and its trump announcement.
inline constexpr double NachDemKommentar = 0.2;
// The full-grown banner "Game over" before the match result.
inline constexpr double NachDemBanner = 0.5;
}  // namespace Takt
