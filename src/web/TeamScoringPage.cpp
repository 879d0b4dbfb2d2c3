// TeamScoring.html.
#include "web/TeamScoringPage.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <type_traits>

#include "core/GamesPerTeam.h"
#include "core/LeagueCodes.h"
#include "core/NameText.h"
#include "core/TeamTransfer.h"
#include "core/records/RecordFile.h"
#include "web/PageFrame.h"
#include "web/PageText.h"

namespace tvk::web {

namespace {

using core::PlayerRec;
using platform::AlignRight;

// This team number marks the season total row of a traded player.
constexpr int kTotalTeam = 255;  // the team field of a season total row: " TOT"
// Stands in for the name on the rows of a traded player's other teams and on his total row.
const std::string kNoName(22, ' ');

enum PointSystem : std::uint8_t { kClassic = 0, kModern = 1, kAmerican = 2, kSwedish = 3 };

// The number is right-aligned in the given width and never cut.
std::string N(std::int64_t value, int width) {
    return AlignRight(std::to_string(value), width);
}

// The name as the moved-statistics records are matched on: without its leading blanks, filled
// with blanks to its 22 characters.
std::string MatchName(const std::string& name) {
    // "  Joe" becomes "Joe" padded to 22. A name of blanks alone becomes 22 blanks.
    const std::size_t first = name.find_first_not_of(' ');
    return core::AsStored(first == std::string::npos ? std::string() : name.substr(first), 22);
}

// The figures a traded player's season is split by. A count never goes below zero; plus/minus is
// signed for a skater, but holds a goalie's minutes.
struct SplitField {
    std::int64_t (*get)(const PlayerRec&);
    void (*set)(PlayerRec&, std::int64_t);
    bool count;
};

// The getter widens the member to 64 bits. The setter clamps a result to the member's own range,
// so a result out of range is held at that type's minimum or maximum instead of wrapping; for an
// unsigned member, a negative difference becomes 0.
template <auto Field>
constexpr SplitField Split(bool count = true) {
    return {[](const PlayerRec& p) { return static_cast<std::int64_t>(p.*Field); },
            [](PlayerRec& p, std::int64_t v) {
                using T = std::remove_reference_t<decltype(p.*Field)>;
                p.*Field = static_cast<T>(std::clamp<std::int64_t>(v, std::numeric_limits<T>::min(),
                                                                   std::numeric_limits<T>::max()));
            },
            count};
}

// PlusMinus is the only field not treated as a count. Figures outside this list, such as Hits and
// the streaks, stay as they are in the season record when a season is split.
constexpr std::array<SplitField, 11> kSplitFields = {
    Split<&PlayerRec::GP>(),
    Split<&PlayerRec::Goals>(),
    Split<&PlayerRec::Assists>(),
    Split<&PlayerRec::PlusMinus>(false),
    Split<&PlayerRec::PIM>(),
    Split<&PlayerRec::Shots>(),
    Split<&PlayerRec::PPGoals>(),
    Split<&PlayerRec::SHGoals>(),
    Split<&PlayerRec::GameWinningGoals>(),
    Split<&PlayerRec::GameTyingGoals>(),
    Split<&PlayerRec::HatTricks>(),
};

std::vector<core::SplitStatsRec> ReadMovedStats(const core::LeagueState& state) {
    const core::RecordFile file(state.SwapCsr, core::SplitStatsRec::kLength);
    std::vector<core::SplitStatsRec> records;
    // Reads every record, starting at record 1.
    file.ReadMany(1, file.RecordCount(), records);
    return records;
}

char PositionLetter(std::uint8_t position) {
    static constexpr std::array<char, core::kPositionCount> kLetters = {'C', 'L', 'R', 'D', 'G'};
    // Positions 0 to 4 map to C, L, R, D and G; any other value gives a blank.
    return position < kLetters.size() ? kLetters[position] : ' ';
}

void NameAndTeam(platform::ColumnText& row, const core::LeagueState& state, int team,
                 const std::string& nameText) {
    core::AddHtmlText(row.Column(6), platform::AlignLeft(nameText, 22));
    // A total row shows " TOT" where the other rows show the team's abbreviation.
    core::AddHtmlText(row,
                      team == kTotalTeam ? std::string(" TOT") : " " + AbbrevField(state, team));
}

std::string Average(std::int64_t goals, std::int64_t minutes) {
    if (minutes <= 0) return " N/A";
    // Goals per 60 minutes: 10 goals in 300 minutes is 10 / 5 = 2.00. With no minutes the text is
    // " N/A".
    return Rounded(static_cast<double>(goals) / (static_cast<double>(minutes) / 60), "0.00");
}

std::string SavePercentage(std::int64_t against, std::int64_t goals) {
    if (against <= 0) return " N/A";
    // (shots - goals) / shots: 27 goals on 300 shots gives .910.
    return Rounded(static_cast<double>(against - goals) / static_cast<double>(against), ".000");
}

struct ScoringTotals {
    std::int64_t goals = 0, assists = 0, pim = 0, pp = 0, sh = 0, gw = 0, gt = 0, hits = 0,
                 shots = 0;
    // A goalie adds only his assists and his goalie penalty minutes; his other fields do not go
    // into the skater totals.
    void Add(const PlayerRec& p) {
        assists += p.Assists;
        if (p.Position == core::kGoalie) {
            pim += core::GoaliePIM(p);
            return;
        }
        pim += p.PIM;
        goals += p.Goals;
        pp += p.PPGoals;
        sh += p.SHGoals;
        gw += p.GameWinningGoals;
        gt += p.GameTyingGoals;
        hits += p.Hits;
        shots += p.Shots;
    }
};

struct GoalieTotals {
    std::int64_t against = 0, shots = 0, shutouts = 0, minutes = 0;
    void Add(const PlayerRec& p) {
        against += core::GoalsAgainst(p);
        shots += core::ShotsAgainst(p);
        shutouts += core::Shutouts(p);
        minutes += core::GoalieMinutes(p);
    }
};

// Writes one team's section. It loads the team into roster slot 0 and reads the players from
// RosterBuffer[0], so Write must load the team before Scoring and Goaltending run. Each team's
// block overwrites the slot left by the one before.
class TeamBlock {
public:
    TeamBlock(core::LeagueState& state, int team, const std::vector<core::SplitStatsRec>& moved,
              platform::ColumnText& body)
        : state_(state),
          team_(team),
          record_(state.Teams[static_cast<std::size_t>(team)]),
          games_(core::StandingsGamesPlayed(state.League, record_)),
          moved_(moved),
          body_(body) {}

