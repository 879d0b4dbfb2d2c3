// The program folder's shipped files: player database, coach template, injury table, demo league.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>

#include "ShippedData.h"
#include "core/NameText.h"
#include "core/Ratings.h"
#include "core/records/DraftListRec.h"
#include "core/records/RecordFile.h"
#include "core/records/ScheduleGameRec.h"
#include "platform/TextFile.h"
#include "support/LeagueChecks.h"
#include "support/TempDir.h"

namespace tvk::testing {
namespace {

namespace fs = std::filesystem;

// The data folder's path comes from the TVK_DATA_DIR macro.
const fs::path kData = TVK_DATA_DIR;

// Reads the records numbered 1 to RecordCount with Rec's own length; a file that ends inside a
// record fails the test at this call.
template <class Rec>
std::vector<Rec> ReadWhole(const fs::path& path) {
    core::RecordFile file(path, Rec::kLength);
    EXPECT_FALSE(file.EndsInsidePartialRecord()) << path;
    std::vector<Rec> records;
    file.ReadMany(1, file.RecordCount(), records);
    return records;
}

// The file must be exactly 1000 records of 88 bytes. Each player must be a free, healthy, unplayed
// farm player with every rating from 25 to 99 and a name that, once condensed, is not empty and is
// unique.
TEST(ShippedData, PlayerDatabaseHoldsAThousandPlausibleFreePlayers) {
    EXPECT_EQ(fs::file_size(kData / "default.drs"), 1000u * 88u);
    auto database = ReadWhole<core::PlayerDBRec>(kData / "default.drs");
    ASSERT_EQ(database.size(), 1000u);
    std::set<std::string> names;
    for (const auto& rec : database) {
        const core::PlayerRec& p = rec.Player;
        SCOPED_TRACE(p.Name);
        EXPECT_EQ(rec.InLeague, core::kFalse16);
        EXPECT_NE(core::Condense(p.Name), "");
        EXPECT_TRUE(names.insert(core::Condense(p.Name)).second) << "duplicate name";
        EXPECT_LT(p.Position, core::kPositionCount);
        EXPECT_TRUE(p.Number >= 1 && p.Number <= 99);
        EXPECT_TRUE(p.Age >= 18 && p.Age <= 40);
        EXPECT_TRUE(p.Height >= 66 && p.Height <= 80);
        EXPECT_TRUE(p.Weight >= 155 && p.Weight <= 250);
        EXPECT_EQ(p.Status, core::kFarm);
        EXPECT_EQ(p.Condition, 100);
        EXPECT_EQ(p.Suspension, 0);
        for (const core::RatingField field : core::kRatingFields)
            EXPECT_TRUE(p.*field >= 25 && p.*field <= 99) << int(p.*field);
        EXPECT_TRUE(p.Salary >= 100000 && p.Salary <= 5000000) << p.Salary;
        EXPECT_TRUE(p.Contract >= 1 && p.Contract <= 5);
        EXPECT_EQ(p.GP, 0);
        // Only the first and third characters of Birthplace are tested for capitals.
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(p.Birthplace[0])) &&
                    std::isupper(static_cast<unsigned char>(p.Birthplace[2])))
            << p.Birthplace;
    }
}

TEST(ShippedData, PositionsComeInRealisticProportionsAndShapeTheRatings) {
    auto database = ReadWhole<core::PlayerDBRec>(kData / "default.drs");
    // Indexed by position code 0 to 4; each array sums one value over the players of a position.
    std::array<int, 5> count{}, overall{}, scoring{}, defence{}, speed{};
    for (const auto& rec : database) {
        const core::PlayerRec& p = rec.Player;
        ++count[p.Position];
        overall[p.Position] += core::Overall(p);
        scoring[p.Position] += p.Scoring;
        defence[p.Position] += p.Defence;
        speed[p.Position] += p.Speed;
    }
    // Per thousand: about a fifth centres, a fifth of each wing less a little, a third
    // defencemen and one in nine a goalie.
    const std::array<std::pair<int, int>, 5> share = {
        {{170, 230}, {150, 220}, {150, 220}, {280, 360}, {90, 130}}};
    // Integer mean of one position's sum, with the fraction dropped.
    auto mean = [&](const std::array<int, 5>& sum, int pos) { return sum[pos] / count[pos]; };
    for (int pos = 0; pos < 5; ++pos) {
        SCOPED_TRACE(pos);
        EXPECT_GE(count[pos], share[pos].first);
        EXPECT_LE(count[pos], share[pos].second);
        EXPECT_GE(mean(overall, pos), 58);  // every position as good as the others
        EXPECT_LE(mean(overall, pos), 72);
    }
    // Positions 0 to 2 are the forwards and 3 the defencemen, in the order of the share ranges
    // above. Each forward position needs a mean Scoring more than 8 above the defencemen's and a
    // mean Defence more than 8 below it.
    for (int forward = 0; forward < 3; ++forward) {
        EXPECT_GT(mean(scoring, forward), mean(scoring, 3) + 8);
        EXPECT_LT(mean(defence, forward), mean(defence, 3) - 8);
    }
    EXPECT_GT(mean(speed, 4), mean(speed, 3));  // goalies are quick
    EXPECT_LT(mean(scoring, 4), mean(scoring, 3));
}

