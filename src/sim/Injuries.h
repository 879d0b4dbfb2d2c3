// Injuries after the game and between games: an in-game injury becomes an injury of the player's
// record, and each day without a game an injured player recovers a step.
#pragma once

#include <string>

#include "core/LeagueState.h"
#include "platform/Random.h"

namespace tvk::sim {

// Appends one news line to the pending transactions log (its working copy). A log that cannot be
// written loses the line; nothing else depends on it.
void AppendNews(const core::LeagueState& state, const std::string& line);

// Turns a knock taken in play into an injury of the player at `place` of roster slot `slot`, who
// belongs to team `team`: a condition knock, or an injury class with its type from inj.dtf and a
// news line.
void InjurePlayer(core::LeagueState& state, platform::Random& rng, int slot, int place, int team);

// One day of recovery of the injured player at `place` of roster slot `slot`, of team `team`.
void InjuryRecoveryStep(core::LeagueState& state, platform::Random& rng, int slot, int place,
                        int team);

}  // namespace tvk::sim
