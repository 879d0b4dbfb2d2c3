// The coach windows driven offscreen: the team's coach and its locked boxes, hiring through the
// list, the creation chain, and "Save changes?" only after a box was clicked.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "core/CoachFile.h"
#include "personnel/PersonnelLeague.h"
#include "personnel/ui/CoachWindows.h"
#include "team/ui/TeamWindowFixture.h"

namespace tvk::personnel::ui {
namespace {

using platform::MsgResult;
using testing::Child;
using testing::Click;
using testing::ClickEntry;

// Builds a coach record with fixed ratings and a salary of 500000; the name goes through AsStored
// at width 22, the same width the fixture uses for the team's copy of the coach's name.
core::CoachRec Coach(const char* name, int team) {
    core::CoachRec c;
    c.Name = core::AsStored(name, 22);
    c.Offensive = 80;
    c.Defensive = 60;
    c.Experience = 70;
    c.Leadership = 75;
    c.Salary = 500000;
    c.Team = std::uint8_t(team);
    return c;
}

// Boston (the current team) is coached by coach 1; coach 2 is free.
struct Staff : testing::PersonnelLeague {
    // Coach 1 is written with team 0 and coach 2 with team 255, and team 0's CoachRecord and its
    // copy of the name and salary are set to match coach 1, so the window's view of the team and
    // the coach file agree before any window opens.
    Staff() {
        EXPECT_TRUE(core::WriteCoach(state, 1, Coach("Al Boss", 0)));
        EXPECT_TRUE(core::WriteCoach(state, 2, Coach("Bea Free", 255)));
        state.Teams[0].CoachRecord = 1;
        state.Teams[0].Coach.Name = core::AsStored("Al Boss", 22);
        state.Teams[0].Coach.Salary = 500000;
        state.CurrentTeam = 0;
    }
};

// Reads the text of the QLineEdit child with the given object name, so each check names the box as
// the window's layout does.
QString Box(QWidget* window, const char* name) {
    return Child<QLineEdit>(window, name)->text();
}

TEST(CoachWindows, DisplayCoachShowsTheTeamsCoachAndHiresThroughTheList) {
    Staff f;
    DisplayCoach coach(f.state, f.ui);
    coach.show();
    EXPECT_EQ(coach.windowTitle(), "Coach");
    EXPECT_EQ(Child<QLabel>(&coach, "lblName")->text(), "Al Boss");
    EXPECT_EQ(Box(&coach, "txtOF"), "80");
    EXPECT_EQ(Box(&coach, "txtSAL"), "250000");
    EXPECT_TRUE(Child<QPushButton>(&coach, "cmdCreate")->isHidden());

    // The message is queued before the click: the scripted UI must already expect it when the
    // locked box is clicked, or AllAnswered fails.
    f.ui.ExpectMessage("You cannot change coach attributes here.");
    QTest::mouseClick(Child<QLineEdit>(&coach, "txtDF"), Qt::LeftButton);
    ASSERT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.ui.Boxes().back().title, "Edit Coach Info");

