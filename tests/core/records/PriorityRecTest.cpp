// The priority file: one byte a place, record k the team at place k - 1.
#include <gtest/gtest.h>

#include <vector>

#include "core/records/PriorityRec.h"
#include "core/records/RecordFile.h"
#include "support/TempDir.h"

namespace tvk::core {
namespace {

TEST(PriorityRec, RecordKHoldsTheTeamAtPlaceKMinusOne) {
    tvk::testing::TempDir dir;
    RecordFile file(dir / "swp.pri", PriorityRec::kLength);
    // Longer than the league: the file is not shortened, so the extra byte stays.
    tvk::testing::WriteFileBytes(dir / "swp.pri", std::string("\x09\x09\x09\x09\x2A", 5));
    const std::vector<PriorityRec> order = {{2}, {0}, {3}, {1}};
    ASSERT_TRUE(file.WriteMany<PriorityRec>(1, order));
    EXPECT_EQ(tvk::testing::ReadFileBytes(dir / "swp.pri"), std::string("\x02\x00\x03\x01\x2A", 5));
    EXPECT_EQ(file.Read<PriorityRec>(3).Team, 3);
    EXPECT_EQ(file.Read<PriorityRec>(9).Team, 0);  // beyond the end
}

}  // namespace
}  // namespace tvk::core
