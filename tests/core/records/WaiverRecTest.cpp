// Layout of the waiver record and the claim flag of a league's fiftieth team.
#include <gtest/gtest.h>

#include <stdexcept>

#include "LeagueFileImage.h"
#include "core/records/WaiverRec.h"

namespace tvk::core {
namespace {

using testing::DecodeKeepingEveryByte;
using testing::LeagueFileImage;

// The 134-byte record holds a 22-character name, two bytes, an 8-byte double date at 24, two more
// bytes, then the 16-bit claim flags for teams 0 to 48 at bytes 34 to 131, and a spare flag at
// 132.
TEST(WaiverRec, FieldsSitAtTheirOffsets) {
    LeagueFileImage image(134);
    image.Text(0, "Alex Skater           ").U8(22, 17).U8(23, 4);
    image.F64(24, 45123.75).U8(32, 255).U8(33, 4);
    // Flags for teams 0 and 25 are set and those for 26 and 48 cleared, so both ends and the
    // middle of the array are checked.
    image.I16(34, kTrue16).I16(34 + 2 * 25, kTrue16).I16(34 + 2 * 26, 0).I16(130, 0);
    image.I16(132, kTrue16);
    WaiverRec rec = DecodeKeepingEveryByte<WaiverRec>(image);

    EXPECT_EQ(rec.Name, "Alex Skater           ");
    EXPECT_EQ(rec.Place, 17);
    EXPECT_EQ(rec.HoldingTeam, 4);
    EXPECT_EQ(rec.DatePlaced, 45123.75);
    EXPECT_EQ(rec.ClaimingTeam, 255);
    EXPECT_EQ(rec.OriginalTeam, 4);
    EXPECT_EQ(rec.ClaimAllowed[0], kTrue16);
    EXPECT_EQ(rec.ClaimAllowed[25], kTrue16);
    EXPECT_EQ(rec.ClaimAllowed[26], kFalse16);
    EXPECT_EQ(rec.ClaimAllowed[48], kFalse16);
    // Each flag must equal its two bytes at 34 + 2t read little-endian; for team 25 those are
    // bytes 84 and 85.
    for (std::size_t t = 0; t < WaiverRec::kClaimFlags; ++t)
        EXPECT_EQ(static_cast<std::uint16_t>(rec.ClaimAllowed[t]),
                  image.At(34 + 2 * t) | image.At(35 + 2 * t) << 8)
            << "team " << t;
    EXPECT_EQ(rec.SpareFlag, kTrue16);
}

// ClaimFlag(t) returns a reference: teams 0 to 48 map to ClaimAllowed[t], team 49 maps to
// SpareFlag, and a higher team throws std::out_of_range.
TEST(WaiverRec, TeamFortyNineClaimsThroughTheSpareFlag) {
    WaiverRec rec;
    rec.ClaimFlag(0) = kTrue16;
    rec.ClaimFlag(48) = kTrue16;
    rec.ClaimFlag(49) = kTrue16;
    EXPECT_EQ(rec.ClaimAllowed[0], kTrue16);
    EXPECT_EQ(rec.ClaimAllowed[48], kTrue16);
    EXPECT_EQ(rec.SpareFlag, kTrue16);
    rec.ClaimFlag(49) = kFalse16;  // a claim clears it like any other team's flag
    // Reading through a const reference exercises the const form of ClaimFlag.
    const WaiverRec& shown = rec;
    EXPECT_EQ(shown.ClaimFlag(49), kFalse16);
    // Clearing the flag through ClaimFlag(49) reaches the encoded record at byte 132, the low byte
    // of the spare flag.
    EXPECT_EQ(Encode(rec)[132], 0);
    EXPECT_THROW(rec.ClaimFlag(50), std::out_of_range);
}

}  // namespace
}  // namespace tvk::core
