// Individual.html, Top5Goals.html and Top5Assist.html.
#include "web/IndividualPage.h"

#include <array>
#include <vector>

#include "core/LeagueCodes.h"
#include "core/NameText.h"
#include "core/PageFiles.h"
#include "core/TeamTransfer.h"
#include "platform/Text.h"
#include "web/PageFrame.h"
#include "web/PageText.h"

namespace tvk::web {

namespace {

using core::PlayerRec;

// A leader: a copy of the player's record and the team he was read from. An empty entry is all
// zero and takes part in the ranking with value 0 and no games.
struct Entry {
    // The record is held by value, so the entry keeps its figures after loadteam refills roster
    // slot 0 with the next team.
    PlayerRec player;
    int team = 0;
};

// How a player beats an entry of equal value.
enum class Tie { FewerGames, MoreShots, MoreMinutes };

// One leaders list: `value` is the ranking key, where higher is better; `admits` filters players,
// and only the percentage tests use `minimum`; `tie` settles equal values; `printed` gives the
// figure the row shows.
struct Category {
    const char* heading;
    const char* columns;  // after "<PRE>" and 26 blanks
    double (*value)(const PlayerRec&);
    bool (*admits)(const PlayerRec&, int minimum);
    Tie tie;
    std::string (*printed)(const PlayerRec&);
    int blanks;  // the printed value follows that many blanks and is cut to its last `width`
    int width;
};

// The last `width` characters of `blanks` blanks followed by the text.
std::string Tail(int blanks, const std::string& text, int width) {
    // For example, Tail(8, "12-31-43", 11) builds 16 characters and keeps the last 11, "
    // 12-31-43"; Tail(3, "12", 5) is 5 long and comes back whole.
    const std::string all = std::string(static_cast<std::size_t>(blanks), ' ') + text;
    return all.size() <= static_cast<std::size_t>(width)
               ? all
               : all.substr(all.size() - static_cast<std::size_t>(width));
}

int Points(const PlayerRec& p) {
    return p.Goals + p.Assists;
}
double ShootingShare(const PlayerRec& p) {
    // A player with no shots ranks at 0 rather than dividing by zero.
    return p.Shots < 1 ? 0 : static_cast<double>(p.Goals) / p.Shots;
}
double SaveShare(const PlayerRec& p) {
    // For example, 300 shots against and 27 goals against give 273 / 300 = 0.910; with no shots
    // against the share is 0.
    const int against = core::ShotsAgainst(p);
    return against < 1 ? 0 : static_cast<double>(against - core::GoalsAgainst(p)) / against;
}

// The second argument of each filter is the games or shots minimum; only EnoughShots and
// EnoughGames read it.
bool Anyone(const PlayerRec&, int) {
    return true;
}
// The position code is a template argument, so each PlaysAt<code> is a separate function that fits
// the `admits` pointer.
template <std::uint8_t Position>
bool PlaysAt(const PlayerRec& p, int) {
    return p.Position == Position;
}
bool IsRookie(const PlayerRec& p, int) {
    return p.Rookie != 0;
}
bool EnoughShots(const PlayerRec& p, int minimum) {
    return p.Shots >= minimum;
}
bool EnoughGames(const PlayerRec& p, int minimum) {
    return p.GP >= minimum;
}

// `Field` is a pointer to a PlayerRec member, so one instantiation serves each counted field in
// the tables below.
template <auto Field>
double FieldValue(const PlayerRec& p) {
    return static_cast<double>(p.*Field);
}
template <auto Field>
std::string FieldText(const PlayerRec& p) {
    return std::to_string(p.*Field);
}
template <auto Field>
std::string GamesText(const PlayerRec& p) {
    return std::to_string(p.*Field) + " gms";
}
double PointsValue(const PlayerRec& p) {
    return Points(p);
}
std::string PointsText(const PlayerRec& p) {
    // Goals, assists and points joined by dashes, for example "20-31-51".
    return std::to_string(p.Goals) + "-" + std::to_string(p.Assists) + "-" +
           std::to_string(Points(p));
}
std::string ShootingText(const PlayerRec& p) {
    if (p.Shots < 1) return "N/A";
    // The share is scaled by 1000 and reduced to a tenth of a percent; 12 goals on 80 shots gives
    // 0.15 × 1000 = 150, then 15, printed "15.0".
    return platform::FormatNumber(platform::Int(static_cast<double>(p.Goals) / p.Shots * 1000) / 10,
                                  "#0.0");
}
std::string SaveText(const PlayerRec& p) {
    // A goalie listed without shots against (minutes and enough games, no shot faced) has no
    // percentage.
    if (core::ShotsAgainst(p) < 1) return "N/A";
    // The save share is printed with three decimals in the "#.000" pattern.
    return Rounded(SaveShare(p), "#.000");
}
double RecordValue(const PlayerRec& p) {
    // A win counts two and a tie one, so 10-5-4 (24) ranks above 11-2-1 (23).
    return 2 * core::GoalieWins(p) + core::GoalieTies(p);
}
std::string RecordText(const PlayerRec& p) {
    return std::to_string(core::GoalieWins(p)) + "-" + std::to_string(core::GoalieLosses(p)) + "-" +
           std::to_string(core::GoalieTies(p));
}

// Ranks kept per list: ten for skaters and star points, five for goalies, and five rows copied
// into each fragment.
constexpr int kSkaterRanks = 10;
constexpr int kGoalieRanks = 5;
constexpr int kFragmentRanks = 5;
// Indexes into the category tables below; they must follow the table order. kSecondColumn and
// kGoalieSecondColumn are where the page starts its second table column.
constexpr std::size_t kGoals = 0, kAssists = 1, kShooting = 4, kSecondColumn = 8;
constexpr std::size_t kSaves = 0, kGoalieSecondColumn = 3;

// The order is fixed: Goals at 0, Assists at 1 and Shooting Percentage at 4 are what the index
// constants name. Only the shooting list uses the shots minimum and breaks ties by more shots.
const std::array<Category, 16> kSkaterCategories{{
    {"Goals", "GP   Goals", FieldValue<&PlayerRec::Goals>, Anyone, Tie::FewerGames,
     FieldText<&PlayerRec::Goals>, 8, 7},
    {"Assists", "GP   Assists", FieldValue<&PlayerRec::Assists>, Anyone, Tie::FewerGames,
     FieldText<&PlayerRec::Assists>, 8, 7},
    {"Power Play Goals", "GP   PP Goals", FieldValue<&PlayerRec::PPGoals>, Anyone, Tie::FewerGames,
     FieldText<&PlayerRec::PPGoals>, 8, 7},
    {"Short Hand Goals", "GP   SH Goals", FieldValue<&PlayerRec::SHGoals>, Anyone, Tie::FewerGames,
     FieldText<&PlayerRec::SHGoals>, 8, 7},
    {"Shooting Percentage", "GP   Shooting %", ShootingShare, EnoughShots, Tie::MoreShots,
     ShootingText, 10, 9},
    {"Shots", "GP   Shots", FieldValue<&PlayerRec::Shots>, Anyone, Tie::FewerGames,
     FieldText<&PlayerRec::Shots>, 8, 7},
    {"Penalty Minutes", "GP    PIM", FieldValue<&PlayerRec::PIM>, Anyone, Tie::FewerGames,
     FieldText<&PlayerRec::PIM>, 8, 7},
    {"+/-", "GP    +/-", FieldValue<&PlayerRec::PlusMinus>, Anyone, Tie::FewerGames,
     FieldText<&PlayerRec::PlusMinus>, 8, 7},
    {"Goal Scoring Streak", "GP   GS Streak", FieldValue<&PlayerRec::GoalStreak>, Anyone,
     Tie::FewerGames, GamesText<&PlayerRec::GoalStreak>, 8, 11},
    {"Point Scoring Streak", "GP   PS Streak", FieldValue<&PlayerRec::PointStreak>, Anyone,
     Tie::FewerGames, GamesText<&PlayerRec::PointStreak>, 8, 11},
    {"Centers", "GP     Points", PointsValue, PlaysAt<core::kCentre>, Tie::FewerGames, PointsText,
     8, 11},
    {"Left Wings", "GP     Points", PointsValue, PlaysAt<core::kLeftWing>, Tie::FewerGames,
     PointsText, 8, 11},
    {"Right Wings", "GP     Points", PointsValue, PlaysAt<core::kRightWing>, Tie::FewerGames,
     PointsText, 8, 11},
    {"Defensemen", "GP     Points", PointsValue, PlaysAt<core::kDefenceman>, Tie::FewerGames,
     PointsText, 8, 11},
    {"Rookies", "GP     Points", PointsValue, IsRookie, Tie::FewerGames, PointsText, 8, 11},
    {"Hat Tricks", "GP   Hat Tricks", FieldValue<&PlayerRec::HatTricks>, Anyone, Tie::FewerGames,
     FieldText<&PlayerRec::HatTricks>, 8, 7},
}};

// The goalie figures live in the skater fields: shutouts in PPGoals, minutes in PlusMinus,
// penalty minutes in Goals.
const std::array<Category, 6> kGoalieCategories{{
    {"Save Percentage", "GP   Save %", SaveShare, EnoughGames, Tie::MoreMinutes, SaveText, 8, 8},
    {"Shutouts", "GP   Shutouts", FieldValue<&PlayerRec::PPGoals>, Anyone, Tie::FewerGames,
     FieldText<&PlayerRec::PPGoals>, 8, 8},
    {"Minutes Played", "GP   Minutes", FieldValue<&PlayerRec::PlusMinus>, Anyone, Tie::FewerGames,
     FieldText<&PlayerRec::PlusMinus>, 8, 8},
    {"Record", "GP   Record", RecordValue, Anyone, Tie::FewerGames, RecordText, 8, 9},
    {"PIM", "GP   PIM", FieldValue<&PlayerRec::Goals>, Anyone, Tie::FewerGames,
     FieldText<&PlayerRec::Goals>, 8, 7},
    {"Assists", "GP   Assists", FieldValue<&PlayerRec::Assists>, Anyone, Tie::FewerGames,
     FieldText<&PlayerRec::Assists>, 8, 8},
}};

// Heading and columns are empty because Write prints the star points heading itself. Every roster
// place is offered to this list, with no games test.
const Category kStarPoints{"",
                           "",
                           FieldValue<&PlayerRec::StarPoints>,
                           Anyone,
                           Tie::FewerGames,
                           FieldText<&PlayerRec::StarPoints>,
                           8,
                           8};

// Tells whether p goes ahead of e when their values are equal: FewerGames favours fewer games
// played, MoreShots favours more shots, and MoreMinutes favours more goalie minutes.
bool TieHolds(Tie tie, const PlayerRec& p, const PlayerRec& e) {
    switch (tie) {
        case Tie::FewerGames:
            return p.GP < e.GP;
        case Tie::MoreShots:
            return e.Shots < p.Shots;
        case Tie::MoreMinutes:
            return core::GoalieMinutes(e) < core::GoalieMinutes(p);
    }
    // Reached only for a value outside the three enumerators.
    return false;
}

// One category's ranks; the player goes in at the first entry he beats, the last rank falls out.
class Ranking {
public:
    explicit Ranking(int ranks) : entries_(static_cast<std::size_t>(ranks)) {}

