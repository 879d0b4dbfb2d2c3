// Pages are replaced without a flush of their own and listed; the league save flushes every page
// written since the last save, and the folder that holds them (or, for many, their file system),
// before its commit record.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

// While it lasts, the files this thread opens are opened as their permissions say, even by root:
// the capabilities that let root open any file leave the thread's effective set.
class PermissionsBindThisThread {
public:
    PermissionsBindThisThread() {
        if (::syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~PermissionsBindThisThread() {
        if (lowered_) ::syscall(SYS_capset, &header_, saved_);
    }
    PermissionsBindThisThread(const PermissionsBindThisThread&) = delete;
    PermissionsBindThisThread& operator=(const PermissionsBindThisThread&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2] = {};
    bool lowered_ = false;
};

TEST_F(PageFlush, TheSaveFlushesThePagesWrittenSinceTheLastSaveBeforeItsCommit) {
    ASSERT_TRUE(WritePage(f.state, Page("1.html"), {"first box score"}));
    ASSERT_TRUE(WritePage(f.state, Page("1.html"), {"box score"}));  // the file written last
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

// A page that cannot be opened is passed over only when what stands at its name is seen to be
// another file, or nothing (no file, or a file where its folder was). Any other failure, of the
// open or of that look-up, fails the save before any league file is replaced, and keeps the page
// listed for the next save.
TEST_F(PageFlush, APageThatCannotBeOpenedIsPassedOverOnlyWhenSeenToBeGone) {
    const fs::path page = Page("1.html"), transfer = TransferFolder(f.state);
    const fs::path aside = transfer.string() + ".aside", other = f.base.parent_path() / "o.html";
    struct Case {
        const char* what;
        std::function<void()> change;  // what befalls the page's name after its write
        int lookUpError;               // the look-up fails with this error, unless 0
        bool saved;
    };
    const Case cases[] = {
        {"another file at its name",
         [&] {
             testing::WriteFileBytes(other, "put here by someone else");
             fs::rename(other, page);
         },
         0, true},
        {"no file", [&] { fs::remove(page); }, 0, true},
        {"a file where its folder was",
         [&] {
             fs::rename(transfer, aside);
             testing::WriteFileBytes(transfer, "not a folder");
         },
         0, true},
        {"the page as written", [] {}, 0, false},
        {"an unexpected error of the look-up", [] {}, EIO, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WritePage(f.state, page, {"box score"}));
        f.state.League.GamesPlayed += 1;
        c.change();
        const Snapshot before = TakeSnapshot(f.base.parent_path());
        if (!c.saved)
            f.ui.ExpectMessage("TVK was unable to save the following file \r" + page.string() +
                               "\rthe page cannot be flushed to the disk: Input/output error\r\r"
                               "The league files were left as they were.");
        {
            FlushWatch watch;
            watch.FailOpen(page, EIO);
            if (c.lookUpError != 0) watch.FailLookUp(page, c.lookUpError);
            EXPECT_EQ(SaveLg(f.state, f.ui), c.saved ? SaveResult::Saved : SaveResult::Failed);
            EXPECT_EQ(Position(watch, page), -1);
        }
        EXPECT_TRUE(f.ui.AllAnswered());
        if (c.saved) {
            EXPECT_TRUE(f.state.PagesToFlush.Pages().empty());
        } else {
            EXPECT_EQ(TakeSnapshot(f.base.parent_path()), before);
            EXPECT_EQ(f.state.PagesToFlush.Pages(), std::vector<fs::path>{page});
            ASSERT_EQ(SaveLg(f.state, f.ui), SaveResult::Saved);  // the disk well again
        }
        if (fs::exists(aside)) {
            fs::remove(transfer);
            fs::rename(aside, transfer);
        }
        fs::remove(page);
    }
}

// Makes `file` one that this thread cannot open (with PermissionsBindThisThread in force).
void MakeUnreadable(const fs::path& file) {
    fs::permissions(file, fs::perms::none);
}

// True when this thread cannot open `file` for reading.
bool CannotOpen(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
    return fd < 0;
}

// A page replaced since it was written by another file, put there by whoever can write to the
// pages' folder, is not the page the program wrote: it is not flushed, whether its flush would
// fail or it cannot even be opened, and the save goes on.
TEST_F(PageFlush, APageReplacedByAnotherFileIsPassedOver) {
    for (const bool unreadable : {false, true}) {
        SCOPED_TRACE(unreadable ? "a file the program cannot open" : "a file whose flush fails");
        ASSERT_TRUE(WritePage(f.state, Page("1.html"), {"box score"}));
        const fs::path other = f.base.parent_path() / "other.html";
        testing::WriteFileBytes(other, "put here by someone else");
        if (unreadable) MakeUnreadable(other);
        fs::rename(other, Page("1.html"));
        FlushWatch watch;
        watch.Fail(Page("1.html"));  // as a failing disk would
        {
            const PermissionsBindThisThread bound;
            if (unreadable) {
                ASSERT_TRUE(CannotOpen(Page("1.html")));
            }
            EXPECT_EQ(SaveLg(f.state, f.ui), SaveResult::Saved);
        }
        EXPECT_EQ(Position(watch, Page("1.html")), -1);
        EXPECT_TRUE(f.state.PagesToFlush.Pages().empty());
        EXPECT_TRUE(f.ui.Boxes().empty());
        fs::permissions(Page("1.html"), fs::perms::owner_read);
        EXPECT_EQ(ReadFileBytes(Page("1.html")), "put here by someone else");
        fs::remove(Page("1.html"));
    }
}

// A failing disk under the pages fails the save before any league file is replaced: the flush
// of a page, or, for more pages than are flushed one by one, the flush of their file system. The
// pages stay listed, and the next save flushes them.
TEST_F(PageFlush, AFailingFlushOfThePagesFailsTheSaveAndKeepsTheLeagueFiles) {
    struct Case {
        const char* what;
        std::size_t pages;
        fs::path failing;
        std::string reason;
    };
    const Case cases[] = {
        {"a page", 1, Page("1.html"), "the page cannot be flushed to the disk"},
        {"their file system", PageFlushList::kOneByOne + 1, TransferFolder(f.state),
         "the pages cannot be flushed to the disk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<fs::path> pages;
        for (std::size_t n = 1; n <= c.pages; ++n) {
            pages.push_back(Page(std::to_string(n) + ".html"));
            ASSERT_TRUE(WritePage(f.state, pages.back(), {"box score"}));
        }
        f.state.League.GamesPlayed += 1;
        const Snapshot before = TakeSnapshot(f.base.parent_path());
        f.ui.ExpectMessage("TVK was unable to save the following file \r" + c.failing.string() +
                           "\r" + c.reason +
                           ": Input/output error\r\r"
                           "The league files were left as they were.");
        {
            FlushWatch watch;
            watch.Fail(c.failing);  // as a failing disk would
            EXPECT_EQ(SaveLg(f.state, f.ui), SaveResult::Failed);
        }
        EXPECT_TRUE(f.ui.AllAnswered());
        EXPECT_EQ(TakeSnapshot(f.base.parent_path()), before);
        EXPECT_EQ(f.state.PagesToFlush.Pages(), pages);

        ASSERT_EQ(SaveLg(f.state, f.ui), SaveResult::Saved);
        EXPECT_TRUE(f.state.PagesToFlush.Pages().empty());
    }
}

// Only the file written is flushed, and its failure (a failing disk, a page that cannot be
// opened) fails the flush; a file at the page's name with another device, inode or owner (a file
// of another user given the inode number the page's deletion freed) is passed over.
TEST(PageFlushList, OnlyTheFileWrittenIsFlushed) {
    testing::TempDir dir;
    const fs::path page = dir / "1.html";
    struct Case {
        const char* what;
        std::function<void(FileId&)> differ;
        bool flushed;
    } cases[] = {
        {"the file written", [](FileId&) {}, true},
        {"another device", [](FileId& id) { ++id.device; }, false},
        {"another inode", [](FileId& id) { ++id.inode; }, false},
        {"another owner", [](FileId& id) { ++id.owner; }, false},
    };
    for (const bool unreadable : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (unreadable ? ", which cannot be opened" : ""));
            testing::WriteFileBytes(page, "page");
            struct stat info {};
            ASSERT_EQ(::lstat(page.c_str(), &info), 0);
            FileId written = FileIdOf(info);
            c.differ(written);
            PageFlushList list;
            list.Add(page, written);
            if (unreadable) MakeUnreadable(page);
            FlushWatch watch;
            watch.Fail(page);
            const PermissionsBindThisThread bound;
            if (unreadable) {
                ASSERT_TRUE(CannotOpen(page));
            }

            const FileResult result = list.Flush();
            EXPECT_EQ(result.ok(), !c.flushed);
            EXPECT_EQ(list.Pages().empty(), !c.flushed);
            if (c.flushed) {
                EXPECT_EQ(result.file, page);
                EXPECT_EQ(result.reason,
                          std::string("the page cannot be flushed to the disk: ") +
                              (unreadable ? "Permission denied" : "Input/output error"));
            }
            const auto& seen = watch.Flushed();
            EXPECT_EQ(std::find(seen.begin(), seen.end(), page) != seen.end(),
                      c.flushed && !unreadable);
            fs::remove(page);
        }
    }
}

TEST(PageFlushList, AListGivenAnothersValueKeepsItsOwnPages) {
    PageFlushList mine, other;
    mine.Add("a.html", {1, 1});
    other.Add("b.html", {1, 2});
    other.Add("a.html", {1, 3});
    mine = other;
    EXPECT_EQ(mine.Pages(), (std::vector<fs::path>{"a.html", "b.html"}));
    const PageFlushList copy = mine;
    EXPECT_EQ(copy.Pages(), mine.Pages());
}

}  // namespace
}  // namespace tvk::core