    // Uses the same games-played figure that decides TotalsStart's games.
    static bool HasPlayed(const core::LeagueState& state, int team) {
        return core::StandingsGamesPlayed(state.League,
                                          state.Teams[static_cast<std::size_t>(team)]) > 0;
    }

    void Write() {
        body_.Add(TeamSectionHeading(state_, team_)).EndLine();
        body_.Add("<PRE>").EndLine().Add("SCORING").EndLine();
        body_
            .Add(std::string(28, ' ') +
                 "TEAM GP   G   A   P +/- PIM PP SH GW GT   HT    S  PCTG GS PS")
            .EndLine();
        // Every call to Place after this reads the team just loaded.
        core::loadteam(state_, static_cast<std::uint8_t>(team_), 0);
        Scoring();
        body_.Add("<BR><BR>").EndLine().Add("<BR>GOALTENDING").EndLine();
        if (const char* columns = GoalieColumns())
            body_.Add(std::string(27, ' ') + columns).EndLine();
        Goaltending();
        body_.Add("</PRE><BR>").EndLine();
    }

private:
    PlayerRec& Place(std::size_t i) { return state_.RosterBuffer[0][i]; }

    static std::string NameText(const PlayerRec& p) { return (p.Rookie != 0 ? "*" : " ") + p.Name; }

    // The row's figures for this team: a traded player's from the moved statistics, or his whole
    // season when they do not fit (he then counts as not traded on this page).
    PlayerRec Shown(PlayerRec& p) {
        // Shown is called before OtherTeams on the same player. When the split fails, Traded is
        // cleared in the roster buffer, so OtherTeams then writes no other-team rows and no total
        // row for him.
        if (p.Traded == core::kFalse16) return p;
        if (auto shown = SubtractMovedStats(team_, p, moved_)) return *shown;
        p.Traded = core::kFalse16;
        PlayerRec whole = p;
        // The whole-season row gets its name in the matched form, the same as a split row.
        whole.Name = MatchName(p.Name);
        return whole;
    }

