// ExecuteTrade, SplitTeamStats and LogTrade.
#include "personnel/TradeExecution.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "core/DraftPicks.h"
#include "core/FileHelpers.h"
#include "core/HtmlText.h"
#include "core/LeagueCodes.h"
#include "core/NameText.h"
#include "core/News.h"
#include "core/Renumber.h"
#include "core/TeamTransfer.h"
#include "core/records/FreeAgentOffersRec.h"
#include "core/records/RecordFile.h"
#include "core/records/SplitStatsRec.h"
#include "personnel/TeamCash.h"
#include "platform/Text.h"
#include "team/GameRoster.h"
#include "team/LinesFile.h"

namespace tvk::personnel {
namespace {

// Names from the split file and the traded player are both brought to this stored width before
// they are compared.
constexpr std::size_t kNameWidth = 22;

// The statistics a split line keeps per team.
constexpr std::array kByteStats = {
    &core::PlayerRec::GP,
    &core::PlayerRec::Goals,
    &core::PlayerRec::Assists,
    &core::PlayerRec::PPGoals,
    &core::PlayerRec::SHGoals,
    &core::PlayerRec::GameWinningGoals,
    &core::PlayerRec::GameTyingGoals,
    &core::PlayerRec::HatTricks,
};
// Combine keeps these fields within std::int16_t and the byte list within std::uint8_t.
constexpr std::array kWordStats = {
    &core::PlayerRec::PlusMinus,
    &core::PlayerRec::PIM,
    &core::PlayerRec::Shots,
    &core::PlayerRec::Hits,
};

// Clamps to T's range before the cast: for std::uint8_t, -3 gives 0 and 300 gives 255.
template <class T>
T Saturated(std::int64_t value) {
    return static_cast<T>(std::clamp<std::int64_t>(value, std::numeric_limits<T>::min(),
                                                   std::numeric_limits<T>::max()));
}

// The sums are 64-bit, so adding many split lines cannot overflow before Saturated clamps them.
struct StatSums {
    std::array<std::int64_t, kByteStats.size()> bytes{};
    std::array<std::int64_t, kWordStats.size()> words{};
};

void AddTo(StatSums& sums, const core::PlayerRec& p) {
    for (std::size_t i = 0; i < kByteStats.size(); ++i) sums.bytes[i] += p.*kByteStats[i];
    for (std::size_t i = 0; i < kWordStats.size(); ++i) sums.words[i] += p.*kWordStats[i];
}

// `to` gets `sign` times the statistics of `from`, each field kept within its range.
void Combine(core::PlayerRec& to, const StatSums& from, int sign) {
    // With sign -1 the earlier lines are taken off: 10 season goals less 4 on earlier lines leaves
    // 6; a result below zero in a byte field becomes 0.
    for (std::size_t i = 0; i < kByteStats.size(); ++i)
        to.*kByteStats[i] =
            Saturated<std::uint8_t>(std::int64_t{to.*kByteStats[i]} + sign * from.bytes[i]);
    for (std::size_t i = 0; i < kWordStats.size(); ++i)
        to.*kWordStats[i] =
            Saturated<std::int16_t>(std::int64_t{to.*kWordStats[i]} + sign * from.words[i]);
}

std::string Stored(const std::string& name) {
    return core::AsStored(name, kNameWidth);
}

// place is his old roster place, which MoveOffers needs; dbIndex moves with him into the new
// team's DBIndex.
struct OutgoingPlayer {
    core::PlayerRec player;  // his season totals
    std::size_t place = 0;
    std::int16_t dbIndex = 0;
};

struct OutgoingProspect {
    std::string name;
    std::uint8_t position = 0;
    std::int16_t salary = 0;
    std::uint8_t age = 0;
    std::uint8_t contract = 0;
};

struct Outgoing {
    std::vector<OutgoingPlayer> players;
    std::vector<OutgoingProspect> prospects;
    std::vector<core::PickRec> picks;
    bool gaveProPlayer = false;  // the team's lines file no longer fits its roster
};

// The free-agent offer file's records of the two teams as they were before the trade, and as the
// trade leaves them; a team's record is written only when a free agent joined it.
struct Offers {
    // When the offer file is missing, nothing is read, MoveOffers is never called and changed
    // stays all false, so WriteOffers writes nothing.
    bool exists = false;
    std::array<core::FreeAgentOffersRec, kTradeSides> before{};
    std::array<core::FreeAgentOffersRec, kTradeSides> after{};
    std::array<bool, kTradeSides> changed{};
};

// Run's order matters: both sides are emptied before either receives, so the places freed by a
// team's own outgoing players are open to its incoming ones, and offers are written before the
// teams are saved.
class Execution {
public:
    Execution(core::LeagueState& state, std::array<TradeSide, kTradeSides>& sides)
        : state_(state), sides_(sides) {}

