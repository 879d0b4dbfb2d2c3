// Names and addresses on the pages are text: a team, a player, an owner, an instant-messenger id
// and an e-mail address holding markup, and a player name holding a zero character, as the box
// score, the results page, the rosters, general managers and team scoring pages write them; and
// the news lines that the transactions pages copy.
#include <gtest/gtest.h>

#include <cctype>

#include "personnel/TradeExecution.h"
#include "season/GameDayRunner.h"
#include "season/ResultsPage.h"
#include "season/SeasonFixture.h"
#include "team/EmailList.h"
#include "team/LinesImport.h"
#include "web/GMsPage.h"
#include "web/RostersPage.h"
#include "web/TeamScoringPage.h"

namespace tvk::web {
namespace {

// The team's name "<b>x</b>&" with each angle bracket and ampersand written as an entity. The
// first centre of team 0 bears the same name, so one expected piece matches either name.
const std::string kTeam = "&lt;b&gt;x&lt;/b&gt;&amp;";  // the team's and the player's name
// The address stored for team 0, with its quote and angle brackets written as entities. The cases
// expect it both inside a quoted HREF and as the link's text.
const std::string kAddress = "a&quot;&gt;&lt;script&gt;@x";

// One game of T1 at a team named "<b>x</b>&", whose first centre has that name too; T1's first
// centre's stored name holds a zero character.
class TextOnPages : public ::testing::Test {
protected:
    // Markup goes into the name, abbreviations, owner, id, the first centres' names and the e-mail
    // list before the one-game schedule is written. Every page the tests later produce therefore
    // sees this text.
    TextOnPages() {
        core::LeagueState& state = *league.state;
        state.Teams[0].Name = core::AsStored("<b>x</b>&", 10);
        state.Teams[0].Abbrev = "<i>";
        state.Teams[0].Owner = core::AsStored("Ann & \"Co\"", 25);
        state.Teams[0].IMID = core::AsStored("<u>im", 12);
        state.Teams[1].Abbrev = "T&1";
        Rename(0, "<b>x</b>&");
        // The explicit length 8 keeps the zero character inside the string. Built from the literal
        // alone, the string would end at "Bo".
        Rename(1, std::string("Bo\0b <i>", 8));
        team::TeamEmails emails(state.League.NumTeams);
        emails[0] = "a\"><script>@x";
        // Only team 0 is given an address; the pages look for that single address.
        EXPECT_TRUE(team::WriteEmailList(state.SwapEml, emails).ok());
        league.WriteSchedule({{1, 0}});
    }

    void Rename(int team, const std::string& name) {
        // Lines[0][0] is the player in the first slot of the first line. The whole record is read,
        // only the name is replaced, and the record is written back, so the player's other fields
        // stay as the league made them.
        const std::uint8_t centre = league.state->Teams[static_cast<std::size_t>(team)].Lines[0][0];
        core::PlayerRec p = league.Player(team, centre);
        p.Name = core::AsStored(name, 22);
        league.SetPlayer(team, centre, p);
    }

    std::string Page(const std::string& file) const {
        // Reads the page as raw bytes from TRANSFER under the application folder, with the "Metro"
        // prefix. CR LF ends and any zero byte stay visible to the searches below.
        return tvk::testing::ReadFileBytes(league.state->AppDir / "TRANSFER" / ("Metro" + file));
    }

