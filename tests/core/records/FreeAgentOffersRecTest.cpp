// Layout of a team's free-agent offer record: place data, offering teams, amounts.
#include <gtest/gtest.h>

#include "LeagueFileImage.h"
#include "core/records/FreeAgentOffersRec.h"

namespace tvk::core {
namespace {

using testing::DecodeKeepingEveryByte;
using testing::LeagueFileImage;

// Reads four bytes at off as a little-endian signed integer. The top byte is widened to unsigned
// before the shift by 24, so a byte of 0x80 or more does not shift into an int's sign bit.
std::int32_t LeI32(const LeagueFileImage& image, std::size_t off) {
    return static_cast<std::int32_t>(image.At(off) | image.At(off + 1) << 8 |
                                     image.At(off + 2) << 16 |
                                     static_cast<std::uint32_t>(image.At(off + 3)) << 24);
}

TEST(FreeAgentOffersRec, FieldsSitAtTheirOffsets) {
    LeagueFileImage image(1350);
    // The 50 two-byte place values fill bytes 0 to 99. Entry 0 is set negative and entry 49 marks
    // the end of that block.
    image.I16(0, -3).I16(98, 4);
    // Offer 2 for the player at place 7: index 107.
    image.U8(100 + 107, 11).I32(350 + 4 * 107, 1'250'000);
    // This sets the last offer, index 249: its team byte is at 349 and its amount at 1346 to 1349.
    // Both arrays therefore end exactly where the 1350 bytes end.
    image.U8(349, 49).I32(1346, -1);
    const auto rec = DecodeKeepingEveryByte<FreeAgentOffersRec>(image);

    EXPECT_EQ(rec.PlaceData[0], -3);
    EXPECT_EQ(rec.PlaceData[49], 4);
    // Index 107 puts this offer's team byte at 100 + 107 = 207 and its amount at 350 + 4·107 =
    // 778.
    EXPECT_EQ(FreeAgentOffersRec::OfferIndex(2, 7), 107u);
    EXPECT_EQ(rec.OfferTeam[107], 11);
    EXPECT_EQ(rec.OfferAmount[107], 1'250'000);
    EXPECT_EQ(rec.OfferTeam[249], 49);
    EXPECT_EQ(rec.OfferAmount[249], -1);
    // Every place and every offer is compared with the raw image. This also covers the slots left
    // holding the fill pattern, so a shifted or swapped slot fails even where no value was set by
    // hand.
    for (std::size_t s = 0; s < FreeAgentOffersRec::kPlaces; ++s)
        EXPECT_EQ(static_cast<std::uint16_t>(rec.PlaceData[s]),
                  image.At(2 * s) | image.At(2 * s + 1) << 8)
            << "place " << s;
    for (std::size_t i = 0; i < FreeAgentOffersRec::kOffers; ++i) {
        EXPECT_EQ(rec.OfferTeam[i], image.At(100 + i)) << "offer " << i;
        EXPECT_EQ(rec.OfferAmount[i], LeI32(image, 350 + 4 * i)) << "offer " << i;
    }
}

}  // namespace
}  // namespace tvk::core
