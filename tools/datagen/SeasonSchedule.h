// A season schedule for a generated league, made by the program's own schedule maker.
#pragma once

#include <cstdint>
#include <vector>

#include "LeagueGen.h"
#include "core/records/ScheduleGameRec.h"

namespace tvk::datagen {

inline constexpr std::uint64_t kDemoScheduleSeed = 4004;

// Makes the schedule of `league` with the schedule maker's first offer for the league (the
// minimum games per team and the default match-up counts, day target and variance) from `seed`,
// and marks the league as scheduled (League.ScheduleMade, League.TotalGames). Throws
// std::runtime_error when no schedule can be made.
std::vector<core::ScheduleGameRec> MakeSeasonSchedule(GeneratedLeague& league, std::uint64_t seed);

}  // namespace tvk::datagen
