// The team card as logic: the figures as shown, the editors, the pending edits through a refill,
// and the save when it closes.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "RosterBuilder.h"
#include "TeamFiles.h"
#include "core/NameText.h"
#include "core/TeamTransfer.h"
#include "platform/ui/ScriptedUi.h"
#include "team/TeamCard.h"

namespace tvk::team {
namespace {

using platform::MsgResult;
using testing::Player;
using testing::ReadFileBytes;

// A centre rated 60 with the given status, salary, age, height and weight, which the card sums and
// averages.
core::PlayerRec Paid(const std::string& name, std::uint8_t status, std::int32_t salary,
                     std::uint8_t age, std::uint8_t height, std::uint8_t weight) {
    core::PlayerRec p = Player(name, core::kCentre, 60, status);
    p.Salary = salary;
    p.Age = age;
    p.Height = height;
    p.Weight = weight;
    return p;
}

// Team 2 "Wolves" of four: 82 games per team, a schedule made, 30-20-5 with 41 home games.
// Pros: a scratch (1,000,000), a dressed player (500,000) and one suspended for 3 games (300,000,
// off the pro payroll); a holdout (700,000, counted nowhere but as a holdout); a healthy farm
// player (50,000) and an injured one (status 3, 20,000: paid, counted nowhere); two prospects of
// 10. Coach salary stored as 200,000 (100,000 dollars).
struct Card {
    // Four teams, so team 2 exists.
    testing::TeamFiles files{4};
    core::LeagueState& state = files.state;
    platform::ScriptedUi ui;

