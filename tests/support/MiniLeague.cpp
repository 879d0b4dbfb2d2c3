// The mini league of the core tests.
#include "support/MiniLeague.h"

#include <vector>

#include "core/WorkingCopies.h"
#include "core/records/CoachRec.h"
#include "core/records/PlayerRec.h"
#include "core/records/RecordFile.h"
#include "platform/Text.h"
#include "support/Players.h"
#include "support/TempDir.h"

namespace tvk::testing {

namespace fs = std::filesystem;
using namespace tvk::core;

namespace {

// Appends "." and the extension to the whole base string instead of replacing an extension, so a
// base whose name already holds a dot keeps it; "lg/mini" with "tms" gives "lg/mini.tms".
fs::path File(const fs::path& base, const char* ext) {
    return fs::path(base.string() + "." + ext);
}

// Writes `records` x `length` bytes as the whole file, replacing any earlier content; zero records
// (for example `waivers = 0`) leaves an empty file.
void WriteRaw(const fs::path& file, std::size_t records, std::size_t length, std::uint8_t seed) {
    std::string bytes(records * length, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 7 + seed) % 251 + 1);
    WriteFileBytes(file, bytes);
}

// Fills all four division entries of each conference even though NumDivs is 2, so the unused
// entries also hold names and non-zero reserved bytes; the name number is c * 2 + d, giving "Div
// 0" to "Div 3" in the first conference and "Div 2" to "Div 5" in the second.
LeagueRec MiniLeagueRecord(const MiniLeagueSpec& spec) {
    LeagueRec lg;
    lg.Name = platform::AlignLeft(spec.name, 25);
    // With the default four teams this stores 3; a spec of zero teams would wrap to 255 in the
    // byte.
    lg.NumTeams = static_cast<std::uint8_t>(spec.teams - 1);  // stored minus one
    for (int c = 0; c < 2; ++c) {
        lg.Conferences[c].Name = platform::AlignLeft(c == 0 ? "East" : "West", 12);
        lg.Conferences[c].NumDivs = 2;
        for (int d = 0; d < 4; ++d) {
            lg.Conferences[c].Divisions[d].Name =
                platform::AlignLeft("Div " + std::to_string(c * 2 + d), 10);
            lg.Conferences[c].Divisions[d].Reserved11.fill(static_cast<std::uint8_t>(d + 9));
        }
    }
    lg.TradeDeadline = 80;
    lg.CurrentYear = 2024;
    lg.DraftRounds = 3;
    lg.PointSystem = 1;
    // Both flags follow `inPlayoffs`, so a playoff mini league is also one whose season is over.
    lg.InPlayoffs = spec.inPlayoffs ? kTrue16 : kFalse16;
    lg.SeasonOver = spec.inPlayoffs ? kTrue16 : kFalse16;
    lg.Reserved439.fill(0x5A);
    lg.Reserved230 = {0x11};
    return lg;
}

// Team t of `teams` goes to conference 0 when t is in the first half and to conference 1
// otherwise, with the division alternating by t % 2; with four teams, teams 0 to 3 land in (0,0),
// (0,1), (1,0) and (1,1), one team in each division.
TeamRec MiniTeam(int t, int teams) {
    TeamRec team;
    team.Name = MiniTeamName(t);
    // The abbreviation is the team's letter followed by "TM", so team 0 is "ATM" and team 1 "BTM".
    team.Abbrev = platform::AlignLeft(std::string(1, static_cast<char>('A' + t)) + "TM", 3);
    team.Conference = static_cast<std::uint8_t>(t < teams / 2 ? 0 : 1);
    team.Division = static_cast<std::uint8_t>(t % 2);
    team.Cash = 1000000 + t;
    team.Coach.Name = platform::AlignLeft("Coach " + std::to_string(t), 22);
    team.Coach.Salary = 500000;
    team.Coach.Style = 2;
    team.CoachRecord = static_cast<std::uint8_t>(t + 1);
    team.Priority = static_cast<std::uint8_t>(t);
    // Only team 0 has a claim pending.
    team.ClaimPending = t == 0 ? kTrue16 : kFalse16;
    team.Wins = static_cast<std::uint8_t>(t + 3);
    team.Reserved148.fill(0x33);
    // Every slot of every line unit is set to 255, so no line points at a roster place.
    for (auto& unit : team.Lines) unit.fill(255);
    return team;
}

}  // namespace

// The letter is 'A' + t, so team 0 is "Team A" padded to ten characters, the same name the
// transaction text files mention.
std::string MiniTeamName(int t) {
    return platform::AlignLeft("Team " + std::string(1, static_cast<char>('A' + t)), 10);
}

// RatedPlayer leaves the status at its default (kScratched); the jersey number is the caller's,
// and every other field is the same for each mini player.
PlayerRec MiniPlayer(const std::string& name, int position, int number) {
    PlayerRec p =
        RatedPlayer(platform::AlignLeft(name, 22), static_cast<std::uint8_t>(position), 60);
    p.Number = static_cast<std::uint8_t>(number);
    p.Age = 25;
    p.Salary = 500000;
    p.Contract = 2;
    p.Birthplace = "CAN";
    return p;
}

// The team always gets exactly kTeamPlaces records: places after the given players are written as
// empty records, and players beyond the last place are dropped. Records are numbered from 1, so
// team 2 starts at record 101.
void WriteRoster(const fs::path& rosFile, int t, const std::vector<PlayerRec>& players) {
    std::vector<PlayerRec> places(kTeamPlaces);
    for (std::size_t i = 0; i < players.size() && i < kTeamPlaces; ++i) places[i] = players[i];
    RecordFile(rosFile, PlayerRec::kLength)
        .WriteMany<PlayerRec>(static_cast<std::size_t>(t) * kTeamPlaces + 1, places);
}

