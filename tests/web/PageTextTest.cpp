// The page toolkit: print items, the column rule and right alignment as page bodies use them,
// team names, anchors and link targets.
#include <gtest/gtest.h>

#include "platform/Text.h"
#include "web/PageDesk.h"
#include "web/PageText.h"

namespace tvk::web {
namespace {

using testing::PageDesk;

TEST(PageItems, NumbersPrintedAsNumbersCarryTheirBlanks) {
    struct Case {
        double value;
        const char* item;
    };
    for (const Case& c :
         {Case{5, " 5 "}, Case{-3, "-3 "}, Case{0.5, " .5 "}, Case{0, " 0 "}, Case{12, " 12 "}})
        EXPECT_EQ(platform::PrintNumber(c.value), c.item) << c.value;
}

TEST(PageItems, ColumnRule) {
    struct Case {
        std::string before;
        int column;
        std::vector<std::string> lines;  // after writing "X" at the column
    };
    const std::vector<Case> cases = {
        {"abcd", 5, {"abcdX"}},            // n - 1 characters: no blanks
        {"abcde", 5, {"abcde", "    X"}},  // n characters: a new line, at column n
        {"abcdef", 5, {"abcdef", "    X"}},
        {"ab", 5, {"ab  X"}},
        {"", 0, {"X"}},        // column 0 counts as 1
        {"a", 0, {"a", "X"}},  // ... so a line holding one character ends
        {"", -4, {"X"}},
    };
    for (const Case& c : cases) {
        platform::ColumnText text;
        text.Add(c.before).Column(c.column).Add("X");
        EXPECT_EQ(text.Lines(), c.lines) << c.before << " @" << c.column;
    }
}

TEST(PageItems, RightAlignment) {
    platform::ColumnText text;
    text.Add("Boston").RightAt(12, "42").RightAt(18, ".500");
    EXPECT_EQ(text.Lines(), std::vector<std::string>{"Boston    42  .500"});

    struct Case {
        std::string text;
        int width;
        const char* cell;
    };
    for (const Case& c : {Case{"7", 4, "   7"}, Case{"1234", 4, "1234"}, Case{"12345", 4, "12345"},
                          Case{"N/A", 6, "   N/A"}, Case{"", 3, "   "}})
        EXPECT_EQ(Cell(c.text, c.width), c.cell) << c.text;
    EXPECT_EQ(Cell(-12, 5), "  -12");
}

TEST(PageItems, RoundedPatternsTakeAHalfToTheEvenNeighbour) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    for (const Case& c :
         {Case{150.5, "0,000", "0,150"}, Case{151.5, "0,000", "0,152"}, Case{6.25, "0.0", "6.2"},
          Case{6.35, "0.0", "6.4"}, Case{0.125, "#.00", ".12"}, Case{1.0 / 3, "#.00", ".33"},
          Case{12.46, "###.0", "12.5"}, Case{0.5, "###.0", ".5"}, Case{2.5, "$0,000", "$0,002"},
          Case{-2.5, "$0,000", "-$0,002"}, Case{25, "$0.00", "$25.00"},
          Case{0.912, "#.000", ".912"}, Case{1, "#.000", "1.000"}})
        EXPECT_EQ(Rounded(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST(PageNames, NameFieldAndShownName) {
    PageDesk desk;
    desk.SetTeam(0, "Boston");
    desk.SetTeam(1, "Toronto", 0, 0, '\0');  // never written by a blank-padding writer
    const core::LeagueState& s = desk.state;

    EXPECT_EQ(NameField(s, 0), "Boston    ");
    EXPECT_EQ(NameField(s, 1), "Toronto   ");
    EXPECT_EQ(TeamText(s, 1), "Toronto");
    EXPECT_EQ(NameField(s, 7), "          ");  // no such team
    EXPECT_EQ(TeamText(s, 7), "");
}

// The anchor's name is quoted and escaped, and every link to it carries the same name
// percent-encoded as its fragment, so a browser decoding the fragment finds the anchor.
TEST(PageNames, AnchorsAndLinksCarryTheWholeNameQuoted) {
    struct Case {
        std::string stored;  // the name field, ten characters
        const char* heading;
        const char* link;  // TeamLink(s, "Rosters.html", team, "x")
    };
    const std::vector<Case> cases = {
        {"Boston    ", "<H2><A NAME=\"Boston\">Boston</A></H2>",
         "<A HREF=\"MetroRosters.html#Boston\">x</A>"},
        {std::string("Toronto") + std::string(3, '\0'), "<H2><A NAME=\"Toronto\">Toronto</A></H2>",
         "<A HREF=\"MetroRosters.html#Toronto\">x</A>"},
        {"Washington", "<H2><A NAME=\"Washington\">Washington</A></H2>",
         "<A HREF=\"MetroRosters.html#Washington\">x</A>"},
        // A blank inside the name: the whole name, not its first word.
        {"St. Louis ", "<H2><A NAME=\"St. Louis\">St. Louis</A></H2>",
         "<A HREF=\"MetroRosters.html#St.%20Louis\">x</A>"},
        {"New  York ", "<H2><A NAME=\"New  York\">New  York</A></H2>",
         "<A HREF=\"MetroRosters.html#New%20%20York\">x</A>"},
        // A name that could end the value or start markup: escaped in the anchor, encoded in the
        // link.
        {"<b>\"x\"&   ",
         "<H2><A NAME=\"&lt;b&gt;&quot;x&quot;&amp;\">&lt;b&gt;&quot;x&quot;&amp;</A></H2>",
         "<A HREF=\"MetroRosters.html#%3Cb%3E%22x%22%26\">x</A>"},
        {"a b=c d   ", "<H2><A NAME=\"a b=c d\">a b=c d</A></H2>",
         "<A HREF=\"MetroRosters.html#a%20b=c%20d\">x</A>"},
        {"#1 ?%     ", "<H2><A NAME=\"#1 ?%\">#1 ?%</A></H2>",
         "<A HREF=\"MetroRosters.html#%231%20%3F%25\">x</A>"},
        // Leading blanks are not part of the anchor's name (as a browser read the name before
        // it was quoted); the heading still shows the name as stored.
        {"  Boston  ", "<H2><A NAME=\"Boston\">  Boston</A></H2>",
         "<A HREF=\"MetroRosters.html#Boston\">x</A>"},
        // No name: no anchor name, and links lead to the page itself.
        {"          ", "<H2><A></A></H2>", "<A HREF=\"MetroRosters.html\">x</A>"},
        {std::string(10, '\0'), "<H2><A></A></H2>", "<A HREF=\"MetroRosters.html\">x</A>"},
    };
    for (const Case& c : cases) {
        PageDesk desk;
        desk.state.League.NumTeams = 1;
        desk.state.Teams[0].Name = c.stored;
        EXPECT_EQ(TeamSectionHeading(desk.state, 0), c.heading) << c.stored;
        EXPECT_EQ(TeamLink(desk.state, "Rosters.html", 0, "x"), c.link) << c.stored;
    }
}

TEST(PageNames, TeamsOutsideTheLeagueHaveNoAnchorName) {
    PageDesk desk;
    desk.SetTeam(0, "Boston");
    EXPECT_EQ(AnchorName(desk.state, 0), "Boston");
    EXPECT_EQ(AnchorName(desk.state, 1), "");
    EXPECT_EQ(AnchorName(desk.state, -1), "");
    EXPECT_EQ(TeamAnchor(desk.state, 1), "<A></A>");
    EXPECT_EQ(TeamLink(desk.state, "Lines.html", 1, "<x>"),
              "<A HREF=\"MetroLines.html\">&lt;x&gt;</A>");
}

TEST(PageNames, LinksCarryTheEncodedLeagueFileNameQuoted) {
    PageDesk desk;
    desk.SetTeam(0, "St. Louis");
    desk.state.LeagueName = "My \"League\"";
    EXPECT_EQ(TeamLink(desk.state, "Lines.html", 0, "x"),
              "<A HREF=\"My%20%22League%22Lines.html#St.%20Louis\">x</A>");
}

TEST(PageNames, MailLinksQuoteTheirTarget) {
    EXPECT_EQ(MailLink("bob@example.org", "Bob"), "<A HREF=\"mailto:bob@example.org\">Bob</A>");
    EXPECT_EQ(MailLink("a\"><script>@x", "a\"><script>@x"),
              "<A HREF=\"mailto:a&quot;&gt;&lt;script&gt;@x\">a&quot;&gt;&lt;script&gt;@x</A>");
    EXPECT_EQ(MailLink("", ""), "<A HREF=\"mailto:\"></A>");
}

TEST(PageNames, OnlyTheLeagueFileNameIsEncodedInLinks) {
    struct Case {
        const char* leagueName;
        const char* target;
    };
    for (const Case& c :
         {Case{"Metro", "MetroRosters.html"}, Case{"My League", "My%20LeagueRosters.html"},
          Case{"A#1%?", "A%231%25%3FRosters.html"}, Case{"a\"<b>&", "a%22%3Cb%3E%26Rosters.html"},
          Case{"Caf\xE9-Ligue", "Caf\xE9-LigueRosters.html"}}) {
        PageDesk desk;
        desk.state.LeagueName = c.leagueName;
        EXPECT_EQ(LinkTarget(desk.state, "Rosters.html"), c.target) << c.leagueName;
    }
}

TEST(PageNames, StoredFieldsWriteZeroCharactersAsBlanks) {
    EXPECT_EQ(StoredText(std::string("WS\0", 3)), "WS ");
    EXPECT_EQ(StoredText(std::string("\0\0\0", 3)), "   ");
    EXPECT_EQ(StoredText("A B"), "A B");
}

}  // namespace
}  // namespace tvk::web
