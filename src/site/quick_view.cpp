/*
 * Loads the current page into Quick View and writes an edited text back. Opening reads at most
 * kQuickViewMaxBytes, decodes the bytes to UTF-8 and keeps the encoding it found. Saving encodes
 * the text in that same encoding, so the two calls pair through QuickViewFile.
 */
#include "site/quick_view.h"

#include <filesystem>

#include "context/app_context.h"
#include "editor/file_bytes.h"

namespace quillane {

std::string QuickViewCaption(const std::string& path) { return "Quick View  - " + path; }

std::optional<QuickViewFile> OpenQuickView(AppContext& ctx) {
    const std::string& path = ctx.site.currentPage;
    FileReadResult read = ReadFileBytes(path, kQuickViewMaxBytes);
    if (read.ok()) {
        DecodedText decoded = DecodeFileBytes(std::move(read.bytes));
        return QuickViewFile{path, std::move(decoded.utf8), decoded.encoding};
    }
    // A failed read counts as too large only for a regular file over kQuickViewMaxBytes; any other
    // failure gets the general message, with the reader's error added when the read failed.
    std::error_code ec;
    if (read.status == FileStatus::Failed && std::filesystem::is_regular_file(path, ec) &&
        std::filesystem::file_size(path, ec) > kQuickViewMaxBytes) {
        ctx.messages().say(kQuickViewTooLarge);
        return std::nullopt;
    }
    // Missing or unreadable; a pipe or device, which is not read, says why.
    std::string message = "Can't open file: " + path;
    if (read.status == FileStatus::Failed) message += "\n\n" + read.error;
    ctx.messages().say(message);
    return std::nullopt;
}

bool SaveQuickView(AppContext& ctx, const QuickViewFile& file, const std::string& text) {
    const FileWriteResult result = WriteFileAtomically(file.path, EncodeFileBytes(text, file.encoding));
    if (result.ok()) return true;
    ctx.messages().show({.title = {},
                         .text = "Can't save file: " + file.path + "\n\n" + result.error,
                         .icon = MessageIcon::Exclamation});
    return false;
}

}  // namespace quillane