    bool listSeen = false;
    // The callback runs while the Hire Coach list is modal, so every click on the list must happen
    // inside it; Click on cmdHire returns only after the list closes.
    auto watch = testing::WhenModalOpens(&coach, [&](QWidget* top) {
        listSeen = true;
        EXPECT_EQ(top->windowTitle(), "Hire Coach");
        EXPECT_FALSE(Child<QPushButton>(top, "cmdSelect")->isHidden());
        ClickEntry(Child<QListWidget>(top, "lstCoaches"), "Bea Free");
        // Queued before cmdSelect so the confirmation is answered Yes; the hire is what changes
        // the label and CoachRecord checked below.
        f.ui.ExpectMessage("Hire Bea Free to Boston?", MsgResult::Yes);
        Click(top, "cmdSelect");
        Click(top, "cmdCancel");  // nothing edited: closes without a question
    });
    Click(&coach, "cmdHire");
    EXPECT_TRUE(listSeen);
    ASSERT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(Child<QLabel>(&coach, "lblName")->text(), "Bea Free");
    EXPECT_EQ(f.state.Teams[0].CoachRecord, 2);
    EXPECT_EQ(f.state.Teams[0].Coach.Style, 0);  // set when the window shows him
}

TEST(CoachWindows, ATeamWithoutACoachShowsTheDesignTexts) {
    Staff f;
    // Team 1 has no CoachRecord set by Staff, so the window keeps the texts it was designed with
    // instead of a coach's values.
    f.state.CurrentTeam = 1;
    DisplayCoach coach(f.state, f.ui);
    EXPECT_EQ(Child<QLabel>(&coach, "lblName")->text(), "Name of coach");
    EXPECT_EQ(Box(&coach, "txtOF"), "");
}

TEST(CoachWindows, ViewAllCoachesCreatesAndAsksToSaveOnlyAfterABoxClick) {
    Staff f;
    // Held in a unique_ptr so the list can be checked as hidden after its own Cancel closes it.
    auto list = std::make_unique<ListCoaches>(f.state, f.ui, ListCoaches::Purpose::ViewAll);
    list->show();
    EXPECT_EQ(list->windowTitle(), "View All Coaches");
    EXPECT_TRUE(Child<QPushButton>(list.get(), "cmdSelect")->isHidden());
    auto* coaches = Child<QListWidget>(list.get(), "lstCoaches");
    EXPECT_EQ(coaches->count(), 2);
    EXPECT_EQ(coaches->currentRow(), 0);
    EXPECT_EQ(Child<QLabel>(list.get(), "lblStatus")->text(), "Salary with Boston:");

    // Choosing the free coach switches the status label from the current team's salary to what the
    // coach asks.
    ClickEntry(coaches, "Bea Free");
    EXPECT_EQ(Child<QLabel>(list.get(), "lblStatus")->text(), "Bea Free asking:");
    EXPECT_EQ(Box(list.get(), "txtSAL"), " 250000");

    // The creation chain asks six inputs in this order; each is queued with its answer so the
    // scripted UI answers them as they come.
    for (const auto& [prompt, answer] :
         {std::pair{"Name of New Coach", "Cal New"}, std::pair{"Offensive", "55"},
          std::pair{"Defensive", "66"}, std::pair{"Experience", "77"},
          std::pair{"Leadership", "88"}, std::pair{"Salary", "75000"}})
        f.ui.ExpectInput(prompt, std::string(answer));
    f.ui.ExpectMessage("Cal New added to coach file");
    Click(list.get(), "cmdCreate");
    ASSERT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(coaches->count(), 3);

    // A click in a box takes its value: the close then asks.
    ClickEntry(coaches, "Cal New");
    auto* of = Child<QLineEdit>(list.get(), "txtOF");
    // The value is set first and the click makes the box take it: 120 becomes 99, and only this
    // click makes the later close ask to save.
    of->setText("120");
    QTest::mouseClick(of, Qt::LeftButton);
    EXPECT_EQ(of->text(), "99");
    f.ui.ExpectMessage("Save changes?", MsgResult::Yes);
    Click(list.get(), "cmdCancel");
    ASSERT_TRUE(f.ui.AllAnswered());
    EXPECT_FALSE(list->isVisible());
    // Cal New is the third record in the coach file, so the saved Offensive is read back from
    // record 3.
    EXPECT_EQ(core::ReadCoach(f.state, 3).Offensive, 99);

    // Without a box click, closing asks nothing; a double click without Use Selected refuses.
    ListCoaches again(f.state, f.ui, ListCoaches::Purpose::ViewAll);
    again.show();
    f.ui.ExpectMessage("You may only hire and fire coaches from Coach | Rosters | Coach Info");
    // The true argument makes this a double click; since no Use Selected button is offered in
    // ViewAll, the list refuses, closes, and team 0 keeps coach 1.
    ClickEntry(Child<QListWidget>(&again, "lstCoaches"), "Bea Free", true);
    ASSERT_TRUE(f.ui.AllAnswered());
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(f.state.Teams[0].CoachRecord, 1);
}

}  // namespace
}  // namespace tvk::personnel::ui
