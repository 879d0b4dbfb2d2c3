// Made-up leagues: a complete league file set built from a player database, the coach template
// and a seed, the way a commissioner builds a new league: File|New over the database, teams added
// and aligned, players signed from the database, a head coach hired for every team.
//
// A league built here has, for each team:
//   - 25 to 30 players from the database (marked as in the league there): pros are the best
//     4 C, 4 LW, 4 RW, 7 D, 2 G and one more skater (status 100, not dressed), the rest play on
//     the farm (status 0), among them a third goalie; everybody healthy and unsuspended,
//     jersey numbers unique within the team, places in random order;
//   - 3 to 8 prospects whose names are in no other list;
//   - its own full draft-pick table (six drafts of nine rounds);
//   - a head coach from coach numbers 1 to 100, linked both ways;
//   - a farm club name, an arena, seats, ticket price, cash and a general manager;
//   - no lines yet (the lines block blank and the lines not valid, as for a newly added team),
//     no password, no statistics.
// Teams are numbered conference by conference, division by division. The priority order is the
// one that adding the teams one after another leaves: the last team added picks first.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/records/CoachRec.h"
#include "core/records/FarmRec.h"
#include "core/records/LeagueRec.h"
#include "core/records/PickTableRec.h"
#include "core/records/PlayerDBRec.h"
#include "core/records/PlayerRec.h"
#include "core/records/PriorityRec.h"
#include "core/records/ProspectRec.h"
#include "core/records/TeamRec.h"

namespace tvk::datagen {

struct LeagueSpec {
    std::string Name = "Fixture League";  // the league record's name (25 characters)
    int Teams = 16;                       // 2 to 50, at most 10 in a division
    int DivisionsPerConference = 2;       // 2 or 3
    std::uint64_t Seed = 1;
    // The program folder whose path the option template's folder settings name; without one
    // those settings stay empty.
    std::optional<std::filesystem::path> ProgramFolder;
};

// A league as it stands in memory and in its files.
struct GeneratedLeague {
    core::LeagueRec League;  // League.NumTeams holds the true count, as in memory
    std::vector<core::TeamRec> Teams;
    std::vector<core::FarmRec> FarmTeams;
    std::vector<std::vector<core::PlayerRec>> Rosters;  // 50 places per team
    std::vector<core::ProspectRec> Prospects;
    std::vector<core::PickTableRec> Picks;
    std::vector<core::PriorityRec> Priority;  // priority place k -> team
    std::vector<core::PlayerDBRec> Database;  // the league's copy of the player database
    std::vector<core::CoachRec> Coaches;      // the league's copy of the coach file
};

// The option template of the program folder `programFolder` (start-up's default.lge); without a
// program folder its folder settings stay empty.
core::LeagueRec OptionTemplate(const std::optional<std::filesystem::path>& programFolder);

// A new league of `spec` from a player database and the coach template. Throws
// std::invalid_argument for a spec outside the limits above, or when the database holds too few
// players of a position or the template too few coaches.
GeneratedLeague BuildLeague(const LeagueSpec& spec, std::vector<core::PlayerDBRec> database,
                            std::vector<core::CoachRec> coaches);

// Writes the league's files <base>.lge .tms .frm .ros .pct .dpk .pri .drs .coa, replacing any of
// that name. Returns false and says which file failed in `error`.
[[nodiscard]] bool WriteLeagueFiles(const GeneratedLeague& league,
                                    const std::filesystem::path& base, std::string& error);

// The league file path for one extension ("lge" -> <base>.lge).
std::filesystem::path LeagueFile(const std::filesystem::path& base, const std::string& ext);

}  // namespace tvk::datagen
