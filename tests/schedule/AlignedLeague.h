// Leagues aligned in memory for the schedule maker's tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/LeagueState.h"

namespace tvk::schedule::testing {

// sizes[c][d] = teams in division d of conference c. Teams are numbered in alignment order
// (conference 0 division 0 first) unless `numbers` gives the number of the k-th team in that
// order. Names: "Team" + two digits, conferences "East"/"West", divisions "Div" + c + d.
inline std::unique_ptr<core::LeagueState> AlignedLeague(const std::vector<std::vector<int>>& sizes,
                                                        std::vector<int> numbers = {}) {
    auto state = std::make_unique<core::LeagueState>();
    core::LeagueRec& league = state->League;
    league.Name = "Test League";
    int k = 0;
    for (int c = 0; c < 2; ++c) {
        core::ConferenceRec& conf = league.Conferences[c];
        conf.Name = c == 0 ? "East" : "West";
        conf.NumDivs = static_cast<std::uint8_t>(sizes[c].size());
        for (int d = 0; d < static_cast<int>(sizes[c].size()); ++d) {
            conf.Divisions[d].Name = "Div" + std::to_string(c) + std::to_string(d);
            conf.Divisions[d].TeamCount = static_cast<std::uint8_t>(sizes[c][d]);
            for (int i = 0; i < sizes[c][d]; ++i, ++k) {
                int t = numbers.empty() ? k : numbers[k];
                core::TeamRec& team = state->Teams[t];
                team.Name = std::string("Team") + (t < 10 ? "0" : "") + std::to_string(t);
                team.Abbrev = "T" + std::to_string(t);
                team.Conference = static_cast<std::uint8_t>(c);
                team.Division = static_cast<std::uint8_t>(d);
            }
        }
    }
    league.NumTeams = static_cast<std::uint8_t>(k);
    return state;
}

}  // namespace tvk::schedule::testing
