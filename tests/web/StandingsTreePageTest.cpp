// The playoff tree: one column per round reached, each series in its fixed row, the lower seed
// above the higher with the wins of each.
#include <gtest/gtest.h>

#include <map>

#include "web/PageDesk.h"
#include "web/StandingsTreePage.h"

namespace tvk::web {
namespace {

using testing::PageDesk;

// The content of every cell that holds no series.
const std::string kEmptyCell = "<PRE> <BR> <BR></PRE>";

class StandingsTreeTest : public ::testing::Test {
protected:
    StandingsTreeTest() {
        // Sixteen teams, so every seed from 0 to 15 names a team; four get readable names for the
        // expected lines.
        for (int t = 0; t < 16; ++t) desk.SetTeam(t, "Team" + std::to_string(t));
        desk.SetTeam(0, "Boston");
        desk.SetTeam(1, "Toronto");
        desk.SetTeam(2, "Chicago");
        desk.SetTeam(3, "Washington");
        desk.state.League.InPlayoffs = core::kTrue16;
    }
    // Rounds and series are counted from 0, round 3 being the final.
    void Series(int round, int s, int low, int lowWins, int high, int highWins) {
        core::PlayoffRec& p = desk.state.Playoffs;
        p.LowSeed[round][s] = static_cast<std::uint8_t>(low);
        p.LowWins[round][s] = static_cast<std::uint8_t>(lowWins);
        p.HighSeed[round][s] = static_cast<std::uint8_t>(high);
        p.HighWins[round][s] = static_cast<std::uint8_t>(highWins);
    }
    // Fills every round and series, so only the format and round decide which cells show. Series s
    // holds low seed 2s+1 with 1 win above seed 2s with 2 wins; for s = 3 that is seed 7 above
    // seed 6.
    void Bracket(int format, int round) {
        desk.state.League.PlayoffFormat = static_cast<std::uint8_t>(format);
        desk.state.Playoffs.Round = static_cast<std::uint8_t>(round);
        for (int r = 0; r < 4; ++r)
            for (int s = 0; s < 8; ++s) Series(r, s, 2 * s + 1, 1, 2 * s, 2);
    }
    std::vector<std::string> Body() {
        OutputStandingsTree(desk.context);
        EXPECT_TRUE(desk.context.problems.empty());
        return desk.Body("StandingsTree.html");
    }
    // The rows of each column (from 0 at the left) whose cell holds a series, and the heads.
    struct Shape {
        std::string head;
        std::map<int, std::vector<int>> filled;
    };
    // body[2] is the single head line. From index 3, each "<TR>" starts a row and resets the
    // column, and each "<TD>" moves to the next column. The cell's first line either starts a
    // series link or must be the empty cell. rfind(prefix, 0) == 0 tests a prefix, and the loop
    // stops before the closing "</TABLE>".
    Shape ShapeOf(const std::vector<std::string>& body) {
        Shape shape;
        shape.head = body.at(2);
        int row = 0;
        int column = -1;
        for (std::size_t i = 3; i + 1 < body.size(); ++i) {
            if (body[i] == "<TR>") ++row, column = -1;
            if (body[i] != "<TD>") continue;
            ++column;
            if (body[i + 1].rfind("<A HREF=", 0) == 0)
                shape.filled[column].push_back(row);
            else
                EXPECT_EQ(body[i + 1], kEmptyCell);
        }
        // Exactly 15 rows whatever the format.
        EXPECT_EQ(row, 15);
        return shape;
    }
    // One head per column, "Round 1" on the left, whichever playoff round the column shows.
    static std::string Heads(int columns) {
        std::string head = "<TR>";
        for (int k = 1; k <= columns; ++k)
            head += "<TH WIDTH=150 ALIGN=left><PRE><B>Round " + std::to_string(k) + "</B></TH>";
        return head + "</TR>";
    }

