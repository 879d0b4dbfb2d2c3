// The draft and prospect items from the main window, on a league loaded at start-up: Begin Entry
// Draft opens the draft window on the new list, Continue Entry Draft reopens it, Assign Unused
// Players, Free Agents and Begin Expansion Draft open it in their modes, View Team Prospects opens
// the prospect window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QListWidget>
#include <QTest>
#include <optional>

#include "AppContext.h"
#include "MainActions.h"
#include "RunningProgram.h"
#include "core/DraftPicks.h"
#include "core/LeagueLoad.h"
#include "core/LeagueSave.h"
#include "core/MainCommands.h"
#include "core/Settings.h"
#include "core/TeamTransfer.h"
#include "core/records/RecordFile.h"
#include "core/ui/Main.h"
#include "platform/Random.h"
#include "platform/ui/ScriptedUi.h"
#include "support/MiniLeague.h"
#include "support/TempDir.h"
#include "team/ui/TeamWindowFixture.h"

namespace tvk::app {
namespace {

namespace fs = std::filesystem;
using platform::MsgResult;
using testing::Click;

struct Program : RunningProgram {
    Program() : RunningProgram({.teams = 4}) { Start(); }
    // Triggers the item and gives the caption of the window it opened (closed at once), or an
    // empty text when none opened.
    QString Opened(const std::string& item) {
        QString caption;
        const auto watch = testing::WhenModalOpens(main.get(), [&](QWidget* window) {
            caption = window->objectName() + ": " + window->windowTitle();
            Click(window, "cmdExit");
        });
        main->Trigger(item);
        return caption;
    }
};

TEST(PersonnelItems, BeginAndContinueEntryDraft) {
    Program p;
    for (std::uint8_t t = 0; t < 4; ++t) {
        p.state.Teams[t].Priority = t;
        ASSERT_TRUE(core::WritePickTable(p.state, t, core::OwnFullTable(t)));
    }
    const fs::path names = p.dir / "names.txt";
    testing::WriteFileBytes(names, "Ann Lee,Bo Day\r\n");
    p.ui.ExpectMessage("Start Entry Draft?", MsgResult::Yes);
    p.ui.ExpectOpenFile(names.string());

    EXPECT_EQ(p.Opened("EntryDraft"), "DraftNew: Entry Draft - Round 1");

    EXPECT_TRUE(p.ui.AllAnswered());
    EXPECT_EQ(p.state.League.EntryDraftInProgress, core::kTrue16);
    EXPECT_TRUE(p.state.LeagueChanged);
    // Left part-way: the draft goes on through Continue Entry Draft, and the main window is in
    // front again with its shortcuts.
    EXPECT_FALSE(p.main->Item("EntryDraft")->isEnabled());
    EXPECT_TRUE(p.main->Item("ConEntryDraft")->isEnabled());
    EXPECT_TRUE(QTest::qWaitForWindowActive(p.main.get()));

    p.ui.ExpectMessage("Continue Entry Draft?", MsgResult::No);
    EXPECT_EQ(p.Opened("ConEntryDraft"), "");
    p.ui.ExpectMessage("Continue Entry Draft?", MsgResult::Yes);
    EXPECT_EQ(p.Opened("ConEntryDraft"), "DraftNew: Entry Draft - Round 1");
    EXPECT_TRUE(p.ui.AllAnswered());
    EXPECT_EQ(p.ui.Boxes().back().title, "Entry Draft");
}

// Reads Continue Entry Draft as the draft window hides. Installed after the main window's own
// watch, this filter sees the hide first: it reads what the draft left, before the main window's
// activation rule sets the item again.
class ContinueItemAsTheDraftHides : public QObject {
public:
    explicit ContinueItemAsTheDraftHides(const core::LeagueState& state) : state_(state) {
        qApp->installEventFilter(this);
    }
    std::optional<bool> enabled;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide && watched->objectName() == "DraftNew" && !enabled)
            enabled = state_.Menus.Enabled("ConEntryDraft");
        return false;
    }

private:
    const core::LeagueState& state_;
};

