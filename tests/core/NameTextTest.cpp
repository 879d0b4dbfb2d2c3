// Condensing field texts, last names, and the existence tests for files and folders.
#include <gtest/gtest.h>

#include <string>

#include "core/FileHelpers.h"
#include "core/NameText.h"
#include "support/TempDir.h"

namespace tvk::core {
namespace {

using namespace std::string_literals;

TEST(Condense, Cases) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"          ", ""},
        {std::string(10, '\0'), ""},
        {"Abcde     ", "Abcde"},
        {"Ab\0cd  "s, "Ab"},
        {"Bob\0Smithson"s, "Bob"},  // cut at the first zero, whatever the text ends in
        {"\0Bob"s, ""},
        {" Ab ", " Ab"},
        {"", ""},
        {"Ab \0 \0"s, "Ab"},  // blanks and zeros in any mix
        {"Ab\0\0cd\0"s, "Ab"},
    };
    for (const auto& c : cases) EXPECT_EQ(Condense(c.in), c.out) << '"' << c.in << '"';
}

TEST(ExtractLast, Cases) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"Mark Dalton          ", "DALTON"}, {"J. R. Osterby", "OSTERBY"},
        {"Pelletier             ", ""},      {"Tom Gray Jr.", ""},
        {"Ann Ste.Marie", "MARIE"},          {"", ""},
        {"Leo \xE9tienne", "\xC9TIENNE"},  // upper case in the files' code page
    };
    for (const auto& c : cases) EXPECT_EQ(ExtractLast(c.in), c.out) << '"' << c.in << '"';
}

TEST(FileHelpers, FilesAndFolders) {
    testing::TempDir dir;
    testing::WriteFileBytes(dir / "league.lge", "x");
    EXPECT_TRUE(FileExists(dir / "league.lge"));
    EXPECT_FALSE(FileExists(dir.Path()));
    EXPECT_FALSE(FileExists(dir / "missing.lge"));
    EXPECT_FALSE(FileExists(""));
    EXPECT_TRUE(DirExists(dir.Path()));
    EXPECT_TRUE(DirExists(dir / "league.lge"));  // a file of that path counts too
    EXPECT_FALSE(DirExists(dir / "missing"));
    EXPECT_FALSE(DirExists(dir / "league.lge" / "below"));
}

}  // namespace
}  // namespace tvk::core
