// FarmStandings.html.
#include "web/FarmStandingsPage.h"

#include "core/NameText.h"
#include "platform/Text.h"
#include "web/PageFrame.h"
#include "web/PageText.h"
#include "web/StandingsText.h"

namespace tvk::web {

namespace {

// Names shorter than 15 characters are padded so the figures line up under the heading. Longer
// names are kept whole and push their line's figures right.
constexpr int kClubWidth = 15;

FarmStanding StandingOf(const core::LeagueState& state, int team) {
    const core::FarmRec& club = state.FarmTeams[static_cast<std::size_t>(team)];
    FarmStanding s;
    s.team = team;
    // Computed in 64 bits so the record's win, tie and goal fields can be summed and subtracted
    // without overflow or wrap.
    s.points = 2 * std::int64_t{club.Wins} + club.Ties;
    s.games = std::int64_t{club.Wins} + club.Losses + club.Ties;
    s.wins = club.Wins;
    s.goalDifference = std::int64_t{club.GoalsFor} - club.GoalsAgainst;
    s.goalsFor = club.GoalsFor;
    return s;
}

// True when `t` goes before `e`.
bool GoesBefore(const FarmStanding& t, const FarmStanding& e) {
    // A club without games is always passed, so a new club goes ahead of it. Two clubs with 0
    // games each return true, which puts the later one first and gives the reverse team order at
    // the start.
    if (e.points < t.points || e.games == 0) return true;
    if (e.points > t.points) return false;
    // On equal points the club with fewer games goes first.
    if (t.games != e.games) return t.games < e.games;
    if (t.wins != e.wins) return t.wins > e.wins;
    if (t.goalDifference != e.goalDifference) return t.goalDifference > e.goalDifference;
    // With everything equal this gives false, so the new club goes after the one already listed.
    return t.goalsFor > e.goalsFor;
}

std::string ClubLine(const core::LeagueState& state, const FarmStanding& s) {
    const core::FarmRec& club = state.FarmTeams[static_cast<std::size_t>(s.team)];
    std::string name = ClubText(state, s.team);
    // Padding comes before HtmlText, so the width counts the name's own characters, not its
    // escapes.
    if (name.size() < kClubWidth) name.resize(kClubWidth, ' ');
    std::string line = core::HtmlText(name);
    line += Cell(s.games, 5) + Cell(club.Wins, 4) + Cell(club.Losses, 3) + Cell(club.Ties, 3) +
            Cell(s.points, 5) + Cell(club.GoalsFor, 4) + Cell(club.GoalsAgainst, 4) +
            Cell(Percentage(s.points, s.games, 2), 6);
    return line;
}

}  // namespace

std::vector<FarmStanding> FarmStandingsList(const core::LeagueState& state) {
    std::vector<FarmStanding> list;
    for (int team = 0; IsLeagueTeam(state, team); ++team) {
        const FarmStanding t = StandingOf(state, team);
        auto at = list.begin();
        while (at != list.end() && !GoesBefore(t, *at)) ++at;
        list.insert(at, t);
    }
    return list;
}

std::string ClubText(const core::LeagueState& state, int team) {
    const std::string name = core::Condense(state.FarmTeams[static_cast<std::size_t>(team)].Name);
    // A club with an empty name is listed under its parent team's name.
    if (name.empty()) return TeamText(state, team);
    return name + "(" + StoredText(state.Teams[static_cast<std::size_t>(team)].Abbrev) + ")";
}

void OutputFarmStandings(PageContext& context) {
    const core::LeagueState& state = context.state;
    const std::vector<FarmStanding> list = FarmStandingsList(state);
    Page page(context, Row(PageId::FarmStandings));
    page.Line("<BR><BR><H3>By Conference</H3><BR>");
    for (std::size_t c = 0; c < core::LeagueRec::kConferences; ++c) {
        page.Line("<BR><H3>" + core::HtmlText(core::Condense(state.League.Conferences[c].Name)) +
                  " Conference</H3>");
        page.Line("<PRE>                  GP   W  L  T    P  GF  GA   PCT");
        // The one sorted list is filtered by the parent team's conference, so each conference
        // keeps the overall order.
        for (const FarmStanding& s : list)
            if (state.Teams[static_cast<std::size_t>(s.team)].Conference == c)
                page.Line(ClubLine(state, s));
        page.Line("</PRE>");
    }
    (void)page.Write(context);
}

}  // namespace tvk::web
