// The standings page: the column-head lines of the three layouts, team lines with their marks,
// links and cells, and the page's sections, legend and playoff line.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/records/ScheduleGameRec.h"
#include "schedule/ScheduleFile.h"
#include "web/PageDesk.h"
#include "web/StandingsPage.h"

namespace tvk::web {
namespace {

using testing::PageDesk;

// Streak holds a coded value: 203 shows as W3, 104 as T4 and 2 as L2, as the expected lines below
// show.
struct Counters {
    int w, l, t, otw, otl, sol, gf, ga, streak;
};

// Each count is narrowed to its field's type, so it must fit that type; a win count of 256 would
// be stored as 0.
void SetCounters(core::TeamRec& team, const Counters& c) {
    team.Wins = static_cast<std::uint8_t>(c.w);
    team.Losses = static_cast<std::uint8_t>(c.l);
    team.Ties = static_cast<std::uint8_t>(c.t);
    team.OTWins = static_cast<std::uint8_t>(c.otw);
    team.OTLosses = static_cast<std::uint8_t>(c.otl);
    team.SOLosses = static_cast<std::uint8_t>(c.sol);
    team.GoalsFor = static_cast<std::int16_t>(c.gf);
    team.GoalsAgainst = static_cast<std::int16_t>(c.ga);
    team.Streak = static_cast<std::uint8_t>(c.streak);
}

// Point systems 0, 2 and 3 give layout A with or without the shoot-out; system 1 gives B with the
// shoot-out and C without it. The two sizes are the lengths of the two column-head lines.
TEST(StandingsHeader, TheThreeLayouts) {
    struct Case {
        int pointSystem;
        int shootout;
        StandingsLayout layout;
        std::size_t first;
        std::size_t second;
    };
    for (const Case& c :
         {Case{0, 0, StandingsLayout::A, 83, 90}, Case{2, 1, StandingsLayout::A, 83, 90},
          Case{3, 0, StandingsLayout::A, 83, 90}, Case{1, 1, StandingsLayout::B, 90, 98},
          Case{1, 0, StandingsLayout::C, 82, 90}}) {
        PageDesk desk;
        desk.state.League.PointSystem = static_cast<std::uint8_t>(c.pointSystem);
        desk.state.League.ShootoutOn = static_cast<std::uint8_t>(c.shootout);
        EXPECT_EQ(LayoutOf(desk.state.League), c.layout) << c.pointSystem;
        Page page(desk.context, Row(PageId::Standings));
        StandingsHeader(desk.state.League, page);
        const std::vector<std::string> lines = page.Body().Lines();
        // The column heads are always exactly two lines.
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].size(), c.first) << c.pointSystem;
        EXPECT_EQ(lines[1].size(), c.second) << c.pointSystem;
    }
    // In full, as the page shows them.
    PageDesk desk;
    // The default desk gives layout A, the same head lines the page test below uses.
    Page a(desk.context, Row(PageId::Standings));
    StandingsHeader(desk.state.League, a);
    EXPECT_EQ(
        a.Body().Lines(),
        (std::vector<std::string>{
            "<PRE>                                                  - Home -  - Conf -  -- OT --",
            "              GP   W   L   T  Pts   GF  GA   PCT   W  L  T   W  L  T   W  L  T   "
            "Lst10 STK"}));
    desk.state.League.PointSystem = 1;
    desk.state.League.ShootoutOn = 1;
    Page b(desk.context, Row(PageId::Standings));
    StandingsHeader(desk.state.League, b);
    EXPECT_EQ(
        b.Body().Lines(),
        (std::vector<std::string>{
            "<PRE>                                                      - Home -  - Conf -  -OT-   "
            "-SO-",
            "              GP   W   L  OTL SOL  P   GF  GA   PCT   W  L  T   W  L  T   W  L   W  "
            "L   Lst10  STK"}));
    desk.state.League.ShootoutOn = 0;
    Page c(desk.context, Row(PageId::Standings));
    StandingsHeader(desk.state.League, c);
    EXPECT_EQ(
        c.Body().Lines(),
        (std::vector<std::string>{
            "<PRE>                                                 - Home -  - Conf -  -- OT --",
            "              GP   W  L  T OT   P  GF  GA   PCT   W  L  T   W  L  T   W  L  T  "
            "Lst10   STK"}));
}

