// The lines file: the one name of a team's file, the checks of a file from outside, the password
// field and the whole-file write.
#include <gtest/gtest.h>

#include "LinesTeam.h"
#include "team/LinesFile.h"

namespace tvk::team {
namespace {

using testing::LinesTeam;

// Each case is a ten-character team name and the file name it must give. Leading and trailing
// blanks are cut, and '/', '\\' and control bytes become '_'. A byte of the league's code page is
// written as UTF-8. Names that would leave nothing, or only "." or "..", give no name at all.
// "..." is allowed because it is not one of those two.
TEST(LinesFileName, StaysInTheLinesFolder) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"Bears     ", "Bears.lns"},
        {"  Big Cats", "Big Cats.lns"},
        {"../x      ", ".._x.lns"},
        {"a/b       ", "a_b.lns"},
        {"a\\b       ", "a_b.lns"},
        {"\tx\x01y\x7f  ", "_x_y_.lns"},
        {"Hj\xE4rtan   ", "Hj\xC3\xA4rtan.lns"},  // the league's code page becomes UTF-8
        {"          ", std::nullopt},
        {std::string(10, '\0'), std::nullopt},
        {".         ", std::nullopt},
        {"  ..      ", std::nullopt},
        {"...       ", "....lns"},
    };
    // Streaming the team name makes a failing case show which name it was.
    for (const auto& [team, name] : cases) EXPECT_EQ(LinesFileName(team), name) << team;
}

TEST(ReadLinesFile, TheTeamsOwnExportReadsBackWhole) {
    LinesTeam t;
    core::LinesFileRec rec = t.Export();
    rec.Lines[6][4] = 77;  // a slot no unit uses: whatever it holds becomes 255
    rec.Lines[10][3] = 0;
    rec.Status[7] = 255;  // an empty place's status is not looked at
    // The file is read back against roster slot 0. Slots and statuses are checked against the
    // places that slot actually holds.
    const std::optional<core::LinesFileRec> read = ReadLinesFile(t.Write(rec), t.Slot());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Lines[0], t.team.LineBuffer[0]);
    EXPECT_EQ(read->Lines[12], t.team.LineBuffer[12]);
    EXPECT_EQ(read->Lines[6][4], kNoPlace);
    // Both edited slots come back as kNoPlace, even the 0 that names Al's real place. An unused
    // slot is cleared whatever value it holds.
    EXPECT_EQ(read->Lines[10][3], kNoPlace);
    // Fi's injured status survives the round trip unchanged.
    EXPECT_EQ(read->Status[testing::kFi], core::MakeStatus(core::kScratched, 3));
}

// The lines table starts at byte 11, with slot s of unit u at 11 + u + 13 * s. So unit 12 slot 4
// is byte 75, and place 7 is the gap left empty in LinesTeam. A wrong file size, including zero
// bytes, is refused before any content is looked at.
TEST(ReadLinesFile, RefusesWhatItMustNotHold) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
    };
    auto setByte = [](std::size_t off, std::uint8_t value) {
        return [=](std::string& bytes) { bytes[off] = static_cast<char>(value); };
    };
    const Case cases[] = {
        {"one byte short", [](std::string& b) { b.pop_back(); }},
        {"one byte long", [](std::string& b) { b.push_back('\0'); }},
        {"empty", [](std::string& b) { b.clear(); }},
        {"place 50 in unit 1 slot 0", setByte(11 + 1, 50)},
        {"the empty place 7 in unit 12 slot 4", setByte(11 + 12 + 13 * 4, 7)},
        {"place 200 in unit 11 slot 2", setByte(11 + 11 + 13 * 2, 200)},
    };
    for (const Case& c : cases) {
        LinesTeam t;
        const std::filesystem::path path = t.Write(t.Export());
        std::string bytes = testing::ReadFileBytes(path);
        c.damage(bytes);
        testing::WriteFileBytes(path, bytes);
        EXPECT_FALSE(ReadLinesFile(path, t.Slot())) << c.what;
    }
    LinesTeam t;
    // A path with no file behind it gives no record rather than an error.
    EXPECT_FALSE(ReadLinesFile(t.folder / "none.lns", t.Slot())) << "a missing file";
}

// The typed password is filled with blanks and cut to ten characters, and case counts. A team
// password that was never set matches nothing, not even an empty typed one, which becomes ten
// blanks.
TEST(LinesFilePassword, TenCharactersCaseCounting) {
    struct Case {
        const char* teamPassword;  // as stored; nullptr = never set (ten zero bytes)
        const char* typed;
        bool matches;
    };
    const Case cases[] = {
        {"Grizzly   ", "Grizzly", true},
        {"Grizzly   ", "grizzly", false},
        {"Grizzly   ", "Grizzly ", true},      // filled with blanks either way
        {"BigBearCub", "BigBearCubs4", true},  // cut to ten at export
        {"          ", "", true},
        {nullptr, "", false},
        {nullptr, "Grizzly", false},
    };
    for (const Case& c : cases) {
        core::TeamRec team;
        if (c.teamPassword != nullptr) team.Password = c.teamPassword;
        core::RosterSlot players{};
        LineBlock lines{};
        const core::LinesFileRec rec = MakeLinesFileRec(1, c.typed, lines, players);
        EXPECT_EQ(rec.Password.size(), 10u);
        EXPECT_TRUE(PasswordMatches(rec, team) == c.matches);  // never print a password
    }
}

// The whole file is 226 bytes: the team index at byte 0, the lines from byte 11, and each place's
// status at 76 + place.
TEST(WriteLinesFile, WritesTheRecordOrNothing) {
    LinesTeam t;
    const core::LinesFileRec rec = t.Export();
    const std::filesystem::path path = t.Write(rec, "Bears.lns");
    const std::string bytes = testing::ReadFileBytes(path);
    ASSERT_EQ(bytes.size(), 226u);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[0]), 1);                       // team index
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[11 + 0]), testing::kAl);       // unit 0 slot 0
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[11 + 0 + 13]), testing::kBo);  // unit 0 slot 1
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[76 + testing::kFi]), 103);
    // The folder "no" does not exist, so the write fails, and the result names the file it was
    // meant for.
    const core::FileResult failed = WriteLinesFile(t.folder / "no" / "such.lns", rec);
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.file, t.folder / "no" / "such.lns");
}

}  // namespace
}  // namespace tvk::team
