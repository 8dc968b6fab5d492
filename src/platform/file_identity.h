#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace quillane {

// Which file a path names on its disk: two paths name the same file when
// their identities are equal, however they are spelt ("a/./b.htm", a
// symbolic link, a second hard link).
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend auto operator<=>(const FileIdentity&, const FileIdentity&) = default;
};

// The identity of the file `path` finally names (links followed); none when
// there is no such file or it cannot be reached.
std::optional<FileIdentity> IdentityOf(const std::string& path);

}  // namespace quillane
