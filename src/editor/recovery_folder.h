#pragma once
#include <string>
#include <vector>

#include "editor/file_bytes.h"
#include "editor/recovery_copy.h"

namespace quillane {

// "$XDG_STATE_HOME/Quillane/recovery/" ("~/.local/state" when the variable is
// unset or not an absolute path), ending in '/'.
std::string DefaultRecoveryFolder();

// A copy found in the folder that no running program keeps any more.
struct LeftOverCopy {
    std::string file;
    RecoveryCopy copy;
};

// The recovery copies of one run of the program, one file per document
// window, in a folder shared by every run. Each run holds a lock on a file of
// its own while it lives, so that the next start can tell the copies of a run
// that ended without removing them (a crash, a kill, a power cut) from those of
// a run still going. Nothing here writes anywhere but in that folder.
class RecoveryFolder {
public:
    RecoveryFolder() = default;
    // Releases the lock; the copies stay where they are, as after a crash.
    ~RecoveryFolder();
    RecoveryFolder(const RecoveryFolder&) = delete;
    RecoveryFolder& operator=(const RecoveryFolder&) = delete;

    // Starts this run's use of `folder` (created, for the user alone, where
    // missing). False when it cannot be used; the folder then stays inactive.
    bool open(const std::string& folder);
    bool active() const { return lockFd_ >= 0; }
    const std::string& folder() const { return folder_; }

    // Replaces the copy of the window in `slot` atomically.
    FileWriteResult write(int slot, const EncodedRecoveryCopy& copy);
    // Removes the copy of the window in `slot`, if any.
    void remove(int slot);
    // Whether the window in `slot` has a copy.
    bool holds(int slot) const;

    // The copies of runs that have ended, oldest file name first; a file that
    // is not a whole copy is skipped. Their runs' lock files are removed.
    std::vector<LeftOverCopy> leftOver() const;
    // Removes a copy leftOver gave.
    static void discard(const LeftOverCopy& copy);

private:
    std::string copyFile(int slot) const;

    std::string folder_;
    std::string run_;  // this run's name: its process number and start time
    int lockFd_ = -1;
};

}  // namespace quillane
