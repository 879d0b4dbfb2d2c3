// The texts of one game as the game labels and the results page show it.
#pragma once

#include <cstdint>
#include <string>

#include "core/LeagueState.h"

namespace tvk::season {

// The overtime mark of a game that went beyond regulation: "(OT)" for code 1, "(3OT)" for three
// overtime periods, "(4SO)" for a shoot-out of four rounds (code 104).
std::string OvertimeMark(std::uint8_t overtimeCode);

// A team's name as shown: the stored name without its padding; empty for an index that is not a
// team of the table.
std::string TeamName(const core::LeagueState& state, std::uint8_t team);

// "12 Boston at Toronto": a game not yet played.
std::string ScheduledGameLabel(int gameNumber, const std::string& visitor, const std::string& home);

// "12 Boston 3 Toronto 4", with " (2OT)" added when the game went beyond regulation.
std::string PlayedGameLabel(int gameNumber, const std::string& visitor, int visitorGoals,
                            const std::string& home, int homeGoals, bool beyondRegulation,
                            std::uint8_t overtimeCode);

}  // namespace tvk::season
