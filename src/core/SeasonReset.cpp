// ResetLeague.
#include "core/SeasonReset.h"

#include <system_error>

#include "core/TeamTransfer.h"

namespace tvk::core {

namespace {

// Only the Eliminated mark depends on seasonOver; every other figure listed here is zeroed either
// way.
void ResetTeam(TeamRec& team, bool seasonOver) {
    team.Wins = team.OTWins = team.Losses = team.OTLosses = team.Ties = team.SOLosses = 0;
    // The unnamed standings bytes after OTWins, OTLosses and SOLosses are zeroed with them.
    team.Reserved134 = {};
    team.Reserved137 = {};
    team.Reserved140 = {};
    team.GoalsAgainst = team.GoalsFor = 0;
    team.PPOpportunities = team.TimesShorthanded = 0;
    team.PPGoals = team.PPGoalsAgainst = 0;
    team.ShotsFor = team.ShotsAgainst = team.PIM = 0.0F;
    team.HomeGames = 0;
    team.AvgAttendance = 0;
    team.AvgGate = 0;
    team.ClaimPending = 0;
    team.Streak = 0;
    if (!seasonOver) team.Eliminated = 0;
}

void ResetFarm(FarmRec& farm) {
    farm.GoalsAgainst = farm.GoalsFor = 0;
    farm.Wins = farm.Losses = farm.Ties = 0;
}

void ResetPlayer(PlayerRec& p, bool heal) {
    p.GP = p.Goals = p.Assists = 0;
    p.PIM = p.Shots = p.PlusMinus = 0;
    p.PPGoals = p.SHGoals = p.GameWinningGoals = p.GameTyingGoals = 0;
    p.GoalStreak = p.PointStreak = p.HatTricks = 0;
    p.StarPoints = 0;
    p.FarmGoals = p.FarmAssists = p.FarmGP = 0;
    p.FarmPIM = 0;
    p.Traded = 0;
    p.Hits = 0;
    if (heal) {
        p.Condition = 100;
        // Only the injury class inside Status is cleared; WithInjuryClass keeps the rest of
        // Status.
        p.Status = WithInjuryClass(p.Status, 0);
    }
}

}  // namespace

bool ResetLeague(LeagueState& state) {
    const bool seasonOver = state.League.SeasonOver != 0;
    const bool heal = !seasonOver && state.League.ExhibitionSchedule == 0;
    bool ok = true;
    for (std::uint8_t t = 0; t < state.League.NumTeams && t < kMaxTeams; ++t) {
        // Each team is loaded into roster slot 0, its players are reset there and it is saved from
        // there. Slot 0 therefore holds one team at a time.
        loadteam(state, t, 0);
        ResetTeam(state.Teams[t], seasonOver);
        ResetFarm(state.FarmTeams[t]);
        for (std::size_t i = 0; i < kTeamPlaces; ++i) ResetPlayer(state.RosterBuffer[0][i], heal);
        // SaveTeam runs before the &&, so every team is still saved after an earlier failure. `ok`
        // only records whether any save failed.
        ok = SaveTeam(state, t, 0) && ok;
    }
    std::error_code ec;
    // The error code is ignored, so a working copy that is already gone does not fail the reset.
    std::filesystem::remove(state.SwapCsr, ec);
    return ok;
}

}  // namespace tvk::core
