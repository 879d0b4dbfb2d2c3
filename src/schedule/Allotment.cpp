// Match-up allotment in its passes: inter-conference, inter-division, intra-division, then the
// top-up that brings every team to its share of home games.
#include "schedule/Allotment.h"

#include <cstdlib>
#include <string>

namespace tvk::schedule {

namespace {

std::string Num(int n) {
    return std::to_string(n);
}

// Holds one run's state; AllotGames calls CountAndLogTeams (which fills teams_), FillTeamOrder,
// AllotPosition for each position, then TopUp, and each step relies on the one before.
class Allotter {
public:
    Allotter(const Alignment& a, const MatchupCounts& counts, int gp, ScheduleTables& t,
             AllotLog& log)
        : a_(a), counts_(counts), gp_(gp), homeTarget_(HomeTargetFor(gp)), t_(t), log_(log) {}

    bool CountAndLogTeams();
    void LogDivisionSizes();
    void FillTeamOrder();
    void AllotPosition(int e);
    bool TopUp();

private:
    void Allot(int A, int B, int n);
    bool FindTopUpPartner(int A, bool relaxed, int& partner) const;

    const Alignment& a_;
    const MatchupCounts& counts_;
    const int gp_;
    const int homeTarget_;
    ScheduleTables& t_;
    AllotLog& log_;
    AlignmentCounts teams_;
    // 0 or 1: which side hosts the extra game of an odd count; each pass sets it afresh and every
    // Allot flips it, so odd counts alternate along TeamOrder.
    std::uint8_t homeBit_ = 0;
};

bool Allotter::CountAndLogTeams() {
    for (int t = 0; t < a_.N; ++t) {
        // Stops at the first unplaced team, before TeamOrder is filled, so nothing is allotted.
        if (!a_.IsPlaced(t)) return false;
        int c = a_.Conference[t], d = a_.Division[t];
        log_.Display(a_.TeamName[t] + " are in " + a_.ConferenceName[c] + " Conference " +
                     a_.DivisionName[c][d] + " Division.");
        ++teams_.ConferenceTeams[c];
        ++teams_.DivisionTeams[c][d];
    }
    return true;
}

void Allotter::LogDivisionSizes() {
    log_.Display("Checking for most and least teams in each division.");
    // These figures are written to the log only; nothing below reads them.
    int most = 0, fewest = 15;
    for (int c = 0; c < 2; ++c)
        for (int d = 0; d < a_.DivisionsOf(c); ++d) {
            int size = teams_.DivisionTeams[c][d];
            log_.Display("Teams in (" + Num(c) + "," + Num(d) + ")" + a_.DivisionName[c][d] + ": " +
                         Num(size));
            if (size > most) most = size;
            if (size < fewest) fewest = size;
        }
    log_.Display("Most teams in a division is " + Num(most) + ".");
    log_.Display("Fewest teams in a division is " + Num(fewest) + ".");
}

void Allotter::FillTeamOrder() {
    int k = 0;
    // TeamOrder lists teams by conference, then division, then team number; all teams are placed
    // by now, so k ends at N.
    for (int c = 0; c < 2; ++c)
        for (int d = 0; d < a_.DivisionsOf(c); ++d)
            for (int t = 0; t < a_.N; ++t)
                if (a_.Conference[t] == c && a_.Division[t] == d)
                    t_.TeamOrder[k++] = static_cast<std::uint8_t>(t);
}

// Each position fills only its own team's row; a pair is allotted once from each of its two
// positions, each time with the HomeBit of that moment.
void Allotter::Allot(int A, int B, int n) {
    t_.PairGames[A][B] = static_cast<std::uint8_t>(n);
    // An even n splits evenly (6 -> 3); an odd n gives the extra game to A when the bit is 1 (3 ->
    // 2, else 1).
    int h = n / 2 + (n % 2 == 1 ? homeBit_ : 0);
    t_.PairHomeGames[A][B] = static_cast<std::int16_t>(h);
    t_.TeamHomeGames[A] = static_cast<std::int16_t>(t_.TeamHomeGames[A] + h);
    t_.TeamGames[A] = static_cast<std::int16_t>(t_.TeamGames[A] + n);
    homeBit_ = Toggle(homeBit_);
}

void Allotter::AllotPosition(int e) {
    const int N = a_.N;
    const int A = t_.TeamOrder[e];
    const int cA = a_.Conference[A], dA = a_.Division[A];
    const int other = 1 - cA;

    // Conference 0 at an even position starts with 0 and conference 1 with 1; an odd position
    // swaps them.
    homeBit_ = static_cast<std::uint8_t>(std::abs(cA - e % 2));
    log_.Display("Alotting out of conference games.");
    for (int j = 0; j < N; ++j) {
        int B = t_.TeamOrder[j];
        if (B != A && a_.Conference[B] != cA) Allot(A, B, counts_.InterConference);
    }

    log_.Display("Alotting out of division games.");
    homeBit_ = static_cast<std::uint8_t>(std::abs(dA % 2 - e % 2));
    // The conference with more teams starts on the other side; with 9 and 8 teams, conference-0
    // teams start flipped.
    if (teams_.ConferenceTeams[cA] > teams_.ConferenceTeams[other]) homeBit_ = Toggle(homeBit_);
    for (int j = 0; j < N; ++j) {
        int B = t_.TeamOrder[j];
        int cB = a_.Conference[B], dB = a_.Division[B];
        // Runs for every team of A's conference, A itself and its division rivals included.
        if (cB == cA && teams_.DivisionTeams[cA][dA] >
                            teams_.ConferenceTeams[cB] - teams_.DivisionTeams[cB][dB])
            homeBit_ = Toggle(homeBit_);
        if (B != A && cB == cA && dB != dA) Allot(A, B, counts_.InterDivision);
    }

    log_.Display("Alotting divisional games.");
    for (int j = 0; j < N; ++j) {
        int B = t_.TeamOrder[j];
        int cB = a_.Conference[B], dB = a_.Division[B];
        if (B == A || cB != cA || dB != dA) continue;
        int n = counts_.IntraDivision;
        Allot(A, B, n);
        log_.Display(a_.TeamName[A] + " c" + Num(cA) + "d" + Num(dA) + " plays " + a_.TeamName[B] +
                     " c" + Num(cB) + "d" + Num(dB) + " " + Num(n) + " times, " +
                     Num(t_.PairHomeGames[A][B]) + " times at home.");
    }
}

bool Allotter::FindTopUpPartner(int A, bool relaxed, int& partner) const {
    // Scans TeamOrder from its end and takes the first team with fewer than gp_ games and fewer
    // than homeTarget_ away games; unless relaxed, a team already topped up with A is passed over.
    for (int k = a_.N - 1; k >= 0; --k) {
        int B = t_.TeamOrder[k];
        if (B == A) continue;
        if (t_.ToppedUp[A][B] && !relaxed) continue;
        if (t_.TeamGames[B] >= gp_) continue;
        if (t_.TeamGames[B] - t_.TeamHomeGames[B] >= homeTarget_) continue;
        partner = B;
        return true;
    }
    return false;
}

// Every team must host exactly HomeTarget games. The host's own games are not compared with the
// games per team; the search ends because every added game raises the partner's count.
bool Allotter::TopUp() {
    bool relaxed = false;
    for (int i = 0; i < a_.N; ++i) {
        const int A = t_.TeamOrder[i];
        // Each round adds one game hosted by A and one away game for B, so A's home count rises by
        // one per round.
        while (t_.TeamHomeGames[A] != homeTarget_) {
            int B = -1;
            if (!FindTopUpPartner(A, relaxed, B)) {
                if (relaxed) return false;
                // Once relaxed, pairs may meet again in a top-up, and that stays so for all later
                // teams; a second miss fails the run.
                relaxed = true;
                if (!FindTopUpPartner(A, relaxed, B)) return false;
            }
            // The game counts for both teams, but only A's home figures change; B's away count is
            // its games minus its home games.
            ++t_.PairGames[A][B];
            ++t_.PairGames[B][A];
            ++t_.TeamGames[A];
            ++t_.TeamGames[B];
            ++t_.PairHomeGames[A][B];
            ++t_.TeamHomeGames[A];
            t_.ToppedUp[A][B] = t_.ToppedUp[B][A] = true;
        }
    }
    return true;
}

}  // namespace

int HomeTargetFor(int gamesPerTeam) {
    int half = gamesPerTeam / 2;
    // 47: half 23 is odd, so it becomes 24; 46 stays 23 since the number is even.
    if (gamesPerTeam % 2 == 1 && half % 2 == 1) ++half;  // x.5 goes to the even neighbour
    return half;
}

bool AllotGames(const Alignment& a, const MatchupCounts& counts, int gamesPerTeam,
                ScheduleTables& t, AllotLog& log, const std::string& dateLine,
                const std::function<void(int)>& addProgress) {
    t.N = a.N;
    Allotter allotter(a, counts, gamesPerTeam, t, log);
    // Load truncates the file only when no earlier failed run left it loaded.
    log.Load(dateLine);
    log.Display("Checking for all teams assigned to a division.");
    if (!allotter.CountAndLogTeams()) return false;
    allotter.LogDivisionSizes();
    allotter.FillTeamOrder();
    for (int e = 0; e < a.N; ++e) {
        allotter.AllotPosition(e);
        // Each position adds half its team's games so far.
        if (addProgress) addProgress(t.TeamGames[t.TeamOrder[e]] / 2);
    }
    log.Display("Requested games allocated for all teams.");
    if (!allotter.TopUp()) return false;
    // Only a successful run unloads, so the next run starts a new file with a date line.
    log.Unload();
    return true;
}

}  // namespace tvk::schedule
