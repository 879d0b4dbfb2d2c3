// Waiver placement: the exemption rules, the question and its answers, the appended record's
// bytes and the placement line in both transaction logs.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "RosterBuilder.h"
#include "TeamFiles.h"
#include "core/records/WaiverRec.h"
#include "platform/Clock.h"
#include "platform/ui/ScriptedUi.h"
#include "support/TempDir.h"
#include "team/TeamState.h"
#include "team/WaiverPlacement.h"

namespace tvk::team {
namespace {

using enum core::PositionCode;
using core::kDressed, core::kFarm, core::kScratched, core::kTeamPlaces;

using platform::MsgResult;
using testing::Player;

// The fixed placement time; the appended record's DatePlaced must equal its OLE date.
constexpr platform::DateTime kNow{2024, 3, 5, 14, 30, 0};

// A league of `teams` with waivers on from 10 games and exempt up to age 23; team 2 current, its
// player "Joe Skater" (age 30, 40 games, injury class 3) in place 7 of slot 1, already moved to
// the farm by the caller.
struct WaiverCase {
    testing::TeamFiles files;
    platform::ScriptedUi ui;
    platform::FixedClock clock{kNow};

    // Defaults to 26 teams; one test uses 50 to reach the last claim flag.
    explicit WaiverCase(int teams = 26) : files(teams) {
        core::LeagueState& s = files.state;
        s.League.WaiversOn = core::kTrue16;
        s.League.WaiverMinGP = 10;
        s.League.WaiverAgeExempt = 23;
        s.CurrentTeam = 2;
        // Seven centres fill places 0 to 6 of roster slot 1, so Joe lands in place 7, the place
        // Joe() and Check use.
        testing::RosterBuilder b(s, 1);
        for (int k = 0; k < 7; ++k) b.Add(Player("Somebody", kCentre, 60));
        // Farm status combined with injury class 3; the tests check the class survives whichever
        // way the check goes.
        core::PlayerRec p = Player("Joe Skater", kRightWing, 60, core::MakeStatus(kFarm, 3));
        p.Age = 30;
        p.GP = 40;
        b.Add(p);
    }
    core::PlayerRec& Joe() { return files.state.RosterBuffer[1][7]; }
    // Runs the waiver check on slot 1, place 7, for the team RT. The tests show it returns true
    // only when the player is exempt and the caller should finish the move.
    bool Check(std::uint8_t RT = kCurrentTeam) {
        return CheckWaivers(files.state, ui, clock, 1, 7, RT);
    }
};

// One exemption row: Joe's age and games played, the league's waiver and playoff switches, and
// whether he is exempt.
struct ExemptionCase {
    const char* what;
    std::uint8_t age;
    std::uint8_t gp;
    bool waiversOn;
    bool inPlayoffs;
    bool exempt;
};

// Lets gtest print a row by its description instead of its bytes.
void PrintTo(const ExemptionCase& c, std::ostream* os) {
    *os << c.what;
}

class Exemption : public ::testing::TestWithParam<ExemptionCase> {};

TEST_P(Exemption, DecidesWhetherTheUserIsAsked) {
    const ExemptionCase& c = GetParam();
    WaiverCase w;
    w.Joe().Age = c.age;
    w.Joe().GP = c.gp;
    w.files.state.League.WaiversOn = core::ToBool16(c.waiversOn);
    w.files.state.League.InPlayoffs = core::ToBool16(c.inPlayoffs);
    // Only a player who is not exempt is asked. Answering No keeps him off waivers, and every
    // question must be answered for AllAnswered to pass.
    if (!c.exempt) w.ui.ExpectMessage("Put Joe Skater on waivers?", MsgResult::No);

    EXPECT_EQ(w.Check(), c.exempt) << c.what;

    EXPECT_TRUE(w.ui.AllAnswered()) << c.what;
    // Exempt: the caller completes the move. Kept off waivers: pro roster, injury kept.
    EXPECT_EQ(w.Joe().Status, core::MakeStatus(c.exempt ? kFarm : kScratched, 3)) << c.what;
    // No waiver record is written in any row: exempt players are not placed, and No declines the
    // placement.
    EXPECT_FALSE(std::filesystem::exists(w.files.state.SwapWvr)) << c.what;
}

// Boundaries: age 23 equal to the exempt age is still exempt, but 24 is not; 10 games equal to the
// minimum already needs waivers, while 9 is exempt. Waivers off or playoffs exempt every player.
INSTANTIATE_TEST_SUITE_P(
    Cases, Exemption,
    ::testing::Values(ExemptionCase{"age equal to the exempt age", 23, 40, true, false, true},
                      ExemptionCase{"a year older than the exempt age", 24, 40, true, false, false},
                      ExemptionCase{"games played equal to the minimum", 30, 10, true, false,
                                    false},
                      ExemptionCase{"a game less than the minimum", 30, 9, true, false, true},
                      ExemptionCase{"waiver option off", 30, 40, false, false, true},
                      ExemptionCase{"during the playoffs", 30, 40, true, true, true}));

TEST(CheckWaivers, YesAppendsTheRecordAfterTheLastAndLogsThePlacement) {
    WaiverCase w;
    core::LeagueState& s = w.files.state;
    core::WaiverRec other;
    other.Name = "Someone Else";
    // Writes only record 2, so record 1 is an empty slot; the new record must still go after the
    // last one, as record 3.
    ASSERT_TRUE(core::RecordFile(s.SwapWvr, core::WaiverRec::kLength).Write(2, other));  // 1 free
    w.ui.ExpectMessage("Put Joe Skater on waivers?", MsgResult::Yes);

    // Yes places Joe on waivers, and Check returns false because the caller has nothing left to
    // complete.
    EXPECT_FALSE(w.Check());

    // Only the one question box is shown, titled "Keep changes?" with Yes and No buttons.
    ASSERT_EQ(w.ui.Boxes().size(), 1u);
    EXPECT_EQ(w.ui.Boxes()[0].title, "Keep changes?");
    EXPECT_EQ(w.ui.Boxes()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(w.Joe().Status, core::MakeStatus(kFarm, 3));  // on the farm with his injury

    const std::string bytes = testing::ReadFileBytes(s.SwapWvr);
    // The file grows from two records to three.
    ASSERT_EQ(bytes.size(), 3 * core::WaiverRec::kLength);
    const std::string rec = bytes.substr(2 * core::WaiverRec::kLength);
    auto at = [&](std::size_t off) { return static_cast<std::uint8_t>(rec[off]); };
    // Name field, 22 bytes padded with spaces.
    EXPECT_EQ(rec.substr(0, 22), "Joe Skater            ");
    EXPECT_EQ(at(22), 7);    // place
    EXPECT_EQ(at(23), 2);    // holding team
    EXPECT_EQ(at(32), 255);  // nobody has claimed him
    EXPECT_EQ(at(33), 2);    // placing team
    const std::vector<std::uint8_t> raw(rec.begin(), rec.end());
    EXPECT_DOUBLE_EQ(core::Decode<core::WaiverRec>(raw).DatePlaced, platform::ToOleDate(kNow));
    // Forty-nine two-byte claim flags start at offset 34; those of the 26 league teams are 0xFFFF
    // and the rest are zero.
    for (std::size_t t = 0; t < 49; ++t) {
        const std::uint8_t flag = t < 26 ? 0xFF : 0x00;
        EXPECT_EQ(at(34 + 2 * t), flag) << "team " << t;
        EXPECT_EQ(at(35 + 2 * t), flag) << "team " << t;
    }
    // Offset 132 is flag index 49, just past the 49 checked above, and it is set even in a 26-team
    // league.
    EXPECT_EQ(at(132), 0xFF);
    EXPECT_EQ(at(133), 0xFF);

    // The same line, ending in CRLF, goes to both the transaction log and the season log.
    const std::string line = "Team 2 place Joe Skater on waivers<BR><BR>\r\n";
    EXPECT_EQ(testing::ReadFileBytes(s.SwapTra), line);
    EXPECT_EQ(testing::ReadFileBytes(s.SwapHtr), line);
}

TEST(CheckWaivers, WithoutAWaiverFileTheRecordIsTheFirst) {
    // Fifty teams and no waiver file: the placement creates the file with one record whose flags
    // 48 and 49 are both set.
    WaiverCase w(50);
    w.ui.ExpectMessage("on waivers?", MsgResult::Yes);

    EXPECT_FALSE(w.Check());

    ASSERT_EQ(w.files.RecordCount(w.files.state.SwapWvr, core::WaiverRec::kLength), 1u);
    const auto rec = w.files.ReadRecord<core::WaiverRec>(w.files.state.SwapWvr, 1);
    EXPECT_EQ(rec.ClaimFlag(48), core::kTrue16);
    EXPECT_EQ(rec.ClaimFlag(49), core::kTrue16);  // the fiftieth team's flag
}

TEST(CheckWaivers, ANameAlreadyOnTheWireKeepsThePlayerUp) {
    WaiverCase w;
    core::LeagueState& s = w.files.state;
    // Same name but placed and held by team 5: the check matches on the name, whoever owns the
    // other record.
    core::WaiverRec namesake;  // another player of the same name, placed by another team
    namesake.Name = "Joe Skater";
    namesake.OriginalTeam = namesake.HoldingTeam = 5;
    ASSERT_TRUE(core::RecordFile(s.SwapWvr, core::WaiverRec::kLength).Write(1, namesake));
    w.ui.ExpectMessage("Put Joe Skater on waivers?", MsgResult::Yes);
    // After Yes, the duplicate name brings a second, information box titled with the padded team
    // name.
    w.ui.ExpectMessage("Player must clear waivers first");

    EXPECT_FALSE(w.Check());

    ASSERT_EQ(w.ui.Boxes().size(), 2u);
    EXPECT_EQ(w.ui.Boxes()[1].title, "Team 2    ");
    EXPECT_EQ(w.ui.Boxes()[1].icon, platform::MsgIcon::Information);
    // The placement is refused: Joe returns to the pro roster with his injury, no record is
    // appended and no log is written.
    EXPECT_EQ(w.Joe().Status, core::MakeStatus(kScratched, 3));
    EXPECT_EQ(w.files.RecordCount(s.SwapWvr, core::WaiverRec::kLength), 1u);
    EXPECT_FALSE(std::filesystem::exists(s.SwapTra));
}

TEST(CheckWaivers, ALogThatCannotBeWrittenIsNamedAndThePlacementStands) {
    WaiverCase w;
    core::LeagueState& s = w.files.state;
    // A directory at the season log's path makes that write fail.
    std::filesystem::create_directories(s.SwapHtr);  // a folder where the season log should be
    w.ui.ExpectMessage("Put Joe Skater on waivers?", MsgResult::Yes);
    // The error names the log that failed, with a critical icon.
    w.ui.ExpectMessage("The transaction log " + s.SwapHtr.string() + " could not be written.");

    EXPECT_FALSE(w.Check());

    EXPECT_TRUE(w.ui.AllAnswered());
    EXPECT_EQ(w.ui.Boxes()[1].icon, platform::MsgIcon::Critical);
    // The failed log write undoes nothing: Joe stays on the farm, the record is appended and the
    // transaction log still gets its line.
    EXPECT_EQ(w.Joe().Status, core::MakeStatus(kFarm, 3));
    EXPECT_EQ(w.files.RecordCount(s.SwapWvr, core::WaiverRec::kLength), 1u);
    EXPECT_EQ(w.files.Lines(s.SwapTra),
              std::vector<std::string>{"Team 2 place Joe Skater on waivers<BR><BR>"});
}

TEST(CheckWaivers, AnotherTeamArgumentNamesTheQuestionAndTheLineNotTheRecord) {
    WaiverCase w;
    core::LeagueState& s = w.files.state;
    // Team 1's padded name; the log lines drop the trailing spaces.
    s.Teams[1].Name = "Lakers    ";
    w.ui.ExpectMessage("Put Joe Skater on waivers?", MsgResult::Yes);

    // RT = 1 names team 1 in the question title and in both log lines, while the record keeps team
    // 2, the roster's team, as holder and placer.
    EXPECT_FALSE(w.Check(1));

    EXPECT_EQ(w.ui.Boxes()[0].title, "Lakers    ");
    const auto rec = w.files.ReadRecord<core::WaiverRec>(s.SwapWvr, 1);
    EXPECT_EQ(rec.HoldingTeam, 2);
    EXPECT_EQ(rec.OriginalTeam, 2);
    const std::vector<std::string> expected{"Lakers place Joe Skater on waivers<BR><BR>"};
    EXPECT_EQ(w.files.Lines(s.SwapTra), expected);
    EXPECT_EQ(w.files.Lines(s.SwapHtr), expected);
}

}  // namespace
}  // namespace tvk::team
