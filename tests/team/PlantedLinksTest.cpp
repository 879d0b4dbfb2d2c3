// Links planted where the program writes (the temporary files of pages, lines files, tvk.def and
// the league save; the working copies) never lead a write into the file they name: the write is
// made to a new file, or refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/LeagueSave.h"
#include "core/News.h"
#include "core/PageFiles.h"
#include "core/Settings.h"
#include "core/TeamTransfer.h"
#include "core/records/OpenRecordFiles.h"
#include "support/MiniLeague.h"
#include "support/TempDir.h"
#include "team/LinesFile.h"

namespace tvk::team {
namespace {

namespace fs = std::filesystem;

// These bytes are written to the victim file and must still be there after every write.
constexpr const char* kPrecious = "a file nobody may overwrite\n";

// The fixture writes the league and creates the TRANSFER and lines folders. It also creates the
// victim file, with owner read and write permissions only.
struct Planted : testing::MiniLeagueFixture {
    Planted() {
        WriteLeague();
        fs::create_directories(state.AppDir / "TRANSFER");
        fs::create_directories(dir / "lines");
        testing::WriteFileBytes(victim, kPrecious);
        // Setting the permissions explicitly lets each case detect a write that changed the
        // victim's mode through the link.
        fs::permissions(victim, fs::perms::owner_read | fs::perms::owner_write);
    }
    fs::path victim = dir / "victim.txt";
};

// This is where team 1's lines file is written. It dereferences the optional, so team 1's name
// must give a file name.
fs::path LinesFilePath(const Planted& p) {
    return p.dir / "lines" / *LinesFileName(p.state.Teams[1].Name);
}

// Each case plants a symbolic link to the victim where the program writes, runs the write, and
// checks that the victim's bytes and permissions are untouched. For NewFile the write succeeds and
// the target ends up a regular file. For Refused the write returns false and the target is still
// the link.
TEST(PlantedLinks, NoWriteReachesTheFileALinkNames) {
    enum class Outcome { NewFile, Refused };
    struct Case {
        const char* where;
        bool loadFirst;  // the league is loaded before the link is planted
        std::function<fs::path(const Planted&)> link;
        std::function<bool(Planted&)> write;
        std::function<fs::path(const Planted&)> target;  // the file the write was meant for
        Outcome outcome;
    };
    auto page = [](const Planted& p) { return core::PagePath(p.state, "Standings.html"); };
    // ".tvk-new" next to a path is the temporary file a write goes through before it replaces that
    // path.
    auto temp = [](fs::path path) { return fs::path(path.string() + ".tvk-new"); };
    const Case cases[] = {
        {"a page's temporary file", true, [&](const Planted& p) { return temp(page(p)); },
         [&](Planted& p) { return core::WritePage(p.state, page(p), {"<HTML>"}).ok(); }, page,
         Outcome::NewFile},
        {"a lines file's temporary file", true,
         [&](const Planted& p) { return temp(LinesFilePath(p)); },
         [](Planted& p) {
             const core::LinesFileRec rec =
                 MakeLinesFileRec(1, "pw", LineBlock{}, p.state.RosterBuffer[0]);
             return WriteLinesFile(LinesFilePath(p), rec).ok();
         },
         LinesFilePath, Outcome::NewFile},
        {"tvk.def's temporary file", false,
         [&](const Planted& p) { return temp(p.state.AppDir / core::kSettingsFile); },
         [](Planted& p) { return core::WriteLastLeague(p.state.AppDir, p.base); },
         [](const Planted& p) { return p.state.AppDir / core::kSettingsFile; }, Outcome::NewFile},
        {"a league file's temporary file at a save", true,
         [&](const Planted& p) { return temp(p.base.string() + ".tms"); },
         [](Planted& p) { return core::SaveLg(p.state, p.ui) == core::SaveResult::Saved; },
         [](const Planted& p) { return fs::path(p.base.string() + ".tms"); }, Outcome::NewFile},
        {"the save's commit record's temporary file", true,
         [&](const Planted& p) { return temp(p.base.string() + ".tvk-commit"); },
         [](Planted& p) { return core::SaveLg(p.state, p.ui) == core::SaveResult::Saved; },
         [](const Planted& p) { return fs::path(p.base.string() + ".tms"); }, Outcome::NewFile},
        {"a working copy at the copy-in of a load", false,
         [](const Planted& p) { return p.state.SwapTms; },
         [](Planted& p) { return p.Load() == core::LoadResult::Loaded; },
         [](const Planted& p) { return p.state.SwapTms; }, Outcome::NewFile},
        {"a working copy at a team save", true, [](const Planted& p) { return p.state.SwapTms; },
         [](Planted& p) { return core::SaveTeam(p.state, 1, 0); },
         [](const Planted& p) { return p.state.SwapTms; }, Outcome::Refused},
        {"a working copy at a team save in a run", true,
         [](const Planted& p) { return p.state.SwapRos; },
         [](Planted& p) {
             // The record files stay open for the whole team save, which is the case named "in a
             // run".
             const core::KeepRecordFilesOpen run(p.state.OpenFiles);
             return core::SaveTeam(p.state, 1, 0);
         },
         [](const Planted& p) { return p.state.SwapRos; }, Outcome::Refused},
        {"the pending transactions' working copy", true,
         [](const Planted& p) { return p.state.SwapTra; },
         [](Planted& p) {
             return core::AppendNews(p.state, "news<BR><BR>", core::NewsLogs::Pending).ok();
         },
         [](const Planted& p) { return p.state.SwapTra; }, Outcome::Refused},
    };
    for (const Case& c : cases) {
        Planted p;
        // For these cases the league is loaded and team 1 placed in slot 0 first. The three extra
        // goals give the team save a change to write.
        if (c.loadFirst) {
            ASSERT_EQ(p.Load(), core::LoadResult::Loaded) << c.where;
            core::loadteam(p.state, 1, 0);
            p.state.RosterBuffer[0][0].Goals += 3;  // a team save has something to write
        }
        const fs::path link = c.link(p);
        // create_symlink fails if the path exists, so any file already at the link's place is
        // removed first.
        fs::remove(link);
        fs::create_symlink(p.victim, link);
        // A refused write shows an OK box. The scripted UI is told to accept such boxes instead of
        // failing on them.
        if (c.outcome == Outcome::Refused) p.ui.SetAcceptUnexpectedOkBoxes(true);

        EXPECT_EQ(c.write(p), c.outcome == Outcome::NewFile) << c.where;
        EXPECT_EQ(testing::ReadFileBytes(p.victim), kPrecious) << c.where;
        EXPECT_EQ(fs::status(p.victim).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write)
            << c.where;
        const fs::path target = c.target(p);
        if (c.outcome == Outcome::NewFile) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target))) << c.where;
            // After a NewFile write, the link's path is either the target itself, now a regular
            // file, or gone.
            EXPECT_FALSE(fs::exists(fs::symlink_status(link)) && link != target) << c.where;
        } else {
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(target))) << c.where;
        }
    }
}

}  // namespace
}  // namespace tvk::team
