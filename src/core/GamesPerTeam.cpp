// Games per team of the regular season.
#include "core/GamesPerTeam.h"

#include "platform/Text.h"

namespace tvk::core {

// Each game has two teams, so the figure is twice the total spread over the teams; a league with
// no teams returns early, before any division by zero.
int GamesPerTeam(const LeagueRec& league) {
    if (league.NumTeams == 0) return 0;
    // Divides in double before doubling, so an odd total keeps its half: 5 among 4 gives 1.25 × 2
    // = 2.5, which rounds to the even 2.
    return static_cast<int>(
        platform::RoundHalfEven(static_cast<double>(league.TotalGames) / league.NumTeams * 2));
}

int StandingsGamesPlayed(const LeagueRec& league, const TeamRec& team) {
    const int games = team.Wins + team.Losses;
    return league.ShootoutOn != 0 ? games : games + team.Ties;
}

}  // namespace tvk::core