// All marks are cleared to kNoMark, so only the marks a test sets appear.
class StandingsLineTest : public ::testing::Test {
protected:
    StandingsLineTest() {
        desk.SetTeam(0, "Boston");
        desk.SetTeam(1, "Toronto");
        desk.SetTeam(2, "Washington");
        standings.Marks.fill(season::kNoMark);
    }
    // Points and games come from the entry, not from the team's counters, so a test can give a
    // games count that differs from W + L + T.
    std::string Line(int team, int points, int games, StandingsSection section) {
        season::StandingsEntry entry;
        entry.Team = team;
        entry.Points = points;
        entry.GamesPlayed = games;
        return StandingsLine(desk.state, standings, entry, section);
    }
    void Records(int team, season::WinLossTie home, season::WinLossTie conf,
                 season::WinLossTie last10) {
        standings.Records[team].Home = home;
        standings.Records[team].Conference = conf;
        standings.Records[team].LastTen = last10;
    }
    // The line as the browser shows it: without the tags.
    static std::string Visible(const std::string& line) {
        std::string out;
        bool inTag = false;
        for (char c : line) {
            if (c == '<') inTag = true;
            if (!inTag) out += c;
            if (c == '>') inTag = false;
        }
        return out;
    }

    PageDesk desk;
    season::Standings standings;
};

// Points 13 over 10 games at 2 a game gives 13 / 20 = .650, and the stored streak 203 shows as W3.
TEST_F(StandingsLineTest, LayoutAConferenceAndDivision) {
    SetCounters(desk.state.Teams[0], {6, 3, 1, 1, 2, 0, 30, 20, 203});
    Records(0, {4, 1, 0}, {3, 2, 1}, {6, 3, 1});
    standings.Marks[0] = 'x';
    const std::string conference = Line(0, 13, 10, StandingsSection::Conference);
    EXPECT_EQ(conference,
              "x<A HREF=\"MetroRosters.html#Boston\">Boston</A>    "
              "   10   6   3   1   13   30  20  .650   4  1  0   3  2  1   1  2  0   6-3-1  W3");
    EXPECT_EQ(Visible(conference).size(), 90u);
    // "x" + "Boston" + four blanks is 1 + 6 + 4 = 11, so the games column starts at 11.
    EXPECT_EQ(Visible(conference).find("   10"), 11u);  // mark and name take 11
    // In the division section the mark goes, and a fifth blank after the name keeps the same 11
    // columns.
    EXPECT_EQ(Line(0, 13, 10, StandingsSection::Division),
              "<A HREF=\"MetroRosters.html#Boston\">Boston</A>     "
              "   10   6   3   1   13   30  20  .650   4  1  0   3  2  1   1  2  0   6-3-1  W3");
}

TEST_F(StandingsLineTest, LayoutAWithTheShootOutCountsConferenceGamesAsWonLostTied) {
    desk.state.League.ShootoutOn = 1;  // a Classic league: the list counts W + L
    SetCounters(desk.state.Teams[0], {6, 3, 1, 1, 2, 0, 30, 20, 203});
    // In the conference section the games column shows W + L + T = 6 + 3 + 1 = 10, although the
    // entry says 9.
    EXPECT_EQ(Visible(Line(0, 13, 9, StandingsSection::Conference)).substr(11, 5), "   10");
    // The division section shows the entry's 9.
    EXPECT_EQ(Visible(Line(0, 13, 9, StandingsSection::Division)).substr(11, 5), "    9");
}

TEST_F(StandingsLineTest, LayoutBModernWithTheShootOut) {
    desk.state.League.PointSystem = 1;
    desk.state.League.ShootoutOn = 1;
    SetCounters(desk.state.Teams[1], {5, 4, 1, 2, 2, 1, 25, 24, 0});
    Records(1, {2, 2, 1}, {3, 1, 0}, {5, 4, 1});
    // 12 points over 9 games at 2 a game is 12 / 18, cut to .666; the stored streak 0 shows as L0.
    const std::string line = Line(1, 12, 9, StandingsSection::Conference);
    EXPECT_EQ(
        line,
        "<A HREF=\"MetroRosters.html#Toronto\">Toronto</A>    "
        "    9   5   2   1   1  12   25  24  .666   2  2  1   3  1  0   1  1   1  1   5-4-1  L0");
    EXPECT_EQ(Visible(line).size(), 97u);
}