    Card() {
        core::LeagueRec& league = state.League;
        // 164 in total is 82 games per team, the divisor for the expense figures below.
        league.TotalGames = 164;
        league.ScheduleMade = core::kTrue16;
        // Names are stored padded to their fields' widths; the card shows them trimmed.
        league.Conferences[1].Name = "West        ";
        league.Conferences[1].Divisions[0].Name = "Pacific   ";
        core::TeamRec& t = state.Teams[2];
        t.Name = "Wolves    ";
        t.Conference = 1;
        t.Division = 0;
        t.Owner = core::AsStored("Ann Owner", 25);
        t.Arena = core::AsStored("Den", 30);
        t.Seats = 15000;
        t.TicketPrice = 40;
        // Shown as "-$0,005".
        t.Cash = -5;
        t.Password = "Howl      ";
        t.Coach.Name = core::AsStored("Cal Coach", 22);
        t.Coach.Salary = 200000;
        t.Wins = 30;
        t.Losses = 20;
        t.Ties = 5;
        t.GoalsFor = 150;
        t.GoalsAgainst = 140;
        t.PPOpportunities = 40;
        t.PPGoals = 7;
        t.TimesShorthanded = 3;
        t.PPGoalsAgainst = 2;
        t.PIM = 550;
        t.ShotsFor = 1650;
        t.ShotsAgainst = 1100;
        // 164 / 4 = 41 home games per team, all 41 of them played.
        t.HomeGames = 41;
        // Shown as the revenue per game; the estimate multiplies it by the home games remaining.
        t.AvgGate = 100000;
        state.FarmTeams[2].Name = core::AsStored("Cubs", 15);
        testing::RosterBuilder b(state, 0);
        // Status 100 is a scratched pro, 200 a dressed pro, 0 a farm player and 3 a farm player
        // with injury class 3.
        b.Add(Paid("Scratch", 100, 1000000, 30, 72, 200));
        b.Add(Paid("Dressed", 200, 500000, 20, 70, 180));
        core::PlayerRec suspended = Paid("Suspended", 100, 300000, 25, 74, 190);
        suspended.Suspension = 3;
        b.Add(suspended);
        core::PlayerRec holdout = Paid("Holdout", 100, 700000, 40, 60, 150);
        holdout.Suspension = core::kHoldout;
        b.Add(holdout);
        b.Add(Paid("Farm", 0, 50000, 19, 70, 170));
        b.Add(Paid("Farm Hurt", 3, 20000, 19, 70, 170));
        // Prospects at indexes 0 and 5, 10 each, so 20 in prospect salaries.
        for (std::size_t k : {0, 5}) {
            state.Prospects[0].Name[k] = core::AsStored("Kid", 22);
            state.Prospects[0].Salary[k] = 10;
        }
        state.CurrentTeam = 2;
        // Saves team 2 from slot 0 to the working copies that Open reads.
        EXPECT_TRUE(core::SaveTeam(state, 2, 0));
        // Emptying the slot proves that the figures come from the team the card loads itself.
        state.RosterBuffer[0] = {};  // the card loads the team itself
    }
    TeamCard Open() {
        TeamCard card(state, ui);
        EXPECT_TRUE(card.Open());
        return card;
    }
};

// Games played are 30 + 20 + 5 = 55, so PIM 550 / 55 = 10.0, shots for 1650 / 55 = 30.0 and shots
// against 1100 / 55 = 20.0. The power play is 7 / 40 = 17.5 and the penalty kill (3 - 2) / 3 =
// 33.3. There are 82 - 55 = 27 games remaining.
TEST(TeamCard, ShowsTheSeasonAndTheProjection) {
    Card c;
    TeamCard card = c.Open();
    const CardFields& f = card.Fields();
    EXPECT_EQ(f.Name, "Wolves");
    EXPECT_EQ(f.Conf, "West");
    EXPECT_EQ(f.Div, "Pacific");
    EXPECT_EQ(f.Owner, "Ann Owner");
    EXPECT_EQ(f.Coach, "Cal Coach");
    EXPECT_EQ(f.Seats, "15000");
    EXPECT_EQ(f.Ticket, "40");
    EXPECT_EQ(f.Password, "********");
    EXPECT_EQ(f.FarmTeam, "Cubs");
    EXPECT_EQ(f.CurFin, "-$0,005");
    const CardFigures& g = card.Figures();
    EXPECT_EQ(g.GP, "55");
    EXPECT_EQ(g.PP, "17.5");
    EXPECT_EQ(g.PK, "33.3");
    EXPECT_EQ(g.PIMPerGame, "10.0");
    EXPECT_EQ(g.SFPerGame, "30.0");
    EXPECT_EQ(g.SAPerGame, "20.0");
    // The suspended player counts as a pro. The holdout counts only as a holdout, and the injured
    // farm player is not counted, which leaves one farm player.
    EXPECT_EQ(g.ProPlayers, "3");
    EXPECT_EQ(g.FarmPlayers, "1");
    EXPECT_EQ(g.Holdouts, "1");
    EXPECT_EQ(g.Prospects, "2");
    // Averages over the three pros: ages 30, 20 and 25 give 25.0, heights 72, 70 and 74 give 72.0,
    // and weights 200, 180 and 190 give 190.0.
    EXPECT_EQ(g.AvgAge, "25.0");
    EXPECT_EQ(g.AvgHeight, "72.0");
    EXPECT_EQ(g.AvgWeight, "190.0");
    EXPECT_EQ(g.HomeGamesRemaining, "0");
    EXPECT_EQ(g.RevenuePerGame, "$100,000");
    // 0 home games remaining × $100,000.
    EXPECT_EQ(g.EstimatedRevenue, "$0,000");
    EXPECT_EQ(g.GamesRemaining, "27");
    // Costs 70,000 + 1,500,000 + 20 + 100,000 = 1,670,020 over 82 games.
    EXPECT_EQ(g.ExpensesPerGame, "$20,366");
    EXPECT_EQ(g.ProjectedExpenses, "$549,884");  // 27 x 1,670,020 / 82 = 549,884.63
    // Cash -5 plus revenue 0 minus expenses 549,884.
    EXPECT_EQ(card.ProjectedBalanceText(), "-$549,889");
    EXPECT_TRUE(card.BalanceNegative());
    EXPECT_FALSE(card.Changed());
}

// Without a schedule, or in the playoffs, revenue and expenses are not projected, so the balance
// stays at the cash of -5. Home games remaining are still counted: 41 - 20 = 21. Without a
// schedule, the remaining games and PIM use no games played (82 and 550.0), although GP still
// reads 55.
TEST(TeamCard, WithoutAScheduleOrInThePlayoffsNothingIsProjected) {
    for (bool playoffs : {false, true}) {
        Card c;
        c.state.Teams[2].HomeGames = 20;
        if (playoffs)
            c.state.League.InPlayoffs = core::kTrue16;
        else
            c.state.League.ScheduleMade = core::kFalse16;
        TeamCard card = c.Open();
        const CardFigures& g = card.Figures();
        EXPECT_EQ(g.EstimatedRevenue, "$0,000") << playoffs;
        EXPECT_EQ(g.ProjectedExpenses, "$0,000") << playoffs;
        EXPECT_EQ(card.ProjectedBalanceText(), "-$0,005") << playoffs;
        EXPECT_EQ(g.HomeGamesRemaining, "21") << playoffs;
        EXPECT_EQ(g.GamesRemaining, playoffs ? "27" : "82") << playoffs;
        EXPECT_EQ(g.PIMPerGame, playoffs ? "10.0" : "550.0") << playoffs;
        EXPECT_EQ(g.GP, "55") << playoffs;
        // Only shown: the record stays.
        EXPECT_EQ(c.state.Teams[2].Wins, 30) << playoffs;
        EXPECT_EQ(c.state.Teams[2].Ties, 5) << playoffs;
    }
}

// Home games remaining are TotalGames / 4 minus the home games played: 41 - 41 = 0, 20.5 - 20 =
// 0.5, and 20.5 - 25 = -4.5.
TEST(TeamCard, HomeGamesRemainingMayEndInAHalf) {
    struct Case {
        int totalGames, homeGames;
        const char* shown;
    };
    for (const Case& k : {Case{164, 41, "0"}, Case{82, 20, "0.5"}, Case{82, 25, "-4.5"}}) {
        Card c;
        c.state.League.TotalGames = static_cast<std::int16_t>(k.totalGames);
        c.state.Teams[2].HomeGames = static_cast<std::uint8_t>(k.homeGames);
        EXPECT_EQ(c.Open().Figures().HomeGamesRemaining, k.shown) << k.totalGames;
    }
}

// 2 / 3 gives 66.6, not 66.7, and no chances gives 0.0 instead of a division by zero.
TEST(TeamCard, SpecialTeamsAreTruncatedToATenth) {
    struct Case {
        int goals, chances;
        const char* shown;
    };
    for (const Case& k :
         {Case{0, 0, "0.0"}, Case{7, 40, "17.5"}, Case{1, 3, "33.3"}, Case{2, 3, "66.6"}}) {
        Card c;
        c.state.Teams[2].PPGoals = static_cast<std::uint8_t>(k.goals);
        c.state.Teams[2].PPOpportunities = static_cast<std::int16_t>(k.chances);
        EXPECT_EQ(c.Open().Figures().PP, k.shown) << k.goals << "/" << k.chances;
    }
}

// The card is opened first, then all four pros are moved to the farm and the team saved, so that
// DisplayTeamInfo refills the card from the changed team.
TEST(TeamCard, ATeamWithoutProsKeepsTheAveragesShown) {
    Card c;
    TeamCard card = c.Open();
    c.state.League.TotalGames = 0;  // no games per team: expenses undivided
    for (std::uint8_t p = 0; p < 4; ++p) c.state.RosterBuffer[0][p].Status = core::kFarm;
    ASSERT_TRUE(core::SaveTeam(c.state, 2, 0));
    // Refills the figures from the team as saved.
    card.DisplayTeamInfo();
    const CardFigures& g = card.Figures();
    EXPECT_EQ(g.ProPlayers, "");
    EXPECT_EQ(g.Holdouts, "0");
    // The farm payroll is 1,000,000 + 500,000 + 300,000 + 700,000 + 50,000 + 20,000 = 2,570,000.
    EXPECT_EQ(g.FarmPlayers, "5");  // the holdout on the farm counts as a farm player
    EXPECT_EQ(g.AvgAge, "25.0");
    // Every salary on the farm payroll: 2,570,000, prospects 20, coach 100,000, undivided.
    EXPECT_EQ(g.ExpensesPerGame, "$2,670,020");
}

// A '$' is allowed, with the sign before or after it, along with commas and surrounding spaces.
// Fractions round half away from zero, so 250.5 gives 251 and -2.5 gives -3. Text that is not a
// number, trailing letters, exponent form and a thirteen-digit amount give nullopt.
TEST(CashAdjustment, ReadsDollarsWithTheirSign) {
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"$25", 25},
        {"-$1,500", -1500},
        {"$-100", -100},
        {"250", 250},
        {"-40", -40},
        {"250.5", 251},
        {"-2.5", -3},
        {" 1,000,000 ", 1000000},
        {"abc", std::nullopt},
        {"$", std::nullopt},
        {"12abc", std::nullopt},
        {"1e20", std::nullopt},
        {"9999999999999", std::nullopt},
    };
    for (const auto& [answer, amount] : cases) EXPECT_EQ(CashAdjustment(answer), amount) << answer;
}

