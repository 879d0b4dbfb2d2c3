// The leaders pages: the scorers' order and cells, the goaltending list, the fragment and the farm
// page.
#include <gtest/gtest.h>

#include "core/LeagueCodes.h"
#include "web/LeadersPage.h"
#include "web/PageDesk.h"

namespace tvk::web {
namespace {

using testing::PageDesk;
using tvk::testing::MiniPlayer;

struct Scoring {
    int gp, goals, assists, plusMinus, pim, pp, sh, shots;
};

// The rookie flag becomes the leading asterisk on the player's row.
core::PlayerRec Scorer(const char* name, const Scoring& s, bool rookie = false) {
    core::PlayerRec p = MiniPlayer(name, core::kCentre, 10);
    p.GP = static_cast<std::uint8_t>(s.gp);
    p.Goals = static_cast<std::uint8_t>(s.goals);
    p.Assists = static_cast<std::uint8_t>(s.assists);
    p.PlusMinus = static_cast<std::int16_t>(s.plusMinus);
    p.PIM = static_cast<std::int16_t>(s.pim);
    p.PPGoals = static_cast<std::uint8_t>(s.pp);
    p.SHGoals = static_cast<std::uint8_t>(s.sh);
    p.Shots = static_cast<std::int16_t>(s.shots);
    p.Rookie = rookie ? core::kTrue16 : core::kFalse16;
    return p;
}

// Goalie figures in the order Keeper copies them. Goals against is given directly rather than
// derived from saves, and the save percentage comes out as (shots - against) / shots.
struct Keeping {
    int gp, wins, losses, ties, minutes, against, shutouts, pim, shots, assists;
};

core::PlayerRec Keeper(const char* name, const Keeping& k, bool rookie = false) {
    core::PlayerRec g = MiniPlayer(name, core::kGoalie, 1);
    g.GP = static_cast<std::uint8_t>(k.gp);
    core::GoalieWins(g) = static_cast<std::uint8_t>(k.wins);
    core::GoalieLosses(g) = static_cast<std::uint8_t>(k.losses);
    core::GoalieTies(g) = static_cast<std::uint8_t>(k.ties);
    core::GoalieMinutes(g) = static_cast<std::int16_t>(k.minutes);
    core::GoalsAgainst(g) = static_cast<std::int16_t>(k.against);
    core::Shutouts(g) = static_cast<std::uint8_t>(k.shutouts);
    core::GoaliePIM(g) = static_cast<std::uint8_t>(k.pim);
    core::ShotsAgainst(g) = static_cast<std::int16_t>(k.shots);
    g.Assists = static_cast<std::uint8_t>(k.assists);
    g.Rookie = rookie ? core::kTrue16 : core::kFalse16;
    return g;
}

// A farm goalie with status 0 and only farm games and farm goals against set, so it has no pro
// games.
core::PlayerRec FarmKeeper(const char* name, int farmGames, int farmAgainst) {
    core::PlayerRec g = MiniPlayer(name, core::kGoalie, 1);
    g.Status = 0;
    g.FarmGP = static_cast<std::uint8_t>(farmGames);
    core::FarmGoalsAgainst(g) = static_cast<std::int16_t>(farmAgainst);
    return g;
}

class LeadersPageTest : public ::testing::Test {
protected:
    LeadersPageTest() {
        desk.SetTeam(0, "Boston");
        desk.SetTeam(1, "Toronto");
        desk.state.Teams[0].Abbrev = "BOS";
        desk.state.Teams[1].Abbrev = "TOR";
        desk.state.League.GamesPlayed = 4;  // 4 / 1 x 0.4 + 0.5: minimum 2
        desk.state.League.FarmLeagueOn = core::kTrue16;
        // Low Scorer, with one game, is still listed, which shows that the scoring list applies no
        // game minimum; Ian Idle's single game keeps him out of goaltending.
        tvk::testing::WriteRoster(desk.state.SwapRos, 0,
                                  {Scorer("Vaz Ovezod", {10, 2, 8, -3, 12, 1, 0, 16}),
                                   Scorer("Ann Rookie", {8, 5, 5, 0, 0, 0, 0, 0}, true),
                                   Scorer("Solo", {8, 5, 5, 1, 2, 3, 1, 40}),
                                   Scorer("Low Scorer", {1, 0, 1, 0, 0, 0, 0, 3}),
                                   Keeper("Gus Keeper", {5, 3, 1, 1, 300, 10, 1, 2, 150, 1}, true),
                                   Keeper("Hap Twin", {5, 3, 2, 0, 360, 12, 0, 0, 200, 0}),
                                   Keeper("Ian Idle", {1, 1, 0, 0, 60, 1, 0, 0, 30, 0}),
                                   Keeper("Jay Nomins", {3, 0, 0, 0, 0, 0, 0, 0, 0, 0})});
        // Kim is a farm player with status 0 and 2 pro games, so she appears on both pages: 1 pro
        // point and 4 + 3 = 7 farm points.
        core::PlayerRec kim = Scorer("Kim Farmer", {2, 1, 0, 0, 0, 0, 0, 0});
        kim.Status = 0;
        kim.FarmGP = 6;
        kim.FarmGoals = 4;
        kim.FarmAssists = 3;
        kim.FarmPIM = 8;
        tvk::testing::WriteRoster(
            desk.state.SwapRos, 1,
            {kim, FarmKeeper("Lou Loafer", 4, 8), FarmKeeper("Max Mender", 2, 0),
             FarmKeeper("Ned Nogames", 0, 0)});
    }
    PageDesk desk;
};

// Ann, Solo and Vaz all have 10 points. Ann and Solo tie on 8 games and 5 goals and keep roster
// order, and Vaz's 10 games place him after them. Solo's 5 goals in 40 shots and Vaz's 2 in 16
// both give 12.5.
TEST_F(LeadersPageTest, ScorersAndGoaltendingLeaders) {
    // Hap's 12 goals against in 360 minutes and Gus's 10 in 300 both average 12 x 60 / 360 = 2.00.
    // Their percentages are (200 - 12) / 200 = .940 and (150 - 10) / 150 = .933. Jay has no
    // minutes and shows N/A, and goalies are not among the scorers even with an assist.
    OutputLeaders(desk.context);
    // Equal points: fewer games, then more goals, then the order met. A name without a blank
    // keeps its initial only; no goals or no shots give "  0.0".
    EXPECT_EQ(desk.Body("Leaders.html"),
              (std::vector<std::string>{
                  "<PRE> Player                     GP   G   A    P +/-  PIM  PP  SH  Shots  Sh%",
                  "*A.ROOKIE(BOS)               8   5   5   10   0    0   0   0     0    0.0",
                  " S.(BOS)                     8   5   5   10   1    2   3   1    40   12.5",
                  " V.OVEZOD(BOS)              10   2   8   10  -3   12   1   0    16   12.5",
                  " L.SCORER(BOS)               1   0   1    1   0    0   0   0     3    0.0",
                  " K.FARMER(TOR)               2   1   0    1   0    0   0   0     0    0.0",
                  "</PRE>",
                  "<H3>Goaltending Leaders</H3>",
                  "<PRE>Minimum 2 Games Played<BR><BR>",
                  " Player                GP  W  L  T   MIN  GA  SO   AVG PIM Shots   Pct  A",
                  // Equal averages: more minutes first; without minutes after everyone.
                  " H.TWIN (BOS)          5   3  2  0   360  12   0  2.00   0   200  .940  0",
                  "*G.KEEPER (BOS)        5   3  1  1   300  10   1  2.00   2   150  .933  1",
                  " J.NOMINS (BOS)        3   0  0  0     0   0   0   N/A   0     0   N/A  0",
                  "</PRE>",
              }));
    const std::vector<std::string> page = desk.Page("Leaders.html");
    EXPECT_EQ(page[0], "<HTML><TITLE>Metro Scoring Leaders</TITLE>");
    EXPECT_EQ(page[2], "<H2>Scoring Leaders</H2>");
    // The points fragment repeats the scorers' order with only games and points, and all five
    // scorers appear.
    EXPECT_EQ(desk.Page("Top5Points.html"), (std::vector<std::string>{
                                                "<PRE> Player                 GP  Pts",
                                                "*A.ROOKIE(BOS)           8  10",
                                                " S.(BOS)                 8  10",
                                                " V.OVEZOD(BOS)          10  10",
                                                " L.SCORER(BOS)           1   1",
                                                " K.FARMER(TOR)           2   1",
                                                "</PRE>",
                                            }));
}

// The farm goalies' average is goals against per game, lowest first: Max has 0 in 2 games for
// 0.00, then Lou has 8 in 4 for 2.00. Ned, with no farm games, is not listed.
TEST_F(LeadersPageTest, TheFarmPageWhileTheFarmLeaguePlays) {
    OutputLeaders(desk.context);
    EXPECT_EQ(desk.Page("FarmLeaders.html"),
              (std::vector<std::string>{
                  "<HTML><TITLE>Metro Farm League Scoring Leaders</TITLE>",
                  testing::kGenerator,
                  "<H2>Farm League Scoring Leaders</H2>",
                  testing::kDateLine,
                  "<PRE> Player                     GP   G   A    P   PIM",
                  "K.FARMER (TOR)               6   4   3    7     8",
                  "</PRE>",
                  "<H3>Goaltending Leaders</H3>",
                  "<PRE>Minimum 2 Games Played<BR><BR>",
                  " Player                GP  AVG",
                  "M.MENDER (TOR)         2    0.00",
                  "L.LOAFER (TOR)         4    2.00",
                  "</PRE>",
                  "</HTML>",
              }));

    // The file is removed first, so its absence after the second run shows that no farm page is
    // written while the farm league is off.
    std::filesystem::remove(desk.Transfer("FarmLeaders.html"));
    desk.state.League.FarmLeagueOn = core::kFalse16;
    OutputLeaders(desk.context);
    EXPECT_FALSE(std::filesystem::exists(desk.Transfer("FarmLeaders.html")));
}

// With one team and no players, the fragment keeps its column line and closing tag but has no
// rows.
TEST(LeadersPage, WithoutScorersTheFragmentHoldsItsColumnLineOnly) {
    PageDesk desk;
    desk.SetTeam(0, "Boston");
    OutputLeaders(desk.context);
    EXPECT_EQ(desk.Page("Top5Points.html"),
              (std::vector<std::string>{"<PRE> Player                 GP  Pts", "</PRE>"}));
}

}  // namespace
}  // namespace tvk::web
