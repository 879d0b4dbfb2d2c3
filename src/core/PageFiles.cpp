// The page folders, header and footer lookup and the whole-page write.
#include "core/PageFiles.h"

#include <span>
#include <system_error>

#include "core/FileTransaction.h"
#include "platform/TextFile.h"

namespace tvk::core {

std::filesystem::path TransferFolder(const LeagueState& state) {
    return state.AppDir / "TRANSFER";
}

std::filesystem::path HeadersFolder(const LeagueState& state) {
    return state.AppDir / "HEADERS";
}

std::filesystem::path PagePath(const LeagueState& state, std::string_view fileName) {
    // No separator is inserted: with LeagueName "Foo", "Standings.html" becomes
    // TRANSFER/FooStandings.html.
    return TransferFolder(state) / (state.LeagueName + std::string(fileName));
}

// For example, "My League#1" gives "My%20League%231". Because '%' is itself encoded, a name that
// already holds "%20" becomes "%2520" and decodes back to the literal text. Bytes above 127 pass
// unchanged.
std::string PercentEncode(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case ' ':
                out += "%20";
                break;
            case '#':
                out += "%23";
                break;
            case '%':
                out += "%25";
                break;
            case '?':
                out += "%3F";
                break;
            case '"':
                out += "%22";
                break;
            case '&':
                out += "%26";
                break;
            case '<':
                out += "%3C";
                break;
            case '>':
                out += "%3E";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::filesystem::path HeaderFile(const LeagueState& state, int number) {
    // For example, HeaderFile(state, 3) with LeagueName "Foo" gives HEADERS/Foo.hd3.
    return HeadersFolder(state) / (state.LeagueName + ".hd" + std::to_string(number));
}

std::filesystem::path FooterFile(const LeagueState& state, int number) {
    return HeadersFolder(state) / (state.LeagueName + ".ft" + std::to_string(number));
}

std::optional<std::vector<std::string>> ReadPageFile(const LeagueState& state,
                                                     const std::filesystem::path& file) {
    const std::optional<std::string> text = state.OpenFiles.ReadOnce(file);
    if (!text) return std::nullopt;
    return platform::SplitLines(*text);
}

FileResult WritePageBytes(const LeagueState& state, const std::filesystem::path& page,
                          std::span<const std::uint8_t> bytes) {
    FileTransaction tx;
    // The transaction does not flush the page itself. The flush is left to the next save through
    // PagesToFlush.
    tx.LeaveUnflushed();
    if (tx.StageBytes(page, bytes)) {
        // Known from its write, so that the save flushes this file and no other put at its name.
        const FileId written = *tx.StagedFile(page);
        if (tx.Commit()) {
            state.PagesToFlush.Add(page, written);
            return FileResult::Ok();
        }
    }
    // This is reached when staging or commit fails. An empty reason is replaced by a general text.
    const std::string& reason = tx.FailureReason();
    return FileResult::Failed(page, reason.empty() ? "the file cannot be written" : reason);
}

FileResult WritePage(const LeagueState& state, const std::filesystem::path& page,
                     const std::vector<std::string>& lines) {
    // JoinLines ends each line with CR LF, and the text's bytes are written exactly as they stand.
    const std::string text = platform::JoinLines(lines);
    return WritePageBytes(state, page,
                          std::span<const std::uint8_t>(
                              reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

FileResult WritePageAndDelete(const LeagueState& state, const std::filesystem::path& page,
                              const std::vector<std::string>& lines,
                              const std::filesystem::path& consumed) {
    // The log is deleted only after the page holding its lines is in place, so a failed write
    // never loses them.
    FileResult written = WritePage(state, page, lines);
    if (!written) return written;
    std::error_code ec;
    std::filesystem::remove(consumed, ec);
    // std::filesystem::remove reports no error for a file that is already missing, so a missing
    // `consumed` still gives Ok.
    if (ec) return FileResult::Failed(consumed, "it could not be deleted: " + ec.message());
    return FileResult::Ok();
}

}  // namespace tvk::core
