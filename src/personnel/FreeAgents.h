// Free agents: league players without contract years, signed by a team with a new salary and
// contract, and the page that lists them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/LeagueState.h"
#include "personnel/MoveSteps.h"
#include "platform/Ui.h"

namespace tvk::personnel {

// Every named player with Contract 0, team by team in index order, place by place (each team is
// read into roster slot 0).
std::vector<PlayerAt> FreeAgentList(core::LeagueState& state);

// The salary and the contract length read from an answer: the leading number rounded, the salary
// kept within 0 to 100000000 and the contract within 1 to 10. nullopt for an answer that does not
// begin with a number.
std::optional<std::int32_t> SalaryFromAnswer(std::string_view answer);
std::optional<std::uint8_t> ContractFromAnswer(std::string_view answer);

// SignFreeAgent: asks the salary and the contract length for `agent` and signs him with team
// `signing`; his own team keeps him in his place, another team takes him into its first empty
// place. True when he signed; an empty answer, an answer that is not a number or a full roster
// change nothing.
bool SignFreeAgent(core::LeagueState& state, platform::Ui& ui, const PlayerAt& agent,
                   std::uint8_t signing);

// The lines of FreeAgents.html (each team read into roster slot 0), and OutputFreeAgents.
std::vector<std::string> FreeAgentsPage(core::LeagueState& state);
void OutputFreeAgents(core::LeagueState& state, platform::Ui& ui);

}  // namespace tvk::personnel
