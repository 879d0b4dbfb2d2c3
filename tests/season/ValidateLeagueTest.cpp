// League validation: the roster minimums and their report, Play Games, and the coach-link repair.
#include <gtest/gtest.h>

#include "core/CoachFile.h"
#include "core/LeagueLoad.h"
#include "core/TeamTransfer.h"
#include "platform/ui/ScriptedUi.h"
#include "season/ValidateLeague.h"
#include "support/FixtureLeague.h"
#include "support/MiniLeague.h"
#include "support/TempDir.h"

namespace tvk::season {
namespace {

namespace fs = std::filesystem;
using core::LeagueState;
using platform::FixedClock;
using platform::ScriptedUi;
using testing::ReadFileBytes;
using testing::TempDir;

// Stores each ShowReport call in three parallel vectors, so index i of captions, notes and texts
// describes the same report; an empty texts vector means nothing was shown.
struct RecordedReports : core::ReportViewer {
    std::vector<std::string> captions, notes, texts;
    void ShowReport(const std::string& caption, const std::string& note,
                    const std::string& text) override {
        captions.push_back(caption);
        notes.push_back(note);
        texts.push_back(text);
    }
};

// The mini league, loaded without its validation (the default services).
struct Fixture : testing::MiniLeagueFixture {
    // The header line of the saved report is formatted from this fixed reading, so the expected
    // text in the injured-player test depends on it.
    FixedClock clock{{2026, 12, 13, 15, 4, 5}};
    RecordedReports reports;

