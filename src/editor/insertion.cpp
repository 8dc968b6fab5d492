/*
 * Writes tags and text into a document window's editor. A single undo snapshot is kept for all
 * windows, and each tag insertion clears the edit-tag mode. TagDialogScope ties that clearing to
 * the lifetime of a dialog.
 */
#include "editor/insertion.h"

#include <string>

#include "context/app_context.h"

namespace quillane {

void SaveUndoSnapshot(AppContext& ctx, DocumentView& view) {
    // One snapshot in the program: taking it here drops the one elsewhere.
    for (DocumentView* other : ctx.shell().documentWindows()) {
        // Every other window's snapshot is reset before this one is stored, so only the latest
        // call's window keeps one.
        if (other != &view) other->document().undo.reset();
    }
    EditorControl& editor = view.editor();
    view.document().undo = UndoSnapshot{editor.text(), editor.selStart()};
}

void SaveUndoSnapshot(AppContext& ctx) {
    if (DocumentView* view = ctx.activeDocument()) SaveUndoSnapshot(ctx, *view);
}

void WrapSelection(EditorControl& editor, std::string_view openTagText, std::string_view closeTagText) {
    std::string selected = editor.selText();
    if (selected.empty()) {
        std::string both(openTagText);
        both += closeTagText;
        editor.setSelText(both);
        editor.setFocus();
        // After setSelText the caret sits after both texts, and stepping back by the close text's
        // length puts it between them. For example, "<B>" and "</B>" at caret 10 leave the caret
        // at 17, which moves back to 13.
        editor.setSelStart(editor.selStart() - closeTagText.size());
        return;
    }
    std::string wrapped(openTagText);
    wrapped += selected;
    wrapped += closeTagText;
    editor.setSelText(wrapped);
    std::size_t after = editor.selStart();
    // The caret sits after the close text, so stepping back by the close and selected lengths
    // lands on the old selection's first byte, just past the open text. For example, "<I>word</I>"
    // inserted at 0 leaves the caret at 11, and 11 - (4 + 4) = 3 selects the 4 bytes "word".
    editor.setSelStart(after - (closeTagText.size() + selected.size()));
    editor.setSelLength(selected.size());
    editor.setFocus();
}

void InsertTag(AppContext& ctx, DocumentView& view, std::string_view openTagText, std::string_view closeTagText) {
    SaveUndoSnapshot(ctx, view);
    EditorControl& editor = view.editor();
    if (ctx.editor.editTagMode && editor.selLength() > 0) {
        // In edit-tag mode the close text is not used at all.
        editor.setSelText(openTagText);
    } else {
        WrapSelection(editor, openTagText, closeTagText);
    }
    // Cleared after either branch, so the mode lasts for one insertion only.
    ctx.editor.editTagMode = false;
}

void InsertTag(AppContext& ctx, std::string_view openTagText, std::string_view closeTagText) {
    if (DocumentView* view = ctx.activeDocument()) {
        InsertTag(ctx, *view, openTagText, closeTagText);
        return;
    }
    // With no active document nothing is written, but the mode is still cleared.
    ctx.editor.editTagMode = false;
}

void InsertText(DocumentView& view, std::string_view text, bool focus) {
    EditorControl& editor = view.editor();
    editor.setSelText(text);
    if (focus) editor.setFocus();
}

void InsertText(AppContext& ctx, std::string_view text, bool focus) {
    if (DocumentView* view = ctx.activeDocument()) InsertText(*view, text, focus);
}

// Runs on every exit from the holder's scope, including early returns and exceptions.
TagDialogScope::~TagDialogScope() { ctx_.editor.editTagMode = false; }

}  // namespace quillane
