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

// The nearest whole number, a half going to the even neighbour (the default rounding mode).
inline double RoundEven(double value) {
    return std::nearbyint(value);
}

}  // namespace tvk::sim
