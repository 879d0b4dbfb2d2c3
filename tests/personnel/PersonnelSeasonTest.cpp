// A season of the 8-team fixture league with random trades, waiver placements, claims and recalls
// between its game days (all draws seeded, the clock a day further each day): no player, prospect
// or pick is ever lost or doubled, no roster holds more than 50 players, and every pick table stays
// canonical and within 120 picks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/DraftPicks.h"
#include "core/NameText.h"
#include "core/TeamTransfer.h"
#include "core/records/RecordFile.h"
#include "core/records/WaiverRec.h"
#include "personnel/TradeOffice.h"
#include "personnel/WaiverWire.h"
#include "platform/TextFile.h"
#include "season/GameDayRunner.h"
#include "season/SeasonFixture.h"
#include "team/WaiverFinalise.h"
#include "team/WaiverPlacement.h"

namespace tvk::personnel {
namespace {

using Census = std::map<std::string, int>;

class WaiverHooks : public season::SeasonHooks {
public:
    WaiverHooks(core::LeagueState& state, const platform::Clock& clock)
        : state_(state), clock_(clock) {}
    void UpdateWaivers() override { EXPECT_TRUE(team::UpdateWaivers(state_, clock_).ok()); }

private:
    core::LeagueState& state_;
    const platform::Clock& clock_;
};

struct League {
    season::testing::PlayableLeague league{8};
    core::LeagueState& state = *league.state;
    season::testing::GameDesk desk{league, 11};
    platform::Random random{2027};

    League() {
        league.ui.SetAcceptUnexpectedOkBoxes(true);  // the refusals of the moves
        state.League.WaiversOn = core::kTrue16;
        state.League.WaiverMinGP = 0;
        state.League.WaiverAgeExempt = 0;
        state.League.InPlayoffs = core::kFalse16;
        state.League.DraftRounds = 9;
    }
    int Draw(int n) { return random.Rand(n) - 1; }  // 0 to n - 1
    bool Chance(double p) { return random.Next() < p; }

    // Every player, prospect and pick of the league by name or by pick.
    Census Players() const {
        Census all;
        for (int t = 0; t < 8; ++t) {
            int held = 0;
            for (int i = 0; i < 50; ++i) {
                const core::PlayerRec p = league.Player(t, i);
                if (!core::HoldsPlayer(p)) continue;
                ++all[core::AsStored(p.Name, 22)];
                ++held;
            }
            EXPECT_LE(held, 50);
        }
        return all;
    }
    Census Prospects() const {
        Census all;
        const core::RecordFile pct(state.SwapPct, core::ProspectRec::kLength);
        for (int t = 0; t < 8; ++t)
            for (const std::string& name : pct.Read<core::ProspectRec>(t + 1).Name)
                if (!name.empty() && name[0] != '\0') ++all[name];
        return all;
    }
    Census Picks() const {
        Census all;
        for (int t = 0; t < 8; ++t) {
            const core::PickTableRec table = core::ReadPickTable(state, t);
            EXPECT_EQ(core::Encode(core::CanonicalPickTable(table)), core::Encode(table)) << t;
            EXPECT_LE(core::PicksHeld(table), core::kMaxPicksHeld) << t;
            for (const core::PickRec& pick : table.Picks)
                if (pick.Valid != core::kFalse16)
                    ++all[std::to_string(pick.YearsAhead) + "/" + std::to_string(pick.Round) + "/" +
                          std::to_string(pick.OriginalTeam)];
        }
        return all;
    }

    // A trade between two random teams; picks go mostly one way, so tables fill up.
    void Trade() {
        TradeDesk trade(state, league.ui);
        trade.Load();
        const int a = Draw(8);
        const int b = (a + 1 + Draw(7)) % 8;
        trade.SelectTeam(0, std::uint8_t(a));
        trade.SelectTeam(1, std::uint8_t(b));
        // Players on waivers are traded often, so that the wire meets records gone stale.
        std::vector<core::WaiverRec> waivers;
        const core::RecordFile wvr(state.SwapWvr, core::WaiverRec::kLength);
        wvr.ReadMany(1, wvr.RecordCount(), waivers);
        auto waived = [&waivers](const std::string& name) {
            return std::any_of(waivers.begin(), waivers.end(),
                               [&](const core::WaiverRec& w) { return w.Name == name; });
        };
        for (std::size_t k = 0; k < 2; ++k) {
            TradeSide& side = trade.Side(k);
            for (TradeItem& item : side.players)
                item.selected = waived(item.text) ? Chance(0.9) : Chance(0.12);
            for (TradeItem& item : side.prospects) item.selected = Chance(0.2);
            for (TradeItem& item : side.picks) item.selected = Chance(k == 0 ? 0.6 : 0.05);
            side.cash = std::max(0, state.Teams[side.team].Cash) / (2 + Draw(10));
            side.cashEntered = true;
        }
        (void)trade.Execute();
    }

