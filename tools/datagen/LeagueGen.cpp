// Made-up leagues built from the player database and the coach template.
#include "LeagueGen.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "CoachGen.h"
#include "Draw.h"
#include "NameLists.h"
#include "PlayerGen.h"
#include "UniqueNames.h"
#include "WriteRecords.h"
#include "core/DraftPicks.h"
#include "core/Ratings.h"
#include "core/StartUp.h"
#include "platform/Random.h"

namespace tvk::datagen {

namespace {

namespace fs = std::filesystem;

using core::kFarm, core::kGoalie, core::kScratched;
// BuildLeague hires only from coach numbers 1 to this limit, so template coaches beyond it are
// never hired.
constexpr int kMaxCoachShown = 100;  // a coach number above 100 shows nothing on the team's card

// The pro roster of every team: the best of each position, then the best remaining skater.
constexpr std::array<int, core::kPositionCount> kProsPerPosition = {4, 4, 4, 7, 2};
// Pros come to 4 + 4 + 4 + 7 skaters, plus this one, plus 2 goalies: 22 in all.
constexpr int kExtraProSkaters = 1;
// Every team's goalies: two pros and one on the farm.
constexpr int kGoaliesPerTeam = 3;
// A roster is drawn at 25 to 30 players. The fixed draw takes 22 (19 skaters and 3 goalies), so at
// least 3 more skaters come by weight.
constexpr int kMinPlayers = 25;
constexpr int kMaxPlayers = 30;

void CheckSpec(const LeagueSpec& spec) {
    // Rejects any spec the later steps cannot build, before anything is drawn.
    if (spec.Teams < 2 || spec.Teams > static_cast<int>(core::kMaxTeams))
        throw std::invalid_argument("a league holds 2 to " + std::to_string(core::kMaxTeams) +
                                    " teams");
    if (spec.DivisionsPerConference < 2 || spec.DivisionsPerConference > 3)
        throw std::invalid_argument("a conference holds 2 or 3 divisions");
    int divisions = 2 * spec.DivisionsPerConference;
    // The ceiling division gives the largest division Alignment will make. 50 teams in 4 divisions
    // need 13 a division and are rejected; in 6 divisions they need 9 and pass.
    if ((spec.Teams + divisions - 1) / divisions > 10)
        throw std::invalid_argument("a division holds at most 10 teams");
    // Team names are drawn without repeats, so the list must hold one per team.
    if (spec.Teams > static_cast<int>(TeamNames().size()))
        throw std::invalid_argument("more teams than made-up team names");
}

// Team t's conference and division: teams fill the divisions in order, as evenly as they go.
struct Place {
    std::uint8_t Conference;
    std::uint8_t Division;
};
// With 10 teams and 4 divisions, 10 / 4 = 2 remainder 2, so divisions 0 and 1 get 3 teams and
// divisions 2 and 3 get 2. Division d lies in conference d / DivisionsPerConference. Team t's
// place is entry t.
std::vector<Place> Alignment(const LeagueSpec& spec) {
    std::vector<Place> places;
    int divisions = 2 * spec.DivisionsPerConference;
    for (int d = 0; d < divisions; ++d) {
        int size = spec.Teams / divisions + (d < spec.Teams % divisions ? 1 : 0);
        for (int i = 0; i < size; ++i)
            places.push_back({static_cast<std::uint8_t>(d / spec.DivisionsPerConference),
                              static_cast<std::uint8_t>(d % spec.DivisionsPerConference)});
    }
    return places;
}

// At 20 or more teams the playoffs take the top 16, from 10 to 19 the top 8, and below 10 the top
// 4.
std::uint8_t PlayoffFormatFor(int teams) {
    if (teams >= 20) return 0;  // top 16
    if (teams >= 10) return 1;  // top 8
    return 2;                   // top 4
}

core::LeagueRec LeagueRecord(const LeagueSpec& spec, const std::vector<Place>& places) {
    // Starts from the option template, so every option not set here keeps its start-up value.
    core::LeagueRec league = OptionTemplate(spec.ProgramFolder);
    league.Name = Fit(spec.Name, 25);
    league.NumTeams = static_cast<std::uint8_t>(spec.Teams);
    league.PlayoffFormat = PlayoffFormatFor(spec.Teams);
    auto divisionNames = DivisionNames();
    for (std::size_t c = 0; c < core::LeagueRec::kConferences; ++c) {
        core::ConferenceRec& conf = league.Conferences[c];
        // Each conference name is fitted to 12 characters.
        conf.Name = Fit(ConferenceNames()[c], 12);
        conf.NumDivs = static_cast<std::uint8_t>(spec.DivisionsPerConference);
        // A new league names divisions 0 to 2 "DIV 1" to "DIV 3"; the ones in use were renamed.
        for (std::size_t d = 0; d < 3; ++d) {
            bool used = static_cast<int>(d) < spec.DivisionsPerConference;
            conf.Divisions[d].Name =
                used ? Fit(divisionNames[c * 3 + d], 10) : Fit("DIV " + std::to_string(d + 1), 10);
        }
    }
    // Counting the teams from `places` keeps each division's TeamCount equal to what Alignment
    // assigned.
    for (const Place& p : places)
        ++league.Conferences[p.Conference].Divisions[p.Division].TeamCount;
    return league;
}

// Database records not in the league, by position, in a random order; drawn from the back.
using Pools = std::array<std::vector<std::size_t>, core::kPositionCount>;
// Keeps indices into `database`, so a drawn player's record can be marked there later. Players
// already in the league, empty records and records with an out-of-range position are left out.
// Each pool is shuffled once, so taking from the back is a random draw without repeats.
Pools FreePlayers(platform::Random& rng, const std::vector<core::PlayerDBRec>& database) {
    Pools pools;
    for (std::size_t i = 0; i < database.size(); ++i) {
        const core::PlayerDBRec& rec = database[i];
        if (rec.InLeague == core::kFalse16 && core::HoldsPlayer(rec.Player) &&
            rec.Player.Position < core::kPositionCount)
            pools[rec.Player.Position].push_back(i);
    }
    for (auto& pool : pools) Shuffle(rng, pool);
    return pools;
}

std::size_t TakeFrom(Pools& pools, int position) {
    auto& pool = pools[static_cast<std::size_t>(position)];
    // Throws as soon as a position's pool runs out; it never hands back a player twice.
    if (pool.empty())
        throw std::invalid_argument("the player database holds too few players of a position");
    std::size_t index = pool.back();
    pool.pop_back();
    return index;
}

// The database records of one team: the pro minimum of each position, a farm goalie, and skaters
// of positions drawn in proportion to what the database still holds, up to `size` players.
std::vector<std::size_t> DrawTeamPlayers(platform::Random& rng, Pools& pools, int size) {
    std::vector<std::size_t> chosen;
    for (int pos = 0; pos < static_cast<int>(core::kPositionCount); ++pos) {
        // Goalies take kGoaliesPerTeam here, not their pro count, which is how a farm goalie gets
        // onto every team.
        int count = pos == kGoalie ? kGoaliesPerTeam : kProsPerPosition[pos];
        for (int i = 0; i < count; ++i) chosen.push_back(TakeFrom(pools, pos));
    }
    while (static_cast<int>(chosen.size()) < size) {
        std::vector<int> weights;
        // The weights are the remaining pool sizes of the positions before kGoalie, so extra
        // players are never goalies. If every skater pool is empty, DrawWeighted returns 0 and
        // TakeFrom throws for position 0.
        for (int pos = 0; pos < kGoalie; ++pos)
            weights.push_back(static_cast<int>(pools[pos].size()));
        chosen.push_back(TakeFrom(pools, static_cast<int>(DrawWeighted(rng, weights))));
    }
    return chosen;
}

// Pros and farm: the best of each position by overall rating, then the best remaining skater.
void SetRosterLevels(std::vector<core::PlayerRec>& players) {
    std::vector<std::size_t> order(players.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Player indices are sorted by overall rating, best first. The stable sort leaves tied players
    // in roster order, which BuildRoster has already shuffled.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return core::Overall(players[a]) > core::Overall(players[b]);
    });
    std::array<int, core::kPositionCount> pros{};
    int extra = 0;
    // First pass: every player starts on the farm. Then, in rating order, the first
    // kProsPerPosition of each position get status kScratched.
    for (std::size_t i : order) {
        core::PlayerRec& p = players[i];
        p.Status = kFarm;
        if (pros[p.Position] < kProsPerPosition[p.Position]) {
            ++pros[p.Position];
            p.Status = kScratched;
        }
    }
    // Second pass: the best-rated skater still on the farm is moved up as well.
    for (std::size_t i : order) {
        core::PlayerRec& p = players[i];
        if (extra < kExtraProSkaters && p.Status == kFarm && p.Position != kGoalie) {
            ++extra;
            p.Status = kScratched;
        }
    }
}

// Jersey numbers unique within the team: a number taken by an earlier place moves up to the next
// free one, 99 being followed by 1.
void MakeNumbersUnique(std::vector<core::PlayerRec>& players) {
    std::array<bool, 100> taken{};
    // `taken` marks every number on the team before anything moves. A moved number therefore never
    // lands on a number that a later player already holds.
    for (const auto& p : players) taken[p.Number % 100] = true;
    std::array<bool, 100> seen{};
    for (auto& p : players) {
        int n = p.Number % 100;
        // The first holder of a number keeps it; only repeats move.
        if (!seen[n]) {
            seen[n] = true;
            continue;
        }
        while (taken[n] || n == 0) n = n == 99 ? 1 : n + 1;
        taken[n] = seen[n] = true;
        p.Number = static_cast<std::uint8_t>(n);
    }
}

std::vector<core::PlayerRec> BuildRoster(platform::Random& rng, Pools& pools,
                                         std::vector<core::PlayerDBRec>& database) {
    int size = DrawBetween(rng, kMinPlayers, kMaxPlayers);
    std::vector<std::size_t> chosen = DrawTeamPlayers(rng, pools, size);
    // Shuffling here gives both the random place order and the random order among tied ratings in
    // SetRosterLevels.
    Shuffle(rng, chosen);
    std::vector<core::PlayerRec> players;
    for (std::size_t index : chosen) {
        // Marks the player as in the league in the league's copy of the database.
        database[index].InLeague = core::kTrue16;
        players.push_back(database[index].Player);
    }
    SetRosterLevels(players);
    MakeNumbersUnique(players);
    players.resize(core::kTeamPlaces);  // empty places: every byte zero
    return players;
}

core::ProspectRec BuildProspects(platform::Random& rng, UniqueNames& names) {
    core::ProspectRec list;
    std::vector<int> weights(std::begin(kPositionShare), std::end(kPositionShare));
    // Fills only the first 3 to 8 slots; the rest keep their default values. Positions are drawn
    // by kPositionShare, names are new, ages run 18 to 20 and contracts 1 to 3.
    int count = DrawBetween(rng, 3, 8);
    for (int k = 0; k < count; ++k) {
        list.Name[k] = Fit(names.Next(rng), core::ProspectRec::kNameLength);
        list.Position[k] = static_cast<std::uint8_t>(DrawWeighted(rng, weights));
        list.Salary[k] = static_cast<std::int16_t>(DrawBetween(rng, 15, 40) * 100);  // hundreds
        list.Age[k] = static_cast<std::uint8_t>(DrawBetween(rng, 18, 20));
        list.Contract[k] = static_cast<std::uint8_t>(DrawBetween(rng, 1, 3));
    }
    return list;
}

void HireCoach(core::TeamRec& team, std::uint8_t t, std::size_t coachNumber,
               std::vector<core::CoachRec>& coaches) {
    // Coach numbers start at 1, so number n is record n - 1. The coach gets the team index and the
    // team gets the number, which links them both ways.
    core::CoachRec& coach = coaches[coachNumber - 1];
    coach.Team = t;
    team.CoachRecord = static_cast<std::uint8_t>(coachNumber);
    team.Coach.Name = coach.Name;
    team.Coach.Salary = coach.Salary;
    team.Coach.Style = StyleOf(coach);
}

core::TeamRec BuildTeam(platform::Random& rng, const std::string& name, Place place,
                        UniqueNames& names) {
    core::TeamRec team;
    team.Name = Fit(name, 10);
    // The name is fitted to 10 first, so "Ox" gives "Ox " with a blank.
    team.Abbrev = team.Name.substr(0, 3);  // a new team's abbreviation: its name's first three
    team.Owner = Fit(names.Next(rng), 25);
    std::string arena = std::string(DrawFrom(rng, LastNames()));
    team.Arena = Fit(arena + " " + std::string(DrawFrom(rng, ArenaKinds())), 30);
    // Seats run 12,000 to 20,000 in steps of 500, and cash 3,000,000 to 6,000,000 in steps of
    // 250,000.
    team.Seats = static_cast<std::int16_t>(12000 + 500 * DrawBetween(rng, 0, 16));
    team.TicketPrice = static_cast<std::uint8_t>(DrawBetween(rng, 20, 30));
    team.Conference = place.Conference;
    team.Division = place.Division;
    team.Cash = 3000000 + 250000 * DrawBetween(rng, 0, 12);
    team.ExpansionTeam = 1;  // every team of a new league came in through Add Team
    return team;
}

std::vector<std::string> DrawNames(platform::Random& rng, std::span<const std::string_view> list,
                                   std::size_t count) {
    // Shuffles a copy of the whole list and keeps the first `count`, so no name repeats. The list
    // must hold at least `count` names.
    std::vector<std::string> names(list.begin(), list.end());
    Shuffle(rng, names);
    names.resize(count);
    return names;
}

}  // namespace