// Adjusting by -100 takes the cash from -5 to -105 and the balance from -549,889 to -549,989.
TEST(TeamCard, ACashAdjustmentShowsAtOnceAndSurvivesARefill) {
    Card c;
    TeamCard card = c.Open();
    // The prompt holds the stored name with its padding to 10.
    c.ui.ExpectInput("Adjust Wolves     cash by how much?\r(prefix - for deductions)", "$-100");
    EXPECT_TRUE(card.AdjustCash());
    EXPECT_EQ(c.ui.Boxes().back().title, "Adjust Money");
    EXPECT_EQ(card.Fields().CurFin, "-$0,105");
    EXPECT_EQ(card.ProjectedBalanceText(), "-$549,989");
    card.DisplayTeamInfo();  // as after the roster window
    EXPECT_EQ(card.Fields().CurFin, "-$0,105");
    EXPECT_EQ(card.ProjectedBalanceText(), "-$549,989");
    // An answer that cannot be read shows a message and leaves the pending cash as it was.
    c.ui.ExpectInput("Adjust", "lots");
    c.ui.ExpectMessage("Type an amount of dollars");
    EXPECT_FALSE(card.AdjustCash());
    card.Close();
    // Record 3 is team 2, since the records count from 1.
    EXPECT_EQ(c.files.ReadRecord<core::TeamRec>(c.state.SwapTms, 3).Cash, -105);
    EXPECT_TRUE(c.state.LeagueChanged);
}

