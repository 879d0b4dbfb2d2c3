// The trade office: loading a side, the cash entry, the assessment and the checks before Execute.
#include "personnel/TradeOffice.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>

#include "core/DraftPicks.h"
#include "core/LeagueCodes.h"
#include "core/NameText.h"
#include "core/Ratings.h"
#include "core/TeamTransfer.h"
#include "personnel/ListOrder.h"
#include "personnel/TradeExecution.h"
#include "platform/Text.h"

namespace tvk::personnel {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;

// Team names are taken as stored, in a field this many characters wide, for boxes and titles. The
// refusals use the condensed name instead.
constexpr std::size_t kTeamNameWidth = 10;
constexpr std::size_t kAbbrevWidth = 3;
constexpr const char* kCR = "\r";

std::string StoredName(const core::LeagueState& state, std::uint8_t t) {
    return core::AsStored(state.Teams[t].Name, kTeamNameWidth);
}

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// True when the text starts with a number as ReadNumber reads one: blanks, a sign, then a digit
// or a decimal point followed by a digit.
bool StartsWithNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i < text.size() && IsDigit(text[i])) return true;
    return i + 1 < text.size() && text[i] == '.' && IsDigit(text[i + 1]);
}

void Warn(platform::Ui& ui, const std::string& text, const std::string& title) {
    ui.MessageBox(text, title, MsgIcon::Exclamation, MsgButtons::OK);
}

// An entry counts as free when its name is empty or starts with a NUL character. This is the same
// test LoadTradeSide uses to skip entries, so free entries are never listed and listed ones are
// never counted free.
std::size_t FreeProspectEntries(const core::ProspectRec& list) {
    return static_cast<std::size_t>(
        std::count_if(list.Name.begin(), list.Name.end(),
                      [](const std::string& name) { return name.empty() || name[0] == '\0'; }));
}

}  // namespace

// The pointer to member lets one function count the selected items of players, prospects or picks,
// whichever list the caller names.
std::size_t TradeSide::SelectedCount(const std::vector<TradeItem> TradeSide::*list) const {
    const std::vector<TradeItem>& items = this->*list;
    return static_cast<std::size_t>(
        std::count_if(items.begin(), items.end(), [](const TradeItem& i) { return i.selected; }));
}

std::string CashBoxText(const TradeSide& side) {
    return side.cashEntered ? platform::FormatNumber(side.cash, "$#,##0") : "0";
}

std::string PickText(const core::LeagueState& state, const core::PickRec& pick) {
    const std::string abbrev =
        pick.OriginalTeam < state.League.NumTeams
            ? core::AsStored(state.Teams[pick.OriginalTeam].Abbrev, kAbbrevWidth)
            : "???";
    // Years are shown one past the current year plus the pick's years ahead, and rounds are shown
    // one-based. With CurrentYear 5, YearsAhead 0 and Round 1, the text ends "6 Rnd 2".
    const int year = state.League.CurrentYear + pick.YearsAhead + 1;
    return abbrev + " " + std::to_string(year) + " Rnd " + std::to_string(pick.Round + 1);
}

double PlayerValue(int overall, int age, std::int32_t salary) {
    // The formula holds for OV 25 and more; below, the (OV - 25) term counts as 0.
    const double ov = overall;
    // The youth term is squared, so it never subtracts. As a worked case, OV 60, age 25 and salary
    // 280000 give 6^4.7 ≈ 4541, plus 225, plus 2 × (35^2.72 / 100 ≈ 158.4, with 280 − 280
    // cancelling), for about 5083.
    const double aboveBase = std::max(ov - 25.0, 0.0);
    const double youth = 40.0 - age;
    return std::pow(ov / 10.0, 4.7) + youth * youth +
           2.0 * (std::pow(aboveBase, 2.72) / 100.0 + 280.0 - salary / 1000.0);
}

double PickValue(const core::PickRec& pick) {
    // A first-round pick (Round 0) of the coming draft is worth 5000. Round 1 is worth
    // 5000^(100/105) ≈ 3333. Each year ahead takes off 10%, so a Round 0 pick one year ahead is
    // worth 4500.
    return std::pow(5000.0, 100.0 / (5.0 * pick.Round + 100.0)) * (100.0 - 10.0 * pick.YearsAhead) /
           100.0;
}

double SideValue(const core::LeagueState& state, const TradeSide& side, std::size_t k) {
    double value = 0;
    for (const TradeItem& item : side.players) {
        if (!item.selected) continue;
        // Player data is a place in roster slot k, so the side must have been loaded into the slot
        // matching its index.
        const core::PlayerRec& p = state.RosterBuffer[k][item.data];
        value += PlayerValue(core::Overall(state, k, item.data), p.Age, p.Salary);
    }
    value += kProspectValue * static_cast<double>(side.SelectedCount(&TradeSide::prospects));
    for (const TradeItem& item : side.picks)
        if (item.selected) value += PickValue(side.picksTable.Picks[item.data]);
    // Cash counts one point per 100 dollars, so $250,000 adds 2500.
    return value + static_cast<double>(side.cash) / 100.0;
}

