// The schedule maker window driven offscreen: settings, limits, tooltips, messages and a run.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include "core/WorkingCopies.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/ui/ScriptedUi.h"
#include "schedule/AlignedLeague.h"
#include "schedule/ui/Schedule.h"
#include "support/TempDir.h"

namespace tvk::schedule {
namespace {

using Sizes = std::vector<std::vector<int>>;

// Test fixture for one schedule window. Members are built in the order they are declared, so `dir`
// exists before `log` takes its path and `ui` exists before `services` takes it.
struct Window {
    tvk::testing::TempDir dir;
    std::unique_ptr<core::LeagueState> state;
    platform::ScriptedUi ui;
    platform::Random master{3};
    platform::FixedClock clock{platform::DateTime{2026, 3, 2, 10, 0, 0}};
    AllotLog log{dir.Path()};
    LeagueRunServices services{ui};
    // A QPointer goes null once the Schedule it points to is deleted, so the destructor and
    // `CompleteRunClosesTheWindow` can both tell whether the window has already gone.
    QPointer<Schedule> window;

    // `AppDir` is pointed at the temporary folder before `SetWorkingCopyPaths` runs on the state.
    explicit Window(const Sizes& sizes) : state(testing::AlignedLeague(sizes)) {
        state->AppDir = dir.Path();
        core::SetWorkingCopyPaths(*state);
    }
    Schedule* Open() {
        // The context is built from this fixture's own state, UI, random source, clock, log and
        // services, so the fixture must outlive the window.
        window = new Schedule(MakerContext{*state, ui, master, clock, log, services});
        window->show();
        return window;
    }
    // The destructor body runs before any member is destroyed, so the window is deleted while the
    // objects it was given still exist. If a deferred delete has already removed it, `data()` is
    // null and `delete` does nothing.
    ~Window() { delete window.data(); }

