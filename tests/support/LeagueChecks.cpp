// League file set checks shared by the tests of the fixtures and of the demo league.
#include "support/LeagueChecks.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>

#include "CoachGen.h"
#include "core/LeagueCodes.h"
#include "core/NameText.h"
#include "core/records/RecordFile.h"
#include "support/TempDir.h"

namespace tvk::testing {

namespace fs = std::filesystem;

namespace {

// Reads every whole record of one league file. A trailing partial record is a non-fatal failure,
// and the whole records are still returned, so the size checks that follow still run.
template <class Rec>
std::vector<Rec> ReadAll(const fs::path& path) {
    core::RecordFile file(path, Rec::kLength);
    EXPECT_FALSE(file.EndsInsidePartialRecord()) << path;
    std::vector<Rec> records;
    file.ReadMany(1, file.RecordCount(), records);
    return records;
}

fs::path FileOf(const fs::path& base, const char* ext) {
    return datagen::LeagueFile(base, ext);
}

// Every team must sit in conference 0 or 1 and in a division below its conference's division
// count. These ASSERTs return from this helper only, so the caller goes on with its other checks.
// Both conferences must share a division count of 2 or 3, and names that condense to an empty
// string fail.
void ExpectAlignment(const core::LeagueRec& league, const std::vector<core::TeamRec>& teams) {
    std::map<std::pair<int, int>, int> counted;
    for (const auto& team : teams) {
        ASSERT_LT(team.Conference, 2);
        ASSERT_LT(team.Division, league.Conferences[team.Conference].NumDivs);
        ++counted[{team.Conference, team.Division}];
    }
    for (int c = 0; c < 2; ++c) {
        const core::ConferenceRec& conf = league.Conferences[c];
        EXPECT_TRUE(conf.NumDivs == 2 || conf.NumDivs == 3);
        EXPECT_EQ(conf.NumDivs, league.Conferences[0].NumDivs);
        EXPECT_NE(core::Condense(conf.Name), "");
        for (int d = 0; d < conf.NumDivs; ++d) {
            // Indexing counted adds a zero for a division that no team names, so such a division
            // must store a TeamCount of 0.
            EXPECT_EQ(conf.Divisions[d].TeamCount, (counted[{c, d}])) << c << "/" << d;
            EXPECT_LE(conf.Divisions[d].TeamCount, 10);
            EXPECT_NE(core::Condense(conf.Divisions[d].Name), "");
        }
    }
}

// Team names must be unique after Condense. The abbreviation must be the first three characters of
// the stored name and must also be unique. Each team's Priority is an index into the priority
// file, and the entry there must name that team back.
void ExpectTeamsAndPriority(const std::vector<core::TeamRec>& teams,
                            const std::vector<core::PriorityRec>& priority, Lineups lineups) {
    std::set<std::string> names, abbrevs;
    ASSERT_EQ(priority.size(), teams.size());
    for (std::size_t t = 0; t < teams.size(); ++t) {
        const core::TeamRec& team = teams[t];
        EXPECT_TRUE(names.insert(core::Condense(team.Name)).second) << team.Name;
        EXPECT_EQ(team.Abbrev, team.Name.substr(0, 3));
        EXPECT_TRUE(abbrevs.insert(team.Abbrev).second) << team.Abbrev;
        EXPECT_NE(core::Condense(team.Arena), "");
        EXPECT_GT(team.Seats, 0);
        EXPECT_GT(team.TicketPrice, 0);
        EXPECT_GT(team.Cash, 0);
        // The LinesValid flag must match whether the caller expects lines to be set.
        EXPECT_EQ(team.LinesValid, lineups == Lineups::Set ? core::kTrue16 : core::kFalse16);
        ASSERT_LT(team.Priority, priority.size());
        // Each team's own entry must point back to it, and the two files hold as many records as
        // each other. So no two teams can share a place, and no place is left without a team.
        EXPECT_EQ(priority[team.Priority].Team, t) << "priority place " << int(team.Priority);
    }
}

// CoachRecord is 1-based and may not exceed 100 or the coach file's length. The coach it names
// must point back at the team, and the team's copy of the name, salary and style must agree, with
// the style derived by StyleOf. Every coach record that no team names must hold Team 255.
void ExpectCoachLinks(const std::vector<core::TeamRec>& teams,
                      const std::vector<core::CoachRec>& coaches) {
    std::set<int> linked;
    for (std::size_t t = 0; t < teams.size(); ++t) {
        const core::TeamRec& team = teams[t];
        ASSERT_GE(team.CoachRecord, 1);
        ASSERT_LE(team.CoachRecord, std::min<std::size_t>(100, coaches.size()));
        const core::CoachRec& coach = coaches[team.CoachRecord - 1];
        EXPECT_EQ(coach.Team, t);
        EXPECT_EQ(team.Coach.Name, coach.Name);
        EXPECT_EQ(team.Coach.Salary, coach.Salary);
        EXPECT_EQ(team.Coach.Style, datagen::StyleOf(coach));
        linked.insert(team.CoachRecord);
    }
    for (std::size_t n = 1; n <= coaches.size(); ++n)
        if (!linked.count(static_cast<int>(n))) {
            EXPECT_EQ(coaches[n - 1].Team, 255) << n;
        }
}

// The dressed players of a team with lines: twenty, healthy and unsuspended, 2 goalies among them;
// every slot of its even-strength units and its starting goalie holds one of them, and every
// filled slot of any unit a dressed player.
void ExpectLineup(std::size_t t, const core::PlayerRec* places, const core::TeamRec& team) {
    SCOPED_TRACE("team " + std::to_string(t));
    int dressed = 0, goalies = 0;
    for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
        const core::PlayerRec& p = places[i];
        if (!core::HoldsPlayer(p) || core::RosterLevel(p.Status) != core::kDressed) continue;
        ++dressed;
        goalies += p.Position == core::kGoalie;
        EXPECT_FALSE(core::IsInjured(p.Status)) << p.Name;
        EXPECT_EQ(p.Suspension, 0) << p.Name;
    }
    EXPECT_EQ(dressed, 20);
    EXPECT_EQ(goalies, 2);
    // Checks the place against kTeamPlaces before indexing, so a kNone or out-of-range slot counts
    // as not dressed instead of reading past the team's places.
    auto isDressed = [&](std::uint8_t place) {
        return place < core::kTeamPlaces && core::HoldsPlayer(places[place]) &&
               core::RosterLevel(places[place].Status) == core::kDressed;
    };
    for (std::size_t u = 0; u < core::TeamRec::kLineUnits; ++u)
        for (std::size_t slot = 0; slot < core::TeamRec::kLineSlots; ++slot) {
            const std::uint8_t place = team.Lines[u][slot];
            // Every slot of units 0 to 3 is required, and so is slot 0 of unit 12, the starting
            // goalie. All other slots may hold kNone, but any filled slot must name a dressed
            // player.
            const bool required = u < 4 || (u == 12 && slot == 0);
            if (required || place != core::kNone) {
                EXPECT_TRUE(isDressed(place)) << u << "/" << slot;
            }
        }
    // Besides being dressed, the starting goalie's place must hold a goalie.
    EXPECT_EQ(places[team.Lines[12][0]].Position, core::kGoalie);
}

// One team's roster against the minimums a game needs and the league's database.
void ExpectRoster(std::size_t t, const core::PlayerRec* places,
                  const std::map<std::string, const core::PlayerDBRec*>& database,
                  std::set<std::string>& leagueNames) {
    // Every player on the team is checked. Only Farm, Scratched and Dressed are accepted, so
    // healthyPros counts by position the scratched and dressed players. Sweater numbers must be 1
    // to 99 and unique within the team. leagueNames is shared across teams, so a name may appear
    // only once in the whole league.
    std::array<int, core::kPositionCount> healthyPros{};
    int named = 0, farmGoalies = 0;
    std::set<int> numbers;
    for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
        const core::PlayerRec& p = places[i];
        if (!core::HoldsPlayer(p)) continue;
        ++named;
        SCOPED_TRACE("team " + std::to_string(t) + " place " + std::to_string(i) + " " + p.Name);
        ASSERT_LT(p.Position, core::kPositionCount);
        EXPECT_TRUE(p.Status == core::kFarm || p.Status == core::kScratched ||
                    p.Status == core::kDressed);
        EXPECT_EQ(p.Suspension, 0);
        EXPECT_EQ(p.Condition, 100);
        EXPECT_GE(p.Contract, 1);
        EXPECT_TRUE(p.Number >= 1 && p.Number <= 99 && numbers.insert(p.Number).second);
        EXPECT_TRUE(leagueNames.insert(p.Name).second);
        if (p.Status != core::kFarm) ++healthyPros[p.Position];
        if (p.Status == core::kFarm && p.Position == core::kGoalie) ++farmGoalies;
        auto found = database.find(p.Name);
        ASSERT_NE(found, database.end());
        EXPECT_EQ(found->second->InLeague, core::kTrue16);
        // A signed player must equal its database entry byte for byte, except for the status and
        // number set when the player was placed on the team.
        core::PlayerRec asSigned = found->second->Player;
        asSigned.Status = p.Status;
        asSigned.Number = p.Number;
        EXPECT_EQ(core::Encode(asSigned), core::Encode(p));
    }
    SCOPED_TRACE("team " + std::to_string(t));
    EXPECT_GE(named, 25);
    EXPECT_LE(named, 30);
    EXPECT_GE(healthyPros[core::kCentre], 3);
    EXPECT_GE(healthyPros[core::kLeftWing], 3);
    EXPECT_GE(healthyPros[core::kRightWing], 3);
    EXPECT_GE(healthyPros[core::kDefenceman], 6);
    EXPECT_GE(healthyPros[core::kGoalie], 2);
    // The four position minimums add up to 3+3+3+6 = 15 skaters, so a total of 18 requires at
    // least 3 further skaters of any position.
    EXPECT_GE(healthyPros[core::kCentre] + healthyPros[core::kLeftWing] +
                  healthyPros[core::kRightWing] + healthyPros[core::kDefenceman],
              18);
    EXPECT_GE(farmGoalies, 1);
}

