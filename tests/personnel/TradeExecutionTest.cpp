// Executed trades on the personnel test league: what moves, the split-statistics lines, the
// free-agent offers, the pick tables and the log lines.
#include <gtest/gtest.h>

#include "TradeFixture.h"
#include "core/FileHelpers.h"
#include "core/LinesDirectory.h"
#include "core/records/FreeAgentOffersRec.h"
#include "core/records/SplitStatsRec.h"
#include "personnel/TradeExecution.h"

namespace tvk::personnel {
namespace {

namespace fs = std::filesystem;
using testing::Desk;
using testing::Select;

// Reads every split-statistics record in file order, from record 1 through RecordCount.
std::vector<core::SplitStatsRec> SplitLines(const testing::PersonnelLeague& f) {
    std::vector<core::SplitStatsRec> lines;
    const core::RecordFile file(f.state.SwapCsr, core::SplitStatsRec::kLength);
    file.ReadMany(1, file.RecordCount(), lines);
    return lines;
}

// Team records are numbered from 1, so team t is record t + 1.
core::TeamRec StoredTeam(const testing::PersonnelLeague& f, int t) {
    return f.ReadRecord<core::TeamRec>(f.state.SwapTms, std::size_t(t) + 1);
}

// With nothing selected, both log files still get a heading for each side and a closing line. Only
// the two trading teams lose their valid-lines flag, in memory and in the team file; team 2 keeps
// kTrue16. No player moved, so no split file is made.
TEST(ExecuteTrade, AnEmptyTradeStillRuns) {
    Desk f;
    ASSERT_TRUE(f.desk.Execute());
    const std::vector<std::string> lines = {"To Toronto: <BR>", "To Boston: <BR>", "<BR>"};
    EXPECT_EQ(f.Lines(f.state.SwapTra), lines);
    EXPECT_EQ(f.Lines(f.state.SwapHtr), lines);
    for (int t : {0, 1}) {
        EXPECT_EQ(f.state.Teams[t].LinesValid, core::kFalse16);
        EXPECT_EQ(StoredTeam(f, t).LinesValid, core::kFalse16);
    }
    EXPECT_EQ(f.state.Teams[2].LinesValid, core::kTrue16);
    EXPECT_TRUE(f.state.LeagueChanged);
    EXPECT_FALSE(core::FileExists(f.state.SwapCsr));
}

TEST(ExecuteTrade, PlayerPickAndCashChangeTeams) {
    Desk f;
    core::PlayerRec bo = f.Stored(0, 4);
    bo.GP = 10;
    bo.Goals = 3;
    bo.Protected = core::kTrue16;
    f.Store(0, 4, bo);
    f.desk.Load();
    // The database index is set after Load, so the later check shows that it travels with the
    // player from Boston's place 4 to Toronto's place 20.
    f.state.DBIndex[0][4] = 77;
    Select(f.desk.Side(0).players, "BOS Player 4");
    Select(f.desk.Side(0).picks, "BOS 6 Rnd 2");
    // Toronto, side 1, gives $500,000, and the log writes it with thousands separators.
    f.Cash(1, "$500000");

    ASSERT_TRUE(f.desk.Execute());

    const std::vector<std::string> lines = {"To Toronto: BOS Player 4, BOS 6 Rnd 2<BR>",
                                            "To Boston: $500,000<BR>", "<BR>"};
    EXPECT_EQ(f.Lines(f.state.SwapTra), lines);
    EXPECT_EQ(f.Lines(f.state.SwapHtr), lines);
    // He takes Toronto's first empty place with his season totals.
    EXPECT_EQ(f.PlaceOf(0, "BOS Player 4"), -1);
    // Toronto's 20 players fill places 0 to 19, so place 20 is the first empty one.
    ASSERT_EQ(f.PlaceOf(1, "BOS Player 4"), 20);
    const core::PlayerRec moved = f.Stored(1, 20);
    EXPECT_EQ(moved.GP, 10);
    EXPECT_EQ(moved.Goals, 3);
    EXPECT_EQ(moved.Traded, core::kTrue16);
    // The moved record gets Traded set and Protected cleared, while the season totals GP 10 and
    // Goals 3 stay whole.
    EXPECT_EQ(moved.Protected, core::kFalse16);
    EXPECT_EQ(f.state.DBIndex[1][20], 77);
    // His stay with Boston is the split line.
    const std::vector<core::SplitStatsRec> split = SplitLines(f);
    // One line, tagged with Boston's index 0, holds the games played before the trade.
    ASSERT_EQ(split.size(), 1u);
    EXPECT_EQ(split[0].Team, 0);
    EXPECT_EQ(split[0].Player.GP, 10);
    EXPECT_EQ(split[0].Player.Goals, 3);
    // Cash moves whatever the Money option says.
    EXPECT_EQ(f.state.Teams[0].Cash, 1500000);
    EXPECT_EQ(f.state.Teams[1].Cash, 500000);
    EXPECT_EQ(StoredTeam(f, 1).Cash, 500000);
    // Both tables re-packed: Toronto's own second-round pick keeps its place before Boston's.
    const core::PickTableRec boston = core::ReadPickTable(f.state, 0);
    const core::PickTableRec toronto = core::ReadPickTable(f.state, 1);
    for (const core::PickTableRec* table : {&boston, &toronto})
        EXPECT_EQ(core::Encode(core::CanonicalPickTable(*table)), core::Encode(*table));
    // Each team holds 54 picks before the trade; Boston gives one and Toronto gets it.
    EXPECT_EQ(core::PicksHeld(boston), 53u);
    EXPECT_EQ(core::PicksHeld(toronto), 55u);
    // Boston's entry 2 held its year-0, round-index-1 pick; once that pick leaves, the following
    // pick, with round 2, moves up into entry 2.
    EXPECT_EQ(boston.Picks[2].Round, 2);
    // Entries 2 and 3 both hold a year-0, round-index-1 pick and differ only in the third field.
    // The one ahead, with 1 there, is the pick Toronto already held.
    EXPECT_EQ(core::Encode(toronto.Picks[2]),
              core::Encode(core::PickRec{0, 1, 1, 1, core::kTrue16}));
    EXPECT_EQ(core::Encode(toronto.Picks[3]),
              core::Encode(core::PickRec{0, 1, 0, 1, core::kTrue16}));
    // The sides are loaded again with nothing chosen.
    EXPECT_EQ(f.desk.Side(1).players.size(), 21u);
    EXPECT_EQ(CashBoxText(f.desk.Side(1)), "0");
}

TEST(ExecuteTrade, APlayerWithoutGamesLeavesNoSplitLine) {
    Desk f;
    // Boston's place 1 is already marked Traded and has no games. Moving him together with place 2
    // shows that a player without games writes no split line, keeps his flag as it was, and a
    // player never marked stays unmarked. With no line written, the split file is never created.
    core::PlayerRec marked = f.Stored(0, 1);
    marked.Traded = core::kTrue16;
    f.Store(0, 1, marked);
    f.desk.Load();
    Select(f.desk.Side(0).players, "BOS Player 1");
    Select(f.desk.Side(0).players, "BOS Player 2");
    ASSERT_TRUE(f.desk.Execute());
    EXPECT_EQ(f.Stored(1, 20).Traded, core::kTrue16);  // as it was
    EXPECT_EQ(f.Stored(1, 21).Traded, core::kFalse16);
    EXPECT_FALSE(core::FileExists(f.state.SwapCsr));
}

TEST(ExecuteTrade, SplitLinesFollowAPlayerBackAndForth) {
    Desk f;
    // Each call overwrites the season totals at the player's current place, so the split lines can
    // only come from differences.
    auto setStats = [&f](int t, int gp, int goals, int hits) {
        const int place = f.PlaceOf(t, "BOS Player 4");
        ASSERT_GE(place, 0);
        core::PlayerRec p = f.Stored(t, place);
        p.GP = std::uint8_t(gp);
        p.Goals = std::uint8_t(goals);
        p.Hits = std::int16_t(hits);
        f.Store(t, place, p);
    };
    // Load must run before each Select so the side lists reflect where the previous trade left
    // him.
    auto trade = [&f](std::size_t from) {
        f.desk.Load();
        Select(f.desk.Side(from).players, "BOS Player 4");
        ASSERT_TRUE(f.desk.Execute());
    };
    setStats(0, 10, 5, 20);
    trade(0);  // Boston -> Toronto
    setStats(1, 15, 7, 30);
    trade(1);  // Toronto -> Boston
    setStats(0, 20, 8, 35);
    trade(0);  // Boston -> Toronto again

    struct Line {
        int team, gp, goals, hits;
    };
    // Trace. The first trade writes Boston's line as 10, 5, 20. The second writes Toronto's line
    // as totals minus Boston's: 15 - 10, 7 - 5, 30 - 20 = 5, 2, 10. The third rewrites Boston's
    // existing line instead of adding one: 20 - 5, 8 - 2, 35 - 10 = 15, 6, 25. So each team keeps
    // a single line.
    const std::vector<Line> expected = {{0, 15, 6, 25}, {1, 5, 2, 10}};
    const std::vector<core::SplitStatsRec> lines = SplitLines(f);
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].Team, expected[i].team) << i;
        EXPECT_EQ(lines[i].Player.GP, expected[i].gp) << i;
        EXPECT_EQ(lines[i].Player.Goals, expected[i].goals) << i;
        EXPECT_EQ(lines[i].Player.Hits, expected[i].hits) << i;
        EXPECT_EQ(core::Condense(lines[i].Player.Name), "BOS Player 4");
    }
    // His stored record keeps the whole-season totals, not his Toronto stint.
    const core::PlayerRec now = f.Stored(1, f.PlaceOf(1, "BOS Player 4"));
    EXPECT_EQ(now.GP, 20);
    EXPECT_EQ(now.Goals, 8);
}