// `base` is a folder plus a name prefix, so only its parent folder is created. Each per-team
// record file holds team t at record t + 1.
void WriteMiniLeague(const fs::path& base, const MiniLeagueSpec& spec) {
    fs::create_directories(base.parent_path());
    RecordFile(File(base, "lge"), LeagueRec::kLength).Write(1, MiniLeagueRecord(spec));
    RecordFile teams(File(base, "tms"), TeamRec::kLength);
    RecordFile farms(File(base, "frm"), FarmRec::kLength);
    RecordFile coaches(File(base, "coa"), CoachRec::kLength);
    RecordFile prospects(File(base, "pct"), ProspectRec::kLength);
    std::vector<std::uint8_t> priority;
    // Seventeen fixed positions: three of each forward position, six defencemen and two goalies.
    const int positions[] = {kCentre,     kCentre,     kCentre,     kLeftWing,   kLeftWing,
                             kLeftWing,   kRightWing,  kRightWing,  kRightWing,  kDefenceman,
                             kDefenceman, kDefenceman, kDefenceman, kDefenceman, kDefenceman,
                             kGoalie,     kGoalie};
    for (int t = 0; t < spec.teams; ++t) {
        teams.Write(t + 1, MiniTeam(t, spec.teams));
        FarmRec farm;
        farm.Name = platform::AlignLeft("Farm " + std::to_string(t), 15);
        farm.Wins = static_cast<std::uint8_t>(t);
        farm.Reserved22.fill(0x44);
        farms.Write(t + 1, farm);
        CoachRec coach;
        coach.Name = platform::AlignLeft("Coach " + std::to_string(t), 22);
        coach.Offensive = 70;
        coach.Defensive = 65;
        coach.Salary = 500000;
        coach.Team = static_cast<std::uint8_t>(t);
        coaches.Write(t + 1, coach);
        ProspectRec list;
        list.Name[0] = platform::AlignLeft("Prospect " + std::to_string(t), 22);
        list.Age[0] = 19;
        prospects.Write(t + 1, list);
        std::vector<PlayerRec> players;
        // Past the seventeenth player the position is i % 3, cycling through codes 0, 1 and 2, the
        // three forward positions; with the default 22 players, players 17 to 21 get 2, 0, 1, 2
        // and 0. Jersey numbers are i + 1, unique within a team.
        for (int i = 0; i < spec.playersPerTeam; ++i) {
            int position = i < 17 ? positions[i] : i % 3;
            players.push_back(MiniPlayer("Player " + std::to_string(t) + "-" + std::to_string(i),
                                         position, i + 1));
        }
        WriteRoster(File(base, "ros"), t, players);
        // The priority order is simply team order 0, 1, ... n - 1.
        priority.push_back(static_cast<std::uint8_t>(t));
    }
    CoachRec freeCoach;
    freeCoach.Name = platform::AlignLeft("Free Coach", 22);
    freeCoach.Offensive = 80;
    freeCoach.Defensive = 60;
    freeCoach.Salary = 300000;
    freeCoach.Team = 255;
    // The coach file has one more record than there are teams; that last coach belongs to no team
    // (Team 255).
    coaches.Write(spec.teams + 1, freeCoach);
    // A record length of 1 makes each priority byte its own record.
    RecordFile(File(base, "pri"), 1).WriteBytes(1, priority);
    // These files hold only the non-zero filler pattern, each with its own seed; the draft-pick
    // file gets one 1536-byte record per team.
    WriteRaw(File(base, "drs"), 10, 88, 1);
    WriteRaw(File(base, "dpk"), spec.teams, 1536, 2);
    WriteRaw(File(base, "fas"), 1, 1350, 3);
    WriteRaw(File(base, "dft"), 3, 47, 4);
    WriteRaw(File(base, "csr"), 2, 87, 5);
    WriteRaw(File(base, "scx"), 6, 31, 6);
    WriteRaw(File(base, "rec"), 1, 77, 7);
    // The three text files are written as given, CR LF line ends included.
    WriteFileBytes(File(base, "eml"), "one@example.org\r\n");
    WriteFileBytes(File(base, "tra"), "Team A sign Player<BR><BR>\r\n");
    WriteFileBytes(File(base, "htr"), "Team B sign Player<BR><BR>\r\n");
    WriteRaw(File(base, "wvr"), static_cast<std::size_t>(spec.waivers), 134, 8);
    // The playoff file is written only for a league in playoffs.
    if (spec.inPlayoffs) WriteRaw(File(base, "plf"), 1, 388, 9);
}

// `state` is built from `dir`, which works only because `dir` is declared before `state` in the
// struct and so is constructed first.
MiniLeagueFixture::MiniLeagueFixture(const std::string& title)
    : state(MiniState(dir / "app", title)) {}

void MiniLeagueFixture::WriteLeague(const MiniLeagueSpec& spec) {
    WriteMiniLeague(base, spec);
}

// LastLeague is set before LoadLg runs, so the load sees the league it is given as the last one.
LoadResult MiniLeagueFixture::Load() {
    state.LastLeague = base;
    return LoadLg(state, ui, services, base);
}

// AppDir and AppTitle are set before SetWorkingCopyPaths is called, so it gets a state that
// already holds them.
LeagueState MiniState(const fs::path& appDir, const std::string& title) {
    fs::create_directories(appDir);
    LeagueState state;
    state.AppDir = appDir;
    state.AppTitle = title;
    SetWorkingCopyPaths(state);
    return state;
}

}  // namespace tvk::testing
