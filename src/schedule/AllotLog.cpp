// The allotment log file.
#include "schedule/AllotLog.h"

#include <fstream>

namespace tvk::schedule {

namespace {

void WriteLine(const std::filesystem::path& path, const std::string& line,
               std::ios::openmode mode) {
    // Each line opens and closes the file; binary mode keeps the "\r\n" untranslated, and a file
    // that fails to open drops the line without error.
    std::ofstream out(path, std::ios::binary | mode);
    out << line << "\r\n";
}

}  // namespace

void AllotLog::Load(const std::string& dateLine) {
    if (loaded_) return;
    WriteLine(path_, dateLine, std::ios::trunc);
    loaded_ = true;
}

void AllotLog::Display(const std::string& message) const {
    WriteLine(path_, message, std::ios::app);
}

}  // namespace tvk::schedule
