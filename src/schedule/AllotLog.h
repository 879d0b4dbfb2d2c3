// The allotment log AllotGameLog.txt in the program folder: a date line, then one line per message.
#pragma once

#include <filesystem>
#include <string>

namespace tvk::schedule {

// The log outlives a schedule maker window: once loaded it stays loaded until a run succeeds, so
// a failed run's lines are followed by the next run's without a second date line. The program
// keeps one of these for its whole life.
class AllotLog {
public:
    static constexpr const char* kFileName = "AllotGameLog.txt";

    explicit AllotLog(std::filesystem::path appDir) : path_(std::move(appDir) / kFileName) {}

    const std::filesystem::path& Path() const { return path_; }
    bool Loaded() const { return loaded_; }

    // Starts a new log (replacing an old file) with its date line, unless already loaded.
    void Load(const std::string& dateLine);
    // Appends one line. The log is a report only: a line that cannot be written is dropped.
    void Display(const std::string& message) const;
    void Unload() { loaded_ = false; }

private:
    std::filesystem::path path_;
    bool loaded_ = false;
};

}  // namespace tvk::schedule
