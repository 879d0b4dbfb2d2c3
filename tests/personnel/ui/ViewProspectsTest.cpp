// The prospect window driven offscreen: a full list refusing Add before asking, the Delete key,
// and activation through the match window with and without a match, used or cancelled.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

#include "personnel/DraftLeague.h"
#include "personnel/ui/ViewProspects.h"
#include "team/ui/TeamWindowFixture.h"

namespace tvk::personnel::ui {
namespace {

using testing::Child;
using testing::Click;

// Team 1's prospects sit in slots 0, 3 and 4. Its roster holds one player, and the database holds
// two unassigned players, one of whom shares a name with prospect Ann Lee.
struct ProspectWindow : testing::DraftLeague {
    std::unique_ptr<ViewProspects> window;

    ProspectWindow() {
        // Loads team 1, sets the three prospect names and saves the team back so the window reads
        // them from file.
        core::loadteam(state, 1, 0);
        state.Prospects[0].Name[0] = core::AsStored("Kid One", 22);
        state.Prospects[0].Name[3] = core::AsStored("Ann Lee", 22);
        state.Prospects[0].Name[4] = core::AsStored("Kid Five", 22);
        EXPECT_TRUE(core::SaveTeam(state, 1, 0));
        SetRoster(1, {testing::Player("Vet", core::kCentre, 60)});
        WriteDatabase({testing::Unassigned("Bo Day", core::kCentre),
                       testing::Unassigned("Ann Lee", core::kLeftWing, 70)});
    }
    // Shows the window and chooses the team. activated is emitted by hand because setCurrentIndex
    // alone does not emit it.
    ViewProspects& Open(int team) {
        window = std::make_unique<ViewProspects>(state, ui);
        window->show();
        auto* teams = Child<QComboBox>(window.get(), "cboTeam");
        teams->setCurrentIndex(team);
        emit teams->activated(team);
        return *window;
    }
    QListWidget* List() { return Child<QListWidget>(window.get(), "lstPlayers"); }
};

// The window is built here without Open, to show that team 0 is chosen and no list is filled
// before a team is chosen.
TEST(ViewProspectsWindow, OpensOnTheFirstTeamAndListsTheChosenOne) {
    ProspectWindow f;
    f.window = std::make_unique<ViewProspects>(f.state, f.ui);
    EXPECT_EQ(f.window->windowTitle(), "Prospects");
    auto* teams = Child<QComboBox>(f.window.get(), "cboTeam");
    EXPECT_EQ(teams->count(), 4);
    EXPECT_EQ(teams->currentIndex(), 0);
    EXPECT_EQ(f.List()->count(), 0);
    f.Open(1);
    EXPECT_EQ(testing::Texts(f.List()), (QStringList{"Kid One", "Ann Lee", "Kid Five"}));
    // Each entry keeps its prospect slot; Kid Five is in slot 4.
    EXPECT_EQ(f.List()->item(2)->data(Qt::UserRole).toInt(), 4);
}

// All 100 slots of team 2 are filled. Add is refused with a single box and no request for a name.
TEST(ViewProspectsWindow, AFullListRefusesAddBeforeAskingForAName) {
    ProspectWindow f;
    core::loadteam(f.state, 2, 0);
    for (std::size_t k = 0; k < 100; ++k)
        f.state.Prospects[0].Name[k] = core::AsStored("Kid " + std::to_string(k), 22);
    ASSERT_TRUE(core::SaveTeam(f.state, 2, 0));
    f.Open(2);
    f.ui.ExpectMessage("No room on prospect list");
    Click(f.window.get(), "cmdAdd");
    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.ui.Boxes().size(), 1u);
}

// The Delete key removes the current prospect without a box. It clears slot 3 in the stored team
// and selects row 0.
TEST(ViewProspectsWindow, TheDeleteKeyRemovesTheProspectAndSelectsTheFirst) {
    ProspectWindow f;
    f.Open(1);
    f.List()->setCurrentRow(1);
    QTest::keyClick(f.List(), Qt::Key_Delete);
    EXPECT_TRUE(f.ui.Boxes().empty());
    EXPECT_EQ(testing::Texts(f.List()), (QStringList{"Kid One", "Kid Five"}));
    EXPECT_EQ(f.List()->currentRow(), 0);
    EXPECT_EQ(f.StoredProspects(1).Name[3][0], '\0');
    f.window->close();
    // LeagueChanged is set only once the window closes.
    EXPECT_TRUE(f.state.LeagueChanged);
}

// Ann Lee matches a database player, so the match window opens on that player, in row 1 after Bo
// Day. Its label shows the prospect's stored, padded name.
TEST(ViewProspectsWindow, ActivatingAMatchedProspectSignsTheDatabasePlayer) {
    ProspectWindow f;
    f.Open(1);
    f.List()->setCurrentRow(1);  // Ann Lee
    QString caption;
    int selected = -2;
    const auto watch = testing::WhenModalOpens(f.window.get(), [&](QWidget* match) {
        caption = match->windowTitle();
        auto* list = Child<QListWidget>(match, "listPlayers");
        selected = list->currentRow();
        EXPECT_EQ(Child<QLabel>(match, "Label1")->text(), "Ann Lee               ");
        // The answer is queued inside the hook, because the box comes from the match window.
        f.ui.ExpectMessage("Ann Lee added to the Bees");
        Click(match, "cmdMatch");
    });

    Click(f.window.get(), "cmdActivate");

    EXPECT_EQ(caption, "Name has been matched");
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.Names(1), (std::vector<std::string>{"Vet", "Ann Lee"}));
    // The signed player takes the database player's Intensity of 70, not a fresh player's 50.
    EXPECT_EQ(f.Stored(1)[1].Intensity, 70);
    EXPECT_EQ(f.StoredProspects(1).Name[3][0], '\0');
    // Using the match also marks database record 2 InLeague and clears prospect slot 3.
    EXPECT_EQ(core::ReadDrsRecord(f.state.SwapDrs, 2).InLeague, core::kTrue16);
    EXPECT_EQ(testing::Texts(f.List()), (QStringList{"Kid One", "Kid Five"}));
    // The window records that a prospect is being activated and which slot it came from.
    EXPECT_TRUE(f.state.ActivatingProspect);
    EXPECT_EQ(f.state.CurrentProspect, 3);
    EXPECT_EQ(f.Log(f.state.SwapHtr), (std::vector<std::string>{"Bees sign Ann Lee<BR><BR>"}));
}