    // The entries start all zero, so early players fill the front. Inserting and then popping the
    // back keeps the size at `ranks`. For example, beating entry 3 of 10 moves entries 3 to 8 down
    // one place and drops the old last entry. A player who beats no entry is not placed.
    void Place(const Category& c, const PlayerRec& p, int team, int minimum) {
        if (!c.admits(p, minimum)) return;
        const double v = c.value(p);
        for (auto at = entries_.begin(); at != entries_.end(); ++at) {
            const double ev = c.value(at->player);
            // Equality with the tie rule unmet places the newcomer after the existing entry, so
            // earlier players keep their place.
            if (v > ev || (v == ev && TieHolds(c.tie, p, at->player))) {
                entries_.insert(at, Entry{p, team});
                entries_.pop_back();
                return;
            }
        }
    }
    // The listed entries, best first.
    std::vector<Entry> Listed() const {
        // The empty entries stay at the back, so filtering with HoldsPlayer leaves at most `ranks`
        // real entries in order.
        std::vector<Entry> listed;
        for (const Entry& e : entries_)
            if (core::HoldsPlayer(e.player)) listed.push_back(e);
        return listed;
    }

private:
    std::vector<Entry> entries_;
};

struct Leaders {
    // Each category's Ranking is a copy of one prototype; index c pairs with kSkaterCategories[c],
    // and likewise for the goalies.
    std::vector<Ranking> skaters =
        std::vector<Ranking>(kSkaterCategories.size(), Ranking(kSkaterRanks));
    std::vector<Ranking> goalies =
        std::vector<Ranking>(kGoalieCategories.size(), Ranking(kGoalieRanks));
    Ranking stars{kSkaterRanks};
};

// Each team is loaded into roster slot 0 in turn, and each of its places is offered to the lists.
// Skater and goalie lists need at least one game played; the star list takes every place, and
// empty records never pass an empty entry.
Leaders CollectLeaders(core::LeagueState& state, int minimum) {
    Leaders leaders;
    for (int t = 0; IsLeagueTeam(state, t); ++t) {
        // This overwrites the previous team's roster, so Place must copy the record.
        core::loadteam(state, static_cast<std::uint8_t>(t), 0);
        for (std::size_t place = 0; place < core::kTeamPlaces; ++place) {
            const PlayerRec& p = state.RosterBuffer[0][place];
            const bool goalie = p.Position == core::kGoalie;
            if (p.GP > 0 && !goalie)
                for (std::size_t c = 0; c < kSkaterCategories.size(); ++c)
                    leaders.skaters[c].Place(kSkaterCategories[c], p, t, minimum);
            if (p.GP > 0 && goalie)
                for (std::size_t g = 0; g < kGoalieCategories.size(); ++g)
                    leaders.goalies[g].Place(kGoalieCategories[g], p, t, minimum);
            leaders.stars.Place(kStarPoints, p, t, minimum);
        }
    }
    return leaders;
}

// "*" for a rookie or a blank, the initial, ".", the last name and the team's abbreviation.
std::string NameText(const core::LeagueState& state, const Entry& e) {
    const PlayerRec& p = e.player;
    // A rookie mark, the first character of the name, a dot, the last name from ExtractLast and
    // the abbreviation in parentheses, for example "*X.LAST (ABC)".
    return std::string(p.Rookie != 0 ? "*" : " ") + p.Name.substr(0, 1) + "." +
           core::ExtractLast(p.Name) + " (" + AbbrevField(state, e.team) + ")";
}

class IndividualWriter {
public:
    // The page is opened at construction, so its frame exists before Write adds any lines.
    IndividualWriter(PageContext& context, int minimum)
        : context_(context),
          state_(context.state),
          minimum_(minimum),
          page_(context, Row(PageId::Individual)) {}

