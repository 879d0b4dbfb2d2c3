// The text conventions of the league pages: team names as pages show and link them, link
// targets, stored text fields and right-aligned cells. Numbers printed as numbers, fixed columns
// and right alignment at a column come from platform/Text.h (PrintNumber, ColumnText); stored and
// typed text goes onto a page through core/HtmlText.h (HtmlText, AddHtmlText), after it is cut or
// padded to its columns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/HtmlText.h"
#include "core/LeagueState.h"
#include "core/PageFiles.h"

namespace tvk::web {

// True when `team` is a team of the league (below League.NumTeams and the table's size).
bool IsLeagueTeam(const core::LeagueState& state, int team);

// The team's name as shown: the stored name without its padding. Empty for an index that names
// no team of the league. Raw text: a page writes it through HtmlText.
std::string TeamText(const core::LeagueState& state, int team);

// The team's ten-character name field: the shown name filled with blanks, so a name padded with
// zero characters gives the same bytes as one padded with blanks. Ten blanks for an index that
// names no team.
std::string NameField(const core::LeagueState& state, int team);

// The name of a team's anchor, which every link to its section points to: the shown name without
// its leading blanks either (core::TrimmedName), so "New York" whole, and " Boston" as "Boston",
// as a browser read the unquoted anchors pages once carried, so links made to those still find
// it. Empty for a team whose name is empty or all blanks, and for an index that names no team:
// such a team has no anchor name.
std::string AnchorName(const core::LeagueState& state, int team);

// A text field as stored, its width kept: every byte as it is, a zero character as a blank. Raw
// text: a page writes it through HtmlText.
std::string StoredText(std::string_view field);

// The league's file-name part of a link target, and a link's fragment, percent-encoded
// (core/PageFiles.h).
using core::PercentEncode;

// The link target of one of the league's files: the encoded LeagueName and the file name.
std::string LinkTarget(const core::LeagueState& state, std::string_view fileName);

// "<A NAME=\"" anchor name "\">" shown name "</A>": a team's anchor, the name quoted and both
// texts escaped, so a blank or markup in a name neither cuts the anchor nor adds an attribute.
// A team without an anchor name gets "<A>" shown name "</A>" (an empty NAME would name nothing).
std::string TeamAnchor(const core::LeagueState& state, int team);

// "<H2>" team anchor "</H2>": the opening of a team's section.
std::string TeamSectionHeading(const core::LeagueState& state, int team);

// "<A HREF=\"mailto:" addresses "\">" text "</A>": a link that writes to the addresses (one, or
// several separated by ","), the target quoted and both texts escaped, so an address can neither
// leave its attribute nor add markup.
std::string MailLink(std::string_view addresses, std::string_view text);

// "<A HREF=\"" target "#" fragment "\">" text "</A>": a link to a team's section of a page, the
// fragment the percent-encoded anchor name ("#New%20York", which a browser decodes to the anchor
// "New York"), the target quoted and `text` (a name or a label) written as text. A team without
// an anchor name is linked to the page alone, without "#".
std::string TeamLink(const core::LeagueState& state, std::string_view fileName, int team,
                     std::string_view text);

// The text right-aligned in a cell of `width` characters: blanks before it; a longer text is
// written whole (so a number is never cut).
std::string Cell(std::string_view text, int width);
// A whole number as plain digits in a right-aligned cell.
std::string Cell(std::int64_t value, int width);

// The team's abbreviation as stored (three characters, a zero character as a blank); three blanks
// for an index that names no team of the league.
std::string AbbrevField(const core::LeagueState& state, int team);

// The two-character position code of PositionCodes; two blanks for a code no position has.
std::string PositionText(std::uint8_t position);

// The number through a pattern (platform::FormatNumber), rounded to the pattern's decimals with a
// half going to the even neighbour: 150.5 through "0,000" is "0,150", 6.25 through "0.0" is "6.2".
std::string Rounded(double value, std::string_view pattern);

}  // namespace tvk::web
