/*
 * Wraps a function that opens a document dialog as a menu command handler.
 */
#include "builders/ui/dialog_commands.h"

#include "context/app_context.h"

namespace quillane {

CommandHandler DialogMenuCommand(OpenDocumentDialog open, QWidget* parent) {
    return [open, parent](AppContext& ctx, DocumentView* target) {
        // If there is no target and no active document, nothing opens.
        if (DocumentView* view = target ? target : ctx.activeDocument()) open(ctx, *view, parent);
    };
}

}  // namespace quillane
