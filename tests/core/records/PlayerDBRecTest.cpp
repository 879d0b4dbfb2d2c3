// Layout of the player database record: the league mark, then a whole roster player.
#include <gtest/gtest.h>

#include "LeagueFileImage.h"
#include "core/records/PlayerDBRec.h"

namespace tvk::core {
namespace {

using testing::DecodeKeepingEveryByte;
using testing::LeagueFileImage;

TEST(PlayerDBRec, ThePlayerFollowsTheLeagueMark) {
    LeagueFileImage image(88);
    image.I16(0, kTrue16).Text(2, "Kim Forward           ").U8(24, 2);
    image.I32(48, 1'500'000).Text(78, "SWE").I16(86, -300);
    const auto rec = DecodeKeepingEveryByte<PlayerDBRec>(image);
    EXPECT_EQ(rec.InLeague, kTrue16);
    EXPECT_EQ(rec.Player.Name, "Kim Forward           ");
    EXPECT_EQ(rec.Player.Position, 2);
    EXPECT_EQ(rec.Player.Salary, 1'500'000);
    EXPECT_EQ(rec.Player.Birthplace, "SWE");
    EXPECT_EQ(rec.Player.Hits, -300);
    // The embedded player is byte for byte the 86-byte roster record.
    const std::vector<std::uint8_t> tail(image.Bytes().begin() + 2, image.Bytes().end());
    EXPECT_EQ(Encode(rec.Player), tail);
}

}  // namespace
}  // namespace tvk::core
