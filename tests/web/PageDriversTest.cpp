// The two drivers: which switches write, the order and progress of a run, the playoff tree in
// place of or before the standings, the report at the end, the pages left for the save to flush,
// and the links of a run's pages to every team's sections.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <utility>

#include "core/DiskFlush.h"
#include "platform/ui/ScriptedUi.h"
#include "web/LinkCheck.h"
#include "web/PageDesk.h"
#include "web/PageDrivers.h"

namespace tvk::web {
namespace {

namespace fs = std::filesystem;
using testing::PageDesk;

// A scripted Ui that also keeps every step of the progress window.
class ProgressUi : public platform::ScriptedUi {
public:
    std::vector<std::pair<int, std::string>> steps;
    int shownMax = -1;
    bool closed = false;
    // Each override calls the ScriptedUi version first, so that class's own handling still
    // happens. The test's record is added after it. Showing the window clears `closed`, so a
    // window opened again after a close counts as open.
    void ShowProgress(const std::string& caption, const std::string& label, int max) override {
        ScriptedUi::ShowProgress(caption, label, max);
        shownMax = max;
        closed = false;
    }
    void UpdateProgress(int value, const std::string& label) override {
        ScriptedUi::UpdateProgress(value, label);
        steps.emplace_back(value, label);
    }
    void CloseProgress() override {
        ScriptedUi::CloseProgress();
        closed = true;
    }
};

class PageDriversTest : public ::testing::Test {
protected:
    // Every output switch starts at 0, so each test turns on only the pages it names. OutputPages
    // is indexed by switch number; for example, 8 is the schedule and 15 the transactions.
    PageDriversTest() {
        desk.SetTeam(0, "Boston");
        desk.SetTeam(1, "Toronto");
        desk.state.League.OutputPages.fill(0);
    }
    void SetSwitches(std::initializer_list<int> on) {
        for (int s : on) desk.state.League.OutputPages[static_cast<std::size_t>(s)] = 1;
    }
    // Existence alone counts, so a folder placed at a page's path also reads as written. The
    // failure tests therefore check Written only for files they did not turn into folders.
    bool Written(const std::string& file) const {
        return std::filesystem::exists(desk.Transfer(file));
    }

