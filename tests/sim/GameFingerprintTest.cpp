// Seeded games give exactly the results they gave when the fingerprints were taken: one hash over
// the full outcome of a few hundred games (scores, shots and goals by period, every player's game
// counters and condition, penalty minutes, summary and notes, the records the game changes, the
// box-score text and the news), so that any change in the draws, their order or the arithmetic
// of the engine shows. A change meant to alter games (a mended rule, new fixture data) takes the
// new values from the code before any speed work on top of it, never from the faster code.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "SimTeams.h"
#include "core/LeagueLoad.h"
#include "core/TeamTransfer.h"
#include "core/records/RecordCodec.h"
#include "platform/TextFile.h"
#include "support/FixtureLeague.h"
#include "support/TempDir.h"

namespace tvk::sim::test {
namespace {

// 64-bit FNV-1a over everything fed to it, numbers by their bytes.
class Fingerprint {
public:
    void Bytes(const void* data, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) hash_ = (hash_ ^ b[i]) * 0x100000001B3ull;
    }
    void Int(long long v) { Bytes(&v, sizeof v); }
    void Real(float v) { Int(std::bit_cast<std::uint32_t>(v)); }
    void Text(const std::string& s) {
        Int(static_cast<long long>(s.size()));
        Bytes(s.data(), s.size());
    }
    template <class C>
    void Ints(const C& values) {
        for (const auto v : values) Int(v);
    }
    void Texts(const std::vector<std::string>& lines) {
        Int(static_cast<long long>(lines.size()));
        for (const std::string& line : lines) Text(line);
    }
    template <class Rec>
    void Record(const Rec& rec) {
        const std::vector<std::uint8_t> bytes = core::Encode(rec);
        Bytes(bytes.data(), bytes.size());
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

void AddSide(Fingerprint& f, const GameTeamRec& g) {
    f.Int(g.GoalieOnIce);
    for (const float c : g.Condition) f.Real(c);
    f.Ints(g.PlayerState);
    for (const auto& ratings : g.Rating)
        for (const float r : ratings) f.Real(r);
    f.Ints(g.FightLevel);
    f.Ints(g.Hits);
    f.Int(g.BoxCount);
    f.Int(g.TeamPIM);
    f.Ints(g.PIM);
    f.Ints(g.DefensiveRole);
    f.Ints(g.BoxKind);
    f.Ints(g.BoxTicks);
    f.Ints(g.MisconductTicks);
    f.Ints(g.OnIce);
    f.Int(g.CurrentLine);
    for (const auto& unit : g.Lines) f.Ints(unit);
    f.Ints(g.TimeOnIce);
    f.Ints(g.PenaltyCount);
    f.Ints(g.OutOfPosition);
    f.Int(g.LineAggression);
    f.Int(g.LineDiscipline);
    f.Int(g.LineFightLevel);
    f.Int(g.Score);
    f.Ints(g.Goals);
    f.Ints(g.Assists);
    f.Ints(g.PlusMinus);
    f.Int(g.TeamShots);
    f.Ints(g.Shots);
    f.Ints(g.GoalsAgainst);
    f.Ints(g.ShotsAgainst);
    f.Int(g.PPGoals);
    f.Int(g.PPOpportunities);
    f.Int(g.GoalieOfRecord);
    f.Ints(g.GoalScorer);
    f.Int(g.TyingGoalLast);
    f.Int(g.RotationIndex);
    f.Ints(g.Victim);
}

// Everything a finished game leaves in the engine, and where its generator stands.
void AddGame(Fingerprint& f, GameEngine& e, const GameResult& r) {
    f.Ints(std::array{r.Played ? 1 : 0, r.VisitorScore, r.HomeScore, r.VisitorShots, r.HomeShots,
                      r.Overtime ? 1 : 0, r.OvertimeCode});
    for (int side = 0; side < 2; ++side) {
        AddSide(f, e.GameTeam[side]);
        f.Ints(e.ShotsByPeriod[side]);
        f.Ints(e.GoalsByPeriod[side]);
        for (int p = 0; p < kPlaces; ++p) f.Record(e.Player(side, p));
    }
    f.Texts(e.ScoringSummary);
    f.Texts(e.GameNotes);
    f.Text(e.PeriodPenalties);
    f.Text(e.EventTime);
    f.Ints(std::array{e.Period, e.Clock, e.Zone, e.PuckSide, e.GoalCount, e.StrengthBase});
    f.Ints(e.LastInjured);
    f.Ints(e.GoalieInjury);
    f.Ints(e.GoalieChanged);
    f.Ints(e.Session().SlotPosition);
    f.Int(static_cast<long long>(e.Generator().NextSeed()));
}

struct Variant {
    bool playoffs;
    std::uint8_t shootout;
    int penaltyLevel;
    int injuryLevel;
    bool multiDay;
    bool coach;
};

TEST(GameFingerprint, EngineGamesPlayAsBefore) {
    static const Variant kVariants[] = {
        {false, 1, 5, 5, false, false}, {false, 0, 5, 5, true, false},
        {true, 1, 5, 5, false, false},  {false, 1, 10, 10, true, true},
        {false, 1, 0, 0, false, true},  {true, 0, 8, 2, true, true},
    };
    Fingerprint f;
    for (const Variant& v : kVariants) {
        for (std::uint64_t seed = 1; seed <= 50; ++seed) {
            TwoTeams t;
            t.League.InPlayoffs = core::ToBool16(v.playoffs);
            t.League.ShootoutOn = v.shootout;
            t.League.PenaltyLevel = static_cast<std::uint8_t>(v.penaltyLevel);
            t.League.InjuryLevel = static_cast<std::uint8_t>(v.injuryLevel);
            t.League.InjuriesOn = core::kTrue16;
            t.League.CoachAffectsPlay = core::ToBool16(v.coach);
            t.Session.MultiDayRun = v.multiDay;
            GameSides sides = t.Sides();
            if (v.coach) sides.Coach[1] = CoachRatings{95, 40, 80, 60};
            auto engine = std::make_unique<GameEngine>(sides, t.Session, seed * 7919);
            const GameResult result = engine->Play();
            AddGame(f, *engine, result);
        }
    }
    EXPECT_EQ(f.Value(), 0xF2DC136688F9C4DAull);
}

// The fingerprints of counted games on a fixture league: 128 regular-season games, then the first
// playoff round (eight best-of-seven series, the higher seed at home in games 1, 2, 5 and 7) with
// its series recorded. With `inRun` they are played as a run plays them, the working copies kept
// open. `workingCopies` receives the working copies' bytes after the games.
struct CountedFingerprints {
    std::uint64_t regularSeason = 0;
    std::uint64_t playoffs = 0;
};

CountedFingerprints CountedGamesFingerprints(bool inRun,
                                             std::map<std::string, std::string>& workingCopies) {
    testing::FixtureLeague fixture(testing::SixteenTeams(11));
    core::LeagueState state = fixture.Load();
    platform::ScriptedUi ui;
    state.League.FarmLeagueOn = core::kTrue16;
    state.League.SuspensionsOn = core::kTrue16;
    state.League.InjuriesOn = core::kTrue16;
    state.League.MoneyOn = core::kTrue16;
    state.League.CoachAffectsPlay = core::kTrue16;
    state.League.ShootoutOn = 1;
    state.League.PenaltyLevel = 8;
    state.League.TotalGames = 240;

    platform::FixedClock clock{platform::DateTime{}};
    team::TeamState teamState;
    GameSession session(99);
    session.MultiDayRun = true;
    GameServices services{state, ui, clock, teamState, session};
    std::optional<core::KeepRecordFilesOpen> run;
    if (inRun) run.emplace(state.OpenFiles);
    const int teams = state.League.NumTeams;
    int game = 0;
    auto play = [&](Fingerprint& f, int visitor, int home, const std::string& boxScoreName) {
        session.CurrentGameNumber = ++game;
        const GameResult result = PlayGame(services, visitor, home);
        AddGame(f, *session.LastGame, result);
        f.Text(session.LastGame->FarmBoxText);
        const std::string boxScore =
            testing::ReadFileBytes(state.AppDir / "TRANSFER" / (boxScoreName + ".html"));
        EXPECT_FALSE(boxScore.empty()) << boxScoreName;
        f.Text(boxScore);
        for (int slot = 0; slot < 2; ++slot)
            for (const core::PlayerRec& p : state.RosterBuffer[slot]) f.Record(p);
    };
    auto addLeague = [&](Fingerprint& f) {
        ReportGameFileFailures(services);
        EXPECT_TRUE(ui.Boxes().empty());
        for (int t = 0; t < teams; ++t) {
            f.Record(state.Teams[t]);
            f.Record(state.FarmTeams[t]);
        }
        f.Text(testing::ReadFileBytes(state.SwapTra));
    };

    CountedFingerprints result;
    Fingerprint regular;
    for (int round = 1; round <= 8; ++round) {
        for (int visitor = 0; visitor < teams; ++visitor) {
            const int home = (visitor + round) % teams;
            play(regular, visitor, home, state.LeagueName + std::to_string(game + 1));
        }
    }
    addLeague(regular);
    result.regularSeason = regular.Value();

    // The first round of a sixteen-team playoff: seed s meets seed 15 - s.
    state.League.SeasonOver = core::kTrue16;
    state.League.InPlayoffs = core::kTrue16;
    state.League.PlayoffFormat = 0;
    core::PlayoffRec& playoffs = state.Playoffs;
    playoffs.Round = 1;
    constexpr int kSeries = 8;
    for (int s = 0; s < kSeries; ++s) {
        playoffs.HighSeed[0][s] = static_cast<std::uint8_t>(s);
        playoffs.LowSeed[0][s] = static_cast<std::uint8_t>(teams - 1 - s);
    }
    Fingerprint playoff;
    int played = 0;
    for (int k = 0; k < 7; ++k) {
        const bool highAtHome = k == 0 || k == 1 || k == 4 || k == 6;
        for (int s = 0; s < kSeries; ++s) {
            if (playoffs.SeriesOver[0][s] != 0) continue;
            const int high = playoffs.HighSeed[0][s], low = playoffs.LowSeed[0][s];
            play(playoff, highAtHome ? low : high, highAtHome ? high : low,
                 state.LeagueName + "-R1-" + std::to_string(game + 1));
            ++played;
        }
    }
    for (int s = 0; s < kSeries; ++s) {
        EXPECT_NE(playoffs.SeriesOver[0][s], 0) << "series " << s;
        EXPECT_EQ(std::max(playoffs.HighWins[0][s], playoffs.LowWins[0][s]), 4) << "series " << s;
    }
    EXPECT_GE(played, 4 * kSeries);
    addLeague(playoff);
    playoff.Record(playoffs);
    result.playoffs = playoff.Value();

    run.reset();
    for (const auto& entry : std::filesystem::directory_iterator(state.AppDir))
        if (entry.path().filename().string().rfind("swp.", 0) == 0)
            workingCopies[entry.path().filename().string()] = testing::ReadFileBytes(entry.path());
    return result;
}

constexpr std::uint64_t kRegularSeasonFingerprint = 0xAE4690E252F4F855ull;
constexpr std::uint64_t kPlayoffFingerprint = 0x3DA20E5D3DACB4D4ull;

TEST(GameFingerprint, CountedGamesRecordAsBefore) {
    std::map<std::string, std::string> files;
    const CountedFingerprints f = CountedGamesFingerprints(false, files);
    EXPECT_EQ(f.regularSeason, kRegularSeasonFingerprint);
    EXPECT_EQ(f.playoffs, kPlayoffFingerprint);
}

// A run keeps the working copies open and writes only the records that changed: the games, and
// every byte of the working copies, are as before.
TEST(GameFingerprint, CountedGamesInARunRecordAsBefore) {
    std::map<std::string, std::string> alone, inRun;
    const CountedFingerprints f = CountedGamesFingerprints(true, inRun);
    EXPECT_EQ(f.regularSeason, kRegularSeasonFingerprint);
    EXPECT_EQ(f.playoffs, kPlayoffFingerprint);
    CountedGamesFingerprints(false, alone);
    EXPECT_EQ(inRun.size(), alone.size());
    // The league record's copy (swp.l) names its fixture's folder, which differs; games do not
    // write it.
    for (const auto& [name, bytes] : alone)
        if (name != "swp.l") {
            EXPECT_TRUE(inRun[name] == bytes) << name;
        }
}

}  // namespace
}  // namespace tvk::sim::test
