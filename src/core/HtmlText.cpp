// Escaping text for the league's pages.
#include "core/HtmlText.h"

namespace tvk::core {

std::string HtmlText(std::string_view text) {
    std::string out;
    // Reserves only the unescaped length; each replaced character makes the result longer than
    // that.
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            // A zero byte becomes a blank, so no NUL reaches the page.
            case '\0':
                out += ' ';
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string QuotedAttribute(std::string_view value) {
    return '"' + HtmlText(value) + '"';
}

platform::ColumnText& AddHtmlText(platform::ColumnText& line, std::string_view text) {
    // Counts the columns from the unescaped text, since a reference shows as one character: "a&b"
    // adds the 7 bytes "a&amp;b" but 3 columns.
    return line.Add(HtmlText(text), text.size());
}

}  // namespace tvk::core
