#include "editor/recovery_commands.h"

#include "context/app_context.h"
#include "editor/document_lifecycle.h"
#include "editor/recovery_folder.h"

namespace quillane {

namespace {

bool RecoveryOn(const AppContext& ctx) { return ctx.settings.Recovery == 1 && ctx.editor.recovery.active(); }

// Puts a copy into a new window of its own, as the document was: its file (not
// read), its text and caret, marked modified.
void RestoreCopy(AppContext& ctx, const LeftOverCopy& left) {
    const RecoveryCopy& copy = left.copy;
    if (!ctx.editor.documentSlots.anyOpen()) ctx.shell().setDocumentToolbarEnabled(true);
    int n = ctx.editor.documentSlots.allocate();
    DocumentView& view = CreateDocumentWindow(ctx, n, copy.path);
    view.document().encoding = copy.encoding;
    EditorControl& editor = view.editor();
    editor.setText(copy.text);
    editor.setSelStart(copy.caret);
    editor.setSelLength(0);
    view.document().modified = true;
    // This run's copy first: the old one goes only once the text is safe again.
    KeepRecoveryCopy(ctx, view);
    RecoveryFolder::discard(left);
    OnDocumentActivated(ctx, view);
}

}  // namespace

void KeepRecoveryCopy(AppContext& ctx, DocumentView& view) {
    if (!ctx.editor.recovery.active()) return;
    const Document& doc = view.document();
    if (!RecoveryOn(ctx) || !doc.modified) {
        ctx.editor.recovery.remove(view.slot());
        return;
    }
    EditorControl& editor = view.editor();
    // A failed write keeps the previous copy and the next change tries again;
    // meanwhile the status line says that the newest changes have none.
    const FileWriteResult written = ctx.editor.recovery.write(
        view.slot(), EncodeRecoveryCopy(doc.path, doc.caption, doc.encoding, editor.selStart(), editor.textView()));
    if (!written.ok()) ctx.shell().setStatusText(StatusPanel::Help, kRecoveryCopyFailed + written.error);
}

void ForgetRecoveryCopy(AppContext& ctx, int slot) { ctx.editor.recovery.remove(slot); }

std::string RecoveryQuestion(const std::vector<std::string>& captions) {
    std::string text = "Quillane was not closed properly. Unsaved changes of these documents can be recovered:\n";
    for (const std::string& caption : captions) text += "\n" + caption;
    text += "\n\nDo you want to restore them?  No discards them; Cancel keeps them for the next start.";
    return text;
}

void OfferRecovery(AppContext& ctx) {
    if (!RecoveryOn(ctx)) return;
    std::vector<LeftOverCopy> copies = ctx.editor.recovery.leftOver();
    if (copies.empty()) return;
    std::vector<std::string> captions;
    for (const LeftOverCopy& c : copies) captions.push_back(c.copy.caption);
    MessageRequest question;
    question.title = kMainWindowCaption;
    question.text = RecoveryQuestion(captions);
    question.buttons = MessageButtons::YesNoCancel;
    question.icon = MessageIcon::Question;
    switch (ctx.messages().show(question)) {
        case MessageAnswer::Yes:
            for (const LeftOverCopy& c : copies) RestoreCopy(ctx, c);
            break;
        case MessageAnswer::No:
            for (const LeftOverCopy& c : copies) RecoveryFolder::discard(c);
            break;
        default: break;
    }
}

void StartRecovery(AppContext& ctx, const std::string& folder) {
    ctx.editor.recovery.open(folder);
    OfferRecovery(ctx);
}

}  // namespace quillane
