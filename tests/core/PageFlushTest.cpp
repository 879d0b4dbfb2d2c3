// Pages are replaced without a flush of their own and listed; the league save flushes every page
// written since the last save, and the folder that holds them (or, for many, their file system),
// before its commit record.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "LeagueFileFixture.h"
#include "core/DiskFlush.h"
#include "core/LeagueCommit.h"
#include "core/LeagueSave.h"
#include "core/PageFiles.h"
#include "support/TempDir.h"

namespace tvk::core {
namespace {

namespace fs = std::filesystem;
using test::Fixture;
using test::Snapshot;
using test::TakeSnapshot;
using testing::ReadFileBytes;

struct PageFlush : ::testing::Test {
    PageFlush() {
        EXPECT_EQ(f.Load(), LoadResult::Loaded);
        fs::create_directories(TransferFolder(f.state));
    }
    fs::path Page(const std::string& name) const { return PagePath(f.state, name); }
    // Where `file` stands in the flushes seen, or -1.
    static long Position(const FlushWatch& watch, const fs::path& file) {
        const auto& seen = watch.Flushed();
        const auto at = std::find(seen.begin(), seen.end(), file);
        return at == seen.end() ? -1 : at - seen.begin();
    }
    Fixture f;
};

TEST_F(PageFlush, APageIsReplacedWithoutAFlushAndListedOnceForTheSave) {
    FlushWatch watch;
    const std::vector<std::uint8_t> bytes = {'L', 'G', 'E'};
    ASSERT_TRUE(WritePage(f.state, Page("1.html"), {"one"}));
    ASSERT_TRUE(WritePage(f.state, Page("1.html"), {"one", "again"}));
    ASSERT_TRUE(WritePageBytes(f.state, Page(".lge"), bytes));
    ASSERT_TRUE(WritePageAndDelete(f.state, Page("News.html"), {"news"}, f.state.SwapTra));

    EXPECT_TRUE(watch.Flushed().empty());
    EXPECT_EQ(ReadFileBytes(Page("1.html")), "one\r\nagain\r\n");
    EXPECT_EQ(ReadFileBytes(Page(".lge")), "LGE");
    EXPECT_EQ(f.state.PagesToFlush.Pages(),
              (std::vector<fs::path>{Page("1.html"), Page(".lge"), Page("News.html")}));
}

TEST_F(PageFlush, TheSaveFlushesThePagesWrittenSinceTheLastSaveBeforeItsCommit) {
    ASSERT_TRUE(WritePage(f.state, Page("1.html"), {"box score"}));
    ASSERT_TRUE(WritePage(f.state, Page("Standings.html"), {"standings"}));
    {
        FlushWatch watch;
        ASSERT_EQ(SaveLg(f.state, f.ui), SaveResult::Saved);
        const long record = Position(watch, TempFileFor(CommitRecordPath(f.base)));
        ASSERT_GE(record, 0);
        for (const fs::path& flushed :
             {Page("1.html"), Page("Standings.html"), TransferFolder(f.state)}) {
            EXPECT_GE(Position(watch, flushed), 0) << flushed;
            EXPECT_LT(Position(watch, flushed), record) << flushed;
        }
        EXPECT_TRUE(f.state.PagesToFlush.Pages().empty());
    }
    // The next save flushes only what was written since.
    ASSERT_TRUE(WritePage(f.state, Page("2.html"), {"box score"}));
    FlushWatch watch;
    ASSERT_EQ(SaveLg(f.state, f.ui), SaveResult::Saved);
    EXPECT_GE(Position(watch, Page("2.html")), 0);
    EXPECT_EQ(Position(watch, Page("1.html")), -1);
    EXPECT_EQ(Position(watch, Page("Standings.html")), -1);
}

// A season's pages are too many to flush one by one: the save flushes their file system once.
TEST_F(PageFlush, ManyPagesAreFlushedThroughTheirFileSystemOnce) {
    for (std::size_t n = 1; n <= PageFlushList::kOneByOne + 1; ++n)
        ASSERT_TRUE(WritePage(f.state, Page(std::to_string(n) + ".html"), {"box score"}));
    FlushWatch watch;
    ASSERT_EQ(SaveLg(f.state, f.ui), SaveResult::Saved);
    EXPECT_EQ(watch.FileSystems(), std::vector<fs::path>{TransferFolder(f.state)});
    EXPECT_EQ(Position(watch, Page("1.html")), -1);
    EXPECT_TRUE(f.state.PagesToFlush.Pages().empty());
}

// A page deleted since it was written, or replaced by a link (to itself, or elsewhere) or a
// folder, is not the page the program wrote: it is passed over, and the save goes on.
TEST_F(PageFlush, APageNoLongerTheProgramsIsPassedOver) {
    const fs::path elsewhere = f.base.parent_path() / "elsewhere.txt";
    testing::WriteFileBytes(elsewhere, "x");
    const struct {
        const char* what;
        std::function<void(const fs::path&)> replace;
    } cases[] = {
        {"deleted", [](const fs::path&) {}},
        {"a link to itself",
         [](const fs::path& page) { fs::create_symlink(page.filename(), page); }},
        {"a link elsewhere", [&](const fs::path& page) { fs::create_symlink(elsewhere, page); }},
        {"a folder", [](const fs::path& page) { fs::create_directory(page); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WritePage(f.state, Page("1.html"), {"box score"}));
        fs::remove(Page("1.html"));
        c.replace(Page("1.html"));
        FlushWatch watch;
        EXPECT_EQ(SaveLg(f.state, f.ui), SaveResult::Saved);
        EXPECT_EQ(Position(watch, Page("1.html")), -1);
        EXPECT_TRUE(f.state.PagesToFlush.Pages().empty());
        EXPECT_TRUE(f.ui.Boxes().empty());
        fs::remove(Page("1.html"));
    }
}

TEST_F(PageFlush, APageThatCannotBeFlushedFailsTheSaveAndStaysListed) {
    ASSERT_TRUE(WritePage(f.state, Page("1.html"), {"box score"}));
    FlushWatch watch;
    watch.Fail(Page("1.html"));  // as a failing disk would
    f.state.League.GamesPlayed = 1;
    const Snapshot before = TakeSnapshot(f.base.parent_path());
    f.ui.ExpectMessage("TVK was unable to save the following file \r" + Page("1.html").string() +
                       "\rthe page cannot be flushed to the disk: Input/output error\r\r"
                       "The league files were left as they were.");

    EXPECT_EQ(SaveLg(f.state, f.ui), SaveResult::Failed);
    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(TakeSnapshot(f.base.parent_path()), before);
    EXPECT_EQ(f.state.PagesToFlush.Pages(), std::vector<fs::path>{Page("1.html")});
}

TEST(PageFlushList, AListGivenAnothersValueKeepsItsOwnPages) {
    PageFlushList mine, other;
    mine.Add("a.html");
    other.Add("b.html");
    other.Add("a.html");
    mine = other;
    EXPECT_EQ(mine.Pages(), (std::vector<fs::path>{"a.html", "b.html"}));
    const PageFlushList copy = mine;
    EXPECT_EQ(copy.Pages(), mine.Pages());
}

}  // namespace
}  // namespace tvk::core