    // The steps run in order: the scoring categories in two columns, the goaltending categories in
    // two columns, and star points. After that the page is written and the two fragments filled
    // during the scoring loop are written.
    void Write(const Leaders& leaders) {
        page_.Line("<HR><H3>Scoring</H3>");
        page_.Line("<TABLE ><TR><TD VALIGN=top>");
        for (std::size_t c = 0; c < kSkaterCategories.size(); ++c) {
            // At the ninth category the first column's cell is closed and the second opened.
            if (c == kSecondColumn) page_.Line("<TD><PRE>    </TD></TD><TD VALIGN=top>");
            const Category& category = kSkaterCategories[c];
            Heading(category);
            if (c == kShooting) page_.Line("(Minimum " + std::to_string(minimum_) + " shots)<BR>");
            page_.Line(ColumnLine(category));
            // The fragments are opened with "<PRE>" at the first category, before any FragmentRow
            // call adds to them.
            if (c == kGoals) goals_.push_back("<PRE>"), assists_.push_back("<PRE>");
            int rank = 0;
            for (const Entry& e : leaders.skaters[c].Listed()) {
                PageRow(category, e);
                // Every scoring category passes its top five here, and FragmentRow drops all but
                // goals and assists.
                if (++rank <= kFragmentRanks) FragmentRow(c, e, rank);
            }
            page_.Line("<BR>");
            page_.Line("</PRE>");
        }
        page_.Line("</TD></TR></TABLE>");
        page_.Line("<BR><BR>");
        page_.Line("<HR><H3>Goaltending</H3>");
        page_.Line("<TABLE><TR><TD VALIGN=top>");
        for (std::size_t g = 0; g < kGoalieCategories.size(); ++g) {
            if (g == kGoalieSecondColumn) page_.Line("</TD><TD><PRE>      </TD><TD VALIGN=top>");
            const Category& category = kGoalieCategories[g];
            Heading(category);
            if (g == kSaves) page_.Line("(Minimum " + std::to_string(minimum_) + " games)<BR>");
            page_.Line(ColumnLine(category));
            for (const Entry& e : leaders.goalies[g].Listed()) PageRow(category, e);
            page_.Line("</PRE><BR>");
        }
        page_.Line("</TD></TR></TABLE>");
        page_.Line("<BR><BR>");
        page_.Line("<HR><H3>Star Points</H3>");
        page_.Line("<PRE>" + std::string(26, ' ') + "GP   Star Points");
        for (const Entry& e : leaders.stars.Listed()) PageRow(kStarPoints, e);
        page_.Line("</PRE>");
        goals_.push_back("</PRE>");
        assists_.push_back("</PRE>");

        (void)page_.Write(context_);
        WriteFragment("Top5Goals.html", goals_);
        WriteFragment("Top5Assist.html", assists_);
    }

private:
    void Heading(const Category& c) { page_.Line(std::string("<B>") + c.heading + "</B>"); }
    // The 26 blanks line the column names up over the GP column of PageRow.
    static std::string ColumnLine(const Category& c) {
        return "<PRE>" + std::string(26, ' ') + c.columns;
    }

