// The schedule file: new records, the day rule and whole-file reading and writing.
#include <gtest/gtest.h>

#include "schedule/ScheduleFile.h"
#include "support/TempDir.h"

namespace tvk::schedule {
namespace {

using tvk::testing::ReadFileBytes;
using tvk::testing::TempDir;

// Numbers the games 1, 2, 3 in the order given.
std::vector<core::ScheduleGameRec> Games(std::initializer_list<std::pair<int, int>> homeAway) {
    std::vector<core::ScheduleGameRec> games;
    for (auto [home, away] : homeAway)
        games.push_back(NewGameRecord(static_cast<int>(games.size()) + 1, home, away));
    return games;
}

TEST(ScheduleFile, RecordFiveOfANewSchedule) {
    TempDir dir;
    auto games = Games({{0, 1}, {2, 3}, {1, 2}, {3, 0}, {7, 4}});
    ASSERT_TRUE(WriteScheduleFile(dir / "swp.scx", games));
    std::string bytes = ReadFileBytes(dir / "swp.scx");
    ASSERT_EQ(bytes.size(), 5u * 31u);
    // Offset 124 = 4 * 31, the start of the fifth record.
    std::string record5 = bytes.substr(124, 31);
    EXPECT_EQ(record5[0], 7);  // home
    EXPECT_EQ(record5[2], 4);  // away
    // Byte 6 holds the game number 5; bytes 3 to 30 are otherwise zero.
    for (int i = 3; i < 31; ++i) EXPECT_EQ(record5[i], i == 6 ? 5 : 0) << "byte " << i;
    EXPECT_EQ(ReadScheduleFile(dir / "swp.scx").size(), 5u);
}

TEST(ScheduleFile, WritingReplacesALongerFileAndEmptyIsAFile) {
    TempDir dir;
    ASSERT_TRUE(WriteScheduleFile(dir / "s.scx", Games({{0, 1}, {2, 3}, {1, 2}})));
    // Writing one game over three cuts the file to one 31-byte record.
    ASSERT_TRUE(WriteScheduleFile(dir / "s.scx", Games({{3, 0}})));
    EXPECT_EQ(ReadFileBytes(dir / "s.scx").size(), 31u);
    ASSERT_TRUE(WriteScheduleFile(dir / "s.scx", {}));
    EXPECT_TRUE(std::filesystem::exists(dir / "s.scx"));
    EXPECT_TRUE(ReadScheduleFile(dir / "s.scx").empty());
    // Empty both for an empty file and for a missing one.
    EXPECT_TRUE(ReadScheduleFile(dir / "missing.scx").empty());
}

TEST(ScheduleFile, GameDaysEndWhereATeamWouldPlayTwice) {
    struct Case {
        std::vector<core::ScheduleGameRec> games;
        std::vector<std::size_t> starts;
    };
    // In the second case (0, 2) repeats team 0 and starts a day at 1, then (1, 3) repeats team 3
    // and starts one at 3; an empty list has no days.
    const Case cases[] = {
        {Games({{0, 1}, {2, 3}, {1, 2}, {3, 0}}), {0, 2}},  // team 1 starts day 2
        {Games({{0, 1}, {0, 2}, {3, 4}, {1, 3}}), {0, 1, 3}},
        {{}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(GameDayStarts(c.games), c.starts);
    // An all-zero record is not a game.
    EXPECT_FALSE(IsGame(core::ScheduleGameRec{}));
    EXPECT_TRUE(IsGame(NewGameRecord(1, 0, 1)));
}

}  // namespace
}  // namespace tvk::schedule
