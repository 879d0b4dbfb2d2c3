// The program folder's shipped files, each made from its own fixed seed, and where they go.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "LeagueGen.h"
#include "core/records/CoachRec.h"
#include "core/records/InjuryTypeRec.h"
#include "core/records/PlayerDBRec.h"
#include "core/records/ScheduleGameRec.h"

namespace tvk::datagen {

inline constexpr std::uint64_t kDatabaseSeed = 1001;
inline constexpr std::uint64_t kCoachSeed = 2002;
inline constexpr std::uint64_t kDemoSeed = 3003;
inline constexpr std::uint64_t kDraftClassSeed = 5005;
inline constexpr std::size_t kDatabasePlayers = 1000;
inline constexpr std::size_t kTemplateCoaches = 80;
inline constexpr std::size_t kDraftClassNames = 250;

// The made-up draft class beside the templates: a names file for the entry draft.
inline constexpr char kDraftClassFile[] = "draftclass.txt";

// The demo league: data/demo/demo.<ext>, 16 teams in two conferences of two divisions, with a
// season schedule, every team's game roster dressed and its lines set.
inline constexpr char kDemoFolder[] = "demo";
inline constexpr char kDemoBaseName[] = "demo";

struct ShippedData {
    std::vector<core::PlayerDBRec> Database;          // default.drs
    std::vector<core::CoachRec> Coaches;              // default.coa
    std::vector<core::InjuryTypeRec> InjuryTypes;     // inj.dtf
    GeneratedLeague Demo;                             // demo/demo.*
    std::vector<core::ScheduleGameRec> DemoSchedule;  // demo/demo.scx
    std::vector<std::string> DraftClass;              // draftclass.txt
};

// Everything the data folder holds, made from the fixed seeds above.
ShippedData MakeShippedData();

// Writes the data folder (creating it and its demo folder). Returns false and says which file
// failed in `error`.
[[nodiscard]] bool WriteShippedData(const ShippedData& data, const std::filesystem::path& dataDir,
                                    std::string& error);

}  // namespace tvk::datagen
