/*
 * Tests the file-pane commands against a fake pane and a real temporary folder. Each test picks a
 * file name in the pane, then either runs a command by its menu name through the command table or
 * calls PaneDoubleClick, PaneMouseOver or SelectedPaneFile directly. It then reads back what the
 * TestApp recorded: document windows, recent entries, messages, status panels and site state. The
 * fixture builds a site folder with an img subfolder, points the pane at site and registers the
 * core commands first, so every menu name the tests run can be found.
 */
#include "editor/pane_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/commands.h"
#include "context/app_context.h"
#include "context/command_table.h"
#include "editor/temp_folder.h"
#include "fake_file_pane.h"
#include "support/fakes.h"
#include "support/marked_text.h"
#include "site/site_state.h"

namespace quillane {
namespace {

namespace fs = std::filesystem;
using testing::FakeFilePane;
using testing::TempFolder;
using testing::TestApp;

class PaneCommands : public ::testing::Test {
protected:
    // The pane must be attached to the context before any command runs, because the commands read
    // the selected file from app.ctx.files.pane; ColorTags is switched off for every test here.
    PaneCommands() {
        app.ctx.files.pane = &pane;
        app.ctx.settings.ColorTags = 0;
        fs::create_directory(files.path("site"));
        fs::create_directory(files.path("site/img"));
        pane.folderPath = files.path("site");
        RegisterCoreCommands(commands);
    }
    // Collects each open document window's caption in the shell's order, so a test can compare
    // which files were opened and in what order.
    std::vector<std::string> captions() {
        std::vector<std::string> out;
        for (DocumentView* v : app.shell.documentWindows()) out.push_back(v->caption());
        return out;
    }

