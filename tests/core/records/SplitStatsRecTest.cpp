// Layout of the split-statistics record: the team, then a whole roster player.
#include <gtest/gtest.h>

#include <functional>

#include "LeagueFileImage.h"
#include "core/records/SplitStatsRec.h"

namespace tvk::core {
namespace {

using testing::DecodeKeepingEveryByte;
using testing::LeagueFileImage;

// The statistics that a trade splits, at their offsets in the 87-byte record.
TEST(SplitStatsRec, SplitStatisticsSitAtTheirOffsets) {
    // The team is byte 0 and the player's 22-character name starts at byte 1, so the player's
    // fields follow the team byte within the 87-byte record.
    LeagueFileImage image(87);
    image.U8(0, 6).Text(1, "Lee Traded            ");
    SplitStatsRec rec = DecodeKeepingEveryByte<SplitStatsRec>(image);
    EXPECT_EQ(rec.Team, 6);
    EXPECT_EQ(rec.Player.Name, "Lee Traded            ");

    // Each case gives a field's name, its offset in the whole split record, its width in bytes and
    // a getter that widens the value to long, so one-byte and two-byte fields compare the same
    // way.
    struct Case {
        const char* field;
        std::size_t off;
        int width;
        std::function<long(const PlayerRec&)> value;
    };
    const Case cases[] = {
        {"GP", 53, 1, [](const PlayerRec& p) { return long{p.GP}; }},
        {"Goals", 54, 1, [](const PlayerRec& p) { return long{p.Goals}; }},
        {"Assists", 55, 1, [](const PlayerRec& p) { return long{p.Assists}; }},
        {"PlusMinus", 56, 2, [](const PlayerRec& p) { return long{p.PlusMinus}; }},
        {"PIM", 58, 2, [](const PlayerRec& p) { return long{p.PIM}; }},
        {"Shots", 60, 2, [](const PlayerRec& p) { return long{p.Shots}; }},
        {"PPGoals", 62, 1, [](const PlayerRec& p) { return long{p.PPGoals}; }},
        {"SHGoals", 63, 1, [](const PlayerRec& p) { return long{p.SHGoals}; }},
        {"GameWinningGoals", 64, 1, [](const PlayerRec& p) { return long{p.GameWinningGoals}; }},
        {"GameTyingGoals", 65, 1, [](const PlayerRec& p) { return long{p.GameTyingGoals}; }},
        {"HatTricks", 81, 1, [](const PlayerRec& p) { return long{p.HatTricks}; }},
        {"Hits", 85, 2, [](const PlayerRec& p) { return long{p.Hits}; }},
    };
    // Each field is tested in a fresh image that holds only its own value, so a getter that reads
    // the wrong offset sees zero there and the failure names the field.
    for (const Case& c : cases) {
        LeagueFileImage one(87);
        // One-byte fields get 201, which as a signed byte would read as -55, so the check shows
        // they are read unsigned; two-byte fields get -1234, which shows they are read signed.
        if (c.width == 1)
            one.U8(c.off, 201);
        else
            one.I16(c.off, -1234);
        const SplitStatsRec split = DecodeKeepingEveryByte<SplitStatsRec>(one);
        EXPECT_EQ(c.value(split.Player), c.width == 1 ? 201 : -1234) << c.field;
    }
}

}  // namespace
}  // namespace tvk::core
