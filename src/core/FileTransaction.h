// All-or-nothing replacement of files: every new content is first written whole to a temporary
// file beside its target, and only when all of them are written are they renamed over the targets
// (and the files to delete deleted). A failure before that point leaves every target as it was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace tvk::core {

class FileTransaction {
public:
    FileTransaction() = default;
    FileTransaction(const FileTransaction&) = delete;
    FileTransaction& operator=(const FileTransaction&) = delete;
    // Removes the temporary files of a transaction that was not committed.
    ~FileTransaction();

    // Stages `bytes` as the new whole content of `target`. False (with FailedFile set) when the
    // temporary file cannot be written.
    bool StageBytes(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);
    // Stages a copy of `source` as the new content of `target`.
    bool StageCopy(const std::filesystem::path& target, const std::filesystem::path& source);
    // Stages the deletion of `target` (nothing happens at commit when it does not exist).
    void StageDelete(const std::filesystem::path& target);

    // Renames every staged file over its target and deletes the staged deletions, in the order
    // they were staged. False (with FailedFile set) when one of them fails; the ones before it
    // are done, the rest are not.
    bool Commit();

    // Drops every staged change; the targets stay as they are.
    void Abandon();

    // Records a failure met while preparing the transaction; returns false.
    bool Fail(const std::filesystem::path& file, std::string reason);

    const std::filesystem::path& FailedFile() const { return failedFile_; }
    const std::string& FailureReason() const { return failureReason_; }

private:
    struct Step {
        std::filesystem::path target;
        std::filesystem::path temp;  // empty for a deletion
    };
    std::filesystem::path TempFor(const std::filesystem::path& target) const;

    std::vector<Step> steps_;
    std::filesystem::path failedFile_;
    std::string failureReason_;
};

// Replaces one file at once with a copy of another (temporary file, then rename).
bool ReplaceFileWithCopy(const std::filesystem::path& target, const std::filesystem::path& source,
                         std::string* reason = nullptr);
// Replaces one file at once with the given bytes.
bool ReplaceFileWithBytes(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                          std::string* reason = nullptr);

// The whole content of a file; false when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& out);

}  // namespace tvk::core
