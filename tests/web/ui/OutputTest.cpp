// The Output window driven offscreen: its boxes follow the switches, a run writes the checked
// pages and closes the window without touching the switches, Exit writes nothing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "platform/ui/ScriptedUi.h"
#include "web/PageDesk.h"
#include "web/ui/Output.h"

namespace tvk::web {
namespace {

using testing::PageDesk;

// Each test gets a fresh desk with two named teams and an Output window over its state. `switches`
// holds a copy of the page switches taken before the window opens, so the tests can check that the
// window never writes them back.
class OutputTest : public ::testing::Test {
protected:
    OutputTest() {
        desk.SetTeam(0, "Boston");
        desk.SetTeam(1, "Toronto");
        auto& pages = desk.state.League.OutputPages;
        // All 32 switches are cleared before a few are set, so every box not set below opens
        // unchecked.
        pages.fill(0);
        pages[0] = 1;     // the results page's switch: no box here
        pages[8] = 1;     // Schedule
        pages[15] = 255;  // Transactions: off
        pages[16] = 1;    // GM Page
        pages[17] = 7;    // beyond the boxes
        switches = pages;
        // `window` is a QPointer, so it turns null once the Output object is deleted. The run and
        // Exit tests rely on that to see that the window closed.
        window = new Output(desk.state, ui, desk.clock, "Version 1.0.0");
        window->show();
    }
    ~OutputTest() override {
        // The window may already be gone after a run or Exit, hence the null test. Any pending
        // deferred deletion is then carried out here, while `desk` and `ui` still exist.
        if (window) window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCheckBox* Box(int i) const {
        // The boxes are found by the object names Check1 to Check16. A missing box is recorded as
        // a failure with its number, and the test goes on.
        auto* box = window->findChild<QCheckBox*>(QStringLiteral("Check%1").arg(i));
        EXPECT_NE(box, nullptr) << i;
        return box;
    }
    void Click(const char* name) {
        auto* button = window->findChild<QPushButton*>(name);
        // ASSERT in a void helper leaves only the helper, not the test.
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        // Deferred deletions are flushed right after the click, so `window` is already null when
        // the test looks at it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    PageDesk desk;
    platform::ScriptedUi ui;
    std::array<std::uint8_t, 32> switches{};
    QPointer<Output> window;
};

TEST_F(OutputTest, OpensWithExactlyTheBoxesWhoseSwitchIsOne) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Output HTML Pages"));
    EXPECT_EQ(window->findChild<QLabel*>("Label1")->text(), QStringLiteral("Output which pages?"));
    // Box i follows switch i, and only the value 1 checks it. Switch 15 is 255, so box 15 stays
    // unchecked; switch 17 has no box; boxes 8 and 16 are checked.
    for (int i = 1; i <= 16; ++i) EXPECT_EQ(Box(i)->isChecked(), i == 8 || i == 16) << i;
    EXPECT_EQ(Box(12)->text(), QStringLiteral("Team Statistics"));
    EXPECT_EQ(Box(16)->text(), QStringLiteral("GM Page"));
    // Four columns of four: 12 1 2 3 / 4 10 6 7 / 8 9 5 11 / 13 14 15 16.
    EXPECT_EQ(Box(12)->x(), Box(3)->x());
    EXPECT_LT(Box(12)->y(), Box(1)->y());
    EXPECT_LT(Box(1)->x(), Box(10)->x());
    EXPECT_EQ(Box(10)->y(), Box(1)->y());
    EXPECT_LT(Box(5)->x(), Box(15)->x());
    EXPECT_EQ(Box(5)->y(), Box(15)->y());
}

TEST_F(OutputTest, RunWritesTheCheckedPagesAndNeverTheSwitches) {
    // After these two changes the boxes disagree with switches 8 and 15. The expectations below
    // therefore show that a run follows the boxes, not the switches.
    Box(8)->setChecked(false);
    Box(15)->setChecked(true);
    // The scripted UI must see this exact message, and AllAnswered then confirms that it was
    // shown.
    ui.ExpectMessage("Output complete");
    Click("cmdOutput");
    EXPECT_TRUE(ui.AllAnswered());
    EXPECT_TRUE(std::filesystem::exists(desk.Transfer("Transact.html")));
    EXPECT_FALSE(std::filesystem::exists(desk.Transfer("Schedule.html")));
    EXPECT_EQ(desk.state.League.OutputPages, switches);
    EXPECT_TRUE(window.isNull()) << "the window closes after a run";
}

TEST_F(OutputTest, ExitWritesNothing) {
    Click("cmdCancel");
    EXPECT_TRUE(window.isNull());
    // Exit shows no message box and leaves the TRANSFER folder empty.
    EXPECT_TRUE(ui.Boxes().empty());
    EXPECT_TRUE(std::filesystem::is_empty(desk.dir / "TRANSFER"));
    EXPECT_EQ(desk.state.League.OutputPages, switches);
}

}  // namespace
}  // namespace tvk::web
