// Fixed lookup tables of position codes and injury classes, shared by every window and the engine.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tvk::core {

// Indexed by position code 0 C, 1 LW, 2 RW, 3 D, 4 G; two characters each.
inline constexpr std::array<std::string_view, 5> PositionCodes = {" C", "LW", "RW", " D", " G"};

// The tables below are indexed by injury class 0-7 (the units digit of a player's status).
inline constexpr std::array<std::string_view, 8> InjuryDurations = {
    "None", "day-to-day", "1-2 weeks", "2-4 weeks", "4-6 weeks", "2-4 months", "indefinitely", ""};
inline constexpr std::array<std::string_view, 8> InjuryCodes = {"",   "DD", "1W", "3W",
                                                                "1M", "3M", "IN", ""};
// The condition level that goes with each class: an injury of class k takes 100 minus this off.
inline constexpr std::array<std::uint8_t, 8> InjuryCondition = {0, 85, 75, 60, 50, 40, 20, 0};
// The largest daily recovery step of each class.
inline constexpr std::array<std::uint8_t, 8> InjuryRecovery = {0, 8, 6, 4, 3, 2, 1, 0};

}  // namespace tvk::core
