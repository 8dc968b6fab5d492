/*
 * Reads a file's identity, size and last write time with stat, which follows symbolic links.
 */
#include "platform/file_stamp.h"

#include <sys/stat.h>

namespace quillane {

std::optional<FileStamp> StampOf(const std::string& path) {
    struct stat st {};
    if (path.empty() || stat(path.c_str(), &st) != 0) return std::nullopt;
    FileStamp stamp;
    stamp.identity = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    stamp.size = static_cast<std::uint64_t>(st.st_size);
    // Seconds and nanoseconds fold into one signed count; for example, 2 s and 5 ns give
    // 2000000005.
    stamp.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return stamp;
}

}  // namespace quillane
