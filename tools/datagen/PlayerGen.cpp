// Made-up players and the player database.
#include "PlayerGen.h"

#include <array>

#include "Draw.h"
#include "NameLists.h"
#include "core/Ratings.h"

namespace tvk::datagen {

namespace {

// Ratings drawn around a player's quality: the first eleven of the record order, IT SP ST EN DU
// DI SK PA PC DF SC; experience and leadership, the last two, follow from age instead.
constexpr int kDrawnRatings = 11;
static_assert(core::kRatingFields[kDrawnRatings] == &core::PlayerRec::Experience);
constexpr std::array<std::array<int, kDrawnRatings>, core::kPositionCount> kPositionBias = {{
    {0, 2, -3, 2, 0, 16, 3, 7, 5, -3, 3},     // centre: passer and puck carrier
    {0, 3, -2, 0, 0, 14, 3, 2, 4, -7, 6},     // left wing: shooter
    {0, 3, -2, 0, 0, 14, 3, 2, 4, -7, 6},     // right wing: shooter
    {2, -3, 7, 2, 2, 13, 0, -2, -5, 9, -12},  // defenceman: strength and defence
    {5, 9, 2, 6, 0, 6, 7, -15, 7, -28, -38},  // goalie: quickness and puck handling
}};
constexpr int kLowestRating = 25;
constexpr int kHighestRating = 99;

// Relative frequency of each age from 18 to 38.
constexpr int kFirstAge = 18;
const std::vector<int> kAgeWeights = {2, 4, 6, 8, 9, 9, 9, 9, 8, 8, 7,
                                      6, 6, 5, 4, 3, 3, 2, 1, 1, 1};

constexpr std::array<int, 16> kGoalieNumbers = {1,  29, 30, 31, 32, 33, 34, 35,
                                                37, 39, 40, 41, 45, 60, 70, 80};

int AgeBonus(int age) {
    if (age <= 23) return age - 24;  // still growing: -6 at 18
    if (age <= 31) return 0;
    return age >= 34 ? -3 : 31 - age;
}

int DrawAge(platform::Random& rng) {
    return kFirstAge + static_cast<int>(DrawWeighted(rng, kAgeWeights));
}

void DrawRatings(platform::Random& rng, core::PlayerRec& p, int age) {
    double quality = 60 + DrawBell(rng, 8) + AgeBonus(age);
    const auto& bias = kPositionBias[p.Position];
    for (int i = 0; i < kDrawnRatings; ++i)
        p.*core::kRatingFields[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(
            ClampRound(quality + bias[i] + DrawBell(rng, 7), kLowestRating, kHighestRating));
    p.Experience = static_cast<std::uint8_t>(
        ClampRound(28 + (age - kFirstAge) * 3.2 + DrawBell(rng, 6), kLowestRating, kHighestRating));
    p.Leadership = static_cast<std::uint8_t>(ClampRound(
        quality - 12 + (age - kFirstAge) * 1.2 + DrawBell(rng, 8), kLowestRating, kHighestRating));
}

void DrawBuild(platform::Random& rng, core::PlayerRec& p) {
    double height = p.Position == core::kDefenceman ? 74
                    : p.Position == core::kGoalie   ? 73.5
                                                    : 72.5;
    p.Height = static_cast<std::uint8_t>(ClampRound(height + DrawBell(rng, 2), 67, 80));
    double weight = 200 + (p.Height - 73) * 6 + (p.Position == core::kDefenceman ? 8 : 0);
    p.Weight = static_cast<std::uint8_t>(ClampRound(weight + DrawBell(rng, 10), 160, 250));
}

// Salary in dollars: a floor, a step for every point of overall rating above 55, a premium for
// established stars and less for players on their first contracts, rounded to 5,000.
std::int32_t DrawSalary(platform::Random& rng, int overall, int age) {
    double dollars = 200000 + (overall > 55 ? overall - 55 : 0) * 15000.0;
    if (age <= 21)
        dollars *= 0.7;
    else if (age <= 23)
        dollars *= 0.85;
    else if (overall >= 80)
        dollars *= age <= 30 ? 1.4 : 1.2;
    dollars *= 0.9 + 0.2 * rng.Next();
    int steps = ClampRound(dollars / 5000.0, 30, 1000);  // 150,000 to 5,000,000
    return static_cast<std::int32_t>(steps) * 5000;
}

std::string DrawBirthplace(platform::Random& rng) {
    std::vector<int> weights;
    for (const auto& place : Birthplaces()) weights.push_back(place.Weight);
    return std::string(Birthplaces()[DrawWeighted(rng, weights)].Code);
}

}  // namespace

core::PlayerRec MakePlayer(platform::Random& rng, std::uint8_t position, const std::string& name) {
    core::PlayerRec p;
    p.Name = Fit(name, 22);
    p.Position = position;
    int age = DrawAge(rng);
    p.Age = static_cast<std::uint8_t>(age);
    p.Number = static_cast<std::uint8_t>(position == core::kGoalie ? DrawFrom(rng, kGoalieNumbers)
                                                                   : DrawBetween(rng, 2, 98));
    p.Rookie = core::ToBool16(age <= 21);
    p.Hand = rng.Next() < 0.6f ? 0 : 1;
    DrawBuild(rng, p);
    p.Status = core::MakeStatus(core::kFarm, 0);
    p.Condition = 100;
    DrawRatings(rng, p, age);
    p.Salary = DrawSalary(rng, core::Overall(p), age);
    p.Contract = static_cast<std::uint8_t>(DrawBetween(rng, 1, age <= 22 ? 3 : 5));
    p.Birthplace = DrawBirthplace(rng);
    return p;
}

std::vector<core::PlayerDBRec> MakePlayerDatabase(std::uint64_t seed, std::size_t count) {
    platform::Random rng(seed);
    std::vector<std::uint8_t> positions;
    for (std::size_t pos = 0; pos < core::kPositionCount; ++pos) {
        std::size_t share = count * static_cast<std::size_t>(kPositionShare[pos]) / 1000;
        positions.insert(positions.end(), share, static_cast<std::uint8_t>(pos));
    }
    while (positions.size() < count) positions.push_back(core::kDefenceman);
    Shuffle(rng, positions);

    UniqueNames names;
    std::vector<core::PlayerDBRec> database;
    database.reserve(count);
    for (std::uint8_t pos : positions) {
        core::PlayerDBRec rec;
        rec.InLeague = core::kFalse16;
        rec.Player = MakePlayer(rng, pos, names.Next(rng));
        database.push_back(rec);
    }
    return database;
}

}  // namespace tvk::datagen
