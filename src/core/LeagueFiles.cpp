// The league file set and the case-insensitive lookup of its files.
#include "core/LeagueFiles.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>

namespace tvk::core {

namespace {

namespace fs = std::filesystem;

// Record lengths of the files whose last record the load checks. Text files (.eml, .tra, .htr),
// the file nothing reads (.rec) and the legacy schedule (.scd) are not checked.
constexpr std::array<LeagueFileInfo, 20> kFiles{{
    {LeagueFile::Tms, "tms", "swp.t", true, false, 254},
    {LeagueFile::Ros, "ros", "swp.r", true, false, 86},
    {LeagueFile::Pct, "pct", "swp.p", false, false, 2700},
    {LeagueFile::Lge, "lge", "swp.l", true, false, 459},
    {LeagueFile::Frm, "frm", "swp.fm", false, false, 43},
    {LeagueFile::Drs, "drs", "swp.dr", true, true, 88},
    {LeagueFile::Dpk, "dpk", "swp.d", true, true, 1536},
    {LeagueFile::Coa, "coa", "swp.c", true, true, 31},
    {LeagueFile::Fas, "fas", "swp.f", false, true, 1350},
    {LeagueFile::Dft, "dft", "swp.df", false, true, 47},
    {LeagueFile::Eml, "eml", "swp.e", false, true, 0},
    {LeagueFile::Rec, "rec", "swp.rc", false, true, 0},
    {LeagueFile::Csr, "csr", "swp.cm", false, true, 87},
    {LeagueFile::Tra, "tra", "swp.tr", false, true, 0},
    {LeagueFile::Htr, "htr", "swp.th", false, true, 0},
    {LeagueFile::Wvr, "wvr", "swp.wv", false, true, 134},
    {LeagueFile::Scd, "scd", "swp.sc", false, true, 0},
    {LeagueFile::Scx, "scx", "swp.scx", false, true, 31},
    {LeagueFile::Pri, "pri", "swp.pr", false, true, 1},
    {LeagueFile::Plf, "plf", "swp.pf", false, true, 388},
}};

// The files of kFiles in table order, with Frm and Plf left out.
constexpr std::array<LeagueFile, 18> kCopyIn{
    LeagueFile::Tms, LeagueFile::Ros, LeagueFile::Pct, LeagueFile::Lge, LeagueFile::Drs,
    LeagueFile::Dpk, LeagueFile::Coa, LeagueFile::Fas, LeagueFile::Dft, LeagueFile::Eml,
    LeagueFile::Rec, LeagueFile::Csr, LeagueFile::Tra, LeagueFile::Htr, LeagueFile::Wvr,
    LeagueFile::Scd, LeagueFile::Scx, LeagueFile::Pri,
};

// Unlike the copy-in list it holds Frm and leaves out Lge, Wvr, Scd and Plf, and it is not in
// table order.
constexpr std::array<LeagueFile, 16> kCopyBack{
    LeagueFile::Tms, LeagueFile::Dft, LeagueFile::Ros, LeagueFile::Frm,
    LeagueFile::Fas, LeagueFile::Pct, LeagueFile::Scx, LeagueFile::Dpk,
    LeagueFile::Pri, LeagueFile::Coa, LeagueFile::Drs, LeagueFile::Eml,
    LeagueFile::Tra, LeagueFile::Htr, LeagueFile::Csr, LeagueFile::Rec,
};

// The cast keeps bytes above 127, negative in a char, within the range tolower accepts.
char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

std::string LowerText(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), Lower);
    return out;
}

}  // namespace

std::span<const LeagueFileInfo> AllLeagueFiles() {
    return kFiles;
}

// Indexes kFiles by the enum's value, so the rows must stay in LeagueFile order: the row at index
// n describes the enumerator of value n.
const LeagueFileInfo& Info(LeagueFile file) {
    return kFiles[static_cast<std::size_t>(file)];
}

std::span<const LeagueFile> CopyInOrder() {
    return kCopyIn;
}

std::span<const LeagueFile> CopyBackOrder() {
    return kCopyBack;
}

// The working copy lies in the program folder under the table's name for it, e.g. appDir/swp.t for
// Tms.
fs::path WorkingCopyPath(const fs::path& appDir, LeagueFile file) {
    return appDir / Info(file).workingCopy;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

std::vector<fs::path> ExistingSpellings(const fs::path& basePath, std::string_view ext) {
    fs::path dir = basePath.parent_path();
    std::string stem = basePath.filename().string();
    // The spelling preferred when several exist: the stem with the extension in lower case.
    std::string exact = stem + "." + LowerText(ext);
    std::vector<fs::path> found;
    std::error_code ec;
    // A base without a folder is looked for in the current folder; a folder that cannot be listed
    // yields an empty list.
    fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec);
    if (ec) return found;
    for (const fs::directory_entry& entry : it) {
        std::string name = entry.path().filename().string();
        // Rules out wrong lengths first, then checks the stem with its case kept, the dot, and the
        // extension ignoring case.
        if (name.size() != stem.size() + 1 + ext.size()) continue;
        if (name.compare(0, stem.size(), stem) != 0 || name[stem.size()] != '.') continue;
        if (!EqualsIgnoringCase(std::string_view(name).substr(stem.size() + 1), ext)) continue;
        // Entries that are not regular files, such as folders, are skipped.
        if (!entry.is_regular_file(ec)) continue;
        found.push_back(dir / name);
    }
    // The lowercase spelling comes first, the rest follow in name order, so callers that take the
    // front always get the same choice.
    std::sort(found.begin(), found.end(), [&](const fs::path& a, const fs::path& b) {
        bool aExact = a.filename() == exact;
        bool bExact = b.filename() == exact;
        if (aExact != bExact) return aExact;
        return a.filename() < b.filename();
    });
    return found;
}

fs::path FindLeagueFile(const fs::path& base, std::string_view ext) {
    std::vector<fs::path> found = ExistingSpellings(base, ext);
    // With no spelling on the disk, the path a new file would take, with the extension as given.
    if (!found.empty()) return found.front();
    return WithExtension(base, ext);
}

fs::path FindLeagueFile(const fs::path& base, LeagueFile file) {
    return FindLeagueFile(base, Info(file).extension);
}

bool LeagueFileExists(const fs::path& base, LeagueFile file) {
    return !ExistingSpellings(base, Info(file).extension).empty();
}

// Appends rather than replaces: base "lg.v2" with "tms" becomes "lg.v2.tms", where
// path::replace_extension would give "lg.tms".
fs::path WithExtension(const fs::path& base, std::string_view ext) {
    return fs::path(base.string() + "." + std::string(ext));
}

std::string WithLeagueExtension(const std::string& chosen) {
    const fs::path path(chosen);
    // A name that already has an extension, or a path ending in a separator, is returned as
    // chosen; "myleague" becomes "myleague.lge".
    if (!path.has_filename() || path.has_extension()) return chosen;
    return chosen + "." + Info(LeagueFile::Lge).extension;
}

fs::path BaseOfChosenFile(const fs::path& chosen) {
    std::string name = chosen.filename().string();
    // Only the last dot counts: "lg.v2.tms" gives the base "lg.v2".
    std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) return chosen;
    std::string_view ext = std::string_view(name).substr(dot + 1);
    // Every row of the table is checked, including files in neither copy list.
    for (const LeagueFileInfo& info : kFiles)
        if (EqualsIgnoringCase(ext, info.extension))
            return chosen.parent_path() / name.substr(0, dot);
    // An unknown extension keeps the whole path as the base: "lg.txt" stays "lg.txt".
    return chosen;
}

}  // namespace tvk::core
