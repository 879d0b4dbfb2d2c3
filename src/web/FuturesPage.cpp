// Futures.html.
#include "web/FuturesPage.h"

#include "core/DraftPicks.h"
#include "core/NameText.h"
#include "core/TeamTransfer.h"
#include "web/PageFrame.h"
#include "web/PageText.h"

namespace tvk::web {

namespace {

// The names of the team's prospect list, ", " between them, on the current line. An entry whose
// name starts with a blank or a control character is empty.
void Prospects(platform::ColumnText& body, const core::ProspectRec& list) {
    bool first = true;
    for (const std::string& name : list.Name) {
        if (name.empty() || static_cast<unsigned char>(name[0]) <= ' ') continue;
        core::AddHtmlText(body.Add(first ? "" : ", "), core::Condense(name));
        first = false;
    }
}

// The picks of one draft year in table order, up to the first free entry. A pick of a round the
// league does not hold is not shown, but counts for the separator.
void YearPicks(platform::ColumnText& body, const core::LeagueState& state,
               const core::PickTableRec& table, int year) {
    const core::LeagueRec& league = state.League;
    body.Add("<B>Year: " + std::to_string(league.CurrentYear + 1 + year) + ":</B> ");
    bool first = true;
    for (std::size_t e = 1; e < table.Picks.size() && table.Picks[e].Valid != 0; ++e) {
        const core::PickRec& pick = table.Picks[e];
        if (pick.YearsAhead != year) continue;
        const int round = pick.Round + 1;
        if (round <= league.DraftRounds)
            body.Add(first ? "" : ", ")
                .Add(core::HtmlText(AbbrevField(state, pick.OriginalTeam)) + " " +
                     std::to_string(round));
        first = false;
    }
    body.Add("<BR>").EndLine();
}

}  // namespace

void OutputFutures(PageContext& context) {
    core::LeagueState& state = context.state;
    Page page(context, Row(PageId::Futures));
    for (int t = 0; IsLeagueTeam(state, t); ++t) {
        core::loadteam(state, static_cast<std::uint8_t>(t), 0);
        const core::PickTableRec picks = core::ReadPickTable(state, static_cast<std::size_t>(t));
        page.Line(TeamSectionHeading(state, t));
        page.Line("<H4>Prospects</H4>");
        Prospects(page.Body(), state.Prospects[0]);
        page.Line("<P><H4>Draft Picks</H4>");
        for (int year = 0; year < core::kPickYears; ++year)
            YearPicks(page.Body(), state, picks, year);
        page.Line("<BR>");
    }
    (void)page.Write(context);
}

}  // namespace tvk::web
