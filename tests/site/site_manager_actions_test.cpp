/*
 * Tests the site manager's actions apart from any widget. SelectPage and SelectResultRow set the
 * site state's page and folder from a folder and a name or link. The browser actions launch the
 * program stored under Apps/Browser through the fake launcher. The file-list, editor and
 * site-check actions refuse an empty selection with a message. The remaining helpers format
 * captions, progress text, status labels, and tooltip text and placement.
 */
#include "site/site_manager_actions.h"

#include <gtest/gtest.h>

#include "editor/temp_folder.h"
#include "site/site_tooltips.h"
#include "support/fakes.h"

namespace quillane {
namespace {

using testing::TestApp;

TEST(SiteManagerActionsTest, PagesAreTheFolderListsPathAndTheName) {
    struct Case {
        std::string folder, name, page, currentFolder;
    };
    const Case cases[] = {
        {"/home/ann/site", "index.htm", "/home/ann/site/index.htm", "/home/ann/site/"},
        // A root has its '/' already: no second one.
        {"/", "index.htm", "/index.htm", "/"},
        {"/home/ann/site", "", "/home/ann/site/", "/home/ann/site/"},
    };
    for (const Case& c : cases) {
        SiteState site;
        SelectPage(site, c.folder, c.name);
        EXPECT_EQ(site.currentPage, c.page) << c.folder;
        EXPECT_EQ(site.currentFolder, c.currentFolder) << c.folder;
    }
    // A row's link is taken as it stands, forward slashes and all.
    SiteState site;
    // The link is appended after one '/' without being resolved, so "/" with "../up.htm" gives
    // "/../up.htm".
    SelectResultRow(site, "/home/ann/site", "sub/page.htm");
    EXPECT_EQ(site.currentPage, "/home/ann/site/sub/page.htm");
    SelectResultRow(site, "/", "../up.htm");
    EXPECT_EQ(site.currentPage, "/../up.htm");
    // The file the check looked for, not a part of it.
    SelectResultRow(site, "/site", "page2.htm#part");
    // The fragment and the query are cut off and "%20" is decoded to a space.
    EXPECT_EQ(site.currentPage, "/site/page2.htm");
    SelectResultRow(site, "/site", "my%20page.htm?x=1");
    EXPECT_EQ(site.currentPage, "/site/my page.htm");
}

TEST(SiteManagerActionsTest, NoSelectedFileIsToldForTheBrowserAndTheFileList) {
    TestApp app;
    app.store.put("Apps", "Browser", "/usr/bin/browser");
    app.ctx.site.currentPage = "/before.htm";

    // An empty selection gives the browser message for both calls. PressOnFileList returns false,
    // nothing is launched and the current page stays.
    ViewSelectedWithBrowser(app.ctx, "/site", "");
    EXPECT_FALSE(PressOnFileList(app.ctx, "/site", ""));

    EXPECT_EQ(app.messages.texts(), (std::vector<std::string>{"Select a file in order to view it with browser.",
                                                              "Select a file in order to view it with browser."}));
    EXPECT_TRUE(app.launcher.launches.empty());
    EXPECT_EQ(app.ctx.site.currentPage, "/before.htm");

    // With a name, PressOnFileList returns true and sets the current page from folder and name.
    EXPECT_TRUE(PressOnFileList(app.ctx, "/site", "a.htm"));
    EXPECT_EQ(app.ctx.site.currentPage, "/site/a.htm");
}

TEST(SiteManagerActionsTest, BrowserGetsTheSelectedOrTheCurrentPage) {
    TestApp app;
    app.store.put("Apps", "Browser", "/usr/bin/browser");

    // The first launch takes folder plus name; BrowseCurrentPage takes ctx.site.currentPage. Each
    // launch passes the stored program with the page as its only argument.
    ViewSelectedWithBrowser(app.ctx, "/site", "a.htm");
    app.ctx.site.currentPage = "/site/sub/b.htm";  // as a row click leaves it
    BrowseCurrentPage(app.ctx);

    ASSERT_EQ(app.launcher.launches.size(), 2u);
    EXPECT_EQ(app.launcher.launches[0].program, "/usr/bin/browser");
    EXPECT_EQ(app.launcher.launches[0].arguments, std::vector<std::string>{"/site/a.htm"});
    EXPECT_EQ(app.launcher.launches[1].arguments, std::vector<std::string>{"/site/sub/b.htm"});
}

TEST(SiteManagerActionsTest, OpenInTheEditorWithoutASelectionCannotOpenTheFolder) {
    testing::TempFolder dir;
    const std::string page = dir.write("a.htm", "<P>a</P>");
    TestApp app;

    // The folder is given without its '/', so the join adds one, and the new window's caption is
    // the file's path.
    OpenSelectedInEditor(app.ctx, dir.folderWithoutSlash(), "a.htm");
    ASSERT_NE(app.active(), nullptr);
    EXPECT_EQ(app.active()->caption(), page);

    // With no name, the page is the folder itself, which cannot be opened as a file; the message
    // names it with its trailing '/'.
    OpenSelectedInEditor(app.ctx, dir.folderWithoutSlash(), "");
    ASSERT_FALSE(app.messages.texts().empty());
    EXPECT_EQ(app.messages.texts().back().rfind("Can't open file: " + dir.folder(), 0), 0u);
}

TEST(SiteManagerActionsTest, SiteCheckNeedsAMainPage) {
    TestApp app;
    SiteCheckStart start;
    // An empty name returns false with a message; a name returns true and fills start.
    EXPECT_FALSE(StartOfSiteCheck(app.ctx, "/site", "", start));
    EXPECT_EQ(app.messages.texts(), std::vector<std::string>{"Select the main page of the site in the file list."});

    ASSERT_TRUE(StartOfSiteCheck(app.ctx, "/", "index.htm", start));
    EXPECT_EQ(start.mainPage, "/index.htm");
    EXPECT_EQ(start.mainFolder, "/");

    app.ctx.site.lastPageTitle = "Home";
    // The caption appends the last page title after " - ".
    EXPECT_EQ(SiteCheckCaption(app.ctx.site), "Site Tarrow - Home");
    // "error" is singular for 1 and plural otherwise.
    EXPECT_EQ(SiteCheckProgressText(3, 10, 1), "3 of 10 pages checked, 1 error");
    EXPECT_EQ(SiteCheckProgressText(10, 10, 4), "10 of 10 pages checked, 4 errors");
}

TEST(SiteManagerActionsTest, StatusLabelsAfterAPageCheck) {
    PageCheckResult result;
    result.title = "Home";
    result.fileSize = 2600;
    // The size label shows fileSize alone, with a leading space, while the times come from the
    // 3600 bytes given. 3600 bytes is 28800 bits, which takes 2s at 14400 bit/s and 1s at 28800
    // bit/s.
    result.downloadTimes = DownloadTimesFor(2600 + 1000);
    const PageCheckLabels labels = LabelsAfterPageCheck(result);
    EXPECT_EQ(labels.operationCaption, "File Title:");
    EXPECT_EQ(labels.title, "Home");
    EXPECT_EQ(labels.size, " 2600 bytes");
    EXPECT_EQ(labels.modem14k, " 0m 2s");
    EXPECT_EQ(labels.modem28k, " 0m 1s");
}

TEST(SiteManagerActionsTest, ToolTipsSitBesideOrAboveTheirButtons) {
    // The rect is left, top, width, height. A tip in txtToolTip2 sits beside the button with the
    // same top: 1000 + 600 + 35 = 1635, with its own width and a height of 285. A tip in
    // txtToolTip sits above it, at 1565 here.
    const TwipsRect button{1000, 2000, 600, 400};
    struct Case {
        const char* button;
        const char* box;
        const char* text;
        TwipsRect place;
    };
    const Case cases[] = {
        {"SSCommand1", "txtToolTip2", "View Web page with Browser ", {1635, 2000, 2200, 285}},
        {"SSCommand27", "txtToolTip2", "Open Web page with Quillane ", {1635, 2000, 2600, 285}},
        {"SSCommand2", "txtToolTip2", "Global Replace", {1635, 2000, 1200, 285}},
        {"Command2", "txtToolTip", "Select main page of site and click here to check entire Web site",
         {1300, 1565, 4750, 285}},
    };
    for (const Case& c : cases) {
        const SiteToolTip* tip = FindSiteToolTip(c.button);
        ASSERT_NE(tip, nullptr) << c.button;
        EXPECT_EQ(tip->box, c.box);
        EXPECT_EQ(tip->text, c.text);
        EXPECT_EQ(PlaceSiteToolTip(*tip, button), c.place) << c.button;
    }
    // A control with no tip gives nullptr.
    EXPECT_EQ(FindSiteToolTip("File1"), nullptr);
}

}  // namespace
}  // namespace quillane
