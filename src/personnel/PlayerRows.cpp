// The shared parts of the personnel pages' rows, and the page write.
#include "personnel/PlayerRows.h"

#include "core/LeagueCodes.h"
#include "core/PageFiles.h"
#include "core/Ratings.h"
#include "core/SharedTables.h"

namespace tvk::personnel {

std::string RatingColumns(const core::PlayerRec& player) {
    // A position index outside PositionCodes gives four blanks.
    const std::string_view code =
        player.Position < core::PositionCodes.size() ? core::PositionCodes[player.Position] : "";
    std::string text = platform::AlignRight(code, 4);
    for (core::RatingField rating : core::kRatingFields) {
        const std::uint8_t value = player.*rating;
        // Example: ratings 75 and then 0 give " 75 NA".
        text += value == 0 ? std::string(" NA") : " " + std::to_string(value);
    }
    return text + " " + std::to_string(core::Overall(player));
}

void AddSalary(platform::ColumnText& row, int lastColumn, std::int32_t salary) {
    const std::string text = platform::FormatNumber(salary, "#,000");
    // first is where the text would begin if it ended at lastColumn: "75,000" with lastColumn 60
    // gives 55. A row shorter than 55 characters gets the text ending at 60; a longer row gets a
    // blank and the text appended.
    const int first = lastColumn + 1 - static_cast<int>(text.size());
    if (static_cast<int>(row.Current().size()) < first)
        row.RightAt(lastColumn, text);
    else
        row.Add(" " + text);
}

void WritePersonnelPage(const core::LeagueState& state, platform::Ui& ui, std::string_view fileName,
                        const std::vector<std::string>& lines, const std::string& doneText) {
    // On failure the same title is kept, with the critical icon and the failure's message.
    const core::FileResult written = core::WritePage(state, core::PagePath(state, fileName), lines);
    if (written)
        ui.MessageBox(doneText, "Output Complete");
    else
        ui.MessageBox(written.Message(), "Output Complete", platform::MsgIcon::Critical);
}

}  // namespace tvk::personnel
