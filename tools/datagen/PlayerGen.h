// Made-up players: ratings shaped by position and age, sizes, salaries and contracts, and the
// player database of the program folder.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "UniqueNames.h"
#include "core/LeagueCodes.h"
#include "core/records/PlayerDBRec.h"
#include "core/records/PlayerRec.h"
#include "platform/Random.h"

namespace tvk::datagen {

// How many of every 1000 database players play each position (C, LW, RW, D, G).
inline constexpr std::array<int, core::kPositionCount> kPositionShare = {200, 185, 185, 320, 110};

// A new player of the given position, as a database holds him: healthy, on no roster (status 0),
// condition 100, no statistics, a contract of one to five years.
core::PlayerRec MakePlayer(platform::Random& rng, std::uint8_t position, const std::string& name);

// A player database of `count` made-up players with unique names, positions in the proportions
// of kPositionShare, none of them in a league.
std::vector<core::PlayerDBRec> MakePlayerDatabase(std::uint64_t seed, std::size_t count);

}  // namespace tvk::datagen
