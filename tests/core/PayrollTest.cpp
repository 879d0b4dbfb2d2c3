// Farm payroll, pro payroll and prospect fees of one roster slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Payroll.h"

namespace tvk::core {
namespace {

// One player for WithRoster: named false writes a name whose first byte is zero, and at picks a
// fixed roster place instead of the next one in order.
struct Place {
    std::uint8_t status;
    std::uint8_t suspension;
    std::uint8_t gp;
    std::int32_t salary;
    bool named = true;
    std::size_t at = 99;  // roster place; 99 = the next free one
};

// Builds a league whose only roster content is the given places in one slot, with the two-way
// games threshold set. Places left at 99 fill 0, 1, 2 in order, so a place given a fixed number
// can overwrite one of them or leave a gap.
LeagueState WithRoster(std::size_t slot, std::uint8_t twoWayGP, const std::vector<Place>& places) {
    LeagueState state;
    state.League.TwoWayGP = twoWayGP;
    std::size_t next = 0;
    for (const Place& p : places) {
        PlayerRec& rec = state.RosterBuffer[slot][p.at == 99 ? next++ : p.at];
        // The unnamed form still holds text after its leading zero byte, so the cases check that
        // the first byte alone makes a place unnamed.
        rec.Name = p.named ? "Some Player" : std::string("\0Left Over", 10);
        rec.Status = p.status;
        rec.Suspension = p.suspension;
        rec.GP = p.gp;
        rec.Salary = p.salary;
    }
    return state;
}

// Each case runs in slot 0 and in slot 1. The rounding cases work out like this: a player under
// the threshold with 15 pays 1.5, rounded to 2. Two such players sum to 1.5 + 1.5 = 3 before any
// rounding, not 2 + 2. -15 gives -1.5, rounded up to -1, and -16 gives -1.6, rounded to -2.
TEST(Payroll, FarmAndPro) {
    const struct {
        const char* what;
        std::uint8_t twoWayGP;
        std::vector<Place> places;
        std::int64_t farm, pro;
    } cases[] = {
        {"empty slot", 50, {}, 0, 0},
        {"farm at the threshold is paid in full", 50, {{0, 0, 50, 1000}}, 1000, 0},
        {"farm one game short gets a tenth", 50, {{0, 0, 49, 1000}}, 100, 0},
        {"threshold 0 pays everyone in full", 0, {{0, 0, 0, 1000}}, 1000, 0},
        {"a tenth of 15 rounds up", 50, {{0, 0, 0, 15}}, 2, 0},
        {"two tenths of 15 add up first", 50, {{0, 0, 0, 15}, {0, 0, 0, 15}}, 3, 0},
        {"injured and suspended farm players count", 1, {{3, 5, 1, 700}, {6, 99, 1, 300}}, 1000, 0},
        {"dressed, undressed and injured pros count",
         50,
         {{200, 0, 0, 5000}, {100, 0, 0, 4000}, {205, 0, 0, 1000}},
         0,
         10000},
        {"suspended pros are not paid",
         50,
         {{200, 1, 0, 5000}, {100, 99, 0, 4000}, {100, 88, 0, 3000}, {100, 0, 0, 7}},
         0,
         7},
        {"unnamed places count nowhere",
         50,
         {{0, 0, 60, 1000, false}, {100, 0, 0, 1000, false}},
         0,
         0},
        {"place 50 is never counted",
         50,
         {{0, 0, 60, 1000, true, 50}, {100, 0, 0, 1000, true, 49}},
         0,
         1000},
        {"negative tenths round toward the upper dollar", 50, {{0, 0, 0, -15}}, -1, 0},
        {"negative tenths below a half", 50, {{0, 0, 0, -16}}, -2, 0},
    };
    for (const auto& c : cases) {
        for (std::size_t slot : {0u, 1u}) {
            const LeagueState state = WithRoster(slot, c.twoWayGP, c.places);
            EXPECT_EQ(FarmPayroll(state, slot), c.farm) << c.what << ", slot " << slot;
            EXPECT_EQ(ProPayroll(state, slot), c.pro) << c.what << ", slot " << slot;
            // 1 - slot is the other of slots 0 and 1, and only its farm payroll is checked.
            EXPECT_EQ(FarmPayroll(state, 1 - slot), 0) << c.what << ": the other slot is empty";
        }
    }
}

// Fifty salaries of 2'000'000'000 sum to 100'000'000'000, far past the 32-bit range, so both
// totals must be summed in 64 bits. Farm players with 90 games reach the threshold of 50 and are
// paid in full.
TEST(Payroll, FiftyTopSalariesDoNotOverflow) {
    std::vector<Place> pros(50, Place{200, 0, 0, 2'000'000'000});
    std::vector<Place> farm(50, Place{0, 0, 90, 2'000'000'000});
    EXPECT_EQ(ProPayroll(WithRoster(0, 50, pros), 0), 100'000'000'000);
    EXPECT_EQ(FarmPayroll(WithRoster(0, 50, farm), 0), 100'000'000'000);
}

// The single prospect sits at entry 99, the last of the 100 entries that the full case fills. A
// stored salary of 0 or below costs 1500, a positive one is charged as stored, and a name starting
// with a zero byte makes the entry free.
TEST(Payroll, ProspectFees) {
    const struct {
        const char* what;
        std::string name;
        std::int16_t salary;
        std::int32_t fee;
    } cases[] = {
        {"stored 0 costs 1500", "Kid One", 0, 1500},
        {"stored 1 costs 1", "Kid One", 1, 1},
        {"negative costs 1500", "Kid One", -5, 1500},
        {"as stored, unscaled", "Kid One", 700, 700},
        {"free entry costs nothing", std::string("\0Kid", 4), 700, 0},
    };
    for (const auto& c : cases) {
        LeagueState state;
        state.Prospects[1].Name[99] = c.name;
        state.Prospects[1].Salary[99] = c.salary;
        EXPECT_EQ(ProspectFees(state, 1), c.fee) << c.what;
        EXPECT_EQ(ProspectFees(state, 0), 0) << c.what;
    }
    LeagueState full;
    for (std::size_t k = 0; k < 100; ++k) {
        full.Prospects[0].Name[k] = "Kid";
        full.Prospects[0].Salary[k] = 32767;
    }
    // 100 entries at the int16 maximum give 3'276'700, which still fits the int32 fee.
    EXPECT_EQ(ProspectFees(full, 0), 100 * 32767);
}

}  // namespace
}  // namespace tvk::core
