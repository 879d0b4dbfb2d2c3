// The shipped demo league as a new user meets it: copied into a fresh program folder at the first
// start and loaded with the roster check passed and every team's game roster and lines set, no
// Auto All run; its regular season played through; then an entry draft begun from the shipped
// draft class, which lies where the file dialog opens, left part-way and continued to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ShippedData.h"
#include "core/LeagueCodes.h"
#include "core/MainCommands.h"
#include "core/NameText.h"
#include "core/ProgramFolder.h"
#include "core/ReportViewer.h"
#include "core/StartUp.h"
#include "core/TeamTransfer.h"
#include "core/records/DraftListRec.h"
#include "personnel/DraftBoard.h"
#include "personnel/DraftListFile.h"
#include "personnel/EntryDraftStart.h"
#include "season/GameDayRunner.h"
#include "season/SeasonFixture.h"
#include "season/ValidateLeague.h"
#include "support/TempDir.h"

namespace tvk::personnel {
namespace {

namespace fs = std::filesystem;
using platform::MsgResult;

struct Reports : core::ReportViewer {
    void ShowReport(const std::string& caption, const std::string&, const std::string&) override {
        shown.push_back(caption);
    }
    std::vector<std::string> shown;
};

// The load's roster check, as the program runs it.
struct ValidatingServices : core::LoadServices {
    ValidatingServices(const platform::Clock& clock, core::ReportViewer& reports)
        : clock(clock), reports(reports) {}
    void ValidateLeague(core::LeagueState& state, platform::Ui& ui) override {
        season::ValidateLeague(state, ui, clock, reports);
    }
    const platform::Clock& clock;
    core::ReportViewer& reports;
};

TEST(DemoLeague, ReadyToPlayAtTheFirstStartAndDraftsFromTheShippedDraftClass) {
    tvk::testing::TempDir dir;
    const fs::path home = dir.Path() / "home";
    std::string error;
    ASSERT_TRUE(core::PrepareProgramFolder(home, TVK_DATA_DIR, core::IsFirstStart(home), error))
        << error;

    core::LeagueState state;
    state.AppDir = home;
    platform::ScriptedUi ui;
    platform::FixedClock clock({2026, 10, 1, 19, 0, 0});
    Reports reports;
    ValidatingServices services(clock, reports);
    ASSERT_EQ(core::StartUp(state, ui, services, {}), core::StartUpResult::Loaded);
    EXPECT_EQ(state.LeagueName, "demo");
    EXPECT_TRUE(ui.Boxes().empty());
    EXPECT_TRUE(reports.shown.empty());  // no "Invalid Rosters Detected"
    EXPECT_TRUE(state.Menus.Enabled("PlayGames"));

    // Every team's twenty dressed and its lines set, as Set Lines shows them.
    const int teams = state.League.NumTeams;
    ASSERT_EQ(teams, 16);
    for (std::uint8_t t = 0; t < teams; ++t) {
        SCOPED_TRACE(core::Condense(state.Teams[t].Name));
        core::loadteam(state, t, 0);
        EXPECT_EQ(state.Teams[t].LinesValid, core::kTrue16);
        int dressed = 0;
        for (std::size_t i = 0; i < core::kTeamPlaces; ++i)
            dressed += core::HoldsPlayer(state.RosterBuffer[0][i]) &&
                       core::RosterLevel(state.RosterBuffer[0][i].Status) == core::kDressed;
        EXPECT_EQ(dressed, 20);
        std::set<int> firstLine;
        for (std::uint8_t place : state.Teams[t].Lines[0]) {
            ASSERT_LT(place, core::kTeamPlaces);
            EXPECT_EQ(core::RosterLevel(state.RosterBuffer[0][place].Status), core::kDressed);
            firstLine.insert(place);
        }
        EXPECT_EQ(firstLine.size(), 5u);
    }

    // The regular season, day by day to its end.
    team::TeamState buffers;
    sim::GameSession session(23);
    sim::GameServices game{state, ui, clock, buffers, session, &state.Menus};
    season::SeasonHooks hooks;
    season::testing::RecordingView view;
    season::GameDayRunner runner(game, hooks, view);
    for (int day = 0; day < 200 && !session.SeasonEnded; ++day)
        ASSERT_FALSE(runner.RunGameDay().Failed);
    ASSERT_TRUE(session.SeasonEnded);
    EXPECT_EQ(state.League.GamesPlayed, state.League.TotalGames);
    EXPECT_TRUE(ui.Boxes().empty());

    // The entry draft: the dialog opens in the program folder, where the draft class lies.
    const fs::path draftClass = home / datagen::kDraftClassFile;
    ASSERT_TRUE(fs::exists(draftClass));
    ui.ExpectMessage("Start Entry Draft?", MsgResult::Yes);
    ui.ExpectOpenFile(draftClass.string());
    ui.ExpectMessage("Lottery setting is enabled for the bottom");
    platform::Random random(3);
    ASSERT_TRUE(BeginEntryDraft(state, ui, random));
    ASSERT_TRUE(ui.AllAnswered());
    EXPECT_EQ(ui.Dialogs().back().initialDir, home.string());

    // The draft is left after a first run of random picks; the main window, active again, offers
    // to continue it.
    ui.SetAcceptUnexpectedOkBoxes(true);
    {
        DraftBoard leftPartWay(state, ui, random);
        leftPartWay.Load();
        leftPartWay.SetNumRandoms("25");
        leftPartWay.AddRandom();
        ASSERT_FALSE(leftPartWay.Closed());
        leftPartWay.Close();
    }
    core::OnMainActivated(state);
    ASSERT_TRUE(state.Menus.Enabled("ConEntryDraft"));

    // Continued to its end, which takes the offer away.
    ui.ExpectMessage("Continue Entry Draft?", MsgResult::Yes);
    ASSERT_TRUE(core::ContinueEntryDraft(state, ui));
    ASSERT_FALSE(ContinueEndsDraft(state, ui));
    DraftBoard board(state, ui, random);
    board.Load();
    board.SetNumRandoms("25");
    for (int click = 0; click < 10 && !board.Closed(); ++click) board.AddRandom();
    ASSERT_TRUE(board.Closed());
    EXPECT_TRUE(ui.AllAnswered());
    EXPECT_EQ(state.League.EntryDraftInProgress, core::kFalse16);
    EXPECT_FALSE(state.Menus.Enabled("ConEntryDraft"));

    // Every name of the class is on the list; nine rounds of picks went onto prospect lists.
    const std::vector<std::string> names = *core::ReadDraftNames(draftClass);
    const std::vector<core::DraftListRec> list = ReadDraftList(state.SwapDft);
    ASSERT_EQ(list.size(), names.size());
    int drafted = 0;
    for (std::size_t n = 0; n < list.size(); ++n) {
        const core::DraftListRec& rec = list[n];
        EXPECT_EQ(core::Condense(rec.Name), names[n]);
        if (rec.Drafted == core::kFalse16) continue;
        ++drafted;
        std::uint8_t team = 0;
        while (team < teams && state.Teams[team].Name != rec.DraftedBy) ++team;
        ASSERT_LT(team, teams) << rec.Name;
        core::loadteam(state, team, 0);
        const auto& prospects = state.Prospects[0].Name;
        EXPECT_NE(std::find(prospects.begin(), prospects.end(), rec.Name), prospects.end())
            << rec.Name;
    }
    EXPECT_EQ(drafted, 9 * teams);
}

}  // namespace
}  // namespace tvk::personnel
