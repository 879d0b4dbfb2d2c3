// All-or-nothing replacement of files: every new content is first written whole to a temporary
// file beside its target, and only when all of them are written are they renamed over the targets
// (and the files to delete deleted). A failure before that point leaves every target as it was.
// With a commit record, a commit over several files is one step even across a crash: the renames
// are listed in the record before the first of them, and whoever finds the record finishes them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/CommitRecord.h"
#include "core/FileId.h"
#include "core/FileResult.h"

namespace tvk::core {

// The temporary file that holds the new content of `target` is beside it, named by this suffix.
inline constexpr const char* kTempFileSuffix = ".tvk-new";
std::filesystem::path TempFileFor(const std::filesystem::path& target);

class FileTransaction {
public:
    // Stops a commit after `stepsDone` of its renames and deletions, as if the program had died
    // there: nothing after that point happens, and the record and new files stay on the disk.
    // Returning false lets the commit go on. Tests use it to show what the next load finds.
    using StopSeam = std::function<bool(std::size_t stepsDone)>;

    FileTransaction() = default;
    FileTransaction(const FileTransaction&) = delete;
    FileTransaction& operator=(const FileTransaction&) = delete;
    // Removes the temporary files of a transaction that was not committed.
    ~FileTransaction();

    // Commits through the record `record`, in the folder of every target (see FinishCommit in
    // core/CommitRecord.h).
    void UseCommitRecord(const std::filesystem::path& record) { record_ = record; }
    // A target whose permissions allow nobody to write it is not replaced or deleted: staging it
    // fails, naming the file.
    void KeepReadOnlyFiles() { keepReadOnly_ = true; }
    // The new files are not flushed to the disk before they replace their targets (pages: the
    // league save flushes them, see core/PageFlushList.h). Without it each is flushed when staged.
    void LeaveUnflushed() { flush_ = false; }
    void SetStopSeam(StopSeam seam) { seam_ = std::move(seam); }

    // Stages `bytes` as the new whole content of `target`, flushed to the disk unless
    // LeaveUnflushed was called; the new file gets the permissions of the file it replaces. The
    // temporary file is created new (see WriteOwnerWritableFile), so a link planted at its name is
    // never written through. False (with FailedFile set) when the temporary file cannot be written.
    bool StageBytes(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);
    // Stages a copy of `source` as the new content of `target`.
    bool StageCopy(const std::filesystem::path& target, const std::filesystem::path& source);
    // Stages the deletion of `target` (nothing happens at commit when it does not exist).
    bool StageDelete(const std::filesystem::path& target);
    // The new file staged for `target`, as written (through the descriptor that wrote it): after
    // the commit the file at `target` is this one until something else is put there. nullopt
    // when no new file is staged for `target`.
    std::optional<FileId> StagedFile(const std::filesystem::path& target) const;

    // Renames every staged file over its target and deletes the staged deletions, in the order
    // they were staged. First every target is checked: when one cannot be replaced (a folder
    // stands there, or its folder cannot be written) nothing is renamed or deleted, and the result
    // is false with FailedFile naming it and TouchedNothing() true. Otherwise false (with
    // FailedFile set) when one step fails: the ones before it are done; with a commit record the
    // record and the rest stay for FinishCommit, without one the rest are dropped.
    bool Commit();

    // Drops every staged change; the targets stay as they are.
    void Abandon();

    // Records a failure met while preparing the transaction; returns false.
    bool Fail(const std::filesystem::path& file, std::string reason);

    const std::filesystem::path& FailedFile() const { return failedFile_; }
    const std::string& FailureReason() const { return failureReason_; }
    // True when the stop seam ended the commit.
    bool Stopped() const { return stopped_; }
    // True when the last Commit failed before it began: no commit record written, nothing renamed
    // or deleted.
    bool TouchedNothing() const { return touchedNothing_; }

private:
    struct Step {
        std::filesystem::path target;
        std::filesystem::path temp;  // empty for a deletion
        FileId written;              // the new file, for a replacement
    };
    bool StagedTargetIsReadOnly(const std::filesystem::path& target);
    bool TargetsCanBeReplaced();
    bool WriteRecord();
    bool RunSteps();

    std::vector<Step> steps_;
    std::filesystem::path record_;
    bool keepReadOnly_ = false;
    bool flush_ = true;
    StopSeam seam_;
    bool stopped_ = false;
    bool touchedNothing_ = false;
    std::filesystem::path failedFile_;
    std::string failureReason_;
};

// Flushes a folder's entries (new, renamed and deleted files) to the disk.
bool SyncFolder(const std::filesystem::path& folder);

// Replaces one file at once with a copy of another (temporary file, then rename).
bool ReplaceFileWithCopy(const std::filesystem::path& target, const std::filesystem::path& source,
                         std::string* reason = nullptr);
// Replaces one file at once with the given bytes.
bool ReplaceFileWithBytes(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                          std::string* reason = nullptr);

// The whole content of a file; false when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>& out);

// Writes `bytes` as the whole content of `path` without flushing it to the disk, as a new file its
// owner can read and write: whatever stood at that name, a read-only file or a link, is replaced,
// never written through. Working copies are written so.
bool WriteOwnerWritableFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                            std::string& reason);

// True when the file's permissions let nobody write it, or not this program.
bool IsReadOnlyFile(const std::filesystem::path& path);

}  // namespace tvk::core
