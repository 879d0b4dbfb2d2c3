// The finances page: a team's block with its projection, commitments and payroll lists, the
// playoffs, a league without a schedule, and a team that failed the schedule check in a manual
// and an automatic run.
#include <gtest/gtest.h>

#include "core/records/RecordFile.h"
#include "platform/ui/ScriptedUi.h"
#include "sim/PlayGame.h"
#include "team/TeamState.h"
#include "web/FinancePage.h"
#include "web/PageDesk.h"
#include "web/PageDrivers.h"

namespace tvk::web {
namespace {

using testing::PageDesk;
using tvk::testing::MiniPlayer;

// Builds a roster player from MiniPlayer with the money fields set; every count is cast to a byte,
// so values above 255 wrap. In this fixture, status 0 players land in the farm lists and status
// 100 or 200 players in the pro lists.
core::PlayerRec Paid(const char* name, int status, int salary, int contract, int gp = 0,
                     int suspension = 0) {
    core::PlayerRec p = MiniPlayer(name, 0, 10);
    p.Status = static_cast<std::uint8_t>(status);
    p.Salary = salary;
    p.Contract = static_cast<std::uint8_t>(contract);
    p.GP = static_cast<std::uint8_t>(gp);
    p.Suspension = static_cast<std::uint8_t>(suspension);
    return p;
}

// Pads a name to its 22-character stored form, so expected payroll rows match the names as written
// to the roster file.
std::string Stored(const std::string& name) {
    return core::AsStored(name, 22);
}

// Six teams with a made schedule, where Boston (team 0) carries the full money picture and Toronto
// (team 1) has played too many home games for the schedule check.
class FinancePageTest : public ::testing::Test {
protected:
    FinancePageTest() {
        // Team 1 is named once as "Team1" and then renamed to Toronto on the next line.
        for (int t = 0; t < 6; ++t) desk.SetTeam(t, t == 0 ? "Boston" : "Team" + std::to_string(t));
        desk.SetTeam(1, "Toronto");
        core::LeagueRec& league = desk.state.League;
        // Games per team are the total times two over the team count, rounded: 123 * 2 / 6 = 41.
        league.TotalGames = 123;  // among 6 teams: 41 games each
        league.ScheduleMade = core::kTrue16;
        league.CurrentYear = 2027;
        // A farm player below this many games played is paid a tenth: Ed Farm at 10 games counts
        // 20,000 of 200,000, while Fa Vet at 50 counts in full.
        league.TwoWayGP = 50;
        core::TeamRec& boston = desk.state.Teams[0];
        boston.Arena = core::AsStored("Garden", 30);
        boston.Seats = 500;
        boston.TicketPrice = 25;
        boston.Cash = 1000000;
        boston.Coach.Salary = 301;  // $150.50: the half is dropped
        // The average gate times the remaining home games gives the projected revenue: 10
        // remaining (20.5 - 10 rounded to even) times 12,000 is 120,000.
        boston.AvgAttendance = 450;
        boston.AvgGate = 12000;
        boston.HomeGames = 10;
        // Wins, losses and ties add up to the 12 games played, so 41 - 12 = 29 games remain.
        boston.Wins = 6;
        boston.Losses = 4;
        boston.Ties = 2;
        // Cy Susp is suspended and left out of the pro payroll total, but he is still listed. Di
        // Zero is paid nothing and appears in no list.
        tvk::testing::WriteRoster(
            desk.state.SwapRos, 0,
            {Paid("Al Pro", 200, 1000000, 2, 12), Paid("Bo Pro", 100, 1000000, 1, 12),
             Paid("Cy Susp", 100, 400000, 0, 5, 3), Paid("Di Zero", 200, 0, 2),
             Paid("Ed Farm", 0, 200000, 3, 10), Paid("Fa Vet", 0, 100000, 1, 50)});
        core::ProspectRec prospects;
        // Only the first name of the prospect record is filled, and the record is written at index
        // 1 of the prospect file.
        prospects.Name[0] = Stored("Pat Prospect");  // no amount: 1,500
        EXPECT_TRUE(
            core::RecordFile(desk.state.SwapPct, core::ProspectRec::kLength).Write(1, prospects));
        core::TeamRec& toronto = desk.state.Teams[1];
        // Toronto has 20 games played and 25 home games, so its remaining home games cannot be
        // positive. This is the case the schedule-check tests rely on.
        toronto.HomeGames = 25;  // more than half of 41
        toronto.AvgGate = 10000;
        toronto.Wins = toronto.Losses = 10;
    }
    // Team t's block: from its section heading to the next one.
    std::vector<std::string> Block(int t) {
        const std::vector<std::string> body = desk.Body("Finance.html");
        // The heading anchor uses the condensed team name, so the match works however the stored
        // name is padded.
        const std::string heading =
            "<H2><A NAME=\"" + core::Condense(desk.state.Teams[t].Name) + "\">";
        // rfind with a start position of 0 is a prefix test. The block runs from Boston's heading
        // up to, but not including, the next line that starts with "<H2>".
        auto from = std::find_if(body.begin(), body.end(),
                                 [&](const std::string& l) { return l.rfind(heading, 0) == 0; });
        auto to = std::find_if(from + 1, body.end(),
                               [](const std::string& l) { return l.rfind("<H2>", 0) == 0; });
        return {from, to};
    }

