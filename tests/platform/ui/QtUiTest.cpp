// The Qt dialogs behind Ui, driven offscreen: each box is answered from the event loop it runs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/ui/QtUi.h"
#include "support/TempDir.h"

namespace tvk::platform {
namespace {

// Runs `act` on the visible dialog of type W once its exec() loop has started. Should no such
// dialog be there, the test fails and the modal window is closed so that exec() returns.
template <class W>
void WhenShown(std::function<void(W*)> act) {
    QTimer::singleShot(0, [act] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<W*>(w); dialog != nullptr && dialog->isVisible()) {
                act(dialog);
                return;
            }
        }
        ADD_FAILURE() << "the expected dialog was not shown";
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
}

class QtUiTest : public ::testing::Test {
protected:
    void SetUp() override { QCoreApplication::setApplicationName(QStringLiteral("Tarvona")); }
    QtUi ui;
};

TEST_F(QtUiTest, MessageBoxShowsTextTitleIconAndButtons) {
    WhenShown<QMessageBox>([](QMessageBox* box) {
        EXPECT_EQ(box->text(), QString::fromUtf8("Jos\u00E9 can't be in Roster\nNext line <BR>"));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Tarvona"));
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()),
                  box->button(QMessageBox::Yes));
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(ui.MessageBox("Jos\xE9 can't be in Roster\rNext line <BR>", "", MsgIcon::Critical,
                            MsgButtons::YesNo),
              MsgResult::No);
}

// A box with a short text is still wide enough for its title beside what the title bar holds
// (its icon and buttons take about 120 pixels).
TEST_F(QtUiTest, AMessageBoxIsWideEnoughForItsTitle) {
    for (const char* title :
         {"Keep Changes", "Output Complete", "Unable to reduce division count"}) {
        WhenShown<QMessageBox>([title](QMessageBox* box) {
            QFont bold = box->font();
            bold.setBold(true);
            const int titleWidth = QFontMetrics(bold).horizontalAdvance(QString::fromLatin1(title));
            EXPECT_GE(box->width(), titleWidth + 120) << title;
            box->accept();
        });
        ui.MessageBox("Done", title, MsgIcon::None, MsgButtons::OK);
    }
}

TEST_F(QtUiTest, MessageBoxAnswersByTheButtonPressed) {
    struct Case {
        MsgButtons buttons;
        QMessageBox::StandardButton press;  // NoButton: the box is closed with Escape
        MsgResult expected;
    };
    const Case cases[] = {
        {MsgButtons::OK, QMessageBox::Ok, MsgResult::OK},
        {MsgButtons::OK, QMessageBox::NoButton, MsgResult::OK},
        {MsgButtons::OKCancel, QMessageBox::Cancel, MsgResult::Cancel},
        {MsgButtons::OKCancel, QMessageBox::NoButton, MsgResult::Cancel},
        {MsgButtons::YesNo, QMessageBox::Yes, MsgResult::Yes},
        {MsgButtons::YesNo, QMessageBox::NoButton, MsgResult::No},
        {MsgButtons::YesNoCancel, QMessageBox::No, MsgResult::No},
        {MsgButtons::YesNoCancel, QMessageBox::NoButton, MsgResult::Cancel},
        {MsgButtons::RetryCancel, QMessageBox::Retry, MsgResult::Retry},
    };
    for (const Case& c : cases) {
        WhenShown<QMessageBox>([press = c.press](QMessageBox* box) {
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Keep Changes"));
            if (press == QMessageBox::NoButton)
                box->reject();
            else
                box->button(press)->click();
        });
        EXPECT_EQ(
            ui.MessageBox("Save League Changes?", "Keep Changes", MsgIcon::Question, c.buttons),
            c.expected)
            << static_cast<int>(c.buttons) << " " << c.press;
    }
}

TEST_F(QtUiTest, InputBoxTellsCancelFromAnEmptyOk) {
    struct Case {
        bool accept;
        QString typed;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {true, QStringLiteral("25"), std::string("25")},
        {true, QString(), std::string()},
        {true, QString::fromUtf8("Ren\u00E9e \u65E5"),
         std::string("Ren\xE9"
                     "e ?")},
        {false, QStringLiteral("typed"), std::nullopt},
    };
    for (const Case& c : cases) {
        WhenShown<QInputDialog>([&c](QInputDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Change Ticket Price"));
            EXPECT_EQ(dialog->labelText(), QStringLiteral("New Ticket Price"));
            EXPECT_EQ(dialog->textValue(), QString::fromUtf8("$1\u00E9"));
            EXPECT_EQ(dialog->textEchoMode(), QLineEdit::Normal);
            dialog->setTextValue(c.typed);
            if (c.accept)
                dialog->accept();
            else
                dialog->reject();
        });
        EXPECT_EQ(ui.InputBox("New Ticket Price", "Change Ticket Price", "$1\xE9", false),
                  c.expected);
    }
}

TEST_F(QtUiTest, MaskedInputBoxHidesWhatIsTyped) {
    WhenShown<QInputDialog>([](QInputDialog* dialog) {
        EXPECT_EQ(dialog->textEchoMode(), QLineEdit::Password);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Tarvona"));
        dialog->setTextValue(QStringLiteral("secret"));
        dialog->accept();
    });
    EXPECT_EQ(ui.InputBox("Password", "", "", true), std::string("secret"));
}

TEST_F(QtUiTest, FileDialogsTakeFiltersAndFolderAndReturnThePath) {
    testing::TempDir dir;
    const QString folder = QString::fromStdString(dir.Path().string());
    testing::WriteFileBytes(dir / "alpha.lge", "x");
    const FileDialogRequest open{"Load League",
                                 {"All Files (*.*)", "League Files (*.lge)"},
                                 1,
                                 "alpha.lge",
                                 dir.Path().string(),
                                 ""};

    WhenShown<QFileDialog>([&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Load League"));
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->nameFilters(), (QStringList{QStringLiteral("All Files (*.*)"),
                                                      QStringLiteral("League Files (*.lge)")}));
        EXPECT_EQ(dialog->selectedNameFilter(), QStringLiteral("League Files (*.lge)"));
        EXPECT_EQ(dialog->directory().absolutePath(), folder);
        QMetaObject::invokeMethod(dialog, "accept");  // the slot is protected
    });
    EXPECT_EQ(ui.OpenFileDialog(open), (dir / "alpha.lge").string());

