// StandingsTree.html.
#include "web/StandingsTreePage.h"

#include <algorithm>

#include "web/PageFrame.h"
#include "web/PageText.h"

namespace tvk::web {

namespace {

// Eight first-round series take rows 1, 3, ..., 15, so the bracket needs 15 rows.
constexpr int kRows = 15;
// The round index of the final. The round of eight series is index 0.
constexpr int kFinal = 3;
constexpr std::size_t kNameWidth = 11;

// One team of a series: linked name, blanks to 11 characters of name, its wins.
std::string SeedLine(const core::LeagueState& state, int team, int wins, const char* end) {
    const std::string name = TeamText(state, team);
    std::string line = TeamLink(state, "Rosters.html", team, name);
    // Names of 11 characters or more are not padded, and longer ones push the wins to the right.
    if (name.size() < kNameWidth) line.append(kNameWidth - name.size(), ' ');
    return line + std::to_string(wins) + end;
}

void SeriesCell(const core::LeagueState& state, Page& page, int column, int series) {
    const auto r = static_cast<std::size_t>(column);
    const auto s = static_cast<std::size_t>(series);
    const core::PlayoffRec& p = state.Playoffs;
    // If either seed is not a league team, the cell gets the same blank filler as an empty cell,
    // so the row heights stay the same.
    if (!IsLeagueTeam(state, p.LowSeed[r][s]) || !IsLeagueTeam(state, p.HighSeed[r][s])) {
        page.Line("<PRE> <BR> <BR></PRE>");
        return;
    }
    page.Line(SeedLine(state, p.LowSeed[r][s], p.LowWins[r][s], "<BR>"));
    page.Line(SeedLine(state, p.HighSeed[r][s], p.HighWins[r][s], "<BR><BR>"));
}

}  // namespace

int BracketRow(int roundIndex, int series) {
    if (roundIndex < 0 || roundIndex > kFinal || series < 0) return 0;
    // Each round has half as many series, spread twice as far apart. Round 0 uses rows 1, 3, ...,
    // 15; round 1 uses 2, 6, 10, 14; round 2 uses 4, 12; and the final uses 8. For example, round
    // 1 series 3 gives 2 + 3 x 4 = 14.
    const int step = 2 << roundIndex;  // 2, 4, 8, 16
    const int row = step / 2 + series * step;
    return row <= kRows ? row : 0;
}

void OutputStandingsTree(PageContext& context) {
    const core::LeagueState& state = context.state;
    const int first = state.League.PlayoffFormat;
    // The first column is the round index the playoff format starts at, and the columns run up to
    // the current round, never past the final. Format 1 in round 2 shows indexes 1 and 2, headed
    // "Round 1" and "Round 2".
    const int last = std::min(first + state.Playoffs.Round - 1, kFinal);
    Page page(context, Row(PageId::StandingsTree));
    page.Line("<H2>Playoff Tree</H2>");
    page.Line("<TABLE>");
    std::string head = "<TR>";
    for (int column = first, k = 1; column <= last; ++column, ++k)
        head += "<TH WIDTH=150 ALIGN=left><PRE><B>Round " + std::to_string(k) + "</B></TH>";
    page.Line(head + "</TR>");
    // In each column the bracket rows rise with the series number, so matching the next series'
    // row while the rows go down places series 0, 1, 2 and so on in order.
    std::array<int, kFinal + 1> next{};  // the next series of each column
    for (int row = 1; row <= kRows; ++row) {
        page.Line("<TR>");
        for (int column = first; column <= last; ++column) {
            page.Line("<TD>");
            int& series = next[static_cast<std::size_t>(column)];
            if (BracketRow(column, series) == row)
                SeriesCell(state, page, column, series++);
            else
                page.Line("<PRE> <BR> <BR></PRE>");
            page.Line("</TD>");
        }
        page.Line("</TR>");
    }
    page.Line("</TABLE>");
    (void)page.Write(context);
}

}  // namespace tvk::web
