// Money moving into or out of a team's account (trades, waiver fees): the account keeps to the
// range of its field instead of wrapping round.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/records/TeamRec.h"

namespace tvk::personnel {

// The waiver claim fee, paid by the claiming team to the team that held the player.
inline constexpr std::int64_t kWaiverFee = 75000;

inline void AddCash(core::TeamRec& team, std::int64_t amount) {
    const std::int64_t sum = std::int64_t{team.Cash} + amount;
    team.Cash = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace tvk::personnel
