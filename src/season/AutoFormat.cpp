// AutoFormat: every team that has the players for it gets a game roster and lines.
#include "season/AutoFormat.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/NameText.h"
#include "core/Renumber.h"
#include "core/TeamTransfer.h"
#include "season/ValidateLeague.h"
#include "team/AutoRoster.h"

namespace tvk::season {
namespace {

// Counted over filled places in roster slot 0 whatever the player's level or health, so injured or
// minor players count toward the 20.
constexpr int kMinPlayers = 20;
// Indexed by the player's Position byte; a Position at or past kPositionCount still counts toward
// the 20 players but toward no position.
constexpr std::array<int, core::kPositionCount> kMinByPosition = {3, 3, 3, 5, 2};  // C LW RW D G

}  // namespace

bool MeetsPositionMinimums(const core::LeagueState& state) {
    int players = 0;
    std::array<int, core::kPositionCount> byPosition{};
    // Every place of slot 0 is scanned, not just a roster's worth, so the team must already be
    // loaded into slot 0 by the caller.
    for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
        const core::PlayerRec& p = state.RosterBuffer[0][i];
        if (!core::HoldsPlayer(p)) continue;
        ++players;
        if (p.Position < byPosition.size()) ++byPosition[p.Position];
    }
    // The total is checked before the positions; e.g. 19 players fail here even with every
    // position minimum met.
    if (players < kMinPlayers) return false;
    for (std::size_t pos = 0; pos < byPosition.size(); ++pos)
        if (byPosition[pos] < kMinByPosition[pos]) return false;
    return true;
}

bool AutoFormat(core::LeagueState& state, team::TeamState& team, platform::Ui& ui,
                const platform::Clock& clock) {
    // Capped at kMaxTeams; with NumTeams 0 the loop runs no team, the caption is empty and the
    // bar's maximum is held at 1.
    const int teams = std::min<int>(state.League.NumTeams, core::kMaxTeams);
    // The bar's maximum is teams - 1, e.g. 29 for 30 teams; each team moves it to t - 1 before its
    // work and to t after, so the last team fills it.
    ui.ShowProgress("Configuring Rosters/Lines",
                    teams > 0 ? core::Condense(state.Teams[0].Name) : "", std::max(teams - 1, 1));
    std::vector<std::string> unsaved;
    for (int t = 0; t < teams; ++t) {
        const auto Tm = static_cast<std::uint8_t>(t);
        ui.UpdateProgress(std::max(t - 1, 0), core::Condense(state.Teams[t].Name));
        // Set before the load so that AutoRoster works on this team, and left at the last team
        // when the loop ends.
        state.CurrentTeam = Tm;
        core::loadteam(state, Tm, 0);
        if (MeetsPositionMinimums(state)) {
            core::Renumber(state, 0);
            bool saved = team::AutoRoster(state, team, ui, clock, 0, 1);
            // SaveTeam comes first in the && so it runs even when AutoRoster failed; either
            // failure puts the team in the list.
            saved = core::SaveTeam(state, Tm, 0) && saved;
            if (!saved) unsaved.push_back(core::Condense(state.Teams[t].Name));
        }
        ui.UpdateProgress(t, core::Condense(state.Teams[t].Name));
    }
    ui.CloseProgress();
    if (unsaved.empty()) return true;

    std::string names;
    // Each unsaved team's name goes on its own line after the heading.
    for (const std::string& name : unsaved) names += "\r" + name;
    ui.MessageBox("The rosters and lines of these teams could not be saved:" + names, {},
                  platform::MsgIcon::Critical);
    return false;
}

bool AutoAll(core::LeagueState& state, team::TeamState& team, platform::Ui& ui,
             const platform::Clock& clock, core::ReportViewer& reports) {
    (void)ValidateLeague(state, ui, clock, reports);
    return AutoFormat(state, team, ui, clock);
}

}  // namespace tvk::season
