#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/file_identity.h"

namespace quillane {

// What a file on the disk looked like at one moment: which file it was, its
// size and the time it was last written. Another program's write or
// replacement changes at least one of them.
struct FileStamp {
    FileIdentity identity;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;  // since the epoch
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of the file `path` finally names (links followed); none when
// there is no such file or it cannot be reached.
std::optional<FileStamp> StampOf(const std::string& path);

}  // namespace quillane
