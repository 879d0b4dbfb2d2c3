// Layout of the coach record.
#include <gtest/gtest.h>

#include "LeagueFileImage.h"
#include "core/records/CoachRec.h"

namespace tvk::core {
namespace {

using testing::DecodeKeepingEveryByte;
using testing::LeagueFileImage;

TEST(CoachRec, FieldsSitAtTheirOffsets) {
    LeagueFileImage image(31);
    // The 22-character name fills bytes 0 to 21, and the four one-byte ratings follow it at 22,
    // 23, 24 and 25.
    image.Text(0, "Sam Whistle           ").U8(22, 60).U8(23, 70).U8(24, 55).U8(25, 99);
    // The salary is a four-byte little-endian integer at 26 to 29. The team byte at 30 is the last
    // of the 31 bytes.
    image.I32(26, 500'000).U8(30, 255);
    const auto rec = DecodeKeepingEveryByte<CoachRec>(image);
    EXPECT_EQ(rec.Name, "Sam Whistle           ");
    EXPECT_EQ(rec.Offensive, 60);
    EXPECT_EQ(rec.Defensive, 70);
    EXPECT_EQ(rec.Experience, 55);
    EXPECT_EQ(rec.Leadership, 99);
    EXPECT_EQ(rec.Salary, 500'000);  // a salary of $250,000, stored doubled
    EXPECT_EQ(rec.Team, 255);
}

TEST(CoachRec, AnEmptyRecordIsThirtyOneZeroBytes) {
    // A default record has never had its name assigned, so the name encodes as zero bytes rather
    // than blanks, and the whole record is zeros.
    EXPECT_EQ(Encode(CoachRec{}), std::vector<std::uint8_t>(31, 0));
}

}  // namespace
}  // namespace tvk::core
