// A small league as a load leaves it, for the tests of the alignment, a new league and the
// import: the league in memory and its working copies in a temporary program folder. Every team
// starts unassigned; tests align the ones they need.
//
// Team t ("Team t", abbreviation "T<t>") has the players "P<t>-0" to "P<t>-2" in places 0 to 2
// (each also a database record marked in the league), the prospect "Prospect <t>", the farm club
// "Farm <t>", its own full pick table, coach record t + 1 (coach "Coach <t>") and the priority
// place n - 1 - t (the order is reversed). The database ends with two free players, the coach
// file with a free coach. No schedule, waivers, split statistics or offers.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/LeagueState.h"
#include "platform/ui/ScriptedUi.h"
#include "support/TempDir.h"

namespace tvk::testing {

class SmallLeague {
public:
    explicit SmallLeague(int teams);

    core::LeagueState state;
    platform::ScriptedUi ui;

    const std::filesystem::path& AppDir() const { return dir_.Path(); }

    // Team t's name as stored, and player i's name of team t as stored (22 bytes).
    static std::string TeamName(int t);
    static std::string PlayerName(int t, int i);

    // Puts team t into division d of conference c (keeping the team counts).
    void Align(int t, int c, int d);
    // The names in the working roster of team t, places 0-49 ("" for an empty place).
    std::vector<std::string> RosterNames(int t) const;
    // The first prospect's condensed name of team t's list in the working copy.
    std::string ProspectName(int t) const;
    // The priority working copy, one team number a place.
    std::vector<int> PriorityFile() const;
    // InLeague of the database record holding `name` (0 when no record holds it).
    int InLeague(const std::string& name) const;

private:
    TempDir dir_;
};

}  // namespace tvk::testing