    PageDesk desk;
    ProgressUi ui;
};

// The file is removed before each case so a page left by the previous case cannot count. Only the
// value 1 writes; 0, 2 and 255 do not. ChecksFromSwitches gives the same answer at index 8.
TEST_F(PageDriversTest, OnlyASwitchOfExactlyOneWrites) {
    struct Case {
        std::uint8_t value;
        bool written;
    };
    for (const Case& c : {Case{0, false}, Case{255, false}, Case{2, false}, Case{1, true}}) {
        std::filesystem::remove(desk.Transfer("Schedule.html"));
        desk.state.League.OutputPages[8] = c.value;
        AutoHTMLOutput(desk.context, ui, season::PagesFor::GameDay);
        EXPECT_EQ(Written("Schedule.html"), c.written) << int{c.value};
        EXPECT_EQ(ChecksFromSwitches(desk.state.League)[8], c.written) << int{c.value};
    }
    EXPECT_TRUE(ui.Boxes().empty()) << "the automatic driver shows no message";
}

// With all sixteen switches on, the window opens with a maximum of 15, because the first page does
// not advance the bar.
TEST_F(PageDriversTest, WriteOrderAndProgressValues) {
    desk.state.League.OutputPages.fill(1);
    AutoHTMLOutput(desk.context, ui, season::PagesFor::GameDay);
    // Each page's caption and the bar's value after it.
    const std::vector<std::pair<const char*, int>> order = {
        {"Creating Team Stats Page", 0},      {"Creating Standings Page", 1},
        {"Creating Rosters Page", 2},         {"Creating Leaderboard Page", 3},
        {"Creating Team Scoring Page", 4},    {"Creating Injury Report", 5},
        {"Creating Financial Page", 6},       {"Creating Prospects Page", 7},
        {"Creating Schedule Page", 8},        {"Creating Lines Page", 9},
        {"Creating Indiv. Leaders Page", 10}, {"Creating Waivers Page", 11},
        {"Creating Player Vitals Page", 12},  {"Creating Coach Ratings Page", 13},
        {"Creating Transactions Page", 14},   {"Creating GM Page", 15},
    };
    // Each page: its caption at the bar's value so far, then the value after it.
    std::vector<std::pair<int, std::string>> expected;
    // Traced for the first two pages, this gives (0, "Creating Team Stats Page"), (0, ""), (0,
    // "Creating Standings Page"), (1, ""). A caption is shown at the old value and the bar then
    // moves to the new one.
    int value = 0;
    for (const auto& [caption, after] : order) {
        expected.emplace_back(value, caption);
        expected.emplace_back(after, "");
        value = after;
    }
    // The maximum equals the last value reached, so the bar ends full.
    EXPECT_EQ(ui.shownMax, 15);
    EXPECT_EQ(ui.steps, expected);
    EXPECT_TRUE(ui.closed);
}

// Every file a run writes into TRANSFER is a page the next save flushes; the run flushes none.
TEST_F(PageDriversTest, EveryFileOfARunIsLeftForTheSaveToFlush) {
    // The TRANSFER folder is emptied first, so the listing below holds only this run's files.
    const fs::path transfer = desk.Transfer("x").parent_path();
    for (const fs::directory_entry& entry : fs::directory_iterator(transfer))
        fs::remove_all(entry.path());
    desk.state.League.OutputPages.fill(1);
    // The watch exists before the run, so it sees any flush the run makes; an empty record means
    // the run left every page to the save.
    core::FlushWatch watch;
    AutoHTMLOutput(desk.context, ui, season::PagesFor::GameDay);
    EXPECT_TRUE(watch.Flushed().empty());

    std::vector<fs::path> written;
    for (const fs::directory_entry& entry : fs::directory_iterator(transfer))
        written.push_back(entry.path());
    // Both lists are sorted and compared whole, so every file in TRANSFER must be listed and
    // nothing may be listed that is missing from it. The run writes more than sixteen files, so
    // the list covers more than one file per switch.
    std::vector<fs::path> listed = desk.state.PagesToFlush.Pages();
    std::sort(written.begin(), written.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_GT(written.size(), 16u);
    EXPECT_EQ(listed, written);
}

// Teams named with a blank inside, with markup and with a leading blank: each team's section on
// every page is an anchor of the team's whole name, and every link to a section names it.
TEST_F(PageDriversTest, EveryLinkToATeamsSectionFindsItsAnchor) {
    desk.SetTeam(0, "St. Louis");
    desk.SetTeam(1, "<b>N</b>Y&");
    desk.SetTeam(2, " Detroit");
    // The expected anchor of " Detroit" has no leading blank. The markup name stays raw here
    // because AttributeValues resolves character references before comparing.
    const std::vector<std::string> names = {"St. Louis", "<b>N</b>Y&", "Detroit"};
    desk.state.League.OutputPages.fill(1);
    AutoHTMLOutput(desk.context, ui, season::PagesFor::GameDay);

    // Each of these six pages must carry exactly the three anchor names, in team order, with no
    // extra NAME.
    for (const char* file : {"Rosters.html", "Lines.html", "Futures.html", "PlayerVitals.html",
                             "TeamScoring.html", "Finance.html"})
        EXPECT_EQ(
            testing::AttributeValues(tvk::testing::ReadFileBytes(desk.Transfer(file)), "NAME"),
            names)
            << file;
    // The standings link each team to its roster, the rosters each team to five other pages.
    std::map<std::string, int> linked;
    // BrokenLinks needs a counter to add to; this test never reads it.
    int links = 0;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(desk.Transfer("x").parent_path())) {
        // Every file of the run is checked: a link to a missing file or anchor, or an A tag with
        // another attribute, fails the test and names the page.
        for (const std::string& broken : testing::BrokenLinks(entry.path(), &links))
            ADD_FAILURE() << entry.path().filename() << ": " << broken;
        // Fragments are counted after percent-decoding. A link that left "St.%20Louis" undecoded
        // in its name would add a fourth key, and the map would not match.
        for (const std::string& href :
             testing::AttributeValues(tvk::testing::ReadFileBytes(entry.path()), "HREF"))
            if (const std::size_t hash = href.find('#'); hash != std::string::npos)
                ++linked[testing::PercentDecoded(href.substr(hash + 1))];
    }
    EXPECT_EQ(linked,
              (std::map<std::string, int>{{"St. Louis", 6}, {"<b>N</b>Y&", 6}, {"Detroit", 6}}));
}

// With only team statistics on, the page is shown at 0 and the bar stays at 0 after it.
TEST_F(PageDriversTest, OnlyTeamStatisticsLeavesTheBarAtZero) {
    SetSwitches({12});
    AutoHTMLOutput(desk.context, ui, season::PagesFor::GameDay);
    EXPECT_EQ(ui.steps,
              (std::vector<std::pair<int, std::string>>{{0, "Creating Team Stats Page"}, {0, ""}}));
}

// The manual driver ignores the switches. With no box checked it writes neither switched page, yet
// still reports completion and closes the window.
TEST_F(PageDriversTest, ManualRunWithNoBoxSet) {
    SetSwitches({8, 15});
    ui.ExpectMessage("Output complete");
    OutputSelected(desk.context, ui, PageChecks{});
    EXPECT_TRUE(ui.AllAnswered());
    EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"Output complete"});
    EXPECT_FALSE(Written("Schedule.html"));
    EXPECT_FALSE(Written("Transact.html"));
    EXPECT_TRUE(ui.closed);
}

// Checks are indexed like the switches: box 15 writes Transact.html, while switch 8 alone writes
// no schedule.
TEST_F(PageDriversTest, ManualRunWritesTheCheckedPagesNotTheSwitchedOnes) {
    SetSwitches({8});
    PageChecks checks{};
    checks[15] = true;
    ui.ExpectMessage("Output complete");
    OutputSelected(desk.context, ui, checks);
    EXPECT_TRUE(Written("Transact.html"));
    EXPECT_FALSE(Written("Schedule.html"));
}

