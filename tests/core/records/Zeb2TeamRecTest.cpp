// Layout of a ZEB2 team record: names, jerseys, positions and ratings of 25 player slots.
#include <gtest/gtest.h>

#include "LeagueFileImage.h"
#include "core/records/Zeb2TeamRec.h"

namespace tvk::core {
namespace {

using testing::DecodeKeepingEveryByte;
using testing::LeagueFileImage;

// The 934-byte record holds a 10-byte name, two reserved bytes, a 22-byte coach name, 25 player
// names of 22 bytes from 34, 25 jerseys from 584, 25 positions from 609, and 12 rating bytes per
// slot from 634 to 933.
TEST(Zeb2TeamRec, FieldsSitAtTheirOffsets) {
    LeagueFileImage image(934);
    image.Text(0, std::string("Lynx\0\0\0\0\0\0", 10)).Text(12, "Pat Bench             ");
    // The last slot's name is written with only five bytes, so its remaining 17 bytes stay zero.
    image.Text(34, "First Slot            ").Text(34 + 22 * 24, std::string("Last\0", 5));
    // Byte 608 is the jersey of slot 24 and byte 633 is the position of slot 24.
    image.U8(584, 91).U8(608, 7).U8(609, 16 + 0).U8(633, 4);
    image.U8(634, 25).U8(634 + 10, 3).U8(634 + 11, 255);  // slot 0: Intensity, Scoring, unused
    image.U8(634 + 1 + 12 * 24, 255);                     // slot 24: Speed without a value
    Zeb2TeamRec rec = DecodeKeepingEveryByte<Zeb2TeamRec>(image);

    EXPECT_EQ(rec.Name, std::string("Lynx\0\0\0\0\0\0", 10));  // kept as stored
    EXPECT_EQ(rec.Reserved10[0], image.At(10));
    EXPECT_EQ(rec.Reserved10[1], image.At(11));
    EXPECT_EQ(rec.CoachName, "Pat Bench             ");
    EXPECT_EQ(rec.PlayerName[0], "First Slot            ");
    EXPECT_EQ(rec.PlayerName[24].substr(0, 5), std::string("Last\0", 5));
    for (std::size_t i = 0; i < Zeb2TeamRec::kSlots; ++i) {
        EXPECT_EQ(rec.PlayerName[i], image.TextAt(34 + 22 * i, 22)) << "slot " << i;
        EXPECT_EQ(rec.Jersey[i], image.At(584 + i)) << "slot " << i;
        EXPECT_EQ(rec.Position[i], image.At(609 + i)) << "slot " << i;
        // Ratings are stored slot by slot, 12 bytes per slot, but the record indexes them rating
        // first, so Ratings[k][i] comes from byte 634 + k + 12 * i; rating 1 of slot 24 sits at
        // 634 + 1 + 288 = 923.
        for (std::size_t k = 0; k < Zeb2TeamRec::kRatings; ++k)
            EXPECT_EQ(rec.Ratings[k][i], image.At(634 + k + 12 * i)) << "slot " << i << " k " << k;
    }
    EXPECT_EQ(rec.Jersey[0], 91);
    EXPECT_EQ(rec.Jersey[24], 7);
    EXPECT_EQ(rec.Position[0], 16);
    EXPECT_EQ(rec.Position[24], 4);
    EXPECT_EQ(rec.Ratings[0][0], 25);
    EXPECT_EQ(rec.Ratings[10][0], 3);
    EXPECT_EQ(rec.Ratings[11][0], 255);
    EXPECT_EQ(rec.Ratings[1][24], 255);
}

// A value-initialised record encodes to 934 zero bytes, so no field has a nonzero default.
TEST(Zeb2TeamRec, ARecordBuiltFromNothingIsAllZero) {
    EXPECT_EQ(Encode(Zeb2TeamRec{}), std::vector<std::uint8_t>(934, 0));
}

}  // namespace
}  // namespace tvk::core
