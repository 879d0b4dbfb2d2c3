// The player database editor's logic: what each box accepts, what the boxes show, the list's
// order, Add, Update, Delete, Clear DB, the players page and Merge DB.
#include <gtest/gtest.h>

#include "PersonnelLeague.h"
#include "core/PageFiles.h"
#include "core/PlayerDatabase.h"
#include "personnel/PlayerDBEditor.h"
#include "platform/TextFile.h"

namespace tvk::personnel {
namespace {

// Builds a database record on the fixture's PlayerNamed player (salary 500000, contract 2, ratings
// of 60) and fixes its age, height, weight, hand, number and birthplace, so later checks can tell
// values carried over from the database apart from the roster's own. InLeague is false unless
// given.
core::PlayerDBRec DatabasePlayer(const std::string& name, std::uint8_t position,
                                 core::Bool16 inLeague = core::kFalse16) {
    core::PlayerDBRec rec;
    rec.InLeague = inLeague;
    rec.Player = testing::PersonnelLeague::PlayerNamed(name, position);
    rec.Player.Age = 31;
    rec.Player.Height = 72;
    rec.Player.Weight = 190;
    rec.Player.Hand = 1;
    rec.Player.Number = 9;
    rec.Player.Birthplace = "SWE";
    return rec;
}

// Every case starts from a record whose tested fields all hold 30, so a refused entry leaves 30
// behind. Rating boxes never answer Refused: an out-of-range rating such as 14 or 100 keeps 30 and
// is shown again. A position must carry its leading space (" c" is taken, "c" is refused), and a
// salary is read only up to a comma, so "250,000" stores 250.
TEST(PlayerDBBoxes, WhatEachBoxAccepts) {
    struct Case {
        DBBox box;
        std::size_t rating;
        const char* typed;
        BoxOutcome outcome;
        int stored;  // the field afterwards; it starts at 30 (salary 30)
    };
    const Case cases[] = {
        {DBBox::Age, 0, "14", BoxOutcome::Refused, 30},
        {DBBox::Age, 0, "15", BoxOutcome::Show, 15},
        {DBBox::Age, 0, "64", BoxOutcome::Show, 64},
        {DBBox::Age, 0, "65", BoxOutcome::Refused, 30},
        {DBBox::Age, 0, "40.5", BoxOutcome::Show, 40},  // a half to the even number
        {DBBox::Rating, 4, "99.7", BoxOutcome::Show, 99},
        {DBBox::Rating, 4, "15", BoxOutcome::Show, 15},
        {DBBox::Rating, 4, "14", BoxOutcome::Show, 30},  // refused, shown again
        {DBBox::Rating, 4, "100", BoxOutcome::Show, 30},
        {DBBox::Pos, 0, " c", BoxOutcome::Show, core::kCentre},
        {DBBox::Pos, 0, "c", BoxOutcome::Refused, 30},
        {DBBox::Pos, 0, "lw", BoxOutcome::Show, core::kLeftWing},
        {DBBox::Pos, 0, " G", BoxOutcome::Show, core::kGoalie},
        {DBBox::Hand, 0, "r", BoxOutcome::Show, 1},
        {DBBox::Hand, 0, "L", BoxOutcome::Show, 0},
        {DBBox::Hand, 0, "x", BoxOutcome::Refused, 30},
        {DBBox::Number, 0, "99", BoxOutcome::Show, 99},
        {DBBox::Number, 0, "100", BoxOutcome::Refused, 30},
        {DBBox::Height, 0, "60", BoxOutcome::Refused, 30},
        {DBBox::Height, 0, "84", BoxOutcome::Show, 84},
        {DBBox::Weight, 0, "256", BoxOutcome::Refused, 30},
        {DBBox::Weight, 0, "255", BoxOutcome::Show, 255},
        {DBBox::Weight, 0, "110", BoxOutcome::Refused, 30},
        {DBBox::Contract, 0, "20", BoxOutcome::Refused, 30},
        {DBBox::Contract, 0, "19", BoxOutcome::Show, 19},
        {DBBox::Salary, 0, "250,000", BoxOutcome::Show, 250},
        {DBBox::Salary, 0, "$1500000", BoxOutcome::Show, 1500000},
        {DBBox::Salary, 0, "-5", BoxOutcome::Refused, 30},
        {DBBox::Salary, 0, "50000000", BoxOutcome::Refused, 30},
    };
    for (const Case& c : cases) {
        core::PlayerDBRec rec;
        core::PlayerRec& p = rec.Player;
        // Chained so that every field a case can read starts equal, including Position and Hand,
        // which would otherwise hold small codes.
        p.Age = p.Position = p.Hand = p.Number = p.Height = p.Weight = p.Contract = 30;
        p.Durability = 30;
        p.Salary = 30;
        EXPECT_EQ(AcceptBox(c.box, c.rating, c.typed, rec), c.outcome) << c.typed;
        // Reads back the one field the box writes; the rating cases all use rating 4, checked
        // against Durability, and Salary is the remaining case.
        const int field = c.box == DBBox::Age        ? p.Age
                          : c.box == DBBox::Rating   ? p.Durability
                          : c.box == DBBox::Pos      ? p.Position
                          : c.box == DBBox::Hand     ? p.Hand
                          : c.box == DBBox::Number   ? p.Number
                          : c.box == DBBox::Height   ? p.Height
                          : c.box == DBBox::Weight   ? p.Weight
                          : c.box == DBBox::Contract ? p.Contract
                                                     : p.Salary;
        EXPECT_EQ(field, c.stored) << c.typed;
    }
    // Name answers Stored rather than Show and is padded to 22 characters; Birthplace is
    // upper-cased and cut or padded to three, so "us" becomes "US " and "sweden" becomes "SWE".
    core::PlayerDBRec rec;
    EXPECT_EQ(AcceptBox(DBBox::Name, 0, "Renamed", rec), BoxOutcome::Stored);
    EXPECT_EQ(rec.Player.Name, core::AsStored("Renamed", 22));
    EXPECT_EQ(AcceptBox(DBBox::Birthplace, 0, "us", rec), BoxOutcome::Show);
    EXPECT_EQ(rec.Player.Birthplace, "US ");
    EXPECT_EQ(AcceptBox(DBBox::Birthplace, 0, "sweden", rec), BoxOutcome::Show);
    EXPECT_EQ(rec.Player.Birthplace, "SWE");
}

// Ratings 9 and 10 are the DF and SC columns of the players page; a goalie shows "na" there while
// his other ratings stay numbers. A skater with every rating at 60 shows an overall of 65, and a
// record with no player yields no texts at all.
TEST(PlayerDBBoxes, AGoalieShowsNaInDefenceAndScoring) {
    core::PlayerDBRec goalie = DatabasePlayer("Gus Goal", core::kGoalie);
    const std::optional<DBBoxTexts> g = ShowDBPlayer(goalie);
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->goalie);
    EXPECT_EQ(g->ratings[9], "na");
    EXPECT_EQ(g->ratings[10], "na");
    EXPECT_EQ(g->ratings[8], "60");
    EXPECT_EQ(g->overall, "57");  // 51 x 60 / 53, rounded down
    EXPECT_EQ(g->pos, " G");
    EXPECT_EQ(g->hand, "R");
    const std::optional<DBBoxTexts> s =
        ShowDBPlayer(DatabasePlayer("Sam Skate", core::kDefenceman));
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->goalie);
    EXPECT_EQ(s->ratings[9], "60");
    EXPECT_EQ(s->overall, "65");
    EXPECT_FALSE(ShowDBPlayer(core::PlayerDBRec{}));
}

