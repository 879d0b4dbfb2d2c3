// ConvertZEB2: the new league built from checked ZEB2 files, then aligned, saved and loaded.
#include <cctype>
#include <system_error>
#include <vector>

#include "core/DraftPicks.h"
#include "core/FileTransaction.h"
#include "core/LeagueSave.h"
#include "core/MainLists.h"
#include "core/NameText.h"
#include "core/PlayerDatabase.h"
#include "core/StartUp.h"
#include "core/records/RecordFile.h"
#include "platform/Text.h"
#include "season/NewLeague.h"
#include "season/Zeb2Import.h"
#include "season/Zeb2Players.h"
#include "team/AutoLines.h"
#include "team/AutoRoster.h"

namespace tvk::season {

namespace fs = std::filesystem;
using core::FileResult;
using platform::MsgButtons;
using platform::MsgIcon;

namespace {

constexpr std::size_t kProspectPlaces = 60;  // the places an imported prospect may take
// Held in hundreds, as prospect salaries are, so 2500 is 250000 dollars.
constexpr std::int16_t kProspectSalary = 2500;
constexpr std::uint8_t kProStatus = 100;  // pro roster, not dressed, healthy
constexpr std::uint8_t kFarmStatus = 0;

// Closes the progress window on every way out of the import.
class ProgressWindow {
public:
    // The window opens in the constructor. The destructor closes it, so every early return from
    // the import closes it too.
    ProgressWindow(platform::Ui& ui, const std::string& label, int max) : ui_(ui) {
        ui_.ShowProgress("Progress", label, max);
    }
    ~ProgressWindow() { Close(); }
    void Update(int value) { ui_.UpdateProgress(value); }
    // open_ makes a second close do nothing, so an early Close and the destructor together close
    // the window only once.
    void Close() {
        if (open_) ui_.CloseProgress();
        open_ = false;
    }

private:
    platform::Ui& ui_;
    bool open_ = true;
};

// One team's players, prospects and records built in roster slot 0 and Prospects(0).
class TeamBuilder {
public:
    TeamBuilder(ImportContext& context, Zeb2Database& database)
        : ctx_(context), state_(context.state), database_(database) {}

    // Roster slot 0 and Prospects(0) are cleared first. Pro players take places from 0, and farm
    // players follow them. AutoRoster or AutoLines failing on slot 0 is reported as a failure
    // against SwapRos.
    FileResult Build(std::uint8_t t, const core::Zeb2TeamRec& pro, const core::Zeb2TeamRec& farm) {
        for (std::size_t i = 0; i < core::kTeamPlaces; ++i)
            state_.RosterBuffer[0][i] = core::PlayerRec{};
        state_.Prospects[0] = core::ProspectRec{};
        SetTeamRecord(state_.Teams[t], pro);
        place_ = 0;
        Pass(pro, kProStatus);
        Pass(farm, kFarmStatus);
        state_.CurrentTeam = t;
        if (!team::AutoRoster(state_, ctx_.team, ctx_.ui, ctx_.clock, 0, 1) ||
            !team::AutoLines(state_, ctx_.team, 0, 1))
            return FileResult::Failed(state_.SwapRos,
                                      "team " + core::Condense(pro.Name) + " cannot be written");
        return FileResult::Ok();
    }

private:
    // The team name is condensed and stored at width 10, and its first three characters,
    // uppercased, become the abbreviation: "Hawks" gives "HAW".
    static void SetTeamRecord(core::TeamRec& team, const core::Zeb2TeamRec& zeb2) {
        team.Name = core::AsStored(core::Condense(zeb2.Name), 10);
        team.Coach.Name = core::AsStored(core::Condense(zeb2.CoachName), 22);
        std::string abbrev = team.Name.substr(0, 3);
        for (char& ch : abbrev)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        team.Abbrev = abbrev;
        team.Cash = 0;
        // Every line is emptied and the cash zeroed; AutoLines fills the lines in Build.
        for (auto& unit : team.Lines) unit.fill(core::kNone);
    }

