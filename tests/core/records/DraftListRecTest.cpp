// Layout of the draft-list record.
#include <gtest/gtest.h>

#include "LeagueFileImage.h"
#include "core/records/DraftListRec.h"
#include "support/TempDir.h"

namespace tvk::core {
namespace {

using testing::DecodeKeepingEveryByte;
using testing::LeagueFileImage;

TEST(DraftListRec, FieldsSitAtTheirOffsets) {
    LeagueFileImage image(47);
    // The 22-byte name comes first, then a two-byte flag at 22.
    image.Text(0, "Jo Prospect           ").I16(22, kTrue16);
    // Two ten-byte team texts sit at 24 and 34. The round byte is at 44, and the two-byte overall
    // pick at 45 and 46 ends the 47 bytes.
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
    // An assigned name is cut to the field's 22 bytes. The cut text is exactly 22 characters, so
    // no blanks are added. The team texts were never assigned and stay zero.
    rec.Name = "A Name Much Longer Than The Field";
    std::vector<std::uint8_t> expected(47, 0);
    const std::string name = "A Name Much Longer Tha";
    std::copy(name.begin(), name.end(), expected.begin());
    EXPECT_EQ(Encode(rec), expected);
}

TEST(DraftListRec, NamesFileGivesOneNamePerNonEmptyItem) {
    struct Case {
        std::string text;
        std::vector<std::string> names;
    };
    // Commas split items unless they are inside double quotes. Both CRLF and a bare LF end an
    // item, and a last line without one still counts. Leading blanks are trimmed, as "  Bo Ray"
    // shows. Empty items, including a quoted "" and lines with nothing on them, give no name.
    // Empty text gives an empty list.
    const Case cases[] = {
        {"North, South\r\n", {"North", "South"}},
        {"\"North, South\"\r\n", {"North, South"}},
        {"Ann Lee\r\n\r\n  Bo Ray\nCy Fox", {"Ann Lee", "Bo Ray", "Cy Fox"}},
        {"Ann Lee,,\r\n,\"\",Bo Ray,\r\n", {"Ann Lee", "Bo Ray"}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(DraftNamesFromText(c.text), c.names) << c.text;
}

TEST(DraftListRec, NamesFileIsReadFromDiskOrNotAtAll) {
    tvk::testing::TempDir dir;
    // A missing file gives nullopt, not an empty list, so a caller can tell "no file" apart from
    // "no names".
    EXPECT_EQ(ReadDraftNames(dir / "missing.txt"), std::nullopt);
    tvk::testing::WriteFileBytes(dir / "names.txt", "Dana Long-Name-Beyond-The-Field\r\n");
    const auto names = ReadDraftNames(dir / "names.txt");
    ASSERT_TRUE(names);
    ASSERT_EQ(names->size(), 1u);
    DraftListRec rec;
    // The name read from the file keeps its full length. Only the encode below cuts it, to "Dana
    // Long-Name-Beyond-", which is 22 characters.
    rec.Name = names->front();
    const auto bytes = Encode(rec);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 22), "Dana Long-Name-Beyond-");
}

}  // namespace
}  // namespace tvk::core
