// The lines window driven offscreen: assignment codes, the views, which player a slot takes, the
// averages of a short unit, Auto, the opening warning, and Exit and the close box read back from
// the working copies.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <set>

#include "TeamWindowFixture.h"
#include "core/records/RecordFile.h"
#include "core/records/TeamRec.h"
#include "team/ui/ClickLabel.h"
#include "team/ui/Lines.h"

namespace tvk::team::ui {
namespace {

using enum core::PositionCode;
using core::kDressed, core::kFarm, core::kScratched;

using platform::MsgResult;
using testing::Child;
using testing::Click;
using testing::Player;
using testing::TeamWindowFixture;

// Places of DressTwenty's players.
constexpr std::uint8_t kC1 = 0, kD1 = 12, kG1 = 18;

// Fixture that owns the Lines window on top of the shared team-window state. Every helper below
// reads through window, so Open must run before any of them.
struct LinesTest : TeamWindowFixture {
    std::unique_ptr<Lines> window;

    // Builds a fresh window from the fixture's state, team, ui and clock, replacing any earlier
    // one. The show call is needed so that isVisible checks and mouse clicks reach the child
    // widgets.
    Lines& Open() {
        window = std::make_unique<Lines>(state, team, ui, clock);
        window->show();
        return *window;
    }
    QListWidget* List() { return Child<QListWidget>(window.get(), "List2"); }
    // In the even view, slots 0 to 19 are the four boxes' five places and slots 20 to 24 are the
    // special slots, matching the buffer index used in the slot test: slot 7 is LineBuffer[1][2]
    // and slot 22 is LineBuffer[12][2].
    ClickLabel* Slot(std::size_t k) {
        return Child<ClickLabel>(window.get(), QString("lblPlayer(%1)").arg(k));
    }
    void Choose(const std::string& name) { testing::ClickEntry(List(), name); }
    void ClickSlot(std::size_t k) { QTest::mouseClick(Slot(k), Qt::LeftButton); }
    // Clicks near the button's left edge at half its height instead of at the widget's default
    // centre point.
    void View(const char* option) {
        auto* button = Child<QRadioButton>(window.get(), option);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // Holds the chosen player's unit codes separated by blanks, or "No Assignments" when the
    // player has none.
    QString Assigned() { return Child<QLabel>(window.get(), "lblLineString")->text(); }
    // Every slot a game needs filled with skaters, distinct within each unit; G1 starts.
    void CompleteLines() {
        // Teams[2] is the record the window opened on. (u * 5 + s) % 18 keeps every skater value
        // below 18, so kG1 never lands in a box. Five consecutive values mod 18 are distinct,
        // which keeps each unit free of duplicates; for example, unit 3 gets 15, 16, 17, 0, 1.
        auto& lines = state.Teams[2].Lines;
        for (std::size_t u = 0; u < 12; ++u)
            for (std::size_t s = 0; s < 5; ++s)
                lines[u][s] = static_cast<std::uint8_t>((u * 5 + s) % 18);
        // Row 12 holds the special slots. G1 goes in [12][0], the slot 20 starter, and places 0 to
        // 3 fill the rest; [12][4] is the third shooter that the Exit test clears.
        lines[12] = {kG1, 0, 1, 2, 3};
        state.Teams[2].LinesValid = core::kTrue16;
    }
    // Reads the saved team back from the swap team file using fixed-length TeamRec records. Record
    // 3 is Teams[2], because these files count records from 1, as the database read of record 1 in
    // the roster tests also shows.
    core::TeamRec StoredTeam() const {
        return core::RecordFile(state.SwapTms, core::TeamRec::kLength).Read<core::TeamRec>(3);
    }
};

// Twenty dressed players plus a farm centre give 20 entries, so farm players are left off the
// list. With nothing assigned, the overall box is empty and slot 20 still prompts for a shooter.
TEST(LinesWindow, OpensOnTheFirstDressedPlayerInTheEvenView) {
    LinesTest f;
    f.DressTwenty();
    f.roster.Add(Player("Farmhand", kCentre, 60, kFarm));
    f.Open();
    EXPECT_EQ(f.window->windowTitle(), "Edit Lines");
    EXPECT_EQ(Child<QLabel>(f.window.get(), "Label6")->text().trimmed(), "Lines for Hawks");
    EXPECT_EQ(f.List()->count(), 20);
    EXPECT_EQ(f.List()->currentRow(), 0);
    EXPECT_EQ(Child<QLabel>(f.window.get(), "lblPlyrStat(17)")->text(), "C1 is assigned to:");
    EXPECT_EQ(f.Assigned(), "No Assignments");
    EXPECT_EQ(Child<QLabel>(f.window.get(), "Label1(0)")->text(), "Even Strength Line 1");
    EXPECT_FALSE(Child<QLabel>(f.window.get(), "Label1(0)")->font().bold());
    // The box stays empty until a view is picked; the views test reads "0" there once any option
    // has been clicked.
    EXPECT_EQ(Child<QLineEdit>(f.window.get(), "txtLnOverall")->text(), "");
    EXPECT_EQ(f.Slot(20)->text(), "Select Shooter");
    EXPECT_TRUE(Child<QPushButton>(f.window.get(), "cmdTextLines")->isVisible());
    // A complete team left alone asks nothing at Exit.
    Click(f.window.get(), "cmdExit");
    EXPECT_TRUE(f.ui.Boxes().empty());
}

// Each code is a kind letter, a number and a position letter. The number is the box index plus
// one, not the line within its kind: slot 15 is box 15 / 5 = 3, so it gives K4. The letter comes
// from slot % 5, so 0 gives C and 1 gives L.
TEST(LinesWindow, AssignmentCodesNameEveryUnitOfAPlayer) {
    LinesTest f;
    f.DressTwenty();
    f.Open();
    f.Choose("C1");
    f.ClickSlot(0);  // even strength line 1, centre
    EXPECT_EQ(f.Assigned(), "E1C");
    f.View("optPP");
    f.ClickSlot(1);  // power play 5 on 4 line 1, left wing
    EXPECT_EQ(f.Assigned(), "E1C P1L");
    f.View("optPK");
    f.ClickSlot(15);  // penalty kill 3 on 5 line 2, centre
    EXPECT_EQ(f.Assigned(), "E1C P1L K4C");
    EXPECT_EQ(f.Slot(15)->text(), "C1");
    // The special slots give no code.
    f.ClickSlot(22);
    EXPECT_EQ(f.Assigned(), "E1C P1L K4C");
    // A single accepted assignment is enough to mark the editor changed.
    EXPECT_TRUE(f.window->Editor().Changed());
}

// Each view hides the places its smaller units lack. The PP 4-on-3 boxes 2 and 3 lose slots 14 and
// 19. In PK, boxes 0 and 1 lose their fifth place (slots 4 and 9), and the 3-on-5 boxes 2 and 3
// lose their last two places (13, 14, 18, 19).
TEST(LinesWindow, EachViewShowsItsCaptionsAndHidesTheSlotsItsUnitsDoNotUse) {
    struct Case {
        const char* option;
        const char* box3;
        const char* row8;
        std::set<int> hidden;
        bool boldBox0;
    };
    const Case cases[] = {
        {"optEven", "Even Strength Line 4", "D", {}, true},
        {"optPP", "PP Line 2 (4 on 3)", "D", {14, 19}, true},
        {"optPK", "PK Line 2 (3 on 5)", "", {4, 9, 13, 14, 18, 19}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        // Each case gets a fresh fixture, so no view or edit carries over from the previous case.
        LinesTest f;
        f.DressTwenty();
        f.Open();
        f.View(c.option);
        EXPECT_EQ(Child<QLabel>(f.window.get(), "Label1(3)")->text(), c.box3);
        EXPECT_EQ(Child<QLabel>(f.window.get(), "Label2(8)")->text(), c.row8);
        // count is 0 or 1, so each slot must be visible exactly when it is absent from the hidden
        // set; streaming k names the failing slot.
        for (int k = 0; k < 25; ++k) EXPECT_EQ(f.Slot(k)->isVisible(), !c.hidden.count(k)) << k;
        EXPECT_EQ(Child<QLabel>(f.window.get(), "Label1(0)")->font().bold(), c.boldBox0);
        // After a view click the overall reads "0" even though box 0 is empty, unlike the empty
        // text before any view is picked.
        EXPECT_EQ(Child<QLineEdit>(f.window.get(), "txtLnOverall")->text(), "0");
    }
}

// Each case chooses one player and clicks one slot. A take is detected by the buffer cell
// changing; the slot must then show the name, and the editor must report changed only in that
// case.
TEST(LinesWindow, ASlotTakesOnlyThePlayersItCanUse) {
    struct Case {
        const char* what;
        const char* player;
        std::size_t slot;
        bool taken;
    };
    const Case cases[] = {
        {"a centre on a defence slot", "C1", 3, true},
        {"a goalie on a box slot", "G1", 0, false},
        {"a goalie as extra skater", "G1", 21, false},
        {"a goalie as a shooter", "G1", 24, false},
        {"a goalie to start", "G1", 20, true},
        {"a skater to start", "D1", 20, false},
        {"a skater as a shooter", "D1", 23, true},
        {"a second slot of the same unit", "D2", 1, false},  // D2 already on line 1
        {"a slot of another unit", "D2", 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LinesTest f;
        f.DressTwenty();
        f.state.Teams[2].Lines[0][4] = 13;  // D2
        f.Open();
        f.Choose(c.player);
        // Slots 20 to 24 map to row 12 by slot % 5, so slot 23 reads LineBuffer[12][3].
        const std::uint8_t before = f.team.LineBuffer[c.slot < 20 ? c.slot / 5 : 12][c.slot % 5];
        f.ClickSlot(c.slot);
        const std::uint8_t after = f.team.LineBuffer[c.slot < 20 ? c.slot / 5 : 12][c.slot % 5];
        EXPECT_EQ(after != before, c.taken);
        EXPECT_EQ(f.Slot(c.slot)->text() == c.player, c.taken);
        EXPECT_EQ(f.window->Editor().Changed(), c.taken);
    }
}

// Only two players exist and no DressTwenty is called, so PK box 2 has two of its three places
// filled. The divisor stays three while the third place is empty.
TEST(LinesWindow, AShortUnitAveragesOverAllItsPlaces) {
    LinesTest f;
    f.roster.Add(Player("Low", kCentre, 60, kDressed));
    f.roster.Add(Player("High", kDefenceman, 90, kDressed));
    f.Open();
    f.View("optPK");
    f.Choose("Low");
    f.ClickSlot(10);  // penalty kill 3 on 5 line 1
    f.Choose("High");
    f.ClickSlot(11);
    // (60 + 90) / 3 = 50 for every rating; Overall (65 + 95) / 3 = 53.3, shown 53.
    EXPECT_TRUE(Child<QLabel>(f.window.get(), "Label1(2)")->font().bold());
    EXPECT_EQ(Child<QLineEdit>(f.window.get(), "txtLnAvgRating(0)")->text(), "50");
    EXPECT_EQ(Child<QLineEdit>(f.window.get(), "txtLnAvgRating(12)")->text(), "50");
    EXPECT_EQ(Child<QLineEdit>(f.window.get(), "txtLnOverall")->text(), "53");
    // After a special slot the highlight stays where it was.
    f.ClickSlot(22);
    EXPECT_TRUE(Child<QLabel>(f.window.get(), "Label1(2)")->font().bold());
    EXPECT_EQ(Child<QLineEdit>(f.window.get(), "txtLnOverall")->text(), "53");
}

// The third shooter is cleared and saved to the file. The D1 edit at slot 3, LineBuffer[0][3],
// makes the editor changed, so Exit first asks whether to keep. After a Yes it refuses the
// incomplete lines and leaves the window open.
TEST(LinesWindow, ExitRefusesLinesWithoutTheThirdShooter) {
    LinesTest f;
    f.DressTwenty();
    f.CompleteLines();
    f.state.Teams[2].Lines[12][4] = 255;
    f.Save();
    f.Open();
    f.Choose("D1");
    f.ClickSlot(3);
    // Expectations are queued in the order the boxes appear: the keep question answered Yes, then
    // the incomplete notice.
    f.ui.ExpectMessage("Keep Line Changes?", MsgResult::Yes);
    f.ui.ExpectMessage("Lines are not complete");
    Click(f.window.get(), "cmdExit");
    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.ui.Boxes().back().title, "Edit Lines");
    EXPECT_TRUE(f.window->isVisible());
    EXPECT_TRUE(f.window->Editor().Changed());

    // With the third shooter the lines are written and valid.
    f.Choose("LW1");
    // LW1 is place 4, which is why record Lines[12][4] reads 4 after the save.
    f.ClickSlot(24);
    f.ui.ExpectMessage("Keep Line Changes?", MsgResult::Yes);
    Click(f.window.get(), "cmdExit");
    EXPECT_FALSE(f.window->isVisible());
    const core::TeamRec stored = f.StoredTeam();
    EXPECT_EQ(stored.Lines[0][3], kD1);
    EXPECT_EQ(stored.Lines[12][4], 4);
    // CompleteLines put (6 * 5 + 4) % 18 = 16 here, so the save clears places that no view shows
    // instead of storing what the buffer held.
    EXPECT_EQ(stored.Lines[6][4], 255);  // a slot no unit uses
    EXPECT_EQ(stored.LinesValid, core::kTrue16);
    // LeagueChanged becomes true only after a kept write; the next test shows it staying false
    // otherwise.
    EXPECT_TRUE(f.state.LeagueChanged);
}

// Both ways out must leave the change unwritten: a No at the question, or the close box, which
// only shows a notice. D1 goes into slot 0 over C1, place 0 from CompleteLines.
TEST(LinesWindow, NoAtExitAndTheCloseBoxWriteNothing) {
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "No");
        LinesTest f;
        f.DressTwenty();
        f.CompleteLines();
        f.Save();
        f.Open();
        f.Choose("D1");
        f.ClickSlot(0);
        if (closeBox) {
            f.ui.ExpectMessage("Changes were not saved");
            f.window->close();
        } else {
            f.ui.ExpectMessage("Keep Line Changes?", MsgResult::No);
            Click(f.window.get(), "cmdExit");
        }
        EXPECT_TRUE(f.ui.AllAnswered());
        EXPECT_FALSE(f.window->isVisible());
        // Neither the file record nor the in-memory team record takes the edit, which lived only
        // in the working buffer.
        EXPECT_EQ(f.StoredTeam().Lines[0][0], 0);
        EXPECT_EQ(f.state.Teams[2].Lines[0][0], 0);
        EXPECT_FALSE(f.state.LeagueChanged);
    }
}

// Place 5 is dressed but injured, which leaves 19 healthy dressed players. Auto refuses with that
// count in the text and changes nothing. Once the player is healed, Auto fills every unit and a
// starter appears in slot 20.
TEST(LinesWindow, AutoNeedsTwentyHealthyDressedPlayers) {
    LinesTest f;
    f.DressTwenty();
    f.roster.At(5).Status = core::MakeStatus(kDressed, 1);
    f.Open();
    // Queued before the click, because the message box is answered from the ui queue.
    f.ui.ExpectMessage("There are only 19 players on the roster.\rSet roster first");
    Click(f.window.get(), "cmdAuto");
    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.ui.Boxes().back().title, "Auto Lines");
    EXPECT_FALSE(f.window->Editor().Changed());

