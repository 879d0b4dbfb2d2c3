// Byte layouts of the league, team, farm, player, prospect and playoff records.
#include <gtest/gtest.h>

#include <vector>

#include "ByteImage.h"
#include "core/records/FarmRec.h"
#include "core/records/LeagueRec.h"
#include "core/records/PlayerRec.h"
#include "core/records/PlayoffRec.h"
#include "core/records/ProspectRec.h"
#include "core/records/TeamRec.h"

namespace tvk::core {
namespace {

using tvk::testing::NumberField;
using tvk::testing::PatternImage;
using tvk::testing::Raw;
using tvk::testing::RawAt;
using tvk::testing::TextAt;
using tvk::testing::TextField;

// Builds a NumberField from the stringized member path (used in failure messages), its offset, its
// width and a getter that passes the member to Raw. Because the field is pasted into r.field, a
// path such as Coach.Salary or Reserved134[0] works.
#define NUM(Rec, field, off, width)                                   \
    NumberField<Rec> {                                                \
#field, off, width, [](const Rec& r) { return Raw(r.field); } \
    }
// Builds a TextField in the same way, with a getter that returns a reference to the record's
// string member.
#define TEXT(Rec, field, off, n)                                                   \
    TextField<Rec> {                                                               \
#field, off, n, [](const Rec& r) -> const std::string& { return r.field; } \
    }

// Decodes a patterned image, checks each listed field against the bytes at its offset, and
// checks that encoding the record gives back the image byte for byte (reserved bytes included).
template <class Rec>
Rec CheckLayout(const std::vector<NumberField<Rec>>& numbers,
                const std::vector<TextField<Rec>>& texts, std::uint32_t seed = 12345) {
    // The image is made from the given seed. The record is decoded from it once and then checked
    // field by field.
    const auto image = PatternImage(Rec::kLength, seed);
    const Rec rec = Decode<Rec>(image);
    // Each numeric field must equal RawAt over its width at its offset, so a wrong offset, width
    // or byte order fails and names the field.
    for (const auto& f : numbers)
        EXPECT_EQ(f.get(rec), RawAt(image, f.offset, f.width)) << f.name << " at " << f.offset;
    for (const auto& f : texts)
        EXPECT_EQ(f.get(rec), TextAt(image, f.offset, f.length)) << f.name << " at " << f.offset;
    // The round trip also covers bytes not listed in either table, such as reserved stretches and
    // arrays checked separately.
    EXPECT_EQ(Encode(rec), image);
    // The decoded record is returned so callers can check arrays and nested blocks that a single
    // NUM or TEXT entry cannot describe.
    return rec;
}

TEST(RecordLayout, PlayerRecFields) {
    using R = PlayerRec;
    // The 22-byte name sits at 0. Numeric fields run in order from 22 to 75. The three-byte
    // birthplace is at 76 to 78. InjuryType through Hits fill 79 to 85.
    CheckLayout<R>({NUM(R, Position, 22, 1),
                    NUM(R, Number, 23, 1),
                    NUM(R, Rookie, 24, 2),
                    NUM(R, Hand, 26, 1),
                    NUM(R, Height, 27, 1),
                    NUM(R, Weight, 28, 1),
                    NUM(R, Age, 29, 1),
                    NUM(R, Status, 30, 1),
                    NUM(R, Condition, 31, 1),
                    NUM(R, Intensity, 32, 1),
                    NUM(R, Speed, 33, 1),
                    NUM(R, Strength, 34, 1),
                    NUM(R, Endurance, 35, 1),
                    NUM(R, Durability, 36, 1),
                    NUM(R, Discipline, 37, 1),
                    NUM(R, Skating, 38, 1),
                    NUM(R, Passing, 39, 1),
                    NUM(R, PuckControl, 40, 1),
                    NUM(R, Defence, 41, 1),
                    NUM(R, Scoring, 42, 1),
                    NUM(R, Experience, 43, 1),
                    NUM(R, Leadership, 44, 1),
                    NUM(R, SpareRating, 45, 1),
                    NUM(R, Salary, 46, 4),
                    NUM(R, Contract, 50, 1),
                    NUM(R, Suspension, 51, 1),
                    NUM(R, GP, 52, 1),
                    NUM(R, Goals, 53, 1),
                    NUM(R, Assists, 54, 1),
                    NUM(R, PlusMinus, 55, 2),
                    NUM(R, PIM, 57, 2),
                    NUM(R, Shots, 59, 2),
                    NUM(R, PPGoals, 61, 1),
                    NUM(R, SHGoals, 62, 1),
                    NUM(R, GameWinningGoals, 63, 1),
                    NUM(R, GameTyingGoals, 64, 1),
                    NUM(R, GoalStreak, 65, 1),
                    NUM(R, PointStreak, 66, 1),
                    NUM(R, Protected, 67, 2),
                    NUM(R, Traded, 69, 2),
                    NUM(R, FarmGoals, 71, 1),
                    NUM(R, FarmAssists, 72, 1),
                    NUM(R, StarPoints, 73, 2),
                    NUM(R, ReleasePending, 75, 1),
                    NUM(R, InjuryType, 79, 1),
                    NUM(R, HatTricks, 80, 1),
                    NUM(R, FarmGP, 81, 1),
                    NUM(R, FarmPIM, 82, 2),
                    NUM(R, Hits, 84, 2)},
                   {TEXT(R, Name, 0, 22), TEXT(R, Birthplace, 76, 3)});
}

TEST(RecordLayout, TeamRecFieldsAndCoach) {
    using R = TeamRec;
    // The embedded coach sits at 103: a 22-byte name ending at 124, a four-byte salary at 125 and
    // a style byte at 129. ForwardsLost at 35 lies between Owner (10 to 34) and IMID (36 to 47).
    // Reserved148[7] at 155 is the last byte of the reserved run 148 to 155.
    const R team =
        CheckLayout<R>({NUM(R, ForwardsLost, 35, 1),    NUM(R, Seats, 94, 2),
                        NUM(R, TicketPrice, 96, 1),     NUM(R, Conference, 97, 1),
                        NUM(R, Division, 98, 1),        NUM(R, Cash, 99, 4),
                        NUM(R, Coach.Salary, 125, 4),   NUM(R, Coach.Style, 129, 1),
                        NUM(R, GoaliesLost, 130, 1),    NUM(R, DefenceLost, 131, 1),
                        NUM(R, Wins, 132, 1),           NUM(R, OTWins, 133, 1),
                        NUM(R, Reserved134[0], 134, 1), NUM(R, Losses, 135, 1),
                        NUM(R, OTLosses, 136, 1),       NUM(R, Reserved137[0], 137, 1),
                        NUM(R, Ties, 138, 1),           NUM(R, SOLosses, 139, 1),
                        NUM(R, Reserved140[0], 140, 1), NUM(R, GoalsAgainst, 141, 2),
                        NUM(R, GoalsFor, 143, 2),       NUM(R, Streak, 145, 1),
                        NUM(R, Eliminated, 146, 1),     NUM(R, DraftPosition, 147, 1),
                        NUM(R, Reserved148[7], 155, 1), NUM(R, PPOpportunities, 156, 2),
                        NUM(R, PPGoals, 158, 1),        NUM(R, TimesShorthanded, 159, 2),
                        NUM(R, PPGoalsAgainst, 161, 1), NUM(R, ShotsFor, 162, 4),
                        NUM(R, ShotsAgainst, 166, 4),   NUM(R, PIM, 170, 4),
                        NUM(R, AvgAttendance, 239, 2),  NUM(R, HomeGames, 241, 1),
                        NUM(R, AvgGate, 242, 4),        NUM(R, Reserved246[0], 246, 1),
                        NUM(R, ClaimPending, 247, 2),   NUM(R, CoachRecord, 249, 1),
                        NUM(R, Priority, 250, 1),       NUM(R, ExpansionTeam, 251, 1),
                        NUM(R, LinesValid, 252, 2)},
                       {TEXT(R, Name, 0, 10), TEXT(R, Owner, 10, 25), TEXT(R, IMID, 36, 12),
                        TEXT(R, Password, 48, 10), TEXT(R, Abbrev, 61, 3), TEXT(R, Arena, 64, 30),
                        TEXT(R, Coach.Name, 103, 22)});

    // The line block is stored slot-major: unit u slot p at 174 + u + 13p.
    const auto image = PatternImage(R::kLength);
    // The block of 13 units by 5 slots spans 174 to 238 and ends just before AvgAttendance at 239.
    for (std::size_t u = 0; u < 13; ++u)
        for (std::size_t p = 0; p < 5; ++p)
            EXPECT_EQ(team.Lines[u][p], image[174 + u + 13 * p]) << "unit " << u << " slot " << p;
    // 174 + 12 + 13·2 = 212.
    EXPECT_EQ(team.Lines[12][2], image[212]);  // the first shoot-out shooter
    // Reserved58 covers 58 to 60, between Password (48 to 57) and Abbrev (61 to 63), so its index
    // 2 is byte 60.
    EXPECT_EQ(team.Reserved58[2], image[60]);
}

TEST(RecordLayout, LeagueRecFieldsConferencesAndDivisions) {
    using R = LeagueRec;
    // Conference 0's name is at 26 and its division count at 38. Conference 1 starts 97 bytes
    // later, with its name at 123 and its count at 135. Each conference is a 12-byte name, a count
    // byte and four 21-byte divisions, 97 bytes in all, so the two end at 219, just before
    // ScheduleMade at 220. OutputPages spans 238 to 269.
    const R league = CheckLayout<R>(
        {NUM(R, NumTeams, 25, 1),
         NUM(R, Conferences[0].NumDivs, 38, 1),
         NUM(R, Conferences[1].NumDivs, 135, 1),
         NUM(R, ScheduleMade, 220, 2),
         NUM(R, SeasonOver, 222, 2),
         NUM(R, PlayoffFormat, 224, 1),
         NUM(R, TradeDeadline, 225, 1),
         NUM(R, SpareSeasonFlag, 226, 2),
         NUM(R, InjuriesOn, 228, 2),
         NUM(R, Reserved230[0], 230, 1),
         NUM(R, WaiversOn, 231, 2),
         NUM(R, ExpansionDraftStarted, 233, 1),
         NUM(R, SpareOption, 234, 2),
         NUM(R, UnrestrictedAge, 236, 1),
         NUM(R, Reserved237[0], 237, 1),
         NUM(R, OutputPages[0], 238, 1),
         NUM(R, OutputPages[16], 254, 1),
         NUM(R, OutputPages[31], 269, 1),
         NUM(R, AutoOutput, 270, 2),
         NUM(R, GamesPlayed, 272, 2),
         NUM(R, TotalGames, 274, 2),
         NUM(R, CurrentYear, 391, 2),
         NUM(R, DraftRounds, 393, 1),
         NUM(R, WaiverMinGP, 394, 1),
         NUM(R, WaiverAgeExempt, 395, 1),
         NUM(R, TwoWayGP, 396, 1),
         NUM(R, YearPending, 397, 2),
         NUM(R, Reserved399[0], 399, 1),
         NUM(R, PlayoffTeams, 400, 1),
         NUM(R, SeedDivisionLeaders, 401, 2),
         NUM(R, CoachAffectsPlay, 403, 2),
         NUM(R, MoneyOn, 405, 2),
         NUM(R, SuspensionsOn, 407, 2),
         NUM(R, StreakSlumpOn, 409, 2),
         NUM(R, FarmLeagueOn, 411, 2),
         NUM(R, ExperienceOn, 413, 2),
         NUM(R, Reserved415[1], 416, 1),
         NUM(R, ExpansionPending, 417, 2),
         NUM(R, InPlayoffs, 419, 2),
         NUM(R, SeasonComplete, 421, 2),
         NUM(R, EntryDraftInProgress, 423, 2),
         NUM(R, DraftRound, 425, 1),
         NUM(R, PickInRound, 426, 1),
         NUM(R, UseLottery, 427, 2),
         NUM(R, FarmStreakSlumpOn, 429, 1),
         NUM(R, PointSystem, 430, 1),
         NUM(R, ShootoutOn, 431, 1),
         NUM(R, InjuryLevel, 432, 1),
         NUM(R, ShotsLevel, 433, 1),
         NUM(R, PenaltyLevel, 434, 1),
         NUM(R, GoalsLevel, 435, 1),
         NUM(R, FinanceLevel, 436, 1),
         NUM(R, ExhibitionSchedule, 437, 2),
         NUM(R, Reserved439[19], 458, 1)},
        {TEXT(R, Name, 0, 25), TEXT(R, Conferences[0].Name, 26, 12),
         TEXT(R, Conferences[1].Name, 123, 12), TEXT(R, RootDir, 276, 20),
         TEXT(R, CommandDir, 296, 20), TEXT(R, LeagueDir, 316, 20), TEXT(R, PlayerDBFile, 336, 15),
         TEXT(R, BoxscoreDir, 351, 20), TEXT(R, HTMLDir, 371, 20)});

    // Division d of conference c starts at 26 + 97c + 13 + 21d.
    const auto image = PatternImage(R::kLength);
    for (std::size_t c = 0; c < 2; ++c)
        for (std::size_t d = 0; d < 4; ++d) {
            // For example, conference 1, division 3 starts at 26 + 97 + 13 + 63 = 199.
            const std::size_t at = 26 + 97 * c + 13 + 21 * d;
            const DivisionRec& div = league.Conferences[c].Divisions[d];
            // A division is a ten-byte name, a team-count byte at +10 and reserved bytes at +11 to
            // +20, so Reserved11[9] is its last byte.
            EXPECT_EQ(div.Name, TextAt(image, at, 10)) << c << "/" << d;
            EXPECT_EQ(div.TeamCount, image[at + 10]) << c << "/" << d;
            EXPECT_EQ(div.Reserved11[9], image[at + 20]) << c << "/" << d;
        }
}

TEST(RecordLayout, LeagueRecKeepsTheStoredTeamCountByte) {
    // A 50-team league stores 49; turning it into 50 is the load's job, not the record's.
    auto image = PatternImage(LeagueRec::kLength);
    // Byte 25 is NumTeams. Decode and encode both leave the stored 49 as it is.
    image[25] = 49;
    LeagueRec league = Decode<LeagueRec>(image);
    EXPECT_EQ(league.NumTeams, 49);
    EXPECT_EQ(Encode(league)[25], 49);
}

TEST(RecordLayout, FarmRecFields) {
    using R = FarmRec;
    // The 15-byte name is at 0, the wins, ties and losses bytes at 15 to 17, two-byte goals at 18
    // to 21, and a reserved run at 22 to 42 whose first and last bytes are checked.
    CheckLayout<R>(
        {NUM(R, Wins, 15, 1), NUM(R, Ties, 16, 1), NUM(R, Losses, 17, 1), NUM(R, GoalsFor, 18, 2),
         NUM(R, GoalsAgainst, 20, 2), NUM(R, Reserved22[0], 22, 1), NUM(R, Reserved22[20], 42, 1)},
        {TEXT(R, Name, 0, 15)});
}

TEST(RecordLayout, ProspectRecParallelArrays) {
    using R = ProspectRec;
    // The field lists are empty, so CheckLayout checks only the round trip. The parallel arrays
    // are checked below.
    const R list = CheckLayout<R>({}, {});
    const auto image = PatternImage(R::kLength);
    // There are 100 names of 22 bytes at 0 to 2199, positions at 2200 to 2299, two-byte salaries
    // at 2300 to 2499, ages at 2500 to 2599 and contracts at 2600 to 2699.
    for (std::size_t k = 0; k < 100; ++k) {
        EXPECT_EQ(list.Name[k], TextAt(image, 22 * k, 22)) << k;
        EXPECT_EQ(list.Position[k], image[2200 + k]) << k;
        EXPECT_EQ(Raw(list.Salary[k]), RawAt(image, 2300 + 2 * k, 2)) << k;
        EXPECT_EQ(list.Age[k], image[2500 + k]) << k;
        EXPECT_EQ(list.Contract[k], image[2600 + k]) << k;
    }
}

TEST(RecordLayout, PlayoffRecCellsAreRoundFastest) {
    using R = PlayoffRec;
    // The round byte at 160 follows the four 40-byte tables of seeds and wins.
    const R playoffs = CheckLayout<R>({NUM(R, Round, 160, 1)}, {});
    const auto image = PatternImage(R::kLength);
    for (std::size_t r = 0; r < 5; ++r)
        for (std::size_t s = 0; s < 8; ++s) {
            // The round index runs fastest within each 40-byte table. For example, round 3 of
            // series 1 is cell 3 + 5 = 8.
            const std::size_t cell = r + 5 * s;
            EXPECT_EQ(playoffs.HighSeed[r][s], image[cell]) << r << "," << s;
            EXPECT_EQ(playoffs.LowSeed[r][s], image[40 + cell]) << r << "," << s;
            EXPECT_EQ(playoffs.HighWins[r][s], image[80 + cell]) << r << "," << s;
            EXPECT_EQ(playoffs.LowWins[r][s], image[120 + cell]) << r << "," << s;
            // The two-byte decided flags use the same cell order and span 161 to 240.
            EXPECT_EQ(Raw(playoffs.SeriesOver[r][s]), RawAt(image, 161 + 2 * cell, 2))
                << r << "," << s;
        }
    // The 49 seed bytes fill 241 to 289, and the 49 two-byte seed flags fill 290 to 387.
    for (std::size_t i = 0; i < 49; ++i) {
        EXPECT_EQ(playoffs.Seeds[i], image[241 + i]) << i;
        EXPECT_EQ(Raw(playoffs.SeedFlags[i]), RawAt(image, 290 + 2 * i, 2)) << i;
    }
    // Round index 3 (the final), series 0: its decided flag sits at 167.
    R written;
    // Round 3 of series 0 is cell 3, whose flag starts at 161 + 2·3 = 167. A true flag encodes as
    // FF FF.
    written.SeriesOver[3][0] = kTrue16;
    const auto bytes = Encode(written);
    EXPECT_EQ(bytes[167], 0xFF);
    EXPECT_EQ(bytes[168], 0xFF);
    // An all-zero image decodes the round as 0.
    EXPECT_EQ(Decode<R>(std::vector<std::uint8_t>(R::kLength, 0)).Round, 0);
}

TEST(RecordLayout, TextFieldsArePaddedCutOrZero) {
    TeamRec team;
    auto bytes = Encode(team);
    // A password that was never assigned encodes as ten zero bytes, not blanks.
    EXPECT_EQ(TextAt(bytes, 48, 10), std::string(10, '\0'));  // never assigned
    team.Password = "abc";
    // The 30-character name is cut to the ten bytes of its field.
    team.Name = std::string(30, 'x');
    bytes = Encode(team);
    EXPECT_EQ(TextAt(bytes, 48, 10), "abc       ");
    EXPECT_EQ(TextAt(bytes, 0, 10), std::string(10, 'x'));
    EXPECT_EQ(bytes[10], 0);  // the cut name does not spill into the next field
}

TEST(RecordLayout, RecordsBuiltFromNothingAreAllZero) {
    // Returns true only when every byte is zero. An empty vector also counts as all zero.
    const auto zero = [](const std::vector<std::uint8_t>& b) {
        for (auto v : b)
            if (v != 0) return false;
        return true;
    };
    // Every default record, including its text fields and reserved arrays, encodes to zero bytes.
    EXPECT_TRUE(zero(Encode(PlayerRec{})));
    EXPECT_TRUE(zero(Encode(TeamRec{})));
    EXPECT_TRUE(zero(Encode(LeagueRec{})));
    EXPECT_TRUE(zero(Encode(FarmRec{})));
    EXPECT_TRUE(zero(Encode(ProspectRec{})));
    EXPECT_TRUE(zero(Encode(PlayoffRec{})));
}

}  // namespace
}  // namespace tvk::core
