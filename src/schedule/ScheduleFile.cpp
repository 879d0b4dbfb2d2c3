// Reading, writing and splitting the schedule file.
#include "schedule/ScheduleFile.h"

#include <array>
#include <system_error>

#include "core/LeagueState.h"
#include "core/records/RecordFile.h"

namespace tvk::schedule {

std::filesystem::path SwapScxPath(const core::LeagueState& state) {
    return state.SwapScx.empty() ? state.AppDir / "swp.scx" : state.SwapScx;
}

bool IsGame(const core::ScheduleGameRec& game) {
    return game.HomeTeam != game.AwayTeam;
}

// Value-initialising the record zeroes every other field; home and away must fit a byte, and the
// number must fit 16 bits, to come through the casts unchanged.
core::ScheduleGameRec NewGameRecord(int number, int home, int away) {
    core::ScheduleGameRec game{};
    game.HomeTeam = static_cast<std::uint8_t>(home);
    game.AwayTeam = static_cast<std::uint8_t>(away);
    game.GameNumber = static_cast<std::int16_t>(number);
    return game;
}

std::vector<core::ScheduleGameRec> ReadScheduleFile(const std::filesystem::path& path) {
    return ReadScheduleFile(core::RecordFile(path, core::ScheduleGameRec::kLength));
}

std::vector<core::ScheduleGameRec> ReadScheduleFile(const core::RecordFile& file) {
    std::vector<core::ScheduleGameRec> games;
    // Records are numbered from 1, so this reads the whole file in order.
    file.ReadMany(1, file.RecordCount(), games);
    return games;
}

bool WriteScheduleFile(const std::filesystem::path& path,
                       std::span<const core::ScheduleGameRec> games) {
    std::error_code ec;
    // Removing first keeps an older, longer file from leaving records after the new ones. A
    // missing file is not an error, but one that cannot be removed fails the write.
    std::filesystem::remove(path, ec);
    if (ec) return false;
    core::RecordFile file(path, core::ScheduleGameRec::kLength);
    return file.WriteMany(1, games);
}

std::vector<std::size_t> GameDayStarts(std::span<const core::ScheduleGameRec> games) {
    std::vector<std::size_t> starts;
    std::array<bool, 256> busy{};
    for (std::size_t i = 0; i < games.size(); ++i) {
        const core::ScheduleGameRec& g = games[i];
        // The first game always opens a day, and a team already busy opens the next one. Games
        // (1,2), (3,4), (1,3) give starts 0 and 2.
        if (starts.empty() || busy[g.HomeTeam] || busy[g.AwayTeam]) {
            starts.push_back(i);
            busy.fill(false);
        }
        busy[g.HomeTeam] = busy[g.AwayTeam] = true;
    }
    return starts;
}

}  // namespace tvk::schedule
