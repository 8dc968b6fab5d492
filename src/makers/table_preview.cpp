/*
 * Writes the table as a standalone HTML file and opens it in the browser. The program folder is
 * tried first, then a per-user cache folder, with the busy indicator on during the writes. When
 * both writes fail, the error shown names the first path and its error.
 */
#include "makers/table_preview.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "context/app_context.h"
#include "editor/external_programs.h"
#include "editor/file_bytes.h"
#include "platform/folder_path.h"
#include "platform/home_folder.h"

namespace quillane {

std::string TablePreviewFolder(AppContext& ctx) { return WithTrailingSlash(ctx.shell().programFolder()); }

// Uses $XDG_CACHE_HOME when it is absolute, otherwise the home folder's .cache, with a Quillane
// subfolder in either case.
std::string TablePreviewFallbackFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // A relative $XDG_CACHE_HOME does not count.
    const std::string base = cache && cache[0] == '/' ? WithTrailingSlash(cache) : HomeFolder() + ".cache/";
    return base + "Quillane/";
}

void PreviewTable(AppContext& ctx, const CellTextGrid& texts) {
    const std::string html = BuildTableHtml(ctx.makers.tableSettings, texts, ctx.makers.cellProperties, TableLayout::File);
    ctx.shell().setBusy(true);
    std::string path = TablePreviewFolder(ctx) + kTablePreviewName;
    FileWriteResult written = WriteFileAtomically(path, html);
    if (!written.ok()) {
        const std::string folder = TablePreviewFallbackFolder();
        std::error_code ignored;
        // Errors are ignored here; a missing folder shows up as the fallback write failing.
        std::filesystem::create_directories(folder, ignored);
        const std::string fallback = folder + kTablePreviewName;
        if (WriteFileAtomically(fallback, html).ok()) {
            path = fallback;
            // `path` now names the file actually written, and the first failure is replaced.
            written = {};
        }
    }
    ctx.shell().setBusy(false);
    // If the fallback also failed, `path` and `written` still hold the first attempt, because the
    // fallback result is not stored.
    if (!written.ok()) {
        ctx.messages().show({.title = {},
                             .text = "The table preview, " + path + ", could not be written.\n" + written.error,
                             .icon = MessageIcon::Exclamation});
        return;
    }
    OpenInBrowser(ctx, path, kBrowserKey);
}

}  // namespace quillane
