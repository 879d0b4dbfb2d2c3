// The user-interface services that logic code may call: message and input boxes, file dialogs and
// the progress window. Windows get QtUi; tests get ScriptedUi, which answers from a queue.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tvk::platform {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgResult { OK, Cancel, Yes, No, Retry };

// One file dialog. Filters are "Description (*.ext)" entries; filterIndex selects one (from 0).
struct FileDialogRequest {
    std::string title;
    std::vector<std::string> filters;
    int filterIndex = 0;
    std::string initialName;
    std::string initialDir;
    // Added (after a dot) to a file name typed without an extension, e.g. "lge"; empty: none.
    std::string defaultExtension;
};

// All texts passed through Ui are in the league files' encoding (Windows-1252); the Qt side
// converts them for display and converts typed text back. File paths (initialName, initialDir and
// the chosen file) are file-system paths as std::filesystem spells them, not converted; a caller
// that builds a path from a league text converts that text first (Cp1252ToUtf8). An empty title
// means the application title.
class Ui {
public:
    virtual ~Ui() = default;

    // Shows a message box and returns the button pressed.
    virtual MsgResult MessageBox(const std::string& text, const std::string& title = {},
                                 MsgIcon icon = MsgIcon::None,
                                 MsgButtons buttons = MsgButtons::OK) = 0;

    // Asks for one line of text. nullopt = Cancel; an empty string = OK on an empty box.
    virtual std::optional<std::string> InputBox(const std::string& prompt,
                                                const std::string& title = {},
                                                const std::string& defaultText = {},
                                                bool masked = false) = 0;

    // Returns the chosen path, or an empty string when the dialog was cancelled.
    virtual std::string OpenFileDialog(const FileDialogRequest& request) = 0;
    virtual std::string SaveFileDialog(const FileDialogRequest& request) = 0;

    // The progress window: shown with a caption, a label and a bar from 0 to max; updated between
    // steps of a long run (which also lets the windows repaint); closed when the run ends.
    virtual void ShowProgress(const std::string& caption, const std::string& label, int max) = 0;
    virtual void UpdateProgress(int value, const std::string& label = {}) = 0;
    virtual void CloseProgress() = 0;
};

}  // namespace tvk::platform
