// The draft-pick tables: a team's own table, the canonical order, and the makers on small files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DraftPicks.h"
#include "core/records/RecordFile.h"
#include "support/TempDir.h"

namespace tvk::core {
namespace {

using testing::ReadFileBytes;
using testing::TempDir;

// Every pick made here has 7 in its fourth field, so the cases differ only in year, round,
// original team and Valid.
PickRec Pick(std::uint8_t year, std::uint8_t round, std::uint8_t original, Bool16 valid = kTrue16) {
    return PickRec{year, round, original, 7, valid};
}

// (entry, pick) pairs; every other entry zero.
PickTableRec Table(const std::vector<std::pair<std::size_t, PickRec>>& entries) {
    // Entries are indexed as given, entry 0 included, so a case can place a pick where the
    // canonical table never reads.
    PickTableRec table;
    for (const auto& [e, pick] : entries) table.Picks[e] = pick;
    return table;
}

TEST(DraftPicks, CanonicalOrder) {
    struct Case {
        const char* what;
        PickTableRec in;
        PickTableRec out;
    };
    // Picks c and d share year 2 and round 1 and differ only in original team, which shows whether
    // the sort keeps the order of the entries.
    const PickRec a = Pick(0, 0, 1), b = Pick(0, 4, 2), c = Pick(2, 1, 3), d = Pick(2, 1, 4);
    // Valid is 1 here rather than kTrue16, the -1 the case text names.
    const PickRec oddValid = Pick(1, 0, 5, 1);
    const std::vector<Case> cases = {
        {"already canonical", Table({{1, a}, {2, b}, {3, c}}), Table({{1, a}, {2, b}, {3, c}})},
        {"holes compacted", Table({{1, a}, {2, b}, {5, c}}), Table({{1, a}, {2, b}, {3, c}})},
        {"one year and round keep entry order", Table({{40, c}, {3, d}}), Table({{1, d}, {2, c}})},
        {"sorted by year, then round", Table({{1, c}, {2, b}, {3, a}}),
         Table({{1, a}, {2, b}, {3, c}})},
        {"a Valid other than -1 is a pick, kept as it is", Table({{4, oddValid}}),
         Table({{1, oddValid}})},
        {"year 6 and round 9 dropped", Table({{1, Pick(6, 0, 1)}, {2, Pick(0, 9, 1)}, {3, a}}),
         Table({{1, a}})},
        {"entry 0 never read", Table({{0, a}}), Table({})},
        {"picks beyond entry 120 kept", Table({{121, b}, {255, a}}), Table({{1, a}, {2, b}})},
    };
    // Encoded bytes are compared, so the zero entries after the last pick must match as well.
    for (const Case& c : cases)
        EXPECT_EQ(Encode(CanonicalPickTable(c.in)), Encode(c.out)) << c.what;
}

// The table holds 6 years by 9 rounds, 54 picks, at entries 1 to 54, so the first free entry is
// 55.
TEST(DraftPicks, OwnFullTableHolds54PicksInOrder) {
    const PickTableRec table = OwnFullTable(3);
    EXPECT_EQ(PicksHeld(table), 54u);
    EXPECT_EQ(FirstFreePickEntry(table), 55u);
    EXPECT_EQ(Encode(table.Picks[1]), Encode(PickRec{0, 0, 3, 3, kTrue16}));
    // Entries run year by year, then round by round, from entry 1 + year * 9 + round: year 1,
    // round 0 is entry 10, and year 5, round 8 is entry 1 + 45 + 8 = 54.
    EXPECT_EQ(Encode(table.Picks[10]), Encode(PickRec{1, 0, 3, 3, kTrue16}));
    EXPECT_EQ(Encode(table.Picks[54]), Encode(PickRec{5, 8, 3, 3, kTrue16}));
    EXPECT_EQ(Encode(table.Picks[0]), Encode(PickRec{}));
    // The full table is already in canonical order, so sorting it changes no byte.
    EXPECT_EQ(Encode(CanonicalPickTable(table)), Encode(table));
}

// Each test gets its own temporary folder: the working copy is "swp.d" there and the league's own
// pick file is "Metro.dpk".
struct PickFiles {
    TempDir dir;
    LeagueState state;
    PickFiles() {
        state.SwapDpk = dir / "swp.d";
        state.LastLeague = dir / "Metro";
    }
    std::filesystem::path Own() const { return dir / "Metro.dpk"; }
};

TEST(DraftPicks, TeamDefaultFilesSetsTheAbbreviationAndWritesOnlyItsRecord) {
    struct Case {
        std::string name;
        std::string abbrev;
    };
    // The abbreviation is the name's first three characters, padded with blanks: "Ox" and "Ox
    // " both give "Ox ".
    for (const Case& c :
         std::vector<Case>{{"Sharks    ", "Sha"}, {"Ox        ", "Ox "}, {"Ox", "Ox "}}) {
        PickFiles f;
        const RecordFile file(f.state.SwapDpk, PickTableRec::kLength);
        // Record 1 is team 0's table, which is written before the call so the test can show that
        // the call leaves it alone.
        ASSERT_TRUE(file.Write(1, Table({{1, Pick(0, 0, 0)}})));
        f.state.Teams[2].Name = c.name;
        ASSERT_TRUE(TeamDefaultFiles(f.state, 2));
        EXPECT_EQ(f.state.Teams[2].Abbrev, c.abbrev);
        EXPECT_EQ(Encode(ReadPickTable(f.state, 2)), Encode(OwnFullTable(2)));
        EXPECT_EQ(Encode(ReadPickTable(f.state, 0)), Encode(Table({{1, Pick(0, 0, 0)}})));
        // Team 2's record is the third, so writing it extends the file past the unwritten second
        // record, and that record reads back as zeros.
        EXPECT_EQ(Encode(ReadPickTable(f.state, 1)), Encode(PickTableRec{}));  // gap written zero
    }
}

TEST(DraftPicks, MakeDraftPicksKeepsTheRecordsAfterTheLastTeam) {
    PickFiles f;
    const RecordFile own(f.Own(), PickTableRec::kLength);
    for (std::size_t n = 1; n <= 20; ++n)
        ASSERT_TRUE(own.Write(n, Table({{1, Pick(0, 0, static_cast<std::uint8_t>(n))}})));
    const std::string before = ReadFileBytes(f.Own());
    // There are 20 records, but only 12 teams, so records 13 to 20 must come through byte for
    // byte.
    f.state.League.NumTeams = 12;
    ASSERT_TRUE(MakeDraftPicks(f.state));
    const std::string after = ReadFileBytes(f.Own());
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.substr(12 * PickTableRec::kLength), before.substr(12 * PickTableRec::kLength));
    for (std::uint8_t t = 0; t < 12; ++t)
        EXPECT_EQ(Encode(own.Read<PickTableRec>(t + 1)), Encode(OwnFullTable(t)));
    // The working copy ends up the same as the league's own file.
    EXPECT_EQ(ReadFileBytes(f.state.SwapDpk), after);
}

TEST(DraftPicks, SortBeyondTheEndWritesAZeroRecord) {
    PickFiles f;
    ASSERT_TRUE(WritePickTable(f.state, 0, OwnFullTable(0)));
    ASSERT_TRUE(SortDraftPicks(f.state, 3));
    // Team 3's table is the fourth record, so the one-record file grows to 4 records.
    EXPECT_EQ(ReadFileBytes(f.state.SwapDpk).size(), 4 * PickTableRec::kLength);
    EXPECT_EQ(Encode(ReadPickTable(f.state, 3)), Encode(PickTableRec{}));
}

}  // namespace
}  // namespace tvk::core
