// Choosing the next game day from the schedule: a run of consecutive records from the first
// unplayed one in which no team plays twice (and, in the playoffs, one conference only).
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <vector>

#include "core/LeagueState.h"
#include "core/records/ScheduleGameRec.h"

namespace tvk::season {

// One record taken into a day. A record already played is passed over: it is neither played nor
// shown, and its teams stay free for the day.
struct TakenRecord {
    int number = 0;  // schedule record number, from 1
    bool passedOver = false;
};

struct GameDay {
    std::vector<TakenRecord> records;  // in file order
    bool endedAtEndOfFile = false;     // the day ran into the end of the schedule
    // One flag per team index: the team has a game in the day.
    std::array<bool, 256> dayTable{};

    int GameCount() const;
};

inline constexpr std::size_t kWholeDay = std::numeric_limits<std::size_t>::max();

// Selects the next game day of `schedule` (records 1..size, element n - 1 is record n). Reading
// past the last record is the end of the file. At most `maxRecords` records are taken, passed-over
// ones included. While the league is in the playoffs a day holds the games of the conference of
// its first game only.
GameDay SelectGameDay(const std::vector<core::ScheduleGameRec>& schedule,
                      const core::LeagueState& state, std::size_t maxRecords = kWholeDay);

}  // namespace tvk::season
