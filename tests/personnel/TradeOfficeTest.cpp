// The trade office: the values of the assessment, the cash entry, the lists of a side and the
// checks that refuse a trade.
#include <gtest/gtest.h>

#include "TradeFixture.h"
#include "core/records/PickTableRec.h"
#include "personnel/TradeOffice.h"

namespace tvk::personnel {
namespace {

using testing::Desk;
using testing::Select;

// First-round picks lose 500 for each year out: 5000, 4500 and 4000 for years 0, 1 and 2. A year-0
// second-round pick rates 3332.95.
TEST(TradeValues, PicksAndPlayersAsTheFormulaRatesThem) {
    struct PickCase {
        std::uint8_t years, round;
        double value;
    };
    for (const PickCase& c : {PickCase{0, 0, 5000}, PickCase{0, 1, 3332.95}, PickCase{2, 0, 4000},
                              PickCase{1, 0, 4500}})
        EXPECT_NEAR(PickValue(core::PickRec{c.years, c.round, 0, 0, core::kTrue16}), c.value, 0.005)
            << int(c.years) << " " << int(c.round);
    // (OV/10)^4.7 + (40 - Age)^2 + 2((OV - 25)^2.72 / 100 + 280 - Salary / 1000)
    EXPECT_NEAR(PlayerValue(60, 30, 500000), 4519.5469, 0.0001);
    // Below OV 25 the (OV - 25) term counts as 0: 2^4.7 + 18^2 + 2(280 - 100).
    EXPECT_NEAR(PlayerValue(20, 22, 100000), 709.9921, 0.0001);
}

// Boston giving $20,000 with nothing else tips the assessment to Toronto, while $19,900 still
// reads as even, so the threshold lies between them. Team names appear padded to ten characters as
// stored.
TEST(TradeOffice, TheAssessmentSaysWhichSideTheTradeFavours) {
    struct Case {
        const char* cash;  // what Boston (side 0) gives
        const char* message;
    };
    for (const Case& c :
         {Case{"$20000", "Trade favours the Toronto   "}, Case{"$19900", "Trade is even"}}) {
        Desk f;
        f.Cash(0, c.cash);
        f.ui.ExpectMessage(c.message);
        f.desk.Assess();
        ASSERT_TRUE(f.ui.AllAnswered()) << c.cash;
        // The verdict is the last box raised and offers only an OK button.
        EXPECT_EQ(f.ui.Boxes().back().text, c.message);
        EXPECT_EQ(f.ui.Boxes().back().buttons, platform::MsgButtons::OK);
    }
    // Toronto's cash alone favours Boston.
    Desk f;
    // The same $20,000 from Toronto tips the assessment the other way, to Boston.
    f.Cash(1, "$20000");
    f.ui.ExpectMessage("Trade favours the Boston    ");
    f.desk.Assess();
    EXPECT_TRUE(f.ui.AllAnswered());
}

TEST(TradeOffice, CashEntry) {
    struct Case {
        const char* answer;
        std::int32_t account;
        bool moneyOn;
        const char* box;
        std::vector<std::string> messages;
    };
    // A dollar sign is optional, and 2500.6 rounds to 2,501. Negative or non-numeric input resets
    // the box to "0" with one message, and an empty answer does the same silently. An amount above
    // the account is cut to it, $1,000 here. A negative account cuts the amount to $0, and with
    // Money on the warning splits into two boxes.
    const Case cases[] = {
        {"$2500", 1000000, false, "$2,500", {}},
        {"2500.6", 1000000, false, "$2,501", {}},
        {"1500000", 2000000, false, "$1,500,000", {}},
        {"$-500", 1000000, false, "0", {"You cannot trade negative cash!"}},
        {"-500", 1000000, false, "0", {"You cannot trade negative cash!"}},
        {"$ -500", 1000000, false, "0", {"You cannot trade negative cash!"}},
        {"abc", 1000000, false, "0", {"Type the cash as a number of dollars"}},
        {"$", 1000000, false, "0", {"Type the cash as a number of dollars"}},
        {"", 1000000, false, "0", {}},
        {"5000",
         1000,
         false,
         "$1,000",
         {"Boston    \rhas only $ 1000 in its current account.\rThey can only trade that amount."}},
        {"5000",
         -10,
         false,
         "$0",
         {"Boston    \rhas only $-10 in its current account.\rThey can't trade cash they don't "
          "have!"}},
        {"5000",
         -10,
         true,
         "$0",
         {"They can't trade cash they don't have!",
          "Tell the Boston    GM to clean up his finances!"}},
    };
    // Each case gets a fresh Desk, so an answer or box left over from one case cannot carry into
    // the next.
    for (const Case& c : cases) {
        Desk f;
        f.state.Teams[0].Cash = c.account;
        f.state.League.MoneyOn = c.moneyOn ? core::kTrue16 : core::kFalse16;
        // Boston's padded name ends the prompt, so the whole prompt text is matched.
        f.ui.ExpectInput("How much cash from Boston    ", c.answer);
        for (const std::string& m : c.messages) f.ui.ExpectMessage(m);
        f.desk.EnterCash(0);
        EXPECT_TRUE(f.ui.AllAnswered()) << c.answer;
        EXPECT_EQ(CashBoxText(f.desk.Side(0)), c.box) << c.answer;
        EXPECT_EQ(f.ui.MessageTexts().size(), c.messages.size()) << c.answer;
        // Only the first message is matched, by substring; the count check above covers the rest.
        if (!c.messages.empty()) {
            EXPECT_NE(f.ui.MessageTexts().front().find(c.messages.front()), std::string::npos)
                << c.answer;
        }
    }
}

// With Money on and a negative account, any amount raises two warnings after the input box.
TEST(TradeOffice, TheBankruptWarningIsTitledByTheTeam) {
    Desk f;
    f.state.Teams[0].Cash = -1;
    f.state.League.MoneyOn = core::kTrue16;
    f.ui.ExpectInput("How much cash", "10");
    f.ui.ExpectMessage("They can't trade");
    f.ui.ExpectMessage("Tell the");
    f.desk.EnterCash(0);
    // The second warning is titled with the padded team name followed by " are bankrupt".
    ASSERT_EQ(f.ui.Boxes().size(), 3u);  // the input box and two warnings
    EXPECT_EQ(f.ui.Boxes()[1].title, "Not Enough Cash");
    EXPECT_EQ(f.ui.Boxes()[2].title, "Boston     are bankrupt");
    EXPECT_EQ(f.ui.Boxes()[2].icon, platform::MsgIcon::Exclamation);
}

TEST(TradeOffice, ASideListsItsPlayersProspectsAndDraftablePicks) {
    Desk f;
    // With DraftRounds 2, only round indexes 0 and 1 of each year are listed.
    f.state.League.DraftRounds = 2;
    core::PickTableRec table = core::OwnFullTable(1);
    table.Picks[2].OriginalTeam = 3;   // a pick of Denver's
    table.Picks[3].OriginalTeam = 40;  // a team the league does not have
    table.Picks[3].Round = 0;
    ASSERT_TRUE(core::WritePickTable(f.state, 1, table));
    f.desk.SelectTeam(1, 1);
    const TradeSide& side = f.desk.Side(1);
    // Players are listed sorted by text, and each item's data is the player's place.
    ASSERT_EQ(side.players.size(), 20u);
    // Alphabetical: 0, 1, 10, 11, ...
    EXPECT_EQ(core::Condense(side.players[2].text), "TOR Player 10");
    // Sorted as text, "10" follows "1" and comes third, carrying place 10.
    EXPECT_EQ(side.players[2].data, 10u);
    // Rounds 1 and 2 of six drafts, with the entry each stands in; later rounds stay unlisted.
    std::vector<std::string> picks;
    std::vector<std::size_t> entries;
    for (const TradeItem& item : side.picks) {
        picks.push_back(item.text);
        entries.push_back(item.data);
    }
    // 13 is six drafts times two rounds, plus entry 3, brought into range by its round 0. Entries
    // 4 to 9 hold later rounds of the first draft, so the second draft starts at entry 10.
    EXPECT_EQ(picks.size(), 13u);
    EXPECT_EQ(
        std::vector<std::string>(picks.begin(), picks.begin() + 4),
        (std::vector<std::string>{"TOR 6 Rnd 1", "DEN 6 Rnd 2", "??? 6 Rnd 1", "TOR 7 Rnd 1"}));
    EXPECT_EQ(std::vector<std::size_t>(entries.begin(), entries.begin() + 4),
              (std::vector<std::size_t>{1, 2, 3, 10}));
    // The value is the carried entry's: year 1, round 0.
    TradeSide priced = side;
    priced.picks[3].selected = true;
    // Entry 10 is year 1, round 0, which PickValue rates 4500.
    EXPECT_NEAR(SideValue(f.state, priced, 1), 4500, 1e-9);

    // A table whose entry 1 is free lists no pick.
    table.Picks[1] = core::PickRec{};
    // With entry 1 free the list comes out empty even though later entries remain, so listing ends
    // at the first free entry.
    ASSERT_TRUE(core::WritePickTable(f.state, 1, table));
    // LoadTradeSide rereads only side 1 from the rewritten table.
    f.desk.LoadTradeSide(1);
    EXPECT_TRUE(f.desk.Side(1).picks.empty());
}

TEST(TradeOffice, MoreThanFiftyPlayersIsRefusedNamingTheTeam) {
    struct Case {
        int bostonGives, torontoGives;
        const char* message;
    };
    for (const Case& c : {Case{1, 2, "Boston will end up with too many players"},
                          Case{2, 1, "Toronto will end up with too many players"}}) {
        // Every team has 50 players, so a side that takes more than it gives goes over: Boston
        // giving 1 and taking 2 ends with 51.
        Desk f(50);
        const auto before = f.WorkingCopies();
        for (int i = 0; i < c.bostonGives; ++i)
            f.desk.Side(0).players[std::size_t(i)].selected = true;
        for (int i = 0; i < c.torontoGives; ++i)
            f.desk.Side(1).players[std::size_t(i)].selected = true;
        f.ui.ExpectMessage(c.message);
        EXPECT_FALSE(f.desk.Execute());
        EXPECT_TRUE(f.ui.AllAnswered()) << c.message;
        EXPECT_EQ(f.ui.Boxes().back().title, "Too many players");
        // The refusal leaves every working file as it was.
        EXPECT_EQ(f.WorkingCopies(), before);
    }
}

TEST(TradeOffice, OneTeamOnBothSidesDoesNothing) {
    Desk f;
    // SelectTeam(1, 0) puts Boston on side 1 as well; Execute then refuses without a box and
    // writes nothing.
    f.desk.SelectTeam(1, 0);
    Select(f.desk.Side(0).players, "BOS Player 3");
    const auto before = f.WorkingCopies();
    EXPECT_FALSE(f.desk.Execute());
    EXPECT_TRUE(f.ui.Boxes().empty());
    EXPECT_EQ(f.WorkingCopies(), before);
    // Assess still answers.
    f.ui.ExpectMessage("Trade favours the Boston    ");
    f.desk.Assess();
}

TEST(TradeOffice, AReceivingListOrTableWithoutRoomRefusesTheTrade) {
    // Toronto's prospect list is full; or Toronto's pick table holds 120 picks.
    for (const char* refused : {"prospects", "draft picks"}) {
        Desk f;
        const std::string what = refused;
        if (what == "prospects") {
            // Naming all 100 of Toronto's prospect entries leaves none free, and Boston gets one
            // named prospect to give.
            core::loadteam(f.state, 1, 0);
            for (std::size_t i = 0; i < 100; ++i)
                f.state.Prospects[0].Name[i] = core::AsStored("Kid " + std::to_string(i), 22);
            ASSERT_TRUE(core::SaveTeam(f.state, 1, 0));
            core::loadteam(f.state, 0, 0);
            f.state.Prospects[0].Name[0] = core::AsStored("Boston Kid", 22);
            ASSERT_TRUE(core::SaveTeam(f.state, 0, 0));
        } else {
            // Entries 1 to 54 are Toronto's own; entries 55 to 108 take team 2's 54 picks, and
            // entries 109 to 120 take the first 12 of team 3's.
            core::PickTableRec full = core::OwnFullTable(1);
            // Denver's own 54 picks and the first 12 of Erie's make 120.
            for (std::size_t i = 0; i < 66; ++i)
                full.Picks[55 + i] = i < 54 ? core::OwnFullTable(2).Picks[i + 1]
                                            : core::OwnFullTable(3).Picks[i - 53];
            ASSERT_EQ(core::PicksHeld(full), 120u);
            // The table is written in canonical form, the same form a trade leaves tables in.
            ASSERT_TRUE(core::WritePickTable(f.state, 1, core::CanonicalPickTable(full)));
        }
        f.desk.Load();
        if (what == "prospects") {
            f.desk.Side(0).prospects[0].selected = true;
        } else {
            f.desk.Side(0).picks[0].selected = true;
        }
        const auto before = f.WorkingCopies();
        // The message names the receiving team and the kind of list, which the substring check
        // below confirms.
        f.ui.ExpectMessage("Toronto will end up with");
        EXPECT_FALSE(f.desk.Execute());
        EXPECT_TRUE(f.ui.AllAnswered()) << refused;
        EXPECT_NE(f.ui.MessageTexts().back().find(refused), std::string::npos);
        EXPECT_EQ(f.WorkingCopies(), before) << refused;

        // Giving one back in the same trade leaves room.
        if (what == "prospects") continue;
        // Toronto also gives its first listed pick, so it takes one and gives one, stays at 120,
        // and the trade goes through.
        f.desk.Side(1).picks[0].selected = true;
        EXPECT_TRUE(f.desk.Execute());
        EXPECT_EQ(core::PicksHeld(core::ReadPickTable(f.state, 1)), 120u);
    }
}

}  // namespace
}  // namespace tvk::personnel
