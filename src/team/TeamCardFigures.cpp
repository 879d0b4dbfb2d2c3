// The team card's figures.
#include "team/TeamCardFigures.h"

#include <cmath>

#include "core/GamesPerTeam.h"
#include "core/LeagueCodes.h"
#include "core/Payroll.h"
#include "platform/Text.h"

namespace tvk::team {

namespace {

// Tallies for one roster slot; the age, height and weight sums cover only the counted pro players.
struct PlayerCounts {
    int pro = 0, farm = 0, holdouts = 0;
    double age = 0, height = 0, weight = 0;
};

// Places without a player are skipped. Status exactly kFarm counts as farm, and a pro holdout
// counts only as a holdout and is kept out of the averages.
PlayerCounts CountPlayers(const core::RosterSlot& players) {
    PlayerCounts counts;
    for (std::size_t p = 0; p < core::kTeamPlaces; ++p) {
        const core::PlayerRec& player = players[p];
        if (!core::HoldsPlayer(player)) continue;
        if (player.Status == core::kFarm) {
            ++counts.farm;
        } else if (core::IsPro(player.Status)) {
            if (player.Suspension == core::kHoldout) {
                ++counts.holdouts;
            } else {
                ++counts.pro;
                counts.age += player.Age;
                counts.height += player.Height;
                counts.weight += player.Weight;
            }
        }  // an injured farm player counts nowhere
    }
    return counts;
}

// A name counts as a prospect when it is non-empty and its first character is not NUL.
int FilledProspects(const core::ProspectRec& list) {
    int count = 0;
    for (const std::string& name : list.Name)
        if (!name.empty() && name[0] != '\0') ++count;
    return count;
}

std::string Decimal(double value) {
    return platform::FormatNumber(value, "0.0");
}

// A whole part of a tenth of a per cent: Int(part x 1000 / whole) / 10.
std::string Percent(double part, double whole) {
    // With no opportunities the field shows 0.0 instead of dividing by zero.
    if (whole <= 0) return Decimal(0);
    // Truncates to a tenth: 7 of 30 gives floor(233.33) / 10 = 23.3.
    return Decimal(std::floor(part * 1000 / whole) / 10);
}

// Zero shows as a blank field.
std::string CountText(int count) {
    return count == 0 ? std::string() : std::to_string(count);
}

}  // namespace

CardFigures ComputeCardFigures(const core::LeagueState& state, std::uint8_t team) {
    const core::LeagueRec& league = state.League;
    const core::TeamRec& rec = state.Teams[team];
    CardFigures f;
    const int G = core::GamesPerTeam(league);
    const int played = core::StandingsGamesPlayed(league, rec);
    f.GP = std::to_string(played);
    f.W = std::to_string(rec.Wins);
    f.L = std::to_string(rec.Losses);
    f.T = std::to_string(rec.Ties);
    f.GF = std::to_string(rec.GoalsFor);
    f.GA = std::to_string(rec.GoalsAgainst);
    f.PP = Percent(rec.PPGoals, rec.PPOpportunities);
    // Penalty kill: 40 times shorthanded with 6 goals against gives floor(34 x 1000 / 40) / 10 =
    // 85.0.
    f.PK = Percent(rec.TimesShorthanded - rec.PPGoalsAgainst, rec.TimesShorthanded);

    const bool scheduled = league.ScheduleMade != 0;
    // Before a schedule exists, games played count as zero. d turns a zero divisor into 1, so the
    // per-game fields then show the raw totals.
    const int g = scheduled ? played : 0;
    const double d = g == 0 ? 1 : g;
    f.PIMPerGame = Decimal(rec.PIM / d);
    f.SFPerGame = Decimal(rec.ShotsFor / d);
    f.SAPerGame = Decimal(rec.ShotsAgainst / d);

    // Counts slot 0, so the team must be loaded there.
    const PlayerCounts counts = CountPlayers(state.RosterBuffer[0]);
    if (counts.pro > 0) {
        f.AvgAge = Decimal(counts.age / counts.pro);
        f.AvgHeight = Decimal(counts.height / counts.pro);
        f.AvgWeight = Decimal(counts.weight / counts.pro);
    }
    f.ProPlayers = CountText(counts.pro);
    f.FarmPlayers = CountText(counts.farm);
    f.Prospects = CountText(FilledProspects(state.Prospects[0]));
    f.Holdouts = std::to_string(counts.holdouts);

    // Season costs: both payrolls, the prospect fees and half the coach's salary, floored.
    const double costs = static_cast<double>(core::FarmPayroll(state, 0)) +
                         static_cast<double>(core::ProPayroll(state, 0)) +
                         core::ProspectFees(state, 0) + std::floor(rec.Coach.Salary / 2.0);
    // Costs per game; with no games the whole cost is used.
    const double perGame = G > 0 ? costs / G : costs;
    // Half of G counts as home games. With G 82 and 30 home games played, this gives 11; an odd G
    // leaves a .5.
    const double homeGamesLeft = G / 2.0 - rec.HomeGames;
    double revenue = 0, expenses = 0;
    // Projections run only while a schedule exists and outside the playoffs; otherwise both stay
    // zero.
    if (scheduled && league.InPlayoffs == 0) {
        revenue = homeGamesLeft * rec.AvgGate;
        expenses = (G - g) * perGame;
    }
    // The floored amounts are both shown and kept, so ProjectedBalance matches the card's own
    // figures.
    f.estimatedRevenue = static_cast<std::int64_t>(std::floor(revenue));
    f.projectedExpenses = static_cast<std::int64_t>(std::floor(expenses));
    f.HomeGamesRemaining = platform::PlainNumber(homeGamesLeft);
    f.RevenuePerGame = MoneyText(rec.AvgGate);
    f.EstimatedRevenue = MoneyText(f.estimatedRevenue);
    f.GamesRemaining = std::to_string(G - g);
    f.ExpensesPerGame = MoneyText(static_cast<std::int64_t>(std::floor(perGame)));
    f.ProjectedExpenses = MoneyText(f.projectedExpenses);
    return f;
}

std::int64_t ProjectedBalance(const CardFigures& figures, std::int64_t cash) {
    return figures.estimatedRevenue + cash - figures.projectedExpenses;
}

std::string MoneyText(std::int64_t amount) {
    return platform::FormatNumber(amount, "$0,000");
}

}  // namespace tvk::team
