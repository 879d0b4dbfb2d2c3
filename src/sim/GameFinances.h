// Attendance and game finances: the crowd of the home arena, the gate, and each team's share of
// its season costs.
#pragma once

#include <cstdint>

#include "core/LeagueState.h"
#include "platform/Random.h"
#include "sim/GameEngine.h"

namespace tvk::sim {

// The crowd for team `visitor` (slot 0) at team `home` (slot 1); one draw of Rand.
int Attendance(const core::LeagueState& state, platform::Random& rng, int visitor, int home);

// The gate of the home team: ticket price x attendance x the finance factor, rounded; 0 for an
// exhibition schedule.
std::int32_t Gate(const core::LeagueState& state, int home, int attendance);

// Books gate and attendance for the home team and takes each team's per-game expenses.
void UpdateGameFinances(core::LeagueState& state, int visitor, int home, std::int32_t gate,
                        int attendance);

// The finance step of a league game (its teams in roster slots 0 and 1): the crowd (one draw of
// the game's generator), the gate and UpdateGameFinances; the figures are kept in game.Gate for
// the box score.
void BookGameFinances(GameEngine& game, core::LeagueState& state);

}  // namespace tvk::sim