    PageDesk desk;
};

TEST_F(FinancePageTest, ATeamsBlock) {
    // Projected expenses are 51,747.56 * 29 = 1,500,679, and the balance is 1,000,000 + 120,000 -
    // 1,500,679 = -380,679. Year n of the commitment counts players whose contract exceeds n -
    // 2027: 2027 has Al, Bo, Ed and Fa (2,120,000), 2028 has Al and Ed, 2029 has Ed, and Cy's
    // contract of 0 counts in no year.
    OutputFinances(desk.context);
    // Payroll: 2,000,000 pro (the suspended player left out), 120,000 farm (a tenth of Ed's
    // salary below 50 games), 1,500 in fees, 150 for the coach: 2,121,650 over 41 games is
    // 51,747.56 a game; 29 games remain (41 - 12); 10 home games remain (20.5 - 10 = 10.5, to the
    // even 10).
    EXPECT_EQ(Block(0),
              (std::vector<std::string>{
                  "<H2><A NAME=\"Boston\">Boston</A></H2>",
                  "<TABLE BORDER=3 CELLPADDING=2><TR><TD>Arena</TD><TD>Garden" +
                      std::string(24, ' ') + "</TD></TR>",
                  "<TR><TD>Capacity</TD><TD>0,500</TD></TR>",
                  "<TR><TD>Ticket Price</TD><TD>$25.00</TD></TR>",
                  "</TABLE>",
                  "<BR><BR><TABLE><TR><TD VALIGN=top WIDTH=280>",
                  "<B>Income</B><P>",
                  "<TABLE WIDTH=260 BORDER=3 CELLPADDING=2><TR><TD><B>Current Funds</B></TD><TD><B>"
                  "$1,000,000</B></TD></TR>",
                  "<TR><TD>Home Games Remaining</TD><TD>10</TD></TR>",
                  "<TR><TD>Avg. Attendance</TD><TD>0,450</TD></TR>",
                  "<TR><TD>Avg. Revenue/Game</TD><TD>$12,000</TD></TR>",
                  "<TR><TD>Projected Revenue</TD><TD>$120,000</TD></TR>",
                  "</TABLE><P>",
                  "<B>Expenses</B><P>",
                  "<TABLE WIDTH=260 BORDER=3 CELLPADDING=2><TR><TD>Pro Payroll</TD><TD>$2,000,000"
                  "</TD></TR>",
                  "<TR><TD>Farm Payroll</TD><TD>$120,000</TD></TR>",
                  "<TR><TD>Prospect Fees</TD><TD>$1,500</TD></TR>",
                  "<TR><TD>Coach</TD><TD>$0,150</TD></TR>",
                  "<TR><TD>Games Remaining</TD><TD>29</TD></TR>",
                  "<TR><TD>Total Game Expenses</TD><TD>$51,748</TD></TR>",
                  "<TR><TD>Projected Expenses</TD><TD>$1,500,679</TD></TR>",
                  "<TR><TD><B>Projected Balance</B></TD><TD><B>-$380,679</B></TD></TR>",
                  "</TABLE><P>",
                  "<B>Salary Commitment</B><P>",
                  "<TABLE WIDTH=260 BORDER=3 CELLPADDING=2>",
                  "<TR><TD>Year: 2027</TD><TD>$2,120,000</TD></TR>",
                  "<TR><TD>Year: 2028</TD><TD>$1,020,000</TD></TR>",
                  "<TR><TD>Year: 2029</TD><TD>$20,000</TD></TR>",
                  "<TR><TD>Year: 2030</TD><TD>$0,000</TD></TR>",
                  "</TABLE><P>",
                  "</TD><TD VALIGN=top WIDTH=280>",
                  "<B>Pro Payroll</B><P>",
                  "<TABLE WIDTH=260 BORDER=3 CELLPADDING=2>",
                  "<TR><TD>" + Stored("Al Pro") + "</TD><TD>1,000,000(2)</TD></TR>",
                  "<TR><TD>" + Stored("Bo Pro") + "</TD><TD>1,000,000(1)</TD></TR>",
                  "<TR><TD>" + Stored("Cy Susp") + "</TD><TD>400,000(0)</TD></TR>",
                  "</TABLE><BR><BR>",
                  "</TD><TD VALIGN=top WIDTH=280>",
                  "<B>Farm Payroll</B><P>",
                  "<TABLE WIDTH=260 BORDER=3 CELLPADDING=2>",
                  "<TR><TD>" + Stored("Fa Vet") + "</TD><TD>100,000(1)</TD></TR>",
                  "<TR><TD>" + Stored("Ed Farm") + "</TD><TD>20,000(3)</TD></TR>",
                  "</TABLE>",
                  "</TD></TR></TABLE>",
                  "<BR><BR><BR>",
              }));
    // The page title line comes before the body that Block reads.
    EXPECT_EQ(desk.Page("Finance.html")[0], "<HTML><TITLE>Metro Team Finances</TITLE>");
}

TEST_F(FinancePageTest, InThePlayoffsOneGateAndNoExpenses) {
    // In the playoffs only one gate is projected, so the balance is 1,000,000 + 12,000. Game
    // expenses drop to zero.
    desk.state.League.InPlayoffs = core::kTrue16;
    OutputFinances(desk.context);
    const std::vector<std::string> block = Block(0);
    // Guards the indexing below. With the three income rows gone, the income table closes at row
    // 8.
    ASSERT_GT(block.size(), 17u);
    EXPECT_EQ(block[8], "</TABLE><P>") << "no home games, attendance or revenue rows";
    EXPECT_EQ(block[16], "<TR><TD>Projected Expenses</TD><TD>$0,000</TD></TR>");
    EXPECT_EQ(block[17], "<TR><TD><B>Projected Balance</B></TD><TD><B>$1,012,000</B></TD></TR>");
    EXPECT_TRUE(desk.context.notices.empty()) << "no schedule check in the playoffs";
}

TEST_F(FinancePageTest, WithoutASchedule) {
    // Without a schedule, the per-game and projected expenses are shown as zero.
    desk.state.League.ScheduleMade = core::kFalse16;
    OutputFinances(desk.context);
    const std::vector<std::string> block = Block(0);
    ASSERT_GT(block.size(), 20u);
    EXPECT_EQ(block[19], "<TR><TD>Total Game Expenses</TD><TD>$0,000</TD></TR>");
    EXPECT_EQ(block[20], "<TR><TD>Projected Expenses</TD><TD>$0,000</TD></TR>");
}

TEST_F(FinancePageTest, NoGamesPerTeamMeansNoGameExpenses) {
    // With zero total games, games per team is zero, and both expense rows show $0.
    desk.state.League.TotalGames = 0;
    OutputFinances(desk.context);
    const std::vector<std::string> block = Block(0);
    ASSERT_GT(block.size(), 20u);
    EXPECT_EQ(block[19], "<TR><TD>Total Game Expenses</TD><TD>$0,000</TD></TR>");
    EXPECT_EQ(block[20], "<TR><TD>Projected Expenses</TD><TD>$0,000</TD></TR>");
}

// Toronto appears in its stored, space-padded form. The two sentences are joined by a carriage
// return.
const std::string kScheduleError =
    "An unexpected error has occurred. It appears that Toronto    has played 25 home games in "
    "this 41 game schedule.\rTVK will attempt to continue with this condition in place. This "
    "schedule is unfair should be noted";

TEST_F(FinancePageTest, ATeamThatFailedTheScheduleCheckShowsNoRemainingHomeGames) {
    // Clearing every page flag except entry 6 makes the automatic run write only Finance.html,
    // which is the page Block reads.
    desk.state.League.OutputPages.fill(0);
    desk.state.League.OutputPages[6] = 1;
    platform::ScriptedUi ui;
    // The automatic run shows no box. It holds the schedule message in context.notices instead.
    AutoHTMLOutput(desk.context, ui, season::PagesFor::GameDay);
    EXPECT_TRUE(ui.Boxes().empty()) << "an automatic run holds the message";
    ASSERT_EQ(desk.context.notices.size(), 1u);
    EXPECT_EQ(desk.context.notices[0].title, "Error in schedule");
    EXPECT_EQ(desk.context.notices[0].text, kScheduleError);
    const std::vector<std::string> block = Block(1);
    ASSERT_GT(block.size(), 11u);
    // A team past its share of home games shows 0 remaining, and so projects no revenue.
    EXPECT_EQ(block[8], "<TR><TD>Home Games Remaining</TD><TD>0</TD></TR>");
    EXPECT_EQ(block[11], "<TR><TD>Projected Revenue</TD><TD>$0,000</TD></TR>");

    // The Output window's run shows it at once, then goes on.
    PageChecks checks{};
    // The manual run selects the same page. The scripted Ui expects the schedule message first and
    // then the completion message, in that order.
    checks[6] = true;
    ui.ExpectMessage("It appears that Toronto");
    ui.ExpectMessage("Output complete");
    // The box is shown as soon as the check fails, and the run still finishes, so exactly two
    // boxes appear.
    OutputSelected(desk.context, ui, checks);
    EXPECT_TRUE(ui.AllAnswered());
    ASSERT_EQ(ui.Boxes().size(), 2u);
    EXPECT_EQ(ui.Boxes()[0].title, "Error in schedule");
    EXPECT_EQ(ui.Boxes()[0].text, kScheduleError);
}

TEST_F(FinancePageTest, NoScheduleCheckOnceTheSeasonIsComplete) {
    // Once the season is complete, no notice is raised, yet Toronto still shows 0 home games
    // remaining and no revenue.
    desk.state.League.SeasonComplete = core::kTrue16;
    OutputFinances(desk.context);
    EXPECT_TRUE(desk.context.notices.empty());
    const std::vector<std::string> block = Block(1);
    ASSERT_GT(block.size(), 11u);
    EXPECT_EQ(block[8], "<TR><TD>Home Games Remaining</TD><TD>0</TD></TR>");
    EXPECT_EQ(block[11], "<TR><TD>Projected Revenue</TD><TD>$0,000</TD></TR>");
}

TEST_F(FinancePageTest, TheGameWindowShowsAHeldMessageOnceAfterItsRun) {
    desk.state.League.OutputPages.fill(0);
    desk.state.League.OutputPages[6] = 1;
    platform::ScriptedUi ui;
    team::TeamState team;
    sim::GameSession session(1);
    // Bundles the state, Ui, clock, team buffers and session that ReportGameFileFailures reports
    // through.
    sim::GameServices services{desk.state, ui, desk.clock, team, session};
    // Two automatic runs in the same session still hold just one message. Neither run shows a box.
    AutoHTMLOutput(session, season::PagesFor::GameDay, desk.state, ui, desk.clock, "Version 1.0.0");
    AutoHTMLOutput(session, season::PagesFor::GameDay, desk.state, ui, desk.clock, "Version 1.0.0");
    EXPECT_TRUE(ui.Boxes().empty());
    ui.ExpectMessage("It appears that Toronto");
    // The second report finds nothing left to show, so only one box appears in total.
    sim::ReportGameFileFailures(services);
    sim::ReportGameFileFailures(services);
    EXPECT_TRUE(ui.AllAnswered());
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].title, "Error in schedule");
}

TEST_F(FinancePageTest, GamesPerTeamOfAShortSchedule) {
    // With 41 total games, 41 * 2 / 6 = 13.67 rounds to 14 games per team. Boston has 14 - 12 = 2
    // games left and 14 / 2 - 5 = 2 home games left.
    desk.state.League.TotalGames = 41;  // among 6 teams: round(13.67) = 14 games each
    desk.state.Teams[0].HomeGames = 5;
    OutputFinances(desk.context);
    const std::vector<std::string> block = Block(0);
    ASSERT_GT(block.size(), 18u);
    EXPECT_EQ(block[8], "<TR><TD>Home Games Remaining</TD><TD>2</TD></TR>");
    EXPECT_EQ(block[18], "<TR><TD>Games Remaining</TD><TD>2</TD></TR>");
}

}  // namespace
}  // namespace tvk::web
