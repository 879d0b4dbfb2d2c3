// The import options window driven offscreen: Accept takes the choice, closing keeps the old one.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "season/ui/ImportOptions.h"

namespace tvk::season {
namespace {

// Drives the import options window offscreen over four starting states. Clicking a radio button
// and then cmdAccept must write that choice into the state's KeepOwnRatings. Closing without
// Accept must leave KeepOwnRatings as it was. In every case the window must end hidden.
TEST(ImportOptions, AcceptTakesTheChoiceAndClosingKeepsTheOldOne) {
    struct Case {
        bool before;
        const char* choose;  // nullptr: close without Accept
        bool after;
    };
    // Option10 sets true and Option11 sets false, and each is tried from the opposite starting
    // value so an unchanged flag would fail.
    const Case cases[] = {{false, "Option10", true},
                          {true, "Option11", false},
                          {false, nullptr, false},
                          {true, nullptr, true}};
    for (const Case& c : cases) {
        core::LeagueState state;
        state.KeepOwnRatings = c.before;
        ImportOptions window(state);
        window.show();
        EXPECT_EQ(window.windowTitle(), "Import Options");
        auto* own = window.findChild<QRadioButton*>("Option10");
        ASSERT_NE(own, nullptr);
        // Option10 starts checked whatever KeepOwnRatings held, so the true-then-close case keeps
        // true although the button showed Option10.
        EXPECT_TRUE(own->isChecked());
        EXPECT_EQ(own->text(), "Use TVK ratings");
        EXPECT_EQ(window.findChild<QRadioButton*>("Option11")->text(), "Use ZEB2 ratings");
        if (c.choose != nullptr) {
            QTest::mouseClick(window.findChild<QRadioButton*>(c.choose), Qt::LeftButton);
            QTest::mouseClick(window.findChild<QPushButton*>("cmdAccept"), Qt::LeftButton);
        } else {
            window.close();
        }
        EXPECT_EQ(state.KeepOwnRatings, c.after);
        EXPECT_FALSE(window.isVisible());
    }
}

}  // namespace
}  // namespace tvk::season
