// The league's news: one HTML line per event ("... <BR><BR>") appended to the transaction logs.
#pragma once

#include <string>

#include "core/FileResult.h"
#include "core/LeagueState.h"

namespace tvk::core {

enum class NewsLogs {
    Pending,           // game news: the pending log only (SwapTra, emptied by the page)
    PendingAndSeason,  // personnel moves: also the season's history (SwapHtr)
};

// Appends `line` (ended by CR LF) to the logs, creating a missing log. The transactions pages copy
// the line as it stands, so every name in it is written through HtmlText (core/HtmlText.h). Every
// log is tried; the result names the first that could not be written.
FileResult AppendNews(const LeagueState& state, const std::string& line, NewsLogs logs);

}  // namespace tvk::core
