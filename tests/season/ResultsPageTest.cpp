// The results page lines, the game labels and the overtime marks.
#include <gtest/gtest.h>

#include <vector>

#include "platform/TextFile.h"
#include "season/GameTexts.h"
#include "season/ResultsPage.h"
#include "support/TempDir.h"

namespace tvk::season {
namespace {

// A fixed Sunday evening date; every page built with it shows "Sunday, Dec 13 2026" as its second
// line.
const platform::DateTime kSunday{2026, 12, 13, 19, 30, 0};

// Fixture holding a two-team league named "Metro" in a temporary program folder; each test builds
// its own ResultsPage on this state.
class ResultsPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        state.AppDir = dir.Path();
        state.LeagueName = "Metro";
        state.League.NumTeams = 2;
        // Boston is padded with trailing blanks and Toronto with trailing NUL characters; the
        // expected lines show "Boston" and "Toronto", so the page drops both kinds of padding.
        state.Teams[0].Name = "Boston    ";
        state.Teams[1].Name = std::string("Toronto") + std::string(3, '\0');
        // Write() puts the page under TRANSFER, and the header and footer files are read from
        // HEADERS, so both folders must exist first.
        std::filesystem::create_directories(dir / "TRANSFER");
        std::filesystem::create_directories(dir / "HEADERS");
    }

    // Builds Boston (team 0, away) at Toronto (team 1, home) with the given score; overtimeCode 0
    // means no overtime mark.
    static core::ScheduleGameRec Game(int awayGoals, int homeGoals, int overtimeCode = 0) {
        core::ScheduleGameRec rec;
        rec.AwayTeam = 0;
        rec.HomeTeam = 1;
        rec.AwayScore = static_cast<std::uint8_t>(awayGoals);
        rec.HomeScore = static_cast<std::uint8_t>(homeGoals);
        rec.OvertimeCode = static_cast<std::uint8_t>(overtimeCode);
        rec.Played = core::kTrue16;
        return rec;
    }

    tvk::testing::TempDir dir;
    core::LeagueState state;
};

TEST_F(ResultsPageTest, DefaultPageWithAGameAndTheNextDay) {
    ResultsPage page(state, kSunday);
    // Game 12 links to "Metro12.html", which is the league name followed by the game number.
    page.AddGame(12, Game(3, 4));
    page.AddNextGamesHeading();
    page.AddNextGame(13, Game(0, 0));
    // Write must succeed before the lines are compared, because the file it writes is checked
    // against the same list.
    ASSERT_TRUE(page.Write());

    const std::vector<std::string> expected = {
        "<HTML><BODY><H2>Latest Results</H2>",
        "<P>Games of Sunday, Dec 13 2026</P>",
        "<A HREF=\"Metro12.html\"> 12   Boston 3  Toronto 4 ",
        "</A><BR>",
        "<H2>Next Games</H2>",
        " 13   Boston at Toronto<BR>",
        "</BODY></HTML>",
    };
    EXPECT_EQ(page.Lines(), expected);
    // The file on disk holds the in-memory lines joined byte for byte, under TRANSFER as league
    // name plus "TodayGames.html".
    EXPECT_EQ(tvk::testing::ReadFileBytes(dir / "TRANSFER" / "MetroTodayGames.html"),
              platform::JoinLines(expected));
}

TEST_F(ResultsPageTest, OvertimeMarksOnPageAndLabel) {
    struct Case {
        int code;
        const char* mark;
    };
    // Codes 1 to 3 mark overtime periods. Codes of 100 and up give a shoot-out mark whose number
    // is the code minus 100, so 104 gives "(4SO)" and 100 gives "(0SO)".
    for (const Case& c : std::vector<Case>{
             {1, "(OT)"}, {2, "(2OT)"}, {3, "(3OT)"}, {104, "(4SO)"}, {100, "(0SO)"}}) {
        ResultsPage page(state, kSunday);
        page.AddGame(12, Game(3, 4, c.code));
        // A marked game takes five lines: two heading lines, the link line, the mark on its own
        // line, and the closing "</A><BR>".
        ASSERT_EQ(page.Lines().size(), 5u) << c.code;
        EXPECT_EQ(page.Lines()[3], c.mark) << c.code;
        EXPECT_EQ(page.Lines()[4], "</A><BR>") << c.code;
        // The label joins its parts with single blanks, and adds a blank and the mark only when
        // the sixth argument is true.
        EXPECT_EQ(
            PlayedGameLabel(12, "Boston", 3, "Toronto", 4, true, static_cast<std::uint8_t>(c.code)),
            std::string("12 Boston 3 Toronto 4 ") + c.mark)
            << c.code;
    }
    // With false, the label has no trailing blank and no mark, even though the score is shown.
    EXPECT_EQ(PlayedGameLabel(12, "Boston", 3, "Toronto", 4, false, 0), "12 Boston 3 Toronto 4");
    EXPECT_EQ(ScheduledGameLabel(12, "Boston", "Toronto"), "12 Boston at Toronto");
}

