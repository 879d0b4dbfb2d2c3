// Layout of the draft-list record.
#include <gtest/gtest.h>

#include "LeagueFileImage.h"
#include "core/DraftListRec.h"

namespace tvk::core {
namespace {

using testing::DecodeKeepingEveryByte;
using testing::LeagueFileImage;

TEST(DraftListRec, FieldsSitAtTheirOffsets) {
    // The 47 bytes hold the name at 0 (22 bytes), Drafted at 22 (2), DraftedBy at 24 and FromTeam
    // at 34 (10 each), Round at 44 (1) and OverallPick at 45 (2), so 45 + 2 = 47 ends the record.
    LeagueFileImage image(47);
    image.Text(0, "Jo Prospect           ").I16(22, kTrue16);
    image.Text(24, "Lynx      ").Text(34, "Otters    ").U8(44, 1).I16(45, 13);
    const auto rec = DecodeKeepingEveryByte<DraftListRec>(image);
    EXPECT_EQ(rec.Name, "Jo Prospect           ");
    EXPECT_EQ(rec.Drafted, kTrue16);
    EXPECT_EQ(rec.DraftedBy, "Lynx      ");
    EXPECT_EQ(rec.FromTeam, "Otters    ");
    EXPECT_EQ(rec.Round, 1);
    EXPECT_EQ(rec.OverallPick, 13);
}

TEST(DraftListRec, AFreshRecordHasItsNameAndZerosElsewhere) {
    DraftListRec rec;
    rec.Name = "A Name Much Longer Than The Field";
    std::vector<std::uint8_t> expected(47, 0);
    // The name keeps only its first 22 characters, the width of the field, and the bytes after it
    // stay zero rather than blanks.
    const std::string name = "A Name Much Longer Tha";
    std::copy(name.begin(), name.end(), expected.begin());
    EXPECT_EQ(Encode(rec), expected);
}

}  // namespace
}  // namespace tvk::core
