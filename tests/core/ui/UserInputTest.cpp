// The text window: the editor writes the whole text and one line end; the report use shows no
// Save or Load button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/ui/UserInput.h"
#include "platform/ui/ScriptedUi.h"
#include "support/TempDir.h"

namespace tvk::core::ui {
namespace {

using platform::ScriptedUi;
using testing::ReadFileBytes;
using testing::TempDir;

// Runs `act` on the text window once its modal loop runs.
void WhenShown(std::function<void(UserInput*)> act) {
    // A zero timer fires only once an event loop runs, here the modal loop that EditFile or
    // ShowReport starts. The window is then found as the active modal widget.
    QTimer::singleShot(0, [act] {
        auto* window = qobject_cast<UserInput*>(QApplication::activeModalWidget());
        if (window == nullptr) {
            ADD_FAILURE() << "the text window was not shown";
            return;
        }
        // act runs while the caller's blocking call is still waiting.
        act(window);
    });
}

TEST(UserInput, SavingWritesTheTextAndOneLineEnd) {
    struct Case {
        std::string before, typed, written;
    };
    // Two cases: a missing file that gets typed text, and a file ending in a line end with nothing
    // typed. In the second, the old line end becomes an empty line before the one line end that
    // saving adds.
    const Case cases[] = {
        {"", "abc", "abc\r\n"},
        {"<b>head</b>\r\n", "", "<b>head</b>\r\n\r\n"},  // a last line end becomes an empty line
    };
    for (const Case& c : cases) {
        TempDir dir;
        ScriptedUi ui;
        std::filesystem::path file = dir / "Mini.hd1";
        // An empty before means no file is created, so the editor starts empty.
        if (!c.before.empty()) testing::WriteFileBytes(file, c.before);
        WhenShown([&](UserInput* window) {
            EXPECT_EQ(window->windowTitle().toStdString(), file.string());
            auto* box = window->findChild<QPlainTextEdit*>("txtBox");
            // The cursor moves to the end so the typed text is appended to the loaded text.
            box->moveCursor(QTextCursor::End);
            QTest::keyClicks(box, QString::fromStdString(c.typed));
            QTest::mouseClick(window->findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
        });
        // EditFile returns true once Save was clicked.
        EXPECT_TRUE(UserInput::EditFile(file, ui));
        EXPECT_EQ(ReadFileBytes(file), c.written);
    }
}

TEST(UserInput, CancelWritesNothing) {
    TempDir dir;
    ScriptedUi ui;
    WhenShown([](UserInput* window) {
        QTest::mouseClick(window->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
    });
    // Cancel makes EditFile return false, and the file is never created.
    EXPECT_FALSE(UserInput::EditFile(dir / "none.ft2", ui));
    EXPECT_FALSE(std::filesystem::exists(dir / "none.ft2"));
}

TEST(UserInput, TheReportUseHidesSaveAndLoad) {
    ScriptedUi ui;
    UserInputReports reports(ui);
    WhenShown([](UserInput* window) {
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Invalid Rosters Detected"));
        EXPECT_EQ(window->findChild<QLabel*>("lblNote")->text(),
                  QStringLiteral("Games cannot be run with invalid rosters:"));
        // The report's CRLF line ends are shown as single newlines.
        EXPECT_EQ(window->findChild<QPlainTextEdit*>("txtBox")->toPlainText(),
                  QStringLiteral("line one\nline two\n"));
        EXPECT_FALSE(window->findChild<QPushButton*>("cmdSave")->isVisible());
        EXPECT_FALSE(window->findChild<QPushButton*>("cmdLoad")->isVisible());
        // Closing ends the modal loop so ShowReport returns.
        window->close();
    });
    reports.ShowReport("Invalid Rosters Detected",
                       "Games cannot be run with invalid rosters:", "line one\r\nline two\r\n");
}

}  // namespace
}  // namespace tvk::core::ui
