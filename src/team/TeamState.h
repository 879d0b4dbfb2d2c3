// The working buffers that the team windows and the automatic roster and lines share: the line
// block being built and the working roster levels of one roster slot.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/records/TeamRec.h"

namespace tvk::team {

inline constexpr std::size_t kPlaces = 50;        // roster places 0-49 of a slot
inline constexpr std::uint8_t kNoPlace = 255;     // "no player" in every place result
inline constexpr std::uint8_t kCurrentTeam = 99;  // a team argument meaning CurrentTeam

// LineBuffer[unit][slot], in the meaning of TeamRec::Lines: a roster place, 255 = empty.
using LineBlock =
    std::array<std::array<std::uint8_t, core::TeamRec::kLineSlots>, core::TeamRec::kLineUnits>;

using StatusBlock = std::array<std::uint8_t, kPlaces>;

// Position requests of the automatic roster and lines: the position codes of PlayerRec::Position,
// and 5 for any skater (every position but the goalie).
enum Pos : std::uint8_t {
    kCentre = 0,
    kLeftWing = 1,
    kRightWing = 2,
    kDefenceman = 3,
    kGoalie = 4,
    kAnySkater = 5,
};

// Roster levels: the hundreds of PlayerRec::Status.
inline constexpr std::uint8_t kFarm = 0;
inline constexpr std::uint8_t kScratched = 100;  // on the pro roster, not dressed
inline constexpr std::uint8_t kDressed = 200;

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
