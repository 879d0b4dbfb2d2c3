// Text files as the program writes and reads them: lines ended by CR LF, read back whether they
// end in CR LF or LF, and the comma-delimited items of settings, lists and lines files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tvk::platform {

// The whole content of a file as bytes; nullopt when it cannot be read.
std::optional<std::string> ReadFileText(const std::filesystem::path& path);

// The lines of a text: each ends at LF, a CR before it is dropped, and a last line without an end
// counts; an empty text has no lines.
std::vector<std::string> SplitLines(std::string_view text);

// The lines of a file (SplitLines); nullopt when it cannot be read.
std::optional<std::vector<std::string>> ReadTextLines(const std::filesystem::path& path);

// Each line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

// Creates or overwrites the file with the lines, each ended by CR LF. False when it cannot be
// written (the file may then be incomplete).
bool WriteTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

// Opens the file for appending, creating it when missing; -1 (errno set) when it cannot be opened.
// A link at that name is refused, never followed, as for every working copy written in place.
int OpenForAppend(const std::filesystem::path& path);
// Writes all of `text` to the descriptor `fd`; false on an error.
bool WriteAll(int fd, std::string_view text);

// Adds the lines, each ended by CR LF, to the end of the file (OpenForAppend); false when the file
// cannot be opened or written.
bool AppendTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

// The text as one field that DelimitedReader reads back whole: in double quotes when it holds a
// comma or begins with a blank, a tab or a double quote. A text that holds a double quote cannot be
// quoted and is given as it is.
std::string DelimitedField(const std::string& text);

// Reads items separated by commas and line ends (CR LF, LF or CR). Blanks and tabs around an
// item are skipped; an item that begins with a double quote runs to the next double quote and
// comes without its quotes (commas and line ends inside it are kept); blank lines between items
// are passed over. A comma at the end of a line or of the text ends an empty item.
class DelimitedReader {
public:
    explicit DelimitedReader(std::string text) : text_(std::move(text)) {}

    // The next item, or nullopt at the end of the text.
    std::optional<std::string> Next();
    // The next item read as a number (ReadNumber), or nullopt at the end of the text.
    std::optional<double> NextNumber();
    // True when no further item is left.
    bool AtEnd();

private:
    void SkipBlanks();
    void SkipToItem();
    bool AtLineEnd() const;
    void SkipLineEnd();

    std::string text_;
    std::size_t pos_ = 0;
    bool afterComma_ = false;
};

}  // namespace tvk::platform
