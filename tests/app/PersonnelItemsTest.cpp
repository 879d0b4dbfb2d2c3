// The draft and prospect items from the main window, on a league loaded at start-up: Begin Entry
// Draft opens the draft window on the new list, Continue Entry Draft reopens it, Assign Unused
// Players, Free Agents and Begin Expansion Draft open it in their modes, View Team Prospects opens
// the prospect window.
#include <gtest/gtest.h>

#include "AppContext.h"
#include "MainActions.h"
#include "RunningProgram.h"
#include "core/DraftPicks.h"
#include "core/LeagueLoad.h"
#include "core/Settings.h"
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
    EXPECT_FALSE(p.state.Menus.Enabled("EntryDraft"));
    EXPECT_TRUE(p.state.LeagueChanged);

    p.state.Menus.Enable("ConEntryDraft");  // as the main window's next activation does
    p.ui.ExpectMessage("Continue Entry Draft?", MsgResult::No);
    EXPECT_EQ(p.Opened("ConEntryDraft"), "");
    p.ui.ExpectMessage("Continue Entry Draft?", MsgResult::Yes);
    EXPECT_EQ(p.Opened("ConEntryDraft"), "DraftNew: Entry Draft - Round 1");
    EXPECT_TRUE(p.ui.AllAnswered());
    EXPECT_EQ(p.ui.Boxes().back().title, "Entry Draft");
}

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
    p.state.Menus.Enable("ConEntryDraft");  // as the main window's return enables it

    // Continued, and "Add Random" to the last pick, which closes the window.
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

TEST(PersonnelItems, TheOtherModesAndTheProspectWindow) {
    Program p;
    EXPECT_EQ(p.Opened("DraftUnused"), "DraftNew: Assign Unused Players");
    EXPECT_EQ(p.state.DraftMode, 1);
    EXPECT_EQ(p.Opened("FAgents"), "DraftNew: Free Agents");
    EXPECT_EQ(p.state.DraftMode, 4);
    EXPECT_EQ(p.Opened("GotoProspects"), "ViewProspects: Prospects");

    // Begin Expansion Draft stays hidden in the menu; shown, it opens the window in mode 3.
    EXPECT_EQ(p.Opened("ExpansionDraft"), "");
    p.state.Menus.Show("ExpansionDraft");
    p.state.Menus.Enable("ExpansionDraft");
    p.state.Teams[3].ExpansionTeam = 1;
    p.ui.ExpectMessage("Begin Expansion Draft?", MsgResult::Yes);
    EXPECT_EQ(p.Opened("ExpansionDraft"), "DraftNew: Expansion Draft");
    EXPECT_TRUE(p.ui.AllAnswered());
    EXPECT_EQ(p.state.League.ExpansionDraftStarted, 1);
}

}  // namespace
}  // namespace tvk::app
