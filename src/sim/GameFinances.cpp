// Attendance and game finances.
#include "sim/GameFinances.h"

#include <algorithm>
#include <cmath>

#include "core/GamesPerTeam.h"
#include "core/Payroll.h"
#include "core/Ratings.h"
#include "sim/EngineText.h"

namespace tvk::sim {

namespace {

// Counts the places of one roster slot that are healthy at the dressed level and rated 80 or more
// overall. Attendance passes slot 1 for the home team and slot 0 for the visitor.
int StarPlayers(const core::LeagueState& state, int slot) {
    int stars = 0;
    for (std::size_t p = 0; p < core::kTeamPlaces; ++p) {
        const core::PlayerRec& player = state.RosterBuffer[slot][p];
        if (core::HealthyAt(player.Status, core::kDressed) && core::Overall(player) >= 80) ++stars;
    }
    return stars;
}

// Ties count as half a win. For example, 10-4-2 gives (20 + 2) / 32 = 0.6875.
double WinRatio(const core::TeamRec& team) {
    const int gp = team.Wins + team.Losses + team.Ties;
    // The game just played is counted already; a team with no record at all counts as even.
    if (gp == 0) return 0.5;
    return (2.0 * team.Wins + team.Ties) / (2.0 * gp);
}

// Levels up to 4 give 0.1 to 0.5, and level 5 gives 0.6. Each level above that adds 0.3, so level
// 6 gives 1.2 and level 7 gives 1.5.
double FinanceFactor(int level) {
    if (level == 5) return 0.6;
    if (level < 5) return (level + 1) / 10.0;
    return (3.0 * level - 12) / 10 + 0.6;
}

// Clamps before the cast, because converting a double outside the int32 range is undefined
// behaviour.
std::int32_t ClampToInt32(double value) {
    return static_cast<std::int32_t>(std::clamp(value, -2147483648.0, 2147483647.0));
}

}  // namespace

// Runs the three finance steps in a fixed order. The crowd takes one draw of the game's own
// generator, so calling this at a different point of the game shifts the later draws. The gate is
// then priced from that crowd, and both are booked. The visitor is read from GameTeams[0] and the
// home team from GameTeams[1]. The figures go into game.Gate only after UpdateGameFinances has
// run.
void BookGameFinances(GameEngine& game, core::LeagueState& state) {
    const int visitor = game.GameTeams[0], home = game.GameTeams[1];
    GameGate figures;
    figures.Attendance = Attendance(state, game.Generator(), visitor, home);
    figures.Gate = Gate(state, home, figures.Attendance);
    UpdateGameFinances(state, visitor, home, figures.Gate, figures.Attendance);
    game.Gate = figures;
}

int Attendance(const core::LeagueState& state, platform::Random& rng, int visitor, int home) {
    const core::TeamRec& h = state.Teams[home];
    const core::TeamRec& v = state.Teams[visitor];
    double homeRatio = WinRatio(h), visRatio = WinRatio(v);
    const int homeGP = h.Wins + h.Losses + h.Ties, visGP = v.Wins + v.Losses + v.Ties;
    // Early in the season, a home team is lifted to at least 0.5 + 0.01 per game short of six.
    // With 2 games played the floor is 0.54. The visitor's ratio is replaced outright by the same
    // figure.
    if (homeGP < 6) homeRatio = std::max(homeRatio, 0.5 + 0.01 * (6 - homeGP));
    if (visGP < 6) visRatio = 0.5 + 0.01 * (6 - visGP);
    const int homeStars = StarPlayers(state, 1), visStars = StarPlayers(state, 0);
    // A zero price is read as 20 for the crowd only. Gate still multiplies by the stored price, so
    // a zero price yields a zero gate.
    const int price = h.TicketPrice == 0 ? 20 : h.TicketPrice;
    // At price 20 this is about 25 / 23.2 x 17000, roughly 18,300, before the record, star and
    // random factors.
    const double base = 25 / std::pow(price, 1.05) * 17000;
    double a = base * (homeRatio + 0.5) * (homeStars / 10.0 + 1);
    a = a * (visRatio / 2 + 0.75) * (visStars / 15.0 + 1);
    if (h.Conference == v.Conference && h.Division == v.Division) a *= 1.04;
    // With Rand(10) in 1..10, this scales the crowd by 0.96 to 1.05.
    a = a * (rng.Rand(10) + 95) / 100;
    if (state.League.InPlayoffs != 0) a *= 1.2;
    if (a > h.Seats) a = h.Seats;
    return static_cast<int>(std::floor(a));
}

// Worked example: price 25, crowd 10,000 and finance level 5 give 0.6 x 250,000 = 150,000.
std::int32_t Gate(const core::LeagueState& state, int home, int attendance) {
    if (state.League.ExhibitionSchedule != 0) return 0;
    const double f = FinanceFactor(state.League.FinanceLevel);
    return ClampToInt32(
        RoundEven(f * (static_cast<double>(state.Teams[home].TicketPrice) * attendance)));
}

void UpdateGameFinances(core::LeagueState& state, int visitor, int home, std::int32_t gate,
                        int attendance) {
    const core::LeagueRec& league = state.League;
    const double gamesPerTeam = core::GamesPerTeam(league);
    core::TeamRec& h = state.Teams[home];
    if (league.ExhibitionSchedule == 0)
        h.HomeGames = static_cast<std::uint8_t>(std::min(255, h.HomeGames + 1));
    if (league.MoneyOn == 0 || league.ExhibitionSchedule != 0) return;
    // HomeGames already counts this game, so the two averages are running means over n games. For
    // example, an average of 15,000 over 3 games plus a crowd of 17,000 gives (45,000 + 17,000) /
    // 4 = 15,500.
    const int n = std::max<int>(1, h.HomeGames);
    h.Cash = ClampToInt32(static_cast<double>(h.Cash) + gate);
    h.AvgAttendance = static_cast<std::int16_t>(
        std::clamp(RoundEven((static_cast<double>(h.AvgAttendance) * (n - 1) + attendance) / n),
                   -32768.0, 32767.0));
    h.AvgGate = ClampToInt32(RoundEven(((n - 1) * static_cast<double>(h.AvgGate) + gate) / n));
    if (league.InPlayoffs != 0) return;
    // With no games per team there is no per-game share of the season's costs.
    if (gamesPerTeam <= 0) return;
    const int teams[2] = {visitor, home};
    // The payroll calls take the roster slot (side), while t is the league team of that slot. The
    // two agree only because the visitor sits in slot 0 and the home team in slot 1.
    for (int side = 0; side < 2; ++side) {
        core::TeamRec& t = state.Teams[teams[side]];
        const double costs = static_cast<double>(core::ProPayroll(state, side)) +
                             static_cast<double>(core::FarmPayroll(state, side)) +
                             core::ProspectFees(state, side) + std::floor(t.Coach.Salary / 2.0);
        // Each team's season costs are spread evenly over its games, rounded half up. The coach's
        // salary enters at half, rounded down.
        const double expenses = std::floor(costs / gamesPerTeam + 0.5);
        t.Cash = ClampToInt32(static_cast<double>(t.Cash) - expenses);
    }
}

}  // namespace tvk::sim
