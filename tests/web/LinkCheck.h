// Following a page's links as a browser would: each unquoted HREF value (up to a blank or ">")
// that is relative (no scheme such as "mailto:"), percent-decoded, must name a file of the same
// folder, and its "#" part an anchor NAME of that file (also read up to a blank or ">").
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace tvk::web::testing {

// The value of an unquoted attribute starting at `from`: up to a blank or ">".
inline std::string AttributeValue(const std::string& text, std::size_t from) {
    const std::size_t end = text.find_first_of(" >", from);
    return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// True for a link with a scheme ("mailto:x", "http://x"): a colon before any "/", "#" or "?".
inline bool HasScheme(const std::string& href) {
    const std::size_t colon = href.find(':');
    return colon != std::string::npos && colon < href.find_first_of("/#?");
}

inline std::string PercentDecoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Every value of `attribute` ("HREF=", "NAME=") in the text.
inline std::vector<std::string> AttributeValues(const std::string& text,
                                                const std::string& attribute) {
    std::vector<std::string> values;
    for (std::size_t at = text.find(attribute); at != std::string::npos;
         at = text.find(attribute, at + 1))
        values.push_back(AttributeValue(text, at + attribute.size()));
    return values;
}

// The links of `page` that lead nowhere, each with what is missing; also counts the links.
inline std::vector<std::string> BrokenLinks(const std::filesystem::path& page, int* links) {
    std::vector<std::string> broken;
    const std::string text = tvk::testing::ReadFileBytes(page);
    for (const std::string& href : AttributeValues(text, "HREF=")) {
        if (HasScheme(href)) continue;
        ++*links;
        const std::string target = PercentDecoded(href);
        const std::size_t hash = target.find('#');
        const std::filesystem::path file = page.parent_path() / target.substr(0, hash);
        if (!std::filesystem::exists(file)) {
            broken.push_back(href + ": no file " + file.filename().string());
            continue;
        }
        if (hash == std::string::npos) continue;
        const std::string anchor = target.substr(hash + 1);
        bool found = false;
        for (const std::string& name : AttributeValues(tvk::testing::ReadFileBytes(file), "NAME="))
            found = found || name == anchor;
        if (!found) broken.push_back(href + ": no anchor " + anchor);
    }
    return broken;
}

}  // namespace tvk::web::testing
