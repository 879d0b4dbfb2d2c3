// A file as the file system knows it, whatever its name: its device, inode and owner. A rename
// keeps all three, so a file written under a temporary name and renamed into place can be told
// from a file put at that name since: by its inode, or, where a deletion freed the inode number
// for the new file, by its owner, which no other user can give a file of theirs.
#pragma once

#include <sys/stat.h>

#include <cstdint>

namespace tvk::core {

struct FileId {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t owner = 0;
    bool operator==(const FileId&) const = default;
};

inline FileId FileIdOf(const struct stat& info) {
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::uint64_t>(info.st_uid)};
}

}  // namespace tvk::core
