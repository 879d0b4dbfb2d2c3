// What the team held in one roster slot costs per season: farm payroll, pro payroll, prospect fees.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/LeagueState.h"

namespace tvk::core {

// Salaries of the farm players (places 0-49, injured and suspended ones included); a player with
// fewer games than League.TwoWayGP counts with a tenth of his salary. Rounded to the nearest
// dollar, a half upward.
std::int64_t FarmPayroll(const LeagueState& state, std::size_t slot);

// Salaries of the pro roster (dressed or not) of places 0-49, leaving out suspended players.
std::int64_t ProPayroll(const LeagueState& state, std::size_t slot);

// The amounts of the slot's prospect list as stored; an amount below 1 counts 1500.
std::int32_t ProspectFees(const LeagueState& state, std::size_t slot);

}  // namespace tvk::core
