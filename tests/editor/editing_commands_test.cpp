/*
 * Tests the editing menu commands registered by RegisterEditingCommands: Undo, Cut, Copy, Paste,
 * Select All, Word Wrap and their handling of a missing window. Undo uses the editor's own undo
 * first and falls back on the window's saved snapshot only when that snapshot belongs to the
 * window and holds text. Each command acts on the window it is given, not on the active one.
 */
#include "editor/editing_commands.h"

#include <gtest/gtest.h>

#include <string>

#include "context/command_table.h"
#include "editor/document_lifecycle.h"
#include "editor/insertion.h"
#include "support/fakes.h"
#include "support/marked_text.h"

namespace quillane {
namespace {

using testing::FakeDocumentView;
using testing::MarkedText;
using testing::SetMarkedText;
using testing::TestApp;

// A new window holding `marked`, with nothing the editor itself could undo.
FakeDocumentView& OpenWindow(TestApp& app, const std::string& marked) {
    NewDocument(app.ctx);
    FakeDocumentView& view = *app.active();
    SetMarkedText(view.memoryEditor(), marked);
    view.memoryEditor().emptyUndoBuffer();
    // Clearing the flag lets each test see whether the command under test marks the window
    // modified.
    view.document().modified = false;
    return view;
}

// A new table is built per call, and an unknown command name fails the assert with the name shown.
void RunCommand(TestApp& app, const std::string& command, DocumentView* target) {
    CommandTable table;
    RegisterEditingCommands(table);
    ASSERT_TRUE(table.run(command, app.ctx, target)) << command;
}

// The snapshot's text is replaced with "not this". The result "ab" proves that the editor's own
// undo of the typed "c" was used instead.
TEST(Undo, UsesTheEditorsOwnUndoWhenItHasOne) {
    TestApp app;
    FakeDocumentView& view = OpenWindow(app, "ab|");
    view.editor().setSelText("c");
    SaveUndoSnapshot(app.ctx, view);
    view.document().undo->text = "not this";
    RunCommand(app, "mnuUndo", &view);
    EXPECT_EQ(view.editor().text(), "ab");
}

// InsertTag took the snapshot "abcd" before inserting. Emptying the editor's undo forces the
// fallback, which restores the snapshot and marks the window modified. The restore can then be
// undone by the editor, which brings back "ab<B></B>cd".
TEST(Undo, FallsBackOnThisWindowsSnapshot) {
    TestApp app;
    FakeDocumentView& view = OpenWindow(app, "ab|cd");
    InsertTag(app.ctx, view, "<B>", "</B>");
    view.memoryEditor().emptyUndoBuffer();
    view.document().modified = false;

    RunCommand(app, "mnuUndo", &view);

    EXPECT_EQ(MarkedText(view.editor()), "ab|cd");
    EXPECT_TRUE(view.document().modified);
    // The snapshot is kept; the restore itself can be undone by the editor.
    EXPECT_EQ(app.undo().text, "abcd");
    RunCommand(app, "mnuUndo", &view);
    EXPECT_EQ(view.editor().text(), "ab<B></B>cd");
}

// Restoring would blank the window or fill it with another document's text.
TEST(Undo, NeverRestoresAnEmptyOrForeignSnapshot) {
    // In each case the window holds "mine" and Undo must leave it unchanged and unmodified.
    // EmptyText takes its snapshot while the window was empty. ClosedWindowsSlot leaves a snapshot
    // from a closed window whose slot the new window reuses.
    enum class Snapshot { NoneTaken, OtherWindow, EmptyText, ClosedWindowsSlot };
    for (Snapshot kind : {Snapshot::NoneTaken, Snapshot::OtherWindow, Snapshot::EmptyText, Snapshot::ClosedWindowsSlot}) {
        SCOPED_TRACE(static_cast<int>(kind));
        TestApp app;
        FakeDocumentView* view = nullptr;
        switch (kind) {
            case Snapshot::NoneTaken:
                view = &OpenWindow(app, "mine|");
                break;
            case Snapshot::OtherWindow: {
                FakeDocumentView& other = OpenWindow(app, "other|");
                InsertTag(app.ctx, other, "<B>", "</B>");
                view = &OpenWindow(app, "mine|");
                break;
            }
            case Snapshot::EmptyText:
                view = &OpenWindow(app, "|");
                InsertTag(app.ctx, *view, "<B>", "</B>");
                SetMarkedText(view->memoryEditor(), "mine|");
                view->memoryEditor().emptyUndoBuffer();
                view->document().modified = false;
                break;
            case Snapshot::ClosedWindowsSlot: {
                FakeDocumentView& closing = OpenWindow(app, "closed|");
                InsertTag(app.ctx, closing, "<B>", "</B>");
                closing.document().modified = false;
                ASSERT_TRUE(app.shell.closeDocumentWindow(closing));
                view = &OpenWindow(app, "mine|");  // reuses the slot
                break;
            }
        }
        RunCommand(app, "mnuUndo", view);
        EXPECT_EQ(view->editor().text(), "mine");
        EXPECT_FALSE(view->document().modified);
    }
}

// Cut or Copy with no selection empties the clipboard. Paste turns LF, lone CR and CR LF into CR
// LF in the document but leaves the clipboard as it was. Every command gives the editor focus.
TEST(Clipboard, CutCopyAndPaste) {
    struct Row {
        const char* command;
        const char* before;
        const char* clipboardBefore;
        const char* after;
        const char* clipboardAfter;
    };
    const Row rows[] = {
        {"cut", "a[bc]d", "old", "a|d", "bc"},
        // Nothing selected: the clipboard is emptied, the text stays.
        {"cut", "ab|cd", "old", "ab|cd", ""},
        {"copy", "a[b\r\nc]d", "old", "a[b\r\nc]d", "b\r\nc"},
        {"copy", "ab|cd", "old", "ab|cd", ""},
        {"paste", "a[bc]d", "XY", "aXY|d", "XY"},
        {"paste", "ab|cd", "", "ab|cd", ""},
        // Line ends from other programs become the documents' CR LF.
        {"paste", "|", "1\n2\r\n3\r4\n\n", "1\r\n2\r\n3\r\n4\r\n\r\n|", "1\n2\r\n3\r4\n\n"},
        {"paste", "x|", "caf\xC3\xA9", "xcaf\xC3\xA9|", "caf\xC3\xA9"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.command) + " " + r.before);
        TestApp app;
        FakeDocumentView& view = OpenWindow(app, r.before);
        app.clipboard.value = r.clipboardBefore;
        RunCommand(app, r.command, &view);
        EXPECT_EQ(MarkedText(view.editor()), r.after);
        EXPECT_EQ(app.clipboard.value, r.clipboardAfter);
        EXPECT_GT(view.memoryEditor().focusCount, 0);
    }
}

// Cut, Copy, Paste and Undo act on the window whose menu was used.
TEST(Clipboard, ActsOnTheWindowWhoseMenuWasUsed) {
    // second is the active window, yet cutting with first as the target empties only first.
    TestApp app;
    FakeDocumentView& first = OpenWindow(app, "[one]");
    FakeDocumentView& second = OpenWindow(app, "[two]");
    ASSERT_EQ(app.active(), &second);
    RunCommand(app, "cut", &first);
    EXPECT_EQ(first.editor().text(), "");
    EXPECT_EQ(second.editor().text(), "two");
    EXPECT_EQ(app.clipboard.value, "one");
}

// The caret sits inside the text, but the selection still runs from offset 0 over all of it.
TEST(SelectAll, SelectsTheWholeTextFromTheStart) {
    TestApp app;
    FakeDocumentView& view = OpenWindow(app, "ab\r\nc|d");
    RunCommand(app, "mnuSelectAll", &view);
    EXPECT_EQ(MarkedText(view.editor()), "[ab\r\ncd]");
    EXPECT_GT(view.memoryEditor().focusCount, 0);
}

// Unchecked, the margin is fixed at 20000 and does not move as text is typed. Checked, it follows
// the inner width less 250, so 7000 gives 6750. The toggle touches neither the setting nor the
// store.
TEST(WordWrap, TogglesTheCheckMarkAndTheMargin) {
    TestApp app;
    app.ctx.settings.WordWrap = 1;
    FakeDocumentView& view = OpenWindow(app, "text|");
    view.innerWidth = 7000;
    ASSERT_TRUE(view.wordWrapChecked());

    RunCommand(app, "mnuWordWrap", &view);
    EXPECT_FALSE(view.wordWrapChecked());
    EXPECT_EQ(view.editor().rightMargin(), 20000);
    // Typing no longer moves the margin.
    view.editor().setSelText("x");
    EXPECT_EQ(view.editor().rightMargin(), 20000);

    RunCommand(app, "mnuWordWrap", &view);
    EXPECT_TRUE(view.wordWrapChecked());
    EXPECT_EQ(view.editor().rightMargin(), 7000 - 250);

    // The stored setting is not the menu's.
    EXPECT_EQ(app.ctx.settings.WordWrap, 1);
    EXPECT_FALSE(app.store.has("Miscellaneous", "WordWrap"));
}

// Every command, Edit Tag and HTMLStrip included, returns true with no window, and none of them
// shows a message or a file dialog.
TEST(EditingCommands, NeedAWindow) {
    TestApp app;
    CommandTable table;
    RegisterEditingCommands(table);
    for (const char* name : {"mnuUndo", "cut", "copy", "paste", "mnuSelectAll", "mnuWordWrap", "mnuEditTag", "HTMLStrip"}) {
        ASSERT_TRUE(table.run(name, app.ctx, nullptr)) << name;
    }
    EXPECT_TRUE(app.messages.shown.empty());
    EXPECT_TRUE(app.dialogs.fileRequests.empty());
}

}  // namespace
}  // namespace quillane