    // Members are built in declaration order, so this order must hold. The desk uses the league,
    // the hooks use the log, and the runner uses the desk's services, the hooks and the view.
    season::testing::PlayableLeague league;
    season::testing::GameDesk desk{league};
    season::testing::EventLog log;
    season::testing::LoggingHooks hooks{log};
    season::testing::RecordingView view;
    season::GameDayRunner runner{desk.services, hooks, view};
};

TEST_F(TextOnPages, MarkupInNamesAndAddressesIsWrittenAsText) {
    // The assertion stops the test unless the day played exactly the one game written in the
    // constructor.
    ASSERT_EQ(runner.RunGameDay().GamesPlayed, 1);
    PageContext context(*league.state, desk.clock, "Version 1.0.0");
    OutputRosters(context);
    OutputGMs(context);
    OutputTeamScoring(context);
    // An empty list means none of the page writes reported a problem.
    EXPECT_TRUE(context.problems.empty());

    struct Case {
        const char* file;
        const char* what;
        std::string line;         // a part of the page, lines joined by CR LF
        bool figureNext = false;  // a digit follows: the next column is where a reader sees it
    };
    // The raw name "<b>x</b>&" is nine characters, and nine plus 13 blanks makes 22. Padding is
    // therefore counted on the stored text, not on the longer escaped text. The same count gives
    // 9+1=10 for the box score column and 9+14=23 for the roster.
    const std::string blanks13(13, ' ');
    const std::vector<Case> cases = {
        {"1.html", "team names in the heading", "<H3>T1 at " + kTeam + "</H3>"},
        {"1.html", "a team name padded to ten", "<TR><TD>" + kTeam + " </TD>"},
        {"1.html", "a player name padded to 22, figures at column 23", "\r\n" + kTeam + blanks13,
         true},
        {"1.html", "an abbreviation", "(&lt;i&gt;), "},
        {"TodayGames.html", "team names of a result", "  " + kTeam + " ", true},
        {"Rosters.html", "the team's anchor",
         "<H2><A NAME=\"" + kTeam + "\">" + kTeam + "</A></H2>"},
        {"Rosters.html", "a link to the team's section, its name encoded",
         "<A HREF=\"MetroTeamScoring.html#%3Cb%3Ex%3C/b%3E%26\">[Scoring]</A>"},
        {"Rosters.html", "the owner behind a quoted mail link",
         "General Manager: <A HREF=\"mailto:" + kAddress + "\">Ann &amp; &quot;Co&quot;</A><BR>"},
        {"Rosters.html", "a player name cut to 23", " " + kTeam + std::string(14, ' ') + " C "},
        {"GMs.html", "name, owner and id in their columns, the address quoted",
         "\r\n" + kTeam + std::string(7, ' ') + "Ann &amp; &quot;Co&quot;" + std::string(16, ' ') +
             "&lt;u&gt;im" + std::string(12, ' ') + "<A HREF=\"mailto:" + kAddress + "\">" +
             kAddress + "</A>\r\n"},
        {"GMs.html", "the address of the link to all",
         "<BR><BR><A HREF=\"mailto:" + kAddress + "\">Email All GMs</A>"},
        {"TeamScoring.html", "the team's anchor",
         "<H2><A NAME=\"" + kTeam + "\">" + kTeam + "</A></H2>"},
        {"TeamScoring.html", "a stored name with markup, the abbreviation in its column",
         " " + kTeam + std::string(12, ' ') + " &lt;i&gt;   1"},
        {"TeamScoring.html", "a stored zero character as a blank",
         " Bo b &lt;i&gt;" + blanks13 + " T&amp;1   1"},
        {"TeamScoring.html", "the totals line",
         kTeam + " Totals" + std::string(11, ' ') + " &lt;i&gt;   1"},
    };
    // A missing piece is reported with its file and description, and the loop goes on. One run
    // shows every misplaced piece.
    for (const Case& c : cases) {
        const std::string page = Page(c.file);
        const std::size_t at = page.find(c.line);
        if (at == std::string::npos) {
            ADD_FAILURE() << c.file << ": " << c.what << "\n  " << c.line;
            continue;
        }
        // Checks that the byte right after the piece is a digit. The padding then ends exactly
        // where the figure column begins, not somewhere inside a longer run of blanks.
        if (c.figureNext) {
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(page[at + c.line.size()])))
                << c.file << ": " << c.what;
        }
    }
    // Page-wide checks: raw markup from a name, the raw script tag from the address, and the
    // stored zero character must not appear anywhere on these five pages.
    for (const char* file :
         {"1.html", "TodayGames.html", "Rosters.html", "GMs.html", "TeamScoring.html"}) {
        const std::string page = Page(file);
        EXPECT_EQ(page.find("<b>x"), std::string::npos) << file;
        EXPECT_EQ(page.find("<script"), std::string::npos) << file;
        EXPECT_EQ(page.find('\0'), std::string::npos) << file;
    }
}

TEST_F(TextOnPages, NewsLinesCarryNamesAsText) {
    std::array<personnel::TradeSide, personnel::kTradeSides> sides;
    sides[0].team = 0;
    sides[0].players = {{core::AsStored("<b>x</b>&", 22), 0, true}};
    sides[1].team = 1;
    sides[1].cash = 2500;
    // The player given by team 0 is listed under "To T1". Team 1's 2500 in cash goes to team 0 and
    // is written with a thousands separator. The block ends with a lone "<BR>".
    EXPECT_EQ(personnel::TradeLogLines(*league.state, sides),
              (std::vector<std::string>{"To T1: " + kTeam + "<BR>", "To " + kTeam + ": $2,500<BR>",
                                        "<BR>"}));
    // The second group, "<i>", is written first as assigned to minors, and the first group, "A&B",
    // second as promoted. Both names and the team text are escaped.
    EXPECT_EQ(team::LinesTransactionText("<b>x</b>& ", {{"A&B"}, {"<i>"}}),
              kTeam + " assign &lt;i&gt; to minors<BR><BR>\r\n" + kTeam +
                  " promote A&amp;B to pro roster<BR><BR> \r\n");
}

}  // namespace
}  // namespace tvk::web
