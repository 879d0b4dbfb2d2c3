// Save Lines: the password, the proposed name, the ".lns" rule and the written record.
#include <gtest/gtest.h>

#include "LinesTeam.h"
#include "team/LinesExport.h"

namespace tvk::team {
namespace {

using testing::LinesTeam;
using testing::ReadFileBytes;

// Answers the password question from the test.
struct ScriptedPassword : PasswordPrompt {
    // nullopt stands for Cancel, and asked counts how often the question came.
    std::optional<std::string> answer;
    int asked = 0;
    std::optional<std::string> AskPassword() override {
        ++asked;
        return answer;
    }
};

// The layout, traced: 226 bytes in all. Byte 0 is 1, then the password padded to 10 bytes, then 65
// line bytes at 11 + unit + 13 * slot, so unit 7 slot 4 is at 70. Next come 50 status bytes from
// 76 and 50 two-byte protection fields from 126, ending at 226.
TEST(SaveLinesFile, WritesTheBufferStatusesAndProtectionUnderTheTypedPassword) {
    LinesTeam t;
    ScriptedPassword password;
    password.answer = "Grizzly";
    t.team.LineBuffer[7][4] = 9;  // as it stands, unused slot included
    t.Slot()[testing::kCy].Protected = core::kTrue16;
    const std::filesystem::path chosen = t.folder / "Bears.lns";
    t.ui.ExpectSaveFile(chosen.string());

    EXPECT_TRUE(SaveLinesFile(t.state, t.team, t.ui, password, 0));

    ASSERT_EQ(t.ui.Boxes().size(), 1u);
    EXPECT_EQ(t.ui.Boxes()[0].title, "Save Lines here");
    // The proposed name is the team's name in the program folder, even though the user chooses
    // another folder.
    EXPECT_EQ(t.ui.Boxes()[0].proposedName, (t.state.AppDir / "Bears.lns").string());
    const std::string bytes = ReadFileBytes(chosen);
    ASSERT_EQ(bytes.size(), 226u);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_TRUE(bytes.substr(1, 10) == "Grizzly   ");  // never print a password
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[11 + 7 + 13 * 4]), 9);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[76 + testing::kFi]), 103);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[126 + 2 * testing::kCy]), 0xFF);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[127 + 2 * testing::kCy]), 0xFF);
}

TEST(SaveLinesFile, AddsTheExtensionUnlessTheNameHoldsIt) {
    // The cases show the suffix is added unless ".lns" appears anywhere in the name, in exactly
    // that case.
    const std::pair<const char*, const char*> cases[] = {
        {"Bears.lns", "Bears.lns"},
        {"Bears", "Bears.lns"},
        {"Bears.LNS", "Bears.LNS.lns"},  // the test is case-sensitive
        {"Bears.lns.bak", "Bears.lns.bak"},
    };
    for (const auto& [typed, written] : cases) {
        LinesTeam t;
        ScriptedPassword password;
        // An empty answer is a password, not a Cancel.
        password.answer = "";
        t.ui.ExpectSaveFile((t.folder / typed).string());
        EXPECT_TRUE(SaveLinesFile(t.state, t.team, t.ui, password, 0)) << typed;
        EXPECT_TRUE(std::filesystem::exists(t.folder / written)) << typed;
    }
}

TEST(SaveLinesFile, CancellingWritesNothing) {
    LinesTeam t;
    ScriptedPassword password;  // Cancel
    // A cancelled password returns false before any file dialog opens. An empty chosen name also
    // returns false and writes no file.
    EXPECT_FALSE(SaveLinesFile(t.state, t.team, t.ui, password, 0));
    EXPECT_TRUE(t.ui.Boxes().empty());  // no file dialog either
    password.answer = "Grizzly";
    t.ui.ExpectSaveFile("");
    EXPECT_FALSE(SaveLinesFile(t.state, t.team, t.ui, password, 0));
    EXPECT_TRUE(std::filesystem::is_empty(t.folder));
}

TEST(SaveLinesFile, AFailureNamesTheFile) {
    LinesTeam t;
    ScriptedPassword password;
    password.answer = "Grizzly";
    // The folder "gone" does not exist, so the write fails. The box must name the path and leave
    // the password out.
    const std::filesystem::path chosen = t.folder / "gone" / "Bears.lns";
    t.ui.ExpectSaveFile(chosen.string());
    t.ui.ExpectMessage(chosen.string());
    EXPECT_FALSE(SaveLinesFile(t.state, t.team, t.ui, password, 0));
    EXPECT_EQ(t.ui.Boxes().back().title, "Save Lines");
    EXPECT_EQ(t.ui.Boxes().back().text.find("Grizzly"), std::string::npos);
}

TEST(SaveLinesFile, ATeamNameThatMakesNoFileNameProposesNone) {
    LinesTeam t;
    // ".." trimmed makes no usable file name, so the dialog proposes an empty one.
    t.state.Teams[1].Name = "..        ";
    ScriptedPassword password;
    password.answer = "Grizzly";
    t.ui.ExpectSaveFile("");
    EXPECT_FALSE(SaveLinesFile(t.state, t.team, t.ui, password, 0));
    EXPECT_EQ(t.ui.Boxes()[0].proposedName, "");
}

}  // namespace
}  // namespace tvk::team
