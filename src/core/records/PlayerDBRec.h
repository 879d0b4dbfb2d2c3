// One player of the player database (.drs): an 88-byte record, a roster player and his league mark.
#pragma once

#include <cstddef>

#include "core/records/PlayerRec.h"
#include "core/records/RecordCodec.h"

namespace tvk::core {

struct PlayerDBRec {
    static constexpr std::size_t kLength = 88;

    Bool16 InLeague = kFalse16;  // the player is on a league roster
    PlayerRec Player;            // as in the roster file

    template <class Io, class Self>
    static constexpr void Fields(Io& io, Self& r) {
        io.Bool16(0, r.InLeague);
        io.Record(2, r.Player);
    }
};
static_assert(LayoutIsExact<PlayerDBRec>());

}  // namespace tvk::core
