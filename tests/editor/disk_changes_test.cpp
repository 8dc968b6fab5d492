/*
 * Tests how edits made to a window's file by other programs are noticed. ChangeOnDisk compares the
 * file now with what the window last read or wrote. CheckFileOnDisk asks once per change whether
 * to reload, keeps a recovery copy of text kept against the disk, and stays silent while the
 * program writes files itself. SaveCommand asks before overwriting a file changed since it was
 * opened or last saved.
 */
#include "editor/disk_changes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "editor/changed_file_reload.h"
#include "editor/file_commands.h"
#include "editor/global_replace_command.h"
#include "support/fakes.h"
#include "temp_folder.h"

namespace quillane {
namespace {

using testing::TempFolder;
using testing::TestApp;

// Reads the whole file as raw bytes, so the CR LF line ends that a save writes can be checked.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Another program's atomic save: a new file renamed over the old one.
void ReplaceByRename(const TempFolder& dir, const std::string& name, const std::string& bytes) {
    // The replacement is written to a separate ".new" file first, so the rename gives page.htm a
    // new file with the given bytes.
    const std::string temp = dir.write(name + ".new", bytes);
    std::filesystem::rename(temp, dir.path(name));
}

// The members are set up in declaration order: the folder, the app, then the written page, then
// the window opened on it. Each step needs the ones before it.
struct Opened {
    TempFolder dir;
    TestApp app;
    std::string page = dir.write("page.htm", "<B>one</B>");
    DocumentView* view = OpenDocumentFile(app.ctx, page);
};

// Content alone does not decide the result: a moved modification time and a rename with identical
// bytes both count as Changed.
TEST(ChangeOnDiskTest, EveryKindOfOutsideChangeIsSeen) {
    const struct {
        const char* what;
        std::function<void(const TempFolder&, const std::string&)> change;
        DiskChange expected;
    } rows[] = {
        {"nothing done", [](const TempFolder&, const std::string&) {}, DiskChange::None},
        {"rewritten in place", [](const TempFolder& d, const std::string&) { d.write("page.htm", "<I>other</I>"); },
         DiskChange::Changed},
        {"only its time moved, same bytes",
         [](const TempFolder&, const std::string& p) {
             // Moves the file's modification time 5 seconds later without touching its bytes.
             std::filesystem::last_write_time(p, std::filesystem::last_write_time(p) + std::chrono::seconds(5));
         },
         DiskChange::Changed},
        {"replaced by a rename, same bytes",
         [](const TempFolder& d, const std::string&) { ReplaceByRename(d, "page.htm", "<B>one</B>"); },
         DiskChange::Changed},
        {"deleted", [](const TempFolder&, const std::string& p) { std::filesystem::remove(p); }, DiskChange::Deleted},
    };
    // Each row gets a fresh folder, app and window, so each change is compared with a file that
    // was just opened.
    for (const auto& row : rows) {
        Opened o;
        ASSERT_TRUE(o.view);
        row.change(o.dir, o.page);
        EXPECT_EQ(ChangeOnDisk(*o.view), row.expected) << row.what;
    }
}

// A save, a reload and a Save As each update what the window compares against. After Save As,
// other.htm is the file compared, so writing to page.htm is no longer this window's concern.
TEST(ChangeOnDiskTest, TheProgramsOwnWritesAreNotChanges) {
    Opened o;
    ASSERT_TRUE(o.view);
    o.app.editor().setText("<B>mine, longer</B>");
    ASSERT_TRUE(SaveCommand(o.app.ctx, *o.view));
    EXPECT_EQ(ChangeOnDisk(*o.view), DiskChange::None);

    o.dir.write("page.htm", "theirs");
    ASSERT_TRUE(ReloadDocumentFile(o.app.ctx, *o.view));
    EXPECT_EQ(ChangeOnDisk(*o.view), DiskChange::None);

    // Save As to another file: that file is now the one compared with.
    const std::string other = o.dir.path("other.htm");
    o.app.dialogs.fileAnswers = {other};
    SaveAsCommand(o.app.ctx, *o.view);
    ASSERT_EQ(o.view->document().path, other);
    o.dir.write("page.htm", "no longer this window's file");
    EXPECT_EQ(ChangeOnDisk(*o.view), DiskChange::None);
}

TEST(ChangeOnDiskTest, AWindowWithoutAFileHasNone) {
    TestApp app;
    DocumentView& untitled = app.shell.createDocumentWindow(app.ctx.editor.documentSlots.allocate());
    EXPECT_EQ(ChangeOnDisk(untitled), DiskChange::None);
}

// Yes reloads the file, and the window is then unmodified and in step with the disk, so
// ChangeOnDisk reports None.
TEST(CheckFileOnDiskTest, AChangedFileIsReloadedOnYes) {
    Opened o;
    ASSERT_TRUE(o.view);
    o.dir.write("page.htm", "<I>theirs</I>");
    o.app.messages.answers = {MessageAnswer::Yes};
    CheckFileOnDisk(o.app.ctx, *o.view);
    ASSERT_EQ(o.app.messages.texts(),
              std::vector<std::string>{"[" + o.page +
                                       "] has been changed on the disk by another program.\nDo you want to reload it?"});
    EXPECT_EQ(o.app.messages.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(o.app.messages.shown[0].yesText, "&Reload");
    EXPECT_EQ(o.app.messages.shown[0].noText, "&Keep mine");
    EXPECT_EQ(o.app.editor().text(), "<I>theirs</I>");
    EXPECT_FALSE(o.view->document().modified);
    EXPECT_EQ(ChangeOnDisk(*o.view), DiskChange::None);
}

// No keeps the window's text and its modified flag. Because the window had changes, the question
// warns of their loss and defaults to No. The same change is not asked about twice, but a later
// write counts as a new change.
TEST(CheckFileOnDiskTest, NoKeepsTheTextAndTellsOfThatChangeOnce) {
    Opened o;
    ASSERT_TRUE(o.view);
    o.app.editor().setText("<B>mine</B>");
    o.view->document().modified = true;
    o.dir.write("page.htm", "<I>theirs</I>");
    o.app.messages.answers = {MessageAnswer::No};
    CheckFileOnDisk(o.app.ctx, *o.view);
    ASSERT_EQ(o.app.messages.shown.size(), 1u);
    EXPECT_TRUE(o.app.messages.texts()[0].ends_with("The changes you have made in its window would be lost."));
    EXPECT_EQ(o.app.messages.shown[0].defaultButton, 1);  // No
    EXPECT_EQ(o.app.editor().text(), "<B>mine</B>");
    EXPECT_TRUE(o.view->document().modified);

    CheckFileOnDisk(o.app.ctx, *o.view);  // the same change heard of again
    EXPECT_EQ(o.app.messages.shown.size(), 1u);

    o.dir.write("page.htm", "<I>theirs, again</I>");  // a new change is news
    o.app.messages.answers = {MessageAnswer::No};
    CheckFileOnDisk(o.app.ctx, *o.view);
    EXPECT_EQ(o.app.messages.shown.size(), 2u);
    EXPECT_EQ(o.app.editor().text(), "<B>mine</B>");
}

// Kept or left without its file, the window's text is the only copy of it:
// it gets a recovery copy at once, not at the next keystroke.
TEST(CheckFileOnDiskTest, TextKeptAgainstTheDiskGetsARecoveryCopyAtOnce) {
    // The loop runs once with the file rewritten and answered No, and once with the file deleted.
    // In both runs the window's slot must be in the recovery store right after the check.
    for (const bool deleted : {false, true}) {
        Opened o;
        ASSERT_TRUE(o.view);
        ASSERT_TRUE(o.app.ctx.editor.recovery.open(o.dir.folder() + "recovery/"));
        if (deleted) {
            std::filesystem::remove(o.page);
        } else {
            o.dir.write("page.htm", "<I>theirs</I>");
            o.app.messages.answers = {MessageAnswer::No};
        }
        CheckFileOnDisk(o.app.ctx, *o.view);
        EXPECT_TRUE(o.app.ctx.editor.recovery.holds(o.view->slot())) << (deleted ? "deleted" : "kept");
    }
}

// Both checks see the same deletion, but only one message is shown. The text is marked modified so
// it still needs saving. The save asks nothing and writes the text with a trailing CR LF.
TEST(CheckFileOnDiskTest, ADeletedFileLeavesItsTextModifiedAndIsToldOnce) {
    Opened o;
    ASSERT_TRUE(o.view);
    std::filesystem::remove(o.page);
    CheckFileOnDisk(o.app.ctx, *o.view);
    CheckFileOnDisk(o.app.ctx, *o.view);
    ASSERT_EQ(o.app.messages.texts(),
              std::vector<std::string>{"[" + o.page +
                                       "] has been deleted from the disk by another program.\nIts text stays in this "
                                       "window; save it to write the file again."});
    EXPECT_EQ(o.app.editor().text(), "<B>one</B>");
    EXPECT_TRUE(o.view->document().modified);

    // Saving writes it again without asking: nothing is there to lose.
    ASSERT_TRUE(SaveCommand(o.app.ctx, *o.view));
    EXPECT_EQ(o.app.messages.shown.size(), 1u);
    EXPECT_EQ(ReadAll(o.page), "<B>one</B>\r\n");
}

// With writingFiles set, even a real outside change produces no message.
TEST(CheckFileOnDiskTest, NothingToldWhileTheProgramWritesFilesItself) {
    Opened o;
    ASSERT_TRUE(o.view);
    o.dir.write("page.htm", "<I>theirs</I>");
    o.app.ctx.editor.writingFiles = true;
    CheckFileOnDisk(o.app.ctx, *o.view);
    EXPECT_TRUE(o.app.messages.shown.empty());
}

// The answers cover the replace's completion message (Ok) and its reload question (No).
// writingFiles is cleared again afterwards. The change the replace made has already been asked
// about, so the later check stays silent.
TEST(CheckFileOnDiskTest, GlobalReplaceAsksOnceAndIsNotReportedAgain) {
    Opened o;
    ASSERT_TRUE(o.view);
    o.app.messages.answers = {MessageAnswer::Ok, MessageAnswer::No};
    GlobalReplaceCommand(o.app.ctx, {{o.page}, "one", "two"}, {});
    ASSERT_EQ(ReadAll(o.page), "<B>two</B>\r\n");
    ASSERT_EQ(o.app.messages.shown.size(), 2u);  // done, and the reload question
    EXPECT_FALSE(o.app.ctx.editor.writingFiles);
    CheckFileOnDisk(o.app.ctx, *o.view);
    EXPECT_EQ(o.app.messages.shown.size(), 2u);
}

// page.htm is replaced by a rename before the save, so the save asks first, defaulting to No. No
// leaves the outside bytes and the modified flag. Yes writes the text, and the next save asks
// nothing more.
TEST(SaveAfterOutsideChangeTest, NothingIsOverwrittenWithoutYes) {
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        Opened o;
        ASSERT_TRUE(o.view);
        o.app.editor().setText("<B>mine</B>");
        o.view->document().modified = true;
        ReplaceByRename(o.dir, "page.htm", "<I>theirs</I>");
        o.app.messages.answers = {answer};
        const bool saved = SaveCommand(o.app.ctx, *o.view);
        ASSERT_EQ(o.app.messages.texts(),
                  std::vector<std::string>{"[" + o.page +
                                           "] has been changed on the disk since it was opened or last saved.\nDo you "
                                           "want to overwrite it?"});
        EXPECT_EQ(o.app.messages.shown[0].defaultButton, 1);  // No
        EXPECT_EQ(o.app.messages.shown[0].buttons, MessageButtons::YesNo);
        if (answer == MessageAnswer::No) {
            EXPECT_FALSE(saved);
            EXPECT_EQ(ReadAll(o.page), "<I>theirs</I>");
            EXPECT_TRUE(o.view->document().modified);
        } else {
            EXPECT_TRUE(saved);
            EXPECT_EQ(ReadAll(o.page), "<B>mine</B>\r\n");
            EXPECT_FALSE(o.view->document().modified);
            // The file is the window's own again: the next save just writes.
            ASSERT_TRUE(SaveCommand(o.app.ctx, *o.view));
            EXPECT_EQ(o.app.messages.shown.size(), 1u);
        }
    }
}

// Neither save is preceded by an outside change, so no question is shown and the second save
// simply writes.
TEST(SaveAfterOutsideChangeTest, AnUnchangedFileIsSavedWithoutAsking) {
    Opened o;
    ASSERT_TRUE(o.view);
    o.app.editor().setText("<B>mine</B>");
    ASSERT_TRUE(SaveCommand(o.app.ctx, *o.view));
    o.app.editor().setText("<B>mine again</B>");
    ASSERT_TRUE(SaveCommand(o.app.ctx, *o.view));
    EXPECT_TRUE(o.app.messages.shown.empty());
    EXPECT_EQ(ReadAll(o.page), "<B>mine again</B>\r\n");
}

}  // namespace
}  // namespace quillane
