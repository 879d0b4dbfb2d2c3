// The match logic where the window cannot show it: a database that refuses the mark.
#include <gtest/gtest.h>

#include "core/PlayerDatabase.h"
#include "personnel/PlayerMatch.h"
#include "platform/ui/ScriptedUi.h"
#include "team/RosterBuilder.h"
#include "team/TeamFiles.h"

namespace tvk::personnel {
namespace {

// After the one database record is loaded, the database path is pointed into a folder that does
// not exist, so marking the record fails. UseSelected then reports the failure, returns false,
// leaves roster place 0 empty with condition 100 and writes no line to the pending log.
TEST(PlayerMatch, ADatabaseThatCannotBeMarkedAddsNobody) {
    testing::TeamFiles files;
    core::LeagueState& state = files.state;
    core::PlayerDBRec rec;
    rec.Player = testing::Player("Ann Lee", core::kCentre, 60, 0);
    ASSERT_TRUE(core::WriteDrsRecord(state.SwapDrs, 1, rec));
    testing::RosterBuilder roster(state, 0);
    platform::ScriptedUi ui;
    PlayerMatch match(state, ui);
    match.Load();
    ASSERT_EQ(match.Entries().size(), 1u);
    state.SwapDrs = files.dir.Path() / "missing" / "swp.dr";
    ui.ExpectMessage("was not added");

    EXPECT_FALSE(match.UseSelected(0));

    EXPECT_TRUE(ui.AllAnswered());
    EXPECT_FALSE(core::HoldsPlayer(state.RosterBuffer[0][0]));
    EXPECT_EQ(state.RosterBuffer[0][0].Condition, 100);
    EXPECT_TRUE(files.Lines(state.SwapTra).empty());
}

}  // namespace
}  // namespace tvk::personnel