TEST(PersonnelItems, TheEndOfTheEntryDraftDisablesContinueEntryDraft) {
    Program p;
    p.state.League.DraftRounds = 1;
    for (std::uint8_t t = 0; t < 4; ++t) {
        p.state.Teams[t].Priority = t;
        ASSERT_TRUE(core::WritePickTable(p.state, t, core::OwnFullTable(t)));
    }
    const fs::path names = p.dir / "names.txt";
    testing::WriteFileBytes(names, "Ann Lee,Bo Day,Cy Fox,Di Gee,Ed Hay\r\n");
    p.ui.ExpectMessage("Start Entry Draft?", MsgResult::Yes);
    p.ui.ExpectOpenFile(names.string());
    EXPECT_EQ(p.Opened("EntryDraft"), "DraftNew: Entry Draft - Round 1");  // left at once
    ASSERT_TRUE(p.state.Menus.Enabled("ConEntryDraft"));  // the main window's return enabled it

    // Continued, and "Add Random" to the last pick, which closes the window.
    ContinueItemAsTheDraftHides atTheEnd(p.state);
    p.ui.ExpectMessage("Continue Entry Draft?", MsgResult::Yes);
    p.ui.SetAcceptUnexpectedOkBoxes(true);
    bool closedItself = false;
    const auto watch = testing::WhenModalOpens(p.main.get(), [&](QWidget* window) {
        Click(window, "AddRandom");
        closedItself = !window->isVisible();
        if (!closedItself) Click(window, "cmdExit");
    });
    p.main->Trigger("ConEntryDraft");

    EXPECT_TRUE(p.ui.AllAnswered());
    EXPECT_TRUE(closedItself);
    EXPECT_EQ(p.state.League.EntryDraftInProgress, core::kFalse16);
    EXPECT_EQ(atTheEnd.enabled, std::optional<bool>(false));  // the draft's own doing
    EXPECT_FALSE(p.state.Menus.Enabled("ConEntryDraft"));
    EXPECT_TRUE(p.state.Menus.Enabled("EntryDraft"));
}

TEST(PersonnelItems, ContinueEntryDraftEndsADraftStoredPastItsLastPick) {
    // The league was saved with its draft past the last pick and still marked in progress.
    RunningProgram p({.teams = 4});
    const core::RecordFile lge(p.League().string() + ".lge", core::LeagueRec::kLength);
    core::LeagueRec stored = lge.Read<core::LeagueRec>(1);
    stored.EntryDraftInProgress = core::kTrue16;
    stored.DraftRounds = 2;
    stored.DraftRound = 2;
    stored.PickInRound = 0;
    stored.CurrentYear = 2026;
    ASSERT_TRUE(lge.Write(1, stored));
    p.Start();
    ASSERT_TRUE(p.state.Menus.Enabled("ConEntryDraft"));  // as the load gives it
    for (std::uint8_t t = 0; t < 4; ++t)
        ASSERT_TRUE(core::WritePickTable(p.state, t, core::OwnFullTable(t)));

    p.ui.ExpectMessage("Continue Entry Draft?", MsgResult::Yes);
    p.ui.ExpectMessage("Draft Complete");
    p.ui.ExpectMessage("Entry Draft Outputted");
    bool opened = false;
    const auto watch = testing::WhenModalOpens(p.main.get(), [&](QWidget* window) {
        opened = true;
        Click(window, "cmdExit");
    });
    p.main->Trigger("ConEntryDraft");

    EXPECT_TRUE(p.ui.AllAnswered());
    EXPECT_FALSE(opened);
    EXPECT_EQ(p.state.League.EntryDraftInProgress, core::kFalse16);
    EXPECT_EQ(p.state.League.CurrentYear, 2027);
    EXPECT_FALSE(p.state.Menus.Enabled("ConEntryDraft"));
    EXPECT_TRUE(p.state.Menus.Enabled("EntryDraft"));
    EXPECT_EQ(p.state.Menus.Caption("EntryDraft"), "Begin Entry Draft");
    for (std::uint8_t t = 0; t < 4; ++t)  // this year's nine gone, nine new five years ahead
        EXPECT_EQ(core::PicksHeld(core::ReadPickTable(p.state, t)), 54u) << int(t);
}

