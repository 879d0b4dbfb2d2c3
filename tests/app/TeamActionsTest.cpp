// The main window's team items as the program wires them: View Team and a double-click on a team
// open that team's card, Auto Load Lines ends with its report, Options opens the options.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "AppContext.h"
#include "AppServices.h"
#include "MainActions.h"
#include "RunningProgram.h"
#include "core/NameText.h"
#include "core/Settings.h"
#include "core/ui/Main.h"
#include "core/ui/Options.h"
#include "core/ui/UserInput.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/ui/ScriptedUi.h"
#include "support/MiniLeague.h"
#include "support/TempDir.h"
#include "team/TeamState.h"
#include "team/ui/DisplayTeam.h"

namespace tvk::app {
namespace {

namespace fs = std::filesystem;

// Each test builds the mini league of eight teams, starts the main window on it, sets the current
// team where it matters, triggers one item and checks what it opened or left behind. Message boxes
// that no test scripts are answered with OK, so the reports these items show do not stop a test.
// CardShown reads and closes whichever team card the next trigger opens, so a test can compare the
// card's title with the team it expected.
struct Program : RunningProgram {
    Program() : RunningProgram({.teams = 8}) {
        ui.SetAcceptUnexpectedOkBoxes(true);
        Start();
    }
};

// The title of the team card that the next modal window shows, which is then closed.
std::shared_ptr<std::string> CardShown() {
    // Shared so the string outlives this call for the timer's lambda; it stays "no card" when the
    // active modal widget is not a team card.
    auto shown = std::make_shared<std::string>("no card");
    // A zero-delay timer fires only once an event loop runs, which here is the modal loop of the
    // card that the triggered item opens.
    QTimer::singleShot(0, [shown] {
        auto* card = qobject_cast<team::ui::DisplayTeam*>(QApplication::activeModalWidget());
        if (card == nullptr) return;
        *shown = card->findChild<QLabel*>("lblTeam")->text().toStdString();
        card->close();
    });
    return shown;
}

TEST(TeamActions, ViewTeamAndADoubleClickOpenThatTeamsCard) {
    Program p;
    p.state.CurrentTeam = 3;
    auto viewed = CardShown();
    p.main->Trigger("ViewTeam");
    EXPECT_EQ(*viewed, core::Condense(testing::MiniTeamName(3)));

    auto* teams = p.main->findChild<QListWidget*>("lstTeams0");
    ASSERT_GE(teams->count(), 2);
    const QPoint second = teams->visualItemRect(teams->item(1)).center();
    // Each team row keeps its team index under Qt::UserRole, so the test knows which team the
    // double-click should make current.
    const int team = teams->item(1)->data(Qt::UserRole).toInt();
    auto clicked = CardShown();
    QTest::mouseClick(teams->viewport(), Qt::LeftButton, {}, second);
    QTest::mouseDClick(teams->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(p.state.CurrentTeam, team);
    EXPECT_EQ(*clicked, core::Condense(p.state.Teams[team].Name));
    // Only viewing a card must not mark the league as changed.
    EXPECT_FALSE(p.state.LeagueChanged);
}

TEST(TeamActions, AutoLoadLinesEndsWithItsReport) {
    Program p;
    p.main->Trigger("LoadAutoLines");
    const auto& report = p.ui.Boxes().back();
    EXPECT_EQ(report.title, "Lines Loading Report");
    // Position 0 means the report begins with team 0's line; the mini league has no lines files.
    EXPECT_EQ(report.text.find(core::TrimmedName(testing::MiniTeamName(0)) +
                               " -- No Lines file found\r\n"),
              0u);
    EXPECT_TRUE(fs::exists(p.state.AppDir / "LinesDirectory.txt"));
}

TEST(TeamActions, OptionsOpensTheOptionsWindow) {
    Program p;
    bool shown = false;
    // Runs inside the options window's modal loop and applies it, which the test expects to mark
    // the league as changed.
    QTimer::singleShot(0, [&] {
        auto* options = qobject_cast<core::ui::Options*>(QApplication::activeModalWidget());
        if (options == nullptr) return;
        shown = true;
        options->findChild<QAbstractButton*>("cmdApply")->click();
    });
    p.main->Trigger("LgOptions");
    EXPECT_TRUE(shown);
    EXPECT_TRUE(p.state.LeagueChanged);
}

}  // namespace
}  // namespace tvk::app
