// Record files kept open by a run: they read and write as the ordinary way does, every write is in
// the file at once, records that did not change are not written, a failed write is reported and
// the file opened afresh, and work that may replace a file runs with the files closed. Logs stay
// open for appending in the same way, and the files a run only reads are read once per run.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/records/OpenRecordFiles.h"
#include "core/records/RecordFile.h"
#include "support/TempDir.h"

namespace tvk::core {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Sets the file's modification time an hour back, so that any later write shows in it.
fs::file_time_type Backdate(const fs::path& path) {
    const fs::file_time_type old = fs::last_write_time(path) - std::chrono::hours(1);
    fs::last_write_time(path, old);
    return old;
}

TEST(OpenRecordFiles, ARunReadsAndWritesAsTheOrdinaryWay) {
    using namespace std::string_literals;
    // Records of three bytes; the file starts with two and a byte of a third.
    const std::vector<std::string> expected = {
        "count 2 partial 1",
        "read 3..4 g\0\0\0\0\0"s,
        "write 2 ok abcXYZg",
        // Beyond the end: the records between are zero bytes.
        "write 5 ok abcXYZg\0\0\0\0\0PQR"s,
        // An empty write beyond the end still fills the gap up to its record.
        "write 7 empty ok abcXYZg\0\0\0\0\0PQR\0\0\0"s,
        "read 6 \0\0\0 count 6 partial 0"s,
    };
    for (bool inRun : {false, true}) {
        testing::TempDir dir;
        const fs::path path = dir / "x.rec";
        testing::WriteFileBytes(path, "abcdefg");
        OpenRecordFiles files;
        std::vector<std::string> seen;
        {
            KeepRecordFilesOpen run(files);
            const RecordFile file(path, 3, inRun ? &files : nullptr);
            auto counts = [&] {
                return "count " + std::to_string(file.RecordCount()) + " partial " +
                       std::to_string(file.EndsInsidePartialRecord());
            };
            auto onDisk = [&] { return testing::ReadFileBytes(path); };
            seen.push_back(counts());
            seen.push_back("read 3..4 " + Text(file.ReadBytes(3, 2)));
            auto write = [&](const std::string& what, std::size_t first, const std::string& s) {
                const bool ok = file.WriteBytes(first, Bytes(s));
                seen.push_back(what + (ok ? " ok " : " ") + onDisk());
            };
            write("write 2", 2, "XYZ");
            write("write 5", 5, "PQR");
            write("write 7 empty", 7, "");
            seen.push_back("read 6 " + Text(file.ReadBytes(6)) + " " + counts());
            EXPECT_EQ(files.Count(), inRun ? 1u : 0u);
        }
        EXPECT_EQ(seen, expected) << (inRun ? "in a run" : "outside a run");
        EXPECT_EQ(files.Count(), 0u);  // the run's end closed the file
    }
}

TEST(OpenRecordFiles, EveryWriteIsInTheFileAtOnceAndUnchangedRecordsAreNotWritten) {
    testing::TempDir dir;
    const fs::path path = dir / "x.rec";
    testing::WriteFileBytes(path, "abcdefghi");
    const fs::file_time_type old = Backdate(path);
    OpenRecordFiles files;
    KeepRecordFilesOpen run(files);
    const RecordFile file(path, 3, &files);

    EXPECT_TRUE(file.WriteBytes(1, Bytes("abcdefghi")));
    EXPECT_TRUE(file.WriteBytes(2, Bytes("def")));
    EXPECT_EQ(fs::last_write_time(path), old);

    // Read back through another opening of the file while the run still holds it.
    EXPECT_TRUE(file.WriteBytes(1, Bytes("abcDEFghi")));
    EXPECT_EQ(testing::ReadFileBytes(path), "abcDEFghi");
    EXPECT_NE(fs::last_write_time(path), old);
    EXPECT_EQ(Text(file.ReadBytes(1, 3)), "abcDEFghi");
}

// While it lives, every write that would make a file longer than `bytes` fails, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the program
        ::getrlimit(RLIMIT_FSIZE, &old_);
        const rlimit limit{bytes, old_.rlim_max};
        set_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &old_); }
    bool Set() const { return set_; }

private:
    rlimit old_{};
    bool set_ = false;
};

TEST(OpenRecordFiles, AFailedWriteIsReportedAndTheFileOpenedAfresh) {
    testing::TempDir dir;
    const fs::path path = dir / "x.rec";
    testing::WriteFileBytes(path, "");
    OpenRecordFiles files;
    KeepRecordFilesOpen run(files);
    const RecordFile file(path, 3, &files);
    EXPECT_EQ(file.RecordCount(), 0u);
    EXPECT_EQ(files.Count(), 1u);
    {
        const FileSizeLimit full(0);
        if (!full.Set()) GTEST_SKIP() << "no file size limit to fail the writes";
        EXPECT_FALSE(file.WriteBytes(1, Bytes("abc")));
    }
    EXPECT_EQ(files.Count(), 0u);

    fs::remove(path);
    testing::WriteFileBytes(path, "xyz");
    EXPECT_TRUE(file.WriteBytes(2, Bytes("abc")));
    EXPECT_EQ(testing::ReadFileBytes(path), "xyzabc");
}

