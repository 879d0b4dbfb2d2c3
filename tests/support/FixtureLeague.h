// A complete, valid league file set in a temporary program folder, built from the shipped data
// files and a seed, for tests of every subsystem.
//
// The program folder holds the shipped default.drs, default.coa and inj.dtf, the option template
// default.lge, the HEADERS and TRANSFER folders, and the league <BaseName>.lge .tms .frm .ros .pct
// .dpk .pri .drs .coa. No working copies, no tvk.def, no schedule. What the teams hold is
// described in tools/datagen/LeagueGen.h: 25 to 30 players each, of whom the healthy,
// unsuspended pros include at least 3 C, 3 LW, 3 RW, 6 D, 2 G and 3 more skaters, farm players
// with a farm goalie, prospects, a full draft-pick table and a head coach.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "LeagueGen.h"
#include "core/LeagueLoad.h"
#include "core/LeagueState.h"
#include "platform/Ui.h"
#include "support/TempDir.h"

namespace tvk::testing {

struct FixtureSpec {
    int Teams = 16;
    int DivisionsPerConference = 2;
    std::uint64_t Seed = 1;
    std::string BaseName = "fixture";
};

// The usual shapes: two conferences of two divisions of 2 or 4 teams, or of three divisions of 5.
FixtureSpec EightTeams(std::uint64_t seed = 1);
FixtureSpec SixteenTeams(std::uint64_t seed = 1);
FixtureSpec ThirtyTeams(std::uint64_t seed = 1);

class FixtureLeague {
public:
    // Writes the program folder; throws std::runtime_error when the shipped data cannot be read
    // or a file cannot be written.
    explicit FixtureLeague(const FixtureSpec& spec = {});

    const std::filesystem::path& AppDir() const { return dir_.Path(); }
    // The league's base path (LastLeague): the program folder and the base name, no extension.
    std::filesystem::path Base() const { return dir_.Path() / spec_.BaseName; }
    // The league file of one extension, e.g. File("ros").
    std::filesystem::path File(const std::string& ext) const;
    const FixtureSpec& Spec() const { return spec_; }
    // What the league's files hold, record for record (League.NumTeams the true count).
    const datagen::GeneratedLeague& Expected() const { return league_; }

    // The league loaded as the program loads one: a fresh state of the program folder in the
    // edition `title` (MiniState), LastLeague and LeagueName set, then LoadLg with `services`,
    // which makes the working copies. Throws std::runtime_error when the load does not succeed.
    core::LeagueState Load(platform::Ui& ui, core::LoadServices& services,
                           const std::string& title = "Tarvona") const;
    // The same with the load's default services and no message expected.
    core::LeagueState Load(const std::string& title = "Tarvona") const;

    // Reads the league, farm-team and team records into `state` as a load reads them (the stored
    // team count plus one) and sets AppDir, LastLeague, LeagueName and the working copies' paths
    // (SwapTms, ...). Makes no working copies.
    void ReadInto(core::LeagueState& state) const;

private:
    TempDir dir_;
    FixtureSpec spec_;
    datagen::GeneratedLeague league_;
};

}  // namespace tvk::testing
