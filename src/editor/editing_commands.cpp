/*
 * Implements the basic editing commands on a DocumentView's EditorControl: undo, clipboard, select
 * all, word wrap and line-end conversion for pasted text. It also registers them, with HTML
 * stripping and a dialog-less Edit Tag, in the CommandTable under their menu names. Each is
 * wrapped by OnDocument.
 */
#include "editor/editing_commands.h"

#include "context/app_context.h"
#include "context/command_table.h"
#include "editor/document_lifecycle.h"
#include "editor/edit_tag.h"
#include "editor/html_stripper.h"
#include "editor/insertion.h"

namespace quillane {

namespace {

constexpr int kNoWrapMargin = 20000;  // twips: wider than any window

// The window a command acts on: the one whose menu was used, else the active
// document. Commands that need a document do nothing without one.
CommandHandler OnDocument(void (*command)(AppContext&, DocumentView&)) {
    return [command](AppContext& ctx, DocumentView* target) {
        if (DocumentView* view = target ? target : ctx.activeDocument()) command(ctx, *view);
    };
}

}  // namespace

// Prefers the editor's own undo. Otherwise it restores the document's UndoSnapshot text and caret.
void UndoCommand(AppContext&, DocumentView& view) {
    EditorControl& editor = view.editor();
    if (editor.canUndo()) {
        editor.undo();
        return;
    }
    const std::optional<UndoSnapshot>& snapshot = view.document().undo;
    // A snapshot with empty text counts as none, so undo never blanks the document.
    if (!snapshot || snapshot->text.empty()) return;
    editor.setText(snapshot->text);
    editor.setSelStart(snapshot->caret);
}

void CutCommand(AppContext& ctx, DocumentView& view) {
    EditorControl& editor = view.editor();
    // The clipboard gets the selection even when it is empty. Text is removed only if something is
    // selected.
    ctx.platform.clipboard.setText(editor.selText());
    if (editor.selLength() > 0) editor.setSelText("");
    editor.setFocus();
}

void CopyCommand(AppContext& ctx, DocumentView& view) {
    EditorControl& editor = view.editor();
    ctx.platform.clipboard.setText(editor.selText());
    editor.setFocus();
}

void PasteCommand(AppContext& ctx, DocumentView& view) {
    EditorControl& editor = view.editor();
    // Pasted text gets CRLF line ends before it replaces the selection.
    editor.setSelText(WithDocumentLineEnds(ctx.platform.clipboard.text()));
    editor.setFocus();
}

void SelectAllCommand(DocumentView& view) {
    EditorControl& editor = view.editor();
    editor.setFocus();
    editor.setSelStart(0);
    editor.setSelLength(editor.length());
}

void WordWrapCommand(AppContext& ctx, DocumentView& view) {
    // Unchecking puts the right margin beyond any window so lines no longer wrap. Checking lays
    // the document out again.
    if (view.wordWrapChecked()) {
        view.setWordWrapChecked(false);
        view.editor().setRightMargin(kNoWrapMargin);
        return;
    }
    view.setWordWrapChecked(true);
    // The same margin the window keeps while it is resized.
    LayoutDocument(ctx, view, false);
}

// Turns CR, LF and CRLF each into CRLF. For example, "a\rb\nc\r\nd" becomes "a\r\nb\r\nc\r\nd".
std::string WithDocumentLineEnds(std::string_view text) {
    std::string out;
    // Room for one added CR per 32 characters; the string grows past that if needed.
    out.reserve(text.size() + text.size() / 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            // Skips the LF of a CRLF so it is not doubled.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

void RegisterEditingCommands(CommandTable& table) {
    table.add("mnuUndo", OnDocument(UndoCommand));
    table.add("cut", OnDocument(CutCommand));
    table.add("copy", OnDocument(CopyCommand));
    table.add("paste", OnDocument(PasteCommand));
    // A captureless lambda adapts SelectAllCommand to the function-pointer signature OnDocument
    // takes.
    table.add("mnuSelectAll", OnDocument([](AppContext&, DocumentView& view) { SelectAllCommand(view); }));
    table.add("mnuWordWrap", OnDocument(WordWrapCommand));
    table.add("HTMLStrip", OnDocument(StripHtml));
    // Empty TagEditors: the tag is only selected.
    RegisterEditTagCommand(table, TagEditors());
}

}  // namespace quillane
