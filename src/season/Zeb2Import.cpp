// File|Import ZEB2 Teams: the dialogs and the checks of the input before ConvertZEB2.
#include "season/Zeb2Import.h"

#include <system_error>

#include "core/FileHelpers.h"
#include "core/LeagueFiles.h"
#include "core/LeagueSave.h"
#include "core/PlayerDatabase.h"
#include "core/records/RecordFile.h"
#include "core/records/Zeb2TeamRec.h"

namespace tvk::season {

namespace fs = std::filesystem;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::MsgResult;

namespace {

// Placed between the sentence and the missing file's path in the Files Missing message.
constexpr const char* kCR = "\r";
constexpr const char* kTitle = "Import League";

// Gives 0 when the size cannot be read. A file of 0 bytes then passes the whole-record check,
// since 0 modulo any record length is 0, and it counts as holding no records in the farm-to-pro
// comparison.
std::uintmax_t SizeOf(const fs::path& file) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    return ec ? 0 : size;
}

// Records are read by index from 1 up to RecordCount inclusive, so a file of 3 records reads n =
// 1, 2 and 3. A record whose first byte is zero is an unnamed slot and is not counted.
std::size_t NamedTeams(const fs::path& pr) {
    const core::RecordFile file(pr, core::Zeb2TeamRec::kLength);
    std::size_t named = 0;
    for (std::size_t n = 1; n <= file.RecordCount(); ++n)
        if (file.ReadBytes(n)[0] != 0) ++named;
    return named;
}

// Any non-empty text makes refused() true, so every real refusal must carry text. The title falls
// back to the import's own title.
Zeb2Refusal Refuse(std::string text, std::string title = kTitle) {
    return {std::move(text), std::move(title)};
}

// The three templates are checked in order and the first missing one is reported. default.drs is
// checked for whole player records only after all three exist.
Zeb2Refusal CheckTemplates(const core::LeagueState& state) {
    for (const char* name : {"default.drs", "default.lge", "default.coa"}) {
        const fs::path tmpl = state.AppDir / name;
        if (!core::FileExists(tmpl))
            return Refuse("The league template " + tmpl.string() +
                          " is missing; a league cannot be imported without it.");
    }
    const fs::path drs = state.AppDir / "default.drs";
    if (!core::IsWholeDrsFile(drs))
        return Refuse("The player database " + drs.string() +
                      " cannot be used: it does not hold whole player records of " +
                      std::to_string(core::PlayerDBRec::kLength) + " bytes.");
    // Empty text means the templates pass.
    return {};
}

// Both file dialogs share this request: they start in the program folder and offer All Files
// beside the caller's filter.
platform::FileDialogRequest Dialog(const core::LeagueState& state, std::string title,
                                   std::string filter, std::string name) {
    platform::FileDialogRequest request;
    request.title = std::move(title);
    request.filters = {"All Files (*.*)", std::move(filter)};
    request.filterIndex = 1;
    request.initialName = std::move(name);
    request.initialDir = state.AppDir.string();
    return request;
}

// The league's base path chosen in the save dialog: the path without its extension when its
// fourth character from the end is a full stop.
fs::path BaseOf(const std::string& chosen) {
    // For example, new.lge gives new, while newleague has no full stop there and is kept whole.
    if (chosen.size() >= 4 && chosen[chosen.size() - 4] == '.')
        return chosen.substr(0, chosen.size() - 4);
    return chosen;
}

}  // namespace