TEST_F(StandingsLineTest, LayoutCModernWithoutTheShootOut) {
    desk.state.League.PointSystem = 1;
    SetCounters(desk.state.Teams[2], {7, 2, 1, 1, 1, 1, 28, 15, 104});
    Records(2, {5, 0, 0}, {4, 1, 1}, {7, 2, 1});
    standings.Marks[2] = 'z';
    // "Washington" fills the name width, so no blank follows the link; 15 / 20 = .750, and 104
    // shows as T4.
    const std::string line = Line(2, 15, 10, StandingsSection::Conference);
    EXPECT_EQ(line,
              "z<A HREF=\"MetroRosters.html#Washington\">Washington</A>"
              "   10   7  1  1  1  15  28  15  .750   5  0  0   4  1  1   1  1  1   7-2-1  T4");
    EXPECT_EQ(Visible(line).size(), 89u);
}

TEST_F(StandingsLineTest, PercentageByPointSystem) {
    struct Case {
        int pointSystem;
        bool playoffs;
        int points;
        int games;
        const char* pct;
    };
    // System 3 counts 3 points a game in the season (7 / 9 = .777) but 2 in the playoffs (7 / 8 =
    // .875); 0 games show N/A.
    for (const Case& c :
         {Case{0, false, 10, 6, ".833"}, Case{3, false, 7, 3, ".777"}, Case{3, true, 7, 4, ".875"},
          Case{2, false, 8, 4, "1.000"}, Case{0, false, 0, 0, "N/A"}}) {
        desk.state.League.PointSystem = static_cast<std::uint8_t>(c.pointSystem);
        desk.state.League.InPlayoffs = c.playoffs ? core::kTrue16 : core::kFalse16;
        // The percentage sits right-aligned in six columns from visible column 42, so ".833" is
        // read as "  .833".
        EXPECT_EQ(Visible(Line(0, c.points, c.games, StandingsSection::Division)).substr(42, 6),
                  std::string(6 - std::string(c.pct).size(), ' ') + c.pct)
            << c.pointSystem << c.playoffs;
    }
}

// Four teams, two a conference; two places a conference in the playoffs (top 4); two games
// each, all played, so every mark is settled.
class StandingsPageTest : public ::testing::Test {
protected:
    // The last two arguments are conference and division: the expected page puts Chicago and
    // Washington together in Pacific and leaves Mountain empty.
    StandingsPageTest() {
        desk.SetTeam(0, "Boston", 0, 0);
        desk.SetTeam(1, "Toronto", 0, 1);
        desk.SetTeam(2, "Chicago", 1, 0);
        desk.SetTeam(3, "Washington", 1, 0);
        core::LeagueRec& league = desk.state.League;
        const char* divisions[2][2] = {{"Atlantic", "Central"}, {"Pacific", "Mountain"}};
        for (int c = 0; c < 2; ++c) {
            // The Western name carries two NUL bytes (9 bytes in all); the expected heading
            // "Western Conference" shows them dropped.
            league.Conferences[c].Name = c == 0 ? "Eastern" : std::string("Western\0\0", 9);
            league.Conferences[c].NumDivs = 2;
            for (int d = 0; d < 2; ++d) league.Conferences[c].Divisions[d].Name = divisions[c][d];
        }
        league.PlayoffFormat = 2;
        league.TotalGames = 4;
        league.GamesPlayed = 4;
        // Boston 2-0 with 7 for and 3 against, Toronto 0-2, Chicago 1-0-1 and Washington 0-1-1.
        SetCounters(desk.state.Teams[0], {2, 0, 0, 0, 0, 0, 7, 3, 202});
        SetCounters(desk.state.Teams[1], {0, 2, 0, 0, 0, 0, 3, 7, 2});
        SetCounters(desk.state.Teams[2], {1, 0, 1, 0, 0, 0, 3, 2, 101});
        SetCounters(desk.state.Teams[3], {0, 1, 1, 0, 0, 0, 2, 3, 101});
        // Arguments are number, home, away, home goals, away goals: Boston beat Toronto 3-1 at
        // home and 4-2 away, Chicago beat Washington 2-1 at home, and Washington tied Chicago 1-1
        // at home. These give the home, conference and last-ten cells.
        std::vector<core::ScheduleGameRec> games = {Played(1, 0, 1, 3, 1), Played(2, 2, 3, 2, 1),
                                                    Played(3, 1, 0, 2, 4), Played(4, 3, 2, 1, 1)};
        // The page reads these games from the schedule swap file, so they have to be written
        // before it runs.
        EXPECT_TRUE(schedule::WriteScheduleFile(schedule::SwapScxPath(desk.state), games));
    }
    // A game record marked played with both scores; a score must fit in a byte.
    static core::ScheduleGameRec Played(int n, int home, int away, int homeGoals, int awayGoals) {
        core::ScheduleGameRec r = schedule::NewGameRecord(n, home, away);
        r.Played = core::kTrue16;
        r.HomeScore = static_cast<std::uint8_t>(homeGoals);
        r.AwayScore = static_cast<std::uint8_t>(awayGoals);
        return r;
    }

