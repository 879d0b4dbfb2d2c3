// The team scoring page: the scoring order, a traded player's rows, moved statistics that do not
// fit a season, the goalies' rows and the totals, the moved-statistics file left unchanged, and a
// section for every team that the rosters page links.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/LeagueCodes.h"
#include "core/records/RecordFile.h"
#include "web/LinkCheck.h"
#include "web/PageDesk.h"
#include "web/RostersPage.h"
#include "web/TeamScoringPage.h"

namespace tvk::web {
namespace {

using testing::PageDesk;
using tvk::testing::MiniPlayer;

struct Season {
    int gp, goals, assists, plusMinus, pim, pp, sh, gw, gt, hits, shots, goalStreak, pointStreak;
};

// Counts are narrowed to their field types, so each must fit; plus/minus is signed.
core::PlayerRec Skater(const char* name, int position, int number, const Season& s) {
    core::PlayerRec p = MiniPlayer(name, position, number);
    p.GP = static_cast<std::uint8_t>(s.gp);
    p.Goals = static_cast<std::uint8_t>(s.goals);
    p.Assists = static_cast<std::uint8_t>(s.assists);
    p.PlusMinus = static_cast<std::int16_t>(s.plusMinus);
    p.PIM = static_cast<std::int16_t>(s.pim);
    p.PPGoals = static_cast<std::uint8_t>(s.pp);
    p.SHGoals = static_cast<std::uint8_t>(s.sh);
    p.GameWinningGoals = static_cast<std::uint8_t>(s.gw);
    p.GameTyingGoals = static_cast<std::uint8_t>(s.gt);
    p.Hits = static_cast<std::int16_t>(s.hits);
    p.Shots = static_cast<std::int16_t>(s.shots);
    p.GoalStreak = static_cast<std::uint8_t>(s.goalStreak);
    p.PointStreak = static_cast<std::uint8_t>(s.pointStreak);
    return p;
}

// Goalie figures are set through the core accessors, which are assigned here as references;
// assists go in the skater field.
core::PlayerRec Goalie(const char* name, int number, int gp, int minutes, int against, int shots,
                       int wins, int losses, int ties, int shutouts, int pim, int assists) {
    core::PlayerRec g = MiniPlayer(name, core::kGoalie, number);
    g.GP = static_cast<std::uint8_t>(gp);
    core::GoalieMinutes(g) = static_cast<std::int16_t>(minutes);
    core::GoalsAgainst(g) = static_cast<std::int16_t>(against);
    core::ShotsAgainst(g) = static_cast<std::int16_t>(shots);
    core::GoalieWins(g) = static_cast<std::uint8_t>(wins);
    core::GoalieLosses(g) = static_cast<std::uint8_t>(losses);
    core::GoalieTies(g) = static_cast<std::uint8_t>(ties);
    core::Shutouts(g) = static_cast<std::uint8_t>(shutouts);
    core::GoaliePIM(g) = static_cast<std::uint8_t>(pim);
    g.Assists = static_cast<std::uint8_t>(assists);
    return g;
}

// A moved-statistics line: the team the statistics were earned with, and the player's line there.
core::SplitStatsRec Moved(int team, const core::PlayerRec& player) {
    core::SplitStatsRec rec;
    rec.Team = static_cast<std::uint8_t>(team);
    rec.Player = player;
    return rec;
}

class TeamScoringPageTest : public ::testing::Test {
protected:
    TeamScoringPageTest() {
        desk.SetTeam(0, "Boston");
        desk.SetTeam(1, "Toronto");
        desk.SetTeam(2, "Montreal");  // no games: its heading alone
        desk.state.Teams[0].Abbrev = "BOS";
        desk.state.Teams[1].Abbrev = "TOR";
        desk.state.Teams[2].Abbrev = "MTL";
        desk.state.League.PointSystem = 1;  // Modern, without a shoot-out
        desk.state.League.ShootoutOn = 0;
        // W + L + T: 6 + 3 + 1 = 10 games for Boston and 8 + 6 + 1 = 15 for Toronto; overtime
        // losses are not added.
        SetRecord(0, 6, 3, 1, 1);  // 10 games
        SetRecord(1, 8, 6, 1, 2);  // 15 games

        tvk::testing::WriteRoster(desk.state.SwapRos, 0,
                                  {Goalie("Ned Zero", 31, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0)});
        core::PlayerRec trent =
            Skater("Trent Trade", core::kLeftWing, 22, {15, 6, 4, 1, 8, 1, 0, 1, 0, 5, 40, 2, 2});
        trent.Traded = core::kTrue16;
        core::PlayerRec sam =
            Skater("Sam Split", core::kDefenceman, 4, {10, 1, 1, 0, 2, 0, 0, 0, 0, 1, 5, 0, 0});
        sam.Traded = core::kTrue16;
        // Toronto's roster starts at record 51, where the ordering test expects Xavier and Yuri at
        // 51 and 52.
        tvk::testing::WriteRoster(
            desk.state.SwapRos, 1,
            {Skater("Xavier Xu", core::kCentre, 9, {10, 5, 25, 2, 4, 1, 0, 1, 0, 12, 50, 1, 3}),
             Skater("Yuri Yan", core::kRightWing, 17, {12, 7, 23, -3, 10, 2, 1, 0, 1, 20, 0, 0, 2}),
             trent, Goalie("Gary Goalie", 1, 14, 840, 36, 400, 8, 4, 2, 1, 2, 3), sam,
             Skater("Dan Dee", core::kDefenceman, 5, {3, 0, 3, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1}),
             Goalie("Hal Backup", 30, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0)});

        // Trent's ten games with Boston; Sam's two lines of 6 games each do not fit his 10.
        const std::vector<core::SplitStatsRec> moved = {
            Moved(0, Skater("Trent Trade", core::kLeftWing, 22,
                            {10, 4, 3, 3, 6, 1, 0, 1, 0, 4, 30, 1, 1})),
            Moved(0, Skater("Other Guy", core::kLeftWing, 22,
                            {3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})),
            Moved(0, Skater("Sam Split", core::kDefenceman, 4,
                            {6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0})),
            Moved(2, Skater("Sam Split", core::kDefenceman, 4,
                            {6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0})),
        };
        // The lines are written from record 1 of the moved-statistics file.
        EXPECT_TRUE(core::RecordFile(desk.state.SwapCsr, core::SplitStatsRec::kLength)
                        .WriteMany<core::SplitStatsRec>(1, moved));
    }
    void SetRecord(int t, int wins, int losses, int ties, int otLosses) {
        core::TeamRec& team = desk.state.Teams[static_cast<std::size_t>(t)];
        team.Wins = static_cast<std::uint8_t>(wins);
        team.Losses = static_cast<std::uint8_t>(losses);
        team.Ties = static_cast<std::uint8_t>(ties);
        team.OTLosses = static_cast<std::uint8_t>(otLosses);
    }
    PageDesk desk;
};

const std::string kScoringColumns =
    "                            TEAM GP   G   A   P +/- PIM PP SH GW GT   HT    S  PCTG GS PS";
// Modern without a shoot-out: five record columns on the column line, four on a goalie's row.
const std::string kModernColumns =
    "                           TEAM  GP  MIN   AVG   W   L  T  OTL  SO  GA   SA   PCT PIM AS";

TEST_F(TeamScoringPageTest, BlocksOfTheTeamsThatPlayed) {
    // The file's bytes are kept so the test can check that the page leaves the file as it was.
    const std::string csr = tvk::testing::ReadFileBytes(desk.state.SwapCsr);
    OutputTeamScoring(desk.context);

    EXPECT_EQ(
        desk.Body("TeamScoring.html"),
        (std::vector<std::string>{
            "<H2><A NAME=\"Boston\">Boston</A></H2>",
            "<PRE>",
            "SCORING",
            kScoringColumns,
            "G 31  Ned Zero              BOS   1   0   0   0   0   0  0  0  0  0    0    0   0.0  "
            "0  0",
            std::string(89, '-'),
            "Boston Totals               BOS  10   0   0   0       0  0  0  0  0    0    0    0.0",
            "<BR><BR>",
            "<BR>GOALTENDING",
            kModernColumns,
            "  31  Ned Zero              BOS   1    0   N/A   0   0   0   0   0    0   N/A   0  0",
            std::string(84, '-'),
            // Goalies without minutes: ten games of 60 minutes.
            "Boston Totals               BOS  10  600  0.00   6   2   1   1   0   0    0   N/A",
            "</PRE><BR>",
            "<H2><A NAME=\"Toronto\">Toronto</A></H2>",
            "<PRE>",
            "SCORING",
            kScoringColumns,
            // 30 points each: Yuri (more games, more goals) before Xavier at the lower place.
            "R 17  Yuri Yan              TOR  12   7  23  30  -3  10  2  1  0  1   20    0   0.0  "
            "0  2",
            "C 9   Xavier Xu             TOR  10   5  25  30   2   4  1  0  1  0   12   50  10.0  "
            "1  3",
            // Traded from Boston after 10 games: 5 here, 10 there, 15 in all.
            "L 22  Trent Trade           TOR   5   2   1   3  -2   2  0  0  0  0    5   10  20.0  "
            "2  2",
            "                            BOS  10   4   3   7   3   6  1  0  1  0    4   30  13.3  "
            "0  0",
            "                            TOT  15   6   4  10   1   8  1  0  1  0    5   40  15.0  "
            "2  2",
            // A goalie's 3 assists rank with a skater's 3 points (fewer games first).
            "D 5   Dan Dee               TOR   3   0   3   3   0   0  0  0  0  0    0    2   0.0  "
            "0  1",
            "G 1   Gary Goalie           TOR  14   0   3   3   0   2  0  0  0  0    0    0   0.0  "
            "0  0",
            // Moved statistics of 12 games against a 10-game season: his whole season, alone.
            "D 4   Sam Split             TOR  10   1   1   2   0   2  0  0  0  0    1    5  20.0  "
            "0  0",
            "G 30  Hal Backup            TOR   2   0   0   0   0   0  0  0  0  0    0    0   0.0  "
            "0  0",
            std::string(89, '-'),
            "Toronto Totals              TOR  15  19  59  78      26  4  1  2  1   38   97  19.6",
            "<BR><BR>",
            "<BR>GOALTENDING",
            kModernColumns,
            "  1   Gary Goalie           TOR  14  840  2.57   8   4   2   1  36  400  .910   2  3",
            "  30  Hal Backup            TOR   2    0   N/A   0   0   0   0   0    0   N/A   0  0",
            std::string(84, '-'),
            "Toronto Totals              TOR  15  840  2.57   8   4   1   2   1  36  400  .910",
            "</PRE><BR>",
            "<H2><A NAME=\"Montreal\">Montreal</A></H2>",
        }));
    EXPECT_EQ(tvk::testing::ReadFileBytes(desk.state.SwapCsr), csr);
    EXPECT_EQ(desk.Page("TeamScoring.html")[0], "<HTML><TITLE>Metro Team Scoring</TITLE>");
}

TEST_F(TeamScoringPageTest, TheOrderOfTwoEqualScorersDependsOnTheirPlaces) {
    // Xavier (10 games, 5 goals) at the lower place: Yuri (12 games, 7 goals) first; the other way
    // round Xavier first, for his fewer games.
    core::RecordFile roster(desk.state.SwapRos, core::PlayerRec::kLength);
    // Swapping the two records swaps their places in the file, and with it the order of the equal
    // scorers.
    const core::PlayerRec xavier = roster.Read<core::PlayerRec>(51);
    const core::PlayerRec yuri = roster.Read<core::PlayerRec>(52);
    ASSERT_TRUE(roster.Write(51, yuri));
    ASSERT_TRUE(roster.Write(52, xavier));
    OutputTeamScoring(desk.context);
    const std::vector<std::string> body = desk.Body("TeamScoring.html");
    ASSERT_GT(body.size(), 19u);
    EXPECT_EQ(body[18].substr(0, 16), "C 9   Xavier Xu ");
    EXPECT_EQ(body[19].substr(0, 16), "R 17  Yuri Yan  ");
}

TEST_F(TeamScoringPageTest, EveryTeamHasItsSectionBeforeItsFirstGame) {
    // With every record at 0 games, each team gets its heading alone, in team order.
    for (int t = 0; t < 3; ++t) SetRecord(t, 0, 0, 0, 0);
    OutputTeamScoring(desk.context);
    EXPECT_EQ(desk.Body("TeamScoring.html"), (std::vector<std::string>{
                                                 "<H2><A NAME=\"Boston\">Boston</A></H2>",
                                                 "<H2><A NAME=\"Toronto\">Toronto</A></H2>",
                                                 "<H2><A NAME=\"Montreal\">Montreal</A></H2>",
                                             }));

    // Every "[Scoring]" link of the rosters page finds its section.
    OutputRosters(desk.context);
    const std::string rosters = tvk::testing::ReadFileBytes(desk.Transfer("Rosters.html"));
    const std::vector<std::string> names = testing::AttributeValues(
        tvk::testing::ReadFileBytes(desk.Transfer("TeamScoring.html")), "NAME");
    int links = 0;
    for (const std::string& href : testing::AttributeValues(rosters, "HREF")) {
        if (!href.starts_with("MetroTeamScoring.html#")) continue;
        ++links;
        // The anchor after '#' is percent-decoded before it is compared with the NAME values.
        const std::string anchor = testing::PercentDecoded(href.substr(href.find('#') + 1));
        EXPECT_NE(std::find(names.begin(), names.end(), anchor), names.end()) << href;
    }
    // One "[Scoring]" link for each of the three teams.
    EXPECT_EQ(links, 3);
}

TEST(TeamScoringSplit, AGoalieWhoseMovedStatisticsDoNotFitIsShownWithHisSeason) {
    core::PlayerRec goalie = Goalie("Gil Moved", 35, 10, 600, 30, 300, 5, 4, 1, 1, 0, 0);
    goalie.Traded = core::kTrue16;
    core::PlayerRec six = Goalie("Gil Moved", 35, 6, 360, 18, 180, 3, 3, 0, 1, 0, 0);
    const std::vector<core::SplitStatsRec> twoTeams = {Moved(0, six), Moved(2, six)};
    // The two 6-game lines add up to 12 games against a 10-game season, so there is no split.
    EXPECT_FALSE(SubtractMovedStats(1, goalie, twoTeams));
    // One of them fits: 4 games here.
    const auto shown = SubtractMovedStats(1, goalie, {Moved(0, six)});
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->GP, 4);
    EXPECT_EQ(core::GoalieMinutes(*shown), 240);
    EXPECT_EQ(core::ShotsAgainst(*shown), 120);
    // A line with as many games as his season, or with more minutes, is no split.
    core::PlayerRec all = six;
    all.GP = 10;
    EXPECT_FALSE(SubtractMovedStats(1, goalie, {Moved(0, all)}));
    core::PlayerRec minutes = six;
    core::GoalieMinutes(minutes) = 700;
    // 700 minutes there exceed the 600 of the whole season.
    EXPECT_FALSE(SubtractMovedStats(1, goalie, {Moved(0, minutes)}));
    // A skater's plus/minus is signed: +5 there and -3 in all is -8 here.
    core::PlayerRec skater =
        Skater("Sid Signed", core::kCentre, 8, {10, 2, 2, -3, 4, 0, 0, 0, 0, 0, 20, 0, 0});
    core::PlayerRec there =
        Skater("Sid Signed", core::kCentre, 8, {4, 1, 1, 5, 2, 0, 0, 0, 0, 0, 8, 0, 0});
    const auto here = SubtractMovedStats(1, skater, {Moved(0, there)});
    ASSERT_TRUE(here);
    // −3 − 5 = −8, and 10 − 4 = 6 games.
    EXPECT_EQ(here->PlusMinus, -8);
    EXPECT_EQ(here->GP, 6);
}

}  // namespace
}  // namespace tvk::web
