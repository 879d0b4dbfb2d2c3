// Reading and writing the e-mail list.
#include "team/EmailList.h"

#include <cmath>
#include <span>

#include "core/FileHelpers.h"
#include "core/FileTransaction.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

namespace tvk::team {

namespace {

// The index item: a whole number from 0 on.
std::optional<std::size_t> TeamIndex(const std::string& item) {
    // ExactNumber yields nothing for text that is not a number; the checks below then reject
    // negatives, fractions and values above 255, so "3" gives 3 while "3.5" and "300" give
    // nullopt.
    const std::optional<double> n = platform::ExactNumber(item);
    if (!n || *n < 0 || *n != std::floor(*n) || *n > 255) return std::nullopt;
    return static_cast<std::size_t>(*n);
}

}  // namespace

std::optional<TeamEmails> ReadEmailList(const std::filesystem::path& file, std::size_t numTeams) {
    // The vector is sized before reading so that any accepted index below numTeams can be assigned
    // directly, and a missing file still yields one empty address per team.
    TeamEmails emails(numTeams);
    if (!core::FileExists(file)) return emails;
    std::optional<std::string> text = platform::ReadFileText(file);
    if (!text) return std::nullopt;
    platform::DelimitedReader items(*text);
    while (std::optional<std::string> index = items.Next()) {
        std::optional<std::string> address = items.Next();
        // An index item with no address after it ends the reading, so a trailing lone item is
        // dropped.
        if (!address) break;
        // A pair with a bad or out-of-range index is skipped while reading goes on; an accepted
        // one overwrites whatever an earlier pair stored for that team.
        if (std::optional<std::size_t> t = TeamIndex(*index); t && *t < numTeams)
            emails[*t] = *address;
    }
    return emails;
}

core::FileResult WriteEmailList(const std::filesystem::path& file, const TeamEmails& emails) {
    std::vector<std::string> lines;
    for (std::size_t t = 0; t < emails.size(); ++t)
        if (!emails[t].empty()) lines.push_back(" " + std::to_string(t) + " ," + emails[t]);
    const std::string content = platform::JoinLines(lines);
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(content.data()),
                                              content.size());
    std::string reason;
    if (core::ReplaceFileWithBytes(file, bytes, &reason)) return core::FileResult::Ok();
    // The fallback text covers a failure that reported no reason of its own.
    return core::FileResult::Failed(file, reason.empty() ? "the file cannot be written" : reason);
}

bool EmailReadsBack(const std::string& address) {
    return address.find(',') == std::string::npos && address.find('"') == std::string::npos;
}

}  // namespace tvk::team
