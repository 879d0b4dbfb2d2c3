// Reading the names of an entry-draft names file.
#include "core/records/DraftListRec.h"

#include <utility>

#include "platform/TextFile.h"

namespace tvk::core {

// The text is moved into the reader, and the loop ends when Next returns nullopt. Empty items are
// dropped, so ",,Smith" gives the single name "Smith".
std::vector<std::string> DraftNamesFromText(std::string text) {
    std::vector<std::string> names;
    platform::DelimitedReader reader(std::move(text));
    while (std::optional<std::string> item = reader.Next())
        if (!item->empty()) names.push_back(std::move(*item));
    return names;
}

std::optional<std::vector<std::string>> ReadDraftNames(const std::filesystem::path& path) {
    std::optional<std::string> text = platform::ReadFileText(path);
    // An unreadable file gives nullopt, which is told apart from a readable file that holds no
    // names.
    if (!text) return std::nullopt;
    return DraftNamesFromText(std::move(*text));
}

}  // namespace tvk::core
