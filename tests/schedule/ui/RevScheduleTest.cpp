// The schedule review window driven offscreen: the team lists and paging through the games.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "core/LeagueState.h"
#include "core/WorkingCopies.h"
#include "schedule/ScheduleFile.h"
#include "schedule/ui/RevSchedule.h"
#include "support/TempDir.h"

namespace tvk::schedule {
namespace {

struct Review {
    tvk::testing::TempDir dir;
    core::LeagueState state;
    std::unique_ptr<RevSchedule> window;

    Review() {
        state.AppDir = dir.Path();
        core::SetWorkingCopyPaths(state);
        state.League.NumTeams = 3;
        state.Teams[0].Name = "Ravens    ";
        state.Teams[1].Name = "Otters    ";
        state.Teams[2].Name = "Lynx      ";
        // Seven games of teams 0 and 1, the first one played, each followed by a game of team 2.
        std::vector<core::ScheduleGameRec> games;
        for (int i = 0; i < 7; ++i) {
            games.push_back(NewGameRecord(0, i % 2, 1 - i % 2));
            games.push_back(NewGameRecord(0, 2, i % 2));
        }
        games[0].Played = core::kTrue16;
        games[0].HomeScore = 2;
        games[0].AwayScore = 3;
        WriteScheduleFile(dir / "swp.scx", games);
        window = std::make_unique<RevSchedule>(state);
        window->show();
    }
    QListWidget* List(int i) const {
        return window->findChild<QListWidget*>(QStringLiteral("lstTeam%1").arg(i));
    }
    QPushButton* Button(const char* name) const { return window->findChild<QPushButton*>(name); }
    // The texts of the game labels shown, top down.
    QStringList Shown() const {
        QStringList texts;
        for (int k = 0; k < 6; ++k) {
            auto* label = window->findChild<QLabel*>(QStringLiteral("GameLabel%1").arg(k));
            texts << (label->isVisible() ? label->text() : QString());
        }
        return texts;
    }
    void Click(const char* button) { QTest::mouseClick(Button(button), Qt::LeftButton); }
};

TEST(RevScheduleWindow, ListsEveryTeamWithTheFirstTwoPicked) {
    Review r;
    EXPECT_EQ(r.window->windowTitle(), "Review Schedule");
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(r.List(i)->count(), 3);
        EXPECT_EQ(r.List(i)->item(2)->text(), "Lynx      ");
        EXPECT_EQ(r.List(i)->currentRow(), i);
    }
    EXPECT_EQ(r.Shown(), QStringList(6, QString()));
    EXPECT_FALSE(r.Button("cmdMore")->isVisible());
    EXPECT_EQ(r.Button("cmdSchedule")->text(), "Review Schedule");
}

TEST(RevScheduleWindow, PagesThroughTheGamesOfTwoTeams) {
    Review r;
    r.Click("cmdSchedule");
    QStringList first = r.Shown();
    EXPECT_EQ(first[0], "0001 OTTERS 3 at RAVENS 2");
    EXPECT_EQ(first[1], "0003 RAVENS at OTTERS");
    EXPECT_EQ(first[5], "0011 RAVENS at OTTERS");
    EXPECT_TRUE(r.Button("cmdMore")->isVisible());
    r.Click("cmdMore");
    EXPECT_EQ(r.Shown(), QStringList({"0013 OTTERS at RAVENS", "", "", "", "", ""}));
    EXPECT_FALSE(r.Button("cmdMore")->isVisible());
    r.Click("cmdSchedule");
    EXPECT_EQ(r.Shown(), first);

    // Picking a team starts again at the first game; swapped lists show the same games.
    r.List(0)->setCurrentRow(1);
    r.List(1)->setCurrentRow(0);
    EXPECT_FALSE(r.Button("cmdMore")->isVisible());
    r.Click("cmdSchedule");
    EXPECT_EQ(r.Shown(), first);
    r.List(1)->setCurrentRow(1);  // the same team twice: no game
    r.Click("cmdSchedule");
    EXPECT_EQ(r.Shown(), QStringList(6, QString()));
    EXPECT_FALSE(r.Button("cmdMore")->isVisible());
}

// A result longer than the six lines scrolls, by its bar or by the wheel over the lines; the
// next page follows the lines in view. Six games or fewer need no bar.
TEST(RevScheduleWindow, ALongResultScrolls) {
    Review r;
    auto* bar = r.window->findChild<QScrollBar*>("vsGames");
    ASSERT_NE(bar, nullptr);
    r.Click("cmdSchedule");
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->value(), 0);

    bar->setValue(1);
    const QStringList scrolled = {"0003 RAVENS at OTTERS", "0005 OTTERS at RAVENS",
                                  "0007 RAVENS at OTTERS", "0009 OTTERS at RAVENS",
                                  "0011 RAVENS at OTTERS", "0013 OTTERS at RAVENS"};
    EXPECT_EQ(r.Shown(), scrolled);
    EXPECT_FALSE(r.Button("cmdMore")->isVisible());

    bar->setValue(0);
    auto* lines = r.window->findChild<QWidget*>("GamePanel");
    const QPoint at = lines->rect().center();
    QWheelEvent down(at, lines->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(lines, &down);
    EXPECT_GT(bar->value(), 0);
    EXPECT_EQ(r.Shown()[0].left(4),
              QStringLiteral("%1").arg(2 * bar->value() + 1, 4, 10, QLatin1Char('0')));

    // The same team twice: no game, no bar.
    r.List(1)->setCurrentRow(0);
    r.Click("cmdSchedule");
    EXPECT_FALSE(bar->isVisible());
}

TEST(RevScheduleWindow, ExitCloses) {
    Review r;
    r.Click("cmdExit");
    EXPECT_FALSE(r.window->isVisible());
}

}  // namespace
}  // namespace tvk::schedule
