/*
 * Connects the form builders to the active document. Each button builds its text, inserts it with
 * InsertText (last argument false) on success and moves the panel state on. A refusal is reported
 * through the context's messages and leaves the document unchanged.
 */
#include "makers/form_flow.h"

#include "context/app_context.h"
#include "editor/insertion.h"

namespace quillane {

FormFieldInputs InsertFormField(AppContext& ctx, FormPanelState& panel, const FormFieldInputs& inputs,
                                FormDialogKind dialog) {
    const FormBuild built = BuildFormField(panel.type(), inputs, dialog);
    if (built.ok()) {
        InsertText(ctx, built.text, false);
        // Called only after a successful build, so a refused Select start tag stays at StartTag.
        panel.fieldInserted();
    } else {
        ctx.messages().say(built.message);
    }
    // The emptied inputs are returned even after a refusal.
    return EmptiedFormInputs();
}

bool InsertSelectOption(AppContext& ctx, FormFieldInputs& inputs) {
    const FormBuild built = BuildSelectOption(inputs);
    if (!built.ok()) {
        ctx.messages().say(built.message);
        return false;
    }
    InsertText(ctx, built.text, false);
    inputs = AfterSelectOption(inputs);
    return true;
}

void CloseSelect(AppContext& ctx, FormPanelState& panel) {
    InsertText(ctx, kSelectEndText, false);
    panel.selectClosed();
}

bool StartForm(AppContext& ctx, const FormStartFields& fields, FormStartFocus& focus) {
    const FormStartBuild built = BuildFormStart(fields);
    // The focus is copied even on success, where it is Stay.
    focus = built.focus;
    if (!built.ok()) {
        ctx.messages().say(built.message);
        return false;
    }
    InsertText(ctx, built.text, false);
    return true;
}

void FinishForm(AppContext& ctx) {
    InsertText(ctx, kFormEndText, false);
    // No check is made: the end tag is inserted whatever came before.
    ctx.messages().say(kFormDoneMessage);
}

}  // namespace quillane
