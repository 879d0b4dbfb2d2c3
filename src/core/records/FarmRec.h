// One team's farm club: the 43-byte record of the farm-team file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/records/RecordCodec.h"

namespace tvk::core {

struct FarmRec {
    static constexpr std::size_t kLength = 43;

    std::string Name = ZeroText(15);  // empty = the team's own name is used
    std::uint8_t Wins = 0;
    std::uint8_t Ties = 0;
    std::uint8_t Losses = 0;
    std::int16_t GoalsFor = 0;
    std::int16_t GoalsAgainst = 0;
    std::array<std::uint8_t, 21> Reserved22{};

    template <class Io, class Self>
    static constexpr void Fields(Io& io, Self& r) {
        io.Text(0, 15, r.Name);
        io.Byte(15, r.Wins);
        io.Byte(16, r.Ties);
        io.Byte(17, r.Losses);
        io.Int16(18, r.GoalsFor);
        io.Int16(20, r.GoalsAgainst);
        io.Reserved(22, r.Reserved22);
    }
};
static_assert(LayoutIsExact<FarmRec>());

}  // namespace tvk::core