// A folder at Schedule.html makes that page's write fail. rfind at position 0 tests that the
// message starts with the fixed text, the failed path and ": ".
TEST_F(PageDriversTest, ManualRunListsThePagesItCouldNotWrite) {
    std::filesystem::create_directories(desk.Transfer("Schedule.html"));
    PageChecks checks{};
    checks[8] = checks[15] = true;
    ui.ExpectMessage("could not be written");
    OutputSelected(desk.context, ui, checks);
    ASSERT_EQ(ui.MessageTexts().size(), 1u);
    const std::string text = ui.MessageTexts()[0];
    EXPECT_EQ(text.rfind("Output complete, but these files could not be written:\n" +
                             desk.Transfer("Schedule.html").string() + ": ",
                         0),
              0u)
        << text;
    EXPECT_TRUE(Written("Transact.html")) << "the run goes on after a failure";
}

// In the playoffs, with format 2 in round 1, checking box 1 by hand writes only the tree. The
// automatic run with switch 1 also writes Standings.html.
TEST_F(PageDriversTest, InThePlayoffsSwitchOneWritesTheTreeAndAutomaticallyTheStandings) {
    desk.state.League.InPlayoffs = core::kTrue16;
    desk.state.League.PlayoffFormat = 2;
    desk.state.Playoffs.Round = 1;
    PageChecks checks{};
    checks[1] = true;
    ui.ExpectMessage("Output complete");
    OutputSelected(desk.context, ui, checks);
    EXPECT_TRUE(Written("StandingsTree.html"));
    EXPECT_FALSE(Written("Standings.html"));

    SetSwitches({1});
    AutoHTMLOutput(desk.context, ui, season::PagesFor::GameDay);
    EXPECT_TRUE(Written("Standings.html"));

    // The order shows in the problems of a run that can write neither page.
    fs::remove(desk.Transfer("StandingsTree.html"));
    fs::remove(desk.Transfer("Standings.html"));
    // Both paths are turned into folders so both writes fail. The order of the two problems then
    // shows the tree is written before the standings.
    fs::create_directories(desk.Transfer("StandingsTree.html"));
    fs::create_directories(desk.Transfer("Standings.html"));
    // Problems from the earlier runs are cleared, so exactly two are expected.
    desk.context.problems.clear();
    AutoHTMLOutput(desk.context, ui, season::PagesFor::GameDay);
    ASSERT_EQ(desk.context.problems.size(), 2u);
    EXPECT_NE(desk.context.problems[0].find("StandingsTree.html"), std::string::npos);
    EXPECT_NE(desk.context.problems[1].find("Standings.html"), std::string::npos);
}

// Without the farm league, switch 1 writes the standings but no farm standings.
TEST_F(PageDriversTest, TheFarmStandingsFollowTheStandingsWhenTheFarmLeaguePlays) {
    SetSwitches({1});
    AutoHTMLOutput(desk.context, ui, season::PagesFor::GameDay);
    EXPECT_TRUE(Written("Standings.html"));
    EXPECT_FALSE(Written("FarmStandings.html"));

    desk.state.League.FarmLeagueOn = core::kTrue16;
    fs::remove(desk.Transfer("Standings.html"));
    fs::create_directories(desk.Transfer("Standings.html"));
    fs::create_directories(desk.Transfer("FarmStandings.html"));
    AutoHTMLOutput(desk.context, ui, season::PagesFor::GameDay);
    // Problems are not cleared here, so a count of two also requires that the first run recorded
    // none. The standings problem comes first, so the farm page follows the standings.
    ASSERT_EQ(desk.context.problems.size(), 2u);
    EXPECT_NE(desk.context.problems[0].find("MetroStandings.html"), std::string::npos);
    EXPECT_NE(desk.context.problems[1].find("FarmStandings.html"), std::string::npos);
}

TEST_F(PageDriversTest, ADecidedRoundLeavesThePendingLogForTheDaysOwnWrite) {
    SetSwitches({15});
    struct Case {
        season::PagesFor caller;
        bool autoOutput;
        bool logKept;
    };
    // The SwapTra log survives only when the caller is DecidedRound with AutoOutput on. Without
    // AutoOutput, or on a game day, the run removes it. Every case still writes the log line into
    // Transact.html.
    for (const Case& c : {Case{season::PagesFor::DecidedRound, true, true},
                          Case{season::PagesFor::DecidedRound, false, false},
                          Case{season::PagesFor::GameDay, true, false}}) {
        // The log is rewritten for each case because the earlier cases may have removed it.
        ASSERT_TRUE(platform::WriteTextLines(desk.state.SwapTra, {"News<BR><BR>"}));
        desk.state.League.AutoOutput = c.autoOutput ? core::kTrue16 : core::kFalse16;
        AutoHTMLOutput(desk.context, ui, c.caller);
        EXPECT_EQ(std::filesystem::exists(desk.state.SwapTra), c.logKept)
            << static_cast<int>(c.caller) << c.autoOutput;
        EXPECT_EQ(desk.Body("Transact.html"), std::vector<std::string>{"News<BR><BR>"});
    }
}

}  // namespace
}  // namespace tvk::web