// Kid Five has no database match, so the match window opens with nothing selected.
TEST(ViewProspectsWindow, WithoutAMatchManualCreateTakesTheProspectsName) {
    ProspectWindow f;
    f.Open(1);
    f.List()->setCurrentRow(2);  // Kid Five
    QString caption;
    int selected = -2;
    const auto watch = testing::WhenModalOpens(f.window.get(), [&](QWidget* match) {
        caption = match->windowTitle();
        selected = Child<QListWidget>(match, "listPlayers")->currentRow();
        // The player card opened by Manual Create is closed through a second hook on the match
        // window.
        const auto card =
            testing::WhenModalOpens(match, [](QWidget* info) { Click(info, "Command1"); });
        f.ui.ExpectMessage("Kid Five added to the Bees");
        Click(match, "cmdManual");  // no name is asked: the prospect's is taken
    });

    Click(f.window.get(), "cmdActivate");

    EXPECT_EQ(caption, "No match has been found");
    EXPECT_EQ(selected, -1);
    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.Names(1), (std::vector<std::string>{"Vet", "Kid Five"}));
    EXPECT_EQ(f.StoredProspects(1).Name[4][0], '\0');
    // Manual Create does not add to the database, so it still holds two records.
    EXPECT_EQ(core::DrsRecordCount(f.state.SwapDrs), 2u);
}

// Cash is changed only in memory. Finding it in the stored team shows the team is written even
// when the match is cancelled.
TEST(ViewProspectsWindow, ACancelledMatchStillRewritesTheTeam) {
    ProspectWindow f;
    f.Open(1);
    f.state.Teams[1].Cash = 12345;  // in memory only, until the team is written
    f.List()->setCurrentRow(0);
    const auto watch =
        testing::WhenModalOpens(f.window.get(), [](QWidget* match) { Click(match, "cmdCancel"); });

    Click(f.window.get(), "cmdActivate");

    EXPECT_EQ(f.StoredTeam(1).Cash, 12345);
    EXPECT_EQ(testing::Texts(f.List()), (QStringList{"Kid One", "Ann Lee", "Kid Five"}));
    // The window's logic reports a change, but LeagueChanged is set only on Exit.
    EXPECT_TRUE(f.window->Logic().Changed());
    EXPECT_FALSE(f.state.LeagueChanged);
    Click(f.window.get(), "cmdExit");
    EXPECT_TRUE(f.state.LeagueChanged);
}

}  // namespace
}  // namespace tvk::personnel::ui
