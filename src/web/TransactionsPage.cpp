// Transact.html and TransactSeason.html.
#include "web/TransactionsPage.h"

#include "core/FileHelpers.h"
#include "platform/TextFile.h"
#include "web/PageFrame.h"

namespace tvk::web {

namespace {

// Consume hands the log to the page write so that it goes once the page is in place; Keep writes
// the page alone.
enum class Log { Consume, Keep };

void WriteLogPage(PageContext& context, PageId id, const std::filesystem::path& log, Log use) {
    Page page(context, Row(id));
    // Whether the log exists decides between its lines and the placeholder line.
    const bool present = core::FileExists(log);
    if (present) {
        const auto lines = platform::ReadTextLines(log);
        // Returning before any Write means no page is written and the log stays untouched.
        if (!lines) {
            context.Report(log.string() + ": the log cannot be read, so " +
                           page.Path().filename().string() + " was not written; the log is kept");
            return;
        }
        for (const std::string& line : *lines) page.Line(line);
    } else {
        page.Line("No transactions to report.");
    }
    // Without a log there is nothing to consume, so a missing log and Keep both write the page
    // alone.
    if (!present || use == Log::Keep) {
        (void)page.Write(context);
        return;
    }
    (void)page.Write(context, log);
}

}  // namespace

void OutputTransactions(PageContext& context) {
    // The run's keepPendingLog switch decides whether the pending log survives this page.
    WriteLogPage(context, PageId::Transactions, context.state.SwapTra,
                 context.keepPendingLog ? Log::Keep : Log::Consume);
}

void OutputHistoricTransactions(PageContext& context) {
    // The season's log is always kept.
    WriteLogPage(context, PageId::HistoricTransactions, context.state.SwapHtr, Log::Keep);
}

}  // namespace tvk::web
