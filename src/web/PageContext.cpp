// The run's list of problems.
#include "web/PageContext.h"

namespace tvk::web {

// Linear search keeps the list free of repeats in first-met order, so a file that fails twice in
// one run is listed once.
void PageContext::Report(const std::string& problem) {
    for (const std::string& known : problems)
        if (known == problem) return;
    problems.push_back(problem);
}

void PageContext::Notify(const std::string& title, const std::string& text) {
    if (ui != nullptr) {
        // With a window, the notice is shown at once and nothing is kept, so `notices` stays empty
        // for a run that has a window.
        ui->MessageBox(text, title, platform::MsgIcon::None, platform::MsgButtons::OK);
        return;
    }
    const Notice notice{title, text};
    for (const Notice& known : notices)
        if (known == notice) return;
    notices.push_back(notice);
}

}  // namespace tvk::web
