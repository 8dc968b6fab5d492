/*
 * Tests the page properties builder. ReadPageProperties searches the whole document for the TITLE
 * text and the BODY tag, following the search's match-case setting, reads the colours out of BODY,
 * selects the tag and turns on edit-tag mode. ApplyPageProperties then rewrites that tag and the
 * title, inserts the META lines after HEAD only when confirmed, turns the mode off and stores the
 * body attributes and title in the builders state. CancelPageProperties only collapses the
 * selection. The Page fixture opens a fresh document holding marked text, so each test starts from
 * a known caret.
 */
#include "builders/page_document.h"

#include <gtest/gtest.h>

#include <string>

#include "editor/document_lifecycle.h"
#include "support/fakes.h"
#include "support/marked_text.h"

namespace quillane {
namespace {

using testing::MarkedText;
using testing::SetMarkedText;
using testing::TestApp;

const std::string kHead = "<HTML>\r\n<HEAD>\r\n<TITLE>Old title</TITLE>\r\n</HEAD>\r\n";
// Only BGCOLOR is quoted here, so the read is shown to handle both quoted and bare values.
const std::string kBody = "<BODY BGCOLOR=\"#FFFFFF\" TEXT=#000000 LINK=#0000FF>";
// The same tag as the OK writes it back.
const std::string kWritten = "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0000FF\">";
const std::string kRest = "\r\nHello\r\n</BODY>\r\n</HTML>";

// app is built before the constructor body runs, so NewDocument has a context to work on.
struct Page {
    explicit Page(const std::string& marked) {
        NewDocument(app.ctx);
        SetMarkedText(app.editor(), marked);
    }
    DocumentView& view() { return *app.active(); }
    std::string text() { return app.editor().text(); }
    TestApp app;
};

TEST(ReadPageProperties, ReadsTitleAndBodyAndSelectsTheTag) {
    // The caret is placed just before the BODY tag.
    Page page(kHead + "|" + kBody + kRest);
    PagePropertiesFields fields = ReadPageProperties(page.app.ctx, page.view());
    EXPECT_EQ(fields.title, "Old title");
    // Values lose their "#", and an attribute the tag lacks gives an empty field.
    EXPECT_EQ(fields.body.backgroundColor, "FFFFFF");
    EXPECT_EQ(fields.body.textColor, "000000");
    EXPECT_EQ(fields.body.linkColor, "0000FF");
    EXPECT_EQ(fields.body.visitedLinkColor, "");
    // The tag is selected from its "<" up to, not including, its ">".
    EXPECT_EQ(MarkedText(page.app.editor()), kHead + "[" + kBody.substr(0, kBody.size() - 1) + "]>" + kRest);
    EXPECT_TRUE(page.app.ctx.editor.editTagMode);
    // The search text is left at "<BODY".
    EXPECT_EQ(page.app.ctx.editor.search.findWhat, "<BODY");
}

TEST(ReadPageProperties, FindsTheTagsFromAnyCaretPosition) {
    // With the caret at the start, at the end or inside the tag, the tag is still found and
    // selected from its "<" at offset kHead.size().
    for (const std::string& marked : {"|" + kHead + kBody + kRest, kHead + kBody + kRest + "|",
                                      kHead + kBody.substr(0, 3) + "|" + kBody.substr(3) + kRest}) {
        Page page(marked);
        PagePropertiesFields fields = ReadPageProperties(page.app.ctx, page.view());
        EXPECT_EQ(fields.title, "Old title") << marked;
        EXPECT_EQ(fields.body.linkColor, "0000FF") << marked;
        EXPECT_EQ(page.app.editor().selStart(), kHead.size()) << marked;
    }
}

TEST(ReadPageProperties, FollowsTheSearchCaseSetting) {
    const std::string lower = "<head><title>t</title></head><body bgcolor=#ABCDEF>x</body>";
    Page page("|" + lower);
    PagePropertiesFields fields = ReadPageProperties(page.app.ctx, page.view());
    EXPECT_EQ(fields.title, "t");
    // Found without regard to case, but attribute names are read with theirs.
    EXPECT_EQ(fields.body.backgroundColor, "");
    // The selection stops just before the ">".
    EXPECT_EQ(page.app.editor().selText(), "<body bgcolor=#ABCDEF");

    Page exact("|" + lower);
    exact.app.ctx.editor.search.matchCase = true;
    // With match case on, the lower-case tags are not found: empty fields, no selection and
    // edit-tag mode off.
    EXPECT_EQ(ReadPageProperties(exact.app.ctx, exact.view()), PagePropertiesFields{});
    EXPECT_FALSE(exact.app.ctx.editor.editTagMode);
    EXPECT_EQ(MarkedText(exact.app.editor()), "|" + lower);
}

TEST(ReadPageProperties, APageWithoutTheTagsGivesEmptyFieldsSilently) {
    Page page("plain |text without tags <TITLE>unclosed");
    EXPECT_EQ(ReadPageProperties(page.app.ctx, page.view()), PagePropertiesFields{});
    EXPECT_EQ(MarkedText(page.app.editor()), "plain |text without tags <TITLE>unclosed");
    EXPECT_FALSE(page.app.ctx.editor.editTagMode);
    EXPECT_TRUE(page.app.messages.shown.empty());

    // A BODY tag without ">" runs to the end of the text.
    Page cut("|<BODY TEXT=#123456");
    PagePropertiesFields fields = ReadPageProperties(cut.app.ctx, cut.view());
    EXPECT_EQ(fields.body.textColor, "123456");
    // Without a closing ">", the selection runs to the end of the text.
    EXPECT_EQ(MarkedText(cut.app.editor()), "[<BODY TEXT=#123456]");
}

TEST(ApplyPageProperties, RewritesOnlyTheTagUpToItsOldCloser) {
    Page page(kHead + "|" + kBody + kRest);
    PagePropertiesFields fields = ReadPageProperties(page.app.ctx, page.view());
    // Clearing the body fields drops their attributes, so only BGCOLOR is written.
    fields.body = {};
    fields.body.backgroundColor = "00FF00";
    ApplyPageProperties(page.app.ctx, page.view(), fields, false);
    EXPECT_EQ(page.text(), kHead + "<BODY BGCOLOR=\"#00FF00\">" + kRest);
    EXPECT_FALSE(page.app.ctx.editor.editTagMode);
    // The stored attributes keep their leading space, ready to be appended after "<BODY".
    EXPECT_EQ(page.app.ctx.builders.bodyAttributes, " BGCOLOR=\"#00FF00\"");
    EXPECT_EQ(page.app.ctx.builders.pageTitle, "Old title");
    // One undo snapshot of the page before the change.
    EXPECT_EQ(page.app.undo().text, kHead + kBody + kRest);
}

TEST(ApplyPageProperties, ReplacesTheTitleUnlessTheBoxIsEmpty) {
    Page page(kHead + "|" + kBody + kRest);
    PagePropertiesFields fields = ReadPageProperties(page.app.ctx, page.view());
    fields.title = "New title";
    ApplyPageProperties(page.app.ctx, page.view(), fields, false);
    // The title text is replaced, and the body tag is written back with all its values quoted.
    EXPECT_EQ(page.text(), "<HTML>\r\n<HEAD>\r\n<TITLE>New title</TITLE>\r\n</HEAD>\r\n" + kWritten + kRest);

    // An empty box keeps the document's title, but the program keeps the
    // default title; the tag the dialog selected is still found.
    Page empty(kHead + "|" + kBody + kRest);
    PagePropertiesFields none = ReadPageProperties(empty.app.ctx, empty.view());
    none.title.clear();
    ApplyPageProperties(empty.app.ctx, empty.view(), none, false);
    EXPECT_EQ(empty.text(), kHead + kWritten + kRest);
    EXPECT_EQ(empty.app.ctx.builders.pageTitle, "Document Title should be typed here");
}

TEST(ApplyPageProperties, InsertsTheMetaLinesOnlyWhenConfirmed) {
    Page page(kHead + "|" + kBody + kRest);
    page.app.ctx.builders.metaLines = {"<META Name=\"description\" Content=\"d\">\r\n", "",
                              "<META HTTP-EQUIV=\"Refresh\" Content=\"5;URL=x\">\r\n"};
    PagePropertiesFields fields = ReadPageProperties(page.app.ctx, page.view());
    ApplyPageProperties(page.app.ctx, page.view(), fields, true);
    const std::string withMeta =
        "<HTML>\r\n<HEAD>\r\n<META Name=\"description\" Content=\"d\">\r\n"
        "<META HTTP-EQUIV=\"Refresh\" Content=\"5;URL=x\">\r\n\r\n<TITLE>Old title</TITLE>\r\n</HEAD>\r\n" +
        kWritten + kRest;
    EXPECT_EQ(page.text(), withMeta);

    // A second OK without a new confirmation adds nothing.
    fields = ReadPageProperties(page.app.ctx, page.view());
    ApplyPageProperties(page.app.ctx, page.view(), fields, false);
    EXPECT_EQ(page.text(), withMeta);

    // Confirmed, but every line empty: nothing either.
    page.app.ctx.builders.metaLines = {};
    ApplyPageProperties(page.app.ctx, page.view(), fields, true);
    EXPECT_EQ(page.text(), withMeta);
}

TEST(ApplyPageProperties, LeavesAlonePartsThePageLacks) {
    // No title, no HEAD: only the BODY tag changes.
    Page page("x <BODY>|y");
    PagePropertiesFields fields;
    fields.title = "T";
    fields.body.textColor = "000000";
    page.app.ctx.builders.metaLines = {"<META Name=\"keywords\" Content=\"k\">\r\n", "", ""};
    ApplyPageProperties(page.app.ctx, page.view(), fields, true);
    // With no TITLE and no HEAD, the title and META lines are dropped, and only the BODY tag gets
    // its attribute.
    EXPECT_EQ(page.text(), "x <BODY TEXT=\"#000000\">y");

    // Nothing to rewrite at all: the text stays as it was.
    Page bare("some |text");
    ApplyPageProperties(bare.app.ctx, bare.view(), fields, true);
    EXPECT_EQ(bare.text(), "some text");
    // The builders state is updated even when nothing in the text was rewritten.
    EXPECT_EQ(bare.app.ctx.builders.bodyAttributes, " TEXT=\"#000000\"");
    EXPECT_EQ(bare.app.ctx.builders.pageTitle, "T");
}

TEST(ApplyPageProperties, NewPageModeWritesTheFieldsIntoTheFreshPage) {
    // The toolbar's new page: nothing is read, the fields start empty.
    const std::string fresh =
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n<HTML>\r\n<HEAD>\r\n\r\n<TITLE></TITLE>\r\n</HEAD>"
        "\r\n\r\n\r\n<!-- Created on March 07, 1997  at 02:05 PM -->\r\n\r\n<BODY>\r\n\r\n\r\n\r\n</BODY>\r\n</HTML>";
    Page page(fresh + "|");
    PagePropertiesFields fields;
    fields.title = "Home";
    fields.body.backgroundColor = "FFFFFF";
    page.app.ctx.builders.metaLines = {"", "<META Name=\"keywords\" Content=\"k\">\r\n", ""};
    ApplyPageProperties(page.app.ctx, page.view(), fields, true);
    // The META line and one extra "\r\n" go after "<HEAD>\r\n", the page's own blank line is kept
    // after them, and the empty TITLE is filled in.
    EXPECT_EQ(page.text(),
              "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n<HTML>\r\n<HEAD>\r\n"
              "<META Name=\"keywords\" Content=\"k\">\r\n\r\n\r\n<TITLE>Home</TITLE>\r\n</HEAD>"
              "\r\n\r\n\r\n<!-- Created on March 07, 1997  at 02:05 PM -->\r\n\r\n<BODY BGCOLOR=\"#FFFFFF\">\r\n\r\n\r\n\r\n"
              "</BODY>\r\n</HTML>");
}

TEST(CancelPageProperties, CollapsesTheSelectionToItsStart) {
    Page page("ab[<BODY]>c");
    CancelPageProperties(page.view());
    // The caret lands at the start of the old selection, and the text is unchanged.
    EXPECT_EQ(MarkedText(page.app.editor()), "ab|<BODY>c");
}

}  // namespace
}  // namespace quillane