    // Layout: name, then column 25, GP right-aligned in 5 characters, then the category's figure
    // cut by its blanks and width.
    void PageRow(const Category& c, const Entry& e) {
        core::AddHtmlText(page_.Body(), NameText(state_, e))
            .Column(25)
            .Add(Tail(3, std::to_string(e.player.GP), 5))
            .Add(Tail(c.blanks, c.printed(e.player), c.width))
            .EndLine();
    }

    // The rows of the leading goal scorers and assist makers, with the column lines before the
    // first goal scorer's row.
    void FragmentRow(std::size_t category, const Entry& e, int rank) {
        // The column lines go in only when the Goals list has a first entry; an empty Goals list
        // leaves both fragments without them.
        if (category == kGoals && rank == 1) {
            goals_.push_back(" Player                GP    G");
            assists_.push_back(" Player                GP    A");
        }
        if (category != kGoals && category != kAssists) return;
        // Only goals or assists reach this point, so the figure is whichever one this fragment
        // shows.
        const int value = category == kGoals ? e.player.Goals : e.player.Assists;
        platform::ColumnText row;
        core::AddHtmlText(row, NameText(state_, e))
            .Column(22)
            .Add(Tail(2, std::to_string(e.player.GP), 5))
            .Add(Tail(3, std::to_string(value), 7));
        std::vector<std::string>& fragment = category == kGoals ? goals_ : assists_;
        // The row is built in its own ColumnText and its finished lines are appended to the chosen
        // fragment.
        for (const std::string& line : row.Lines()) fragment.push_back(line);
    }

