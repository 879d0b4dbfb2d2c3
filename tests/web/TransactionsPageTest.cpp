// The transactions pages: the pending log copied and consumed only once the page is in place,
// the season's log left alone.
#include <gtest/gtest.h>

#include <filesystem>

#include "web/PageDesk.h"
#include "web/TransactionsPage.h"

namespace tvk::web {
namespace {

using testing::PageDesk;
using tvk::testing::ReadFileBytes;
using tvk::testing::WriteFileBytes;

// Builds count lines that differ only in the game number, so the pages' line order and line count
// can be checked one line at a time.
std::vector<std::string> News(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back("Boston: J. Smith (knee, " + std::to_string(i) + " games)<BR><BR>");
    return lines;
}

// The first run publishes the pending log and deletes it. The second run finds no log, writes the
// "No transactions to report." body and must not create an empty log.
TEST(TransactionsPage, TwoRunsInARow) {
    PageDesk desk;
    const std::vector<std::string> news = News(10);
    ASSERT_TRUE(platform::WriteTextLines(desk.state.SwapTra, news));

    OutputTransactions(desk.context);
    const std::vector<std::string> first = desk.Page("Transact.html");
    std::vector<std::string> expected = {"<HTML><TITLE>Metro Transactions</TITLE>",
                                         testing::kGenerator, "<HTML><BODY><H1>Transactions</H1>",
                                         testing::kDateLine};
    expected.insert(expected.end(), news.begin(), news.end());
    expected.push_back("</BODY></HTML>");
    EXPECT_EQ(first, expected);
    // The log is deleted only after the page has been written.
    EXPECT_FALSE(std::filesystem::exists(desk.state.SwapTra));

    OutputTransactions(desk.context);
    EXPECT_EQ(desk.Body("Transact.html"), std::vector<std::string>{"No transactions to report."});
    EXPECT_FALSE(std::filesystem::exists(desk.state.SwapTra)) << "a run without a log made one";
    EXPECT_TRUE(desk.context.problems.empty());
}

// "\xE9" is one byte that the page copies unchanged. The LF-ended lines come back as three
// separate body lines, because the page ends its own lines with CR LF.
TEST(TransactionsPage, LinesAreCopiedAsStored) {
    PageDesk desk;
    // A log written elsewhere with LF ends and single-byte names; the page ends its lines CR LF.
    WriteFileBytes(desk.state.SwapTra,
                   "Montr\xE9"
                   "al: signed<BR><BR>\nTo Boston: pick<BR>\n<BR>\n");
    OutputTransactions(desk.context);
    EXPECT_EQ(desk.Body("Transact.html"),
              (std::vector<std::string>{"Montr\xE9"
                                        "al: signed<BR><BR>",
                                        "To Boston: pick<BR>", "<BR>"}));
}

// A directory at the page's path makes the page impossible to write.
TEST(TransactionsPage, AnUnwritablePageKeepsTheLogAndIsReportedOnce) {
    PageDesk desk;
    ASSERT_TRUE(platform::WriteTextLines(desk.state.SwapTra, News(3)));
    const std::string log = ReadFileBytes(desk.state.SwapTra);
    std::filesystem::create_directories(desk.Transfer("Transact.html"));

    OutputTransactions(desk.context);
    // The second run fails the same way. The list must still hold one entry, so a repeated failure
    // is reported only once.
    OutputTransactions(desk.context);
    // The log keeps every byte after both failed runs.
    EXPECT_EQ(ReadFileBytes(desk.state.SwapTra), log);
    ASSERT_EQ(desk.context.problems.size(), 1u);
    EXPECT_NE(desk.context.problems[0].find(desk.Transfer("Transact.html").string()),
              std::string::npos);
    // The message names the page's path and says the pending log is kept.
    EXPECT_NE(desk.context.problems[0].find("swp.tr is kept"), std::string::npos)
        << desk.context.problems[0];

    // Removing the directory lets the page be written again.
    std::filesystem::remove(desk.Transfer("Transact.html"));
    OutputTransactions(desk.context);  // the next run publishes the kept news
    EXPECT_EQ(desk.Body("Transact.html"), News(3));
    EXPECT_FALSE(std::filesystem::exists(desk.state.SwapTra));
}

TEST(TransactionsPage, AKeptLogIsCopiedAndLeftInPlace) {
    PageDesk desk;
    ASSERT_TRUE(platform::WriteTextLines(desk.state.SwapTra, News(2)));
    const std::string log = ReadFileBytes(desk.state.SwapTra);
    // With keepPendingLog set, the page is written from the log, but the log is left byte for byte
    // as it was.
    desk.context.keepPendingLog = true;
    OutputTransactions(desk.context);
    EXPECT_EQ(desk.Body("Transact.html"), News(2));
    EXPECT_EQ(ReadFileBytes(desk.state.SwapTra), log);
}

// The season page reads its own log, SwapHtr, and never deletes it. The pending log is not touched
// either.
TEST(TransactionsPage, SeasonPageLeavesItsLogAndSharesHeaderAndFooter15) {
    PageDesk desk;
    ASSERT_TRUE(platform::WriteTextLines(desk.state.SwapHtr, News(4)));
    ASSERT_TRUE(platform::WriteTextLines(desk.state.SwapTra, News(1)));
    const std::string season = ReadFileBytes(desk.state.SwapHtr);
    // The .hd15 header takes the place of the default "<HTML><BODY><H1>Transactions</H1>" line.
    // The .ft15 footer takes the place of "</BODY></HTML>". The pending page below uses both files
    // too.
    desk.WriteHeaderFile(".hd15", {"<H1>News</H1>"});
    desk.WriteHeaderFile(".ft15", {"<P>End</P>"});

    OutputHistoricTransactions(desk.context);
    std::vector<std::string> expected = {"<HTML><TITLE>Metro Season Transactions</TITLE>",
                                         testing::kGenerator, "<H1>News</H1>", testing::kDateLine};
    const std::vector<std::string> news = News(4);
    expected.insert(expected.end(), news.begin(), news.end());
    expected.push_back("<P>End</P>");
    EXPECT_EQ(desk.Page("TransactSeason.html"), expected);
    EXPECT_EQ(ReadFileBytes(desk.state.SwapHtr), season);
    EXPECT_TRUE(std::filesystem::exists(desk.state.SwapTra)) << "the pending log is not its own";

    OutputTransactions(desk.context);
    const std::vector<std::string> pending = desk.Page("Transact.html");
    EXPECT_EQ(pending[2], "<H1>News</H1>");
    EXPECT_EQ(pending.back(), "<P>End</P>");

    // Without its log, the season page reports that there is nothing to list.
    std::filesystem::remove(desk.state.SwapHtr);
    OutputHistoricTransactions(desk.context);
    EXPECT_EQ(desk.Body("TransactSeason.html", 4, 1),
              std::vector<std::string>{"No transactions to report."});
}

}  // namespace
}  // namespace tvk::web
