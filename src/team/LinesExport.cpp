// Save Lines.
#include "team/LinesExport.h"

#include "team/LinesFile.h"

namespace tvk::team {

bool SaveLinesFile(const core::LeagueState& state, const TeamState& team, platform::Ui& ui,
                   PasswordPrompt& prompt, std::uint8_t slot) {
    // Nothing is written when the password prompt is cancelled.
    std::optional<std::string> password = prompt.AskPassword();
    if (!password) return false;
    const core::LinesFileRec rec =
        MakeLinesFileRec(state.CurrentTeam, *password, team.LineBuffer, state.RosterBuffer[slot]);
    // The record has already taken its own stored copy, so the typed text is overwritten with zero
    // bytes and does not linger in this string.
    password->assign(password->size(), '\0');

    platform::FileDialogRequest request;
    request.title = "Save Lines here";
    request.filters = {"All Files (*.*)", "Lines Files (*.lns)"};
    request.filterIndex = 1;
    request.initialDir = state.AppDir.string();
    if (std::optional<std::string> name = LinesFileName(state.Teams[state.CurrentTeam].Name))
        request.initialName = (state.AppDir / *name).string();
    std::string chosen = ui.SaveFileDialog(request);
    if (chosen.empty()) return false;
    // The test looks anywhere in the name. "Bruins" becomes "Bruins.lns", but "Bruins.lns.old" is
    // left as chosen.
    if (chosen.find(kLinesExtension) == std::string::npos) chosen += kLinesExtension;

    // The user is told which file failed, and the dialog returns false.
    if (core::FileResult written = WriteLinesFile(chosen, rec); !written) {
        ui.MessageBox(written.Message(), "Save Lines", platform::MsgIcon::Critical);
        return false;
    }
    return true;
}

}  // namespace tvk::team