core::LeagueRec OptionTemplate(const std::optional<fs::path>& programFolder) {
    // With no folder, DefaultOptions gets an empty path, and the three folder settings are then
    // cleared to 20 zero characters.
    core::LeagueRec league = core::DefaultOptions(programFolder.value_or(fs::path()));
    if (!programFolder) {
        league.HTMLDir = core::ZeroText(20);
        league.BoxscoreDir = core::ZeroText(20);
        league.CommandDir = core::ZeroText(20);
    }
    return league;
}

GeneratedLeague BuildLeague(const LeagueSpec& spec, std::vector<core::PlayerDBRec> database,
                            std::vector<core::CoachRec> coaches) {
    CheckSpec(spec);
    std::size_t teams = static_cast<std::size_t>(spec.Teams);
    // A template of 150 coaches gives 100 hireable; 12 coaches for 16 teams throw.
    std::size_t hireable = std::min<std::size_t>(coaches.size(), kMaxCoachShown);
    if (hireable < teams) throw std::invalid_argument("the coach template holds too few coaches");

    // One generator drives every draw below. Changing the order of any step changes the league
    // that a given seed produces.
    platform::Random rng(spec.Seed);
    GeneratedLeague out;
    std::vector<Place> places = Alignment(spec);
    out.League = LeagueRecord(spec, places);

    // The league's copy of the database starts with nobody in the league (File|New).
    for (auto& rec : database) rec.InLeague = core::kFalse16;
    UniqueNames names;
    // Reserving every database and coach name keeps owners and prospects from repeating any of
    // them.
    for (const auto& rec : database) names.Reserve(rec.Player.Name);
    for (const auto& coach : coaches) names.Reserve(coach.Name);

    Pools pools = FreePlayers(rng, database);
    std::vector<std::string> teamNames = DrawNames(rng, TeamNames(), teams);
    std::vector<std::string> farmNames = DrawNames(rng, FarmNames(), teams);
    std::vector<std::size_t> coachNumbers(hireable);
    for (std::size_t i = 0; i < hireable; ++i) coachNumbers[i] = i + 1;
    // The shuffled numbers give each team a different coach, at random, from the hireable ones.
    Shuffle(rng, coachNumbers);

    for (std::size_t t = 0; t < teams; ++t) {
        auto team8 = static_cast<std::uint8_t>(t);
        core::TeamRec team = BuildTeam(rng, teamNames[t], places[t], names);
        // Add Team puts each new team first in the priority order.
        team.Priority = static_cast<std::uint8_t>(teams - 1 - t);
        HireCoach(team, team8, coachNumbers[t], coaches);
        out.Teams.push_back(team);

        core::FarmRec farm;
        farm.Name = Fit(farmNames[t], 15);
        out.FarmTeams.push_back(farm);

        out.Rosters.push_back(BuildRoster(rng, pools, database));
        out.Prospects.push_back(BuildProspects(rng, names));
        out.Picks.push_back(core::OwnFullTable(team8));
    }
    out.Priority.resize(teams);
    // Turns priorities into the table: Priority[k].Team is the team whose priority is k.
    // Priorities form the numbers 0 to teams - 1, so every place is filled exactly once.
    for (std::size_t t = 0; t < teams; ++t)
        out.Priority[out.Teams[t].Priority].Team = static_cast<std::uint8_t>(t);
    // Both copies are moved out only at the end, because BuildRoster and HireCoach change them
    // while the teams are built.
    out.Database = std::move(database);
    out.Coaches = std::move(coaches);
    return out;
}