    // A failure is reported with the path and reason and does not stop the other writes.
    void WriteFragment(std::string_view file, const std::vector<std::string>& lines) {
        const std::filesystem::path path = core::PagePath(state_, file);
        if (const core::FileResult result = core::WritePage(state_, path, lines); !result)
            context_.Report(path.string() + ": " + result.reason);
    }

    PageContext& context_;
    const core::LeagueState& state_;
    // Used here only for the "(Minimum ...)" notes; the rankings have already applied it.
    const int minimum_;
    Page page_;
    std::vector<std::string> goals_;
    std::vector<std::string> assists_;
};

}  // namespace

int LeaderMinimum(const core::LeagueState& state) {
    const core::LeagueRec& league = state.League;
    if (league.InPlayoffs != core::kFalse16) return state.Playoffs.Round;
    // Without teams the minimum is 0, which avoids dividing by a zero team count.
    if (league.NumTeams == 0) return 0;
    // For example, 410 games played and 20 teams give 410 / 10 = 41, then × 0.4 = 16.4, then + 0.5
    // = 16.9, which yields 16.
    return static_cast<int>(
        platform::Int(league.GamesPlayed / (league.NumTeams / 2.0) * 0.4 + 0.5));
}

// The minimum must be known before collecting, because the percentage filters apply it while
// players are placed.
void OutputIndividual(PageContext& context) {
    const int minimum = LeaderMinimum(context.state);
    const Leaders leaders = CollectLeaders(context.state, minimum);
    IndividualWriter(context, minimum).Write(leaders);
}

}  // namespace tvk::web
