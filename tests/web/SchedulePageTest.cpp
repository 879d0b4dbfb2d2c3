// The schedule page: game days, results linked to their box scores, the trade deadline mark and
// the playoff round's page.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/records/ScheduleGameRec.h"
#include "schedule/ScheduleFile.h"
#include "web/PageDesk.h"
#include "web/SchedulePage.h"

namespace tvk::web {
namespace {

using testing::PageDesk;

// One game as the tests list it, away team first; a game is unplayed, with scores and overtime
// code 0, unless set otherwise.
struct G {
    int away;
    int home;
    bool played = false;
    int awayScore = 0;
    int homeScore = 0;
    int overtime = 0;
};

// Four named teams and a trade deadline of 50 percent, shared by every test of this fixture.
class SchedulePageTest : public ::testing::Test {
protected:
    SchedulePageTest() {
        desk.SetTeam(0, "Boston");
        desk.SetTeam(1, "Toronto");
        desk.SetTeam(2, "Chicago");
        desk.SetTeam(3, "Detroit");
        desk.state.League.TradeDeadline = 50;
    }

    // Numbers the games from 1 in list order and passes home before away to NewGameRecord, the
    // reverse of G's order. TotalGames defaults to the number of games; passing a smaller count
    // leaves the later records beyond the season.
    void WriteSchedule(const std::vector<G>& games, int totalGames = -1) {
        std::vector<core::ScheduleGameRec> recs;
        for (std::size_t i = 0; i < games.size(); ++i) {
            const G& g = games[i];
            core::ScheduleGameRec r =
                schedule::NewGameRecord(static_cast<int>(i) + 1, g.home, g.away);
            r.Played = g.played ? core::kTrue16 : core::kFalse16;
            r.AwayScore = static_cast<std::uint8_t>(g.awayScore);
            r.HomeScore = static_cast<std::uint8_t>(g.homeScore);
            r.OvertimeCode = static_cast<std::uint8_t>(g.overtime);
            recs.push_back(r);
        }
        // A failed write marks the test failed and returns from this helper, so the league's
        // TotalGames is then left unchanged.
        ASSERT_TRUE(schedule::WriteScheduleFile(schedule::SwapScxPath(desk.state), recs));
        desk.state.League.TotalGames =
            static_cast<std::int16_t>(totalGames < 0 ? games.size() : totalGames);
    }

    // The body: after title, generator and heading (no date line), before the closing.
    std::vector<std::string> Body(const std::string& file = "Schedule.html") {
        // Writes the page again on each call, so a test can change the league between calls and
        // read fresh output.
        OutputSchedule(desk.context);
        EXPECT_TRUE(desk.context.problems.empty());
        // Keeps the named page without its first three lines and its last line.
        return desk.Body(file, 3, 1);
    }

    // Playoff pages are named after the round and link their box scores by round.
    void Playoffs(int round) {
        desk.state.League.InPlayoffs = core::kTrue16;
        desk.state.Playoffs.Round = static_cast<std::uint8_t>(round);
    }

