// The e-mail list: the written lines, the reading rules and what does not read back.
#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "team/EmailList.h"

namespace tvk::team {
namespace {

using testing::ReadFileBytes;
using testing::TempDir;
using testing::WriteFileBytes;

// The written form, traced: team 3's line comes before team 7's although 7 was set first, so lines
// follow index order. Each line is the index between spaces, a comma, the address and CRLF, and
// the eight empty entries write nothing. Reading back with a count of 10 rebuilds the same vector.
TEST(EmailList, WritesOneLinePerAddressInTeamOrder) {
    TempDir dir;
    TeamEmails emails(10);
    emails[7] = "gm7@example.org";
    emails[3] = "owner@example.net";
    ASSERT_TRUE(WriteEmailList(dir / "swp.e", emails).ok());
    EXPECT_EQ(ReadFileBytes(dir / "swp.e"),
              " 3 ,owner@example.net\r\n"
              " 7 ,gm7@example.org\r\n");
    EXPECT_EQ(ReadEmailList(dir / "swp.e", 10), emails);
}

TEST(EmailList, ReadsPairsDroppingIndexesOutsideTheLeague) {
    TempDir dir;
    WriteFileBytes(dir / "swp.e",
                   " 0 ,a@x.org\r\n"
                   " 4 ,dropped@x.org\r\n"  // not below the team count
                   "2,b@x.org\r\n"
                   " 0 ,later@x.org\r\n"  // a later line for a team counts
                   "x ,bad@x.org\r\n"
                   " 1 ,\"quoted@x.org\"\r\n");
    // Traced: team 0 takes its later line, the quotes around team 1's address are dropped, and
    // team 2 reads without the padding. Index 4 is refused at a count of 4, the "x" line is
    // skipped, and team 3 has no line, so it stays "".
    EXPECT_EQ(ReadEmailList(dir / "swp.e", 4),
              (TeamEmails{"later@x.org", "quoted@x.org", "b@x.org", ""}));
}

TEST(EmailList, AMissingFileMeansNoAddresses) {
    TempDir dir;
    // Without a file the reader returns one empty address per team, and a count of 0 gives an
    // empty vector.
    EXPECT_EQ(ReadEmailList(dir / "swp.e", 3), TeamEmails(3));
    EXPECT_EQ(ReadEmailList(dir / "swp.e", 0), TeamEmails());
}

TEST(EmailList, AddressesWithACommaOrAQuoteDoNotReadBack) {
    const std::pair<const char*, bool> cases[] = {
        {"gm@example.org", true},
        {"Smith, J <js@example.org>", false},
        {"\"js\"@example.org", false},
    };
    for (const auto& [address, readsBack] : cases) {
        EXPECT_EQ(EmailReadsBack(address), readsBack) << address;
        // Only an address the check accepts is written and read back. The rejected ones contain a
        // comma or a quote, which the reader treats as a separator or strips.
        if (!readsBack) continue;
        TempDir dir;
        ASSERT_TRUE(WriteEmailList(dir / "swp.e", {address}).ok());
        EXPECT_EQ(ReadEmailList(dir / "swp.e", 1), TeamEmails{address});
    }
}

}  // namespace
}  // namespace tvk::team
