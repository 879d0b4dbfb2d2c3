// The page table and the frame of every page: title line, generator comment, header file or
// heading, date line, footer file or closing, written with CR LF through a temporary file.
#include <gtest/gtest.h>

#include <filesystem>

#include "web/PageDesk.h"
#include "web/PageFrame.h"
#include "web/PageTable.h"

namespace tvk::web {
namespace {

using testing::kDateLine;
using testing::kGenerator;
using testing::PageDesk;

// One expected row of the page table, compared position by position with PageRows, plus the frame
// that row's page must get.
struct RowCase {
    PageId id;
    int switchNumber;
    const char* label;
    const char* progress;
    const char* file;
    int files;         // the header and footer number the page uses; 0 = none
    int ignoredFiles;  // a number whose files a page without its own must not take
    const char* title;
    const char* heading;
    const char* closing;
    const char* dateLine;  // nullptr: no date line
};

// Three date lines: kTwoBreaks for lines and waivers, and kFourBreaks, with no closing </P>, for
// the injury report. kPlain serves every other row except the schedule, which has none.
const char* const kTwoBreaks = "<P>(As of Sunday, Dec 13 2026)</P><BR><BR>";
const char* const kFourBreaks = "<P>(As of Sunday, Dec 13 2026)<BR><BR><BR><BR>";
const char* const kPlain = "<P>(As of Sunday, Dec 13 2026)</P>";

// The order matters, because row i of PageRows is checked against entry i. Rows with switch 0 have
// an empty label and progress and stay out of the switch order. The season transactions page uses
// the same files number, 15, as the transactions page.
const std::vector<RowCase> kTable = {
    {PageId::TeamStats, 12, "Team Statistics", "Creating Team Stats Page", "TeamStats.html", 12, 0,
     " Team Stats</TITLE>", "<HTML><H2>Team Statistics</H2>", "</HTML>", kPlain},
    {PageId::Standings, 1, "Standings", "Creating Standings Page", "Standings.html", 1, 0,
     " Standings</TITLE>", "<HTML><H2>Standings</H2>", "</HTML>", kPlain},
    {PageId::StandingsTree, 0, "", "", "StandingsTree.html", 1, 0,
     " Playoff Tree Standings</TITLE>", "<HTML><H2>Standings</H2>", "</HTML>", kPlain},
    {PageId::FarmStandings, 0, "", "", "FarmStandings.html", 0, 1, " Standings</TITLE>",
     "<HTML><H2>Farm League Standings</H2>", "</HTML>", kPlain},
    {PageId::Rosters, 2, "Team Rosters", "Creating Rosters Page", "Rosters.html", 2, 0,
     " Team Rosters</TITLE>", "<H2>Team Rosters</H2>", "</HTML>", kPlain},
    {PageId::Leaders, 3, "League Leaders", "Creating Leaderboard Page", "Leaders.html", 3, 0,
     " Scoring Leaders</TITLE>", "<H2>Scoring Leaders</H2>", "</HTML>", kPlain},
    {PageId::FarmLeaders, 0, "", "", "FarmLeaders.html", 0, 3,
     " Farm League Scoring Leaders</TITLE>", "<H2>Farm League Scoring Leaders</H2>", "</HTML>",
     kPlain},
    {PageId::TeamScoring, 4, "Team Scoring", "Creating Team Scoring Page", "TeamScoring.html", 4, 0,
     " Team Scoring</TITLE>", "<HTML><H1>Team Scoring</H1>", "</HTML>", kPlain},
    {PageId::Injuries, 5, "Injury Report", "Creating Injury Report", "Injury.html", 5, 0,
     " Injury Report</TITLE><BODY>", "<HTML><H2>Injury Report</H2>", "</BODY></HTML>", kFourBreaks},
    {PageId::Finances, 6, "Financial Reports", "Creating Financial Page", "Finance.html", 6, 0,
     " Team Finances</TITLE>", "<H2>Financial Report</H2>", "</HTML>", kPlain},
    {PageId::Futures, 7, "Team Prospects", "Creating Prospects Page", "Futures.html", 7, 0,
     " Team Prospects</TITLE>", "<HTML><H1>Team Futures</H1>", "</HTML>", kPlain},
    {PageId::Schedule, 8, "Schedule", "Creating Schedule Page", "Schedule.html", 8, 0,
     " League Schedule</TITLE>", "<HTML><BODY><H2>Season Schedule</H2>", "</BODY></HTML>", nullptr},
    {PageId::Lines, 9, "Team Lines", "Creating Lines Page", "Lines.html", 9, 0,
     " Team Lines</TITLE>", "<H2>Team Lines</H2>", "</HTML>", kTwoBreaks},
    {PageId::Individual, 10, "Individual Leaders", "Creating Indiv. Leaders Page",
     "Individual.html", 10, 0, " Individual Leaders</TITLE>", "<H2>Individual Leaders</H2>",
     "</HTML>", kPlain},
    {PageId::Waivers, 11, "Waivers", "Creating Waivers Page", "Waivers.html", 11, 0,
     " Waivers</TITLE>", "<H2>Waivers</H2>", "</HTML>", kTwoBreaks},
    {PageId::PlayerVitals, 13, "Player Vitals", "Creating Player Vitals Page", "PlayerVitals.html",
     13, 0, " Player Vitals</TITLE>", "<HTML><H1>Player Vitals</H1>", "</HTML>", kPlain},
    {PageId::Coaches, 14, "Coach Ratings", "Creating Coach Ratings Page", "Coaches.html", 14, 0,
     " Coaches</TITLE>", "<HTML><H1>Coach Ratings</H1>", "</HTML>", kPlain},
    {PageId::Transactions, 15, "Transactions", "Creating Transactions Page", "Transact.html", 15, 0,
     " Transactions</TITLE>", "<HTML><BODY><H1>Transactions</H1>", "</BODY></HTML>", kPlain},
    {PageId::GMs, 16, "GM Page", "Creating GM Page", "GMs.html", 16, 0, " GM Page</TITLE>",
     "<HTML><H1>General Managers</H1>", "</HTML>", kPlain},
    {PageId::HistoricTransactions, 0, "", "", "TransactSeason.html", 15, 0,
     " Season Transactions</TITLE>", "<HTML><BODY><H1>Season Transactions</H1>", "</BODY></HTML>",
     kPlain},
};

// The page of `c` with the single body line "BODY", as read back from TRANSFER.
std::vector<std::string> FramedPage(PageDesk& desk, const RowCase& c) {
    // Write is checked with EXPECT, not ASSERT, so a failed write is reported but the lines read
    // back are still compared.
    Page page(desk.context, Row(c.id));
    page.Line("BODY");
    EXPECT_TRUE(page.Write(desk.context)) << c.file;
    return desk.Page(c.file);
}

std::vector<std::string> Expected(const RowCase& c, const std::vector<std::string>& head,
                                  const std::vector<std::string>& foot) {
    // A page reads: the title line, "Metro" followed by the row's title, then the generator
    // comment, the head lines, the date line if any, "BODY" and the foot lines. For the schedule
    // without files, that is title, generator, "<HTML><BODY><H2>Season Schedule</H2>", "BODY",
    // "</BODY></HTML>".
    std::vector<std::string> lines = {std::string("<HTML><TITLE>Metro") + c.title, kGenerator};
    lines.insert(lines.end(), head.begin(), head.end());
    if (c.dateLine) lines.push_back(c.dateLine);
    lines.push_back("BODY");
    lines.insert(lines.end(), foot.begin(), foot.end());
    return lines;
}

// Collecting the nonzero switches in row order gives the order the automatic driver writes: 12
// first, then 1 to 11 and 13 to 16. SwitchRow finds a row for each of 1 to kPageSwitches and none
// for 0 or 17.
TEST(PageTable, RowsSwitchesAndWriteOrder) {
    const auto rows = PageRows();
    ASSERT_EQ(rows.size(), kTable.size());
    std::vector<int> order;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowCase& c = kTable[i];
        EXPECT_EQ(rows[i].id, c.id) << c.file;
        EXPECT_EQ(rows[i].switchNumber, c.switchNumber) << c.file;
        EXPECT_EQ(rows[i].label, c.label) << c.file;
        EXPECT_EQ(rows[i].progress, c.progress) << c.file;
        EXPECT_EQ(rows[i].fileName, c.file) << c.file;
        if (rows[i].switchNumber != 0) order.push_back(rows[i].switchNumber);
    }
    EXPECT_EQ(order, (std::vector<int>{12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16}));
    for (int s = 1; s <= kPageSwitches; ++s) ASSERT_TRUE(SwitchRow(s)) << s;
    EXPECT_FALSE(SwitchRow(0));
    EXPECT_FALSE(SwitchRow(17));
}

TEST(PageFrame, EveryRowWithoutHeaderOrFooterFiles) {
    for (const RowCase& c : kTable) {
        // A fresh desk for each row keeps one row's written page or header files from reaching the
        // next.
        PageDesk desk;
        EXPECT_EQ(FramedPage(desk, c), Expected(c, {c.heading}, {c.closing})) << c.file;
    }
}

TEST(PageFrame, EveryRowWithItsHeaderAndFooterFiles) {
    const std::vector<std::string> header = {"<HTML><BODY BGCOLOR=white>", "<H1>Our League</H1>"};
    const std::vector<std::string> footer = {"<P>Back to the <A HREF=index.html>index</A></P>",
                                             "</BODY></HTML>"};
    for (const RowCase& c : kTable) {
        PageDesk desk;
        // Rows with files of their own use that number. The farm rows instead write the files of
        // number 1 or 3, and must still show their built-in heading and closing.
        const int number = c.files != 0 ? c.files : c.ignoredFiles;
        desk.WriteHeaderFile(".hd" + std::to_string(number), header);
        desk.WriteHeaderFile(".ft" + std::to_string(number), footer);
        const std::vector<std::string> expected =
            c.files != 0 ? Expected(c, header, footer) : Expected(c, {c.heading}, {c.closing});
        EXPECT_EQ(FramedPage(desk, c), expected) << c.file;
    }
}

// An empty header file replaces the heading with nothing. Since no footer file exists, the
// built-in closing still ends the page.
TEST(PageFrame, AnEmptyHeaderFileGivesNoHeading) {
    for (const RowCase& c : kTable) {
        if (c.files == 0) continue;
        PageDesk desk;
        desk.WriteHeaderFile(".hd" + std::to_string(c.files), {});
        EXPECT_EQ(FramedPage(desk, c), Expected(c, {}, {c.closing})) << c.file;
    }
}

// The body line already ends in "</HTML>", and the frame still adds its own closing after it, so
// the last two lines are both closings.
TEST(PageFrame, TheGmPageClosesTwiceWithoutAFooterFile) {
    PageDesk desk;
    Page page(desk.context, Row(PageId::GMs));
    page.Line("</PRE></HTML>");
    ASSERT_TRUE(page.Write(desk.context));
    const std::vector<std::string> lines = desk.Page("GMs.html");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "</PRE></HTML>");
    EXPECT_EQ(lines.back(), "</HTML>");
}

