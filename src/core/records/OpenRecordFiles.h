// The record files a run keeps open. A run (one game day or several, the season, the automatic
// lines of every team) reads and writes the same few working copies thousands of times; opening
// a file for every record costs more than the work. While a KeepRecordFilesOpen scope lasts, a
// RecordFile given the table opens its file once and reads it whole; from then on it reads from
// memory and writes with pwrite(2) straight to the file, buffering nothing in the program, so that
// the file is complete after every write just as without the table. A write passes on only the
// records whose bytes differ from the file's.
//
// The table's copy of a file is right only while every write to that file goes through the table.
// Whatever may write, replace or copy the files another way (a save, a load, the work a game day
// hands to other parts of the program) runs inside a RecordFilesClosed scope, which closes every
// file first and lets the table hold none until it ends.
//
// The same scopes serve two more kinds of file a run uses over and over: logs a run appends to
// (the news), held open for appending like the record files; and files a run only reads (the
// pages' header and footer files, the injury table), read once per run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tvk::core {

// One open file and a copy of its bytes.
class HeldFile {
public:
    // Opens `path` for reading and writing and reads it whole; null when either fails.
    static std::unique_ptr<HeldFile> Open(const std::filesystem::path& path);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    std::uintmax_t Size() const { return bytes_.size(); }
    // Copies the bytes from `offset` on into `out`; what lies beyond the end is zero.
    void Read(std::uintmax_t offset, std::span<std::uint8_t> out) const;
    // Writes `bytes` at `offset`, a gap between the end and `offset` as zero bytes. Of the
    // records (`recordLength` bytes each, counted from `offset`) only the span from the first to
    // the last that differs from the file is written; nothing when none does. False when the
    // file could not be written: what the file then holds is not known.
    bool Write(std::uintmax_t offset, std::span<const std::uint8_t> bytes,
               std::size_t recordLength);

private:
    HeldFile(int fd, std::vector<std::uint8_t> bytes) : fd_(fd), bytes_(std::move(bytes)) {}
    int fd_;
    std::vector<std::uint8_t> bytes_;
};

class OpenRecordFiles {
public:
    OpenRecordFiles() = default;
    ~OpenRecordFiles() = default;
    // The open files belong to their holder: a copy of a league state holds none, and a state
    // given another's value keeps what it holds.
    OpenRecordFiles(const OpenRecordFiles&) {}
    OpenRecordFiles& operator=(const OpenRecordFiles&) { return *this; }

    // True while a run keeps files open and no RecordFilesClosed scope has closed them.
    bool Active() const { return runs_ > 0 && closed_ == 0; }
    // How many files are open.
    std::size_t Count() const { return files_.size(); }

    // The open file of `path`, opened on first use; null when the table is not active or the file
    // cannot be opened for reading and writing (its user then reads and writes it the ordinary
    // way, one open per access).
    HeldFile* Find(const std::filesystem::path& path);
    // Closes the file of `path`: after a failed write its next use opens it afresh.
    void Close(const std::filesystem::path& path);
    // Closes every record file and log.
    void CloseAll();

    // Appends `text` to the log `path`, creating it when missing; false when it cannot be opened
    // or written. While the table is active the log stays open for appending from its first use
    // until the files are closed, and each append is one write(2) straight to the file, so the
    // log is complete after every append; otherwise every append opens and closes it.
    bool Append(const std::filesystem::path& path, std::string_view text);

    // The whole content of `path`, a file that nothing in a run writes (the pages' header and
    // footer files, the injury table); nullopt when it is not a regular file or cannot be read.
    // While a run lasts, the file is read at its first use and the answer kept until the
    // outermost run ends, through RecordFilesClosed scopes too; so a file edited between runs is
    // seen by the next run. Outside a run the file is read every time.
    std::optional<std::string> ReadOnce(const std::filesystem::path& path);

private:
    friend class KeepRecordFilesOpen;
    friend class RecordFilesClosed;
    // One log open for appending.
    struct OpenLog {
        explicit OpenLog(int descriptor) : fd(descriptor) {}
        ~OpenLog();
        OpenLog(const OpenLog&) = delete;
        OpenLog& operator=(const OpenLog&) = delete;
        int fd;
    };
    // Ends the outermost run: closes every file and forgets the files read once.
    void EndRuns();

    int runs_ = 0;
    int closed_ = 0;
    std::unordered_map<std::string, std::unique_ptr<HeldFile>> files_;
    std::unordered_map<std::string, std::unique_ptr<OpenLog>> logs_;
    std::unordered_map<std::string, std::optional<std::string>> readOnce_;
};

// A run: the files it uses stay open from their first use until the outermost run ends, and the
// files it only reads are read once.
class KeepRecordFilesOpen {
public:
    explicit KeepRecordFilesOpen(OpenRecordFiles& files) : files_(files) { ++files_.runs_; }
    ~KeepRecordFilesOpen() {
        if (--files_.runs_ == 0) files_.EndRuns();
    }
    KeepRecordFilesOpen(const KeepRecordFilesOpen&) = delete;
    KeepRecordFilesOpen& operator=(const KeepRecordFilesOpen&) = delete;

private:
    OpenRecordFiles& files_;
};

// Work that may write, replace or copy the files another way: every file is closed first, and
// none is held until the scope ends.
class RecordFilesClosed {
public:
    explicit RecordFilesClosed(OpenRecordFiles& files) : files_(files) {
        files_.CloseAll();
        ++files_.closed_;
    }
    ~RecordFilesClosed() { --files_.closed_; }
    RecordFilesClosed(const RecordFilesClosed&) = delete;
    RecordFilesClosed& operator=(const RecordFilesClosed&) = delete;

private:
    OpenRecordFiles& files_;
};

}  // namespace tvk::core