    // A name found in the database takes that record with condition 100, and, unless
    // KeepOwnRatings is set, the ZEB2 ratings with experience and leadership at 50. A name not
    // found goes to the prospect list with KeepOwnRatings, or is built from the ZEB2 slot without
    // it.
    void Pass(const core::Zeb2TeamRec& zeb2, std::uint8_t status) {
        for (std::size_t i = 0; i < core::Zeb2TeamRec::kSlots; ++i) {
            const std::string name = Zeb2PlayerName(zeb2, i);
            // A slot of blanks names nobody (it would match every database name).
            if (name.empty()) continue;
            const std::optional<std::size_t> found = database_.Find(name);
            core::PlayerRec player;
            if (found) {
                player = database_.Take(*found);
                player.Condition = 100;
                if (!state_.KeepOwnRatings) {
                    SetZeb2Ratings(player, zeb2, i);
                    player.Experience = player.Leadership = 50;
                }
            } else if (state_.KeepOwnRatings) {
                AddProspect(zeb2, i, name);
                continue;
            } else {
                player = NewZeb2Player(zeb2, i);
            }
            player.Status = status;
            // place_ is not reset between the pro and farm passes, so farm players follow the pro
            // players.
            state_.RosterBuffer[0][place_++] = player;
        }
    }

    void AddProspect(const core::Zeb2TeamRec& zeb2, std::size_t i, const std::string& name) {
        core::ProspectRec& list = state_.Prospects[0];
        for (std::size_t k = 0; k < kProspectPlaces; ++k) {
            // An entry is free when its name starts with a byte below 33: a blank, a zero byte or
            // a control character.
            if (static_cast<unsigned char>(list.Name[k][0]) >= 33) continue;
            list.Name[k] = core::AsStored(name, core::ProspectRec::kNameLength);
            list.Position[k] = Zeb2ProspectPosition(zeb2, i);
            list.Salary[k] = kProspectSalary;
            return;
        }
        // With no free entry, the player is not added anywhere.
        ctx_.ui.MessageBox("No room on prospect list", {}, MsgIcon::None, MsgButtons::OK);
    }

