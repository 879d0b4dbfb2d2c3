// Our own made-up word lists: names of players, coaches and managers, teams, arenas, farm clubs,
// conferences, divisions and injuries. Every entry was invented for this program's data files.
#pragma once

#include <span>
#include <string_view>

namespace tvk::datagen {

std::span<const std::string_view> FirstNames();
std::span<const std::string_view> LastNames();

// Team names of at most 10 characters whose first three letters differ from team to team, so that
// the abbreviation a new team takes from its name is unique in any league built from the list.
std::span<const std::string_view> TeamNames();
// Farm club names of at most 15 characters.
std::span<const std::string_view> FarmNames();
// The last word of an arena's name ("Harrowgate" + " " + "Gardens").
std::span<const std::string_view> ArenaKinds();
// Conference names of at most 12 characters and division names of at most 10.
std::span<const std::string_view> ConferenceNames();
std::span<const std::string_view> DivisionNames();

// Birthplace codes with their weights (upper case, three letters).
struct WeightedCode {
    std::string_view Code;
    int Weight;
};
std::span<const WeightedCode> Birthplaces();

// Injury names of at most 30 characters for injury class 1 (day-to-day) to 6 (indefinitely).
std::span<const std::string_view> InjuryNames(int injuryClass);

}  // namespace tvk::datagen
