// The farm game: a score-only game between the two clubs' farm teams, played with every counted
// game outside the playoffs.
#pragma once

#include <cstdint>
#include <string>

#include "core/LeagueState.h"
#include "platform/Random.h"

namespace tvk::sim {

// 3 x rating a + 3 x rating b over the slot's eligible farm skaters, plus 150 for each missing
// skater short of 18 (ratings indexed as GameTeamRec::Rating).
int FarmStrength(const core::LeagueState& state, int slot, int ratingA, int ratingB);

// The goals of a farm side from its offence and the other side's defence.
int FarmGoals(platform::Random& rng, int offence, int otherDefence);

// A farm skater drawn by his rating k, or 255 for one of the "nobody" entries of a thin roster.
std::uint8_t PickFarmSkater(const core::LeagueState& state, platform::Random& rng, int slot, int k);

// A farm goalie of the slot, or 255 when it has none.
std::uint8_t PickFarmGoalie(const core::LeagueState& state, platform::Random& rng, int slot);

// Plays the farm game of the home team (slot 1) against the visitor (slot 0): scorers, farm
// statistics, wear, injuries, standings and, with "Farm Streak/Slump", rating drift. Returns the
// text of the box score's minor-league section.
std::string SimFarmGame(core::LeagueState& state, platform::Random& rng, int home, int visitor);

}  // namespace tvk::sim
