/*
 * Checks the core commands that RegisterCoreCommands puts in a CommandTable. They run against a
 * TestApp whose fakes record help topics, window arrangements, document windows and message boxes.
 * Each case runs a command by name, sometimes with a target window, then asserts on what the fakes
 * recorded. The last case checks which names the core registration covers and which it leaves out.
 */
#include "app/commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/command_table.h"
#include "editor/document_lifecycle.h"
#include "editor/temp_folder.h"
#include "support/fakes.h"

namespace quillane {
namespace {

using testing::TempFolder;
using testing::TestApp;

// Each test gets a fresh table, filled in the constructor so that every command exists before the
// first run.
struct CommandsTest : ::testing::Test {
    CommandsTest() { RegisterCoreCommands(commands); }
    // nullptr means no target window was given; the call passes the app context and the target to
    // CommandTable::run.
    bool run(const std::string& name, DocumentView* target = nullptr) { return commands.run(name, app.ctx, target); }
    TestApp app;
    CommandTable commands;
};

TEST_F(CommandsTest, HelpItemsOpenTheirTopics) {
    // Each row pairs a Help menu command with the single topic number it must open.
    const std::pair<const char*, int> rows[] = {
        {"Help", 0}, {"mnuHowto", 40}, {"mnuHTMLtagRef", 33}, {"mnuUploadToWeb", 42}, {"mnuTutorial", 10}};
    for (const auto& [name, topic] : rows) {
        // The recorded topics are cleared for each row, so each row checks exactly one opened
        // topic.
        app.help.topics.clear();
        ASSERT_TRUE(run(name)) << name;
        EXPECT_EQ(app.help.topics, std::vector<int>{topic}) << name;
    }
}

TEST_F(CommandsTest, WindowItemsArrangeTheWindows) {
    const std::pair<const char*, WindowArrangement> rows[] = {{"cascademnu", WindowArrangement::Cascade},
                                                              {"TileHoriz", WindowArrangement::TileHorizontally},
                                                              {"TileVert", WindowArrangement::TileVertically},
                                                              {"ArrangeIcon", WindowArrangement::ArrangeIcons}};
    for (const auto& [name, how] : rows) {
        // Cleared for each row for the same reason, one arrangement per command.
        app.shell.arrangements.clear();
        ASSERT_TRUE(run(name)) << name;
        EXPECT_EQ(app.shell.arrangements, std::vector<WindowArrangement>{how}) << name;
    }
}

TEST_F(CommandsTest, CloseActsOnTheWindowWhoseMenuWasUsed) {
    DocumentView& first = NewDocument(app.ctx);
    NewDocument(app.ctx);
    // The second window is active here, so closing the first shows that the target, not the active
    // window, decides.
    ASSERT_TRUE(run("FileClose", &first));
    ASSERT_EQ(app.shell.documentWindows().size(), 1u);
    EXPECT_NE(app.active(), &first);
    // Without a target, the active window.
    ASSERT_TRUE(run("FileClose"));
    EXPECT_TRUE(app.shell.documentWindows().empty());
    // With no window at all, nothing happens.
    EXPECT_TRUE(run("FileClose"));
    EXPECT_TRUE(run("FileSave"));
    // Neither FileSave nor any of the closes above showed a message box.
    EXPECT_TRUE(app.messages.shown.empty());
}

TEST_F(CommandsTest, CloseAllStopsAtACancelledPrompt) {
    DocumentView& changed = NewDocument(app.ctx);
    app.editor().setSelText("changed");
    NewDocument(app.ctx);
    // The queued Cancel answers the save prompt raised for the changed document.
    app.messages.answers.push_back(MessageAnswer::Cancel);
    ASSERT_TRUE(run("mnuCloseAll"));
    // The prompt was cancelled, so the changed window stays open and active while the other one
    // was closed, after exactly one prompt.
    ASSERT_EQ(app.shell.documentWindows().size(), 1u);
    EXPECT_EQ(app.active(), &changed);
    EXPECT_EQ(app.messages.shown.size(), 1u);
}

TEST_F(CommandsTest, SaveWritesTheTargetWindow) {
    TempFolder folder;
    const std::string path = folder.write("page.htm", "old");
    DocumentView& view = NewDocument(app.ctx);
    view.editor().setText("new");
    view.setPath(path);
    NewDocument(app.ctx);  // another window is active
    ASSERT_TRUE(run("FileSave", &view));
    // The saved file gains a CRLF line end that the editor text did not have.
    EXPECT_EQ(testing::ReadAll(path), "new\r\n");
}

// A recent entry opens the file its caption names and refreshes the list.
TEST_F(CommandsTest, RecentEntryOpensItsFile) {
    TempFolder folder;
    const std::string a = folder.write("a.htm", "A");
    const std::string b = folder.write("b.htm", "B");
    // Both the shell's menu entries and the store hold the two paths, so the refreshed entries can
    // be compared with the store below.
    app.shell.setRecentEntry(1, a, true);
    app.shell.setRecentEntry(2, b, true);
    app.store.put("Startup", "RecentFile1", a);
    app.store.put("Startup", "RecentFile2", b);
    // Entry 2 names b.htm, so that file is the one opened.
    ASSERT_TRUE(run("mnuRecentFile(2)"));
    EXPECT_EQ(app.active()->caption(), b);
    EXPECT_EQ(app.editor().text(), "B");
    // The open window's own entries are refreshed from the store.
    EXPECT_EQ(app.active()->recentEntries[1], std::make_pair(a, true));
    EXPECT_EQ(app.active()->recentEntries[2], std::make_pair(b, true));
}

TEST_F(CommandsTest, EveryFileCommandIsRegistered) {
    for (const char* name : {"FileOpen", "mnuOpenUNIX", "FileInsert", "FileSave", "FileSaveAs", "mnuUNIXsave", "FileClose",
                             "mnuCloseAll", "mnuRecentFile(1)", "mnuRecentFile(4)", "mnuColorize", "Bold"})
        EXPECT_TRUE(commands.has(name)) << name;
    // These need windows of their own and are registered with them.
    for (const char* name : {"mnuNewFile", "FileExit", "mnuFileExit", "mnuRecentFile(0)"})
        EXPECT_FALSE(commands.has(name)) << name;
}

}  // namespace
}  // namespace quillane
