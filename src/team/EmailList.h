// The league's e-mail list (league file .eml, worked on as the working copy SwapEml): the owner's
// address of each team that has one. The team card reads and rewrites it; the alignment rewrites
// it when a team goes; the web pages read it.
//
// The file is text, one line per team with an address in ascending team index, each ended by
// CR LF: a blank, the index, a blank, a comma and the address, unquoted (" 3 ,gm@example.org").
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/FileResult.h"

namespace tvk::team {

// One address per team index; an empty text for a team without one.
using TeamEmails = std::vector<std::string>;

// Reads the list for a league of `numTeams` teams: the result has numTeams entries. Items are
// read in pairs, an index and an address; a pair whose index is not a whole number below numTeams
// is dropped, and a later line for a team replaces an earlier one. A missing file gives every team
// an empty address; nullopt when the file exists but cannot be read.
std::optional<TeamEmails> ReadEmailList(const std::filesystem::path& file, std::size_t numTeams);

// Rewrites the list whole (through a temporary file) with one line for each non-empty address,
// in index order. On failure the file is left as it was and the result names it.
core::FileResult WriteEmailList(const std::filesystem::path& file, const TeamEmails& emails);

// True when `address` reads back whole from the list: it holds no comma and no double quote.
bool EmailReadsBack(const std::string& address);

}  // namespace tvk::team
