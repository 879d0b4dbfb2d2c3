// The player database operations on small files: look-up by the whole name field, adding into the
// first free record, deleting with the later records moving up, clearing the league marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PlayerDatabase.h"
#include "support/TempDir.h"

namespace tvk::core {
namespace {

using testing::ReadFileBytes;
using testing::TempDir;

// A filled record, in the league unless told otherwise. Number 7 lets later tests see that fields
// other than the one an operation changes survive.
PlayerDBRec Player(const std::string& name, Bool16 inLeague = kTrue16) {
    PlayerDBRec rec;
    rec.InLeague = inLeague;
    rec.Player.Name = name;
    rec.Player.Number = 7;
    return rec;
}

// An all-zero record, which IsFreeDrsRecord reads as free.
PlayerDBRec Free() {
    return PlayerDBRec{};
}

// Writes the records in order; a name of "" leaves the record all zero.
std::filesystem::path Database(const TempDir& dir, const std::vector<PlayerDBRec>& records) {
    const auto drs = dir / "swp.dr";
    // Record numbers start at 1, so records[i] lands at number i + 1.
    for (std::size_t i = 0; i < records.size(); ++i)
        EXPECT_TRUE(WriteDrsRecord(drs, i + 1, records[i]));
    return drs;
}

// Cuts each name at its first blank and shows free records as "-", so a whole file compares as a
// short list.
std::vector<std::string> Names(const std::filesystem::path& drs) {
    std::vector<std::string> names;
    for (const PlayerDBRec& rec : ReadAllDrsRecords(drs))
        names.push_back(
            IsFreeDrsRecord(rec) ? "-" : rec.Player.Name.substr(0, rec.Player.Name.find(' ')));
    return names;
}

// The expectations show whole-field, case-sensitive matching. Trailing blanks still find record 4,
// the zero-padded name finds only record 3, and "ann lee" finds record 2. The duplicate at 5 loses
// to 4. A doubled blank or the prefix "Bo" finds nothing. 0 means not found, which is also the
// answer for a missing or empty file.
TEST(PlayerDatabase, FindTakesTheFirstRecordOfTheWholeNameField) {
    TempDir dir;
    std::string zeroPadded = "Ann Lee";
    zeroPadded.resize(22, '\0');
    const auto drs = Database(dir, {Player("Bo Berg"), Player("ann lee"), Player(zeroPadded),
                                    Player("Ann Lee"), Player("Ann Lee")});
    struct Case {
        std::string name;
        std::size_t record;
    };
    for (const Case& c : std::vector<Case>{{"Ann Lee", 4},
                                           {"Ann Lee               ", 4},
                                           {"ann lee", 2},
                                           {zeroPadded, 3},
                                           {"Ann  Lee", 0},
                                           {"Bo", 0}})
        EXPECT_EQ(FindDrsRecord(drs, c.name), c.record) << c.name;
    EXPECT_EQ(FindDrsRecord(dir / "missing.drs", "Ann Lee"), 0u);
    TempDir empty;
    EXPECT_EQ(FindDrsRecord(Database(empty, {}), "Ann Lee"), 0u);
}

TEST(PlayerDatabase, AddFillsTheFirstFreeRecordElseExtends) {
    TempDir dir;
    // Record 3 is the first free one, so it takes the new player; the free record 5 stays free.
    const auto withGap = Database(dir, {Player("A"), Player("B"), Free(), Player("D"), Free()});
    EXPECT_EQ(AddDrsRecord(withGap, Player("New")), 3u);
    EXPECT_EQ(Names(withGap), (std::vector<std::string>{"A", "B", "New", "D", "-"}));

    TempDir full;
    const auto noGap = Database(full, {Player("A"), Player("B")});
    // Without a gap, the record is appended as number 3.
    EXPECT_EQ(AddDrsRecord(noGap, Player("New")), 3u);
    EXPECT_EQ(DrsRecordCount(noGap), 3u);

    TempDir empty;
    // A file that does not exist yet gets the record as number 1.
    EXPECT_EQ(AddDrsRecord(empty / "swp.dr", Player("New")), 1u);
}

TEST(PlayerDatabase, DeleteMovesTheLaterRecordsUp) {
    TempDir dir;
    const auto drs =
        Database(dir, {Player("A"), Player("B"), Player("C"), Player("D"), Player("E")});
    // Deleting record 2 moves C, D and E up one place and shortens the file by exactly one record.
    ASSERT_TRUE(DeleteDrsRecord(drs, 2));
    EXPECT_EQ(Names(drs), (std::vector<std::string>{"A", "C", "D", "E"}));
    EXPECT_EQ(ReadFileBytes(drs).size(), 4u * PlayerDBRec::kLength);
    // A number outside the file changes nothing.
    const std::string before = ReadFileBytes(drs);
    // 0 is below the first record and 5 is past the four that are left; both calls report success
    // without touching a byte.
    EXPECT_TRUE(DeleteDrsRecord(drs, 0));
    EXPECT_TRUE(DeleteDrsRecord(drs, 5));
    EXPECT_EQ(ReadFileBytes(drs), before);
}

TEST(PlayerDatabase, ClearInLeagueKeepsEveryOtherByteAndTheCount) {
    TempDir dir;
    const auto drs = Database(dir, {Player("A"), Free(), Player("C", kFalse16), Player("D")});
    // Every InLeague mark ends false, whether it was true, false or part of a free record. The
    // free record stays free and Number 7 is kept.
    ASSERT_TRUE(ClearDrsInLeague(drs));
    const auto records = ReadAllDrsRecords(drs);
    ASSERT_EQ(records.size(), 4u);
    for (const PlayerDBRec& rec : records) EXPECT_EQ(rec.InLeague, kFalse16);
    EXPECT_EQ(records[3].Player.Number, 7);
    EXPECT_TRUE(IsFreeDrsRecord(records[1]));

    // ClearDrs afterwards leaves no records, in a file that still counts as whole.
    ASSERT_TRUE(ClearDrs(drs));
    EXPECT_TRUE(IsWholeDrsFile(drs));
    EXPECT_EQ(DrsRecordCount(drs), 0u);
}

TEST(PlayerDatabase, ACutShortFileIsNotWholeAndIsNotCleared) {
    TempDir dir;
    const auto drs = Database(dir, {Player("A"), Player("B")});
    // One record plus 40 bytes of the next leaves a partial record at the end.
    std::filesystem::resize_file(drs, PlayerDBRec::kLength + 40);
    const std::string before = ReadFileBytes(drs);
    EXPECT_FALSE(IsWholeDrsFile(drs));
    EXPECT_FALSE(IsWholeDrsFile(dir / "missing.drs"));
    // A file that is not whole is refused: the call returns false and its bytes stay as they were.
    EXPECT_FALSE(ClearDrsInLeague(drs));
    EXPECT_EQ(ReadFileBytes(drs), before);
}

}  // namespace
}  // namespace tvk::core
