// Layout of the schedule file's game record.
#include <gtest/gtest.h>

#include "LeagueFileImage.h"
#include "core/records/RecordFile.h"
#include "core/records/ScheduleGameRec.h"
#include "support/TempDir.h"

namespace tvk::core {
namespace {

using testing::DecodeKeepingEveryByte;
using testing::LeagueFileImage;

// Every field gets a distinct value, so a field read from the wrong offset would show another
// field's number instead of its own.
TEST(ScheduleGameRec, FieldsSitAtTheirOffsets) {
    LeagueFileImage image(31);
    // Bytes 0 to 3 are single-byte teams and scores, bytes 4 to 11 hold four 16-bit fields and
    // byte 12 one byte, which leaves bytes 13 to 30 as the reserved tail of the 31-byte record.
    image.U8(0, 12).U8(1, 3).U8(2, 40).U8(3, 2).I16(4, kTrue16);
    image.I16(6, 1234).I16(8, -2).I16(10, 97).U8(12, 103);
    ScheduleGameRec rec = DecodeKeepingEveryByte<ScheduleGameRec>(image);

    EXPECT_EQ(rec.HomeTeam, 12);
    EXPECT_EQ(rec.HomeScore, 3);
    EXPECT_EQ(rec.AwayTeam, 40);
    EXPECT_EQ(rec.AwayScore, 2);
    EXPECT_EQ(rec.Played, kTrue16);
    EXPECT_EQ(rec.GameNumber, 1234);
    EXPECT_EQ(rec.SpareDay, -2);
    EXPECT_EQ(rec.Day, 97);
    EXPECT_EQ(rec.OvertimeCode, 103);  // a shoot-out of three rounds
    // The reserved bytes must come back exactly as the image holds them from byte 13 on, so
    // decoding keeps the bytes it does not interpret.
    for (std::size_t i = 0; i < rec.Reserved13.size(); ++i)
        EXPECT_EQ(rec.Reserved13[i], image.At(13 + i)) << "byte " << 13 + i;
}

TEST(ScheduleGameRec, GameFiveOfANewScheduleLiesAtBytes124To154) {
    tvk::testing::TempDir dir;
    // Records are numbered from 1, so game n starts at (n - 1) * 31; game 5 starts at 4 * 31 = 124
    // and ends at 154, and five games make 155 bytes.
    RecordFile file(dir / "swp.scx", ScheduleGameRec::kLength);
    for (std::int16_t n = 1; n <= 5; ++n) {
        ScheduleGameRec game;
        game.HomeTeam = static_cast<std::uint8_t>(n);
        game.AwayTeam = static_cast<std::uint8_t>(n + 10);
        game.GameNumber = n;
        ASSERT_TRUE(file.Write(n, game));
    }
    const std::string bytes = tvk::testing::ReadFileBytes(dir / "swp.scx");
    ASSERT_EQ(bytes.size(), 155u);
    // Unset fields stay zero, so game 5 is all zero bytes except home team 5 at byte 0, away team
    // 15 at byte 2, and game number 5 in byte 6 with byte 7 zero.
    std::string expected(31, '\0');
    expected[0] = 5;
    expected[2] = 15;
    expected[6] = 5;
    EXPECT_EQ(bytes.substr(124), expected);
}

}  // namespace
}  // namespace tvk::core
