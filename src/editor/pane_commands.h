#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quillane {

struct AppContext;
class CommandTable;

// The file list's filters and the View items that choose them.
struct PaneFilter {
    std::string_view item;      // the menu item of the View submenu
    std::string_view patterns;  // the filter text
};
inline constexpr std::array<PaneFilter, 4> kPaneFilters{{
    {"mnuHTMLview", "*.html;*.htm"},
    {"mnuImageview", "*.jpg;*.gif"},
    {"mnuBothview", "*.jpg;*.html;*.htm;*.gif "},
    {"mnuAllFileview", "*.*"},
}};
// Pages and pictures: after start and after every change of folder.
inline constexpr std::string_view kBothFilter = kPaneFilters[2].patterns;

inline constexpr const char* kPaneHint = "Drag and drop files into document, doubleclick to open, or right-click for more.";

// The file pane's selected file: its folder (the folder list's path), its
// name and the two joined.
struct PaneFile {
    std::string folder;
    std::string name;
    std::string path;
};
// std::nullopt without a pane or a selection.
std::optional<PaneFile> SelectedPaneFile(AppContext& ctx);

// A double-click in the file list: a page (its ending read in any case) is
// opened, a picture's image tag replaces the active document's selection,
// with the folder relative to the document. The active editor gets the focus
// in every case.
void PaneDoubleClick(AppContext& ctx);
// "Open file...": a page (its ending in lower case) is opened; anything else
// does nothing.
void PaneOpenFile(AppContext& ctx);
// Opens a page of the pane: the document, the recent-file list and the user
// level's menus of the new window.
void OpenPanePage(AppContext& ctx, const std::string& path);
// The mouse is over the file list.
void PaneMouseOver(AppContext& ctx);

// mnuRightFileOpen and the four View items.
void RegisterFilePaneCommands(CommandTable& table);

}  // namespace quillane
