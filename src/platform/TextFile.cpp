// Text files: CR LF lines and comma-delimited items.
#include "platform/TextFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include "platform/Text.h"

namespace tvk::platform {

namespace {

// Writes in binary mode so the CR LF endings that JoinLines adds reach the file unchanged, and
// trunc drops any earlier content. Success is judged only after close(), because close flushes the
// buffer and a failing flush sets the fail bit.
bool WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const std::string text = JoinLines(lines);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    return !out.fail();
}

}  // namespace

std::optional<std::string> ReadFileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    try {
        // The stream buffer throws on a read error (a folder, a failing disk), whatever the
        // stream's exception mask.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A stream left bad after the copy counts as unreadable, the same as a thrown read error,
        // so a partly read text is not handed back.
        if (in.bad()) return std::nullopt;
        return text;
    } catch (const std::ios_base::failure&) {
        return std::nullopt;
    }
}

// Example "a\r\nb": the LF sits at 2, so next is 3 and the CR at 1 is dropped, giving "a"; then no
// LF is found and "b" runs to the end. "a\n" gives only {"a"}, because the loop stops once start
// reaches the size. "\n" gives {""}.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // next is taken before end is moved back over a CR, so dropping the CR cannot shift where
        // the following line starts.
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        if (end == std::string_view::npos) end = text.size();
        // The end > start guard keeps an empty line from looking at the byte before start.
        if (end > start && text[end - 1] == '\r') --end;
        lines.emplace_back(text.substr(start, end - start));
        start = next;
    }
    return lines;
}

std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path) {
    std::optional<std::string> text = ReadFileText(path);
    if (!text) return std::nullopt;
    return SplitLines(*text);
}

// Reserves the sum of the line sizes plus 2 per line for CR LF, so the text is built in one
// allocation. Example: {"a","bc"} reserves 6 and gives "a\r\nbc\r\n". An empty vector gives an
// empty string.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines) text.append(line).append("\r\n");
    return text;
}

bool WriteTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    return WriteLines(path, lines);
}

int OpenForAppend(const std::filesystem::path& path) {
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link. O_CLOEXEC
    // keeps the descriptor out of programs started by exec. 0666 is reduced by the process umask.
    return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
}

// write may store fewer bytes than asked, so the view is advanced past what was written and the
// rest is tried again. EINTR retries, and a zero return counts as failure so the loop cannot spin.
bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t done = ::write(fd, text.data(), text.size());
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(done));
    }
    return true;
}

bool AppendTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    const int fd = OpenForAppend(path);
    if (fd < 0) return false;
    const bool written = WriteAll(fd, JoinLines(lines));
    // close runs even when the write failed, so the descriptor is released on every path after a
    // successful open; the result is true only if both the write and the close succeed.
    return ::close(fd) == 0 && written;
}

bool DelimitedReader::AtLineEnd() const {
    return pos_ < text_.size() && (text_[pos_] == '\r' || text_[pos_] == '\n');
}

// Consumes exactly one line end: CR LF, a lone CR or a lone LF. So "\r\r" counts as two line ends.
void DelimitedReader::SkipLineEnd() {
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
}

void DelimitedReader::SkipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
}

// Right after a comma, line ends are not skipped, so "a,\nb" reads "a", then "", then "b". The
// empty item is not lost by jumping to the next line.
void DelimitedReader::SkipToItem() {
    SkipBlanks();
    if (afterComma_) return;
    while (AtLineEnd()) {
        SkipLineEnd();
        SkipBlanks();
    }
}

// Not const, because it moves pos_ to the next item. A pending comma keeps it false at the end of
// the text: for "a," the items are "a" and then "".
bool DelimitedReader::AtEnd() {
    SkipToItem();
    return pos_ >= text_.size() && !afterComma_;
}

std::optional<std::string> DelimitedReader::Next() {
    if (AtEnd()) return std::nullopt;
    std::string item;
    // An unclosed quote takes the rest of the text. Example: `"x,y" z,` gives "x,y", and " z" is
    // passed over up to the comma.
    if (pos_ < text_.size() && text_[pos_] == '"') {
        const std::size_t close = text_.find('"', pos_ + 1);
        const std::size_t end = close == std::string::npos ? text_.size() : close;
        item = text_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = close == std::string::npos ? end : close + 1;
        // Whatever follows the closing quote up to the separator is not part of the item.
        while (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd()) ++pos_;
    } else {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] != ',' && !AtLineEnd()) ++pos_;
        item = text_.substr(start, pos_ - start);
        // Leading blanks were already skipped by SkipToItem, so this trims only trailing blanks
        // and tabs; npos means nothing is left, and the item is erased from 0.
        const std::size_t last = item.find_last_not_of(" \t");
        item.erase(last == std::string::npos ? 0 : last + 1);
    }
    // Records whether the item ended at a comma, which SkipToItem and AtEnd use on the next call.
    // Otherwise one line end is consumed.
    afterComma_ = pos_ < text_.size() && text_[pos_] == ',';
    if (afterComma_)
        ++pos_;
    else
        SkipLineEnd();
    return item;
}

std::optional<double> DelimitedReader::NextNumber() {
    std::optional<std::string> item = Next();
    if (!item) return std::nullopt;
    // nullopt comes from Next only at the end of the text; otherwise the result is whatever
    // ReadNumber makes of the item.
    return ReadNumber(*item);
}

std::string DelimitedField(const std::string& text) {
    // Quotes are needed for a comma, which would split the item, and for a leading blank, tab or
    // quote, which the reader would skip or take as an opening quote. Example: " x" becomes "\"
    // x\"".
    const bool needsQuotes =
        text.find(',') != std::string::npos ||
        (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '"'));
    if (needsQuotes && text.find('"') == std::string::npos) return "\"" + text + "\"";
    return text;
}

}  // namespace tvk::platform
