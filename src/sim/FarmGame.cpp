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

const std::string kDashes(37, '-');

// On the farm and healthy.
bool OnFarm(const core::PlayerRec& p) {
    return core::HoldsPlayer(p) && core::HealthyAt(p.Status, core::kFarm);
}

bool FarmSkater(const core::PlayerRec& p) {
    return OnFarm(p) && p.Position != kGoalie;
}

// Rating k of the player, k indexed as GameTeamRec::Rating.
int RatingOf(const core::PlayerRec& p, int k) {
    return p.*core::kRatingFields[static_cast<std::size_t>(k)];
}

std::string Trim(const std::string& text) {
    const std::string s = core::Condense(text);
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

template <class T>
void AddClamped(T& field, long long amount, long long low, long long high) {
    field = static_cast<T>(std::clamp(static_cast<long long>(field) + amount, low, high));
}

void AddByte(std::uint8_t& field, int amount) {
    AddClamped(field, amount, 0, 255);
}
void AddInt16(std::int16_t& field, int amount) {
    AddClamped(field, amount, -32768, 32767);
}

std::string ClubName(const core::LeagueState& state, int team) {
    const std::string& farm = state.FarmTeams[team].Name;
    std::string name =
        platform::AlignLeft(core::HoldsName(farm) ? farm : state.Teams[team].Name, 15);
    for (char& c : name)
        if (c == '\0') c = ' ';
    return name;
}

struct FarmSide {
    int team = 0;
    int offence = 0, penalty = 0, defence = 0, goals = 0;
    std::uint8_t goalie = kNobody;
    std::string name;
    std::vector<std::string> lines;
};

// The assistant of a goal: up to 100 draws for a player who has not yet scored or assisted.
std::uint8_t PickAssistant(const core::LeagueState& state, platform::Random& rng, int slot,
                           const std::array<bool, kPlaces>& used) {
    std::uint8_t p = kNobody;
    for (int draw = 0; draw < 100; ++draw) {
        p = PickFarmSkater(state, rng, slot, kPassing);
        if (p == kNobody || !used[p]) break;
    }
    return p;
}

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

int FarmGoals(platform::Random& rng, int offence, int otherDefence) {
    int g = rng.Rand(offence / 300.0);
    const int c = rng.Rand(otherDefence / 400.0);
    g = c > g ? 0 : g - c;
    if (g < 3) g += rng.Rand(3) - 1;
    if (g > 6) g -= rng.Rand(5);
    return g;
}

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
    return kNobody;
}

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

std::string SimFarmGame(core::LeagueState& state, platform::Random& rng, int home, int visitor) {
    std::array<FarmSide, 2> sides;
    sides[0].team = visitor;
    sides[1].team = home;
    for (int s = 0; s < 2; ++s) {
        FarmSide& side = sides[s];
        side.offence = FarmStrength(state, s, kPassing, kScoring);
        side.penalty = FarmStrength(state, s, kExperience, kSkating);
        side.goalie = PickFarmGoalie(state, rng, s);
        side.defence =
            FarmStrength(state, s, kStrength, kDefence) +
            (side.goalie == kNobody ? 150 : 5 * core::Overall(state.RosterBuffer[s][side.goalie]));
    }
    for (int s = 0; s < 2; ++s)
        sides[s].goals = FarmGoals(rng, sides[s].offence, sides[1 - s].defence);
    for (int s = 0; s < 2; ++s) sides[s].name = ClubName(state, sides[s].team);

    std::array<std::array<bool, kPlaces>, 2> used{};
    for (int s = 0; s < 2; ++s) {
        FarmSide& side = sides[s];
        auto& roster = state.RosterBuffer[s];
        for (int goal = 0; goal < side.goals; ++goal) {
            std::string line;
            const std::uint8_t scorer = PickFarmSkater(state, rng, s, kScoring);
            if (scorer == kNobody) {
                line = "unknown";
            } else {
                core::PlayerRec& p = roster[scorer];
                line = Trim(p.Name) + " " + std::to_string(p.FarmGoals + 1);
                AddByte(p.FarmGoals, 1);
                used[s][scorer] = true;
            }
            std::string assistants[2];
            for (std::string& assistant : assistants) {
                const std::uint8_t a = PickAssistant(state, rng, s, used[s]);
                if (a == kNobody) {
                    assistant = "unknown";
                } else {
                    used[s][a] = true;
                    AddByte(roster[a].FarmAssists, 1);
                    assistant = Trim(roster[a].Name);
                }
            }
            side.lines.push_back(line + " (" + assistants[0] + ", " + assistants[1] + ")");
        }
        const FarmSide& other = sides[1 - s];
        if (other.goalie != kNobody) {
            core::PlayerRec& goalie = state.RosterBuffer[1 - s][other.goalie];
            AddInt16(core::FarmGoalsAgainst(goalie), side.goals);
            AddByte(goalie.FarmGP, 1);
        }
    }

    std::string text;
    auto add = [&](const std::string& line) { text += line + "\r\n"; };
    add(sides[0].name + std::to_string(sides[0].goals));
    add(sides[1].name + std::to_string(sides[1].goals));
    add(kDashes);
    for (const FarmSide& side : sides) {
        for (const std::string& line : side.lines) add(line);
        add("");
    }
    add(kDashes);
    add("Goalies");
    for (int s = 0; s < 2; ++s) {
        const std::uint8_t g = sides[s].goalie;
        add(Trim(sides[s].name) + ": " +
            (g == kNobody ? std::string("unknown") : Trim(state.RosterBuffer[s][g].Name)));
    }
    add(kDashes);
    add("");

    for (int s = 0; s < 2; ++s) {
        const int n = rng.Rand(sides[s].penalty) / 250;
        for (int i = 0; i <= n; ++i) {
            const std::uint8_t p = PickFarmSkater(state, rng, s, kSkating);
            if (p == kNobody) continue;
            AddInt16(state.RosterBuffer[s][p].FarmPIM, 2);
            if (rng.Rand(10) == 1) AddInt16(state.RosterBuffer[s][p].FarmPIM, 5);
        }
    }

    for (int s = 0; s < 2; ++s) {
        for (std::size_t place = 0; place < core::kTeamPlaces; ++place) {
            core::PlayerRec& p = state.RosterBuffer[s][place];
            if (!OnFarm(p)) continue;
            if (p.Position != kGoalie) AddByte(p.FarmGP, 1);
            if (rng.Rand(3) == 1 && rng.Rand(100) > p.Endurance) {
                if (p.Condition == 0) p.Condition = 100;
                --p.Condition;
                if (rng.Rand(100) == 1 && rng.Rand(100) > p.Durability)
                    InjurePlayer(state, rng, s, static_cast<int>(place), sides[s].team);
            }
        }
    }

    core::FarmRec& visitorClub = state.FarmTeams[visitor];
    core::FarmRec& homeClub = state.FarmTeams[home];
    const int gv = sides[0].goals, gh = sides[1].goals;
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

    if (state.League.FarmStreakSlumpOn == 1) {
        for (int s = 0; s < 2; ++s) {
            for (std::size_t place = 0; place < core::kTeamPlaces; ++place) {
                core::PlayerRec& p = state.RosterBuffer[s][place];
                if (rng.Rand(30) == 1 && OnFarm(p)) DriftRatings(p, rng);
            }
        }
    }
    return text;
}

}  // namespace tvk::sim
