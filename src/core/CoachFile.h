// The record operations on the coach working copy (record n = coach number n) and the rule that
// turns a coach's ratings into a team's coaching style. Each operation opens the file, does its
// work and closes it again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/LeagueState.h"
#include "core/records/CoachRec.h"

namespace tvk::core {

inline constexpr std::uint8_t kFreeCoach = 255;  // CoachRec::Team of a coach without a team

// The coach of record n; beyond the end of the file (or for n = 0) an empty record.
CoachRec ReadCoach(const LeagueState& state, std::size_t n);
// Replaces record n. False when the file cannot be written.
[[nodiscard]] bool WriteCoach(const LeagueState& state, std::size_t n, const CoachRec& coach);
// Writes the coach as a new record after the last one; returns its number (0 on failure).
std::size_t AppendCoach(const LeagueState& state, const CoachRec& coach);
// Overwrites record n with zero bytes: an empty record; later records keep their numbers.
[[nodiscard]] bool ClearCoach(const LeagueState& state, std::size_t n);
// The records from number 1 to the end of the file, element i holding coach number i + 1.
std::vector<CoachRec> ReadAllCoaches(const LeagueState& state);

// A team without a head coach: coach number 0, a blank name, salary 0 and style 0.
void ClearTeamCoach(TeamRec& team);

// True for a record that holds a coach (first name byte not 0).
bool HoldsCoach(const CoachRec& coach);
// 2 balanced when the ratings differ by less than 10, else 0 offensive or 1 defensive.
std::uint8_t CoachStyle(std::uint8_t offensive, std::uint8_t defensive);
inline std::uint8_t CoachStyle(const CoachRec& coach) {
    return CoachStyle(coach.Offensive, coach.Defensive);
}

}  // namespace tvk::core
