// What the personnel pages share: the end of a player's row (position, the thirteen ratings and
// the overall rating), a salary set to end at a column, and writing a page into TRANSFER.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/LeagueState.h"
#include "core/records/PlayerRec.h"
#include "platform/Text.h"
#include "platform/Ui.h"

namespace tvk::personnel {

// The position code right-aligned in four characters ("   C", "  LW"), then each rating in card
// order as a blank and its number (" NA" for 0), then a blank and the overall rating.
std::string RatingColumns(const core::PlayerRec& player);

// The salary with the pattern "#,000", ending at column `lastColumn`; a salary too long for the
// room left follows what the row holds after one blank, and the rest of the row moves right.
void AddSalary(platform::ColumnText& row, int lastColumn, std::int32_t salary);

// Writes the page TRANSFER/<LeagueName><fileName> whole; then shows `doneText` titled "Output
// Complete", or what could not be written.
void WritePersonnelPage(const core::LeagueState& state, platform::Ui& ui, std::string_view fileName,
                        const std::vector<std::string>& lines, const std::string& doneText);

}  // namespace tvk::personnel
