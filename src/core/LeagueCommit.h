// A league's save as one commit: its commit record beside the league's files, and what a load or
// a save does first with a save that a crash cut short.
#pragma once

#include <filesystem>

#include "core/FileResult.h"

namespace tvk::core {

// The commit record of the league of base path `base`: "<base>.tvk-commit".
std::filesystem::path CommitRecordPath(const std::filesystem::path& base);

// Finishes a save of the league that was cut short after its commit record was written (the
// renames still to make are made, so the league files are the whole new set), then removes the
// league's temporary files that no record names (a save cut short before its record: the league
// files are the whole old set). Only files of the league's own set are touched. On failure
// names the file and the reason.
FileResult FinishInterruptedSave(const std::filesystem::path& base);

}  // namespace tvk::core