    std::vector<std::string> Run() {
        ReadOffers();
        for (std::size_t k = 0; k < kTradeSides; ++k) TakeOut(k);
        for (std::size_t k = 0; k < kTradeSides; ++k) PlayersIn(k);
        WriteOffers();
        for (std::size_t k = 0; k < kTradeSides; ++k) Complete(k);
        // The log is built from before_, the selections as they were when the trade began.
        if (core::FileResult logged = LogTrade(state_, before_); !logged)
            failures_.push_back(logged.Message());
        state_.LeagueChanged = true;
        return failures_;
    }

private:
    std::uint8_t Team(std::size_t k) const { return sides_[k].team; }

    void ReadOffers() {
        offers_.exists = core::FileExists(state_.SwapFas);
        if (!offers_.exists) return;
        const core::RecordFile file(state_.SwapFas, core::FreeAgentOffersRec::kLength);
        // A team's offer record is record number team + 1; before and after start equal.
        for (std::size_t k = 0; k < kTradeSides; ++k)
            offers_.before[k] = offers_.after[k] = file.Read<core::FreeAgentOffersRec>(Team(k) + 1);
    }

    void TakeOut(std::size_t k) {
        TradeSide& side = sides_[k];
        Outgoing& out = out_[k];
        const std::uint8_t t = Team(k);
        // Side k's team lives in roster slot k: RosterBuffer, DBIndex and Prospects are all
        // indexed by side, not by team.
        core::RosterSlot& slot = state_.RosterBuffer[k];
        for (const TradeItem& item : side.players) {
            if (!item.selected) continue;
            const std::size_t p = item.data;
            // The copy is taken before SplitTeamStats reduces slot[p] to his statistics since his
            // last move, so the moved player keeps his season totals.
            out.players.push_back({slot[p], p, state_.DBIndex[k][p]});
            // Giving away a pro player invalidates the team's lines, and its lines file is deleted
            // once all players are out.
            if (core::IsPro(slot[p].Status)) {
                state_.Teams[t].LinesValid = core::kFalse16;
                out.gaveProPlayer = true;
            }
            if (core::FileResult split = SplitTeamStats(state_, t, slot[p]); !split)
                failures_.push_back(split.Message());
            slot[p] = core::PlayerRec{};
            state_.DBIndex[k][p] = 0;
        }
        core::ProspectRec& prospects = state_.Prospects[k];
        for (const TradeItem& item : side.prospects) {
            if (!item.selected) continue;
            const std::size_t i = item.data;
            out.prospects.push_back({prospects.Name[i], prospects.Position[i], prospects.Salary[i],
                                     prospects.Age[i], prospects.Contract[i]});
            // Only the name is zeroed; the entry's other fields stay until a new prospect takes
            // the entry.
            prospects.Name[i] = core::ZeroText(core::ProspectRec::kNameLength);
        }
        for (const TradeItem& item : side.picks) {
            if (!item.selected) continue;
            out.picks.push_back(side.picksTable.Picks[item.data]);
            side.picksTable.Picks[item.data] = core::PickRec{};
        }
        if (out.gaveProPlayer)
            if (core::FileResult deleted = team::DeleteLinesFile(state_, t); !deleted)
                failures_.push_back(deleted.Message());
    }

    void PlayersIn(std::size_t k) {
        // r is the other side, the one receiving side k's players.
        const std::size_t r = 1 - k;
        core::RosterSlot& slot = state_.RosterBuffer[r];
        for (const OutgoingPlayer& moved : out_[k].players) {
            // CheckTrade has made sure that every player finds an empty place.
            const std::optional<std::uint8_t> q = team::FirstEmptyPlace(state_, std::uint8_t(r));
            if (!q) continue;
            core::PlayerRec& player = slot[*q];
            player = moved.player;
            state_.DBIndex[r][*q] = moved.dbIndex;
            // Traded is set only when he has played games; Protected is always cleared on the
            // move.
            if (player.GP > 0) player.Traded = core::kTrue16;
            player.Protected = core::kFalse16;
            // A player with contract 0 takes his free-agent offers with him, if the offer file
            // exists.
            if (player.Contract == 0 && offers_.exists) MoveOffers(k, moved.place, *q);
        }
    }

