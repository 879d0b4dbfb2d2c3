// Coaches.html.
#include "web/CoachesPage.h"

#include "core/CoachFile.h"
#include "core/NameText.h"
#include "platform/Text.h"
#include "web/PageFrame.h"
#include "web/PageText.h"

namespace tvk::web {

namespace {

// The ratings at columns 36, 40, 44 and 48 and the salary (already in dollars) ending at 58.
void CoachFigures(platform::ColumnText& body, const core::CoachRec& coach,
                  const std::string& salary) {
    body.Column(36).Add(std::to_string(coach.Offensive));
    body.Column(40).Add(std::to_string(coach.Defensive));
    body.Column(44).Add(std::to_string(coach.Experience));
    body.Column(48).Add(std::to_string(coach.Leadership));
    body.RightAt(58, salary).EndLine();
}

}  // namespace

void OutputCoaches(PageContext& context) {
    const core::LeagueState& state = context.state;
    Page page(context, Row(PageId::Coaches));
    platform::ColumnText& body = page.Body();
    page.Line("<PRE>");
    // The heading labels sit over the columns that CoachFigures writes, with SALARY ending near
    // column 58.
    page.Line("                                   OF  DF  EX  LD  SALARY");
    // Teams are walked from 0 until IsLeagueTeam first fails.
    for (int t = 0; IsLeagueTeam(state, t); ++t) {
        const std::uint8_t number = state.Teams[static_cast<std::size_t>(t)].CoachRecord;
        // Coach record number 0 means the team has no head coach, and the team gets no line.
        if (number == 0) continue;
        const core::CoachRec coach = core::ReadCoach(state, number);
        // The name and team go first, HTML-escaped, and CoachFigures finishes the same line.
        core::AddHtmlText(body, core::Condense(coach.Name) + " (" + TeamText(state, t) + ")");
        // The stored salary is twice the dollars: a half dollar goes to the even neighbour.
        CoachFigures(body, coach, Rounded(coach.Salary / 2.0, "0,000"));
    }
    // The second pass covers every coach record: empty records and coaches with a team are
    // skipped, leaving the available ones.
    for (const core::CoachRec& coach : core::ReadAllCoaches(state)) {
        if (!core::HoldsCoach(coach) || coach.Team != core::kFreeCoach) continue;
        core::AddHtmlText(body, core::Condense(coach.Name) + " (Available)");
        // These salaries go through platform::Int rather than Rounded, so a half dollar comes out
        // differently. A stored 7 gives 3.5: Int makes it 3, while the team coach list rounds it
        // to the even 4.
        CoachFigures(body, coach,
                     platform::FormatNumber(platform::Int(coach.Salary / 2.0), "0,000"));
    }
    page.Line("</PRE><P>");
    (void)page.Write(context);
}

}  // namespace tvk::web
