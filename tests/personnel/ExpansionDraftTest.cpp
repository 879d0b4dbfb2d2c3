// The expansion draft: who is exposed in the window and on the page by the losses and the number
// of expansion teams, a pick, its refusal, the lines of the team that loses a pro, and the start.
#include <gtest/gtest.h>

#include "DraftLeague.h"
#include "personnel/ExpansionDraft.h"

namespace tvk::personnel {
namespace {

using testing::Player;

// Ants (team 0) and Bees (team 1) are the old teams; teams 2 to 2 + E - 1 are expansion teams.
struct ExpansionTest : testing::DraftLeague {
    // Each team index from 2 up to 1 + E is flagged as an expansion team, so with E 2 the league
    // holds four teams. Ants get six players; the status arguments 200, 0 and 100 are the ones the
    // pick cases below call dressed, farm and scratch.
    explicit ExpansionTest(int expansionTeams) : DraftLeague(2 + expansionTeams) {
        for (int t = 2; t < 2 + expansionTeams; ++t) state.Teams[t].ExpansionTeam = 1;
        // Neither the rookie nor the protected defenceman appears in any expected window list or
        // page row below, so these two check that rookies and protected players stay out of the
        // exposed pool.
        core::PlayerRec rookie = Player("Ro Kie", core::kCentre, 60);
        rookie.Rookie = core::kTrue16;
        core::PlayerRec kept = Player("Pro Tec", core::kDefenceman, 60);
        kept.Protected = core::kTrue16;
        SetRoster(0, {Player("Al Cee", core::kCentre, 60, 200), rookie,
                      Player("Bo Ell", core::kLeftWing, 60, 0), kept,
                      Player("Di Dee", core::kDefenceman, 60, 100),
                      Player("Gil Gee", core::kGoalie, 60, 200)});
        // Bees' lone player gives the page a second team section; Listed and OnPage both look at
        // Ants only, so it never enters the exposure cases.
        SetRoster(1, {Player("Ned Bee", core::kRightWing, 60)});
    }
    // Sets only Ants' loss counters, the figures the exposure rows vary; the casts narrow to the
    // byte-wide fields.
    void Losses(int forwards, int defence, int goalies) {
        state.Teams[0].ForwardsLost = static_cast<std::uint8_t>(forwards);
        state.Teams[0].DefenceLost = static_cast<std::uint8_t>(defence);
        state.Teams[0].GoaliesLost = static_cast<std::uint8_t>(goalies);
    }
    // The window's list for E expansion teams, cut down to Ants' rows; Condense turns each stored
    // text into a plain name so it compares with the strings in the cases.
    std::vector<std::string> Listed(std::size_t e) {
        std::vector<std::string> names;
        for (const PlayerAt& p : ListUnprotected(state, e))
            if (p.team == 0) names.push_back(core::Condense(p.text));
        return names;
    }
    // The names of Ants' rows on the page; empty when the page skips the team.
    std::vector<std::string> OnPage(std::size_t e) {
        // Ants' rows are the lines after their H3 heading up to the closing PRE tag, minus the
        // line starting with the PRE header; each row keeps its first seven characters, so
        // six-letter names carry a trailing space, as in "Al Cee ".
        const std::vector<std::string> page = UnprotectedPage(state, e);
        std::vector<std::string> names;
        bool inAnts = false;
        for (const std::string& line : page) {
            if (line == "<H3>Ants</H3>")
                inAnts = true;
            else if (line == "</PRE>")
                inAnts = false;
            else if (inAnts && line.rfind("<PRE>", 0) != 0)
                names.push_back(line.substr(0, 7));
        }
        return names;
    }
};

// In these rows a team whose total losses reach E drops out of both the window and the page. Below
// that, the window drops a group after its first loss, while the page drops it only when its
// losses reach E / 2; so with E 4 one lost forward hides the forwards in the window but leaves all
// four on the page, and two lost forwards hide them in both.
TEST(ExpansionDraft, WhoIsExposedByTheLossesAndTheExpansionTeams) {
    using Names = std::vector<std::string>;
    const Names all = {"Al Cee", "Bo Ell", "Di Dee", "Gil Gee"};
    const Names allOnPage = {"Al Cee ", "Bo Ell ", "Di Dee ", "Gil Gee"};
    struct Case {
        int e, forwards, defence, goalies;
        Names window, page;
    };
    const Case cases[] = {
        {1, 0, 0, 0, all, allOnPage},
        {1, 1, 0, 0, {}, {}},  // one loss ends the team's part with one expansion team
        {2, 1, 0, 0, {"Di Dee", "Gil Gee"}, {"Di Dee ", "Gil Gee"}},
        {2, 1, 1, 0, {}, {}},
        {3, 1, 1, 0, {"Gil Gee"}, allOnPage},  // the page's groups may have lost one (< 1.5)
        {3, 1, 1, 1, {}, {}},
        {4, 1, 0, 0, {"Di Dee", "Gil Gee"}, allOnPage},
        {4, 1, 1, 1, {}, allOnPage},
        {4, 2, 0, 0, {"Di Dee", "Gil Gee"}, {"Di Dee ", "Gil Gee"}},  // 2 is not below 4 / 2
    };
    for (const Case& c : cases) {
        ExpansionTest f(c.e);
        f.Losses(c.forwards, c.defence, c.goalies);
        const std::string label = "E " + std::to_string(c.e) + " losses " +
                                  std::to_string(c.forwards) + std::to_string(c.defence) +
                                  std::to_string(c.goalies);
        EXPECT_EQ(f.Listed(c.e), c.window) << label;
        EXPECT_EQ(f.OnPage(c.e), c.page) << label;
    }
}

// With E 2 and no losses every group of both teams is on the page. The goalie's zero Defence and
// Scoring print as NA and lower his OV to 57, and the centre's one-digit age and two-digit
// contract check that each field keeps its column.
TEST(ExpansionDraft, ThePageRowsAndHeadings) {
    ExpansionTest f(2);
    core::loadteam(f.state, 0, 0);
    // Index 5 is Gil Gee and index 0 Al Cee in the fixture's roster order; the edits are saved so
    // the stored team carries them when the page is written.
    core::PlayerRec& goalie = f.state.RosterBuffer[0][5];
    goalie.Age = 31;
    goalie.Contract = 2;
    goalie.Salary = 1250000;
    goalie.Defence = goalie.Scoring = 0;
    core::PlayerRec& centre = f.state.RosterBuffer[0][0];
    centre.Age = 9;
    centre.Contract = 10;
    // A salary of 50 prints as 050 and the untouched zero salaries as 000, while 1,250,000 gets
    // its thousands separators.
    centre.Salary = 50;
    ASSERT_TRUE(core::SaveTeam(f.state, 0, 0));
    f.ui.ExpectMessage("Unprotected Players Outputted");

    OutputUnprotected(f.state, f.ui, 2);

    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.ui.Boxes()[0].title, "Output Complete");
    const std::string sixties = " 60 60 60 60 60 60 60 60 60";
    const std::vector<std::string> expected = {
        "<HTML>", "<TITLE>Metro Unprotected Players</TITLE>",
        "<H1>METRO LEAGUE" + std::string(14, ' ') + "Unprotected Players</H1>", "<H3>Ants</H3>",
        "<PRE>Player                 AG CO     SALARY  PO IT SP ST EN DU DI SK PA PC DF SC EX LD "
        "OV",
        // Name, age 9 at column 23, contract 10 at 27, salary ending at 39, then the position.
        "Al Cee" + std::string(17, ' ') + "9   10" + std::string(7, ' ') + "050   C" + sixties +
            " 60 60 60 60 65",
        "Bo Ell" + std::string(16, ' ') + " 28  0" + std::string(8, ' ') + "000  LW" + sixties +
            " 60 60 60 60 65",
        "Di Dee" + std::string(16, ' ') + " 28  0" + std::string(8, ' ') + "000   D" + sixties +
            " 60 60 60 60 65",
        "Gil Gee" + std::string(15, ' ') + " 31  2  1,250,000   G" + sixties + " NA NA 60 60 57",
        "</PRE>", "<H3>Bees</H3>",
        "<PRE>Player                 AG CO     SALARY  PO IT SP ST EN DU DI SK PA PC DF SC EX LD "
        "OV",
        "Ned Bee" + std::string(15, ' ') + " 28  0" + std::string(8, ' ') + "000  RW" + sixties +
            " 60 60 60 60 65",
        "</PRE>", "</HTML>"};
    EXPECT_EQ(f.Page("ExpansionDraft.html"), expected);
}

// Each case gives one exposed Ants player to Dogs (team 3) with E 2. His record moves unchanged
// into Dogs' first empty place, one loss is added to his group, and Ants' lines turn invalid
// unless he came from the farm; Dogs' lines stay valid and the same line goes to both transaction
// logs.
TEST(ExpansionDraft, APickMovesThePlayerAndCountsTheLoss) {
    struct Case {
        const char* name;
        std::uint8_t place;  // on Ants
        int forwards, defence, goalies;
        bool linesValid;  // Ants' lines afterwards
    };
    const Case cases[] = {
        {"Al Cee", 0, 1, 0, 0, false},  // dressed: the lines may name him
        {"Bo Ell", 2, 1, 0, 0, true},   // a farm player is on no line
        {"Di Dee", 4, 0, 1, 0, false},  // a scratch on the pro roster
        {"Gil Gee", 5, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        ExpansionTest f(2);
        // Copied before the pick, because the pick empties this place.
        const core::PlayerRec before = f.Stored(0)[c.place];
        // Dogs already hold one player, so the newcomer is expected at place 1.
        f.SetRoster(3, {Player("Old Hand", core::kCentre, 60)});

        EXPECT_TRUE(ExpansionPick(f.state, f.ui, {before.Name, 0, c.place}, 3)) << c.name;

        EXPECT_FALSE(core::HoldsPlayer(f.Stored(0)[c.place])) << c.name;
        EXPECT_EQ(core::Encode(f.Stored(3)[1]), core::Encode(before)) << c.name;  // whole
        const core::TeamRec ants = f.StoredTeam(0);
        EXPECT_EQ(ants.ForwardsLost, c.forwards) << c.name;
        EXPECT_EQ(ants.DefenceLost, c.defence) << c.name;
        EXPECT_EQ(ants.GoaliesLost, c.goalies) << c.name;
        EXPECT_EQ(ants.LinesValid, c.linesValid ? core::kTrue16 : core::kFalse16) << c.name;
        EXPECT_EQ(f.StoredTeam(3).LinesValid, core::kTrue16) << c.name;
        const std::vector<std::string> line = {"Dogs acquire " + std::string(c.name) +
                                               " in expansion draft<BR><BR>"};
        EXPECT_EQ(f.Log(f.state.SwapTra), line) << c.name;
        EXPECT_EQ(f.Log(f.state.SwapHtr), line) << c.name;
        EXPECT_TRUE(f.state.LeagueChanged);
    }
}

// With the only expansion team holding 50 players the pick is refused in a critical Transfer
// Player box, and the roster bytes, Ants' loss count and the transaction log are left as they
// were.
TEST(ExpansionDraft, AFullExpansionRosterTakesNobody) {
    ExpansionTest f(1);
    std::vector<core::PlayerRec> fifty;
    for (int i = 0; i < 50; ++i)
        fifty.push_back(Player("P" + std::to_string(i), core::kCentre, 60));
    f.SetRoster(2, fifty);
    const std::string ros = testing::ReadFileBytes(f.state.SwapRos);
    f.ui.ExpectMessage("No room on roster");

    EXPECT_FALSE(ExpansionPick(f.state, f.ui, {"Al Cee", 0, 0}, 2));

    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.ui.Boxes()[0].title, "Transfer Player");
    EXPECT_EQ(f.ui.Boxes()[0].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(testing::ReadFileBytes(f.state.SwapRos), ros);
    EXPECT_EQ(f.StoredTeam(0).ForwardsLost, 0);
    EXPECT_TRUE(f.Log(f.state.SwapTra).empty());
}

// Answering Yes to Begin zeroes the loss counters of both teams, sets ExpansionDraftStarted and
// puts DraftMode at 3; No to Begin changes nothing. Once the draft has started the question
// becomes Continue and the losses survive either answer.
TEST(ExpansionDraft, BeginningClearsTheLossesContinuingKeepsThem) {
    struct Case {
        std::uint8_t started;
        platform::MsgResult answer;
        const char* question;
        bool opens;
        int forwardsAfter;
    };
    const Case cases[] = {
        {0, platform::MsgResult::Yes, "Begin Expansion Draft?", true, 0},
        {0, platform::MsgResult::No, "Begin Expansion Draft?", false, 1},
        {1, platform::MsgResult::Yes, "Continue Expansion Draft?", true, 1},
        {1, platform::MsgResult::No, "Continue Expansion Draft?", false, 1},
    };
    for (const Case& c : cases) {
        ExpansionTest f(1);
        f.state.League.ExpansionDraftStarted = c.started;
        f.Losses(1, 0, 0);
        f.state.Teams[1].GoaliesLost = 1;
        f.ui.ExpectMessage(c.question, c.answer);

        EXPECT_EQ(BeginExpansionDraft(f.state, f.ui), c.opens) << c.question;

        EXPECT_TRUE(f.ui.AllAnswered());
        EXPECT_EQ(f.ui.Boxes()[0].title, "Expansion Draft");
        EXPECT_EQ(f.state.League.ExpansionDraftStarted, c.started || c.opens ? 1 : 0);
        EXPECT_EQ(f.state.Teams[0].ForwardsLost, c.forwardsAfter);
        // Bees' goalie loss shares the expected value of Ants' forward loss, so the clearing
        // reaches both teams, not only the first.
        EXPECT_EQ(f.state.Teams[1].GoaliesLost, c.forwardsAfter);
        EXPECT_EQ(f.state.DraftMode, c.opens ? 3 : 0);
    }
}

}  // namespace
}  // namespace tvk::personnel
