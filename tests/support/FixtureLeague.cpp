// Fixture leagues in temporary program folders.
#include "support/FixtureLeague.h"

#include <stdexcept>
#include <system_error>

#include "WriteRecords.h"
#include "core/StartUp.h"
#include "core/WorkingCopies.h"
#include "core/records/RecordFile.h"
#include "platform/ui/ScriptedUi.h"
#include "support/MiniLeague.h"

#ifndef TVK_DATA_DIR
#error "TVK_DATA_DIR must name the shipped data folder"
#endif

namespace tvk::testing {

namespace fs = std::filesystem;

namespace {

// Reads every record of a shipped data file, starting at record 1. An empty file, or one ending
// inside a record, throws instead of returning a short vector, so the league builder always sees
// the complete shipped set.
template <class Rec>
std::vector<Rec> ReadShipped(const std::string& name) {
    core::RecordFile file(fs::path(TVK_DATA_DIR) / name, Rec::kLength);
    if (file.RecordCount() == 0 || file.EndsInsidePartialRecord())
        throw std::runtime_error("shipped data file missing or damaged: " + file.Path().string());
    std::vector<Rec> records;
    file.ReadMany(1, file.RecordCount(), records);
    return records;
}

// Copies one shipped file into the program folder and replaces any file of that name. A copy error
// becomes a std::runtime_error naming the file, so the constructor stops at the first file it
// cannot copy.
void CopyShipped(const std::string& name, const fs::path& appDir) {
    std::error_code ec;
    fs::copy_file(fs::path(TVK_DATA_DIR) / name, appDir / name,
                  fs::copy_options::overwrite_existing, ec);
    if (ec) throw std::runtime_error("cannot copy " + name + ": " + ec.message());
}

// Turns a false result and its error text into a std::runtime_error, so each write that reports
// failure ends the construction.
void Check(bool ok, const std::string& error) {
    if (!ok) throw std::runtime_error(error);
}

}  // namespace

// BaseName "fixture" makes the league files fixture.lge, fixture.tms and so on in the program
// folder.
FixtureSpec EightTeams(std::uint64_t seed) {
    return {8, 2, seed, "fixture"};
}
FixtureSpec SixteenTeams(std::uint64_t seed) {
    return {16, 2, seed, "fixture"};
}
FixtureSpec ThirtyTeams(std::uint64_t seed) {
    return {30, 3, seed, "fixture"};
}

// Files are written in a fixed order: the shipped data files are copied in, the two folders are
// made, the option template default.lge is written from DefaultOptions, and then the league is
// built and its files are written under Base(); the first failed step throws, leaving a half-built
// folder.
FixtureLeague::FixtureLeague(const FixtureSpec& spec) : spec_(spec) {
    const fs::path& appDir = dir_.Path();
    for (const char* name : {"default.drs", "default.coa", "inj.dtf"}) CopyShipped(name, appDir);
    std::error_code ec;
    // Errors from making either folder are kept in ec and never checked, and a folder that already
    // exists is not an error.
    fs::create_directory(appDir / "HEADERS", ec);
    fs::create_directory(appDir / "TRANSFER", ec);

    std::string error;
    Check(datagen::WriteRecords(appDir / "default.lge",
                                std::vector<core::LeagueRec>{core::DefaultOptions(appDir)}, error),
          error);

    datagen::LeagueSpec league;
    league.Name = "Fixture League";
    league.Teams = spec.Teams;
    league.DivisionsPerConference = spec.DivisionsPerConference;
    league.Seed = spec.Seed;
    league.ProgramFolder = appDir;
    // The league is drawn from the shipped player database and coaches read here, not from the
    // copies. The result is kept in league_ so that Expected() can report what each file should
    // hold.
    league_ = datagen::BuildLeague(league, ReadShipped<core::PlayerDBRec>("default.drs"),
                                   ReadShipped<core::CoachRec>("default.coa"));
    Check(datagen::WriteLeagueFiles(league_, Base(), error), error);
}

// Sets LastLeague and LeagueName as start-up would before LoadLg. Any LoadLg result other than
// Loaded throws with the base path, so callers never get a partly loaded state.
core::LeagueState FixtureLeague::Load(platform::Ui& ui, core::LoadServices& services,
                                      const std::string& title) const {
    core::LeagueState state = MiniState(AppDir(), title);
    state.LastLeague = Base();
    state.LeagueName = spec_.BaseName;
    if (core::LoadLg(state, ui, services, Base()) != core::LoadResult::Loaded)
        throw std::runtime_error("the fixture league " + Base().string() + " did not load");
    return state;
}

// ScriptedUi records the message boxes it is asked to show. Any box counts as a failure, so a load
// that succeeds but shows a warning still throws, and the text of the first box is reported.
core::LeagueState FixtureLeague::Load(const std::string& title) const {
    platform::ScriptedUi ui;
    core::LoadServices services;
    core::LeagueState state = Load(ui, services, title);
    if (!ui.Boxes().empty())
        throw std::runtime_error("the fixture league's load showed: " + ui.Boxes().front().text);
    return state;
}

fs::path FixtureLeague::File(const std::string& ext) const {
    return datagen::LeagueFile(Base(), ext);
}

void FixtureLeague::ReadInto(core::LeagueState& state) const {
    // The .lge file holds a single record, so record 1 is the whole league.
    state.League = core::RecordFile(File("lge"), core::LeagueRec::kLength).Read<core::LeagueRec>(1);
    // The file stores the team count minus one. For example, a stored 15 becomes 16, and records 1
    // to 16 of .frm and .tms then go to slots 0 to 15.
    state.League.NumTeams = static_cast<std::uint8_t>(state.League.NumTeams + 1);
    // A conference whose stored division count is 0 is given 2 divisions.
    for (auto& conf : state.League.Conferences)
        if (conf.NumDivs == 0) conf.NumDivs = 2;
    core::RecordFile farms(File("frm"), core::FarmRec::kLength);
    core::RecordFile teams(File("tms"), core::TeamRec::kLength);
    for (std::size_t t = 0; t < state.League.NumTeams; ++t) {
        state.FarmTeams[t] = farms.Read<core::FarmRec>(t + 1);
        state.Teams[t] = teams.Read<core::TeamRec>(t + 1);
    }
    state.AppDir = AppDir();
    state.LastLeague = Base();
    state.LeagueName = spec_.BaseName;
    core::SetWorkingCopyPaths(state);  // the working copies' paths, as start-up sets them
}

}  // namespace tvk::testing
