// The lock on the loaded league: two programs with different program folders never have one
// league loaded at once, whether the second comes by start-up, File|Load or Save As; the lock
// holds through the first program's saves and goes when it loads another league or closes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "LeagueFileFixture.h"
#include "core/LeagueLock.h"
#include "core/LeagueSave.h"
#include "core/MainCommands.h"
#include "core/Settings.h"
#include "core/StartUp.h"

namespace tvk::core {
namespace {

namespace fs = std::filesystem;
using platform::ScriptedUi;
using test::Ext;
using test::Snapshot;
using test::TakeSnapshot;
using testing::MiniLeagueSpec;

// One copy of the program: its own program folder and league state.
struct Program {
    explicit Program(const fs::path& appDir) : state(testing::MiniState(appDir)) {}
    LoadResult Load(const fs::path& base) {
        state.LastLeague = base;
        state.LeagueName = base.filename().string();
        return LoadLg(state, ui, services, base);
    }
    LeagueState state;
    ScriptedUi ui;
    LoadServices services;
};

std::string OpenElsewhere(const fs::path& base, const char* action) {
    return "The league " + base.string() + " is open in another copy of TVK.\r" + "It cannot be " +
           action + " here until that copy loads another league or closes.";
}

// Whether a child process, as a third program, can load the league.
bool ChildLoads(const fs::path& appDir, const fs::path& base) {
    const pid_t pid = fork();
    if (pid == 0) {
        Program third(appDir);
        third.ui.SetAcceptUnexpectedOkBoxes(true);
        _exit(third.Load(base) == LoadResult::Loaded ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(LeagueLock, ASecondProgramCannotLoadALeagueTheFirstHasLoaded) {
    testing::TempDir dir;
    const fs::path metro = dir / "leagues/metro", spring = dir / "leagues/spring",
                   other = dir / "elsewhere/other";
    for (const fs::path& base : {metro, spring, other}) testing::WriteMiniLeague(base);
    auto first = std::make_unique<Program>(dir / "first");
    ASSERT_EQ(first->Load(metro), LoadResult::Loaded);
    first->state.Teams[0].Cash = 5;
    ASSERT_EQ(SaveLg(first->state, first->ui), SaveResult::Saved);  // the lock outlives saves

    // At start-up the second program opens without a league and keeps tvk.def for next time.
    Program second(dir / "second");
    ASSERT_TRUE(WriteLastLeague(second.state.AppDir, metro));
    second.ui.ExpectMessage(OpenElsewhere(metro, "loaded"));
    EXPECT_EQ(StartUp(second.state, second.ui, second.services, {}), StartUpResult::NoLeague);
    EXPECT_EQ(second.ui.Boxes().back().title, "Load League");
    EXPECT_TRUE(second.state.LastLeague.empty());
    EXPECT_EQ(second.state.View.Label3, "League Name");
    EXPECT_EQ(ReadLastLeague(second.state.AppDir), metro);
    EXPECT_FALSE(ChildLoads(dir / "third", metro));

    // File|Load of it leaves the league the second program has loaded as it was.
    ASSERT_EQ(second.Load(other), LoadResult::Loaded);
    second.state.Teams[1].Cash = 77;
    second.ui.ExpectOpenFile(Ext(metro, "lge").string());
    second.ui.ExpectMessage(OpenElsewhere(metro, "loaded"));
    EXPECT_EQ(FileLoad(second.state, second.ui, second.services), FileLoadResult::Cancelled);
    EXPECT_EQ(second.state.LastLeague, other);
    EXPECT_EQ(second.state.LeagueName, "other");
    EXPECT_EQ(second.state.Teams[1].Cash, 77);

    // Saving the second program's league under the first one's name writes nothing.
    const Snapshot metroFiles = TakeSnapshot(metro.parent_path());
    second.ui.ExpectSaveFile(Ext(metro, "lge").string());
    second.ui.ExpectMessage("File Exists! Overwrite?", platform::MsgResult::Yes);
    second.ui.ExpectMessage(OpenElsewhere(metro, "saved"));
    EXPECT_EQ(SaveLeagueAs(second.state, second.ui), SaveResult::Failed);
    EXPECT_EQ(second.state.LastLeague, other);
    EXPECT_EQ(TakeSnapshot(metro.parent_path()), metroFiles);

    // Once the first program has loaded another league, the second one loads it.
    ASSERT_EQ(first->Load(spring), LoadResult::Loaded);
    ASSERT_EQ(second.Load(metro), LoadResult::Loaded);
    EXPECT_EQ(second.state.Teams[0].Cash, 5);
    EXPECT_FALSE(ChildLoads(dir / "third", metro));
    // The second program let go of its former league; the first cannot have the second's.
    EXPECT_TRUE(ChildLoads(dir / "third", other));
    first->ui.ExpectMessage(OpenElsewhere(metro, "loaded"));
    EXPECT_EQ(first->Load(metro), LoadResult::Refused);

    // Closing the first program lets go of its league.
    EXPECT_FALSE(ChildLoads(dir / "third", spring));
    first.reset();
    EXPECT_TRUE(ChildLoads(dir / "third", spring));
    EXPECT_TRUE(second.ui.AllAnswered());
}

// Save As moves the lock to the new name: the old league is free, the new one held.
TEST(LeagueLock, SaveAsTakesTheLockOfTheNewName) {
    testing::TempDir dir;
    const fs::path metro = dir / "leagues/metro", copy = dir / "leagues/copy";
    testing::WriteMiniLeague(metro);
    Program first(dir / "first");
    ASSERT_EQ(first.Load(metro), LoadResult::Loaded);
    first.ui.ExpectSaveFile(Ext(copy, "lge").string());
    ASSERT_EQ(SaveLeagueAs(first.state, first.ui), SaveResult::Saved);
    EXPECT_TRUE(first.state.Lock.Holds(copy));
    EXPECT_TRUE(ChildLoads(dir / "third", metro));
    EXPECT_FALSE(ChildLoads(dir / "third", copy));
}

// A link at a league's lock file name, to a file or to nothing, is refused: the league is neither
// loaded (at start-up, as by File|Load) nor saved under that name, the message names the lock
// file, and the file the link names is neither written nor created.
TEST(LeagueLock, ALinkAtTheLockFileNameIsRefused) {
    const std::string linkRefused =
        "A link stands at that name, and TVK takes its lock only on a file of its own.";
    for (const bool toAFile : {true, false}) {
        SCOPED_TRACE(toAFile ? "a link to a file" : "a link to nothing");
        testing::TempDir dir;
        const fs::path metro = dir / "leagues/metro", copy = dir / "leagues/copy",
                       other = dir / "elsewhere/other", linkTo = dir / "elsewhere/named";
        for (const fs::path& base : {metro, other}) testing::WriteMiniLeague(base);
        if (toAFile) testing::WriteFileBytes(linkTo, "kept");
        for (const fs::path& base : {metro, copy}) fs::create_symlink(linkTo, Ext(base, "lck"));

        Program program(dir / "program");
        ASSERT_TRUE(WriteLastLeague(program.state.AppDir, metro));
        program.ui.ExpectMessage("TVK could not lock the league " + metro.string() + "\r" +
                                 Ext(metro, "lck").string() + ": " + linkRefused);
        EXPECT_EQ(StartUp(program.state, program.ui, program.services, {}),
                  StartUpResult::NoLeague);
        EXPECT_TRUE(program.ui.AllAnswered());
        ASSERT_FALSE(program.ui.Boxes().empty());
        EXPECT_EQ(program.ui.Boxes().back().title, "Load League");
        EXPECT_TRUE(program.state.LastLeague.empty());
        EXPECT_FALSE(program.state.Lock.Held());

        ASSERT_EQ(program.Load(other), LoadResult::Loaded);
        const Snapshot before = TakeSnapshot(metro.parent_path());
        program.ui.ExpectSaveFile(Ext(copy, "lge").string());
        program.ui.ExpectMessage("TVK was unable to save the following file \r" +
                                 Ext(copy, "lck").string() + "\r" + linkRefused +
                                 "\r\rThe league files were left as they were.");
        EXPECT_EQ(SaveLeagueAs(program.state, program.ui), SaveResult::Failed);
        EXPECT_EQ(TakeSnapshot(metro.parent_path()), before);
        EXPECT_TRUE(program.ui.AllAnswered());

        for (const fs::path& base : {metro, copy})
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Ext(base, "lck"))));
        if (toAFile)
            EXPECT_EQ(testing::ReadFileBytes(linkTo), "kept");
        else
            EXPECT_FALSE(fs::exists(fs::symlink_status(linkTo)));
    }
}

}  // namespace
}  // namespace tvk::core
