// Layout of the injury-type record.
#include <gtest/gtest.h>

#include "LeagueFileImage.h"
#include "core/records/InjuryTypeRec.h"

namespace tvk::core {
namespace {

using testing::DecodeKeepingEveryByte;
using testing::LeagueFileImage;

TEST(InjuryTypeRec, FieldsSitAtTheirOffsets) {
    LeagueFileImage image(31);
    // The 30-byte name fills bytes 0 to 29. The class byte at 30 completes the 31-byte record.
    image.Text(0, "broken wrist                  ").U8(30, 3);
    const auto rec = DecodeKeepingEveryByte<InjuryTypeRec>(image);
    EXPECT_EQ(rec.Name, "broken wrist                  ");
    EXPECT_EQ(rec.Class, 3);
}

}  // namespace
}  // namespace tvk::core
