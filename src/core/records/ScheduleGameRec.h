// One scheduled game: a 31-byte record of the schedule file, whose record number is the game
// number.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/records/RecordCodec.h"

namespace tvk::core {

struct ScheduleGameRec {
    static constexpr std::size_t kLength = 31;

    std::uint8_t HomeTeam = 0;
    std::uint8_t HomeScore = 0;
    std::uint8_t AwayTeam = 0;
    std::uint8_t AwayScore = 0;
    Bool16 Played = kFalse16;
    std::int16_t GameNumber = 0;  // as its writer numbered it; no reader uses it
    std::int16_t SpareDay = 0;    // game-day words some writers fill; no reader uses them
    std::int16_t Day = 0;
    std::uint8_t OvertimeCode = 0;  // 0 regulation, n overtime periods, 100 + n shoot-out rounds
    std::array<std::uint8_t, 18> Reserved13{};

    template <class Io, class Self>
    static constexpr void Fields(Io& io, Self& r) {
        io.Byte(0, r.HomeTeam);
        io.Byte(1, r.HomeScore);
        io.Byte(2, r.AwayTeam);
        io.Byte(3, r.AwayScore);
        io.Bool16(4, r.Played);
        io.Int16(6, r.GameNumber);
        io.Int16(8, r.SpareDay);
        io.Int16(10, r.Day);
        io.Byte(12, r.OvertimeCode);
        io.Reserved(13, r.Reserved13);
    }
};
static_assert(LayoutIsExact<ScheduleGameRec>());

}  // namespace tvk::core
