// Label texts and overtime marks of a game.
#include "season/GameTexts.h"

#include "core/NameText.h"

namespace tvk::season {

std::string OvertimeMark(std::uint8_t overtimeCode) {
    if (overtimeCode == 1) return "(OT)";
    // Shoot-out codes are tested before the plain period count, so 104 becomes four rounds,
    // "(4SO)", and is not read as 104 periods.
    if (overtimeCode >= 100) return "(" + std::to_string(overtimeCode - 100) + "SO)";
    return "(" + std::to_string(overtimeCode) + "OT)";
}

std::string TeamName(const core::LeagueState& state, std::uint8_t team) {
    // An index past the table gives an empty name instead of reading outside Teams.
    return team < state.Teams.size() ? core::Condense(state.Teams[team].Name) : std::string();
}

std::string ScheduledGameLabel(int gameNumber, const std::string& visitor,
                               const std::string& home) {
    return std::to_string(gameNumber) + " " + visitor + " at " + home;
}

std::string PlayedGameLabel(int gameNumber, const std::string& visitor, int visitorGoals,
                            const std::string& home, int homeGoals, bool beyondRegulation,
                            std::uint8_t overtimeCode) {
    std::string text = std::to_string(gameNumber) + " " + visitor + " " +
                       std::to_string(visitorGoals) + " " + home + " " + std::to_string(homeGoals);
    // The mark is added only when beyondRegulation is set, so a regulation game's OvertimeCode of
    // 0 never becomes a mark.
    if (beyondRegulation) text += " " + OvertimeMark(overtimeCode);
    return text;
}

}  // namespace tvk::season
