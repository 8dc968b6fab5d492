/*
 * Keeps crash-recovery files in one folder per user. Each running instance writes one copy file
 * per window and holds an flock on a lock file named after its run. open creates the folder,
 * builds the run name from the process number and start time, and takes the lock; write, remove
 * and holds then work on "<run>-<slot>.copy" files. leftOver, used at start, treats a run as ended
 * when its lock can be taken or its lock file is missing, decodes that run's copies and deletes
 * its lock file. The lock descriptor doubles as the active flag, so write, remove and holds do
 * nothing until open succeeds.
 */
#include "editor/recovery_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <set>

#include "platform/folder_path.h"
#include "platform/home_folder.h"

namespace quillane {

namespace {

// Lock files and copy files share the folder and are told apart only by these endings.
constexpr std::string_view kLockSuffix = ".lock";
constexpr std::string_view kCopySuffix = ".copy";

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Creates the folder and the missing ones above it, new ones private.
bool MakeFolders(const std::string& folder) {
    // Each prefix that ends at a '/' or at the end is created in turn; e.g. "/a/b/" tries "/a",
    // "/a/b" and "/a/b/". EEXIST is accepted so that levels that already exist pass.
    for (std::size_t at = 1; at <= folder.size(); ++at) {
        if (at != folder.size() && folder[at] != '/') continue;
        std::string part = folder.substr(0, at);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat info {};
    // A path that exists as a plain file also gave EEXIST above; this final check rejects it.
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The run a copy belongs to: its name up to the last '-'.
std::string RunOf(const std::string& copyName) { return copyName.substr(0, copyName.rfind('-')); }

std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) names.emplace_back(entry->d_name);
        closedir(dir);
    }
    // Sorted, so leftOver returns copies in file-name order.
    std::sort(names.begin(), names.end());
    return names;
}

// True when no run holds the lock file any more (or it is gone).
bool RunEnded(const std::string& lockPath) {
    // O_NOFOLLOW refuses a symbolic link at the lock path. A file that vanished between listing
    // and opening counts as ended; any other open failure counts as still running.
    int fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return errno == ENOENT;
    // An exclusive non-blocking lock succeeds only when no one else holds the file locked. Closing
    // the descriptor drops this probe lock at once.
    bool ended = flock(fd, LOCK_EX | LOCK_NB) == 0;
    close(fd);
    return ended;
}

}  // namespace

std::string DefaultRecoveryFolder() {
    std::string base;
    // Only an absolute XDG_STATE_HOME is used; an empty or relative value falls back to the home
    // folder.
    if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg == '/')
        base = WithTrailingSlash(xdg);
    else
        base = HomeFolder() + ".local/state/";
    return base + "Quillane/recovery/";
}

RecoveryFolder::~RecoveryFolder() {
    // Closing the descriptor releases the flock, but the lock file and the copies stay on disk, so
    // a later start treats this run as ended.
    if (lockFd_ >= 0) close(lockFd_);
}

bool RecoveryFolder::open(const std::string& folder) {
    // A second call keeps the first folder and run.
    if (active()) return true;
    std::string f = WithTrailingSlash(folder);
    if (!MakeFolders(f)) return false;
    auto started = std::chrono::system_clock::now().time_since_epoch();
    // The process number together with the start time in nanoseconds keeps run names apart even
    // when a process number is reused.
    std::string run = std::to_string(getpid()) + "_" +
                      std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(started).count());
    // Locked under another name first, so that a start looking at the folder
    // meanwhile never sees this run's lock file unlocked.
    std::string lockPath = f + run + std::string(kLockSuffix);
    std::string newPath = lockPath + ".new";
    // O_EXCL makes the call fail when the name already exists, rather than sharing another file.
    int fd = ::open(newPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    // rename keeps the open descriptor and its lock, so the file shows up under its final name
    // already locked.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0 || rename(newPath.c_str(), lockPath.c_str()) != 0) {
        close(fd);
        unlink(newPath.c_str());
        return false;
    }
    // The members are set only after every step has succeeded, so a failed open leaves active()
    // false.
    folder_ = f;
    run_ = run;
    lockFd_ = fd;
    return true;
}

std::string RecoveryFolder::copyFile(int slot) const {
    // E.g. run "123_456" and slot 2 give "123_456-2.copy" in the folder; RunOf gets the run back
    // by cutting at the last '-'.
    return folder_ + run_ + "-" + std::to_string(slot) + std::string(kCopySuffix);
}

FileWriteResult RecoveryFolder::write(int slot, const EncodedRecoveryCopy& copy) {
    if (!active()) return {FileStatus::CannotOpen, "No recovery folder"};
    // Header and text go in as separate pieces, so the text is never joined into a second buffer.
    const std::string_view pieces[] = {copy.header, copy.text};
    return WriteFileAtomically(copyFile(slot), pieces);
}

void RecoveryFolder::remove(int slot) {
    if (active()) unlink(copyFile(slot).c_str());
}

bool RecoveryFolder::holds(int slot) const {
    struct stat info {};
    return active() && stat(copyFile(slot).c_str(), &info) == 0;
}

std::vector<LeftOverCopy> RecoveryFolder::leftOver() const {
    std::vector<LeftOverCopy> found;
    // folder_ is set only by a successful open, so this test matches active().
    if (folder_.empty()) return found;
    std::set<std::string> ended;
    for (const std::string& name : Names(folder_)) {
        if (EndsWith(name, kLockSuffix)) {
            std::string run = name.substr(0, name.size() - kLockSuffix.size());
            // This run's own lock file is never counted as ended.
            if (run != run_ && RunEnded(folder_ + name)) ended.insert(run);
        }
    }
    for (const std::string& name : Names(folder_)) {
        if (!EndsWith(name, kCopySuffix)) continue;
        std::string run = RunOf(name);
        // A copy without a lock file is one whose run has ended too.
        struct stat info {};
        // A copy whose lock file is missing counts as ended too.
        bool lockGone = stat((folder_ + run + std::string(kLockSuffix)).c_str(), &info) != 0;
        // Copies of a run still holding its lock are skipped, and so are this run's own.
        if (run == run_ || (!ended.count(run) && !lockGone)) continue;
        FileReadResult bytes = ReadFileBytes(folder_ + name);
        // Unreadable files and files DecodeRecoveryCopy rejects are skipped and stay in the
        // folder.
        if (!bytes.ok()) continue;
        if (auto copy = DecodeRecoveryCopy(bytes.bytes)) found.push_back({folder_ + name, std::move(*copy)});
    }
    // Lock files are removed only after their runs' copies have been read; the copy files stay
    // until discard removes them.
    for (const std::string& run : ended) unlink((folder_ + run + std::string(kLockSuffix)).c_str());
    return found;
}

// Static, because the full path stored in the LeftOverCopy is all it needs.
void RecoveryFolder::discard(const LeftOverCopy& copy) { unlink(copy.file.c_str()); }

}  // namespace quillane
