// The pages written since the league was last saved, and their flush to the disk. A page (a box
// score, the results page, a page of the site) replaces its file without a flush of its own: a
// game counts only once the league is saved, and the save flushes the pages listed here before
// its commit, so a saved league never counts a game whose box score is not on the disk. After a
// crash the league reopens at its last save and the games since are played again, writing their
// pages again.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/FileId.h"
#include "core/FileResult.h"

namespace tvk::core {

class PageFlushList {
public:
    PageFlushList() = default;
    // A copy lists the same pages. A list given another's value keeps its own pages and adds the
    // other's, so that no page is dropped before a save has flushed it; a page on both lists keeps
    // the file this list knows it as.
    PageFlushList(const PageFlushList&) = default;
    PageFlushList& operator=(const PageFlushList& other);

    // Lists `page`, just written in place as the file `written`; a page written again stays
    // listed once, as the file written last.
    void Add(const std::filesystem::path& page, FileId written);
    // The pages listed, in the order first written.
    const std::vector<std::filesystem::path>& Pages() const { return pages_; }

    // Flushes every listed page to the disk, their names in their folders included, and empties
    // the list. Up to kOneByOne pages (a game day's) are flushed one by one, then each folder
    // that holds them once; more (a season's) at once, through one flush of each file system
    // that holds their folders, which is many times quicker than as many flushes of single files.
    // A page or folder no longer there is passed over, and so is a page that is no longer the
    // file the program wrote (replaced since by another file, a link or a folder): whoever can
    // write to the pages' folder must not be able to stop the league's save. A page is passed
    // over only when it is seen to be gone or another file: any other failure to open it or to
    // look at its name fails the flush. On failure names the file or folder and the reason, and
    // keeps the list.
    FileResult Flush();
    static constexpr std::size_t kOneByOne = 64;

private:
    FileResult FlushOneByOne() const;
    FileResult FlushFileSystems() const;

    std::vector<std::filesystem::path> pages_;       // in the order first written
    std::unordered_map<std::string, FileId> files_;  // each page's file as written last
};

}  // namespace tvk::core
