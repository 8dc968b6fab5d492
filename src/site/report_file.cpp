/*
 * Writes a text report through a file descriptor, gathering lines in a buffer that is written out
 * once it reaches kFlushAt bytes and again on close. After a failed write the descriptor is
 * closed, so later lines do nothing and close returns false, keeping the first error.
 */
#include "site/report_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quillane {

namespace {

constexpr std::size_t kFlushAt = 1 << 18;

}  // namespace

ReportFile::~ReportFile() { close(); }

bool ReportFile::create(const std::string& path) {
    close();
    error_.clear();
    buffer_.clear();
    // A pipe or device in the report's place is not written to.
    fd_ = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        error_ = std::strerror(errno);
        return false;
    }
    buffer_.reserve(kFlushAt + 4096);
    return true;
}

void ReportFile::line(std::string_view text) {
    if (fd_ < 0) return;
    buffer_.append(text);
    buffer_.append("\r\n");
    if (buffer_.size() >= kFlushAt) flush();
}

void ReportFile::flush() {
    std::string_view rest = buffer_;
    while (fd_ >= 0 && !rest.empty()) {
        // write may take only part of the buffer, so the loop resumes from what it took, and it
        // retries after a signal.
        ssize_t n = write(fd_, rest.data(), rest.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            error_ = std::strerror(errno);
            ::close(fd_);
            fd_ = -1;
            break;
        }
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    buffer_.clear();
}

bool ReportFile::close() {
    if (fd_ >= 0) {
        flush();
        if (fd_ >= 0 && ::close(fd_) != 0 && error_.empty()) error_ = std::strerror(errno);
        fd_ = -1;
    }
    return error_.empty();
}

}  // namespace quillane
