// Listing, signing and publishing the free agents.
#include "personnel/FreeAgents.h"

#include <algorithm>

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

constexpr double kMaxSalary = 100000000;
constexpr double kMaxContract = 10;
constexpr char kTitle[] = "Sign Free Agent";

// True when the text, after blanks and tabs and an optional sign, begins with a digit or with a
// decimal point and a digit: the answers ReadNumber reads as a number.
bool StartsWithNumber(std::string_view text) {
    // Examples: "  -.5" passes the blanks, the sign and the point and finds 5, so true; ".", "$5"
    // or an empty text give false.
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string_view::npos) return false;
    if (text[i] == '+' || text[i] == '-') ++i;
    if (i < text.size() && text[i] == '.') ++i;
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

bool IsFreeAgent(const core::PlayerRec& player) {
    // A named player whose Contract is 0, whatever team holds him.
    return core::HoldsPlayer(player) && player.Contract == 0;
}

// The number asked for, or nullopt after an empty answer (nothing said) or one that is not a
// number (said).
template <class T>
std::optional<T> Ask(platform::Ui& ui, const std::string& prompt, const std::string& what,
                     std::optional<T> (*read)(std::string_view)) {
    // A cancelled box or an empty answer returns nullopt with no message, so the caller simply
    // stops; only an answer read as no number is reported.
    const std::optional<std::string> answer = ui.InputBox(prompt, kTitle);
    if (!answer || answer->empty()) return std::nullopt;
    std::optional<T> value = read(*answer);
    if (!value)
        ui.MessageBox("The " + what + " must be a number; nothing has changed.", kTitle,
                      MsgIcon::Exclamation);
    return value;
}

}  // namespace

std::vector<PlayerAt> FreeAgentList(core::LeagueState& state) {
    std::vector<PlayerAt> agents;
    for (std::uint8_t t = 0; t < state.League.NumTeams; ++t) {
        // Each team overwrites slot 0, so only name, team and place are kept.
        core::loadteam(state, t, 0);
        for (std::uint8_t i = 0; i < core::kTeamPlaces; ++i)
            if (IsFreeAgent(state.RosterBuffer[0][i]))
                agents.push_back({core::AsStored(state.RosterBuffer[0][i].Name, 22), t, i});
    }
    return agents;
}

std::optional<std::int32_t> SalaryFromAnswer(std::string_view answer) {
    if (!StartsWithNumber(answer)) return std::nullopt;
    // Rounded before the clamp, and the clamp keeps the cast within int32: "1234.5" gives 1234,
    // "-50" gives 0, 250000000 gives 100000000.
    const double salary = platform::RoundHalfEven(platform::ReadNumber(answer));
    return static_cast<std::int32_t>(std::clamp(salary, 0.0, kMaxSalary));
}

std::optional<std::uint8_t> ContractFromAnswer(std::string_view answer) {
    if (!StartsWithNumber(answer)) return std::nullopt;
    const double years = platform::ReadNumber(answer);
    // Below 1 gives 1 before any rounding, so "0.4" gives 1; above 10 gives 10; in between rounds
    // half even, so "2.5" gives 2 and "3.5" gives 4.
    if (years < 1) return 1;
    if (years > kMaxContract) return static_cast<std::uint8_t>(kMaxContract);
    return static_cast<std::uint8_t>(platform::RoundHalfEven(years));
}

bool SignFreeAgent(core::LeagueState& state, platform::Ui& ui, const PlayerAt& agent,
                   std::uint8_t signing) {
    core::loadteam(state, agent.team, 0);
    // The name is read before the questions, for the prompts and the log line.
    const std::string name = core::Condense(state.RosterBuffer[0][agent.place].Name);
    const std::optional<std::int32_t> salary =
        Ask(ui, "New salary for " + name, "salary", &SalaryFromAnswer);
    // Cancelling the salary skips the contract question.
    if (!salary) return false;
    const std::optional<std::uint8_t> years =
        Ask(ui, "New contract length for " + name, "contract length", &ContractFromAnswer);
    if (!years) return false;
    // The new terms go on the record in slot 0 before any move, so the copy another team takes
    // already carries them.
    core::PlayerRec& player = state.RosterBuffer[0][agent.place];
    player.Salary = *salary;
    player.Contract = *years;

    // Signing with his own team leaves him in his place, and only that team is saved.
    if (signing != agent.team) {
        core::loadteam(state, signing, 1);
        const std::optional<std::uint8_t> place = team::FirstEmptyPlace(state, 1);
        if (!place) {
            ui.MessageBox("No room on roster", "Add Free Agent", MsgIcon::Critical);
            // Returns before any save, so the new terms set in slot 0 are not written by this
            // call.
            return false;
        }
        state.RosterBuffer[1][*place] = player;
        // His old team loses him from its lines when he held pro status.
        LoseFromLines(state.Teams[agent.team], player);
        player = core::PlayerRec{};
        // The signing team first: a failure after it leaves him on both teams, never on neither.
        if (!SaveTeamOrSay(state, ui, signing, 1)) return false;
    }
    // His old team is saved either way: with his new terms when he stayed, with his place emptied
    // when he left.
    if (!SaveTeamOrSay(state, ui, agent.team, 0)) return false;
    LogMove(state, ui,
            core::HtmlText(core::Condense(state.Teams[signing].Name)) + " sign " +
                core::HtmlText(name) + " to a " + std::to_string(*years) + " year, " +
                platform::FormatNumber(*salary, "$0,000") + " contract<BR><BR>");
    state.LeagueChanged = true;
    return true;
}

std::vector<std::string> FreeAgentsPage(core::LeagueState& state) {
    std::vector<std::string> lines = {
        "<HTML>", "<TITLE>" + core::HtmlText(state.LeagueName) + " Free Agents</TITLE>",
        "<H1>" + core::HtmlText(sim::UpperCase(state.LeagueName)) + " Free Agents</H1>"};
    for (std::uint8_t t = 0; t < state.League.NumTeams; ++t) {
        core::loadteam(state, t, 0);
        bool listed = false;
        for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
            const core::PlayerRec& p = state.RosterBuffer[0][i];
            // Only free agents are listed, and a team's headings come before its first one only,
            // so teams without any are left out.
            if (!IsFreeAgent(p)) continue;
            if (!listed) {
                listed = true;
                lines.push_back("<H3>" + core::HtmlText(core::Condense(state.Teams[t].Name)) +
                                "</H3>");
                lines.push_back(
                    "<PRE>Player                 AG   ST      SALARY  PO IT SP ST EN DU DI SK PA "
                    "PC DF SC EX LD OV");
            }
            platform::ColumnText row;
            core::AddHtmlText(row, core::Condense(p.Name))
                .Column(23)
                .Add(platform::PrintNumber(p.Age));
            // RFA when below the league's UnrestrictedAge, else UFA: with an age of 27 set, a
            // 26-year-old shows RFA and a 27-year-old UFA.
            row.Column(29).Add(p.Age < state.League.UnrestrictedAge ? "RFA" : "UFA");
            AddSalary(row, 42, p.Salary);
            row.Add(RatingColumns(p));
            for (std::string& line : row.Lines()) lines.push_back(std::move(line));
        }
        if (listed) lines.push_back("</PRE>");
    }
    lines.push_back("</HTML>");
    return lines;
}

void OutputFreeAgents(core::LeagueState& state, platform::Ui& ui) {
    WritePersonnelPage(state, ui, "FreeAgents.html", FreeAgentsPage(state),
                       "Free Agents Outputted");
}

}  // namespace tvk::personnel
