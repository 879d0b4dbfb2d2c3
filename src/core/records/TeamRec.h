// One team: the 254-byte record of the team file, with its head coach embedded.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/records/RecordCodec.h"

namespace tvk::core {

// The head coach inside a team record.
struct TeamCoachRec {
    // Its length is 22 text bytes, a 4-byte Int32 and one byte: 22 + 4 + 1 = 27. The static_assert
    // below fails the build if these no longer add up.
    static constexpr std::size_t kLength = 27;

    // By default the name is 22 zero bytes. The writer copies min(22, 22) = 22 bytes and pads
    // nothing, so a coach built from nothing encodes as zeros, not blanks.
    std::string Name = ZeroText(22);
    std::int32_t Salary = 0;  // as the coach file stores it: twice the dollars
    std::uint8_t Style = 0;   // 0 offensive, 1 defensive, 2 balanced

    // The same table serves every walker. RecordReader passes a mutable record; RecordWriter and
    // LayoutCheck pass a const one. The Self parameter takes either.
    template <class Io, class Self>
    static constexpr void Fields(Io& io, Self& r) {
        io.Text(0, 22, r.Name);
        io.Int32(22, r.Salary);
        io.Byte(26, r.Style);
    }
};
// A coach field moved or resized so that it leaves a gap, overlaps another field or runs past byte
// 26 stops the build here.
static_assert(LayoutIsExact<TeamCoachRec>());

struct TeamRec {
    static constexpr std::size_t kLength = 254;
    static constexpr std::size_t kLineUnits = 13;
    static constexpr std::size_t kLineSlots = 5;

    // Texts are kept exactly as decoded, trailing blanks or zero bytes included. The main window
    // cuts them at the first zero only for display.
    std::string Name = ZeroText(10);
    std::string Owner = ZeroText(25);
    std::uint8_t ForwardsLost = 0;
    std::string IMID = ZeroText(12);
    std::string Password = ZeroText(10);
    std::array<std::uint8_t, 3> Reserved58{};
    std::string Abbrev = ZeroText(3);
    std::string Arena = ZeroText(30);
    std::int16_t Seats = 0;
    std::uint8_t TicketPrice = 0;
    std::uint8_t Conference = 0;  // 255 = not aligned
    std::uint8_t Division = 0;    // 255 = not aligned
    std::int32_t Cash = 0;
    // The embedded coach takes bytes 103 to 129 (27 bytes), so the next field, GoaliesLost, starts
    // at 130.
    TeamCoachRec Coach;
    std::uint8_t GoaliesLost = 0;
    std::uint8_t DefenceLost = 0;
    std::uint8_t Wins = 0;
    std::uint8_t OTWins = 0;
    std::array<std::uint8_t, 1> Reserved134{};
    std::uint8_t Losses = 0;
    std::uint8_t OTLosses = 0;
    std::array<std::uint8_t, 1> Reserved137{};
    std::uint8_t Ties = 0;
    std::uint8_t SOLosses = 0;
    std::array<std::uint8_t, 1> Reserved140{};
    std::int16_t GoalsAgainst = 0;
    std::int16_t GoalsFor = 0;
    // For example, 205 decodes as kind 2, a winning streak, of length 5.
    std::uint8_t Streak = 0;  // 100 x kind + length; kind 0 losing, 1 tied, 2 winning
    std::uint8_t Eliminated = 0;
    std::uint8_t DraftPosition = 0;
    std::array<std::uint8_t, 8> Reserved148{};
    std::int16_t PPOpportunities = 0;
    std::uint8_t PPGoals = 0;
    std::int16_t TimesShorthanded = 0;
    std::uint8_t PPGoalsAgainst = 0;
    float ShotsFor = 0;
    float ShotsAgainst = 0;
    float PIM = 0;
    // Lines[unit][slot]: a roster place 0-49, 255 = empty. Stored slot-major: all units' slot 0
    // first, so unit u slot p is byte 174 + u + 13p.
    std::array<std::array<std::uint8_t, kLineSlots>, kLineUnits> Lines{};
    std::int16_t AvgAttendance = 0;
    std::uint8_t HomeGames = 0;
    std::int32_t AvgGate = 0;
    std::array<std::uint8_t, 1> Reserved246{};
    // The record is packed, so a Bool16 can sit at an odd offset. It takes bytes 247 and 248.
    Bool16 ClaimPending = 0;
    std::uint8_t CoachRecord = 0;  // 0 = none
    std::uint8_t Priority = 0;
    std::uint8_t ExpansionTeam = 0;
    Bool16 LinesValid = 0;

    template <class Io, class Self>
    static constexpr void Fields(Io& io, Self& r) {
        io.Text(0, 10, r.Name);
        io.Text(10, 25, r.Owner);
        io.Byte(35, r.ForwardsLost);
        io.Text(36, 12, r.IMID);
        io.Text(48, 10, r.Password);
        io.Reserved(58, r.Reserved58);
        io.Text(61, 3, r.Abbrev);
        io.Text(64, 30, r.Arena);
        io.Int16(94, r.Seats);
        io.Byte(96, r.TicketPrice);
        io.Byte(97, r.Conference);
        io.Byte(98, r.Division);
        // Cash starts at odd offset 99. The reader and writer assemble integers byte by byte, so
        // alignment never matters.
        io.Int32(99, r.Cash);
        io.Record(103, r.Coach);
        io.Byte(130, r.GoaliesLost);
        io.Byte(131, r.DefenceLost);
        io.Byte(132, r.Wins);
        io.Byte(133, r.OTWins);
        io.Reserved(134, r.Reserved134);
        io.Byte(135, r.Losses);
        io.Byte(136, r.OTLosses);
        io.Reserved(137, r.Reserved137);
        io.Byte(138, r.Ties);
        io.Byte(139, r.SOLosses);
        io.Reserved(140, r.Reserved140);
        io.Int16(141, r.GoalsAgainst);
        io.Int16(143, r.GoalsFor);
        io.Byte(145, r.Streak);
        io.Byte(146, r.Eliminated);
        io.Byte(147, r.DraftPosition);
        io.Reserved(148, r.Reserved148);
        io.Int16(156, r.PPOpportunities);
        io.Byte(158, r.PPGoals);
        io.Int16(159, r.TimesShorthanded);
        io.Byte(161, r.PPGoalsAgainst);
        io.Single(162, r.ShotsFor);
        io.Single(166, r.ShotsAgainst);
        io.Single(170, r.PIM);
        // The loop visits units outer and slots inner, but the offset advances by 13 per slot. For
        // example, unit 2 slot 3 is byte 174 + 2 + 39 = 215. The last pair, unit 12 slot 4, is
        // byte 238, so the block ends just before AvgAttendance at 239.
        for (std::size_t u = 0; u < kLineUnits; ++u)
            for (std::size_t p = 0; p < kLineSlots; ++p)
                io.Byte(174 + u + kLineUnits * p, r.Lines[u][p]);
        io.Int16(239, r.AvgAttendance);
        io.Byte(241, r.HomeGames);
        io.Int32(242, r.AvgGate);
        io.Reserved(246, r.Reserved246);
        io.Bool16(247, r.ClaimPending);
        io.Byte(249, r.CoachRecord);
        io.Byte(250, r.Priority);
        io.Byte(251, r.ExpansionTeam);
        // LinesValid takes bytes 252 and 253, the last two of the 254.
        io.Bool16(252, r.LinesValid);
    }
};
// This proves that the team fields, the embedded coach included, cover bytes 0 to 253 exactly
// once.
static_assert(LayoutIsExact<TeamRec>());

}  // namespace tvk::core