    // The league is written to disk and loaded here; a failed load is only an EXPECT, so the test
    // goes on and fails later on its own checks.
    Fixture() {
        WriteLeague();
        EXPECT_EQ(Load(), core::LoadResult::Loaded);
    }
    // Runs the validation against this fixture's state, scripted UI, fixed clock and report
    // recorder, and returns its verdict: true when every roster is valid.
    bool Validate() { return ValidateLeague(state, ui, clock, reports); }
    // Loads team t into roster buffer slot 0 and returns player i of that buffer; changes stay in
    // the buffer until Save writes slot 0 back as team t.
    core::PlayerRec& Place(int t, int i) {
        core::loadteam(state, static_cast<std::uint8_t>(t), 0);
        return state.RosterBuffer[0][i];
    }
    // ASSERT_TRUE in a void helper returns only from Save; the test body continues after a failed
    // save.
    void Save(int t) { ASSERT_TRUE(core::SaveTeam(state, static_cast<std::uint8_t>(t), 0)); }
};

// Play Games is disabled first so that its being enabled afterwards can only come from
// ValidateLeague. CurrentTeam ends at 3, the last of the mini league's four teams (the report test
// lists four), and the progress maximum is also 3.
TEST(ValidateLeague, EveryRosterValidEnablesPlayGamesAndWritesNoReport) {
    Fixture f;
    f.state.Menus.Disable("PlayGames");
    EXPECT_TRUE(f.Validate());
    EXPECT_TRUE(f.state.Menus.Enabled("PlayGames"));
    EXPECT_TRUE(f.reports.texts.empty());
    EXPECT_FALSE(fs::exists(f.state.AppDir / kInvalidRostersFile));
    EXPECT_EQ(f.state.CurrentTeam, 3);
    EXPECT_EQ(f.ui.ProgressMax(), 3);
    EXPECT_TRUE(f.ui.Boxes().empty());
}

// Each fixture league gets its own state, UI, clock and recorder. CurrentTeam ending at Teams - 1
// shows that the validation stepped through every team.
TEST(ValidateLeague, TheFixtureLeaguesAreValid) {
    for (const testing::FixtureSpec& spec : {testing::EightTeams(7), testing::ThirtyTeams(8)}) {
        testing::FixtureLeague fixture(spec);
        LeagueState state = fixture.Load();
        ScriptedUi ui;
        FixedClock clock{{2026, 1, 1, 0, 0, 0}};
        RecordedReports reports;
        EXPECT_TRUE(ValidateLeague(state, ui, clock, reports));
        EXPECT_TRUE(ui.Boxes().empty());
        EXPECT_EQ(state.CurrentTeam, spec.Teams - 1);
    }
}

TEST(ValidateLeague, InjuredPlayersMakeARosterInvalidAndAreReported) {
    Fixture f;
    // Team 2: 22 players; three injured to condition 85 leaves 19, one of them a goalie.
    for (int i : {0, 15, 20}) f.Place(2, i);
    // Team 2 is loaded again before editing so the condition changes apply to a fresh buffer,
    // which Save then writes back. Condition 85 takes a player off the available count: 22 - 3
    // gives 19 of 20.
    core::loadteam(f.state, 2, 0);
    for (int i : {0, 15, 20}) f.state.RosterBuffer[0][i].Condition = 85;
    f.Save(2);
    EXPECT_FALSE(f.Validate());
    EXPECT_FALSE(f.state.Menus.Enabled("PlayGames"));
    ASSERT_EQ(f.reports.captions.size(), 1u);
    EXPECT_EQ(f.reports.captions[0], "Invalid Rosters Detected");
    EXPECT_EQ(f.reports.notes[0], "Games cannot be run with invalid rosters:");
    // The expected file uses CRLF line ends. It quotes the .ros path, lists every team with either
    // "- Roster OK!" or one line per missed minimum, and ends with an empty line.
    fs::path report = f.state.AppDir / kInvalidRostersFile;
    std::string expected =
        "League Roster Validation performed Sunday, Dec 13 2026 03:04:05 PM\r\n"
        "Invalid roster configurations were detected in the following league files:\r\n"
        "\"" +
        (f.state.AppDir / "Mini League.ros").string() + "\"\r\n" + testing::MiniTeamName(0) +
        "\r\n- Roster OK!\r\n" + testing::MiniTeamName(1) + "\r\n- Roster OK!\r\n" +
        testing::MiniTeamName(2) +
        "\r\n- only 19 of 20 players available\r\n"
        "- only 1 of 2 required Goaltenders available\r\n" +
        testing::MiniTeamName(3) + "\r\n- Roster OK!\r\n\r\n";
    EXPECT_EQ(ReadFileBytes(report), expected);
    // rfind with position 0 can only match at the start, so this checks that the shown text begins
    // with the "Details saved in" line naming the report file.
    EXPECT_EQ(f.reports.texts[0].rfind("Details saved in \r\n\"" + report.string() + "\"\r\n", 0),
              0u);
}

// Only minimums that are missed produce a line: 18 players is under 20, index 0 (2 of 3 Centres)
// and index 2 (0 of 3 Right Wingers). Indices 1, 3 and 4 hold 3, 5 and 2, so those minimums are
// met. The player line comes before the position lines.
TEST(ValidateLeague, ReportLinesNameEveryMinimumMissed) {
    RosterCount count;
    count.players = 18;
    count.byPosition[0] = 2;
    count.byPosition[1] = 3;
    count.byPosition[2] = 0;
    count.byPosition[3] = 5;
    count.byPosition[4] = 2;
    EXPECT_EQ(RosterReportLines(count),
              (std::vector<std::string>{"- only 18 of 20 players available",
                                        "- only 2 of the 3 required Centres available",
                                        "- only 0 of the 3 required Right Wingers available"}));
}

TEST(ValidateLeague, BrokenCoachLinksAreReportedAndRepaired) {
    Fixture f;
    // Coach 0 claims a team that does not exist; team 1 points past the file; team 2 points at
    // the free coach while its own coach stands at record 3.
    core::CoachRec orphan = core::ReadCoach(f.state, 1);
    orphan.Team = 4;
    ASSERT_TRUE(core::WriteCoach(f.state, 1, orphan));
    // Team 1's record 9 lies past the end of the coach file. Team 2's record 5 holds the free
    // coach, while the coach named for team 2 is at record 3.
    f.state.Teams[1].CoachRecord = 9;
    f.state.Teams[2].CoachRecord = 5;
    // The scripted UI expects these four messages in this order; AllAnswered below confirms that
    // each one was shown.
    f.ui.ExpectMessage(
        "Coach Coach 0 seems to be hired by a team that doesn't exist.\r"
        "Removing employment link to team # 4");
    f.ui.ExpectMessage("Team B coach link is corrupted.\rRemoving link to between Team B and ");
    f.ui.ExpectMessage(
        "Team C coach link is corrupted.\rTeam Files say Team C coach is Coach 2\r"
        "However, coach record # 5 is held by Free Coach\r"
        "Attempting to relink the team to its previous coach by name.");
    f.ui.ExpectMessage("Found a match for Coach 2 at record  3\rRelinking to Team C    .");
    f.Validate();
    EXPECT_TRUE(f.ui.AllAnswered());
    for (const auto& box : f.ui.Boxes()) EXPECT_EQ(box.title, "Validate Coaches");
    // After the repair, team 1 has no coach (record 0 and a blank 22-space name). Team 2 is linked
    // again by name to record 3 and takes that coach's Style, and coach record 1 is marked as a
    // free coach.
    EXPECT_EQ(f.state.Teams[1].CoachRecord, 0);
    EXPECT_EQ(f.state.Teams[1].Coach.Name, std::string(22, ' '));
    EXPECT_EQ(f.state.Teams[2].CoachRecord, 3);
    EXPECT_EQ(f.state.Teams[2].Coach.Style, 2);
    EXPECT_EQ(core::ReadCoach(f.state, 1).Team, core::kFreeCoach);
}

}  // namespace
}  // namespace tvk::season
