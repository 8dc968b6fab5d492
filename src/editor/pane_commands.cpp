/*
 * Connects the file pane's selection to document actions. SelectedPaneFile reads the pane's folder
 * and selected name into a PaneFile, and the double-click, Open-file and menu handlers then act on
 * it according to its file kind. Pages go through OpenPanePage, which adds a page to the recent
 * files and applies the user level only if it opened. Pictures become an image tag in the active
 * document. RegisterFilePaneCommands binds menu item names to lambdas that look the pane up at
 * each call, so they do nothing when there is no pane.
 */
#include "editor/pane_commands.h"

#include "builders/relative_directory.h"
#include "context/app_context.h"
#include "context/command_table.h"
#include "editor/file_commands.h"
#include "editor/file_kind.h"
#include "editor/file_pane_view.h"
#include "site/site_commands.h"

namespace quillane {

namespace {

// Sends keyboard input back to the document after a pane action; with no active document it does
// nothing.
void FocusActiveEditor(AppContext& ctx) {
    if (DocumentView* view = ctx.activeDocument()) view->editor().setFocus();
}

}  // namespace

std::optional<PaneFile> SelectedPaneFile(AppContext& ctx) {
    FilePaneView* pane = ctx.files.pane;
    if (!pane) return std::nullopt;
    std::string name = pane->selectedName();
    // An empty name means nothing is selected.
    if (name.empty()) return std::nullopt;
    std::string folder = pane->folder();
    std::string path = PaneFilePath(folder, name);
    return PaneFile{std::move(folder), std::move(name), std::move(path)};
}

void OpenPanePage(AppContext& ctx, const std::string& path) {
    DocumentView* view = OpenDocumentFile(ctx, path);
    // A page that did not open has been reported; it is not a recent file.
    if (!view) return;
    ctx.addToRecentFiles(path);
    ctx.applyUserLevel(*view);
}

void PaneDoubleClick(AppContext& ctx) {
    if (std::optional<PaneFile> file = SelectedPaneFile(ctx)) {
        // Ignored case lets an ending in capitals count as a page here, while PaneOpenFile
        // compares it exactly.
        switch (FileKindOf(file->name, LetterCase::Ignored)) {
            case PaneFileKind::Page: OpenPanePage(ctx, file->path); break;
            case PaneFileKind::Image:
                if (DocumentView* view = ctx.activeDocument()) {
                    // The tag's source is the string RelativeDirectory gives for the document and
                    // the picture's folder, followed by the file name.
                    view->editor().setSelText("<IMG SRC=\"" + RelativeDirectory(view->document(), file->folder) +
                                              file->name + "\">");
                }
                break;
            case PaneFileKind::Neither: break;
        }
    }
    // Runs even when nothing was selected or the file is neither a page nor a picture.
    FocusActiveEditor(ctx);
}

void PaneOpenFile(AppContext& ctx) {
    std::optional<PaneFile> file = SelectedPaneFile(ctx);
    if (file && FileKindOf(file->name, LetterCase::Exact) == PaneFileKind::Page) {
        OpenPanePage(ctx, file->path);
        FocusActiveEditor(ctx);
    }
}

void PaneMouseOver(AppContext& ctx) { ctx.shell().setStatusText(StatusPanel::Help, kPaneHint); }

void RegisterFilePaneCommands(CommandTable& table) {
    table.add("mnuRightFileOpen", [](AppContext& ctx, DocumentView*) { PaneOpenFile(ctx); });
    for (const PaneFilter& filter : kPaneFilters) {
        // The patterns are captured by value as a std::string, so each handler carries its own
        // filter text.
        table.add(std::string(filter.item), [patterns = std::string(filter.patterns)](AppContext& ctx, DocumentView*) {
            if (ctx.files.pane) ctx.files.pane->setFilter(patterns);
        });
    }
    table.add("mnuVerify", [](AppContext& ctx, DocumentView*) {
        // The pane is checked when the command runs, because it may not exist then.
        if (!ctx.files.pane) return;
        // An empty selected name is passed on unchanged.
        CheckLinksOfFile(ctx, ctx.files.pane->folder(), ctx.files.pane->selectedName());
    });
}

}  // namespace quillane
