// Expansion picks and free-agent signings, refused ones among them, neither lose nor double a
// player, and leave no team above 50.
#include <gtest/gtest.h>

#include <map>

#include "DraftLeague.h"
#include "personnel/ExpansionDraft.h"
#include "personnel/FreeAgents.h"

namespace tvk::personnel {
namespace {

std::map<std::string, int> AllPlayers(testing::DraftLeague& league, int teams) {
    std::map<std::string, int> names;
    for (int t = 0; t < teams; ++t)
        for (const std::string& name : league.Names(t)) ++names[name];
    return names;
}

TEST(NoPlayerLost, ExpansionPicksAndSigningsKeepEveryPlayerOnce) {
    testing::DraftLeague f(5);
    f.state.Teams[3].ExpansionTeam = f.state.Teams[4].ExpansionTeam = 1;
    const std::uint8_t positions[] = {core::kCentre, core::kLeftWing, core::kDefenceman,
                                      core::kGoalie};
    for (int t = 0; t < 3; ++t) {
        std::vector<core::PlayerRec> players;
        for (int i = 0; i < (t == 2 ? 50 : 12); ++i) {
            core::PlayerRec p = testing::Player("T" + std::to_string(t) + " P" + std::to_string(i),
                                                positions[i % 4], 60, i % 3 == 0 ? 200 : 0);
            p.Contract = i % 5 == 0 ? 0 : 2;
            players.push_back(p);
        }
        f.SetRoster(t, players);
    }
    std::vector<core::PlayerRec> full;
    for (int i = 0; i < 49; ++i) full.push_back(testing::Player("X" + std::to_string(i), 0, 60));
    f.SetRoster(4, full);  // room for one
    const std::map<std::string, int> before = AllPlayers(f, 5);
    f.ui.SetAcceptUnexpectedOkBoxes(true);

    // Expansion picks until nobody is exposed, alternating between the expansion teams (team 4
    // fills up after one).
    int picks = 0;
    for (int round = 0; round < 20; ++round) {
        const std::vector<PlayerAt> exposed = ListUnprotected(f.state, 2);
        if (exposed.empty()) break;
        picks += ExpansionPick(f.state, f.ui, exposed.back(), round % 2 == 0 ? 3 : 4) ? 1 : 0;
    }
    EXPECT_EQ(picks, 6);  // two from each old team: one forward and one defenceman or goalie
    // Every free agent signs with the next team, the full ones refusing.
    for (const PlayerAt& agent : FreeAgentList(f.state)) {
        f.ui.ExpectInput("New salary", "500000");
        f.ui.ExpectInput("New contract length", "2");
        (void)SignFreeAgent(f.state, f.ui, agent, static_cast<std::uint8_t>((agent.team + 1) % 5));
    }
    EXPECT_TRUE(f.ui.AllAnswered());

    EXPECT_EQ(AllPlayers(f, 5), before);
    for (int t = 0; t < 5; ++t) EXPECT_LE(f.Names(t).size(), 50u) << t;
}

}  // namespace
}  // namespace tvk::personnel
