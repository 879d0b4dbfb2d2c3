// The outcome of writing one file: success, or the file and what went wrong with it.
#pragma once

#include <filesystem>
#include <string>

namespace tvk::core {

struct [[nodiscard]] FileResult {
    std::filesystem::path file;  // the file that could not be written; empty on success
    std::string reason;          // why; empty on success

    static FileResult Ok() { return {}; }
    static FileResult Failed(std::filesystem::path file, std::string reason) {
        return {std::move(file), std::move(reason)};
    }
    bool ok() const { return file.empty() && reason.empty(); }
    explicit operator bool() const { return ok(); }
    // "Could not write <file>: <reason>", for a message box or a report.
    std::string Message() const { return "Could not write " + file.string() + ": " + reason; }
};

}  // namespace tvk::core