TEST(SplitTeamStats, SumsAndDifferencesKeepToTheFieldRange) {
    testing::PersonnelLeague f;
    auto line = [](std::uint8_t team, int gp, int pim, int hits) {
        core::SplitStatsRec rec;
        rec.Team = team;
        rec.Player = testing::PersonnelLeague::PlayerNamed("Wide Load", core::kCentre);
        rec.Player.GP = std::uint8_t(gp);
        rec.Player.PIM = std::int16_t(pim);
        rec.Player.Hits = std::int16_t(hits);
        return rec;
    };
    // Three lines in file order, for teams 2, 3 and 1; team 3's line is the one SplitTeamStats
    // updates.
    const core::RecordFile file(f.state.SwapCsr, core::SplitStatsRec::kLength);
    ASSERT_TRUE(file.Write(1, line(2, 250, 30000, 0)));
    ASSERT_TRUE(file.Write(2, line(3, 0, 0, 30000)));
    ASSERT_TRUE(file.Write(3, line(1, 0, 0, -30000)));

    // A difference below the range: 10 - 250 games, -5000 - 30000 minutes.
    core::PlayerRec player = line(0, 10, -5000, 20000).Player;
    // SplitTeamStats subtracts every line from the player to get the current stint, then adds that
    // stint to team 3's line. Each result is held within the field's type rather than wrapping.
    ASSERT_TRUE(SplitTeamStats(f.state, 3, player).ok());
    // 10 - 250 - 0 - 0 would be -240, so the unsigned GP stops at 0.
    EXPECT_EQ(player.GP, 0);
    // -5000 - 30000 = -35000 lies below int16_t, so PIM stops at -32768.
    EXPECT_EQ(player.PIM, -32768);
    EXPECT_EQ(player.Hits, 20000);  // 20000 - (30000 - 30000)
    // A sum above it: team 3's line takes the 20000 hits on top of its 30000.
    ASSERT_EQ(SplitLines(f).size(), 3u);
    // Team 3's hits, 30000 + 20000 = 50000, stop at 32767, and its PIM of 0 plus the clamped
    // -32768 stays -32768. The count stays three because team 3 already had a line.
    EXPECT_EQ(SplitLines(f)[1].Player.Hits, 32767);
    EXPECT_EQ(SplitLines(f)[1].Player.PIM, -32768);
}

