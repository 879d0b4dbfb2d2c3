// A made-up draft class: the names file an entry draft reads, one young player's name a line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "UniqueNames.h"

namespace tvk::datagen {

// `count` names drawn from `seed` that are not taken in `names` (they are taken afterwards), so no
// drafted name matches a database player, a coach or anybody of the demo league.
std::vector<std::string> MakeDraftClass(std::uint64_t seed, std::size_t count, UniqueNames& names);

}  // namespace tvk::datagen
