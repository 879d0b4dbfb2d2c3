// The rosters page: a team's general manager, links and roster rows with every kind of cell; and
// the league files it publishes, which a team manager's edition loads without any password.
#include <gtest/gtest.h>

#include "core/LeagueLoad.h"
#include "core/records/RecordFile.h"
#include "platform/ui/ScriptedUi.h"
#include "web/PageDesk.h"
#include "web/RostersPage.h"

namespace tvk::web {
namespace {

namespace fs = std::filesystem;
using testing::PageDesk;
using tvk::testing::MiniPlayer;

// A MiniPlayer with only its status set; in the fixture, status 3 puts Fa Farm under the farm
// roster and status 215 shows IN in the injury column.
core::PlayerRec Rated(const char* name, int position, int number, int status) {
    core::PlayerRec p = MiniPlayer(name, position, number);
    p.Status = static_cast<std::uint8_t>(status);
    return p;
}

// All six teams get the ten-character password "secret    ", so the published team file can be
// shown to drop it. Team 0 has an owner and one address, team 2 an owner of 25 blanks and no
// address, and team 5 an owner and two address lines.
class RostersPageTest : public ::testing::Test {
protected:
    RostersPageTest() {
        const char* names[] = {"Boston", "Toronto", "Montreal", "Ottawa", "Buffalo", "Hershey"};
        for (int t = 0; t < 6; ++t) {
            desk.SetTeam(t, names[t]);
            desk.state.Teams[t].Password = "secret    ";
        }
        desk.state.Teams[0].Owner = core::AsStored("Bob Owner", 25);
        desk.state.Teams[2].Owner = std::string(25, ' ');  // blanks: a line with the blank field
        desk.state.Teams[5].Owner = core::AsStored("Hal Owner", 25);
        // Each line of the address file is a team number, a comma and an address; team 5 appears
        // twice to show which line wins.
        tvk::testing::WriteFileBytes(desk.state.SwapEml,
                                     " 0 ,bob@example.org\r\n"
                                     " 5 ,first@example.org\r\n"
                                     " 5 ,second@example.org\r\n");

        // Bo, Cy, Di, Ed and Gus each move one or two fields away from MiniPlayer's defaults, so
        // each row below differs from Al Centre's in those cells and, for Ed and Gus, in the
        // overall rating.
        core::PlayerRec bo = Rated("Bo Wing", core::kLeftWing, 12, 100);
        bo.Hand = 1;
        bo.Condition = 5;
        bo.Suspension = 3;
        core::PlayerRec cy = Rated("Cy Hold", core::kRightWing, 17, 100);
        cy.Suspension = 99;
        core::PlayerRec di = Rated("Di Away", core::kDefenceman, 4, 100);
        di.Suspension = 88;
        core::PlayerRec ed = Rated("Ed Hurt", core::kCentre, 22, 215);
        ed.Speed = 0;
        core::PlayerRec gus = Rated("Gus Goalie", core::kGoalie, 1, 200);
        gus.Defence = 0;
        // Roster order is not page order: the page groups C, LW, RW, D and G, so Ed Hurt, written
        // fifth, prints second, just after Al Centre.
        tvk::testing::WriteRoster(desk.state.SwapRos, 0,
                                  {Rated("Al Centre", core::kCentre, 9, 200), bo, cy, di, ed, gus,
                                   Rated("Fa Farm", core::kDefenceman, 55, 3)});
    }
    PageDesk desk;
};

// The same header opens both the pro section and the farm section of every team.
const std::string kColumns =
    "<PRE> # Player                 PO HD CD IJ IT SP ST EN DU DI SK PA PC DF SC EX LD OV";

TEST_F(RostersPageTest, GeneralManagersLinksAndRosters) {
    OutputRosters(desk.context);
    const std::vector<std::string> body = desk.Body("Rosters.html");
    // Five links for each team, each pointing at that team's anchor on another page.
    auto links = [](const std::string& name) {
        return "<A HREF=\"MetroTeamScoring.html#" + name +
               "\">[Scoring]</A><A HREF=\"MetroFinance.html#" + name +
               "\">[Finances]</A><A HREF=\"MetroPlayerVitals.html#" + name +
               "\">[Player Vitals]</A><A HREF=\"MetroLines.html#" + name +
               "\">[Lines]</A><A HREF=\"MetroFutures.html#" + name + "\">[Prospects]</A>";
    };
    // Rows by position, then place: condition 5 takes two columns, "3S", "HO", "PB"; status 215
    // is class 6 ("IN"); a skater's rating 0 is "0", a goalie's defence 0 "NA".
    const std::vector<std::string> boston = {
        "<H2><A NAME=\"Boston\">Boston</A></H2>",
        "General Manager: <A HREF=\"mailto:bob@example.org\">Bob Owner</A><BR>",
        links("Boston"),
        "<H3>Pro Roster</H3>",
        kColumns,
        " 9 Al Centre               C L  OK    60 60 60 60 60 60 60 60 60 60 60 60 60 65",
        "22 Ed Hurt                 C L  OK IN 60 0  60 60 60 60 60 60 60 60 60 60 60 60",
        "12 Bo Wing                LW R  5 3S 60 60 60 60 60 60 60 60 60 60 60 60 60 65",
        "17 Cy Hold                RW L  OK HO 60 60 60 60 60 60 60 60 60 60 60 60 60 65",
        " 4 Di Away                 D L  OK PB 60 60 60 60 60 60 60 60 60 60 60 60 60 65",
        " 1 Gus Goalie              G L  OK    60 60 60 60 60 60 60 60 60 NA 60 60 60 57",
        "</PRE>",
        "<H4>Farm Roster</H4>",
        kColumns,
        "55 Fa Farm                 D L  OK 3W 60 60 60 60 60 60 60 60 60 60 60 60 60 65",
        "</PRE>",
        "<BR>",
    };
    // Guards the slice below so it cannot run past the body's end.
    ASSERT_GT(body.size(), boston.size());
    EXPECT_EQ(std::vector<std::string>(body.begin(), body.begin() + boston.size()), boston);
    // An owner of zero bytes has no line; sections without players keep their frame.
    const std::vector<std::string> toronto = {
        "<H2><A NAME=\"Toronto\">Toronto</A></H2>",
        links("Toronto"),
        "<H3>Pro Roster</H3>",
        kColumns,
        "</PRE>",
        "<H4>Farm Roster</H4>",
        kColumns,
        "</PRE>",
        "<BR>",
    };
    // Toronto's block follows Boston's directly; having no owner line, it starts at the links.
    EXPECT_EQ(std::vector<std::string>(body.begin() + boston.size(),
                                       body.begin() + boston.size() + toronto.size()),
              toronto);
    // One past the Toronto block is Montreal's second line: the owner of 25 blanks prints as it
    // is, with no mailto link, since team 2 has no address line.
    EXPECT_EQ(body[boston.size() + toronto.size() + 1],
              "General Manager: " + std::string(25, ' ') + "<BR>");
    // The later of two lines for one team gives its address.
    EXPECT_NE(std::find(body.begin(), body.end(),
                        "General Manager: <A HREF=\"mailto:second@example.org\">Hal Owner</A><BR>"),
              body.end());
    // The header lines lie outside the body, so they are checked on the full page.
    const std::vector<std::string> page = desk.Page("Rosters.html");
    EXPECT_EQ(page[0], "<HTML><TITLE>Metro Team Rosters</TITLE>");
    EXPECT_EQ(page[2], "<H2>Team Rosters</H2>");
}

// The published .lge and .tms must come from memory, not from the stale working files: six teams,
// the new league name and team 4's new name. The .ros copy must match the working roster byte for
// byte.
TEST_F(RostersPageTest, ThePublishedFilesLoadInATeamManagersEditionWithoutPasswords) {
    // The working copies as loaded: a stale league record and team table.
    core::LeagueRec stale = desk.state.League;
    stale.NumTeams = 3;
    ASSERT_TRUE(core::RecordFile(desk.state.SwapLge, core::LeagueRec::kLength).Write(1, stale));
    ASSERT_TRUE(core::RecordFile(desk.state.SwapTms, core::TeamRec::kLength)
                    .WriteMany<core::TeamRec>(1, std::span(desk.state.Teams.data(), 3)));
    desk.state.League.Name = core::AsStored("Metro Hockey League", 25);
    desk.state.Teams[4].Name = core::AsStored("Rochester", 10);
    const std::string rosters = tvk::testing::ReadFileBytes(desk.state.SwapRos);

    OutputRosters(desk.context);
    EXPECT_TRUE(desk.context.problems.empty());
    EXPECT_EQ(tvk::testing::ReadFileBytes(desk.Transfer(".ros")), rosters);
    // One league record, and one team record for each of the six teams.
    EXPECT_EQ(fs::file_size(desk.Transfer(".lge")), core::LeagueRec::kLength);
    EXPECT_EQ(fs::file_size(desk.Transfer(".tms")), 6 * core::TeamRec::kLength);

    tvk::testing::TempDir site;
    for (const char* ext : {".lge", ".tms", ".ros"})
        fs::copy_file(desk.Transfer(ext), site / (std::string("Metro") + ext));
    // A separate program state, with its own program folder, loads the league from the three files
    // copied under the name Metro.
    core::LeagueState manager = tvk::testing::MiniState(site / "program", "Quillon");
    manager.LastLeague = site / "Metro";
    manager.LeagueName = "Metro";
    platform::ScriptedUi ui;
    core::LoadServices services;
    ASSERT_EQ(core::LoadLg(manager, ui, services, site / "Metro"), core::LoadResult::Loaded);
    EXPECT_EQ(manager.League.NumTeams, 6);
    EXPECT_EQ(core::Condense(manager.League.Name), "Metro Hockey League");
    EXPECT_EQ(core::Condense(manager.Teams[4].Name), "Rochester");
    // Each published password is ten zero bytes, while the league's own state keeps its password.
    for (int t = 0; t < 6; ++t) EXPECT_EQ(manager.Teams[t].Password, std::string(10, '\0')) << t;
    EXPECT_EQ(desk.state.Teams[0].Password, "secret    ") << "the league keeps its passwords";
}

}  // namespace
}  // namespace tvk::web
