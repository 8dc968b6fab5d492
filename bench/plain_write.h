#pragma once
// The least an atomic write of a file does, as the baseline of the saving
// benchmarks: write a temporary file, flush it to the disk, rename it over
// the target.
#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace quillane::bench {

inline bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n <= 0) return false;
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

// False when any step fails.
inline bool PlainAtomicWrite(const std::string& target, std::string_view bytes, mode_t mode) {
    const std::string temp = target + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    if (fd < 0) return false;
    const bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok && ::rename(temp.c_str(), target.c_str()) == 0;
}

}  // namespace quillane::bench
