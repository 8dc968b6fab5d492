/*
 * Tests InsertTag, InsertText, WrapSelection, SaveUndoSnapshot and TagDialogScope against fake
 * document windows in a TestApp. InsertTag takes an undo snapshot, clears edit-tag mode and may
 * focus the editor. InsertText and WrapSelection leave both the snapshot and the flag alone. Only
 * one snapshot exists at a time, read through app.undo() and tied to a window slot. The last tests
 * follow that slot as windows close and reopen.
 */
#include "editor/insertion.h"

#include <gtest/gtest.h>

#include <string>

#include "editor/document_lifecycle.h"
#include "support/fakes.h"
#include "support/marked_text.h"

namespace quillane {
namespace {

using testing::FakeDocumentView;
using testing::MarkedText;
using testing::SetMarkedText;
using testing::TestApp;

// Opens a new active window and loads marked text, where | is the caret and brackets hold the
// selection. It clears the modified flag so each test can see whether the call set it.
FakeDocumentView& OpenWindow(TestApp& app, const std::string& marked) {
    NewDocument(app.ctx);
    SetMarkedText(app.editor(), marked);
    app.active()->document().modified = false;
    return *app.active();
}

TEST(InsertTag, PlacesTextCaretAndSelection) {
    struct Row {
        const char* before;  // caret as |, selection in brackets
        const char* open;
        const char* close;
        bool editTagMode;
        const char* after;
        bool focused;
    };
    // Every row also checks three things: InsertTag cleared edit-tag mode, it snapshotted the text
    // and caret from before the call in this window's slot, and it marked the document modified.
    // Edit-tag mode with a selection replaces the selected tag with the open text, puts the caret
    // after it and leaves the editor unfocused. Otherwise the open text goes before the selection
    // and the close text after, with the same text selected again.
    const Row rows[] = {
        {"abc|def", "<B>", "</B>", false, "abc<B>|</B>def", true},
        {"abc[def]ghi", "<B>", "</B>", false, "abc<B>[def]</B>ghi", true},
        {"x[<HR WIDTH=50%>]y", "<HR WIDTH=75%>", "", true, "x<HR WIDTH=75%>|y", false},
        {"x[<HR WIDTH=50%>]y", "<HR WIDTH=75%>", "", false, "x<HR WIDTH=75%>[<HR WIDTH=50%>]y", true},
        // An empty close text leaves the caret after the open text.
        {"ab|cd", "<HR>", "", false, "ab<HR>|cd", true},
        // The whole document: open text at 0, close text at the end.
        {"[abc]", "<P>", "</P>", false, "<P>[abc]</P>", true},
        // Edit-tag mode without a selection is an ordinary insertion.
        {"ab|cd", "<B>", "</B>", true, "ab<B>|</B>cd", true},
        // Line breaks and multi-byte characters stay inside the re-selection.
        {"x[a\r\nb]y", "<PRE>", "</PRE>", false, "x<PRE>[a\r\nb]</PRE>y", true},
        {"[\xC3\xA9t\xC3\xA9]", "<I>", "</I>", false, "<I>[\xC3\xA9t\xC3\xA9]</I>", true},
        {"|", "<TITLE>", "</TITLE>", false, "<TITLE>|</TITLE>", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.before);
        TestApp app;
        FakeDocumentView& view = OpenWindow(app, r.before);
        const std::string textBefore = view.editor().text();
        const std::size_t caretBefore = view.editor().selStart();
        // Each row has its own TestApp, so the flag starts from this value.
        app.ctx.editor.editTagMode = r.editTagMode;

        InsertTag(app.ctx, r.open, r.close);

        EXPECT_EQ(MarkedText(app.editor()), r.after);
        EXPECT_EQ(app.editor().focusCount > 0, r.focused);
        EXPECT_FALSE(app.ctx.editor.editTagMode);
        EXPECT_EQ(app.undo().text, textBefore);
        EXPECT_EQ(app.undo().caret, caretBefore);
        EXPECT_EQ(app.undo().slot, view.slot());
        EXPECT_TRUE(view.document().modified);
    }
}

TEST(InsertTag, WithoutADocumentOnlyClearsEditTagMode) {
    TestApp app;
    app.ctx.editor.editTagMode = true;
    InsertTag(app.ctx, "<B>", "</B>");
    EXPECT_FALSE(app.ctx.editor.editTagMode);
    // Slot 0 here means no snapshot was taken.
    EXPECT_EQ(app.undo().slot, 0);
}

TEST(InsertTag, ActsOnTheGivenWindowAndSnapshotsIt) {
    TestApp app;
    FakeDocumentView& first = OpenWindow(app, "one|");
    FakeDocumentView& second = OpenWindow(app, "two|");
    ASSERT_EQ(app.active(), &second);
    // The given window is edited even though the second one is active. memoryEditor reads each
    // window's own text.
    InsertTag(app.ctx, first, "<B>", "</B>");
    EXPECT_EQ(MarkedText(first.memoryEditor()), "one<B>|</B>");
    EXPECT_EQ(MarkedText(second.memoryEditor()), "two|");
    EXPECT_EQ(app.undo().text, "one");
    EXPECT_EQ(app.undo().slot, first.slot());
}

TEST(InsertText, ReplacesTheSelectionWithoutSnapshotOrEditTagMode) {
    struct Row {
        const char* before;
        const char* text;
        bool focus;
        const char* after;
    };
    // InsertText drops the selection, puts the caret after the new text, focuses only when asked
    // and leaves edit-tag mode set.
    const Row rows[] = {
        {"ab|cd", "<BR>", true, "ab<BR>|cd"},
        {"a[xyz]b", "<HR>", false, "a<HR>|b"},
        {"[all]", "", true, "|"},
        {"x[<IMG SRC=\"a.gif\">]", "<IMG SRC=\"b.gif\">", false, "x<IMG SRC=\"b.gif\">|"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.before);
        TestApp app;
        FakeDocumentView& view = OpenWindow(app, r.before);
        app.ctx.editor.editTagMode = true;
        InsertText(app.ctx, r.text, r.focus);
        EXPECT_EQ(MarkedText(app.editor()), r.after);
        EXPECT_EQ(app.editor().focusCount > 0, r.focus);
        EXPECT_TRUE(app.ctx.editor.editTagMode);
        EXPECT_EQ(app.undo().slot, 0);
        EXPECT_TRUE(view.document().modified);
    }
}

TEST(InsertText, WithoutADocumentDoesNothing) {
    TestApp app;
    InsertText(app.ctx, "<BR>", true);
    EXPECT_EQ(app.undo().slot, 0);
}

TEST(WrapSelection, WrapsLikeInsertTagWithoutSnapshotOrFlag) {
    TestApp app;
    FakeDocumentView& view = OpenWindow(app, "ab[cd]ef");
    app.ctx.editor.editTagMode = true;
    // Works on the editor alone, so nothing in the context changes.
    WrapSelection(view.editor(), "<H2>", "</H2>");
    EXPECT_EQ(MarkedText(app.editor()), "ab<H2>[cd]</H2>ef");
    EXPECT_TRUE(app.ctx.editor.editTagMode);
    EXPECT_EQ(app.undo().slot, 0);
}

TEST(UndoSnapshot, BelongsToTheWindowItWasTakenIn) {
    TestApp app;
    FakeDocumentView& first = OpenWindow(app, "first|");
    FakeDocumentView& second = OpenWindow(app, "sec|ond");
    EXPECT_FALSE(first.document().undo);
    EXPECT_FALSE(second.document().undo);

    SaveUndoSnapshot(app.ctx, first);
    EXPECT_TRUE(first.document().undo);
    SaveUndoSnapshot(app.ctx);  // the active window: second, and only there
    EXPECT_EQ(app.undo().text, "second");
    EXPECT_EQ(app.undo().caret, 3u);
    EXPECT_EQ(app.undo().slot, second.slot());
    // Only one window holds the snapshot at a time, so taking it in second cleared first's. Caret
    // 3 is the | in "sec|ond".
    EXPECT_FALSE(first.document().undo);

    // Closing another window keeps it; a window that takes the slot of its
    // own window after that closes starts without one.
    const int slot = second.slot();
    ASSERT_TRUE(app.shell.closeDocumentWindow(first));
    EXPECT_EQ(app.undo().slot, slot);
    ASSERT_TRUE(app.shell.closeDocumentWindow(second));
    EXPECT_EQ(app.undo().slot, 0);
    OpenWindow(app, "|");  // the lower slot, first's
    OpenWindow(app, "|");
    // The second new window has reused second's slot number.
    ASSERT_EQ(app.active()->slot(), slot);
    EXPECT_FALSE(app.active()->document().undo);
}

TEST(UndoSnapshot, KeepsCaretsBeyondSixteenBits) {
    TestApp app;
    // 40000 is beyond the signed 16-bit range, whose top is 32767.
    FakeDocumentView& view = OpenWindow(app, std::string(40000, 'x') + "|");
    SaveUndoSnapshot(app.ctx, view);
    EXPECT_EQ(app.undo().caret, 40000u);
}

TEST(EditTagMode, ClearedWhenATagDialogCloses) {
    TestApp app;
    app.ctx.editor.editTagMode = true;
    {
        // The flag stays set while the scope lives and is cleared when it ends.
        TagDialogScope dialog(app.ctx);
        EXPECT_TRUE(app.ctx.editor.editTagMode);
    }
    EXPECT_FALSE(app.ctx.editor.editTagMode);
}

}  // namespace
}  // namespace quillane
