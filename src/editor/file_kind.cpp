/*
 * Sorts pane files by their last four characters and joins a pane folder to a file name. Only
 * ASCII A–Z are lower-cased when case is ignored: with Ignored, "INDEX.HTML" is a Page; with
 * Exact, it is Neither.
 */
#include "editor/file_kind.h"

#include "platform/folder_path.h"

namespace quillane {

PaneFileKind FileKindOf(std::string_view name, LetterCase letterCase) {
    if (name.size() < 4) return PaneFileKind::Neither;
    std::string end(name.substr(name.size() - 4));
    if (letterCase == LetterCase::Ignored) {
        for (char& c : end) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    }
    if (end == ".htm" || end == "html") return PaneFileKind::Page;
    if (end == ".gif" || end == ".jpg") return PaneFileKind::Image;
    return PaneFileKind::Neither;
}

std::string PaneFilePath(const std::string& folder, const std::string& name) { return WithTrailingSlash(folder) + name; }

}  // namespace quillane