TEST(ExecuteTrade, ProspectsMoveWithAllTheirFields) {
    Desk f;
    // Boston is loaded into buffer slot 0, its prospect entry 4 is filled and saved back, and Load
    // then rereads the sides.
    core::loadteam(f.state, 0, 0);
    f.state.Prospects[0].Name[4] = core::AsStored("Kid Boston", 22);
    f.state.Prospects[0].Position[4] = 3;
    f.state.Prospects[0].Salary[4] = 1200;
    f.state.Prospects[0].Age[4] = 18;
    f.state.Prospects[0].Contract[4] = 3;
    ASSERT_TRUE(core::SaveTeam(f.state, 0, 0));
    f.desk.Load();
    Select(f.desk.Side(0).prospects, "Kid Boston");
    ASSERT_TRUE(f.desk.Execute());
    EXPECT_EQ(f.Lines(f.state.SwapTra).front(), "To Toronto: Kid Boston<BR>");
    // Prospect records are numbered team + 1, like team records.
    const auto boston = f.ReadRecord<core::ProspectRec>(f.state.SwapPct, 1);
    const auto toronto = f.ReadRecord<core::ProspectRec>(f.state.SwapPct, 2);
    EXPECT_EQ(boston.Name[4][0], '\0');
    EXPECT_EQ(boston.Age[4], 18);  // only the name frees the entry
    // Toronto's list was empty, so the prospect fills entry 0 with every field copied.
    EXPECT_EQ(core::Condense(toronto.Name[0]), "Kid Boston");
    EXPECT_EQ(toronto.Position[0], 3);
    EXPECT_EQ(toronto.Salary[0], 1200);
    EXPECT_EQ(toronto.Age[0], 18);
    EXPECT_EQ(toronto.Contract[0], 3);
}