namespace {

// A team that would hold more than 50 players.
std::optional<TradeRefusal> CheckPlayers(const core::LeagueState& state,
                                         const std::array<TradeSide, kTradeSides>& sides) {
    for (std::size_t k = 0; k < kTradeSides; ++k) {
        const TradeSide& own = sides[k];
        const TradeSide& other = sides[1 - k];
        // The team keeps its listed players, loses those it gives and gains those the other side
        // gives. Ending with exactly kTeamPlaces is allowed. Only a count above that is refused.
        const std::size_t players = own.players.size() + other.SelectedCount(&TradeSide::players) -
                                    own.SelectedCount(&TradeSide::players);
        if (players > core::kTeamPlaces)
            return TradeRefusal{
                core::Condense(state.Teams[own.team].Name) + " will end up with too many players",
                "Too many players"};
    }
    return std::nullopt;
}

// What the player count does not see: the receiving prospect lists and pick tables.
std::optional<TradeRefusal> CheckProspectsAndPicks(
    const core::LeagueState& state, const std::array<TradeSide, kTradeSides>& sides) {
    for (std::size_t k = 0; k < kTradeSides; ++k) {
        const TradeSide& own = sides[k];
        const TradeSide& other = sides[1 - k];
        const std::string name = core::Condense(state.Teams[own.team].Name);
        // Prospects this side gives away leave before the incoming ones arrive, so their entries
        // count as room.
        const std::size_t free =
            FreeProspectEntries(state.Prospects[k]) + own.SelectedCount(&TradeSide::prospects);
        if (other.SelectedCount(&TradeSide::prospects) > free)
            return TradeRefusal{name + " will end up with too many prospects",
                                "Too many prospects"};
        const std::size_t received = other.SelectedCount(&TradeSide::picks);
        const std::size_t held =
            core::PicksHeld(own.picksTable) + received - own.SelectedCount(&TradeSide::picks);
        if (received > 0 && held > core::kMaxPicksHeld)
            return TradeRefusal{name + " will end up with more than " +
                                    std::to_string(core::kMaxPicksHeld) + " draft picks",
                                "Too many draft picks"};
    }
    return std::nullopt;
}

}  // namespace

std::optional<TradeRefusal> CheckTrade(const core::LeagueState& state,
                                       const std::array<TradeSide, kTradeSides>& sides) {
    if (std::optional<TradeRefusal> refusal = CheckPlayers(state, sides)) return refusal;
    // With one team on both sides, the prospect and pick checks are skipped. Execute then does
    // nothing.
    if (sides[0].team == sides[1].team) return std::nullopt;
    return CheckProspectsAndPicks(state, sides);
}

TradeDesk::TradeDesk(core::LeagueState& state, platform::Ui& ui) : state_(state), ui_(ui) {}

void TradeDesk::Load() {
    // In a league with no teams or one team, both sides start on team 0.
    const std::uint8_t last =
        state_.League.NumTeams == 0 ? 0 : static_cast<std::uint8_t>(state_.League.NumTeams - 1);
    sides_[0].team = 0;
    sides_[1].team = std::min<std::uint8_t>(1, last);
    LoadTradeSide(0);
    LoadTradeSide(1);
}

void TradeDesk::SelectTeam(std::size_t k, std::uint8_t t) {
    if (t >= state_.League.NumTeams) return;
    sides_[k].team = t;
    LoadTradeSide(k);
}

void TradeDesk::LoadTradeSide(std::size_t k) {
    TradeSide& side = sides_[k];
    const auto slot = static_cast<std::uint8_t>(k);
    side.players.clear();
    side.prospects.clear();
    side.picks.clear();
    side.cash = 0;
    side.cashEntered = false;
    // The team is read into roster slot k. Each listed player's data is his place in
    // RosterBuffer[k], which SideValue and the trade rely on.
    core::loadteam(state_, side.team, slot);
    for (std::size_t p = 0; p < core::kTeamPlaces; ++p)
        if (core::HoldsPlayer(state_.RosterBuffer[k][p]))
            side.players.push_back({state_.RosterBuffer[k][p].Name, p});
    SortAsList(side.players);
    const core::ProspectRec& prospects = state_.Prospects[k];
    for (std::size_t i = 0; i < core::ProspectRec::kEntries; ++i)
        if (!prospects.Name[i].empty() && prospects.Name[i][0] != '\0')
            side.prospects.push_back({prospects.Name[i], i});
    SortAsList(side.prospects);
    side.picksTable = core::ReadPickTable(state_, side.team);
    // The list ends at the first free entry; picks of rounds the league does not draft stay in
    // the table unlisted.
    for (std::size_t e = 1; e < core::PickTableRec::kEntries; ++e) {
        const core::PickRec& pick = side.picksTable.Picks[e];
        if (pick.Valid == core::kFalse16) break;
        // Round is zero-based, so with 3 draft rounds only rounds 0 to 2 are listed.
        if (pick.Round + 1 <= state_.League.DraftRounds)
            side.picks.push_back({PickText(state_, pick), e});
    }
}

