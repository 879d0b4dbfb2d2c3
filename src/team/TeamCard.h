// The team card's logic: the card of CurrentTeam with its pending edits, its editors (prompts that
// open on a click of a field), the refill after the roster and coach windows, and the save when
// it closes. The window DisplayTeam shows what this holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/LeagueState.h"
#include "platform/Ui.h"
#include "team/EmailList.h"
#include "team/TeamCardFigures.h"

namespace tvk::team {

// The editable fields and the names as the card shows them (league texts).
struct CardFields {
    std::string Name, Conf, Div, Abbrev, Owner, Email, IMID, Coach, Arena, Seats, Ticket, Password,
        FarmTeam, CurFin;
};

// The password field: this mask when a password is set, whatever its length.
inline constexpr const char* kPasswordMask = "********";
// Arena capacity is a signed 16-bit field.
inline constexpr int kMaxSeats = 32767;

class TeamCard {
public:
    TeamCard(core::LeagueState& state, platform::Ui& ui);

    // The window's load: loads CurrentTeam into roster slot 0, reads the e-mail list and fills
    // the card. False when the league has no team (the card then shows nothing).
    bool Open();
    // Fills the card again (after the roster window and the coach window of the Info button):
    // slot 0 reloaded, figures recomputed; pending edits, the cash adjustment included, stay.
    void DisplayTeamInfo();

    const CardFields& Fields() const { return fields_; }
    // The last figures; the three averages keep their last value when there is no pro player.
    const CardFigures& Figures() const { return figures_; }
    std::string ProjectedBalanceText() const;
    bool BalanceNegative() const;
    bool Changed() const { return changed_; }

    // The editors work, and the coach window opens from the card, except in the edition titled
    // "Quillon".
    bool Editable() const;

    // Each editor asks and, on an answer it takes, applies the edit and returns true. Cancel on
    // any prompt changes nothing.
    bool EditName();
    bool EditAbbrev();
    bool EditArena();
    bool EditSeats();
    bool EditTicket();
    bool EditOwner();
    bool EditEmail();
    bool EditIMID();
    bool EditFarmTeam();
    bool EditPassword();
    bool AdjustCash();

    // Closing (Exit or the close box): when an edit was applied, SaveChanges and LeagueChanged.
    void Close();
    // Stores the pending edits into the team record, rewrites the e-mail list when the team has
    // an address, and saves the team. False (after telling the user) when a file could not be
    // written.
    bool SaveChanges();

private:
    // The answer of a prompt: nullopt for Cancel, and for an empty answer unless `emptyCounts`.
    std::optional<std::string> Ask(const std::string& prompt, const std::string& title,
                                   bool emptyCounts = false, bool masked = false);
    void Applied();
    void ShowPending();
    core::TeamRec& Team();

    core::LeagueState& state_;
    platform::Ui& ui_;
    std::uint8_t team_ = 0;
    TeamEmails emails_;
    bool emailsRead_ = true;  // false when the list exists but could not be read
    bool cardFilled_ = false;
    bool changed_ = false;
    // Pending values, held as texts (league text) until SaveChanges.
    std::string owner_, arena_, seats_, ticket_, abbrev_, imid_, password_;
    std::int64_t cash_ = 0;
    CardFields fields_;
    CardFigures figures_;
};

// The amount of a cash adjustment: "$-" or "-$" before the number deducts, a "$" before it adds,
// any other answer is read as a signed number; thousands commas allowed, rounded to the nearest
// dollar with a half away from zero. nullopt when the answer is not such an amount.
std::optional<std::int64_t> CashAdjustment(const std::string& answer);

}  // namespace tvk::team
