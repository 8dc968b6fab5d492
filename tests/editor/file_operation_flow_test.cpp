/*
 * Drives the pane-level commands FinishFileOperation and DeleteSelectedFile against a real
 * temporary folder and a fake file pane. Each test checks what reached the disk, how often the
 * pane was refreshed, which message boxes were shown, and how open document windows react. Answers
 * to message boxes are queued in app.messages.answers before the call that asks. The operated-on
 * file always comes from the pane's current selection, so a test repoints pane.selected after a
 * rename or move.
 */
#include "editor/file_operation_flow.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "context/app_context.h"
#include "editor/file_commands.h"
#include "editor/pane_commands.h"
#include "editor/temp_folder.h"
#include "fake_file_pane.h"
#include "small_disk.h"
#include "support/fakes.h"

namespace quillane {
namespace {

namespace fs = std::filesystem;
using testing::FakeFilePane;
using testing::ReadAll;
using testing::SmallDisk;
using testing::TempFolder;
using testing::TestApp;

class FileOperationFlow : public ::testing::Test {
protected:
    FileOperationFlow() {
        // The context holds only a pointer to the fixture's pane; tests set it to null to model a
        // missing pane.
        app.ctx.files.pane = &pane;
        app.ctx.settings.ColorTags = 0;
        fs::create_directory(files.path("site"));
        fs::create_directory(files.path("backup"));
        page = files.write("site/index.htm", "<HTML>index</HTML>");
        pane.folderPath = files.path("site");
        pane.selected = "index.htm";
    }
    // Dereferences the result without a check, so it is only called while the pane has a
    // selection.
    PaneFile selected() { return *SelectedPaneFile(app.ctx); }
    bool finish(FileOperationKind kind, const std::string& target) {
        return FinishFileOperation(app.ctx, kind, selected(), target);
    }

