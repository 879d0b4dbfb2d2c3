// Following a page's links as a browser would: the attributes of each A tag are read as a
// browser's parser reads them (a quoted value up to its closing quote, an unquoted one up to a
// blank or ">", character references resolved); an A tag carries no attribute but NAME and HREF
// (a page writes no other, so any other was made by a text that left its value); each HREF that
// is relative (no scheme such as "mailto:") must name a file of the same folder, and its "#" part
// the NAME of an A tag of that file, both parts percent-decoded.
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/TempDir.h"

namespace tvk::web::testing {

// The text with the character references a page writes ("&amp;", "&lt;", "&gt;", "&quot;")
// resolved.
inline std::string ReferencesResolved(const std::string& text) {
    static const std::pair<std::string, char> kRefs[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool resolved = false;
        for (const auto& [ref, c] : kRefs)
            if (text.compare(i, ref.size(), ref) == 0) {
                out += c;
                i += ref.size() - 1;
                resolved = true;
                break;
            }
        if (!resolved) out += text[i];
    }
    return out;
}

inline std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// One attribute of a tag: its name in capitals and its value as the browser reads it.
using Attribute = std::pair<std::string, std::string>;

// The attributes of the tag whose name ends at `from`, up to its ">".
inline std::vector<Attribute> TagAttributes(const std::string& text, std::size_t from) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::vector<Attribute> attributes;
    std::size_t i = from;
    while (true) {
        while (i < text.size() && (blank(text[i]) || text[i] == '/')) ++i;
        if (i >= text.size() || text[i] == '>') break;
        const std::size_t nameStart = i;
        while (i < text.size() && !blank(text[i]) && text[i] != '/' && text[i] != '>' &&
               (text[i] != '=' || i == nameStart))
            ++i;
        Attribute attribute{Upper(text.substr(nameStart, i - nameStart)), ""};
        std::size_t j = i;
        while (j < text.size() && blank(text[j])) ++j;
        if (j < text.size() && text[j] == '=') {
            i = j + 1;
            while (i < text.size() && blank(text[i])) ++i;
            std::size_t end;
            if (i < text.size() && (text[i] == '"' || text[i] == '\'')) {
                const char quote = text[i++];
                end = std::min(text.find(quote, i), text.size());
                attribute.second = text.substr(i, end - i);
                i = std::min(end + 1, text.size());
            } else {
                end = i;
                while (end < text.size() && !blank(text[end]) && text[end] != '>') ++end;
                attribute.second = text.substr(i, end - i);
                i = end;
            }
            attribute.second = ReferencesResolved(attribute.second);
        }
        attributes.push_back(std::move(attribute));
    }
    return attributes;
}

// The attributes of every A tag of the text ("<A" or "<a" and a blank), in page order.
inline std::vector<std::vector<Attribute>> ATags(const std::string& text) {
    std::vector<std::vector<Attribute>> tags;
    for (std::size_t at = 0; (at = text.find('<', at)) != std::string::npos; ++at)
        if (at + 2 < text.size() && (text[at + 1] == 'A' || text[at + 1] == 'a') &&
            std::string_view(" \t\r\n").find(text[at + 2]) != std::string_view::npos)
            tags.push_back(TagAttributes(text, at + 2));
    return tags;
}

// Every value of the attribute `name` ("HREF", "NAME") of the text's A tags.
inline std::vector<std::string> AttributeValues(const std::string& text, const std::string& name) {
    std::vector<std::string> values;
    for (const std::vector<Attribute>& tag : ATags(text))
        for (const auto& [attribute, value] : tag)
            if (attribute == name) values.push_back(value);
    return values;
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

// The links of `page` that lead nowhere and the A tags with an attribute of their own, each with
// what is wrong; also counts the links.
inline std::vector<std::string> BrokenLinks(const std::filesystem::path& page, int* links) {
    std::vector<std::string> broken;
    const std::string text = tvk::testing::ReadFileBytes(page);
    for (const std::vector<Attribute>& tag : ATags(text))
        for (const auto& [attribute, value] : tag)
            if (attribute != "HREF" && attribute != "NAME")
                broken.push_back("an A tag with the attribute " + attribute);
    for (const std::string& href : AttributeValues(text, "HREF")) {
        if (HasScheme(href)) continue;
        ++*links;
        const std::size_t hash = href.find('#');
        const std::filesystem::path file =
            page.parent_path() / PercentDecoded(href.substr(0, hash));
        if (!std::filesystem::exists(file)) {
            broken.push_back(href + ": no file " + file.filename().string());
            continue;
        }
        if (hash == std::string::npos) continue;
        const std::string anchor = PercentDecoded(href.substr(hash + 1));
        const std::vector<std::string> names =
            AttributeValues(tvk::testing::ReadFileBytes(file), "NAME");
        if (std::find(names.begin(), names.end(), anchor) == names.end())
            broken.push_back(href + ": no anchor " + anchor);
    }
    return broken;
}

}  // namespace tvk::web::testing
