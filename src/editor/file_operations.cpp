#include "editor/file_operations.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace quillane {

namespace {

std::string FolderOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

FileOperationResult Refused(FileRefusal refusal, std::string reason) { return {refusal, std::move(reason)}; }

// The refusal for a system error while working on `what` ("the file", "the
// folder /x").
FileOperationResult FromErrno(int error, const std::string& what) {
    switch (error) {
        case ENOENT:
        case ENOTDIR: return Refused(FileRefusal::Missing, what + " is not there");
        case EACCES:
        case EPERM:
        case EROFS: return Refused(FileRefusal::NoPermission, "permission denied for " + what);
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ: return Refused(FileRefusal::InvalidName, "the name is not valid");
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return Refused(FileRefusal::DiskFull, "the disk is full");
        case EEXIST:
        case ENOTEMPTY:
        case EISDIR: return Refused(FileRefusal::TargetExists, "a file of that name is already there");
        default: return Refused(FileRefusal::Failed, std::strerror(error));
    }
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now, for the error a delayed write may report on close.
    int close() {
        int r = ::close(fd_);
        fd_ = -1;
        return r;
    }

private:
    int fd_;
};

void SyncFolder(const std::string& folder) {
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

// Gives `temp` the name `target`: replacing it, or only when there is none.
int PutInPlace(const std::string& temp, const std::string& target, bool overwrite) {
    if (overwrite) return ::rename(temp.c_str(), target.c_str()) == 0 ? 0 : errno;
    if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without the no-replace rename: a hard link fails just as
    // surely on an existing name.
    if (::link(temp.c_str(), target.c_str()) == 0) {
        ::unlink(temp.c_str());
        return 0;
    }
    if (errno == EEXIST) return errno;
    // Nor links (some removable media): look, then rename.
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0) return EEXIST;
    return ::rename(temp.c_str(), target.c_str()) == 0 ? 0 : errno;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A folder without any write permission bit is read-only, also for the
// superuser, as the program's saves have it.
FileOperationResult CheckWritable(const std::string& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) return FromErrno(errno, "the folder " + folder);
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return FromErrno(EACCES, "the folder " + folder);
    return {};
}

// Source and target are checked before anything is written.
FileOperationResult CheckTarget(const std::string& source, const std::string& target, bool overwrite) {
    if (IsSameFile(source, target)) return Refused(FileRefusal::SameFile, "a file cannot take its own place");
    struct stat st {};
    if (::lstat(target.c_str(), &st) == 0) {
        if (!overwrite || S_ISDIR(st.st_mode)) return Refused(FileRefusal::TargetExists, "a file of that name is already there");
    }
    return {};
}

}  // namespace

bool IsValidFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos && name.size() <= 255;
}

bool IsSameFile(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

FileOperationResult CopyFileTo(const std::string& source, const std::string& target, bool overwrite) {
    // Not waiting on a pipe that has no writer.
    Fd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (in.get() < 0) return FromErrno(errno, "the file");
    struct stat st {};
    if (::fstat(in.get(), &st) != 0) return FromErrno(errno, "the file");
    if (!S_ISREG(st.st_mode)) return Refused(FileRefusal::Failed, "it is not a regular file");
    if (FileOperationResult checked = CheckTarget(source, target, overwrite); !checked.ok()) return checked;

    const std::string folder = FolderOf(target);
    if (FileOperationResult writable = CheckWritable(folder); !writable.ok()) return writable;
    std::string temp = folder + "/.quillane-copy-XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    Fd out(::mkostemp(name.data(), O_CLOEXEC));
    if (out.get() < 0) return FromErrno(errno, "the folder " + folder);
    temp = name.data();
    auto fail = [&](int error) {
        ::unlink(temp.c_str());
        return FromErrno(error, "the folder " + folder);
    };

    ::fchmod(out.get(), st.st_mode & 07777);
    // A full disk shows at once, before any byte is copied, where the file
    // system can reserve the space.
    if (st.st_size > 0) {
        int r = ::posix_fallocate(out.get(), 0, st.st_size);
        if (r == ENOSPC || r == EDQUOT || r == EFBIG) return fail(r);
    }
    std::vector<char> buffer(1 << 16);
    off_t copied = 0;
    for (;;) {
        ssize_t n = ::read(in.get(), buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            int error = errno;
            ::unlink(temp.c_str());
            return FromErrno(error, "the file");
        }
        if (n == 0) break;
        if (!WriteAll(out.get(), buffer.data(), static_cast<std::size_t>(n))) return fail(errno);
        copied += n;
    }
    // The reserved space past a source that shrank meanwhile is not kept.
    if (::ftruncate(out.get(), copied) != 0) return fail(errno);
    if (::fsync(out.get()) != 0) return fail(errno);
    if (out.close() != 0) return fail(errno);
    if (int error = PutInPlace(temp, target, overwrite); error != 0) return fail(error);
    SyncFolder(folder);
    return {};
}

FileOperationResult MoveFileTo(const std::string& source, const std::string& target, bool overwrite) {
    struct stat st {};
    if (::lstat(source.c_str(), &st) != 0) return FromErrno(errno, "the file");
    if (FileOperationResult checked = CheckTarget(source, target, overwrite); !checked.ok()) return checked;
    for (const std::string& folder : {FolderOf(source), FolderOf(target)}) {
        if (FileOperationResult writable = CheckWritable(folder); !writable.ok()) return writable;
    }
    if (int error = PutInPlace(source, target, overwrite); error != EXDEV) {
        if (error != 0) return FromErrno(error, error == ENOENT ? "the folder " + FolderOf(target) : "the file");
        SyncFolder(FolderOf(target));
        if (FolderOf(target) != FolderOf(source)) SyncFolder(FolderOf(source));
        return {};
    }
    // Another file system: a copy first. The source is removed only when it
    // can be, so that a move is not left half done.
    const std::string sourceFolder = FolderOf(source);
    if (::access(sourceFolder.c_str(), W_OK) != 0) return FromErrno(errno, "the folder " + sourceFolder);
    if (FileOperationResult copied = CopyFileTo(source, target, overwrite); !copied.ok()) return copied;
    if (::unlink(source.c_str()) != 0) {
        int error = errno;
        if (!overwrite) ::unlink(target.c_str());
        return FromErrno(error, "the folder " + sourceFolder);
    }
    SyncFolder(sourceFolder);
    return {};
}

FileOperationResult RemoveFile(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return FromErrno(errno, "the file");
    if (S_ISDIR(st.st_mode)) return Refused(FileRefusal::Failed, "it is a folder");
    if (FileOperationResult writable = CheckWritable(FolderOf(path)); !writable.ok()) return writable;
    if (::unlink(path.c_str()) != 0) return FromErrno(errno, "the folder " + FolderOf(path));
    SyncFolder(FolderOf(path));
    return {};
}

}  // namespace quillane
