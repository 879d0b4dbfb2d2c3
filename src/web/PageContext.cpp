// The run's list of problems.
#include "web/PageContext.h"

namespace tvk::web {

void PageContext::Report(const std::string& problem) {
    for (const std::string& known : problems)
        if (known == problem) return;
    problems.push_back(problem);
}

}  // namespace tvk::web
