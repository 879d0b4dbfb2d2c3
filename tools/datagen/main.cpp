// tvk-datagen: writes the program folder's shipped data files from fixed seeds.
//
//     tvk-datagen [DATA_DIR]        (DATA_DIR defaults to ./data)
//
// Everything it writes is made up by us from our own word lists (NameLists.cpp); the same seeds
// give the same bytes on every build, and the outputs are committed beside the tool:
//
//   DATA_DIR/default.drs   the player database: 1000 records of 88 bytes (in-league flag and a
//                          player), none in a league
//   DATA_DIR/default.coa   the coach template: 80 records of 31 bytes, ratings 50-99, salaries
//                          stored doubled, every coach free (team 255)
//   DATA_DIR/inj.dtf       the injury table: 31-byte records (name, class) for classes 1 to 6
//   DATA_DIR/demo/demo.*   the demo league "Demo League", base name demo: 16 teams in two
//                          conferences of two divisions, with the files .lge .tms .frm .ros .pct
//                          .dpk .pri .drs .coa and its season schedule .scx, made by the
//                          schedule maker, every team's game roster and lines set by the
//                          program's automatic roster and lines
//   DATA_DIR/draftclass.txt a draft class for the entry draft: 250 made-up names, one a line,
//                          none of them a player, coach or manager of the files above
//
// The option template default.lge is not shipped: start-up writes it when it is missing. The
// program copies these files into a new program folder at its first start; the demo league's
// files go there under the same names (demo.lge, demo.tms, ...), beside the templates.
#include <cstdio>
#include <filesystem>
#include <string>

#include "ShippedData.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: tvk-datagen [DATA_DIR]\n");
        return 2;
    }
    std::filesystem::path dataDir = argc == 2 ? argv[1] : "data";
    tvk::datagen::ShippedData data = tvk::datagen::MakeShippedData();
    std::string error;
    if (!tvk::datagen::WriteShippedData(data, dataDir, error)) {
        std::fprintf(stderr, "tvk-datagen: %s\n", error.c_str());
        return 1;
    }
    std::printf(
        "tvk-datagen: %zu players, %zu coaches, %zu injury types, a league of %d teams and a "
        "draft class of %zu names written to %s\n",
        data.Database.size(), data.Coaches.size(), data.InjuryTypes.size(),
        static_cast<int>(data.Demo.League.NumTeams), data.DraftClass.size(),
        dataDir.string().c_str());
    return 0;
}