// The expansion draft from the menus: teams added by the alignment wait for it, the Draft menu
// offers it (after a load as the draft to continue) and Make Schedule waits for their players;
// once the schedule is made the item goes again.
TEST(PersonnelItems, TheExpansionDraftWaitsFromAddTeamToTheSchedule) {
    RunningProgram p({.teams = 8});  // two teams in each division
    p.Start();
    EXPECT_FALSE(p.main->Item("ExpansionDraft")->isVisible());
    const auto align = testing::WhenModalOpens(p.main.get(), [&p](QWidget* window) {
        auto* conferences = testing::Child<QListWidget>(window, "lstConf");
        auto* divisions = testing::Child<QListWidget>(window, "lstDivs");
        for (int c = 0; c < 2; ++c) {
            conferences->setCurrentRow(c);
            for (int d = 0; d < 2; ++d) {
                divisions->setCurrentRow(d);
                p.ui.ExpectInput("New Team Name", "New " + std::to_string(c) + std::to_string(d));
                Click(window, "cmdAdd");
            }
        }
        Click(window, "cmdExit");
    });
    p.main->Trigger("align");
    ASSERT_EQ(p.state.League.NumTeams, 12);
    EXPECT_NE(p.state.League.ExpansionPending, 0);
    EXPECT_TRUE(p.main->Item("ExpansionDraft")->isVisible());
    EXPECT_TRUE(p.main->Item("ExpansionDraft")->isEnabled());
    EXPECT_EQ(p.main->Item("ExpansionDraft")->text(), QStringLiteral("Begin E&xpansion Draft"));

    QString opened;
    {
        const auto draft = testing::WhenModalOpens(p.main.get(), [&opened](QWidget* window) {
            opened = window->objectName() + ": " + window->windowTitle();
            Click(window, "cmdExit");
        });
        p.ui.ExpectMessage("Begin Expansion Draft?", MsgResult::Yes);
        p.main->Trigger("ExpansionDraft");
    }
    EXPECT_EQ(opened, "DraftNew: Expansion Draft");
    EXPECT_EQ(p.state.DraftMode, 3);

    // The new teams have no players yet.
    p.ui.ExpectMessage("Must assign players to expansion teams");
    p.main->Trigger("cmdSchedule");
    EXPECT_TRUE(p.ui.AllAnswered());

    ASSERT_EQ(core::SaveLg(p.state, p.ui), core::SaveResult::Saved);
    p.ui.ExpectOpenFile(p.League().string() + ".lge");
    ASSERT_EQ(core::FileLoad(p.state, p.ui, p.loadServices), core::FileLoadResult::Loaded);
    EXPECT_TRUE(p.main->Item("ExpansionDraft")->isVisible());
    EXPECT_TRUE(p.main->Item("ExpansionDraft")->isEnabled());
    EXPECT_EQ(p.main->Item("ExpansionDraft")->text(), QStringLiteral("Continue Expansion Draft"));

    for (std::uint8_t t = 8; t < 12; ++t) {
        for (int i = 0; i < 20; ++i)
            p.state.RosterBuffer[0][i] =
                testing::MiniPlayer("Drafted " + std::to_string(t * 20 + i), i % 5, i + 1);
        ASSERT_TRUE(core::SaveTeam(p.state, t, 0));
    }
    p.main->Trigger("cmdSchedule");
    auto* maker = qobject_cast<QWidget*>(p.main->findChild<QWidget*>("Schedule"));
    ASSERT_NE(maker, nullptr);
    if (p.state.League.ScheduleMade != 0)
        p.ui.ExpectMessage("This will reset the current league.", MsgResult::Yes);
    p.ui.ExpectMessage("Schedule is complete");
    Click(maker, "cmdNewSchedule");
    EXPECT_TRUE(p.ui.AllAnswered());
    EXPECT_EQ(p.state.League.ExpansionPending, 0);
    EXPECT_FALSE(p.main->Item("ExpansionDraft")->isVisible());
}

TEST(PersonnelItems, TheOtherModesAndTheProspectWindow) {
    Program p;
    EXPECT_EQ(p.Opened("DraftUnused"), "DraftNew: Assign Unused Players");
    EXPECT_EQ(p.state.DraftMode, 1);
    EXPECT_EQ(p.Opened("FAgents"), "DraftNew: Free Agents");
    EXPECT_EQ(p.state.DraftMode, 4);
    EXPECT_EQ(p.Opened("GotoProspects"), "ViewProspects: Prospects");

    // Without teams waiting for the expansion draft, its item is out of sight.
    EXPECT_EQ(p.Opened("ExpansionDraft"), "");
}

}  // namespace
}  // namespace tvk::app
