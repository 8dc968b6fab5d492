/*
 * Tests how windows showing files changed on disk by Global Replace are found and reloaded.
 * KeptCaret maps a caret's line and column into the new text. WindowsShowingChangedFiles picks the
 * windows whose files a replace changed. ReloadQuestion builds the prompt. ReloadDocumentFile
 * reads the file again as an open would, or leaves the window untouched if the file cannot be
 * read.
 */
#include "editor/changed_file_reload.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "editor/file_commands.h"
#include "editor/global_replace.h"
#include "support/fakes.h"
#include "temp_folder.h"

namespace quillane {
namespace {

using testing::TempFolder;
using testing::TestApp;

TEST(KeptCaretTest, SameLineAndColumnWhereTheNewTextAllows) {
    const struct {
        const char* what;
        std::string before;
        std::size_t caret;
        std::string after;
        std::size_t expected;
    } rows[] = {
        {"the start stays", "abc", 0, "xyz", 0},
        {"a longer line before keeps the column", "ab\r\ncd", 5, "xyz\r\ncd", 6},
        {"a shorter line draws back to its end", "abcdef", 5, "ab", 2},
        {"never between CR and LF", "abcd\r\nx", 4, "ab\r\nx", 2},
        {"a last line without CR LF", "a\r\nbcd", 6, "a\r\nbc", 5},
        {"fewer lines: the end of the text", "a\r\nb\r\nc", 6, "a\r\nb", 4},
        {"never inside a character", "aaaa", 2, "a\xC3\xA9", 1},
        {"a caret past the old text counts as its end", "ab", 9, "abcd", 2},
        {"an empty new text", "abc", 2, "", 0},
    };
    // The row's description is streamed as the failure message, so a failing row names itself.
    for (const auto& row : rows) EXPECT_EQ(KeptCaret(row.before, row.caret, row.after), row.expected) << row.what;
}

// Lists each path as Changed with a count of 1 and no message, the shape
// WindowsShowingChangedFiles reads.
GlobalReplaceResult Changed(std::initializer_list<std::string> paths) {
    GlobalReplaceResult result;
    for (const std::string& path : paths) result.files.push_back({path, ReplaceOutcome::Changed, 1, {}});
    return result;
}

// Windows are matched by the file they show, not by the path string. The "./" spelling, the
// doubled slash and the symbolic link to b all match a changed file. c's window is left out
// because its outcome is ReadOnly, not Changed. The untitled window has no file, so nothing
// matches it. The result keeps window order.
TEST(ChangedFileWindowsTest, FoundByTheFileNotBySpelling) {
    TempFolder dir;
    const std::string a = dir.write("a.htm", "a");
    const std::string b = dir.write("b.htm", "b");
    const std::string c = dir.write("c.htm", "c");
    std::filesystem::create_symlink(b, dir.path("link.htm"));
    TestApp app;
    DocumentView* byDot = OpenDocumentFile(app.ctx, dir.folder() + "./a.htm");
    DocumentView* byDoubleSlash = OpenDocumentFile(app.ctx, dir.folder() + "/a.htm");
    DocumentView* byLink = OpenDocumentFile(app.ctx, dir.path("link.htm"));
    DocumentView* other = OpenDocumentFile(app.ctx, c);
    ASSERT_TRUE(byDot && byDoubleSlash && byLink && other);
    app.shell.createDocumentWindow(app.ctx.editor.documentSlots.allocate());  // untitled: no file

    GlobalReplaceResult result = Changed({a, b});
    result.files.push_back({c, ReplaceOutcome::ReadOnly, 0, "Read only file.  Use Save As to save the file."});
    EXPECT_EQ(WindowsShowingChangedFiles(app.shell.documentWindows(), result),
              (std::vector<DocumentView*>{byDot, byDoubleSlash, byLink}));
}

// The window was opened from a, but a has since been removed, so no window matches even though its
// path is in the result.
TEST(ChangedFileWindowsTest, AFileNoLongerThereMatchesNothing) {
    TempFolder dir;
    const std::string a = dir.write("a.htm", "a");
    TestApp app;
    ASSERT_TRUE(OpenDocumentFile(app.ctx, a));
    std::filesystem::remove(a);
    EXPECT_TRUE(WindowsShowingChangedFiles(app.shell.documentWindows(), Changed({a})).empty());
}

// An unmodified window gets default button 0 (Yes). A modified one gets the extra warning, default
// No and the exclamation icon. An empty title means the program's own title is used.
TEST(ReloadQuestionTest, NamesTheFileAndWarnsOfUnsavedChanges) {
    testing::FakeDocumentView view(1);
    view.setPath("/site/index.htm");
    MessageRequest clean = ReloadQuestion(view);
    EXPECT_EQ(clean.text, "[/site/index.htm] has been changed on the disk by Global Replace.\nDo you want to reload it?");
    EXPECT_EQ(clean.buttons, MessageButtons::YesNo);
    EXPECT_EQ(clean.defaultButton, 0);
    EXPECT_EQ(clean.title, "");  // the program's title

    view.document().modified = true;
    MessageRequest modified = ReloadQuestion(view);
    EXPECT_EQ(modified.text,
              "[/site/index.htm] has been changed on the disk by Global Replace.\nDo you want to reload it?  The "
              "changes you have made in its window would be lost.");
    EXPECT_EQ(modified.buttons, MessageButtons::YesNo);
    EXPECT_EQ(modified.defaultButton, 1);  // No
    EXPECT_EQ(modified.icon, MessageIcon::Exclamation);
}

TEST(ReloadDocumentFileTest, TakesTheFileAgainAsAnOpenDoes) {
    TempFolder dir;
    const std::string a = dir.write("a.htm", "<B>one</B>\r\n<B>two</B>");
    TestApp app;
    DocumentView* view = OpenDocumentFile(app.ctx, a);
    ASSERT_TRUE(view);
    auto& editor = app.editor();
    editor.setSelStart(16);  // line 2, column 4: "<B>t|wo"
    view->document().undo = UndoSnapshot{"old", 1};
    editor.appliedSpans.clear();
    dir.write("a.htm", "<STRONG>one</STRONG>\r\n<STRONG>two</STRONG>\r\n");

    ASSERT_TRUE(ReloadDocumentFile(app.ctx, *view));
    EXPECT_EQ(editor.text(), "<STRONG>one</STRONG>\r\n<STRONG>two</STRONG>\r\n");
    EXPECT_EQ(editor.selStart(), 26u);  // line 2, column 4 still
    EXPECT_FALSE(editor.canUndo());
    EXPECT_FALSE(view->document().undo);
    EXPECT_FALSE(view->document().modified);
    EXPECT_FALSE(editor.appliedSpans.empty());  // coloured as on open
    EXPECT_TRUE(editor.visible());
    EXPECT_FALSE(app.shell.busy);
    EXPECT_EQ(app.shell.status[StatusPanel::Length], " 44 bytes");
}

// The encoding is detected again on reload. "CAF\xC9" is not valid UTF-8, so it is read as
// windows-1252, and the editor holds É as its UTF-8 bytes C3 89.
TEST(ReloadDocumentFileTest, TheEncodingFollowsTheFileAsItIsNow) {
    TempFolder dir;
    const std::string a = dir.write("a.htm", "caf\xC3\xA9");  // UTF-8
    TestApp app;
    DocumentView* view = OpenDocumentFile(app.ctx, a);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->document().encoding, TextEncoding::Utf8);
    dir.write("a.htm", "CAF\xC9");  // windows-1252: a later save writes it back so
    ASSERT_TRUE(ReloadDocumentFile(app.ctx, *view));
    EXPECT_EQ(view->document().encoding, TextEncoding::Windows1252);
    EXPECT_EQ(app.editor().text(), "CAF\xC3\x89");
}

// ReloadDocumentFile returns false and reports the path, and the editor keeps its old text.
TEST(ReloadDocumentFileTest, AFileThatCannotBeReadLeavesTheWindowAsItWas) {
    TempFolder dir;
    const std::string a = dir.write("a.htm", "kept");
    TestApp app;
    DocumentView* view = OpenDocumentFile(app.ctx, a);
    ASSERT_TRUE(view);
    std::filesystem::remove(a);
    EXPECT_FALSE(ReloadDocumentFile(app.ctx, *view));
    EXPECT_EQ(app.editor().text(), "kept");
    EXPECT_EQ(app.messages.texts().back(), "Can't open file: " + a);
}

}  // namespace
}  // namespace quillane