TEST(ExecuteTrade, FreeAgentsTakeTheirOffersAlong) {
    Desk f;
    // Boston's free agent at place 3, Toronto's at place 5: each lands where the other was.
    for (auto [t, place] : {std::pair{0, 3}, std::pair{1, 5}}) {
        core::PlayerRec p = f.Stored(t, place);
        p.Contract = 0;
        f.Store(t, place, p);
    }
    core::FreeAgentOffersRec boston, toronto, other;
    using R = core::FreeAgentOffersRec;
    // Offer slots are addressed by OfferIndex(n, place), and PlaceData keeps one value per place;
    // 111 and 222 serve as markers.
    boston.PlaceData[3] = 111;
    boston.OfferTeam[R::OfferIndex(0, 3)] = 0;  // Boston's own offer
    boston.OfferAmount[R::OfferIndex(0, 3)] = 1000;
    boston.OfferTeam[R::OfferIndex(1, 3)] = 2;
    boston.OfferAmount[R::OfferIndex(1, 3)] = 2000;
    boston.OfferTeam[R::OfferIndex(2, 3)] = 1;
    boston.OfferAmount[R::OfferIndex(2, 3)] = 3000;
    toronto.PlaceData[5] = 222;
    toronto.OfferTeam[R::OfferIndex(0, 5)] = 1;  // Toronto's own offer
    toronto.OfferAmount[R::OfferIndex(0, 5)] = 5000;
    toronto.OfferTeam[R::OfferIndex(1, 5)] = 3;
    toronto.OfferAmount[R::OfferIndex(1, 5)] = 6000;
    toronto.PlaceData[7] = 7;
    other.PlaceData[0] = 9;
    // The offer file holds one record per team, record t + 1; records 3 and 4 belong to teams
    // outside the trade.
    const core::RecordFile fas(f.state.SwapFas, R::kLength);
    ASSERT_TRUE(fas.Write(1, boston) && fas.Write(2, toronto) && fas.Write(3, other) &&
                fas.Write(4, other));
    f.desk.Load();
    Select(f.desk.Side(0).players, "BOS Player 3");
    Select(f.desk.Side(1).players, "TOR Player 5");
    ASSERT_TRUE(f.desk.Execute());
    ASSERT_EQ(f.PlaceOf(1, "BOS Player 3"), 5);
    ASSERT_EQ(f.PlaceOf(0, "TOR Player 5"), 3);

    // Toronto's record at 5 holds Boston's offers at 3; Boston's own offers become Toronto's.
    R expectedToronto = toronto;
    expectedToronto.PlaceData[5] = 111;
    // The offers move with the place data from Boston's place 3 to Toronto's place 5. Every team
    // index 0 (Boston) becomes 1 (Toronto): the own offer and the two empty slots that held 0. The
    // offer from team 2 and Toronto's team-1 offer keep their index.
    const std::uint8_t teams[] = {1, 2, 1, 1, 1};
    const std::int32_t amounts[] = {1000, 2000, 3000, 0, 0};
    for (std::size_t n = 0; n < 5; ++n) {
        expectedToronto.OfferTeam[R::OfferIndex(n, 5)] = teams[n];
        expectedToronto.OfferAmount[R::OfferIndex(n, 5)] = amounts[n];
    }
    // Boston's record at 3 holds Toronto's offers at 5 as they were before the trade.
    R expectedBoston = boston;
    expectedBoston.PlaceData[3] = 222;
    // In the other direction only index 1 becomes 0. Toronto's own offer turns into Boston's, team
    // 3's offer is kept, and the three empty slots stay 0.
    const std::uint8_t teamsB[] = {0, 3, 0, 0, 0};
    const std::int32_t amountsB[] = {5000, 6000, 0, 0, 0};
    for (std::size_t n = 0; n < 5; ++n) {
        expectedBoston.OfferTeam[R::OfferIndex(n, 3)] = teamsB[n];
        expectedBoston.OfferAmount[R::OfferIndex(n, 3)] = amountsB[n];
    }
    EXPECT_EQ(core::Encode(fas.Read<R>(2)), core::Encode(expectedToronto));
    EXPECT_EQ(core::Encode(fas.Read<R>(1)), core::Encode(expectedBoston));
    // The record of a team outside the trade keeps its bytes, as does Toronto's unrelated
    // PlaceData[7].
    EXPECT_EQ(core::Encode(fas.Read<R>(3)), core::Encode(other));

    // A trade without free agents leaves the file as it is.
    const std::string before = testing::ReadFileBytes(f.state.SwapFas);
    // A trade of an ordinary player must not rewrite the offer file; the check compares it byte
    // for byte.
    f.desk.Load();
    Select(f.desk.Side(0).players, "BOS Player 6");
    ASSERT_TRUE(f.desk.Execute());
    EXPECT_EQ(testing::ReadFileBytes(f.state.SwapFas), before);
}

