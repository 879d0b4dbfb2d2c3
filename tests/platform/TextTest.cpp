// Typed numbers, roundings, number patterns, printed numbers, columns, date forms and encoding.
#include <gtest/gtest.h>

#include "platform/Text.h"

namespace tvk::platform {
namespace {

// ReadNumber takes leading blanks or tabs, an optional sign, then digits with at most one point.
// It stops at the first other character and gives 0 when no digits come. There is no exponent, so
// "3e2" is 3. A comma ends the number, so "12,500" is 12. A blank after the sign leaves no number.
TEST(Text, ReadNumberTakesTheLeadingNumericPart) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"", 0},     {"abc", 0},       {"  42", 42},     {"\t9", 9},     {"-7", -7},
        {"+3", 3},   {"12.5kg", 12.5}, {"1.2.3", 1.2},   {"12,500", 12}, {"$5", 0},
        {".5", 0.5}, {"-.25", -0.25},  {"-", 0},         {".", 0},       {"- 5", 0},
        {"3e2", 3},  {"007", 7},       {"60001", 60001}, {"255 ", 255},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ReadNumber(c.text), c.expected) << c.text;
}

// RoundHalfEven sends exact halves to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Int floors
// toward minus infinity, so -2.5 gives -3 and -0.5 gives -1.
TEST(Text, RoundingHalfToEvenAndIntAsFloor) {
    struct Case {
        double value, even, floor;
    };
    const Case cases[] = {
        {2.5, 2, 2},   {3.5, 4, 3},  {-2.5, -2, -3},        {-3.5, -4, -4},
        {0.5, 0, 0},   {1.5, 2, 1},  {2.4, 2, 2},           {2.6, 3, 2},
        {-0.5, 0, -1}, {-2, -2, -2}, {1e9 + 0.5, 1e9, 1e9},
    };
    // 1e9 + 0.5 is exact in a double, so the half-even rule applies there too and gives the even
    // 1e9.
    for (const Case& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value), c.even) << c.value;
        EXPECT_EQ(Int(c.value), c.floor) << c.value;
    }
}