void TradeDesk::EnterCash(std::size_t k) {
    TradeSide& side = sides_[k];
    const std::uint8_t t = side.team;
    const std::optional<std::string> answer =
        ui_.InputBox("How much cash from " + StoredName(state_, t), "Include Cash");
    if (!answer || answer->empty()) return;
    const std::string& text = *answer;
    // This catches a minus sign in the first or second character, such as "-500" or "$-500",
    // before the dollar sign is stripped.
    if (text[0] == '-' || (text.size() > 1 && text[1] == '-')) {
        Warn(ui_, "You cannot trade negative cash!", "Invalid Cash Value");
        return;
    }
    const std::string_view amountText =
        text[0] == '$' ? std::string_view(text).substr(1) : std::string_view(text);
    if (!StartsWithNumber(amountText)) {
        Warn(ui_, "Type the cash as a number of dollars, for example 2500 or $2500.",
             "Invalid Cash Value");
        return;
    }
    // Ties round to even, so 2500.5 becomes 2500 and 2501.5 becomes 2502.
    double amount = platform::RoundHalfEven(platform::ReadNumber(amountText));
    if (amount < 0) {
        Warn(ui_, "You cannot trade negative cash!", "Invalid Cash Value");
        return;
    }
    const core::TeamRec& team = state_.Teams[t];
    // The amount is capped at the team's account. With Cash 1000 and 2500 entered, the side gives
    // 1000. With a negative account, it gives 0, and a second warning follows only when money is
    // on.
    if (amount > team.Cash) {
        const std::string name = StoredName(state_, t);
        const std::string account =
            "has only $" + platform::SignedNumber(team.Cash) + " in its current account.";
        if (team.Cash < 0) {
            Warn(ui_, name + kCR + account + kCR + "They can't trade cash they don't have!",
                 "Not Enough Cash");
            amount = 0;
            if (state_.League.MoneyOn != core::kFalse16)
                Warn(ui_, "Tell the " + name + "GM to clean up his finances!",
                     name + " are bankrupt");
        } else {
            Warn(ui_, name + kCR + account + kCR + "They can only trade that amount.",
                 "Not Enough Cash");
            amount = team.Cash;
        }
    }
    // The flag is set even when the amount was cut to 0, so the box then shows the formatted
    // amount instead of the load-time "0".
    side.cash = static_cast<std::int64_t>(amount);
    side.cashEntered = true;
}

void TradeDesk::Assess() {
    const double value0 = SideValue(state_, sides_[0], 0);
    const double value1 = SideValue(state_, sides_[1], 1);
    std::string text = "Trade is even";
    // Differences under 200 points count as even.
    if (std::fabs(value0 - value1) >= 200) {
        // The side whose value is higher gives more, so the trade favours the other side's team.
        // If side 0 gives 5000 and side 1 gives 4500, the text names side 1's team.
        const std::size_t favoured = value0 > value1 ? 1 : 0;
        text = "Trade favours the " + StoredName(state_, sides_[favoured].team);
    }
    ui_.MessageBox(text, "", MsgIcon::None, MsgButtons::OK);
}

bool TradeDesk::Execute() {
    if (std::optional<TradeRefusal> refusal = CheckTrade(state_, sides_)) {
        ui_.MessageBox(refusal->text, refusal->title, MsgIcon::Critical, MsgButtons::OK);
        return false;
    }
    // This is reached only when CheckTrade passed because both sides hold the same team.
    if (sides_[0].team == sides_[1].team) return false;
    const std::vector<std::string> failures = ExecuteTrade(state_, sides_);
    // Rosters, prospect lists and pick tables changed, and the old item data point at places that
    // no longer hold what was listed. Both sides are therefore rebuilt, which also clears every
    // selection and the cash.
    LoadTradeSide(0);
    LoadTradeSide(1);
    if (!failures.empty()) {
        std::string text = "The trade could not write every file:";
        for (const std::string& failure : failures) text += kCR + failure;
        ui_.MessageBox(text, "Trade", MsgIcon::Critical, MsgButtons::OK);
    }
    return true;
}

}  // namespace tvk::personnel
