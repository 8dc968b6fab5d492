/*
 * Binds the table and convert menu commands to their dialogs. Every handler checks for an active
 * document first and does nothing without one. All four commands open their dialog over the same
 * parent widget.
 */
#include "makers/ui/table_dialog_commands.h"

#include "context/app_context.h"
#include "context/command_table.h"
#include "makers/ui/convert_dialog.h"
#include "makers/ui/table_maker_dialog.h"
#include "makers/ui/table_size_dialog.h"

namespace quillane {

namespace {

using OpenDialog = void (*)(AppContext&, QWidget*);

CommandHandler MenuCommand(OpenDialog open, QWidget* parent) {
    // The view argument is ignored, and only the active document decides whether the dialog opens.
    return [open, parent](AppContext& ctx, DocumentView*) {
        if (ctx.activeDocument()) open(ctx, parent);
    };
}

}  // namespace

void OpenTableMaker(AppContext& ctx, QWidget* parent) {
    bool finished = false;
    {
        TableSizeDialog properties(ctx, parent);
        finished = properties.exec() == QDialog::Accepted;
    }
    if (!finished) return;
    TableMakerDialog maker(ctx, parent);
    maker.exec();
}

void OpenConvertDialog(AppContext& ctx, QWidget* parent) {
    ConvertDialog dialog(ctx, parent);
    dialog.exec();
}

void RegisterTableDialogs(CommandTable& table, QWidget* parent) {
    table.add("mnuTableMaker", MenuCommand(&OpenTableMaker, parent));
    table.add("TblCnvrt", MenuCommand(&OpenConvertDialog, parent));
    table.add("mnuListCnvrt", MenuCommand(&OpenConvertDialog, parent));
    table.add("HTMLCnvrt", MenuCommand(&OpenConvertDialog, parent));
}

}  // namespace quillane