    // For a traded player, a row per moved-statistics record of another team, then his season.
    template <class Line>
    void OtherTeams(const PlayerRec& p, bool clearStreaks, Line line) {
        if (p.Traded == core::kFalse16) return;
        bool any = false;
        const std::string name = MatchName(p.Name);
        for (const core::SplitStatsRec& rec : moved_) {
            // Every matching record of another team is written, even several for one team, while
            // SubtractMovedStats takes only the first record of each team.
            if (rec.Team == team_ || MatchName(rec.Player.Name) != name) continue;
            PlayerRec shown = rec.Player;
            if (clearStreaks) {
                shown.GoalStreak = shown.PointStreak = 0;
                // Copying the player's own position makes SkaterStatLine take the same goalie or
                // skater branch as his main row.
                shown.Position = p.Position;
            }
            line(body_, state_, rec.Team, kNoName, shown);
            body_.EndLine();
            any = true;
        }
        if (!any) return;
        // The total row shows the record held in the roster buffer, and it is written only when at
        // least one other-team row came before it.
        line(body_, state_, kTotalTeam, kNoName, p);
        body_.EndLine();
    }

    static int ScoringValue(const PlayerRec& p) {
        // A goalie is ranked by his assists alone.
        return p.Position == core::kGoalie ? p.Assists : p.Goals + p.Assists;
    }

    // The next SCORING row: the most points; of equal points fewer games, or as many games or
    // more and more goals; else the earlier place.
    std::optional<std::size_t> NextScorer(const std::array<bool, core::kTeamPlaces>& printed) {
        std::optional<std::size_t> choice;
        for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
            const PlayerRec& p = Place(i);
            if (p.GP == 0 || printed[i]) continue;
            if (!choice) {
                choice = i;
                continue;
            }
            const PlayerRec& c = Place(*choice);
            const int v = ScoringValue(p), cv = ScoringValue(c);
            if (v > cv || (v == cv && (p.GP < c.GP || p.Goals > c.Goals))) choice = i;
        }
        return choice;
    }

    void Scoring() {
        std::array<bool, core::kTeamPlaces> printed{};
        ScoringTotals totals;
        while (const auto next = NextScorer(printed)) {
            printed[*next] = true;
            PlayerRec& p = Place(*next);
            // The row starts with the position letter and the jersey number.
            body_.Add(std::string(1, PositionLetter(p.Position)) + platform::PrintNumber(p.Number));
            SkaterStatLine(body_, state_, team_, NameText(p), Shown(p));
            body_.EndLine();
            OtherTeams(p, true, SkaterStatLine);
            // The totals add the season record held in the buffer, not the split row.
            totals.Add(p);
        }
        body_.Add(std::string(89, '-')).EndLine();
        body_.Add(TotalsStart())
            .Add(N(totals.goals, 4) + N(totals.assists, 4) + N(totals.goals + totals.assists, 4))
            .Add("    ")
            .Add(N(totals.pim, 4) + N(totals.pp, 3) + N(totals.sh, 3) + N(totals.gw, 3) +
                 N(totals.gt, 3) + N(totals.hits, 5) + N(totals.shots, 5));
        // No shots give "0.0". Otherwise, for example, 20 goals on 200 shots gives 10.0.
        if (totals.shots < 1)
            body_.Add("    0.0");
        else
            body_.Add(AlignRight(
                Rounded(static_cast<double>(totals.goals) / static_cast<double>(totals.shots) * 100,
                        "0.0"),
                6));
        body_.EndLine();
    }

    // The next GOALTENDING row: the best save percentage; of keys that round alike, the later
    // place.
    std::optional<std::size_t> NextGoalie(const std::array<bool, core::kTeamPlaces>& printed) {
        std::optional<std::size_t> choice;
        double bar = 0;
        for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
            const PlayerRec& g = Place(i);
            if (g.Position != core::kGoalie || g.GP == 0 || printed[i]) continue;
            const int against = core::ShotsAgainst(g);
            // The key is the save share in thousandths, unrounded. A goalie with no shots against
            // gets 0.
            const double key =
                against < 1 ? 0
                            : static_cast<double>(against - core::GoalsAgainst(g)) / against * 1000;
            // The bar holds the chosen key rounded, so a later key that reaches it takes over. An
            // earlier 912.3 sets the bar to 912, and a later 912.0 replaces it; a later 911.8 does
            // not.
            if (!choice || key >= bar) {
                choice = i;
                bar = platform::RoundHalfEven(key);
            }
        }
        return choice;
    }

