// The one way a team's players and prospect list travel between the working copies and a roster
// slot: loadteam reads them, SaveTeam writes them back with the team record.
#pragma once

#include <cstdint>

#include "core/LeagueState.h"

namespace tvk::core {

// Reads team Tm's 50 player places into RosterBuffer(T, 0..49) and its prospect list into
// Prospects(T). An empty place (first name byte 0) reads as an all-zero record; a condition of 0
// reads as 100. A missing working copy reads as empty records. A team index above 49 or a slot
// above 1 reads nothing.
void loadteam(LeagueState& state, std::uint8_t Tm, std::uint8_t T);

// Writes RosterBuffer(T, 0..49) as team Tm's player places, Teams(Tm) as its team record and
// Prospects(T) as its prospect list, into the working copies: one write per file, and during a
// run (state.OpenFiles) only the records whose bytes changed, so that a team whose prospect list
// is as it was leaves it unwritten. False when a working copy cannot be written (or the team or
// slot is out of range); does not set LeagueChanged.
[[nodiscard]] bool SaveTeam(LeagueState& state, std::uint8_t Tm, std::uint8_t T);

}  // namespace tvk::core
