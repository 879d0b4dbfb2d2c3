// The mini league ready to load, its league record and schedule changed in place, and snapshots of
// a folder's files, for the tests of the league's load, save and lock.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/LeagueFiles.h"
#include "core/LeagueLoad.h"
#include "core/LeagueState.h"
#include "core/records/RecordFile.h"
#include "core/records/ScheduleGameRec.h"
#include "platform/ui/ScriptedUi.h"
#include "support/MiniLeague.h"
#include "support/TempDir.h"

namespace tvk::core::test {

using Snapshot = std::map<std::string, std::string>;

// Every file of the folder but the lock file of a loaded league, which is not a league file.
inline Snapshot TakeSnapshot(const std::filesystem::path& folder) {
    Snapshot files;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() != ".lck")
            files[entry.path().filename().string()] = testing::ReadFileBytes(entry.path());
    return files;
}

inline std::filesystem::path Ext(const std::filesystem::path& base, const char* ext) {
    return WithExtension(base, ext);
}

// The mini league written, ready to load (the shared fixture's league at "lg/mini").
struct Fixture : testing::MiniLeagueFixture {
    explicit Fixture(const testing::MiniLeagueSpec& spec = {}, const std::string& title = "Tarvona")
        : MiniLeagueFixture(title) {
        WriteLeague(spec);
    }
    void SetLeagueByte(std::size_t offset, std::uint8_t value) {
        std::string bytes = testing::ReadFileBytes(Ext(base, "lge"));
        bytes[offset] = static_cast<char>(value);
        testing::WriteFileBytes(Ext(base, "lge"), bytes);
    }
    // Changes the league record in the league file.
    void EditLeague(const std::function<void(LeagueRec&)>& edit) {
        const RecordFile file(Ext(base, "lge"), LeagueRec::kLength);
        LeagueRec league = file.Read<LeagueRec>(1);
        edit(league);
        file.Write(1, league);
    }
    // Makes the league file's schedule the games (visitor, home) in order, with a schedule made
    // of `totalGames` games.
    void WriteSchedule(const std::vector<std::pair<int, int>>& games, int totalGames) {
        std::vector<ScheduleGameRec> records;
        for (const auto& [visitor, home] : games) {
            ScheduleGameRec game;
            game.AwayTeam = static_cast<std::uint8_t>(visitor);
            game.HomeTeam = static_cast<std::uint8_t>(home);
            game.GameNumber = static_cast<std::int16_t>(records.size() + 1);
            records.push_back(game);
        }
        std::filesystem::remove(Ext(base, "scx"));
        RecordFile(Ext(base, "scx"), ScheduleGameRec::kLength)
            .WriteMany<ScheduleGameRec>(1, records);
        EditLeague([&](LeagueRec& league) {
            league.ScheduleMade = kTrue16;
            league.TotalGames = static_cast<std::int16_t>(totalGames);
        });
    }
};

// A round-robin run of `count` games among `teams` teams, no team against itself.
inline std::vector<std::pair<int, int>> RoundOfGames(int count, int teams) {
    std::vector<std::pair<int, int>> games;
    for (int g = 0; g < count; ++g)
        games.push_back({g % teams, (g % teams + 1 + g / teams % (teams - 1)) % teams});
    return games;
}

}  // namespace tvk::core::test
