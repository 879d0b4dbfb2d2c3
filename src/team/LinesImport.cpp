// Load Lines and the one-team apply of the batch: check the file whole, then apply it.
#include "team/LinesImport.h"

#include "core/HtmlText.h"
#include "core/LeagueCodes.h"
#include "core/NameText.h"
#include "core/News.h"
#include "team/LinesFile.h"
#include "team/WaiverPlacement.h"

namespace tvk::team {

namespace {

// The names are joined with ", ", each HTML-escaped. For example, {"A", "B"} gives "A, B".
std::string NameList(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + core::HtmlText(name);
    return list;
}

// The moves of an applied file, in the pending transactions.
core::FileResult LogMoves(const core::LeagueState& state, std::uint8_t team,
                          const MovedPlayers& moved) {
    // An empty text means nobody moved, and then no news is written.
    const std::string text = LinesTransactionText(state.Teams[team].Name, moved);
    if (text.empty()) return core::FileResult::Ok();
    return core::AppendNews(state, text, core::NewsLogs::Pending);
}

void ShowFileError(platform::Ui& ui, const std::string& reason = {}) {
    // With a reason, the text becomes "Errors in File", a carriage return, then the reason.
    const std::string text = reason.empty() ? kErrorsInFile : kErrorsInFile + ("\r" + reason);
    ui.MessageBox(text, "Invalid File", platform::MsgIcon::None, platform::MsgButtons::OK);
}

// The statuses the file leaves the players of the slot (ApplyLinesStatuses): a healthy player takes
// the file's roster level, an injured one keeps his own. A player sent down who must pass waivers
// may stay on the pro roster instead of the farm; he is not dressed either way.
StatusBlock StatusesAfter(const core::RosterSlot& players, const core::LinesFileRec& rec) {
    // Places with no player keep their own status, because applied is false for them.
    StatusBlock statuses{};
    for (std::size_t p = 0; p < core::kTeamPlaces; ++p) {
        const core::PlayerRec& player = players[p];
        // Uses the same test as the skip in ApplyLinesStatuses, so the roster check sees the
        // statuses the apply will store.
        const bool applied = core::HoldsPlayer(player) && !core::IsInjured(player.Status);
        statuses[p] = applied ? core::RosterLevel(rec.Status[p]) : player.Status;
    }
    return statuses;
}

// The reason the file is refused when its statuses leave no complete game roster.
std::optional<std::string> RosterError(const core::RosterSlot& players,
                                       const core::LinesFileRec& rec) {
    return IncompleteRosterReason(players, StatusesAfter(players, rec));
}

}  // namespace

// Only places the file dresses are looked at. A suspended player ends the scan at once, even after
// an injured one was seen. Only the first injured player's name is kept. For example, with place 3
// injured and place 7 suspended, both dressed, kSuspendedDressed is returned.
std::optional<std::string> LinesStatusError(const core::RosterSlot& players,
                                            const core::LinesFileRec& rec) {
    std::optional<std::string> injured;
    for (std::size_t p = 0; p < core::kTeamPlaces; ++p) {
        const core::PlayerRec& player = players[p];
        if (!core::HoldsPlayer(player) || rec.Status[p] != core::kDressed) continue;
        if (player.Suspension != 0) return kSuspendedDressed;
        if (core::IsInjured(player.Status) && !injured)
            injured = core::TrimmedName(player.Name) + " is being dressed";
    }
    return injured;
}

MovedPlayers ApplyLinesStatuses(core::LeagueState& state, platform::Ui& ui,
                                const platform::Clock& clock, std::uint8_t Tm,
                                const core::LinesFileRec& rec, std::uint8_t RT) {
    MovedPlayers moved;
    for (std::uint8_t p = 0; p < core::kTeamPlaces; ++p) {
        core::PlayerRec& player = state.RosterBuffer[Tm][p];
        // Empty and injured places are never changed, so an injured player keeps his current
        // status.
        if (!core::HoldsPlayer(player) || core::IsInjured(player.Status)) continue;
        const std::uint8_t level = core::RosterLevel(rec.Status[p]);
        // Every case except a pro player being sent to the farm is set directly. A player counts
        // as promoted only when he was exactly kFarm and leaves the farm.
        if (!core::IsPro(player.Status) || level != core::kFarm) {
            if (player.Status == core::kFarm && level != core::kFarm)
                moved.promoted.push_back(core::TrimmedName(player.Name));
            player.Status = level;
            continue;
        }
        // CurrentTeam is switched to RT before the waiver check, and it stays switched after this
        // call. With kCurrentTeam it is not touched.
        if (RT != kCurrentTeam) state.CurrentTeam = RT;
        // When CheckWaivers refuses, the player keeps his pro status and is not listed as
        // assigned.
        if (CheckWaivers(state, ui, clock, Tm, p, RT)) {
            player.Status = core::kFarm;
            moved.assigned.push_back(core::TrimmedName(player.Name));
        }
    }
    return moved;
}

std::string LinesTransactionText(const std::string& team, const MovedPlayers& moved) {
    const std::string name = core::HtmlText(core::TrimmedName(team));
    std::string text;
    // The assignment sentence, when there is one, always comes before the promotion sentence.
    if (!moved.assigned.empty())
        text += name + " assign " + NameList(moved.assigned) + " to minors<BR><BR>\r\n";
    if (!moved.promoted.empty())
        text += name + " promote " + NameList(moved.promoted) + " to pro roster<BR><BR> \r\n";
    return text;
}

// The checks run in order: file contents, password, dressed statuses, then the full game roster.
// Nothing is changed until all of them pass, and each refusal shows its own message and returns
// false.
bool ImportLinesSub(core::LeagueState& state, TeamState& team, platform::Ui& ui,
                    const platform::Clock& clock, std::uint8_t Tm) {
    platform::FileDialogRequest request;
    request.title = "Import Text Lines";
    request.filters = {"All Files (*.*)", "Lines Files (*.lns)"};
    request.filterIndex = 1;
    const std::string chosen = ui.OpenFileDialog(request);
    if (chosen.empty()) return false;

    core::RosterSlot& players = state.RosterBuffer[Tm];
    // The file is checked against the players of slot Tm, while the password is compared with
    // CurrentTeam's record.
    const std::optional<core::LinesFileRec> rec = ReadLinesFile(chosen, players);
    if (!rec) {
        ShowFileError(ui);
        return false;
    }
    core::TeamRec& current = state.Teams[state.CurrentTeam];
    if (!PasswordMatches(*rec, current)) {
        ui.MessageBox(kPasswordIncorrect, "Import Lines", platform::MsgIcon::Critical);
        return false;
    }
    if (std::optional<std::string> error = LinesStatusError(players, *rec)) {
        ui.MessageBox(*error, core::Condense(current.Name) + " lines are not valid",
                      platform::MsgIcon::None, platform::MsgButtons::OK);
        return false;
    }
    if (std::optional<std::string> reason = RosterError(players, *rec)) {
        ShowFileError(ui, *reason);
        return false;
    }

    // kCurrentTeam leaves CurrentTeam as it is during the waiver checks.
    const MovedPlayers moved = ApplyLinesStatuses(state, ui, clock, Tm, *rec, kCurrentTeam);
    // Protection flags are taken for every place, unlike statuses, which skip empty and injured
    // places.
    for (std::size_t p = 0; p < core::kTeamPlaces; ++p) players[p].Protected = rec->Protected[p];
    // The lines go into LineBuffer, not into the team record.
    team.LineBuffer = rec->Lines;
    current.LinesValid = core::kTrue16;
    state.LeagueChanged = true;
    // A failed move log is reported, but the import still counts as done, because the statuses and
    // lines are already changed.
    if (core::FileResult logged = LogMoves(state, state.CurrentTeam, moved); !logged)
        ui.MessageBox(logged.Message(), "Import Lines", platform::MsgIcon::Critical);
    return true;
}

// Runs the same checks as ImportLinesSub without dialogs and returns the message instead. The
// lines go straight into Teams[RT].Lines, and neither LineBuffer nor the protection flags are
// touched.
LinesLoadResult LoadLinesFile(core::LeagueState& state, platform::Ui& ui,
                              const platform::Clock& clock, std::uint8_t Tm,
                              const std::filesystem::path& path, std::uint8_t RT) {
    const core::RosterSlot& players = state.RosterBuffer[Tm];
    const std::optional<core::LinesFileRec> rec = ReadLinesFile(path, players);
    // Every refusal returns applied as false, with nothing changed.
    if (!rec) return {kErrorsInFile, false};
    core::TeamRec& team = state.Teams[RT];
    if (!PasswordMatches(*rec, team)) return {kPasswordIncorrect, false};
    if (std::optional<std::string> error = LinesStatusError(players, *rec)) return {*error, false};
    if (std::optional<std::string> reason = RosterError(players, *rec))
        return {kErrorsInFile + (": " + *reason), false};

    const MovedPlayers moved = ApplyLinesStatuses(state, ui, clock, Tm, *rec, RT);
    team.Lines = rec->Lines;
    state.LeagueChanged = true;
    team.LinesValid = core::kTrue16;
    if (core::FileResult logged = LogMoves(state, RT, moved); !logged)
        return {logged.Message(), true};
    return {kLoadingSuccessful, true};
}

}  // namespace tvk::team
