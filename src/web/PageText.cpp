// Team names, anchors, links and cells of the league pages.
#include "web/PageText.h"

#include <cmath>

#include "core/NameText.h"
#include "core/SharedTables.h"
#include "platform/Text.h"

namespace tvk::web {

namespace {

// The width of a team's name field: a shorter shown name is padded with blanks up to it.
constexpr std::size_t kNameField = 10;

}  // namespace

bool IsLeagueTeam(const core::LeagueState& state, int team) {
    // Both bounds are needed. NumTeams can name more teams than the loaded table holds, and the
    // table can hold records beyond the league's count.
    return team >= 0 && team < state.League.NumTeams &&
           static_cast<std::size_t>(team) < state.Teams.size();
}

std::string TeamText(const core::LeagueState& state, int team) {
    if (!IsLeagueTeam(state, team)) return {};
    return core::Condense(state.Teams[static_cast<std::size_t>(team)].Name);
}

std::string NameField(const core::LeagueState& state, int team) {
    // For an index that names no team, TeamText is empty, so the field comes out as ten blanks.
    return core::AsStored(TeamText(state, team), kNameField);
}

std::string AnchorName(const core::LeagueState& state, int team) {
    if (!IsLeagueTeam(state, team)) return {};
    return core::TrimmedName(state.Teams[static_cast<std::size_t>(team)].Name);
}

std::string StoredText(std::string_view field) {
    std::string text(field);
    // Zero bytes become blanks one for one, so the text keeps the field's full width.
    for (char& c : text)
        if (c == '\0') c = ' ';
    return text;
}

std::string LinkTarget(const core::LeagueState& state, std::string_view fileName) {
    // Only the league name is encoded. The file name is appended exactly as given.
    return PercentEncode(state.LeagueName) + std::string(fileName);
}

std::string TeamAnchor(const core::LeagueState& state, int team) {
    const std::string name = AnchorName(state, team);
    // An empty anchor name gives a bare "<A>", because NAME="" would name nothing that a link
    // could reach.
    const std::string open = name.empty() ? "<A>" : "<A NAME=" + core::QuotedAttribute(name) + ">";
    return open + core::HtmlText(TeamText(state, team)) + "</A>";
}

std::string TeamSectionHeading(const core::LeagueState& state, int team) {
    return "<H2>" + TeamAnchor(state, team) + "</H2>";
}

std::string TeamLink(const core::LeagueState& state, std::string_view fileName, int team,
                     std::string_view text) {
    std::string target = LinkTarget(state, fileName);
    // The fragment is encoded separately from the target: the anchor "New York" becomes
    // "#New%20York".
    if (const std::string name = AnchorName(state, team); !name.empty())
        target += "#" + PercentEncode(name);
    return "<A HREF=" + core::QuotedAttribute(target) + ">" + core::HtmlText(text) + "</A>";
}

std::string MailLink(std::string_view addresses, std::string_view text) {
    return "<A HREF=" + core::QuotedAttribute("mailto:" + std::string(addresses)) + ">" +
           core::HtmlText(text) + "</A>";
}

std::string Cell(std::string_view text, int width) {
    std::string out;
    // When the width is zero or less, or the text is already as long as the width, the text comes
    // back unchanged. Cell("7", 3) gives "  7".
    if (width > 0 && text.size() < static_cast<std::size_t>(width))
        out.assign(static_cast<std::size_t>(width) - text.size(), ' ');
    out += text;
    return out;
}

std::string Cell(std::int64_t value, int width) {
    return Cell(std::to_string(value), width);
}

std::string AbbrevField(const core::LeagueState& state, int team) {
    if (!IsLeagueTeam(state, team)) return "   ";
    return StoredText(state.Teams[static_cast<std::size_t>(team)].Abbrev);
}

std::string PositionText(std::uint8_t position) {
    // Codes beyond the table give two blanks, keeping the column's width.
    if (position >= core::PositionCodes.size()) return "  ";
    return std::string(core::PositionCodes[position]);
}

std::string Rounded(double value, std::string_view pattern) {
    const std::size_t point = pattern.find('.');
    int decimals = 0;
    // Counts the '0' and '#' characters right after the point. "0.00" gives 2 and "0.0#" gives 3.
    // A pattern without a point, such as "0,000", gives 0.
    if (point != std::string_view::npos)
        for (std::size_t i = point + 1;
             i < pattern.size() && (pattern[i] == '0' || pattern[i] == '#'); ++i)
            ++decimals;
    const double scale = std::pow(10.0, decimals);
    // The value is scaled, rounded half to even, then scaled back, so FormatNumber gets an already
    // rounded value. With pattern "0", 2.5 becomes 2 and 3.5 becomes 4.
    return platform::FormatNumber(platform::RoundHalfEven(value * scale) / scale, pattern);
}

}  // namespace tvk::web