TEST_F(ResultsPageTest, PlayoffGamesLinkTheRoundsBoxScoreAndStrikeUnneededGames) {
    state.League.InPlayoffs = core::kTrue16;
    // Round 2 puts "-R2-" between the league name and the game number in the link.
    state.Playoffs.Round = 2;
    ResultsPage page(state, kSunday);
    page.AddGame(5, Game(2, 1, 3));
    // In the playoffs a 0-0 game with code 0 is shown struck through and has no link.
    page.AddGame(6, Game(0, 0));
    // Skips the two heading lines so only the game lines are compared.
    const std::vector<std::string> games(page.Lines().begin() + 2, page.Lines().end());
    const std::vector<std::string> expected = {
        "<A HREF=\"Metro-R2-5.html\"> 5   Boston 2  Toronto 1 ",
        "(3OT)",
        "</A><BR>",
        "<strike>6  Boston at Toronto</strike>",
    };
    EXPECT_EQ(games, expected);
}

TEST_F(ResultsPageTest, ALeagueNameWithABlankLinksItsBoxScoresEncoded) {
    state.LeagueName = "My League";
    ResultsPage page(state, kSunday);
    page.AddGame(7, Game(1, 0));
    // The blank in the league name appears as %20 in the link, while the visible text keeps the
    // rest of the line unchanged.
    EXPECT_EQ(page.Lines()[2], "<A HREF=\"My%20League7.html\"> 7   Boston 1  Toronto 0 ");
}

TEST(BoxScoreTarget, TheSeasonThePlayoffsAndAfterTheFinal) {
    core::LeagueState state;
    state.LeagueName = "MetroPLF";
    // The target has no ".html" extension; the page adds that itself.
    EXPECT_EQ(BoxScoreTarget(state, 12), "MetroPLF12");
    state.League.InPlayoffs = core::kTrue16;
    state.Playoffs.Round = 4;
    EXPECT_EQ(BoxScoreTarget(state, 12), "MetroPLF-R4-12");
    // The final decided: the round count has moved on, the schedule still holds the final.
    state.League.InPlayoffs = core::kFalse16;
    state.League.SeasonComplete = core::kTrue16;
    // After the final, SeasonComplete with Round 5 still gives round 4 in the target, one less
    // than the counter.
    state.Playoffs.Round = 5;
    EXPECT_EQ(BoxScoreTarget(state, 12), "MetroPLF-R4-12");
}

TEST_F(ResultsPageTest, ScorelessRegularGameKeepsItsLink) {
    ResultsPage page(state, kSunday);
    // A 0-0 regular-season game keeps its link; only the playoff case above is struck through.
    page.AddGame(7, Game(0, 0, 1));
    EXPECT_EQ(page.Lines()[2], "<A HREF=\"Metro7.html\"> 7   Boston 0  Toronto 0 ");
}

TEST_F(ResultsPageTest, HeaderAndFooterFilesReplaceTheDefaults) {
    // The header file is the league name plus ".hd0" and the footer is the league name plus
    // ".ft0".
    platform::WriteTextLines(dir / "HEADERS" / "Metro.hd0", {"<HTML>", "<BODY class=x>"});
    platform::WriteTextLines(dir / "HEADERS" / "Metro.ft0", {"<P>League office</P>", "</HTML>"});
    ResultsPage page(state, kSunday);
    ASSERT_TRUE(page.Write());
    // The header and footer lines replace the default heading and the closing tags, while the date
    // line stays between them.
    const std::vector<std::string> expected = {"<HTML>", "<BODY class=x>",
                                               "<P>Games of Sunday, Dec 13 2026</P>",
                                               "<P>League office</P>", "</HTML>"};
    EXPECT_EQ(page.Lines(), expected);
}

}  // namespace
}  // namespace tvk::season