// The checks run in a fixed order and the first failure is returned. A missing .fm file is
// reported before a damaged .pr file, and templates are checked only once the ZEB2 files pass.
Zeb2Refusal CheckZeb2Input(const core::LeagueState& state, const fs::path& lpath) {
    // The extensions are appended to the text of the base path because lpath has none: a base of
    // teams gives teams.pr and teams.fm.
    const fs::path pr = lpath.string() + ".pr";
    const fs::path fm = lpath.string() + ".fm";
    for (const fs::path& file : {pr, fm})
        if (!core::FileExists(file))
            return Refuse(
                "Some ZEB2 files are missing for this league" + std::string(kCR) + file.string(),
                "Files Missing");
    for (const fs::path& file : {pr, fm})
        if (SizeOf(file) % core::Zeb2TeamRec::kLength != 0)
            return Refuse("The ZEB2 file " + file.string() +
                          " is damaged: it does not hold whole team records of " +
                          std::to_string(core::Zeb2TeamRec::kLength) + " bytes.");
    // Both sizes are whole multiples of the same record length by now, so comparing bytes compares
    // record counts: a pro file of 3 records with a farm file of 2 is refused.
    if (SizeOf(fm) < SizeOf(pr))
        return Refuse("The ZEB2 file " + fm.string() + " holds fewer teams than " + pr.string() +
                      ": every team needs its farm record.");
    // Only named records count toward the limit, so a pro file of 60 records with 50 named passes.
    const std::size_t named = NamedTeams(pr);
    if (named == 0) return Refuse("The ZEB2 file " + pr.string() + " holds no team.");
    if (named > core::kMaxTeams)
        return Refuse("The ZEB2 file " + pr.string() + " holds " + std::to_string(named) +
                      " teams; a league holds at most " + std::to_string(core::kMaxTeams) + ".");
    return CheckTemplates(state);
}

// Every return before ConvertZEB2 yields Stopped and leaves the open league as it was; saving it
// on request is the only change possible before then.
ImportResult ImportLeague(ImportContext& context) {
    core::LeagueState& state = context.state;
    platform::Ui& ui = context.ui;
    // The league is saved only when it has unsaved changes and the user answers Yes; a No answer
    // goes on without saving. A cancelled or failed save stops the import.
    if (state.LeagueChanged &&
        ui.MessageBox("Save Current League?", "Save League", MsgIcon::Question,
                      MsgButtons::YesNo) == MsgResult::Yes) {
        const core::SaveResult saved = core::SaveLeague(state, ui);
        if (saved == core::SaveResult::Cancelled || saved == core::SaveResult::Failed)
            return ImportResult::Stopped;
    }
    const std::string zeb2 =
        ui.OpenFileDialog(Dialog(state, "Import League", "ZEB2 Files (*.pr)", std::string()));
    // An empty answer, which the dialog gives on cancel, or a name of three characters or fewer
    // cannot hold a base plus .pr, so the import stops.
    if (zeb2.size() <= 3) return ImportResult::Stopped;
    // The last three characters are dropped as the .pr extension: league.pr gives the base league,
    // and the save dialog then suggests league.lge.
    const fs::path lpath = zeb2.substr(0, zeb2.size() - 3);
    platform::FileDialogRequest save = Dialog(state, "Save League As", "TVK League Files (*.lge)",
                                              lpath.filename().string() + ".lge");
    save.defaultExtension = core::Info(core::LeagueFile::Lge).extension;
    const std::string chosen = ui.SaveFileDialog(save);
    if (chosen.empty()) return ImportResult::Stopped;
    const fs::path base = BaseOf(chosen);
    // Overwriting is confirmed if either the chosen path itself or the .lge file at the derived
    // base exists. Any answer but Yes stops the import.
    if ((core::FileExists(chosen) || core::LeagueFileExists(base, core::LeagueFile::Lge)) &&
        ui.MessageBox("File Exists! Overwrite?", "Save League", MsgIcon::Critical,
                      MsgButtons::YesNo) != MsgResult::Yes)
        return ImportResult::Stopped;
    // The input is checked only after both dialogs. A refusal is shown as a critical box and the
    // import stops with nothing changed.
    if (const Zeb2Refusal refusal = CheckZeb2Input(state, lpath); refusal.refused()) {
        ui.MessageBox(refusal.text, refusal.title, MsgIcon::Critical, MsgButtons::OK);
        return ImportResult::Stopped;
    }
    // The import options are shown before the conversion starts, and ConvertZEB2's result is
    // returned unchanged.
    context.windows.ShowImportOptions();
    return ConvertZEB2(context, lpath, base);
}

}  // namespace tvk::season