    void Goaltending() {
        std::array<bool, core::kTeamPlaces> printed{};
        GoalieTotals totals;
        while (const auto next = NextGoalie(printed)) {
            printed[*next] = true;
            PlayerRec& g = Place(*next);
            // Goalie rows start with two blanks and the number, with no position letter.
            body_.Add("  " + std::to_string(g.Number));
            GoalieStatLine(body_, state_, team_, NameText(g), Shown(g));
            body_.EndLine();
            // Goalie rows from other teams keep their records as they are.
            OtherTeams(g, false, GoalieStatLine);
            totals.Add(g);
        }
        body_.Add(std::string(84, '-')).EndLine();
        const std::int64_t minutes =
            totals.minutes == 0 ? std::int64_t{games_} * 60 : totals.minutes;
        body_.Add(TotalsStart())
            .Add(N(minutes, 5))
            .Add(AlignRight(Average(totals.against, minutes), 6));
        body_.Add(RecordTotals());
        body_.Add(N(totals.shutouts, 4) + N(totals.against, 4) + N(totals.shots, 5))
            .Add(AlignRight(SavePercentage(totals.shots, totals.against), 6))
            .EndLine();
    }

    // The team's name and " Totals" in columns 1 to 27, its abbreviation and its games.
    std::string TotalsStart() const {
        // The name and " Totals" fill 27 columns so that the abbreviation lands in the TEAM column
        // of the rows above.
        return core::HtmlText(platform::AlignLeft(TeamText(state_, team_) + " Totals", 27) + " " +
                              AbbrevField(state_, team_)) +
               N(games_, 4);
    }

    // For a point system outside the four, no heading line is written, because Write tests for
    // null.
    const char* GoalieColumns() const {
        switch (state_.League.PointSystem) {
            case kClassic:
            case kSwedish:
                return "TEAM  GP  MIN   AVG   W   L   T  SO  GA   SA   PCT PIM AS";
            case kModern:
                return state_.League.ShootoutOn != 0
                           ? "TEAM  GP  MIN   AVG   W   L  OT  SO  GA   SA   PCT PIM AS"
                           : "TEAM  GP  MIN   AVG   W   L  T  OTL  SO  GA   SA   PCT PIM AS";
            case kAmerican:
                return "TEAM  GP  MIN   AVG   W   L      SO  GA   SA   PCT PIM AS";
            default:
                return nullptr;
        }
    }

    // The team's record columns of the GOALTENDING totals, by the point system.
    std::string RecordTotals() const {
        // The record columns come from the team record, not from the goalies. Modern without the
        // shoot-out, with W 40, L 30, OTL 6 and T 4, gives 40, 24, 4 and 6. With the shoot-out,
        // the last column is dropped. American pads the empty column with four blanks.
        const std::int64_t w = record_.Wins, l = record_.Losses, t = record_.Ties,
                           otl = record_.OTLosses;
        switch (state_.League.PointSystem) {
            case kClassic:
                return N(w, 4) + N(l, 4) + N(t, 4);
            case kModern:
                return N(w, 4) + N(l - otl, 4) + N(t, 4) +
                       (state_.League.ShootoutOn != 0 ? "" : N(otl, 4));
            case kAmerican:
                return N(w, 4) + N(l - otl, 4) + "    ";
            case kSwedish:
                return N(w, 4) + N(l - otl, 4) + N(t, 4);
            default:
                return {};
        }
    }

    core::LeagueState& state_;
    const int team_;
    const core::TeamRec& record_;
    const int games_;
    const std::vector<core::SplitStatsRec>& moved_;
    platform::ColumnText& body_;
};

}  // namespace