    TestApp app;
    FakeFilePane pane;
    TempFolder files;
    CommandTable commands;
};

// A picture gets the can't-verify message and no site manager. A page opens the site manager once
// in CheckLinks mode, with the full page path as the current page and its folder with a trailing
// slash as the current folder.
TEST_F(PaneCommands, CheckLinksShowsTheSiteManagerForAPageOnly) {
    files.write("site/index.htm", "<HTML></HTML>");
    files.write("site/logo.gif", "GIF89a");
    pane.selected = "logo.gif";
    commands.run("mnuVerify", app.ctx, nullptr);
    EXPECT_EQ(app.messages.texts(), std::vector<std::string>{"Quillane can't verify this type of file."});
    EXPECT_EQ(app.shell.siteManagerShown, 0);

    pane.selected = "index.htm";
    commands.run("mnuVerify", app.ctx, nullptr);
    EXPECT_EQ(app.shell.siteManagerShown, 1);
    EXPECT_EQ(app.ctx.site.currentPage, files.path("site/index.htm"));
    EXPECT_EQ(app.ctx.site.currentFolder, files.path("site") + "/");
    EXPECT_EQ(app.ctx.site.siteManagerMode, SiteManagerMode::CheckLinks);
}

// mnuRightFileOpen leaves PAGE.HTM unopened, while a double click opens it, records it as recent
// entry 1 and focuses the editor once. A lower-case index.html does open through the menu command.
TEST_F(PaneCommands, DoubleClickOpensAPageInAnyCaseButOpenFileOnlyInLowerCase) {
    files.write("site/PAGE.HTM", "<HTML>upper</HTML>");
    pane.selected = "PAGE.HTM";
    commands.run("mnuRightFileOpen", app.ctx, nullptr);
    EXPECT_TRUE(captions().empty());
    PaneDoubleClick(app.ctx);
    EXPECT_EQ(captions(), std::vector<std::string>{files.path("site/PAGE.HTM")});
    EXPECT_EQ(app.shell.recentEntryCaption(1), files.path("site/PAGE.HTM"));
    EXPECT_EQ(app.editor().focusCount, 1);

    files.write("site/index.html", "<HTML>lower</HTML>");
    pane.selected = "index.html";
    commands.run("mnuRightFileOpen", app.ctx, nullptr);
    EXPECT_EQ(captions().back(), files.path("site/index.html"));
}

// With the pane at the root, joining folder and name must not double the separator: "/" plus
// "index.htm" gives "/index.htm", and the folder stays "/".
TEST_F(PaneCommands, AtTheRootThePathHasOneSlash) {
    pane.folderPath = "/";
    pane.selected = "index.htm";
    std::optional<PaneFile> file = SelectedPaneFile(app.ctx);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->path, "/index.htm");
    EXPECT_EQ(file->folder, "/");
}

// Each case has one document at site/home.htm with the caret between ab and cd. The inserted SRC
// is the picture's path relative to that document's folder, so site/img/Photo.JPG becomes
// img/Photo.JPG. For photo.jpeg and notes.txt the text is unchanged, yet the editor is still
// focused once and no window opens.
TEST_F(PaneCommands, DoubleClickOnAPictureInsertsItsTag) {
    struct Case {
        const char* folder;
        const char* name;
        const char* after;
    } cases[] = {
        {"site", "logo.gif", "ab<IMG SRC=\"logo.gif\">|cd"},  // the document's own folder: no prefix
        {"site/img", "Photo.JPG", "ab<IMG SRC=\"img/Photo.JPG\">|cd"},
        {"site", "photo.jpeg", "ab|cd"},  // neither page nor picture
        {"site", "notes.txt", "ab|cd"},
    };
    for (const Case& c : cases) {
        // A fresh app per case keeps one case's inserted text, focus count and windows out of the
        // next; only the pane is shared between cases.
        TestApp fresh;
        fresh.ctx.files.pane = &pane;
        DocumentView& view = fresh.shell.createDocumentWindow(1);
        view.setPath(files.path("site/home.htm"));
        testing::SetMarkedText(view.editor(), "ab|cd");
        pane.folderPath = files.path(c.folder);
        pane.selected = c.name;
        PaneDoubleClick(fresh.ctx);
        EXPECT_EQ(testing::MarkedText(view.editor()), c.after) << c.name;
        EXPECT_EQ(fresh.editor().focusCount, 1) << c.name;
        EXPECT_EQ(fresh.shell.documentWindows().size(), 1u);
    }
}

// Double-clicking a picture with no document open neither opens a window nor shows a message.
TEST_F(PaneCommands, APictureWithNoDocumentOpenInsertsNothing) {
    pane.selected = "logo.gif";
    PaneDoubleClick(app.ctx);
    EXPECT_TRUE(app.shell.documentWindows().empty());
    EXPECT_TRUE(app.messages.shown.empty());
}

// A page that fails to open shows exactly one message and must not be recorded as recent entry 1.
TEST_F(PaneCommands, APageThatWillNotOpenIsNotARecentFile) {
    pane.selected = "missing.htm";
    PaneDoubleClick(app.ctx);
    EXPECT_EQ(app.messages.texts().size(), 1u);
    EXPECT_FALSE(app.shell.recentEntries.count(1));
}

// Runs the four view commands in turn; the fake pane records each filter it is given, so the
// vector lists them in the order run.
TEST_F(PaneCommands, TheViewItemsSetTheirFilters) {
    for (const char* item : {"mnuHTMLview", "mnuImageview", "mnuBothview", "mnuAllFileview"}) commands.run(item, app.ctx, nullptr);
    EXPECT_EQ(pane.filters, (std::vector<std::string>{"*.html;*.htm", "*.jpg;*.gif", "*.jpg;*.html;*.htm;*.gif ", "*.*"}));
}

TEST_F(PaneCommands, TheMouseOverTheListShowsTheHint) {
    PaneMouseOver(app.ctx);
    EXPECT_EQ(app.shell.status[StatusPanel::Help],
              "Drag and drop files into document, doubleclick to open, or right-click for more.");
}

}  // namespace
}  // namespace quillane
