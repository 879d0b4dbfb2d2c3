// ResetFlags and the roster TransferBuffer.
#include "team/RosterTransfer.h"

#include "core/NameText.h"
#include "core/TeamTransfer.h"
#include "team/PlayerRelease.h"
#include "team/WaiverPlacement.h"

namespace tvk::team {

using core::kFarm, core::kTeamPlaces;

void ResetFlags(core::LeagueState& state, TeamState& team, std::uint8_t Tm) {
    for (std::size_t i = 0; i < kTeamPlaces; ++i) {
        core::PlayerRec& player = state.RosterBuffer[Tm][i];
        team.WorkingStatus[i] = OpeningWorkingStatus(player.Status);
        if (core::IsInjured(player.Status)) {
            if (!core::IsPro(player.Status)) player.Status = team.WorkingStatus[i];
            if (player.Condition < 10) player.Condition = 100;
        }
        team.OriginalStatus[i] = player.Status;
    }
}

namespace roster {
namespace {

constexpr std::uint8_t kReleaseAsked = 1;

// Sets the place's new level; a pro player who went down to the farm meets the waiver rules.
void ApplyStatus(core::LeagueState& state, const TeamState& team, platform::Ui& ui,
                 const platform::Clock& clock, std::uint8_t Tm, std::uint8_t Pl) {
    core::PlayerRec& player = state.RosterBuffer[Tm][Pl];
    player.Status = team.WorkingStatus[Pl];
    if (player.Status == kFarm && core::IsPro(team.OriginalStatus[Pl])) {
        // Either way the status is settled: exempt players stay on the farm as set above.
        (void)CheckWaivers(state, ui, clock, Tm, Pl, kCurrentTeam);
    }
}

}  // namespace

bool TransferBuffer(core::LeagueState& state, const TeamState& team, platform::Ui& ui,
                    const platform::Clock& clock, std::uint8_t Tm) {
    bool allReleased = true;
    for (std::size_t i = 0; i < kTeamPlaces; ++i) {
        const auto Pl = static_cast<std::uint8_t>(i);
        core::PlayerRec& player = state.RosterBuffer[Tm][Pl];
        if (player.ReleasePending != kReleaseAsked) {
            ApplyStatus(state, team, ui, clock, Tm, Pl);
        } else if (ReleaseToPlayerDatabase(state.SwapDrs, player)) {
            player = core::PlayerRec{};
        } else {
            // Emptying the place now would lose the player: he stays until a release succeeds.
            allReleased = false;
            ui.MessageBox(core::Condense(player.Name) +
                              " could not be released: the player database " +
                              state.SwapDrs.string() + " could not be written.",
                          {}, platform::MsgIcon::Critical);
            ApplyStatus(state, team, ui, clock, Tm, Pl);
        }
    }
    state.LeagueChanged = true;
    const bool saved = core::SaveTeam(state, state.CurrentTeam, Tm);
    return saved && allReleased;
}

}  // namespace roster
}  // namespace tvk::team
