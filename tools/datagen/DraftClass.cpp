// The made-up draft class.
#include "DraftClass.h"

namespace tvk::datagen {

// Uses its own generator built from `seed`, so one seed with the same names already taken gives
// the same class. The names are returned as drawn, not fitted to any width.
std::vector<std::string> MakeDraftClass(std::uint64_t seed, std::size_t count, UniqueNames& names) {
    platform::Random rng(seed);
    std::vector<std::string> draftClass;
    draftClass.reserve(count);
    for (std::size_t i = 0; i < count; ++i) draftClass.push_back(names.Next(rng));
    return draftClass;
}

}  // namespace tvk::datagen