    WhenShown<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(ui.OpenFileDialog(open), "");

    const FileDialogRequest save{"Save Lines here",
                                 {"All Files (*.*)", "Lines Files (*.lns)"},
                                 1,
                                 (dir / "Bears.lns").string(),
                                 "",
                                 ""};
    WhenShown<QFileDialog>([](QFileDialog* dialog) {
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(ui.SaveFileDialog(save), (dir / "Bears.lns").string());
}

// A league's name typed without its extension, as the Load dialog proposes it from an older
// answer, finds the league file: the dialog adds the request's extension to a bare name.
TEST_F(QtUiTest, AFileDialogAddsItsExtensionToANameTypedWithout) {
    testing::TempDir dir;
    testing::WriteFileBytes(dir / "alpha.lge", "x");
    FileDialogRequest open{"Load League", {"League Files (*.lge)"}, 0,
                           "alpha",       dir.Path().string(),      "lge"};
    for (const char* typed : {"alpha", "alpha.lge"}) {
        WhenShown<QFileDialog>([typed](QFileDialog* dialog) {
            EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("lge"));
            dialog->selectFile(QString::fromUtf8(typed));
            // A name the dialog cannot find gets its warning box, inside accept(): answer it and
            // give up the dialog, so that the test fails instead of waiting.
            QTimer::singleShot(0, [dialog] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box == nullptr) return;
                ADD_FAILURE() << box->text().toStdString();
                box->accept();
                QTimer::singleShot(0, dialog, &QFileDialog::reject);
            });
            QMetaObject::invokeMethod(dialog, "accept");
        });
        EXPECT_EQ(ui.OpenFileDialog(open), (dir / "alpha.lge").string()) << typed;
    }
}

