// Injuries after the game and between games: an in-game injury becomes an injury of the player's
// record, and each day without a game an injured player recovers a step.
#pragma once

#include <string>
#include <vector>

#include "core/LeagueState.h"
#include "platform/Random.h"

namespace tvk::sim {

// Appends a line of game news to the pending transactions log (core::AppendNews). A log that
// cannot be written is named in `failedFiles` (once) when one is given: the game counts all the
// same, and the run reports the file with the others it could not write.
void PostGameNews(const core::LeagueState& state, const std::string& line,
                  std::vector<std::string>* failedFiles);

// Turns a knock taken in play into an injury of the player at `place` of roster slot `slot`, who
// belongs to team `team`: a condition knock, or an injury class with its type from inj.dtf and a
// news line (PostGameNews).
void InjurePlayer(core::LeagueState& state, platform::Random& rng, int slot, int place, int team,
                  std::vector<std::string>* failedFiles = nullptr);

// One day of recovery of the injured player at `place` of roster slot `slot`, of team `team`; a
// news line when he is healed.
void InjuryRecoveryStep(core::LeagueState& state, platform::Random& rng, int slot, int place,
                        int team, std::vector<std::string>* failedFiles = nullptr);

}  // namespace tvk::sim
