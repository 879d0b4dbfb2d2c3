// The player database editor driven offscreen: boxes taken when they lose the focus, the goalie's
// locked "na", and Add, Update and Delete.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>

#include "core/PlayerDatabase.h"
#include "personnel/PersonnelLeague.h"
#include "personnel/ui/frmPlayerDB.h"
#include "team/ui/TeamWindowFixture.h"

namespace tvk::personnel::ui {
namespace {

using platform::MsgResult;
using testing::Child;
using testing::Click;
using testing::ClickEntry;
using testing::Texts;

// Age 30 is what txtAge shows again after a refused age.
core::PlayerDBRec Listed(const std::string& name, std::uint8_t position) {
    core::PlayerDBRec rec;
    rec.Player = testing::PersonnelLeague::PlayerNamed(name, position);
    rec.Player.Age = 30;
    return rec;
}

// Two records are written before the window is built: Vic Skater in record 1 and gil goalie in
// record 2. The list sorts by name regardless of case, so gil comes first.
struct Database : testing::PersonnelLeague {
    std::unique_ptr<frmPlayerDB> window;
    Database() : PersonnelLeague(2, 2) {
        EXPECT_TRUE(core::WriteDrsRecord(state.SwapDrs, 1, Listed("Vic Skater", core::kCentre)));
        EXPECT_TRUE(core::WriteDrsRecord(state.SwapDrs, 2, Listed("gil goalie", core::kGoalie)));
        window = std::make_unique<frmPlayerDB>(state, ui);
        window->show();
    }
    QLineEdit* Edit(const QString& name) { return Child<QLineEdit>(window.get(), name); }
    QListWidget* List() { return Child<QListWidget>(window.get(), "lstPlayers"); }
    // Types into a box and leaves it.
    void Type(const QString& box, const QString& text) {
        QLineEdit* edit = Edit(box);
        edit->setText(text);
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(edit, &out);
    }
};

// On opening nothing is selected and every box is blank.
TEST(PlayerDBWindow, BoxesTakeTheirValueWhenLeft) {
    Database f;
    EXPECT_EQ(f.window->windowTitle(), "Player Database");
    EXPECT_EQ(Texts(f.List()), (QStringList{"gil goalie", "Vic Skater"}));
    EXPECT_EQ(f.List()->currentRow(), -1);
    EXPECT_EQ(f.Edit("txtName")->text(), "");

    ClickEntry(f.List(), "Vic Skater");
    // The name is shown padded to 22 characters and the position as two characters.
    EXPECT_EQ(f.Edit("txtName")->text(), "Vic Skater            ");
    EXPECT_EQ(f.Edit("txtPos")->text(), " C");
    EXPECT_EQ(f.Edit("txtOverall")->text(), "65");
    EXPECT_TRUE(f.Edit("txtOverall")->isReadOnly());

    f.Type("txtAge", "65");  // refused: the box keeps what was typed
    EXPECT_EQ(f.Edit("txtAge")->text(), "65");
    // A refused rating puts the stored value back, unlike a refused age.
    f.Type("txtRating10", "14");  // refused: the stored rating is shown again
    EXPECT_EQ(f.Edit("txtRating10")->text(), "60");
    f.Type("txtRating10", "99.7");
    // The fraction is dropped, so 99.7 becomes 99, and the change recomputes OV from 65 to 72.
    EXPECT_EQ(f.Edit("txtRating10")->text(), "99");
    EXPECT_EQ(f.Edit("txtOverall")->text(), "72");  // a skater's OV from his own ratings
    f.Type("txtPos", " d");
    // The position is upper-cased.
    EXPECT_EQ(f.Edit("txtPos")->text(), " D");
    EXPECT_EQ(f.Edit("txtAge")->text(), "30");  // shown again from the record

    // A goalie's ratings 9 and 10 are locked at "na", and choosing a skater unlocks them again.
    ClickEntry(f.List(), "gil goalie");
    EXPECT_EQ(f.Edit("txtRating9")->text(), "na");
    EXPECT_EQ(f.Edit("txtRating10")->text(), "na");
    EXPECT_TRUE(f.Edit("txtRating9")->isReadOnly());
    EXPECT_TRUE(f.Edit("txtRating10")->isReadOnly());
    EXPECT_FALSE(f.Edit("txtRating8")->isReadOnly());
    ClickEntry(f.List(), "Vic Skater");
    EXPECT_FALSE(f.Edit("txtRating9")->isReadOnly());
}

// Add writes the edited boxes as a new record 3 and leaves record 1, the one selected, as it was.
TEST(PlayerDBWindow, AddUpdateAndDelete) {
    Database f;
    ClickEntry(f.List(), "Vic Skater");
    f.Type("txtName", "Ann Added");
    f.Type("txtAge", "22");
    Click(f.window.get(), "cmdAdd");
    EXPECT_EQ(Texts(f.List()), (QStringList{"Ann Added", "gil goalie", "Vic Skater"}));
    const core::PlayerDBRec added = core::ReadDrsRecord(f.state.SwapDrs, 3);
    EXPECT_EQ(core::Condense(added.Player.Name), "Ann Added");
    EXPECT_EQ(added.Player.Age, 22);
    EXPECT_EQ(core::Condense(core::ReadDrsRecord(f.state.SwapDrs, 1).Player.Name), "Vic Skater");

    // Update rewrites the selected record in place. The list is re-sorted and the selection
    // follows the renamed entry to row 1.
    ClickEntry(f.List(), "gil goalie");
    f.Type("txtName", "Gil Renamed");
    Click(f.window.get(), "cmdUpdate");
    EXPECT_EQ(Texts(f.List()), (QStringList{"Ann Added", "Gil Renamed", "Vic Skater"}));
    EXPECT_EQ(f.List()->currentRow(), 1);
    EXPECT_EQ(f.Edit("txtName")->text().trimmed(), "Gil Renamed");

    // Delete goes ahead only after a Yes answer.
    f.ui.ExpectMessage("Delete Gil Renamed", MsgResult::Yes);
    Click(f.window.get(), "cmdDelete");
    ASSERT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(Texts(f.List()), (QStringList{"Ann Added", "Vic Skater"}));
    // After Delete, row 1 is Vic Skater, the entry that followed the deleted one, while the boxes
    // are cleared.
    EXPECT_EQ(f.List()->currentRow(), 1);
    EXPECT_EQ(f.Edit("txtName")->text(), "");  // the boxes are blank afterwards
    EXPECT_EQ(f.Edit("txtRating0")->text(), "");
    // The record count drops from 3 to 2 and the league is marked changed.
    EXPECT_EQ(core::DrsRecordCount(f.state.SwapDrs), 2u);
    EXPECT_TRUE(f.state.LeagueChanged);

    Click(f.window.get(), "cmdExit");
    EXPECT_FALSE(f.window->isVisible());
}

}  // namespace
}  // namespace tvk::personnel::ui
