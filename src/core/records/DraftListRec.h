// One name of the entry-draft list: a 47-byte record of the draft-list file (.dft).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/records/RecordCodec.h"

namespace tvk::core {

// A record built from nothing with only Name assigned is the freshly written record of a new
// draft list: not drafted, both team names ten zero bytes, round and overall pick 0.
struct DraftListRec {
    static constexpr std::size_t kLength = 47;

    std::string Name = ZeroText(22);  // the first 22 characters of the name, blank-padded
    Bool16 Drafted = kFalse16;
    std::string DraftedBy = ZeroText(10);  // the drafting team's name as stored
    std::string FromTeam = ZeroText(10);   // the team whose pick it was
    std::uint8_t Round = 0;                // 0-based
    std::int16_t OverallPick = 0;          // 1-based

    template <class Io, class Self>
    static constexpr void Fields(Io& io, Self& r) {
        io.Text(0, 22, r.Name);
        io.Bool16(22, r.Drafted);
        io.Text(24, 10, r.DraftedBy);
        io.Text(34, 10, r.FromTeam);
        io.Byte(44, r.Round);
        io.Int16(45, r.OverallPick);
    }
};
static_assert(LayoutIsExact<DraftListRec>());

// The names of a draft names file, in file order: every item of the comma-delimited text that is
// not empty (a quoted item comes without its quotes and may hold commas and blanks). A name keeps
// its full length here; its record stores the first 22 characters.
std::vector<std::string> DraftNamesFromText(std::string text);

// DraftNamesFromText of the file's content; nullopt when the file cannot be read.
std::optional<std::vector<std::string>> ReadDraftNames(const std::filesystem::path& path);

}  // namespace tvk::core
