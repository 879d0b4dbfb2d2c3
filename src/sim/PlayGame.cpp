// Playing and recording one league game.
#include "sim/PlayGame.h"

#include <algorithm>
#include <cmath>

#include "core/CoachFile.h"
#include "core/TeamTransfer.h"
#include "sim/EngineText.h"
#include "sim/FarmGame.h"
#include "sim/GameFinances.h"
#include "sim/GameStars.h"
#include "sim/Injuries.h"
#include "team/AutoRoster.h"
#include "team/GameRoster.h"

namespace tvk::sim {

namespace {

// Saturating addition. The sum is taken in long long and clamped to the field type's range. For
// example, a uint8_t at 250 plus 10 becomes 255, and a negative amount never takes an unsigned
// field below 0.
template <class T>
void Add(T& field, long long amount) {
    constexpr long long low = std::numeric_limits<T>::min(), high = std::numeric_limits<T>::max();
    field = static_cast<T>(std::clamp(static_cast<long long>(field) + amount, low, high));
}

void Increment(std::uint8_t& field) {
    Add(field, 1);
}

void LoadSide(GameServices& services, int side, int team) {
    core::LeagueState& state = services.State;
    core::loadteam(state, static_cast<std::uint8_t>(team), static_cast<std::uint8_t>(side));
    state.CurrentTeam = static_cast<std::uint8_t>(team);
    // A team whose lines are not valid, or whose stored game roster is short of a complete one in
    // a way it could mend (a lines file or an edit left it so), gets the automatic roster and
    // lines first. Any other team plays as it stands.
    if (state.Teams[team].LinesValid == 0 ||
        team::RosterNeedsCompleting(state.RosterBuffer[side])) {
        // A failed save is the automatic roster's to report; the game is played all the same.
        (void)team::AutoRoster(state, services.Team, services.Ui, services.Clock,
                               static_cast<std::uint8_t>(side), 1);
    }
}

// Gives no coach when the team has no coach record (0) or the league has coaches not affecting
// play. Otherwise it returns the four ratings read from the coach file.
std::optional<CoachRatings> CoachOf(const core::LeagueState& state, int team) {
    const std::uint8_t record = state.Teams[team].CoachRecord;
    if (record == 0 || state.League.CoachAffectsPlay == 0) return std::nullopt;
    const core::CoachRec coach = core::ReadCoach(state, record);
    return CoachRatings{coach.Offensive, coach.Defensive, coach.Experience, coach.Leadership};
}

// The rest a player gets on a day he did not play.
void RestRule(GameEngine& game, core::LeagueState& state, int side, int place, int team) {
    // A healthy player gains one point of condition, up to 100, with a chance that grows with
    // twice his endurance. An injured player takes a recovery step instead.
    core::PlayerRec& p = state.RosterBuffer[side][place];
    if (!core::IsInjured(p.Status)) {
        if (game.Rand(19) < 2.0 * game.GameTeam[side].Rating[place][kEndurance])
            p.Condition = static_cast<std::uint8_t>(std::min(100, p.Condition + 1));
    } else {
        InjuryRecoveryStep(state, game.Generator(), side, place, team, &game.Session().FailedFiles);
    }
}

// The round index is PlayoffFormat + Round - 1, and an index out of range records nothing. Only
// the first series whose high seed is one of the two teams is updated, and the other team is taken
// to be its low seed. When the goals are equal, the home side counts as the winner.
void RecordSeries(const GameEngine& game, core::LeagueState& state) {
    core::PlayoffRec& playoffs = state.Playoffs;
    const int round = state.League.PlayoffFormat + playoffs.Round - 1;
    if (round < 0 || round >= static_cast<int>(core::PlayoffRec::kRounds)) return;
    const int visitor = game.GameTeams[0], home = game.GameTeams[1];
    const int visitorGoals = game.GameTeam[0].Score, homeGoals = game.GameTeam[1].Score;
    for (std::size_t s = 0; s < core::PlayoffRec::kSeries; ++s) {
        const int high = playoffs.HighSeed[round][s];
        if (high != visitor && high != home) continue;
        const bool highWon = (high == visitor && visitorGoals > homeGoals) ||
                             (high == home && visitorGoals <= homeGoals);
        Increment(highWon ? playoffs.HighWins[round][s] : playoffs.LowWins[round][s]);
        // The win counts saturate and are checked for exactly 4. For example, a high seed at 3
        // wins that wins again reaches 4, which eliminates the low seed and closes the series.
        if (playoffs.HighWins[round][s] == 4) {
            state.Teams[playoffs.LowSeed[round][s]].Eliminated = 1;
            playoffs.SeriesOver[round][s] = core::kTrue16;
        } else if (playoffs.LowWins[round][s] == 4) {
            state.Teams[playoffs.HighSeed[round][s]].Eliminated = 1;
            playoffs.SeriesOver[round][s] = core::kTrue16;
        }
        return;
    }
}

// The side's standings, decisions and the credit of the deciding goal.
void RecordResult(GameEngine& game, core::LeagueState& state, int side) {
    // kind is 0 for a loss, 1 for a tie and 2 for a win, as NextStreak expects. OvertimeCode above
    // 100 marks a shootout, since the shootout adds its rounds to 100.
    const int team = game.GameTeams[side];
    core::TeamRec& t = state.Teams[team];
    const GameTeamRec& own = game.GameTeam[side];
    const GameTeamRec& opp = game.GameTeam[1 - side];
    auto& roster = state.RosterBuffer[side];
    core::PlayerRec& goalie = roster[own.GoalieOfRecord];
    const int g = own.Score, a = opp.Score;
    const bool shootout = game.OvertimeCode > 100;
    auto scorerOf = [&](int goal) -> core::PlayerRec* {
        // Goal numbers start at 1, and slot 0 of GoalScorer is unused. A slot past the scored
        // goals, or one holding no roster place (kNobody), gives no scorer.
        if (goal < 1 || goal >= static_cast<int>(own.GoalScorer.size())) return nullptr;
        const std::uint8_t p = own.GoalScorer[goal];
        return p < kPlaces ? &roster[p] : nullptr;
    };
    int kind = 0;
    if (g == a) {
        kind = 1;
        Increment(t.Ties);
        if (game.Overtime) Increment(t.SOLosses);
        Increment(core::GoalieTies(goalie));
        // The tying-goal credit goes to the scorer of this side's last goal (number g), and only
        // when this side scored the goal that last tied the game.
        if (own.TyingGoalLast)
            if (core::PlayerRec* scorer = scorerOf(g)) Increment(scorer->GameTyingGoals);
    } else if (g > a) {
        kind = 2;
        Increment(t.Wins);
        if (game.Overtime) Increment(t.OTWins);
        if (shootout) Increment(t.Ties);
        Increment(core::GoalieWins(goalie));
        // The game-winning goal is the one that passed the opponent's final total. For example, in
        // a 4-2 win it is goal 3. A shootout win credits none.
        if (!shootout)
            if (core::PlayerRec* scorer = scorerOf(a + 1)) Increment(scorer->GameWinningGoals);
    } else {
        Increment(t.Losses);
        if (game.Overtime) Increment(t.OTLosses);
        if (shootout) Increment(t.SOLosses);
        // An overtime loss counts as a tie for the goalie, except under point system 2, where it
        // counts as a loss.
        if (game.Overtime && state.League.PointSystem != 2)
            Increment(core::GoalieTies(goalie));
        else
            Increment(core::GoalieLosses(goalie));
    }
    // The cap keeps the streak code within its byte. For example, the 56th win in a row would give
    // 256 and is stored as 255.
    t.Streak = static_cast<std::uint8_t>(std::min(255, NextStreak(state, team, kind)));
}

// For each of the kPlaces roster places, this counts down suspensions and then handles the player
// by game state. A negative state means he did not play and he rests. Otherwise his game totals
// are added. A goalie without ice time and a skater with zero ice time also rest. More than 1500
// seconds of ice time, or any goalie appearance, may cost a point of condition, with lower odds
// for higher endurance.
void RecordPlayers(GameEngine& game, core::LeagueState& state, int side) {
    const int team = game.GameTeams[side];
    const core::TeamRec& t = state.Teams[team];
    const GameTeamRec& g = game.GameTeam[side];
    const int opponentScore = game.GameTeam[1 - side].Score;
    for (int i = 0; i < kPlaces; ++i) {
        core::PlayerRec& p = state.RosterBuffer[side][i];
        // The personal-reasons and holdout codes are not game counts and are left alone. News is
        // posted only when a count reaches zero.
        if (p.Suspension != 0 && p.Suspension != core::kPersonalReasons &&
            p.Suspension != core::kHoldout) {
            if (--p.Suspension == 0)
                PostGameNews(state,
                             HtmlText(Condense(p.Name)) + " (" + HtmlText(Condense(t.Abbrev)) +
                                 ")" + " completes suspension<BR><BR>",
                             &game.Session().FailedFiles);
        }
        const double e = g.Rating[i][kEndurance];
        if (g.PlayerState[i] < 0) {
            RestRule(game, state, side, i, team);
        } else {
            if (g.PlayerState[i] == kInjured)
                InjurePlayer(state, game.Generator(), side, i, team, &game.Session().FailedFiles);
            Add(p.Assists, g.Assists[i]);
            Add(p.Hits, g.Hits[i]);
            if (g.Goals[i] + g.Assists[i] > 0)
                Increment(p.PointStreak);
            else
                p.PointStreak = 0;
            if (p.Position == kGoalie) {
                if (g.TimeOnIce[i] <= 0) {
                    RestRule(game, state, side, i, team);
                } else {
                    Increment(p.GP);
                    Add(core::ShotsAgainst(p), g.ShotsAgainst[i]);
                    Add(core::GoaliePIM(p), g.PIM[i]);
                    Add(core::GoalieMinutes(p),
                        static_cast<long long>(RoundEven(g.TimeOnIce[i] / 60.0)));
                    // A shutout needs the opponent scoreless and at least 45 minutes in goal.
                    if (opponentScore == 0 && g.TimeOnIce[i] / 60.0 >= 45)
                        Increment(core::Shutouts(p));
                    if (game.Rand(20) > 2 * e && core::HoldsPlayer(p) && p.Condition > 0)
                        --p.Condition;
                }
            } else {
                Increment(p.GP);
                Add(p.Goals, g.Goals[i]);
                if (g.Goals[i] > 0)
                    Increment(p.GoalStreak);
                else
                    p.GoalStreak = 0;
                if (g.Goals[i] > 2) {
                    game.GameNotes.push_back(HtmlText(Condense(p.Name)) +
                                             " scores a hat trick<BR>");
                    Increment(p.HatTricks);
                }
                Add(p.PlusMinus, g.PlusMinus[i]);
                Add(p.PIM, g.PIM[i]);
                if (g.TimeOnIce[i] > 1500) {
                    if (game.Rand(20) > 2 * e && p.Condition > 0) --p.Condition;
                } else if (g.TimeOnIce[i] == 0) {
                    RestRule(game, state, side, i, team);
                }
            }
        }
        // A healthy player ends every game with condition between 95 and 100, so any loss taken
        // above is lifted back to at least 95. An injured player is only capped at 100.
        if (!core::IsInjured(p.Status))
            p.Condition = static_cast<std::uint8_t>(std::clamp<int>(p.Condition, 95, 100));
        else if (p.Condition > 100)
            p.Condition = 100;
    }
}

}  // namespace

// Only a player ejected for causing an injury, or one with 20 or more penalty minutes, is
// considered. For example, penalty level 3 gives a limit of 90. The draws are made even when
// suspensions are off, so the random sequence does not depend on that setting.
void RecordSuspensions(GameEngine& game, core::LeagueState& state, int side) {
    const core::TeamRec& t = state.Teams[game.GameTeams[side]];
    const GameTeamRec& g = game.GameTeam[side];
    const double limit = 5.0 * state.League.PenaltyLevel + 75;
    for (int i = 0; i < kPlaces; ++i) {
        core::PlayerRec& p = state.RosterBuffer[side][i];
        if (g.PlayerState[i] != kEjectedCausedInjury && g.PIM[i] < 20) continue;
        const double discipline = std::pow(static_cast<double>(g.Rating[i][kDiscipline]), 1.5);
        int n = 0;
        if (g.PlayerState[i] == kEjectedCausedInjury) {
            // c is the injury class of the victim on the other side. Only a class above 1 can
            // bring games on this path, and a harder injury also lowers the bar the draw must
            // pass.
            const int c = core::InjuryClass(state.RosterBuffer[1 - side][g.Victim[i]].Status);
            if (game.Rand(limit) > discipline + 65 - 5 * c) {
                if (c > 1) {
                    const int times = game.Rand(3);
                    n = c * times + game.Rand(2) - 1;
                }
            }
        }
        if (g.PIM[i] >= 20 && game.Rand(limit) > discipline + 50) n += game.Rand(5);
        // The injury path and the penalty-minutes path add together, and the total is capped at
        // five games.
        n = std::min(n, 5);
        if (state.League.SuspensionsOn != 0 && n > 0) {
            p.Suspension = static_cast<std::uint8_t>(n);
            // The player leaves the dressed roster; an injury from this game stays recorded.
            p.Status = core::WithRosterLevel(p.Status, core::kScratched);
            const std::string games = std::to_string(n);
            game.GameNotes.push_back(HtmlText(Condense(p.Name)) + " receives " + games +
                                     " game suspension<BR>");
            PostGameNews(state,
                         HtmlText(Condense(p.Name)) + " (" + HtmlText(Condense(t.Abbrev)) + ")" +
                             " suspended " + games + " games<BR><BR>",
                         &game.Session().FailedFiles);
        }
    }
}

namespace {

// Switches menus only when there are menus, the season is not over and games have been played.
void SwitchMenus(const core::LeagueState& state, core::MenuState* menus) {
    if (menus == nullptr || state.League.SeasonOver != 0 || state.League.GamesPlayed <= 0) return;
    for (const char* item : {"Playoffs", "NewSeason", "EntryDraft", "align"}) menus->Disable(item);
    for (const char* item : {"CheckWaivers", "RevSched", "Trade"}) menus->Enable(item);
}

}  // namespace

GameSession::GameSession(std::uint64_t seed) : Master(seed) {}
GameSession::~GameSession() = default;

// The streak code is 100 × kind + length, and a result of the same kind extends the length. For
// example, code 203 (three wins) followed by a win gives 204, while a loss gives 1.
int NextStreak(const core::LeagueState& state, int team, int kind) {
    const int old = state.Teams[team].Streak;
    const int length = kind == old / 100 ? old % 100 + 1 : 1;
    return 100 * kind + length;
}

GameResult PlayGame(GameServices& services, int visitor, int home) {
    // Teams are loaded into roster slot 0 (visitor) and slot 1 (home). Every side index below
    // follows that order.
    if (visitor == home) return GameResult{};
    core::LeagueState& state = services.State;
    LoadSide(services, 0, visitor);
    LoadSide(services, 1, home);

    GameSides sides;
    sides.League = &state.League;
    sides.TeamIndex = {visitor, home};
    sides.Teams = {&state.Teams[visitor], &state.Teams[home]};
    sides.Roster = {state.RosterBuffer[0].data(), state.RosterBuffer[1].data()};
    sides.Coach = {CoachOf(state, visitor), CoachOf(state, home)};

    GameSession& session = services.Session;
    // The previous game is freed before the new engine is built, so only one engine is alive at a
    // time.
    session.LastGame.reset();
    session.LastGame = std::make_unique<GameEngine>(sides, session, session.Master.NextSeed());
    GameEngine& game = *session.LastGame;
    const GameResult result = game.Play();
    // The league is marked changed even for an exhibition game, whose play still touches the
    // loaded rosters.
    state.LeagueChanged = true;
    if (!session.ExhibitionGame) RecordGameResults(game, services);
    return result;
}

// The farm game runs only outside the playoffs, with the home team passed first. The series is
// recorded only in unfinished playoffs. Suspensions are set after both sides' players are
// recorded, so RecordPlayers does not count a new suspension down in the game that earned it.
void RecordGameResults(GameEngine& game, GameServices& services) {
    core::LeagueState& state = services.State;
    GameSession& session = services.Session;
    const core::LeagueRec& league = state.League;
    if (league.FarmLeagueOn != 0 && league.InPlayoffs == 0) {
        const FarmGameResult farm =
            PlayFarmGame(state, game.Generator(), game.GameTeams[1], game.GameTeams[0]);
        RecordFarmGame(state, game.Generator(), farm, &session.FailedFiles);
        game.FarmBoxText = FarmBoxText(state, farm);
    }
    if (league.InPlayoffs != 0 && league.SeasonComplete == 0) RecordSeries(game, state);

    for (int side = 0; side < 2; ++side) {
        core::TeamRec& t = state.Teams[game.GameTeams[side]];
        const GameTeamRec& own = game.GameTeam[side];
        const GameTeamRec& opp = game.GameTeam[1 - side];
        Add(t.PPOpportunities, own.PPOpportunities);
        Add(t.PPGoals, own.PPGoals);
        Add(t.TimesShorthanded, opp.PPOpportunities);
        Add(t.PPGoalsAgainst, opp.PPGoals);
        Add(t.GoalsAgainst, opp.Score);
        Add(t.GoalsFor, own.Score);
        RecordResult(game, state, side);
        // These float totals are added directly and are not clamped like the integer fields above.
        t.PIM += static_cast<float>(own.TeamPIM);
        t.ShotsFor += static_cast<float>(own.TeamShots);
        t.ShotsAgainst += static_cast<float>(opp.TeamShots);
        RecordPlayers(game, state, side);
    }
    for (int side = 0; side < 2; ++side) RecordSuspensions(game, state, side);
    SwitchMenus(state, services.Menus);
    CreditStarPoints(game);
    BookGameFinances(game, state);

    (void)WriteBoxScore(game, services);  // a failure joins the session's files not written
    // A failed team save is listed by team name with the other unwritten files.
    for (int side = 0; side < 2; ++side) {
        const int team = game.GameTeams[side];
        if (!core::SaveTeam(state, static_cast<std::uint8_t>(team),
                            static_cast<std::uint8_t>(side)))
            session.FailedFiles.push_back("team " + Condense(state.Teams[team].Name));
    }
    // In a run of several days the report waits, so each failure is shown once at the end.
    if (!session.MultiDayRun) ReportGameFileFailures(services);
}

void ReportGameFileFailures(GameServices& services) {
    auto& failed = services.Session.FailedFiles;
    if (!failed.empty()) {
        std::string text = "These files could not be written:";
        for (const std::string& f : failed) text += "\n" + f;
        failed.clear();
        services.Ui.MessageBox(text, "Play Games", platform::MsgIcon::Exclamation);
    }
    // The held messages are moved out and the source cleared explicitly, since a moved-from vector
    // need not be empty.
    auto held = std::move(services.Session.HeldMessages);
    services.Session.HeldMessages.clear();
    for (const auto& [title, text] : held)
        services.Ui.MessageBox(text, title, platform::MsgIcon::None, platform::MsgButtons::OK);
}

}  // namespace tvk::sim
