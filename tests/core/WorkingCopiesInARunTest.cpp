// The working copies during a run (state.OpenFiles kept open): a team save writes only the files
// whose records changed, a failed save is still reported, and a load or a save in the middle of a
// run works on complete files and leaves the run reading what they now hold.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "LeagueFileFixture.h"
#include "core/LeagueLoad.h"
#include "core/LeagueSave.h"
#include "core/TeamTransfer.h"
#include "core/records/RecordFile.h"
#include "support/TempDir.h"

namespace tvk::core {
namespace {

namespace fs = std::filesystem;
using test::Ext;
using test::Fixture;

// Sets the file's modification time an hour back, so that any later write shows in it.
fs::file_time_type Backdate(const fs::path& path) {
    const fs::file_time_type old = fs::last_write_time(path) - std::chrono::hours(1);
    fs::last_write_time(path, old);
    return old;
}

PlayerRec StoredPlayer(const LeagueState& state, std::uint8_t Tm, std::size_t place) {
    return RecordFile(state.SwapRos, PlayerRec::kLength)
        .Read<PlayerRec>(Tm * kTeamPlaces + place + 1);
}

TEST(WorkingCopiesInARun, ATeamSaveWritesOnlyTheFilesWhoseRecordsChanged) {
    struct Case {
        const char* change;
        void (*apply)(LeagueState&);
        bool ros, tms, pct;  // the working copies written
    };
    const Case cases[] = {
        {"nothing", [](LeagueState&) {}, false, false, false},
        {"a player's goals", [](LeagueState& s) { s.RosterBuffer[0][0].Goals += 3; }, true, false,
         false},
        {"the team's wins", [](LeagueState& s) { s.Teams[1].Wins += 1; }, false, true, false},
        {"a prospect's salary", [](LeagueState& s) { s.Prospects[0].Salary[0] += 5; }, false, false,
         true},
    };
    for (const Case& c : cases) {
        Fixture f;
        ASSERT_EQ(f.Load(), LoadResult::Loaded);
        LeagueState& state = f.state;
        // A first save, outside a run, stores the team as the load gives it (a condition of 0
        // read as 100, empty places cleared).
        loadteam(state, 1, 0);
        ASSERT_TRUE(SaveTeam(state, 1, 0));
        const fs::file_time_type ros = Backdate(state.SwapRos), tms = Backdate(state.SwapTms),
                                 pct = Backdate(state.SwapPct);
        const KeepRecordFilesOpen run(state.OpenFiles);
        loadteam(state, 1, 0);
        c.apply(state);
        const std::int16_t goals = state.RosterBuffer[0][0].Goals;
        ASSERT_TRUE(SaveTeam(state, 1, 0)) << c.change;
        EXPECT_EQ(fs::last_write_time(state.SwapRos) != ros, c.ros) << c.change;
        EXPECT_EQ(fs::last_write_time(state.SwapTms) != tms, c.tms) << c.change;
        EXPECT_EQ(fs::last_write_time(state.SwapPct) != pct, c.pct) << c.change;
        EXPECT_EQ(StoredPlayer(state, 1, 0).Goals, goals) << c.change;
    }
}

TEST(WorkingCopiesInARun, AFailedTeamSaveIsStillReportedAndTheRestWritten) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to fail the writes";
    Fixture f;
    ASSERT_EQ(f.Load(), LoadResult::Loaded);
    LeagueState& state = f.state;
    const KeepRecordFilesOpen run(state.OpenFiles);
    loadteam(state, 2, 0);
    state.SwapTms = "/dev/full";  // every write fails (no space)
    state.RosterBuffer[0][0].Goals += 2;
    state.Teams[2].Wins += 1;
    const std::int16_t goals = state.RosterBuffer[0][0].Goals;
    EXPECT_FALSE(SaveTeam(state, 2, 0));
    EXPECT_EQ(StoredPlayer(state, 2, 0).Goals, goals);
}

TEST(WorkingCopiesInARun, ALoadInTheMiddleOfARunIsWhatTheRunReadsNext) {
    Fixture f;
    ASSERT_EQ(f.Load(), LoadResult::Loaded);
    LeagueState& state = f.state;
    const KeepRecordFilesOpen run(state.OpenFiles);
    loadteam(state, 1, 0);
    const std::int16_t stored = state.RosterBuffer[0][0].Goals;
    state.RosterBuffer[0][0].Goals = static_cast<std::int16_t>(stored + 7);
    ASSERT_TRUE(SaveTeam(state, 1, 0));
    EXPECT_GT(state.OpenFiles.Count(), 0u);

    // The league's files still hold the goals as they were: the load brings them back.
    ASSERT_EQ(LoadLg(state, f.ui, f.services, f.base), LoadResult::Loaded);
    EXPECT_EQ(state.OpenFiles.Count(), 0u);
    loadteam(state, 1, 0);
    EXPECT_EQ(state.RosterBuffer[0][0].Goals, stored);
}

TEST(WorkingCopiesInARun, ASaveInTheMiddleOfARunCopiesEveryWriteOfTheRun) {
    Fixture f;
    ASSERT_EQ(f.Load(), LoadResult::Loaded);
    LeagueState& state = f.state;
    const KeepRecordFilesOpen run(state.OpenFiles);
    loadteam(state, 3, 0);
    const std::int16_t goals = static_cast<std::int16_t>(state.RosterBuffer[0][0].Goals + 4);
    state.RosterBuffer[0][0].Goals = goals;
    ASSERT_TRUE(SaveTeam(state, 3, 0));

    ASSERT_EQ(SaveLg(state, f.ui), SaveResult::Saved);
    EXPECT_EQ(state.OpenFiles.Count(), 0u);
    const RecordFile leagueRoster(Ext(f.base, "ros"), PlayerRec::kLength);
    EXPECT_EQ(leagueRoster.Read<PlayerRec>(3 * kTeamPlaces + 1).Goals, goals);

    // The run goes on after the save, its files opened afresh.
    state.RosterBuffer[0][0].Goals = static_cast<std::int16_t>(goals + 1);
    ASSERT_TRUE(SaveTeam(state, 3, 0));
    loadteam(state, 3, 1);
    EXPECT_EQ(state.RosterBuffer[1][0].Goals, goals + 1);
    EXPECT_EQ(StoredPlayer(state, 3, 0).Goals, goals + 1);
}

}  // namespace
}  // namespace tvk::core
