// The shipped data files and the demo league.
#include "ShippedData.h"

#include <system_error>

#include "CoachGen.h"
#include "InjuryTable.h"
#include "PlayerGen.h"
#include "UniqueNames.h"
#include "WriteRecords.h"

namespace tvk::datagen {

namespace fs = std::filesystem;

ShippedData MakeShippedData() {
    ShippedData data;
    data.Database = MakePlayerDatabase(kDatabaseSeed, kDatabasePlayers);
    UniqueNames names;  // coaches get names no player has
    for (const auto& rec : data.Database) names.Reserve(rec.Player.Name);
    data.Coaches = MakeCoaches(kCoachSeed, kTemplateCoaches, names);
    data.InjuryTypes = MakeInjuryTypes();

    LeagueSpec demo;
    demo.Name = "Demo League";
    demo.Teams = 16;
    demo.DivisionsPerConference = 2;
    demo.Seed = kDemoSeed;
    data.Demo = BuildLeague(demo, data.Database, data.Coaches);
    // The demo league's season schedule belongs here: once the schedule maker exists, make the
    // schedule of data.Demo with it, set League.ScheduleMade and League.TotalGames, and have
    // WriteShippedData write it as demo.scx. Until then the demo league ships without one.
    return data;
}

bool WriteShippedData(const ShippedData& data, const fs::path& dataDir, std::string& error) {
    std::error_code ec;
    fs::create_directories(dataDir / kDemoFolder, ec);
    if (ec) {
        error = "cannot create " + (dataDir / kDemoFolder).string();
        return false;
    }
    return WriteRecords(dataDir / "default.drs", data.Database, error) &&
           WriteRecords(dataDir / "default.coa", data.Coaches, error) &&
           WriteRecords(dataDir / "inj.dtf", data.InjuryTypes, error) &&
           WriteLeagueFiles(data.Demo, dataDir / kDemoFolder / kDemoBaseName, error);
}

}  // namespace tvk::datagen