    // A free agent's offers go from place p of side k's team to place q of the other team; an
    // offer his old team made becomes one of his new team.
    void MoveOffers(std::size_t k, std::size_t p, std::size_t q) {
        const std::size_t r = 1 - k;
        const core::FreeAgentOffersRec& from = offers_.before[k];
        core::FreeAgentOffersRec& to = offers_.after[r];
        to.PlaceData[q] = from.PlaceData[p];
        for (std::size_t n = 0; n < core::FreeAgentOffersRec::kOffersPerPlace; ++n) {
            const std::size_t src = core::FreeAgentOffersRec::OfferIndex(n, p);
            const std::size_t dst = core::FreeAgentOffersRec::OfferIndex(n, q);
            to.OfferAmount[dst] = from.OfferAmount[src];
            // Example: an offer from his old team 3 for a player moving to team 7 becomes team 7's
            // offer; offers from other teams keep their team.
            to.OfferTeam[dst] = from.OfferTeam[src] == Team(k) ? Team(r) : from.OfferTeam[src];
        }
        offers_.changed[r] = true;
    }

    void WriteOffers() {
        const core::RecordFile file(state_.SwapFas, core::FreeAgentOffersRec::kLength);
        for (std::size_t k = 0; k < kTradeSides; ++k)
            if (offers_.changed[k] && !file.Write(Team(k) + 1, offers_.after[k]))
                failures_.push_back("Could not write " + file.Path().string());
    }

    void Complete(std::size_t k) {
        const std::size_t r = 1 - k;
        const std::uint8_t tk = Team(k);
        const std::uint8_t tr = Team(r);
        // Complete runs for both k, so both slots are renumbered and both teams' lines are marked
        // invalid.
        core::Renumber(state_, static_cast<std::uint8_t>(k));
        state_.Teams[tk].LinesValid = core::kFalse16;

        core::ProspectRec& receiving = state_.Prospects[r];
        for (const OutgoingProspect& moved : out_[k].prospects) {
            // Same free rule as the prospect list: an empty name or one starting with a NUL.
            auto free =
                std::find_if(receiving.Name.begin(), receiving.Name.end(),
                             [](const std::string& n) { return n.empty() || n[0] == '\0'; });
            if (free == receiving.Name.end()) continue;  // CheckTrade leaves room for each
            const auto i = static_cast<std::size_t>(free - receiving.Name.begin());
            receiving.Name[i] = moved.name;
            receiving.Position[i] = moved.position;
            receiving.Salary[i] = moved.salary;
            receiving.Age[i] = moved.age;
            receiving.Contract[i] = moved.contract;
        }

        // sides_[r].cash is what side r pays: tk gains it and tr loses it, each clamped by
        // AddCash; 100000 from r gives tk +100000 and tr -100000.
        const std::int64_t cash = sides_[r].cash;
        AddCash(state_.Teams[tk], cash);
        AddCash(state_.Teams[tr], -cash);

        core::PickTableRec& table = sides_[r].picksTable;
        for (core::PickRec pick : out_[k].picks) {
            // An answer of 0 means no free entry, so entry 0 is never filled here.
            const std::size_t e = core::FirstFreePickEntry(table);
            if (e == 0) continue;  // CheckTrade keeps a table within 120 picks
            // The pick now belongs to the receiving team tr.
            pick.Holder = tr;
            table.Picks[e] = pick;
        }
        // The && chain stops at the first failure, leaving the later pick writes and sorts undone,
        // and one message names the pick file.
        Check(core::WritePickTable(state_, tr, table) &&
                  core::WritePickTable(state_, tk, sides_[k].picksTable) &&
                  core::SortDraftPicks(state_, tr) && core::SortDraftPicks(state_, tk),
              state_.SwapDpk);
        // The receiving team's prospect list goes to record number tr + 1.
        Check(core::RecordFile(state_.SwapPct, core::ProspectRec::kLength).Write(tr + 1, receiving),
              state_.SwapPct);
        Check(core::SaveTeam(state_, tr, static_cast<std::uint8_t>(r)) &&
                  core::SaveTeam(state_, tk, static_cast<std::uint8_t>(k)),
              state_.SwapRos);
    }

