// The team scoring page: for every team that has played, its players' scoring and its goalies'
// figures, a traded player with his figures for this team, a line for each team he left and his
// season total.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/records/SplitStatsRec.h"
#include "platform/Text.h"
#include "web/PageContext.h"

namespace tvk::web {

// Writes TeamScoring.html. Reads the moved-statistics working copy (SwapCsr) and never writes it.
// Loads each team that has played into roster slot 0; a traded player whose moved statistics do
// not fit his season has his Traded flag cleared in that loaded copy only.
void OutputTeamScoring(PageContext& context);

// The figures of `player` with `team` alone: his season less what the moved-statistics records
// `moved` hold for other teams (the first record of each other team counts). nullopt when they do
// not fit his season: a record with as many games as his season, or a sum above a season figure
// (a skater's plus/minus is signed and not compared); he is then shown with his whole season.
// The name of the result loses its leading blanks.
std::optional<core::PlayerRec> SubtractMovedStats(int team, const core::PlayerRec& player,
                                                  const std::vector<core::SplitStatsRec>& moved);

// The rest of one SCORING row, from column 6: the name text's first 22 characters, the team field
// (" TOT" for team 255) and the figures of `shown` (a goalie's in his own form).
void SkaterStatLine(platform::ColumnText& row, const core::LeagueState& state, int team,
                    const std::string& nameText, const core::PlayerRec& shown);

// The same for one GOALTENDING row.
void GoalieStatLine(platform::ColumnText& row, const core::LeagueState& state, int team,
                    const std::string& nameText, const core::PlayerRec& shown);

}  // namespace tvk::web
