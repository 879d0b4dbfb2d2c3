// The league record (459 bytes, record 1 of the league file) with its conferences and divisions.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/records/RecordCodec.h"

namespace tvk::core {

// The 21 bytes are a 10-byte name, a 1-byte team count and 10 reserved bytes.
struct DivisionRec {
    static constexpr std::size_t kLength = 21;

    std::string Name = ZeroText(10);
    std::uint8_t TeamCount = 0;
    std::array<std::uint8_t, 10> Reserved11{};

    template <class Io, class Self>
    static constexpr void Fields(Io& io, Self& r) {
        io.Text(0, 10, r.Name);
        io.Byte(10, r.TeamCount);
        io.Reserved(11, r.Reserved11);
    }
};
static_assert(LayoutIsExact<DivisionRec>());

// The 97 bytes are a 12-byte name, the NumDivs byte and four 21-byte division slots: 13 + 84. A
// fourth slot is kept even though at most three divisions are used.
struct ConferenceRec {
    static constexpr std::size_t kLength = 97;
    static constexpr std::size_t kDivisions = 4;

    std::string Name = ZeroText(12);
    std::uint8_t NumDivs = 0;  // divisions in use, 2 or 3
    std::array<DivisionRec, kDivisions> Divisions{};

    template <class Io, class Self>
    static constexpr void Fields(Io& io, Self& r) {
        io.Text(0, 12, r.Name);
        io.Byte(12, r.NumDivs);
        // Division d starts at 13 + 21·d; for example, slot 3 starts at 76 and ends at byte 96.
        for (std::size_t d = 0; d < kDivisions; ++d)
            io.Record(13 + DivisionRec::kLength * d, r.Divisions[d]);
    }
};
static_assert(LayoutIsExact<ConferenceRec>());

struct LeagueRec {
    static constexpr std::size_t kLength = 459;
    static constexpr std::size_t kConferences = 2;
    static constexpr std::size_t kPageSwitches = 32;

    // The name fills bytes 0 to 24, and NumTeams is byte 25.
    std::string Name = ZeroText(25);
    // In memory the true team count once the league is loaded; the file holds the count minus
    // one, which the load and save adjust. The record itself carries the byte as it is.
    std::uint8_t NumTeams = 0;
    std::array<ConferenceRec, kConferences> Conferences{};
    Bool16 ScheduleMade = 0;
    Bool16 SeasonOver = 0;
    std::uint8_t PlayoffFormat = 0;  // 0 top 16, 1 top 8, 2 top 4
    std::uint8_t TradeDeadline = 0;  // per cent of the schedule played
    std::int16_t SpareSeasonFlag = 0;
    Bool16 InjuriesOn = 0;
    std::array<std::uint8_t, 1> Reserved230{};
    Bool16 WaiversOn = 0;
    std::uint8_t ExpansionDraftStarted = 0;
    std::int16_t SpareOption = 0;
    std::uint8_t UnrestrictedAge = 0;
    std::array<std::uint8_t, 1> Reserved237{};
    std::array<std::uint8_t, kPageSwitches> OutputPages{};  // 1 = the page is written
    Bool16 AutoOutput = 0;
    std::int16_t GamesPlayed = 0;
    std::int16_t TotalGames = 0;
    std::string RootDir = ZeroText(20);
    std::string CommandDir = ZeroText(20);
    std::string LeagueDir = ZeroText(20);
    std::string PlayerDBFile = ZeroText(15);
    std::string BoxscoreDir = ZeroText(20);
    std::string HTMLDir = ZeroText(20);
    std::int16_t CurrentYear = 0;
    std::uint8_t DraftRounds = 0;
    std::uint8_t WaiverMinGP = 0;
    std::uint8_t WaiverAgeExempt = 0;
    std::uint8_t TwoWayGP = 0;
    Bool16 YearPending = 0;
    std::array<std::uint8_t, 1> Reserved399{};
    std::uint8_t PlayoffTeams = 0;
    Bool16 SeedDivisionLeaders = 0;
    Bool16 CoachAffectsPlay = 0;
    Bool16 MoneyOn = 0;
    Bool16 SuspensionsOn = 0;
    Bool16 StreakSlumpOn = 0;
    Bool16 FarmLeagueOn = 0;
    Bool16 ExperienceOn = 0;
    std::array<std::uint8_t, 2> Reserved415{};
    Bool16 ExpansionPending = 0;
    Bool16 InPlayoffs = 0;
    Bool16 SeasonComplete = 0;
    Bool16 EntryDraftInProgress = 0;
    std::uint8_t DraftRound = 0;
    std::uint8_t PickInRound = 0;
    Bool16 UseLottery = 0;
    std::uint8_t FarmStreakSlumpOn = 0;
    std::uint8_t PointSystem = 0;  // 0 Classic, 1 Modern, 2 American, 3 Swedish
    std::uint8_t ShootoutOn = 0;
    std::uint8_t InjuryLevel = 0;
    std::uint8_t ShotsLevel = 0;
    std::uint8_t PenaltyLevel = 0;
    std::uint8_t GoalsLevel = 0;
    std::uint8_t FinanceLevel = 0;
    Bool16 ExhibitionSchedule = 0;
    std::array<std::uint8_t, 20> Reserved439{};

