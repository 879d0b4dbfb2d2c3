// A team's games played on the pages that count them: wins and losses, and the ties only when the
// league plays no shoot-out (its ties are then shoot-out wins, already among the wins), never the
// overtime losses (already among the losses).
#include <gtest/gtest.h>

#include "core/LeagueCodes.h"
#include "web/FinancePage.h"
#include "web/PageDesk.h"
#include "web/TeamScoringPage.h"
#include "web/TeamStatsPage.h"

namespace tvk::web {
namespace {

using testing::PageDesk;

TEST(TeamGamesPlayed, AShootOutLeagueTeamOnThreePages) {
    PageDesk desk;
    desk.SetTeam(0, "Boston");
    desk.SetTeam(1, "Toronto");
    desk.state.Teams[0].Abbrev = "BOS";
    desk.state.League.ShootoutOn = 1;
    desk.state.League.TotalGames = 20;  // 20 games each
    desk.state.League.ScheduleMade = core::kTrue16;
    core::TeamRec& boston = desk.state.Teams[0];
    boston.Wins = 10;
    boston.Ties = 2;  // shoot-out wins
    boston.OTWins = 2;
    boston.Losses = 5;
    boston.OTLosses = 3;
    boston.SOLosses = 1;
    core::PlayerRec skater = tvk::testing::MiniPlayer("Al Skater", core::kCentre, 9);
    skater.GP = 15;
    tvk::testing::WriteRoster(desk.state.SwapRos, 0, {skater});

    OutputTeamStats(desk.context);
    EXPECT_EQ(desk.Body("TeamStats.html")[2].substr(0, 17), "Boston        15 ");

    OutputTeamScoring(desk.context);
    const std::vector<std::string> scoring = desk.Body("TeamScoring.html");
    ASSERT_GE(scoring.size(), 7u);
    EXPECT_EQ(scoring[6].substr(0, 35), "Boston Totals               BOS  15");

    OutputFinances(desk.context);
    const std::vector<std::string> finance = desk.Body("Finance.html");
    EXPECT_NE(
        std::find(finance.begin(), finance.end(), "<TR><TD>Games Remaining</TD><TD>5</TD></TR>"),
        finance.end());
}

}  // namespace
}  // namespace tvk::web
