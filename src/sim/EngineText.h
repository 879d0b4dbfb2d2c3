// Text and rounding helpers of the engine's lines.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/HtmlText.h"
#include "core/NameText.h"

namespace tvk::sim {

using core::Condense;
using core::ExtractLast;
using core::HtmlText;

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

// The smallest draw r with n x r >= 1 in double precision, that is the smallest draw for which
// Rand(n) != 1, for a whole n from 1 to 2^29 (n x r is then exact: a draw has 24 significant bits).
constexpr float SmallestDrawAbove1Over(int n) {
    auto counts = [n](float r) { return static_cast<double>(r) * n >= 1.0; };
    auto step = [](float r, int by) {
        return std::bit_cast<float>(
            static_cast<std::uint32_t>(std::bit_cast<std::uint32_t>(r) + by));
    };
    float r = static_cast<float>(1.0 / n);
    while (!counts(r)) r = step(r, 1);
    while (r > 0 && counts(step(r, -1))) r = step(r, -1);
    return r;
}

}  // namespace tvk::sim
