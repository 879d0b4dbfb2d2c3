// Carrying out a trade: players, prospects, picks and cash move between the two teams, a traded
// player's season line with the team he leaves goes to the split-statistics file, a traded free
// agent takes his offers along, both teams are written back and the trade goes into the logs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/FileResult.h"
#include "core/LeagueState.h"
#include "core/records/PlayerRec.h"
#include "personnel/TradeOffice.h"

namespace tvk::personnel {

// SplitTeamStats: `player` (a roster record about to leave `team`) is reduced to his statistics
// since his last move, by subtracting every split line of his name; that stay is added to his
// first line with `team`, or appended as a new line when he has none and played a game. Sums and
// differences keep to each field's range. The result names the split file when it could not be
// written.
core::FileResult SplitTeamStats(const core::LeagueState& state, std::uint8_t team,
                                core::PlayerRec& player);

// The two lines of a trade, side 0's first ("To <other team>: <what the side gives><BR>"), and
// the closing "<BR>", from the sides' selections as they stand before the trade; names and items
// as page text (core::HtmlText).
std::vector<std::string> TradeLogLines(const core::LeagueState& state,
                                       const std::array<TradeSide, kTradeSides>& sides);

// LogTrade: the trade's lines appended to the pending and the season transactions logs.
core::FileResult LogTrade(const core::LeagueState& state,
                          const std::array<TradeSide, kTradeSides>& sides);

// ExecuteTrade: carries out the sides' selections. Expects CheckTrade to have passed and the
// sides as LoadTradeSide left them (roster slots 0 and 1, Prospects(0) and (1)); the caller
// reloads the sides afterwards. Sets LeagueChanged. The messages of files that could not be
// written are returned (the trade goes on with the others).
std::vector<std::string> ExecuteTrade(core::LeagueState& state,
                                      std::array<TradeSide, kTradeSides>& sides);

}  // namespace tvk::personnel
