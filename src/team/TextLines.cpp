// Reading a text lines file item by item, and the Text Lines button's import.
#include "team/TextLines.h"

#include <array>

#include "core/LeagueCodes.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "team/LinesFile.h"

namespace tvk::team {

using core::kDressed, core::kScratched, core::kTeamPlaces;

namespace {

constexpr const char* kNotEnoughPlayers = "Not Enough Players";
constexpr const char* kMissing = "***";
// The file opens with this many jersey numbers, each dressing one player.
constexpr std::size_t kDressedCount = 20;
// Unit 12 holds the goalie, the extra skater and the first shooter in slots 0, 1 and 2.
constexpr std::size_t kSpecialUnit = 12;
constexpr std::size_t kGoalieSlot = 0;
constexpr std::size_t kExtraSkaterSlot = 1;
constexpr std::size_t kFirstShooterSlot = 2;

// Used slots of units 0-11 in the order of the file.
constexpr std::array<std::size_t, 12> kUnitSlots = {5, 5, 5, 5, 5, 5, 4, 4, 4, 4, 3, 3};

// "***" in the slots of the 4-on-3 and 4-on-5 units is a number that nobody wears.
const char* MissingMessage(std::size_t unit) {
    // A "***" in unit 7 reports kErrorsInFile; in unit 3 it reports Not Enough Players.
    return unit >= 6 && unit <= 9 ? kErrorsInFile : kNotEnoughPlayers;
}

// Reads the file's items in one fixed order and builds the statuses and line places for a roster
// slot. The first fault stops the read, and only its message comes back.
class Reader {
public:
    Reader(const std::string& text, const core::RosterSlot& players)
        : items_(text), players_(players) {
        // Every dressed player starts scratched and other statuses carry over, so only the players
        // listed in the dressed part end up dressed.
        for (std::size_t p = 0; p < kTeamPlaces; ++p)
            result_.statuses[p] = players[p].Status == kDressed ? kScratched : players[p].Status;
        // Every line slot starts empty, so any slot the file never names stays kNoPlace.
        for (auto& unit : result_.lines) unit.fill(kNoPlace);
    }

    TextLines Read() {
        for (std::size_t k = 0; k < kDressedCount; ++k)
            if (!Dress()) return Failed();
        // One item between the dressed list and the lines is skipped, but a missing item is still
        // a fault.
        if (!items_.Next()) return Failed(kErrorsInFile);  // read and ignored
        for (std::size_t u = 0; u < kUnitSlots.size(); ++u)
            for (std::size_t s = 0; s < kUnitSlots[u]; ++s)
                if (!Skater(u, s, MissingMessage(u))) return Failed();
        // Then come the extra skater, the first shooter and the goalie, in that order.
        if (!Skater(kSpecialUnit, kExtraSkaterSlot, kErrorsInFile) ||
            !Skater(kSpecialUnit, kFirstShooterSlot, kErrorsInFile) || !Goalie())
            return Failed();
        // The finished statuses must also pass IncompleteRosterReason; its reason follows the
        // file-error message on a new line.
        if (std::optional<std::string> reason = IncompleteRosterReason(players_, result_.statuses))
            return Failed(kErrorsInFile + ("\r" + *reason));
        return result_;
    }

private:
    // With no message, the error already set by Fail stands, so the fault's own message reaches
    // the caller.
    TextLines Failed(std::string message = {}) {
        if (!message.empty()) error_ = std::move(message);
        TextLines failed;
        failed.error = error_;
        return failed;
    }
    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }
    static std::string CannotPlay(double number) {
        return "Player with no. " + platform::PlainNumber(number) + " can't be in Roster";
    }

    // The next item: a jersey number, or "***" (`missing` set); false at a fault.
    bool NextNumber(double& number, bool& missing) {
        std::optional<std::string> item = items_.Next();
        if (!item) return Fail(kErrorsInFile);
        // Blanks around "***" are ignored; any other item must read exactly as a number.
        missing = platform::TrimBlanks(*item) == kMissing;
        if (missing) return true;
        std::optional<double> value = platform::ExactNumber(*item);
        if (!value) return Fail(kErrorsInFile);
        number = *value;
        return true;
    }

    // The first filled place whose player wears `number`.
    std::optional<std::uint8_t> Wearer(double number) const {
        // When two players share a number, the lowest place wins.
        for (std::uint8_t p = 0; p < kTeamPlaces; ++p)
            if (core::HoldsPlayer(players_[p]) && players_[p].Number == number) return p;
        return std::nullopt;
    }

