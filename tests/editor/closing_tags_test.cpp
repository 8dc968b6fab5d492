/*
 * Tests automatic closing tags. HasEndTag decides which element names take an end tag.
 * ClosingTagBefore finds the end tag owed to a start tag that ends just before the caret.
 * CloseTagAfterTyping inserts that end tag into the active window when the AutoCloseTags setting
 * is on.
 */
#include "editor/closing_tags.h"

#include <gtest/gtest.h>

#include <string>

#include "editor/document_lifecycle.h"
#include "support/fakes.h"

namespace quillane {
namespace {

using testing::TestApp;

// Void names are matched in any case and as whole names: "BRR" and "COLGROUP" still take end tags
// even though they begin like void names. An empty name takes none.
TEST(HasEndTagTest, VoidElementsHaveNoneInAnyCase) {
    for (const char* element : {"BR", "br", "Img", "HR", "INPUT", "META", "LINK", "AREA", "BASE", "COL", "PARAM",
                                "EMBED", "SOURCE", "TRACK", "WBR", "!DOCTYPE"})
        EXPECT_FALSE(HasEndTag(element)) << element;
    for (const char* element : {"P", "b", "Table", "TD", "A", "SCRIPT", "BRR", "COLGROUP", "H1", "my-widget"})
        EXPECT_TRUE(HasEndTag(element)) << element;
    EXPECT_FALSE(HasEndTag(""));
}

// Only a start tag with a valid name gets an end tag. A '>' inside a quoted value does not close
// the tag. Self-closed tags, end tags, comments, declarations, processing instructions, a bare '>'
// and names that are empty or start with a digit get nothing.
TEST(ClosingTagBeforeTest, OnlyAStartTagJustFinishedGetsAnEndTag) {
    struct Row {
        std::string text;  // the caret is at the end
        std::string expected;
    };
    const Row rows[] = {
        {"<P>", "</P>"},
        {"text <b>", "</b>"},
        {"<TABLE BORDER=1 WIDTH=\"50%\">", "</TABLE>"},
        {"<a href=\"x>y\">", "</a>"},       // the first '>' is in the value
        {"<a href=\"x>", ""},               // still inside the value
        {"<H1 class=x>", "</H1>"},
        {"<my-widget>", "</my-widget>"},
        {"<BR>", ""},
        {"<img src=\"a.gif\">", ""},
        {"<p/>", ""},
        {"</P>", ""},
        {"<!-- note -->", ""},
        {"<!DOCTYPE html>", ""},
        {"<?xml version=\"1.0\"?>", ""},
        {"a > b", ""},
        {"<>", ""},
        {"<1>", ""},
        {"", ""},
    };
    for (const Row& r : rows) EXPECT_EQ(ClosingTagBefore(r.text, r.text.size()), r.expected) << r.text;
    // Only a '>' just before the caret counts.
    EXPECT_EQ(ClosingTagBefore("<P>x", 4), "");
    EXPECT_EQ(ClosingTagBefore("<P>x", 3), "</P>");
    EXPECT_EQ(ClosingTagBefore("<P>", 9), "");
}

// Each typed call sets the whole text, puts the caret at its end and then runs the hook, the way
// it runs after a keystroke.
struct CloseTagAfterTypingTest : ::testing::Test {
    TestApp app;
    void SetUp() override { NewDocument(app.ctx); }
    void typed(const std::string& text) {
        app.editor().setText(text);
        app.editor().setSelStart(text.size());
        CloseTagAfterTyping(app.ctx, *app.active());
    }
};

TEST_F(CloseTagAfterTypingTest, OffByDefaultLeavesTheTextAlone) {
    EXPECT_EQ(app.ctx.settings.AutoCloseTags, 0);
    typed("<P>");
    EXPECT_EQ(app.editor().text(), "<P>");
}

// The end tag goes after the caret, and the caret stays at 9, just after "<B>", with no selection.
// A single undo removes the end tag, so the insertion is one undo step.
TEST_F(CloseTagAfterTypingTest, InsertsAfterTheCaretAndOneUndoTakesItAway) {
    app.ctx.settings.AutoCloseTags = 1;
    typed("Hello <B>");
    EXPECT_EQ(app.editor().text(), "Hello <B></B>");
    EXPECT_EQ(app.editor().selStart(), 9u);
    EXPECT_EQ(app.editor().selLength(), 0u);
    app.editor().undo();
    EXPECT_EQ(app.editor().text(), "Hello <B>");
}

// The second case has a '>' just before the selection start, but a two-character selection is
// active, so nothing is inserted.
TEST_F(CloseTagAfterTypingTest, NothingForAVoidElementOrASelection) {
    app.ctx.settings.AutoCloseTags = 1;
    typed("<BR>");
    EXPECT_EQ(app.editor().text(), "<BR>");
    app.editor().setText("<P>abc");
    app.editor().setSelStart(3);
    app.editor().setSelLength(2);
    CloseTagAfterTyping(app.ctx, *app.active());
    EXPECT_EQ(app.editor().text(), "<P>abc");
}

}  // namespace
}  // namespace quillane
