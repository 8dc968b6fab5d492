/*
 * Opens the platform's file dialog and splits the chosen path into its name and folder parts, then
 * turns a chosen file into a reference relative to a folder via RelativeDirectory. The image
 * browse buttons keep a remembered folder in the context's builder state. LastImageFolder starts
 * the dialog there, and falls back to the ImageDirectory setting until SetLastImageFolder first
 * stores a folder. BrowseFromImageFolder chains these steps: browse, optionally remember the
 * folder, then build the relative reference.
 */
#include "builders/browse_for_file.h"

#include <filesystem>
#include <system_error>

#include "builders/relative_directory.h"
#include "context/app_context.h"

namespace quillane {

namespace {

// Lowers only ASCII A to Z. Every other byte, including non-ASCII bytes, passes through unchanged.
std::string AsciiLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

BrowsedFile BrowseForFile(AppContext& ctx, std::string_view filter, int filterIndex, const std::string& startFolder) {
    FileDialogRequest request;
    request.title = "Browse...";
    request.filter = std::string(filter);
    request.filterIndex = filterIndex;
    request.startFolder = startFolder;
    request.initialName = "";
    std::optional<FileChoice> choice = ctx.platform.dialogs.openFile(request);
    // A cancelled dialog or an empty path returns a default BrowsedFile, which callers test with
    // chosen().
    if (!choice || choice->path.empty()) return {};

    BrowsedFile file;
    file.path = choice->path;
    // Splits at the last '/'. For "/a/b/pic.GIF" the name is "pic.GIF", folder is "/a/b/" with its
    // slash, and folderBare is "/a/b". With no slash the whole path is the name and both folders
    // stay empty.
    const std::size_t cut = file.path.rfind('/');
    file.name = cut == std::string::npos ? file.path : file.path.substr(cut + 1);
    file.folder = cut == std::string::npos ? std::string() : file.path.substr(0, cut + 1);
    file.folderBare = cut == std::string::npos ? std::string() : file.path.substr(0, cut);
    return file;
}

std::string LastImageFolder(const AppContext& ctx) {
    return ctx.builders.lastImageFolder ? *ctx.builders.lastImageFolder : ctx.settings.ImageDirectory;
}

void SetLastImageFolder(AppContext& ctx, std::string folder) { ctx.builders.lastImageFolder = std::move(folder); }

std::string LinkFileName(const BrowsedFile& file) {
    std::string lower = AsciiLower(file.name);
    // A name that is already all lowercase needs no check on disk.
    if (lower == file.name) return lower;
    std::error_code error;
    // Uses the lowercase spelling only when it names the same file on disk, as on a
    // case-insensitive file system. Any filesystem error keeps the name as chosen.
    const bool same = std::filesystem::equivalent(file.folder + file.name, file.folder + lower, error);
    return same && !error ? lower : file.name;
}

std::string RelativeFileReference(AppContext& ctx, const BrowsedFile& file) {
    return RelativeDirectory(ctx, file.folder) + LinkFileName(file);
}

std::optional<std::string> BrowseFromImageFolder(AppContext& ctx, std::string_view filter, int filterIndex,
                                                 bool rememberFolder) {
    BrowsedFile file = BrowseForFile(ctx, filter, filterIndex, LastImageFolder(ctx));
    if (!file.chosen()) return std::nullopt;
    // The folder is stored only when the caller asks for it, and only after a file was actually
    // chosen.
    if (rememberFolder) SetLastImageFolder(ctx, file.folder);
    return RelativeFileReference(ctx, file);
}

}  // namespace quillane