    ImportContext& ctx_;
    core::LeagueState& state_;
    Zeb2Database& database_;
    std::size_t place_ = 0;
};

// Every fixed-length record from 1 to the file's record count is read.
std::vector<core::Zeb2TeamRec> ReadZeb2File(const fs::path& file) {
    const core::RecordFile records(file, core::Zeb2TeamRec::kLength);
    std::vector<core::Zeb2TeamRec> teams;
    records.ReadMany(1, records.RecordCount(), teams);
    return teams;
}

// Every conference and its three divisions get generic numbered names, stored at widths 12 and 10.
void NameConferences(core::LeagueRec& league) {
    for (std::size_t c = 0; c < core::LeagueRec::kConferences; ++c) {
        core::ConferenceRec& conf = league.Conferences[c];
        conf.Name = core::AsStored("Conference " + std::to_string(c + 1), 12);
        for (std::size_t d = 0; d < 3; ++d)
            conf.Divisions[d].Name = core::AsStored("Division " + std::to_string(d + 1), 10);
        // As the load reads a league record without a division count.
        if (conf.NumDivs == 0) conf.NumDivs = 2;
    }
}

// Every team's own full pick table, written into the working copy for the save to carry.
FileResult WriteOwnPicks(const core::LeagueState& state) {
    // Any old pick file is removed first; the error_code keeps a missing file from throwing. The
    // first table that fails stops the writing.
    std::error_code ec;
    fs::remove(state.SwapDpk, ec);
    for (std::uint8_t t = 0; t < state.League.NumTeams; ++t)
        if (!core::WritePickTable(state, t, core::OwnFullTable(t)))
            return FileResult::Failed(state.SwapDpk, "it cannot be written");
    return FileResult::Ok();
}

// Every record, with its in-league marks from Take, is encoded into one buffer, and the working
// database is replaced in one write.
FileResult WriteDatabase(const core::LeagueState& state, const Zeb2Database& database) {
    std::vector<std::uint8_t> bytes;
    for (const core::PlayerDBRec& rec : database.Records()) {
        const std::vector<std::uint8_t> encoded = core::Encode(rec);
        bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    }
    std::string reason;
    if (!core::ReplaceFileWithBytes(state.SwapDrs, bytes, &reason))
        return FileResult::Failed(state.SwapDrs, reason);
    return FileResult::Ok();
}

// Always returns Failed, so a caller can report and return in one statement.
ImportResult Report(platform::Ui& ui, const FileResult& failure) {
    ui.MessageBox("The import stopped: " + failure.Message(), "Import League", MsgIcon::Critical,
                  MsgButtons::OK);
    return ImportResult::Failed;
}

void AskLeagueName(core::LeagueState& state, platform::Ui& ui) {
    const std::optional<std::string> answer = ui.InputBox("Name of League", "New League", "");
    // A cancelled or empty answer falls back to LastLeague, which ConvertZEB2 has set to base,
    // converted to CP1252. The name is stored at width 25.
    const std::string name =
        answer && !answer->empty() ? *answer : platform::Utf8ToCp1252(state.LastLeague.string());
    state.League.Name = core::AsStored(name, 25);
}

}  // namespace

ImportResult ConvertZEB2(ImportContext& context, const fs::path& lpath, const fs::path& base) {
    core::LeagueState& state = context.state;
    const fs::path pr = lpath.string() + ".pr";
    // The pro file is lpath with ".pr" added, and the farm file is lpath with ".fm" added.
    const std::vector<core::Zeb2TeamRec> pro = ReadZeb2File(pr);
    const std::vector<core::Zeb2TeamRec> farm = ReadZeb2File(lpath.string() + ".fm");
    // Players are looked up in the program folder's default.drs, which becomes the league's
    // database after the teams are built.
    Zeb2Database database(core::ReadAllDrsRecords(state.AppDir / "default.drs"));
    // The option template is read before ClearLeague, and it becomes the new league record.
    const core::LeagueRec options = core::ReadOptionTemplate(state.AppDir);

    // From here on the league open before is given up.
    state.LeagueChanged = true;
    if (FileResult cleared = ClearLeague(state); !cleared) return Report(context.ui, cleared);
    state.League = options;
    // NumTeams counts up as each team is built.
    state.League.NumTeams = 0;
    state.LastLeague = base;
    state.LeagueName = base.filename().string();
    state.PartialFileSet = false;
    std::string reason;
    // The coach working copy is replaced by default.coa.
    if (!core::ReplaceFileWithCopy(state.SwapCoa, state.AppDir / "default.coa", &reason))
        return Report(context.ui, FileResult::Failed(state.SwapCoa, reason));

    // Progress is measured in bytes of the pro file: record j shows as j times the record length.
    ProgressWindow progress(context.ui, "Importing " + lpath.string(),
                            static_cast<int>(pro.size() * core::Zeb2TeamRec::kLength));
    TeamBuilder builder(context, database);
    const core::Zeb2TeamRec noFarm;
    // Pro records with an empty name are skipped and take no team number, so records 0, 2 and 3
    // named become teams 0, 1 and 2. Building stops at kMaxTeams.
    for (std::size_t j = 0; j < pro.size() && state.League.NumTeams < core::kMaxTeams; ++j) {
        progress.Update(static_cast<int>(j * core::Zeb2TeamRec::kLength));
        if (pro[j].Name[0] == '\0') continue;
        const std::uint8_t t = state.League.NumTeams;
        // NumTeams is raised before Build.
        state.League.NumTeams = static_cast<std::uint8_t>(t + 1);
        // Farm record j goes with pro record j. When the farm file is shorter, an empty default
        // record is used.
        if (FileResult built = builder.Build(t, pro[j], j < farm.size() ? farm[j] : noFarm); !built)
            return Report(context.ui, built);
    }
    // Every team is left without conference and division.
    for (std::size_t t = 0; t < state.League.NumTeams; ++t)
        state.Teams[t].Conference = state.Teams[t].Division = core::kNone;
    // The window is closed before the league name is asked.
    progress.Close();

    NameConferences(state.League);
    AskLeagueName(state, context.ui);
    core::ShowLeagueLabels(state);
    // The database is written before InitLeagueFiles, the pick tables after the alignment window.
    // The save and reload come last, and any failure on the way stops the import.
    if (FileResult written = WriteDatabase(state, database); !written)
        return Report(context.ui, written);
    if (FileResult init = InitLeagueFiles(state); !init) return Report(context.ui, init);
    context.windows.ShowAlignment();
    if (FileResult picks = WriteOwnPicks(state); !picks) return Report(context.ui, picks);
    if (core::SaveLg(state, context.ui) != core::SaveResult::Saved) return ImportResult::Failed;
    // The league is reloaded from base; an ExitProgram result is passed on to the caller.
    if (core::LoadLg(state, context.ui, context.services, base) == core::LoadResult::ExitProgram)
        return ImportResult::ExitProgram;
    core::ShowLeagueLabels(state);
    // Save League is disabled, as the league has just been saved and reloaded.
    state.Menus.Disable("SaveLeague");
    return ImportResult::Imported;
}

}  // namespace tvk::season
