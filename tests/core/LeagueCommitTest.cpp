// A league's save as one commit: a save stopped after any of its renames is finished by the next
// load, whole; temporary files of a save cut short before its record are cleared away; a damaged
// commit record touches nothing; the record reads back any file name.
#include <gtest/gtest.h>

#include <algorithm>

#include "LeagueFileFixture.h"
#include "core/CommitRecord.h"
#include "core/DiskFlush.h"
#include "core/FileTransaction.h"
#include "core/LeagueCommit.h"
#include "core/LeagueSave.h"
#include "core/Settings.h"
#include "core/TeamTransfer.h"

namespace tvk::core {
namespace {

namespace fs = std::filesystem;
using test::Ext;
using test::Fixture;
using test::Snapshot;
using test::TakeSnapshot;
using testing::MiniLeagueSpec;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

// Puts the folder's files back as the snapshot holds them and removes any other file but the
// league's lock file.
void Restore(const fs::path& folder, const Snapshot& files) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() != ".lck") fs::remove(entry.path());
    for (const auto& [name, bytes] : files) WriteFileBytes(folder / name, bytes);
}

// One game day's worth of change in every file the save writes: game 1 played and counted in
// the standings, a player's goals, a farm and a prospect record, the waiver records and, in the
// full edition, a working copy deleted (the draft list), so the save both renames and deletes.
void PlayGameOne(LeagueState& state) {
    // Game 1 of the schedule is team 0 at team 1; team 1 wins it 3-2.
    ScheduleGameRec game;
    game.AwayTeam = 0;
    game.HomeTeam = 1;
    game.GameNumber = 1;
    game.HomeScore = 3;
    game.AwayScore = 2;
    game.Played = kTrue16;
    RecordFile(state.SwapScx, ScheduleGameRec::kLength).Write(1, game);
    state.Teams[1].Wins += 1;
    state.Teams[0].Losses += 1;
    state.League.GamesPlayed = 1;
    state.FarmTeams[2].Wins += 1;
    loadteam(state, 3, 0);
    state.RosterBuffer[0][4].Goals += 1;
    state.Prospects[0].Age[0] += 1;
    ASSERT_TRUE(SaveTeam(state, 3, 0));
    WriteFileBytes(state.SwapWvr, std::string(134, 'w'));
    fs::remove(state.SwapDft);
}

// Killed after any number of the commit's renames and deletions, the save is finished by the
// next load, by another program with another program folder: the league files are exactly the
// new set, the game is played once and counted once. The same for the partial file set of a
// team-manager edition.
TEST(LeagueCommit, ASaveStoppedAfterAnyRenameIsFinishedByTheNextLoad) {
    for (const char* title : {"Tarvona", "Quillon Plus"}) {
        Fixture f(MiniLeagueSpec{}, title);
        f.WriteSchedule(test::RoundOfGames(12, 4), 12);
        ASSERT_EQ(f.Load(), LoadResult::Loaded);
        const int homeWins = f.state.Teams[1].Wins;
        PlayGameOne(f.state);
        const fs::path folder = f.base.parent_path();
        const Snapshot oldFiles = TakeSnapshot(folder);

        std::size_t steps = 0;
        ASSERT_EQ(SaveLg(f.state, f.ui,
                         [&](std::size_t done) {
                             steps = std::max(steps, done);
                             return false;
                         }),
                  SaveResult::Saved);
        const Snapshot newFiles = TakeSnapshot(folder);
        // Full edition: the league record, 15 copied back, the draft list deleted, the waivers;
        // a team-manager edition: the league record and its four files.
        EXPECT_EQ(steps, std::string(title) == "Tarvona" ? 18u : 5u) << title;

        for (std::size_t stop = 0; stop <= steps; ++stop) {
            Restore(folder, oldFiles);
            ASSERT_EQ(SaveLg(f.state, f.ui, [stop](std::size_t done) { return done == stop; }),
                      SaveResult::Failed);
            EXPECT_TRUE(f.ui.Boxes().empty()) << "a stopped commit shows nothing";
            EXPECT_TRUE(fs::exists(CommitRecordPath(f.base))) << title << " " << stop;
            f.state.Lock.Release();  // the program died

            LeagueState other = testing::MiniState(f.dir / ("other" + std::to_string(stop)), title);
            platform::ScriptedUi ui;
            ASSERT_EQ(LoadLg(other, ui, f.services, f.base), LoadResult::Loaded) << title << stop;
            EXPECT_EQ(TakeSnapshot(folder), newFiles) << title << " stopped after " << stop;
            EXPECT_EQ(other.Teams[1].Wins, homeWins + 1) << title << " " << stop;
            if (std::string(title) == "Tarvona") {
                EXPECT_EQ(other.League.GamesPlayed, 1);
                EXPECT_EQ(RecordFile(other.SwapScx, ScheduleGameRec::kLength)
                              .Read<ScheduleGameRec>(1)
                              .Played,
                          kTrue16);
            }
        }
    }
}

