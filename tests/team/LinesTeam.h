// A small team for the lines-file tests: team 1 of three, its places in roster slot 0 and in the
// working copies, with a complete game roster, a line block of some of its dressed players and the
// team password "Grizzly".
#pragma once

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "RosterBuilder.h"
#include "TeamFiles.h"
#include "core/NameText.h"
#include "core/TeamTransfer.h"
#include "platform/Clock.h"
#include "platform/ui/ScriptedUi.h"
#include "support/TempDir.h"
#include "team/LinesFile.h"
#include "team/TeamState.h"

namespace tvk::testing {

// Places of the team.
enum : std::uint8_t {
    kAl = 0,   // C, dressed
    kBo = 1,   // LW, dressed
    kCy = 2,   // D, dressed
    kDi = 3,   // G, dressed
    kEd = 4,   // C, healthy farm player
    kFi = 5,   // RW, injured (class 3), on the pro roster undressed
    kGus = 6,  // D, pro undressed, age 30 and 40 games: waivers apply
    kHal = 8,  // D, pro undressed, age 20: exempt from waivers (place 7 is empty)
    kIvo = 9,  // LW, pro undressed, suspended for 2 games
    // Places 10-25 are dressed and complete the game roster with Al, Bo, Cy and Di: 4 C, 4 LW,
    // 4 RW, 6 D, 2 G. A file that dresses Ed scratches the spare centre to keep it complete.
    kSpareCentre = 12,
};

// Positions of the dressed places 10-25, jerseys 40-55.
inline constexpr std::uint8_t kDressedFillers[] = {
    core::kCentre,     core::kCentre,     core::kCentre,     core::kLeftWing,
    core::kLeftWing,   core::kLeftWing,   core::kRightWing,  core::kRightWing,
    core::kRightWing,  core::kRightWing,  core::kDefenceman, core::kDefenceman,
    core::kDefenceman, core::kDefenceman, core::kDefenceman, core::kGoalie};

inline constexpr const char* kTeamPassword = "Grizzly";

struct LinesTeam {
    TeamFiles files{3};
    core::LeagueState& state = files.state;
    platform::ScriptedUi ui;
    platform::FixedClock clock{platform::DateTime{2024, 3, 5, 14, 30, 0}};
    team::TeamState team;
    std::filesystem::path folder;  // the lines folder

    LinesTeam() {
        state.League.WaiversOn = core::kTrue16;
        state.League.WaiverMinGP = 10;
        state.League.WaiverAgeExempt = 23;
        state.CurrentTeam = 1;
        state.Teams[1].Name = "Bears     ";
        state.Teams[1].Password = core::AsStored(kTeamPassword, 10);
        RosterBuilder b(state, 0);
        b.Add(Numbered("Al Centre", core::kCentre, core::kDressed, 10));
        b.Add(Numbered("Bo Wing", core::kLeftWing, core::kDressed, 11));
        b.Add(Numbered("Cy Back", core::kDefenceman, core::kDressed, 12));
        b.Add(Numbered("Di Goalie", core::kGoalie, core::kDressed, 30));
        b.Add(Numbered("Ed Farm", core::kCentre, core::kFarm, 14));
        b.Add(Numbered("Fi Hurt", core::kRightWing, core::MakeStatus(core::kScratched, 3), 15));
        core::PlayerRec gus = Numbered("Gus Pro", core::kDefenceman, core::kScratched, 16);
        gus.Age = 30;
        gus.GP = 40;
        b.Add(gus);
        b.Add(core::PlayerRec{});  // place 7 empty
        b.At(7).Condition = 100;
        core::PlayerRec hal = Numbered("Hal Young", core::kDefenceman, core::kScratched, 18);
        hal.Age = 20;
        b.Add(hal);
        core::PlayerRec ivo = Numbered("Ivo Banned", core::kLeftWing, core::kScratched, 19);
        ivo.Suspension = 2;
        b.Add(ivo);
        std::uint8_t number = 40;
        for (std::uint8_t position : kDressedFillers) {
            b.Add(Numbered("Dressed " + std::to_string(number), position, core::kDressed, number));
            ++number;
        }
        for (auto& unit : team.LineBuffer) unit.fill(team::kNoPlace);
        team.LineBuffer[0] = {kAl, kBo, kBo, kCy, kCy};
        team.LineBuffer[12] = {kDi, kAl, kAl, kBo, kCy};
        state.Teams[1].Lines = team.LineBuffer;
        EXPECT_TRUE(core::SaveTeam(state, 1, 0));
        folder = files.dir / "lines";
        std::filesystem::create_directories(folder);
    }

    static core::PlayerRec Numbered(const std::string& name, std::uint8_t position,
                                    std::uint8_t status, std::uint8_t number) {
        core::PlayerRec p = Player(name, position, 60, status);
        p.Number = number;
        return p;
    }
    core::RosterSlot& Slot() { return state.RosterBuffer[0]; }

    // The team's own export as Save Lines writes it, with `password`.
    core::LinesFileRec Export(const std::string& password = kTeamPassword) {
        return team::MakeLinesFileRec(1, password, team.LineBuffer, Slot());
    }
    // Gives team t (0 or 2) a complete game roster of twenty dressed players in the working copies,
    // through roster slot 1, and returns the file that dresses it, with `password`.
    core::LinesFileRec CompleteTeam(std::uint8_t t, const std::string& password) {
        RosterBuilder b(state, 1);
        std::vector<std::uint8_t> positions(std::begin(kDressedFillers), std::end(kDressedFillers));
        positions.insert(positions.end(),
                         {core::kCentre, core::kLeftWing, core::kDefenceman, core::kGoalie});
        for (std::uint8_t number = 1; number <= positions.size(); ++number)
            b.Add(Numbered("Player " + std::to_string(number), positions[number - 1],
                           core::kDressed, number));
        EXPECT_TRUE(core::SaveTeam(state, t, 1));
        team::LineBlock lines;
        for (auto& unit : lines) unit.fill(team::kNoPlace);
        return team::MakeLinesFileRec(t, password, lines, state.RosterBuffer[1]);
    }
    // Writes `rec` as the file `name` in the lines folder and returns its path.
    std::filesystem::path Write(const core::LinesFileRec& rec, const std::string& name = "x.lns") {
        const std::filesystem::path path = folder / name;
        EXPECT_TRUE(team::WriteLinesFile(path, rec).ok());
        return path;
    }
};

}  // namespace tvk::testing
