// Text and rounding helpers of the engine's lines.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "core/NameText.h"

namespace tvk::sim {

using core::Condense;
using core::ExtractLast;

// The text in upper case (single-byte letters of the league files' code page).
std::string UpperCase(std::string_view text);

// From 2^52 up every double is a whole number.
inline constexpr double kWholeFrom = 4503599627370496.0;

// The nearest whole number, a half going to the even neighbour (the default rounding mode): the
// value of std::nearbyint, sign of zero included, computed here without a call into the maths
// library. Adding 2^52 to a magnitude below 2^52 leaves no fraction bits, so the addition itself
// rounds to the nearest whole number, half to even; subtracting 2^52 again is exact.
inline double RoundEven(double value) {
    const double magnitude = std::fabs(value);
    if (!(magnitude < kWholeFrom)) return value;  // whole already, or not a number
    return std::copysign((magnitude + kWholeFrom) - kWholeFrom, value);
}

// The largest whole number not above the value: the value of std::floor, sign of zero included,
// computed without a call into the maths library.
inline double Floor(double value) {
    if (!(std::fabs(value) < kWholeFrom)) return value;
    const double truncated = static_cast<double>(static_cast<long long>(value));
    if (truncated == value) return value;  // keeps -0
    return truncated > value ? truncated - 1 : truncated;
}

// static_cast<long long>(Floor(value)) for a value that fits; for the usual value >= 0 the
// truncation alone, which is the same and quicker.
inline long long WholeDown(double value) {
    if (value >= 0) return static_cast<long long>(value);
    return static_cast<long long>(Floor(value));
}

}  // namespace tvk::sim
