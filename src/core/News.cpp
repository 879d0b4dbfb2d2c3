// Appending news lines to the transaction logs.
#include "core/News.h"

#include "platform/TextFile.h"

namespace tvk::core {

FileResult AppendNews(const LeagueState& state, const std::string& line, NewsLogs logs) {
    // During a run the logs stay open from the first line on (OpenRecordFiles).
    const std::string text = platform::JoinLines({line});
    FileResult result = FileResult::Ok();
    auto append = [&](const std::filesystem::path& log) {
        if (!state.OpenFiles.Append(log, text) && result.ok())
            result = FileResult::Failed(log, "the transaction log cannot be written");
    };
    append(state.SwapTra);
    if (logs == NewsLogs::PendingAndSeason) append(state.SwapHtr);
    return result;
}

}  // namespace tvk::core
