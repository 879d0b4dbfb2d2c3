// Assigning and deleting unassigned database players, and their page.
#include "personnel/Unassigned.h"

#include "core/HtmlText.h"
#include "core/LeagueCodes.h"
#include "core/NameText.h"
#include "core/PlayerDatabase.h"
#include "core/TeamTransfer.h"
#include "personnel/MoveSteps.h"
#include "personnel/PlayerRows.h"
#include "sim/EngineText.h"
#include "team/GameRoster.h"

namespace tvk::personnel {
namespace {

using platform::MsgIcon;

// Undoes the database mark of a player whose team could not be saved.
void Unmark(const core::LeagueState& state, std::size_t record, core::PlayerDBRec rec) {
    // The copy that was marked is written back with only its league flag reset. The write's own
    // result is not checked.
    rec.InLeague = core::kFalse16;
    (void)core::WriteDrsRecord(state.SwapDrs, record, rec);
}

}  // namespace

std::optional<std::string> AssignUnused(core::LeagueState& state, platform::Ui& ui,
                                        std::size_t record, std::uint8_t team, bool announce) {
    // CurrentTeam changes even when the roster turns out to be full.
    state.CurrentTeam = team;
    core::loadteam(state, team, 0);
    const std::optional<std::uint8_t> place = team::FirstEmptyPlace(state, 0);
    // With no empty place, nothing has been written yet, so the message is the only effect.
    if (!place) {
        ui.MessageBox("This team already has 50 players.", "Cannot Add Player", MsgIcon::Critical);
        return std::nullopt;
    }
    core::PlayerDBRec rec = core::ReadDrsRecord(state.SwapDrs, record);
    const std::string name = core::Condense(rec.Player.Name);
    // The database is marked before the roster changes. If that write fails, the roster in slot 0
    // is still untouched.
    rec.InLeague = core::kTrue16;
    if (!core::WriteDrsRecord(state.SwapDrs, record, rec)) {
        ui.MessageBox("The player database " + state.SwapDrs.string() +
                          " could not be written, so " + name + " was not assigned.",
                      "Cannot Add Player", MsgIcon::Critical);
        return std::nullopt;
    }
    state.RosterBuffer[0][*place] = rec.Player;
    // A released player keeps his old roster level in the database; he joins as a newcomer.
    team::SettleNewPlayer(state.RosterBuffer[0][*place]);
    // The database record number is kept beside the roster place, tying the player to his database
    // record.
    state.DBIndex[0][*place] = static_cast<std::int16_t>(record);
    // If the team save fails, the mark is undone and the team is read again, so the player placed
    // in slot 0 is dropped from memory too.
    if (!SaveTeamOrSay(state, ui, team, 0)) {
        Unmark(state, record, rec);
        core::loadteam(state, team, 0);
        return std::nullopt;
    }
    const core::TeamRec& gaining = state.Teams[team];
    if (announce)
        ui.MessageBox(name + " added to the " + gaining.Name, "Add Player", MsgIcon::Information);
    LogMove(state, ui,
            core::HtmlText(core::Condense(gaining.Name)) + " sign " + core::HtmlText(name) +
                "<BR><BR>");
    state.LeagueChanged = true;
    return name;
}

bool DeleteUnassigned(core::LeagueState& state, platform::Ui& ui, std::size_t record,
                      const std::string& text) {
    std::string trimmed = core::Condense(text);
    // Only leading blanks are removed from the condensed list text before it is shown in the
    // question.
    trimmed.erase(0, trimmed.find_first_not_of(' '));
    if (ui.MessageBox("Are you sure you want to delete " + trimmed + "?", "Delete player?",
                      MsgIcon::None, platform::MsgButtons::YesNo) != platform::MsgResult::Yes)
        return false;
    // On a failed rewrite, the league is not marked changed and false is returned after the
    // message.
    if (!core::DeleteDrsRecord(state.SwapDrs, record)) {
        ui.MessageBox("The player database " + state.SwapDrs.string() +
                          " could not be rewritten, so " + trimmed + " was not deleted.",
                      "Delete player?", MsgIcon::Critical);
        return false;
    }
    state.LeagueChanged = true;
    return true;
}

std::vector<std::string> UnassignedPage(const core::LeagueState& state) {
    std::vector<std::string> lines = {
        "<HTML>", "<TITLE>" + core::HtmlText(state.LeagueName) + " Unassigned Players</TITLE>",
        "<BODY><H1>" + core::HtmlText(sim::UpperCase(state.LeagueName)) +
            " Unassigned Players</H1>"};
    bool found = false;
    for (const core::PlayerDBRec& rec : core::ReadAllDrsRecords(state.SwapDrs)) {
        if (rec.InLeague != core::kFalse16) continue;
        // The heading and column line are added once, at the first record not in the league. This
        // happens even if that record is a free one that gets no row.
        if (!found) {
            found = true;
            lines.insert(lines.end(), {"<H3>Unassigned Players</H3>", "<PRE>",
                                       "<PRE>Player                 AG   PO IT SP ST EN DU DI SK "
                                       "PA PC DF SC EX LD OV"});
        }
        // Free database records, whatever their league flag, produce no row.
        if (core::IsFreeDrsRecord(rec)) continue;
        platform::ColumnText row;
        // The name fills the line up to column 23, followed by the age. The ratings start at
        // column 27.
        core::AddHtmlText(row, core::Condense(rec.Player.Name))
            .Column(23)
            .Add(platform::PrintNumber(rec.Player.Age));
        row.Column(27).Add(RatingColumns(rec.Player));
        for (std::string& line : row.Lines()) lines.push_back(std::move(line));
    }
    if (found) lines.push_back("</PRE>");
    lines.push_back("</BODY></HTML>");
    return lines;
}

void OutputUnassigned(const core::LeagueState& state, platform::Ui& ui) {
    WritePersonnelPage(state, ui, "Unassigned.html", UnassignedPage(state),
                       "Unassigned Players Outputted");
}

}  // namespace tvk::personnel
