// A whole entry draft on the 8-team fixture league, with and without the lottery and with traded
// picks, begun from a names file and made through the draft window's logic with Add Random until
// the last pick closes the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "core/DraftPicks.h"
#include "core/LeagueLoad.h"
#include "core/NameText.h"
#include "core/PageFiles.h"
#include "core/PlayerDatabase.h"
#include "core/TeamTransfer.h"
#include "personnel/DraftBoard.h"
#include "personnel/DraftListFile.h"
#include "personnel/EntryDraftStart.h"
#include "platform/TextFile.h"
#include "platform/ui/ScriptedUi.h"
#include "support/FixtureLeague.h"
#include "support/MiniLeague.h"

namespace tvk::personnel {
namespace {

using Pick = std::tuple<int, int, int>;  // years ahead, round, original team

constexpr int kTeams = 8;
constexpr int kRounds = 9;

struct WholeDraft {
    tvk::testing::FixtureLeague fixture{tvk::testing::EightTeams(5)};
    core::LeagueState state = tvk::testing::MiniState(fixture.AppDir());
    platform::ScriptedUi ui;
    platform::Random random{11};
    std::vector<core::PickTableRec> before;
    std::set<std::string> databaseNames;  // drafted names the database holds

    WholeDraft() {
        state.LastLeague = fixture.Base();
        core::LoadServices load;
        EXPECT_EQ(core::LoadLg(state, ui, load, fixture.Base()), core::LoadResult::Loaded);
        state.LeagueName = "Metro";
        std::filesystem::create_directories(state.AppDir / "TRANSFER");
        state.League.DraftRounds = kRounds;
        state.League.CurrentYear = 2026;
        // Three trades: Ants' (team 0) round-1 pick to team 5, team 3's round-5 pick to team 0,
        // team 6's round-1 pick two years ahead to team 1.
        Trade(0, 0, 0, 5);
        Trade(3, 0, 4, 0);
        Trade(6, 2, 0, 1);
        for (std::size_t t = 0; t < kTeams; ++t) before.push_back(core::ReadPickTable(state, t));
    }

    void Trade(int from, int year, int round, int to) {
        core::PickTableRec giver = core::ReadPickTable(state, from);
        core::PickTableRec taker = core::ReadPickTable(state, to);
        for (core::PickRec& pick : giver.Picks)
            if (pick.Valid != core::kFalse16 && pick.YearsAhead == year && pick.Round == round) {
                taker.Picks[core::FirstFreePickEntry(taker)] = pick;
                pick = core::PickRec{};
                break;
            }
        EXPECT_TRUE(core::WritePickTable(state, from, giver));
        EXPECT_TRUE(core::WritePickTable(state, to, taker));
    }

    // 76 names: 40 database players on no roster whose name no other record carries, then 36
    // made-up ones. The draft takes the first 72 it draws.
    std::filesystem::path NamesFile() {
        const std::vector<core::PlayerDBRec> all = core::ReadAllDrsRecords(state.SwapDrs);
        std::map<std::string, int> count;
        for (const core::PlayerDBRec& rec : all) ++count[rec.Player.Name];
        std::string text;
        for (const core::PlayerDBRec& rec : all) {
            if (databaseNames.size() == 40) break;
            if (rec.InLeague == core::kFalse16 && count[rec.Player.Name] == 1) {
                databaseNames.insert(rec.Player.Name);
                text += "\"" + core::Condense(rec.Player.Name) + "\"\r\n";
            }
        }
        for (int i = 0; i < 36; ++i) text += "Kid Number " + std::to_string(i) + ",";
        const std::filesystem::path file = state.AppDir / "names.txt";
        tvk::testing::WriteFileBytes(file, text);
        return file;
    }

    // The holder and the team of each overall pick, from the order and the tables before.
    std::pair<int, int> Expected(int overall) const {
        const int round = (overall - 1) / kTeams;
        const int pick = (overall - 1) % kTeams;
        int team = -1;
        for (int t = 0; t < kTeams; ++t)
            if ((round == 0 ? state.Teams[t].DraftPosition : state.Teams[t].Priority) == pick)
                team = t;
        for (int t = 0; t < kTeams; ++t)
            for (const core::PickRec& p : before[t].Picks)
                if (p.Valid != core::kFalse16 && p.YearsAhead == 0 && p.Round == round &&
                    p.OriginalTeam == team)
                    return {t, team};
        return {-1, team};
    }

    void Run(bool lottery) {
        state.League.UseLottery = lottery ? core::kTrue16 : core::kFalse16;
        const std::filesystem::path names = NamesFile();
        ui.ExpectMessage("Start Entry Draft?", platform::MsgResult::Yes);
        ui.ExpectOpenFile(names.string());
        if (lottery) {
            ui.ExpectMessage("Lottery setting is enabled for the bottom 4 ranking teams.");
            // The drum is filled in team order: team 4 (priority 3) ball 1, team 5 (priority 2)
            // balls 2-3.
            random.Script({platform::Random::DrawFor(2, 10)});
        }
        ASSERT_TRUE(BeginEntryDraft(state, ui, random));
        ASSERT_TRUE(ui.AllAnswered());
        ui.SetAcceptUnexpectedOkBoxes(true);

        DraftBoard board(state, ui, random);
        board.Load();
        board.SetNumRandoms("30");
        for (int click = 0; click < 3 && !board.Closed(); ++click) board.AddRandom();
        EXPECT_TRUE(board.Closed());
    }

