// The game window driven offscreen with the game engine: its load, one day, a run of days
// stopped by a key press, exhibition games, the rest day for all and the save on closing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

#include "core/NameText.h"
#include "platform/ui/QtUi.h"
#include "season/GameTexts.h"
#include "season/SeasonFixture.h"
#include "season/ui/Games.h"

namespace tvk::season {
namespace {

using platform::MsgResult;

class GamesTest : public ::testing::Test {
protected:
    GamesTest() {
        league.WriteSchedule({{0, 1}, {2, 3}, {1, 0}, {3, 2}, {0, 2}, {1, 3}});
        window = new Games(State(), league.ui, clock, team, hooks, 99);
        window->show();
    }
    ~GamesTest() override {
        if (window) {
            league.ui.SetAcceptUnexpectedOkBoxes(true);
            window->close();
            QCoreApplication::processEvents();
        }
    }

    core::LeagueState& State() { return *league.state; }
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
    std::string Result(int n) const {
        const core::ScheduleGameRec r = league.Game(n);
        return PlayedGameLabel(n, "T" + std::to_string(r.AwayTeam), r.AwayScore,
                               "T" + std::to_string(r.HomeTeam), r.HomeScore, r.OvertimeCode != 0,
                               r.OvertimeCode);
    }

    testing::PlayableLeague league;
    platform::FixedClock clock{{2026, 12, 13, 20, 0, 0}};
    team::TeamState team;
    testing::EventLog log;
    testing::LoggingHooks hooks{log};
    QPointer<Games> window;
};

TEST_F(GamesTest, LoadShowsDateTeamsAndTheFirstDay) {
    EXPECT_EQ(window->windowTitle(), "Simulate Games");
    EXPECT_EQ(Child<QLabel>("DateLabel")->text(), "Sunday, Dec 13 2026");
    auto* list1 = Child<QListWidget>("List1");
    auto* list2 = Child<QListWidget>("List2");
    ASSERT_EQ(list1->count(), 8);
    EXPECT_EQ(list2->item(3)->text(), "T3");
    EXPECT_EQ(list1->currentRow(), 0);
    EXPECT_EQ(list2->currentRow(), 1);
    EXPECT_EQ(Child<QLineEdit>("BulkGameTextbox")->text(), "10");
    EXPECT_FALSE(Child<QLabel>("GameProgressLabel")->isVisible());
    EXPECT_EQ(ShownGames(), (std::vector<std::string>{"1 T0 at T1", "2 T2 at T3"}));
}

TEST_F(GamesTest, OneDayShowsItsResults) {
    Click("MultipleGames");
    EXPECT_EQ(ShownGames(), (std::vector<std::string>{Result(1), Result(2)}));
    EXPECT_EQ(league.Game(3).Played, 0);
    EXPECT_TRUE(State().LeagueChanged);
}

TEST_F(GamesTest, KeyPressDuringARunOfDaysStopsItAfterTheCurrentDay) {
    league.ui.ExpectMessage("Are you sure you want to run 10 days of games?", MsgResult::Yes);
    league.ui.ExpectMessage("auto-set team lines", MsgResult::No);
    // Pressed while the first day is played: the window takes it in after that day.
    QCoreApplication::postEvent(
        Child<QListWidget>("List2"),
        new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
    Click("BulkGameButton");
    EXPECT_TRUE(league.ui.AllAnswered());
    EXPECT_EQ(league.Game(2).Played, core::kTrue16);
    EXPECT_EQ(league.Game(3).Played, 0);
    EXPECT_FALSE(Child<QLabel>("GameProgressLabel")->isVisible());
    // The labels keep the stopped day's results.
    EXPECT_EQ(ShownGames(), (std::vector<std::string>{Result(1), Result(2)}));
}

TEST_F(GamesTest, OtherWindowsTakeNoClicksDuringARun) {
    QPushButton other("Elsewhere");
    other.show();
    int clicks = 0;
    QObject::connect(&other, &QPushButton::clicked, [&] { ++clicks; });
    league.ui.ExpectMessage("Are you sure you want to run 2 days of games?", MsgResult::Yes);
    league.ui.ExpectMessage("auto-set team lines", MsgResult::No);
    const QPoint centre = other.rect().center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            &other, new QMouseEvent(type, centre, other.mapToGlobal(centre), Qt::LeftButton,
                                    Qt::LeftButton, Qt::NoModifier));
    Child<QLineEdit>("BulkGameTextbox")->setText("2");
    Click("BulkGameButton");
    EXPECT_TRUE(league.ui.AllAnswered());
    EXPECT_EQ(league.Game(4).Played, core::kTrue16);
    EXPECT_EQ(clicks, 0);
    QTest::mouseClick(&other, Qt::LeftButton);  // after the run, as usual
    EXPECT_EQ(clicks, 1);
}

TEST_F(GamesTest, ExhibitionGamesOfTheTeamsChosenInTheLists) {
    const core::TeamRec before = State().Teams[3];
    Child<QListWidget>("List1")->setCurrentRow(3);
    Child<QListWidget>("List2")->setCurrentRow(0);
    league.ui.ExpectMessage("(Metroex1.html)");
    Click("cmdExhibition");
    league.ui.ExpectMessage("(Metroex2.html)");
    Click("cmdExhibition");
    EXPECT_TRUE(league.ui.AllAnswered());
    EXPECT_EQ(league.ui.Boxes().back().text.rfind("T3 ", 0), 0u);  // the visitor first
    EXPECT_EQ(State().Teams[3].Wins + State().Teams[3].Losses + State().Teams[3].Ties,
              before.Wins + before.Losses + before.Ties);
    EXPECT_EQ(State().Teams[3].GoalsFor, before.GoalsFor);
    EXPECT_EQ(league.Game(1).Played, 0);
}

// Another league in memory (a load or File|New from the main window): the window shows it as a
// fresh window would; the same league with other teams (the alignment): the lists name them.
TEST_F(GamesTest, FollowsTheLeagueInMemory) {
    auto* list1 = Child<QListWidget>("List1");
    auto* list2 = Child<QListWidget>("List2");
    list1->setCurrentRow(5);
    window->FollowLeague();  // nothing changed: the choice stays
    EXPECT_EQ(list1->currentRow(), 5);

    State().Teams[2].Name = core::AsStored("Renamed", 10);
    window->FollowLeague();
    EXPECT_EQ(list2->item(2)->text(), "Renamed   ");

    Click("MultipleGames");  // the labels show the day's results
    ++State().LeagueGeneration;
    clock.Set({2026, 12, 14, 20, 0, 0});
    list1->setCurrentRow(2);
    window->FollowLeague();
    EXPECT_EQ(list1->count(), 8);
    EXPECT_EQ(list1->currentRow(), 0);
    EXPECT_EQ(list2->currentRow(), 1);
    EXPECT_EQ(Child<QLabel>("DateLabel")->text(), "Monday, Dec 14 2026");
    EXPECT_EQ(ShownGames(), (std::vector<std::string>{"3 T1 at T0", "4 T3 at Renamed"}));
}

// The main window can finish a command while a run is under way (another league in memory,
// here): the window leaves the run and what it shows alone, and follows the league when it is
// told again after the run.
TEST_F(GamesTest, FollowsNoLeagueDuringARun) {
    auto* list1 = Child<QListWidget>("List1");
    list1->setCurrentRow(5);
    std::vector<bool> runGoesOn;  // after each day
    hooks.onEvent = [&](const std::string& event) {
        if (event != "waivers") return;
        ++State().LeagueGeneration;
        clock.Set({2026, 12, 14, 20, 0, 0});
        window->FollowLeague();
        runGoesOn.push_back(window->Commands().Session().MultiDayRun);
    };
    league.ui.ExpectMessage("Are you sure you want to run 2 days of games?", MsgResult::Yes);
    league.ui.ExpectMessage("auto-set team lines", MsgResult::No);
    Child<QLineEdit>("BulkGameTextbox")->setText("2");
    Click("BulkGameButton");
    EXPECT_TRUE(league.ui.AllAnswered());
    EXPECT_EQ(runGoesOn, (std::vector<bool>{true, true}));
    EXPECT_EQ(league.Game(4).Played, core::kTrue16);
    EXPECT_EQ(list1->currentRow(), 5);
    EXPECT_EQ(Child<QLabel>("DateLabel")->text(), "Sunday, Dec 13 2026");
    EXPECT_EQ(ShownGames(), (std::vector<std::string>{"5 T0 at T2", "6 T1 at T3"}));

    hooks.onEvent = nullptr;
    window->FollowLeague();
    EXPECT_EQ(list1->currentRow(), 0);
    EXPECT_EQ(Child<QLabel>("DateLabel")->text(), "Monday, Dec 14 2026");
}

TEST_F(GamesTest, RestAllAndExit) {
    league.ui.ExpectMessage("All Teams Rested For One Day");
    Click("cmdHelp");
    EXPECT_TRUE(league.ui.AllAnswered());

    State().LeagueChanged = true;
    Click("cmdExit");
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isNull() || !window->isVisible());
    EXPECT_FALSE(State().LeagueChanged);  // saved on closing
}

// The game window, active, beside a main window, with the program's own boxes.
class GamesWithBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        league.WriteSchedule({{0, 1}, {2, 3}});
        mainWindow.show();
        window = new Games(*league.state, ui, clock, team, hooks, 99);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void TearDown() override {
        if (window) window->close();
        QCoreApplication::processEvents();
    }

