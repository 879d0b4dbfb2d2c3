// Begin Entry Draft: the names file read whole first, then the new list, the draft fields and the
// round-1 order; a No, a cancel, an unreadable file or a file without names change nothing.
#include <gtest/gtest.h>

#include "DraftLeague.h"
#include "core/records/RecordCodec.h"
#include "personnel/DraftListFile.h"
#include "personnel/EntryDraftStart.h"
#include "support/TempDir.h"

namespace tvk::personnel {
namespace {

using platform::MsgResult;

// The state left behind by last season's draft, which Begin must replace on success and keep
// untouched on every failure.
struct StartTest : testing::DraftLeague {
    platform::Random random{3};
    // A names file in the temporary folder, written by each case that needs one.
    std::filesystem::path names = files.dir / "names.txt";

    explicit StartTest(int teams = 4) : DraftLeague(teams) {
        // Last season's draft: a list of two names, both drafted, and its fields.
        core::DraftListRec old;
        old.Name = core::AsStored("Old Name", 22);
        old.Drafted = core::kTrue16;
        // Both old records name Bees as the drafting team and the team of origin.
        old.DraftedBy = old.FromTeam = state.Teams[1].Name;
        old.OverallPick = 1;
        EXPECT_TRUE(WriteDraftListRecord(state.SwapDft, 1, old));
        EXPECT_TRUE(WriteDraftListRecord(state.SwapDft, 2, old));
        state.League.DraftRound = 2;
        state.League.PickInRound = 3;
        for (int t = 0; t < teams; ++t) {
            // Priority runs opposite to the index: with four teams, Ants 3 down to Dogs 0. Every
            // draft position starts at 0, so a successful Begin is seen to overwrite them.
            state.Teams[t].Priority = static_cast<std::uint8_t>(teams - 1 - t);
            state.Teams[t].DraftPosition = 0;
        }
        // A successful Begin sets DraftMode to 2; a failed one must leave this value in place.
        state.DraftMode = 4;
    }
    bool Begin() { return BeginEntryDraft(state, ui, random); }
};

// The stored names, padded to 22 characters, in list order.
std::vector<std::string> ListNames(const std::filesystem::path& dft) {
    std::vector<std::string> names;
    for (const core::DraftListRec& rec : ReadDraftList(dft)) names.push_back(rec.Name);
    return names;
}

// Commas split items on a line, quotes keep a comma inside a name, names longer than 22 characters
// are cut at 22, spaces around a name are trimmed and blank lines are skipped.
TEST(BeginEntryDraft, TheNamesFileMakesTheNewList) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> names;  // as stored
    };
    const Case cases[] = {
        {"two names on a line",
         "North,South\r\n",
         {"North                 ", "South                 "}},
        {"a quoted item keeps its comma", "\"North,South\"\r\n", {"North,South           "}},
        {"a long name is cut, a blank line adds nothing",
         "Bartholomew Fitzgerald-Lee\r\n\r\n  Bo Day  \r\n",
         {"Bartholomew Fitzgerald", "Bo Day                "}},
    };
    for (const Case& c : cases) {
        // A fresh fixture for each case, so each one starts from the old two-name list.
        StartTest f;
        testing::WriteFileBytes(f.names, c.text);
        f.ui.ExpectMessage("Start Entry Draft?", MsgResult::Yes);
        f.ui.ExpectOpenFile(f.names.string());

        EXPECT_TRUE(f.Begin()) << c.name;

        EXPECT_TRUE(f.ui.AllAnswered()) << c.name;
        // The old two records are gone, so the list holds only the names from the file.
        EXPECT_EQ(ListNames(f.state.SwapDft), c.names) << c.name;
        // Each new record is undrafted, with zeroed team names, round and overall pick.
        for (const core::DraftListRec& rec : ReadDraftList(f.state.SwapDft)) {
            EXPECT_EQ(rec.Drafted, core::kFalse16);
            EXPECT_EQ(rec.DraftedBy, std::string(10, '\0'));
            EXPECT_EQ(rec.FromTeam, std::string(10, '\0'));
            EXPECT_EQ(rec.Round, 0);
            EXPECT_EQ(rec.OverallPick, 0);
        }
        const core::LeagueRec& lg = f.state.League;
        EXPECT_EQ(lg.EntryDraftInProgress, core::kTrue16);
        EXPECT_EQ(lg.DraftRound, 0);
        EXPECT_EQ(lg.PickInRound, 0);
        // Without the lottery, round 1 copies priority, giving positions 3, 2, 1 and 0.
        for (int t = 0; t < 4; ++t) EXPECT_EQ(f.state.Teams[t].DraftPosition, 3 - t);  // priority
        EXPECT_FALSE(f.state.Menus.Enabled("EntryDraft"));
        EXPECT_EQ(f.state.DraftMode, 2);
        // The first box is the "Start Entry Draft?" question, asked under the title "Entry Draft".
        EXPECT_EQ(f.ui.Boxes()[0].title, "Entry Draft");
    }
}

