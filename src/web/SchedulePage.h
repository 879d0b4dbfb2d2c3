// The schedule page: the season (or the current playoff round) game by game in game days, with
// the results of the games played linked to their box scores and the trade deadline marked.
#pragma once

#include <string>

#include "web/PageContext.h"

namespace tvk::web {

// Schedule.html, or -Round<n>-Schedule.html while the league is in the playoffs.
std::string ScheduleFileName(const core::LeagueState& state);

// The game number of the trade deadline: TotalGames x TradeDeadline / 100 to the nearest whole
// number, a half to the even neighbour.
int DeadlineGame(const core::LeagueRec& league);

// Writes the schedule page from the schedule working copy, which it only reads (a missing file
// reads as empty). A record that names a team outside the league is left out.
void OutputSchedule(PageContext& context);

}  // namespace tvk::web
