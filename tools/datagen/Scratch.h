// What the data tool needs to run the program's own procedures outside its windows: a scratch
// program folder and a Ui that lets nothing pass unnoticed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/Ui.h"

namespace tvk::datagen {

// A new folder under the system's temporary folder, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A Ui for a run that must ask nothing: every box, question or dialog throws std::runtime_error
// naming `what` and the text, except (when `acceptNotices`) a box with only an OK button, which
// is answered OK. Progress is not shown.
class ScratchUi : public platform::Ui {
public:
    ScratchUi(std::string what, bool acceptNotices)
        : what_(std::move(what)), acceptNotices_(acceptNotices) {}

    platform::MsgResult MessageBox(const std::string& text, const std::string& title,
                                   platform::MsgIcon icon, platform::MsgButtons buttons) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& initial, bool masked) override;
    std::string OpenFileDialog(const platform::FileDialogRequest& request) override;
    std::string SaveFileDialog(const platform::FileDialogRequest& request) override;
    void ShowProgress(const std::string&, const std::string&, int) override {}
    void UpdateProgress(int, const std::string&) override {}
    void CloseProgress() override {}

private:
    [[noreturn]] void Refuse(const std::string& text) const;

    std::string what_;
    bool acceptNotices_;
};

}  // namespace tvk::datagen
