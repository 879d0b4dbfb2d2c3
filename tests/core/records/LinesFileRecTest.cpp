// Layout of the lines file record: password, line block, statuses and protection flags.
#include <gtest/gtest.h>

#include "LeagueFileImage.h"
#include "core/records/LinesFileRec.h"

namespace tvk::core {
namespace {

using testing::DecodeKeepingEveryByte;
using testing::LeagueFileImage;

TEST(LinesFileRec, FieldsSitAtTheirOffsets) {
    LeagueFileImage image(226);
    // The team index is the byte at 0, and the ten-byte password sits at 1 to 10.
    image.U8(0, 7).Text(1, "Secret    ");
    // The line block holds 13 units of 5 slots at 11 to 75. It is stored slot-major: unit u slot s
    // is at 11 + u + 13s.
    image.U8(11, 14);               // unit 0 slot 0: the first centre
    image.U8(11 + 12 + 13 * 0, 1);  // unit 12 slot 0: the starting goalie
    image.U8(11 + 12 + 13 * 2, 9);  // unit 12 slot 2: the first shoot-out shooter
    // Unit 6 slot 4 is at 11 + 6 + 52 = 69.
    image.U8(11 + 6 + 13 * 4, 255);
    // The 50 status bytes fill 76 to 125. The first and last are set to mark both ends.
    image.U8(76, 200).U8(125, 0);
    // The 50 two-byte protection flags fill 126 to 225, so the last one starts at 224.
    image.I16(126, kTrue16).I16(224, 0);
    LinesFileRec rec = DecodeKeepingEveryByte<LinesFileRec>(image);

    EXPECT_EQ(rec.TeamIndex, 7);
    EXPECT_EQ(rec.Password, "Secret    ");
    EXPECT_EQ(rec.Lines[0][0], 14);
    EXPECT_EQ(rec.Lines[12][0], 1);
    EXPECT_EQ(rec.Lines[12][2], 9);
    EXPECT_EQ(rec.Lines[6][4], 255);
    // Every unit and slot is checked against the image, including those left holding the fill
    // pattern, so a transposed index fails.
    for (std::size_t u = 0; u < LinesFileRec::kUnits; ++u)
        for (std::size_t s = 0; s < LinesFileRec::kSlots; ++s)
            EXPECT_EQ(rec.Lines[u][s], image.At(11 + u + 13 * s)) << "unit " << u << " slot " << s;
    EXPECT_EQ(rec.Status[0], 200);
    EXPECT_EQ(rec.Status[49], 0);
    for (std::size_t p = 0; p < LinesFileRec::kPlaces; ++p) {
        EXPECT_EQ(rec.Status[p], image.At(76 + p)) << "place " << p;
        EXPECT_EQ(static_cast<std::uint16_t>(rec.Protected[p]),
                  image.At(126 + 2 * p) | image.At(127 + 2 * p) << 8)
            << "place " << p;
    }
    EXPECT_EQ(rec.Protected[0], kTrue16);
    EXPECT_EQ(rec.Protected[49], kFalse16);
}

TEST(LinesFileRec, PasswordIsBlankPaddedOrCutToTen) {
    struct Case {
        std::string typed, stored;
    };
    // A typed password is blank-padded to ten when shorter and cut to ten when longer. An assigned
    // empty string gives ten blanks, whereas text never assigned encodes as zeros.
    for (const Case& c : {Case{"", "          "}, Case{"abc", "abc       "},
                          Case{"TenLetters", "TenLetters"}, Case{"MuchTooLongOne", "MuchTooLon"}}) {
        LinesFileRec rec;
        rec.Password = c.typed;
        const auto bytes = Encode(rec);
        EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 11), c.stored) << c.typed;
    }
}

}  // namespace
}  // namespace tvk::core