TEST(OpenRecordFiles, WorkThatMayReplaceTheFilesRunsWithThemClosed) {
    testing::TempDir dir;
    const fs::path path = dir / "x.rec";
    testing::WriteFileBytes(path, "abc");
    OpenRecordFiles files;
    KeepRecordFilesOpen run(files);
    const RecordFile file(path, 3, &files);
    EXPECT_EQ(Text(file.ReadBytes(1)), "abc");
    EXPECT_EQ(files.Count(), 1u);
    {
        RecordFilesClosed closed(files);
        EXPECT_FALSE(files.Active());
        EXPECT_EQ(files.Count(), 0u);
        // A file replaced meanwhile, and one written the ordinary way.
        fs::remove(path);
        testing::WriteFileBytes(path, "def");
        EXPECT_TRUE(file.WriteBytes(2, Bytes("ghi")));
        EXPECT_EQ(files.Count(), 0u);
    }
    EXPECT_TRUE(files.Active());
    EXPECT_EQ(Text(file.ReadBytes(1, 2)), "defghi");
    EXPECT_TRUE(file.WriteBytes(1, Bytes("DEF")));
    EXPECT_EQ(testing::ReadFileBytes(path), "DEFghi");
}

TEST(OpenRecordFiles, OnlyTheOutermostRunClosesTheFiles) {
    testing::TempDir dir;
    testing::WriteFileBytes(dir / "x.rec", "abc");
    OpenRecordFiles files;
    EXPECT_FALSE(files.Active());
    {
        KeepRecordFilesOpen outer(files);
        {
            KeepRecordFilesOpen inner(files);
            EXPECT_EQ(Text(RecordFile(dir / "x.rec", 3, &files).ReadBytes(1)), "abc");
        }
        EXPECT_EQ(files.Count(), 1u);
        // A copy of the table (a copy of the league state) holds nothing.
        const OpenRecordFiles copy = files;
        EXPECT_EQ(copy.Count(), 0u);
        EXPECT_FALSE(copy.Active());
    }
    EXPECT_EQ(files.Count(), 0u);
    EXPECT_FALSE(files.Active());
}

TEST(OpenRecordFiles, ALogStaysOpenForAppendingUntilTheFilesAreClosed) {
    testing::TempDir dir;
    const fs::path log = dir / "swp.tr", moved = dir / "moved.tr";
    OpenRecordFiles files;
    // Outside a run every append opens the log, creating it when missing.
    EXPECT_TRUE(files.Append(log, "a\r\n"));
    EXPECT_TRUE(files.Append(log, "b\r\n"));
    EXPECT_EQ(testing::ReadFileBytes(log), "a\r\nb\r\n");
    {
        KeepRecordFilesOpen run(files);
        EXPECT_TRUE(files.Append(log, "c\r\n"));
        EXPECT_EQ(testing::ReadFileBytes(log), "a\r\nb\r\nc\r\n");  // in the file at once
        // Held open: the next line goes to the file the log was opened as, wherever it is now.
        fs::rename(log, moved);
        EXPECT_TRUE(files.Append(log, "d\r\n"));
        EXPECT_EQ(testing::ReadFileBytes(moved), "a\r\nb\r\nc\r\nd\r\n");
        EXPECT_FALSE(fs::exists(log));
        {
            // Work that may replace the log closes it: the next line opens the log anew.
            RecordFilesClosed closed(files);
            EXPECT_TRUE(files.Append(log, "e\r\n"));
        }
        EXPECT_TRUE(files.Append(log, "f\r\n"));
    }
    EXPECT_TRUE(files.Append(log, "g\r\n"));
    EXPECT_EQ(testing::ReadFileBytes(log), "e\r\nf\r\ng\r\n");
}

TEST(OpenRecordFiles, ALogThatCannotBeOpenedIsReportedInAndOutOfARun) {
    testing::TempDir dir;
    fs::create_directory(dir / "swp.tr");  // a folder where the log should be
    OpenRecordFiles files;
    EXPECT_FALSE(files.Append(dir / "swp.tr", "a\r\n"));
    KeepRecordFilesOpen run(files);
    EXPECT_FALSE(files.Append(dir / "swp.tr", "a\r\n"));
    EXPECT_FALSE(files.Append(dir / "no folder" / "swp.tr", "a\r\n"));
}

TEST(OpenRecordFiles, AFileARunOnlyReadsIsReadOncePerRun) {
    testing::TempDir dir;
    const fs::path header = dir / "lg.hd1", missing = dir / "lg.ft1";
    testing::WriteFileBytes(header, "one");
    OpenRecordFiles files;
    // Outside a run the file is read every time.
    EXPECT_EQ(files.ReadOnce(header), "one");
    testing::WriteFileBytes(header, "two");
    EXPECT_EQ(files.ReadOnce(header), "two");
    EXPECT_EQ(files.ReadOnce(missing), std::nullopt);
    EXPECT_EQ(files.ReadOnce(dir.Path()), std::nullopt);  // a folder is no file
    {
        KeepRecordFilesOpen run(files);
        EXPECT_EQ(files.ReadOnce(header), "two");
        EXPECT_EQ(files.ReadOnce(missing), std::nullopt);
        // Edited or made during the run: the run keeps what it read, closed scopes included.
        testing::WriteFileBytes(header, "three");
        testing::WriteFileBytes(missing, "made");
        EXPECT_EQ(files.ReadOnce(header), "two");
        EXPECT_EQ(files.ReadOnce(missing), std::nullopt);
        RecordFilesClosed closed(files);
        EXPECT_EQ(files.ReadOnce(header), "two");
    }
    // The next run reads the files as they are now.
    KeepRecordFilesOpen next(files);
    EXPECT_EQ(files.ReadOnce(header), "three");
    EXPECT_EQ(files.ReadOnce(missing), "made");
}

}  // namespace
}  // namespace tvk::core