// Each list entry pairs a name with its record number, here 2 for the wing and 1 for the goalie,
// matching their places in the record vector; the lines follow the list, not the records. The
// title keeps the league name's case, while the heading is upper-cased.
TEST(PlayerDBPage, OneLinePerPlayerInListOrder) {
    core::PlayerDBRec goalie = DatabasePlayer("Gus Goal", core::kGoalie);
    // Zero defence and scoring still print as NA, and the goalie's overall stays 57, the same as
    // with both at 60.
    goalie.Player.Defence = goalie.Player.Scoring = 0;
    core::PlayerDBRec wing = DatabasePlayer("al wing", core::kLeftWing);
    wing.Player.Age = 9;
    const std::vector<std::string> lines =
        PlayersPageLines("Metro", {{wing.Player.Name, 2}, {goalie.Player.Name, 1}}, {goalie, wing});
    const std::vector<std::string> expected = {
        "<HTML>",
        "<TITLE>Metro Players</TITLE>",
        "<BODY><H1>METRO Players</H1>",
        "<PRE>Player                 AG   PO IT SP ST EN DU DI SK PA PC DF SC EX LD OV",
        "al wing                9    LW 60 60 60 60 60 60 60 60 60 60 60 60 60 65",
        "Gus Goal               31    G 60 60 60 60 60 60 60 60 60 NA NA 60 60 57",
        "</PRE>",
        "</BODY></HTML>",
    };
    EXPECT_EQ(lines, expected);
}

