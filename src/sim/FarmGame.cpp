// The farm game.
#include "sim/FarmGame.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/NameText.h"
#include "core/Ratings.h"
#include "platform/Text.h"
#include "sim/GameState.h"
#include "sim/Injuries.h"

namespace tvk::sim {

namespace {

// The separator line between the sections of the farm box score text.
const std::string kDashes(37, '-');

// On the farm and healthy.
bool OnFarm(const core::PlayerRec& p) {
    return core::HoldsPlayer(p) && core::HealthyAt(p.Status, core::kFarm);
}

// Goalies are left out, so FarmStrength and PickFarmSkater count and draw only skaters.
bool FarmSkater(const core::PlayerRec& p) {
    return OnFarm(p) && p.Position != kGoalie;
}

// Rating k of the player, k indexed as GameTeamRec::Rating.
int RatingOf(const core::PlayerRec& p, int k) {
    // A pointer-to-member lookup; k must be a valid index into core::kRatingFields.
    return p.*core::kRatingFields[static_cast<std::size_t>(k)];
}

// Only leading spaces are removed after Condense; text of nothing but spaces gives an empty
// string.
std::string Trim(const std::string& text) {
    const std::string s = core::Condense(text);
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

template <class T>
void AddClamped(T& field, long long amount, long long low, long long high) {
    // The field is widened to long long before the addition, so the sum cannot overflow the
    // field's type; it is then clamped, e.g. a byte at 254 plus 3 stores 255.
    field = static_cast<T>(std::clamp(static_cast<long long>(field) + amount, low, high));
}

void AddByte(std::uint8_t& field, int amount) {
    AddClamped(field, amount, 0, 255);
}
void AddInt16(std::int16_t& field, int amount) {
    AddClamped(field, amount, -32768, 32767);
}

// The farm club's own name when it holds one, otherwise the parent team's name, aligned to 15
// columns; nul bytes become spaces so they cannot cut the box text short.
std::string ClubName(const core::LeagueState& state, int team) {
    const std::string& farm = state.FarmTeams[team].Name;
    std::string name =
        platform::AlignLeft(core::HoldsName(farm) ? farm : state.Teams[team].Name, 15);
    for (char& c : name)
        if (c == '\0') c = ' ';
    return name;
}

// The assistant of a goal: up to 100 draws for a player who has not yet scored or assisted.
std::uint8_t PickAssistant(const core::LeagueState& state, platform::Random& rng, int slot,
                           const std::array<bool, kPlaces>& used) {
    // The loop stops at the first kNobody or not-yet-used player; if all 100 draws hit used
    // players, the last one is returned anyway, so a repeat is possible.
    std::uint8_t p = kNobody;
    for (int draw = 0; draw < 100; ++draw) {
        p = PickFarmSkater(state, rng, slot, kPassing);
        if (p == kNobody || !used[p]) break;
    }
    return p;
}

// v is a draw scaled by 25 plus the age. Above 40, ratings of 36 and up drop by up to 2, ratings
// from 26 to 35 gain 1 or stay, and lower ones are kept. Otherwise ratings of 70 and up lose 1 or
// stay, and lower ones rise by up to 2. For example, age 30 with a draw part of 12 gives 42, the
// first branch.
void DriftRatings(core::PlayerRec& p, platform::Random& rng) {
    for (const core::RatingField field : core::kRatingFields) {
        std::uint8_t& r = p.*field;
        const int v = static_cast<int>(rng.Next() * 25) + p.Age;
        if (v > 40) {
            if (r >= 36)
                r = static_cast<std::uint8_t>(r - static_cast<int>(rng.Next() * 3));
            else if (r >= 26)
                r = static_cast<std::uint8_t>(r + 1 - static_cast<int>(rng.Next() * 2));
        } else if (r >= 70) {
            r = static_cast<std::uint8_t>(r - 1 + static_cast<int>(rng.Next() * 2));
        } else {
            r = static_cast<std::uint8_t>(r + static_cast<int>(rng.Next() * 3));
        }
    }
}

}  // namespace

// The draws for g and c scale with the ratings. For example, offence 3000 draws against 10.0, and
// with g = 7 and c = 3 the side gets 4 goals and neither adjustment applies. A c above g gives 0
// before the small-score adjustment.
int FarmGoals(platform::Random& rng, int offence, int otherDefence) {
    int g = rng.Rand(offence / 300.0);
    const int c = rng.Rand(otherDefence / 400.0);
    g = c > g ? 0 : g - c;
    if (g < 3) g += rng.Rand(3) - 1;
    if (g > 6) g -= rng.Rand(5);
    return g;
}

// For example, 16 eligible skaters add 150 x 3 = 450 on top of their rating sum, while 18 or more
// add nothing. The clamp keeps the result in the 16-bit range.
int FarmStrength(const core::LeagueState& state, int slot, int ratingA, int ratingB) {
    int sum = 0, count = 0;
    for (std::size_t p = 0; p < core::kTeamPlaces; ++p) {
        const core::PlayerRec& player = state.RosterBuffer[slot][p];
        if (!FarmSkater(player)) continue;
        ++count;
        sum += 3 * RatingOf(player, ratingA) + 3 * RatingOf(player, ratingB);
    }
    if (count < 18) sum += 150 * (19 - count);
    return std::clamp(sum, -32768, 32767);
}

// Each skater weighs his rating squared, doubled for positions up to kRightWing unless the draw is
// by skating. A thin roster is filled to 18 entries of weight 700 that return kNobody. For
// example, a winger rated 50 weighs 5000 and a defenceman rated 50 weighs 2500. The draw walks the
// running sum until it reaches the drawn value.
std::uint8_t PickFarmSkater(const core::LeagueState& state, platform::Random& rng, int slot,
                            int k) {
    struct Entry {
        std::uint8_t place;
        long long weight;
    };
    std::vector<Entry> entries;
    long long total = 0;
    for (std::size_t p = 0; p < core::kTeamPlaces; ++p) {
        const core::PlayerRec& player = state.RosterBuffer[slot][p];
        if (!FarmSkater(player)) continue;
        const long long r = RatingOf(player, k);
        long long w = r * r;
        if (player.Position <= kRightWing && k != kSkating) w *= 2;
        entries.push_back({static_cast<std::uint8_t>(p), w});
        total += w;
    }
    for (std::size_t missing = entries.size(); missing < 18; ++missing) {
        entries.push_back({kNobody, 700});
        total += 700;
    }
    const long long r = rng.Rand(static_cast<double>(total));
    long long sum = 0;
    for (const Entry& e : entries) {
        sum += e.weight;
        if (sum >= r) return e.place;
    }
    // Reached only when the draw exceeds the total weight.
    return kNobody;
}

// Unlike the skater tests this does not check HoldsPlayer. A single goalie is taken without a
// draw, so only rosters with two or more goalies consume one here.
std::uint8_t PickFarmGoalie(const core::LeagueState& state, platform::Random& rng, int slot) {
    std::vector<std::uint8_t> goalies;
    for (std::size_t p = 0; p < core::kTeamPlaces; ++p) {
        const core::PlayerRec& player = state.RosterBuffer[slot][p];
        if (core::HealthyAt(player.Status, core::kFarm) && player.Position == kGoalie)
            goalies.push_back(static_cast<std::uint8_t>(p));
    }
    if (goalies.empty()) return kNobody;
    if (goalies.size() == 1) return goalies[0];
    return goalies[rng.Rand(static_cast<double>(goalies.size())) - 1];
}

// Side s always uses roster slot s. The draws come in a fixed order: both sides' goalies, then
// both goal counts, then each side's scorers and assistants, then both sides' penalties.
FarmGameResult PlayFarmGame(const core::LeagueState& state, platform::Random& rng, int home,
                            int visitor) {
    FarmGameResult game;
    std::array<int, 2> offence{}, penalty{}, defence{};
    game.Sides[0].Team = visitor;
    game.Sides[1].Team = home;
    for (int s = 0; s < 2; ++s) {
        FarmSide& side = game.Sides[s];
        offence[s] = FarmStrength(state, s, kPassing, kScoring);
        penalty[s] = FarmStrength(state, s, kExperience, kSkating);
        side.Goalie = PickFarmGoalie(state, rng, s);
        // A missing goalie adds a flat 150; otherwise the goalie's overall counts five times.
        defence[s] =
            FarmStrength(state, s, kStrength, kDefence) +
            (side.Goalie == kNobody ? 150 : 5 * core::Overall(state.RosterBuffer[s][side.Goalie]));
    }
    for (int s = 0; s < 2; ++s) game.Sides[s].Goals = FarmGoals(rng, offence[s], defence[1 - s]);

    // The used marks last through the whole game for a side, so anyone who scored or assisted on
    // an earlier goal is avoided as a later assistant. Scorer picks ignore these marks.
    std::array<std::array<bool, kPlaces>, 2> used{};
    for (int s = 0; s < 2; ++s) {
        FarmSide& side = game.Sides[s];
        std::array<int, kPlaces> scored{};  // goals of each place so far in this game
        for (int goal = 0; goal < side.Goals; ++goal) {
            FarmGoal g;
            g.Scorer = PickFarmSkater(state, rng, s, kScoring);
            if (g.Scorer != kNobody) {
                // This counts the season goals plus the goals already scored in this game. For
                // example, with 10 season goals and one earlier goal tonight, before is 11 and the
                // tally shown is 12.
                const int before = state.RosterBuffer[s][g.Scorer].FarmGoals + scored[g.Scorer]++;
                g.Tally = std::min(before, 255) + 1;  // the season count is a byte
                used[s][g.Scorer] = true;
            }
            for (std::uint8_t& assistant : g.Assists) {
                assistant = PickAssistant(state, rng, s, used[s]);
                if (assistant != kNobody) used[s][assistant] = true;
            }
            side.Scoring.push_back(g);
        }
    }

    for (int s = 0; s < 2; ++s) {
        // The loop runs n + 1 times, so every side takes at least one penalty pick. For example, a
        // drawn 1000 gives n = 4 and five picks. A kNobody pick adds no penalty, and one pick in
        // ten on average is a 7-minute penalty.
        const int n = rng.Rand(penalty[s]) / 250;
        for (int i = 0; i <= n; ++i) {
            const std::uint8_t p = PickFarmSkater(state, rng, s, kSkating);
            if (p == kNobody) continue;
            game.Sides[s].Penalties.push_back({p, rng.Rand(10) == 1 ? 7 : 2});
        }
    }
    return game;
}

void RecordFarmGame(core::LeagueState& state, platform::Random& rng, const FarmGameResult& game,
                    std::vector<std::string>* failedFiles) {
    for (int s = 0; s < 2; ++s) {
        const FarmSide& side = game.Sides[s];
        auto& roster = state.RosterBuffer[s];
        for (const FarmGoal& g : side.Scoring) {
            if (g.Scorer != kNobody) AddByte(roster[g.Scorer].FarmGoals, 1);
            for (const std::uint8_t a : g.Assists)
                if (a != kNobody) AddByte(roster[a].FarmAssists, 1);
        }
        // Each goalie is charged the goals of the other side and credited with a game played;
        // goalies get games played only here.
        const std::uint8_t otherGoalie = game.Sides[1 - s].Goalie;
        if (otherGoalie != kNobody) {
            core::PlayerRec& goalie = state.RosterBuffer[1 - s][otherGoalie];
            // FarmGoalsAgainst yields the goalie's 16-bit goals-against field by reference, so it
            // is updated in place.
            AddInt16(core::FarmGoalsAgainst(goalie), side.Goals);
            AddByte(goalie.FarmGP, 1);
        }
    }
    for (int s = 0; s < 2; ++s)
        for (const auto& [place, minutes] : game.Sides[s].Penalties)
            AddInt16(state.RosterBuffer[s][place].FarmPIM, minutes);

    for (int s = 0; s < 2; ++s) {
        for (std::size_t place = 0; place < core::kTeamPlaces; ++place) {
            core::PlayerRec& p = state.RosterBuffer[s][place];
            if (!OnFarm(p)) continue;
            // The wear below applies to goalies on the farm too, but only skaters get a game
            // played here.
            if (p.Position != kGoalie) AddByte(p.FarmGP, 1);
            // The second draw happens only when the first one is 1, so the number of draws depends
            // on the outcomes. A condition of 0 counts as 100 and becomes 99. An injury can only
            // follow wear, and it needs two more passing draws.
            if (rng.Rand(3) == 1 && rng.Rand(100) > p.Endurance) {
                if (p.Condition == 0) p.Condition = 100;
                --p.Condition;
                if (rng.Rand(100) == 1 && rng.Rand(100) > p.Durability)
                    InjurePlayer(state, rng, s, static_cast<int>(place), game.Sides[s].Team,
                                 failedFiles);
            }
        }
    }

    // The standings use the team numbers stored in the sides, not the roster slots.
    core::FarmRec& visitorClub = state.FarmTeams[game.Sides[0].Team];
    core::FarmRec& homeClub = state.FarmTeams[game.Sides[1].Team];
    const int gv = game.Sides[0].Goals, gh = game.Sides[1].Goals;
    if (gv > gh) {
        AddByte(visitorClub.Wins, 1);
        AddByte(homeClub.Losses, 1);
    } else if (gh > gv) {
        AddByte(homeClub.Wins, 1);
        AddByte(visitorClub.Losses, 1);
    } else {
        AddByte(visitorClub.Ties, 1);
        AddByte(homeClub.Ties, 1);
    }
    AddInt16(visitorClub.GoalsFor, gv);
    AddInt16(visitorClub.GoalsAgainst, gh);
    AddInt16(homeClub.GoalsFor, gh);
    AddInt16(homeClub.GoalsAgainst, gv);

    // A draw is taken for every place of both slots before the OnFarm test, so even empty places
    // use up a draw.
    if (state.League.FarmStreakSlumpOn == 1) {
        for (int s = 0; s < 2; ++s) {
            for (std::size_t place = 0; place < core::kTeamPlaces; ++place) {
                core::PlayerRec& p = state.RosterBuffer[s][place];
                if (rng.Rand(30) == 1 && OnFarm(p)) DriftRatings(p, rng);
            }
        }
    }
}

std::string FarmBoxText(const core::LeagueState& state, const FarmGameResult& game) {
    std::array<std::string, 2> names;
    for (int s = 0; s < 2; ++s) names[s] = ClubName(state, game.Sides[s].Team);
    // Any kNobody place, whether scorer, assistant or goalie, prints as "unknown".
    auto playerName = [&](int s, std::uint8_t place) {
        return place == kNobody ? std::string("unknown") : Trim(state.RosterBuffer[s][place].Name);
    };

    std::string text;
    // Each line ends in CR LF.
    auto add = [&](const std::string& line) { text += line + "\r\n"; };
    for (int s = 0; s < 2; ++s) add(names[s] + std::to_string(game.Sides[s].Goals));
    add(kDashes);
    for (int s = 0; s < 2; ++s) {
        for (const FarmGoal& g : game.Sides[s].Scoring) {
            std::string line = playerName(s, g.Scorer);
            if (g.Scorer != kNobody) line += " " + std::to_string(g.Tally);
            add(line + " (" + playerName(s, g.Assists[0]) + ", " + playerName(s, g.Assists[1]) +
                ")");
        }
        // A blank line follows each side's scoring, even when that side did not score.
        add("");
    }
    add(kDashes);
    add("Goalies");
    // The names are padded to 15 columns, so they are trimmed before the colon.
    for (int s = 0; s < 2; ++s) add(Trim(names[s]) + ": " + playerName(s, game.Sides[s].Goalie));
    add(kDashes);
    add("");
    return text;
}

std::string SimFarmGame(core::LeagueState& state, platform::Random& rng, int home, int visitor,
                        std::vector<std::string>* failedFiles) {
    const FarmGameResult game = PlayFarmGame(state, rng, home, visitor);
    RecordFarmGame(state, rng, game, failedFiles);
    // The box text reads the roster slots after the game has been booked, injuries included.
    return FarmBoxText(state, game);
}

}  // namespace tvk::sim
