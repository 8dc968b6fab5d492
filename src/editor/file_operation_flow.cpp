/*
 * Carries out the file pane's copy, move, rename and delete after the user has chosen. It checks
 * the name, the source and the target, and asks before replacing a file. Windows showing the file
 * are found before it changes: after a move or rename they take its new path, and after a delete
 * they are marked modified. The pane is refreshed after each change and after a failure where the
 * source has gone.
 */
#include "editor/file_operation_flow.h"

#include <vector>

#include "context/app_context.h"
#include "context/command_table.h"
#include "editor/file_kind.h"
#include "editor/file_operations.h"
#include "editor/file_pane_view.h"
#include "editor/pane_commands.h"

namespace quillane {

namespace {

// The windows showing the file at `path`, found before it changes.
std::vector<DocumentView*> WindowsShowing(AppContext& ctx, const std::string& path) {
    std::vector<DocumentView*> out;
    for (DocumentView* view : ctx.shell().documentWindows()) {
        const std::optional<std::string>& own = view->document().path;
        // Matches an equal path string, or another path that IsSameFile reports as the same file.
        if (own && (*own == path || IsSameFile(*own, path))) out.push_back(view);
    }
    return out;
}

const char* Verb(FileOperationKind kind) {
    switch (kind) {
        case FileOperationKind::Copy: return "copy";
        case FileOperationKind::Move: return "move";
        case FileOperationKind::Rename: return "rename";
    }
    return "";
}

void Refuse(AppContext& ctx, FileOperationKind kind, const std::string& source, const std::string& target,
            const std::string& reason) {
    ctx.messages().say(std::string("Could not ") + Verb(kind) + " " + source + " to " + target + ": " + reason + ".");
}

bool ReplaceAllowed(AppContext& ctx, const std::string& target) {
    return ctx.messages().show({.title = {},
                                .text = target + " already exists.\nDo you want to replace it?",
                                .buttons = MessageButtons::YesNo,
                                .icon = MessageIcon::Exclamation,
                                .defaultButton = 1}) == MessageAnswer::Yes;
}

void RefreshPane(AppContext& ctx) {
    if (ctx.files.pane) ctx.files.pane->refresh();
}

}  // namespace

bool FinishFileOperation(AppContext& ctx, FileOperationKind kind, const PaneFile& file, const std::string& target) {
    std::string to;
    // For a rename, target is a bare name in the file's own folder; for copy and move it is a
    // folder, and the file keeps its name there.
    if (kind == FileOperationKind::Rename) {
        if (!IsValidFileName(target)) {
            Refuse(ctx, kind, file.path, "\"" + target + "\"", "the name is not valid");
            return false;
        }
        // Renaming to the same name succeeds at once, with nothing done.
        if (target == file.name) return true;
        to = PaneFilePath(file.folder, target);
    } else {
        to = PaneFilePath(target, file.name);
    }
    if (!FileExists(file.path)) {
        Refuse(ctx, kind, file.path, to, "the file is not there");
        // The source has gone, so the pane is refreshed to drop its stale entry.
        RefreshPane(ctx);
        return false;
    }
    // Catches a target that is the source under another path, which would otherwise be replaced by
    // itself.
    if (IsSameFile(file.path, to)) {
        Refuse(ctx, kind, file.path, to, "a file cannot take its own place");
        return false;
    }
    bool overwrite = false;
    if (FileExists(to)) {
        // Declining the replace ends the operation quietly, with no message.
        if (!ReplaceAllowed(ctx, to)) return false;
        overwrite = true;
    }

    // Collected before the change, because once the file has moved its old path can no longer be
    // matched.
    const std::vector<DocumentView*> showing = WindowsShowing(ctx, file.path);
    FileOperationResult result = kind == FileOperationKind::Copy ? CopyFileTo(file.path, to, overwrite)
                                                                 : MoveFileTo(file.path, to, overwrite);
    if (!result.ok()) {
        Refuse(ctx, kind, file.path, to, result.reason);
        return false;
    }
    // The windows of a renamed or moved file show it under its new name.
    if (kind != FileOperationKind::Copy) {
        for (DocumentView* view : showing) view->setPath(to);
    }
    RefreshPane(ctx);
    return true;
}

void DeleteSelectedFile(AppContext& ctx) {
    std::optional<PaneFile> file = SelectedPaneFile(ctx);
    if (!file) {
        ctx.messages().say(kNothingSelected);
        return;
    }
    MessageAnswer answer = ctx.messages().show({.title = kDeleteFileTitle,
                                                .text = "Are you sure you want to delete " + file->path,
                                                .buttons = MessageButtons::YesNo,
                                                .icon = MessageIcon::Critical,
                                                .defaultButton = 1});
    if (answer != MessageAnswer::Yes) return;
    const std::vector<DocumentView*> showing = WindowsShowing(ctx, file->path);
    // On failure the pane is refreshed anyway, since the file may already be gone or changed.
    if (FileOperationResult result = RemoveFile(file->path); !result.ok()) {
        ctx.messages().say("Could not delete " + file->path + ": " + result.reason + ".");
        RefreshPane(ctx);
        return;
    }
    // The text is now only in the window: closing it asks to save.
    for (DocumentView* view : showing) view->document().modified = true;
    RefreshPane(ctx);
}

void RegisterFileOperationCommands(CommandTable& table) {
    table.add("mnuFileDelete", [](AppContext& ctx, DocumentView*) { DeleteSelectedFile(ctx); });
}

}  // namespace quillane