TEST(Text, NumberPatterns) {
    struct Case {
        Number value;
        const char* pattern;
        const char* expected;
    };
    // In a pattern, "0" always prints a digit and "#" prints one only when needed. "," groups by
    // thousands and "$" is copied, with a minus sign placed before it. So 5 with "$0,000" is
    // "$0,005", 50 with "#,000" is "050", and digits beyond the pattern all print, grouped. Before
    // the point, a "#" or nothing leaves no leading zero: 0.5 with ".000" is ".500".
    const Case cases[] = {
        // money
        {0, "$0,000", "$0,000"},
        {5, "$0,000", "$0,005"},
        {-5, "$0,000", "-$0,005"},
        {750, "$0,000", "$0,750"},
        {1234567, "$0,000", "$1,234,567"},
        {-1500, "$0,000", "-$1,500"},
        {1500000, "$#,##0", "$1,500,000"},
        {999, "$#,##0", "$999"},
        {0, "$#,##0", "$0"},
        {1234567, "$#,##0.00", "$1,234,567.00"},
        {25, "$0.00", "$25.00"},
        {7.5, "$0.00", "$7.50"},
        // counts and salaries
        {500, "0,000", "0,500"},
        {12345, "0,000", "12,345"},
        {0, "0,000", "0,000"},
        {75000.5, "0,000", "75,001"},
        {50, "#,000", "050"},
        {1234, "#,000", "1,234"},
        {1234567, "#,000", "1,234,567"},
        // fractions
        {0.5, ".000", ".500"},
        {1, ".000", "1.000"},
        {0, ".000", ".000"},
        {5.0 / 6, ".000", ".833"},
        {0.912, "#.000", ".912"},
        {1, "#.000", "1.000"},
        {66.6, "#0.0", "66.6"},
        {11.2f, "#0.0", "11.2"},
        {0, "#0.0", "0.0"},
        {0, "0.0", "0.0"},
        {12.46, "0.0", "12.5"},
        {2.5, "0.00", "2.50"},
        {3.456, "#0.00", "3.46"},
        {0.5, "###.0", ".5"},
        {12.46, "###.0", "12.5"},
        {1.0 / 3, "#.00", ".33"},
        {2.0 / 3, "#.00", ".67"},
        {7, "00", "07"},
        {33, "00", "33"},
        {5, "0", "5"},
        // halves go away from zero; a negative value rounding to zero has no sign
        {0.25, "0.0", "0.3"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {2.675, "0.00", "2.68"},
        {-0.04, "0.0", "0.0"},
        {9.96, "0.0", "10.0"},
        {999.5, "0,000", "1,000"},
        // a float rounds as the decimal it shows
        {0.45f, "0.0", "0.5"},
        {0.449999988079071, "0.0", "0.4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected)
            << c.value.value << " with " << c.pattern;
}

TEST(Text, NumbersAsTextWithAndWithoutSignPlace) {
    struct Case {
        Number value;
        const char* plain;
        const char* printed;
    };
    // PlainNumber gives the shortest decimal with a leading zero and a minus sign when negative.
    // PrintNumber drops the zero before the point, puts a blank in the sign place of a value that
    // is not negative, and ends with a blank. A third shows 15 significant digits, and 0.1f prints
    // as 0.1 and not as its wider double value.
    const Case cases[] = {
        {5, "5", " 5 "},
        {-3, "-3", "-3 "},
        {0, "0", " 0 "},
        {0.5, "0.5", " .5 "},
        {-0.5, "-0.5", "-.5 "},
        {12.25, "12.25", " 12.25 "},
        {1234567, "1234567", " 1234567 "},
        {0.1f, "0.1", " .1 "},
        {2.5, "2.5", " 2.5 "},
        {1.0 / 3, "0.333333333333333", " .333333333333333 "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlainNumber(c.value), c.plain) << c.value.value;
        EXPECT_EQ(PrintNumber(c.value), c.printed) << c.value.value;
    }
    // SignedNumber keeps the sign place, a blank here, but adds no trailing blank.
    EXPECT_EQ("Scheduler is unable to place game" + SignedNumber(17),
              "Scheduler is unable to place game 17");
}

// AlignLeft pads on the right or keeps the leftmost characters. AlignRight pads on the left or
// keeps the rightmost, so "12345" in 3 gives "345". A width of 0 gives empty text.
TEST(Text, AlignmentInAWidth) {
    EXPECT_EQ(AlignLeft("abc", 5), "abc  ");
    EXPECT_EQ(AlignLeft("abcdef", 3), "abc");
    EXPECT_EQ(AlignRight("12", 4), "  12");
    EXPECT_EQ(AlignRight("12345", 3), "345");
    EXPECT_EQ(AlignRight("   C", 4), "   C");
    EXPECT_EQ(AlignLeft("x", 0), "");
}

// Columns count from 1. Column(23) after the five letters of "Smith" pads with 17 blanks, and
// RightAt(39, ...) ends "1,234" at the 39th character. A Column already passed starts a new line
// padded to that column, giving "    f". A RightAt text too long for its place starts a new line
// and is kept whole, giving "too long".
TEST(Text, ColumnTextPlacesItemsAndBreaksWhenAColumnIsPassed) {
    ColumnText text;
    text.Add(PrintNumber(13)).Add("  Boston at Toronto<BR>").EndLine();
    text.Add("Smith").Column(23).Add(PrintNumber(25)).RightAt(39, FormatNumber(1234, "#,000"));
    text.EndLine();
    text.Add("abcd").Column(5).Add("e").Column(5).Add("f").EndLine();
    text.Column(0).Add("g").RightAt(1, "too long");
    const std::vector<std::string> expected = {
        " 13   Boston at Toronto<BR>",
        "Smith" + std::string(17, ' ') + " 25 " + std::string(8, ' ') + "1,234",
        "abcde",
        "    f",
        "g",
        "too long",
    };
    EXPECT_EQ(text.Lines(), expected);
}

// DayDateText uses the short month and an unpadded day, while LongDateText uses full names. Times
// are 12-hour with zero-padded fields: midnight is "12:00:00 AM" and noon is "12:30:00 PM".
TEST(Text, DateFormsInEnglish) {
    const DateTime afternoon{2026, 12, 13, 15, 4, 5};
    EXPECT_EQ(DayDateText(afternoon), "Sunday, Dec 13 2026");
    EXPECT_EQ(DayDateText({2027, 1, 5}), "Tuesday, Jan 5 2027");
    EXPECT_EQ(LongDateText(afternoon), "Sunday, December 13, 2026");
    EXPECT_EQ(TimeMonthDayText({2026, 12, 13, 15, 45, 0}), "03:45 PM Dec 13");
    struct Case {
        DateTime when;
        const char* expected;
    };
    const Case times[] = {
        {afternoon, "03:04:05 PM"},
        {{2026, 1, 1, 0, 0, 0}, "12:00:00 AM"},
        {{2026, 1, 1, 12, 30, 0}, "12:30:00 PM"},
        {{2026, 1, 1, 9, 5, 7}, "09:05:07 AM"},
        {{2026, 1, 1, 23, 59, 59}, "11:59:59 PM"},
    };
    for (const Case& c : times) EXPECT_EQ(TimeAmPmText(c.when), c.expected);
}

TEST(Text, Windows1252AndUtf8) {
    struct Case {
        const char* cp1252;
        const char* utf8;
    };
    // The undefined bytes 0x81 and 0x9D become the code points of the same number. That is why all
    // 256 bytes must survive the round trip below.
    const Case cases[] = {
        {"Plain text", "Plain text"}, {"\x80", "\u20AC"},
        {"Jos\xE9", "Jos\u00E9"},     {"\x9F", "\u0178"},
        {"\x81\x9D", "\u0081\u009D"}, {"\x96\x93\x94", "\u2013\u201C\u201D"},
        {"\xFF", "\u00FF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.cp1252;
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
    }
    std::string every;
    for (int b = 0; b < 256; ++b) every += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(every)), every);

    struct Bad {
        std::string utf8;
        const char* cp1252;
    };
    // Text that Windows-1252 cannot hold becomes "?". A character outside it gives one "?", even
    // for four bytes. U+0080 also gives "?", since byte 0x80 is taken by the euro sign. Each byte
    // that does not form a valid character gives its own "?": the overlong "\xC0\xAF" gives two,
    // and the encoded surrogate gives three.
    const Bad bad[] = {
        {"\u65E5x", "?x"},       {"\xC3", "?"},       {"\xC3(", "?("}, {"\xC0\xAF", "??"},
        {"\xED\xA0\x80", "???"}, {"\U0001F600", "?"}, {"\u0080", "?"},
    };
    for (const Bad& c : bad) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
}

TEST(Text, ExactNumberTakesNothingButANumber) {
    // ExactNumber accepts only text that is wholly one number, apart from blanks or tabs around
    // it. A trailing point is allowed. Empty text, blanks only, a comma, a currency sign, a lone
    // sign, a second point or trailing letters all give nullopt.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"12", 12},
        {" 7 ", 7},
        {"\t-2.5", -2.5},
        {"+3", 3},
        {"12.", 12},
        {".5", 0.5},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"12abc", std::nullopt},
        {"1,000", std::nullopt},
        {"$5", std::nullopt},
        {"-", std::nullopt},
        {"1.2.3", std::nullopt},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(ExactNumber(text), number) << text;
    // TrimBlanks strips spaces and tabs from both ends only, and a text of blanks alone becomes
    // empty.
    EXPECT_EQ(TrimBlanks(" \ta b\t "), "a b");
    EXPECT_EQ(TrimBlanks("   "), "");
}

}  // namespace
}  // namespace tvk::platform
