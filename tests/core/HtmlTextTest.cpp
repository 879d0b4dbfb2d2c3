// Text on pages is text: which characters become character references, and columns that count
// what a reader sees.
#include <gtest/gtest.h>

#include "core/HtmlText.h"

namespace tvk::core {
namespace {

TEST(HtmlText, MarkupCharactersBecomeReferencesAndEverythingElseStays) {
    struct Case {
        std::string text;
        std::string written;
    };
    const std::vector<Case> cases = {
        {"Boston", "Boston"},
        {"St. Louis ", "St. Louis "},
        {"<b>x</b>&", "&lt;b&gt;x&lt;/b&gt;&amp;"},
        {"a\"><script>@x", "a&quot;&gt;&lt;script&gt;@x"},
        {"&amp;", "&amp;amp;"},  // a reference typed into a name is shown as typed
        {"O'Neil = 3", "O'Neil = 3"},
        {std::string("Bo\0b", 4), "Bo b"},  // a stored zero character: a blank
        {std::string("T2\0\0", 4), "T2  "},
        {"Caf\xE9 \x80\x9F\xFF", "Caf\xE9 \x80\x9F\xFF"},  // Windows-1252 bytes as stored
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(HtmlText(c.text), c.written) << c.text;
}

TEST(HtmlText, ColumnsAfterAnEscapedTextAreThoseTheReaderSees) {
    platform::ColumnText line;
    AddHtmlText(line, "<b>x</b>&").Column(12).Add("12");
    AddHtmlText(line.Column(16), "a&b").RightAt(24, "7");
    EXPECT_EQ(line.Lines(),
              std::vector<std::string>{"&lt;b&gt;x&lt;/b&gt;&amp;  12  a&amp;b     7"});

    // A text that reaches the column still ends the line, counted as the reader sees it.
    platform::ColumnText full;
    AddHtmlText(full, "<<<<").Column(5).Add("X");
    AddHtmlText(full, "<<<<<").Column(5).Add("Y");
    EXPECT_EQ(full.Lines(),
              (std::vector<std::string>{"&lt;&lt;&lt;&lt;X&lt;&lt;&lt;&lt;&lt;", "    Y"}));
}

}  // namespace
}  // namespace tvk::core