// An entry whose name starts with '\0' is empty and is skipped. Prospects may not share a name
// with any database player, and each team needs at least 3 of them.
void ExpectProspects(std::size_t t, const core::ProspectRec& list,
                     const std::map<std::string, const core::PlayerDBRec*>& database) {
    int count = 0;
    for (std::size_t k = 0; k < core::ProspectRec::kEntries; ++k) {
        if (list.Name[k][0] == '\0') continue;
        ++count;
        EXPECT_EQ(database.count(list.Name[k]), 0u) << list.Name[k];
        EXPECT_LT(list.Position[k], core::kPositionCount);
        EXPECT_GT(list.Salary[k], 0);
        EXPECT_GT(list.Age[k], 0);
        EXPECT_GT(list.Contract[k], 0);
    }
    EXPECT_GE(count, 3) << "team " << t;
}

// Entry 0 must be invalid. Entries 1 to 54 cover six years of nine rounds: for example, entry 10
// gives YearsAhead (10-1)/9 = 1 and Round (10-1)%9 = 0. Each of these picks must be the team's
// own, held by the team and valid. Later entries must encode exactly as a default PickRec.
void ExpectOwnPicks(std::size_t t, const core::PickTableRec& table) {
    EXPECT_EQ(table.Picks[0].Valid, core::kFalse16);
    for (std::size_t e = 1; e < core::PickTableRec::kEntries; ++e) {
        const core::PickRec& pick = table.Picks[e];
        if (e > 54) {
            EXPECT_EQ(core::Encode(pick), core::Encode(core::PickRec{})) << e;
            continue;
        }
        EXPECT_EQ(pick.YearsAhead, (e - 1) / 9) << "team " << t << " entry " << e;
        EXPECT_EQ(pick.Round, (e - 1) % 9);
        EXPECT_EQ(pick.OriginalTeam, t);
        EXPECT_EQ(pick.Holder, t);
        EXPECT_EQ(pick.Valid, core::kTrue16);
    }
}

}  // namespace

