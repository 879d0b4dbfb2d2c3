// Turning fixed-length text fields into the text they hold, and a name's last word.
#pragma once

#include <cstddef>
#include <string>

namespace tvk::core {

// The field without its trailing blanks and zero characters, cut before its first zero character.
// A text that ends in neither comes back unchanged, zero characters inside included.
std::string Condense(const std::string& Word);

// The condensed field without its leading blanks either: a name "trimmed of blanks".
std::string TrimmedName(const std::string& Word);

// The part of the condensed name after its last full stop or blank, in upper case; empty when the
// condensed name holds no blank.
std::string ExtractLast(const std::string& Word);

// `text` cut to `width` bytes or filled up with blanks, as the record writer stores a text field:
// the form in which two fields are compared byte for byte.
inline std::string AsStored(const std::string& text, std::size_t width) {
    std::string stored = text.substr(0, width);
    stored.resize(width, ' ');
    return stored;
}

}  // namespace tvk::core
