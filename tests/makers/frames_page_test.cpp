/*
 * Tests the frames page commands against the TestApp fakes. FramesPageText builds the empty page
 * from a time and a title. NewFramesPage opens a new window with that page and sets the caret
 * after the creation comment. InsertFrameTemplate and FrameMakerOk insert at the caret, and
 * BrowseFrameFile returns a reference relative to the document. All of them work through app.ctx:
 * settings, document slots, the built page title, and the undo snapshot that the tests read back.
 */
#include "makers/frames_page.h"

#include <gtest/gtest.h>

#include <string>

#include "editor/document_lifecycle.h"
#include "editor/tag_colouring.h"
#include "support/fakes.h"

namespace quillane {
namespace {

using testing::FakeDocumentView;
using testing::TestApp;

// The clock of the fakes stands at March 7, 1997, 14:05.
const std::string kPage =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n"
    "<HTML>\r\n"
    "<HEAD>\r\n"
    "<TITLE></TITLE>\r\n"
    "</HEAD>\r\n"
    "\r\n"
    "<!-- Created on March 07, 1997  at 02:05 PM -->\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "\r\n"
    "</HTML>";

TEST(FramesPageText, TitleEmptyInAFreshRun) {
    // A fresh TestApp leaves the built page title empty, so TITLE stays empty.
    TestApp app;
    EXPECT_EQ(FramesPageText(app.clock.time, app.ctx.builders.pageTitle), kPage);
}

TEST(FramesPageText, TitleAsThePagePropertiesBuiltIt) {
    DateTime midnight{2026, 12, 1, 0, 0, 0};
    // The title goes in unescaped, markup included, and midnight is written in 12-hour form as
    // 12:00 AM.
    EXPECT_EQ(FramesPageText(midnight, "My <b>page</b>"),
              "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n<HTML>\r\n<HEAD>\r\n"
              "<TITLE>My <b>page</b></TITLE>\r\n</HEAD>\r\n\r\n"
              "<!-- Created on December 01, 2026  at 12:00 AM -->\r\n\r\n\r\n\r\n\r\n</HTML>");
}

TEST(NewFramesPage, NewColouredUnmodifiedWindowWithTheCaretAfterTheComment) {
    // The same text and colour spans are expected with colouring on and off. A document is opened
    // first, so the frames page must still become the active window.
    for (std::int16_t colouring : {1, 0}) {
        TestApp app;
        app.ctx.settings.ColorTags = colouring;
        NewDocument(app.ctx);
        DocumentView& view = NewFramesPage(app.ctx);
        EXPECT_EQ(&view, app.active());
        EXPECT_EQ(view.caption(), "Untitled:" + std::to_string(view.slot()));
        EXPECT_EQ(app.ctx.editor.documentSlots.lastNewSlot, view.slot());
        EXPECT_EQ(app.editor().text(), kPage);
        EXPECT_EQ(app.editor().appliedSpans, ComputeNewPageColours(kPage)) << "colouring " << colouring;
        EXPECT_TRUE(app.editor().visible());
        EXPECT_FALSE(view.document().modified);
        EXPECT_GT(app.editor().focusCount, 0);
        // The caret sits six characters past the start of " -->", right after its CRLF. That
        // leaves four CRLFs and </HTML>, 15 characters, after it.
        EXPECT_EQ(app.editor().selStart(), kPage.find(" -->\r\n") + 6);
        EXPECT_EQ(app.editor().selStart(), kPage.size() - 15);
        EXPECT_EQ(app.editor().selLength(), 0u);
        EXPECT_FALSE(app.editor().canUndo());
    }
}

TEST(NewFramesPage, TitleThatLooksLikeTheCommentKeepsTheCaretPlace) {
    TestApp app;
    app.ctx.builders.pageTitle = "x -->\r\ny";
    NewFramesPage(app.ctx);
    const std::string text = app.editor().text();
    // Even with a title that repeats the comment's end, the caret still lands before the last 15
    // characters.
    EXPECT_EQ(text.substr(app.editor().selStart()), "\r\n\r\n\r\n\r\n</HTML>");
}

TEST(InsertFrameTemplate, LayoutAtTheCaretThenColoured) {
    TestApp app;
    NewFramesPage(app.ctx);
    const std::size_t caret = app.editor().selStart();
    // A known snapshot is set so the test can see whether inserting the template replaces it.
    app.active()->document().undo = UndoSnapshot{"before", 0};
    ASSERT_TRUE(InsertFrameTemplate(app.ctx, 0, {"t.htm", "m.htm", "", ""}));
    const std::string inserted = BuildFrameTemplate(0, {"t.htm", "m.htm", "", ""});
    EXPECT_EQ(app.editor().text(), kPage.substr(0, caret) + inserted + kPage.substr(caret));
    EXPECT_EQ(app.editor().selStart(), caret + inserted.size());
    EXPECT_EQ(app.editor().selLength(), 0u);
    TagColouringOptions options;
    // After the insert the whole text is coloured again with default options, not just the
    // inserted part.
    EXPECT_EQ(app.editor().appliedSpans, ComputeTagColours(app.editor().text(), options).spans);
    EXPECT_TRUE(app.active()->document().modified);
    EXPECT_EQ(app.undo().text, "before");  // no snapshot for a template
}

TEST(InsertFrameTemplate, ColouringOffLeavesTheCaretAfterTheLayout) {
    TestApp app;
    NewFramesPage(app.ctx);
    app.ctx.settings.ColorTags = 0;
    const std::size_t caret = app.editor().selStart();
    // Colouring is turned off after the page opened. The caret still ends right after the inserted
    // layout.
    ASSERT_TRUE(InsertFrameTemplate(app.ctx, 7, {}));
    EXPECT_EQ(app.editor().selStart(), caret + BuildFrameTemplate(7, {}).size());
    EXPECT_EQ(app.editor().selLength(), 0u);
}

TEST(InsertFrameTemplate, NothingWithoutADocument) {
    TestApp app;
    // A fresh TestApp has no document, so there is nowhere to insert and the call returns false.
    EXPECT_FALSE(InsertFrameTemplate(app.ctx, 0, {}));
}

TEST(FrameMakerOk, UndividedLayoutRefusedAfterTheSnapshot) {
    TestApp app;
    NewFramesPage(app.ctx);
    bool asked = false;
    // Empty fields are undivided. The definitions callback is never asked, the message is shown,
    // and the snapshot already holds the page, so the snapshot is taken before the layout is
    // checked.
    EXPECT_FALSE(FrameMakerOk(app.ctx, {}, [&](const FrameGrid&) {
        asked = true;
        return std::optional<std::vector<std::string>>(std::vector<std::string>{});
    }));
    EXPECT_FALSE(asked);
    EXPECT_EQ(app.messages.texts(),
              std::vector<std::string>{"No Frames have been created.  Use the Scrollbars to create frame boundaries."});
    EXPECT_EQ(app.undo().text, kPage);
    EXPECT_EQ(app.editor().text(), kPage);
}

TEST(FrameMakerOk, CancelledDefinitionsInsertNothing) {
    TestApp app;
    NewFramesPage(app.ctx);
    int asked = 0;
    FrameLayoutFields fields;
    fields.columnLine1 = 50;
    // One column line at 50 gives a two-frame grid. A callback returning no value counts as
    // Cancel: false, no message and no change to the text.
    EXPECT_FALSE(FrameMakerOk(app.ctx, fields, [&](const FrameGrid& grid) {
        ++asked;
        EXPECT_EQ(grid.frameCount(), 2);
        return std::optional<std::vector<std::string>>();
    }));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(app.messages.shown.empty());
    EXPECT_EQ(app.editor().text(), kPage);
}

TEST(FrameMakerOk, NineDefinitionsInsertedAtTheCaret) {
    TestApp app;
    NewFramesPage(app.ctx);
    const std::size_t caret = app.editor().selStart();
    FrameLayoutFields fields{30, 70, 25, 60, true, "4"};
    std::vector<std::string> definitions;
    for (int k = 1; k <= 9; ++k) definitions.push_back("<FRAME NAME=f" + std::to_string(k) + ">");
    // The inserted text is exactly what BuildFrameset makes from the same fields and definitions.
    // The snapshot keeps the page and caret from before the insert.
    EXPECT_TRUE(FrameMakerOk(app.ctx, fields, [&](const FrameGrid& grid) {
        EXPECT_EQ(grid.frameCount(), 9);
        return std::optional(definitions);
    }));
    const std::string frameset = BuildFrameset(fields, definitions);
    EXPECT_EQ(app.editor().text(), kPage.substr(0, caret) + frameset + kPage.substr(caret));
    EXPECT_EQ(app.editor().selStart(), caret + frameset.size());
    EXPECT_EQ(app.undo().text, kPage);
    EXPECT_EQ(app.undo().caret, caret);
}

TEST(BrowseFrameFile, RelativeLowerCaseReferenceAndTheFolderRemembered) {
    TestApp app;
    app.ctx.settings.ImageDirectory = "/site/img/";
    // The cast needs TestApp to create FakeDocumentView windows. setPath gives the document a
    // folder to make references relative to.
    FakeDocumentView& view = dynamic_cast<FakeDocumentView&>(NewDocument(app.ctx));
    view.setPath("/site/pages/index.htm");
    app.dialogs.fileAnswers = {"/site/pages/frames/top.htm", std::nullopt};
    // The first dialog starts in ImageDirectory, and the chosen file under the document's folder
    // comes back as "frames/top.htm".
    EXPECT_EQ(BrowseFrameFile(app.ctx), std::optional<std::string>("frames/top.htm"));
    ASSERT_EQ(app.dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(app.dialogs.fileRequests[0].filterIndex, 2);
    EXPECT_EQ(app.dialogs.fileRequests[0].startFolder, std::optional<std::string>("/site/img/"));
    // The second dialog starts in the folder of the last chosen file. Cancel (nullopt) returns
    // nothing.
    EXPECT_EQ(BrowseFrameFile(app.ctx), std::nullopt);
    ASSERT_EQ(app.dialogs.fileRequests.size(), 2u);
    EXPECT_EQ(app.dialogs.fileRequests[1].startFolder, std::optional<std::string>("/site/pages/frames/"));
}

}  // namespace
}  // namespace quillane
