// Capital letters of league-file text for the schedule review's game lines.
#pragma once

#include <string>

namespace tvk::schedule {

// Capital letters of Windows-1252 text, accented letters included.
std::string UpperCase(std::string text);

}  // namespace tvk::schedule