void ExpectValidLeagueFiles(const fs::path& base, Lineups lineups) {
    auto leagues = ReadAll<core::LeagueRec>(FileOf(base, "lge"));
    ASSERT_EQ(leagues.size(), 1u);
    core::LeagueRec league = leagues[0];
    // For example, a stored 15 means 16 teams.
    std::size_t n = league.NumTeams + 1u;  // the file holds the count minus one

    auto teams = ReadAll<core::TeamRec>(FileOf(base, "tms"));
    auto farms = ReadAll<core::FarmRec>(FileOf(base, "frm"));
    auto places = ReadAll<core::PlayerRec>(FileOf(base, "ros"));
    auto prospects = ReadAll<core::ProspectRec>(FileOf(base, "pct"));
    auto picks = ReadAll<core::PickTableRec>(FileOf(base, "dpk"));
    auto priority = ReadAll<core::PriorityRec>(FileOf(base, "pri"));
    auto database = ReadAll<core::PlayerDBRec>(FileOf(base, "drs"));
    auto coaches = ReadAll<core::CoachRec>(FileOf(base, "coa"));
    ASSERT_EQ(teams.size(), n);
    ASSERT_EQ(farms.size(), n);
    // The roster file holds 50 places per team, so team t's places start at record 50*t. The loop
    // below depends on this layout.
    ASSERT_EQ(places.size(), 50 * n);
    ASSERT_EQ(prospects.size(), n);
    ASSERT_EQ(picks.size(), n);

    ExpectAlignment(league, teams);
    ExpectTeamsAndPriority(teams, priority, lineups);
    ExpectCoachLinks(teams, coaches);

    std::map<std::string, const core::PlayerDBRec*> byName;
    // emplace keeps the first record of a duplicated name, so a later duplicate is never looked
    // up.
    for (const auto& rec : database) byName.emplace(rec.Player.Name, &rec);
    std::set<std::string> leagueNames;
    for (std::size_t t = 0; t < n; ++t) {
        ExpectRoster(t, &places[50 * t], byName, leagueNames);
        if (lineups == Lineups::Set) ExpectLineup(t, &places[50 * t], teams[t]);
        ExpectProspects(t, prospects[t], byName);
        ExpectOwnPicks(t, picks[t]);
        EXPECT_NE(core::Condense(farms[t].Name), "");
    }
    std::size_t marked = 0;
    // The number of database players marked as in the league must equal the number of distinct
    // names found on the rosters. Each of those players must already be marked, so no other
    // database player may be marked.
    for (const auto& rec : database) marked += rec.InLeague == core::kTrue16;
    EXPECT_EQ(marked, leagueNames.size()) << "database players marked as in the league";
}

