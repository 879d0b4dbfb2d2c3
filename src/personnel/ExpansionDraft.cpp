// The expansion draft's start, exposed players, picks and page.
#include "personnel/ExpansionDraft.h"

#include "core/HtmlText.h"
#include "core/LeagueCodes.h"
#include "core/NameText.h"
#include "core/TeamTransfer.h"
#include "personnel/PlayerRows.h"
#include "platform/Text.h"
#include "sim/EngineText.h"
#include "team/GameRoster.h"

namespace tvk::personnel {
namespace {

using platform::MsgIcon;
using platform::MsgResult;

constexpr char kTitle[] = "Expansion Draft";

// Only a flag of exactly 1 marks an expansion team; any other value counts as an existing team.
bool IsExpansionTeam(const core::TeamRec& team) {
    return team.ExpansionTeam == 1;
}

// The team's losses in the player's position group.
std::uint8_t& GroupLosses(core::TeamRec& team, std::uint8_t position) {
    // Returned by reference, so callers read or raise the count in place; any position other than
    // defenceman or goalie counts against the forwards.
    if (position == core::kDefenceman) return team.DefenceLost;
    if (position == core::kGoalie) return team.GoaliesLost;
    return team.ForwardsLost;
}

int TotalLosses(const core::TeamRec& team) {
    return team.ForwardsLost + team.DefenceLost + team.GoaliesLost;
}

bool Exposed(const core::PlayerRec& p) {
    // Both flags must equal kFalse16 exactly: any other value in either keeps the player off the
    // exposed lists.
    return core::HoldsPlayer(p) && p.Rookie == core::kFalse16 && p.Protected == core::kFalse16;
}

}  // namespace

bool BeginExpansionDraft(core::LeagueState& state, platform::Ui& ui) {
    // Read before the question, so both the prompt and whether the losses get cleared depend on
    // the stored flag.
    const bool started = state.League.ExpansionDraftStarted != 0;
    if (ui.MessageBox(started ? "Continue Expansion Draft?" : "Begin Expansion Draft?", kTitle,
                      MsgIcon::Question, platform::MsgButtons::YesNo) != MsgResult::Yes)
        return false;
    if (!started) {
        state.League.ExpansionDraftStarted = 1;
        // Every entry of state.Teams is reset, not only the first NumTeams.
        for (core::TeamRec& team : state.Teams)
            team.ForwardsLost = team.DefenceLost = team.GoaliesLost = 0;
        state.LeagueChanged = true;
    }
    // Set on both paths, continue or begin; a No returns before this and leaves DraftMode as it
    // was.
    state.DraftMode = 3;
    return true;
}

std::vector<std::uint8_t> ExpansionTeams(const core::LeagueState& state) {
    std::vector<std::uint8_t> teams;
    for (std::uint8_t t = 0; t < state.League.NumTeams; ++t)
        if (IsExpansionTeam(state.Teams[t])) teams.push_back(t);
    return teams;
}

std::vector<PlayerAt> ListUnprotected(core::LeagueState& state, std::size_t expansionTeams) {
    std::vector<PlayerAt> exposed;
    for (std::uint8_t t = 0; t < state.League.NumTeams; ++t) {
        // Each team, expansion or not, is read into slot 0 over the one before; only name, team
        // and place are kept, so slot 0 ends holding the last team.
        core::loadteam(state, t, 0);
        core::TeamRec& team = state.Teams[t];
        if (IsExpansionTeam(team)) continue;
        for (std::uint8_t i = 0; i < core::kTeamPlaces; ++i) {
            const core::PlayerRec& p = state.RosterBuffer[0][i];
            // With E = 2, a team that lost one forward still exposes its defencemen and goalies
            // but no forwards; after two losses in all it exposes nobody.
            if (Exposed(p) && GroupLosses(team, p.Position) == 0 &&
                static_cast<std::size_t>(TotalLosses(team)) < expansionTeams)
                exposed.push_back({core::AsStored(p.Name, 22), t, i});
        }
    }
    return exposed;
}

bool ExpansionPick(core::LeagueState& state, platform::Ui& ui, const PlayerAt& player,
                   std::uint8_t gaining) {
    const std::uint8_t losing = player.team;
    // Losing team in slot 0, gaining team in slot 1: player.place indexes slot 0, and the empty
    // place is sought in slot 1.
    core::loadteam(state, losing, 0);
    core::loadteam(state, gaining, 1);
    const std::optional<std::uint8_t> place = team::FirstEmptyPlace(state, 1);
    if (!place) {
        ui.MessageBox("No room on roster", "Transfer Player", MsgIcon::Critical);
        return false;
    }
    core::PlayerRec& taken = state.RosterBuffer[0][player.place];
    const std::string name = core::Condense(taken.Name);
    state.RosterBuffer[1][*place] = taken;
    core::TeamRec& loser = state.Teams[losing];
    // A copy of the team record, so its added loss and any LinesValid change can be undone when
    // the gaining team cannot be saved.
    const core::TeamRec loserBefore = loser;
    ++GroupLosses(loser, taken.Position);
    LoseFromLines(loser, taken);
    taken = core::PlayerRec{};
    // The gaining team first: a failure after it leaves him on both teams, never on neither.
    if (!SaveTeamOrSay(state, ui, gaining, 1)) {
        loser = loserBefore;
        return false;
    }
    if (!SaveTeamOrSay(state, ui, losing, 0)) return false;
    LogMove(state, ui,
            core::HtmlText(core::Condense(state.Teams[gaining].Name)) + " acquire " +
                core::HtmlText(name) + " in expansion draft<BR><BR>");
    state.LeagueChanged = true;
    return true;
}

std::vector<std::string> UnprotectedPage(core::LeagueState& state, std::size_t expansionTeams) {
    // Half the expansion teams, kept fractional: with E = 3 it is 1.5, so a group with one loss is
    // still listed and one with two is not.
    const double groupLimit = static_cast<double>(expansionTeams) / 2;
    std::vector<std::string> lines = {
        "<HTML>", "<TITLE>" + core::HtmlText(state.LeagueName) + " Unprotected Players</TITLE>",
        "<H1>" + core::HtmlText(sim::UpperCase(state.League.Name)) + " Unprotected Players</H1>"};
    for (std::uint8_t t = 0; t < state.League.NumTeams; ++t) {
        core::loadteam(state, t, 0);
        core::TeamRec& team = state.Teams[t];
        if (IsExpansionTeam(team) || static_cast<std::size_t>(TotalLosses(team)) >= expansionTeams)
            continue;
        bool listed = false;
        for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
            const core::PlayerRec& p = state.RosterBuffer[0][i];
            if (!Exposed(p) || GroupLosses(team, p.Position) >= groupLimit) continue;
            // The headings come before a team's first listed player only, so a team with nobody
            // exposed leaves no trace and PRE is closed only when opened.
            if (!listed) {
                listed = true;
                lines.push_back("<H3>" + core::HtmlText(core::Condense(team.Name)) + "</H3>");
                lines.push_back(
                    "<PRE>Player                 AG CO     SALARY  PO IT SP ST EN DU DI SK PA PC "
                    "DF SC EX LD OV");
            }
            // Age at column 23, contract at 27, salary from 39, then the ratings; every line Lines
            // yields for the row is kept.
            platform::ColumnText row;
            core::AddHtmlText(row, core::Condense(p.Name))
                .Column(23)
                .Add(platform::PrintNumber(p.Age));
            row.Column(27).Add(platform::PrintNumber(p.Contract));
            AddSalary(row, 39, p.Salary);
            row.Add(RatingColumns(p));
            for (std::string& line : row.Lines()) lines.push_back(std::move(line));
        }
        if (listed) lines.push_back("</PRE>");
    }
    lines.push_back("</HTML>");
    return lines;
}

void OutputUnprotected(core::LeagueState& state, platform::Ui& ui, std::size_t expansionTeams) {
    WritePersonnelPage(state, ui, "ExpansionDraft.html", UnprotectedPage(state, expansionTeams),
                       "Unprotected Players Outputted");
}

}  // namespace tvk::personnel