// Ticket prices are clamped to 0..255 and seats to at most 32767. "$12.5" is shown as 12.5 but
// stored as 12. "15,000" is shown as typed but stored as 15.
TEST(TeamCard, TicketAndCapacityAreBroughtIntoRange) {
    struct Case {
        bool (TeamCard::*editor)();
        const char* answer;
        std::string CardFields::*field;
        const char* shown;
        int stored;
        std::function<int(const core::TeamRec&)> saved;
    };
    auto seats = [](const core::TeamRec& t) { return int(t.Seats); };
    auto ticket = [](const core::TeamRec& t) { return int(t.TicketPrice); };
    const Case cases[] = {
        {&TeamCard::EditTicket, "$25", &CardFields::Ticket, "25", 25, ticket},
        {&TeamCard::EditTicket, "300", &CardFields::Ticket, "255", 255, ticket},
        {&TeamCard::EditTicket, "-4", &CardFields::Ticket, "0", 0, ticket},
        {&TeamCard::EditTicket, "$12.5", &CardFields::Ticket, "12.5", 12, ticket},
        {&TeamCard::EditSeats, "70000", &CardFields::Seats, "32767", 32767, seats},
        {&TeamCard::EditSeats, "18000", &CardFields::Seats, "18000", 18000, seats},
        {&TeamCard::EditSeats, "15,000", &CardFields::Seats, "15,000", 15, seats},
    };
    for (const Case& k : cases) {
        Card c;
        TeamCard card = c.Open();
        c.ui.ExpectInput("New", k.answer);
        // Calls the case's editor through its member pointer.
        EXPECT_TRUE((card.*k.editor)()) << k.answer;
        EXPECT_EQ(card.Fields().*k.field, k.shown) << k.answer;
        card.Close();
        EXPECT_EQ(k.saved(c.files.ReadRecord<core::TeamRec>(c.state.SwapTms, 3)), k.stored)
            << k.answer;
    }
}

