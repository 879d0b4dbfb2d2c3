// The player-database match window driven offscreen: which records it lists, Use Selected with
// the database mark and the two log lines, the full roster, and Manual Create with its card.
#include <gtest/gtest.h>

#include <QLabel>

#include "core/NameText.h"
#include "core/PlayerDatabase.h"
#include "personnel/ui/FindMatch.h"
#include "team/ui/TeamWindowFixture.h"

namespace tvk::personnel::ui {
namespace {

using testing::Child;
using testing::Click;
using testing::Player;

// Builds a database record around a left wing whose Number 44 lets the signing test check that the
// number carries over. With the default status 200 the signed player arrives as kFarm; 203 arrives
// as MakeStatus(kScratched, 3), as the injured-player test shows.
core::PlayerDBRec DatabasePlayer(const std::string& name, core::Bool16 inLeague,
                                 std::uint8_t status = 200) {
    core::PlayerDBRec rec;
    rec.InLeague = inLeague;
    rec.Player = Player(name, core::kLeftWing, 70, status);
    rec.Player.Number = 44;
    return rec;
}

// Fills SwapDrs before any window is built, so each test sees records 1 to 4. Only records that
// hold a player and are not InLeague are listed, which leaves Ann Lee and Cy Dee.
struct MatchTest : testing::TeamWindowFixture {
    std::unique_ptr<FindMatch> window;