// Two teams of three players, and a database of four records in which record 3 is empty, so it is
// the free record that Add fills.
struct Editor : testing::PersonnelLeague {
    PlayerDBEditor editor{state, ui};
    Editor() : PersonnelLeague(2, 3) {
        state.LeagueName = "Metro";
        const core::PlayerDBRec records[] = {
            DatabasePlayer("Zed Last", core::kCentre), DatabasePlayer("amy first", core::kGoalie),
            core::PlayerDBRec{}, DatabasePlayer("Mo Middle", core::kDefenceman)};
        for (std::size_t n = 0; n < std::size(records); ++n)
            EXPECT_TRUE(core::WriteDrsRecord(state.SwapDrs, n + 1, records[n]));
        editor.LoadPlayerList();
    }
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (const DBEntry& e : editor.Entries()) names.push_back(core::Condense(e.text));
        return names;
    }
};

// "amy first" sorts before "Mo Middle" despite its lower case; the first entry points at record 2,
// the empty record 3 is not listed, and nothing is selected after loading.
TEST(PlayerDBEditor, TheListIsSortedWithoutRegardToCase) {
    Editor f;
    EXPECT_EQ(f.Listed(), (std::vector<std::string>{"amy first", "Mo Middle", "Zed Last"}));
    EXPECT_EQ(f.editor.Entries()[0].record, 2u);
    EXPECT_FALSE(f.editor.Selected());
}

// Record 4 is marked as in the league before Mo Middle (list entry 1) is copied. The copy lands in
// free record 3 with the mark cleared, while the working record and the selection stay on record
// 4.
TEST(PlayerDBEditor, AddStoresACopyOnNoRoster) {
    Editor f;
    core::PlayerDBRec marked = core::ReadDrsRecord(f.state.SwapDrs, 4);
    marked.InLeague = core::kTrue16;
    ASSERT_TRUE(core::WriteDrsRecord(f.state.SwapDrs, 4, marked));
    f.editor.ClickEntry(1);  // Mo Middle
    f.editor.Add();
    const core::PlayerDBRec copy = core::ReadDrsRecord(f.state.SwapDrs, 3);  // the free record
    EXPECT_EQ(copy.Player.Name, marked.Player.Name);
    EXPECT_EQ(copy.InLeague, core::kFalse16);
    EXPECT_EQ(f.editor.WorkingRecord().InLeague, core::kTrue16);
    EXPECT_EQ(f.Listed(),
              (std::vector<std::string>{"amy first", "Mo Middle", "Mo Middle", "Zed Last"}));
    EXPECT_EQ(f.editor.Entries()[*f.editor.Selected()].record, 4u);
    EXPECT_TRUE(f.state.LeagueChanged);
}

// With nothing selected, Update leaves the file byte for byte as it was but still sets the
// league's changed flag. After the rename, the list is sorted again, "Zoe Renamed" moves to the
// end, and the selected index 0 now loads Mo Middle as the working record.
TEST(PlayerDBEditor, UpdateRewritesTheSelectedRecord) {
    Editor f;
    const std::string before = testing::ReadFileBytes(f.state.SwapDrs);
    f.editor.Update();  // nothing selected: only the list is read again
    EXPECT_EQ(testing::ReadFileBytes(f.state.SwapDrs), before);
    EXPECT_FALSE(f.editor.Selected());
    EXPECT_TRUE(f.state.LeagueChanged);

    f.editor.ClickEntry(0);  // amy first, record 2
    ASSERT_EQ(f.editor.LeaveBox(DBBox::Name, 0, "Zoe Renamed"), BoxOutcome::Stored);
    f.editor.Update();
    EXPECT_EQ(core::ReadDrsRecord(f.state.SwapDrs, 2).Player.Name,
              core::AsStored("Zoe Renamed", 22));
    // The same position is selected again, now holding another player.
    EXPECT_EQ(f.editor.Selected(), 0u);
    EXPECT_EQ(core::Condense(f.editor.WorkingRecord().Player.Name), "Mo Middle");
}

TEST(PlayerDBEditor, DeletingTheLastEntrySelectsTheNewLast) {
    Editor f;
    f.editor.ClickEntry(2);  // Zed Last, record 1
    // The question holds the name as stored, padded to 22 characters, followed by " ?".
    f.ui.ExpectMessage("Delete " + core::AsStored("Zed Last", 22) + " ?", platform::MsgResult::Yes);
    EXPECT_TRUE(f.editor.Delete());
    ASSERT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.Listed(), (std::vector<std::string>{"amy first", "Mo Middle"}));
    EXPECT_EQ(f.editor.Selected(), 1u);
    // Deleting record 1 brings the record count from 4 down to 3.
    EXPECT_EQ(core::DrsRecordCount(f.state.SwapDrs), 3u);

    f.editor.ClickEntry(0);
    // Answering No returns false and leaves both entries.
    f.ui.ExpectMessage("Delete amy first", platform::MsgResult::No);
    EXPECT_FALSE(f.editor.Delete());
    EXPECT_EQ(f.Listed().size(), 2u);

    f.ui.ExpectMessage("Clear all players?", platform::MsgResult::Yes);
    f.editor.ClearDB();
    EXPECT_TRUE(f.editor.Entries().empty());
    EXPECT_EQ(core::DrsRecordCount(f.state.SwapDrs), 0u);
}

