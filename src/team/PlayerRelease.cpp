// The release of a player into the player database: found by name, or appended.
#include "team/PlayerRelease.h"

#include <vector>

#include "core/records/PlayerDBRec.h"
#include "core/records/RecordFile.h"
#include "team/FieldText.h"

namespace tvk::team {
namespace {

constexpr std::size_t kNameWidth = 22;

// The first record whose name field equals `name`, or the number after the last record. The
// free records in between are not reused: a release never lands in a gap.
std::size_t TargetRecord(const core::RecordFile& file, const std::string& name) {
    const std::size_t count = file.RecordCount();
    std::vector<core::PlayerDBRec> records;
    file.ReadMany(1, count, records);
    const std::string wanted = AsStored(name, kNameWidth);
    for (std::size_t n = 0; n < count; ++n)
        if (AsStored(records[n].Player.Name, kNameWidth) == wanted) return n + 1;
    return count + 1;
}

}  // namespace

bool ReleaseToPlayerDatabase(const std::filesystem::path& database, const core::PlayerRec& player) {
    const core::RecordFile file(database, core::PlayerDBRec::kLength);
    core::PlayerDBRec rec;
    rec.InLeague = core::kFalse16;
    rec.Player = player;
    rec.Player.ReleasePending = 0;
    return file.Write(TargetRecord(file, player.Name), rec);
}

}  // namespace tvk::team
