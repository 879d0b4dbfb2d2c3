// Appending news lines to the transaction logs.
#include "core/News.h"

#include "platform/TextFile.h"

namespace tvk::core {

FileResult AppendNews(const LeagueState& state, const std::string& line, NewsLogs logs) {
    FileResult result = FileResult::Ok();
    auto append = [&](const std::filesystem::path& log) {
        if (!platform::AppendTextLines(log, {line}) && result.ok())
            result = FileResult::Failed(log, "the transaction log cannot be written");
    };
    append(state.SwapTra);
    if (logs == NewsLogs::PendingAndSeason) append(state.SwapHtr);
    return result;
}

}  // namespace tvk::core