    // Looks up a child line edit by object name. A wrong name gives a null pointer, so the names
    // must match the window's widgets exactly.
    QString Text(const char* box) const { return window->findChild<QLineEdit*>(box)->text(); }
    QScrollBar* Bar(const char* name) const { return window->findChild<QScrollBar*>(name); }
    // The number range a bar offers, low to high.
    std::pair<int, int> Range(const char* bar) const {
        // The bars hold each number negated, as the value check in the first test shows. The
        // lowest number is therefore minus the maximum and the highest is minus the minimum. For
        // example, a bar running from -16 to -2 offers 2 to 16.
        return {-Bar(bar)->maximum(), -Bar(bar)->minimum()};
    }
};

// Clicks the bar's upper or lower arrow as the user would.
void ClickArrow(QScrollBar* bar, bool up) {
    // The style option copies the bar's own range, position, steps and appearance, so the style
    // computes the arrow rectangle at the geometry the bar actually uses.
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.orientation = Qt::Vertical;
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = bar->invertedAppearance();
    opt.subControls = QStyle::SC_All;
    // `up` picks the sub-line arrow, which lowers the bar's value. Because the values are negated,
    // that raises the shown number, as two clicks taking games per team from 42 to 46 with step 2
    // show.
    QRect arrow = bar->style()->subControlRect(
        QStyle::CC_ScrollBar, &opt, up ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine,
        bar);
    // A single click at the arrow's centre moves the bar by one single step.
    QTest::mouseClick(bar, Qt::LeftButton, {}, arrow.center());
}

// Sixteen teams in two conferences of two divisions of four, so the last team index is 15.
TEST(ScheduleWindow, SettingsAtOpenForSixteenTeams) {
    Window w({{4, 4}, {4, 4}});
    Schedule* s = w.Open();
    EXPECT_EQ(s->windowTitle(), "Create Schedule");
    EXPECT_EQ(s->LastTeamIndex(), 15);
    struct Case {
        const char* box;
        const char* bar;
        QString value;
        std::pair<int, int> range;
        int step;
    };
    // Each row gives a text box, its bar, the shown value, the number range and the single step.
    // Every bar holds its box's value negated and has a page step of 1.
    const Case cases[] = {
        {"vsDiv", "VScroll10", "6", {2, 16}, 2},
        {"vsConf", "VScroll11", "2", {0, 10}, 2},
        {"vsLg", "VScroll12", "2", {0, 10}, 2},
        {"GPTeam", "VScroll22", "42", {42, 110}, 2},
        {"GPDay", "VScroll20", "3", {0, 7}, 1},
        {"Variance", "VScroll21", "4", {0, 7}, 1},
        {"txtVarTotalGP", "VScroll23", "5", {2, 10}, 1},
        {"txtVarHomeGP", "VScroll24", "4", {2, 10}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(w.Text(c.box), c.value) << c.box;
        EXPECT_TRUE(s->findChild<QLineEdit*>(c.box)->isReadOnly()) << c.box;
        EXPECT_EQ(w.Range(c.bar), c.range) << c.bar;
        EXPECT_EQ(w.Bar(c.bar)->value(), -c.value.toInt()) << c.bar;
        EXPECT_EQ(w.Bar(c.bar)->singleStep(), c.step) << c.bar;
        EXPECT_EQ(w.Bar(c.bar)->pageStep(), 1) << c.bar;
    }
    EXPECT_FALSE(s->findChild<QCheckBox*>("chkExhibition")->isChecked());
    // Opening a balanced league shows no message box.
    EXPECT_TRUE(w.ui.Boxes().empty());
}

// In every case below, the top of both game-day ranges is the team count halved (rounded down)
// less one. That gives 20 -> 9, 30 -> 14, 8 -> 3 and 9 -> 3.
TEST(ScheduleWindow, GameDaySettingsFollowTheLeagueSize) {
    struct Case {
        Sizes sizes;
        QString target;
        std::pair<int, int> targetRange;
        QString variance;
        std::pair<int, int> varianceRange;
    };
    const Case cases[] = {
        {{{5, 5}, {5, 5}}, "4", {1, 9}, "5", {0, 9}},
        {{{5, 5, 5}, {5, 5, 5}}, "6", {2, 14}, "7", {0, 14}},
        {{{2, 2}, {2, 2}}, "1", {0, 3}, "2", {0, 3}},  // the target never goes below 0
        {{{3, 2}, {2, 2}}, "1", {0, 3}, "2", {0, 3}},
    };
    for (const Case& c : cases) {
        Window w(c.sizes);
        w.Open();
        EXPECT_EQ(w.Text("GPDay"), c.target);
        EXPECT_EQ(w.Range("VScroll20"), c.targetRange);
        EXPECT_EQ(w.Text("Variance"), c.variance);
        EXPECT_EQ(w.Range("VScroll21"), c.varianceRange);
    }
}

TEST(ScheduleWindow, ArrowsStepTheNumbersAndMatchUpsResetTheGamesPerTeam) {
    Window w({{4, 4}, {4, 4}});
    w.Open();
    // Two up clicks with step 2 take games per team from 42 to 46.
    ClickArrow(w.Bar("VScroll22"), true);
    ClickArrow(w.Bar("VScroll22"), true);
    EXPECT_EQ(w.Text("GPTeam"), "46");
    // The down arrow with step 2 takes inter-conference games from 2 to 0.
    ClickArrow(w.Bar("VScroll11"), false);  // inter-division 2 -> 0
    EXPECT_EQ(w.Text("vsConf"), "0");
    EXPECT_EQ(w.Text("GPTeam"), "34");  // 3 x 6 + 0 + 8 x 2
    // The bottom of the games-per-team range follows the recalculated minimum.
    EXPECT_EQ(w.Range("VScroll22"), std::make_pair(34, 110));
    // Intra-division 6 -> 8 resets games per team from the hand-set value to the new sum, 3 x 8 +
    // 0 + 16 = 40.
    ClickArrow(w.Bar("VScroll10"), true);
    EXPECT_EQ(w.Text("vsDiv"), "8");
    EXPECT_EQ(w.Text("GPTeam"), "40");
    // With values negated and a page step of 1, a page-add lowers the number by one. This reaches
    // an odd count that the step of 2 on the arrows never gives.
    w.Bar("VScroll10")->triggerAction(QAbstractSlider::SliderPageStepAdd);  // a page step: 7
    EXPECT_EQ(w.Text("vsDiv"), "7");
    EXPECT_EQ(w.Text("GPTeam"), "38");  // 37 raised to even
    // A page-sub raises the variance total from 5 to 6.
    w.Bar("VScroll23")->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(w.Text("txtVarTotalGP"), "6");
}

// Thirty teams in two conferences of three divisions of five.
TEST(ScheduleWindow, MinimumAboveTheUsualMostRunsDownTo110) {
    Window w({{5, 5, 5}, {5, 5, 5}});
    w.Open();
    // Setting the value directly makes intra-division 16. Games per team become 4 rivals x 16 + 10
    // conference teams x 2 + 15 other-conference teams x 2 = 114.
    w.Bar("VScroll10")->setValue(-16);
    EXPECT_EQ(w.Text("GPTeam"), "114");
    EXPECT_EQ(w.Range("VScroll22"), std::make_pair(110, 114));
    // Here the up arrow lowers the number by 2 at a time toward 110. The third click, made at 110,
    // leaves it there.
    ClickArrow(w.Bar("VScroll22"), true);
    EXPECT_EQ(w.Text("GPTeam"), "112");
    ClickArrow(w.Bar("VScroll22"), true);
    ClickArrow(w.Bar("VScroll22"), true);
    EXPECT_EQ(w.Text("GPTeam"), "110");
}

// Every tooltip below is compared character for character with the window's text.
TEST(ScheduleWindow, TooltipsOfLabelsGroupsAndButtons) {
    Window w({{4, 4}, {4, 4}});
    Schedule* s = w.Open();
    const std::pair<QString, QString> labels[] = {
        {"Intra-division", "Minimum number of games division rivals play."},
        {"Total GP/Team",
         "Maximum number of games each team will play. Teams with fewer than this "
         "number of games by calculation  of factors above will be topped up to "
         "this number."},
        {"GP/Day Variance",
         "Amount of variance from the above number of games per day should be "
         "allowed (ie: target of 8 with variance of 6 means between 2 and 14 "
         "games per schedule day)."},
        {"Home GP",
         "The widest spread between the team with the most home games and the team "
         "with the fewest at any point in the schedule."},
    };
    for (const auto& [text, tip] : labels) {
        QLabel* found = nullptr;
        // If several labels share a text, the last one found is the one checked.
        for (QLabel* label : s->findChildren<QLabel*>())
            if (label->text() == text) found = label;
        ASSERT_NE(found, nullptr) << text.toStdString();
        EXPECT_EQ(found->toolTip(), tip);
    }
    QStringList groups;
    // Each group box is reduced to "title: tooltip" so one contains check covers both.
    for (QGroupBox* g : s->findChildren<QGroupBox*>()) groups << g->title() + ": " + g->toolTip();
    EXPECT_TRUE(
        groups.contains("Season hi-low spread: These are mid-season spreads between team "
                        "schedules."));
    EXPECT_EQ(s->findChild<QPushButton*>("cmdNewSchedule")->toolTip(),
              "Attempt to generate a schedule based on the above paramters.");
    EXPECT_EQ(s->findChild<QCheckBox*>("chkExhibition")->toolTip(),
              "If this is clicked, only exhibition games will be played - no playoffs.");
}

// Team 15 has no conference. Each expected message is queued before the action that shows it: the
// first appears at open, the second on an arrow click, and the third on the run button because the
// games-per-team box is left empty.
TEST(ScheduleWindow, UnassignedTeamIsReportedAndTheRunRefused) {
    Window w({{4, 4}, {4, 4}});
    w.state->Teams[15].Conference = kNotAssigned;
    w.ui.ExpectMessage("Assign all teams to divisions first");
    Schedule* s = w.Open();
    EXPECT_EQ(w.Text("GPTeam"), "");
    w.ui.ExpectMessage("Assign all teams to divisions first");
    ClickArrow(w.Bar("VScroll12"), true);
    EXPECT_EQ(w.Text("GPTeam"), "");
    w.ui.ExpectMessage("Total GP/Team must be a whole number");
    QTest::mouseClick(s->findChild<QPushButton*>("cmdNewSchedule"), Qt::LeftButton);
    EXPECT_TRUE(w.ui.AllAnswered());
    // The first box, the one shown at open, is the one whose title and icon are checked.
    EXPECT_EQ(w.ui.Boxes()[0].title, "Make Schedule");
    EXPECT_EQ(w.ui.Boxes()[0].icon, platform::MsgIcon::Critical);
    // A refused run leaves the window open.
    EXPECT_TRUE(s->isVisible());
}

// One conference has 10 teams and the other 8, a spread of two.
TEST(ScheduleWindow, UnbalancedLeagueGetsTheBalanceMessage) {
    Window w({{5, 5}, {4, 4}});
    Schedule* s = w.Open();
    w.ui.ExpectMessage(
        "Your league is currently unbalanced. The variance of teams per conference "
        "or division should not be larger than one.");
    QTest::mouseClick(s->findChild<QPushButton*>("cmdNewSchedule"), Qt::LeftButton);
    EXPECT_TRUE(w.ui.AllAnswered());
    // After the balance message no schedule is marked made.
    EXPECT_EQ(w.state->League.ScheduleMade, 0);
    EXPECT_TRUE(s->isVisible());
}

// The box starts unchecked even when the flag is already set. The first click sets the flag (it
// stays true), the second clears it, and neither click marks the league changed.
TEST(ScheduleWindow, ExhibitionBoxStartsUncheckedAndSetsTheFlagOnClick) {
    Window w({{4, 4}, {4, 4}});
    w.state->League.ExhibitionSchedule = core::kTrue16;
    Schedule* s = w.Open();
    auto* box = s->findChild<QCheckBox*>("chkExhibition");
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(w.state->League.ExhibitionSchedule, core::kTrue16);
    box->click();
    EXPECT_EQ(w.state->League.ExhibitionSchedule, core::kTrue16);
    box->click();
    EXPECT_EQ(w.state->League.ExhibitionSchedule, core::kFalse16);
    EXPECT_FALSE(w.state->LeagueChanged);
}

TEST(ScheduleWindow, CompleteRunClosesTheWindow) {
    Window w({{4, 4}, {4, 4}});
    Schedule* s = w.Open();
    // One up click gives 44 games per team, two above the default.
    ClickArrow(w.Bar("VScroll22"), true);  // 44 games: the top-up is used as well
    w.ui.ExpectMessage("Schedule is complete");
    QTest::mouseClick(s->findChild<QPushButton*>("cmdNewSchedule"), Qt::LeftButton);
    EXPECT_TRUE(w.ui.AllAnswered());
    // Each game counts for two teams, so 16 teams x 44 / 2 = 352 games.
    EXPECT_EQ(w.state->League.TotalGames, 16 * 44 / 2);
    EXPECT_EQ(w.state->League.ScheduleMade, core::kTrue16);
    EXPECT_TRUE(w.state->Menus.Enabled("PlayGames"));
    // The window's deletion is queued as a deferred delete. Only processing those events deletes
    // it and lets the QPointer go null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.window.isNull());
}

}  // namespace
}  // namespace tvk::schedule
