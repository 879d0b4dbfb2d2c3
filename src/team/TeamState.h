// The working buffers that the team windows and the automatic roster and lines share: the line
// block being built and the working roster levels of one roster slot.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/LeagueCodes.h"
#include "core/records/TeamRec.h"

namespace tvk::team {

inline constexpr std::uint8_t kNoPlace = core::kNone;  // "no player" in every place result
inline constexpr std::uint8_t kCurrentTeam = 99;       // a team argument meaning CurrentTeam

// LineBuffer[unit][slot], in the meaning of TeamRec::Lines: a roster place, 255 = empty.
using LineBlock =
    std::array<std::array<std::uint8_t, core::TeamRec::kLineSlots>, core::TeamRec::kLineUnits>;

using StatusBlock = std::array<std::uint8_t, core::kTeamPlaces>;

// Position requests of the automatic roster and lines: a position code (core::PositionCode), or
// kAnySkater for every position but the goalie.
inline constexpr auto kAnySkater = static_cast<std::uint8_t>(core::kPositionCount);

// Owned by the program beside the league state; it lives as long as the program, whether or not
// a team window is open, and each buffer keeps its content until its next writer.
struct TeamState {
    LineBlock LineBuffer{};
    // Working roster level of each place, in the encoding of PlayerRec::Status.
    StatusBlock WorkingStatus{};
    // Each place's stored status when ResetFlags last ran.
    StatusBlock OriginalStatus{};
};

}  // namespace tvk::team
