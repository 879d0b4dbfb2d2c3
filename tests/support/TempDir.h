// A temporary folder for one test, removed with everything in it when the object goes.
#pragma once

#include <filesystem>
#include <string>

namespace tvk::testing {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// The whole content of a file as bytes (empty when it cannot be read).
std::string ReadFileBytes(const std::filesystem::path& path);
// Writes `bytes` as the whole content of a file.
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace tvk::testing
