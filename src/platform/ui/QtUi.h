// The Ui of the program's windows: Qt message boxes, input boxes, file dialogs and the progress
// window, with texts converted between the league files' encoding and the screen's.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <string>

#include "platform/Ui.h"

class QLabel;
class QProgressBar;

namespace tvk::platform {

// The progress window of long runs: a caption, one line of status text (`Label1`) and a bar
// (`ProgressBar1`) from 0 to a maximum.
class ProgressWindow : public QWidget {
public:
    explicit ProgressWindow(QWidget* parent);
    void SetLabel(const QString& text);
    void SetRange(int max);
    void SetValue(int value);

private:
    QLabel* label_;
    QProgressBar* bar_;
};

// While it lives, the boxes, file dialogs and progress windows the program asks for belong to
// `owner` (a window doing work of its own, such as the game window's run of days), whichever
// window the window system has activated in between, unless the work opened a modal window of
// its own. Scopes nest; the innermost counts.
class BoxOwner {
public:
    explicit BoxOwner(QWidget* owner);
    ~BoxOwner();
    BoxOwner(const BoxOwner&) = delete;
    BoxOwner& operator=(const BoxOwner&) = delete;

    // The owner of the innermost scope while it is shown, else null.
    static QWidget* Current();

private:
    QPointer<QWidget> owner_;
    BoxOwner* outer_;
};

class QtUi : public Ui {
public:
    // `parent` is the main window. A box or file dialog belongs to the window that asks for it:
    // the owner of a BoxOwner scope, else the program's active window, else the main window; it
    // is centred on it (on the screen when there is none); after it closes, the window that
    // asked stays in front. So does the progress window, which leaves the activation to the
    // window that asked.
    explicit QtUi(QWidget* parent = nullptr);
    ~QtUi() override;

    void SetParentWindow(QWidget* parent) { parent_ = parent; }

    MsgResult MessageBox(const std::string& text, const std::string& title, MsgIcon icon,
                         MsgButtons buttons) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText, bool masked) override;
    std::string OpenFileDialog(const FileDialogRequest& request) override;
    std::string SaveFileDialog(const FileDialogRequest& request) override;

    // Updates repaint the windows at once without taking user input, so that a click cannot start
    // something else in the middle of the run.
    void ShowProgress(const std::string& caption, const std::string& label, int max) override;
    void UpdateProgress(int value, const std::string& label) override;
    void CloseProgress() override;

    // The progress window while it is shown, else null.
    ProgressWindow* Progress() const { return progress_.data(); }

    // The parent of the next box: the owner of the current BoxOwner scope (or a modal window its
    // work opened), else the active window of the program, else the main window.
    QWidget* DialogParent() const;

private:
    std::string FileDialog(const FileDialogRequest& request, bool save);

    QPointer<QWidget> parent_;
    QPointer<ProgressWindow> progress_;  // a child of parent_, which may delete it first
};

// A league text (Windows-1252) for the screen, and typed text back; a message's carriage returns
// become line breaks.
QString ScreenText(const std::string& text);
std::string LeagueText(const QString& text);
// The title of a box: the given one, or the application's when it is empty.
QString BoxTitle(const std::string& title);

}  // namespace tvk::platform
