// CR LF text files and the comma-delimited item reader.
#include <gtest/gtest.h>

#include "platform/TextFile.h"
#include "support/TempDir.h"

namespace tvk::platform {
namespace {

using Lines = std::vector<std::string>;

TEST(TextFile, WritesCrLfAndReadsEitherLineEnd) {
    testing::TempDir dir;
    const auto path = dir / "report.txt";
    ASSERT_TRUE(WriteTextLines(path, {"first", "", "third"}));
    // Every line gets CR LF, including the last one and empty ones.
    EXPECT_EQ(testing::ReadFileBytes(path), "first\r\n\r\nthird\r\n");
    ASSERT_TRUE(AppendTextLines(path, {"more<BR><BR>"}));
    // ReadTextLines drops the line ends, and the "<BR>" markup stays plain text.
    EXPECT_EQ(ReadTextLines(path), (Lines{"first", "", "third", "more<BR><BR>"}));
    ASSERT_TRUE(WriteTextLines(path, {"fresh"}));
    // WriteTextLines replaces the whole file, while AppendTextLines adds to it or creates it.
    EXPECT_EQ(testing::ReadFileBytes(path), "fresh\r\n");

    ASSERT_TRUE(AppendTextLines(dir / "new.txt", {"x"}));
    EXPECT_EQ(testing::ReadFileBytes(dir / "new.txt"), "x\r\n");

    // A missing parent folder makes the write return false instead of creating the folder.
    EXPECT_FALSE(WriteTextLines(dir / "no" / "such.txt", {"x"}));
    EXPECT_FALSE(ReadTextLines(dir / "missing.txt").has_value());
    // A folder cannot be read as a file: no text, and nothing thrown.
    std::filesystem::create_directory(dir / "folder.txt");
    EXPECT_FALSE(ReadFileText(dir / "folder.txt").has_value());
    EXPECT_FALSE(ReadTextLines(dir / "folder.txt").has_value());
}

TEST(TextFile, SplitLinesCases) {
    struct Case {
        const char* text;
        Lines lines;
    };
    // SplitLines breaks on LF with an optional CR before it. A final line end makes no empty last
    // line, and empty text gives no lines. A lone CR stays inside the line, as "a\rb" shows.
    const Case cases[] = {
        {"", {}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\r\nb\n", {"a", "", "b"}},
        {"one line", {"one line"}},
        {"a\rb\n", {"a\rb"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

// ReadAll drains the reader until Next gives nothing, then requires AtEnd, so no input may be left
// unread.
Lines ReadAll(const std::string& text) {
    DelimitedReader reader(text);
    Lines items;
    while (std::optional<std::string> item = reader.Next()) items.push_back(*item);
    EXPECT_TRUE(reader.AtEnd());
    return items;
}

TEST(TextFile, DelimitedItems) {
    struct Case {
        const char* text;
        Lines items;
    };
    // Commas and line ends both end an item, and blanks around unquoted items are trimmed. Empty
    // lines give nothing, but a comma before a line end gives an empty item: "5,\n7" gives 5, ""
    // and 7. Quotes keep commas and CR LF inside. An unterminated quote takes the rest of the
    // text. Text after a closing quote up to the next comma is dropped. Unlike SplitLines, a lone
    // CR separates items here.
    const Case cases[] = {
        {"", {}},
        {"\r\n\r\n", {}},
        {"\"C:\\Leagues\\Alpha\"\r\n", {"C:\\Leagues\\Alpha"}},
        {"  /home/lines  \r\n", {"/home/lines"}},
        {"  abc  , def\r\n 12 ,\"x, y\"\n", {"abc", "def", "12", "x, y"}},
        {"1,\"a@b.com\"\r\n2,c@d.com\r\n\r\n", {"1", "a@b.com", "2", "c@d.com"}},
        {"5,\n7", {"5", "", "7"}},
        {"5,", {"5", ""}},
        {"\"unterminated", {"unterminated"}},
        {"\"\"", {""}},
        {"\"ab\"cd,e", {"ab", "e"}},
        {"\"line\r\nbreak\",z", {"line\r\nbreak", "z"}},
        {"a\rb", {"a", "b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadAll(c.text), c.items) << c.text;
}

TEST(TextFile, DelimitedFieldsReadBackWhole) {
    // Each field, whether it has a comma, a leading blank or a colon, must read back unchanged
    // through DelimitedField and the reader.
    for (const std::string field : {"/srv/lines", "/srv/a,b", " lead", "D:"}) {
        DelimitedReader reader(DelimitedField(field) + "\r\n");
        EXPECT_EQ(reader.Next().value_or("none"), field) << field;
    }
    EXPECT_EQ(DelimitedField("/srv/a,b"), "\"/srv/a,b\"");
    // A text with a double quote cannot be quoted: given as it is.
    EXPECT_EQ(DelimitedField("a,\"b"), "a,\"b");
}

TEST(TextFile, DelimitedNumbers) {
    // NextNumber reads the next item as a number. A quoted "7" counts, and past the last item
    // NextNumber gives nothing.
    DelimitedReader reader(" 12, 34\r\n***,\"7\"\r\n");
    EXPECT_EQ(reader.NextNumber(), 12.0);
    EXPECT_EQ(reader.NextNumber(), 34.0);
    EXPECT_EQ(reader.Next(), "***");
    EXPECT_EQ(reader.NextNumber(), 7.0);
    EXPECT_FALSE(reader.NextNumber().has_value());
}

}  // namespace
}  // namespace tvk::platform
