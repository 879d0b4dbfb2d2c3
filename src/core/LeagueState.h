// The loaded league and the program's working state: one object the program owns and passes on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/LeagueCodes.h"
#include "core/LeagueLock.h"
#include "core/MainView.h"
#include "core/MenuState.h"
#include "core/PageFlushList.h"
#include "core/SharedTables.h"
#include "core/records/FarmRec.h"
#include "core/records/LeagueRec.h"
#include "core/records/OpenRecordFiles.h"
#include "core/records/PlayerRec.h"
#include "core/records/PlayoffRec.h"
#include "core/records/ProspectRec.h"
#include "core/records/TeamRec.h"

namespace tvk::core {

inline constexpr std::size_t kRosterSlots = 2;
inline constexpr std::size_t kRosterPlaces = 51;  // place 50 is a spare with no record in any file
inline constexpr std::size_t kDBIndexEntries = 201;
inline constexpr std::size_t kHeadToHeadSize = 51;

using RosterSlot = std::array<PlayerRec, kRosterPlaces>;

struct LeagueState {
    // The loaded league. League.NumTeams holds the true team count while in memory.
    LeagueRec League;
    std::array<TeamRec, kMaxTeams> Teams{};  // entries from League.NumTeams up are not league teams
    std::array<FarmRec, kMaxTeams> FarmTeams{};
    PlayoffRec Playoffs;
    // Slot 0: the team being edited or the visitor; slot 1: a second team (home team, partner).
    std::array<RosterSlot, kRosterSlots> RosterBuffer{};
    std::array<ProspectRec, kRosterSlots> Prospects{};  // the prospect list of each slot's team
    // Player-database record number of each slot's places (memory only; places 0-50 used).
    std::array<std::array<std::int16_t, kDBIndexEntries>, kRosterSlots> DBIndex{};
    PlayerRec EditedPlayer;  // the player card's working copy
    // HeadToHead[a][b]: the standings points team a took from team b in the games of the schedule
    // working copy, as the last standings computation of this run counted them (memory only; all
    // zero before the first). Index 50 is never a team.
    std::array<std::array<int, kHeadToHeadSize>, kHeadToHeadSize> HeadToHead{};

    std::filesystem::path LastLeague;  // league path without extension; empty = unnamed league
    std::string LeagueName;            // file-name part of LastLeague
    std::filesystem::path AppDir;      // the program folder
    bool LeagueChanged = false;
    // Counts the leagues that have come into memory in this run: each load, File|New and import
    // adds one. 0 while no league has been opened. A window that shows the league keeps the count
    // it showed, to see that another league has taken its place.
    std::uint32_t LeagueGeneration = 0;

    std::uint8_t CurrentTeam = 0;
    std::uint8_t CurrentPlayer = 0;    // roster place 0-50; 99 = a new player being added
    std::uint8_t CurrentProspect = 0;  // prospect index 0-99 being activated
    bool ActivatingProspect = false;
    std::uint8_t DraftMode =
        0;  // 1 unused players, 2 entry draft, 3 expansion draft, 4 free agents
    bool KeepOwnRatings = false;

    // The application title of the running edition (a build setting; see core/Edition.h). The full
    // edition's unless the program says otherwise.
    std::string AppTitle = "Tarvona";
    // The file name of the running program ("tvk", "quillon", ...): the team-manager editions'
    // names begin with "qu".
    std::string ExeName;
    // The working copies of the league files in the program folder (SetWorkingCopyPaths fills
    // them from AppDir, core/WorkingCopies.h).
    std::filesystem::path SwapTms, SwapRos, SwapPct, SwapLge, SwapFrm, SwapDrs, SwapDpk, SwapCoa,
        SwapFas, SwapDft, SwapEml, SwapRec, SwapCsr, SwapTra, SwapHtr, SwapWvr, SwapScd, SwapScx,
        SwapPri, SwapPlf;
    // True after a load that read only part of the file set (the editions other than the full
    // one): the save then writes back only those files. A new league clears it.
    bool PartialFileSet = false;
    // The lock on the loaded league's files (core/LeagueLock.h): taken by the load, moved by a save
    // under another name, let go by the next load and when the state goes.
    LeagueLock Lock;
    // The working copies a run keeps open (core/records/OpenRecordFiles.h). A cache of the files,
    // not league data: reading through it changes nothing of the league, so a const state reads
    // through it too.
    mutable OpenRecordFiles OpenFiles;
    // The pages written since the last save, which the next save flushes to the disk
    // (core/PageFlushList.h). A record of the files, not league data: a page writer, which
    // changes nothing of the league, adds to it through a const state.
    mutable PageFlushList PagesToFlush;

    // The main window: its menu items and what it shows. Logic sets them, the window renders them.
    MenuState Menus;
    MainView View;
};

}  // namespace tvk::core