    PageDesk desk;
};

// In the top-four format, round index 2 fills the first column at rows 4 and 12 and the final
// fills the second column at row 8. The lower seed is listed above the higher one. Names are
// padded to one width before the wins.
TEST_F(StandingsTreeTest, TopFourInTheFinalAsWritten) {
    desk.state.League.PlayoffFormat = 2;
    desk.state.Playoffs.Round = 2;
    Series(2, 0, 1, 2, 0, 4);  // Toronto 2, Boston 4
    Series(2, 1, 3, 4, 2, 1);  // Washington 4, Chicago 1
    // The final is shown with both teams at 0 wins before it starts.
    Series(3, 0, 3, 0, 0, 0);  // the final, not yet started
    const std::map<int, std::vector<std::string>> conferenceFinals = {
        {4,
         {"<A HREF=\"MetroRosters.html#Toronto\">Toronto</A>    2<BR>",
          "<A HREF=\"MetroRosters.html#Boston\">Boston</A>     4<BR><BR>"}},
        {12,
         {"<A HREF=\"MetroRosters.html#Washington\">Washington</A> 4<BR>",
          "<A HREF=\"MetroRosters.html#Chicago\">Chicago</A>    1<BR><BR>"}},
    };
    const std::vector<std::string> final = {
        "<A HREF=\"MetroRosters.html#Washington\">Washington</A> 0<BR>",
        "<A HREF=\"MetroRosters.html#Boston\">Boston</A>     0<BR><BR>"};

    std::vector<std::string> expected = {"<H2>Playoff Tree</H2>", "<TABLE>", Heads(2)};
    for (int row = 1; row <= 15; ++row) {
        expected.push_back("<TR>");
        expected.push_back("<TD>");
        if (conferenceFinals.count(row))
            for (const std::string& line : conferenceFinals.at(row)) expected.push_back(line);
        else
            expected.push_back(kEmptyCell);
        expected.push_back("</TD>");
        expected.push_back("<TD>");
        if (row == 8)
            expected.insert(expected.end(), final.begin(), final.end());
        else
            expected.push_back(kEmptyCell);
        expected.push_back("</TD>");
        expected.push_back("</TR>");
    }
    expected.push_back("</TABLE>");
    EXPECT_EQ(Body(), expected);
    const std::vector<std::string> page = desk.Page("StandingsTree.html");
    EXPECT_EQ(page[0], "<HTML><TITLE>Metro Playoff Tree Standings</TITLE>");
    EXPECT_EQ(page[2], "<HTML><H2>Standings</H2>");
    EXPECT_EQ(page.back(), "</HTML>");
}

TEST_F(StandingsTreeTest, ColumnsAndRowsOfEachFormat) {
    struct Case {
        int format;
        int round;
        int columns;
        std::map<int, std::vector<int>> filled;
    };
    const std::vector<int> eight = {1, 3, 5, 7, 9, 11, 13, 15};
    const std::vector<int> four = {2, 6, 10, 14};
    const std::vector<int> two = {4, 12};
    const std::vector<int> one = {8};
    // Eight, four, two and one series sit in rows 2^r·(odd): all odd rows, then 2, 6, 10, 14, then
    // 4 and 12, then 8. The columns follow the round reached, up to the format's last round:
    // format 2 stops at 2, format 0 at 4.
    const std::vector<Case> cases = {
        {0, 1, 1, {{0, eight}}},
        {1, 1, 1, {{0, four}}},
        {2, 1, 1, {{0, two}}},
        {2, 2, 2, {{0, two}, {1, one}}},
        {2, 3, 2, {{0, two}, {1, one}}},  // after the final: still the final last
        {0, 4, 4, {{0, eight}, {1, four}, {2, two}, {3, one}}},
        {0, 5, 4, {{0, eight}, {1, four}, {2, two}, {3, one}}},
        {1, 0, 0, {}},  // before the first round: the table without columns
    };
    for (const Case& c : cases) {
        Bracket(c.format, c.round);
        const Shape shape = ShapeOf(Body());
        EXPECT_EQ(shape.head, Heads(c.columns)) << c.format << "/" << c.round;
        EXPECT_EQ(shape.filled, c.filled) << c.format << "/" << c.round;
    }
}

TEST_F(StandingsTreeTest, ASeriesWhoseSeedsNameNoTeamIsAnEmptyCell) {
    Bracket(1, 1);
    // Seed 200 names no team, so series 2 of the first column (row 10) is left empty.
    Series(1, 2, 1, 0, 200, 0);
    const Shape shape = ShapeOf(Body());
    EXPECT_EQ(shape.filled.at(0), (std::vector<int>{2, 6, 14}));
}

// The expected rows fit (2s+1)·2^r: round 1, series 3 gives 7·2 = 14, and round 2, series 1 gives
// 3·4 = 12. A row past 15, such as round 3, series 1 (3·8 = 24), or any round 4, gives 0.
TEST(BracketRows, FixedCells) {
    EXPECT_EQ(BracketRow(0, 0), 1);
    EXPECT_EQ(BracketRow(0, 7), 15);
    EXPECT_EQ(BracketRow(1, 3), 14);
    EXPECT_EQ(BracketRow(2, 1), 12);
    EXPECT_EQ(BracketRow(3, 0), 8);
    EXPECT_EQ(BracketRow(3, 1), 0);
    EXPECT_EQ(BracketRow(4, 0), 0);
}

}  // namespace
}  // namespace tvk::web
