/*
 * Registers the menu and toolbar commands that open the form dialogs. Each dialog lives on the
 * stack and runs modally through exec(), so a command returns only after its dialog closes.
 */
#include "makers/ui/form_dialog_commands.h"

#include "context/app_context.h"
#include "context/command_table.h"
#include "makers/ui/form_elements_dialog.h"
#include "makers/ui/form_maker_dialog.h"

namespace quillane {

void OpenFormMaker(AppContext& ctx, QWidget* parent) {
    FormMakerDialog dialog(ctx, parent);
    dialog.exec();
}

void OpenFormElements(AppContext& ctx, FormFieldType type, QWidget* parent) {
    FormElementsDialog dialog(ctx, type, parent);
    dialog.exec();
}

void RegisterFormDialogs(CommandTable& table, QWidget* parent) {
    // Without an active document the menu command does nothing.
    table.add("mnuForm", [parent](AppContext& ctx, DocumentView*) {
        if (ctx.activeDocument()) OpenFormMaker(ctx, parent);
    });
    // Toolbar buttons: the editor gets the focus back afterwards.
    for (const FormElementsCommand& command : kFormElementsCommands)
        table.add(command.name, [parent, type = command.type](AppContext& ctx, DocumentView*) {
            if (!ctx.activeDocument()) return;
            OpenFormElements(ctx, type, parent);
            // The active document is looked up again after the dialog, and focus is given only if
            // one is still open.
            if (DocumentView* view = ctx.activeDocument()) view->editor().setFocus();
        });
}

}  // namespace quillane
