// Saving a team from a team window.
#include "team/TeamSave.h"

#include "core/NameText.h"
#include "core/TeamTransfer.h"

namespace tvk::team {

void TellTeamNotSaved(const core::LeagueState& state, platform::Ui& ui, std::uint8_t Tm) {
    // A Tm outside Teams gives an empty name rather than an out-of-range read.
    const std::string name = Tm < state.Teams.size() ? core::Condense(state.Teams[Tm].Name) : "";
    ui.MessageBox("The team " + name + " could not be saved: its working copies in " +
                      state.AppDir.string() + " could not be written.",
                  {}, platform::MsgIcon::Critical);
}

bool SaveTeamOrTell(core::LeagueState& state, platform::Ui& ui, std::uint8_t Tm, std::uint8_t T) {
    // Tm and T go to SaveTeam unchanged; the user is told only when it fails.
    if (core::SaveTeam(state, Tm, T)) return true;
    TellTeamNotSaved(state, ui, Tm);
    return false;
}

}  // namespace tvk::team
