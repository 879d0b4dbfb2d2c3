// The main window's commands as logic: lists, File|Load, renaming, and the checks before other
// subsystems' windows.
#include <gtest/gtest.h>

#include "core/LeagueFiles.h"
#include "core/MainCommands.h"
#include "core/MainLists.h"
#include "core/TeamTransfer.h"
#include "platform/ui/ScriptedUi.h"
#include "support/MiniLeague.h"
#include "support/TempDir.h"

namespace tvk::core {
namespace {

namespace fs = std::filesystem;
using platform::MsgResult;
using platform::ScriptedUi;
using testing::TempDir;

// The mini league of `teams` teams, loaded.
struct Fixture : testing::MiniLeagueFixture {
    // EXPECT_EQ rather than ASSERT_EQ, so a failed load is reported but the fixture is still built
    // and the test goes on.
    explicit Fixture(int teams = 4) {
        WriteLeague(testing::MiniLeagueSpec{.teams = teams});
        EXPECT_EQ(Load(), LoadResult::Loaded);
    }
};

// The (0, 0) list holds teams 0 and 6 in index order. Team 6 is there once its Conference is 0,
// and team 2, with Division 255, is in no list. A division index of -1 or 2 gives an empty list.
TEST(MainLists, TeamListsShowTheDivisionsTeamsInTeamOrder) {
    Fixture f(8);
    f.state.Teams[2].Division = 255;  // not aligned: in no list
    f.state.Teams[6].Conference = 0;
    EXPECT_EQ(TeamsOfDivision(f.state, 0, 0), (std::vector<int>{0, 6}));
    EXPECT_EQ(TeamsOfDivision(f.state, 1, 0), (std::vector<int>{4}));
    EXPECT_TRUE(TeamsOfDivision(f.state, 0, -1).empty());
    EXPECT_TRUE(TeamsOfDivision(f.state, 0, 2).empty());

    // Choosing a division resets that side's team selection to -1. SelectTeam then takes the
    // second entry of the list as CurrentTeam, here team 3. An out-of-range division index 7
    // resets DivIndex to -1.
    SelectDivision(f.state, 0, 1);
    EXPECT_EQ(f.state.View.TeamIndex[0], -1);
    SelectTeam(f.state, 0, 1);
    EXPECT_EQ(f.state.CurrentTeam, 3);
    SelectDivision(f.state, 1, 1);  // choosing another division keeps the current team
    EXPECT_EQ(f.state.CurrentTeam, 3);
    SelectDivision(f.state, 1, 7);
    EXPECT_EQ(f.state.View.DivIndex[1], -1);
}

// RenameLeague cuts the answer to 25 characters, shows it in Label3, marks the league changed and
// shows a box titled "Change League Name". An empty answer and a cancelled one (nullopt) change
// nothing.
TEST(MainCommands, RenamingKeepsTwentyFiveCharactersAndIgnoresAnEmptyAnswer) {
    Fixture f;
    f.ui.ExpectInput("New League Name", std::string(30, 'N'));
    RenameLeague(f.state, f.ui);
    EXPECT_EQ(f.state.League.Name, std::string(25, 'N'));
    EXPECT_EQ(f.state.View.Label3, std::string(25, 'N'));
    EXPECT_TRUE(f.state.LeagueChanged);
    EXPECT_EQ(f.ui.Boxes().back().title, "Change League Name");

    // The flag is cleared first, so the test can show that neither no-op rename sets it.
    f.state.LeagueChanged = false;
    f.ui.ExpectInput("New League Name", std::string());
    f.ui.ExpectInput("New League Name", std::nullopt);
    RenameLeague(f.state, f.ui);
    RenameLeague(f.state, f.ui);
    EXPECT_EQ(f.state.League.Name, std::string(25, 'N'));
    EXPECT_FALSE(f.state.LeagueChanged);
}

// With a schedule of 100 games and a deadline of 80, 80 games played still allows trades and 81
// does not. Without a schedule even a finished season allows them. With a schedule, a finished
// season counts as past the deadline even at 0 games played.
TEST(MainCommands, TradeDeadline) {
    struct Case {
        bool scheduleMade;
        int played, total, deadline;
        bool seasonOver;
        bool passed;
    };
    const Case cases[] = {
        {true, 80, 100, 80, false, false},  // exactly at the deadline trades are allowed
        {true, 81, 100, 80, false, true},
        {false, 95, 100, 80, true, false},  // without a schedule there is no deadline
        {true, 0, 100, 80, true, true},
        {true, 0, 0, 80, false, false},  // a schedule of no games: only the season's end counts
        {true, 0, 0, 80, true, true},
    };
    for (const Case& c : cases) {
        LeagueRec lg;
        lg.ScheduleMade = ToBool16(c.scheduleMade);
        lg.GamesPlayed = static_cast<std::int16_t>(c.played);
        lg.TotalGames = static_cast<std::int16_t>(c.total);
        lg.TradeDeadline = static_cast<std::uint8_t>(c.deadline);
        lg.SeasonOver = ToBool16(c.seasonOver);
        EXPECT_EQ(TradeDeadlinePassed(lg), c.passed) << c.played << "/" << c.total;
    }
    // A scheduled, finished season makes TradeAllowed refuse and show its message in a box titled
    // "Deadline Expired".
    LeagueState state;
    state.League.ScheduleMade = kTrue16;
    state.League.SeasonOver = kTrue16;
    ScriptedUi ui;
    ui.ExpectMessage("Trade Deadline Has Expired");
    EXPECT_FALSE(TradeAllowed(state, ui));
    EXPECT_EQ(ui.Boxes()[0].title, "Deadline Expired");
}

// Seven teams are refused with a message. With expansion pending, expansion team 5 is refused with
// 19 players and allowed with 20.
TEST(MainCommands, MakeScheduleNeedsEightTeamsAndFullExpansionTeams) {
    {
        Fixture f(7);
        f.ui.ExpectMessage("Not enough teams in league");
        EXPECT_FALSE(MakeScheduleAllowed(f.state, f.ui));
    }
    for (int players : {19, 20}) {
        Fixture f(8);
        f.state.League.ExpansionPending = kTrue16;
        f.state.Teams[5].ExpansionTeam = 1;
        // Team 5 is read into RosterBuffer[0]. Every place from index `players` on is emptied, and
        // SaveTeam writes the shortened roster back for MakeScheduleAllowed to see.
        loadteam(f.state, 5, 0);
        for (std::size_t i = static_cast<std::size_t>(players); i < kTeamPlaces; ++i)
            f.state.RosterBuffer[0][i] = PlayerRec{};
        ASSERT_TRUE(SaveTeam(f.state, 5, 0));
        if (players < 20) f.ui.ExpectMessage("Must assign players to expansion teams");
        EXPECT_EQ(MakeScheduleAllowed(f.state, f.ui), players >= 20) << players;
    }
}

TEST(MainCommands, FileLoadAsksToSaveAndStopsWhenTheSaveIsCancelled) {
    Fixture f;
    testing::WriteMiniLeague(f.dir / "other/second", testing::MiniLeagueSpec{.teams = 6});
    // Unnamed league with changes, Yes, then Save As cancelled: nothing is loaded.
    f.state.LastLeague.clear();
    f.state.LeagueChanged = true;
    f.ui.ExpectMessage("Save Current League?", MsgResult::Yes);
    f.ui.ExpectSaveFile("");
    EXPECT_EQ(FileLoad(f.state, f.ui, f.services), FileLoadResult::Cancelled);
    EXPECT_EQ(f.state.League.NumTeams, 4);
    EXPECT_TRUE(f.state.LeagueChanged);

    // No: the chosen league is loaded; any file of the set names it.
    f.ui.ExpectMessage("Save Current League?", MsgResult::No);
    // The chosen ".tms" file stands for its set. After the load, LastLeague is the path without
    // extension, LeagueName is its last part, Label3 is the league name padded to 25, and
    // SaveLeague is disabled.
    f.ui.ExpectOpenFile((f.dir / "other/second.tms").string());
    // SaveLeague is enabled first, so the load can be seen to disable it.
    f.state.Menus.Enable("SaveLeague");
    EXPECT_EQ(FileLoad(f.state, f.ui, f.services), FileLoadResult::Loaded);
    EXPECT_EQ(f.state.League.NumTeams, 6);
    EXPECT_EQ(f.state.LastLeague, f.dir / "other/second");
    EXPECT_EQ(f.state.LeagueName, "second");
    EXPECT_EQ(f.state.View.Label3, "Mini League              ");
    EXPECT_FALSE(f.state.Menus.Enabled("SaveLeague"));
    EXPECT_EQ(f.ui.Boxes().back().title, "Load League");

    // A cancelled dialog changes nothing.
    f.ui.ExpectOpenFile("");
    EXPECT_EQ(FileLoad(f.state, f.ui, f.services), FileLoadResult::Cancelled);
    EXPECT_EQ(f.state.LastLeague, f.dir / "other/second");
}

TEST(MainCommands, ActivationAndAlignmentSwitchSaveItems) {
    Fixture f;
    EXPECT_TRUE(f.state.Menus.Enabled("SaveAs"));
    // ConEntryDraft is enabled only when EntryDraftInProgress equals kTrue16. The value 1 below
    // leaves it disabled, while SaveAs and SaveLeague are disabled during the draft.
    f.state.League.EntryDraftInProgress = kTrue16;
    OnMainActivated(f.state);
    EXPECT_FALSE(f.state.Menus.Enabled("SaveAs"));
    EXPECT_FALSE(f.state.Menus.Enabled("SaveLeague"));
    EXPECT_TRUE(f.state.Menus.Enabled("ConEntryDraft"));
    f.state.League.EntryDraftInProgress = 1;  // set, but not True
    OnMainActivated(f.state);
    EXPECT_FALSE(f.state.Menus.Enabled("ConEntryDraft"));

    f.state.Menus.Enable("SaveAs");
    // AfterAlignLeague resets the division selections to {0, 1} and enables SaveAs only while
    // LeagueChanged is false.
    AfterAlignLeague(f.state);
    EXPECT_TRUE(f.state.Menus.Enabled("SaveAs"));
    EXPECT_EQ(f.state.View.DivIndex, (std::array<int, 2>{0, 1}));
    f.state.LeagueChanged = true;
    AfterAlignLeague(f.state);
    EXPECT_FALSE(f.state.Menus.Enabled("SaveAs"));
}

TEST(MainCommands, ChecksBeforeOtherWindows) {
    Fixture f;
    EXPECT_TRUE(PlayerDatabaseAvailable(f.state, f.ui));
    // Removing the file at SwapDrs makes the check fail with "No database assigned" in a "Player
    // Database" box.
    fs::remove(f.state.SwapDrs);
    f.ui.ExpectMessage("No database assigned");
    EXPECT_FALSE(PlayerDatabaseAvailable(f.state, f.ui));
    EXPECT_EQ(f.ui.Boxes().back().title, "Player Database");

    f.ui.ExpectMessage("Continue Entry Draft?", MsgResult::No);
    EXPECT_FALSE(ContinueEntryDraft(f.state, f.ui));
    // Yes continues the draft and sets DraftMode to 2.
    f.ui.ExpectMessage("Continue Entry Draft?", MsgResult::Yes);
    EXPECT_TRUE(ContinueEntryDraft(f.state, f.ui));
    EXPECT_EQ(f.state.DraftMode, 2);
}

TEST(LeagueFiles, ExtensionsAreMatchedWithoutRegardToCase) {
    TempDir dir;
    testing::WriteFileBytes(dir / "Spring.TMS", "a");
    testing::WriteFileBytes(dir / "Spring.tms", "b");
    testing::WriteFileBytes(dir / "Spring.Ros", "c");
    testing::WriteFileBytes(dir / "spring.pct", "d");  // another base name
    // The extension is matched in any case, but the base name is not. Of Spring.TMS and
    // Spring.tms, Spring.tms is found, and both count as spellings. With only spring.pct present,
    // the path comes back as Spring.pct and LeagueFileExists is false.
    EXPECT_EQ(FindLeagueFile(dir / "Spring", LeagueFile::Tms), dir / "Spring.tms");
    EXPECT_EQ(FindLeagueFile(dir / "Spring", LeagueFile::Ros), dir / "Spring.Ros");
    EXPECT_EQ(FindLeagueFile(dir / "Spring", LeagueFile::Pct), dir / "Spring.pct");
    EXPECT_FALSE(LeagueFileExists(dir / "Spring", LeagueFile::Pct));
    EXPECT_EQ(ExistingSpellings(dir / "Spring", "tms").size(), 2u);
    // ".LGE" is stripped in any case, while ".txt" is kept as part of the base.
    EXPECT_EQ(BaseOfChosenFile("/x/Spring.LGE"), fs::path("/x/Spring"));
    EXPECT_EQ(BaseOfChosenFile("/x/Spring"), fs::path("/x/Spring"));
    EXPECT_EQ(BaseOfChosenFile("/x/Spring.txt"), fs::path("/x/Spring.txt"));
}

}  // namespace
}  // namespace tvk::core
