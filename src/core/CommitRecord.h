// The commit record of a replacement of several files in one folder: the list of renames (a new
// file over the file it replaces) and deletions that make up the commit, written and flushed
// before the first of them, and deleted after the last. Whoever finds a record finishes it; every
// new file it names was whole on the disk before the record was written.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/FileResult.h"

namespace tvk::core {

struct CommitStep {
    enum class Kind { Rename, Delete };
    Kind kind = Kind::Rename;
    std::string temp;    // file name of the new content (renames only)
    std::string target;  // file name of the file replaced or deleted
};

// The record's text: a first line naming it, one line per step, and a last line that shows it is
// whole. Each name is written as its length in bytes, a colon and the name, so that any name
// reads back as it was.
std::string EncodeCommitRecord(std::span<const CommitStep> steps);

// The steps of a record's text; nullopt when it is not a whole record or when a name is not a
// plain file name (empty, ".", "..", or holding a "/" or a zero byte).
std::optional<std::vector<CommitStep>> DecodeCommitRecord(std::string_view text);

// Finishes the commit of the record `record`: every rename whose new file is still there is made,
// every deletion made, and the record deleted. `allowed` must accept each step (the files the
// record's owner may touch) or nothing is done. A missing record is nothing to finish.
FileResult FinishCommit(const std::filesystem::path& record,
                        const std::function<bool(const CommitStep&)>& allowed);

}  // namespace tvk::core
