// The fixture leagues that tests build: complete, valid file sets that read back as built.
#include <gtest/gtest.h>

#include <memory>

#include "core/FileHelpers.h"
#include "core/LeagueLoad.h"
#include "core/LeagueState.h"
#include "core/TeamTransfer.h"
#include "platform/ui/ScriptedUi.h"
#include "support/FixtureLeague.h"
#include "support/LeagueChecks.h"
#include "support/MiniLeague.h"
#include "support/TempDir.h"

namespace tvk::testing {
namespace {

namespace fs = std::filesystem;

// Pairs a fixture size with the team count that it must put in every division of every conference.
struct Shape {
    FixtureSpec Spec;
    int TeamsPerDivision;
};

class FixtureShapes : public ::testing::TestWithParam<Shape> {};

// The files are checked as written on disk first; then they are read into a state and compared
// against the generated league, record by record, as encoded bytes.
TEST_P(FixtureShapes, WritesAValidLeagueThatReadsBackFieldForField) {
    const Shape& shape = GetParam();
    FixtureLeague fixture(shape.Spec);
    ExpectValidLeagueFiles(fixture.Base());
    ExpectFilesHold(fixture.Base(), fixture.Expected());

    auto state = std::make_unique<core::LeagueState>();
    fixture.ReadInto(*state);
    const datagen::GeneratedLeague& expected = fixture.Expected();
    ASSERT_EQ(state->League.NumTeams, shape.Spec.Teams);
    EXPECT_EQ(core::Encode(state->League), core::Encode(expected.League));
    for (int t = 0; t < shape.Spec.Teams; ++t) {
        EXPECT_EQ(core::Encode(state->Teams[t]), core::Encode(expected.Teams[t])) << t;
        EXPECT_EQ(core::Encode(state->FarmTeams[t]), core::Encode(expected.FarmTeams[t])) << t;
    }
    for (const auto& conf : state->League.Conferences) {
        EXPECT_EQ(conf.NumDivs, shape.Spec.DivisionsPerConference);
        for (int d = 0; d < conf.NumDivs; ++d)
            EXPECT_EQ(conf.Divisions[d].TeamCount, shape.TeamsPerDivision);
    }
    // Reading back records the fixture's base path and its league name, "fixture".
    EXPECT_EQ(state->LastLeague, fixture.AppDir() / "fixture");
    EXPECT_EQ(state->LeagueName, "fixture");
}

// The test names come from the team count: "8Teams", "16Teams" and "30Teams".
INSTANTIATE_TEST_SUITE_P(Shapes, FixtureShapes,
                         ::testing::Values(Shape{EightTeams(), 2}, Shape{SixteenTeams(), 4},
                                           Shape{ThirtyTeams(), 5}),
                         [](const auto& info) {
                             return std::to_string(info.param.Spec.Teams) + "Teams";
                         });

// Seed 3, loaded under the full-edition title; with an empty list of boxes, the load showed no
// message.
TEST(FixtureLeague, LoadsInTheFullEditionWithoutAWordAndHoldsWhatWasBuilt) {
    FixtureLeague fixture(SixteenTeams(3));
    const datagen::GeneratedLeague& expected = fixture.Expected();
    platform::ScriptedUi ui;
    core::LoadServices services;
    auto state = std::make_unique<core::LeagueState>(fixture.Load(ui, services, "Tarvona"));
    EXPECT_TRUE(ui.Boxes().empty());

    EXPECT_EQ(core::Encode(state->League), core::Encode(expected.League));
    for (std::uint8_t t = 0; t < 16; ++t) {
        SCOPED_TRACE(int(t));
        EXPECT_EQ(core::Encode(state->Teams[t]), core::Encode(expected.Teams[t]));
        EXPECT_EQ(core::Encode(state->FarmTeams[t]), core::Encode(expected.FarmTeams[t]));
        // Loads team t into roster buffer 0 and prospect slot 0; the next checks compare them with
        // that team's generated records.
        core::loadteam(*state, t, 0);
        for (std::size_t i = 0; i < 50; ++i) {
            core::PlayerRec place = expected.Rosters[t][i];
            place.Condition = 100;  // an empty place reads condition 100
            EXPECT_EQ(core::Encode(state->RosterBuffer[0][i]), core::Encode(place)) << i;
        }
        EXPECT_EQ(core::Encode(state->Prospects[0]), core::Encode(expected.Prospects[t]));
    }
    // After the load, each working copy equals the league file with that extension, byte for byte.
    for (const auto& [copy, ext] : {std::pair{state->SwapDrs, "drs"},
                                    {state->SwapCoa, "coa"},
                                    {state->SwapDpk, "dpk"},
                                    {state->SwapPri, "pri"}})
        EXPECT_TRUE(ReadFileBytes(copy) == ReadFileBytes(fixture.File(ext))) << ext;
}

// The program folder gets the shipped files from the data folder, a one-record default league file
// and the two subfolders, but no tvk.def.
TEST(FixtureLeague, ProgramFolderHoldsTheShippedFilesAndTheTemplate) {
    FixtureLeague fixture(EightTeams());
    for (const char* name : {"default.drs", "default.coa", "inj.dtf"})
        EXPECT_TRUE(ReadFileBytes(fixture.AppDir() / name) ==
                    ReadFileBytes(fs::path(TVK_DATA_DIR) / name))
            << name;
    // The template is exactly one league record long.
    EXPECT_EQ(fs::file_size(fixture.AppDir() / "default.lge"), core::LeagueRec::kLength);
    EXPECT_TRUE(core::DirExists(fixture.AppDir() / "HEADERS"));
    EXPECT_TRUE(core::DirExists(fixture.AppDir() / "TRANSFER"));
    EXPECT_FALSE(core::FileExists(fixture.AppDir() / "tvk.def"));
}

TEST(FixtureLeague, TheSeedAloneDecidesTheLeague) {
    // Two fixtures with seed 7 and one with seed 8 are compared.
    FixtureLeague first(SixteenTeams(7)), again(SixteenTeams(7)), other(SixteenTeams(8));
    for (const char* ext : {"lge", "tms", "ros", "pct", "coa"}) {
        std::string a = ReadFileBytes(first.File(ext)), b = ReadFileBytes(again.File(ext));
        // A file that is empty or missing would make the equality check below pass without showing
        // anything.
        EXPECT_FALSE(a.empty()) << ext;
        // The option template names the program folder, which differs between the two.
        if (std::string(ext) != "lge") {
            EXPECT_TRUE(a == b) << ext;
        }
    }
    // A different seed must give a different roster file.
    EXPECT_FALSE(ReadFileBytes(first.File("ros")) == ReadFileBytes(other.File("ros")));
}

}  // namespace
}  // namespace tvk::testing