TEST_F(QtUiTest, ProgressWindowShowsCaptionLabelAndBar) {
    EXPECT_EQ(ui.Progress(), nullptr);
    Ui& base = ui;
    base.ShowProgress("Creating Standings Page", "Day: 1", 16);
    ProgressWindow* window = ui.Progress();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->objectName(), QStringLiteral("Progress"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Creating Standings Page"));
    auto* label = window->findChild<QLabel*>(QStringLiteral("Label1"));
    auto* bar = window->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    ASSERT_NE(label, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Day: 1"));
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 16);
    EXPECT_EQ(bar->value(), 0);

    base.UpdateProgress(5,
                        "Qu\xE9"
                        "bec");
    EXPECT_EQ(bar->value(), 5);
    EXPECT_EQ(label->text(), QString::fromUtf8("Qu\u00E9bec"));
    base.UpdateProgress(6);  // no label: the text stays
    EXPECT_EQ(label->text(), QString::fromUtf8("Qu\u00E9bec"));
    base.UpdateProgress(40);
    EXPECT_EQ(bar->value(), 16);

    base.ShowProgress("", "again", 3);  // shown again: the same window, a fresh bar
    EXPECT_EQ(ui.Progress(), window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tarvona"));
    EXPECT_EQ(bar->maximum(), 3);
    EXPECT_EQ(bar->value(), 0);

    base.CloseProgress();
    EXPECT_EQ(ui.Progress(), nullptr);
    base.UpdateProgress(1, "after close");  // nothing to update, nothing breaks
}

TEST_F(QtUiTest, ProgressWindowGoesWithItsParent) {
    auto* main = new QWidget;
    QtUi owned(main);
    owned.ShowProgress("Progress", "", 10);
    ASSERT_NE(owned.Progress(), nullptr);
    EXPECT_EQ(owned.Progress()->parentWidget(), main);
    delete main;
    EXPECT_EQ(owned.Progress(), nullptr);
    owned.UpdateProgress(2, "");
}

// A run's progress window belongs to the window that runs it (the game window) and leaves it the
// active window, so that the main window does not come in front of it; a run asked with no
// window of the program active shows it over the main window.
TEST_F(QtUiTest, AProgressWindowBelongsToTheWindowWhoseRunItShows) {
    QWidget main;
    QtUi owned(&main);
    main.show();
    QWidget games;
    games.show();
    games.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&games));
    for (int run = 0; run < 2; ++run) {
        owned.ShowProgress("Creating Standings Page", "", 16);
        ASSERT_NE(owned.Progress(), nullptr);
        EXPECT_EQ(owned.Progress()->parentWidget(), &games);
        owned.UpdateProgress(8, "");
        EXPECT_TRUE(QTest::qWaitForWindowActive(&games));
        owned.CloseProgress();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&games));
    }
}

// A box belongs to the window that asks, the active one, else to the main window; so after it
// closes the window that asked is still in front.
TEST_F(QtUiTest, ABoxBelongsToTheActiveWindowElseToTheMainWindow) {
    QWidget main;
    QtUi owned(&main);
    main.show();
    QWidget asking;  // another window of the program, e.g. the game window
    asking.show();
    struct Case {
        QWidget* active;  // activated before the box is asked; null: no active window
        QWidget* parent;
    };
    const Case cases[] = {{nullptr, &main}, {&main, &main}, {&asking, &asking}};
    for (const Case& c : cases) {
        for (const bool input : {false, true}) {
            if (c.active != nullptr) {
                c.active->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(c.active));
            } else {
                ASSERT_EQ(QApplication::activeWindow(), nullptr);
            }
            if (input) {
                WhenShown<QInputDialog>([&c](QInputDialog* dialog) {
                    EXPECT_EQ(dialog->parentWidget(), c.parent);
                    dialog->reject();
                });
                EXPECT_EQ(owned.InputBox("Name?", "", "", false), std::nullopt);
            } else {
                WhenShown<QMessageBox>([&c](QMessageBox* box) {
                    EXPECT_EQ(box->parentWidget(), c.parent);
                    box->accept();
                });
                owned.MessageBox("Question", "", MsgIcon::Question, MsgButtons::OK);
            }
        }
    }
}

// While a window does work of its own (a BoxOwner scope), its boxes and dialogs belong to it,
// whichever window is active, unless the work has opened a modal window of its own; after the
// scope the active window counts again.
TEST_F(QtUiTest, ABoxAskedByAWindowsWorkBelongsToThatWindow) {
    QWidget main;
    QtUi owned(&main);
    main.show();
    QWidget working;  // e.g. the game window during a run
    working.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    {
        const BoxOwner owner(&working);
        WhenShown<QMessageBox>([&](QMessageBox* box) {
            EXPECT_EQ(box->parentWidget(), &working);
            box->accept();
        });
        owned.MessageBox("Rerate Players?", "", MsgIcon::Question, MsgButtons::OK);
        WhenShown<QFileDialog>([&](QFileDialog* dialog) {
            EXPECT_EQ(dialog->parentWidget(), &working);
            dialog->reject();
        });
        EXPECT_EQ(owned.SaveFileDialog({"Save Rerated League as a New Name", {}, 0, "", "", ""}),
                  "");

        QDialog opened(&working);  // a modal window of the work's own
        opened.setModal(true);
        opened.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&opened));
        WhenShown<QMessageBox>([&](QMessageBox* box) {
            EXPECT_EQ(box->parentWidget(), &opened);
            box->accept();
        });
        owned.MessageBox("From the window the work opened", "", MsgIcon::None, MsgButtons::OK);
        opened.hide();
    }
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    WhenShown<QMessageBox>([&](QMessageBox* box) {
        EXPECT_EQ(box->parentWidget(), &main);
        box->accept();
    });
    owned.MessageBox("After the work", "", MsgIcon::None, MsgButtons::OK);
}

}  // namespace
}  // namespace tvk::platform
