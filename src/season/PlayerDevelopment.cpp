// ReRate and the development of one player.
#include "season/PlayerDevelopment.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/LeagueCodes.h"
#include "core/NameText.h"
#include "core/TeamTransfer.h"
#include "platform/Text.h"

namespace tvk::season {

namespace {

// Position of Discipline in core::kRatingFields. It drifts by chance instead of following the
// growth factor.
constexpr std::size_t kDisciplineIndex = 5;
// From this position on, a goalie's ratings are not developed.
constexpr std::size_t kDefenceIndex = 9;
// Only this many leading entries of kRatingFields are developed.
constexpr std::size_t kDevelopedRatings = 11;  // Intensity to Scoring
// The lowest rating a developed rating can end at.
constexpr int kLowestRating = 25;
constexpr int kHighestRating = core::kHighestRating;

int Floor(double value) {
    return static_cast<int>(platform::Int(value));
}

// Int(factor x R) for a new draw R.
int Draw(platform::Random& random, double factor) {
    return Floor(factor * random.Next());
}

// hundredths / 100 rounded to the nearest whole number, a half to the even one.
int RoundHundredths(int hundredths) {
    // C++ division truncates toward zero, so a negative remainder is moved into 0..99 and whole is
    // lowered by one. For example, -150 gives whole -1 and rest -50, which become -2 and 50.
    int whole = hundredths / 100, rest = hundredths % 100;
    if (rest < 0) {
        whole -= 1;
        rest += 100;
    }
    // Examples: 6250 gives 62 (rest 50, and 62 is even), 6350 gives 64, and 6273 gives 63.
    if (rest > 50 || (rest == 50 && whole % 2 != 0)) ++whole;
    return whole;
}

std::uint8_t ClampByte(int value, int low, int high) {
    return static_cast<std::uint8_t>(std::clamp(value, low, high));
}

}  // namespace

int GrowthFactor(int age, platform::Random& random) {
    // The bands are tested from the youngest up, so each age falls into the first band whose bound
    // it meets.
    if (age < 17) return Draw(random, 3) + 2;
    if (age <= 24) return Draw(random, 3);
    if (age <= 29) return Draw(random, 2) + 1;
    if (age <= 35) return Draw(random, 3) - 1;
    if (age <= 39) {
        // The two draws are made in separate statements, so the first always uses the earlier
        // random number; the operands of + have no fixed order of evaluation.
        const int first = Draw(random, -2);
        return first + Draw(random, -3);
    }
    return Draw(random, -6);
}

int DevelopedRating(int rating, int g, bool discipline, float draw) {
    int hundredths;  // the new value in hundredths
    // Example: rating 60, g 2, draw 0.5 gives Floor(7) = 7, and 6000 + 7 x (99 - 60) = 6273
    // hundredths, which rounds to 63. Discipline 50 with draw 0.5 gives 100 x (50 + 5 - 5) = 5000,
    // which is 50.
    if (discipline)
        hundredths = 100 * (rating + Floor(10.0 * draw) - 5);
    else if (g == 0)
        hundredths = 100 * (rating + Floor(7.0 * draw) - 3);
    else
        hundredths = 100 * rating + Floor(g * 7.0 * draw) * (kHighestRating - rating);
    // A result of 0 hundredths or less leaves the rating as it was instead of rounding it.
    return hundredths > 0 ? RoundHundredths(hundredths) : rating;
}

void DevelopPlayer(core::PlayerRec& player, platform::Random& random) {
    // The growth factor is drawn once per player, before anything else, and applies to every
    // developed rating.
    const int g = GrowthFactor(player.Age, random);
    const bool goalie = player.Position == core::kGoalie;
    for (std::size_t i = 0; i < kDevelopedRatings; ++i) {
        std::uint8_t& rating = player.*core::kRatingFields[i];
        // A goalie's skipped ratings take no draw. Each other rating is first clamped to 0..255,
        // because DevelopedRating is unbounded and the field is a byte.
        if (!(goalie && i >= kDefenceIndex))
            rating =
                ClampByte(DevelopedRating(rating, g, i == kDisciplineIndex, random.Next()), 0, 255);
        // This clamp applies to all the first kDevelopedRatings ratings, including a goalie's
        // skipped ones, so all of them end within kLowestRating..kHighestRating.
        rating = ClampByte(rating, kLowestRating, kHighestRating);
    }
    // Tested before Experience changes, so Leadership is still updated when Experience drops to 0
    // on the next line.
    if (player.Experience != 0) {
        player.Experience = ClampByte(player.Experience + Draw(random, 6) - 1, 0, kHighestRating);
        player.Leadership = ClampByte(player.Leadership + Draw(random, 10) - 3, 0, kHighestRating);
    }
    // A player without experience keeps his Leadership, but not one stored above the range.
    core::LimitRatings(player);
}

void ReRate(core::LeagueState& state, platform::Ui& ui, platform::Random& random) {
    const std::string question =
        "Rerating players simulates growth and development that occurs between seasons.\r"
        "Would you like to perform a player re-rate?";
    if (ui.MessageBox(question, "Rerate Players", platform::MsgIcon::Question,
                      platform::MsgButtons::YesNo) != platform::MsgResult::Yes) {
        // On No the item is shown, so the re-rate can still be run later from the menu.
        state.Menus.Show("ReRatePlayers");
        ui.MessageBox(
            "The option to rerate your players will be available from the menu until you start a "
            "new season.",
            "Rerate Players", platform::MsgIcon::Information);
        return;
    }
    state.Menus.Hide("ReRatePlayers");
    const int teams = std::min<int>(state.League.NumTeams, core::kMaxTeams);
    ui.ShowProgress("Rerating Players", "", teams);
    std::vector<std::string> unsaved;
    for (int t = 0; t < teams; ++t) {
        const auto Tm = static_cast<std::uint8_t>(t);
        // The progress window shows the team's name before its roster is loaded into slot 0.
        ui.UpdateProgress(t, core::Condense(state.Teams[t].Name));
        core::loadteam(state, Tm, 0);
        for (std::size_t i = 0; i < core::kTeamPlaces; ++i) {
            core::PlayerRec& player = state.RosterBuffer[0][i];
            // Only places that HoldsPlayer accepts are developed; the rest of slot 0 is saved back
            // unchanged.
            if (core::HoldsPlayer(player)) DevelopPlayer(player, random);
        }
        // A failed save is noted, and the loop goes on with the next team.
        if (!core::SaveTeam(state, Tm, 0)) unsaved.push_back(core::Condense(state.Teams[t].Name));
    }
    ui.CloseProgress();
    // Set even when some teams failed, because the others were saved with their new ratings.
    state.LeagueChanged = true;
    if (unsaved.empty()) return;
    std::string names;
    // Each failed team's name is put on its own line after the message's first line.
    for (const std::string& name : unsaved) names += "\r" + name;
    ui.MessageBox("The new ratings of these teams could not be saved:" + names, "Rerate Players",
                  platform::MsgIcon::Critical);
}

}  // namespace tvk::season