// Before the first league file is replaced, every new league file and the commit record are on
// the disk, and so are their names in the league's folder: the new files, then the folder, then
// the record, then the folder again. A crash after that point finds the whole new set.
TEST(LeagueCommit, TheSaveFlushesItsNewFilesAndItsRecordBeforeItsFirstRename) {
    Fixture f;
    ASSERT_EQ(f.Load(), LoadResult::Loaded);
    PlayGameOne(f.state);
    const fs::path folder = f.base.parent_path();
    FlushWatch watch;
    std::vector<fs::path> flushed;  // when the first rename is about to be made
    ASSERT_EQ(SaveLg(f.state, f.ui,
                     [&](std::size_t done) {
                         if (done == 0) flushed = watch.Flushed();
                         return false;
                     }),
              SaveResult::Saved);
    auto positions = [&](const fs::path& file) {
        std::vector<std::size_t> at;
        for (std::size_t i = 0; i < flushed.size(); ++i)
            if (flushed[i] == file) at.push_back(i);
        return at;
    };
    const std::vector<std::size_t> record = positions(TempFileFor(CommitRecordPath(f.base)));
    ASSERT_EQ(record.size(), 1u) << "the commit record is flushed once";
    std::size_t lastNewFile = 0;
    const Snapshot newFiles = TakeSnapshot(folder);
    EXPECT_EQ(newFiles.size(), 17u);  // every file of the set but the draft list, deleted
    for (const auto& [name, bytes] : newFiles) {
        const std::vector<std::size_t> at = positions(TempFileFor(folder / name));
        ASSERT_EQ(at.size(), 1u) << name << " is flushed once";
        EXPECT_LT(at[0], record[0]) << name;
        lastNewFile = std::max(lastNewFile, at[0]);
    }
    const std::vector<std::size_t> folderAt = positions(folder);
    EXPECT_TRUE(std::any_of(folderAt.begin(), folderAt.end(), [&](std::size_t at) {
        return at > lastNewFile && at < record[0];
    })) << "the new files' names are flushed before the record";
    EXPECT_TRUE(std::any_of(folderAt.begin(), folderAt.end(), [&](std::size_t at) {
        return at > record[0];
    })) << "the record's name is flushed before the first rename";
}

// A save cut short before its commit record leaves only temporary files: the load clears away
// every one of the league's own and loads the old set; files of other names stay.
TEST(LeagueCommit, TemporaryFilesWithoutARecordAreGoneAfterTheLoad) {
    Fixture f;
    const fs::path folder = f.base.parent_path();
    const Snapshot league = TakeSnapshot(folder);
    for (const char* name : {"mini.tms.tvk-new", "mini.ROS.tvk-new", "mini.tvk-commit.tvk-new"})
        WriteFileBytes(folder / name, "half a file");
    for (const char* name : {"other.tms.tvk-new", "mini.txt.tvk-new", "mini.tms.bak"})
        WriteFileBytes(folder / name, "not ours");
    ASSERT_EQ(f.Load(), LoadResult::Loaded);
    Snapshot expected = league;
    for (const char* name : {"other.tms.tvk-new", "mini.txt.tvk-new", "mini.tms.bak"})
        expected[name] = "not ours";
    EXPECT_EQ(TakeSnapshot(folder), expected);
    EXPECT_EQ(f.state.Teams[2].Name, testing::MiniTeamName(2));
}

// A commit record that is damaged or names files outside the league's own set is not carried
// out: the load ends with the error naming the record, and no league file changes.
TEST(LeagueCommit, ACommitRecordThatCannotBeTrustedTouchesNothing) {
    auto rename = [](const std::string& temp, const std::string& target) {
        return EncodeCommitRecord(
            std::vector<CommitStep>{{CommitStep::Kind::Rename, temp, target}});
    };
    struct Case {
        const char* what;
        std::string record;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"not a record", "hello\n", "the commit record is damaged"},
        {"cut short", rename("mini.tms.tvk-new", "mini.tms").substr(0, 30),
         "the commit record is damaged"},
        {"a path", "TVK commit record\nrename 17:../x/mini.tms.new 11:../x/mini.tms\nend\n",
         "the commit record is damaged"},
        {"another league's file", rename("other.tms.tvk-new", "other.tms"),
         "the commit record names a file it may not touch: other.tms"},
        {"a file not of the set", rename("mini.txt.tvk-new", "mini.txt"),
         "the commit record names a file it may not touch: mini.txt"},
        {"one league file over another", rename("mini.ros", "mini.tms"),
         "the commit record names a file it may not touch: mini.tms"},
    };
    for (const Case& c : cases) {
        Fixture f;
        const fs::path folder = f.base.parent_path();
        WriteFileBytes(folder / "other.tms.tvk-new", "another league");
        WriteFileBytes(folder / "mini.txt.tvk-new", "not a league file");
        WriteFileBytes(CommitRecordPath(f.base), c.record);
        const Snapshot before = TakeSnapshot(folder);
        f.ui.ExpectMessage(CommitRecordPath(f.base).string() + ": " + c.reason);
        EXPECT_EQ(f.Load(), LoadResult::ExitProgram) << c.what;
        EXPECT_EQ(f.ui.Boxes().back().title, "League File Load Error") << c.what;
        EXPECT_EQ(TakeSnapshot(folder), before) << c.what;
    }
}

TEST(LeagueCommit, TheRecordReadsBackAnyFileName) {
    const std::vector<CommitStep> steps = {
        {CommitStep::Kind::Rename, "a b.tms.tvk-new", "a b.tms"},
        {CommitStep::Kind::Delete, "", "line\nbreak 12:.dft"},
        {CommitStep::Kind::Rename, "x.lge.tvk-new", "x.lge"},
    };
    const std::optional<std::vector<CommitStep>> read =
        DecodeCommitRecord(EncodeCommitRecord(steps));
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ((*read)[i].kind, steps[i].kind) << i;
        EXPECT_EQ((*read)[i].temp, steps[i].temp) << i;
        EXPECT_EQ((*read)[i].target, steps[i].target) << i;
    }
    EXPECT_EQ(EncodeCommitRecord({}), "TVK commit record\nend\n");
}

}  // namespace
}  // namespace tvk::core
