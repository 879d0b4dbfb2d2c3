// All-or-nothing file replacement through temporary files and renames.
#include "core/FileTransaction.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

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

// Writes `bytes` as the whole content of `path` and flushes it to the disk.
bool WriteWholeFile(const fs::path& path, std::span<const std::uint8_t> bytes,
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
    if (std::fflush(f.get()) != 0 || ::fsync(::fileno(f.get())) != 0) {
        reason = ErrnoText();
        return false;
    }
    if (std::fclose(f.release()) != 0) {
        reason = ErrnoText();
        return false;
    }
    return true;
}

}  // namespace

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

FileTransaction::~FileTransaction() {
    Abandon();
}

fs::path FileTransaction::TempFor(const fs::path& target) const {
    return target.parent_path() / (target.filename().string() + ".tvk-new");
}

bool FileTransaction::Fail(const fs::path& file, std::string reason) {
    failedFile_ = file;
    failureReason_ = std::move(reason);
    return false;
}

bool FileTransaction::StageBytes(const fs::path& target, std::span<const std::uint8_t> bytes) {
    fs::path temp = TempFor(target);
    std::string reason;
    if (!WriteWholeFile(temp, bytes, reason)) {
        std::error_code ec;
        fs::remove(temp, ec);
        return Fail(target, reason);
    }
    steps_.push_back({target, temp});
    return true;
}

bool FileTransaction::StageCopy(const fs::path& target, const fs::path& source) {
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(source, bytes)) return Fail(source, "the file cannot be read");
    return StageBytes(target, bytes);
}

void FileTransaction::StageDelete(const fs::path& target) {
    steps_.push_back({target, {}});
}

bool FileTransaction::Commit() {
    std::size_t done = 0;
    bool ok = true;
    for (; done < steps_.size(); ++done) {
        const Step& step = steps_[done];
        std::error_code ec;
        if (step.temp.empty())
            fs::remove(step.target, ec);
        else
            fs::rename(step.temp, step.target, ec);
        if (ec) {
            ok = Fail(step.target, ec.message());
            break;
        }
    }
    // The failed step stays with the ones after it, so that their temporary files go too.
    steps_.erase(steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(done));
    Abandon();
    return ok;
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