TEST(ShippedData, CoachTemplateHoldsFreeCoachesWithDoubledSalaries) {
    // Coach names must be unique as stored and, once condensed, differ from every player name in
    // default.drs. The stored salary is doubled, so it must be even and its half must lie from
    // 50000 to 10000000.
    auto size = fs::file_size(kData / "default.coa");
    EXPECT_EQ(size % 31, 0u);
    auto coaches = ReadWhole<core::CoachRec>(kData / "default.coa");
    EXPECT_GE(coaches.size(), 60u);
    EXPECT_LE(coaches.size(), 100u);  // every coach can be shown on a team's card
    std::set<std::string> players;
    for (const auto& rec : ReadWhole<core::PlayerDBRec>(kData / "default.drs"))
        players.insert(core::Condense(rec.Player.Name));
    std::set<std::string> names;
    for (const auto& c : coaches) {
        SCOPED_TRACE(c.Name);
        EXPECT_NE(core::Condense(c.Name), "");
        EXPECT_TRUE(names.insert(c.Name).second);
        EXPECT_EQ(players.count(core::Condense(c.Name)), 0u);
        for (int rating : {c.Offensive, c.Defensive, c.Experience, c.Leadership})
            EXPECT_TRUE(rating >= 50 && rating <= 99) << rating;
        EXPECT_EQ(c.Salary % 2, 0);
        EXPECT_TRUE(c.Salary / 2 >= 50000 && c.Salary / 2 <= 10000000) << c.Salary;
        EXPECT_EQ(c.Team, 255);
    }
}

TEST(ShippedData, InjuryTableCoversEveryClassWithinTheLimits) {
    EXPECT_EQ(fs::file_size(kData / "inj.dtf") % 31, 0u);
    auto types = ReadWhole<core::InjuryTypeRec>(kData / "inj.dtf");
    // At most 253 types are allowed. Classes run from 1 to 6, so index 0 of perClass stays unused.
    EXPECT_LE(types.size(), 253u);
    std::array<int, 7> perClass{};
    for (const auto& type : types) {
        // ASSERT stops the test before a class outside 1 to 6 could index past perClass.
        ASSERT_TRUE(type.Class >= 1 && type.Class <= 6) << type.Name;
        ++perClass[type.Class];
        EXPECT_NE(core::Condense(type.Name), "");
        EXPECT_EQ(type.Name.find('\0'), std::string::npos) << "names are blank-padded";
    }
    // Each class needs at least one type and at most 101.
    for (int c = 1; c <= 6; ++c) {
        EXPECT_GE(perClass[c], 1) << "class " << c;
        EXPECT_LE(perClass[c], 101) << "class " << c;
    }
}

