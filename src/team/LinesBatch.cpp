// Auto Load Lines: every team's lines file from the lines folder, and the report.
#include <filesystem>

#include "core/FileHelpers.h"
#include "core/LinesDirectory.h"
#include "core/NameText.h"
#include "core/TeamTransfer.h"
#include "team/LinesFile.h"
#include "team/LinesImport.h"

namespace tvk::team {

namespace {

// Every message box of the batch, the folder error and the final report alike, carries this title.
constexpr const char* kReportTitle = "Lines Loading Report";

// The lines folder, creating LinesDirectory.txt with the program folder when it is missing;
// nullopt (after telling the user) when the file exists but cannot be read.
std::optional<std::filesystem::path> LinesFolder(const core::LeagueState& state, platform::Ui& ui) {
    // A non-empty error means LinesDirectory.txt exists but could not be read; the whole batch
    // then stops before any team is touched, and the caller gets an empty report.
    const core::LinesDirectoryRead read = core::ReadLinesDirectory(state.AppDir);
    if (!read.error.empty()) {
        ui.MessageBox(read.error + "\rNo lines files were loaded.", kReportTitle,
                      platform::MsgIcon::Critical);
        return std::nullopt;
    }
    if (read.folder) return core::LinesFolderPath(state.AppDir, *read.folder);
    // LinesDirectory.txt is missing, so it is written naming the program folder. If that write
    // fails, the user is told, but the load still goes on from the program folder.
    if (core::FileResult written = core::WriteLinesDirectory(state.AppDir, state.AppDir.string());
        !written)
        ui.MessageBox(written.Message(), kReportTitle, platform::MsgIcon::Critical);
    return state.AppDir;
}

// Gives one team's result text: kNoLinesFile when the team's name yields no file name or the file
// is not in the folder, otherwise the text of the load or of a failed save.
std::string LoadTeam(core::LeagueState& state, platform::Ui& ui, const platform::Clock& clock,
                     const std::filesystem::path& folder, std::uint8_t t) {
    const std::optional<std::string> name = LinesFileName(state.Teams[t].Name);
    if (!name) return kNoLinesFile;
    const std::filesystem::path path = folder / *name;
    if (!core::FileExists(path)) return kNoLinesFile;
    // The team must be loaded into roster slot 0 first, because LoadLinesFile checks the file
    // against the players of slot 0. Each team in turn overwrites that slot.
    core::loadteam(state, t, 0);
    LinesLoadResult result = LoadLinesFile(state, ui, clock, 0, path, t);
    // The team is saved only when its lines were applied. A file applied whose move log failed is
    // still saved, and the log message is returned.
    if (result.applied && !core::SaveTeam(state, t, 0))
        return "Could not save the team to the working copies";
    return result.text;
}

}  // namespace

std::string LoadAllLines(core::LeagueState& state, platform::Ui& ui, const platform::Clock& clock) {
    const std::optional<std::filesystem::path> folder = LinesFolder(state, ui);
    if (!folder) return {};
    std::string report;
    // Both bounds are kept so that a league count above kMaxTeams never indexes past Teams.
    for (std::uint8_t t = 0; t < state.League.NumTeams && t < core::kMaxTeams; ++t) {
        const std::string result = LoadTeam(state, ui, clock, *folder, t);
        // Only teams that did not load cleanly are reported, one "name -- result" line each. A
        // team with no lines file gets a line too.
        if (result != kLoadingSuccessful)
            report += core::TrimmedName(state.Teams[t].Name) + " -- " + result + "\r\n";
    }
    if (report.empty()) report = "No Error to Report";
    ui.MessageBox(report, kReportTitle, platform::MsgIcon::Information, platform::MsgButtons::OK);
    return report;
}

}  // namespace tvk::team
