// Made-up head coaches for the coach template: ratings 50 to 99, salaries stored doubled, all free.
#pragma once

#include <cstdint>
#include <vector>

#include "UniqueNames.h"
#include "core/records/CoachRec.h"

namespace tvk::datagen {

inline constexpr std::uint8_t kFreeCoach = 255;

// `count` coaches whose names are not taken in `names` (they are taken afterwards).
std::vector<core::CoachRec> MakeCoaches(std::uint64_t seed, std::size_t count, UniqueNames& names);

// The team style of a coach from his offence and defence ratings: 2 balanced when they differ by
// less than 10, else 0 offensive or 1 defensive by the higher one.
std::uint8_t StyleOf(const core::CoachRec& coach);

}  // namespace tvk::datagen
