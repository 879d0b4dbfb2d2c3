// Checks that a league file set on disk is complete and valid, and that it holds what was built.
#pragma once

#include <filesystem>
#include <vector>

#include "LeagueGen.h"

namespace tvk::testing {

// Reads every file of the league at `base` and checks it as a freshly made league must be:
// sizes of the files, the alignment and division counts, names and abbreviations, the priority
// order, the coach links both ways, rosters (25-30 players, the pro minimums of each position
// healthy and unsuspended, a farm goalie, unique jersey numbers, each player marked in the league's
// database), prospects, and every team's own full draft-pick table.
// Game rosters and lines: NotSet as a new league's teams come (nobody dressed, lines not valid);
// Set as the automatic roster and lines leave them (20 healthy players dressed, every line slot
// of a dressed player, lines valid).
enum class Lineups { NotSet, Set };
void ExpectValidLeagueFiles(const std::filesystem::path& base, Lineups lineups = Lineups::NotSet);

// Checks that the files at `base` hold exactly the records of `expected`, byte for byte.
void ExpectFilesHold(const std::filesystem::path& base, const datagen::GeneratedLeague& expected);

// The bytes of records as a file of them holds them.
template <class Rec>
std::vector<std::uint8_t> BytesOf(const std::vector<Rec>& records) {
    std::vector<std::uint8_t> bytes;
    for (const Rec& rec : records) {
        std::vector<std::uint8_t> one = core::Encode(rec);
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    return bytes;
}

}  // namespace tvk::testing
