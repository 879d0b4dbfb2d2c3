// A text field's bytes as the record file holds them, for comparing names field against field.
#pragma once

#include <cstddef>
#include <string>

#include "platform/Text.h"

namespace tvk::team {

// `text` cut to `width` bytes or filled up with blanks, as the record writer stores it.
inline std::string AsStored(const std::string& text, std::size_t width) {
    return platform::AlignLeft(text, static_cast<int>(width));
}

}  // namespace tvk::team
