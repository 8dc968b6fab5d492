/*
 * Tests the Check Links and site manager commands and CheckLinksOfFile against a fake app. The
 * fixture registers the core commands into a CommandTable and runs them by their menu names.
 * Results are read from the site state (current page, current folder, mode), from the shell's
 * count of times the site manager was shown, and from the fake message list.
 */
#include "site/site_commands.h"

#include <gtest/gtest.h>

#include "context/command_table.h"
#include "app/commands.h"
#include "support/fakes.h"

namespace quillane {
namespace {

using testing::TestApp;

// Core commands are registered in the constructor, so every test can run them by name.
struct SiteCommandsTest : ::testing::Test {
    SiteCommandsTest() { RegisterCoreCommands(commands); }

    // Makes document window 1 with the given path and caption, an untitled caption when there is
    // no path, and makes it the active window.
    DocumentView& window(std::optional<std::string> path) {
        DocumentView& view = app.shell.createDocumentWindow(1);
        view.document().path = path;
        view.setCaption(path ? *path : UntitledCaption(1));
        app.shell.activate(view);
        return view;
    }

    TestApp app;
    CommandTable commands;
};

TEST_F(SiteCommandsTest, CheckLinksOfASavedDocumentChecksItsFile) {
    window("/home/ann/site/sub/page.htm");
    app.ctx.site.siteManagerMode = SiteManagerMode::Manager;

    ASSERT_TRUE(commands.run("mnuVerifyLinks", app.ctx, nullptr));

    EXPECT_EQ(app.ctx.site.currentPage, "/home/ann/site/sub/page.htm");
    // The folder is the page's directory with a trailing '/'.
    EXPECT_EQ(app.ctx.site.currentFolder, "/home/ann/site/sub/");
    EXPECT_EQ(app.ctx.site.siteManagerMode, SiteManagerMode::CheckLinks);
    EXPECT_EQ(app.shell.siteManagerShown, 1);
    EXPECT_TRUE(app.messages.shown.empty());
}

TEST_F(SiteCommandsTest, CheckLinksOfANewDocumentAsksForASave) {
    window(std::nullopt);
    // Set in advance, so the test shows a refusal leaves the current page as it was.
    app.ctx.site.currentPage = "/before.htm";

    ASSERT_TRUE(commands.run("mnuVerifyLinks", app.ctx, nullptr));

    EXPECT_EQ(app.messages.texts(), std::vector<std::string>{"File must be saved before verifying links."});
    EXPECT_EQ(app.shell.siteManagerShown, 0);
    EXPECT_EQ(app.ctx.site.currentPage, "/before.htm");
}

TEST_F(SiteCommandsTest, SiteManagerItemOpensWithoutACheck) {
    app.ctx.site.siteManagerMode = SiteManagerMode::CheckLinks;
    app.ctx.site.currentPage = "/kept.htm";

    // This item only switches the mode back to Manager and shows the window; the current page is
    // kept.
    ASSERT_TRUE(commands.run("mnuSiteTarrow", app.ctx, nullptr));

    EXPECT_EQ(app.ctx.site.siteManagerMode, SiteManagerMode::Manager);
    EXPECT_EQ(app.ctx.site.currentPage, "/kept.htm");
    EXPECT_EQ(app.shell.siteManagerShown, 1);
}

TEST_F(SiteCommandsTest, CheckLinksOfTheFilePaneTakesPagesOnly) {
    struct Case {
        std::string folder;
        std::string name;
        std::string page;  // "" when refused
        std::string currentFolder;
    };
    // A folder with or without a trailing '/' joins with exactly one '/', the root included.
    // ".htm" and ".html" pass in either letter case; other types and an empty name are refused. An
    // empty page means a refusal.
    const Case cases[] = {
        {"/home/ann/site", "index.htm", "/home/ann/site/index.htm", "/home/ann/site/"},
        {"/home/ann/site/", "INDEX.HTML", "/home/ann/site/INDEX.HTML", "/home/ann/site/"},
        {"/", "root.html", "/root.html", "/"},
        {"/home/ann/site", "logo.gif", "", ""},
        {"/home/ann/site", "notes.txt", "", ""},
        {"/home/ann/site", "", "", ""},
    };
    for (const Case& c : cases) {
        // A fresh app for each case, so messages and the shown count start at zero.
        TestApp fresh;
        CheckLinksOfFile(fresh.ctx, c.folder, c.name);
        SCOPED_TRACE(c.folder + " | " + c.name);
        if (c.page.empty()) {
            EXPECT_EQ(fresh.messages.texts(), std::vector<std::string>{"Quillane can't verify this type of file."});
            EXPECT_EQ(fresh.shell.siteManagerShown, 0);
        } else {
            EXPECT_TRUE(fresh.messages.shown.empty());
            EXPECT_EQ(fresh.ctx.site.currentPage, c.page);
            EXPECT_EQ(fresh.ctx.site.currentFolder, c.currentFolder);
            EXPECT_EQ(fresh.ctx.site.siteManagerMode, SiteManagerMode::CheckLinks);
            EXPECT_EQ(fresh.shell.siteManagerShown, 1);
        }
    }
}

}  // namespace
}  // namespace quillane
