// A trade office on the personnel test league, with Boston on side 0 and Toronto on side 1.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PersonnelLeague.h"
#include "personnel/TradeOffice.h"

namespace tvk::testing {

// Selects the entries whose text starts with `text`.
inline void Select(std::vector<personnel::TradeItem>& items, const std::string& text) {
    bool found = false;
    for (personnel::TradeItem& item : items)
        if (item.text.rfind(text, 0) == 0) found = item.selected = true;
    EXPECT_TRUE(found) << text;
}

struct Desk : PersonnelLeague {
    personnel::TradeDesk desk{state, ui};
    explicit Desk(int players = 20, int teams = 4) : PersonnelLeague(teams, players) {
        desk.Load();
    }
    // Answers the cash box of side k with `answer`.
    void Cash(std::size_t k, const std::string& answer) {
        ui.ExpectInput("How much cash from ", answer);
        desk.EnterCash(k);
    }
};

}  // namespace tvk::testing
