#pragma once
#include <functional>

namespace quillane {

struct AppContext;
class CommandTable;
class DocumentView;

// Shows the Web Page Properties dialog modally on a page in new-page mode
// (it reads nothing from the page).
using ShowNewPageProperties = std::function<void(AppContext&, DocumentView&)>;

// The toolbar's New (SSCommand13): a new maximized window with the toolbar's
// new-page text, the page-properties dialog over it in new-page mode, the
// tags coloured when the setting asks for it, the window unmodified and the
// caret on the empty line after "<BODY>". NewPageMode is set while it runs.
void ToolbarNewPage(AppContext& ctx, const ShowNewPageProperties& showPageProperties);

// User-defined button i (Command1(i), i = 0 ... 4): the active document's
// selection becomes user text i + 4; an empty text deletes the selection.
void InsertUserButtonText(AppContext& ctx, int index);

// The mouse over the tab strip or the toolbar's background, and over the
// status bar: the tooltip goes, the help line changes.
void OnToolbarBackgroundMouseMove(AppContext& ctx);
void OnStatusBarMouseMove(AppContext& ctx);

// The commands only the toolbar has: New (SSCommand13) and the user-defined
// buttons Command1(0) ... (4). The other buttons run menu commands.
void RegisterToolbarCommands(CommandTable& table, ShowNewPageProperties showPageProperties);

}  // namespace quillane
