// Writing the entry draft's page.
#include "personnel/EntryDraftPage.h"

#include "core/HtmlText.h"
#include "core/NameText.h"
#include "personnel/DraftListFile.h"
#include "personnel/PlayerRows.h"
#include "sim/EngineText.h"

namespace tvk::personnel {
namespace {

std::string Trim(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // Only spaces are trimmed: "  Bob  " gives "Bob", and a name of only spaces gives an empty
    // string.
    return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

const core::DraftListRec* RecordOfPick(const std::vector<core::DraftListRec>& list, int overall) {
    // The first record carrying the overall number is used; nullptr when none does.
    for (const core::DraftListRec& rec : list)
        if (rec.OverallPick == overall) return &rec;
    return nullptr;
}

std::string MadeLine(int overall, const core::DraftListRec& rec) {
    std::string line = std::to_string(overall) + ". " + core::HtmlText(Trim(rec.DraftedBy));
    // The raw stored names are compared, so "(from …)" appears only when the two team fields
    // differ.
    if (rec.FromTeam != rec.DraftedBy) line += " (from " + core::HtmlText(Trim(rec.FromTeam)) + ")";
    return line + ", <B>" + core::HtmlText(rec.Name) + "</B><BR>";
}

// The picks of round `round` (from 1) still to come from pick `first` on, each with the team that
// holds it; a pick that no team holds writes nothing.
void ComingPicks(const core::LeagueState& state, const PickTables& tables, int round, int first,
                 std::vector<std::string>& lines) {
    const int teams = state.League.NumTeams;
    for (int pick = first; pick <= teams; ++pick) {
        // FindHeldPick counts round and pick from 0, while this function counts them from 1.
        const std::optional<HeldPick> held = FindHeldPick(state, tables, round - 1, pick - 1);
        if (!held) continue;
        // Example: with 20 teams, round 2, pick 3 is overall pick 20 × 1 + 3 = 23.
        std::string line = std::to_string((round - 1) * teams + pick) + ". " +
                           core::HtmlText(core::Condense(state.Teams[held->holder].Name));
        if (held->holder == held->team)
            line += "<BR>";
        else
            line +=
                " (from " + core::HtmlText(core::Condense(state.Teams[held->team].Name)) + ")<BR>";
        lines.push_back(line);
    }
}

}  // namespace

std::vector<std::string> EntryDraftPage(const core::LeagueState& state, const PickTables& tables,
                                        const std::vector<core::DraftListRec>& list) {
    const std::string league = Trim(state.League.Name);
    std::vector<std::string> lines = {
        "<HTML>", "<TITLE>" + core::HtmlText(league) + " Entry Draft</TITLE>",
        "<H1>" + core::HtmlText(sim::UpperCase(league)) + " Entry Draft</H1>"};
    const int teams = state.League.NumTeams;
    const int rounds = state.League.DraftRounds;
    // The picks made, up to the first one without a record.
    int round = 1;
    // pick lives outside the loop so that, after a break, it still holds the first missing pick.
    int pick = 1;
    bool complete = true;
    // The scan stops at the first overall number without a record; with 20 teams and picks 1 to 45
    // recorded, it stops at round 3, pick 6.
    while (complete && round <= rounds) {
        lines.push_back("<H3>Round " + std::to_string(round) + "</H3>");
        for (pick = 1; pick <= teams; ++pick) {
            const int overall = (round - 1) * teams + pick;
            const core::DraftListRec* rec = RecordOfPick(list, overall);
            if (rec == nullptr) {
                complete = false;
                break;
            }
            lines.push_back(MadeLine(overall, *rec));
        }
        // round is not advanced after a break, so it stays on the round of the missing pick.
        if (complete) ++round;
    }
    if (!complete) {  // under the heading of the first missing pick's round
        // The rest of that round continues from the missing pick, under the round heading already
        // pushed.
        ComingPicks(state, tables, round, pick, lines);
        for (int later = round + 1; later <= rounds; ++later) {
            lines.push_back("<H2>Round " + std::to_string(later) + "</H2>");
            ComingPicks(state, tables, later, 1, lines);
        }
    }
    bool headed = false;
    for (const core::DraftListRec& rec : list) {
        // Only records whose Drafted still holds the stored false value are listed as available.
        if (rec.Drafted != core::kFalse16) continue;
        // The heading is written once, before the first available name, and not at all when every
        // name is drafted.
        if (!headed) lines.push_back("<H2>Available Players</H3>");
        headed = true;
        lines.push_back(core::HtmlText(rec.Name) + "<BR>");
    }
    lines.push_back("</HTML>");
    return lines;
}

void OutputEntryDraft(const core::LeagueState& state, platform::Ui& ui, const PickTables& tables) {
    // The draft list is read from the working copy each time, so the page shows the picks recorded
    // so far.
    WritePersonnelPage(state, ui, "EntryDraft.html",
                       EntryDraftPage(state, tables, ReadDraftList(state.SwapDft)),
                       "Entry Draft Outputted");
}

}  // namespace tvk::personnel
