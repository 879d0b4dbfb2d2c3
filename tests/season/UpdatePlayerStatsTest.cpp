// Update Player Stats: the salary of a promoted prospect, and a run on the 8-team fixture league
// with a database made for it (matched players, a shared name, players moved to the prospect
// list, prospects promoted, full rosters and full prospect lists), and the runs that change
// nothing.
#include <gtest/gtest.h>

#include "SeasonFixture.h"
#include "core/PlayerDatabase.h"
#include "core/Ratings.h"
#include "core/TeamTransfer.h"
#include "season/UpdatePlayerStats.h"

namespace tvk::season {
namespace {

using platform::MsgResult;

TEST(UpdatePlayerStats, SalaryOfAPromotedProspect) {
    struct Case {
        const char* name;
        int position, overall, first, second;  // the position's two ratings
        std::int32_t salary;
    };
    const Case cases[] = {
        {"forward OV 77, PA 75, SC 92", core::kCentre, 77, 75, 92, 550000},
        {"forward below 50, no bonus", core::kLeftWing, 49, 69, 60, 250000},
        {"forward OV 50, one rating 70", core::kRightWing, 50, 60, 70, 325000},
        {"forward OV 56, both 70-89", core::kCentre, 56, 80, 89, 350000},
        {"forward OV 66, both 90", core::kCentre, 66, 90, 95, 475000},
        {"defenceman OV 76, ST 70, DF 90", core::kDefenceman, 76, 70, 90, 525000},
        {"goalie OV 86, SP 95, PC 10", core::kGoalie, 86, 95, 10, 475000},
        {"goalie OV 85, SP 89", core::kGoalie, 85, 89, 0, 400000},
    };
    for (const Case& c : cases) {
        core::PlayerRec p;
        p.Position = static_cast<std::uint8_t>(c.position);
        const auto first = static_cast<std::uint8_t>(c.first);
        const auto second = static_cast<std::uint8_t>(c.second);
        if (c.position <= core::kRightWing) {
            p.Passing = first;
            p.Scoring = second;
        } else if (c.position == core::kDefenceman) {
            p.Strength = first;
            p.Defence = second;
        } else {
            p.Speed = first;
            p.PuckControl = second;
        }
        EXPECT_EQ(PromotedSalary(p, c.overall), c.salary) << c.name;
    }
}

std::string Name(const std::string& text) {
    return core::AsStored(text, 22);
}

// The fixture league and a new database made from its rosters, with the changes each test
// needs.
struct UpdateLeague : testing::PlayableLeague {
    UpdateLeague() {
        // Team 0: place 0 suspended with 2 years; place 1 carries place 0's name; places 2 and 3
        // are not in the new database, with salaries at and just above the prospect list's limit.
        core::PlayerRec p0 = Player(0, 0);
        p0.Suspension = 3;
        p0.Contract = 2;
        p0.Salary = 400000;
        SetPlayer(0, 0, p0);
        core::PlayerRec p1 = Player(0, 1);
        p1.Name = p0.Name;
        SetPlayer(0, 1, p1);
        for (int i : {2, 3}) {
            core::PlayerRec p = Player(0, i);
            p.Name = Name("Gone Player " + std::to_string(i));
            p.Salary = 3276700 + (i - 2);
            SetPlayer(0, i, p);
        }
        // Team 1: 50 players.
        for (int i = 0; i < 50; ++i)
            if (!core::HoldsPlayer(Player(1, i)))
                SetPlayer(1, i,
                          tvk::testing::MiniPlayer(Name("Extra " + std::to_string(i)), 0, 60));
        // Team 2: 100 prospects and a player not in the new database.
        core::PlayerRec gone = Player(2, 5);
        gone.Name = Name("Kept Player");
        SetPlayer(2, 5, gone);
        core::loadteam(*state, 2, 0);
        for (std::size_t k = 0; k < 100; ++k)
            if (state->Prospects[0].Name[k][0] == '\0')
                state->Prospects[0].Name[k] = Name("Listed " + std::to_string(k));
        EXPECT_TRUE(core::SaveTeam(*state, 2, 0));
        // Team 3: only its first five players are in the new database.
        state->Teams[3].LinesValid = core::kTrue16;
        // Prospects of team 0 and team 1 that the database holds.
        AddProspect(0, "Prospect Star", 12, 0, 0);
        AddProspect(0, "Prospect Young", 0, 21, 2);
        AddProspect(1, "Prospect Waiting", 0, 0, 0);

        // The database: a filler, every roster player but those named above, the prospects.
        std::vector<core::PlayerDBRec> records(1);
        records[0].Player.Name = Name("Filler Player");
        for (int t = 0; t < 8; ++t)
            for (int i = 0; i < 50; ++i) {
                core::PlayerRec p = Player(t, i);
                if (!core::HoldsPlayer(p) || (t == 0 && (i == 2 || i == 3)) || (t == 2 && i == 5) ||
                    (t == 3 && i >= 5))
                    continue;
                if (t == 0 && i == 0) {
                    p.Intensity = 99;
                    p.Speed = 200;  // ratings beyond the league files' 0..99
                    p.Experience = 150;
                    p.Leadership = 100;
                    p.Salary = 777000;
                    p.Contract = 5;
                    p.Suspension = 0;
                    p.Status = core::MakeStatus(core::kDressed, 1);
                }
                p.Goals = 40;
                records.push_back({core::kTrue16, p});
            }
        for (const char* prospect : {"Prospect Star", "Prospect Young", "Prospect Waiting"}) {
            core::PlayerRec p = tvk::testing::MiniPlayer(Name(prospect), core::kCentre, 0);
            p.Age = 19;
            p.Contract = 1;
            p.Passing = 75;
            p.Scoring = 92;
            records.push_back({core::kFalse16, p});
        }
        database = fixture.AppDir() / "new.drs";
        for (std::size_t n = 0; n < records.size(); ++n)
            EXPECT_TRUE(core::WriteDrsRecord(database, n + 1, records[n]));
    }
    void AddProspect(int t, const std::string& name, int salary, int age, int contract) {
        core::loadteam(*state, static_cast<std::uint8_t>(t), 0);
        core::ProspectRec& list = state->Prospects[0];
        for (std::size_t k = 0; k < 100; ++k)
            if (list.Name[k][0] == '\0') {
                list.Name[k] = Name(name);
                list.Salary[k] = static_cast<std::int16_t>(salary);
                list.Age[k] = static_cast<std::uint8_t>(age);
                list.Contract[k] = static_cast<std::uint8_t>(contract);
                list.Position[k] = 2;
                break;
            }
        EXPECT_TRUE(core::SaveTeam(*state, static_cast<std::uint8_t>(t), 0));
    }
    core::ProspectRec Prospects(int t) {
        core::loadteam(*state, static_cast<std::uint8_t>(t), 0);
        return state->Prospects[0];
    }
    static std::size_t Entry(const core::ProspectRec& list, const std::string& name) {
        for (std::size_t k = 0; k < 100; ++k)
            if (list.Name[k] == Name(name)) return k;
        return 100;
    }
    void Run(bool newSalaries) {
        ui.ExpectMessage("Current statistics will be lost. Update Player Ratings?", MsgResult::Yes);
        ui.ExpectMessage("Use New Salaries?", newSalaries ? MsgResult::Yes : MsgResult::No);
        ui.ExpectOpenFile(database.string());
        ui.ExpectMessage("Warning " + Name("Gone Player 3") +
                         " new salary is greater than the maximum integer size. It has been "
                         "lowered to 32,767");
        ui.ExpectMessage(
            "prospect lists are full, so they stay on their rosters:\rKept Player (T2)");
        ui.ExpectMessage("Done");
        UpdatePlayerStats(*state, team, ui, clock);
        EXPECT_TRUE(ui.AllAnswered());
    }

