// Unassigned players: assigned to a team's first empty place, refused by a full roster, deleted
// from the database after a question, and their page.
#include <gtest/gtest.h>

#include "DraftLeague.h"
#include "personnel/Unassigned.h"

namespace tvk::personnel {
namespace {

using testing::Player;

struct UnassignedTest : testing::DraftLeague {
    UnassignedTest() {
        // The database holds records 1 to 5: Ann Lee rated 70, On Team already in the league, Bo
        // Day, a free record, and Cy Fox.
        core::PlayerDBRec taken = testing::Unassigned("On Team", core::kCentre);
        taken.InLeague = core::kTrue16;
        WriteDatabase({testing::Unassigned("Ann Lee", core::kRightWing, 70), taken,
                       testing::Unassigned("Bo Day", core::kDefenceman), core::PlayerDBRec{},
                       testing::Unassigned("Cy Fox", core::kGoalie)});
        // Clearing place 1 in buffer slot 0 and saving leaves a gap, so the Cats' first empty
        // place is 1, not 3.
        SetRoster(2, {Player("First", core::kCentre, 60), Player("Gap", core::kCentre, 60),
                      Player("Third", core::kCentre, 60)});
        core::loadteam(state, 2, 0);
        state.RosterBuffer[0][1] = core::PlayerRec{};
        EXPECT_TRUE(core::SaveTeam(state, 2, 0));
    }
};

TEST(UnassignedPlayers, AssignedToTheFirstEmptyPlace) {
    for (bool announce : {true, false}) {
        UnassignedTest f;
        if (announce) f.ui.ExpectMessage("Ann Lee added to the Cats      ");

        // Record 1 goes to team 2; the announce flag decides only whether the Add Player box
        // appears.
        EXPECT_EQ(AssignUnused(f.state, f.ui, 1, 2, announce),
                  std::optional<std::string>("Ann Lee"));

        EXPECT_TRUE(f.ui.AllAnswered());
        if (announce) {
            EXPECT_EQ(f.ui.Boxes()[0].title, "Add Player");
            EXPECT_EQ(f.ui.Boxes()[0].icon, platform::MsgIcon::Information);
        } else {
            EXPECT_TRUE(f.ui.Boxes().empty());
        }
        // He fills the gap at place 1 instead of being added after Third.
        EXPECT_EQ(f.Names(2), (std::vector<std::string>{"First", "Ann Lee", "Third"}));
        // His ratings come from the database record, 70 for Ann Lee.
        EXPECT_EQ(f.Stored(2)[1].Intensity, 70);
        EXPECT_EQ(f.state.CurrentTeam, 2);
        // Team 2 stays loaded as the current team, so place 1 of buffer slot 0 maps to database
        // record 1.
        EXPECT_EQ(f.state.DBIndex[0][1], 1);
        EXPECT_EQ(core::ReadDrsRecord(f.state.SwapDrs, 1).InLeague, core::kTrue16);
        const std::vector<std::string> line = {"Cats sign Ann Lee<BR><BR>"};
        EXPECT_EQ(f.Log(f.state.SwapTra), line);
        EXPECT_EQ(f.Log(f.state.SwapHtr), line);
        EXPECT_TRUE(f.state.LeagueChanged);
    }
}

// A player released while dressed (200) or injured (203) is stored so in the database; he joins
// his new team on the farm, or among the pro scratches while injured.
TEST(UnassignedPlayers, AReleasedPlayerJoinsAsANewcomer) {
    struct Case {
        std::uint8_t stored, joined;
    };
    // A stored 200 joins on the farm as 0, 203 joins injured among the pro scratches as 103, and
    // another status, 105 here, is kept as stored.
    for (const Case c : {Case{200, 0}, Case{203, 103}, Case{105, 105}}) {
        UnassignedTest f;
        core::PlayerDBRec rec = core::ReadDrsRecord(f.state.SwapDrs, 1);
        rec.Player.Status = c.stored;
        ASSERT_TRUE(core::WriteDrsRecord(f.state.SwapDrs, 1, rec));
        ASSERT_TRUE(AssignUnused(f.state, f.ui, 1, 2, false));
        EXPECT_EQ(f.Stored(2)[1].Status, c.joined) << int(c.stored);
    }
}

TEST(UnassignedPlayers, AFullRosterTakesNobody) {
    UnassignedTest f;
    std::vector<core::PlayerRec> fifty;
    for (int i = 0; i < 50; ++i)
        fifty.push_back(Player("P" + std::to_string(i), core::kCentre, 60));
    // Team 1 gets 50 players, which leaves its roster no room.
    f.SetRoster(1, fifty);
    f.ui.ExpectMessage("This team already has 50 players.");
    EXPECT_FALSE(AssignUnused(f.state, f.ui, 1, 1, true));
    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.ui.Boxes()[0].title, "Cannot Add Player");
    EXPECT_EQ(f.ui.Boxes()[0].icon, platform::MsgIcon::Critical);
    // The refusal leaves the record unassigned and logs nothing.
    EXPECT_EQ(core::ReadDrsRecord(f.state.SwapDrs, 1).InLeague, core::kFalse16);
    EXPECT_TRUE(f.Log(f.state.SwapTra).empty());
}

TEST(UnassignedPlayers, DeletedOnlyAfterYes) {
    for (platform::MsgResult answer : {platform::MsgResult::No, platform::MsgResult::Yes}) {
        UnassignedTest f;
        f.ui.ExpectMessage("Are you sure you want to delete Bo Day?", answer);
        const bool yes = answer == platform::MsgResult::Yes;

        // The name is passed padded, while the question shows it trimmed; record 3 is the one at
        // stake.
        EXPECT_EQ(DeleteUnassigned(f.state, f.ui, 3, "  Bo Day              "), yes);

        EXPECT_TRUE(f.ui.AllAnswered());
        EXPECT_EQ(f.ui.Boxes()[0].title, "Delete player?");
        EXPECT_EQ(f.ui.Boxes()[0].buttons, platform::MsgButtons::YesNo);
        // Yes removes record 3, leaving 4 records with Cy Fox moved from 5 to 4; No leaves all 5.
        EXPECT_EQ(core::DrsRecordCount(f.state.SwapDrs), yes ? 4u : 5u);
        // The records after the deleted one move one number down.
        EXPECT_EQ(core::Condense(core::ReadDrsRecord(f.state.SwapDrs, yes ? 4 : 5).Player.Name),
                  "Cy Fox");
        EXPECT_EQ(f.state.LeagueChanged, yes);
    }
}

TEST(UnassignedPlayers, ThePage) {
    UnassignedTest f;
    core::PlayerDBRec cy = core::ReadDrsRecord(f.state.SwapDrs, 5);
    cy.Player.Age = 19;
    // Cy Fox, a goalie, gets age 19 and zero Defence and Scoring, which the page prints as NA.
    cy.Player.Defence = cy.Player.Scoring = 0;
    ASSERT_TRUE(core::WriteDrsRecord(f.state.SwapDrs, 5, cy));
    f.ui.ExpectMessage("Unassigned Players Outputted");

    OutputUnassigned(f.state, f.ui);

    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.ui.Boxes()[0].title, "Output Complete");
    // The first nine rating columns all read 60; names are padded to 22 columns before the age.
    const std::string nine = " 60 60 60 60 60 60 60 60 60";
    // Age at column 23, the position at 27 to 30, the ratings, the overall rating; the free
    // record (number 4) writes no row.
    const std::vector<std::string> expected = {
        "<HTML>",
        "<TITLE>Metro Unassigned Players</TITLE>",
        "<BODY><H1>METRO Unassigned Players</H1>",
        "<H3>Unassigned Players</H3>",
        "<PRE>",
        "<PRE>Player                 AG   PO IT SP ST EN DU DI SK PA PC DF SC EX LD OV",
        "Ann Lee" + std::string(15, ' ') + " 28   RW" +
            " 70 70 70 70 70 70 70 70 70 70 70 70 70 75",
        "Bo Day" + std::string(16, ' ') + " 28    D" + nine + " 60 60 60 60 65",
        "Cy Fox" + std::string(16, ' ') + " 19    G" + nine + " NA NA 60 60 57",
        "</PRE>",
        "</BODY></HTML>"};
    // Record 2 is in the league and record 4 is free, so only three rows appear.
    EXPECT_EQ(f.Page("Unassigned.html"), expected);

    // With every record in the league, no heading and no end of the block.
    for (std::size_t n : {1, 3, 4, 5}) {
        // Record 2 is already in the league, so marking 1, 3, 4 and 5 as well leaves nobody
        // unassigned.
        core::PlayerDBRec rec = core::ReadDrsRecord(f.state.SwapDrs, n);
        rec.InLeague = core::kTrue16;
        ASSERT_TRUE(core::WriteDrsRecord(f.state.SwapDrs, n, rec));
    }
    // With no player to list, the page keeps only its four framing lines, without the headings or
    // the PRE block.
    EXPECT_EQ(
        UnassignedPage(f.state),
        (std::vector<std::string>{"<HTML>", "<TITLE>Metro Unassigned Players</TITLE>",
                                  "<BODY><H1>METRO Unassigned Players</H1>", "</BODY></HTML>"}));
}

}  // namespace
}  // namespace tvk::personnel
