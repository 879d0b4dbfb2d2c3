// The Waivers window driven offscreen: the lists, Claim Player, when Recall Player is enabled,
// and editing the priority order.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

#include "core/records/RecordFile.h"
#include "core/records/WaiverRec.h"
#include "personnel/PersonnelLeague.h"
#include "personnel/ui/Waivers.h"
#include "team/ui/TeamWindowFixture.h"

namespace tvk::personnel::ui {
namespace {

using testing::Child;
using testing::Click;
using testing::ClickEntry;
using testing::Texts;

// Five teams; Erie has put "ERI Player 7" on waivers a day ago.
struct Wire : testing::PersonnelLeague {
    // Writes one waiver record as record 1 of SwapWvr, for team 4's place 7, claimable by all five
    // teams, and passes the fixture's clock to the window.
    std::unique_ptr<Waivers> window;
    Wire() : PersonnelLeague(5) {
        core::WaiverRec rec;
        rec.Name = Stored(4, 7).Name;
        rec.Place = 7;
        rec.HoldingTeam = rec.OriginalTeam = 4;
        rec.ClaimingTeam = 255;
        rec.DatePlaced = platform::ToOleDate({2026, 11, 9, 12, 0, 0});
        for (std::size_t i = 0; i < 5; ++i) rec.ClaimAllowed[i] = core::kTrue16;
        EXPECT_TRUE(core::RecordFile(state.SwapWvr, core::WaiverRec::kLength).Write(1, rec));
        window = std::make_unique<Waivers>(state, ui, clock);
        window->show();
    }
    QListWidget* Teams() { return Child<QListWidget>(window.get(), "lstTeams"); }
    QListWidget* Players() { return Child<QListWidget>(window.get(), "lstPlayers"); }
    QPushButton* Button(const char* name) { return Child<QPushButton>(window.get(), name); }
};

// Team 0 is chosen on opening, Claim is enabled, and Recall stays off until a player is chosen.
TEST(WaiversWindow, ClaimAndTheRecallButton) {
    Wire f;
    EXPECT_EQ(f.window->windowTitle(), "Waivers");
    EXPECT_EQ(Texts(f.Teams()), (QStringList{"Boston", "Toronto", "Chicago", "Denver", "Erie"}));
    EXPECT_EQ(f.Teams()->currentRow(), 0);
    EXPECT_EQ(Texts(f.Players()), QStringList{"ERI Player 7"});
    EXPECT_TRUE(f.Button("cmdClaim")->isEnabled());
    EXPECT_FALSE(f.Button("cmdRecall")->isEnabled());  // disabled when the window opens

    // Only the placing team may recall.
    ClickEntry(f.Teams(), "Erie");
    // Recall is enabled when Erie, the holding and original team, is chosen with its player.
    ClickEntry(f.Players(), "ERI Player 7");
    EXPECT_TRUE(f.Button("cmdRecall")->isEnabled());
    ClickEntry(f.Teams(), "Toronto");
    ClickEntry(f.Players(), "ERI Player 7");
    EXPECT_FALSE(f.Button("cmdRecall")->isEnabled());

    // Toronto claims the player, who then appears at Toronto's place 20.
    Click(f.window.get(), "cmdClaim");
    EXPECT_EQ(f.PlaceOf(1, "ERI Player 7"), 20);
    // The pending claim hides the player from Toronto and turns both buttons off.
    EXPECT_EQ(f.Players()->count(), 0);  // Toronto has a pending claim now
    EXPECT_FALSE(f.Button("cmdClaim")->isEnabled());
    EXPECT_FALSE(f.Button("cmdRecall")->isEnabled());
    // Boston still sees the player, Chicago does not, and no box is raised.
    ClickEntry(f.Teams(), "Boston");
    EXPECT_EQ(Texts(f.Players()), QStringList{"ERI Player 7"});
    ClickEntry(f.Teams(), "Chicago");
    EXPECT_EQ(f.Players()->count(), 0);
    EXPECT_TRUE(f.ui.Boxes().empty());
}

// The button toggles between "Set Priority" and "Save Priority".
TEST(WaiversWindow, EditingThePriorityOrder) {
    Wire f;
    QPushButton* priority = f.Button("chkPriority");
    EXPECT_EQ(priority->text(), "Set Priority");
    Click(f.window.get(), "chkPriority");
    EXPECT_EQ(priority->text(), "Save Priority");
    // While editing, a click takes a team out of the list and the next click puts it back above
    // the clicked team.
    ClickEntry(f.Teams(), "Denver");  // taken out
    EXPECT_EQ(Texts(f.Teams()), (QStringList{"Boston", "Toronto", "Chicago", "Erie"}));
    ClickEntry(f.Teams(), "Toronto");  // put back above Toronto
    EXPECT_EQ(Texts(f.Teams()), (QStringList{"Boston", "Denver", "Toronto", "Chicago", "Erie"}));
    Click(f.window.get(), "chkPriority");
    EXPECT_EQ(priority->text(), "Set Priority");
    // Saving writes the order as team indices: Denver, team 3, now second.
    EXPECT_EQ(team::ReadPriorityOrder(f.state), (std::vector<std::uint8_t>{0, 3, 1, 2, 4}));

    // This button sets each team's Priority field from the saved order, so Denver becomes 1 and
    // Toronto 2, and marks the league changed.
    Click(f.window.get(), "cmdHelp");  // Set Draft Order
    EXPECT_EQ(f.state.Teams[3].Priority, 1);
    EXPECT_EQ(f.state.Teams[1].Priority, 2);
    EXPECT_TRUE(f.state.LeagueChanged);
}

}  // namespace
}  // namespace tvk::personnel::ui