    std::filesystem::path database;
    team::TeamState team;
    platform::FixedClock clock{{2027, 6, 1, 12, 0, 0}};
};

TEST(UpdatePlayerStats, MatchedPlayersTakeTheirNewRecords) {
    for (bool newSalaries : {false, true}) {
        UpdateLeague league;
        const std::string name = league.Player(0, 0).Name;
        league.Run(newSalaries);
        for (int i : {0, 1}) {  // the same name: both take the first record of it
            const core::PlayerRec p = league.Player(0, i);
            EXPECT_EQ(p.Name, name);
            EXPECT_EQ(p.Intensity, 99) << i;
            EXPECT_EQ(p.Goals, 40) << i;
            for (const core::RatingField field :
                 {&core::PlayerRec::Speed, &core::PlayerRec::Experience,
                  &core::PlayerRec::Leadership})
                EXPECT_EQ(p.*field, 99) << i;
        }
        // The database keeps its own values.
        EXPECT_EQ(core::ReadDrsRecord(league.state->SwapDrs, 2).Player.Leadership, 100);
        const core::PlayerRec p0 = league.Player(0, 0);
        EXPECT_EQ(p0.Suspension, 3);
        EXPECT_EQ(p0.Contract, 2);
        EXPECT_EQ(p0.Salary, newSalaries ? 777000 : 400000);
        EXPECT_NE(p0.Status,
                  core::MakeStatus(core::kDressed,
                                   1));  // farm first, then dressed or not by the automatic roster
        EXPECT_TRUE(league.state->LeagueChanged);
        EXPECT_EQ(league.ui.Boxes().back().title, "Update Ratings");
    }
}

// The database working copy can be written whatever the chosen file's permissions.
TEST(UpdatePlayerStats, AReadOnlyDatabaseGivesAWorkingCopyThatCanBeWritten) {
    namespace fs = std::filesystem;
    UpdateLeague league;
    fs::permissions(league.database,
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    league.Run(false);
    const fs::perms perms = fs::status(league.state->SwapDrs).permissions();
    EXPECT_NE(perms & fs::perms::owner_write, fs::perms::none);
    EXPECT_NE(perms & fs::perms::owner_read, fs::perms::none);
}

TEST(UpdatePlayerStats, PlayersMoveBetweenRosterAndProspectList) {
    UpdateLeague league;
    league.Run(false);
    const core::ProspectRec list0 = league.Prospects(0);
    // Not in the database: onto the prospect list, salary in hundreds at most 32767.
    for (int i : {2, 3}) {
        const std::size_t k = UpdateLeague::Entry(list0, "Gone Player " + std::to_string(i));
        ASSERT_LT(k, 100u) << i;
        EXPECT_EQ(list0.Salary[k], 32767) << i;
    }
    // In the database: onto the first free places, 2 and 3.
    const core::PlayerRec star = league.Player(0, 2);
    EXPECT_EQ(star.Name, Name("Prospect Star"));
    EXPECT_EQ(star.Salary, 1200);
    EXPECT_EQ(star.Contract, 4);
    EXPECT_EQ(star.Age, 19);
    const core::PlayerRec young = league.Player(0, 3);
    EXPECT_EQ(young.Name, Name("Prospect Young"));
    EXPECT_EQ(young.Age, 21);
    EXPECT_EQ(young.Contract, 2);
    EXPECT_EQ(young.Salary, PromotedSalary(young, core::Overall(young)));
    for (const char* name : {"Prospect Star", "Prospect Young"})
        EXPECT_EQ(UpdateLeague::Entry(list0, name), 100u) << name;
    // A full roster keeps its prospect; a full prospect list keeps its player on the roster.
    EXPECT_LT(UpdateLeague::Entry(league.Prospects(1), "Prospect Waiting"), 100u);
    EXPECT_EQ(league.Player(2, 5).Name, Name("Kept Player"));
    // Team 3 lost most of its players: below the minimums, its lines stay marked not valid.
    EXPECT_EQ(league.state->Teams[3].LinesValid, core::kFalse16);
    EXPECT_FALSE(core::HoldsPlayer(league.Player(3, 5)));

    // The database is the league's now; its in-league marks are exactly the records taken.
    const std::vector<core::PlayerDBRec> records = core::ReadAllDrsRecords(league.state->SwapDrs);
    EXPECT_EQ(records.size(), core::DrsRecordCount(league.database));
    EXPECT_EQ(records[0].InLeague, 0);              // the filler
    EXPECT_EQ(records[1].InLeague, core::kTrue16);  // team 0's place 0, taken twice
    EXPECT_EQ(records[2].InLeague, 0);              // the second record of that name
    EXPECT_EQ(records.back().InLeague, 0);          // Prospect Waiting
    EXPECT_EQ(records[records.size() - 2].InLeague, core::kTrue16);  // Prospect Young
}

TEST(UpdatePlayerStats, RunsThatChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(UpdateLeague&)> answer;
    };
    const Case cases[] = {
        {"declined",
         [](UpdateLeague& l) { l.ui.ExpectMessage("Update Player Ratings?", MsgResult::No); }},
        {"dialog cancelled",
         [](UpdateLeague& l) {
             l.ui.ExpectMessage("Update Player Ratings?", MsgResult::Yes);
             l.ui.ExpectMessage("Use New Salaries?", MsgResult::No);
             l.ui.ExpectOpenFile("");
         }},
        {"a cut-short file",
         [](UpdateLeague& l) {
             tvk::testing::WriteFileBytes(l.database, std::string(100, 'x'));
             l.ui.ExpectMessage("Update Player Ratings?", MsgResult::Yes);
             l.ui.ExpectMessage("Use New Salaries?", MsgResult::No);
             l.ui.ExpectOpenFile(l.database.string());
             l.ui.ExpectMessage("whole player records of 88 bytes. Nothing was changed.");
         }},
        {"a missing file",
         [](UpdateLeague& l) {
             l.ui.ExpectMessage("Update Player Ratings?", MsgResult::Yes);
             l.ui.ExpectMessage("Use New Salaries?", MsgResult::Yes);
             l.ui.ExpectOpenFile((l.fixture.AppDir() / "none.drs").string());
             l.ui.ExpectMessage("is not a player database");
         }},
    };
    for (const Case& c : cases) {
        UpdateLeague league;
        const std::string drs = tvk::testing::ReadFileBytes(league.state->SwapDrs);
        const core::PlayerRec before = league.Player(0, 0);
        c.answer(league);
        UpdatePlayerStats(*league.state, league.team, league.ui, league.clock);
        EXPECT_TRUE(league.ui.AllAnswered()) << c.name;
        EXPECT_EQ(tvk::testing::ReadFileBytes(league.state->SwapDrs), drs) << c.name;
        EXPECT_EQ(league.Player(0, 0).Intensity, before.Intensity) << c.name;
        EXPECT_FALSE(league.state->LeagueChanged) << c.name;
    }
}

}  // namespace
}  // namespace tvk::season
