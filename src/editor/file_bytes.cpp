#include "editor/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <span>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace quillane {

namespace {

constexpr int kMaxLinkHops = 40;            // as the kernel allows
constexpr std::size_t kTempBaseLength = 64;  // keeps the temporary name short
constexpr std::size_t kReadChunk = 65536;      // one read past a file's stated size
constexpr std::size_t kRenameThreads = 32;     // renames of a batch under way at once
constexpr std::size_t kRenamesPerThread = 32;

std::string ErrorText(int error) { return std::strerror(error); }

constexpr const char* kNotARegularFile = "Not a regular file (a pipe, socket or device)";

std::string TooLargeText(std::size_t maxBytes) {
    return ErrorText(EFBIG) + " (the largest document is " + std::to_string(maxBytes >> 20) + " MB)";
}

FileWriteResult WriteFailure(FileStatus status, int error) { return {status, ErrorText(error)}; }

// A path the system would read differently from the text: an embedded NUL
// would silently cut it short.
bool IsUsablePath(const std::string& path) { return !path.empty() && path.find('\0') == std::string::npos; }

std::string FolderPart(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool HasWriteBit(mode_t mode) { return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0; }

// Follows symbolic links to the file they finally name, which need not exist
// yet. False on a link loop or an unreadable link.
bool ResolveLinks(std::string& path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::vector<char> buffer(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        ssize_t n = readlink(path.c_str(), buffer.data(), buffer.size());
        if (n < 0 || static_cast<std::size_t>(n) >= buffer.size()) return false;
        std::string target(buffer.data(), static_cast<std::size_t>(n));
        path = target.starts_with('/') ? target : FolderPart(path) + target;
    }
    return false;
}

bool WriteAll(int fd, std::span<const std::string_view> pieces, int& error) {
    for (std::string_view bytes : pieces) {
        while (!bytes.empty()) {
            ssize_t n = write(fd, bytes.data(), bytes.size());
            if (n < 0) {
                if (errno == EINTR) continue;
                error = errno;
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }
    return true;
}

// Errors that say the disk rather than the name or the permissions failed.
bool IsResourceError(int error) {
    return error == ENOSPC || error == EDQUOT || error == EIO || error == EMFILE || error == ENFILE ||
           error == ENOMEM;
}

FileStatus OpenFailureStatus(int error) { return IsResourceError(error) ? FileStatus::Failed : FileStatus::CannotOpen; }


std::size_t TotalSize(std::span<const std::string_view> pieces) {
    std::size_t total = 0;
    for (std::string_view piece : pieces) total += piece.size();
    return total;
}

// Makes sure the disk holds length bytes for the file before any is written:
// 0, or the error (a full disk, the file size limit). Where the file system
// cannot reserve space, the growth past the old end is written as zeros.
int Reserve(int fd, off_t oldSize, off_t length) {
    if (length <= 0 || fallocate(fd, 0, 0, length) == 0) return 0;
    if (errno != EOPNOTSUPP) return errno;
    static const char zeros[kReadChunk] = {};
    for (off_t at = oldSize; at < length;) {
        ssize_t n = pwrite(fd, zeros, static_cast<std::size_t>(std::min<off_t>(length - at, sizeof zeros)), at);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        at += n;
    }
    return 0;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The file itself gets the bytes: its links, owner, permissions and extended
// attributes stay as they are. Reserving the new length first makes a full
// disk or a file size limit fail before an old byte is overwritten; only a
// failure of the disk itself during the write can leave the file half new.
FileWriteResult WriteInPlace(const std::string& path, const struct stat& expected,
                             std::span<const std::string_view> pieces) {
    int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return WriteFailure(OpenFailureStatus(errno), errno);
    auto failed = [fd](FileStatus status, int error) {
        close(fd);
        return WriteFailure(status, error);
    };
    struct stat st {};
    if (fstat(fd, &st) != 0) return failed(FileStatus::Failed, errno);
    // Replaced by something else since it was looked at.
    if (!S_ISREG(st.st_mode) || !SameFile(st, expected)) return failed(FileStatus::CannotOpen, EAGAIN);

    const std::size_t size = TotalSize(pieces);
    if (size > static_cast<std::size_t>(std::numeric_limits<off_t>::max())) return failed(FileStatus::Failed, EFBIG);
    const off_t length = static_cast<off_t>(size);
    if (int error = Reserve(fd, st.st_size, length); error != 0) {
        // A reservation that failed part-way may have lengthened the file.
        if (st.st_size < length && ftruncate(fd, st.st_size) != 0) error = errno;
        return failed(FileStatus::Failed, error);
    }
    int error = 0;
    if (!WriteAll(fd, pieces, error)) return failed(FileStatus::Failed, error);
    if (ftruncate(fd, length) != 0 || fsync(fd) != 0) return failed(FileStatus::Failed, errno);
    if (close(fd) != 0) return WriteFailure(FileStatus::Failed, errno);
    return {};
}

mode_t CurrentUmask() {
    mode_t mask = umask(0);
    umask(mask);
    return mask;
}

}  // namespace

std::size_t MaxDocumentBytes() {
    constexpr std::size_t kCeiling = std::size_t{512} << 20;
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) return kCeiling;
    return std::min(kCeiling, static_cast<std::size_t>(pages) / 8 * static_cast<std::size_t>(pageSize));
}

FileReadResult ReadFileBytes(const std::string& path) { return ReadFileBytes(path, MaxDocumentBytes()); }

FileReadResult ReadFileBytes(const std::string& path, std::size_t maxBytes) {
    if (!IsUsablePath(path)) return {FileStatus::CannotOpen, {}, ErrorText(ENOENT)};
    const FileReadResult tooLarge{FileStatus::Failed, {}, TooLargeText(maxBytes)};
    const FileReadResult notAFile{FileStatus::Failed, {}, kNotARegularFile};
    // Looked at before it is opened: opening a pipe waits for a writer, and
    // opening a device can act on it.
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return {FileStatus::CannotOpen, {}, ErrorText(errno)};
    if (S_ISDIR(st.st_mode)) return {FileStatus::CannotOpen, {}, ErrorText(EISDIR)};
    if (!S_ISREG(st.st_mode)) return notAFile;
    if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > maxBytes) return tooLarge;

    // Should it have become a pipe since, opening does not wait.
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {FileStatus::CannotOpen, {}, ErrorText(errno)};
    auto refused = [fd](FileReadResult result) {
        close(fd);
        return result;
    };
    if (fstat(fd, &st) != 0) return refused({FileStatus::Failed, {}, ErrorText(errno)});
    if (S_ISDIR(st.st_mode)) return refused({FileStatus::CannotOpen, {}, ErrorText(EISDIR)});
    if (!S_ISREG(st.st_mode)) return refused(notAFile);
    if (st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > maxBytes) return refused(tooLarge);
    const std::size_t expected = static_cast<std::size_t>(st.st_size);

    FileReadResult result;
    try {
        // Read straight into the result; whatever its size said, reading goes
        // on to the end (the file may have grown, a file of the system's own
        // folders says 0) and stops early when it has shrunk.
        result.bytes.resize(expected);
        std::size_t filled = 0;
        bool atEnd = false;
        while (filled < expected) {
            ssize_t n = read(fd, result.bytes.data() + filled, expected - filled);
            if (n < 0) {
                if (errno == EINTR) continue;
                return refused({FileStatus::Failed, {}, ErrorText(errno)});
            }
            if (n == 0) {
                atEnd = true;
                break;
            }
            filled += static_cast<std::size_t>(n);
        }
        result.bytes.resize(filled);
        char buffer[kReadChunk];
        while (!atEnd) {
            ssize_t n = read(fd, buffer, sizeof buffer);
            if (n < 0) {
                if (errno == EINTR) continue;
                return refused({FileStatus::Failed, {}, ErrorText(errno)});
            }
            if (n == 0) break;
            if (static_cast<std::size_t>(n) > maxBytes - result.bytes.size()) return refused(tooLarge);
            result.bytes.append(buffer, static_cast<std::size_t>(n));
        }
    } catch (const std::bad_alloc&) {
        return refused({FileStatus::Failed, {}, ErrorText(ENOMEM)});
    }
    close(fd);
    return result;
}

FileWriteResult WriteFileAtomically(const std::string& path, std::string_view bytes) {
    return WriteFileAtomically(path, std::span<const std::string_view>(&bytes, 1));
}

namespace {

// Where the bytes of one write went before the rename that makes them the
// file's: a temporary file beside the target, or, for a file that must keep
// what a new one would lose, nowhere (it was written in place, or the write
// failed).
struct Staged {
    FileWriteResult result;
    std::string temp;    // empty when nothing waits for a rename
    std::string target;
    std::string folder;  // the target's folder, ending in '/' (empty: ".")
};

// Everything of a replacing write up to the rename. With flush the
// temporary file's bytes are on the disk when it returns.
Staged StageWrite(const std::string& path, std::span<const std::string_view> pieces, bool flush) {
    Staged staged;
    auto failure = [&staged](FileWriteResult result) {
        staged.result = std::move(result);
        return std::move(staged);
    };
    if (!IsUsablePath(path) || path.ends_with('/')) return failure(WriteFailure(FileStatus::CannotOpen, EINVAL));
    std::string target = path;
    if (!ResolveLinks(target)) return failure(WriteFailure(FileStatus::CannotOpen, ELOOP));

    struct stat st {};
    bool exists = stat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) return failure(WriteFailure(FileStatus::CannotOpen, errno));
    if (exists) {
        if (S_ISDIR(st.st_mode)) return failure(WriteFailure(FileStatus::CannotOpen, EISDIR));
        if (!S_ISREG(st.st_mode)) return failure({FileStatus::CannotOpen, kNotARegularFile});
        // access() grants the superuser everything; the permission bits say
        // what the owner meant.
        if (access(target.c_str(), W_OK) != 0) return failure(WriteFailure(FileStatus::CannotOpen, errno));
        if (!HasWriteBit(st.st_mode)) return failure(WriteFailure(FileStatus::CannotOpen, EACCES));
    }

    std::string folder = FolderPart(target);
    struct stat folderStat {};
    if (stat(folder.empty() ? "." : folder.c_str(), &folderStat) != 0)
        return failure(WriteFailure(FileStatus::CannotOpen, errno));
    if (!S_ISDIR(folderStat.st_mode)) return failure(WriteFailure(FileStatus::CannotOpen, ENOTDIR));
    const bool folderWritable =
        HasWriteBit(folderStat.st_mode) && access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
    // A new file in the target's place would lose what the old one had.
    if (exists && (!folderWritable || st.st_nlink > 1 || st.st_uid != geteuid()))
        return failure(WriteInPlace(target, st, pieces));
    if (!folderWritable) return failure(WriteFailure(FileStatus::CannotOpen, EACCES));

    std::string base = target.substr(folder.size()).substr(0, kTempBaseLength);
    std::string temp = folder + "." + base + ".XXXXXX";
    int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return failure(WriteFailure(OpenFailureStatus(errno), errno));

    int error = 0;
    bool ok = WriteAll(fd, pieces, error);
    if (ok && flush && fsync(fd) != 0) {
        ok = false;
        error = errno;
    }
    if (ok) {
        mode_t mode = exists ? (st.st_mode & 07777) : (0666 & ~CurrentUmask());
        if (exists) {
            // The file is ours; its group is kept where the system allows it.
            [[maybe_unused]] int kept = fchown(fd, st.st_uid, st.st_gid);
        }
        if (fchmod(fd, mode) != 0) {
            ok = false;
            error = errno;
        }
    }
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        unlink(temp.c_str());
        return failure(WriteFailure(FileStatus::Failed, error));
    }
    staged.temp = std::move(temp);
    staged.target = std::move(target);
    staged.folder = std::move(folder);
    return staged;
}

// The temporary file takes the target's place.
FileWriteResult PutInPlace(const Staged& staged) {
    if (rename(staged.temp.c_str(), staged.target.c_str()) != 0) {
        int error = errno;
        unlink(staged.temp.c_str());
        return WriteFailure(FileStatus::Failed, error);
    }
    return {};
}

void FlushFolder(const std::string& folder) {
    int dirFd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
}

}  // namespace

