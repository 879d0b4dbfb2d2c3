// Numbers, columns, dates and encoding of the program's texts.
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tvk::platform {

namespace {

// A number written out in decimal digits: the whole part without leading zeros and the fraction
// without trailing zeros.
struct Decimal {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

// Gets the significant digits by printing the magnitude in scientific notation with the type's
// digit count, then places the point by the exponent. For example, 123.45 as a double prints as
// 1.23450000000000e+02, which gives digits "123450000000000" and exponent 2, so whole "123" and,
// once trailing zeros go, fraction "45".
Decimal ToDecimal(Number number) {
    Decimal d;
    const double v = number.value;
    // Zero, infinities and NaN all come back as an empty Decimal with no sign, which the callers
    // write as zero.
    if (!std::isfinite(v) || v == 0.0) return d;
    d.negative = v < 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", number.digits - 1, std::fabs(v));
    std::string_view text(buf);
    const std::size_t e = text.find('e');
    // The digits are the one before the point and those between the point and the 'e'. With a
    // single significant digit there is no point, so e is 1 and only the first character counts.
    std::string digits(1, text[0]);
    if (e > 2) digits.append(text.substr(2, e - 2));
    const int exponent = std::atoi(buf + e + 1);
    const int wholeCount = exponent + 1;
    // A value below 1 gets zeros after the point before its digits: 0.05 has exponent -2, so
    // wholeCount is -1 and the fraction becomes "05".
    if (wholeCount <= 0) {
        d.fraction = std::string(static_cast<std::size_t>(-wholeCount), '0') + digits;
    } else if (static_cast<std::size_t>(wholeCount) >= digits.size()) {
        // An exponent that reaches past the digits, as in 1e20, fills the rest of the whole part
        // with zeros.
        d.whole = digits + std::string(wholeCount - digits.size(), '0');
    } else {
        d.whole = digits.substr(0, wholeCount);
        d.fraction = digits.substr(wholeCount);
    }
    while (!d.fraction.empty() && d.fraction.back() == '0') d.fraction.pop_back();
    std::size_t firstNonZero = d.whole.find_first_not_of('0');
    d.whole.erase(0, firstNonZero == std::string::npos ? d.whole.size() : firstNonZero);
    return d;
}

// Keeps `places` decimals, a half away from zero.
void RoundTo(Decimal& d, std::size_t places) {
    if (d.fraction.size() <= places) return;
    // Only the first dropped digit decides. The digits are those of the magnitude, so rounding up
    // moves away from zero for either sign.
    const bool up = d.fraction[places] >= '5';
    d.fraction.resize(places);
    if (up) {
        // The carry runs through the whole part and the fraction as one digit string. Rounding
        // 0.995 to 2 places cuts "995" to "99", which carries to "100" and splits into whole "1"
        // and an empty fraction.
        std::string all = d.whole + d.fraction;
        int i = static_cast<int>(all.size()) - 1;
        while (i >= 0 && all[i] == '9') all[i--] = '0';
        if (i >= 0)
            ++all[i];
        else
            all.insert(all.begin(), '1');
        const std::size_t wholeSize = all.size() - places;
        d.whole = all.substr(0, wholeSize);
        d.fraction = all.substr(wholeSize);
        // Keeps an all-zero whole part empty, as ToDecimal leaves it, so IsZero and the callers'
        // "0" fill still see it as zero.
        if (d.whole.find_first_not_of('0') == std::string::npos) d.whole.clear();
    }
    while (!d.fraction.empty() && d.fraction.back() == '0') d.fraction.pop_back();
}

bool IsZero(const Decimal& d) {
    return d.whole.empty() && d.fraction.empty();
}

std::string GroupThousands(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits to its right:
        // "1234567" gives "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

bool IsPatternDigit(char c) {
    return c == '0' || c == '#' || c == ',' || c == '.';
}

constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

const char* MonthName(const DateTime& when) {
    // A month outside 1..12 is clamped into the table, so it reads as January or December.
    return kMonthNames[static_cast<std::size_t>(std::clamp(when.month, 1, 12) - 1)];
}

std::string MonthShort(const DateTime& when) {
    return std::string(MonthName(when)).substr(0, 3);
}

std::string TwoDigits(int n) {
    char buf[8];
    // Only the last two digits are written, zero-padded: 5 gives "05".
    std::snprintf(buf, sizeof buf, "%02d", n % 100);
    return buf;
}

// The hour on a 12-hour clock and its AM/PM mark.
std::string Hour12(const DateTime& when) {
    // Hours 0 and 12 both show as 12, and 13 shows as "01".
    const int h = when.hour % 12;
    return TwoDigits(h == 0 ? 12 : h);
}
const char* AmPm(const DateTime& when) {
    return when.hour < 12 ? "AM" : "PM";
}

// Windows-1252 characters of the bytes 0x80..0x9F; 0 marks the five bytes without one.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Bytes outside 0x80..0x9F have the Unicode character of the same number. A zero entry in the
// table leaves its byte as the control character of that number.
char32_t CharOfByte(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        char32_t c = kHighControls[byte - 0x80];
        return c != 0 ? c : byte;
    }
    return byte;
}

// Writes one, two or three bytes. Every character CharOfByte gives lies below U+10000, so no
// four-byte form is needed.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 character at `pos` and advances; an invalid sequence gives U+FFFD and moves
// one byte on.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    int extra = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return 0xFFFD;
    }
    // A sequence cut off by the end of the text gives U+FFFD and moves on one byte, so the bytes
    // after the lead are read again as characters of their own.
    if (pos + static_cast<std::size_t>(extra) >= text.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms (below the minimum for their length), values past U+10FFFF and surrogate
    // halves are refused in the same way as a broken continuation byte.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += extra + 1;
    return c;
}

char ByteOfChar(char32_t c) {
    // ASCII and U+00A0..U+00FF map to the byte of the same number. The rest is looked up in the
    // table, where a zero entry stands for its own byte's control character, so those five bytes
    // come back unchanged.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        const char32_t mapped = kHighControls[i] != 0 ? kHighControls[i] : char32_t(0x80 + i);
        if (mapped == c) return static_cast<char>(0x80 + i);
    }
    return '?';
}

}  // namespace

