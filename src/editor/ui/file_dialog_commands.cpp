/*
 * Registers the menu commands that open file windows. Copy, move and rename share one operation
 * dialog, told apart by kind. The two properties commands show the properties window only when
 * their preparation step succeeds.
 */
#include "editor/ui/file_dialog_commands.h"

#include "context/app_context.h"
#include "context/command_table.h"
#include "editor/file_properties.h"
#include "editor/ui/file_operation_dialog.h"
#include "editor/ui/file_properties_dialog.h"

namespace quillane {

namespace {

CommandHandler Operation(FileOperationKind kind, QWidget* parent) {
    return [kind, parent](AppContext& ctx, DocumentView*) { RunFileOperationDialog(ctx, kind, parent); };
}

}  // namespace

void RegisterFileDialogs(CommandTable& table, QWidget* parent) {
    table.add("mnuFileCopy", Operation(FileOperationKind::Copy, parent));
    table.add("mnuFileMove", Operation(FileOperationKind::Move, parent));
    table.add("mnuRename", Operation(FileOperationKind::Rename, parent));
    table.add("mnuFileProps", [parent](AppContext& ctx, DocumentView*) {
        if (PreparePaneFileProperties(ctx)) ShowFileProperties(ctx, parent);
    });
    table.add("mnuViewFileProps", [parent](AppContext& ctx, DocumentView* target) {
        // Prefers the view the command was aimed at and falls back to the active document; with
        // neither, nothing opens.
        DocumentView* view = target ? target : ctx.activeDocument();
        if (view && PrepareDocumentFileProperties(ctx, *view)) ShowFileProperties(ctx, parent);
    });
}

}  // namespace quillane
