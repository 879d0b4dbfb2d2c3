// The trade office behind the TradeOffice window: two sides, each a team with what it gives
// (players, prospects, draft picks and cash), the cash entry, the assessment of both sides and
// the checks before a trade is executed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/LeagueState.h"
#include "core/records/PickTableRec.h"
#include "platform/Ui.h"

namespace tvk::personnel {

inline constexpr std::size_t kTradeSides = 2;

// One list entry of a side: its text as the list shows it and its item data (a roster place, a
// prospect index or a pick-table entry).
struct TradeItem {
    std::string text;
    std::size_t data = 0;
    bool selected = false;
};

struct TradeSide {
    std::uint8_t team = 0;
    std::vector<TradeItem> players;    // alphabetical
    std::vector<TradeItem> prospects;  // alphabetical
    std::vector<TradeItem> picks;      // in table order
    std::int64_t cash = 0;             // the cash this side gives
    bool cashEntered = false;          // the box shows "0" until an amount is entered
    core::PickTableRec picksTable;     // TradePicks: the team's table as the trade changes it

    std::size_t SelectedCount(const std::vector<TradeItem> TradeSide::*list) const;
};

// The text of side's cash box: "0" when the side was loaded, else the amount as "$#,##0".
std::string CashBoxText(const TradeSide& side);

// A pick as the list shows it: the abbreviation of the team whose pick it is, the draft year and
// the round ("TOR 6 Rnd 2"). A team outside the league shows as "???".
std::string PickText(const core::LeagueState& state, const core::PickRec& pick);

// The assessment's points. A player's OV below 25 counts as 25 in its (OV - 25) term.
double PlayerValue(int overall, int age, std::int32_t salary);
double PickValue(const core::PickRec& pick);
inline constexpr double kProspectValue = 1750;
// Everything side k gives (its players rated in roster slot k).
double SideValue(const core::LeagueState& state, const TradeSide& side, std::size_t k);

// A refusal of Execute: the message and its title.
struct TradeRefusal {
    std::string text;
    std::string title;
};

// Why Execute must refuse the trade: a team that would hold more than 50 players (side 0, then
// side 1); then, for two different teams, a prospect list without room for what it receives or
// a pick table that would hold more than 120 picks (side 0's two, then side 1's). nullopt when
// nothing stands in the way.
std::optional<TradeRefusal> CheckTrade(const core::LeagueState& state,
                                       const std::array<TradeSide, kTradeSides>& sides);

class TradeDesk {
public:
    TradeDesk(core::LeagueState& state, platform::Ui& ui);

    // The window loads: team 0 on side 0 and team 1 on side 1 (as far as the league has them).
    void Load();
    // The team box of side k was clicked on team t: the side is loaded again, its choices gone.
    void SelectTeam(std::size_t k, std::uint8_t t);
    // LoadTradeSide(k): the side's lists from its team, roster slot k, Prospects(k) and its pick
    // table; the cash back to "0".
    void LoadTradeSide(std::size_t k);

    TradeSide& Side(std::size_t k) { return sides_[k]; }
    const std::array<TradeSide, kTradeSides>& Sides() const { return sides_; }

    // The cash box of side k was clicked: asks for the amount and checks it.
    void EnterCash(std::size_t k);
    // Assess Trade: shows which side the trade favours.
    void Assess();
    // Execute Trade: refuses (with its message), does nothing for one team on both sides, or
    // executes the trade and reloads both sides. True when the trade was executed.
    bool Execute();

private:
    core::LeagueState& state_;
    platform::Ui& ui_;
    std::array<TradeSide, kTradeSides> sides_{};
};

}  // namespace tvk::personnel
