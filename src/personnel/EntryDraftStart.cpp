// Beginning an entry draft.
#include "personnel/EntryDraftStart.h"

#include <optional>
#include <string>
#include <vector>

#include "core/records/DraftListRec.h"
#include "personnel/DraftListFile.h"
#include "season/DraftLottery.h"

namespace tvk::personnel {
namespace {

using platform::MsgIcon;

constexpr char kTitle[] = "Entry Draft";

// The names of the file the user chooses; nullopt after a cancel or a file without names (said).
// The dialog opens in the program folder, where the shipped draft class lies.
std::optional<std::vector<std::string>> ChooseNames(const core::LeagueState& state,
                                                    platform::Ui& ui) {
    platform::FileDialogRequest request;
    request.title = "Select Draft File";
    request.filters = {"All Files (*)", "Txt Files (*.txt)"};
    request.filterIndex = 1;
    request.initialDir = state.AppDir.string();
    const std::string path = ui.OpenFileDialog(request);
    // An empty path is taken as a cancel, and no message is shown.
    if (path.empty()) return std::nullopt;
    // nullopt means the file could not be read, while an empty list means it held no names; each
    // gets its own message.
    std::optional<std::vector<std::string>> names = core::ReadDraftNames(path);
    if (!names) {
        ui.MessageBox("The draft file " + path + " could not be read. The draft has not started.",
                      kTitle, MsgIcon::Critical);
        return std::nullopt;
    }
    if (names->empty()) {
        ui.MessageBox("The draft file " + path + " holds no names. The draft has not started.",
                      kTitle, MsgIcon::Exclamation);
        return std::nullopt;
    }
    return names;
}

}  // namespace

bool BeginEntryDraft(core::LeagueState& state, platform::Ui& ui, platform::Random& random) {
    // Any answer other than Yes leaves everything unchanged.
    if (ui.MessageBox("Start Entry Draft?", kTitle, MsgIcon::Question,
                      platform::MsgButtons::YesNo) != platform::MsgResult::Yes)
        return false;
    const std::optional<std::vector<std::string>> names = ChooseNames(state, ui);
    if (!names) return false;
    std::string reason;
    // The list is replaced before any league field changes, so a failed write leaves the league as
    // it was.
    if (!ReplaceDraftList(state.SwapDft, *names, reason)) {
        ui.MessageBox("The draft list " + state.SwapDft.string() + " could not be written (" +
                          reason + "). The draft has not started.",
                      kTitle, MsgIcon::Critical);
        return false;
    }
    core::LeagueRec& league = state.League;
    league.EntryDraftInProgress = core::kTrue16;
    // The counters start again at round 1, pick 1.
    league.DraftRound = 0;
    league.PickInRound = 0;
    // With the lottery, SetDraftOrder sets the order; without it, round 1 follows Priority, the
    // order that TeamOfPick uses for later rounds.
    if (league.UseLottery != core::kFalse16) {
        season::SetDraftOrder(state, ui, random);
    } else {
        for (std::size_t t = 0; t < league.NumTeams; ++t)
            state.Teams[t].DraftPosition = state.Teams[t].Priority;
    }
    // The Begin item stays disabled until Complete enables it again at the end of the draft.
    state.Menus.Disable("EntryDraft");
    // Mode 2 opens the draft window in entry-draft mode.
    state.DraftMode = 2;
    state.LeagueChanged = true;
    return true;
}

}  // namespace tvk::personnel
