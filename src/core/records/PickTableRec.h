// A team's draft-pick table: 256 six-byte pick entries, one record of the draft-pick file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/records/RecordCodec.h"

namespace tvk::core {

// One pick entry; an entry whose Valid is 0 is free.
struct PickRec {
    static constexpr std::size_t kLength = 6;

    std::uint8_t YearsAhead = 0;  // 0 = the coming entry draft, up to 5
    std::uint8_t Round = 0;       // 0-based, 0 to 8
    std::uint8_t OriginalTeam = 0;
    std::uint8_t Holder = 0;
    Bool16 Valid = kFalse16;  // any non-zero value counts as a pick

    template <class Io, class Self>
    static constexpr void Fields(Io& io, Self& r) {
        io.Byte(0, r.YearsAhead);
        io.Byte(1, r.Round);
        io.Byte(2, r.OriginalTeam);
        io.Byte(3, r.Holder);
        io.Bool16(4, r.Valid);
    }
};
static_assert(LayoutIsExact<PickRec>());

// Record t + 1 of the draft-pick file holds team t's table. Entry 0 is never used.
struct PickTableRec {
    static constexpr std::size_t kEntries = 256;
    static constexpr std::size_t kLength = kEntries * PickRec::kLength;

    std::array<PickRec, kEntries> Picks{};

    template <class Io, class Self>
    static constexpr void Fields(Io& io, Self& r) {
        for (std::size_t e = 0; e < kEntries; ++e) io.Record(e * PickRec::kLength, r.Picks[e]);
    }
};
static_assert(LayoutIsExact<PickTableRec>());

}  // namespace tvk::core