    bool Dress() {
        double number = 0;
        bool missing = false;
        if (!NextNumber(number, missing)) return false;
        // "***" is never accepted among the dressed numbers.
        if (missing) return Fail("Not Enough Players in Roster");
        const std::optional<std::uint8_t> p = Wearer(number);
        if (!p) return Fail("Wrong Player Number Used");
        // An injured or suspended player cannot be dressed.
        if (core::IsInjured(players_[*p].Status) || players_[*p].Suspension != 0)
            return Fail(CannotPlay(number));
        result_.statuses[*p] = kDressed;
        return true;
    }

    // A dressed player of the line slot, found and tested; nullopt after a fault.
    std::optional<std::uint8_t> DressedPlayer(const char* missingMessage) {
        double number = 0;
        bool missing = false;
        if (!NextNumber(number, missing)) return std::nullopt;
        if (missing) {
            Fail(missingMessage);
            return std::nullopt;
        }
        const std::optional<std::uint8_t> p = Wearer(number);
        if (!p) {
            Fail(kErrorsInFile);
            return std::nullopt;
        }
        // A line may only use a player dressed earlier in the file.
        if (result_.statuses[*p] != kDressed) {
            Fail(CannotPlay(number));
            return std::nullopt;
        }
        return p;
    }

    bool Skater(std::size_t unit, std::size_t slot, const char* missingMessage) {
        const std::optional<std::uint8_t> p = DressedPlayer(missingMessage);
        if (!p) return false;
        // Skater slots refuse goalies, and Goalie below refuses skaters.
        if (players_[*p].Position == core::kGoalie) return Fail("Playing Goalie as Forward");
        result_.lines[unit][slot] = *p;
        return true;
    }

    bool Goalie() {
        const std::optional<std::uint8_t> p = DressedPlayer(kErrorsInFile);
        if (!p) return false;
        if (players_[*p].Position != core::kGoalie) return Fail("Playing Forward as Goalie");
        result_.lines[kSpecialUnit][kGoalieSlot] = *p;
        return true;
    }

    platform::DelimitedReader items_;
    const core::RosterSlot& players_;
    TextLines result_;
    std::string error_;
};

}  // namespace

// Parses without touching the roster; statuses and lines come back only when no fault was found.
TextLines ParseTextLines(const std::string& text, const core::RosterSlot& players) {
    return Reader(text, players).Read();
}

std::optional<StatusBlock> ImportTextLines(core::LeagueState& state, TeamState& team,
                                           platform::Ui& ui, std::uint8_t Tm) {
    platform::FileDialogRequest request;
    request.title = "Import Text Lines";
    request.filters = {"All Files (*.*)", "Text Files (*.txt)"};
    request.filterIndex = 1;
    const std::string chosen = ui.OpenFileDialog(request);
    // An empty path, as from a cancelled dialog, changes nothing.
    if (chosen.empty()) return std::nullopt;

    core::RosterSlot& players = state.RosterBuffer[Tm];
    const std::optional<std::string> text = platform::ReadFileText(chosen);
    // An unreadable file is reported as a file error, the same as a malformed one.
    const TextLines read = text ? ParseTextLines(*text, players) : TextLines{kErrorsInFile};
    if (!read.error.empty()) {
        ui.MessageBox(read.error, "Invalid File", platform::MsgIcon::None,
                      platform::MsgButtons::OK);
        return std::nullopt;
    }
    // Statuses are swapped in only after a clean parse. The old ones are returned so that a caller
    // can put them back with RestoreStatuses.
    StatusBlock before{};
    for (std::size_t p = 0; p < kTeamPlaces; ++p) {
        before[p] = players[p].Status;
        players[p].Status = read.statuses[p];
    }
    // The parsed block replaces the team's working lines whole.
    team.LineBuffer = read.lines;
    return before;
}

// Writes a status block back into the players of slot Tm, such as the one ImportTextLines
// returned.
void RestoreStatuses(core::LeagueState& state, std::uint8_t Tm, const StatusBlock& statuses) {
    for (std::size_t p = 0; p < kTeamPlaces; ++p) state.RosterBuffer[Tm][p].Status = statuses[p];
}

}  // namespace tvk::team