    template <class Io, class Self>
    static constexpr void Fields(Io& io, Self& r) {
        io.Text(0, 25, r.Name);
        io.Byte(25, r.NumTeams);
        // Conference 0 starts at 26 and conference 1 at 123. The second one ends at 219, right
        // before ScheduleMade at 220.
        for (std::size_t c = 0; c < kConferences; ++c)
            io.Record(26 + ConferenceRec::kLength * c, r.Conferences[c]);
        io.Bool16(220, r.ScheduleMade);
        io.Bool16(222, r.SeasonOver);
        io.Byte(224, r.PlayoffFormat);
        io.Byte(225, r.TradeDeadline);
        io.Int16(226, r.SpareSeasonFlag);
        io.Bool16(228, r.InjuriesOn);
        // The single reserved byte at 230 puts WaiversOn at the odd offset 231. The file's
        // two-byte fields follow each other with no alignment.
        io.Reserved(230, r.Reserved230);
        io.Bool16(231, r.WaiversOn);
        io.Byte(233, r.ExpansionDraftStarted);
        io.Int16(234, r.SpareOption);
        io.Byte(236, r.UnrestrictedAge);
        io.Reserved(237, r.Reserved237);
        // The 32 page switches fill bytes 238 to 269, one byte each.
        for (std::size_t k = 0; k < kPageSwitches; ++k) io.Byte(238 + k, r.OutputPages[k]);
        io.Bool16(270, r.AutoOutput);
        io.Int16(272, r.GamesPlayed);
        io.Int16(274, r.TotalGames);
        // The six path and name fields fill bytes 276 to 390: five 20-byte folders plus the
        // 15-byte player database name at 336.
        io.Text(276, 20, r.RootDir);
        io.Text(296, 20, r.CommandDir);
        io.Text(316, 20, r.LeagueDir);
        io.Text(336, 15, r.PlayerDBFile);
        io.Text(351, 20, r.BoxscoreDir);
        io.Text(371, 20, r.HTMLDir);
        // CurrentYear takes bytes 391 and 392, and the four one-byte limits follow at 393 to 396.
        io.Int16(391, r.CurrentYear);
        io.Byte(393, r.DraftRounds);
        io.Byte(394, r.WaiverMinGP);
        io.Byte(395, r.WaiverAgeExempt);
        io.Byte(396, r.TwoWayGP);
        io.Bool16(397, r.YearPending);
        // YearPending ends at 398, so one reserved byte at 399 puts PlayoffTeams at 400.
        io.Reserved(399, r.Reserved399);
        io.Byte(400, r.PlayoffTeams);
        io.Bool16(401, r.SeedDivisionLeaders);
        io.Bool16(403, r.CoachAffectsPlay);
        io.Bool16(405, r.MoneyOn);
        io.Bool16(407, r.SuspensionsOn);
        io.Bool16(409, r.StreakSlumpOn);
        io.Bool16(411, r.FarmLeagueOn);
        io.Bool16(413, r.ExperienceOn);
        // Two reserved bytes, 415 and 416, separate ExperienceOn from ExpansionPending at 417.
        io.Reserved(415, r.Reserved415);
        io.Bool16(417, r.ExpansionPending);
        io.Bool16(419, r.InPlayoffs);
        io.Bool16(421, r.SeasonComplete);
        io.Bool16(423, r.EntryDraftInProgress);
        io.Byte(425, r.DraftRound);
        io.Byte(426, r.PickInRound);
        io.Bool16(427, r.UseLottery);
        io.Byte(429, r.FarmStreakSlumpOn);
        // PointSystem at 430 is one byte, and the five levels follow at 432 to 436.
        io.Byte(430, r.PointSystem);
        io.Byte(431, r.ShootoutOn);
        io.Byte(432, r.InjuryLevel);
        io.Byte(433, r.ShotsLevel);
        io.Byte(434, r.PenaltyLevel);
        io.Byte(435, r.GoalsLevel);
        io.Byte(436, r.FinanceLevel);
        io.Bool16(437, r.ExhibitionSchedule);
        // ExhibitionSchedule ends at 438. The 20 reserved bytes at 439 to 458 bring the record to
        // exactly kLength, 459.
        io.Reserved(439, r.Reserved439);
    }
};
static_assert(LayoutIsExact<LeagueRec>());

}  // namespace tvk::core