    // A random pro player of a random team put on waivers.
    void Place() {
        const auto t = std::uint8_t(Draw(8));
        core::loadteam(state, t, 0);
        std::vector<std::uint8_t> pros;
        for (std::uint8_t i = 0; i < 50; ++i)
            if (core::HoldsPlayer(state.RosterBuffer[0][i]) &&
                core::IsPro(state.RosterBuffer[0][i].Status))
                pros.push_back(i);
        if (pros.empty()) return;
        state.CurrentTeam = t;
        league.ui.ExpectMessage("on waivers?", platform::MsgResult::Yes);
        (void)team::CheckWaivers(state, league.ui, desk.clock, 0,
                                 pros[std::size_t(Draw(int(pros.size())))], 99);
        EXPECT_TRUE(league.ui.AllAnswered());
        EXPECT_TRUE(core::SaveTeam(state, t, 0));
    }

    // Claims and recalls through the waiver window.
    void Wire() {
        WaiverWire wire(state, league.ui, desk.clock);
        wire.Load();
        for (int tries = 0; tries < 4; ++tries) {
            wire.ClickTeamRow(std::size_t(Draw(8)));
            if (wire.Players().empty()) continue;
            const auto entry = std::size_t(Draw(int(wire.Players().size())));
            if (wire.RecallAllowed(entry) && Chance(0.5)) {
                wire.Recall(entry);
            } else {
                wire.Claim(entry);
            }
        }
    }
};

std::vector<std::pair<int, int>> RoundRobinTwice() {
    std::vector<std::pair<int, int>> games;
    for (int leg = 0; leg < 2; ++leg)
        for (int round = 0; round < 7; ++round)
            for (int i = 0; i < 4; ++i) {
                // The circle method: team 7 stays, the others turn.
                const int x = i == 0 ? 7 : (round + i) % 7;
                const int y = (round + 7 - i) % 7;
                games.push_back(leg == 0 ? std::pair{x, y} : std::pair{y, x});
            }
    return games;
}

TEST(PersonnelSeason, NothingIsLostOrDoubledBetweenGameDays) {
    League f;
    f.league.WriteSchedule(RoundRobinTwice());
    WaiverHooks hooks(f.state, f.desk.clock);
    season::testing::RecordingView view;
    season::GameDayRunner runner(f.desk.services, hooks, view);
    const Census players = f.Players();
    const Census prospects = f.Prospects();
    const Census picks = f.Picks();
    int days = 0;
    int placed = 0;
    while (!f.desk.session.SeasonEnded && days < 20) {
        ASSERT_GT(runner.RunGameDay().GamesPlayed, 0) << days;
        ++days;
        platform::DateTime today = f.desk.clock.Now();
        today.day += 1;  // the schedule runs within one month
        f.desk.clock.Set(today);
        for (int move = 0; move < 4; ++move) {
            switch (f.Draw(3)) {
                case 0:
                    f.Trade();
                    break;
                case 1:
                    f.Place();
                    ++placed;
                    break;
                default:
                    f.Wire();
                    break;
            }
            ASSERT_EQ(f.Players(), players) << "day " << days << " move " << move;
            ASSERT_EQ(f.Prospects(), prospects) << "day " << days << " move " << move;
            ASSERT_EQ(f.Picks(), picks) << "day " << days << " move " << move;
        }
    }
    EXPECT_EQ(days, 14);
    EXPECT_GT(placed, 5);
    // The moves did happen: trades and claims left their lines in the pending log.
    const std::vector<std::string> news =
        platform::ReadTextLines(f.state.SwapTra).value_or(std::vector<std::string>{});
    auto count = [&news](const std::string& word) {
        return std::count_if(news.begin(), news.end(), [&](const std::string& line) {
            return line.find(word) != std::string::npos;
        });
    };
    EXPECT_GT(count("To "), 4);
    EXPECT_GT(count(" claim "), 2);
    // Some waivers went stale through trades and were cancelled, keeping every player.
    const std::vector<std::string> boxes = f.league.ui.MessageTexts();
    EXPECT_GT(std::count_if(boxes.begin(), boxes.end(),
                            [](const std::string& text) {
                                return text.find("is no longer where") != std::string::npos;
                            }),
              0);
}

}  // namespace
}  // namespace tvk::personnel
