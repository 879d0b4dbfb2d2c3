// The current playoff round as the league and playoff records give it: its round index and how
// many best-of-seven series it has.
#pragma once

#include "core/records/LeagueRec.h"
#include "core/records/PlayoffRec.h"

namespace tvk::core {

inline constexpr int kGamesPerSeries = 7;

// The round index of the current round: PlayoffFormat + Round - 1 (0 has 8 series, 3 is the
// final).
int RoundIndex(const LeagueRec& league, const PlayoffRec& playoffs);
// 8, 4, 2 or 1 series for round index 0 to 3; 0 for any other index.
int SeriesInRound(int roundIndex);

}  // namespace tvk::core
