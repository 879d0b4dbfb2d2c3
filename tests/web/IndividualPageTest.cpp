// The individual leaders page: the minimum, the ranks and their tie rules, the printed values,
// the name form and the two fragments.
#include <gtest/gtest.h>

#include "core/LeagueCodes.h"
#include "web/IndividualPage.h"
#include "web/PageDesk.h"

namespace tvk::web {
namespace {

using testing::PageDesk;
using tvk::testing::MiniPlayer;

// The expected minima follow games played / (teams / 2) x 0.4 + 0.5, truncated. 33 games of 6
// teams gives 11 x 0.4 + 0.5 = 4.9 and a minimum of 4, while 34 gives 5.03 and 5. No games gives
// 0, and the playoff case expects 2 at round 2 even with 500 games played.
TEST(IndividualPage, TheMinimumOfThePercentageCategories) {
    struct Case {
        int gamesPlayed, teams;
        bool playoffs;
        int round, minimum;
    };
    for (const Case& c : {Case{130, 26, false, 0, 4},  // 130 / 13 x 0.4 + 0.5 = 4.5
                          Case{0, 26, false, 0, 0}, Case{33, 6, false, 0, 4},
                          Case{34, 6, false, 0, 5}, Case{500, 26, true, 2, 2}}) {
        core::LeagueState state;
        state.League.GamesPlayed = static_cast<std::int16_t>(c.gamesPlayed);
        state.League.NumTeams = static_cast<std::uint8_t>(c.teams);
        state.League.InPlayoffs = c.playoffs ? core::kTrue16 : core::kFalse16;
        state.Playoffs.Round = static_cast<std::uint8_t>(c.round);
        EXPECT_EQ(LeaderMinimum(state), c.minimum) << c.gamesPlayed << " of " << c.teams;
    }
}

// One skater's name, position code and the four figures that Skater stores.
struct Line {
    const char* name;
    int position, gp, goals, assists, shots;
};

// Only games, goals, assists and shots are set here; every other field is left as MiniPlayer
// returns it.
core::PlayerRec Skater(const Line& l) {
    core::PlayerRec p = MiniPlayer(l.name, l.position, 10);
    p.GP = static_cast<std::uint8_t>(l.gp);
    p.Goals = static_cast<std::uint8_t>(l.goals);
    p.Assists = static_cast<std::uint8_t>(l.assists);
    p.Shots = static_cast<std::int16_t>(l.shots);
    return p;
}

// Saves are passed in, and goals against is stored as shots against minus saves. So 400 shots and
// 364 saves give 36 goals against and a .910 save percentage.
core::PlayerRec Goalie(const char* name, int gp, int wins, int losses, int ties, int against,
                       int saves, int minutes, int shutouts) {
    core::PlayerRec p = MiniPlayer(name, core::kGoalie, 30);
    p.GP = static_cast<std::uint8_t>(gp);
    core::GoalieWins(p) = static_cast<std::uint8_t>(wins);
    core::GoalieLosses(p) = static_cast<std::uint8_t>(losses);
    core::GoalieTies(p) = static_cast<std::uint8_t>(ties);
    core::ShotsAgainst(p) = static_cast<std::int16_t>(against);
    core::GoalsAgainst(p) = static_cast<std::int16_t>(against - saves);
    core::GoalieMinutes(p) = static_cast<std::int16_t>(minutes);
    core::Shutouts(p) = static_cast<std::uint8_t>(shutouts);
    return p;
}

// The lines of the n-th category headed `heading` (1 for the first), from the heading to its
// "</PRE>".
std::vector<std::string> Category(const std::vector<std::string>& body, const std::string& heading,
                                  int n = 1) {
    // Each later search starts one past the previous match, so n counts separate occurrences.
    // Finding fewer than n gives an empty result.
    auto at = body.begin();
    for (int i = 0; i < n; ++i) {
        at = std::find(i == 0 ? at : at + 1, body.end(), "<B>" + heading + "</B>");
        if (at == body.end()) return {};
    }
    // The category ends at the first line that starts with "</PRE>", which also matches
    // "</PRE><BR>", and that line is included. Without such a line, the rest of the body is
    // returned.
    const auto end =
        std::find_if(at, body.end(), [](const std::string& l) { return l.find("</PRE>") == 0; });
    return {at, end == body.end() ? end : end + 1};
}

class IndividualPageTest : public ::testing::Test {
protected:
    // Boston's roster mixes scorers, two goalies with equal save percentages, a skater with too
    // few shots for the shooting minimum and a centre with no games. Toronto adds a name too long
    // for its column and a farm player.
    IndividualPageTest() {
        desk.SetTeam(0, "Boston");
        desk.SetTeam(1, "Toronto");
        desk.state.Teams[0].Abbrev = "BOS";
        desk.state.Teams[1].Abbrev = "TOR";
        desk.state.League.GamesPlayed = 6;  // 6 / 1 x 0.4 + 0.5: minimum 2
        // Vaz and Ann tie at 20 goals, and Ann's 5 games against Vaz's 7 put her first in Goals
        // and in the goals fragment.
        core::PlayerRec vaz = Skater({"Vaz Ovezod", core::kCentre, 7, 20, 5, 40});
        vaz.PlusMinus = 3;
        vaz.StarPoints = 10;
        core::PlayerRec ann = Skater({"Ann Rookie", core::kLeftWing, 5, 20, 1, 10});
        ann.Rookie = core::kTrue16;
        ann.PlusMinus = -2;
        ann.StarPoints = 6;
        core::PlayerRec bob = Goalie("Bob Goalie", 15, 10, 2, 3, 400, 364, 900, 2);
        bob.Goals = 2;  // a goalie's penalty minutes
        bob.Assists = 1;
        bob.StarPoints = 4;
        tvk::testing::WriteRoster(
            desk.state.SwapRos, 0,
            {vaz, ann, bob, Goalie("Cal Keeper", 16, 11, 5, 0, 500, 455, 960, 2),
             Skater({"Dee Dman", core::kDefenceman, 3, 0, 2, 2}),
             Skater({"Eve Few", core::kRightWing, 1, 1, 0, 1}),
             Skater({"Gus Idle", core::kCentre, 0, 0, 0, 0})});
        core::PlayerRec zed = Skater({"Zed Farm", core::kRightWing, 2, 1, 0, 4});
        zed.Status = 0;  // a farm player with pro games counts like any other
        tvk::testing::WriteRoster(
            desk.state.SwapRos, 1,
            {Skater({"Lu Nameisveryverylongx", core::kCentre, 12, 20, 0, 80}), zed});
    }
    PageDesk desk;
};

TEST_F(IndividualPageTest, CategoriesAndTheirOrder) {
    OutputIndividual(desk.context);
    const std::vector<std::string> body = desk.Body("Individual.html");
    ASSERT_GE(body.size(), 2u);
    EXPECT_EQ(body[0], "<HR><H3>Scoring</H3>");
    EXPECT_EQ(body[1], "<TABLE ><TR><TD VALIGN=top>");
    // Every column line starts with "<PRE>" and 26 blanks. Shooting percentage below is goals over
    // shots times 100: Ann's 20 of 10 gives 200.0, while Lu's 20 of 80 and Zed's 1 of 4 both give
    // 25.0, with Lu's 80 shots first. Eve's single shot stays under the 2-shot minimum.
    const std::string pre = "<PRE>" + std::string(26, ' ');
    // Equal goals: fewer games first; a name too long for its columns puts the figures below it.
    EXPECT_EQ(Category(body, "Goals"), (std::vector<std::string>{
                                           "<B>Goals</B>",
                                           pre + "GP   Goals",
                                           "*A.ROOKIE (BOS)            5     20",
                                           " V.OVEZOD (BOS)            7     20",
                                           " L.NAMEISVERYVERYLONGX (TOR)",
                                           "                           12     20",
                                           " E.FEW (BOS)               1      1",
                                           " Z.FARM (TOR)              2      1",
                                           "<BR>",
                                           "</PRE>",
                                       }));
    // Equal percentages: more shots first; 0 % with enough shots is listed, too few shots never.
    EXPECT_EQ(Category(body, "Shooting Percentage"), (std::vector<std::string>{
                                                         "<B>Shooting Percentage</B>",
                                                         "(Minimum 2 shots)<BR>",
                                                         pre + "GP   Shooting %",
                                                         "*A.ROOKIE (BOS)            5    200.0",
                                                         " V.OVEZOD (BOS)            7     50.0",
                                                         " L.NAMEISVERYVERYLONGX (TOR)",
                                                         "                           12     25.0",
                                                         " Z.FARM (TOR)              2     25.0",
                                                         " D.DMAN (BOS)              3      0.0",
                                                         "<BR>",
                                                         "</PRE>",
                                                     }));
    // Only Vaz, at +3, is listed; Ann's -2 and the players at 0 are not.
    EXPECT_EQ(Category(body, "+/-"), (std::vector<std::string>{
                                         "<B>+/-</B>",
                                         pre + "GP    +/-",
                                         " V.OVEZOD (BOS)            7      3",
                                         "<BR>",
                                         "</PRE>",
                                     }));
    // Centers are ranked by points, printed as goals-assists-total, so Vaz's 20-5-25 is above Lu's
    // 20-0-20. Gus, a centre with no games, is left out.
    EXPECT_EQ(Category(body, "Centers"), (std::vector<std::string>{
                                             "<B>Centers</B>",
                                             pre + "GP     Points",
                                             " V.OVEZOD (BOS)            7    20-5-25",
                                             " L.NAMEISVERYVERYLONGX (TOR)",
                                             "                           12    20-0-20",
                                             "<BR>",
                                             "</PRE>",
                                         }));
    // Ann is the only player flagged as a rookie, so she is the category's single row.
    EXPECT_EQ(Category(body, "Rookies"), (std::vector<std::string>{
                                             "<B>Rookies</B>",
                                             pre + "GP     Points",
                                             "*A.ROOKIE (BOS)            5    20-1-21",
                                             "<BR>",
                                             "</PRE>",
                                         }));
    // No player has a hat trick recorded, so the category keeps its column line and no rows.
    EXPECT_EQ(
        Category(body, "Hat Tricks"),
        (std::vector<std::string>{"<B>Hat Tricks</B>", pre + "GP   Hat Tricks", "<BR>", "</PRE>"}));
    // Equal save percentages: more minutes first.
    EXPECT_EQ(Category(body, "Save Percentage"), (std::vector<std::string>{
                                                     "<B>Save Percentage</B>",
                                                     "(Minimum 2 games)<BR>",
                                                     pre + "GP   Save %",
                                                     " C.KEEPER (BOS)            16    .910",
                                                     " B.GOALIE (BOS)            15    .910",
                                                     "</PRE><BR>",
                                                 }));
    // The save-percentage check above ties Cal's 455 of 500 and Bob's 364 of 400 at .910, and
    // Cal's 960 minutes put him first. Here the shutouts tie at 2 and Bob, with fewer games and
    // written first, leads, so these two ties are not broken the same way.
    EXPECT_EQ(Category(body, "Shutouts"), (std::vector<std::string>{
                                              "<B>Shutouts</B>",
                                              pre + "GP   Shutouts",
                                              " B.GOALIE (BOS)            15       2",
                                              " C.KEEPER (BOS)            16       2",
                                              "</PRE><BR>",
                                          }));
    // Twice the wins and the ties: 10-2-3 (23) above 11-5-0 (22).
    EXPECT_EQ(Category(body, "Record"), (std::vector<std::string>{
                                            "<B>Record</B>",
                                            pre + "GP   Record",
                                            " B.GOALIE (BOS)            15   10-2-3",
                                            " C.KEEPER (BOS)            16   11-5-0",
                                            "</PRE><BR>",
                                        }));
    // The goalies' assists, the second "Assists" of the page.
    EXPECT_EQ(Category(body, "Assists", 2), (std::vector<std::string>{
                                                "<B>Assists</B>",
                                                pre + "GP   Assists",
                                                " B.GOALIE (BOS)            15       1",
                                                "</PRE><BR>",
                                            }));
    // Star points close the body as its last six lines, ranked 10, 6 and 4; the other players are
    // not listed.
    const std::vector<std::string> stars(body.end() - 6, body.end());
    EXPECT_EQ(stars, (std::vector<std::string>{
                         "<HR><H3>Star Points</H3>",
                         pre + "GP   Star Points",
                         " V.OVEZOD (BOS)            7      10",
                         "*A.ROOKIE (BOS)            5       6",
                         " B.GOALIE (BOS)            15       4",
                         "</PRE>",
                     }));
    // These layout lines, which open and split the table columns and start the goaltending part,
    // must each appear exactly once.
    for (const char* tag :
         {"<TD><PRE>    </TD></TD><TD VALIGN=top>", "</TD><TD><PRE>      </TD><TD VALIGN=top>",
          "<TABLE><TR><TD VALIGN=top>", "<HR><H3>Goaltending</H3>"})
        EXPECT_EQ(std::count(body.begin(), body.end(), tag), 1) << tag;
    EXPECT_EQ(desk.Page("Individual.html")[0], "<HTML><TITLE>Metro Individual Leaders</TITLE>");
}

// The goals fragment ranks players as the Goals category does, but with narrower columns. The long
// name still pushes its figures onto a line of their own.
TEST_F(IndividualPageTest, TheFragmentsOfTheLeadingScorersAndAssistMakers) {
    OutputIndividual(desk.context);
    EXPECT_EQ(desk.Page("Top5Goals.html"), (std::vector<std::string>{
                                               "<PRE>",
                                               " Player                GP    G",
                                               "*A.ROOKIE (BOS)        5   20",
                                               " V.OVEZOD (BOS)        7   20",
                                               " L.NAMEISVERYVERYLONGX (TOR)",
                                               "                       12   20",
                                               " E.FEW (BOS)           1   1",
                                               " Z.FARM (TOR)          2   1",
                                               "</PRE>",
                                           }));
    // Players with no assists are left out, and Bob's goalie assist is not counted here, so only
    // Vaz with 5, Dee with 2 and Ann with 1 appear.
    EXPECT_EQ(desk.Page("Top5Assist.html"), (std::vector<std::string>{
                                                "<PRE>",
                                                " Player                GP    A",
                                                " V.OVEZOD (BOS)        7   5",
                                                " D.DMAN (BOS)          3   2",
                                                "*A.ROOKIE (BOS)        5   1",
                                                "</PRE>",
                                            }));

    // With no goal scored at all, both fragments are empty lists.
    for (int t = 0; t < 2; ++t) tvk::testing::WriteRoster(desk.state.SwapRos, t, {});
    // With both rosters emptied, each fragment holds only its opening and closing PRE lines and no
    // column line. The scoring leaders fragment, by contrast, keeps its column line.
    OutputIndividual(desk.context);
    EXPECT_EQ(desk.Page("Top5Goals.html"), (std::vector<std::string>{"<PRE>", "</PRE>"}));
    EXPECT_EQ(desk.Page("Top5Assist.html"), (std::vector<std::string>{"<PRE>", "</PRE>"}));
}

}  // namespace
}  // namespace tvk::web