    PageDesk desk;
};

TEST_F(StandingsPageTest, SectionsMarksLegendAndPlayoffLine) {
    OutputStandings(desk.context);
    // A clean run reports no problems.
    EXPECT_TRUE(desk.context.problems.empty());
    const std::string headA1 =
        "<PRE>                                                  - Home -  - Conf -  -- OT --";
    const std::string headA2 =
        "              GP   W   L   T  Pts   GF  GA   PCT   W  L  T   W  L  T   W  L  T   Lst10 "
        "STK";
    // Boston has 4 points over 2 games at 2 a game: 4 / 4 = 1.000; Chicago's 3 / 4 = .750 and
    // Washington's 1 / 4 = .250.
    const std::string boston =
        "<A HREF=\"MetroRosters.html#Boston\">Boston</A>    "
        "    2   2   0   0    4    7   3 1.000   1  0  0   2  0  0   0  0  0   2-0-0  W2";
    const std::string toronto =
        "<A HREF=\"MetroRosters.html#Toronto\">Toronto</A>   "
        "    2   0   2   0    0    3   7  .000   0  1  0   0  2  0   0  0  0   0-2-0  L2";
    const std::string chicago =
        "<A HREF=\"MetroRosters.html#Chicago\">Chicago</A>   "
        "    2   1   0   1    3    3   2  .750   1  0  0   1  0  1   0  0  0   1-0-1  T1";
    const std::string washington =
        "<A HREF=\"MetroRosters.html#Washington\">Washington</A>"
        "    2   0   1   1    1    2   3  .250   0  0  1   0  1  1   0  0  0   0-1-1  T1";
    // A division's line: no mark, a blank in its place after the name's blanks.
    const auto unmarked = [](std::string line) { return line.insert(line.find("</A>") + 4, " "); };
    // Boston and Chicago lead their conferences (z), Toronto alone in Central takes its division
    // (y), Washington gets a berth (x). The HR line closing each conference is the playoff line.
    // Mountain, with no teams, still gets its heading and column heads.
    const std::vector<std::string> expected = {
        "<HTML><TITLE>Metro Standings</TITLE>",
        testing::kGenerator,
        "<HTML><H2>Standings</H2>",
        testing::kDateLine,
        "<H3>By Conference</H3>",
        "<H3>Eastern Conference</H3>",
        headA1,
        headA2,
        "z" + boston,
        "y" + toronto,
        "<HR WIDTH=90% ALIGN=LEFT></PRE>",
        "<H3>Western Conference</H3>",
        headA1,
        headA2,
        "z" + chicago,
        "x" + washington,
        "<HR WIDTH=90% ALIGN=LEFT></PRE>",
        "<PRE>x - Clinched Playoff Berth",
        "y - Clinched Division Title",
        "z - Clinched Conference Title</PRE>",
        "<BR><H3>By Division</H3>",
        "<H3>Atlantic Division</H3>",
        headA1,
        headA2,
        unmarked(boston),
        "</PRE>",
        "<H3>Central Division</H3>",
        headA1,
        headA2,
        unmarked(toronto),
        "</PRE>",
        "<H3>Pacific Division</H3>",
        headA1,
        headA2,
        unmarked(chicago),
        unmarked(washington),
        "</PRE>",
        "<H3>Mountain Division</H3>",
        headA1,
        headA2,
        "</PRE>",
        "</HTML>",
    };
    EXPECT_EQ(desk.Page("Standings.html"), expected);
    // No farm standings page is written here.
    EXPECT_FALSE(std::filesystem::exists(desk.Transfer("FarmStandings.html")));
}

TEST_F(StandingsPageTest, NoPlayoffLineInAConferenceOfFewerTeamsThanPlayoffPlaces) {
    // With four places a conference and two teams in each, no line is drawn.
    desk.state.League.PlayoffFormat = 1;  // four places a conference, two teams each
    OutputStandings(desk.context);
    const std::vector<std::string> page = desk.Page("Standings.html");
    for (const std::string& line : page) EXPECT_EQ(line.find("<HR"), std::string::npos) << line;
    // Two conference sections and four division sections each end with a bare "</PRE>", six in
    // all.
    EXPECT_EQ(std::count(page.begin(), page.end(), "</PRE>"), 6);
}

}  // namespace
}  // namespace tvk::web
