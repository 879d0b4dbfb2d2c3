// Layouts of the two old schedule record forms and the choice of form by file size.
#include <gtest/gtest.h>

#include "LeagueFileImage.h"
#include "core/records/LegacyScheduleRec.h"

namespace tvk::core {
namespace {

using testing::DecodeKeepingEveryByte;
using testing::LeagueFileImage;

TEST(LegacyScheduleRec, SixByteFormHoldsTeamsScoresAndPlayedFlag) {
    LeagueFileImage image(6);
    // In the six-byte form, the home team, home score, away team and away score are single bytes
    // at 0 to 3, followed by a two-byte played flag at 4.
    image.U8(0, 3).U8(1, 4).U8(2, 9).U8(3, 4).I16(4, kTrue16);
    const auto rec = DecodeKeepingEveryByte<LegacyScheduleRec<6>>(image);
    EXPECT_EQ(rec.HomeTeam, 3);
    EXPECT_EQ(rec.HomeScore, 4);
    EXPECT_EQ(rec.AwayTeam, 9);
    EXPECT_EQ(rec.AwayScore, 4);
    EXPECT_EQ(rec.Played, kTrue16);
    // Fields that the six-byte form does not store decode as zero.
    EXPECT_EQ(rec.GameNumber, 0);
    EXPECT_EQ(rec.Day, 0);
    EXPECT_EQ(rec.OvertimeCode, 0);
}

TEST(LegacyScheduleRec, ThirteenByteFormHoldsGameNumberDaysAndOvertime) {
    LeagueFileImage image(13);
    // The thirteen-byte form adds a two-byte game number at 4, which moves the played flag to 6.
    image.U8(0, 1).U8(1, 2).U8(2, 3).U8(3, 5).I16(4, 7).I16(6, kTrue16);
    // The spare day is at 8, the day at 10, and the overtime byte at 12.
    image.I16(8, 41).I16(10, 42).U8(12, 2);
    const auto rec = DecodeKeepingEveryByte<LegacyScheduleRec<13>>(image);
    EXPECT_EQ(rec.HomeTeam, 1);
    EXPECT_EQ(rec.HomeScore, 2);
    EXPECT_EQ(rec.AwayTeam, 3);
    EXPECT_EQ(rec.AwayScore, 5);
    EXPECT_EQ(rec.GameNumber, 7);
    EXPECT_EQ(rec.Played, kTrue16);
    EXPECT_EQ(rec.SpareDay, 41);
    EXPECT_EQ(rec.Day, 42);
    EXPECT_EQ(rec.OvertimeCode, 2);
}

TEST(LegacyScheduleRec, FormFollowsFileSizeAndGameCount) {
    struct Case {
        std::uintmax_t size;
        std::int16_t totalGames;
        std::optional<LegacyScheduleForm> form;
    };
    // A form is chosen when the size equals the game count times that form's record length: 336·6
    // = 2016 and 336·13 = 4368. A size of 4642 matches neither, so it gives nullopt. A size of 0
    // with 0 games matches both forms and gives the six-byte form. A negative count gives nullopt.
    // The largest count checks 13·32767 = 425971.
    const Case cases[] = {
        {2016, 336, LegacyScheduleForm::SixByte},
        {4368, 336, LegacyScheduleForm::ThirteenByte},
        {4642, 336, std::nullopt},
        {4642, 0, std::nullopt},
        {0, 0, LegacyScheduleForm::SixByte},
        {6 * 32767u, 32767, LegacyScheduleForm::SixByte},  // no overflow at the largest count
        {13 * 32767u, 32767, LegacyScheduleForm::ThirteenByte},
        {0, -1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LegacyScheduleFormOf(c.size, c.totalGames), c.form)
            << c.size << " bytes, " << c.totalGames << " games";
}

}  // namespace
}  // namespace tvk::core
