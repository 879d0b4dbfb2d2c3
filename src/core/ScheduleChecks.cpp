// Schedule records checked against the league.
#include "core/ScheduleChecks.h"

#include "core/PlayoffRound.h"

namespace tvk::core {

std::string ScheduleRecordFault(int number, const ScheduleGameRec& game, int numTeams) {
    const std::string gameText = "game " + std::to_string(number);
    // Home is checked before away, so a game with both teams out of range is reported by its home
    // team.
    for (int team : {game.HomeTeam, game.AwayTeam})
        if (team >= numTeams)
            return gameText + " names team " + std::to_string(team) +
                   ", which is not a team of this league (teams 0 to " +
                   std::to_string(numTeams - 1) + ")";
    if (game.HomeTeam == game.AwayTeam)
        return gameText + " has team " + std::to_string(game.HomeTeam) + " playing itself";
    return {};
}

std::size_t RequiredScheduleRecords(const LeagueRec& league, const PlayoffRec& playoffs) {
    if (league.ScheduleMade == 0 || league.SeasonComplete != 0) return 0;
    // A zero or negative TotalGames requires no records.
    if (league.InPlayoffs == 0) return league.TotalGames > 0 ? league.TotalGames : 0;
    if (playoffs.Round == 0) return 0;
    // For example, PlayoffFormat 1 and Round 2 give round index 2. That round has 2 series, so 14
    // records are required.
    return static_cast<std::size_t>(kGamesPerSeries * SeriesInRound(RoundIndex(league, playoffs)));
}

std::string ShortScheduleText(std::size_t records, std::size_t required, bool inPlayoffs) {
    return "the schedule holds " + std::to_string(records) + " games of the " +
           (inPlayoffs ? "playoff round's " : "season's ") + std::to_string(required);
}

}  // namespace tvk::core
