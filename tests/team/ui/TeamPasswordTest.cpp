// The TeamPassword window: a masked box that starts empty at each showing; Ok gives the text,
// Cancel and the close box give nothing.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "TeamWindowFixture.h"
#include "team/ui/TeamPassword.h"

namespace tvk::team::ui {
namespace {

using testing::Child;
using testing::WhenModalOpens;

TEST(TeamPasswordWindow, OkGivesTheTypedTextAndTheNextShowingStartsEmpty) {
    TeamPassword window;
    EXPECT_EQ(window.windowTitle(), "Save Team");
    QString shownAtOpening = "not opened";
    auto typed = WhenModalOpens(nullptr, [&](QWidget* top) {
        auto* box = Child<QLineEdit>(top, "PasswordTextbox");
        EXPECT_EQ(box->echoMode(), QLineEdit::Password);
        QTest::keyClicks(box, "Grizzly");
        testing::Click(top, "OkBtn");
    });
    const std::optional<std::string> first = window.AskPassword();
    EXPECT_TRUE(first && *first == "Grizzly");  // never print a password
    EXPECT_FALSE(window.CancelSelected());

    auto closed = WhenModalOpens(nullptr, [&](QWidget* top) {
        shownAtOpening = Child<QLineEdit>(top, "PasswordTextbox")->text();
        top->close();  // the close box counts as Cancel
    });
    EXPECT_FALSE(window.AskPassword());
    EXPECT_TRUE(window.CancelSelected());
    EXPECT_TRUE(shownAtOpening.isEmpty());
}

TEST(TeamPasswordWindow, CancelGivesNothing) {
    TeamPassword window;
    auto cancel = WhenModalOpens(nullptr, [](QWidget* top) {
        QTest::keyClicks(Child<QLineEdit>(top, "PasswordTextbox"), "Grizzly");
        testing::Click(top, "CancelBtn");
    });
    EXPECT_FALSE(window.AskPassword());
    EXPECT_TRUE(window.CancelSelected());
    EXPECT_TRUE(Child<QLineEdit>(&window, "PasswordTextbox")->text().isEmpty());
}

}  // namespace
}  // namespace tvk::team::ui
