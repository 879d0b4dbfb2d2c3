// The text conventions of the league files, pages and boxes in one place: reading typed numbers,
// the two roundings, number patterns, numbers printed with their sign place, column layout, the
// English date forms and the single-byte encoding of the files.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Clock.h"

namespace tvk::platform {

// ---- Numbers ---------------------------------------------------------------------------------

// The leading number of a text, as typed into a box: leading blanks and tabs are skipped, then an
// optional sign, digits and at most one decimal point are read; reading stops at the first other
// character. An empty or non-numeric text reads as 0 ("12,500" reads as 12, "$5" as 0).
double ReadNumber(std::string_view text);

// A text that is a number and nothing else: blanks and tabs around it, an optional sign, digits and
// at most one decimal point (" 7 ", "-2.5", "12."). nullopt otherwise ("", "12abc", "1,000", "$5").
std::optional<double> ExactNumber(std::string_view text);

// The text without the blanks and tabs at either end.
std::string_view TrimBlanks(std::string_view text);

// The nearest whole number, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double RoundHalfEven(double value);

// The largest whole number not above the value (Int(-0.5) = -1).
double Int(double value);

// A number on its way to text, remembering how many significant digits its type carries: a float
// shows at most 7 (so 0.1f is 0.1), a double 15, a whole number all its digits.
struct Number {
    template <class T>
    requires std::is_arithmetic_v<T>
    constexpr Number(T v)  // NOLINT: implicit on purpose, so callers pass any number
        : value(static_cast<double>(v)),
          digits(std::is_same_v<T, float> ? 7
                 : std::is_integral_v<T>  ? 17
                                          : 15) {}
    double value;
    int digits;
};

// The number through a pattern: "0" a digit always written, "#" a digit written only when needed,
// "," thousands separated by commas, "." the decimal point, and any other character before or
// after the digits (such as "$") written as it stands. The value is rounded to the pattern's
// decimals, a half away from zero; a negative value that does not round to zero gets a minus sign
// before everything ("$0,000": -5 -> "-$0,005"; ".000": 0.5 -> ".500"; "#,000": 50 -> "050").
std::string FormatNumber(Number value, std::string_view pattern);

// The number as plain text: no blanks, no thousands separators, a whole number without a decimal
// point, a fraction with its zero before the point (3, -3, 0.5, 12.25).
std::string PlainNumber(Number value);

// The number with the place of its sign: a blank for a number that is not negative, else the minus
// sign; no zero before the point of a fraction below 1 (5 -> " 5", -3 -> "-3", 0.5 -> " .5").
std::string SignedNumber(Number value);

// A number printed as a number into a text file or page: SignedNumber and one trailing blank
// (5 -> " 5 ", -3 -> "-3 ", 0.5 -> " .5 ").
std::string PrintNumber(Number value);

// ---- Columns ---------------------------------------------------------------------------------

// The text in a field of `width` characters: left-aligned and filled with blanks on the right, or
// right-aligned behind blanks; a longer text keeps its first (left) or its last (right) characters.
std::string AlignLeft(std::string_view text, int width);
std::string AlignRight(std::string_view text, int width);

// A text of lines built item by item at fixed columns (counted from 1).
class ColumnText {
public:
    // Writes the item where the current line stands.
    ColumnText& Add(std::string_view item);
    // Writes an item that a reader sees as `shownWidth` characters (a page's text with character
    // references): the columns that follow on the line count what is seen.
    ColumnText& Add(std::string_view item, std::size_t shownWidth);
    // Moves to column n by writing blanks. When the line already holds n or more characters, the
    // line ends and the next item starts at column n of a new line; a column below 1 counts as 1.
    ColumnText& Column(int n);
    // Writes the text so that it ends at column `lastColumn`.
    ColumnText& RightAt(int lastColumn, std::string_view text);
    // Ends the current line.
    ColumnText& EndLine();

    // The lines written so far, the current one included when it holds anything.
    std::vector<std::string> Lines() const;
    const std::string& Current() const { return current_; }

private:
    // The columns the current line takes for the reader.
    std::size_t Shown() const { return current_.size() - hidden_; }

    std::vector<std::string> done_;
    std::string current_;
    std::size_t hidden_ = 0;  // bytes of the current line that take no column of their own
};

// ---- Dates -----------------------------------------------------------------------------------
// English names whatever the machine's language.

// "dddd, mmm d yyyy": Sunday, Dec 13 2026.
std::string DayDateText(const DateTime& when);
// "hh:mm:ss AMPM", a 12-hour clock: 03:04:05 PM; midnight is 12:00:00 AM.
std::string TimeAmPmText(const DateTime& when);
// "hh:mm ampm mmm d": 03:45 PM Dec 13.
std::string TimeMonthDayText(const DateTime& when);
// The long date form of reports: Sunday, December 13, 2026.
std::string LongDateText(const DateTime& when);

// ---- Encoding --------------------------------------------------------------------------------
// The league files hold single-byte Windows-1252 text; windows show UTF-8.

// Every byte becomes its character; the five bytes without one in Windows-1252 (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) become the control characters of the same number, so they survive a round trip.
std::string Cp1252ToUtf8(std::string_view text);
// Every character becomes its byte; a character that Windows-1252 cannot hold, and every byte
// that is not valid UTF-8, becomes '?'.
std::string Utf8ToCp1252(std::string_view text);

}  // namespace tvk::platform
