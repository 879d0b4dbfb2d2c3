// The team card's figures: season record and team statistics, player counts and averages, and the
// finance projection to the end of the season, as the card shows them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/LeagueState.h"

namespace tvk::team {

struct CardFigures {
    std::string GP, W, L, T, GF, GA;
    std::string PP, PK;  // per cent, one decimal, truncated
    std::string PIMPerGame, SFPerGame, SAPerGame;
    // nullopt without a pro player: the card then keeps what it showed.
    std::optional<std::string> AvgAge, AvgHeight, AvgWeight;
    std::string ProPlayers, FarmPlayers, Prospects;  // empty for 0
    std::string Holdouts;                            // 0 included
    std::string HomeGamesRemaining;                  // may end in .5 and be negative
    std::string RevenuePerGame, EstimatedRevenue, GamesRemaining, ExpensesPerGame,
        ProjectedExpenses;
    std::int64_t estimatedRevenue = 0;  // the whole amounts shown
    std::int64_t projectedExpenses = 0;
};

// The figures of team `team`, whose players and prospects roster slot 0 holds.
CardFigures ComputeCardFigures(const core::LeagueState& state, std::uint8_t team);

// Estimated revenue + cash - projected expenses, from the amounts as shown.
std::int64_t ProjectedBalance(const CardFigures& figures, std::int64_t cash);

// "$0,000": at least four digits, commas between groups of three, a minus sign before the dollar
// sign (-5 shows as -$0,005).
std::string MoneyText(std::int64_t amount);

}  // namespace tvk::team
