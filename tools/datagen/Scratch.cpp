// The data tool's scratch program folder and its Ui.
#include "Scratch.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>

namespace tvk::datagen {

namespace fs = std::filesystem;

// mkdtemp creates a new directory that only the owner can use. It writes the chosen name over the
// XXXXXX in pattern's own buffer, which is why path_ is taken from pattern only after the call.
ScratchFolder::ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "tvk-datagen-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a scratch folder in " +
                                 fs::temp_directory_path().string());
    path_ = pattern;
}

// The error_code overload keeps a failed removal from throwing out of the destructor. A folder
// that cannot be removed is simply left behind.
ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

// Marked [[noreturn]], so InputBox and the dialog overrides that call it need no return statement.
void ScratchUi::Refuse(const std::string& text) const {
    throw std::runtime_error(what_ + " asked: " + text);
}

platform::MsgResult ScratchUi::MessageBox(const std::string& text, const std::string&,
                                          platform::MsgIcon, platform::MsgButtons buttons) {
    // Whatever the icon, this lets through only an OK-only box, and only when notices are
    // accepted. A Yes/No question throws even with acceptNotices set.
    if (!acceptNotices_ || buttons != platform::MsgButtons::OK) Refuse(text);
    return platform::MsgResult::OK;
}

std::optional<std::string> ScratchUi::InputBox(const std::string& prompt, const std::string&,
                                               const std::string&, bool) {
    Refuse(prompt);
}

std::string ScratchUi::OpenFileDialog(const platform::FileDialogRequest& request) {
    Refuse(request.title);
}

std::string ScratchUi::SaveFileDialog(const platform::FileDialogRequest& request) {
    Refuse(request.title);
}

}  // namespace tvk::datagen
