/*
 * Creates, lays out and closes document windows, keeping the length panel and the slot table in
 * step. NewDocument takes a slot and builds its window through CreateDocumentWindow.
 * OnDocumentTextChanged handles edits: it lays the window out again and marks it modified. Closing
 * goes through QueryCloseDocument, after which DocumentWindowClosed frees the slot and the
 * recovery copy.
 */
#include "editor/document_lifecycle.h"

#include "context/app_context.h"
#include "editor/file_commands.h"
#include "editor/recovery_commands.h"

namespace quillane {

namespace {
constexpr int kWordWrapInset = 250;     // twips between the text and the window edge
// Without word wrap the right margin is set this far out, so that lines never wrap.
constexpr int kNoWrapMargin = 20000;  // a margin no window reaches
}  // namespace

DocumentView& CreateDocumentWindow(AppContext& ctx, int slot, const std::optional<std::string>& path) {
    DocumentView& view = ctx.shell().createDocumentWindow(slot);
    if (path)
        view.setPath(*path);
    else
        view.setCaption(UntitledCaption(slot));
    if (ctx.settings.WordWrap != 1) {
        view.editor().setRightMargin(kNoWrapMargin);
        view.setWordWrapChecked(false);
    }
    LayoutDocument(ctx, view, true);
    view.editor().setEditorFont(ctx.settings.FontName, ctx.settings.FontSize, false);
    // Every window the program makes, empty or from a file, has the user
    // level's menus: a beginner never meets the hidden items.
    ctx.applyUserLevel(view);
    return view;
}

DocumentView& NewDocument(AppContext& ctx) {
    // The document toolbar is enabled when the first window opens; DocumentWindowClosed disables
    // it again when the last one closes.
    if (!ctx.editor.documentSlots.anyOpen()) ctx.shell().setDocumentToolbarEnabled(true);
    int n = ctx.editor.documentSlots.allocate();
    ctx.editor.documentSlots.lastNewSlot = n;
    DocumentView& view = CreateDocumentWindow(ctx, n, std::nullopt);
    OnDocumentActivated(ctx, view);
    return view;
}

void LayoutDocument(AppContext& ctx, DocumentView& view, bool loading) {
    // At creation the setting decides and afterwards the window's menu check does. Example: an
    // inner width of 6000 twips gives a margin of 5750.
    bool wrap = loading ? ctx.settings.WordWrap == 1 : view.wordWrapChecked();
    if (!wrap) return;
    view.editor().setRightMargin(view.innerWidthTwips() - kWordWrapInset);
    view.setWordWrapChecked(true);
}

std::string FormatDocumentLength(std::size_t length) { return " " + std::to_string(length) + " bytes"; }

void OnDocumentTextChanged(AppContext& ctx, DocumentView& view) {
    // Text changes made by tag colouring are not user edits and are skipped, so the document stays
    // unmodified.
    if (ctx.editor.coloringInProgress) return;
    LayoutDocument(ctx, view, false);
    view.document().modified = true;
    ctx.shell().setStatusText(StatusPanel::Length, FormatDocumentLength(view.editor().length()));
}

void OnDocumentActivated(AppContext& ctx, DocumentView& view) {
    ctx.shell().setStatusText(StatusPanel::Length, FormatDocumentLength(view.editor().length()));
}

bool QueryCloseDocument(AppContext& ctx, DocumentView& view) {
    if (!view.document().modified) return true;
    MessageRequest prompt;
    prompt.title = kMainWindowCaption;
    prompt.text = "The text in [" + view.caption() + "] has changed.\nDo you want to save the changes?";
    prompt.buttons = MessageButtons::YesNoCancel;
    prompt.icon = MessageIcon::Exclamation;
    switch (ctx.messages().show(prompt)) {
        case MessageAnswer::No: return true;
        case MessageAnswer::Yes:
            // A save that fails keeps the window, so that nothing is lost.
            return SaveCommand(ctx, view);
        default: return false;
    }
}

void DocumentWindowClosed(AppContext& ctx, int slot) {
    ForgetRecoveryCopy(ctx, slot);
    ctx.editor.documentSlots.release(slot);
    if (!ctx.editor.documentSlots.anyOpen()) ctx.shell().setDocumentToolbarEnabled(false);
}

void CloseAllDocuments(AppContext& ctx) {
    // Each close leaves another window active. The loop ends when the user cancels a close or when
    // no active window is left.
    while (DocumentView* active = ctx.activeDocument()) {
        if (!ctx.shell().closeDocumentWindow(*active)) return;
    }
}

}  // namespace quillane
