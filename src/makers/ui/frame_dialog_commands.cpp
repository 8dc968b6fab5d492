/*
 * Runs the frames maker as a chain of modal dialogs: a new frames page, then the chooser, then the
 * template or do-it-yourself dialog it names. It also registers all this as the mnuFrameMaker
 * command.
 */
#include "makers/ui/frame_dialog_commands.h"

#include "context/app_context.h"
#include "context/command_table.h"
#include "makers/frames_page.h"
#include "makers/ui/frame_maker_dialog.h"
#include "makers/ui/frame_template_dialog.h"
#include "makers/ui/frames_chooser.h"

namespace quillane {

void OpenFrameMaker(AppContext& ctx, QWidget* parent) {
    NewFramesPage(ctx);
    FramesChooser::Choice choice = FramesChooser::Choice::None;
    {
        FramesChooser chooser(ctx, parent);
        chooser.exec();
        choice = chooser.choice();
    }
    if (choice == FramesChooser::Choice::Templates) {
        FrameTemplateDialog dialog(ctx, parent);
        dialog.exec();
    } else if (choice == FramesChooser::Choice::DoItYourself) {
        FrameMakerDialog dialog(ctx, parent);
        dialog.exec();
    }
    // The focus goes back to the active document's editor, if there is one.
    if (DocumentView* view = ctx.activeDocument()) view->editor().setFocus();
}

void RegisterFrameDialogs(CommandTable& table, QWidget* parent) {
    // The command ignores the DocumentView argument.
    table.add("mnuFrameMaker", [parent](AppContext& ctx, DocumentView*) { OpenFrameMaker(ctx, parent); });
}

}  // namespace quillane
