// One place of the priority file (.pri): record k holds the team at priority place k - 1.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/records/RecordCodec.h"

namespace tvk::core {

struct PriorityRec {
    static constexpr std::size_t kLength = 1;

    std::uint8_t Team = 0;  // team index

    template <class Io, class Self>
    static constexpr void Fields(Io& io, Self& r) {
        io.Byte(0, r.Team);
    }
};
static_assert(LayoutIsExact<PriorityRec>());

}  // namespace tvk::core