fs::path LeagueFile(const fs::path& base, const std::string& ext) {
    fs::path file = base;
    // `+=` extends the file name itself, so "out/demo" becomes "out/demo.lge" rather than a path
    // below it.
    file += "." + ext;
    return file;
}

bool WriteLeagueFiles(const GeneratedLeague& league, const fs::path& base, std::string& error) {
    // The league file holds the team count minus one.
    core::LeagueRec stored = league.League;
    // The record in memory keeps the true count, so only this copy is lowered: 16 teams are stored
    // as 15.
    stored.NumTeams = static_cast<std::uint8_t>(stored.NumTeams - 1);
    std::vector<core::PlayerRec> places;
    for (const auto& roster : league.Rosters)
        places.insert(places.end(), roster.begin(), roster.end());
    // The files are written in this order, and the chain stops at the first failure. Files written
    // before it stay in place, and `error` names the one that failed.
    return WriteRecords(LeagueFile(base, "lge"), std::vector<core::LeagueRec>{stored}, error) &&
           WriteRecords(LeagueFile(base, "tms"), league.Teams, error) &&
           WriteRecords(LeagueFile(base, "frm"), league.FarmTeams, error) &&
           WriteRecords(LeagueFile(base, "ros"), places, error) &&
           WriteRecords(LeagueFile(base, "pct"), league.Prospects, error) &&
           WriteRecords(LeagueFile(base, "dpk"), league.Picks, error) &&
           WriteRecords(LeagueFile(base, "pri"), league.Priority, error) &&
           WriteRecords(LeagueFile(base, "drs"), league.Database, error) &&
           WriteRecords(LeagueFile(base, "coa"), league.Coaches, error);
}

}  // namespace tvk::datagen