FileWriteResult WriteFileAtomically(const std::string& path, std::span<const std::string_view> pieces) {
    Staged staged = StageWrite(path, pieces, true);
    if (staged.temp.empty()) return staged.result;
    FileWriteResult result = PutInPlace(staged);
    // The new name must survive a crash as well as the content.
    if (result.ok()) FlushFolder(staged.folder);
    return result;
}

struct AtomicWriteBatch::Pending {
    Staged staged;
    std::size_t index = 0;  // among the files added
};

AtomicWriteBatch::AtomicWriteBatch() = default;

AtomicWriteBatch::~AtomicWriteBatch() {
    for (const Pending& pending : pending_) unlink(pending.staged.temp.c_str());
    for (const auto& [device, fd] : disks_) close(fd);
}

FileWriteResult AtomicWriteBatch::add(const std::string& path, std::span<const std::string_view> pieces) {
    const std::size_t index = results_.size();
    // The disk is opened before anything is written to it, so that the flush
    // reports every write error since.
    std::string folder = FolderPart(path);
    struct stat folderStat {};
    if (stat(folder.empty() ? "." : folder.c_str(), &folderStat) == 0 && !disks_.contains(folderStat.st_dev)) {
        int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) disks_.emplace(folderStat.st_dev, fd);
    }
    Staged staged = StageWrite(path, pieces, false);
    FileWriteResult result = staged.result;
    results_.push_back(result);
    if (!staged.temp.empty()) {
        struct stat st {};
        // A temporary file on a disk that could not be opened is flushed alone.
        if (stat(staged.folder.empty() ? "." : staged.folder.c_str(), &st) != 0 || !disks_.contains(st.st_dev)) {
            int fd = open(staged.temp.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0 || fsync(fd) != 0) {
                result = results_[index] = WriteFailure(FileStatus::Failed, errno);
                if (fd >= 0) close(fd);
                unlink(staged.temp.c_str());
                return result;
            }
            close(fd);
        }
        pending_.push_back({std::move(staged), index});
    }
    return result;
}