TEST(BeginEntryDraft, WithTheLotteryTheDrawSetsRoundOne) {
    StartTest f(8);
    f.state.League.UseLottery = core::kTrue16;
    // Priority t here, so team 0 has the lowest priority.
    f.state.League.PlayoffFormat = 2;  // top 4: four teams outside the playoffs hold 10 balls
    for (int t = 0; t < 8; ++t) f.state.Teams[t].Priority = static_cast<std::uint8_t>(t);
    testing::WriteFileBytes(f.names, "A,B,C\r\n");
    f.random.Script({platform::Random::DrawFor(10, 10)});  // the one ball of the 4th worst team
    f.ui.ExpectMessage("Start Entry Draft?", MsgResult::Yes);
    f.ui.ExpectOpenFile(f.names.string());
    f.ui.ExpectMessage("Lottery setting is enabled for the bottom 4 ranking teams.");

    EXPECT_TRUE(f.Begin());

    EXPECT_TRUE(f.ui.AllAnswered());
    // Without the draw, the positions would equal priority, 0 to 7. The winner, team 3, takes
    // position 0, teams 0 to 2 each drop one place, and teams 4 to 7, outside the lottery, keep
    // theirs.
    const std::vector<int> expected = {1, 2, 3, 0, 4, 5, 6, 7};  // team 3 moves up three places
    for (int t = 0; t < 8; ++t) EXPECT_EQ(f.state.Teams[t].DraftPosition, expected[t]) << t;
}

// Four ways the start stops: a No, a cancelled dialog, a file that cannot be read, and a file
// whose items are all blank.
TEST(BeginEntryDraft, NothingChangesWithoutANamesFileThatHoldsNames) {
    struct Case {
        const char* name;
        MsgResult answer;
        std::optional<std::string> fileText;  // nullopt: the dialog is cancelled
        bool unreadable;
        const char* message;
    };
    const Case cases[] = {
        {"No to the question", MsgResult::No, std::nullopt, false, nullptr},
        {"the dialog cancelled", MsgResult::Yes, std::nullopt, false, nullptr},
        {"an unreadable file", MsgResult::Yes, "", true, "could not be read"},
        {"a file without names", MsgResult::Yes, " , ,\r\n\r\n", false, "holds no names"},
    };
    for (const Case& c : cases) {
        StartTest f;
        // Byte snapshots of the league record, every team record and the list file, to prove after
        // the call that none of them was written.
        const std::vector<std::uint8_t> league = core::Encode(f.state.League);
        std::vector<std::vector<std::uint8_t>> teams;
        for (int t = 0; t < 4; ++t) teams.push_back(core::Encode(f.state.Teams[t]));
        const std::string list = testing::ReadFileBytes(f.state.SwapDft);
        f.ui.ExpectMessage("Start Entry Draft?", c.answer);
        if (c.answer == MsgResult::Yes) {
            if (!c.fileText) {
                f.ui.ExpectOpenFile("");
            } else if (c.unreadable) {
                f.ui.ExpectOpenFile((f.files.dir / "gone.txt").string());  // removed meanwhile
            } else {
                testing::WriteFileBytes(f.names, *c.fileText);
                f.ui.ExpectOpenFile(f.names.string());
            }
        }
        // Only the two file cases show a message, after the dialog; a No or a cancel ends with no
        // message.
        if (c.message) f.ui.ExpectMessage(c.message);

        EXPECT_FALSE(f.Begin()) << c.name;

        EXPECT_TRUE(f.ui.AllAnswered()) << c.name;
        // The checks that follow show nothing was changed: no fields, no list, no menu, no
        // DraftMode, and no LeagueChanged flag.
        EXPECT_EQ(core::Encode(f.state.League), league) << c.name;
        for (int t = 0; t < 4; ++t) EXPECT_EQ(core::Encode(f.state.Teams[t]), teams[t]) << c.name;
        EXPECT_EQ(testing::ReadFileBytes(f.state.SwapDft), list) << c.name;
        EXPECT_TRUE(f.state.Menus.Enabled("EntryDraft")) << c.name;
        EXPECT_EQ(f.state.DraftMode, 4) << c.name;
        EXPECT_FALSE(f.state.LeagueChanged) << c.name;
    }
}

}  // namespace
}  // namespace tvk::personnel
