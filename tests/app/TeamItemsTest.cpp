// Set Game Roster and Set Lines from the main window, on a league loaded at start-up: the windows
// open on the current team (the roster renumbered), their kept edits come back after a save and
// a new load, and without a league team nothing opens.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>

#include "AppContext.h"
#include "MainActions.h"
#include "RunningProgram.h"
#include "core/LeagueLoad.h"
#include "core/LeagueSave.h"
#include "core/Settings.h"
#include "core/TeamTransfer.h"
#include "core/ui/Main.h"
#include "platform/Random.h"
#include "platform/ui/ScriptedUi.h"
#include "support/MiniLeague.h"
#include "support/TempDir.h"
#include "team/ui/TeamWindowFixture.h"

namespace tvk::app {
namespace {

namespace fs = std::filesystem;
using platform::MsgResult;
using testing::Child;
using testing::Click;

struct Program : RunningProgram {
    // The mini league of eight teams with `players` for team 2 and 20 dressed players for team 3.
    explicit Program(const std::vector<core::PlayerRec>& team2) : RunningProgram({.teams = 8}) {
        testing::WriteRoster(Ros(), 2, team2);
        std::vector<core::PlayerRec> dressed;
        const int positions[] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4};
        for (int i = 0; i < 20; ++i) {
            dressed.push_back(
                testing::MiniPlayer("Dressed " + std::to_string(i), positions[i], i + 1));
            dressed.back().Status = core::kDressed;
        }
        testing::WriteRoster(Ros(), 3, dressed);
        Start();
    }
    fs::path Ros() const { return dir / "lg" / "mini.ros"; }
    // Saves the league, loads it again into a fresh state and reads `t` into slot 0. The league
    // is let go first, as by a program that closes: a league stays locked while it is loaded.
    core::LeagueState SavedAndLoaded(std::uint8_t t) {
        EXPECT_EQ(core::SaveLg(state, ui), core::SaveResult::Saved);
        state.Lock.Release();
        core::LeagueState again = testing::MiniState(state.AppDir);
        again.LastLeague = League();
        again.LeagueName = "mini";
        EXPECT_EQ(core::LoadLg(again, ui, loadServices, League()), core::LoadResult::Loaded);
        core::loadteam(again, t, 0);
        return again;
    }
};

TEST(TeamItems, SetGameRosterRenumbersOpensOnTheCurrentTeamAndKeepsItsEdits) {
    std::vector<core::PlayerRec> players;
    for (int i = 0; i < 3; ++i)
        players.push_back(testing::MiniPlayer("Skater " + std::to_string(i), 0, 5));
    Program p(players);
    p.state.CurrentTeam = 2;
    QString title;
    const auto watch = testing::WhenModalOpens(p.main.get(), [&](QWidget* roster) {
        title = Child<QLabel>(roster, "Label1")->text();
        auto* scratches = Child<QListWidget>(roster, "List1(1)");
        testing::SelectEntries(scratches, {"Skater 1"});
        Click(roster, "cmdMovePlayer(1)");
        p.ui.ExpectMessage("Keep Roster Changes?", MsgResult::Yes);
        p.ui.ExpectMessage("Roster not complete");
        Click(roster, "cmdExit");
    });

    p.main->Trigger("SetRoster");

    EXPECT_EQ(title.trimmed(), "Roster of the Team C");
    EXPECT_TRUE(p.ui.AllAnswered());
    EXPECT_TRUE(p.state.LeagueChanged);
    const core::LeagueState again = p.SavedAndLoaded(2);
    const auto& slot = again.RosterBuffer[0];
    EXPECT_EQ(slot[1].Status, core::kDressed);
    EXPECT_EQ(slot[0].Status, core::kScratched);
    EXPECT_EQ(slot[0].Number, 5);
    EXPECT_EQ(slot[1].Number, 6);  // renumbered when the window opened
    EXPECT_EQ(slot[2].Number, 7);
}

TEST(TeamItems, SetLinesOpensOnTheCurrentTeamAndKeepsItsEdits) {
    Program p({});
    p.state.CurrentTeam = 3;
    QString title;
    team::LineBlock built{};
    const auto watch = testing::WhenModalOpens(p.main.get(), [&](QWidget* lines) {
        title = Child<QLabel>(lines, "Label6")->text();
        Click(lines, "cmdAuto");
        built = p.team.LineBuffer;
        p.ui.ExpectMessage("Keep Line Changes?", MsgResult::Yes);
        Click(lines, "cmdExit");
    });

    p.main->Trigger("SetLines");

    EXPECT_EQ(title.trimmed(), "Lines for Team D");
    EXPECT_TRUE(p.ui.AllAnswered());
    const core::LeagueState again = p.SavedAndLoaded(3);
    EXPECT_EQ(again.Teams[3].LinesValid, core::kTrue16);
    EXPECT_EQ(again.Teams[3].Lines[0], built[0]);
    EXPECT_EQ(again.Teams[3].Lines[12], built[12]);
    EXPECT_NE(built[12][0], 255);
}

TEST(TeamItems, WithoutALeagueTeamNothingOpens) {
    Program p({});
    for (std::uint8_t current : {std::uint8_t{8}, std::uint8_t{255}}) {
        p.state.CurrentTeam = current;
        bool opened = false;
        const auto watch = testing::WhenModalOpens(p.main.get(), [&](QWidget* window) {
            opened = true;
            window->close();
        });
        p.main->Trigger("SetRoster");
        p.main->Trigger("SetLines");
        EXPECT_FALSE(opened) << int{current};
    }
    EXPECT_TRUE(p.ui.Boxes().empty());
}

}  // namespace
}  // namespace tvk::app
