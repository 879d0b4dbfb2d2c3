// TeamStats.html.
#include "web/TeamStatsPage.h"

#include <array>
#include <optional>
#include <vector>

#include "core/GamesPerTeam.h"
#include "core/NameText.h"
#include "platform/Text.h"
#include "web/PageFrame.h"
#include "web/PageText.h"

namespace tvk::web {

namespace {

// Descending lists the highest value first; only the goals-against and shots-against tables use
// Ascending, where fewer is better.
enum class Order { Descending, Ascending };

// One table of the page: the heading and column lines are written as they stand, and `value` gives
// the ranking key of a team for its standings games, which Ranked only calls with games above
// zero.
struct Table {
    const char* heading;
    const char* columns;
    double (*value)(const core::TeamRec&, int games);
    Order order;
};

// A rate cut (not rounded) to one decimal, in single precision as the figures are kept.
float CutTenths(float perGame) {
    // Example: 4.27 per game gives 42.7, taken to 42 and shown as 4.2.
    return static_cast<float>(platform::Int(perGame * 10.0f)) / 10.0f;
}

// Takes a fraction of one; TeamRow passes it only when the fraction's denominator is above zero,
// otherwise it shows "N/A".
std::string CutPercent(double share) {
    return platform::FormatNumber(platform::Int(share * 1000) / 10, "#0.0");
}

// A team with no power-play chances ranks as zero, so it falls among the last of this descending
// table.
double PowerPlay(const core::TeamRec& t, int) {
    return t.PPOpportunities > 0 ? static_cast<double>(t.PPGoals) / t.PPOpportunities : 0;
}
double PenaltyKill(const core::TeamRec& t, int) {
    if (t.TimesShorthanded <= 0) return 255;  // never short-handed: heads the table
    // Example: 40 times short-handed and 8 goals against gives 32 / 40 = 0.8.
    return static_cast<double>(t.TimesShorthanded - t.PPGoalsAgainst) / t.TimesShorthanded;
}
// Minutes and shots per game divide in single precision, the same way TeamRow computes the figures
// it shows, while goals divide in double.
double PenaltyMinutes(const core::TeamRec& t, int games) {
    return t.PIM / static_cast<float>(games);
}
double GoalsFor(const core::TeamRec& t, int games) {
    return static_cast<double>(t.GoalsFor) / games;
}
double GoalsAgainst(const core::TeamRec& t, int games) {
    return static_cast<double>(t.GoalsAgainst) / games;
}
double ShotsFor(const core::TeamRec& t, int games) {
    return t.ShotsFor / static_cast<float>(games);
}
double ShotsAgainst(const core::TeamRec& t, int games) {
    return t.ShotsAgainst / static_cast<float>(games);
}

// The tables in page order; each column line bolds the column its table is ranked by.
constexpr std::array<Table, 7> kTables{{
    {"<H3>Power Play</H3>",
     "<PRE>              GP    <b>PP%</b>   PK%   PIM/G   GF/G  GA/G   SF/G   SA/G", PowerPlay,
     Order::Descending},
    {"<H3>Penalty Kill</H3>",
     "<PRE>              GP    PP%   <b>PK%</b>   PIM/G   GF/G  GA/G   SF/G   SA/G", PenaltyKill,
     Order::Descending},
    {"<H3>Penalty Minutes</H3>",
     "<PRE>              GP    PP%   PK%   <b>PIM/G</b>   GF/G  GA/G   SF/G   SA/G", PenaltyMinutes,
     Order::Descending},
    {"<H3>Team Scoring</H3>",
     "<PRE>              GP    PP%   PK%   PIM/G   <b>GF/G</b>  GA/G   SF/G   SA/G", GoalsFor,
     Order::Descending},
    {"<H3>Team Defence</H3>",
     "<PRE>              GP    PP%   PK%   PIM/G   GF/G  <b>GA/G</b>   SF/G   SA/G", GoalsAgainst,
     Order::Ascending},
    {"<H3>Shots For</H3>",
     "<PRE>              GP    PP%   PK%   PIM/G   GF/G  GA/G   <b>SF/G</b>   SA/G", ShotsFor,
     Order::Descending},
    {"<H3>Shots Against</H3>",
     "<PRE>              GP    PP%   PK%   PIM/G   GF/G  GA/G   SF/G   <b>SA/G</b>", ShotsAgainst,
     Order::Ascending},
}};

// The columns match the header line of kTables: the team from column 0, then GP at 14 and each
// rate at its fixed column; `games` must be above zero, which Ranked ensures.
void TeamRow(platform::ColumnText& body, const core::LeagueState& state, int team, int games) {
    const core::TeamRec& t = state.Teams[static_cast<std::size_t>(team)];
    core::AddHtmlText(body, TeamText(state, team)).Column(14).Add(platform::PrintNumber(games));
    body.Column(20).Add(t.PPOpportunities > 0
                            ? CutPercent(static_cast<double>(t.PPGoals) / t.PPOpportunities)
                            : "N/A");
    // The 255 that PenaltyKill gives a team never short-handed never reaches CutPercent here,
    // since that case shows "N/A".
    body.Column(26).Add(t.TimesShorthanded > 0 ? CutPercent(PenaltyKill(t, games)) : "N/A");
    body.Column(34).Add(
        platform::FormatNumber(CutTenths(t.PIM / static_cast<float>(games)), "#0.0"));
    body.Column(41).Add(Rounded(GoalsFor(t, games), "#.00"));
    body.Column(47).Add(Rounded(GoalsAgainst(t, games), "#.00"));
    body.Column(54).Add(
        platform::FormatNumber(CutTenths(t.ShotsFor / static_cast<float>(games)), "#0.0"));
    body.Column(61).Add(
        platform::FormatNumber(CutTenths(t.ShotsAgainst / static_cast<float>(games)), "#0.0"));
    body.EndLine();
}

// The teams with games in the table's order: passes that each pick the best team not yet listed;
// of equal values a descending table takes the higher index, an ascending one the lower.
std::vector<int> Ranked(const core::LeagueState& state, const Table& table) {
    std::vector<bool> listed(core::kMaxTeams, false);
    std::vector<int> ranked;
    // Each pass lists at most one team, so there are no more passes than league teams; teams
    // without games are never picked and end the passes early.
    for (int pass = 0; IsLeagueTeam(state, pass); ++pass) {
        std::optional<int> pick;
        double best = 0;
        for (int t = 0; IsLeagueTeam(state, t); ++t) {
            const core::TeamRec& team = state.Teams[static_cast<std::size_t>(t)];
            const int games = core::StandingsGamesPlayed(state.League, team);
            if (listed[static_cast<std::size_t>(t)] || games <= 0) continue;
            const double v = table.value(team, games);
            // `best` starting at zero does not matter, because the first eligible team is always
            // taken through `!pick`. Example, descending, values 2.5, 3.0, 3.0 at indexes 0 to 2:
            // index 1 replaces 0, then index 2 replaces 1 by `>=`, so index 2 leads.
            const bool better = table.order == Order::Descending ? v >= best : v < best;
            if (!pick || better) {
                pick = t;
                best = v;
            }
        }
        // No team is left unlisted with games: the ranking is complete.
        if (!pick) break;
        listed[static_cast<std::size_t>(*pick)] = true;
        ranked.push_back(*pick);
    }
    return ranked;
}

}  // namespace

// Every table ranks the teams afresh. Each row's games are worked out again in the same way Ranked
// computed them, so the GP shown is the one the ranking used.
void OutputTeamStats(PageContext& context) {
    const core::LeagueState& state = context.state;
    Page page(context, Row(PageId::TeamStats));
    for (const Table& table : kTables) {
        page.Line(table.heading);
        page.Line(table.columns);
        for (int team : Ranked(state, table))
            TeamRow(page.Body(), state, team,
                    core::StandingsGamesPlayed(state.League,
                                               state.Teams[static_cast<std::size_t>(team)]));
        // Closes the PRE block that the column line opened for this table.
        page.Line("</PRE>");
    }
    (void)page.Write(context);
}

}  // namespace tvk::web
