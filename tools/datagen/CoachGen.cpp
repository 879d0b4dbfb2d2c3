// Made-up head coaches.
#include "CoachGen.h"

#include <cstdlib>

#include "Draw.h"

namespace tvk::datagen {

namespace {

std::uint8_t DrawCoachRating(platform::Random& rng) {
    // Two draws summed: most coaches in the sixties and seventies, a few at either end.
    double r = rng.Next();
    r += rng.Next();
    return static_cast<std::uint8_t>(ClampRound(50 + r * 24.75, 50, 99));
}

}  // namespace

std::uint8_t StyleOf(const core::CoachRec& coach) {
    int of = coach.Offensive, df = coach.Defensive;
    if (std::abs(of - df) < 10) return 2;
    return of > df ? 0 : 1;
}

std::vector<core::CoachRec> MakeCoaches(std::uint64_t seed, std::size_t count, UniqueNames& names) {
    platform::Random rng(seed);
    std::vector<core::CoachRec> coaches;
    for (std::size_t i = 0; i < count; ++i) {
        core::CoachRec c;
        c.Name = Fit(names.Next(rng), 22);
        c.Offensive = DrawCoachRating(rng);
        c.Defensive = DrawCoachRating(rng);
        c.Experience = DrawCoachRating(rng);
        c.Leadership = DrawCoachRating(rng);
        // Dollars from 200,000 up with the coach's ratings, rounded to 10,000; the file keeps
        // twice.
        int mean = (c.Offensive + c.Defensive + c.Experience + c.Leadership) / 4;
        int tens = ClampRound(20 + (mean - 50) * 1.6 + rng.Next() * 10, 20, 200);
        c.Salary = static_cast<std::int32_t>(tens) * 10000 * 2;
        c.Team = kFreeCoach;
        coaches.push_back(c);
    }
    return coaches;
}

}  // namespace tvk::datagen