// Answering No asks for no name, and a cancelled answer keeps the name. An empty name is stored as
// ten spaces, and a longer one is cut to 10 characters. Both change the team at once.
TEST(TeamCard, CancelChangesNothingAndAnEmptyAnswerBlanksTheNameOrPassword) {
    struct Case {
        MsgResult question;
        std::optional<std::string> answer;
        const char* stored;
        bool changed;
    };
    const Case names[] = {
        {MsgResult::No, std::nullopt, "Wolves    ", false},
        {MsgResult::Yes, std::nullopt, "Wolves    ", false},
        {MsgResult::Yes, "", "          ", true},
        {MsgResult::Yes, "Timberwolves", "Timberwolv", true},
    };
    for (const Case& k : names) {
        Card c;
        TeamCard card = c.Open();
        c.ui.ExpectMessage("Change team name?", k.question);
        if (k.question == MsgResult::Yes) c.ui.ExpectInput("What is the new name?", k.answer);
        EXPECT_EQ(card.EditName(), k.changed);
        EXPECT_EQ(c.state.Teams[2].Name, k.stored);
        EXPECT_EQ(card.Changed(), k.changed);
    }
    const std::pair<std::optional<std::string>, const char*> passwords[] = {
        {std::nullopt, "Howl      "}, {"", "          "}, {"Moonlight!!", "Moonlight!"}};
    for (const auto& [answer, stored] : passwords) {
        Card c;
        TeamCard card = c.Open();
        c.ui.ExpectInput("New Password", answer);
        // Only a cancelled password input returns false; the box is masked either way.
        EXPECT_EQ(card.EditPassword(), answer.has_value());
        EXPECT_TRUE(c.ui.Boxes().back().masked);
        EXPECT_EQ(card.Fields().Password, answer && answer->empty() ? "" : "********");
        card.Close();
        // Compared without printing the password.
        EXPECT_TRUE(c.files.ReadRecord<core::TeamRec>(c.state.SwapTms, 3).Password ==
                    (answer ? stored : "Howl      "));
    }
    // Unlike the name and the password, these editors treat a cancelled answer and an empty one
    // alike: each returns false and marks nothing changed.
    for (auto editor : {&TeamCard::EditOwner, &TeamCard::EditArena, &TeamCard::EditAbbrev,
                        &TeamCard::EditIMID, &TeamCard::EditFarmTeam, &TeamCard::EditEmail,
                        &TeamCard::EditSeats, &TeamCard::EditTicket, &TeamCard::AdjustCash}) {
        for (std::optional<std::string> answer :
             {std::optional<std::string>(), std::optional<std::string>("")}) {
            Card c;
            TeamCard card = c.Open();
            const CardFields before = card.Fields();
            c.ui.ExpectInput("", answer);
            EXPECT_FALSE((card.*editor)());
            EXPECT_EQ(card.Fields().Owner, before.Owner);
            EXPECT_EQ(card.Fields().FarmTeam, before.FarmTeam);
            EXPECT_FALSE(card.Changed());
        }
    }
}

// Owner and arena are saved only when the card closes, at widths 25 and 30. The farm team name is
// cut to 10 characters and stored at once, padded to 15. The abbreviation keeps 3 characters and
// the messenger ID 12.
TEST(TeamCard, TextEditsAreStoredAtTheirWidthsWhenTheCardCloses) {
    Card c;
    TeamCard card = c.Open();
    c.ui.ExpectInput("New Owner Name", "Bea Boss");
    c.ui.ExpectInput("New Arena Name", "The Den");
    c.ui.ExpectInput("New Abbreviation", "WOLF");
    c.ui.ExpectInput("New Instant Messenger ID", "wolves-gm-chat");
    c.ui.ExpectInput("New name for farm team", "Howling Pups");
    // The && chain stops at the first editor that returns false.
    EXPECT_TRUE(card.EditOwner() && card.EditArena() && card.EditAbbrev() && card.EditIMID() &&
                card.EditFarmTeam());
    EXPECT_EQ(card.Fields().Abbrev, "WOL");
    // "Howling Pu" plus five spaces.
    EXPECT_EQ(c.state.FarmTeams[2].Name, "Howling Pu     ");             // at once
    EXPECT_EQ(c.state.Teams[2].Owner, core::AsStored("Ann Owner", 25));  // not yet
    card.Close();
    const auto saved = c.files.ReadRecord<core::TeamRec>(c.state.SwapTms, 3);
    EXPECT_EQ(saved.Owner, core::AsStored("Bea Boss", 25));
    EXPECT_EQ(saved.Arena, core::AsStored("The Den", 30));
    EXPECT_EQ(saved.Abbrev, "WOL");
    EXPECT_EQ(saved.IMID, "wolves-gm-ch");
    // The fields that were not edited are saved unchanged.
    EXPECT_EQ(saved.Seats, 15000);
    EXPECT_EQ(saved.Cash, -5);
}

// Each line is " n ,address" followed by CRLF. A comma in the answer is refused with a message. On
// close, team 2's line goes before team 3's, and the line for team 9, beyond the league's four
// teams, is not written back.
TEST(TeamCard, TheEmailListIsRewrittenInTeamOrder) {
    Card c;
    testing::WriteFileBytes(c.state.SwapEml, " 3 ,gm3@example.org\r\n 9 ,gone@example.org\r\n");
    TeamCard card = c.Open();
    c.ui.ExpectInput("New Email Address", "Smith, J");
    c.ui.ExpectMessage("cannot contain a comma or a double quote");
    EXPECT_FALSE(card.EditEmail());
    c.ui.ExpectInput("New Email Address", "gm2@example.org");
    EXPECT_TRUE(card.EditEmail());
    EXPECT_EQ(card.Fields().Email, "gm2@example.org");
    card.Close();
    EXPECT_EQ(ReadFileBytes(c.state.SwapEml), " 2 ,gm2@example.org\r\n 3 ,gm3@example.org\r\n");
}

