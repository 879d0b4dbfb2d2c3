// Playoff seeding: the season's standings order every team, each conference's field is filled
// (division leaders first when the league seeds them), the first round is paired, the teams
// outside the field are eliminated and the priority order is set, worst team first.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/FileResult.h"
#include "core/LeagueState.h"
#include "core/records/ScheduleGameRec.h"

namespace tvk::season {

// Teams a conference sends to the playoffs: 8, 4 or 2 for PlayoffFormat 0, 1 or 2; 0 for a value
// that is no playoff size.
int ConferenceQuota(const core::LeagueRec& league);

// Why the league cannot start its playoffs (a playoff size that is not set, or a conference with
// fewer teams than its quota), as a message for the commissioner; nothing when it can.
std::optional<std::string> PlayoffFieldProblem(const core::LeagueState& state);

// Seeds the playoffs from the played games of `schedule` (the regular season's; element n - 1
// is record n) and the team table: refills HeadToHead, writes Playoffs.Seeds, SeedFlags and the
// first round's pairs, League.PlayoffTeams, every team's Eliminated (1 outside the field, also
// for a team of no conference) and Priority, and empties the coaches page. Playoffs is expected
// zero-filled with Round 1, and the league to pass PlayoffFieldProblem. The result names the
// coaches page when it could not be written; everything else is done all the same.
core::FileResult SeedPlayoffs(core::LeagueState& state,
                              const std::vector<core::ScheduleGameRec>& schedule);

}  // namespace tvk::season
