// The one way a built line block reaches a team record: the line TransferBuffer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/LeagueState.h"
#include "team/TeamState.h"

namespace tvk::team {

// True for the slots that no unit uses: slot 4 of units 6-11 and slot 3 of units 10-11.
constexpr bool IsUnusedLineSlot(std::size_t unit, std::size_t slot) {
    return (slot == 4 && unit >= 6 && unit <= 11) || (slot == 3 && (unit == 10 || unit == 11));
}

namespace lines {

// Copies LineBuffer into Teams(CurrentTeam).Lines with 255 in the unused slots, marks the lines
// valid, sets LeagueChanged and saves CurrentTeam with the players of roster slot Tm. The caller
// sets CurrentTeam to the team whose lines the buffer holds. False when the save fails.
[[nodiscard]] bool TransferBuffer(core::LeagueState& state, const TeamState& team, std::uint8_t Tm);

}  // namespace lines
}  // namespace tvk::team
