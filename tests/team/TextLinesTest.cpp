// The text lines file: a complete file, each fault's message with nothing changed, and the
// import through the Text Lines button.
#include <gtest/gtest.h>

#include <numeric>

#include "RosterBuilder.h"
#include "TeamFiles.h"
#include "platform/ui/ScriptedUi.h"
#include "team/TextLines.h"

namespace tvk::team {
namespace {

using enum core::PositionCode;
using core::kDressed, core::kFarm, core::kScratched, core::kTeamPlaces;

using testing::Player;

// Slot 0: centres #1-#4 (places 0-3), left wings #5-#8 (4-7), right wings #9-#12 (8-11),
// defencemen #13-#18 (12-17), goalies #30 and #31 (18-19), all on the pro roster; #18 is dressed
// and will not be listed. Then #40, a healthy farm defenceman (20); #41, a dressed defenceman
// injured (203, 21); #42, a dressed left wing who will not be listed (22); #43, an injured right
// wing (101, 23); #44, a suspended centre (24). Every other place is empty, with number 0.
struct TextTeam {
    core::LeagueState state;
    TextTeam() {
        testing::RosterBuilder b(state, 0);
        const std::uint8_t positions[] = {
            kCentre,     kCentre,     kCentre,     kCentre,     kLeftWing,   kLeftWing,
            kLeftWing,   kLeftWing,   kRightWing,  kRightWing,  kRightWing,  kRightWing,
            kDefenceman, kDefenceman, kDefenceman, kDefenceman, kDefenceman, kDefenceman};
        for (int n = 1; n <= 18; ++n) Add(b, positions[n - 1], n, n == 18 ? kDressed : kScratched);
        Add(b, core::kGoalie, 30, kScratched);
        Add(b, core::kGoalie, 31, kScratched);
        Add(b, core::kDefenceman, 40, kFarm);
        Add(b, core::kDefenceman, 41, core::MakeStatus(kDressed, 3));
        Add(b, core::kLeftWing, 42, kDressed);
        Add(b, core::kRightWing, 43, core::MakeStatus(kScratched, 1));
        Add(b, core::kCentre, 44, kScratched).Suspension = 1;
    }
    static core::PlayerRec& Add(testing::RosterBuilder& b, std::uint8_t position, int number,
                                std::uint8_t status) {
        core::PlayerRec p = Player("No " + std::to_string(number), position, 60, status);
        p.Number = static_cast<std::uint8_t>(number);
        return b.At(b.Add(p));
    }
    const core::RosterSlot& Slot() const { return state.RosterBuffer[0]; }
};

// The 76 items of a complete file, item k at index k - 1.
std::vector<std::string> CompleteItems() {
    std::vector<std::string> items;
    for (int n = 1; n <= 17; ++n) items.push_back(std::to_string(n));
    for (const char* n : {"40", "30", "31"}) items.push_back(n);
    items.push_back("any text");  // item 21
    const std::vector<std::vector<int>> units = {
        {1, 5, 9, 13, 14}, {2, 6, 10, 13, 14}, {3, 7, 11, 15, 16}, {4, 8, 12, 15, 17},
        {1, 5, 9, 15, 16}, {2, 6, 10, 16, 17}, {3, 7, 13, 14},     {4, 8, 15, 16},
        {1, 11, 13, 17},   {40, 12, 14, 15},   {1, 13, 14},        {2, 15, 16}};
    for (const auto& unit : units)
        for (int n : unit) items.push_back(std::to_string(n));
    for (const char* n : {"9", "9", "30"}) items.push_back(n);  // extra skater, shooter, goalie
    return items;
}

// Ten items a line, commas between them.
std::string FileText(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t k = 0; k < items.size(); ++k)
        text += items[k] + (k + 1 == items.size() ? "\r\n" : k % 10 == 9 ? "\r\n" : ", ");
    return text;
}

// The place that jersey `number` has in TextTeam.
std::uint8_t PlaceOf(int number) {
    if (number <= 18) return static_cast<std::uint8_t>(number - 1);
    if (number == 30 || number == 31) return static_cast<std::uint8_t>(number - 12);
    return static_cast<std::uint8_t>(number - 20);  // 40-44
}

TEST(ParseTextLines, ACompleteFileDressesTheTwentyAndFillsTheLines) {
    TextTeam t;
    const TextLines read = ParseTextLines(FileText(CompleteItems()), t.Slot());
    ASSERT_EQ(read.error, "");
    for (int n = 1; n <= 17; ++n) EXPECT_EQ(read.statuses[PlaceOf(n)], kDressed) << n;
    EXPECT_EQ(read.statuses[PlaceOf(30)], kDressed);
    EXPECT_EQ(read.statuses[PlaceOf(31)], kDressed);
    EXPECT_EQ(read.statuses[PlaceOf(40)], kDressed);    // a healthy farm player listed is dressed
    EXPECT_EQ(read.statuses[PlaceOf(18)], kScratched);  // dressed, not listed: undressed
    EXPECT_EQ(read.statuses[PlaceOf(42)], kScratched);
    EXPECT_EQ(read.statuses[PlaceOf(41)],
              core::MakeStatus(kDressed, 3));  // dressed and injured: stays
    EXPECT_EQ(read.statuses[PlaceOf(43)], core::MakeStatus(kScratched, 1));
    EXPECT_EQ(read.statuses[PlaceOf(44)], kScratched);
    EXPECT_EQ(read.statuses[30], kFarm);

    const std::vector<std::string> items = CompleteItems();
    std::size_t k = 21;
    const std::size_t slots[] = {5, 5, 5, 5, 5, 5, 4, 4, 4, 4, 3, 3};
    for (std::size_t u = 0; u < 12; ++u)
        for (std::size_t s = 0; s < 5; ++s) {
            const std::uint8_t expected = s < slots[u] ? PlaceOf(std::stoi(items[k++])) : kNoPlace;
            EXPECT_EQ(read.lines[u][s], expected) << "unit " << u << " slot " << s;
        }
    EXPECT_EQ(read.lines[12][0], PlaceOf(30));
    EXPECT_EQ(read.lines[12][1], PlaceOf(9));
    EXPECT_EQ(read.lines[12][2], PlaceOf(9));
    // Nothing for shooters 2 and 3: the lines stay incomplete until they are set by hand.
    EXPECT_EQ(read.lines[12][3], kNoPlace);
    EXPECT_EQ(read.lines[12][4], kNoPlace);
}

TEST(ParseTextLines, ItemsAreReadAsNumbersWhateverTheirForm) {
    TextTeam t;
    std::vector<std::string> items = CompleteItems();
    items[0] = "\" 1 \"";
    items[1] = "2.0";
    items[20] = "***";  // item 21 takes anything
    items[40] = "\" 7 \"";
    std::string text = FileText(items) + "99, 98\r\n";  // items after the 76th are not read
    EXPECT_EQ(ParseTextLines(text, t.Slot()).error, "");
}

constexpr const char* kNotComplete =
    "Errors in File\rThe file does not dress a complete game roster: ";
constexpr const char* kRule =
    "; a game roster is 20 players: at least 3 C, 3 LW, 3 RW and 6 D, and 2 G.";

TEST(ParseTextLines, EachFaultStopsWithItsMessage) {
    struct Case {
        std::size_t item;  // 1-based; 0 = the file ends after item `value`
        std::string value;
        std::string message;
    };
    const Case cases[] = {
        {5, "***", "Not Enough Players in Roster"},
        {5, "\" *** \"", "Not Enough Players in Roster"},
        {3, "99", "Wrong Player Number Used"},
        {3, "0", "Wrong Player Number Used"},                 // empty places wear 0: never matched
        {3, "43", "Player with no. 43 can't be in Roster"},   // injured
        {3, "44", "Player with no. 44 can't be in Roster"},   // suspended
        {22, "42", "Player with no. 42 can't be in Roster"},  // on the roster, not dressed
        {22, "18", "Player with no. 18 can't be in Roster"},
        {25, "***", "Not Enough Players"},  // fourth slot of an even-strength unit
        {55, "***", "Errors in File"},      // fourth slot of a 4-on-3 unit
        {68, "***", "Not Enough Players"},  // a 3-on-5 unit
        {22, "30", "Playing Goalie as Forward"},
        {75, "31", "Playing Goalie as Forward"},
        {74, "***", "Errors in File"},
        {76, "1", "Playing Forward as Goalie"},
        {76, "99", "Errors in File"},
        {30, "88", "Errors in File"},  // nobody wears it
        {30, "abc", "Errors in File"},
        {30, "7x", "Errors in File"},
        {4, "", "Errors in File"},
        {0, "60", "Errors in File"},  // the file ends after item 60
        {0, "20", "Errors in File"},
        // The twenty listed must make a complete game roster (#31 is the one player listed
        // whom no line names).
        {20, "30",
         kNotComplete + std::string("19 players dressed (4 C, 4 LW, 4 RW, 6 D, 1 G)") +
             kRule},  // a number listed twice
        {20, "42",
         kNotComplete + std::string("20 players dressed (4 C, 5 LW, 4 RW, 6 D, 1 G)") +
             kRule},  // one goalie
    };
    for (const Case& c : cases) {
        TextTeam t;
        std::vector<std::string> items = CompleteItems();
        if (c.item == 0)
            items.resize(std::stoul(c.value));
        else
            items[c.item - 1] = c.value;
        const TextLines read = ParseTextLines(FileText(items), t.Slot());
        EXPECT_EQ(read.error, c.message) << "item " << c.item << " = " << c.value;
    }
}

struct Import {
    TextTeam t;
    testing::TeamFiles files{1};
    platform::ScriptedUi ui;
    TeamState team;

