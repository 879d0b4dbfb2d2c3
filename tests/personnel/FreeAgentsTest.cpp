// Free agents: the salary and contract answers, a signing by his own team or another, the refusals,
// the lines of the team he leaves, and the page.
#include <gtest/gtest.h>

#include "DraftLeague.h"
#include "personnel/FreeAgents.h"

namespace tvk::personnel {
namespace {

using testing::Player;

// A contract of 0 is what the list test below shows as a free agent: the contract-3 and contract-1
// players never appear there. The 400000 salary is replaced by every successful signing.
core::PlayerRec Agent(const std::string& name, std::uint8_t position, std::uint8_t status) {
    core::PlayerRec p = Player(name, position, 60, status);
    p.Contract = 0;
    p.Salary = 400000;
    return p;
}

// Ants hold a signed centre at place 0, a dressed free agent at 1 and a farm free agent at 2; Cats
// (team 2) hold one goalie under contract, so any player they sign lands at place 1.
struct AgentTest : testing::DraftLeague {
    AgentTest() {
        core::PlayerRec signed_ = Player("Sy Ned", core::kCentre, 60);
        signed_.Contract = 3;
        SetRoster(
            0, {signed_, Agent("Al Cee", core::kCentre, 200), Agent("Bo Ell", core::kLeftWing, 0)});
        core::PlayerRec goalie = Player("Cy Fox", core::kGoalie, 60);
        goalie.Contract = 1;
        SetRoster(2, {goalie});
    }
    // Builds the PlayerAt the signing functions take from the stored name, the team and the place.
    PlayerAt At(std::uint8_t team, std::uint8_t place) {
        return {Stored(team)[place].Name, team, place};
    }
    // Queues the two prompts in the order SignFreeAgent asks them; passing no contract means the
    // contract question is expected never to come.
    void Answers(const std::string& salary, const std::optional<std::string>& contract) {
        ui.ExpectInput("New salary for Al Cee", salary);
        if (contract) ui.ExpectInput("New contract length for Al Cee", *contract);
    }
};

// Both parsers read the same text: the leading number is taken after any spaces and the rest
// ignored, as " 42 thousand" gives 42, and text with no leading number gives no value for either.
// The salary is clamped to 0 to 100000000 and the contract to 1 to 10, so "-5" gives salary 0 and
// one year, and "0.5" rounds to 0 and then rises to one year.
TEST(FreeAgents, TheAnswersAreReadAndKeptWithinTheLimits) {
    struct Case {
        const char* answer;
        std::optional<std::int32_t> salary;
        std::optional<int> contract;
    };
    const Case cases[] = {
        {"-5", 0, 1},
        {"100000001", 100000000, 10},
        {"750", 750, 10},
        {"0", 0, 1},
        {"15", 15, 10},
        {"3", 3, 3},
        {"2.5", 2, 2},  // halves go to the even number
        {"0.5", 0, 1},
        {" 42 thousand", 42, 10},
        {"abc", std::nullopt, std::nullopt},
        {"$5", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SalaryFromAnswer(c.answer), c.salary) << c.answer;
        const std::optional<std::uint8_t> years = ContractFromAnswer(c.answer);
        EXPECT_EQ(years ? std::optional<int>(*years) : std::nullopt, c.contract) << c.answer;
    }
}

// Re-signed by Ants, Al Cee stays at place 1 and keeps his dressed status, and Ants' lines stay
// valid since nobody left. A salary of 750 appears as $0,750 in both logs.
TEST(FreeAgents, ReSignedByHisOwnTeamHeKeepsHisPlace) {
    AgentTest f;
    f.Answers("750", "2");

    EXPECT_TRUE(SignFreeAgent(f.state, f.ui, f.At(0, 1), 0));

    EXPECT_TRUE(f.ui.AllAnswered());
    EXPECT_EQ(f.ui.Boxes()[0].title, "Sign Free Agent");
    const core::PlayerRec& p = f.Stored(0)[1];
    EXPECT_EQ(core::Condense(p.Name), "Al Cee");
    EXPECT_EQ(p.Salary, 750);
    EXPECT_EQ(p.Contract, 2);
    EXPECT_EQ(p.Status, core::kDressed);
    EXPECT_EQ(f.StoredTeam(0).LinesValid, core::kTrue16);
    const std::vector<std::string> line = {"Ants sign Al Cee to a 2 year, $0,750 contract<BR><BR>"};
    EXPECT_EQ(f.Log(f.state.SwapTra), line);
    EXPECT_EQ(f.Log(f.state.SwapHtr), line);
    EXPECT_TRUE(f.state.LeagueChanged);
}

// A player signed by Cats leaves his Ants place empty and lands behind Cy Fox at place 1. Ants'
// lines turn invalid only when the dressed agent leaves; the farm player's departure keeps them
// valid.
TEST(FreeAgents, SignedByAnotherTeamHeMovesToItsFirstEmptyPlace) {
    struct Case {
        std::uint8_t place;
        const char* name;
        bool linesValid;  // of Ants afterwards
    };
    const Case cases[] = {{1, "Al Cee", false}, {2, "Bo Ell", true}};  // dressed, farm
    for (const Case& c : cases) {
        AgentTest f;
        f.ui.ExpectInput(std::string("New salary for ") + c.name, "1250000");
        f.ui.ExpectInput(std::string("New contract length for ") + c.name, "4");

        EXPECT_TRUE(SignFreeAgent(f.state, f.ui, f.At(0, c.place), 2)) << c.name;

        EXPECT_FALSE(core::HoldsPlayer(f.Stored(0)[c.place])) << c.name;
        const core::PlayerRec& p = f.Stored(2)[1];
        EXPECT_EQ(core::Condense(p.Name), c.name);
        EXPECT_EQ(p.Salary, 1250000);
        EXPECT_EQ(p.Contract, 4);
        EXPECT_EQ(f.StoredTeam(0).LinesValid, c.linesValid ? core::kTrue16 : core::kFalse16);
        EXPECT_EQ(f.StoredTeam(2).LinesValid, core::kTrue16);
        EXPECT_EQ(f.Log(f.state.SwapHtr),
                  (std::vector<std::string>{"Cats sign " + std::string(c.name) +
                                            " to a 4 year, $1,250,000 contract<BR><BR>"}));
    }
}

// Bees are full at 50 with their free agent at place 49; a full losing team does not block the
// move, which leaves Bees at 49 and puts Al Cee after Cy Fox.
TEST(FreeAgents, AFullTeamsFreeAgentCanSignWhereThereIsRoom) {
    AgentTest f;
    std::vector<core::PlayerRec> fifty;
    for (int i = 0; i < 49; ++i)
        fifty.push_back(Player("P" + std::to_string(i), core::kCentre, 60));
    fifty.push_back(Agent("Al Cee", core::kCentre, 100));
    f.SetRoster(1, fifty);
    f.Answers("1000", "1");
    EXPECT_TRUE(SignFreeAgent(f.state, f.ui, f.At(1, 49), 2));
    EXPECT_EQ(f.Names(2), (std::vector<std::string>{"Cy Fox", "Al Cee"}));
    EXPECT_EQ(f.Names(1).size(), 49u);
}

// Every refusal leaves the roster and team files byte for byte, writes no log and leaves
// LeagueChanged false. An empty salary or an empty or cancelled contract stops silently, a
// non-numeric answer is reported, the contract is asked only after a usable salary, and the room
// check comes only after both answers.
TEST(FreeAgents, NothingChangesWithoutRoomOrAnswers) {
    struct Case {
        const char* name;
        std::string salary;
        std::optional<std::string> contract;  // nullopt: not asked
        std::optional<std::string> contractAnswer;
        const char* message;
        bool fullTeam;
    };
    const Case cases[] = {
        {"an empty salary", "", std::nullopt, std::nullopt, nullptr, false},
        {"a salary that is not a number", "lots", std::nullopt, std::nullopt,
         "The salary must be a number", false},
        {"an empty contract", "500", "", "", nullptr, false},
        {"a cancelled contract", "500", "", std::nullopt, nullptr, false},
        {"a contract that is not a number", "500", "", "long",
         "The contract length must be a number", false},
        {"a full signing team", "500", "", "2", "No room on roster", true},
    };
    for (const Case& c : cases) {
        AgentTest f;
        if (c.fullTeam) {
            std::vector<core::PlayerRec> fifty;
            for (int i = 0; i < 50; ++i)
                fifty.push_back(Player("P" + std::to_string(i), core::kCentre, 60));
            f.SetRoster(2, fifty);
        }
        const std::string ros = testing::ReadFileBytes(f.state.SwapRos);
        const std::string tms = testing::ReadFileBytes(f.state.SwapTms);
        f.ui.ExpectInput("New salary for Al Cee", c.salary);
        // A nullopt answer plays a cancelled prompt, unlike the empty string in the row before it.
        if (c.contract) f.ui.ExpectInput("New contract length for Al Cee", c.contractAnswer);
        if (c.message) f.ui.ExpectMessage(c.message);

        EXPECT_FALSE(SignFreeAgent(f.state, f.ui, f.At(0, 1), 2)) << c.name;

        EXPECT_TRUE(f.ui.AllAnswered()) << c.name;
        EXPECT_EQ(testing::ReadFileBytes(f.state.SwapRos), ros) << c.name;
        EXPECT_EQ(testing::ReadFileBytes(f.state.SwapTms), tms) << c.name;
        EXPECT_TRUE(f.Log(f.state.SwapTra).empty()) << c.name;
        EXPECT_FALSE(f.state.LeagueChanged) << c.name;
        if (c.fullTeam) {
            EXPECT_EQ(f.ui.Boxes().back().title, "Add Free Agent");
            EXPECT_EQ(f.ui.Boxes().back().icon, platform::MsgIcon::Critical);
        }
    }
}

// The list runs by team and then place, taking Ants' two agents and Dogs' one and skipping Cats,
// whose only player is under contract. On the page age 30 reads UFA while 29 and the default 28
// read RFA, a zero Scoring prints NA and drops OV to 53, and teams without free agents get no
// section.
TEST(FreeAgents, TheListAndThePage) {
    AgentTest f;
    core::loadteam(f.state, 0, 0);
    f.state.RosterBuffer[0][1].Age = 30;  // exactly the unrestricted age
    f.state.RosterBuffer[0][1].Salary = 750;
    f.state.RosterBuffer[0][2].Age = 29;
    f.state.RosterBuffer[0][2].Salary = 50;
    f.state.RosterBuffer[0][2].Scoring = 0;
    ASSERT_TRUE(core::SaveTeam(f.state, 0, 0));
    // Di Dee's 13-character salary is printed whole, so the rest of his row sits three places
    // further right than the other rows.
    core::PlayerRec big = Agent("Di Dee", core::kDefenceman, 0);
    big.Salary = 2147483647;  // too long to end in column 42
    f.SetRoster(3, {big});

    // Each entry becomes name@team/place so one comparison checks both the order and where each
    // agent stands.
    std::vector<std::string> listed;
    for (const PlayerAt& a : FreeAgentList(f.state))
        listed.push_back(core::Condense(a.text) + "@" + std::to_string(a.team) + "/" +
                         std::to_string(a.place));
    EXPECT_EQ(listed, (std::vector<std::string>{"Al Cee@0/1", "Bo Ell@0/2", "Di Dee@3/0"}));

    f.ui.ExpectMessage("Free Agents Outputted");
    OutputFreeAgents(f.state, f.ui);
    EXPECT_TRUE(f.ui.AllAnswered());
    const std::string header =
        "<PRE>Player                 AG   ST      SALARY  PO IT SP ST EN DU DI SK PA PC DF SC EX "
        "LD OV";
    const std::string sixties = " 60 60 60 60 60 60 60 60 60 60";
    // Age at column 23, RFA or UFA at 29, the salary ending at 42, the position at 43 to 46.
    const std::vector<std::string> expected = {
        "<HTML>",
        "<TITLE>Metro Free Agents</TITLE>",
        "<H1>METRO Free Agents</H1>",
        "<H3>Ants</H3>",
        header,
        "Al Cee" + std::string(16, ' ') + " 30   UFA" + std::string(8, ' ') + "750   C" + sixties +
            " 60 60 60 65",
        "Bo Ell" + std::string(16, ' ') + " 29   RFA" + std::string(8, ' ') + "050  LW" + sixties +
            " NA 60 60 53",
        "</PRE>",
        "<H3>Dogs</H3>",
        header,
        "Di Dee" + std::string(16, ' ') + " 28   RFA 2,147,483,647   D" + sixties + " 60 60 60 65",
        "</PRE>",
        "</HTML>"};
    EXPECT_EQ(f.Page("FreeAgents.html"), expected);
}

}  // namespace
}  // namespace tvk::personnel
