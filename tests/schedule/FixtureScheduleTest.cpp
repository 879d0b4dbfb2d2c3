// The schedule maker on a complete league: the legacy schedule converted during the load, then a
// new season schedule made over it.
#include <gtest/gtest.h>

#include "core/LeagueLoad.h"
#include "core/records/RecordFile.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/ui/ScriptedUi.h"
#include "schedule/LegacyConvert.h"
#include "schedule/MakeSchedule.h"
#include "schedule/ScheduleFile.h"
#include "support/FixtureLeague.h"
#include "support/MiniLeague.h"

namespace tvk::schedule {
namespace {

namespace fs = std::filesystem;
using tvk::testing::ReadFileBytes;
using tvk::testing::WriteFileBytes;

// The load's services as the program wires them.
struct Services : core::LoadServices {
    // Routes the load's check to the schedule conversion and reports true only for Continue; any
    // other outcome, such as EndProgram, gives false.
    bool ConvertSchedCheck(core::LeagueState& state, platform::Ui& ui, const fs::path& scd,
                           const fs::path& scx) override {
        return schedule::ConvertSchedCheck(state, ui, scd, scx) == ConvertOutcome::Continue;
    }
};

TEST(FixtureSchedule, LegacyScheduleConvertedAtLoadThenReplacedByANewOne) {
    tvk::testing::FixtureLeague fixture(tvk::testing::SixteenTeams(4));
    // The league expects two games, and its folder holds them in the 6-byte form.
    core::RecordFile lge(fixture.File("lge"), core::LeagueRec::kLength);
    core::LeagueRec stored = lge.Read<core::LeagueRec>(1);
    // Two expected games make the 12-byte legacy file below match two 6-byte records.
    stored.TotalGames = 2;
    ASSERT_TRUE(lge.Write(1, stored));
    WriteFileBytes(fixture.File("scd"), std::string("\x00\x00\x01\x00\x00\x00"
                                                    "\x02\x00\x03\x00\x00\x00",
                                                    12));

    platform::ScriptedUi ui;
    ui.ExpectMessage("Norvik has detected an old schedule file loading:");
    Services services;
    auto state = std::make_unique<core::LeagueState>(fixture.Load(ui, services));
    EXPECT_TRUE(ui.AllAnswered());
    // The load converted the legacy file, filled the working copy with its two games and renamed
    // the legacy file to .bak.
    EXPECT_EQ(ReadScheduleFile(state->SwapScx).size(), 2u);
    EXPECT_FALSE(fs::exists(fixture.File("scd")));
    EXPECT_TRUE(fs::exists(fs::path(fixture.File("scd")) += ".bak"));

    // A seeded random source and a fixed clock make the run repeatable; the clock's date becomes
    // the log's first line.
    platform::Random master(21);
    platform::FixedClock clock(platform::DateTime{2026, 3, 2, 9, 0, 0});
    AllotLog log(state->AppDir);
    ScheduleTables tables;
    ui.ExpectMessage("Schedule is complete");
    LeagueRunServices runServices(ui);
    const MakerContext ctx{*state, ui, master, clock, log, runServices};
    ASSERT_EQ(MakeSchedule(ctx, MakerSettings{{6, 2, 2}, "42", 3, 4}, tables), RunResult::Complete);
    // 16 teams x 42 games / 2 teams per game = 336 games.
    EXPECT_EQ(ReadScheduleFile(state->SwapScx).size(), 336u);
    EXPECT_EQ(state->League.TotalGames, 336);
    EXPECT_EQ(state->League.ScheduleMade, core::kTrue16);
    EXPECT_TRUE(state->Menus.Enabled("PlayGames"));
    // The league's own schedule file still holds the two converted 31-byte records; only the
    // working copy holds the new schedule.
    EXPECT_EQ(ReadFileBytes(fixture.File("scx")).size(), 2u * 31u) << "saved only with the league";
    const std::string logText = ReadFileBytes(log.Path());
    EXPECT_EQ(logText.substr(0, logText.find("\r\n")), "Monday, March 2, 2026");
}

// Legacy and schedule files are found in any case of their extensions, and the conversion writes to
// the schedule file that exists.
TEST(FixtureSchedule, UpperCaseLegacyFileConvertedIntoTheScheduleFileThatExists) {
    tvk::testing::FixtureLeague fixture(tvk::testing::EightTeams(4));
    core::RecordFile lge(fixture.File("lge"), core::LeagueRec::kLength);
    core::LeagueRec stored = lge.Read<core::LeagueRec>(1);
    stored.TotalGames = 2;
    ASSERT_TRUE(lge.Write(1, stored));
    // Both extensions are upper case, so the conversion has to find the files whatever the case.
    const fs::path scd = fs::path(fixture.Base().string() + ".SCD");
    const fs::path scx = fs::path(fixture.Base().string() + ".SCX");
    WriteFileBytes(scd, std::string("\x00\x00\x01\x00\x00\x00"
                                    "\x02\x00\x03\x00\x00\x00",
                                    12));
    // 31 bytes is one schedule record.
    WriteFileBytes(scx, std::string(31, '\x07'));  // an older schedule of one game

    platform::ScriptedUi ui;
    ui.ExpectMessage("Norvik has detected an old schedule file loading:\r\r" + scd.string());
    ui.ExpectMessage("TVK will rename the old scx file to \r" + scx.string() + ".bak");
    Services services;
    auto state = std::make_unique<core::LeagueState>(fixture.Load(ui, services));
    EXPECT_TRUE(ui.AllAnswered());

    EXPECT_EQ(ReadScheduleFile(scx).size(), 2u);
    // The older upper-case schedule is kept whole in its backup before the conversion replaces it.
    EXPECT_EQ(ReadFileBytes(fs::path(scx.string() + ".bak")), std::string(31, '\x07'));
    EXPECT_EQ(ReadScheduleFile(state->SwapScx).size(), 2u);
    EXPECT_FALSE(fs::exists(scd));
    EXPECT_FALSE(fs::exists(fixture.File("scx"))) << "no second spelling of the schedule file";
}

}  // namespace
}  // namespace tvk::schedule
