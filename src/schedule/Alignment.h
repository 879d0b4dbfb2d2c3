// The league's alignment as the schedule maker sees it: who plays in which conference and
// division, the counts that follow from it, the balance test and the minimum games per team.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "schedule/ScheduleTables.h"

namespace tvk::core {
struct LeagueState;
}

namespace tvk::schedule {

inline constexpr std::uint8_t kNotAssigned = 255;

struct Alignment {
    int N = 0;                                  // League.NumTeams
    TeamTable<std::uint8_t> Conference{};       // TeamRec.Conference (255 = not assigned)
    TeamTable<std::uint8_t> Division{};         // TeamRec.Division within the conference
    std::array<std::uint8_t, 2> NumDivs{2, 2};  // ConferenceRec.NumDivs
    // Names as stored (full width, not trimmed); the allotment log writes them so.
    TeamTable<std::string> TeamName{};
    std::array<std::string, 2> ConferenceName{};
    std::array<std::array<std::string, 3>, 2> DivisionName{};

    // Divisions in use in conference c (NumDivs, at most the three a conference can hold).
    int DivisionsOf(int c) const;
    // True when team t sits in conference 0 or 1 and in one of that conference's divisions.
    bool IsPlaced(int t) const;
};

// Reads the alignment of the loaded league.
Alignment AlignmentOf(const core::LeagueState& state);

// Teams per conference and per division, counted over the placed teams.
struct AlignmentCounts {
    std::array<int, 2> ConferenceTeams{};
    std::array<std::array<int, 3>, 2> DivisionTeams{};
};
AlignmentCounts CountTeams(const Alignment& a);

// True when the conferences differ by at most one team and so do the largest and the smallest
// division in use.
bool LeagueBalanced(const Alignment& a);

// The match-up counts of the schedule maker.
struct MatchupCounts {
    int IntraDivision = 6;    // vsDiv
    int InterDivision = 2;    // vsConf
    int InterConference = 2;  // vsLg
};

// The minimum games per team that the alignment and the counts imply, raised to an even number;
// nullopt when some team is not assigned to a division.
std::optional<int> CalcMinGames(const Alignment& a, const MatchupCounts& counts);

}  // namespace tvk::schedule