TEST(PlayerDBEditor, OutputListWritesThePlayersPage) {
    Editor f;
    // The page goes into the transfer folder, which has to exist before OutputList is called.
    std::filesystem::create_directories(core::TransferFolder(f.state));
    f.ui.ExpectMessage("Players Outputted");
    f.editor.OutputList();
    ASSERT_TRUE(f.ui.AllAnswered());
    const auto lines = platform::ReadTextLines(core::PagePath(f.state, "Players.html"));
    ASSERT_TRUE(lines);
    // Four opening lines, one per listed player and two closing lines; the first player line
    // follows the list's order.
    ASSERT_EQ(lines->size(), 4u + 3u + 2u);
    EXPECT_EQ((*lines)[4].substr(0, 9), "amy first");
    // The page is written with CRLF line endings.
    EXPECT_NE(testing::ReadFileBytes(core::PagePath(f.state, "Players.html")).find("\r\n"),
              std::string::npos);
}

// Records 6 and 7 share a name; only the first match is marked as in the league, and record 1,
// whose player is on no roster, stays unmarked. Games played set on the roster survive the merge,
// the salary changes only after a Yes, a changed position clears that team's lines, and the
// clashing number 44 is changed for one of the two players.
TEST(PlayerDBEditor, MergeCarriesRatingsAndPersonalDataOntoTheRosters) {
    Editor f;
    // Boston's players 0-2 are BOS Player 0 (C), 1 (LW), 2 (RW); the database knows two of them.
    core::PlayerDBRec one = DatabasePlayer("BOS Player 1", core::kLeftWing);
    one.Player.Speed = 91;
    one.Player.Salary = 999;
    one.Player.Number = 44;
    core::PlayerDBRec two = DatabasePlayer("BOS Player 2", core::kDefenceman);  // was a right wing
    two.Player.Number = 44;
    ASSERT_TRUE(core::WriteDrsRecord(f.state.SwapDrs, 5, one));
    ASSERT_TRUE(core::WriteDrsRecord(f.state.SwapDrs, 6, two));
    ASSERT_TRUE(core::WriteDrsRecord(f.state.SwapDrs, 7, two));  // a second of the same name
    core::PlayerRec played = f.Stored(0, 1);
    played.GP = 12;
    f.Store(0, 1, played);
    // Set explicitly so the check below shows that only the team with a changed position loses its
    // lines.
    f.state.Teams[1].LinesValid = core::kTrue16;

    f.ui.ExpectMessage("Use New Salaries?", platform::MsgResult::No);
    f.ui.ExpectMessage("Done");
    f.editor.MergeDB();
    ASSERT_TRUE(f.ui.AllAnswered());

    const core::PlayerRec merged = f.Stored(0, 1);
    EXPECT_EQ(merged.Speed, 91);
    EXPECT_EQ(merged.Age, 31);
    EXPECT_EQ(merged.Birthplace, "SWE");
    EXPECT_EQ(merged.GP, 12);          // statistics stay
    EXPECT_EQ(merged.Salary, 500000);  // no new salaries
    EXPECT_EQ(f.Stored(0, 2).Position, core::kDefenceman);
    EXPECT_NE(f.Stored(0, 1).Number, f.Stored(0, 2).Number);  // renumbered
    EXPECT_EQ(f.Stored(0, 0).Age, 28);                        // not in the database: unchanged
    EXPECT_EQ(f.state.Teams[0].LinesValid, core::kFalse16);   // a position changed
    EXPECT_EQ(f.state.Teams[1].LinesValid, core::kTrue16);
    EXPECT_EQ(core::ReadDrsRecord(f.state.SwapDrs, 5).InLeague, core::kTrue16);
    EXPECT_EQ(core::ReadDrsRecord(f.state.SwapDrs, 6).InLeague, core::kTrue16);
    EXPECT_EQ(core::ReadDrsRecord(f.state.SwapDrs, 7).InLeague, core::kFalse16);
    EXPECT_EQ(core::ReadDrsRecord(f.state.SwapDrs, 1).InLeague, core::kFalse16);
    EXPECT_EQ(f.ui.ProgressMax(), 1);
    EXPECT_FALSE(f.ui.ProgressShown());
    EXPECT_TRUE(f.state.LeagueChanged);

    // The second merge answers Yes, so the database salary of 999 replaces 500000.
    f.ui.ExpectMessage("Use New Salaries?", platform::MsgResult::Yes);
    f.ui.ExpectMessage("Done");
    f.editor.MergeDB();
    EXPECT_EQ(f.Stored(0, 1).Salary, 999);
}

}  // namespace
}  // namespace tvk::personnel