    f.roster.At(5).Status = kDressed;
    Click(f.window.get(), "cmdAuto");
    EXPECT_TRUE(f.window->Editor().Changed());
    EXPECT_FALSE(LinesIncomplete(f.team.LineBuffer));
    EXPECT_EQ(f.List()->currentRow(), 0);
    EXPECT_NE(f.Slot(20)->text(), "Select Shooter");
}

// With only a farm player the warning comes while the window is being built, so it is queued
// before Open. The window must still take clicks without changing anything or filling the list.
TEST(LinesWindow, WithNobodyDressedTheWindowSaysSoAndStaysUsable) {
    LinesTest f;
    f.roster.Add(Player("Farmhand", kCentre, 60, kFarm));
    f.ui.ExpectMessage("There are not enough players. Set roster first");
    f.Open();
    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.ui.Boxes()[0].title, "Roster warning");
    f.ClickSlot(0);  // nobody chosen: nothing happens
    EXPECT_FALSE(f.window->Editor().Changed());
    QTest::mouseClick(Child<QLabel>(f.window.get(), "Label6"), Qt::LeftButton);
    EXPECT_EQ(f.List()->count(), 0);
}

// Only the exact title "Quillon" hides the text-lines button; "Quillon Plus" keeps it.
TEST(LinesWindow, TextLinesIsHiddenInTheEditionQuillon) {
    for (const char* title : {"Quillon", "Quillon Plus"}) {
        LinesTest f;
        f.DressTwenty();
        f.state.AppTitle = title;
        f.Open();
        EXPECT_EQ(Child<QPushButton>(f.window.get(), "cmdTextLines")->isVisible(),
                  std::string(title) != "Quillon")
            << title;
    }
}

}  // namespace
}  // namespace tvk::team::ui
