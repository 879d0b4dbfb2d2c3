// The trade, waiver, coach and database items of the main window on a league loaded at start-up
// whose pick, waiver and database files hold bytes of no meaning: Trade Players (and its
// deadline), Check Waivers, View Team Coach (also from the team card), View All Coaches and Player
// Database open their windows, and nothing is lost.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <filesystem>

#include "AppContext.h"
#include "MainActions.h"
#include "RunningProgram.h"
#include "core/NameText.h"
#include "core/Settings.h"
#include "core/ui/Main.h"
#include "personnel/ui/frmPlayerDB.h"
#include "platform/Random.h"
#include "platform/ui/ScriptedUi.h"
#include "support/MiniLeague.h"
#include "support/TempDir.h"
#include "team/ui/TeamWindowFixture.h"

namespace tvk::app {
namespace {

namespace fs = std::filesystem;
using testing::Child;
using testing::Click;

// Every test starts the eight-team mini league with three waiver records, triggers an item through
// Open and checks the window title it got. Open installs a watch on the main window that records
// the title of the modal window the item opens, runs the test's actions on it and then closes it,
// so a test gets "" back when no window opened. Players reads the league's swap roster file and
// gives the sorted names of every record that holds a player, so a test can compare the lists from
// before and after a trade or waiver claims and see that nobody was lost or doubled.
struct Program : RunningProgram {
    Program() : RunningProgram({.teams = 8, .waivers = 3}) { Start(); }
    // Every named player of the league.
    std::vector<std::string> Players() const {
        std::vector<std::string> names;
        const core::RecordFile ros(state.SwapRos, core::PlayerRec::kLength);
        // Records are numbered from 1; this reads records 1 through 400.
        for (std::size_t n = 1; n <= 8 * 50; ++n) {
            const core::PlayerRec p = ros.Read<core::PlayerRec>(n);
            if (core::HoldsPlayer(p)) names.push_back(p.Name);
        }
        // Sorted, so players who only changed teams still compare equal.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Triggers the item and returns the title of the modal window it opened ("" for none),
    // after `act` has run on it and closed it.
    QString Open(const std::string& item, std::function<void(QWidget*)> act = {}) {
        QString title;
        // The watch lasts only until Open returns, so it handles just the window that this trigger
        // opens.
        const auto watch = testing::WhenModalOpens(main.get(), [&](QWidget* window) {
            title = window->windowTitle();
            if (act) act(window);
            window->close();
        });
        main->Trigger(item);
        return title;
    }
};

TEST(TradeAndStaffItems, TradePlayersOpensTheTradeOfficeUntilTheDeadline) {
    Program p;
    const auto players = p.Players();
    EXPECT_EQ(p.Open("Trade",
                     [&](QWidget* office) {
                         // One player from each side is picked and the trade executed; the list of
                         // names afterwards shows the trade lost no one.
                         for (QListWidget* list : {Child<QListWidget>(office, "lstPlayers0"),
                                                   Child<QListWidget>(office, "lstPlayers1")}) {
                             ASSERT_GT(list->count(), 0);
                             list->item(0)->setSelected(true);
                         }
                         Click(office, "cmdExecute");
                     }),
              "Trade Office");
    EXPECT_EQ(p.Players(), players);
    EXPECT_TRUE(p.state.LeagueChanged);

    // With the schedule made and the season over, the item shows the deadline message and opens no
    // window.
    p.state.League.ScheduleMade = core::kTrue16;
    p.state.League.SeasonOver = core::kTrue16;
    p.ui.ExpectMessage("Trade Deadline Has Expired");
    EXPECT_EQ(p.Open("Trade"), "");
    EXPECT_TRUE(p.ui.AllAnswered());
}

TEST(TradeAndStaffItems, CheckWaiversOpensTheWireWhoseOddRecordsLoseNobody) {
    Program p;
    const auto players = p.Players();
    p.ui.SetAcceptUnexpectedOkBoxes(true);  // the refusals of records that name no player
    EXPECT_EQ(p.Open("CheckWaivers",
                     [&](QWidget* waivers) {
                         auto* teams = Child<QListWidget>(waivers, "lstTeams");
                         ASSERT_EQ(teams->count(), 8);
                         // For each team in turn, claims are made until the Claim button turns
                         // itself off.
                         for (int row = 0; row < teams->count(); ++row) {
                             testing::ClickEntry(teams, teams->item(row)->text().toStdString());
                             auto* claim = Child<QPushButton>(waivers, "cmdClaim");
                             while (claim->isEnabled()) Click(waivers, "cmdClaim");
                         }
                     }),
              "Waivers");
    EXPECT_EQ(p.Players(), players);
}

TEST(TradeAndStaffItems, TheCoachItemsOpenTheCoachWindows) {
    Program p;
    p.state.CurrentTeam = 1;
    QString coachName;
    // The coach window of current team 1 should show that team's coach.
    EXPECT_EQ(p.Open("ViewCoach",
                     [&](QWidget* coach) { coachName = Child<QLabel>(coach, "lblName")->text(); }),
              "Coach");
    EXPECT_EQ(coachName, "Coach 1");
    bool selectHidden = false;
    int listed = 0;
    EXPECT_EQ(p.Open("ViewAllCoaches",
                     [&](QWidget* list) {
                         // Opened from the menu, the coach list has nothing to select for, so its
                         // Select button must be hidden.
                         selectHidden = Child<QPushButton>(list, "cmdSelect")->isHidden();
                         listed = Child<QListWidget>(list, "lstCoaches")->count();
                     }),
              "View All Coaches");
    EXPECT_TRUE(selectHidden);
    EXPECT_EQ(listed, 9);

    // With no league team current, the coach item opens nothing and shows no message.
    p.state.CurrentTeam = 255;  // no team of the league
    EXPECT_EQ(p.Open("ViewCoach"), "");
    EXPECT_TRUE(p.ui.Boxes().empty());
}

TEST(TradeAndStaffItems, TheTeamCardOpensTheTeamsCoach) {
    Program p;
    p.state.CurrentTeam = 2;
    QString coachTitle, coachName;
    EXPECT_EQ(p.Open("ViewTeam",
                     [&](QWidget* card) {
                         // This second watch is on the card, so it catches the coach window that
                         // the card's Command4 button opens from within the card's own modal loop.
                         const auto watch = testing::WhenModalOpens(card, [&](QWidget* coach) {
                             coachTitle = coach->windowTitle();
                             coachName = Child<QLabel>(coach, "lblName")->text();
                             coach->close();
                         });
                         Click(card, "Command4");
                     }),
              "Team Info");
    EXPECT_EQ(coachTitle, "Coach");
    EXPECT_EQ(coachName, "Coach 2");
}

TEST(TradeAndStaffItems, PlayerDatabaseOpensOneModelessEditor) {
    Program p;
    p.main->Trigger("database");
    // The editor is a modeless child of the main window, found by its object name.
    auto* editor = p.main->findChild<personnel::ui::frmPlayerDB*>("frmPlayerDB");
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(editor->isModal());
    EXPECT_EQ(Child<QListWidget>(editor, "lstPlayers")->count(), 10);
    // A second trigger while the editor is open must not make another editor.
    p.main->Trigger("database");
    EXPECT_EQ(p.main->findChildren<personnel::ui::frmPlayerDB*>().size(), 1);
    editor->close();

    // Without the swap database file, the item shows "No database assigned" instead of opening the
    // editor.
    fs::remove(p.state.SwapDrs);
    p.ui.ExpectMessage("No database assigned");
    p.main->Trigger("database");
    EXPECT_TRUE(p.ui.AllAnswered());
}

}  // namespace
}  // namespace tvk::app