    MatchTest() {
        // The order fixes the record numbers: Ann Lee 1, Bo In 2, the free record 3 and Cy Dee 4.
        // The Use Selected test reads record 4 back to find Cy Dee's mark.
        const core::PlayerDBRec records[] = {DatabasePlayer("Ann Lee", core::kFalse16),
                                             DatabasePlayer("Bo In", core::kTrue16),
                                             core::PlayerDBRec{},  // a free record
                                             DatabasePlayer("Cy Dee", core::kFalse16)};
        // Records are numbered from 1, hence n + 1.
        for (std::size_t n = 0; n < std::size(records); ++n)
            EXPECT_TRUE(core::WriteDrsRecord(state.SwapDrs, n + 1, records[n]));
    }
    // The window is built only here, so roster and database changes a test makes first are what it
    // loads. The heading set here is what Label1 shows.
    FindMatch& Open() {
        window = std::make_unique<FindMatch>(state, ui);
        window->SetHeading("Add player to Hawks");
        window->show();
        return *window;
    }
    // The list the window fills from the database, found by object name.
    QListWidget* List() { return Child<QListWidget>(window.get(), "listPlayers"); }
    // Reads a log file back line by line so a test can compare what a signing wrote.
    std::vector<std::string> Log(const std::filesystem::path& file) { return files.Lines(file); }
};

// Opening a window and then cancelling it must leave the database as written.
TEST(FindMatchWindow, ListsTheNamedDatabasePlayersOnNoRoster) {
    MatchTest f;
    f.Open();
    // With no prospect to match, the caption is "No Match".
    EXPECT_EQ(f.window->windowTitle(), "No Match");
    EXPECT_EQ(Child<QLabel>(f.window.get(), "Label1")->text(), "Add player to Hawks");
    EXPECT_EQ(testing::Texts(f.List()), (QStringList{"Ann Lee", "Cy Dee"}));
    EXPECT_EQ(f.List()->item(1)->text().size(), 22);  // as stored, trailing blanks included
    // The first listed entry starts selected.
    EXPECT_EQ(f.List()->currentRow(), 0);
    // Exit changes nothing.
    Click(f.window.get(), "cmdCancel");
    EXPECT_FALSE(f.window->isVisible());
    // Record 1 is still free to sign after Exit.
    EXPECT_EQ(core::ReadDrsRecord(f.state.SwapDrs, 1).InLeague, core::kFalse16);
}

// Places 0 and 2 are filled and place 1 is empty, so a signing must land in place 1 rather than
// after the last player.
TEST(FindMatchWindow, UseSelectedSignsThePlayerIntoTheFirstEmptyPlace) {
    MatchTest f;
    f.roster.Add(Player("First", core::kCentre, 60));
    f.roster.Add(Player("Second", core::kCentre, 60));
    f.roster.Add(Player("Third", core::kCentre, 60));
    f.roster.At(1) = core::PlayerRec{};  // place 1 is the first empty one
    f.Open();
    testing::ClickEntry(f.List(), "Cy Dee");
    // The answer is queued before the click that raises the box; AllAnswered below confirms it was
    // used.
    f.ui.ExpectMessage("Cy Dee added to the Hawks     ");

    Click(f.window.get(), "cmdMatch");

    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_FALSE(f.window->isVisible());
    // RosterBuffer[0] holds the open team's roster, so [0][1] is place 1.
    const core::PlayerRec& signed_ = f.state.RosterBuffer[0][1];
    EXPECT_EQ(core::Condense(signed_.Name), "Cy Dee");
    EXPECT_EQ(signed_.Number, 44);
    EXPECT_EQ(signed_.Status, core::kFarm);  // a dressed database player arrives on the farm
    // Only the signed player's record, number 4, is marked InLeague; record 1 stays free.
    const core::PlayerDBRec marked = core::ReadDrsRecord(f.state.SwapDrs, 4);
    EXPECT_EQ(marked.InLeague, core::kTrue16);
    EXPECT_EQ(core::Condense(marked.Player.Name), "Cy Dee");
    EXPECT_EQ(core::ReadDrsRecord(f.state.SwapDrs, 1).InLeague, core::kFalse16);
    // The same line goes to both SwapTra and SwapHtr.
    const std::vector<std::string> line = {"Hawks sign Cy Dee<BR><BR>"};
    EXPECT_EQ(f.Log(f.state.SwapTra), line);
    EXPECT_EQ(f.Log(f.state.SwapHtr), line);
}

// Place 0 is emptied, so Ann Lee, rewritten with status 203, lands there and keeps her injury as a
// scratched status.
TEST(FindMatchWindow, AnInjuredDatabasePlayerJoinsThePros) {
    MatchTest f;
    ASSERT_TRUE(
        core::WriteDrsRecord(f.state.SwapDrs, 1, DatabasePlayer("Ann Lee", core::kFalse16, 203)));
    f.state.RosterBuffer[0][0] = core::PlayerRec{};
    f.Open();
    f.ui.ExpectMessage("Ann Lee added to the Hawks");
    // No Use Selected click is needed: the double click signs the player and closes the window.
    testing::ClickEntry(f.List(), "Ann Lee", true);  // a double click uses the entry
    EXPECT_EQ(f.state.RosterBuffer[0][0].Status, core::MakeStatus(core::kScratched, 3));
    EXPECT_FALSE(f.window->isVisible());
}

// Fifty players fill the roster. The room check comes before any look at the selection, because
// Use Selected still raises its box with nothing selected.
TEST(FindMatchWindow, AFullRosterTakesNobodyEvenWithoutASelection) {
    MatchTest f;
    for (int i = 0; i < 50; ++i) f.roster.Add(Player("P" + std::to_string(i), core::kCentre, 60));
    f.Open();
    f.List()->clearSelection();
    // Use Selected raises the first box and Manual Create raises the second, in the order the
    // clicks below make.
    f.ui.ExpectMessage("You cannot have more than 50 players on your roster");
    f.ui.ExpectMessage("No room on roster");
    Click(f.window.get(), "cmdMatch");
    Click(f.window.get(), "cmdManual");
    EXPECT_TRUE(f.ui.AllAnswered());
    // The first box, from Use Selected, carries its own title.
    EXPECT_EQ(f.ui.Boxes()[0].title, "No Room on Roster");
    // A refusal leaves the window open and the database unchanged.
    EXPECT_TRUE(f.window->isVisible());
    EXPECT_EQ(core::ReadDrsRecord(f.state.SwapDrs, 1).InLeague, core::kFalse16);
}

// Numbers 1, 2 and 4 are taken, so the new player gets 3, the lowest free number. Places 0 to 2
// are filled, so he goes to place 3, which also becomes CurrentPlayer.
TEST(FindMatchWindow, ManualCreateMakesANewPlayerAndOpensHisCard) {
    MatchTest f;
    for (std::uint8_t n : {1, 2, 4}) {
        core::PlayerRec p = Player("Wears " + std::to_string(n), core::kCentre, 60);
        p.Number = n;
        f.roster.Add(p);
    }
    f.Open();
    f.ui.ExpectInput("Name of new player", "New Guy");
    bool cardShown = false;
    // The card opens modally; the hook checks it by object name and closes it with Command1.
    const auto watch = testing::WhenModalOpens(f.window.get(), [&](QWidget* card) {
        cardShown = card->objectName() == "PlayerInfo";
        Click(card, "Command1");  // nothing edited: no question
    });
    f.ui.ExpectMessage("New Guy added to the Hawks");

    Click(f.window.get(), "cmdManual");

    EXPECT_TRUE(cardShown);
    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_FALSE(f.window->isVisible());
    EXPECT_EQ(f.state.CurrentPlayer, 3);
    const core::PlayerRec& made = f.state.RosterBuffer[0][3];
    // The name is stored padded to 22 characters.
    EXPECT_EQ(made.Name, "New Guy               ");
    EXPECT_EQ(made.Number, 3);
    // A created player starts with these fixed values: height 72, weight 200, age 25, birthplace
    // "CAN", intensity and leadership 50, on the farm.
    EXPECT_EQ(made.Height, 72);
    EXPECT_EQ(made.Weight, 200);
    EXPECT_EQ(made.Age, 25);
    EXPECT_EQ(made.Birthplace, "CAN");
    EXPECT_EQ(made.Intensity, 50);
    EXPECT_EQ(made.Leadership, 50);
    EXPECT_EQ(made.Status, core::kFarm);
    EXPECT_EQ(core::DrsRecordCount(f.state.SwapDrs), 4u);  // the database is not written
    // Only SwapHtr is checked here.
    EXPECT_EQ(f.Log(f.state.SwapHtr), (std::vector<std::string>{"Hawks sign New Guy<BR><BR>"}));
}

// All four records are rewritten as InLeague, so the list is empty.
TEST(FindMatchWindow, AnEmptyNameOrAnEmptyListChangesNothing) {
    MatchTest f;
    for (std::size_t n = 1; n <= 4; ++n)
        ASSERT_TRUE(
            core::WriteDrsRecord(f.state.SwapDrs, n, DatabasePlayer("Taken", core::kTrue16)));
    f.Open();
    EXPECT_EQ(f.List()->count(), 0);
    Click(f.window.get(), "cmdMatch");  // nobody to take: nothing happens
    // An empty name from the input box ends Manual Create without signing anybody.
    f.ui.ExpectInput("Name of new player", "");
    Click(f.window.get(), "cmdManual");
    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_TRUE(f.window->isVisible());
    // Place 0 stays empty and nothing is logged.
    EXPECT_FALSE(core::HoldsPlayer(f.state.RosterBuffer[0][0]));
    EXPECT_TRUE(f.Log(f.state.SwapTra).empty());
}

}  // namespace
}  // namespace tvk::personnel::ui
