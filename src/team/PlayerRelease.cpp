// The release of a player into the player database: found by name, or appended.
#include "team/PlayerRelease.h"

#include "core/PlayerDatabase.h"

namespace tvk::team {

bool ReleaseToPlayerDatabase(const std::filesystem::path& database, const core::PlayerRec& player) {
    core::PlayerDBRec rec;
    rec.InLeague = core::kFalse16;
    rec.Player = player;
    rec.Player.ReleasePending = 0;
    // A player not in the database goes after the last record, never into a free one.
    std::size_t n = core::FindDrsRecord(database, player.Name);
    if (n == 0) n = core::DrsRecordCount(database) + 1;
    return core::WriteDrsRecord(database, n, rec);
}

}  // namespace tvk::team
