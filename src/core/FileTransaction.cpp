// All-or-nothing file replacement through temporary files, renames and commit records.
#include "core/FileTransaction.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#include "core/DiskFlush.h"

namespace tvk::core {

namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

std::string ErrnoText() {
    return std::strerror(errno);
}

// Opens a new, empty file at `path` for writing. Whatever stands at that name (a file an earlier
// run left, or a link someone planted in a folder others can write) is removed first, and the file
// is then created exclusively: a write never goes through a name that was already there, so it
// cannot reach the file a link names. A folder there is not removed; the creation then fails.
std::FILE* CreateNewFile(const fs::path& path, std::string& reason) {
    ::unlink(path.c_str());  // a link goes, not what it names
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        reason = errno == EEXIST ? "something at " + path.string() + " is in the way" : ErrnoText();
        return nullptr;
    }
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        reason = ErrnoText();
        ::close(fd);
    }
    return f;
}

// Writes `bytes` as the whole content of a new file at `path` (CreateNewFile), flushed to the
// disk when `sync` is set; `written`, when given, receives the file written.
bool WriteFile(const fs::path& path, std::span<const std::uint8_t> bytes, bool sync,
               std::string& reason, FileId* written = nullptr) {
    std::FILE* raw = CreateNewFile(path, reason);
    if (!raw) return false;
    FilePtr f(raw);
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size()) {
        reason = ErrnoText();
        return false;
    }
    if (std::fflush(f.get()) != 0 || (sync && !FlushToDisk(::fileno(f.get()), path))) {
        reason = ErrnoText();
        return false;
    }
    if (written) {
        struct stat info {};
        if (::fstat(::fileno(f.get()), &info) != 0) {
            reason = ErrnoText();
            return false;
        }
        *written = FileIdOf(info);
    }
    if (std::fclose(f.release()) != 0) {
        reason = ErrnoText();
        return false;
    }
    return true;
}

// Gives the file this program has just created at `path` the permissions `perms`, or adds them
// to its own with `add`, through a descriptor: a link put at that name meanwhile is not followed.
bool SetNewFilePermissions(const fs::path& path, fs::perms perms, bool add) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    auto mode = static_cast<mode_t>(perms);
    struct stat info {};
    bool ok = !add || ::fstat(fd, &info) == 0;
    if (ok && add) mode |= info.st_mode & 07777;
    ok = ok && ::fchmod(fd, mode) == 0;
    ::close(fd);
    return ok;
}

fs::path FolderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

bool Present(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace

fs::path TempFileFor(const fs::path& target) {
    return target.parent_path() / (target.filename().string() + kTempFileSuffix);
}

bool ReadWholeFile(const fs::path& path, std::vector<std::uint8_t>& out) {
    out.clear();
    FilePtr f(std::fopen(path.c_str(), "rb"));
    if (!f) return false;
    std::uint8_t buffer[65536];
    for (;;) {
        std::size_t got = std::fread(buffer, 1, sizeof buffer, f.get());
        out.insert(out.end(), buffer, buffer + got);
        if (got < sizeof buffer) return std::ferror(f.get()) == 0;
    }
}

bool WriteOwnerWritableFile(const fs::path& path, std::span<const std::uint8_t> bytes,
                            std::string& reason) {
    // The file is made anew: one left read-only there (by an older copy-in, or by hand) goes too.
    if (!WriteFile(path, bytes, false, reason)) return false;
    if (SetNewFilePermissions(path, fs::perms::owner_read | fs::perms::owner_write, true))
        return true;
    reason = ErrnoText();
    return false;
}

bool IsReadOnlyFile(const fs::path& path) {
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (ec || !fs::is_regular_file(status)) return false;
    constexpr fs::perms kAnyWrite =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    return (status.permissions() & kAnyWrite) == fs::perms::none ||
           ::access(path.c_str(), W_OK) != 0;
}

bool SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = FlushToDisk(fd, folder);
    ::close(fd);
    return ok;
}

FileTransaction::~FileTransaction() {
    Abandon();
}

bool FileTransaction::Fail(const fs::path& file, std::string reason) {
    failedFile_ = file;
    failureReason_ = std::move(reason);
    return false;
}

bool FileTransaction::StagedTargetIsReadOnly(const fs::path& target) {
    if (!keepReadOnly_ || !IsReadOnlyFile(target)) return false;
    return !Fail(target, "The file is read-only, so it cannot be replaced.");
}

bool FileTransaction::StageBytes(const fs::path& target, std::span<const std::uint8_t> bytes) {
    if (StagedTargetIsReadOnly(target)) return false;
    fs::path temp = TempFileFor(target);
    std::string reason;
    std::error_code ec;
    FileId written;
    if (!WriteFile(temp, bytes, flush_, reason, &written)) {
        fs::remove(temp, ec);
        return Fail(target, reason);
    }
    fs::file_status old = fs::status(target, ec);
    if (!ec && fs::is_regular_file(old)) SetNewFilePermissions(temp, old.permissions(), false);
    steps_.push_back({target, temp, written});
    return true;
}

