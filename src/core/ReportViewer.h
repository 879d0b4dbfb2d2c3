// The text window in its report use, as logic sees it: a read-only text shown modally. The main
// window's side implements it with the UserInput window; tests record what was shown.
#pragma once

#include <string>

namespace tvk::core {

class ReportViewer {
public:
    virtual ~ReportViewer() = default;
    // Shows `text` (lines ended by CR LF) under the caption, with `note` above it, until closed.
    virtual void ShowReport(const std::string& caption, const std::string& note,
                            const std::string& text) = 0;
};

}  // namespace tvk::core
