/*
 * Holds what the link and mail-link dialogs share: making OK and Cancel buttons, saving an undo
 * snapshot, and finishing with a build result. It passes ClearTagMode to BuilderDialog as its
 * close behaviour and keeps an edit-tag scope built from the context.
 */
#include "builders/ui/link_dialog_base.h"

#include <QPushButton>

#include "builders/link_builders.h"
#include "builders/ui/dialog_widgets.h"
#include "context/app_context.h"

namespace quillane {

LinkDialogBase::LinkDialogBase(AppContext& ctx, DocumentView& view, QWidget* parent)
    : BuilderDialog(ctx, parent, OnClose::ClearTagMode), view_(view), editTagScope_(ctx) {}

QPushButton* LinkDialogBase::addOkButton(const char* name) {
    QPushButton* ok = NewButton(this, name, "&OK");
    // Enter in any text or combo box runs OK.
    ok->setDefault(true);
    return ok;
}

QPushButton* LinkDialogBase::addCancelButton(const char* name) {
    QPushButton* cancel = NewButton(this, name, "&Cancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    return cancel;
}

void LinkDialogBase::saveUndoSnapshot() { SaveUndoSnapshot(ctx_, view_); }

// On failure the message is shown and the dialog stays open, returning false. On success the
// snippet is inserted into the view and the dialog is accepted.
bool LinkDialogBase::finish(const LinkBuild& result) {
    if (!result.ok()) {
        ctx_.messages().say(result.message);
        return false;
    }
    InsertText(view_, result.snippet, false);
    accept();
    return true;
}

}  // namespace quillane
