// The checks of the schedule that the load and every game day make before a record is played: both
// teams of a game in the league and different, and no fewer records than the season (or the
// playoff round) has games, so that nothing but its last game ends a season.
#pragma once

#include <cstddef>
#include <string>

#include "core/records/LeagueRec.h"
#include "core/records/PlayoffRec.h"
#include "core/records/ScheduleGameRec.h"

namespace tvk::core {

// What is wrong with schedule record `number` for a league of `numTeams` teams: a team outside
// the league or one team on both sides. Empty for a game the league can play.
std::string ScheduleRecordFault(int number, const ScheduleGameRec& game, int numTeams);

// The number of records the schedule must hold while a schedule is made: the season's TotalGames
// in the regular season, seven games a series of the current round in the playoffs; 0 when no
// schedule is made, once the season is complete, or in a playoff round the record does not
// describe.
std::size_t RequiredScheduleRecords(const LeagueRec& league, const PlayoffRec& playoffs);

// Why a schedule of `records` records falls short of `required`, e.g. "the schedule holds 36 games
// of the season's 72".
std::string ShortScheduleText(std::size_t records, std::size_t required, bool inPlayoffs);

}  // namespace tvk::core
