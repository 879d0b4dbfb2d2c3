// RandomContracts.
#include "season/Contracts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/NameText.h"
#include "core/TeamTransfer.h"
#include "platform/Text.h"

namespace tvk::season {

void RandomContracts(core::LeagueState& state, platform::Ui& ui, platform::Random& random) {
    // Only Yes goes on; No or closing the box returns with nothing changed and LeagueChanged
    // untouched.
    if (ui.MessageBox("Randomly generate contracts for all league players?", "Random Contracts",
                      platform::MsgIcon::Question,
                      platform::MsgButtons::YesNo) != platform::MsgResult::Yes)
        return;
    std::vector<std::string> unsaved;
    const int teams = std::min<int>(state.League.NumTeams, core::kMaxTeams);
    for (int t = 0; t < teams; ++t) {
        const auto Tm = static_cast<std::uint8_t>(t);
        core::loadteam(state, Tm, 0);
        for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
            core::PlayerRec& player = state.RosterBuffer[0][i];
            if (core::HoldsPlayer(player))
                player.Contract = static_cast<std::uint8_t>(platform::Int(4.0 * random.Next()) + 1);
        }
        // A failed save does not stop the loop: later teams still get their contracts.
        if (!core::SaveTeam(state, Tm, 0)) unsaved.push_back(core::Condense(state.Teams[t].Name));
    }
    // Set even when some teams failed, since the teams that saved have changed.
    state.LeagueChanged = true;
    if (unsaved.empty()) return;
    std::string names;
    for (const std::string& name : unsaved) names += "\r" + name;
    ui.MessageBox("The new contracts of these teams could not be saved:" + names,
                  "Random Contracts", platform::MsgIcon::Critical);
}

}  // namespace tvk::season