    Import() {
        t.state.AppDir = files.dir.Path();
        for (auto& unit : team.LineBuffer) unit.fill(3);
    }
    std::optional<StatusBlock> Run(const std::string& content) {
        const std::filesystem::path path = files.dir / "lines.txt";
        testing::WriteFileBytes(path, content);
        ui.ExpectOpenFile(path.string());
        return ImportTextLines(t.state, team, ui, 0);
    }
    StatusBlock Statuses() const {
        StatusBlock s{};
        for (std::size_t p = 0; p < kTeamPlaces; ++p) s[p] = t.Slot()[p].Status;
        return s;
    }
};

TEST(ImportTextLines, SuccessReplacesStatusesAndLinesAndGivesTheOldStatusesBack) {
    Import i;
    const StatusBlock before = i.Statuses();
    const std::optional<StatusBlock> old = i.Run(FileText(CompleteItems()));
    ASSERT_TRUE(old);
    EXPECT_EQ(*old, before);
    EXPECT_EQ(i.ui.Boxes().size(), 1u);
    EXPECT_EQ(i.ui.Boxes()[0].title, "Import Text Lines");
    EXPECT_EQ(i.t.Slot()[PlaceOf(40)].Status, kDressed);
    EXPECT_EQ(i.team.LineBuffer[12][0], PlaceOf(30));
    // Declining the changes puts the statuses back.
    RestoreStatuses(i.t.state, 0, *old);
    EXPECT_EQ(i.Statuses(), before);
}

TEST(ImportTextLines, AFaultOrCancelChangesNothing) {
    for (bool cancel : {false, true}) {
        Import i;
        const StatusBlock before = i.Statuses();
        const LineBlock lines = i.team.LineBuffer;
        std::vector<std::string> items = CompleteItems();
        items.resize(60);
        if (cancel) {
            i.ui.ExpectOpenFile("");
            EXPECT_FALSE(ImportTextLines(i.t.state, i.team, i.ui, 0));
        } else {
            i.ui.SetAcceptUnexpectedOkBoxes(true);
            EXPECT_FALSE(i.Run(FileText(items)));
            EXPECT_EQ(i.ui.Boxes().back().text, "Errors in File");
            EXPECT_EQ(i.ui.Boxes().back().title, "Invalid File");
        }
        EXPECT_EQ(i.Statuses(), before);
        EXPECT_EQ(i.team.LineBuffer, lines);
    }
}

}  // namespace
}  // namespace tvk::team
