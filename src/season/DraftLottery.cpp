// DraftLottery and SetDraftOrder.
#include "season/DraftLottery.h"

#include <algorithm>
#include <string>

#include "platform/Text.h"
#include "season/PlayoffSeeding.h"

namespace tvk::season {

namespace {

int TeamCount(const core::LeagueState& state) {
    return std::min<int>(state.League.NumTeams, core::kMaxTeams);
}

// The team holding ball `ball` (1-based) of the drum, filled team by team in index order.
int BallHolder(const core::LeagueState& state, int lotteryTeams, int ball) {
    // A team with priority q below lotteryTeams holds lotteryTeams - q balls; e.g. with L = 3,
    // priorities 0, 1 and 2 hold 3, 2 and 1 of the 6 balls.
    for (int t = 0; t < TeamCount(state); ++t) {
        const int priority = state.Teams[t].Priority;
        if (priority >= lotteryTeams) continue;
        // Balls are used up team by team in index order; e.g. teams with priorities 2 then 0: ball
        // 1 is the first team's only ball, ball 2 is the second's first.
        ball -= lotteryTeams - priority;
        if (ball <= 0) return t;
    }
    // -1 when the teams' shares do not reach `ball`.
    return -1;
}

}  // namespace

int LotteryTeamCount(const core::LeagueRec& league) {
    // E.g. 24 teams with a quota of 8 per conference leave 8 lottery teams; 14 teams with a quota
    // of 8 give -2.
    return league.NumTeams - 2 * ConferenceQuota(league);
}

void MoveUpInDraftOrder(core::LeagueState& state, int from) {
    // E.g. from 5 goes to 2; from 2 goes to 0.
    const int to = from > 3 ? from - 3 : 0;
    for (int t = 0; t < TeamCount(state); ++t) {
        core::TeamRec& team = state.Teams[t];
        // With from 5 and to 2, the team at 5 takes 2 and those at 2, 3 and 4 move to 3, 4 and 5.
        if (team.DraftPosition == from)
            team.DraftPosition = static_cast<std::uint8_t>(to);
        else if (team.DraftPosition >= to && team.DraftPosition < from)
            ++team.DraftPosition;
    }
}

void DraftLottery(core::LeagueState& state, platform::Ui& ui, platform::Random& random) {
    int lotteryTeams = LotteryTeamCount(state.League);
    if (lotteryTeams < 0) {
        ui.MessageBox(
            "Only non-playoff teams use the lottery draft system. 'Enable Lottery' setting will be "
            "ignored for this draft ",
            "Invalid Lottery Setting", platform::MsgIcon::None, platform::MsgButtons::OKCancel);
        lotteryTeams = 0;
    } else {
        ui.MessageBox("Lottery setting is enabled for the bottom " + std::to_string(lotteryTeams) +
                          " ranking teams.",
                      "Lottery Notification", platform::MsgIcon::None,
                      platform::MsgButtons::OKCancel);
    }
    // Every team starts from its priority, so without a lottery the draft order is the priority
    // order.
    for (int t = 0; t < TeamCount(state); ++t)
        state.Teams[t].DraftPosition = state.Teams[t].Priority;
    if (lotteryTeams == 0) return;

    const int balls = lotteryTeams * (lotteryTeams + 1) / 2;
    // A ball from 1 to balls; e.g. L = 4 gives 10 balls.
    const int ball =
        static_cast<int>(platform::Int(random.Next() * static_cast<double>(balls))) + 1;
    const int winner = BallHolder(state, lotteryTeams, ball);
    // The winner's draft position is still its priority here.
    if (winner >= 0) MoveUpInDraftOrder(state, state.Teams[winner].DraftPosition);
}

void SetDraftOrder(core::LeagueState& state, platform::Ui& ui, platform::Random& random) {
    DraftLottery(state, ui, random);
}

}  // namespace tvk::season
