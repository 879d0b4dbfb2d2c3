// A player on the waiver wire: one 134-byte record of the waiver file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/records/RecordCodec.h"

namespace tvk::core {

struct WaiverRec {
    static constexpr std::size_t kLength = 134;
    // The record has claim flags for teams 0 to 48; team 49 uses SpareFlag (see ClaimFlag).
    static constexpr std::size_t kClaimFlags = 49;

    std::string Name = ZeroText(22);  // first byte 0 = a free record
    std::uint8_t Place = 0;           // roster place in the holding team
    std::uint8_t HoldingTeam = 0;
    double DatePlaced = 0;          // days since 30 December 1899, time of day as the fraction
    std::uint8_t ClaimingTeam = 0;  // 255 = not claimed
    std::uint8_t OriginalTeam = 0;  // the placing team
    std::array<Bool16, kClaimFlags> ClaimAllowed{};
    Bool16 SpareFlag = kFalse16;

    // The claim flag of `team` (0 to 49). A league of 50 teams has one team more than the record
    // has claim flags, so team 49's flag is kept in SpareFlag, which placement sets to true.
    Bool16& ClaimFlag(std::size_t team) {
        return const_cast<Bool16&>(std::as_const(*this).ClaimFlag(team));
    }
    const Bool16& ClaimFlag(std::size_t team) const {
        if (team < kClaimFlags) return ClaimAllowed[team];
        if (team == kClaimFlags) return SpareFlag;
        throw std::out_of_range("no waiver claim flag for team " + std::to_string(team));
    }

    template <class Io, class Self>
    static constexpr void Fields(Io& io, Self& r) {
        io.Text(0, 22, r.Name);
        io.Byte(22, r.Place);
        io.Byte(23, r.HoldingTeam);
        io.Double(24, r.DatePlaced);
        io.Byte(32, r.ClaimingTeam);
        io.Byte(33, r.OriginalTeam);
        for (std::size_t t = 0; t < kClaimFlags; ++t) io.Bool16(34 + 2 * t, r.ClaimAllowed[t]);
        io.Bool16(132, r.SpareFlag);
    }
};
static_assert(LayoutIsExact<WaiverRec>());

}  // namespace tvk::core
