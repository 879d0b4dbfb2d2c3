// The team statistics page: the seven tables' orders and ties, cut and rounded rates, and a page
// before the first game.
#include <gtest/gtest.h>

#include "web/PageDesk.h"
#include "web/TeamStatsPage.h"

namespace tvk::web {
namespace {

using testing::PageDesk;

struct Figures {
    int wins, losses, ties, otLosses;
    int ppOpportunities, ppGoals, shorthanded, ppGoalsAgainst;
    float pim;
    int goalsFor, goalsAgainst;
    float shotsFor, shotsAgainst;
};

void SetFigures(core::TeamRec& t, const Figures& f) {
    t.Wins = static_cast<std::uint8_t>(f.wins);
    t.Losses = static_cast<std::uint8_t>(f.losses);
    t.Ties = static_cast<std::uint8_t>(f.ties);
    t.OTLosses = static_cast<std::uint8_t>(f.otLosses);
    t.PPOpportunities = static_cast<std::int16_t>(f.ppOpportunities);
    t.PPGoals = static_cast<std::uint8_t>(f.ppGoals);
    t.TimesShorthanded = static_cast<std::int16_t>(f.shorthanded);
    t.PPGoalsAgainst = static_cast<std::uint8_t>(f.ppGoalsAgainst);
    t.PIM = f.pim;
    t.GoalsFor = static_cast<std::int16_t>(f.goalsFor);
    t.GoalsAgainst = static_cast<std::int16_t>(f.goalsAgainst);
    t.ShotsFor = f.shotsFor;
    t.ShotsAgainst = f.shotsAgainst;
}

std::vector<std::string> Table(const std::string& heading, const std::string& columns,
                               std::vector<std::string> rows) {
    std::vector<std::string> lines = {heading, columns};
    lines.insert(lines.end(), rows.begin(), rows.end());
    lines.push_back("</PRE>");
    return lines;
}

TEST(TeamStatsPage, SevenTablesOfTheTeamsThatPlayed) {
    PageDesk desk;
    desk.SetTeam(0, "Boston");
    desk.SetTeam(1, "Toronto");
    desk.SetTeam(2, "Montreal");
    desk.SetTeam(3, "St. Louis");
    desk.SetTeam(4, "Hershey");
    // Boston: 2 of 3 power plays, never short-handed, 45 minutes in 3 games, 1 goal a game.
    SetFigures(desk.state.Teams[0], {2, 1, 0, 0, 3, 2, 0, 0, 45, 3, 6, 100, 80});
    // Toronto: an overtime loss is one of its losses (4 games), 45 minutes in 4 games: 11.2.
    SetFigures(desk.state.Teams[1], {3, 1, 0, 1, 1, 1, 4, 1, 45, 10, 4, 130, 121});
    // Montreal has not played.
    SetFigures(desk.state.Teams[2], {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // St. Louis: a tie counts (no shoot-out), no power play, goals for and against equal to
    // Boston's per game.
    SetFigures(desk.state.Teams[3], {1, 1, 1, 0, 0, 0, 3, 3, 0, 3, 6, 90, 90});
    // Hershey: 1 goal in 3 games is .33.
    SetFigures(desk.state.Teams[4], {0, 3, 0, 0, 2, 0, 2, 0, 6, 1, 9, 75, 100});

    OutputTeamStats(desk.context);

    const std::string boston = "Boston        3    66.6  N/A     15.0   1.00  2.00   33.3   26.6";
    const std::string toronto = "Toronto       4    100.0 75.0    11.2   2.50  1.00   32.5   30.2";
    const std::string stLouis = "St. Louis     3    N/A   0.0     0.0    1.00  2.00   30.0   30.0";
    const std::string hershey = "Hershey       3    0.0   100.0   2.0    .33   3.00   25.0   33.3";
    std::vector<std::string> expected;
    auto add = [&expected](const std::vector<std::string>& lines) {
        expected.insert(expected.end(), lines.begin(), lines.end());
    };
    // Equal power-play rates (no opportunities counts as 0): the higher index first.
    add(Table("<H3>Power Play</H3>",
              "<PRE>              GP    <b>PP%</b>   PK%   PIM/G   GF/G  GA/G   SF/G   SA/G",
              {toronto, boston, hershey, stLouis}));
    // A team never short-handed heads the penalty kill.
    add(Table("<H3>Penalty Kill</H3>",
              "<PRE>              GP    PP%   <b>PK%</b>   PIM/G   GF/G  GA/G   SF/G   SA/G",
              {boston, hershey, toronto, stLouis}));
    add(Table("<H3>Penalty Minutes</H3>",
              "<PRE>              GP    PP%   PK%   <b>PIM/G</b>   GF/G  GA/G   SF/G   SA/G",
              {boston, toronto, hershey, stLouis}));
    // Equal goals for per game: the higher index first.
    add(Table("<H3>Team Scoring</H3>",
              "<PRE>              GP    PP%   PK%   PIM/G   <b>GF/G</b>  GA/G   SF/G   SA/G",
              {toronto, stLouis, boston, hershey}));
    // Equal goals against per game: the lower index first.
    add(Table("<H3>Team Defence</H3>",
              "<PRE>              GP    PP%   PK%   PIM/G   GF/G  <b>GA/G</b>   SF/G   SA/G",
              {toronto, boston, stLouis, hershey}));
    add(Table("<H3>Shots For</H3>",
              "<PRE>              GP    PP%   PK%   PIM/G   GF/G  GA/G   <b>SF/G</b>   SA/G",
              {boston, toronto, stLouis, hershey}));
    add(Table("<H3>Shots Against</H3>",
              "<PRE>              GP    PP%   PK%   PIM/G   GF/G  GA/G   SF/G   <b>SA/G</b>",
              {boston, stLouis, toronto, hershey}));
    EXPECT_EQ(desk.Body("TeamStats.html"), expected);

    const std::vector<std::string> page = desk.Page("TeamStats.html");
    EXPECT_EQ(page.front(), "<HTML><TITLE>Metro Team Stats</TITLE>");
    EXPECT_EQ(page[2], "<HTML><H2>Team Statistics</H2>");
    EXPECT_EQ(page.back(), "</HTML>");
}

TEST(TeamStatsPage, BeforeTheFirstGameOnlyHeadingsAndColumnLines) {
    PageDesk desk;
    desk.SetTeam(0, "Boston");
    desk.SetTeam(1, "Toronto");
    OutputTeamStats(desk.context);
    const std::vector<std::string> body = desk.Body("TeamStats.html");
    ASSERT_EQ(body.size(), 21u);
    for (std::size_t i = 0; i < body.size(); i += 3) {
        EXPECT_EQ(body[i].rfind("<H3>", 0), 0u) << body[i];
        EXPECT_EQ(body[i + 1].rfind("<PRE>", 0), 0u) << body[i + 1];
        EXPECT_EQ(body[i + 2], "</PRE>");
    }
}

}  // namespace
}  // namespace tvk::web
