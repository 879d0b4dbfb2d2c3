// Reading and writing the e-mail list.
#include "team/EmailList.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "core/FileHelpers.h"
#include "core/FileTransaction.h"
#include "platform/TextFile.h"

namespace tvk::team {

namespace {

std::optional<std::size_t> TeamIndex(const std::string& item) {
    if (item.empty() || item.size() > 3 || !std::all_of(item.begin(), item.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        }))
        return std::nullopt;
    return static_cast<std::size_t>(std::stoi(item));
}

}  // namespace

std::optional<TeamEmails> ReadEmailList(const std::filesystem::path& file, std::size_t numTeams) {
    TeamEmails emails(numTeams);
    if (!core::FileExists(file)) return emails;
    std::optional<std::string> text = platform::ReadFileText(file);
    if (!text) return std::nullopt;
    platform::DelimitedReader items(*text);
    while (std::optional<std::string> index = items.Next()) {
        std::optional<std::string> address = items.Next();
        if (!address) break;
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
    return core::FileResult::Failed(file, reason.empty() ? "the file cannot be written" : reason);
}

bool EmailReadsBack(const std::string& address) {
    return address.find(',') == std::string::npos && address.find('"') == std::string::npos;
}

}  // namespace tvk::team