TEST(ShippedData, DemoLeagueIsACompleteLeagueOfSixteenTeamsInFourDivisions) {
    // The demo league's files share one base path under the demo folder, and LeagueFile adds each
    // extension to it.
    fs::path base = kData / datagen::kDemoFolder / datagen::kDemoBaseName;
    // Ready to play: every team's game roster dressed and its lines set.
    ExpectValidLeagueFiles(base, Lineups::Set);
    auto league = ReadWhole<core::LeagueRec>(datagen::LeagueFile(base, "lge"));
    ASSERT_EQ(league.size(), 1u);
    EXPECT_EQ(league[0].NumTeams, 15);  // stored as the count minus one
    EXPECT_EQ(league[0].Conferences[0].NumDivs, 2);
    EXPECT_EQ(league[0].Conferences[1].NumDivs, 2);
    // Scheduled by the schedule maker: every team its 42 games, half of them at home.
    EXPECT_EQ(league[0].ScheduleMade, core::kTrue16);
    auto games = ReadWhole<core::ScheduleGameRec>(datagen::LeagueFile(base, "scx"));
    // Each game involves two teams, so 16 teams of 42 games give 16 * 42 / 2 = 336 games.
    EXPECT_EQ(league[0].TotalGames, 16 * 42 / 2);
    ASSERT_EQ(games.size(), 16u * 42 / 2);
    std::array<int, 16> played{}, home{};
    for (const auto& game : games) {
        // Team numbers are checked before they index played and home.
        ASSERT_TRUE(game.HomeTeam < 16 && game.AwayTeam < 16 && game.HomeTeam != game.AwayTeam);
        EXPECT_EQ(game.Played, 0);
        ++played[game.HomeTeam];
        ++played[game.AwayTeam];
        ++home[game.HomeTeam];
    }
    for (int t = 0; t < 16; ++t) {
        EXPECT_EQ(played[t], 42) << "team " << t;
        // 21 home games are half of each team's 42.
        EXPECT_EQ(home[t], 21) << "team " << t;
    }
    // The demo league's coach file must be the same size as the shipped coach template.
    EXPECT_TRUE(ReadFileBytes(datagen::LeagueFile(base, "coa")).size() ==
                fs::file_size(kData / "default.coa"));
}

TEST(ShippedData, TheDraftClassHoldsMadeUpNamesThatNobodyCarries) {
    const fs::path file = kData / datagen::kDraftClassFile;
    // The draft file must parse and hold 250 names.
    const std::optional<std::vector<std::string>> names = core::ReadDraftNames(file);
    ASSERT_TRUE(names.has_value());
    EXPECT_EQ(names->size(), 250u);
    EXPECT_EQ(platform::ReadTextLines(file), names);  // one name a line, nothing else
    // Collects the condensed names already in use: players, coaches, demo team owners and every
    // demo prospect entry. Each draft name is then compared, as written, against this set.
    std::set<std::string> taken;
    for (const auto& rec : ReadWhole<core::PlayerDBRec>(kData / "default.drs"))
        taken.insert(core::Condense(rec.Player.Name));
    for (const auto& coach : ReadWhole<core::CoachRec>(kData / "default.coa"))
        taken.insert(core::Condense(coach.Name));
    const fs::path demo = kData / datagen::kDemoFolder / datagen::kDemoBaseName;
    for (const auto& team : ReadWhole<core::TeamRec>(datagen::LeagueFile(demo, "tms")))
        taken.insert(core::Condense(team.Owner));
    for (const auto& list : ReadWhole<core::ProspectRec>(datagen::LeagueFile(demo, "pct")))
        for (const std::string& name : list.Name) taken.insert(core::Condense(name));
    std::set<std::string> seen;
    for (const std::string& name : *names) {
        SCOPED_TRACE(name);
        // Each name must be 3 to 22 characters long, have no comma or double quote, not be taken
        // already and not be repeated.
        EXPECT_TRUE(name.size() >= 3 && name.size() <= 22);
        EXPECT_EQ(name.find_first_of(",\""), std::string::npos);
        EXPECT_EQ(taken.count(name), 0u);
        EXPECT_TRUE(seen.insert(name).second) << "duplicate name";
    }
}

// The committed files are the tool's output: regenerating them from the fixed seeds gives the
// same bytes, so the files and the generators cannot drift apart.
TEST(ShippedData, TheToolRegeneratesTheCommittedFilesByteForByte) {
    // Writes the data built by MakeShippedData into a fresh temporary folder; error holds the
    // reason if writing fails.
    TempDir out;
    std::string error;
    ASSERT_TRUE(datagen::WriteShippedData(datagen::MakeShippedData(), out.Path(), error)) << error;
    std::set<fs::path> made, committed;
    for (const auto& entry : fs::recursive_directory_iterator(out.Path()))
        if (entry.is_regular_file()) made.insert(fs::relative(entry.path(), out.Path()));
    for (const auto& entry : fs::recursive_directory_iterator(kData))
        if (entry.is_regular_file()) committed.insert(fs::relative(entry.path(), kData));
    // Comparing the sets of relative paths first catches any file that only one side has, before
    // bytes are compared.
    EXPECT_EQ(made, committed);
    // EXPECT_TRUE on == reports only the file name and the hint when it fails, not the two byte
    // strings.
    for (const fs::path& file : made)
        EXPECT_TRUE(ReadFileBytes(out.Path() / file) == ReadFileBytes(kData / file))
            << file << " differs: run tvk-datagen data and commit its output";
}

}  // namespace
}  // namespace tvk::testing
