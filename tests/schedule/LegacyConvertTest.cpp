// Legacy schedule conversion: the choice of record form, both conversions, the backups and the
// refusals, and the working copy afterwards.
#include <gtest/gtest.h>

#include "core/LeagueState.h"
#include "core/WorkingCopies.h"
#include "core/records/RecordCodec.h"
#include "platform/ui/ScriptedUi.h"
#include "schedule/LegacyConvert.h"
#include "schedule/ScheduleFile.h"
#include "support/TempDir.h"

namespace tvk::schedule {
namespace {

namespace fs = std::filesystem;
using platform::MsgIcon;
using platform::MsgResult;
using tvk::testing::ReadFileBytes;
using tvk::testing::TempDir;
using tvk::testing::WriteFileBytes;

// A league in a temporary folder, with the legacy and schedule file paths that Check passes to the
// conversion.
struct League {
    TempDir dir;
    core::LeagueState state;
    platform::ScriptedUi ui;
    fs::path scd = dir / "league.scd";
    fs::path scx = dir / "league.scx";

    League(int numTeams, int totalGames) {
        state.League.Name = "Old League";
        state.League.NumTeams = static_cast<std::uint8_t>(numTeams);
        state.League.TotalGames = static_cast<std::int16_t>(totalGames);
        state.AppDir = dir.Path();
        // Runs after AppDir is set, so the working copy swp.scx lands in the temporary folder
        // where the tests read it.
        core::SetWorkingCopyPaths(state);
        state.LastLeague = dir / "league";
    }
    ConvertOutcome Check() { return ConvertSchedCheck(state, ui, scd, scx); }
    // Queues the full conversion offer with the given answer; the default OK accepts the
    // conversion.
    void AnswerOffer(MsgResult answer = MsgResult::OK) {
        ui.ExpectMessage("Norvik has detected an old schedule file loading:\r\r" + scd.string() +
                             "\r\rWould you like to convert it to TVKX format?",
                         answer);
    }
};

template <std::size_t L>
std::string LegacyBytes(const std::vector<core::LegacyScheduleRec<L>>& records) {
    std::string bytes;
    for (const auto& r : records) {
        std::vector<std::uint8_t> b = core::Encode(r);
        bytes.append(b.begin(), b.end());
    }
    return bytes;
}

// Builds a 6-byte record; by default the game is unplayed and scoreless, and Played is stored in
// the 16-bit boolean form.
core::LegacyScheduleRec<6> Old6(int home, int away, int homeScore = 0, int awayScore = 0,
                                bool played = false) {
    core::LegacyScheduleRec<6> r;
    r.HomeTeam = static_cast<std::uint8_t>(home);
    r.AwayTeam = static_cast<std::uint8_t>(away);
    r.HomeScore = static_cast<std::uint8_t>(homeScore);
    r.AwayScore = static_cast<std::uint8_t>(awayScore);
    r.Played = core::ToBool16(played);
    return r;
}

// The form is picked from the file size: 2016 = 336 x 6 and 4368 = 336 x 13; with no games an
// empty file takes the 6-byte form and gives 0 records.
TEST(ConvertSchedCheck, FormFollowsTheSizeOfTheLegacyFile) {
    struct Case {
        int totalGames;
        std::size_t size;
        bool converted;
        std::size_t records;
    };
    const Case cases[] = {
        {336, 2016, true, 336},  // 6-byte records
        {336, 4368, true, 336},  // 13-byte records
        {0, 0, true, 0},         // no games, an empty file: the 6-byte form
    };
    for (const Case& c : cases) {
        League lg(16, c.totalGames);
        WriteFileBytes(lg.scd, std::string(c.size, '\0'));
        lg.AnswerOffer();
        EXPECT_EQ(lg.Check(), ConvertOutcome::Continue);
        EXPECT_EQ(ReadScheduleFile(lg.scx).size(), c.records) << c.size;
        EXPECT_TRUE(fs::exists(lg.scx));
        EXPECT_FALSE(fs::exists(lg.scd));
        // The legacy file is renamed to .bak with its original size.
        EXPECT_EQ(ReadFileBytes(fs::path(lg.scd) += ".bak").size(), c.size);
        EXPECT_EQ(ReadFileBytes(lg.dir / "swp.scx"), ReadFileBytes(lg.scx));
        EXPECT_FALSE(fs::exists(fs::path(lg.scx) += ".bak")) << "no schedule file to back up";
        EXPECT_TRUE(lg.ui.AllAnswered());
    }
}

// 4642 bytes is neither 336 x 6 = 2016 nor 336 x 13 = 4368; with 0 games any nonzero size fits
// neither form.
TEST(ConvertSchedCheck, SizeOfNeitherFormEndsTheProgram) {
    struct Case {
        int totalGames;
        std::string expected;
    };
    const Case cases[] = {
        {336,
         "Your league files say there should be  336 games, but \r the scd file contains "
         "4642 bytes\r records in the file. This could be truncated, or \r a v1.5BETA .SCD "
         "file."},
        {0, "there should be  0 games, but \r the scd file contains 4642 bytes"},
    };
    for (const Case& c : cases) {
        League lg(16, c.totalGames);
        WriteFileBytes(lg.scd, std::string(4642, '\0'));
        lg.AnswerOffer();
        lg.ui.ExpectMessage(c.expected);
        EXPECT_EQ(lg.Check(), ConvertOutcome::EndProgram);
        EXPECT_EQ(lg.ui.Boxes().back().title, "Bad Schedule File");
        EXPECT_EQ(lg.ui.Boxes().back().icon, MsgIcon::Critical);
        // When the size is refused, neither file is changed: the legacy file stays and no schedule
        // file is written.
        EXPECT_TRUE(fs::exists(lg.scd));
        EXPECT_FALSE(fs::exists(lg.scx));
    }
}

// Six-byte records carry no game number or day, so the conversion numbers the games 1 to 5 and
// assigns the days expected below.
TEST(ConvertSchedCheck, SixByteRecordsCountDaysAndMarkTies) {
    League lg(4, 5);
    WriteFileBytes(lg.scd, LegacyBytes<6>({Old6(0, 1, 3, 3, true), Old6(2, 3, 0, 0, true),
                                           Old6(1, 2, 2, 1, true), Old6(3, 0), Old6(2, 0)}));
    lg.AnswerOffer();
    ASSERT_EQ(lg.Check(), ConvertOutcome::Continue);
    std::vector<core::ScheduleGameRec> games = ReadScheduleFile(lg.scx);
    ASSERT_EQ(games.size(), 5u);
    // The expected days advance every two games: games 1 and 2 on day 1, 3 and 4 on day 2, game 5
    // on day 3.
    const int days[] = {1, 1, 2, 2, 3};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(games[i].GameNumber, i + 1);
        EXPECT_EQ(games[i].Day, days[i]) << i;
        EXPECT_EQ(games[i].SpareDay, days[i]) << i;
    }
    // A played tie of 3 to 3 is marked 1, while a played 0 to 0 keeps 0.
    EXPECT_EQ(games[0].OvertimeCode, 1);  // 3 to 3
    EXPECT_EQ(games[1].OvertimeCode, 0);  // 0 to 0
    EXPECT_EQ(games[0].Played, core::kTrue16);
    EXPECT_EQ(games[2].HomeScore, 2);
    EXPECT_EQ(games[2].AwayScore, 1);
    EXPECT_EQ(games[3].Played, 0);
    EXPECT_EQ(games[3].HomeTeam, 3);
    EXPECT_EQ(games[3].AwayTeam, 0);
}

// A 13-byte record already holds every field, so each is copied as it stands.
TEST(ConvertSchedCheck, ThirteenByteRecordsKeepTheirFields) {
    League lg(4, 1);
    core::LegacyScheduleRec<13> old;
    old.HomeTeam = 2;
    old.AwayTeam = 1;
    old.HomeScore = 4;
    old.AwayScore = 5;
    old.GameNumber = 7;
    old.Played = core::kTrue16;
    old.SpareDay = 3;
    old.Day = 4;
    old.OvertimeCode = 102;
    WriteFileBytes(lg.scd, LegacyBytes<13>({old}));
    lg.AnswerOffer();
    ASSERT_EQ(lg.Check(), ConvertOutcome::Continue);
    std::vector<core::ScheduleGameRec> games = ReadScheduleFile(lg.scx);
    ASSERT_EQ(games.size(), 1u);
    // The kTrue16 value set above reads back as -1.
    EXPECT_EQ(games[0].Played, -1);
    EXPECT_EQ(games[0].GameNumber, 7);
    EXPECT_EQ(games[0].SpareDay, 3);
    EXPECT_EQ(games[0].Day, 4);
    EXPECT_EQ(games[0].OvertimeCode, 102);
    EXPECT_EQ(games[0].HomeScore, 4);
    EXPECT_EQ(games[0].AwayScore, 5);
}

// An existing schedule file is copied whole to .bak, replacing the older backup, and the new file
// holds just the 2 converted records of 31 bytes.
TEST(ConvertSchedCheck, ExistingScheduleFileIsBackedUpAndReplacedWhole) {
    League lg(4, 2);
    WriteFileBytes(lg.scx, std::string(10 * 31, '\x07'));
    WriteFileBytes(fs::path(lg.scx) += ".bak", "an older backup");
    WriteFileBytes(lg.scd, LegacyBytes<6>({Old6(0, 1), Old6(2, 3)}));
    lg.AnswerOffer();
    lg.ui.ExpectMessage(
        "Norvik as detected that you have an old\r schedule file and a new "
        "schedule file.\r\rTVK will rename the old scx file to \r" +
        lg.scx.string() + ".bak\r\rThis will overwrite the existing backup file!");
    ASSERT_EQ(lg.Check(), ConvertOutcome::Continue);
    EXPECT_EQ(lg.ui.Boxes()[1].title, "Pre-1.5 Schedule Detected");
    EXPECT_EQ(lg.ui.Boxes()[1].icon, MsgIcon::Exclamation);
    EXPECT_EQ(ReadFileBytes(fs::path(lg.scx) += ".bak"), std::string(10 * 31, '\x07'));
    EXPECT_EQ(ReadFileBytes(lg.scx).size(), 2u * 31u);
    EXPECT_EQ(ReadFileBytes(lg.dir / "swp.scx"), ReadFileBytes(lg.scx));
}

// A team number outside 0 to 3 (51, or 4 in a league of four) stops the conversion, yet the
// outcome is still Continue.
TEST(ConvertSchedCheck, TeamOutsideTheLeagueKeepsEveryFile) {
    struct Case {
        std::string legacy;
        std::string messageStart;
    };
    core::LegacyScheduleRec<13> old13;
    old13.HomeTeam = 1;
    old13.AwayTeam = 4;  // the league has teams 0 to 3
    const Case cases[] = {
        {LegacyBytes<6>({Old6(0, 1), Old6(51, 2)}), "TVK was unable to convert the file \r\r"},
        {LegacyBytes<6>({Old6(0, 1), Old6(2, 4)}), "TVK was unable to convert the file \r\r"},
        {LegacyBytes<13>({old13, old13}), "Unable to convert "},
    };
    for (const Case& c : cases) {
        League lg(4, 2);
        const std::string oldSchedule(3 * 31, '\x02');
        WriteFileBytes(lg.scx, oldSchedule);
        // Expected to be overwritten by the untouched schedule file even though the conversion
        // fails.
        WriteFileBytes(lg.dir / "swp.scx", "stale working copy");
        WriteFileBytes(lg.scd, c.legacy);
        lg.AnswerOffer();
        lg.ui.ExpectMessage("Norvik as detected");
        lg.ui.ExpectMessage(c.messageStart + lg.scd.string());
        EXPECT_EQ(lg.Check(), ConvertOutcome::Continue);
        EXPECT_EQ(lg.ui.Boxes().back().title, "TVKX Schedule Conversion Error");
        EXPECT_EQ(ReadFileBytes(lg.scx), oldSchedule);
        EXPECT_EQ(ReadFileBytes(lg.scd), c.legacy);
        // No .new file is left behind when the conversion is refused.
        EXPECT_FALSE(fs::exists(fs::path(lg.scx) += ".new"));
        EXPECT_EQ(ReadFileBytes(lg.dir / "swp.scx"), oldSchedule);
    }
}

// No legacy file asks nothing; cancelling leaves every file and the working copy as they were; in
// the playoffs the conversion is refused without an offer and the program ends.
TEST(ConvertSchedCheck, NothingToDoDeclinedOrInThePlayoffs) {
    {
        League lg(4, 2);  // no legacy file: nothing is asked
        EXPECT_EQ(lg.Check(), ConvertOutcome::Continue);
        EXPECT_TRUE(lg.ui.Boxes().empty());
    }
    {
        League lg(4, 2);
        WriteFileBytes(lg.scd, LegacyBytes<6>({Old6(0, 1), Old6(2, 3)}));
        WriteFileBytes(lg.dir / "swp.scx", "working copy");
        lg.AnswerOffer(MsgResult::Cancel);
        EXPECT_EQ(lg.Check(), ConvertOutcome::Continue);
        EXPECT_EQ(lg.ui.Boxes()[0].icon, MsgIcon::Information);
        EXPECT_EQ(lg.ui.Boxes()[0].buttons, platform::MsgButtons::OKCancel);
        EXPECT_TRUE(fs::exists(lg.scd));
        EXPECT_FALSE(fs::exists(lg.scx));
        EXPECT_EQ(ReadFileBytes(lg.dir / "swp.scx"), "working copy");
    }
    {
        League lg(4, 2);
        lg.state.League.InPlayoffs = core::kTrue16;
        WriteFileBytes(lg.scd, LegacyBytes<6>({Old6(0, 1), Old6(2, 3)}));
        lg.ui.ExpectMessage(
            "Norvik has detected that you have an old schedule file.\rYou must finish the "
            "playoffs with your previous version of TVK\r before you can continue or convert "
            "existingschedules.");
        EXPECT_EQ(lg.Check(), ConvertOutcome::EndProgram);
        EXPECT_EQ(lg.ui.Boxes()[0].title, "Legacy Schedule File Detected");
        EXPECT_TRUE(fs::exists(lg.scd));
    }
}

}  // namespace
}  // namespace tvk::schedule
