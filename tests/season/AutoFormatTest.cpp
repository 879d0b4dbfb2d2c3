// AutoFormat over a loaded fixture league: teams that meet the minimums get a roster and lines,
// the others are left as they were.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/LeagueLoad.h"
#include "core/TeamTransfer.h"
#include "core/records/RecordFile.h"
#include "platform/Clock.h"
#include "platform/ui/ScriptedUi.h"
#include "season/AutoFormat.h"
#include "season/ValidateLeague.h"
#include "support/FixtureLeague.h"
#include "support/MiniLeague.h"
#include "support/TempDir.h"

namespace tvk::season {
namespace {

// Team 2 has lost both pro goalies and its farm goalie (the farm goalie and one pro goalie are
// gone, the other one now plays defence); team 5 has three players injured in condition 85
// and two players sharing a jersey number.
struct Loaded {
    // Each test gets a freshly loaded eight-team fixture league.
    testing::FixtureLeague league{testing::EightTeams(11)};
    core::LeagueState state = league.Load();
    platform::ScriptedUi ui;
    platform::FixedClock clock{{2024, 11, 2, 20, 0, 0}};
    team::TeamState work;

    // Place `place` of roster slot 0, where `loadteam(state, t, 0)` puts the team being edited.
    core::PlayerRec& At(std::size_t place) { return state.RosterBuffer[0][place]; }
    // Loads team `t` into slot 0, runs the edit, and saves the slot back to the working copy.
    void Edit(std::uint8_t t, const std::function<void()>& change) {
        core::loadteam(state, t, 0);
        change();
        // An ASSERT inside this void helper returns only from `Edit`, so the calling test goes on
        // after a failed save.
        ASSERT_TRUE(core::SaveTeam(state, t, 0));
    }
    std::string RosterBytes(std::uint8_t t) {
        // The roster file holds 50 places of 86 bytes per team, so team `t` starts at byte `t` x
        // 4300. For example, team 2 starts at 8600.
        return testing::ReadFileBytes(state.SwapRos).substr(std::size_t{t} * 50 * 86, 50 * 86);
    }
};

// Records every report caption and text in call order. The middle argument is ignored.
struct RecordedReports : core::ReportViewer {
    std::vector<std::string> captions, texts;
    void ShowReport(const std::string& caption, const std::string&,
                    const std::string& text) override {
        captions.push_back(caption);
        texts.push_back(text);
    }
};

// Team 2 without a goalie: one moves to defence, the others leave.
void TakeTheGoaliesOfTeamTwo(Loaded& f) {
    // The first goalie found becomes a defenceman and every later goalie place is emptied, so no
    // goalie is left.
    f.Edit(2, [&] {
        bool movedOne = false;
        for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
            if (f.At(i).Position != core::kGoalie) continue;
            if (!movedOne) {
                f.At(i).Position = core::kDefenceman;
                movedOne = true;
            } else {
                f.At(i) = core::PlayerRec{};
            }
        }
    });
}

TEST(AutoFormat, SetsEveryTeamThatMeetsTheMinimumsAndLeavesTheOthers) {
    Loaded f;
    TakeTheGoaliesOfTeamTwo(f);
    f.Edit(5, [&] {
        int hurt = 0;
        // The first three scratched non-goalies get injury class 1 and condition 85. The loop
        // stops after the third.
        for (std::size_t i = 0; i < core::kTeamPlaces && hurt < 3; ++i)
            if (f.At(i).Status == core::kScratched && f.At(i).Position != core::kGoalie) {
                f.At(i).Status = core::MakeStatus(core::kScratched, 1);
                f.At(i).Condition = 85;
                ++hurt;
            }
        // Places 0 and 1 of team 5 now share a jersey number.
        f.At(1).Number = f.At(0).Number;
    });
    // All lines flags are cleared first, so any flag found set afterwards was set by AutoFormat.
    for (auto& t : f.state.Teams) t.LinesValid = core::kFalse16;
    // Team 2's raw roster bytes are kept to show that the run leaves them untouched.
    const std::string team2Before = f.RosterBytes(2);

    ASSERT_TRUE(AutoFormat(f.state, f.work, f.ui, f.clock));

    EXPECT_EQ(f.state.CurrentTeam, 7);
    EXPECT_TRUE(f.ui.Boxes().empty());
    // Progress runs to 7 over the eight teams 0 to 7.
    EXPECT_EQ(f.ui.ProgressMax(), 7);
    EXPECT_EQ(f.ui.ProgressValue(), 7);
    EXPECT_EQ(f.RosterBytes(2), team2Before);
    // Team records are numbered from 1, so team `t` is record `t` + 1.
    const core::RecordFile teams(f.state.SwapTms, core::TeamRec::kLength);
    for (std::uint8_t t = 0; t < 8; ++t) {
        SCOPED_TRACE("team " + std::to_string(t));
        const bool set = t != 2;
        EXPECT_EQ(teams.Read<core::TeamRec>(t + 1).LinesValid, core::ToBool16(set));
        if (!set) continue;
        // The roster is reloaded from the working copy to check what AutoFormat saved.
        core::loadteam(f.state, t, 0);
        int dressed = 0;
        std::set<int> numbers;
        for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
            const core::PlayerRec& p = f.At(i);
            if (p.Status == core::kDressed) ++dressed;
            if (core::HoldsPlayer(p)) {
                // Every held player has a unique number afterwards, so team 5's shared number was
                // changed.
                EXPECT_TRUE(numbers.insert(p.Number).second) << p.Number;
            }
        }
        EXPECT_EQ(dressed, 20);
    }
}