// With no offer file present, trading a free agent leaves it absent rather than creating one.
TEST(ExecuteTrade, NoOfferFileIsMadeForAFreeAgent) {
    Desk f;
    core::PlayerRec p = f.Stored(0, 3);
    p.Contract = 0;
    f.Store(0, 3, p);
    f.desk.Load();
    Select(f.desk.Side(0).players, "BOS Player 3");
    ASSERT_TRUE(f.desk.Execute());
    EXPECT_FALSE(core::FileExists(f.state.SwapFas));
}

TEST(ExecuteTrade, ATeamThatGaveAProPlayerLosesItsLinesFile) {
    // The lines folder is the program folder while LinesDirectory.txt is missing, else its folder.
    for (const char* folderFile : {"", "lines"}) {
        // Each round builds a fresh Desk, so the folder choice of one round cannot leak into the
        // next.
        Desk f;
        const fs::path folder = f.dir.Path() / folderFile;
        if (*folderFile != '\0') {
            fs::create_directories(folder);
            ASSERT_TRUE(core::WriteLinesDirectory(f.dir.Path(), folderFile).ok());
            // This decoy in the program folder must survive when the lines folder is set
            // elsewhere, which shows that only the configured folder is searched.
            testing::WriteFileBytes(f.dir.Path() / "Boston.lns", "outside the lines folder");
        }
        for (const char* name : {"Boston.lns", "Toronto.lns"})
            testing::WriteFileBytes(folder / name, "lines");
        core::PlayerRec farm = f.Stored(1, 2);
        // Status 0 puts Toronto's place 2 on the farm, so Toronto gives only a farm player and a
        // pick and keeps its lines file.
        farm.Status = 0;
        f.Store(1, 2, farm);
        f.desk.Load();
        Select(f.desk.Side(0).players, "BOS Player 1");  // on the pro roster
        Select(f.desk.Side(1).players, "TOR Player 2");  // on the farm
        Select(f.desk.Side(1).picks, "TOR 6 Rnd 1");
        ASSERT_TRUE(f.desk.Execute());
        EXPECT_FALSE(fs::exists(folder / "Boston.lns")) << folderFile;
        EXPECT_TRUE(fs::exists(folder / "Toronto.lns")) << folderFile;
        if (*folderFile != '\0') {
            EXPECT_TRUE(fs::exists(f.dir.Path() / "Boston.lns"));
        }
        // Removing the lines file raises no message box.
        EXPECT_TRUE(f.ui.Boxes().empty());
    }
}

TEST(ExecuteTrade, CashKeepsTheAccountsWithinTheirRange) {
    Desk f;
    // 2,147,000,000 + 1,000,000 would be 2,148,000,000, above INT32_MAX, so Boston's account stops
    // at 2,147,483,647. Toronto's 1,000,000 - 1,000,000 lands exactly on 0.
    f.state.Teams[0].Cash = 2147000000;
    f.state.Teams[1].Cash = 1000000;
    f.Cash(1, "1000000");
    ASSERT_TRUE(f.desk.Execute());
    EXPECT_EQ(f.state.Teams[0].Cash, 2147483647);
    EXPECT_EQ(f.state.Teams[1].Cash, 0);
}

}  // namespace
}  // namespace tvk::personnel
