// The game window driven offscreen: its load, one day, a run of days stopped by a key press, an
// exhibition game, the rest day for all and the save on closing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "platform/ui/ScriptedUi.h"
#include "season/SeasonDoubles.h"
#include "season/ui/Games.h"

namespace tvk::season {
namespace {

using platform::MsgResult;

class GamesTest : public ::testing::Test {
protected:
    GamesTest() {
        league.WriteSchedule({{0, 1}, {2, 3}, {1, 0}, {3, 2}, {0, 2}, {1, 3}});
        window = new Games(league.state, ui, random, clock, team, engine, hooks);
        window->show();
    }
    ~GamesTest() override {
        if (window) {
            window->close();
            QCoreApplication::processEvents();
        }
    }

    template <class W>
    W* Child(const char* name) const {
        W* w = window->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void Click(const char* button) {
        QTest::mouseClick(Child<QPushButton>(button), Qt::LeftButton);
    }
    std::vector<std::string> ShownGames() const {
        std::vector<std::string> out;
        for (int i = 0; i < kGameLabels; ++i) {
            auto* label = window->findChild<QLabel*>(QString("GameHeader%1").arg(i));
            if (label != nullptr && label->isVisible()) out.push_back(label->text().toStdString());
        }
        return out;
    }

    testing::SmallLeague league{4};
    testing::EventLog log;
    platform::ScriptedUi ui;
    platform::Random random{5};
    platform::FixedClock clock{{2026, 12, 13, 20, 0, 0}};
    testing::ScriptedEngine engine{log};
    testing::LoggingHooks hooks{log};
    team::TeamState team;
    QPointer<Games> window;
};

TEST_F(GamesTest, LoadShowsDateTeamsAndTheFirstDay) {
    EXPECT_EQ(window->windowTitle(), "Simulate Games");
    EXPECT_EQ(Child<QLabel>("DateLabel")->text(), "Sunday, Dec 13 2026");
    auto* list1 = Child<QListWidget>("List1");
    auto* list2 = Child<QListWidget>("List2");
    ASSERT_EQ(list1->count(), 4);
    EXPECT_EQ(list1->item(3)->text(), "T3");
    EXPECT_EQ(list1->currentRow(), 0);
    EXPECT_EQ(list2->currentRow(), 1);
    EXPECT_EQ(Child<QLineEdit>("BulkGameTextbox")->text(), "10");
    EXPECT_FALSE(Child<QLabel>("GameProgressLabel")->isVisible());
    EXPECT_EQ(ShownGames(), (std::vector<std::string>{"1 T0 at T1", "2 T2 at T3"}));
}

TEST_F(GamesTest, OneDayShowsItsResults) {
    engine.Script({{4, 1, true, 104}, {0, 2, false, 0}});
    Click("MultipleGames");
    EXPECT_EQ(ShownGames(), (std::vector<std::string>{"1 T0 4 T1 1 (4SO)", "2 T2 0 T3 2"}));
    EXPECT_EQ(league.Game(1).OvertimeCode, 104);
    EXPECT_TRUE(league.state.LeagueChanged);
}

TEST_F(GamesTest, KeyPressDuringARunOfDaysStopsItAfterTheCurrentDay) {
    ui.ExpectMessage("Are you sure you want to run 10 days of games?", MsgResult::Yes);
    ui.ExpectMessage("auto-set team lines", MsgResult::No);
    QLabel* progress = Child<QLabel>("GameProgressLabel");
    bool progressSeen = false;
    engine.duringGame = [&] {
        progressSeen =
            progressSeen || (progress->isVisible() && progress->text() == "Game Day 2 of 10");
        if (engine.calls.size() == 3)
            QCoreApplication::postEvent(
                Child<QListWidget>("List2"),
                new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
    };
    Click("BulkGameButton");
    EXPECT_TRUE(ui.AllAnswered());
    EXPECT_EQ(engine.calls.size(), 4u);
    EXPECT_TRUE(progressSeen);
    EXPECT_FALSE(progress->isVisible());
    // The labels keep the stopped day's results.
    EXPECT_EQ(ShownGames(), (std::vector<std::string>{"3 T1 2 T0 3", "4 T3 2 T2 3"}));
}

TEST_F(GamesTest, ExhibitionPlaysTheTeamsChosenInTheLists) {
    Child<QListWidget>("List1")->setCurrentRow(3);
    Child<QListWidget>("List2")->setCurrentRow(0);
    Click("cmdExhibition");
    ASSERT_EQ(engine.calls.size(), 1u);
    EXPECT_EQ(engine.calls[0].visitor, 3);
    EXPECT_EQ(engine.calls[0].home, 0);
    EXPECT_TRUE(engine.calls[0].exhibition);
    EXPECT_EQ(engine.boxScores, 1);
    EXPECT_EQ(league.Game(1).Played, 0);
}

TEST_F(GamesTest, RestAllAndExit) {
    ui.ExpectMessage("All Teams Rested For One Day");
    Click("cmdHelp");
    EXPECT_TRUE(ui.AllAnswered());

    league.state.LeagueChanged = true;
    Click("cmdExit");
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    EXPECT_FALSE(league.state.LeagueChanged);  // saved on closing
}

}  // namespace
}  // namespace tvk::season
