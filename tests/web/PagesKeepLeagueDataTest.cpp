// Writing the pages changes no league data: the league, team and farm tables in memory and every
// file of the program folder outside TRANSFER stay byte for byte, but for the pending log that
// the transactions page consumes and the waiver record that the waivers page finalises (with its
// holder's claim flag). A moved-statistics record that does not fit its player's season stays as
// it is.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/News.h"
#include "core/records/RecordFile.h"
#include "core/records/SplitStatsRec.h"
#include "core/records/WaiverRec.h"
#include "platform/ui/ScriptedUi.h"
#include "season/SeasonFixture.h"
#include "support/TempDir.h"
#include "web/PageDrivers.h"
#include "web/TransactionsPage.h"

namespace tvk::web {
namespace {

namespace fs = std::filesystem;

std::map<fs::path, std::string> FilesOutsideTransfer(const fs::path& appDir) {
    std::map<fs::path, std::string> files;
    for (auto it = fs::recursive_directory_iterator(appDir); it != fs::end(it); ++it) {
        if (it->path().filename() == "TRANSFER") {
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file())
            files[fs::relative(it->path(), appDir)] = tvk::testing::ReadFileBytes(it->path());
    }
    return files;
}

std::string TablesInMemory(const core::LeagueState& state) {
    std::string bytes;
    auto add = [&bytes](const std::vector<std::uint8_t>& b) { bytes.append(b.begin(), b.end()); };
    add(core::Encode(state.League));
    add(core::Encode(state.Playoffs));
    for (const core::TeamRec& t : state.Teams) add(core::Encode(t));
    for (const core::FarmRec& f : state.FarmTeams) add(core::Encode(f));
    return bytes;
}

class PagesKeepLeagueData : public ::testing::TestWithParam<bool> {};

TEST_P(PagesKeepLeagueData, EveryPageOfARun) {
    const bool playoffs = GetParam();
    season::testing::PlayableLeague league;
    core::LeagueState& state = *league.state;
    league.WriteSchedule({{0, 1}, {2, 3}, {4, 5}, {6, 7}, {1, 0}}, {1, 2});
    state.League.GamesPlayed = 2;
    state.League.OutputPages.fill(1);
    state.League.FarmLeagueOn = core::kTrue16;
    // Names never written by a blank-padding writer: the pages must not pad them back.
    state.FarmTeams[1].Name = std::string(15, '\0');
    state.Teams[2].Name = std::string("T2") + std::string(8, '\0');
    state.League.Conferences[0].Name = std::string("East") + std::string(8, '\0');
    if (playoffs) {
        state.League.InPlayoffs = core::kTrue16;
        state.League.PlayoffFormat = 1;
        state.Playoffs.Round = 1;
        for (int s = 0; s < 4; ++s) {
            state.Playoffs.HighSeed[1][s] = static_cast<std::uint8_t>(2 * s);
            state.Playoffs.LowSeed[1][s] = static_cast<std::uint8_t>(2 * s + 1);
        }
    }
    ASSERT_TRUE(core::AppendNews(state, "News<BR><BR>", core::NewsLogs::PendingAndSeason));
    // Waivers placed three days and one day before the clock's now (Dec 13 2026, 20:00), held by
    // teams 1 and 2, whose claims are pending.
    auto waiver = [](const char* name, int day, int holder) {
        core::WaiverRec rec;
        rec.Name = core::AsStored(name, 22);
        rec.DatePlaced = platform::ToOleDate({2026, 12, day, 20, 0, 0});
        rec.OriginalTeam = 0;
        rec.HoldingTeam = rec.ClaimingTeam = static_cast<std::uint8_t>(holder);
        return rec;
    };
    tvk::testing::WriteFileBytes(state.SwapWvr, "");
    ASSERT_TRUE(core::RecordFile(state.SwapWvr, core::WaiverRec::kLength)
                    .WriteMany<core::WaiverRec>(
                        1, std::vector{waiver("Al Final", 10, 1), waiver("Bo Open", 12, 2)}));
    state.Teams[1].ClaimPending = core::kTrue16;
    state.Teams[2].ClaimPending = core::kTrue16;
    // A moved-statistics line of more games than the player's whole season.
    core::SplitStatsRec moved;
    moved.Team = 1;
    moved.Player = league.Player(0, 0);
    moved.Player.GP = static_cast<std::uint8_t>(moved.Player.GP + 5);
    moved.Player.Goals = 3;
    tvk::testing::WriteFileBytes(state.SwapCsr, "");
    ASSERT_TRUE(core::RecordFile(state.SwapCsr, core::SplitStatsRec::kLength).Write(1, moved));

    std::map<fs::path, std::string> files = FilesOutsideTransfer(state.AppDir);
    const std::string tables = TablesInMemory(state);
    ASSERT_EQ(files.count(fs::relative(state.SwapTra, state.AppDir)), 1u);

    platform::FixedClock clock{{2026, 12, 13, 20, 0, 0}};
    PageContext context(state, clock, "Version 1.0.0");
    platform::ScriptedUi ui;
    AutoHTMLOutput(context, ui, season::PagesFor::GameDay);
    OutputHistoricTransactions(context);
    EXPECT_TRUE(context.problems.empty());

    files.erase(fs::relative(state.SwapTra, state.AppDir));  // consumed
    // The three-day-old waiver is final: its record zero bytes, its holder's claim no longer
    // pending; the open one stays.
    std::string& waivers = files[fs::relative(state.SwapWvr, state.AppDir)];
    std::fill_n(waivers.begin(), core::WaiverRec::kLength, '\0');
    EXPECT_EQ(state.Teams[1].ClaimPending, core::kFalse16);
    EXPECT_EQ(state.Teams[2].ClaimPending, core::kTrue16);
    state.Teams[1].ClaimPending = core::kTrue16;
    EXPECT_EQ(FilesOutsideTransfer(state.AppDir), files);
    EXPECT_EQ(TablesInMemory(state), tables);
}

INSTANTIATE_TEST_SUITE_P(SeasonAndPlayoffs, PagesKeepLeagueData, ::testing::Bool());

}  // namespace
}  // namespace tvk::web
