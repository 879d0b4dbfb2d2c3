// The league file set: one base path, one file per extension, each with its working copy in the
// program folder; and how a league file is found on disk whatever the case of its extension.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tvk::core {

enum class LeagueFile {
    Tms,
    Ros,
    Pct,
    Lge,
    Frm,
    Drs,
    Dpk,
    Coa,
    Fas,
    Dft,
    Eml,
    Rec,
    Csr,
    Tra,
    Htr,
    Wvr,
    Scd,
    Scx,
    Pri,
    Plf,
};

struct LeagueFileInfo {
    LeagueFile file;
    const char* extension;     // without the dot, in the spelling new files get: "tms"
    const char* workingCopy;   // file name in the program folder: "swp.t"
    bool required;             // a load without it fails ("File not found")
    bool fullEditionOnly;      // the other editions neither load nor save it
    std::size_t recordLength;  // fixed record length; 0 for text files and files not checked
};

// Every file of the set, in the order of the LeagueFile enumeration.
std::span<const LeagueFileInfo> AllLeagueFiles();
const LeagueFileInfo& Info(LeagueFile file);

// The order in which the load copies the league files to their working copies (the farm file and
// the playoff record are handled by their own steps).
std::span<const LeagueFile> CopyInOrder();
// The order in which the save copies the working copies back (the league record, the waiver file
// and the playoff record are handled by their own steps).
std::span<const LeagueFile> CopyBackOrder();

// The path of the working copy of `file` in the program folder.
std::filesystem::path WorkingCopyPath(const std::filesystem::path& appDir, LeagueFile file);

// Every existing file named base + "." + ext whose extension matches `ext` without regard to case,
// the exact lower-case spelling first, the others in name order.
std::vector<std::filesystem::path> ExistingSpellings(const std::filesystem::path& base,
                                                     std::string_view ext);

// The league file base + "." + ext as it exists on disk (any case of the extension); when none
// exists, the path with the extension as given. A save writes back to the spelling that exists, so
// no second file differing only in case appears.
std::filesystem::path FindLeagueFile(const std::filesystem::path& base, std::string_view ext);
std::filesystem::path FindLeagueFile(const std::filesystem::path& base, LeagueFile file);

// True when the league file exists in any spelling of its extension.
bool LeagueFileExists(const std::filesystem::path& base, LeagueFile file);

// Case-insensitive comparison of ASCII texts (file name extensions).
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The base path a chosen league file stands for: the path without its extension when that is one
// of the set's extensions (any case), otherwise the path as chosen.
std::filesystem::path BaseOfChosenFile(const std::filesystem::path& chosen);

// A base path with an extension appended: "<base>.<ext>".
std::filesystem::path WithExtension(const std::filesystem::path& base, std::string_view ext);

// A league file chosen in a league dialog (Load, Save As): "<chosen>.lge" when its file name has
// no extension (a league's name typed without it), otherwise the name as chosen.
std::string WithLeagueExtension(const std::string& chosen);

}  // namespace tvk::core
