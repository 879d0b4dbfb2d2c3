// All-or-nothing file replacement through temporary files, renames and commit records.
#include "core/FileTransaction.h"

#include <fcntl.h>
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

// Writes `bytes` as the whole content of `path`, flushed to the disk when `sync` is set.
bool WriteFile(const fs::path& path, std::span<const std::uint8_t> bytes, bool sync,
               std::string& reason) {
    std::FILE* raw = std::fopen(path.c_str(), "wb");
    if (!raw) {
        reason = ErrnoText();
        return false;
    }
    FilePtr f(raw);
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f.get()) != bytes.size()) {
        reason = ErrnoText();
        return false;
    }
    if (std::fflush(f.get()) != 0 || (sync && !FlushToDisk(::fileno(f.get()), path))) {
        reason = ErrnoText();
        return false;
    }
    if (std::fclose(f.release()) != 0) {
        reason = ErrnoText();
        return false;
    }
    return true;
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
    // A file left read-only there (by an older copy-in, or by hand) is made anew.
    std::error_code ec;
    if (IsReadOnlyFile(path)) fs::remove(path, ec);
    if (!WriteFile(path, bytes, false, reason)) return false;
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                    ec);
    if (ec) reason = ec.message();
    return !ec;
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
    if (!WriteFile(temp, bytes, flush_, reason)) {
        fs::remove(temp, ec);
        return Fail(target, reason);
    }
    fs::file_status old = fs::status(target, ec);
    if (!ec && fs::is_regular_file(old)) fs::permissions(temp, old.permissions(), ec);
    steps_.push_back({target, temp});
    return true;
}

bool FileTransaction::StageCopy(const fs::path& target, const fs::path& source) {
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(source, bytes)) return Fail(source, "the file cannot be read");
    return StageBytes(target, bytes);
}

bool FileTransaction::StageDelete(const fs::path& target) {
    if (StagedTargetIsReadOnly(target)) return false;
    steps_.push_back({target, {}});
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
    }
    steps_.clear();
    return true;
}

bool FileTransaction::Commit() {
    stopped_ = false;
    if (!record_.empty() && !steps_.empty() && !WriteRecord()) {
        Abandon();
        return false;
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
