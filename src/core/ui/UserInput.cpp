// The text window.
#include "core/ui/UserInput.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "core/FileHelpers.h"
#include "core/FileTransaction.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "platform/ui/QtUi.h"

namespace tvk::core::ui {

// Builds the editor window. Save is wired to Save() and the cancel button to reject(). Load is
// created and laid out but nothing is connected to it.
UserInput::UserInput(platform::Ui& ui, QWidget* parent)
    : QDialog(parent),
      ui_(ui),
      lblNote_(new QLabel(QStringLiteral("Modify HTML below:"), this)),
      txtBox_(new QPlainTextEdit(this)),
      cmdSave_(new QPushButton(QStringLiteral("Save"), this)),
      cmdLoad_(new QPushButton(QStringLiteral("Load"), this)) {
    setObjectName(QStringLiteral("UserInput"));
    setWindowTitle(QStringLiteral("Edit Header"));
    // Together with setFixedSize below, this keeps the window at 560 by 420 with no resizing.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    lblNote_->setObjectName(QStringLiteral("lblNote"));
    txtBox_->setObjectName(QStringLiteral("txtBox"));
    txtBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // No wrapping, so each stored line stays one screen line, with a scroll bar that is always
    // present.
    txtBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
    cmdSave_->setObjectName(QStringLiteral("cmdSave"));
    cmdLoad_->setObjectName(QStringLiteral("cmdLoad"));  // has no action
    auto* cmdCancel = new QPushButton(this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    cmdCancel->setToolTip(QStringLiteral("Cancel"));
    connect(cmdSave_, &QPushButton::clicked, this, &UserInput::Save);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblNote_);
    layout->addWidget(txtBox_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSave_);
    buttons->addWidget(cmdLoad_);
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    setFixedSize(560, 420);
}

void UserInput::SetText(const std::string& text) {
    txtBox_->setPlainText(platform::ScreenText(text));
}

// The box's text is converted back to league encoding, then a CR is put before every LF. For
// example, "a\nb" becomes "a\r\nb".
std::string UserInput::Text() const {
    std::string text = platform::LeagueText(txtBox_->toPlainText());
    std::string crlf;
    for (char ch : text) {
        if (ch == '\n') crlf += '\r';
        crlf += ch;
    }
    return crlf;
}

void UserInput::SetNote(const std::string& note) {
    lblNote_->setText(platform::ScreenText(note));
}

void UserInput::SetReportMode(bool report) {
    cmdSave_->setVisible(!report);
    cmdLoad_->setVisible(!report);
}

void UserInput::Save() {
    // The window caption is the file path. EditFile sets it, and report mode hides Save, so a
    // report caption is never used as a path.
    std::filesystem::path path(windowTitle().toStdString());
    // One CR LF is added after the text, so the file always ends with a line end.
    std::string content = Text() + "\r\n";
    std::string reason;
    if (!ReplaceFileWithBytes(
            path,
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(content.data()),
                                          content.size()),
            &reason)) {
        // The window stays open with its text when the write fails: there is no accept().
        ui_.MessageBox("TVK was unable to save the file\r" + path.string() + "\r" + reason,
                       "Save File", platform::MsgIcon::Critical, platform::MsgButtons::OK);
        return;
    }
    accept();
}

bool UserInput::EditFile(const std::filesystem::path& path, platform::Ui& ui, QWidget* parent) {
    std::optional<std::string> text;
    // A path that does not exist opens an empty window, and Save then creates the file.
    if (FileExists(path)) {
        // Opening an unreadable file empty would let Save overwrite what it holds.
        text = platform::ReadFileText(path);
        if (!text) {
            ui.MessageBox("TVK was unable to read the file\r" + path.string(), "Edit File",
                          platform::MsgIcon::Critical, platform::MsgButtons::OK);
            return false;
        }
    }
    UserInput window(ui, parent);
    window.setWindowTitle(QString::fromStdString(path.string()));
    if (text) window.SetText(*text);
    // Only Save's accept() ends with Accepted. Cancel, Escape and the close box give false.
    return window.exec() == QDialog::Accepted;
}

void UserInputReports::ShowReport(const std::string& caption, const std::string& note,
                                  const std::string& text) {
    UserInput window(ui_, parent_);
    // The caption is shown in screen encoding. Save stays hidden, so this caption is never taken
    // as a path.
    window.setWindowTitle(platform::ScreenText(caption));
    window.SetNote(note);
    window.SetText(text);
    window.SetReportMode(true);
    window.exec();
}

}  // namespace tvk::core::ui
