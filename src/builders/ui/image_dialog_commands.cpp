/*
 * Registers the Graphics and mnuUsemap commands, each of which opens its dialog modally on the
 * given document or, without one, on the active document. EditImageTag opens the image dialog
 * already filled from an existing tag's text.
 */
#include "builders/ui/image_dialog_commands.h"

#include "builders/ui/image_dialog.h"
#include "builders/ui/image_map_dialog.h"
#include "context/app_context.h"
#include "context/command_table.h"

namespace quillane {

namespace {

// A null target falls back to the active document; if that is null too, the commands do nothing.
DocumentView* Target(AppContext& ctx, DocumentView* target) { return target ? target : ctx.activeDocument(); }

}  // namespace

void RegisterImageDialogs(CommandTable& table, QWidget* parent) {
    table.add("Graphics", [parent](AppContext& ctx, DocumentView* target) {
        if (DocumentView* view = Target(ctx, target)) {
            ImageDialog dialog(ctx, *view, parent);
            dialog.exec();
        }
    });
    table.add("mnuUsemap", [parent](AppContext& ctx, DocumentView* target) {
        if (DocumentView* view = Target(ctx, target)) {
            ImageMapDialog dialog(ctx, *view, parent);
            dialog.exec();
        }
    });
}

void EditImageTag(AppContext& ctx, DocumentView& view, QWidget* parent, const std::string& tagText) {
    ImageDialog dialog(ctx, view, parent);
    // Filled before exec, so the dialog opens showing the tag's values.
    dialog.fillFromTag(tagText);
    dialog.exec();
}

}  // namespace quillane
