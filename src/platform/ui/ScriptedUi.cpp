// The scripted Ui of the tests.
#include "platform/ui/ScriptedUi.h"

#include <utility>

namespace tvk::platform {

namespace {

// Names a kind for the error messages that Take builds; the return after the switch covers values
// outside the enumerators.
const char* KindName(ScriptedUi::Kind kind) {
    switch (kind) {
        case ScriptedUi::Kind::Message:
            return "message box";
        case ScriptedUi::Kind::Input:
            return "input box";
        case ScriptedUi::Kind::OpenFile:
            return "open-file dialog";
        case ScriptedUi::Kind::SaveFile:
            return "save-file dialog";
    }
    return "box";
}

}  // namespace

// Expectations form a FIFO queue, so the order of the Expect calls must match the order in which
// the code under test shows its boxes.
void ScriptedUi::ExpectMessage(std::string textPart, MsgResult answer) {
    expected_.push_back({Kind::Message, std::move(textPart), answer, std::nullopt});
}

// A nullopt answer plays Cancel, as Ui::InputBox defines it.
void ScriptedUi::ExpectInput(std::string promptPart, std::optional<std::string> answer) {
    expected_.push_back({Kind::Input, std::move(promptPart), MsgResult::OK, std::move(answer)});
}

void ScriptedUi::ExpectOpenFile(std::string path) {
    // The part is left empty, and find("") matches at 0, so any dialog title satisfies this
    // expectation; an empty path plays Cancel.
    expected_.push_back({Kind::OpenFile, {}, MsgResult::OK, std::move(path)});
}

void ScriptedUi::ExpectSaveFile(std::string path) {
    expected_.push_back({Kind::SaveFile, {}, MsgResult::OK, std::move(path)});
}

std::vector<std::string> ScriptedUi::MessageTexts() const {
    std::vector<std::string> texts;
    // shown_ also holds the OK boxes that were answered without consuming an expectation.
    for (const Shown& box : shown_)
        if (box.kind == Kind::Message) texts.push_back(box.text);
    return texts;
}

// Throws when the queue is empty, or when the kind differs or the shown text lacks the expected
// part. The expectation is popped only on a match. Example: expecting a message with "Overwrite"
// but getting an input "Name:" reports that mismatch with both texts.
ScriptedUi::Expectation ScriptedUi::Take(Kind kind, const std::string& shownText) {
    if (expected_.empty())
        throw ScriptedUiError(std::string("unexpected ") + KindName(kind) + ": \"" + shownText +
                              "\"");
    Expectation next = expected_.front();
    if (next.kind != kind || shownText.find(next.part) == std::string::npos)
        throw ScriptedUiError(std::string("expected a ") + KindName(next.kind) + " containing \"" +
                              next.part + "\", got a " + KindName(kind) + ": \"" + shownText +
                              "\"");
    expected_.pop_front();
    return next;
}

MsgResult ScriptedUi::MessageBox(const std::string& text, const std::string& title, MsgIcon icon,
                                 MsgButtons buttons) {
    // The box is recorded before matching, so it appears in shown_ even when Take throws.
    shown_.push_back({Kind::Message, text, title, icon, buttons, {}, false});
    bool expected = !expected_.empty() && expected_.front().kind == Kind::Message &&
                    text.find(expected_.front().part) != std::string::npos;
    // With acceptOkBoxes_ set, an OK-only box that does not match the front expectation is
    // answered OK and consumes nothing. A matching box, or one with other buttons, goes through
    // Take.
    if (!expected && acceptOkBoxes_ && buttons == MsgButtons::OK) return MsgResult::OK;
    return Take(Kind::Message, text).answer;
}

std::optional<std::string> ScriptedUi::InputBox(const std::string& prompt, const std::string& title,
                                                const std::string& /*defaultText*/, bool masked) {
    shown_.push_back({Kind::Input, prompt, title, MsgIcon::None, MsgButtons::OKCancel, {}, masked});
    // The default text plays no part: the answer is the expectation's text, or nullopt for Cancel.
    return Take(Kind::Input, prompt).text;
}

std::string ScriptedUi::OpenFileDialog(const FileDialogRequest& request) {
    dialogs_.push_back(request);
    shown_.push_back({Kind::OpenFile, request.title, request.title, MsgIcon::None,
                      MsgButtons::OKCancel, request.initialName, false});
    return Take(Kind::OpenFile, request.title).text.value_or("");
}

std::string ScriptedUi::SaveFileDialog(const FileDialogRequest& request) {
    dialogs_.push_back(request);
    shown_.push_back({Kind::SaveFile, request.title, request.title, MsgIcon::None,
                      MsgButtons::OKCancel, request.initialName, false});
    return Take(Kind::SaveFile, request.title).text.value_or("");
}

// The caption is dropped. The label of each show and of each update with a non-empty label is
// appended, and the value starts again at 0.
void ScriptedUi::ShowProgress(const std::string& /*caption*/, const std::string& label, int max) {
    progressShown_ = true;
    progressMax_ = max;
    progressValue_ = 0;
    progressLabels_.push_back(label);
}

void ScriptedUi::UpdateProgress(int value, const std::string& label) {
    progressValue_ = value;
    if (!label.empty()) progressLabels_.push_back(label);
}

void ScriptedUi::CloseProgress() {
    // Only the shown flag is cleared; the maximum, the last value and the labels are kept after
    // the close.
    progressShown_ = false;
}

}  // namespace tvk::platform