std::vector<FileWriteResult> AtomicWriteBatch::commit() {
    // One flush per disk puts every temporary file's bytes on it.
    int flushError = 0;
    for (const auto& [device, fd] : disks_)
        if (syncfs(fd) != 0) flushError = errno;
    if (flushError != 0) {
        for (Pending& pending : pending_) {
            unlink(pending.staged.temp.c_str());
            results_[pending.index] = WriteFailure(FileStatus::Failed, flushError);
        }
    } else {
        // A rename replacing a file whose blocks are on the disk waits for the
        // journal (and, with online discard, for the device); renames made
        // side by side wait together. Each file has its own result slot.
        std::atomic<std::size_t> next{0};
        auto rename = [this, &next] {
            for (std::size_t i; (i = next++) < pending_.size();)
                results_[pending_[i].index] = PutInPlace(pending_[i].staged);
        };
        const std::size_t helpers = std::min<std::size_t>(kRenameThreads - 1, pending_.size() / kRenamesPerThread);
        std::vector<std::thread> threads;
        try {
            for (std::size_t k = 0; k < helpers; ++k) threads.emplace_back(rename);
        } catch (const std::system_error&) {
            // No more threads: this one does the rest.
        }
        rename();
        for (std::thread& thread : threads) thread.join();
    }
    // And one more makes the new names last.
    if (flushError == 0 && !pending_.empty())
        for (const auto& [device, fd] : disks_) syncfs(fd);
    pending_.clear();
    for (const auto& [device, fd] : disks_) close(fd);
    disks_.clear();
    return std::exchange(results_, {});
}

}  // namespace quillane