void ExpectFilesHold(const fs::path& base, const datagen::GeneratedLeague& expected) {
    // Builds the bytes the files should hold: the league record with the team count stored minus
    // one, and the rosters joined in team order to form the single .ros file. Each file must then
    // match its expected bytes exactly.
    core::LeagueRec stored = expected.League;
    stored.NumTeams = static_cast<std::uint8_t>(stored.NumTeams - 1);
    std::vector<core::PlayerRec> places;
    for (const auto& roster : expected.Rosters)
        places.insert(places.end(), roster.begin(), roster.end());
    auto bytes = [&](const char* ext) {
        std::string s = ReadFileBytes(FileOf(base, ext));
        return std::vector<std::uint8_t>(s.begin(), s.end());
    };
    EXPECT_TRUE(bytes("lge") == BytesOf(std::vector<core::LeagueRec>{stored})) << "lge";
    EXPECT_TRUE(bytes("tms") == BytesOf(expected.Teams)) << "tms";
    EXPECT_TRUE(bytes("frm") == BytesOf(expected.FarmTeams)) << "frm";
    EXPECT_TRUE(bytes("ros") == BytesOf(places)) << "ros";
    EXPECT_TRUE(bytes("pct") == BytesOf(expected.Prospects)) << "pct";
    EXPECT_TRUE(bytes("dpk") == BytesOf(expected.Picks)) << "dpk";
    EXPECT_TRUE(bytes("pri") == BytesOf(expected.Priority)) << "pri";
    EXPECT_TRUE(bytes("drs") == BytesOf(expected.Database)) << "drs";
    EXPECT_TRUE(bytes("coa") == BytesOf(expected.Coaches)) << "coa";
}

}  // namespace tvk::testing
