// Balance test, team counts and the minimum games per team of an alignment.
#include "schedule/Alignment.h"

#include <algorithm>
#include <cstdlib>

#include "core/LeagueState.h"
#include "platform/Text.h"

namespace tvk::schedule {

// Capped at three because DivisionName and the division counts hold three per conference; a
// NumDivs of 0 leaves the conference with no division, so none of its teams is placed.
int Alignment::DivisionsOf(int c) const {
    return std::min<int>(NumDivs[c], 3);
}

namespace {

// A text as its record stores it: cut to n characters or filled up with blanks.
std::string Stored(const std::string& text, std::size_t n) {
    return platform::AlignLeft(text, static_cast<int>(n));
}

}  // namespace

Alignment AlignmentOf(const core::LeagueState& state) {
    Alignment a;
    // Clamped so a bad team count in the league record cannot index past the team tables; a
    // negative count gives an empty alignment.
    a.N = std::clamp<int>(state.League.NumTeams, 0, core::kMaxTeams);
    for (int t = 0; t < a.N; ++t) {
        a.Conference[t] = state.Teams[t].Conference;
        a.Division[t] = state.Teams[t].Division;
        a.TeamName[t] = Stored(state.Teams[t].Name, 10);
    }
    for (int c = 0; c < 2; ++c) {
        const core::ConferenceRec& conf = state.League.Conferences[c];
        a.NumDivs[c] = conf.NumDivs;
        a.ConferenceName[c] = Stored(conf.Name, 12);
        for (int d = 0; d < 3; ++d) a.DivisionName[c][d] = Stored(conf.Divisions[d].Name, 10);
    }
    return a;
}

bool Alignment::IsPlaced(int t) const {
    int c = Conference[t];
    // A Conference of kNotAssigned (255) fails the first test; with NumDivs 2, Division 2 in that
    // conference is not placed.
    return c <= 1 && Division[t] < DivisionsOf(c);
}

AlignmentCounts CountTeams(const Alignment& a) {
    AlignmentCounts counts;
    for (int t = 0; t < a.N; ++t) {
        // Unplaced teams are skipped, so the counts can add up to less than N.
        if (!a.IsPlaced(t)) continue;
        ++counts.ConferenceTeams[a.Conference[t]];
        ++counts.DivisionTeams[a.Conference[t]][a.Division[t]];
    }
    return counts;
}

bool LeagueBalanced(const Alignment& a) {
    AlignmentCounts counts = CountTeams(a);
    if (std::abs(counts.ConferenceTeams[0] - counts.ConferenceTeams[1]) > 1) return false;
    // A division in use with no teams counts as 0, so divisions of 3, 3 and 0 fail the test.
    int most = 0, fewest = static_cast<int>(core::kMaxTeams);
    for (int c = 0; c < 2; ++c)
        for (int d = 0; d < a.DivisionsOf(c); ++d) {
            most = std::max(most, counts.DivisionTeams[c][d]);
            fewest = std::min(fewest, counts.DivisionTeams[c][d]);
        }
    return most - fewest <= 1;
}

std::optional<int> CalcMinGames(const Alignment& a, const MatchupCounts& counts) {
    for (int t = 0; t < a.N; ++t)
        if (!a.IsPlaced(t)) return std::nullopt;
    AlignmentCounts teams = CountTeams(a);
    int maxConf = std::max(teams.ConferenceTeams[0], teams.ConferenceTeams[1]);
    int maxDiv = 0;
    for (int c = 0; c < 2; ++c)
        for (int d = 0; d < a.DivisionsOf(c); ++d)
            maxDiv = std::max(maxDiv, teams.DivisionTeams[c][d]);
    // Sized by the largest division and the largest conference: maxDiv 4, maxConf 8 and counts 6,
    // 2, 2 give 3*6 + 4*2 + 8*2 = 42.
    int games = (maxDiv - 1) * counts.IntraDivision + (maxConf - maxDiv) * counts.InterDivision +
                maxConf * counts.InterConference;
    games = std::clamp(games, 0, 254);
    // Clamped to 0 .. 254, then an odd total is raised by one (43 -> 44); an empty league with the
    // default counts gives -6 before the clamp and so 0.
    return 2 * ((games + 1) / 2);
}

}  // namespace tvk::schedule
