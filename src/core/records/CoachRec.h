// One head coach, employed or free: a 31-byte record of the coach file (.coa).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/records/RecordCodec.h"

namespace tvk::core {

struct CoachRec {
    static constexpr std::size_t kLength = 31;

    std::string Name = ZeroText(22);  // first byte 0 = an empty (deleted) record
    std::uint8_t Offensive = 0;       // rating OF
    std::uint8_t Defensive = 0;       // rating DF
    std::uint8_t Experience = 0;      // rating EX
    std::uint8_t Leadership = 0;      // rating LD
    std::int32_t Salary = 0;          // twice the salary in dollars; shown halved
    std::uint8_t Team = 0;            // employing team; 255 = free

    template <class Io, class Self>
    static constexpr void Fields(Io& io, Self& r) {
        io.Text(0, 22, r.Name);
        io.Byte(22, r.Offensive);
        io.Byte(23, r.Defensive);
        io.Byte(24, r.Experience);
        io.Byte(25, r.Leadership);
        io.Int32(26, r.Salary);
        io.Byte(30, r.Team);
    }
};
static_assert(LayoutIsExact<CoachRec>());

}  // namespace tvk::core
