/*
 * Reads one page for the checks through ReadFileBytes with the 64000-byte cap, and on success
 * strips comments so extraction never sees links inside them. On failure, stat tells an oversized
 * regular file apart from anything else that could not be read.
 */
#include "site/page_reading.h"

#include <sys/stat.h>

#include "editor/file_bytes.h"
#include "site/link_extraction.h"

namespace quillane {

PageText ReadCheckedPage(const std::string& path) {
    PageText page;
    FileReadResult file = ReadFileBytes(path, kMaxCheckedPageBytes);
    if (!file.ok()) {
        // Told apart only when it failed: a regular file past the limit.
        struct stat st {};
        const bool tooLarge = stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                              static_cast<std::uintmax_t>(st.st_size) > kMaxCheckedPageBytes;
        page.status = tooLarge ? PageReadStatus::TooLarge : PageReadStatus::CannotOpen;
        page.message = tooLarge ? std::string(kPageTooLargeMessage) : "Can't open file: " + path;
        if (tooLarge) page.size = static_cast<std::uintmax_t>(st.st_size);
        return page;
    }
    // The size counts the bytes read, before comments are removed.
    page.size = file.bytes.size();
    page.text = RemoveComments(file.bytes);
    return page;
}

}  // namespace quillane