// ---- Numbers ---------------------------------------------------------------------------------

double ReadNumber(std::string_view text) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string_view::npos) return 0.0;
    bool negative = false;
    // A sign is taken only right after the blanks, so "- 5" reads no digits and gives 0.
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    std::string digits;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits += c;
        } else if (c == '.' && !point) {
            point = true;
            digits += c;
        } else {
            break;
        }
    }
    // A text holding only a sign or a point has no digit and reads as 0.
    if (digits.find_first_of("0123456789") == std::string::npos) return 0.0;
    // ".5" is read as "0.5".
    if (digits.front() == '.') digits.insert(digits.begin(), '0');
    double value = 0.0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A minus sign with a zero value gives plain 0, not negative zero.
    return negative && value != 0.0 ? -value : value;
}

std::optional<double> ExactNumber(std::string_view text) {
    text = TrimBlanks(text);
    std::size_t i = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            digits = true;
        else if (text[i] == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (!digits) return std::nullopt;
    // The text has passed the check above, so ReadNumber reads all of it and the two functions
    // agree on the value.
    return ReadNumber(text);
}

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // find_last_not_of finds a character here, since the one at `first` is not a blank.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    const double below = std::floor(value);
    const double diff = value - below;
    // For -2.5 the floor is -3 and the difference is 0.5. fmod(-3, 2) is -1, not 0, so the result
    // is -2, the even neighbour.
    if (diff < 0.5) return below;
    if (diff > 0.5) return below + 1.0;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

double Int(double value) {
    return std::floor(value);
}

std::string FormatNumber(Number value, std::string_view pattern) {
    // The body is the first run of 0, #, comma and point characters, and the text before and after
    // it is written as it stands. For "$0,000" the prefix is "$", the body "0,000" and the suffix
    // empty.
    const std::size_t bodyStart =
        std::find_if(pattern.begin(), pattern.end(), IsPatternDigit) - pattern.begin();
    std::size_t bodyEnd = bodyStart;
    while (bodyEnd < pattern.size() && IsPatternDigit(pattern[bodyEnd])) ++bodyEnd;
    const std::string_view prefix = pattern.substr(0, bodyStart);
    const std::string_view body = pattern.substr(bodyStart, bodyEnd - bodyStart);
    const std::string_view suffix = pattern.substr(bodyEnd);

    const std::size_t point = body.find('.');
    const std::string_view wholePart = body.substr(0, point);
    const std::string_view fractionPart =
        point == std::string_view::npos ? std::string_view{} : body.substr(point + 1);
    // Each 0 before the point is a whole digit that is always written, so "$0,000" asks for four.
    // After the point, each 0 or # allows one decimal and each 0 must be written.
    const auto minWhole =
        static_cast<std::size_t>(std::count(wholePart.begin(), wholePart.end(), '0'));
    const bool grouped = wholePart.find(',') != std::string_view::npos;
    const auto minFraction =
        static_cast<std::size_t>(std::count(fractionPart.begin(), fractionPart.end(), '0'));
    const auto maxFraction = static_cast<std::size_t>(
        std::count_if(fractionPart.begin(), fractionPart.end(), [](char c) { return c != ','; }));

    Decimal d = ToDecimal(value);
    // Rounding comes before padding: 0.5 through ".000" has fraction "5", which is then padded to
    // "500".
    RoundTo(d, maxFraction);
    std::string whole = d.whole;
    if (whole.size() < minWhole) whole.insert(0, minWhole - whole.size(), '0');
    std::string fraction = d.fraction;
    if (fraction.size() < minFraction) fraction.append(minFraction - fraction.size(), '0');

    std::string out;
    // The sign is decided after rounding, so -0.004 through "0.00" gives "0.00" with no minus. The
    // minus goes before the prefix: -5 through "$0,000" gives "-$0,005".
    if (d.negative && !IsZero(d)) out += '-';
    out += prefix;
    out += grouped ? GroupThousands(whole) : whole;
    if (point != std::string_view::npos) out += '.' + fraction;
    out += suffix;
    return out;
}

std::string PlainNumber(Number value) {
    const Decimal d = ToDecimal(value);
    std::string out = d.negative ? "-" : "";
    // A value below 1 has an empty whole part, which is written as "0" here.
    out += d.whole.empty() ? "0" : d.whole;
    if (!d.fraction.empty()) out += '.' + d.fraction;
    return out;
}

std::string SignedNumber(Number value) {
    const Decimal d = ToDecimal(value);
    std::string out = d.negative ? "-" : " ";
    // Zero, infinities and NaN all come out as " 0".
    if (IsZero(d)) return out + "0";
    out += d.whole;
    if (!d.fraction.empty()) out += '.' + d.fraction;
    return out;
}

std::string PrintNumber(Number value) {
    return SignedNumber(value) + ' ';
}

// ---- Columns ---------------------------------------------------------------------------------

std::string AlignLeft(std::string_view text, int width) {
    // A negative width counts as 0 and gives an empty text.
    const auto w = static_cast<std::size_t>(std::max(width, 0));
    std::string out(text.substr(0, w));
    out.resize(w, ' ');
    return out;
}

std::string AlignRight(std::string_view text, int width) {
    const auto w = static_cast<std::size_t>(std::max(width, 0));
    // A text at least as long as the field keeps its last w characters.
    if (text.size() >= w) return std::string(text.substr(text.size() - w));
    return std::string(w - text.size(), ' ') + std::string(text);
}

ColumnText& ColumnText::Add(std::string_view item) {
    current_ += item;
    return *this;
}

ColumnText& ColumnText::Add(std::string_view item, std::size_t shownWidth) {
    current_ += item;
    // hidden_ counts the bytes beyond what the reader sees, so that Shown() counts columns. An
    // item no longer than its shown width adds nothing.
    if (item.size() > shownWidth) hidden_ += item.size() - shownWidth;
    return *this;
}

ColumnText& ColumnText::Column(int n) {
    // On a line showing 3 characters, Column(10) writes 6 blanks, so the next item starts at
    // column 10. On a line already showing 12, it ends the line and writes 9 blanks on the new
    // one.
    const auto column = static_cast<std::size_t>(std::max(n, 1));
    if (Shown() >= column) EndLine();
    current_.append(column - 1 - Shown(), ' ');
    return *this;
}

ColumnText& ColumnText::RightAt(int lastColumn, std::string_view text) {
    // A 3-character text ending at column 20 starts at column 18. A text longer than lastColumn
    // starts at column 1, and Column may end the current line first.
    Column(lastColumn + 1 - static_cast<int>(text.size()));
    return Add(text);
}

ColumnText& ColumnText::EndLine() {
    // An empty current line is still kept, so two EndLine calls in a row leave a blank line.
    done_.push_back(std::move(current_));
    current_.clear();
    hidden_ = 0;
    return *this;
}

std::vector<std::string> ColumnText::Lines() const {
    std::vector<std::string> lines = done_;
    if (!current_.empty()) lines.push_back(current_);
    return lines;
}

// ---- Dates -----------------------------------------------------------------------------------

std::string DayDateText(const DateTime& when) {
    // DayOfWeek's 0..6, Sunday first, indexes kDayNames directly.
    return std::string(kDayNames[DayOfWeek(when)]) + ", " + MonthShort(when) + ' ' +
           std::to_string(when.day) + ' ' + std::to_string(when.year);
}

std::string TimeAmPmText(const DateTime& when) {
    return Hour12(when) + ':' + TwoDigits(when.minute) + ':' + TwoDigits(when.second) + ' ' +
           AmPm(when);
}

std::string TimeMonthDayText(const DateTime& when) {
    return Hour12(when) + ':' + TwoDigits(when.minute) + ' ' + AmPm(when) + ' ' + MonthShort(when) +
           ' ' + std::to_string(when.day);
}

std::string LongDateText(const DateTime& when) {
    return std::string(kDayNames[DayOfWeek(when)]) + ", " + MonthName(when) + ' ' +
           std::to_string(when.day) + ", " + std::to_string(when.year);
}

// ---- Encoding --------------------------------------------------------------------------------

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) AppendUtf8(out, CharOfByte(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // DecodeUtf8 always moves pos on by at least one byte, so the loop ends. U+FFFD is not in the
    // table, so it becomes '?'.
    for (std::size_t pos = 0; pos < text.size();) out += ByteOfChar(DecodeUtf8(text, pos));
    return out;
}

}  // namespace tvk::platform
