// The text window: edits a text file (the caption is the file's path; Save writes it and closes),
// or shows a read-only report (Save and Load hidden).
#pragma once

#include <QDialog>
#include <filesystem>
#include <string>

#include "core/ReportViewer.h"
#include "platform/Ui.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tvk::core::ui {

class UserInput : public QDialog {
    Q_OBJECT

public:
    explicit UserInput(platform::Ui& ui, QWidget* parent = nullptr);

    // The text (league encoding, lines ended by CR LF or LF) and the note above it.
    void SetText(const std::string& text);
    std::string Text() const;
    void SetNote(const std::string& note);
    // Report use: Save and Load hidden (or shown again).
    void SetReportMode(bool report);

    // Editor use: opens the window on the file named by its caption, with the file's text when
    // it exists. Returns true when the user saved. A file that exists but cannot be read is
    // reported and not opened.
    static bool EditFile(const std::filesystem::path& path, platform::Ui& ui,
                         QWidget* parent = nullptr);

    // cmdSave: creates or replaces the file named by the caption with the whole text followed by
    // one line end, then closes. A file that cannot be written is reported and the window stays.
    void Save();

private:
    platform::Ui& ui_;
    QLabel* lblNote_;
    QPlainTextEdit* txtBox_;
    QPushButton* cmdSave_;
    QPushButton* cmdLoad_;
};

// The report use of the text window, modal over `parent`.
class UserInputReports : public ReportViewer {
public:
    UserInputReports(platform::Ui& ui, QWidget* parent = nullptr) : ui_(ui), parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }
    void ShowReport(const std::string& caption, const std::string& note,
                    const std::string& text) override;

private:
    platform::Ui& ui_;
    QWidget* parent_;
};

}  // namespace tvk::core::ui