    void Check(bool ok, const std::filesystem::path& file) {
        if (!ok) failures_.push_back("Could not write " + file.string());
    }

    core::LeagueState& state_;
    std::array<TradeSide, kTradeSides>& sides_;
    // The selections as they were when the trade began, for the log.
    const std::array<TradeSide, kTradeSides> before_ = sides_;
    std::array<Outgoing, kTradeSides> out_{};
    Offers offers_;
    std::vector<std::string> failures_;
};

// Players, then prospects, then picks, then any cash, joined by commas: "A, B, $50,000".
std::string Items(const TradeSide& side) {
    std::vector<std::string> items;
    for (auto list : {&TradeSide::players, &TradeSide::prospects, &TradeSide::picks})
        for (const TradeItem& item : side.*list)
            if (item.selected) items.push_back(core::HtmlText(core::Condense(item.text)));
    if (side.cash != 0) items.push_back(platform::FormatNumber(side.cash, "$#,##0"));
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) text += (i == 0 ? "" : ", ") + items[i];
    return text;
}

}  // namespace

// The stored name is matched against every split line; the matched lines' totals come off the
// player, leaving his statistics since his last move.
core::FileResult SplitTeamStats(const core::LeagueState& state, std::uint8_t team,
                                core::PlayerRec& player) {
    const core::RecordFile file(state.SwapCsr, core::SplitStatsRec::kLength);
    std::vector<core::SplitStatsRec> lines;
    file.ReadMany(1, file.RecordCount(), lines);
    const std::string name = Stored(player.Name);
    StatSums earlier;
    std::optional<std::size_t> withTeam;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (Stored(lines[i].Player.Name) != name) continue;
        AddTo(earlier, lines[i].Player);
        // Only the first line for this team is kept; later ones for the same team still count
        // toward earlier.
        if (lines[i].Team == team && !withTeam) withTeam = i;
    }
    Combine(player, earlier, -1);  // now his statistics since his last move

    bool written = true;
    // An existing line for the team gets his recent statistics added and his name refreshed;
    // otherwise a new line is written only if he has played games.
    if (withTeam) {
        core::SplitStatsRec& line = lines[*withTeam];
        StatSums stay;
        AddTo(stay, player);
        Combine(line.Player, stay, +1);
        line.Player.Name = player.Name;
        written = file.Write(*withTeam + 1, line);
    } else if (player.GP > 0) {
        // Record number lines.size() + 1 is the one after the last, so the line is appended.
        written = file.Write(lines.size() + 1, core::SplitStatsRec{team, player});
    }
    if (written) return core::FileResult::Ok();
    return core::FileResult::Failed(file.Path(), "the split statistics cannot be written");
}

// Each side's items go to the other team, so the line for side k names sides[1 - k].team; a blank
// break line ends the entry.
std::vector<std::string> TradeLogLines(const core::LeagueState& state,
                                       const std::array<TradeSide, kTradeSides>& sides) {
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < kTradeSides; ++k)
        lines.push_back("To " +
                        core::HtmlText(core::Condense(state.Teams[sides[1 - k].team].Name)) + ": " +
                        Items(sides[k]) + "<BR>");
    lines.push_back("<BR>");
    return lines;
}

core::FileResult LogTrade(const core::LeagueState& state,
                          const std::array<TradeSide, kTradeSides>& sides) {
    core::FileResult result = core::FileResult::Ok();
    for (const std::string& line : TradeLogLines(state, sides)) {
        core::FileResult appended = core::AppendNews(state, line, core::NewsLogs::PendingAndSeason);
        // Every line is attempted; the first failure is the one reported.
        if (result.ok() && !appended.ok()) result = appended;
    }
    return result;
}

std::vector<std::string> ExecuteTrade(core::LeagueState& state,
                                      std::array<TradeSide, kTradeSides>& sides) {
    // Returns the messages of every write that failed; the trade is not undone when one does.
    return Execution(state, sides).Run();
}

}  // namespace tvk::personnel
