// One player: the 86-byte record of the roster file, also embedded in database and statistics
// records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/records/RecordCodec.h"

namespace tvk::core {

// The members follow byte order, but each one's offset and width are set only in Fields. A new or
// moved member needs a matching change there.
struct PlayerRec {
    // The last field, Hits, takes bytes 84-85, so the record ends at 86. PlayerDBRec embeds it at
    // offset 2, which makes its 88 bytes.
    static constexpr std::size_t kLength = 86;

    std::string Name = ZeroText(22);  // first byte 0 = empty place
    std::uint8_t Position = 0;        // 0 C, 1 LW, 2 RW, 3 D, 4 G
    std::uint8_t Number = 0;
    // Each Bool16 takes two bytes: Rookie is stored at 24-25, so Hand lands on 26.
    Bool16 Rookie = 0;
    std::uint8_t Hand = 0;  // 0 left, anything else right
    std::uint8_t Height = 0;
    std::uint8_t Weight = 0;
    std::uint8_t Age = 0;
    std::uint8_t Status = 0;  // hundreds: roster level; units: injury class
    std::uint8_t Condition = 0;
    std::uint8_t Intensity = 0;
    std::uint8_t Speed = 0;
    std::uint8_t Strength = 0;
    std::uint8_t Endurance = 0;
    std::uint8_t Durability = 0;
    std::uint8_t Discipline = 0;
    std::uint8_t Skating = 0;
    std::uint8_t Passing = 0;
    std::uint8_t PuckControl = 0;
    std::uint8_t Defence = 0;
    std::uint8_t Scoring = 0;
    std::uint8_t Experience = 0;
    std::uint8_t Leadership = 0;
    std::uint8_t SpareRating = 0;
    // Salary takes four bytes, 46-49. Offsets are packed with no alignment padding, so 16-bit
    // fields such as PlusMinus sit at odd offsets like 55.
    std::int32_t Salary = 0;
    std::uint8_t Contract = 0;
    std::uint8_t Suspension = 0;  // 99 holdout, 88 personal reasons
    std::uint8_t GP = 0;
    // A goalie's figures use the same bytes and widths as a skater's. Which meaning holds depends
    // on Position, where 4 is G.
    std::uint8_t Goals = 0;  // goalie: penalty minutes
    std::uint8_t Assists = 0;
    std::int16_t PlusMinus = 0;         // goalie: minutes played
    std::int16_t PIM = 0;               // goalie: goals against
    std::int16_t Shots = 0;             // goalie: shots against
    std::uint8_t PPGoals = 0;           // goalie: shutouts
    std::uint8_t SHGoals = 0;           // goalie: wins
    std::uint8_t GameWinningGoals = 0;  // goalie: losses
    std::uint8_t GameTyingGoals = 0;    // goalie: ties and overtime losses
    std::uint8_t GoalStreak = 0;
    std::uint8_t PointStreak = 0;
    Bool16 Protected = 0;
    Bool16 Traded = 0;
    std::uint8_t FarmGoals = 0;
    std::uint8_t FarmAssists = 0;
    std::int16_t StarPoints = 0;
    std::uint8_t ReleasePending = 0;
    // Three bytes, 76-78, are read and written by Text.
    std::string Birthplace = ZeroText(3);
    std::uint8_t InjuryType = 0;
    std::uint8_t HatTricks = 0;
    std::uint8_t FarmGP = 0;
    std::int16_t FarmPIM = 0;  // goalie: farm goals against
    std::int16_t Hits = 0;

    // One list of offsets is handed to whatever Io is passed. Self is a template parameter, so the
    // same list takes a const record as well as a mutable one.
    template <class Io, class Self>
    static constexpr void Fields(Io& io, Self& r) {
        io.Text(0, 22, r.Name);
        io.Byte(22, r.Position);
        io.Byte(23, r.Number);
        io.Bool16(24, r.Rookie);
        io.Byte(26, r.Hand);
        io.Byte(27, r.Height);
        io.Byte(28, r.Weight);
        io.Byte(29, r.Age);
        io.Byte(30, r.Status);
        io.Byte(31, r.Condition);
        io.Byte(32, r.Intensity);
        io.Byte(33, r.Speed);
        io.Byte(34, r.Strength);
        io.Byte(35, r.Endurance);
        io.Byte(36, r.Durability);
        io.Byte(37, r.Discipline);
        io.Byte(38, r.Skating);
        io.Byte(39, r.Passing);
        io.Byte(40, r.PuckControl);
        io.Byte(41, r.Defence);
        io.Byte(42, r.Scoring);
        io.Byte(43, r.Experience);
        io.Byte(44, r.Leadership);
        io.Byte(45, r.SpareRating);
        io.Int32(46, r.Salary);
        io.Byte(50, r.Contract);
        io.Byte(51, r.Suspension);
        io.Byte(52, r.GP);
        io.Byte(53, r.Goals);
        io.Byte(54, r.Assists);
        io.Int16(55, r.PlusMinus);
        io.Int16(57, r.PIM);
        io.Int16(59, r.Shots);
        io.Byte(61, r.PPGoals);
        io.Byte(62, r.SHGoals);
        io.Byte(63, r.GameWinningGoals);
        io.Byte(64, r.GameTyingGoals);
        io.Byte(65, r.GoalStreak);
        io.Byte(66, r.PointStreak);
        io.Bool16(67, r.Protected);
        io.Bool16(69, r.Traded);
        io.Byte(71, r.FarmGoals);
        io.Byte(72, r.FarmAssists);
        io.Int16(73, r.StarPoints);
        io.Byte(75, r.ReleasePending);
        io.Text(76, 3, r.Birthplace);
        io.Byte(79, r.InjuryType);
        io.Byte(80, r.HatTricks);
        io.Byte(81, r.FarmGP);
        io.Int16(82, r.FarmPIM);
        io.Int16(84, r.Hits);
    }
};
// The build fails unless LayoutIsExact accepts the offsets above together with kLength.
static_assert(LayoutIsExact<PlayerRec>());

}  // namespace tvk::core
