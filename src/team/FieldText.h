// A text field's bytes as the record file holds them, for comparing names field against field.
#pragma once

#include <cstddef>
#include <string>

namespace tvk::team {

// `text` cut to `width` bytes or filled up with blanks, as the record writer stores it.
inline std::string AsStored(const std::string& text, std::size_t width) {
    std::string stored = text.substr(0, width);
    stored.resize(width, ' ');
    return stored;
}

}  // namespace tvk::team
