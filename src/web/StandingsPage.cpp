// Standings.html.
#include "web/StandingsPage.h"

#include "core/NameText.h"
#include "web/FarmStandingsPage.h"
#include "web/PageText.h"
#include "web/StandingsText.h"

namespace tvk::web {

namespace {

// The visible name is padded to 10 characters. The mark letter, or the blank that stands in for
// it, brings the name field to 11.
constexpr std::size_t kNameWidth = 10;
// A rule drawn under a conference's last playoff team.
constexpr const char* kPlayoffLine = "<HR WIDTH=90% ALIGN=LEFT>";

// This is the divisor for the percentage. It is 3 only for the Swedish system in the regular
// season. For example, 30 points in 20 Swedish games gives 30 / 60 = .500.
int PointsPerGame(const core::LeagueRec& league) {
    constexpr std::uint8_t kSwedish = 3;
    return league.PointSystem == kSwedish && league.InPlayoffs == core::kFalse16 ? 3 : 2;
}

// The three home, conference or last-ten cells, or the three of any other W, L, T.
std::string Cells(const season::WinLossTie& r, int w1, int w2, int w3) {
    return Cell(r.Wins, w1) + Cell(r.Losses, w2) + Cell(r.Ties, w3);
}

// The figures are widened to 64 bits so that differences such as losses - otLosses are worked out
// signed. The columns are in the order of the same layout's StandingsHeader lines.
std::string NumberColumns(const core::LeagueState& state, const season::Standings& standings,
                          const season::StandingsEntry& e, StandingsSection section) {
    const core::LeagueRec& league = state.League;
    const core::TeamRec& t = state.Teams[static_cast<std::size_t>(e.Team)];
    const season::TeamRecords& r = standings.Records[static_cast<std::size_t>(e.Team)];
    const std::int64_t wins = t.Wins, losses = t.Losses, ties = t.Ties;
    const std::int64_t otWins = t.OTWins, otLosses = t.OTLosses, soLosses = t.SOLosses;
    const std::string pct = Percentage(e.Points, e.GamesPlayed, PointsPerGame(league));
    const std::string last10 = RecordText(r.LastTen.Wins, r.LastTen.Losses, r.LastTen.Ties);
    const std::string streak = StreakText(t.Streak);
    switch (LayoutOf(league)) {
        case StandingsLayout::A: {
            // In the conference section, GP is W + L + T from the team record. In the division
            // section it is the games played that the standings entry holds.
            const std::int64_t gp =
                section == StandingsSection::Conference ? wins + losses + ties : e.GamesPlayed;
            return Cell(gp, 5) + Cell(wins, 4) + Cell(losses, 4) + Cell(ties, 4) +
                   Cell(e.Points, 5) + Cell(t.GoalsFor, 5) + Cell(t.GoalsAgainst, 4) +
                   Cell(pct, 6) + Cells(r.Home, 4, 3, 3) + Cells(r.Conference, 4, 3, 3) +
                   Cell(otWins, 4) + Cell(otLosses, 3) + Cell(soLosses, 3) + Cell(last10, 8) +
                   Cell(streak, 4);
        }
        case StandingsLayout::B:
            // In the shoot-out layout, GP leaves the ties out, and the ties are shown under the SO
            // W column. For example, W 40, L 30, OTL 8 and SOL 3 give GP 70, L 22, OTL 5 and SOL
            // 3.
            return Cell(wins + losses, 5) + Cell(wins, 4) + Cell(losses - otLosses, 4) +
                   Cell(otLosses - soLosses, 4) + Cell(soLosses, 4) + Cell(e.Points, 4) +
                   Cell(t.GoalsFor, 5) + Cell(t.GoalsAgainst, 4) + Cell(pct, 6) +
                   Cells(r.Home, 4, 3, 3) + Cells(r.Conference, 4, 3, 3) + Cell(otWins - ties, 4) +
                   Cell(otLosses - soLosses, 3) + Cell(ties, 4) + Cell(soLosses, 3) +
                   Cell(last10, 8) + Cell(streak, 4);
        case StandingsLayout::C:
            // Without the shoot-out, L leaves out the overtime losses, which get their own OT
            // column. GP counts W + L + T.
            return Cell(wins + losses + ties, 5) + Cell(wins, 4) + Cell(losses - otLosses, 3) +
                   Cell(ties, 3) + Cell(otLosses, 3) + Cell(e.Points, 4) + Cell(t.GoalsFor, 4) +
                   Cell(t.GoalsAgainst, 4) + Cell(pct, 6) + Cells(r.Home, 4, 3, 3) +
                   Cells(r.Conference, 4, 3, 3) + Cell(otWins, 4) + Cell(otLosses, 3) +
                   Cell(soLosses, 3) + Cell(last10, 8) + Cell(streak, 4);
    }
    // Reached only for a value outside the three layouts.
    return {};
}

char MarkOf(const season::Standings& standings, int team) {
    const char mark = standings.Marks[static_cast<std::size_t>(team)];
    // Only x, y and z are shown; every other stored byte counts as no mark.
    return mark == 'x' || mark == 'y' || mark == 'z' ? mark : '\0';
}

}  // namespace

StandingsLayout LayoutOf(const core::LeagueRec& league) {
    constexpr std::uint8_t kModern = 1;
    // Only point system 1 has layouts B and C; every other value uses A.
    if (league.PointSystem != kModern) return StandingsLayout::A;
    return league.ShootoutOn != 0 ? StandingsLayout::B : StandingsLayout::C;
}

void StandingsHeader(const core::LeagueRec& league, Page& page) {
    switch (LayoutOf(league)) {
        case StandingsLayout::A:
            // The leading blanks place the group labels over the Home, Conf and OT columns of the
            // line below.
            page.Line("<PRE>" + std::string(50, ' ') + "- Home -  - Conf -  -- OT --");
            page.Line(
                "              GP   W   L   T  Pts   GF  GA   PCT   W  L  T   W  L  T   W  "
                "L  T   Lst10 STK");
            return;
        case StandingsLayout::B:
            page.Line("<PRE>" + std::string(54, ' ') + "- Home -  - Conf -  -OT-   -SO-");
            page.Line(
                "              GP   W   L  OTL SOL  P   GF  GA   PCT   W  L  T   W  L  T   W  "
                "L   W  L   Lst10  STK");
            return;
        case StandingsLayout::C:
            page.Line("<PRE>" + std::string(49, ' ') + "- Home -  - Conf -  -- OT --");
            page.Line(
                "              GP   W  L  T OT   P  GF  GA   PCT   W  L  T   W  L  T   W  L  "
                "T  Lst10   STK");
            return;
    }
}

std::string StandingsLine(const core::LeagueState& state, const season::Standings& standings,
                          const season::StandingsEntry& entry, StandingsSection section) {
    // The mark is shown only in the conference section.
    const char mark =
        section == StandingsSection::Conference ? MarkOf(standings, entry.Team) : '\0';
    const std::string name = TeamText(state, entry.Team);
    // When there is a mark, it comes before the link. When there is none, a blank after the
    // padding keeps the columns in line. "Boston" gets 4 blanks of padding and then 1 more.
    std::string line = mark != '\0' ? std::string(1, mark) : std::string();
    line += TeamLink(state, "Rosters.html", entry.Team, name);
    // A name of more than 10 characters is not cut, so it pushes its own line's columns to the
    // right.
    if (name.size() < kNameWidth) line.append(kNameWidth - name.size(), ' ');
    if (mark == '\0') line += ' ';
    return line + NumberColumns(state, standings, entry, section);
}

void OutputStandings(PageContext& context) {
    core::LeagueState& state = context.state;
    const core::LeagueRec& league = state.League;
    const season::Standings standings = season::ComputeStandings(state);
    // Formats 0, 1, 2 and 3 or more give 8, 4, 2 and 1 playoff teams per conference.
    const int playoffTeams = 8 >> std::min<int>(league.PlayoffFormat, 3);

    Page page(context, Row(PageId::Standings));
    page.Line("<H3>By Conference</H3>");
    // The legend is written only when at least one team listed by conference carries a mark.
    bool marked = false;
    for (std::size_t c = 0; c < core::LeagueRec::kConferences; ++c) {
        page.Line("<H3>" + core::HtmlText(core::Condense(league.Conferences[c].Name)) +
                  " Conference</H3>");
        StandingsHeader(league, page);
        int lines = 0;
        // Teams are written in the standings list's order, filtered to this conference.
        for (const season::StandingsEntry& e : standings.List) {
            if (!IsLeagueTeam(state, e.Team) ||
                state.Teams[static_cast<std::size_t>(e.Team)].Conference != c)
                continue;
            marked = marked || MarkOf(standings, e.Team) != '\0';
            page.Line(StandingsLine(state, standings, e, StandingsSection::Conference));
            // The rule goes under the playoffTeams-th line of each conference, once, and only if
            // the conference has that many teams.
            if (++lines == playoffTeams) page.Body().Add(kPlayoffLine);
        }
        page.Line("</PRE>");
    }
    if (marked) {
        page.Line("<PRE>x - Clinched Playoff Berth");
        page.Line("y - Clinched Division Title");
        page.Line("z - Clinched Conference Title</PRE>");
    }
    page.Line("<BR><H3>By Division</H3>");
    for (std::size_t c = 0; c < core::LeagueRec::kConferences; ++c) {
        const core::ConferenceRec& conference = league.Conferences[c];
        // A NumDivs larger than the stored divisions is cut to kDivisions, so Divisions is never
        // indexed past its end.
        const std::size_t divisions =
            std::min<std::size_t>(conference.NumDivs, core::ConferenceRec::kDivisions);
        for (std::size_t d = 0; d < divisions; ++d) {
            page.Line("<H3>" + core::HtmlText(core::Condense(conference.Divisions[d].Name)) +
                      " Division</H3>");
            StandingsHeader(league, page);
            for (const season::StandingsEntry& e : standings.List) {
                if (!IsLeagueTeam(state, e.Team)) continue;
                const core::TeamRec& team = state.Teams[static_cast<std::size_t>(e.Team)];
                if (team.Conference == c && team.Division == d)
                    page.Line(StandingsLine(state, standings, e, StandingsSection::Division));
            }
            page.Line("</PRE>");
        }
    }
    (void)page.Write(context);
    // The farm page is written only after this page has been written.
    if (league.FarmLeagueOn != core::kFalse16) OutputFarmStandings(context);
}

}  // namespace tvk::web
