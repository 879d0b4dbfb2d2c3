// Saving, logging and the lines after a personnel move.
#include "personnel/MoveSteps.h"

#include "core/LeagueCodes.h"
#include "core/NameText.h"
#include "core/News.h"
#include "core/TeamTransfer.h"

namespace tvk::personnel {

bool SaveTeamOrSay(core::LeagueState& state, platform::Ui& ui, std::uint8_t Tm, std::uint8_t T) {
    // On a failed save the message names the team and the folder of the working copies, with an
    // empty title.
    if (core::SaveTeam(state, Tm, T)) return true;
    ui.MessageBox("The " + core::Condense(state.Teams[Tm].Name) +
                      " could not be saved: the working copies of the league in " +
                      state.AppDir.string() + " could not be written.",
                  "", platform::MsgIcon::Critical);
    return false;
}

void LogMove(const core::LeagueState& state, platform::Ui& ui, const std::string& line) {
    // One call appends to both logs; a failure is only shown, the move itself stands.
    const core::FileResult logged = core::AppendNews(state, line, core::NewsLogs::PendingAndSeason);
    if (!logged) ui.MessageBox(logged.Message(), "", platform::MsgIcon::Critical);
}

void LoseFromLines(core::TeamRec& team, const core::PlayerRec& player) {
    // Only a player with pro status makes the lines invalid; others leave them as they were.
    if (core::IsPro(player.Status)) team.LinesValid = core::kFalse16;
}

}  // namespace tvk::personnel
