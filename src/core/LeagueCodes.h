// The codes the league files define and every subsystem shares: the team and place limits, the
// position codes, the roster level and injury class packed into a player's status, the suspension
// codes, an occupied place, the thirteen ratings and their range, and the goalie figures that the
// player record keeps in fields named for skaters.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/records/PlayerRec.h"

namespace tvk::core {

inline constexpr std::size_t kMaxTeams = 50;    // team slots 0-49 of every league file
inline constexpr std::size_t kTeamPlaces = 50;  // a team's player places 0-49
inline constexpr std::uint8_t kNone = 255;      // "none" in a byte field: no team, slot, coach

// PlayerRec::Position.
enum PositionCode : std::uint8_t {
    kCentre = 0,
    kLeftWing = 1,
    kRightWing = 2,
    kDefenceman = 3,
    kGoalie = 4,
};
inline constexpr std::size_t kPositionCount = 5;

// PlayerRec::Status: the hundreds are the roster level, the units the injury class (0 healthy).
inline constexpr std::uint8_t kFarm = 0;
inline constexpr std::uint8_t kScratched = 100;  // on the pro roster, not dressed
inline constexpr std::uint8_t kDressed = 200;
inline constexpr std::uint8_t kMaxInjuryClass = 6;  // 6 = out indefinitely

constexpr std::uint8_t RosterLevel(std::uint8_t status) {
    return static_cast<std::uint8_t>(status / 100 * 100);
}
constexpr std::uint8_t InjuryClass(std::uint8_t status) {
    return static_cast<std::uint8_t>(status % 100);
}
// The class as cards and pages show it: a class above 6 reads as 6 (out indefinitely).
constexpr std::uint8_t ShownInjuryClass(std::uint8_t status) {
    return InjuryClass(status) > kMaxInjuryClass ? kMaxInjuryClass : InjuryClass(status);
}
constexpr bool IsInjured(std::uint8_t status) {
    return InjuryClass(status) != 0;
}
constexpr bool IsPro(std::uint8_t status) {
    return RosterLevel(status) != kFarm;
}
constexpr std::uint8_t MakeStatus(std::uint8_t level, std::uint8_t injuryClass) {
    return static_cast<std::uint8_t>(level + injuryClass);
}
// The status with its roster level replaced and its injury class kept.
constexpr std::uint8_t WithRosterLevel(std::uint8_t status, std::uint8_t level) {
    return MakeStatus(level, InjuryClass(status));
}
// The status with its injury class replaced and its roster level kept.
constexpr std::uint8_t WithInjuryClass(std::uint8_t status, std::uint8_t injuryClass) {
    return MakeStatus(RosterLevel(status), injuryClass);
}
// Healthy at exactly this roster level (kDressed: dressed and fit to play).
constexpr bool HealthyAt(std::uint8_t status, std::uint8_t level) {
    return status == MakeStatus(level, 0);
}

// PlayerRec::Suspension: games still to sit out, or one of these codes.
inline constexpr std::uint8_t kHoldout = 99;
inline constexpr std::uint8_t kPersonalReasons = 88;

// A name field marks a filled entry (a player's place, a prospect, a coach, a waiver record) when
// its first byte is not 0.
inline bool HoldsName(std::string_view name) {
    return !name.empty() && name[0] != '\0';
}
// A place holds a player when its name's first byte is not 0.
inline bool HoldsPlayer(const PlayerRec& player) {
    return HoldsName(player.Name);
}
// A stricter rule than HoldsName, on purpose: the name begins with a visible character (code 33 or
// more). The game set-up dresses only such places, so a place whose name was blanked out rather
// than cleared to zeros never takes the ice without a name in the box score.
inline bool NameStartsVisible(std::string_view name) {
    return !name.empty() && static_cast<unsigned char>(name[0]) > ' ';
}

// The thirteen ratings in their record order: IT SP ST EN DU DI SK PA PC DF SC EX LD.
using RatingField = std::uint8_t PlayerRec::*;
inline constexpr std::size_t kRatingCount = 13;
inline constexpr std::array<RatingField, kRatingCount> kRatingFields = {
    &PlayerRec::Intensity,   &PlayerRec::Speed,      &PlayerRec::Strength, &PlayerRec::Endurance,
    &PlayerRec::Durability,  &PlayerRec::Discipline, &PlayerRec::Skating,  &PlayerRec::Passing,
    &PlayerRec::PuckControl, &PlayerRec::Defence,    &PlayerRec::Scoring,  &PlayerRec::Experience,
    &PlayerRec::Leadership,
};
// Every rating the league's files hold, Experience and Leadership included, is 0..99.
inline constexpr std::uint8_t kHighestRating = 99;
// Brings each of the thirteen ratings above kHighestRating down to it.
inline void LimitRatings(PlayerRec& player) {
    for (const RatingField field : kRatingFields)
        if (player.*field > kHighestRating) player.*field = kHighestRating;
}

// A goalie's season figures live in fields named for skaters.
inline std::uint8_t& GoaliePIM(PlayerRec& p) {
    return p.Goals;
}
inline std::uint8_t GoaliePIM(const PlayerRec& p) {
    return p.Goals;
}
inline std::int16_t& GoalieMinutes(PlayerRec& p) {
    return p.PlusMinus;
}
inline std::int16_t GoalieMinutes(const PlayerRec& p) {
    return p.PlusMinus;
}
inline std::int16_t& GoalsAgainst(PlayerRec& p) {
    return p.PIM;
}
inline std::int16_t GoalsAgainst(const PlayerRec& p) {
    return p.PIM;
}
inline std::int16_t& ShotsAgainst(PlayerRec& p) {
    return p.Shots;
}
inline std::int16_t ShotsAgainst(const PlayerRec& p) {
    return p.Shots;
}
inline std::uint8_t& Shutouts(PlayerRec& p) {
    return p.PPGoals;
}
inline std::uint8_t Shutouts(const PlayerRec& p) {
    return p.PPGoals;
}
inline std::uint8_t& GoalieWins(PlayerRec& p) {
    return p.SHGoals;
}
inline std::uint8_t GoalieWins(const PlayerRec& p) {
    return p.SHGoals;
}
inline std::uint8_t& GoalieLosses(PlayerRec& p) {
    return p.GameWinningGoals;
}
inline std::uint8_t GoalieLosses(const PlayerRec& p) {
    return p.GameWinningGoals;
}
// Ties, and losses in overtime or a shoot-out.
inline std::uint8_t& GoalieTies(PlayerRec& p) {
    return p.GameTyingGoals;
}
inline std::uint8_t GoalieTies(const PlayerRec& p) {
    return p.GameTyingGoals;
}
inline std::int16_t& FarmGoalsAgainst(PlayerRec& p) {
    return p.FarmPIM;
}
inline std::int16_t FarmGoalsAgainst(const PlayerRec& p) {
    return p.FarmPIM;
}

}  // namespace tvk::core