    testing::PlayableLeague league;
    QWidget mainWindow;
    platform::QtUi ui{&mainWindow};
    platform::FixedClock clock{{2026, 12, 13, 20, 0, 0}};
    team::TeamState team;
    testing::EventLog log;
    testing::LoggingHooks hooks{log};
    QPointer<Games> window;
};

// A box the game window asks for belongs to the game window, not to the main window, so the game
// window stays in front once it is answered.
TEST_F(GamesWithBoxes, ItsBoxesBelongToIt) {
    window->findChild<QLineEdit*>("BulkGameTextbox")->setText("abc");
    QWidget* parent = nullptr;
    QString text;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        parent = box->parentWidget();
        text = box->text();
        box->accept();
    });
    QTest::mouseClick(window->findChild<QPushButton*>("BulkGameButton"), Qt::LeftButton);

    EXPECT_EQ(parent, window.data());
    EXPECT_EQ(text, "The number of game days must be a whole number from 1 to 32767.");
    EXPECT_EQ(league.Game(1).Played, 0);
}

// The questions of a run belong to the game window even where the window system has handed the
// activation to the main window after the box before (the "Auto-Set Lines" question follows the
// "Full Season" one), so that answering them leaves the game window in front.
TEST_F(GamesWithBoxes, TheQuestionsOfARunBelongToItWhateverIsActive) {
    std::vector<std::pair<QString, QWidget*>> asked;  // title and parent of each box
    std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            QTimer::singleShot(0, answer);
            return;
        }
        asked.emplace_back(box->windowTitle(), box->parentWidget());
        const bool first = asked.size() == 1;
        box->button(first ? QMessageBox::Yes : QMessageBox::No)->click();
        if (first) {
            // The window system activates the main window once the box has gone.
            mainWindow.activateWindow();
            QTimer::singleShot(0, answer);
        }
    };
    QTimer::singleShot(0, answer);
    QTest::mouseClick(window->findChild<QPushButton*>("Command5"), Qt::LeftButton);

    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], std::make_pair(QString("Full Season"), static_cast<QWidget*>(window)));
    EXPECT_EQ(asked[1], std::make_pair(QString("Auto-Set Lines"), static_cast<QWidget*>(window)));
    EXPECT_EQ(league.Game(2).Played, core::kTrue16);
}

