// Turning fixed-length text fields into the text they hold, and a name's last word.
#pragma once

#include <string>

namespace tvk::core {

// The field without its trailing blanks and zero characters, cut before its first zero character.
// A text that ends in neither comes back unchanged, zero characters inside included.
std::string Condense(const std::string& Word);

// The part of the condensed name after its last full stop or blank, in upper case; empty when the
// condensed name holds no blank.
std::string ExtractLast(const std::string& Word);

}  // namespace tvk::core
