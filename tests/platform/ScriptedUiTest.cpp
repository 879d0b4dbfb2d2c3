// The scripted Ui of the tests: answers in order, records boxes, fails on the unexpected.
#include <gtest/gtest.h>

#include "platform/ui/ScriptedUi.h"

namespace tvk::platform {
namespace {

// Each Expect call queues one answer, and the boxes shown consume the queue in order. A nullopt
// input answer means a cancelled box, which is kept apart from an empty string typed and
// confirmed.
TEST(ScriptedUi, AnswersInOrderAndRecordsEveryBox) {
    ScriptedUi ui;
    ui.ExpectMessage("Save Current League?", MsgResult::No);
    ui.ExpectInput("New Ticket Price", std::string("25"));
    ui.ExpectInput("New Arena Capacity", std::nullopt);
    ui.ExpectInput("What is the new name?", std::string());
    ui.ExpectOpenFile("/leagues/alpha.lge");
    ui.ExpectSaveFile("");
    // PendingCount counts the queued answers not yet consumed.
    EXPECT_EQ(ui.PendingCount(), 6u);

    EXPECT_EQ(
        ui.MessageBox("Save Current League?", "Keep Changes", MsgIcon::Question, MsgButtons::YesNo),
        MsgResult::No);
    EXPECT_EQ(ui.InputBox("New Ticket Price", "Change Ticket Price", "", false), "25");
    EXPECT_EQ(ui.InputBox("New Arena Capacity", "", "", false), std::nullopt);
    EXPECT_EQ(ui.InputBox("What is the new name?", "", "", false), std::string());
    EXPECT_EQ(ui.OpenFileDialog({"Load League", {"League (*.lge)"}, 0, "", "", ""}),
              "/leagues/alpha.lge");
    EXPECT_EQ(ui.SaveFileDialog({"Save Lines here", {}, 1, "x.lns", "/tmp", ""}), "");
    EXPECT_TRUE(ui.AllAnswered());

    // Boxes records every box of every kind with its title, icon and buttons. For a file dialog,
    // the recorded text is the request's first field, the dialog's title.
    ASSERT_EQ(ui.Boxes().size(), 6u);
    EXPECT_EQ(ui.Boxes()[0].title, "Keep Changes");
    EXPECT_EQ(ui.Boxes()[0].icon, MsgIcon::Question);
    EXPECT_EQ(ui.Boxes()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(ui.Boxes()[4].kind, ScriptedUi::Kind::OpenFile);
    EXPECT_EQ(ui.Boxes()[4].text, "Load League");
    // MessageTexts holds only the message boxes' texts, not the prompts of inputs or file dialogs.
    EXPECT_EQ(ui.MessageTexts(), std::vector<std::string>{"Save Current League?"});
}

// A box with nothing queued throws. So does one whose text differs from the next expectation, or
// one of a different kind even with the same text.
TEST(ScriptedUi, UnexpectedOrMismatchedBoxesThrow) {
    ScriptedUi none;
    EXPECT_THROW(none.MessageBox("Output complete", "", MsgIcon::None, MsgButtons::OK),
                 ScriptedUiError);
    EXPECT_THROW(none.InputBox("prompt", "", "", false), ScriptedUiError);
    EXPECT_THROW(none.OpenFileDialog({}), ScriptedUiError);

    ScriptedUi wrongText;
    wrongText.ExpectMessage("Begin Playoffs");
    EXPECT_THROW(wrongText.MessageBox("Output complete", "", MsgIcon::None, MsgButtons::OK),
                 ScriptedUiError);
    // A box whose text does not match leaves its expectation queued instead of consuming it.
    EXPECT_EQ(wrongText.PendingCount(), 1u);

    ScriptedUi wrongKind;
    wrongKind.ExpectInput("Amount", std::string("5"));
    EXPECT_THROW(wrongKind.MessageBox("Amount", "", MsgIcon::None, MsgButtons::OK),
                 ScriptedUiError);
}

TEST(ScriptedUi, AcceptsUnexpectedOkBoxesOnlyWhenAsked) {
    ScriptedUi ui;
    // With this flag, a box with a lone OK button and no matching expectation returns OK without
    // consuming the queue. The queued Yes still answers the next box.
    ui.SetAcceptUnexpectedOkBoxes(true);
    ui.ExpectMessage("Keep Changes?", MsgResult::Yes);
    EXPECT_EQ(ui.MessageBox("Output complete", "", MsgIcon::None, MsgButtons::OK), MsgResult::OK);
    EXPECT_EQ(ui.MessageBox("Keep Changes?", "", MsgIcon::Question, MsgButtons::YesNo),
              MsgResult::Yes);
    // Only boxes with a lone OK button are waved through.
    EXPECT_THROW(ui.MessageBox("Delete?", "", MsgIcon::Question, MsgButtons::YesNo),
                 ScriptedUiError);
    // The refused "Delete?" box appears too, so a box is recorded even when it throws.
    EXPECT_EQ(ui.MessageTexts(),
              (std::vector<std::string>{"Output complete", "Keep Changes?", "Delete?"}));
}

TEST(ScriptedUi, RecordsProgress) {
    ScriptedUi ui;
    Ui& base = ui;  // as logic code calls it, with the interface's default label
    // ShowProgress sets the maximum and the first label. UpdateProgress sets the value and records
    // a label only when one is given, which is why UpdateProgress(6) adds none.
    base.ShowProgress("Configuring Rosters/Lines", "Team 1", 30);
    base.UpdateProgress(5, "Team 2");
    base.UpdateProgress(6);
    EXPECT_TRUE(ui.ProgressShown());
    EXPECT_EQ(ui.ProgressMax(), 30);
    EXPECT_EQ(ui.ProgressValue(), 6);
    EXPECT_EQ(ui.ProgressLabels(), (std::vector<std::string>{"Team 1", "Team 2"}));
    ui.CloseProgress();
    // CloseProgress clears ProgressShown.
    EXPECT_FALSE(ui.ProgressShown());
}

}  // namespace
}  // namespace tvk::platform
