// The player card's logic: what the card shows of player CurrentPlayer of roster slot 0, the edits
// made on it (limited, never refused), the status editor, the release mark and SaveChanges.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/LeagueCodes.h"
#include "core/LeagueState.h"
#include "platform/Ui.h"

namespace tvk::team {

enum class MouseButton { Left, Right, Middle };

// The statistics row: GP G A P PIM +/- PPG SHG GW GT Shots Sh% Hits for a skater; a goalie's
// headings read GP W L T GA GAA PIM As SO (blank) Shots Sv%, with GT and Hits hidden.
inline constexpr std::size_t kCardStats = 13;
inline constexpr std::size_t kGtStat = 9;
inline constexpr std::size_t kShutoutStat = 8;
inline constexpr std::size_t kHitsStat = 12;

struct CardStats {
    std::array<std::string, kCardStats> headings;
    std::array<std::string, kCardStats> values;
    std::array<bool, kCardStats> shown{};  // heading and value visible
};

// Overall is shown beside the thirteen ratings as a fourteenth value display.
inline constexpr std::size_t kOverallDisplay = 13;

class PlayerCard {
public:
    PlayerCard(core::LeagueState& state, platform::Ui& ui);

    // Opens the card on CurrentPlayer of slot 0: EditedPlayer becomes his copy.
    void Open();

    // Nothing can be edited in the edition titled exactly "Quillon".
    bool Editable() const;
    bool Changed() const { return cardChanged_; }
    bool IsGoalie() const { return position_ == core::kGoalie; }

    std::string Title() const;
    std::string Pos() const;
    std::string Num() const;
    std::string Hand() const;
    std::string Height() const;
    std::string Weight() const;
    std::string Age() const;
    std::string StatusText() const;
    std::string ConditionText() const;
    std::string Contract() const;
    std::string Salary() const;
    std::string Birthplace() const;
    std::string Experience() const;
    // Display `index`: the thirteen ratings (0-12), then Overall (13).
    std::string Rating(std::size_t index) const;
    CardStats Stats() const;

    // Mouse button down on AGE, HGT, POS and NUM.
    void ClickAge(MouseButton button);
    void ClickHeight(MouseButton button);
    void ClickPosition(MouseButton button);
    void ClickNumber(MouseButton button);
    // Clicks on the other values; the typed ones ask through an input box.
    void ClickHand();
    void ClickExperience();
    void ClickBirthplace();
    void ClickContract();
    void ClickSalary();
    void ClickWeight();
    void ClickRating(std::size_t index);
    void ClickShutouts();

    // STS opens the status editor only where the card can be edited.
    bool MayOpenStatusEditor() const { return Editable(); }
    // The status editor has closed: the card is changed when EditedPlayer's status or suspension
    // now differs from the stored player's.
    void StatusEdited();

    // Release: asks, and on Yes marks the player for release in slot 0 at once. True when the card
    // is to close.
    bool Release();
    // The card closes: with changes the user is asked whether to keep them.
    void Close();
    // Writes the card into the player of slot 0 and saves the team.
    void SaveChanges();

private:
    core::PlayerRec& Stored() { return state_.RosterBuffer[0][place_]; }
    const core::PlayerRec& Stored() const { return state_.RosterBuffer[0][place_]; }
    bool SalaryShownInTenths() const;
    std::optional<double> AskNumber(const std::string& prompt, const std::string& title);

    core::LeagueState& state_;
    platform::Ui& ui_;
    std::uint8_t place_ = 0;
    bool cardChanged_ = false;
    std::array<bool, 100> numberUsed_{};

    // The values on the card until SaveChanges reads them back.
    std::uint8_t position_ = 0;
    std::uint8_t number_ = 0;
    bool rightHanded_ = false;
    int height_ = 0;
    double weight_ = 0;
    int age_ = 0;
    double contract_ = 0;
    std::int64_t salary_ = 0;  // the full amount, whatever the display shows
    std::string birthplace_;
    std::array<std::optional<double>, core::kRatingCount> ratings_{};  // nothing: "n/a", "N/A"
    int overall_ = 0;
};

// The small "Status Editor" opened from the card: injury class and suspension of EditedPlayer.
class StatusEditor {
public:
    // Opening on the card's copy of the player.
    explicit StatusEditor(core::PlayerRec& edited);

    std::string SuspensionText() const;
    // The class whose option is selected: "Indefinitely" (6) for any class above 6.
    int SelectedClass() const;

    // Exit with the chosen class (0-6) and the text of the suspension box: the suspension becomes
    // that whole number within 0..255; a new class sets the status's units and the condition.
    void Exit(int selectedClass, std::string_view suspensionText);

private:
    core::PlayerRec& edited_;
    int oldClass_ = 0;
};

}  // namespace tvk::team