// A run keeps the game window in front: when another window of the program comes in front
// during a day (as the main window did behind a progress window of its own), the game window
// is back in front for the next day and at the end of the run.
TEST(GamesWindow, StaysInFrontForTheWholeRun) {
    testing::PlayableLeague league;
    league.WriteSchedule({{0, 1}, {2, 3}, {1, 0}, {3, 2}, {0, 2}, {1, 3}});
    QWidget mainWindow;
    mainWindow.show();
    platform::FixedClock clock{{2026, 12, 13, 20, 0, 0}};
    team::TeamState team;
    testing::EventLog log;
    testing::LoggingHooks hooks{log};
    QPointer<Games> window = new Games(*league.state, league.ui, clock, team, hooks, 99);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    std::vector<bool> inFront;  // after each day's games
    hooks.onEvent = [&](const std::string& event) {
        if (event != "waivers") return;
        inFront.push_back(QApplication::activeWindow() == window.data());
        mainWindow.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&mainWindow));
    };
    league.ui.ExpectMessage("Are you sure you want to run a Full Season?", MsgResult::Yes);
    league.ui.ExpectMessage("auto-set team lines", MsgResult::No);
    QTest::mouseClick(window->findChild<QPushButton*>("Command5"), Qt::LeftButton);

    EXPECT_TRUE(league.ui.AllAnswered());
    EXPECT_EQ(inFront, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(league.Game(6).Played, core::kTrue16);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    window->close();
    QCoreApplication::processEvents();
}

}  // namespace
}  // namespace tvk::season
