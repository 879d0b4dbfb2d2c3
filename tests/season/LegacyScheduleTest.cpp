// A league whose legacy schedule file has an upper-case extension (X.SCD): the load offers the
// conversion, and the converted schedule is played.
#include <gtest/gtest.h>

#include "SeasonFixture.h"
#include "schedule/LegacyConvert.h"
#include "season/GameDayRunner.h"
#include "support/TempDir.h"

namespace tvk::season {
namespace {

namespace fs = std::filesystem;

// The load's legacy-schedule check as the program wires it.
struct ConvertingServices : core::LoadServices {
    bool ConvertSchedCheck(core::LeagueState& state, platform::Ui& ui, const fs::path& scd,
                           const fs::path& scx) override {
        return schedule::ConvertSchedCheck(state, ui, scd, scx) ==
               schedule::ConvertOutcome::Continue;
    }
};

TEST(LegacySchedule, AnUpperCaseLegacyFileIsConvertedAtLoadAndPlayed) {
    testing::PlayableLeague league;
    core::LeagueState& state = *league.state;
    const fs::path base = league.fixture.Base();
    // The league expects three games, stored in the 6-byte form (home, home goals, visitor,
    // visitor goals, played): 1 at 0, 3 at 2, then 0 at 1, which waits for the next day.
    core::RecordFile lge(league.fixture.File("lge"), core::LeagueRec::kLength);
    core::LeagueRec stored = lge.Read<core::LeagueRec>(1);
    stored.TotalGames = 3;
    stored.ScheduleMade = core::kTrue16;
    ASSERT_TRUE(lge.Write(1, stored));
    const fs::path scd = fs::path(base.string() + ".SCD");
    tvk::testing::WriteFileBytes(scd, std::string("\x00\x00\x01\x00\x00\x00"
                                                  "\x02\x00\x03\x00\x00\x00"
                                                  "\x01\x00\x00\x00\x00\x00",
                                                  18));

    league.ui.ExpectMessage("Norvik has detected an old schedule file loading:\r\r" + scd.string() +
                            "\r\rWould you like to convert it to TVKX format?");
    ConvertingServices services;
    state.Lock.Release();  // loaded again as by a new run: the league is let go first
    state = league.fixture.Load(league.ui, services);
    EXPECT_TRUE(league.ui.AllAnswered());
    EXPECT_FALSE(fs::exists(scd));
    EXPECT_TRUE(fs::exists(fs::path(scd.string() + ".bak")));
    ASSERT_EQ(schedule::ReadScheduleFile(schedule::SwapScxPath(state)).size(), 3u);

    testing::GameDesk desk(league);
    testing::EventLog log;
    testing::LoggingHooks hooks(log);
    testing::RecordingView view;
    GameDayRunner runner(desk.services, hooks, view);
    const DayResult day = runner.RunGameDay();

    EXPECT_EQ(day.GamesPlayed, 2);
    EXPECT_EQ(league.Game(1).Played, core::kTrue16);
    EXPECT_EQ(league.Game(2).Played, core::kTrue16);
    EXPECT_EQ(league.Game(3).Played, core::kFalse16);
    EXPECT_EQ(state.League.GamesPlayed, 2);
    EXPECT_FALSE(desk.session.SeasonEnded);
    EXPECT_EQ(state.League.SeasonOver, core::kFalse16);
}

}  // namespace
}  // namespace tvk::season