// This team's part of the season is the season record minus the other teams' records, taking at
// most one record per team. For example, a season of 50 GP and 20 G, less one record of 30 GP and
// 12 G, leaves 20 GP and 8 G. Plus/minus +5 less -3 leaves +8.
std::optional<PlayerRec> SubtractMovedStats(int team, const PlayerRec& player,
                                            const std::vector<core::SplitStatsRec>& moved) {
    PlayerRec shown = player;
    shown.Name = MatchName(player.Name);
    std::array<bool, 256> seen{};
    std::array<std::int64_t, kSplitFields.size()> sums{};
    for (const core::SplitStatsRec& rec : moved) {
        const PlayerRec& m = rec.Player;
        if (rec.Team == team || MatchName(m.Name) != shown.Name) continue;
        // If another team's record has as many games or more, the player has no game with this
        // team since, so no split is made.
        if (m.GP >= player.GP) return std::nullopt;  // no game with this team since
        // Only the first record of each team counts; later duplicates are skipped.
        if (seen[rec.Team]) continue;
        seen[rec.Team] = true;
        for (std::size_t f = 0; f < kSplitFields.size(); ++f) sums[f] += kSplitFields[f].get(m);
    }
    const bool goalie = player.Position == core::kGoalie;
    for (std::size_t f = 0; f < kSplitFields.size(); ++f) {
        const SplitField& field = kSplitFields[f];
        const std::int64_t season = field.get(player);
        // For a goalie, the plus/minus field holds minutes, so it has to stay at zero or above
        // like the counts. A skater's plus/minus may go negative.
        if ((field.count || goalie) && sums[f] > season) return std::nullopt;
        field.set(shown, season - sums[f]);
    }
    return shown;
}

void SkaterStatLine(platform::ColumnText& row, const core::LeagueState& state, int team,
                    const std::string& nameText, const PlayerRec& p) {
    NameAndTeam(row, state, team, nameText);
    if (p.Position == core::kGoalie) {
        // A goalie in the scoring table shows zeros in the goal columns, his assists as both A and
        // P, his goalie penalty minutes and his point streak, so the row lines up with the skater
        // headings.
        row.Add(N(p.GP, 4) + "   0" + N(p.Assists, 4) + N(p.Assists, 4) + "   0" +
                N(core::GoaliePIM(p), 4) + "  0  0  0  0" + "    0" + "    0" + "   0.0" + "  0" +
                N(p.PointStreak, 3));
        return;
    }
    row.Add(N(p.GP, 4) + N(p.Goals, 4) + N(p.Assists, 4) + N(p.Goals + p.Assists, 4) +
            N(p.PlusMinus, 4) + N(p.PIM, 4) + N(p.PPGoals, 3) + N(p.SHGoals, 3) +
            N(p.GameWinningGoals, 3) + N(p.GameTyingGoals, 3) + N(p.Hits, 5) + N(p.Shots, 5));
    row.Add(p.Shots <= 0
                ? std::string("   0.0")
                : AlignRight(Rounded(static_cast<double>(p.Goals) / p.Shots * 100, "0.0"), 6));
    // These are the GS and PS columns.
    row.Add(N(p.GoalStreak, 3) + N(p.PointStreak, 3));
}

void GoalieStatLine(platform::ColumnText& row, const core::LeagueState& state, int team,
                    const std::string& nameText, const PlayerRec& g) {
    NameAndTeam(row, state, team, nameText);
    // Minutes, average, wins, losses, ties, shutouts, goals against, shots against, percentage,
    // penalty minutes and assists, all taken through the goalie accessors.
    row.Add(N(g.GP, 4) + N(core::GoalieMinutes(g), 5) +
            AlignRight(Average(core::GoalsAgainst(g), core::GoalieMinutes(g)), 6) +
            N(core::GoalieWins(g), 4) + N(core::GoalieLosses(g), 4) + N(core::GoalieTies(g), 4) +
            N(core::Shutouts(g), 4) + N(core::GoalsAgainst(g), 4) + N(core::ShotsAgainst(g), 5) +
            AlignRight(SavePercentage(core::ShotsAgainst(g), core::GoalsAgainst(g)), 6) +
            N(core::GoaliePIM(g), 4) + N(g.Assists, 3));
}

void OutputTeamScoring(PageContext& context) {
    core::LeagueState& state = context.state;
    // The moved statistics are read once and shared by every team's block.
    const std::vector<core::SplitStatsRec> moved = ReadMovedStats(state);
    Page page(context, Row(PageId::TeamScoring));
    // Teams are numbered from 0, and the loop stops at the first number that is not a league team.
    for (int t = 0; IsLeagueTeam(state, t); ++t) {
        if (TeamBlock::HasPlayed(state, t))
            TeamBlock(state, t, moved, page.Body()).Write();
        else  // the heading alone, so every link to the team's section finds it
            page.Line(TeamSectionHeading(state, t));
    }
    (void)page.Write(context);
}

}  // namespace tvk::web
