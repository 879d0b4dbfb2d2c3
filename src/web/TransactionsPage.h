// The transactions pages: the news since the last page (consuming the pending log) and the
// season's personnel moves.
#pragma once

#include "web/PageContext.h"

namespace tvk::web {

// Writes Transact.html from the pending log (SwapTra), one page line per log line, or "No
// transactions to report." without a log. Once the page is in place the log is deleted, unless
// the run keeps it (PageContext::keepPendingLog); a page that cannot be written, or a log that
// cannot be read, leaves the log as it is and is reported.
void OutputTransactions(PageContext& context);

// Writes TransactSeason.html the same way from the season's log (SwapHtr), which stays.
void OutputHistoricTransactions(PageContext& context);

}  // namespace tvk::web
