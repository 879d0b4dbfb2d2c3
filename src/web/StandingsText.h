// The cell texts the standings pages share: winning percentage, a won-lost-tied record and the
// streak.
#pragma once

#include <cstdint>
#include <string>

namespace tvk::web {

// Points / (games x pointsPerGame) cut (not rounded) to three decimals and written ".000" style
// (.833, 1.000, .000); "N/A" for no games.
std::string Percentage(std::int64_t points, std::int64_t games, int pointsPerGame);

// "6-3-1".
std::string RecordText(std::int64_t wins, std::int64_t losses, std::int64_t ties);

// The stored streak (100 x kind + length; kind 0 loss, 1 tie, 2 win) as "L0", "T2", "W3"; empty
// for a kind that names none.
std::string StreakText(int streak);

}  // namespace tvk::web
