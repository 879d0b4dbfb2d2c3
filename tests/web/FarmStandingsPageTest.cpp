// The farm standings page: clubs by their parent's conference, ordered by points, with the
// parent's abbreviation, right-aligned columns and the percentage.
#include <gtest/gtest.h>

#include "web/FarmStandingsPage.h"
#include "web/PageDesk.h"

namespace tvk::web {
namespace {

using testing::PageDesk;

void SetClub(PageDesk& desk, int t, const std::string& name, int w, int l, int tie, int gf,
             int ga) {
    core::FarmRec& club = desk.state.FarmTeams[static_cast<std::size_t>(t)];
    club.Name = name;
    club.Name.resize(15, '\0');
    club.Wins = static_cast<std::uint8_t>(w);
    club.Losses = static_cast<std::uint8_t>(l);
    club.Ties = static_cast<std::uint8_t>(tie);
    club.GoalsFor = static_cast<std::int16_t>(gf);
    club.GoalsAgainst = static_cast<std::int16_t>(ga);
}

class FarmStandingsTest : public ::testing::Test {
protected:
    FarmStandingsTest() {
        desk.SetTeam(0, "Washington", 0);
        desk.SetTeam(1, "Boston", 0);
        desk.SetTeam(2, "Toronto", 1);
        desk.SetTeam(3, "Chicago", 1);
        const char* abbrevs[] = {"WSH", "BOS", "TOR", "CHI"};
        for (int t = 0; t < 4; ++t) desk.state.Teams[t].Abbrev = abbrevs[t];
        desk.state.League.Conferences[0].Name = std::string("Eastern") + std::string(5, '\0');
        desk.state.League.Conferences[1].Name = "Western     ";
    }
    PageDesk desk;
};

TEST_F(FarmStandingsTest, ConferenceSectionsAsWritten) {
    SetClub(desk, 0, "Hershey", 6, 3, 1, 30, 25);
    SetClub(desk, 1, "", 0, 0, 0, 0, 0);  // no name: listed under its team's
    SetClub(desk, 2, "Providence", 10, 0, 0, 40, 10);
    SetClub(desk, 3, "Rockford", 5, 5, 0, 20, 20);
    desk.SetTeam(4, "Nowhere", 255);  // in no conference: on no section
    SetClub(desk, 4, "Lost", 9, 0, 0, 9, 0);
    desk.state.League.PointSystem = 3;  // the farm counts 2 a win, 1 a tie all the same
    desk.WriteHeaderFile(".hd1", {"<H1>Not for the farm</H1>"});
    desk.WriteHeaderFile(".ft1", {"<P>Not for the farm</P>"});

    OutputFarmStandings(desk.context);
    const std::vector<std::string> expected = {
        "<HTML><TITLE>Metro Standings</TITLE>",
        testing::kGenerator,
        "<HTML><H2>Farm League Standings</H2>",
        testing::kDateLine,
        "<BR><BR><H3>By Conference</H3><BR>",
        "<BR><H3>Eastern Conference</H3>",
        "<PRE>                  GP   W  L  T    P  GF  GA   PCT",
        "Hershey(WSH)      10   6  3  1   13  30  25  .650",
        "Boston             0   0  0  0    0   0   0   N/A",
        "</PRE>",
        "<BR><H3>Western Conference</H3>",
        "<PRE>                  GP   W  L  T    P  GF  GA   PCT",
        "Providence(TOR)   10  10  0  0   20  40  10 1.000",
        "Rockford(CHI)     10   5  5  0   10  20  20  .500",
        "</PRE>",
        "</HTML>",
    };
    EXPECT_EQ(desk.Page("FarmStandings.html"), expected);
    EXPECT_TRUE(desk.context.problems.empty());
}

TEST_F(FarmStandingsTest, OrderOfTheList) {
    auto order = [this] {
        std::vector<int> teams;
        for (const FarmStanding& s : FarmStandingsList(desk.state)) teams.push_back(s.team);
        return teams;
    };
    // At the start every club has 0 games: each goes before the ones already listed.
    EXPECT_EQ(order(), (std::vector<int>{3, 2, 1, 0}));

    // Equal points: fewer games first, then more wins, goal difference, goals for; a club
    // without games goes before the clubs without games only.
    SetClub(desk, 0, "A", 4, 2, 0, 10, 8);  // 8 points in 6 games
    SetClub(desk, 1, "B", 3, 0, 2, 9, 5);   // 8 points in 5 games
    SetClub(desk, 2, "C", 4, 1, 0, 12, 8);  // 8 in 5, more wins than B
    SetClub(desk, 3, "D", 0, 0, 0, 0, 0);
    EXPECT_EQ(order(), (std::vector<int>{2, 1, 0, 3}));
    SetClub(desk, 1, "B", 4, 1, 0, 14, 10);  // as C with more goals for: B first
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 0, 3}));
    SetClub(desk, 1, "B", 4, 1, 0, 12, 8);  // a complete tie keeps team order
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 0, 3}));
    SetClub(desk, 1, "B", 4, 1, 0, 11, 6);  // better goal difference, fewer goals
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 0, 3}));
    SetClub(desk, 2, "C", 4, 1, 0, 13, 6);  // C's difference now better
    EXPECT_EQ(order(), (std::vector<int>{2, 1, 0, 3}));
}

TEST_F(FarmStandingsTest, CountsBeyondAByte) {
    SetClub(desk, 0, "Hershey", 200, 0, 55, 900, 100);
    OutputFarmStandings(desk.context);
    EXPECT_EQ(desk.Page("FarmStandings.html").at(7),
              "Hershey(WSH)     255 200  0 55  455 900 100  .892");
}

}  // namespace
}  // namespace tvk::web
