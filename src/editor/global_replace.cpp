/*
 * Replaces one text in every file of a list and returns an outcome for each file plus counts.
 * GlobalReplace first creates one NotDone entry per path, then passes each index to
 * Replacer::replaceIn. replaceIn reads and decodes the file, plans the replacements from position
 * 0 downward, and stages the new bytes followed by CRLF in an AtomicWriteBatch. The batch is
 * committed whenever it reaches kBatchFiles files or kBatchBytes bytes, and once at the end; a
 * file counts as Changed only after its commit. Each skipped file is reported when it is skipped.
 * A closing summary follows.
 */
#include "editor/global_replace.h"

#include <sys/stat.h>

#include <string_view>
#include <utility>

#include "editor/file_bytes.h"
#include "editor/find_state.h"
#include "editor/text_encoding.h"
#include "text/text_search.h"
#include "platform/message_boxes.h"

namespace quillane {

namespace {

constexpr const char* kProgramTitle = "Quillane";
constexpr const char* kTooLargeMessage = "Quillane cannot open documents larger than 64K.";
constexpr const char* kReadOnlyMessage = "Read only file.  Use Save As to save the file.";
// Added after the text of every file that is written.
constexpr std::string_view kCrLf = "\r\n";
// Files are put in place in batches: a few flushes for a whole site, while
// the temporary files never take much room at once.
constexpr std::size_t kBatchFiles = 65536;
// 256 << 20 is 268,435,456 bytes staged before a commit.
constexpr std::size_t kBatchBytes = std::size_t{256} << 20;
// The closing message lists at most this many skipped files by name.
constexpr std::size_t kListedSkips = 20;

// Called only after a read has failed, to tell a too-large file from one that cannot be opened. A
// path that cannot be stat'ed, or is not a regular file, counts as not too large.
bool IsTooLarge(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           static_cast<std::uintmax_t>(st.st_size) > kMaxReplacedFileBytes;
}

// Plural(1, "file", "files") gives "1 file"; 0 gives "0 files".
std::string Plural(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

class Replacer {
public:
    Replacer(FindState& state, MessageBoxes& messages, GlobalReplaceResult& result)
        : state_(state), messages_(messages), result_(result) {}

    void replaceIn(std::size_t index, const GlobalReplaceRequest& request) {
        ReplacedFile& file = result_.files[index];
        FileReadResult read = ReadFileBytes(file.path, kMaxReplacedFileBytes);
        if (!read.ok()) {
            if (IsTooLarge(file.path)) return fail(file, ReplaceOutcome::TooLarge, kTooLargeMessage, false);
            return fail(file, ReplaceOutcome::CannotOpen, "Can't open file: " + file.path, false);
        }
        DecodedText text = DecodeFileBytes(std::move(read.bytes));
        ReplaceAllEdit edit = PlanReplaceAllDown(text.utf8, request.findText, request.replaceText, 0, state_.matchCase);
        // Mirrors the editor's search state: the caret after the last replacement, or 0 when
        // nothing matched.
        state_.lastFoundPosition = edit.count > 0 ? edit.caret : 0;
        if (edit.count == 0) {
            file.outcome = ReplaceOutcome::NoMatch;
            ++result_.unmatched;
            return;
        }
        file.replacements = edit.count;
        const std::string_view whole = text.utf8;
        // The text before the first match, the planned text covering the span up to the end of the
        // last match, and the rest after it.
        const std::string_view parts[] = {whole.substr(0, edit.start), edit.replacement,
                                          whole.substr(edit.start + edit.length)};
        FileWriteResult written;
        if (text.encoding == TextEncoding::Utf8) {
            const std::string_view pieces[] = {parts[0], parts[1], parts[2], kCrLf};
            written = batch_.add(file.path, pieces);
            // UTF-8 text is staged piece by piece without joining. The byte count adds the whole
            // original text and the replacement block.
            staged_ += whole.size() + edit.replacement.size();
        } else {
            // Other encodings are joined and encoded back, so the file keeps its encoding.
            std::string encoded = EncodeFileBytes(std::string(parts[0]) += std::string(parts[1]) += parts[2],
                                                  text.encoding);
            const std::string_view pieces[] = {encoded, kCrLf};
            written = batch_.add(file.path, pieces);
            staged_ += encoded.size();
        }
        // Recorded even when add fails, so batchIndexes_ keeps the order of the add calls, and
        // commit's results are read in that order.
        batchIndexes_.push_back(index);
        // A file that failed when added no longer has the NotDone outcome, so commit passes over
        // it.
        if (!written.ok()) reportWrite(file, written);
        if (batchIndexes_.size() >= kBatchFiles || staged_ >= kBatchBytes) commit();
    }

    // Puts the batch's files in place; a file that fails there says so now.
    void commit() {
        std::vector<FileWriteResult> results = batch_.commit();
        for (std::size_t i = 0; i < results.size(); ++i) {
            ReplacedFile& file = result_.files[batchIndexes_[i]];
            // Only files still NotDone are settled here, each exactly once.
            if (file.outcome != ReplaceOutcome::NotDone) continue;  // failed when added, already told
            if (results[i].ok()) {
                file.outcome = ReplaceOutcome::Changed;
                ++result_.changed;
                result_.replacements += file.replacements;
            } else {
                reportWrite(file, results[i]);
            }
        }
        // Cleared so the next batch starts empty; the final commit may therefore find nothing
        // staged.
        batchIndexes_.clear();
        staged_ = 0;
    }

private:
    void reportWrite(ReplacedFile& file, const FileWriteResult& written) {
        // Zeroed so a failed file adds nothing to the replacement total. A CannotOpen status at
        // write time is reported as a read-only file.
        file.replacements = 0;
        if (written.status == FileStatus::CannotOpen) return fail(file, ReplaceOutcome::ReadOnly, kReadOnlyMessage, false);
        fail(file, ReplaceOutcome::WriteFailed, written.error, true);
    }

    // Each failure counts as one skip. System errors get an exclamation box; every other failure
    // gets a plain message.
    void fail(ReplacedFile& file, ReplaceOutcome outcome, std::string message, bool systemError) {
        file.outcome = outcome;
        file.message = std::move(message);
        ++result_.skipped;
        if (systemError)
            messages_.show({.title = kProgramTitle, .text = file.message, .icon = MessageIcon::Exclamation});
        else
            messages_.say(file.message);
    }

    FindState& state_;
    MessageBoxes& messages_;
    GlobalReplaceResult& result_;
    AtomicWriteBatch batch_;
    std::vector<std::size_t> batchIndexes_;
    std::size_t staged_ = 0;
};

}  // namespace

GlobalReplaceResult GlobalReplace(FindState& state, const GlobalReplaceRequest& request, MessageBoxes& messages,
                                  const GlobalReplaceProgress& progress) {
    GlobalReplaceResult result;
    result.files.reserve(request.files.size());
    for (const std::string& path : request.files) {
        ReplacedFile file;
        file.path = path;
        result.files.push_back(std::move(file));
    }
    state.findWhat = state.lastFindText = request.findText;
    state.newSearch = true;

    Replacer replacer(state, messages, result);
    for (std::size_t i = 0; i < result.files.size(); ++i) {
        // The stop is checked before each file, so a file that was started is always finished.
        if (progress.stopRequested && progress.stopRequested()) {
            result.stopped = true;
            break;
        }
        // An empty text to find replaces nothing: no file is touched.
        if (request.findText.empty()) {
            result.files[i].outcome = ReplaceOutcome::NoMatch;
            ++result.unmatched;
        } else {
            replacer.replaceIn(i, request);
        }
        // Reports after each file: files done, the total, and the skips so far.
        if (progress.files) progress.files(i + 1, result.files.size(), result.skipped);
    }
    // Runs after a stop as well, so files already staged are still written.
    replacer.commit();
    // The last search of the run found nothing.
    state.notFound = true;
    state.newSearch = false;
    if (progress.finished) progress.finished();
    messages.say(GlobalReplaceClosingMessage(result));
    return result;
}

std::string GlobalReplaceClosingMessage(const GlobalReplaceResult& result) {
    // Example: 3 files, 2 changed with 5 replacements and 1 without the text gives "…\n\n2 files
    // changed (5 replacements) of 3.\n1 file without the text, left as they were."
    std::string text = result.stopped ? "Global replace was stopped." : kGlobalReplaceDone;
    text += "\n\n" + Plural(result.changed, "file", "files") + " changed (" +
            Plural(result.replacements, "replacement", "replacements") + ") of " + std::to_string(result.files.size()) +
            ".";
    if (result.unmatched > 0) text += "\n" + Plural(result.unmatched, "file", "files") + " without the text, left as they were.";
    if (result.stopped) {
        std::size_t notDone = 0;
        // Files never reached keep NotDone, because committed files have become Changed by now.
        for (const ReplacedFile& file : result.files) notDone += file.outcome == ReplaceOutcome::NotDone;
        text += "\n" + Plural(notDone, "file was", "files were") + " not reached.";
    }
    if (result.skipped > 0) {
        text += "\n" + Plural(result.skipped, "file", "files") + " skipped, unchanged:";
        std::size_t listed = 0;
        for (const ReplacedFile& file : result.files) {
            // Only skipped files carry a message.
            if (file.message.empty()) continue;
            // At the 21st message, the listing stops with "... and N more", where N is skipped
            // minus 20.
            if (listed++ == kListedSkips) {
                text += "\n... and " + std::to_string(result.skipped - kListedSkips) + " more.";
                break;
            }
            text += "\n" + file.path + ": " + file.message;
        }
    }
    return text;
}

}  // namespace quillane