    TestApp app;
    FakeFilePane pane;
    TempFolder files;
    std::string page;
};

// A copy or move target is a folder and the file keeps its name there. A rename target is a bare
// name inside the same folder. Each of the three successful operations refreshes the pane once,
// which gives the count of 3.
TEST_F(FileOperationFlow, CopyMoveAndRenameReachTheDiskAndThePane) {
    EXPECT_TRUE(finish(FileOperationKind::Copy, files.path("backup")));
    EXPECT_EQ(ReadAll(files.path("backup/index.htm")), "<HTML>index</HTML>");
    EXPECT_TRUE(fs::exists(page));
    EXPECT_TRUE(finish(FileOperationKind::Rename, "x.htm"));
    EXPECT_TRUE(fs::exists(files.path("site/x.htm")));
    EXPECT_FALSE(fs::exists(page));
    // After the rename, the old name is gone, so the selection must name the new file before the
    // move.
    pane.selected = "x.htm";
    EXPECT_TRUE(finish(FileOperationKind::Move, files.path("backup")));
    EXPECT_FALSE(fs::exists(files.path("site/x.htm")));
    EXPECT_EQ(ReadAll(files.path("backup/x.htm")), "<HTML>index</HTML>");
    EXPECT_EQ(pane.refreshes, 3);
    EXPECT_TRUE(app.messages.shown.empty());
}

TEST_F(FileOperationFlow, AnExistingTargetIsReplacedOnlyAfterYes) {
    files.write("backup/index.htm", "older copy");
    app.messages.answers = {MessageAnswer::No};
    // With No, the call returns false and the older file in the backup folder is untouched.
    EXPECT_FALSE(finish(FileOperationKind::Copy, files.path("backup")));
    ASSERT_EQ(app.messages.shown.size(), 1u);
    const MessageRequest& asked = app.messages.shown[0];
    EXPECT_EQ(asked.text, files.path("backup/index.htm") + " already exists.\nDo you want to replace it?");
    EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
    // Index 1 of a Yes/No pair, so pressing Enter keeps the existing file.
    EXPECT_EQ(asked.defaultButton, 1);  // No
    EXPECT_EQ(ReadAll(files.path("backup/index.htm")), "older copy");

    app.messages.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(finish(FileOperationKind::Move, files.path("backup")));
    EXPECT_EQ(ReadAll(files.path("backup/index.htm")), "<HTML>index</HTML>");
    EXPECT_FALSE(fs::exists(page));
}

// Each refusal shows exactly one message and leaves the page unchanged. Copying into the page's
// own folder resolves to the page itself. Any name with a slash, and the empty name, is not valid
// for a rename.
TEST_F(FileOperationFlow, RefusalsNameTheFileAndWhy) {
    struct Case {
        FileOperationKind kind;
        std::string target;
        std::string message;
    } cases[] = {
        {FileOperationKind::Copy, files.path("site"),
         "Could not copy " + page + " to " + page + ": a file cannot take its own place."},
        {FileOperationKind::Rename, "sub/x.htm",
         "Could not rename " + page + " to \"sub/x.htm\": the name is not valid."},
        {FileOperationKind::Rename, "", "Could not rename " + page + " to \"\": the name is not valid."},
        {FileOperationKind::Move, files.path("missing"),
         "Could not move " + page + " to " + files.path("missing/index.htm") + ": the folder " +
             files.path("missing") + " is not there."},
    };
    for (const Case& c : cases) {
        app.messages.shown.clear();
        EXPECT_FALSE(finish(c.kind, c.target));
        ASSERT_EQ(app.messages.texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(ReadAll(page), "<HTML>index</HTML>");
    }
    // No case left a stray file or folder at the top of the temporary folder.
    EXPECT_EQ(files.names(), (std::set<std::string>{"site", "backup"}));
}

TEST_F(FileOperationFlow, ReadOnlyFolderRefusesTheCopy) {
    // Owner read and execute only, so nothing can be created in the folder.
    fs::permissions(files.path("backup"), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(finish(FileOperationKind::Copy, files.path("backup")));
    EXPECT_EQ(app.messages.texts(),
              std::vector<std::string>{"Could not copy " + page + " to " + files.path("backup/index.htm") +
                                       ": permission denied for the folder " + files.path("backup") + "."});
    EXPECT_TRUE(fs::is_empty(files.path("backup")));
}

TEST_F(FileOperationFlow, AFullDiskLeavesBothFilesAsTheyWere) {
    SmallDisk disk("64k");
    // Without the mount the test is skipped rather than failed.
    if (!disk.mounted()) GTEST_SKIP() << "mounting a small disk needs the superuser";
    files.write("site/big.gif", std::string(100 * 1024, 'g'));
    pane.selected = "big.gif";
    // A 100 KB file cannot fit on a 64K disk, so the move fails, the source keeps its full size
    // and the small disk stays empty.
    EXPECT_FALSE(finish(FileOperationKind::Move, disk.folder()));
    EXPECT_EQ(app.messages.texts(), std::vector<std::string>{"Could not move " + files.path("site/big.gif") + " to " +
                                                             disk.path("big.gif") + ": the disk is full."});
    EXPECT_EQ(fs::file_size(files.path("site/big.gif")), 100u * 1024);
    EXPECT_TRUE(fs::is_empty(disk.folder()));
}

// A rename and a later move update the window's caption and path without marking the document
// modified. A copy leaves the window on the original file.
TEST_F(FileOperationFlow, OpenWindowsFollowTheirFile) {
    DocumentView* view = OpenDocumentFile(app.ctx, page);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(finish(FileOperationKind::Rename, "home.htm"));
    EXPECT_EQ(view->caption(), files.path("site/home.htm"));
    EXPECT_EQ(view->document().path, files.path("site/home.htm"));
    EXPECT_FALSE(view->document().modified);

    pane.selected = "home.htm";
    EXPECT_TRUE(finish(FileOperationKind::Copy, files.path("backup")));
    EXPECT_EQ(view->caption(), files.path("site/home.htm"));  // a copy is another file
    // The trailing slash still names the folder, and the copy made just before is already there
    // under the same name.
    EXPECT_TRUE(finish(FileOperationKind::Move, files.path("backup") + "/"));
    // Moved onto the copy after Yes: the window follows the moved file.
    EXPECT_EQ(view->caption(), files.path("backup/home.htm"));
}

// The first pass answers No, so the file stays and the pane is not refreshed.
TEST_F(FileOperationFlow, DeleteAsksWithAStopAndNoFirst) {
    app.messages.answers = {MessageAnswer::No};
    DeleteSelectedFile(app.ctx);
    ASSERT_EQ(app.messages.shown.size(), 1u);
    const MessageRequest& asked = app.messages.shown[0];
    EXPECT_EQ(asked.title, "Delete File");
    EXPECT_EQ(asked.text, "Are you sure you want to delete " + page);
    EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
    EXPECT_EQ(asked.icon, MessageIcon::Critical);
    EXPECT_EQ(asked.defaultButton, 1);
    EXPECT_TRUE(fs::exists(page));
    EXPECT_EQ(pane.refreshes, 0);

    DocumentView* view = OpenDocumentFile(app.ctx, page);
    ASSERT_NE(view, nullptr);
    app.messages.answers = {MessageAnswer::Yes};
    DeleteSelectedFile(app.ctx);
    EXPECT_FALSE(fs::exists(page));
    // The window is not closed. It keeps the deleted file's path as caption and is marked
    // modified, so its text can still be saved.
    EXPECT_EQ(pane.refreshes, 1);
    // The window keeps the text, which now exists only there.
    EXPECT_EQ(view->caption(), page);
    EXPECT_TRUE(view->document().modified);
}

// An empty selection and a missing pane give the same message.
TEST_F(FileOperationFlow, NothingSelected) {
    pane.selected.clear();
    DeleteSelectedFile(app.ctx);
    EXPECT_EQ(app.messages.texts(), std::vector<std::string>{"Nothing is selected"});
    app.ctx.files.pane = nullptr;
    app.messages.shown.clear();
    DeleteSelectedFile(app.ctx);
    EXPECT_EQ(app.messages.texts(), std::vector<std::string>{"Nothing is selected"});
}

// The file vanishes after the pane listed it. The confirmation is still asked, the failure is
// reported as a second message, and the pane is still refreshed once.
TEST_F(FileOperationFlow, AFileDeletedMeanwhileIsReported) {
    app.messages.answers = {MessageAnswer::Yes};
    fs::remove(page);
    DeleteSelectedFile(app.ctx);
    EXPECT_EQ(app.messages.texts(), (std::vector<std::string>{"Are you sure you want to delete " + page,
                                                              "Could not delete " + page + ": the file is not there."}));
    EXPECT_EQ(pane.refreshes, 1);
}

}  // namespace
}  // namespace quillane
