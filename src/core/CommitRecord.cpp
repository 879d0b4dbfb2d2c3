// Writing and reading the text of a commit record, and finishing the commit it lists.
#include "core/CommitRecord.h"

#include <charconv>
#include <cstdint>
#include <system_error>

#include "core/FileTransaction.h"

namespace tvk::core {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFirstLine = "TVK commit record";
constexpr std::string_view kLastLine = "end";
constexpr std::string_view kRename = "rename ";
constexpr std::string_view kDelete = "delete ";

// The name "a b" becomes "3:a b". Because of the length prefix, spaces and newlines inside a name
// cannot be mistaken for the record's separators.
std::string Field(const std::string& name) {
    return std::to_string(name.size()) + ":" + name;
}

bool PlainFileName(std::string_view name) {
    // The view is built with an explicit length of 2, because a plain "/\0" literal would end at
    // the zero byte and the zero byte would never be searched for.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

// Reads one "<length>:<name>" field at the front of `text`, moving past it.
std::optional<std::string> TakeField(std::string_view& text) {
    std::size_t length = 0;
    const char* end = text.data() + text.size();
    // `from_chars` reads only unsigned decimal digits. A missing number, a sign, or a number not
    // followed by ':' rejects the field.
    auto [after, error] = std::from_chars(text.data(), end, length);
    if (error != std::errc() || after == end || *after != ':') return std::nullopt;
    std::size_t start = static_cast<std::size_t>(after - text.data()) + 1;
    // The length is checked against the bytes that remain before any are taken. "5:abc" leaves 3
    // bytes, fewer than 5, so the field is rejected.
    if (text.size() - start < length) return std::nullopt;
    std::string name(text.substr(start, length));
    if (!PlainFileName(name)) return std::nullopt;
    text.remove_prefix(start + length);
    return name;
}

bool TakeText(std::string_view& text, std::string_view expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(expected.size());
    return true;
}

bool Present(const fs::path& path) {
    std::error_code ec;
    // `symlink_status` is used so that a link counts as present even when it points at nothing.
    return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace

std::string EncodeCommitRecord(std::span<const CommitStep> steps) {
    std::string text = std::string(kFirstLine) + "\n";
    for (const CommitStep& step : steps) {
        if (step.kind == CommitStep::Kind::Rename)
            text += std::string(kRename) + Field(step.temp) + " " + Field(step.target) + "\n";
        else
            text += std::string(kDelete) + Field(step.target) + "\n";
    }
    return text + std::string(kLastLine) + "\n";
}

std::optional<std::vector<CommitStep>> DecodeCommitRecord(std::string_view text) {
    if (!TakeText(text, kFirstLine) || !TakeText(text, "\n")) return std::nullopt;
    std::vector<CommitStep> steps;
    for (;;) {
        // Only an exact "end\n" at the very end finishes the record. A cut-off record or trailing
        // bytes fall through to the rename/delete tests and are rejected.
        if (text == std::string(kLastLine) + "\n") return steps;
        CommitStep step;
        if (TakeText(text, kRename)) {
            std::optional<std::string> temp = TakeField(text);
            if (!temp || !TakeText(text, " ")) return std::nullopt;
            step.temp = *temp;
        } else if (TakeText(text, kDelete)) {
            // A step defaults to `Rename`, so only a deletion needs its kind set.
            step.kind = CommitStep::Kind::Delete;
        } else {
            return std::nullopt;
        }
        std::optional<std::string> target = TakeField(text);
        if (!target || !TakeText(text, "\n")) return std::nullopt;
        step.target = *target;
        steps.push_back(std::move(step));
    }
}

FileResult FinishCommit(const fs::path& record,
                        const std::function<bool(const CommitStep&)>& allowed) {
    if (!Present(record)) return FileResult::Ok();
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(record, bytes))
        return FileResult::Failed(record, "the commit record cannot be read");
    std::optional<std::vector<CommitStep>> steps =
        DecodeCommitRecord({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    if (!steps) return FileResult::Failed(record, "the commit record is damaged");
    // Every step is checked before any is carried out, so a rejected record leaves all files as
    // they were.
    for (const CommitStep& step : *steps)
        if (!allowed(step))
            return FileResult::Failed(
                record, "the commit record names a file it may not touch: " + step.target);
    const fs::path folder = record.has_parent_path() ? record.parent_path() : fs::path(".");
    for (const CommitStep& step : *steps) {
        std::error_code ec;
        if (step.kind == CommitStep::Kind::Delete)
            fs::remove(folder / step.target, ec);
        else if (Present(folder / step.temp))
            fs::rename(folder / step.temp, folder / step.target, ec);
        if (ec) return FileResult::Failed(folder / step.target, ec.message());
    }
    std::error_code ec;
    // The renames must reach the disk before the record goes. Otherwise a crash could lose them
    // along with the record that would redo them.
    if (!SyncFolder(folder)) return FileResult::Failed(folder, "the folder cannot be flushed");
    fs::remove(record, ec);
    if (ec) return FileResult::Failed(record, ec.message());
    SyncFolder(folder);
    return FileResult::Ok();
}

}  // namespace tvk::core
