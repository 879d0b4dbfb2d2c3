// The game window in the playoffs, offscreen: after Start Playoffs it shows the first playoff day
// whether it was open or not, and a full-season run plays every round to the champion.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "season/PlayoffRounds.h"
#include "season/SeasonFixture.h"
#include "season/StartPlayoffs.h"
#include "season/ui/Games.h"

namespace tvk::season {
namespace {

using platform::MsgResult;

// The 8-team fixture league after its regular season (top 4): T3 and T2, T7 and T6 play.
class GamesPlayoffsTest : public ::testing::Test {
protected:
    GamesPlayoffsTest() {
        // Four games of the eight-team league are written, with GamesPlayed at 4 and the season
        // marked over.
        league.WriteSchedule({{0, 1}, {2, 3}, {4, 5}, {6, 7}}, {1, 2, 3, 4});
        core::LeagueRec& lg = State().League;
        lg.PlayoffFormat = 2;
        lg.GamesPlayed = 4;
        lg.SeasonOver = core::kTrue16;
        // Wins run from 2 for T0 to 9 for T7, which fixes the seeding.
        for (int t = 0; t < 8; ++t) State().Teams[t].Wins = static_cast<std::uint8_t>(t + 2);
    }
    ~GamesPlayoffsTest() override {
        if (window) {
            // Leftover OK boxes from closing mid-test are accepted instead of failing the test.
            league.ui.SetAcceptUnexpectedOkBoxes(true);
            window->close();
            QCoreApplication::processEvents();
        }
    }

    core::LeagueState& State() { return *league.state; }
    void OpenWindow() {
        // The window is held through a QPointer, which becomes null if the window is deleted when
        // it closes.
        window = new Games(State(), league.ui, clock, team, hooks, 99);
        window->show();
    }
    void StartThePlayoffs() {
        // StartPlayoffs asks "Begin Playoffs" and goes ahead only on Yes.
        league.ui.ExpectMessage("Begin Playoffs", MsgResult::Yes);
        ASSERT_TRUE(StartPlayoffs(State(), league.ui));
    }
    std::vector<std::string> ShownGames() const {
        std::vector<std::string> out;
        for (int i = 0; i < kGameLabels; ++i) {
            auto* label = window->findChild<QLabel*>(QString("GameHeader%1").arg(i));
            // Hidden header labels are left out, so only the games of the day shown are listed.
            if (label != nullptr && label->isVisible()) out.push_back(label->text().toStdString());
        }
        return out;
    }

    testing::PlayableLeague league;
    platform::FixedClock clock{{2027, 4, 10, 19, 0, 0}};
    team::TeamState team;
    platform::Random random{23};
    SeasonCycleHooks hooks{*league.state, league.ui, random};
    QPointer<Games> window;
};

TEST_F(GamesPlayoffsTest, AnOpenWindowShowsTheFirstPlayoffDay) {
    OpenWindow();
    EXPECT_EQ(ShownGames(), (std::vector<std::string>{"Season is Over"}));
    StartThePlayoffs();
    // A window already open needs Reload to show the playoff day.
    window->Reload();
    // A playoff day holds one conference: game 1 of T3 v T2.
    EXPECT_EQ(ShownGames(), (std::vector<std::string>{"1 T2 at T3"}));
}

TEST_F(GamesPlayoffsTest, AWindowOpenedAfterTheStartShowsTheFirstPlayoffDay) {
    StartThePlayoffs();
    OpenWindow();
    EXPECT_EQ(ShownGames(), (std::vector<std::string>{"1 T2 at T3"}));
}

TEST_F(GamesPlayoffsTest, AFullSeasonRunPlaysEveryRoundToTheChampion) {
    StartThePlayoffs();
    OpenWindow();
    // The questions are expected in this order; the run stops at the re-rate question and the save
    // box, which gets an empty file name.
    league.ui.ExpectMessage("Are you sure you want to run a Full Season?", MsgResult::Yes);
    league.ui.ExpectMessage("auto-set team lines", MsgResult::No);
    league.ui.ExpectMessage(" win the playoffs");
    league.ui.ExpectMessage("Would you like to perform a player re-rate?", MsgResult::No);
    league.ui.ExpectMessage("The option to rerate your players");
    league.ui.ExpectSaveFile("");
    QTest::mouseClick(window->findChild<QPushButton*>("Command5"), Qt::LeftButton);
    EXPECT_TRUE(league.ui.AllAnswered());

    EXPECT_EQ(ShownGames(), (std::vector<std::string>{"Season is Over"}));
    for (const std::string& text : league.ui.MessageTexts())
        EXPECT_EQ(text.find("No game could be played"), std::string::npos) << text;
    EXPECT_EQ(State().League.SeasonComplete, core::kTrue16);
    // Round 3 is the last round checked here, and its first pair holds the champion.
    EXPECT_EQ(State().Playoffs.Round, 3);
    int left = 0, champion = -1;
    // The champion is the one team not eliminated.
    for (int t = 0; t < 8; ++t)
        if (State().Teams[t].Eliminated == 0) {
            ++left;
            champion = t;
        }
    ASSERT_EQ(left, 1);
    const std::vector<std::string> texts = league.ui.MessageTexts();
    EXPECT_NE(
        std::find(texts.begin(), texts.end(), "T" + std::to_string(champion) + " win the playoffs"),
        texts.end());
    EXPECT_TRUE(champion == State().Playoffs.HighSeed[3][0] ||
                champion == State().Playoffs.LowSeed[3][0]);
}

}  // namespace
}  // namespace tvk::season