    PageDesk desk;
};

// Game 3 repeats Boston and Toronto, so it starts day 2. With 4 games at 50 percent the deadline
// is game 2, so the mark stands at that day break. Played games link to their box score page by
// game number, and game 4, with overtime code 0, keeps a trailing space.
TEST_F(SchedulePageTest, DaysResultsDeadlineAndGamesToCome) {
    WriteSchedule({{0, 1, true, 3, 2, 1}, {2, 3}, {1, 0}, {3, 2, true, 4, 1}});  // deadline game 2
    OutputSchedule(desk.context);
    const std::vector<std::string> expected = {
        "<HTML><TITLE>Metro League Schedule</TITLE>",
        testing::kGenerator,
        "<HTML><BODY><H2>Season Schedule</H2>",
        "Day 1 <BR>",
        "<A HREF=\"Metro1.html\"> 1   Boston 3  Toronto 2 (OT)",
        "</A>",
        "<BR>",
        " 2   Chicago at Detroit<BR>",
        "<HR width=50%>TRADE DEADLINE<HR width=50%>",
        "<BR>Day 2 <BR> ",
        " 3   Toronto at Boston<BR>",
        "<A HREF=\"Metro4.html\"> 4   Detroit 4  Chicago 1 ",
        "</A>",
        "<BR>",
        "</BODY></HTML>",
    };
    EXPECT_EQ(desk.Page("Schedule.html"), expected);
}

// Day 1 holds eleven games of 22 other teams plus game 12, giving 17 lines in all: the day line,
// eleven game lines, three lines for played game 12, day 2's line and game 13. Two-digit game
// numbers keep the same three-space gap.
TEST_F(SchedulePageTest, GameTwelveAndThirteenAsTheyAppear) {
    std::vector<G> games;
    for (int i = 0; i < 11; ++i) games.push_back({4 + 2 * i, 5 + 2 * i});  // day 1, other teams
    games.push_back({0, 1, true, 3, 2, 1});
    games.push_back({0, 1});
    // Names teams 4 to 25, so day 1's games have named teams to print.
    for (int t = 4; t < 26; ++t) desk.SetTeam(t, "Club" + std::to_string(t));
    desk.state.League.ExhibitionSchedule = core::kTrue16;  // no deadline mark
    WriteSchedule(games);
    const std::vector<std::string> body = Body();
    ASSERT_EQ(body.size(), 17u);
    EXPECT_EQ(body[0], "Day 1 <BR>");
    EXPECT_EQ(body[1], " 1   Club4 at Club5<BR>");
    EXPECT_EQ(body[12], "<A HREF=\"Metro12.html\"> 12   Boston 3  Toronto 2 (OT)");
    EXPECT_EQ(body[13], "</A>");
    EXPECT_EQ(body[14], "<BR>");
    EXPECT_EQ(body[15], "<BR>Day 2 <BR> ");
    EXPECT_EQ(body[16], " 13   Boston at Toronto<BR>");
}

// In round 2, played games link to Metro-R2-n.html; game 2, played but 0 to 0, is struck through
// with no link. The page goes to -Round2-Schedule.html, no Schedule.html is written, and the
// deadline mark still shows in a playoff round.
TEST_F(SchedulePageTest, PlayoffRoundPageLinksAndStrikes) {
    Playoffs(2);
    WriteSchedule({{0, 1, true, 3, 2, 1}, {0, 1, true, 0, 0}, {0, 1}});
    const std::vector<std::string> expected = {
        "Day 1 <BR>",
        "<A HREF=\"Metro-R2-1.html\"> 1   Boston 3  Toronto 2 (OT)",
        "</A>",
        "<BR>",
        "<HR width=50%>TRADE DEADLINE<HR width=50%>",
        "<BR>Day 2 <BR> ",
        "<strike>2  Boston at Toronto</strike>",
        "<BR>",
        "<BR>Day 3 <BR> ",
        " 3   Boston at Toronto<BR>",
    };
    EXPECT_EQ(Body("-Round2-Schedule.html"), expected);
    EXPECT_FALSE(std::filesystem::exists(desk.Transfer("Schedule.html")));
}

// With the round at 5, the links name round 4, the round just decided, and the page is written as
// the season's Schedule.html.
TEST_F(SchedulePageTest, AfterTheFinalTheSeasonPageLinksTheFinalsBoxScores) {
    // The final (round 4) decided: the league is out of the playoffs, the round count past the
    // final, and the schedule still holds the final's games.
    desk.state.League.SeasonComplete = core::kTrue16;
    desk.state.Playoffs.Round = 5;
    WriteSchedule({{0, 1, true, 3, 2}, {0, 1, true, 0, 0}});
    const std::vector<std::string> expected = {
        "Day 1 <BR>",
        "<A HREF=\"Metro-R4-1.html\"> 1   Boston 3  Toronto 2 ",
        "</A>",
        "<BR>",
        "<HR width=50%>TRADE DEADLINE<HR width=50%>",
        "<BR>Day 2 <BR> ",
        "<strike>2  Boston at Toronto</strike>",
        "<BR>",
    };
    EXPECT_EQ(Body("Schedule.html"), expected);
}

// Maps overtime codes to suffixes: 0 gives none, 1 (OT), 3 (3OT) and 102 (2SO). The same single
// game is rewritten for each case.
TEST_F(SchedulePageTest, OvertimeSuffixes) {
    struct Case {
        int code;
        const char* line;
    };
    for (const Case& c : {Case{1, "<A HREF=\"Metro1.html\"> 1   Boston 3  Toronto 2 (OT)"},
                          Case{3, "<A HREF=\"Metro1.html\"> 1   Boston 3  Toronto 2 (3OT)"},
                          Case{0, "<A HREF=\"Metro1.html\"> 1   Boston 3  Toronto 2 "},
                          Case{102, "<A HREF=\"Metro1.html\"> 1   Boston 3  Toronto 2 (2SO)"}}) {
        WriteSchedule({{0, 1, true, 3, 2, c.code}});
        EXPECT_EQ(Body().at(1), c.line) << c.code;
    }
}

// The cases round halves to the even neighbour: 333 games at 50 percent is 166.5, giving 166; 7 is
// 3.5, giving 4; 5 is 2.5, giving 2. Zero percent or zero games gives 0.
TEST(ScheduleDeadline, GameOfTheDeadline) {
    struct Case {
        int games;
        int percent;
        int deadline;
    };
    for (const Case& c : {Case{333, 50, 166}, Case{500, 80, 400}, Case{7, 50, 4}, Case{5, 50, 2},
                          Case{10, 0, 0}, Case{0, 80, 0}}) {
        core::LeagueRec league;
        league.TotalGames = static_cast<std::int16_t>(c.games);
        league.TradeDeadline = static_cast<std::uint8_t>(c.percent);
        EXPECT_EQ(DeadlineGame(league), c.deadline) << c.games << " " << c.percent;
    }
}

// At 75 percent, DeadlineGame gives 3, and day 3 is the first whose opening game is 3 or later. At
// 0 percent the deadline is game 0, but the mark still waits until day 2.
TEST_F(SchedulePageTest, TheDeadlineMarkStandsAtTheFirstDayBreakAtOrAfterItsGame) {
    // Four days of one game each; the mark stands before the day whose first game is at or after
    // the deadline game, and never before day 1.
    struct Case {
        int percent;     // of 4 games
        int markBefore;  // the day it precedes
    };
    for (const Case& c : {Case{0, 2}, Case{25, 2}, Case{50, 2}, Case{75, 3}, Case{100, 4}}) {
        desk.state.League.TradeDeadline = static_cast<std::uint8_t>(c.percent);
        // Each game repeats both teams of the one before, so every game starts a new day.
        WriteSchedule({{0, 1}, {1, 0}, {0, 1}, {1, 0}});
        const std::vector<std::string> body = Body();
        const auto mark =
            std::find(body.begin(), body.end(), "<HR width=50%>TRADE DEADLINE<HR width=50%>");
        ASSERT_NE(mark, body.end()) << c.percent;
        EXPECT_EQ(*(mark + 1), "<BR>Day " + std::to_string(c.markBefore) + " <BR> ") << c.percent;
        EXPECT_EQ(std::count(body.begin(), body.end(), *mark), 1) << c.percent;
    }
    // The same league with an exhibition schedule shows no mark at all.
    desk.state.League.ExhibitionSchedule = core::kTrue16;
    const std::vector<std::string> body = Body();
    EXPECT_EQ(std::count(body.begin(), body.end(), "<HR width=50%>TRADE DEADLINE<HR width=50%>"),
              0);
}

// A missing file and an empty file both give only day 1's line, and reading the schedule does not
// create the file.
TEST_F(SchedulePageTest, EmptyOrMissingScheduleFile) {
    const std::filesystem::path scx = schedule::SwapScxPath(desk.state);
    EXPECT_EQ(Body(), std::vector<std::string>{"Day 1 <BR>"});
    EXPECT_FALSE(std::filesystem::exists(scx)) << "reading the schedule created it";
    WriteSchedule({});
    EXPECT_EQ(Body(), std::vector<std::string>{"Day 1 <BR>"});
}

// Nine one-game days in round 1: days 8 and 9 lose their day line, but their games still print.
TEST_F(SchedulePageTest, PlayoffDaysAfterTheSeventhAreNotAnnounced) {
    Playoffs(1);
    desk.state.League.ExhibitionSchedule = core::kTrue16;  // keep the mark out of the way
    std::vector<G> games;
    for (int day = 1; day <= 9; ++day) games.push_back({day % 2, 1 - day % 2});
    WriteSchedule(games);
    const std::vector<std::string> body = Body("-Round1-Schedule.html");
    std::vector<std::string> expected = {"Day 1 <BR>", " 1   Toronto at Boston<BR>"};
    for (int day = 2; day <= 9; ++day) {
        if (day <= 7) expected.push_back("<BR>Day " + std::to_string(day) + " <BR> ");
        expected.push_back(" " + std::to_string(day) + "   " + (day % 2 ? "Toronto" : "Boston") +
                           " at " + (day % 2 ? "Boston" : "Toronto") + "<BR>");
    }
    EXPECT_EQ(body, expected);
}

TEST_F(SchedulePageTest, RecordsBeyondTheSeasonAndRecordsThatAreNoGames) {
    desk.state.League.ExhibitionSchedule = core::kTrue16;
    // Record 2 names team 0 twice: it writes nothing, but starts day 2 as a game of team 0
    // would. Record 4 names teams the league does not have: left out. Records 5 and 6 lie beyond
    // TotalGames 4: new days without a day line.
    WriteSchedule({{0, 1}, {0, 0}, {2, 3}, {9, 200}, {0, 2}, {1, 3}}, 4);
    const std::vector<std::string> expected = {
        "Day 1 <BR>",
        " 1   Boston at Toronto<BR>",
        "<BR>Day 2 <BR> ",
        " 3   Chicago at Detroit<BR>",
        " 5   Boston at Chicago<BR>",
        " 6   Toronto at Detroit<BR>",
    };
    EXPECT_EQ(Body(), expected);
}

}  // namespace
}  // namespace tvk::web
