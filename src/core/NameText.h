// Turning fixed-length text fields into the text they hold, a name's last word, and the order in
// which a sorted list shows names.
#pragma once

#include <cstddef>
#include <string>

#include "platform/Text.h"

namespace tvk::core {

// The field cut before its first zero character, without its trailing blanks: what a fixed-length
// field holds, whatever bytes follow a zero ("Bob", a zero byte and "Smithson" give "Bob").
std::string Condense(const std::string& Word);

// The condensed field without its leading blanks either: a name "trimmed of blanks".
std::string TrimmedName(const std::string& Word);

// The part of the condensed name after its last full stop or blank, in upper case; empty when the
// condensed name holds no blank.
std::string ExtractLast(const std::string& Word);

// `text` cut to `width` bytes or filled up with blanks, as the record writer stores a text field:
// the form in which two fields are compared byte for byte.
inline std::string AsStored(const std::string& text, std::size_t width) {
    return platform::AlignLeft(text, static_cast<int>(width));
}

// True when a sorted list box puts `a` before `b`: by text without regard to case.
bool ListsBefore(const std::string& a, const std::string& b);

}  // namespace tvk::core