// Index 2 is the first line after the title and the generator comment. The schedule uses files
// number 8, and the bytes above 127 must come back unchanged.
TEST(PageFrame, HeaderBytesAreCopiedAsStored) {
    PageDesk desk;
    const std::string latin = "<H1>Caf\xE9 \x80 Liga</H1>";  // single-byte text, never transcoded
    desk.WriteHeaderFile(".hd8", {latin});
    Page page(desk.context, Row(PageId::Schedule));
    ASSERT_TRUE(page.Write(desk.context));
    EXPECT_EQ(desk.Page("Schedule.html")[2], latin);
}

// The problem must start with the page's path and ": ". Afterwards the folder is still there, and
// it is the only entry left in TRANSFER, so no temporary file remains.
TEST(PageFrame, AFailedWriteNamesTheFileAndLeavesTheOldPage) {
    PageDesk desk;
    // A folder where the page should go: the rename cannot replace it.
    std::filesystem::create_directories(desk.Transfer("Transact.html"));
    Page page(desk.context, Row(PageId::Transactions));
    EXPECT_FALSE(page.Write(desk.context));
    ASSERT_EQ(desk.context.problems.size(), 1u);
    EXPECT_EQ(desk.context.problems[0].rfind(desk.Transfer("Transact.html").string() + ": ", 0), 0u)
        << desk.context.problems[0];
    EXPECT_TRUE(std::filesystem::is_directory(desk.Transfer("Transact.html")));
    for (const auto& entry : std::filesystem::directory_iterator(desk.dir / "TRANSFER"))
        EXPECT_EQ(entry.path(), desk.Transfer("Transact.html")) << "a temporary file is left";
}

}  // namespace
}  // namespace tvk::web
