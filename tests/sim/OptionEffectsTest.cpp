// Over many seeded games the counts of penalties, injuries and fights follow the league's options
// and the players' discipline.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>

#include "SimTeams.h"

namespace tvk::sim::test {
namespace {

// Totals over a batch of games: the penalty minutes of both teams, the injury notes and the fight
// notes.
struct Counts {
    long pim = 0, injuries = 0, fights = 0;
};

// Plays games with seeds 1001 to 1000 + games, each on a fresh TwoTeams edited by setup, and
// totals the results. A note counts as a fight when it holds "beats up" or "fight to a draw".
Counts PlayMany(const std::function<void(TwoTeams&)>& setup, int games = 400) {
    Counts counts;
    // Captures the two fighters' names from either "A beats up B<BR>" or "A and B fight to a
    // draw<BR>".
    static const std::regex fightNote(R"(^(.*) (?:beats up|and) (.*?)(?: fight to a draw)?<BR>$)");
    for (int seed = 1; seed <= games; ++seed) {
        TwoTeams t;
        setup(t);
        auto e = std::make_unique<GameEngine>(t.Sides(), t.Session, 1000 + seed);
        e->Play();
        counts.pim += e->GameTeam[0].TeamPIM + e->GameTeam[1].TeamPIM;
        for (const std::string& note : e->GameNotes) {
            if (note.find(" injured at ") != std::string::npos) ++counts.injuries;
            std::smatch m;
            if (note.find("fight to a draw") == std::string::npos &&
                note.find(" beats up ") == std::string::npos)
                continue;
            ++counts.fights;
            EXPECT_TRUE(std::regex_match(note, m, fightNote)) << note;
            // Both fighters have an effective discipline below 6.
            for (int side = 0; side < 2; ++side)
                for (int p = 0; p < kPlaces; ++p) {
                    const std::string name = t.Roster[side][p].Name;
                    // A roster name matches when it begins with one of the captured names.
                    if (name.rfind(m[1].str(), 0) == 0 || name.rfind(m[2].str(), 0) == 0) {
                        EXPECT_LT(e->GameTeam[side].Rating[p][kDiscipline], 6.0f) << note;
                    }
                }
        }
    }
    return counts;
}

// Returns a setup that applies the given penalty level, injury level and injury option.
auto Level(int penalty, int injury, bool injuriesOn = true) {
    return [=](TwoTeams& t) {
        t.League.PenaltyLevel = static_cast<std::uint8_t>(penalty);
        t.League.InjuryLevel = static_cast<std::uint8_t>(injury);
        t.League.InjuriesOn = core::ToBool16(injuriesOn);
    };
}

TEST(OptionEffects, PenaltiesFollowTheLevelAndDiscipline) {
    const Counts low = PlayMany(Level(1, 5)), normal = PlayMany(Level(5, 5)),
                 high = PlayMany(Level(9, 5));
    EXPECT_LT(low.pim, normal.pim);
    EXPECT_LT(normal.pim, high.pim);
    // Halving every player's discipline must add penalty minutes over the normal level.
    const Counts unruly = PlayMany([](TwoTeams& t) {
        for (auto& roster : t.Roster)
            for (auto& p : roster) p.Discipline = static_cast<std::uint8_t>(p.Discipline / 2);
    });
    EXPECT_LT(normal.pim, unruly.pim);
}

TEST(OptionEffects, InjuriesFollowTheOptionAndLevel) {
    // With injuries off, no game may produce an injury note.
    EXPECT_EQ(PlayMany(Level(5, 5, false)).injuries, 0);
    const Counts low = PlayMany(Level(5, 0)), high = PlayMany(Level(5, 10));
    EXPECT_LT(low.injuries, high.injuries);
    // Even the lowest injury level still produces some injuries.
    EXPECT_GT(low.injuries, 0);
}

TEST(OptionEffects, FightsOnlyBetweenUndisciplinedPlayers) {
    // Half the players lose their discipline: fights happen, and only among them.
    const Counts counts = PlayMany([](TwoTeams& t) {
        // Discipline 40 gives an effective 4.0 at full condition, below the 6 that PlayMany
        // requires of each fighter.
        for (auto& roster : t.Roster)
            for (std::size_t p = 0; p < roster.size(); p += 2) roster[p].Discipline = 40;
    });
    EXPECT_GT(counts.fights, 0);
}

}  // namespace
}  // namespace tvk::sim::test
