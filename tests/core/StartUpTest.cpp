// Start-up in the editions (program folder, option template, the search for a league) and the
// question at shut-down.
#include <gtest/gtest.h>

#include "core/FileTransaction.h"
#include "core/LeagueFiles.h"
#include "core/MenuLayout.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "core/StartUp.h"
#include "core/records/RecordFile.h"
#include "platform/InstanceLock.h"
#include "platform/ui/ScriptedUi.h"
#include "support/MiniLeague.h"
#include "support/TempDir.h"

namespace tvk::core {
namespace {

namespace fs = std::filesystem;
using platform::MsgResult;
using platform::ScriptedUi;
using testing::ReadFileBytes;
using testing::TempDir;

// An empty program folder, and the mini league's place beside it.
struct Fixture : testing::MiniLeagueFixture {
    using MiniLeagueFixture::MiniLeagueFixture;
    // Hands StartUp the fixture's state, UI and services; only the lock test passes the result of
    // a real Acquire, and every other test relies on the default LockResult getting past the lock
    // check.
    StartUpResult Start(const platform::LockResult& instance = {}) {
        return StartUp(state, ui, services, instance);
    }
};

// Items a user can choose: visible and enabled, in a visible and enabled menu.
std::vector<std::string> UsableItems(const MenuState& menus) {
    // A hidden or disabled menu drops all of its items, even items that are visible and enabled
    // themselves; the order follows MainMenus().
    std::vector<std::string> usable;
    for (const MenuDef& menu : MainMenus()) {
        if (!menus.Visible(menu.name) || !menus.Enabled(menu.name)) continue;
        for (const MenuItemDef& item : menu.items)
            if (menus.Visible(item.name) && menus.Enabled(item.name))
                usable.emplace_back(item.name);
    }
    return usable;
}

// Only visibility counts here, not enabled state; a hidden or unknown menu name gives an empty
// list.
std::vector<std::string> VisibleItems(const MenuState& menus, std::string_view menuName) {
    std::vector<std::string> visible;
    for (const MenuDef& menu : MainMenus())
        if (menu.name == menuName && menus.Visible(menu.name))
            for (const MenuItemDef& item : menu.items)
                if (menus.Visible(item.name)) visible.emplace_back(item.name);
    return visible;
}

// With no settings file and no league files, start-up shows two messages in turn, makes HEADERS
// and TRANSFER, writes the 459-byte option template and fills the view from the default league.
TEST(StartUp, AnEmptyProgramFolderGetsItsFoldersAndOptionTemplateButNoLeague) {
    Fixture f;
    f.state.SwapCoa.clear();  // start-up sets the working copies' paths
    // The scripted UI is given the messages in the order start-up shows them, so Boxes()[0] and
    // Boxes()[1] below are the default-league box and then the search box.
    f.ui.ExpectMessage(
        "TVK was unable to find default league files.\r\nTVK will search for league files.");
    f.ui.ExpectMessage("Searching " + f.state.AppDir.string() +
                       " did not reveal any league files.");
    EXPECT_EQ(f.Start(), StartUpResult::NoLeague);
    EXPECT_EQ(f.ui.Boxes()[0].title, "Load Default League");
    EXPECT_EQ(f.ui.Boxes()[1].title, "Load Local League Files");
    EXPECT_TRUE(fs::is_directory(f.state.AppDir / "HEADERS"));
    EXPECT_TRUE(fs::is_directory(f.state.AppDir / "TRANSFER"));
    // ASSERT rather than EXPECT, because the checks that follow are only meaningful once the
    // template has been written.
    ASSERT_EQ(fs::file_size(f.state.AppDir / "default.lge"), 459u);
    EXPECT_EQ(f.state.View.Label3, "League Name");
    EXPECT_EQ(f.state.View.Label1, "Conference 1");
    EXPECT_EQ(f.state.View.Caption, "Tarvona");
    EXPECT_EQ(UsableItems(f.state.Menus), (std::vector<std::string>{"LoadLeague", "CreateLeague",
                                                                    "database", "exit", "About"}));
    // Names come back at their fixed stored widths, padded with spaces: 6 letters plus 6 spaces
    // for a conference (12), 5 plus 5 for a division (10).
    EXPECT_EQ(f.state.League.Conferences[1].Name, "CONF 2      ");
    EXPECT_EQ(f.state.League.Conferences[0].Divisions[2].Name, "DIV 3     ");
    // SwapCoa was cleared above, so this equality shows that start-up itself set the path rather
    // than the fixture.
    EXPECT_EQ(f.state.SwapCoa, f.state.AppDir / "swp.c");
}

// Checks the encoded template byte by byte at fixed offsets; text(off, n) copies n bytes starting
// at off.
TEST(StartUp, TheOptionTemplateHoldsTheDefaults) {
    const fs::path folder = "/srv/tvk";
    std::vector<std::uint8_t> bytes = Encode(DefaultOptions(folder));
    auto text = [&](std::size_t off, std::size_t n) {
        return std::string(bytes.begin() + static_cast<long>(off),
                           bytes.begin() + static_cast<long>(off + n));
    };
    // Each joined path fills a 20-byte field padded with spaces: "/srv/tvk/TRANSFER" is 17
    // characters plus 3 spaces.
    EXPECT_EQ(text(371, 20), "/srv/tvk/TRANSFER   ");
    EXPECT_EQ(text(351, 20), "/srv/tvk/BOXSCORES  ");
    EXPECT_EQ(text(296, 20), "/srv/tvk/COMMAND    ");
    EXPECT_EQ(text(336, 15), "default.drs    ");
    // These two fields are all zero bytes in the template.
    EXPECT_EQ(text(0, 25), std::string(25, '\0'));
    EXPECT_EQ(text(276, 20), std::string(20, '\0'));
    // Each offset is checked on its own, and the streamed offset names the one that fails.
    for (std::size_t off : {228, 231, 234, 270, 403, 407, 409, 427})
        EXPECT_EQ(text(off, 2), "\xFF\xFF") << off;
    for (std::size_t off : {401, 405, 411, 413, 220, 419})
        EXPECT_EQ(text(off, 2), std::string(2, '\0')) << off;
    EXPECT_EQ(text(432, 5), "\x05\x05\x05\x05\x05");
    EXPECT_EQ(text(391, 2), std::string("\x01\x00", 2));
    EXPECT_EQ(text(393, 4), std::string("\x09\x19\x17\x32", 4));
    EXPECT_EQ(bytes[236], 30);
    EXPECT_EQ(bytes[225], 80);
    // A 32-byte run: 16 bytes of 1, then 16 zero bytes. Below, an 18-character folder plus its
    // separator leaves room for just one letter of "TRANSFER" within the 20.
    EXPECT_EQ(text(238, 32), std::string(16, '\x01') + std::string(16, '\0'));
    // A longer program folder leaves only the first 20 characters of each joined path.
    EXPECT_EQ(DefaultOptions("/home/commissioner").HTMLDir, "/home/commissioner/T");
}

// Two parts: a default.lge that already exists keeps its bytes, and the Quillon editions create
// neither the template nor HEADERS.
TEST(StartUp, AnExistingOptionTemplateIsNotRewrittenAndManagerEditionsTouchNothing) {
    {
        Fixture f;
        testing::WriteFileBytes(f.state.AppDir / "default.lge", "mine");
        // Boxes this test does not script are accepted, and the start-up result is ignored; only
        // the file's content matters here.
        f.ui.SetAcceptUnexpectedOkBoxes(true);
        (void)f.Start();
        EXPECT_EQ(ReadFileBytes(f.state.AppDir / "default.lge"), "mine");
    }
    // A fresh fixture for each edition title, so nothing left by one case can affect the next.
    for (const char* title : {"Quillon", "Quillon Plus"}) {
        Fixture f(title);
        f.ui.SetAcceptUnexpectedOkBoxes(true);
        EXPECT_EQ(f.Start(), StartUpResult::NoLeague);
        EXPECT_FALSE(fs::exists(f.state.AppDir / "default.lge")) << title;
        EXPECT_FALSE(fs::exists(f.state.AppDir / "HEADERS")) << title;
    }
}

// Only a lock that another copy holds is reported as a second copy; a lock file that cannot be
// used is named with what went wrong. Either way the program ends before touching its folder.
TEST(StartUp, ASecondCopyOrAnUnusableLockFileEndsTheProgramAfterItsMessage) {
    struct Case {
        const char* what;
        bool otherCopy;
        std::string text;
        const char* title;
    };
    const std::vector<Case> cases = {
        {"another copy holds the lock", true,
         "There's already a copy of TVK running. To ensure no files will be corrupted, you cannot "
         "start a new instance.",
         "Cannot start a new copy of TVK"},
        {"tvk.lock is a folder", false, "TVK could not use its lock file\r\n", "Cannot start TVK"},
    };
    for (const Case& c : cases) {
        Fixture f;
        platform::InstanceLock other;
        if (c.otherCopy)
            ASSERT_TRUE(other.Acquire(f.state.AppDir).Acquired());
        else
            fs::create_directory(f.state.AppDir / platform::InstanceLock::kFileName);
        platform::InstanceLock mine;
        // StartUp is given only the LockResult, and that result alone decides which of the two
        // messages appears.
        const platform::LockResult instance = mine.Acquire(f.state.AppDir);
        f.ui.ExpectMessage(c.text);
        EXPECT_EQ(f.Start(instance), StartUpResult::ExitProgram) << c.what;
        EXPECT_EQ(f.ui.Boxes()[0].title, c.title) << c.what;
        // No HEADERS folder shows that the program ended before preparing its folder.
        EXPECT_FALSE(fs::exists(f.state.AppDir / "HEADERS")) << c.what;
        if (!c.otherCopy) {
            const std::string& text = f.ui.Boxes()[0].text;
            // The text holds the lock file's full path, a CRLF and the system's reason for the
            // failure.
            EXPECT_NE(text.find((f.state.AppDir / "tvk.lock").string() + "\r\nIs a directory"),
                      std::string::npos)
                << text;
        }
    }
}

// A start-up that fails keeps its message and adds the file or folder that failed and why; the
// window opens without a league.
TEST(StartUp, AnUnexpectedErrorNamesTheFileOrFolder) {
    struct Case {
        const char* what;
        const char* blocker;  // made a folder or a file where start-up needs the other
        bool asFolder;
        std::string detail;
    };
    // A file named HEADERS blocks creating that folder; a folder named tvk.def cannot be read as a
    // file.
    const std::vector<Case> cases = {
        {"HEADERS is a file", "HEADERS", false, "HEADERS: Not a directory"},
        {"tvk.def is a folder", "tvk.def", true, "tvk.def: the file cannot be read"},
    };
    for (const Case& c : cases) {
        Fixture f;
        const fs::path blocker = f.state.AppDir / c.blocker;
        if (c.asFolder)
            fs::create_directory(blocker);
        else
            testing::WriteFileBytes(blocker, "x");
        // The fixed text, a blank line, then the failing path joined with its detail.
        f.ui.ExpectMessage("An unexpected error occurred in the initialization of TVK.\r\n\r\n" +
                           (f.state.AppDir / c.detail).string());
        // The error ends start-up without a league but does not end the program, unlike the lock
        // failures, which give ExitProgram.
        EXPECT_EQ(f.Start(), StartUpResult::NoLeague) << c.what;
        // back(): the Load League box is the last one shown, after the error message.
        EXPECT_EQ(f.ui.Boxes().back().title, "Load League") << c.what;
        EXPECT_EQ(f.state.View.Label3, "League Name") << c.what;
    }
}

// When the settings file names an existing league, it loads with no boxes at all and enables the
// Trade item.
TEST(StartUp, TheLeagueNamedInTheSettingsFileIsLoaded) {
    Fixture f;
    f.WriteLeague();
    ASSERT_TRUE(WriteLastLeague(f.state.AppDir, f.base));
    EXPECT_EQ(f.Start(), StartUpResult::Loaded);
    EXPECT_EQ(f.state.LastLeague, f.base);
    EXPECT_EQ(f.state.LeagueName, "mini");
    // Labels show the league's names at their stored, space-padded widths; "West" is padded to 12
    // like a conference name.
    EXPECT_EQ(f.state.View.Label3, "Mini League              ");
    EXPECT_EQ(f.state.View.Label2, "West        ");
    EXPECT_TRUE(f.state.Menus.Enabled("Trade"));
    EXPECT_TRUE(f.ui.Boxes().empty());
}

// The settings file names a league that no longer exists, so start-up says so, searches the
// program folder and loads the file it finds first.
TEST(StartUp, AStaleSettingsFileLeadsToTheFirstLeagueFileInNameOrder) {
    Fixture f;
    for (const char* name : {"zeta", "Default", "beta"})
        testing::WriteMiniLeague(f.state.AppDir / name);
    // One league gets an upper-case extension.
    fs::rename(f.state.AppDir / "beta.lge", f.state.AppDir / "beta.LGE");
    // A 459-byte file, the template's size, sits at default.lge, so the search has to tell the
    // template apart from Default.lge.
    testing::WriteFileBytes(f.state.AppDir / "default.lge", std::string(459, '\0'));
    // The named league is in a folder that was never created.
    ASSERT_TRUE(WriteLastLeague(f.state.AppDir, f.dir / "gone/league"));
    f.ui.ExpectMessage("The last league files you loaded, \r\n" + (f.dir / "gone/league").string() +
                       "\r\nare not accessible.\r\nTVK will search for other league files.");
    EXPECT_EQ(f.Start(), StartUpResult::Loaded);
    EXPECT_EQ(f.ui.Boxes()[0].title, "Load Last League");
    // "Default.lge" differs from the option template only in case, so it is a league file too.
    EXPECT_EQ(f.state.LastLeague, f.state.AppDir / "Default");
    // The settings file is rewritten to name the league that was found.
    EXPECT_EQ(ReadLastLeague(f.state.AppDir), f.state.AppDir / "Default");
}

// A comma inside a path survives a write and a read, so the reader cannot simply cut every line at
// the first comma it meets.
TEST(StartUp, SettingsFileKeepsAPathWithAComma) {
    TempDir dir;
    const fs::path base = dir / "Smith, Jones/league";
    ASSERT_TRUE(WriteLastLeague(dir.Path(), base));
    EXPECT_EQ(ReadLastLeague(dir.Path()), base);
    // A hand-written line with leading spaces, an extra field after a comma and a CRLF ending.
    testing::WriteFileBytes(dir / kSettingsFile, "  /x/league,extra\r\n");
    // Of that line, only the path before the comma remains, with the leading spaces trimmed.
    EXPECT_EQ(ReadLastLeague(dir.Path()), fs::path("/x/league"));
}

// A league inside the program folder is named relative to it, so a copy of the folder opens its
// own league; a league elsewhere keeps its full path.
TEST(StartUp, TheSettingsFileNamesALeagueOfTheProgramFolderRelativeToIt) {
    Fixture f;
    testing::WriteMiniLeague(f.state.AppDir / "home");
    ASSERT_TRUE(WriteLastLeague(f.state.AppDir, f.state.AppDir / "home"));
    const std::string stored = ReadFileBytes(f.state.AppDir / kSettingsFile);
    // The program folder's own path must not appear in the stored text, so the entry is relative.
    EXPECT_EQ(stored.find(f.state.AppDir.string()), std::string::npos) << stored;
    EXPECT_EQ(ReadLastLeague(f.state.AppDir), f.state.AppDir / "home");
    // A league outside the program folder is stored and read back with its full path.
    ASSERT_TRUE(WriteLastLeague(f.state.AppDir, f.base));
    EXPECT_EQ(ReadLastLeague(f.state.AppDir), f.base);

    // Started once in the original folder, which is then copied.
    ASSERT_TRUE(WriteLastLeague(f.state.AppDir, f.state.AppDir / "home"));
    ASSERT_EQ(f.Start(), StartUpResult::Loaded);
    EXPECT_EQ(f.state.LastLeague, f.state.AppDir / "home");
    const fs::path copy = f.dir / "copy";
    // The recursive copy takes the settings file along, and it still holds the relative entry.
    fs::copy(f.state.AppDir, copy, fs::copy_options::recursive);
    // A separate state and UI for the copy, so nothing from the first start carries over.
    LeagueState copied = testing::MiniState(copy);
    ScriptedUi ui;
    ASSERT_EQ(StartUp(copied, ui, f.services, {}), StartUpResult::Loaded);
    // The relative entry resolves against the copied folder, not against the original one.
    EXPECT_EQ(copied.LastLeague, copy / "home");
    EXPECT_TRUE(ui.Boxes().empty());
}

// The settings file cannot be written (a full disk, here its new file's place taken): the load
// says so and goes on, the league files are not called broken and the settings file stays.
TEST(StartUp, AStartUpWithNoRoomForTheSettingsFileLoadsTheLeague) {
    Fixture f;
    f.WriteLeague();
    ASSERT_TRUE(WriteLastLeague(f.state.AppDir, f.base));
    // A folder with content sits where the settings file's new file would go, so writing the
    // settings file fails.
    const fs::path blocked = TempFileFor(f.state.AppDir / kSettingsFile);
    fs::create_directories(blocked / "taken");
    f.ui.ExpectMessage("could not be written");
    EXPECT_EQ(f.Start(), StartUpResult::Loaded);
    // Exactly one box is shown: the write failure, titled Load League and naming the settings
    // file.
    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.ui.Boxes().size(), 1u);
    EXPECT_EQ(f.ui.Boxes()[0].title, "Load League");
    EXPECT_NE(f.ui.Boxes()[0].text.find((f.state.AppDir / kSettingsFile).string()),
              std::string::npos);
    EXPECT_EQ(f.state.LastLeague, f.base);
    EXPECT_EQ(f.state.View.Label3, "Mini League              ");
    // The old settings file is untouched and still names the league.
    EXPECT_EQ(ReadLastLeague(f.state.AppDir), f.base);
}

TEST(StartUp, EditionsShowTheirMenus) {
    struct Case {
        const char* title;
        std::vector<std::string> manager;
        // The league flag covers both the Lg and Draft menus.
        bool league, tools, coach;
    };
    const std::vector<Case> cases = {
        {"Tarvona",
         {"ViewTeam", "ViewCoach", "GotoProspects", "Trade", "FAgents", "CheckWaivers", "contracts",
          "ViewAllCoaches"},
         true,
         false,
         true},
        {"Quillon", {"ViewTeam", "ViewCoach", "ViewAllCoaches"}, false, false, true},
        {"Quillon Plus",
         {"ViewTeam", "ViewCoach", "TradeWorkshop", "Trade", "ViewAllCoaches"},
         false,
         false,
         true},
        {"Vantori",
         {"ViewTeam", "ViewCoach", "GotoProspects", "Trade", "FAgents", "CheckWaivers", "contracts",
          "ViewAllCoaches"},
         false,
         true,
         false},
    };
    for (const Case& c : cases) {
        MenuState menus;
        ApplyEdition(menus, c.title);
        EXPECT_EQ(VisibleItems(menus, "Manager"), c.manager) << c.title;
        EXPECT_EQ(menus.Visible("Lg"), c.league) << c.title;
        EXPECT_EQ(menus.Visible("Draft"), c.league) << c.title;
        EXPECT_EQ(menus.Visible("Tools"), c.tools) << c.title;
        EXPECT_EQ(menus.Visible("Coach"), c.coach) << c.title;
        // The manager editions are the two titles containing "Quillon": only they enable ViewTeam,
        // and their File menu shows 2 items instead of 8.
        bool manager = std::string(c.title).find("Quillon") != std::string::npos;
        EXPECT_EQ(menus.Enabled("ViewTeam"), manager) << c.title;
        EXPECT_EQ(VisibleItems(menus, "File").size(), manager ? 2u : 8u) << c.title;
    }
}

// ShutDown asks only when the league has changed, and never in the edition titled exactly
// "Quillon"; a No answer still lets the program close.
TEST(ShutDown, AsksBeforeClosingExceptInThePlainManagerEdition) {
    struct Case {
        const char* title;
        bool changed;
        bool asks;
    };
    const Case cases[] = {
        {"Tarvona", true, true}, {"Tarvona", false, false}, {"Quillon Plus", true, true},
        {"Vantori", true, true}, {"Quillon", true, false},
    };
    for (const Case& c : cases) {
        LeagueState state;
        state.AppTitle = c.title;
        state.LeagueChanged = c.changed;
        ScriptedUi ui;
        // Answering No closes without saving, so ShutDown returns true after one box.
        if (c.asks) ui.ExpectMessage("Save League Changes?", MsgResult::No);
        EXPECT_TRUE(ShutDown(state, ui)) << c.title;
        EXPECT_EQ(ui.Boxes().size(), c.asks ? 1u : 0u) << c.title;
        if (c.asks) {
            EXPECT_EQ(ui.Boxes()[0].title, "Keep Changes");
        }
    }
}

// Three shut-downs in a row on the same state: a save that works, a save that is cancelled, and a
// save that is refused.
TEST(ShutDown, YesSavesAndACancelledSaveAsKeepsTheProgramOpen) {
    Fixture f;
    f.WriteLeague();
    ASSERT_EQ(f.Load(), LoadResult::Loaded);
    LeagueState& state = f.state;
    ScriptedUi& ui = f.ui;
    // Teams[0] is stored as record 1 of the 254-byte team file read back below.
    state.Teams[0].Cash = 1;
    state.LeagueChanged = true;
    ui.ExpectMessage("Save League Changes?", MsgResult::Yes);
    EXPECT_TRUE(ShutDown(state, ui));
    // A successful save clears the changed flag.
    EXPECT_FALSE(state.LeagueChanged);
    EXPECT_EQ(RecordFile(WithExtension(f.base, "tms"), 254).Read<TeamRec>(1).Cash, 1);

    // With no league name, saving asks for a file name; the empty answer cancels, ShutDown returns
    // false and the flag stays set.
    state.LastLeague.clear();  // unnamed
    state.LeagueChanged = true;
    ui.ExpectMessage("Save League Changes?", MsgResult::Yes);
    ui.ExpectSaveFile("");
    EXPECT_FALSE(ShutDown(state, ui));
    EXPECT_TRUE(state.LeagueChanged);

    // A league with no teams cannot be saved: a message mentioning teams appears, yet ShutDown
    // returns true.
    state.League.NumTeams = 0;  // cannot be stored: the program still closes
    ui.ExpectMessage("Save League Changes?", MsgResult::Yes);
    ui.ExpectMessage("without teams");
    EXPECT_TRUE(ShutDown(state, ui));
}

}  // namespace
}  // namespace tvk::core

