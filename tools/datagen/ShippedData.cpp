// The shipped data files and the demo league.
#include "ShippedData.h"

#include <system_error>

#include "CoachGen.h"
#include "DraftClass.h"
#include "GameRosters.h"
#include "InjuryTable.h"
#include "PlayerGen.h"
#include "SeasonSchedule.h"
#include "UniqueNames.h"
#include "WriteRecords.h"
#include "platform/TextFile.h"

namespace tvk::datagen {

namespace fs = std::filesystem;

namespace {

bool WriteDraftClass(const std::vector<std::string>& names, const fs::path& file,
                     std::string& error) {
    if (platform::WriteTextLines(file, names)) return true;
    error = "cannot write " + file.string();
    return false;
}

}  // namespace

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
    // Scheduled, with game rosters and lines, so that a new user can play games at once.
    data.DemoSchedule = MakeSeasonSchedule(data.Demo, kDemoScheduleSeed);
    DressRostersAndSetLines(data.Demo);

    // A draft class for the demo league's first entry draft: names nobody of it carries.
    for (const core::TeamRec& team : data.Demo.Teams) names.Reserve(team.Owner);
    for (const core::ProspectRec& list : data.Demo.Prospects)
        for (const std::string& name : list.Name) names.Reserve(name);
    data.DraftClass = MakeDraftClass(kDraftClassSeed, kDraftClassNames, names);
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
           WriteLeagueFiles(data.Demo, dataDir / kDemoFolder / kDemoBaseName, error) &&
           WriteRecords(LeagueFile(dataDir / kDemoFolder / kDemoBaseName, "scx"), data.DemoSchedule,
                        error) &&
           WriteDraftClass(data.DraftClass, dataDir / kDraftClassFile, error);
}

}  // namespace tvk::datagen
