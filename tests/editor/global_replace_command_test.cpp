/*
 * Tests the global replace command as the application runs it over the selected files. The command
 * shows the busy state while the files are worked on and uses the shared Match Case setting. After
 * the closing message it asks about each open window whose file was changed on disk. A window with
 * no unsaved edits is reloaded on Yes, keeping its caret, or is marked modified on No. A window
 * with unsaved edits gets a stronger question whose default is No. The message answers are
 * scripted in order: the first answers the closing message, and each later answer goes to one
 * reload question.
 */
#include "editor/global_replace_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "editor/document_lifecycle.h"
#include "editor/file_commands.h"
#include "support/fakes.h"
#include "temp_folder.h"

namespace quillane {
namespace {

using testing::ReadAll;
using testing::TempFolder;
using testing::TestApp;

// The closing text for a run that changed one file with one replacement.
constexpr const char* kClosingOneFile = "Text has been replaced in all files.\n\n1 file changed (1 replacement) of 1.";

// The reload question for a window without unsaved edits; `LossQuestion` adds the warning used
// when the window has edits of its own.
std::string Question(const std::string& path) {
    return "[" + path + "] has been changed on the disk by Global Replace.\nDo you want to reload it?";
}
std::string LossQuestion(const std::string& path) {
    return Question(path) + "  The changes you have made in its window would be lost.";
}

// Builds one full path per name, keeping the order of the list, and adds a separator only when the
// folder does not already end with one.
TEST(SelectedFilePathsTest, TheFolderAndEachNameInListOrder) {
    EXPECT_EQ(SelectedFilePaths("/site", {"b.htm", "a.html"}), (std::vector<std::string>{"/site/b.htm", "/site/a.html"}));
    EXPECT_EQ(SelectedFilePaths("/site/", {"a.htm"}), (std::vector<std::string>{"/site/a.htm"}));
    EXPECT_EQ(SelectedFilePaths("/", {"a.htm"}), (std::vector<std::string>{"/a.htm"}));  // the root: no doubled '/'
    EXPECT_TRUE(SelectedFilePaths("/site", {}).empty());
}

struct GlobalReplaceCommandTest : ::testing::Test {
    TempFolder dir;
    TestApp app;
    GlobalReplaceResult run(std::vector<std::string> files, std::string find, std::string with) {
        return GlobalReplaceCommand(app.ctx, {std::move(files), std::move(find), std::move(with)});
    }
};

// The busy state is checked from inside the progress callbacks: it is set while the files are
// reported and cleared by the time `finished` runs.
TEST_F(GlobalReplaceCommandTest, HourglassUntilTheFilesAreWrittenAndTheSharedCaseSetting) {
    const std::string a = dir.write("a.htm", "<b>x<B>");
    app.ctx.editor.search.matchCase = true;
    bool busyAtFinish = true;
    GlobalReplaceProgress progress;
    progress.finished = [&] { busyAtFinish = app.shell.busy; };
    std::vector<bool> busyMeanwhile;
    progress.files = [&](std::size_t, std::size_t, std::size_t) { busyMeanwhile.push_back(app.shell.busy); };
    GlobalReplaceCommand(app.ctx, {{a}, "<B>", "<I>"}, progress);
    EXPECT_EQ(busyMeanwhile, std::vector<bool>{true});
    EXPECT_FALSE(busyAtFinish);
    EXPECT_FALSE(app.shell.busy);
    // With Match Case set, only `<B>` is replaced, and the rewritten file gains a CRLF line end.
    EXPECT_EQ(ReadAll(a), "<b>x<I>\r\n");  // Match Case: <b> is not <B>
    EXPECT_EQ(app.ctx.editor.search.lastFindText, "<B>");
}

TEST_F(GlobalReplaceCommandTest, NoFileSelectedShowsOnlyTheClosingMessage) {
    ASSERT_TRUE(OpenDocumentFile(app.ctx, dir.write("open.htm", "x")));
    run({}, "x", "y");
    EXPECT_EQ(app.messages.texts(),
              std::vector<std::string>{"Text has been replaced in all files.\n\n0 files changed (0 replacements) of 0."});
}

// Caret 8 lies inside "two". After the reload the window holds the new disk text, and the caret is
// still at 8.
TEST_F(GlobalReplaceCommandTest, AnUnchangedWindowIsReloadedOnYes) {
    const std::string a = dir.write("a.htm", "one <B>two</B>");
    DocumentView* view = OpenDocumentFile(app.ctx, a);
    ASSERT_TRUE(view);
    app.editor().setSelStart(8);  // "one <B>t|wo"
    app.messages.answers = {MessageAnswer::Ok, MessageAnswer::Yes};
    run({a}, "<b>", "<STRONG>");
    EXPECT_EQ(app.messages.texts(), (std::vector<std::string>{kClosingOneFile, Question(a)}));
    // A Yes/No question whose default button is the first one.
    EXPECT_EQ(app.messages.shown[1].buttons, MessageButtons::YesNo);
    EXPECT_EQ(app.messages.shown[1].defaultButton, 0);
    // Without Match Case, "<b>" matches "<B>", but "</B>" is left as it is.
    EXPECT_EQ(app.editor().text(), "one <STRONG>two</B>\r\n");
    EXPECT_EQ(app.editor().text(), ReadAll(a));
    EXPECT_EQ(app.editor().selStart(), 8u);
    EXPECT_FALSE(view->document().modified);
}

// Answering No keeps the old text in the window but marks it modified, because it now differs from
// the file.
TEST_F(GlobalReplaceCommandTest, AnUnchangedWindowKeptOnNoCountsAsModified) {
    const std::string a = dir.write("a.htm", "<B>");
    DocumentView* view = OpenDocumentFile(app.ctx, a);
    ASSERT_TRUE(view);
    app.messages.answers = {MessageAnswer::Ok, MessageAnswer::No};
    run({a}, "<B>", "<I>");
    EXPECT_EQ(app.editor().text(), "<B>");
    EXPECT_TRUE(view->document().modified);
    // Closing it now asks whether to save, since the disk holds other text.
    app.messages.answers = {MessageAnswer::Cancel};
    // Cancel at the save question keeps the window open, so closing returns false.
    EXPECT_FALSE(app.shell.closeDocumentWindow(*view));
    EXPECT_EQ(app.messages.texts().back(), "The text in [" + a + "] has changed.\nDo you want to save the changes?");
}

// Both windows have typed text. The first answer (Ok) closes the summary, No keeps a's edits, and
// Yes reloads b, dropping its typed text.
TEST_F(GlobalReplaceCommandTest, UnsavedChangesAreKeptUnlessTheUserAgrees) {
    const std::string a = dir.write("a.htm", "<B>");
    const std::string b = dir.write("b.htm", "<B>");
    DocumentView* viewA = OpenDocumentFile(app.ctx, a);
    ASSERT_TRUE(viewA);
    app.editor().setSelStart(3);
    app.editor().setSelText(" typed");
    DocumentView* viewB = OpenDocumentFile(app.ctx, b);
    ASSERT_TRUE(viewB);
    app.editor().setSelText("typed ");
    ASSERT_TRUE(viewA->document().modified && viewB->document().modified);

    app.messages.answers = {MessageAnswer::Ok, MessageAnswer::No, MessageAnswer::Yes};
    run({a, b}, "<B>", "<I>");
    ASSERT_EQ(app.messages.shown.size(), 3u);
    EXPECT_EQ(app.messages.shown[1].text, LossQuestion(a));
    // The default is the second button, No, so the unsaved edits are kept unless the user chooses
    // otherwise.
    EXPECT_EQ(app.messages.shown[1].defaultButton, 1);  // No
    EXPECT_EQ(app.messages.shown[2].text, LossQuestion(b));
    EXPECT_EQ(viewA->editor().text(), "<B> typed");
    EXPECT_TRUE(viewA->document().modified);
    EXPECT_EQ(viewB->editor().text(), "<I>\r\n");
    EXPECT_FALSE(viewB->document().modified);
}

// A read-only file is not written and a file without the text is not changed, so neither window is
// asked about or marked modified. Only the read-only message and the closing message appear.
TEST_F(GlobalReplaceCommandTest, WindowsOfFilesNotChangedAreNotAsked) {
    const std::string readOnly = dir.write("ro.htm", "<B>");
    chmod(readOnly.c_str(), 0444);
    const std::string unmatched = dir.write("none.htm", "nothing");
    ASSERT_TRUE(OpenDocumentFile(app.ctx, readOnly));
    ASSERT_TRUE(OpenDocumentFile(app.ctx, unmatched));
    run({readOnly, unmatched}, "<B>", "<I>");
    ASSERT_EQ(app.messages.texts().size(), 2u);
    EXPECT_EQ(app.messages.texts()[0], "Read only file.  Use Save As to save the file.");
    EXPECT_EQ(app.messages.texts()[1].substr(0, 36), "Text has been replaced in all files.");
    EXPECT_EQ(ReadAll(readOnly), "<B>");
    for (DocumentView* view : app.shell.documentWindows()) EXPECT_FALSE(view->document().modified);
}

}  // namespace
}  // namespace quillane
