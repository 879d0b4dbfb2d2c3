// Where the league's pages go and how one is written: the TRANSFER and HEADERS folders of the
// program folder, a page's optional header and footer files, and the whole-page write.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/FileResult.h"
#include "core/LeagueState.h"

namespace tvk::core {

// AppDir/TRANSFER: the pages, box scores and copied league files that feed the league's site.
std::filesystem::path TransferFolder(const LeagueState& state);
// AppDir/HEADERS: the header and footer files the Options window edits.
std::filesystem::path HeadersFolder(const LeagueState& state);

// TRANSFER/<LeagueName><fileName>, e.g. PagePath(state, "Standings.html").
std::filesystem::path PagePath(const LeagueState& state, std::string_view fileName);

// A file name of TRANSFER, or a fragment, as part of a page's link target: blank, "#", "%" and
// "?" percent-encoded, so a league file named "My League" still links to its pages and a browser
// decoding "#New%20York" finds the anchor "New York", and so are the characters of markup ('"',
// "&", "<", ">"); every other byte as it is. The target still stands quoted (QuotedAttribute).
std::string PercentEncode(std::string_view text);

// HEADERS/<LeagueName>.hd<number> and .ft<number>: 0 the results page, 1-16 the league pages,
// 20 the box scores.
std::filesystem::path HeaderFile(const LeagueState& state, int number);
std::filesystem::path FooterFile(const LeagueState& state, int number);

// The lines of a header or footer file; nullopt when it is missing or cannot be read (a page then
// writes its default text). An empty file gives no lines. A run reads each file once (see
// OpenRecordFiles::ReadOnce), so its pages do not look for the file again and again.
std::optional<std::vector<std::string>> ReadPageFile(const LeagueState& state,
                                                     const std::filesystem::path& file);

// Writes the page whole: the lines, each ended by CR LF, go to a temporary file beside `page`,
// which then replaces it. On failure the old page (if any) is left as it was and the result names
// the page and the reason. The page is not flushed to the disk here: it joins the state's list
// of pages that the next league save flushes (core/PageFlushList.h).
FileResult WritePage(const LeagueState& state, const std::filesystem::path& page,
                     const std::vector<std::string>& lines);
// WritePage for a file of the site given as bytes (a published league file).
FileResult WritePageBytes(const LeagueState& state, const std::filesystem::path& page,
                          std::span<const std::uint8_t> bytes);

// WritePage, and once the page is in place, deletes `consumed` (a log whose lines the page took
// over). When the page cannot be written, `consumed` stays and the result names the page; when
// the page is written but `consumed` cannot be deleted, the result names `consumed`.
FileResult WritePageAndDelete(const LeagueState& state, const std::filesystem::path& page,
                              const std::vector<std::string>& lines,
                              const std::filesystem::path& consumed);

}  // namespace tvk::core
