// Leaders.html, Top5Points.html and FarmLeaders.html.
#include "web/LeadersPage.h"

#include <vector>

#include "core/LeagueCodes.h"
#include "core/NameText.h"
#include "core/PageFiles.h"
#include "core/TeamTransfer.h"
#include "platform/Text.h"
#include "web/IndividualPage.h"
#include "web/PageFrame.h"
#include "web/PageText.h"

namespace tvk::web {

namespace {

using core::PlayerRec;

// Thirty scorers are ranked and printed; fifteen goalies are ranked but only the first ten are
// shown; five scorers go into the fragment.
constexpr std::size_t kScorers = 30;
constexpr std::size_t kGoaliesRanked = 15;
constexpr std::size_t kGoaliesShown = 10;
constexpr std::size_t kFragmentScorers = 5;

struct Entry {
    PlayerRec player;
    int team = 0;
};

// A ranked list: a player goes in before the first entry he beats; the last place falls out.
class RankedList {
public:
    // The entries start all zero and the list never changes size.
    explicit RankedList(std::size_t size) : entries_(size) {}

    // `beats(p, e)` tells whether p goes ahead of e. There is no admission test here, so callers
    // filter before calling.
    template <class Beats>
    void Place(const PlayerRec& p, int team, Beats beats) {
        for (auto at = entries_.begin(); at != entries_.end(); ++at) {
            if (!beats(p, at->player)) continue;
            entries_.insert(at, Entry{p, team});
            entries_.pop_back();
            return;
        }
    }
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

// Points are counted wide: goals and assists are bytes, their sum may pass 255.
int Points(const PlayerRec& p) {
    return p.Goals + p.Assists;
}
int FarmPoints(const PlayerRec& p) {
    return p.FarmGoals + p.FarmAssists;
}

// With no minutes the average is 255, which ranks below any real average. For example, 30 goals
// against in 900 minutes gives 30 / 15 = 2.00.
double GoalsAgainstAverage(const PlayerRec& g) {
    const int minutes = core::GoalieMinutes(g);
    return minutes <= 0 ? 255 : core::GoalsAgainst(g) / (minutes / 60.0);
}
double FarmAverage(const PlayerRec& g) {
    // Goals against per farm game; a goalie without farm games gets 255.
    return g.FarmGP == 0 ? 255 : static_cast<double>(core::FarmGoalsAgainst(g)) / g.FarmGP;
}

// More points; of equal points fewer games; of equal games more goals.
bool OutScores(const PlayerRec& p, const PlayerRec& e) {
    // For example, two 50-point players with equal games are ordered by goals, 30 ahead of 20.
    if (Points(p) != Points(e)) return Points(p) > Points(e);
    if (p.GP != e.GP) return p.GP < e.GP;
    return p.Goals > e.Goals;
}
bool OutScoresOnTheFarm(const PlayerRec& p, const PlayerRec& e) {
    if (FarmPoints(p) != FarmPoints(e)) return FarmPoints(p) > FarmPoints(e);
    if (p.FarmGP != e.FarmGP) return p.FarmGP < e.FarmGP;
    return p.FarmGoals > e.FarmGoals;
}
// An entry without minutes (an empty one too) gives way; else the lower average, then more
// minutes.
bool OutKeeps(const PlayerRec& g, const PlayerRec& e) {
    // The entries with minutes come first, so a goalie passes the real entries with a worse
    // average or fewer minutes at equal average, and otherwise takes the first empty place.
    if (core::GoalieMinutes(e) <= 0) return true;
    const double mine = GoalsAgainstAverage(g), theirs = GoalsAgainstAverage(e);
    return mine < theirs || (mine == theirs && core::GoalieMinutes(g) > core::GoalieMinutes(e));
}
bool OutKeepsOnTheFarm(const PlayerRec& g, const PlayerRec& e) {
    // A goalie goes ahead of an entry that has farm goals against and a higher farm average, or of
    // one without farm games when he has some.
    return (core::FarmGoalsAgainst(e) > 0 && FarmAverage(g) < FarmAverage(e)) ||
           (g.FarmGP > 0 && e.FarmGP == 0);
}

struct Lists {
    RankedList scorers{kScorers};
    RankedList goalies{kGoaliesRanked};
};

template <class Take>
void ForEveryPlayer(core::LeagueState& state, Take take) {
    for (int t = 0; IsLeagueTeam(state, t); ++t) {
        core::loadteam(state, static_cast<std::uint8_t>(t), 0);
        for (std::size_t place = 0; place < core::kTeamPlaces; ++place)
            take(state.RosterBuffer[0][place], t);
    }
}

// Drops leading and trailing blanks; text of only blanks gives an empty string. For example, "BOS
// " becomes "BOS".
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Initial(const PlayerRec& p) {
    return p.Name.substr(0, 1) + ".";
}
std::string RookieMark(const PlayerRec& p) {
    return p.Rookie != 0 ? "*" : " ";
}
// The skater's name on the pro pages: "V.OVEZOD(BOS)", the abbreviation without its blanks.
std::string ScorerName(const core::LeagueState& state, const Entry& e) {
    return Initial(e.player) + core::ExtractLast(e.player.Name) + "(" +
           Trimmed(AbbrevField(state, e.team)) + ")";
}
// A goalie's name: "V.OVEZOD (BOS)", twelve characters of the last name at most, the
// abbreviation as stored.
std::string KeeperName(const core::LeagueState& state, const Entry& e) {
    // The last name is cut to 12 characters so the name fits before column 24 on the goalie rows.
    return Initial(e.player) + core::ExtractLast(e.player.Name).substr(0, 12) + " (" +
           AbbrevField(state, e.team) + ")";
}

std::string Number(std::int64_t value) {
    return std::to_string(value);
}

// Each figure is placed with RightAt at its own column. The shooting percentage is goals / shots ×
// 100 (12 on 80 gives 15.0); with no goals or no shots a fixed "  0.0" is printed.
void ScorerRow(platform::ColumnText& row, const core::LeagueState& state, const Entry& e) {
    const PlayerRec& p = e.player;
    core::AddHtmlText(row.Add(RookieMark(p)), ScorerName(state, e));
    row.RightAt(30, Number(p.GP)).RightAt(34, Number(p.Goals)).RightAt(38, Number(p.Assists));
    row.RightAt(43, Number(Points(p))).RightAt(47, Number(p.PlusMinus)).RightAt(52, Number(p.PIM));
    row.RightAt(56, Number(p.PPGoals)).RightAt(60, Number(p.SHGoals)).RightAt(66, Number(p.Shots));
    if (p.Goals > 0 && p.Shots > 0)
        row.RightAt(73, Rounded(static_cast<double>(p.Goals) / p.Shots * 100, "###.0"));
    else
        row.Column(69).Add("  0.0");
    row.EndLine();
}

// A goalie without minutes or without shots against has no average or percentage: "N/A".
void KeeperRow(platform::ColumnText& row, const core::LeagueState& state, const Entry& e) {
    const PlayerRec& g = e.player;
    // Both figures are read once; each also decides whether its average or percentage cell prints
    // "N/A".
    const int minutes = core::GoalieMinutes(g), against = core::ShotsAgainst(g);
    core::AddHtmlText(row.Add(RookieMark(g)), KeeperName(state, e)).Column(24).Add(Number(g.GP));
    row.RightAt(28, Number(core::GoalieWins(g))).RightAt(31, Number(core::GoalieLosses(g)));
    row.RightAt(34, Number(core::GoalieTies(g))).RightAt(40, Number(minutes));
    row.RightAt(44, Number(core::GoalsAgainst(g))).RightAt(48, Number(core::Shutouts(g)));
    row.RightAt(54, minutes > 0 ? Rounded(GoalsAgainstAverage(g), "#0.00") : "N/A");
    row.RightAt(58, Number(core::GoaliePIM(g))).RightAt(64, Number(against));
    row.RightAt(
        70, against > 0
                ? Rounded(static_cast<double>(against - core::GoalsAgainst(g)) / against, "#.000")
                : "N/A");
    row.RightAt(73, Number(g.Assists)).EndLine();
}

// Unlike the pro rows there is no rookie mark, and the abbreviation is printed as stored after a
// blank.
void FarmScorerRow(platform::ColumnText& row, const core::LeagueState& state, const Entry& e) {
    const PlayerRec& p = e.player;
    core::AddHtmlText(
        row, Initial(p) + core::ExtractLast(p.Name) + " (" + AbbrevField(state, e.team) + ")");
    row.RightAt(30, Number(p.FarmGP)).RightAt(34, Number(p.FarmGoals));
    row.RightAt(38, Number(p.FarmAssists)).RightAt(43, Number(FarmPoints(p)));
    row.RightAt(49, Number(p.FarmPIM)).EndLine();
}

void FarmKeeperRow(platform::ColumnText& row, const core::LeagueState& state, const Entry& e) {
    // Only games and average are printed; FarmAverage supplies the figure, in the "#0.00" pattern.
    core::AddHtmlText(row, KeeperName(state, e)).Column(24).Add(Number(e.player.FarmGP));
    row.RightAt(32, Rounded(FarmAverage(e.player), "#0.00")).EndLine();
}

// The entries of the first ten places that hold a player.
template <class Write>
void ListedGoalies(const RankedList& list, Write write) {
    // kGoaliesShown is at most kGoaliesRanked, so indexes 0 to 9 are inside the list.
    for (std::size_t i = 0; i < kGoaliesShown; ++i)
        if (core::HoldsPlayer(list.Entries()[i].player)) write(list.Entries()[i]);
}

void WriteFragment(PageContext& context, std::string_view file,
                   const std::vector<std::string>& lines) {
    const std::filesystem::path path = core::PagePath(context.state, file);
    if (const core::FileResult result = core::WritePage(context.state, path, lines); !result)
        context.Report(path.string() + ": " + result.reason);
}

}  // namespace

// Skaters need at least one point, and goalies need the games minimum. The scorer list then feeds
// both the page and the five-row fragment, and the goalie list feeds the page.
void OutputLeaders(PageContext& context) {
    core::LeagueState& state = context.state;
    const int minimum = LeaderMinimum(state);
    Lists lists;
    ForEveryPlayer(state, [&](const PlayerRec& p, int t) {
        if (p.Position != core::kGoalie && Points(p) >= 1) lists.scorers.Place(p, t, OutScores);
        if (p.Position == core::kGoalie && p.GP >= minimum) lists.goalies.Place(p, t, OutKeeps);
    });

    Page page(context, Row(PageId::Leaders));
    platform::ColumnText fragment;
    fragment.Add("<PRE> Player                 GP  Pts").EndLine();
    page.Line("<PRE> Player                     GP   G   A    P +/-  PIM  PP  SH  Shots  Sh%");
    std::size_t rank = 0;
    for (const Entry& e : lists.scorers.Entries()) {
        // Empty entries have zero points and are skipped; every placed scorer has at least one
        // point.
        if (Points(e.player) == 0) continue;
        ScorerRow(page.Body(), state, e);
        // `rank` counts printed rows, so the fragment gets exactly the first five printed scorers.
        if (++rank > kFragmentScorers) continue;
        core::AddHtmlText(fragment.Add(RookieMark(e.player)), ScorerName(state, e));
        fragment.RightAt(26, Number(e.player.GP)).RightAt(30, Number(Points(e.player))).EndLine();
    }
    fragment.Add("</PRE>").EndLine();
    page.Line("</PRE>");
    page.Line("<H3>Goaltending Leaders</H3>");
    page.Line("<PRE>Minimum " + std::to_string(minimum) + " Games Played<BR><BR>");
    page.Line(" Player                GP  W  L  T   MIN  GA  SO   AVG PIM Shots   Pct  A");
    ListedGoalies(lists.goalies, [&](const Entry& e) { KeeperRow(page.Body(), state, e); });
    page.Line("</PRE>");
    (void)page.Write(context);
    WriteFragment(context, "Top5Points.html", fragment.Lines());

    // The farm page runs only when the farm league is on, and it loads every team a second time.
    if (state.League.FarmLeagueOn != core::kFalse16) OutputFarmLeaders(context);
}

void OutputFarmLeaders(PageContext& context) {
    core::LeagueState& state = context.state;
    // The minimum comes from the pro games played and is compared here with farm games.
    const int minimum = LeaderMinimum(state);
    Lists lists;
    ForEveryPlayer(state, [&](const PlayerRec& p, int t) {
        if (p.Position != core::kGoalie && FarmPoints(p) >= 1)
            lists.scorers.Place(p, t, OutScoresOnTheFarm);
        if (p.Position == core::kGoalie && p.FarmGP >= minimum)
            lists.goalies.Place(p, t, OutKeepsOnTheFarm);
    });

    Page page(context, Row(PageId::FarmLeaders));
    page.Line("<PRE> Player                     GP   G   A    P   PIM");
    for (const Entry& e : lists.scorers.Entries())
        if (FarmPoints(e.player) > 0) FarmScorerRow(page.Body(), state, e);
    page.Line("</PRE>");
    page.Line("<H3>Goaltending Leaders</H3>");
    page.Line("<PRE>Minimum " + std::to_string(minimum) + " Games Played<BR><BR>");
    page.Line(" Player                GP  AVG");
    ListedGoalies(lists.goalies, [&](const Entry& e) { FarmKeeperRow(page.Body(), state, e); });
    page.Line("</PRE>");
    (void)page.Write(context);
}

}  // namespace tvk::web
