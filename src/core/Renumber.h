// Unique jersey numbers for the players of a roster slot.
#pragma once

#include <cstdint>

#include "core/LeagueState.h"

namespace tvk::core {

// Over places 0-49 of roster slot Tm, empty places included: a place keeps its number unless an
// earlier place had it; then it takes the first number counting up from it that no place holds,
// 99 being followed by 1 (a number above 99 counts on from 1 too).
void Renumber(LeagueState& state, std::uint8_t Tm);

}  // namespace tvk::core
