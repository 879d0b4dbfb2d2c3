// Stored and typed text written into a page so that a browser shows it as text: the one place
// that knows which characters a page's markup gives a meaning.
#pragma once

#include <string>
#include <string_view>

#include "platform/Text.h"

namespace tvk::core {

// The text as a page writes it: "&", "<", ">" and '"' as the character references "&amp;",
// "&lt;", "&gt;" and "&quot;", a zero character as a blank, every other byte as it is (the
// league files' Windows-1252). A text without those characters comes back byte for byte. The
// result may stand between tags and inside a quoted attribute value (QuotedAttribute). Cut or pad
// a field before escaping it, so its columns stay those of the text a reader sees.
std::string HtmlText(std::string_view text);

// '"' HtmlText(value) '"': an attribute value that no text can end early or follow with an
// attribute of its own, as every value a page writes from stored or typed text stands.
std::string QuotedAttribute(std::string_view value);

// Adds HtmlText(text) to the line, counting the columns the reader sees: as many as `text` has.
platform::ColumnText& AddHtmlText(platform::ColumnText& line, std::string_view text);

}  // namespace tvk::core