namespace tvk::core {
namespace {

// Order of choice: the home option first, then the second argument as it is, then the third with
// "/tvk" added, then the fourth with "/.local/share/tvk".
TEST(ProgramFolder, HomeOptionThenEnvironment) {
    EXPECT_EQ(ResolveProgramFolder(std::string("/a/home"), "/b", "/c", "/d"), fs::path("/a/home"));
    EXPECT_EQ(ResolveProgramFolder(std::nullopt, "/b", "/c", "/d"), fs::path("/b"));
    // An empty second argument is skipped, just as a null one is.
    EXPECT_EQ(ResolveProgramFolder(std::nullopt, "", "/c", "/d"), fs::path("/c/tvk"));
    EXPECT_EQ(ResolveProgramFolder(std::nullopt, nullptr, nullptr, "/d"),
              fs::path("/d/.local/share/tvk"));
}

// The first start copies the data files and the demo league into the home folder and names demo as
// the last league.
TEST(ProgramFolder, TheDemoLeagueComesOnlyWithTheFirstStart) {
    TempDir dir;
    fs::path data = dir / "data";
    fs::create_directories(data / "demo");
    testing::WriteFileBytes(data / "default.coa", "coaches");
    testing::WriteFileBytes(data / "demo/demo.lge", "league");
    testing::WriteFileBytes(data / "demo/demo.tms", "teams");
    fs::path home = dir / "home";
    std::string error;
    ASSERT_TRUE(IsFirstStart(home));
    ASSERT_TRUE(PrepareProgramFolder(home, data, true, error)) << error;
    EXPECT_EQ(ReadFileBytes(home / "default.coa"), "coaches");
    EXPECT_EQ(ReadFileBytes(home / "demo.tms"), "teams");
    EXPECT_EQ(ReadLastLeague(home), home / "demo");
    EXPECT_FALSE(IsFirstStart(home));

    // After the first start, removed or edited files are dealt with differently.
    fs::remove(home / "demo.lge");
    fs::remove(home / "default.coa");
    testing::WriteFileBytes(home / "demo.tms", "edited");
    ASSERT_TRUE(PrepareProgramFolder(home, data, IsFirstStart(home), error)) << error;
    // Once IsFirstStart is false, the demo league is not copied again, and the edited demo.tms
    // keeps its bytes.
    EXPECT_FALSE(fs::exists(home / "demo.lge"));
    EXPECT_EQ(ReadFileBytes(home / "demo.tms"), "edited");
    // A missing default.coa is copied back on a later start as well.
    EXPECT_EQ(ReadFileBytes(home / "default.coa"), "coaches");
}

}  // namespace
}  // namespace tvk::core
