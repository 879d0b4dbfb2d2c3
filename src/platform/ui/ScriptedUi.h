// A Ui for tests: answers each box from a queue of expectations, records every box it was shown,
// and throws ScriptedUiError on a box nobody expected (which fails the test that caused it).
#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Ui.h"

namespace tvk::platform {

class ScriptedUiError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ScriptedUi : public Ui {
public:
    enum class Kind { Message, Input, OpenFile, SaveFile };

    // One box as it was shown.
    struct Shown {
        Kind kind = Kind::Message;
        std::string text;  // message text, input prompt or dialog title
        std::string title;
        MsgIcon icon = MsgIcon::None;
        MsgButtons buttons = MsgButtons::OK;
        std::string proposedName;  // a file dialog's initial name
        bool masked = false;       // an input box whose typing is hidden
    };

    // Expect a message box whose text contains `textPart`; answer it with `answer`.
    void ExpectMessage(std::string textPart, MsgResult answer = MsgResult::OK);
    // Expect an input box whose prompt contains `promptPart`; nullopt answers Cancel.
    void ExpectInput(std::string promptPart, std::optional<std::string> answer);
    // Expect a file dialog; an empty path answers Cancel.
    void ExpectOpenFile(std::string path);
    void ExpectSaveFile(std::string path);

    // When set, a message box with only an OK button that nobody expected is answered OK and
    // recorded instead of failing.
    void SetAcceptUnexpectedOkBoxes(bool accept) { acceptOkBoxes_ = accept; }

    const std::vector<Shown>& Boxes() const { return shown_; }
    // Every file dialog's request, in order.
    const std::vector<FileDialogRequest>& Dialogs() const { return dialogs_; }
    // Texts of the message boxes shown, in order.
    std::vector<std::string> MessageTexts() const;
    // True when every expectation has been used.
    bool AllAnswered() const { return expected_.empty(); }
    std::size_t PendingCount() const { return expected_.size(); }

    // Progress calls are recorded, not checked.
    int ProgressMax() const { return progressMax_; }
    int ProgressValue() const { return progressValue_; }
    bool ProgressShown() const { return progressShown_; }
    const std::vector<std::string>& ProgressLabels() const { return progressLabels_; }

    MsgResult MessageBox(const std::string& text, const std::string& title, MsgIcon icon,
                         MsgButtons buttons) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText, bool masked) override;
    std::string OpenFileDialog(const FileDialogRequest& request) override;
    std::string SaveFileDialog(const FileDialogRequest& request) override;
    void ShowProgress(const std::string& caption, const std::string& label, int max) override;
    void UpdateProgress(int value, const std::string& label) override;
    void CloseProgress() override;

private:
    struct Expectation {
        Kind kind;
        std::string part;
        MsgResult answer = MsgResult::OK;
        std::optional<std::string> text;
    };
    Expectation Take(Kind kind, const std::string& shownText);

    std::deque<Expectation> expected_;
    std::vector<Shown> shown_;
    std::vector<FileDialogRequest> dialogs_;
    bool acceptOkBoxes_ = false;
    bool progressShown_ = false;
    int progressMax_ = 0;
    int progressValue_ = 0;
    std::vector<std::string> progressLabels_;
};

}  // namespace tvk::platform
