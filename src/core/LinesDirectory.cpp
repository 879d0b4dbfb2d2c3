// Reading, creating and rewriting LinesDirectory.txt.
#include "core/LinesDirectory.h"

#include <span>
#include <system_error>

#include "core/FileHelpers.h"
#include "core/FileTransaction.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace tvk::core {

namespace fs = std::filesystem;

LinesDirectoryRead ReadLinesDirectory(const fs::path& appDir) {
    const fs::path file = appDir / kLinesDirectoryFile;
    if (!FileExists(file)) return {};
    std::optional<std::string> text = platform::ReadFileText(file);
    if (!text) return {std::nullopt, "TVK could not read the lines folder file " + file.string()};
    platform::DelimitedReader reader(*text);
    return {reader.Next().value_or(""), {}};
}

LinesDirectoryRead OpenLinesDirectory(const fs::path& appDir) {
    LinesDirectoryRead read = ReadLinesDirectory(appDir);
    if (read.folder || !read.error.empty()) {
        if (!read.folder) read.folder = "";
        return read;
    }
    const std::string folder = appDir.string();
    read.folder = folder;
    if (FileResult written = WriteLinesDirectory(appDir, folder); !written)
        read.error = written.Message();
    return read;
}

std::string StoredLinesFolder(const std::string& typed) {
    std::string folder(platform::TrimBlanks(typed));
    if (folder.size() > 1 && (folder.back() == '\\' || folder.back() == '/')) {
        // Blanks before the dropped separator would end the stored line, and a line's trailing
        // blanks do not read back: "X /" is the folder X.
        folder.pop_back();
        folder = std::string(platform::TrimBlanks(folder));
    }
    if (folder == "\\") folder.clear();
    return folder;
}

FileResult WriteLinesDirectory(const fs::path& appDir, const std::string& folder) {
    const fs::path file = appDir / kLinesDirectoryFile;
    const std::string content = platform::JoinLines({platform::DelimitedField(folder)});
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(content.data()),
                                              content.size());
    std::string reason;
    if (ReplaceFileWithBytes(file, bytes, &reason)) return FileResult::Ok();
    return FileResult::Failed(file, reason.empty() ? "the file cannot be written" : reason);
}

fs::path LinesFolderPath(const fs::path& appDir, const std::string& folder) {
    // A relative folder is taken from the program folder, not from wherever the program started.
    return folder.empty() ? appDir : appDir / fs::path(folder);
}

}  // namespace tvk::core
