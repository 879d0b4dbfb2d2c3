// Writing the pages changes no league data: the league, team and farm tables in memory and every
// file of the program folder outside TRANSFER stay byte for byte, but for the pending log that
// the transactions page consumes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/News.h"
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
    EXPECT_EQ(FilesOutsideTransfer(state.AppDir), files);
    EXPECT_EQ(TablesInMemory(state), tables);
}

INSTANTIATE_TEST_SUITE_P(SeasonAndPlayoffs, PagesKeepLeagueData, ::testing::Bool());

}  // namespace
}  // namespace tvk::web
