// The detail row of one player of roster slot 0, as the roster and lines windows show it: name,
// position, age, hand, the thirteen ratings and Overall.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/LeagueCodes.h"
#include "core/LeagueState.h"

namespace tvk::team {

struct PlayerDetail {
    std::string name;  // as stored
    std::string pos;
    std::string age;
    std::string hand;
    std::array<std::string, core::kRatingCount> ratings;  // a goalie's DF and SC read "na"
    std::string overall;
    bool skater = false;
};

// The row for place `place` of slot 0; nothing for an empty place or one outside 0-49.
std::optional<PlayerDetail> DetailRow(const core::LeagueState& state, std::uint8_t place);

}  // namespace tvk::team
