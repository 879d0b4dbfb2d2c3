// A traded player's season line with one team he left: an 87-byte record of the split-statistics
// file (.csr).
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/records/PlayerRec.h"
#include "core/records/RecordCodec.h"

namespace tvk::core {

struct SplitStatsRec {
    static constexpr std::size_t kLength = 87;

    std::uint8_t Team = 0;  // the team this line belongs to
    PlayerRec Player;       // his name and his statistics with that team

    template <class Io, class Self>
    static constexpr void Fields(Io& io, Self& r) {
        io.Byte(0, r.Team);
        io.Record(1, r.Player);
    }
};
static_assert(LayoutIsExact<SplitStatsRec>());

}  // namespace tvk::core