// Byte-for-byte comparisons show that no file is rewritten when nothing was edited; answering No
// to the name question is not an edit.
TEST(TeamCard, ClosingWithoutAnEditWritesNothing) {
    Card c;
    testing::WriteFileBytes(c.state.SwapEml, " 2 ,gm2@example.org\r\n");
    const std::string tms = ReadFileBytes(c.state.SwapTms);
    const std::string ros = ReadFileBytes(c.state.SwapRos);
    const std::string eml = ReadFileBytes(c.state.SwapEml);
    TeamCard card = c.Open();
    EXPECT_EQ(card.Fields().Email, "gm2@example.org");
    c.ui.ExpectMessage("Change team name?", MsgResult::No);
    card.EditName();
    card.Close();
    EXPECT_EQ(ReadFileBytes(c.state.SwapTms), tms);
    EXPECT_EQ(ReadFileBytes(c.state.SwapRos), ros);
    EXPECT_EQ(ReadFileBytes(c.state.SwapEml), eml);
    EXPECT_FALSE(c.state.LeagueChanged);
}

// With the title "Quillon" every editor returns false without showing a box. Editable is checked
// again after the title changes to "Quillon Plus", which makes the card editable.
TEST(TeamCard, TheQuillonEditionEditsNothing) {
    Card c;
    c.state.AppTitle = "Quillon";
    TeamCard card = c.Open();
    EXPECT_FALSE(card.Editable());
    EXPECT_FALSE(card.EditName() || card.EditOwner() || card.AdjustCash() || card.EditPassword());
    EXPECT_TRUE(c.ui.Boxes().empty());
    c.state.AppTitle = "Quillon Plus";
    EXPECT_TRUE(card.Editable());
}

// 200 + 50 + 10 = 260 games played, so 82 - 260 = -178 games remain. Cash of 2,000,000,000 +
// 500,000,000 is beyond a 32-bit int, yet it is shown in full.
TEST(TeamCard, GamesPlayedAndCashAreCountedWide) {
    Card c;
    c.state.Teams[2].Wins = 200;
    c.state.Teams[2].Losses = 50;
    c.state.Teams[2].Ties = 10;
    c.state.Teams[2].Cash = 2'000'000'000;
    TeamCard card = c.Open();
    EXPECT_EQ(card.Figures().GP, "260");
    EXPECT_EQ(card.Figures().GamesRemaining, "-178");
    c.ui.ExpectInput("Adjust", "500,000,000");
    EXPECT_TRUE(card.AdjustCash());
    EXPECT_EQ(card.Fields().CurFin, "$2,500,000,000");
    card.Close();  // stored within a billion either way
    EXPECT_EQ(c.files.ReadRecord<core::TeamRec>(c.state.SwapTms, 3).Cash, 1'000'000'000);
}

// A shoot-out league counts a shoot-out win in Wins and in Ties: 10 wins (2 by shoot-out) and 5
// losses are 15 games, as the standings count them; without the shoot-out, ties are games.
TEST(TeamCard, GamesPlayedCountAsTheStandingsCountThem) {
    // With a shoot-out, 10 + 5 = 15; without one, 10 + 5 + 2 = 17.
    for (const auto& [shootout, played] : {std::pair{1, "15"}, std::pair{0, "17"}}) {
        Card c;
        c.state.League.ShootoutOn = static_cast<std::uint8_t>(shootout);
        c.state.Teams[2].Wins = 10;
        c.state.Teams[2].Losses = 5;
        c.state.Teams[2].Ties = 2;
        TeamCard card = c.Open();
        EXPECT_EQ(card.Figures().GP, played) << "shoot-out " << shootout;
    }
}

// A league of no teams makes Open return false.
TEST(TeamCard, ALeagueWithoutTeamsShowsNoCard) {
    Card c;
    c.state.League.NumTeams = 0;
    TeamCard card(c.state, c.ui);
    EXPECT_FALSE(card.Open());
}

}  // namespace
}  // namespace tvk::team