    void Check(bool lottery) {
        std::vector<int> positions;
        for (int t = 0; t < kTeams; ++t) positions.push_back(state.Teams[t].DraftPosition);
        std::vector<int> sorted = positions;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        for (int t = 0; t < kTeams; ++t) {
            const int priority = state.Teams[t].Priority;
            // The lottery's ball moved the team at priority place 2 to the front.
            const int position = !lottery || priority > 2 ? priority : (priority + 1) % 3;
            EXPECT_EQ(state.Teams[t].DraftPosition, position) << t;
        }

        // Every pick made by the holder of the pick the order gives, recorded in the list.
        std::map<int, core::DraftListRec> byPick;
        int undrafted = 0;
        for (const core::DraftListRec& rec : ReadDraftList(state.SwapDft)) {
            if (rec.Drafted == core::kFalse16) {
                ++undrafted;
                continue;
            }
            EXPECT_TRUE(byPick.emplace(rec.OverallPick, rec).second) << rec.OverallPick;
        }
        EXPECT_EQ(undrafted, 4);
        ASSERT_EQ(byPick.size(), static_cast<std::size_t>(kTeams * kRounds));
        int traded = 0;
        for (int overall = 1; overall <= kTeams * kRounds; ++overall) {
            const core::DraftListRec& rec = byPick.at(overall);
            const auto [holder, team] = Expected(overall);
            ASSERT_GE(holder, 0) << overall;
            EXPECT_EQ(rec.DraftedBy, state.Teams[holder].Name) << overall;
            EXPECT_EQ(rec.FromTeam, state.Teams[team].Name) << overall;
            EXPECT_EQ(rec.Round, (overall - 1) / kTeams) << overall;
            traded += holder != team;
            core::loadteam(state, static_cast<std::uint8_t>(holder), 0);
            bool found = false;
            if (databaseNames.count(rec.Name) > 0) {
                for (std::size_t i = 0; i < core::kTeamPlaces; ++i)
                    found = found || state.RosterBuffer[0][i].Name == rec.Name;
                const std::size_t n = core::FindDrsRecord(state.SwapDrs, rec.Name);
                EXPECT_EQ(core::ReadDrsRecord(state.SwapDrs, n).InLeague, core::kTrue16);
            } else {
                for (const std::string& kid : state.Prospects[0].Name)
                    found = found || kid == rec.Name;
            }
            EXPECT_TRUE(found) << overall << " " << rec.Name;
        }
        EXPECT_EQ(traded, 2);

        // The tables: the draft's picks gone, the rest a year closer, nine new picks of year 5,
        // in canonical order.
        for (int t = 0; t < kTeams; ++t) {
            std::vector<Pick> expected;
            for (const core::PickRec& p : before[t].Picks)
                if (p.Valid != core::kFalse16 && p.YearsAhead > 0)
                    expected.emplace_back(p.YearsAhead - 1, p.Round, p.OriginalTeam);
            for (int round = 0; round < 9; ++round) expected.emplace_back(5, round, t);
            std::stable_sort(expected.begin(), expected.end(), [](const Pick& a, const Pick& b) {
                return std::make_pair(std::get<0>(a), std::get<1>(a)) <
                       std::make_pair(std::get<0>(b), std::get<1>(b));
            });
            const core::PickTableRec table = core::ReadPickTable(state, t);
            EXPECT_EQ(core::Encode(table), core::Encode(core::CanonicalPickTable(table))) << t;
            std::vector<Pick> held;
            for (std::size_t e = 1; e < core::PickTableRec::kEntries; ++e) {
                const core::PickRec& p = table.Picks[e];
                if (p.Valid != core::kFalse16)
                    held.emplace_back(p.YearsAhead, p.Round, p.OriginalTeam);
            }
            EXPECT_EQ(held, expected) << "team " << t;
        }
        EXPECT_EQ(state.League.CurrentYear, 2027);
        EXPECT_EQ(state.League.EntryDraftInProgress, core::kFalse16);
        const std::vector<std::string> texts = ui.MessageTexts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "Draft Complete"), 1);
        EXPECT_EQ(texts.back(), "Entry Draft Outputted");
        // 3 head lines, 9 round headings, 72 picks, the available names and the end.
        EXPECT_EQ(platform::ReadTextLines(core::PagePath(state, "EntryDraft.html"))->size(),
                  3u + 9u + 72u + 1u + 4u + 1u);
    }
};

TEST(WholeEntryDraft, WithoutTheLottery) {
    WholeDraft d;
    d.Run(false);
    d.Check(false);
}

TEST(WholeEntryDraft, WithTheLottery) {
    WholeDraft d;
    d.Run(true);
    d.Check(true);
}

}  // namespace
}  // namespace tvk::personnel
