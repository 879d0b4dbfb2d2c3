// The team card window driven offscreen: the fields shown, a click opening its editor, the
// windows it opens and the refill after them, the edition without editors, and the save when it
// closes.
#include <gtest/gtest.h>

#include <QLabel>

#include "TeamWindowFixture.h"
#include "core/NameText.h"
#include "team/ui/ClickLabel.h"
#include "team/ui/DisplayTeam.h"

namespace tvk::team::ui {
namespace {

using testing::Child;
using testing::Click;
using testing::Player;
using testing::ReadFileBytes;

// Counts the windows the card opens; the roster window sends the first pro player to the farm.
struct Links : TeamCardLinks {
    // Counts each window the card opens; the roster window also changes the saved roster.
    core::LeagueState& state;
    int lines = 0, roster = 0, coach = 0;
    explicit Links(core::LeagueState& s) : state(s) {}
    void ShowLines(QWidget*) override { ++lines; }
    void ShowRoster(QWidget*) override {
        ++roster;
        // Sends place 0 to the farm and saves team 2, so the card's refill after this window reads
        // one pro player and one farm player.
        state.RosterBuffer[0][0].Status = core::kFarm;
        EXPECT_TRUE(core::SaveTeam(state, 2, 0));
    }
    void ShowCoach(QWidget*) override { ++coach; }
};

struct Card : testing::TeamWindowFixture {
    Links links{state};
    std::unique_ptr<DisplayTeam> window;

    Card() {
        // Four teams and 164 total games; the card shows 82 games remaining.
        state.League.NumTeams = 4;
        state.League.TotalGames = 164;
        core::TeamRec& t = state.Teams[2];
        t.Owner = core::AsStored("Ann Owner", 25);
        t.Coach.Name = core::AsStored("Cal Coach", 22);
        t.TicketPrice = 40;
        // A cash value of -5 is shown as "-$0,005".
        t.Cash = -5;
        roster.Add(Player("Pro One", core::kCentre, 60, 100));
        roster.Add(Player("Pro Two", core::kDefenceman, 60, 200));
        // Writes the team files, so a card saved on close can be compared against them.
        Save();
    }
    void Open() {
        window = std::make_unique<DisplayTeam>(state, ui, links);
        // Stops the test if the window failed to load its team.
        ASSERT_TRUE(window->Opened());
        window->show();
    }
    // Finds a label by object name and returns its text.
    QString Text(const char* label) { return Child<QLabel>(window.get(), label)->text(); }
    // A left click on a ClickLabel field opens that field's editor, or its window for the coach.
    void ClickField(const char* label) {
        QTest::mouseClick(Child<ClickLabel>(window.get(), label), Qt::LeftButton);
    }
};

TEST(DisplayTeamWindow, ShowsTheTeamAndEditsAFieldOnAClick) {
    Card c;
    c.Open();
    EXPECT_EQ(c.window->windowTitle(), "Team Info");
    EXPECT_EQ(c.Text("lblTeam"), "Hawks");
    EXPECT_EQ(c.Text("lblOwner"), "Ann Owner");
    EXPECT_EQ(c.Text("lblCoach"), "Cal Coach");
    // Cash and projected balance both read -$0,005, and the negative balance is drawn in red.
    EXPECT_EQ(c.Text("lblCurFin"), "-$0,005");
    EXPECT_EQ(c.Text("lblProPlayers"), "2");
    EXPECT_EQ(c.Text("lblGamesRemaining"), "82");
    EXPECT_EQ(c.Text("lblProjBalance"), "-$0,005");
    const QLabel* balance = Child<QLabel>(c.window.get(), "lblProjBalance");
    EXPECT_EQ(balance->palette().color(QPalette::WindowText), QColor(Qt::red));

    // The scripted answer "$25" is shown as "25" in the ticket field; the input box is titled
    // "Change Ticket Price".
    c.ui.ExpectInput("New Ticket Price", std::string("$25"));
    c.ClickField("lblTicket");
    EXPECT_EQ(c.Text("lblTicket"), "25");
    EXPECT_EQ(c.ui.Boxes().back().title, "Change Ticket Price");
}

TEST(DisplayTeamWindow, ACashAdjustmentSurvivesTheRosterWindowsRefill) {
    Card c;
    c.Open();
    // Entering -100 adds to the current cash: -5 + -100 gives -105.
    c.ui.ExpectInput("Adjust Hawks", std::string("$-100"));
    c.ClickField("lblCurFin");
    EXPECT_EQ(c.Text("lblCurFin"), "-$0,105");
    Click(c.window.get(), "Command3");
    EXPECT_EQ(c.links.roster, 1);
    // After the roster window, the card reloads its counts from the saved roster but keeps the
    // unsaved cash adjustment.
    EXPECT_EQ(c.Text("lblProPlayers"), "1");  // refilled
    EXPECT_EQ(c.Text("lblFarmPlayers"), "1");
    EXPECT_EQ(c.Text("lblCurFin"), "-$0,105");
    EXPECT_EQ(c.Text("lblProjBalance"), "-$0,105");
    // Closing with Command1 writes team 2 as record 3 of the teams file, since records count from
    // 1, and marks the league changed.
    Click(c.window.get(), "Command1");
    EXPECT_FALSE(c.window->isVisible());
    EXPECT_EQ(c.files.ReadRecord<core::TeamRec>(c.state.SwapTms, 3).Cash, -105);
    EXPECT_TRUE(c.state.LeagueChanged);
}

TEST(DisplayTeamWindow, OpensTheLinesAndCoachWindows) {
    Card c;
    c.Open();
    // Command2 opens the lines window; the coach opens both from the coach field and from
    // Command4, and no box is shown.
    Click(c.window.get(), "Command2");
    c.ClickField("lblCoach");
    EXPECT_EQ(c.links.lines, 1);
    EXPECT_EQ(c.links.coach, 1);
    EXPECT_EQ(c.links.roster, 0);
    Click(c.window.get(), "Command4");
    EXPECT_EQ(c.links.coach, 2);
    EXPECT_TRUE(c.ui.Boxes().empty());
}

TEST(DisplayTeamWindow, TheQuillonEditionOpensNoEditorAndNoCoach) {
    Card c;
    // With this title, clicks on the owner, team and coach fields open no input box and the coach
    // window never opens.
    c.state.AppTitle = "Quillon";
    c.Open();
    c.ClickField("lblOwner");
    c.ClickField("lblTeam");
    c.ClickField("lblCoach");
    Click(c.window.get(), "Command4");
    Click(c.window.get(), "Command3");  // the roster window still opens
    EXPECT_TRUE(c.ui.Boxes().empty());
    EXPECT_EQ(c.links.coach, 0);
    EXPECT_EQ(c.links.roster, 1);
}

// Cancelling the owner edit and closing the window leaves the teams file byte for byte unchanged,
// writes no SwapEml file and leaves the league unchanged.
TEST(DisplayTeamWindow, TheCloseBoxWithoutAnEditWritesNothing) {
    Card c;
    const std::string tms = ReadFileBytes(c.state.SwapTms);
    c.Open();
    c.ui.ExpectInput("New Owner Name", std::nullopt);  // Cancel
    c.ClickField("lblOwner");
    c.window->close();
    EXPECT_EQ(ReadFileBytes(c.state.SwapTms), tms);
    EXPECT_FALSE(std::filesystem::exists(c.state.SwapEml));
    EXPECT_FALSE(c.state.LeagueChanged);
}

}  // namespace
}  // namespace tvk::team::ui
