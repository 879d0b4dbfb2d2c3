// The editions of the program, told apart by the application title (case-sensitive tests).
#pragma once

#include <string>
#include <string_view>

namespace tvk::core {

inline constexpr std::string_view kFullTitle = "Tarvona";
inline constexpr std::string_view kPlainManagerTitle = "Quillon";
inline constexpr std::string_view kPlusManagerTitle = "Quillon Plus";
inline constexpr std::string_view kToolsTitle = "Vantori";

// Team-manager editions: the title contains "Quillon".
inline bool IsTeamManagerEdition(std::string_view title) {
    return title.find(kPlainManagerTitle) != std::string_view::npos;
}
inline bool IsPlusEdition(std::string_view title) {
    return title == kPlusManagerTitle;
}
inline bool IsPlainManagerEdition(std::string_view title) {
    return title == kPlainManagerTitle;
}
inline bool IsToolsEdition(std::string_view title) {
    return !IsTeamManagerEdition(title) && title == kToolsTitle;
}
// Start-up treats every other title as the full edition...
inline bool IsFullStartupEdition(std::string_view title) {
    return !IsTeamManagerEdition(title) && !IsToolsEdition(title);
}
// ...but the load enables the league menus and reads the whole file set only under this title.
inline bool LoadsFullFileSet(std::string_view title) {
    return title == kFullTitle;
}

}  // namespace tvk::core