// The validation report goes to the recorder. Play Games is switched on first to show that the
// invalid roster switches it off.
TEST(AutoAll, ValidatesThenConfiguresTheValidTeams) {
    Loaded f;
    TakeTheGoaliesOfTeamTwo(f);
    RecordedReports reports;
    f.state.Menus.Enable("PlayGames", true);

    ASSERT_TRUE(AutoAll(f.state, f.work, f.ui, f.clock, reports));

    ASSERT_EQ(reports.captions, std::vector<std::string>{"Invalid Rosters Detected"});
    EXPECT_NE(reports.texts[0].find("- only 0 of 2 required Goaltenders available"),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(f.state.AppDir / kInvalidRostersFile));
    EXPECT_FALSE(f.state.Menus.Enabled("PlayGames"));
    EXPECT_EQ(f.state.Teams[2].LinesValid, core::kFalse16);
    // A sample of the valid teams has its lines marked valid.
    for (std::uint8_t t : {0, 1, 3, 7}) EXPECT_EQ(f.state.Teams[t].LinesValid, core::kTrue16);
    EXPECT_EQ(f.state.CurrentTeam, 7);
}

// The totals per case, counting centres, both wings, defencemen and goalies, are 3+3+3+5+2 = 16
// (fails), 5+4+4+5+2 = 20 (meets), the same 20 with all injured (meets), 6+4+4+5+1 = 20 with one
// goalie (fails), and 6+4+4+4+2 = 20 with four defencemen (fails).
TEST(AutoFormat, TheMinimumsCountEveryFilledPlace) {
    struct Case {
        const char* what;
        int centres, wings, defencemen, goalies, injured;
        bool meets;
    };
    const Case cases[] = {
        {"the position minimums alone are 16 players", 3, 3, 5, 2, 0, false},
        {"twenty with the minimums", 5, 4, 5, 2, 0, true},
        {"injured farm players count", 5, 4, 5, 2, 20, true},
        {"one goalie", 6, 4, 5, 1, 0, false},
        {"four defencemen", 6, 4, 4, 2, 0, false},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty state and fills roster slot 0 from place 0 upward.
        core::LeagueState state;
        std::size_t place = 0;
        auto add = [&](std::uint8_t position, int n) {
            for (int k = 0; k < n; ++k, ++place) {
                core::PlayerRec& p = state.RosterBuffer[0][place];
                p.Name = "Player";
                p.Position = position;
                // Places below `c.injured` get injury class 3. In the third case all 20 filled
                // places are injured farm players.
                p.Status = core::MakeStatus(core::kFarm, place < std::size_t(c.injured) ? 3 : 0);
            }
        };
        add(core::kCentre, c.centres);
        // The wing count is used once for each side.
        add(core::kLeftWing, c.wings);
        add(core::kRightWing, c.wings);
        add(core::kDefenceman, c.defencemen);
        add(core::kGoalie, c.goalies);
        EXPECT_EQ(MeetsPositionMinimums(state), c.meets) << c.what;
    }
}

}  // namespace
}  // namespace tvk::season
