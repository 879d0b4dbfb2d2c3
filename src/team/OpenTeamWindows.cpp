// Loading the current team before its roster or lines window opens.
#include "team/OpenTeamWindows.h"

#include "core/Renumber.h"
#include "core/TeamTransfer.h"

namespace tvk::team {

bool CurrentTeamInLeague(const core::LeagueState& state) {
    return state.CurrentTeam < state.League.NumTeams && state.CurrentTeam < core::kMaxTeams;
}

bool PrepareGameRoster(core::LeagueState& state) {
    if (!CurrentTeamInLeague(state)) return false;
    core::loadteam(state, state.CurrentTeam, 0);
    core::Renumber(state, 0);
    return true;
}

bool PrepareLines(core::LeagueState& state) {
    if (!CurrentTeamInLeague(state)) return false;
    core::loadteam(state, state.CurrentTeam, 0);
    return true;
}

}  // namespace tvk::team
