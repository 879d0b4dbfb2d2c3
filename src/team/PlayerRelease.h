// A released roster player's return to the player database.
#pragma once

#include <filesystem>

#include "core/records/PlayerRec.h"

namespace tvk::team {

// Writes `player` into the player database file at `database` as not in the league, with his
// release no longer pending: over the first record of the same 22-character name, or after the
// last record when no record has it (a missing file is created). False when the file cannot be
// written.
[[nodiscard]] bool ReleaseToPlayerDatabase(const std::filesystem::path& database,
                                           const core::PlayerRec& player);

}  // namespace tvk::team
