// Layout of the draft-pick table: 256 six-byte entries, entry e at byte 6e.
#include <gtest/gtest.h>

#include "LeagueFileImage.h"
#include "core/records/PickTableRec.h"

namespace tvk::core {
namespace {

using testing::DecodeKeepingEveryByte;
using testing::LeagueFileImage;

TEST(PickTableRec, EntryEStartsAtSixTimesE) {
    LeagueFileImage image(1536);
    // An entry holds the years-ahead, round, original-team and holder bytes, then a two-byte valid
    // flag. Entry 1 starts at 6.
    image.U8(6, 0).U8(7, 8).U8(8, 12).U8(9, 3).I16(10, kTrue16);          // entry 1
    // Entry 255 starts at 6·255 = 1530, the last six of the 1536 bytes.
    image.U8(1530, 5).U8(1531, 2).U8(1532, 49).U8(1533, 0).I16(1534, 7);  // entry 255
    PickTableRec table = DecodeKeepingEveryByte<PickTableRec>(image);

    const PickRec& first = table.Picks[1];
    EXPECT_EQ(first.YearsAhead, 0);
    EXPECT_EQ(first.Round, 8);
    EXPECT_EQ(first.OriginalTeam, 12);
    EXPECT_EQ(first.Holder, 3);
    EXPECT_EQ(first.Valid, kTrue16);
    EXPECT_EQ(table.Picks[255].YearsAhead, 5);
    EXPECT_EQ(table.Picks[255].OriginalTeam, 49);
    EXPECT_EQ(table.Picks[255].Valid, 7);  // a non-zero value other than -1 is kept as it is
    // The loop walks all 256 entries, including those left holding the fill pattern, checking each
    // field against the byte at 6e plus its offset.
    for (std::size_t e = 0; e < PickTableRec::kEntries; ++e) {
        const PickRec& p = table.Picks[e];
        const std::size_t at = 6 * e;
        EXPECT_EQ(p.YearsAhead, image.At(at)) << "entry " << e;
        EXPECT_EQ(p.Round, image.At(at + 1)) << "entry " << e;
        EXPECT_EQ(p.OriginalTeam, image.At(at + 2)) << "entry " << e;
        EXPECT_EQ(p.Holder, image.At(at + 3)) << "entry " << e;
        EXPECT_EQ(static_cast<std::uint16_t>(p.Valid), image.At(at + 4) | image.At(at + 5) << 8)
            << "entry " << e;
    }
}

TEST(PickTableRec, ATableBuiltFromNothingIsAllZero) {
    // A default table encodes as 256·6 = 1536 zero bytes, so a valid flag that is never set stays
    // zero.
    EXPECT_EQ(Encode(PickTableRec{}), std::vector<std::uint8_t>(1536, 0));
}

}  // namespace
}  // namespace tvk::core