std::optional<FileId> FileTransaction::StagedFile(const fs::path& target) const {
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step)
        if (step->target == target) {
            if (step->temp.empty()) return std::nullopt;
            return step->written;
        }
    return std::nullopt;
}

bool FileTransaction::StageCopy(const fs::path& target, const fs::path& source) {
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(source, bytes)) return Fail(source, "the file cannot be read");
    return StageBytes(target, bytes);
}

bool FileTransaction::StageDelete(const fs::path& target) {
    if (StagedTargetIsReadOnly(target)) return false;
    steps_.push_back({target, {}, {}});
    return true;
}

// The record lists every step by file name and is flushed, with the folder that holds the new
// files, before the first rename.
bool FileTransaction::WriteRecord() {
    const fs::path folder = FolderOf(record_);
    std::vector<CommitStep> listed;
    for (const Step& step : steps_) {
        if (FolderOf(step.target) != folder)
            return Fail(step.target, "the file is not in the folder of " + record_.string());
        CommitStep entry;
        entry.kind = step.temp.empty() ? CommitStep::Kind::Delete : CommitStep::Kind::Rename;
        entry.temp = step.temp.filename().string();
        entry.target = step.target.filename().string();
        listed.push_back(std::move(entry));
    }
    const std::string text = EncodeCommitRecord(listed);
    const fs::path temp = TempFileFor(record_);
    std::string reason;
    std::error_code ec;
    if (!SyncFolder(folder) ||
        !WriteFile(temp, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, true,
                   reason)) {
        fs::remove(temp, ec);
        return Fail(record_, reason.empty() ? "the folder cannot be flushed" : reason);
    }
    fs::rename(temp, record_, ec);
    if (ec || !SyncFolder(folder)) {
        fs::remove(temp, ec);
        return Fail(record_, ec ? ec.message() : "the folder cannot be flushed");
    }
    return true;
}

bool FileTransaction::RunSteps() {
    for (std::size_t done = 0;; ++done) {
        if (seam_ && seam_(done)) {
            stopped_ = true;
            steps_.clear();  // as after a crash: the record and the new files stay
            return Fail(record_, "the commit was stopped");
        }
        if (done == steps_.size()) break;
        const Step& step = steps_[done];
        std::error_code ec;
        if (step.temp.empty())
            fs::remove(step.target, ec);
        else
            fs::rename(step.temp, step.target, ec);
        if (ec) {
            Fail(step.target, ec.message());
            if (!record_.empty())
                steps_.clear();  // the record finishes the rest later
            else  // the failed step stays with the ones after it, so that their temporary files go
                steps_.erase(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(done));
            return false;
        }
        touchedNothing_ = false;
    }
    steps_.clear();
    return true;
}

// Every target is a file, a link or nothing, in a folder this program can write: so no rename or
// deletion can fail on what stands there, and a commit that would stop part way stops before it
// starts.
bool FileTransaction::TargetsCanBeReplaced() {
    for (const Step& step : steps_) {
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(step.target, ec);
        if (ec && ec != std::errc::no_such_file_or_directory)
            return Fail(step.target, ec.message());
        if (fs::exists(status) && !fs::is_regular_file(status) && !fs::is_symlink(status))
            return Fail(step.target, fs::is_directory(status)
                                         ? "A folder of that name stands where the file belongs."
                                         : "Something other than a file stands at that name.");
        if (::access(FolderOf(step.target).c_str(), W_OK | X_OK) != 0)
            return Fail(step.target, "Its folder cannot be written.");
    }
    return true;
}

bool FileTransaction::Commit() {
    stopped_ = false;
    touchedNothing_ = true;
    if (!TargetsCanBeReplaced()) {
        Abandon();
        return false;
    }
    if (!record_.empty() && !steps_.empty()) {
        if (!WriteRecord()) {
            Abandon();
            return false;
        }
        touchedNothing_ = false;  // whoever finds the record finishes the commit
    }
    if (!RunSteps()) {
        Abandon();
        return false;
    }
    if (record_.empty() || !Present(record_)) return true;
    const fs::path folder = FolderOf(record_);
    std::error_code ec;
    if (!SyncFolder(folder)) return Fail(record_, "the folder cannot be flushed");
    fs::remove(record_, ec);
    if (ec) return Fail(record_, ec.message());
    SyncFolder(folder);
    return true;
}

void FileTransaction::Abandon() {
    for (const Step& step : steps_) {
        if (step.temp.empty()) continue;
        std::error_code ec;
        fs::remove(step.temp, ec);
    }
    steps_.clear();
}

bool ReplaceFileWithBytes(const fs::path& target, std::span<const std::uint8_t> bytes,
                          std::string* reason) {
    FileTransaction tx;
    if (tx.StageBytes(target, bytes) && tx.Commit()) return true;
    if (reason) *reason = tx.FailureReason();
    return false;
}

bool ReplaceFileWithCopy(const fs::path& target, const fs::path& source, std::string* reason) {
    FileTransaction tx;
    if (tx.StageCopy(target, source) && tx.Commit()) return true;
    if (reason) *reason = tx.FailureReason();
    return false;
}

}  // namespace tvk::core
