#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace quillane {

struct FindState;
class MessageBoxes;

inline constexpr const char* kGlobalReplaceDone = "Text has been replaced in all files.";
inline constexpr std::size_t kMaxReplacedFileBytes = 64000;

// What the Replace button of the global replace dialog works on.
struct GlobalReplaceRequest {
    std::vector<std::string> files;  // full paths, in the order of the file list
    std::string findText;            // "Replace this text:"
    std::string replaceText;         // "With this text:"
};

enum class ReplaceOutcome {
    Changed,     // written with its replacements
    NoMatch,     // holds no match: left as it was
    CannotOpen,  // not read: missing, unreadable, a pipe or a device
    TooLarge,    // over 64000 bytes: not read
    ReadOnly,    // could not be opened for writing: unchanged
    WriteFailed, // another write error: unchanged
    NotDone,     // not reached before Stop
};

struct ReplacedFile {
    std::string path;
    ReplaceOutcome outcome = ReplaceOutcome::NotDone;
    std::size_t replacements = 0;
    std::string message;  // the message shown for a file left unchanged by a failure
};

struct GlobalReplaceResult {
    std::vector<ReplacedFile> files;  // one per file of the request, in its order
    std::size_t changed = 0;
    std::size_t unmatched = 0;
    std::size_t skipped = 0;  // failures
    std::size_t replacements = 0;
    bool stopped = false;
};

// What a running replace tells its window, and how the window stops it.
// Every member may be left empty.
struct GlobalReplaceProgress {
    // After each file: files done, files in all, files skipped so far.
    std::function<void(std::size_t done, std::size_t total, std::size_t skipped)> files;
    // Asked between files: true ends the run there; the files done are kept.
    std::function<bool()> stopRequested;
    // After the last file is on the disk, before the closing message ("&Cancel"
    // becomes "&Done").
    std::function<void()> finished;
};

// Replaces findText by replaceText in every file of the request, matching as
// FindText does downward (MatchCase of the shared state), each search going
// on after the inserted text. The search state takes FindWhat and
// LastFindText from the request. A file is read as a document is, written
// back with CR LF after its text, and replaced whole: after a crash it is
// either wholly old or wholly new, and every file is on the disk before the
// closing message. Each failure shows its message as it happens; the closing
// message comes in every case.
GlobalReplaceResult GlobalReplace(FindState& state, const GlobalReplaceRequest& request, MessageBoxes& messages,
                                  const GlobalReplaceProgress& progress = {});

// The closing message: the fixed first line, then how many files were
// changed and which were skipped and why.
std::string GlobalReplaceClosingMessage(const GlobalReplaceResult& result);

}  // namespace quillane
