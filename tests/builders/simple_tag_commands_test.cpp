/*
 * Tests the commands that RegisterSimpleTagCommands adds to a CommandTable. Fixed menu rows and
 * toolbar buttons wrap or insert their text, while computed rows write headings, base font, date
 * or a script block. Edit-tag mode is honoured or ignored depending on the kind of command. Text
 * is set and read in marked form, where '|' is the caret and '[...]' the selection, so each
 * expectation shows both the text and where the caret ends up. Most cases build a fresh Fixture so
 * that undo slots, focus counts and edit-tag mode do not carry over. A command runs on the view it
 * is given, or with nullptr as a toolbar button acting on the active document.
 */
#include "builders/simple_tag_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "app/toolbar_buttons.h"
#include "builders/simple_tags.h"
#include "context/command_table.h"
#include "editor/document_lifecycle.h"
#include "support/fakes.h"
#include "support/marked_text.h"

namespace quillane {
namespace {

using testing::FakeDocumentView;
using testing::MarkedText;
using testing::SetMarkedText;
using testing::TestApp;

// Each open() starts a new document and returns the now-active view, so opening twice leaves two
// windows with the second one active.
struct Fixture {
    Fixture() { RegisterSimpleTagCommands(commands); }
    FakeDocumentView& open(const std::string& marked) {
        NewDocument(app.ctx);
        SetMarkedText(app.editor(), marked);
        return *app.active();
    }
    // Runs a command from the active window's menu and shows the result.
    std::string run(const std::string& name) {
        // Passing the active view runs the command as its menu would. A missing command fails with
        // its name attached.
        EXPECT_TRUE(commands.run(name, app.ctx, app.active())) << name;
        return MarkedText(app.editor());
    }
    TestApp app;
    CommandTable commands;
};

TEST(SimpleTagCommands, EveryRowAndButtonIsRegistered) {
    Fixture f;
    for (const SimpleTag& tag : SimpleTags()) EXPECT_TRUE(f.commands.has(std::string(tag.name))) << tag.name;
    for (const SimpleTagButton& b : SimpleTagButtons()) EXPECT_TRUE(f.commands.has(std::string(b.name))) << b.name;
}

TEST(SimpleTagCommands, FixedCommandsWriteTheirExactText) {
    struct Row {
        const char* command;
        const char* before;
        const char* after;
        bool snapshot;  // an undo snapshot was taken
    };
    // Wrap rows take an undo snapshot, while heading, insert, base-font and date rows take none
    // here. Insert rows replace a selection: mnuBR on 'a[xyz]b' gives 'a<BR>|b'. The mnuDate text
    // is what DateTimeText gives for 7 March 1997 at 14:05, so the fake app must supply that time.
    const Row rows[] = {
        {"Bold", "ab|cd", "ab<B>|</B>cd", true},
        {"Bold", "ab[cd]", "ab<B>[cd]</B>", true},
        {"Comment", "a|b", "a<!--|-->b", true},
        {"mnuPRight", "[text]", "<P ALIGN=Right>[text]</P>", true},
        {"mnuTableData", "|", "<TD>|</TD>", true},
        {"mnuCenter", "x[y]z", "x<CENTER>[y]</CENTER>z", true},
        {"head", "|", "<HEAD>|</HEAD>", true},
        {"heading(3)", "x[word]y", "x<H3>[word]</H3>y", false},
        {"heading(3)", "|", "<H3>|</H3>", false},
        {"heading(6)", "a|", "a<H6>|</H6>", false},
        {"mnuBR", "a[xyz]b", "a<BR>|b", false},
        {"HR", "a|b", "a<HR>|b", false},
        {"mnuNBSP", "a|b", "a&nbsp;|b", false},
        {"mnuListItem", "[old]", "<LI>|", false},
        {"mnuClearLeftBR", "|", "<BR CLEAR=left>|", false},
        {"mnuClearRightBR", "x[y]", "x<BR CLEAR=right>|", false},
        {"mnuWordBreak", "a|", "a<WBR>|", false},
        {"mnuBfont(7)", "a[b]c", "a<BASEFONT SIZE=7>|c", false},
        {"mnuBfont(1)", "|", "<BASEFONT SIZE=1>|", false},
        {"mnuDate", "x|y", "xMarch 07, 1997   2:05 PM|y", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.command) + " on " + r.before);
        Fixture f;
        f.open(r.before);
        EXPECT_EQ(f.run(r.command), r.after);
        // A nonzero slot means a snapshot was taken. focusCount shows that the command gave focus
        // back to the editor.
        EXPECT_EQ(f.app.undo().slot != 0, r.snapshot);
        EXPECT_GT(f.app.editor().focusCount, 0);
    }
}

// The fixed rows as the menus list them. Wrap rows put their two texts around
// the selection; insert rows replace it with their one text.
struct FixedRow {
    const char* name;
    // True puts open and close around the selection. False lets open replace the selection, with
    // close left empty.
    bool wrap;
    const char* open;
    const char* close;
};

// Grouped by the submenus that list them. TheRowsAboveAreEveryFixedRow checks that every Wrap and
// Insert row in SimpleTags appears here.
constexpr FixedRow kMenuRows[] = {
    // "&Structure Tags"
    {"mnuBanner", true, "<BANNER>", "</BANNER>"},
    {"BASE", false, "<BASE>", ""},
    {"BODY", true, "<BODY>", "</BODY>"},
    {"head", true, "<HEAD>", "</HEAD>"},
    {"HTML", true, "<HTML>", "</HTML>"},
    {"ISINDEX", false, "<ISINDEX>", ""},
    {"LINK", false, "<LINK>", ""},
    {"NEXTID", false, "<NEXTID>", ""},
    {"TITLE", true, "<TITLE>", "</TITLE>"},
    // "&Paragraph/Text Element Tags"
    {"Address", true, "<ADDRESS>", "</ADDRESS>"},
    {"mnuPCenter", true, "<P ALIGN=Center>", "</P>"},
    {"mnuPLeft", true, "<P ALIGN=Left>", "</P>"},
    {"mnuPRight", true, "<P ALIGN=Right>", "</P>"},
    {"Blockquote", true, "<BLOCKQUOTE>", "</BLOCKQUOTE>"},
    {"mnuByline", true, "<BYLINE>", "</BYLINE>"},
    {"Comment", true, "<!--", "-->"},
    {"HR", false, "<HR>", ""},
    {"mnuBR", false, "<BR>", ""},
    {"Listing", true, "<LISTING>", "</LISTING>"},
    {"mnuLit", true, "<LIT>", "</LIT>"},
    {"mnuNBSP", false, "&nbsp;", ""},
    {"P", true, "<P>", "</P>"},
    {"Pre", true, "<PRE>", "</PRE>"},
    // "L&ogical Style Tags"
    {"mnuAbbrev", true, "<ABBREV>", "</ABBREV>"},
    {"mnuAcronym", true, "<ACRONYM>", "</ACRONYM>"},
    {"mnuArg", true, "<ARG>", "</ARG>"},
    {"mnuAuthor", true, "<AU>", "</AU>"},
    {"CITE", true, "<CITE>", "</CITE>"},
    {"mnuCode", true, "<CODE>", "</CODE>"},
    {"mnuCredit", true, "<CREDIT>", "</CREDIT>"},
    {"DFN", true, "<DFN>", "</DFN>"},
    {"mnuDeleteText", true, "<DEL>", "</DEL>"},
    {"mnuEmphasis", true, "<EM>", "</EM>"},
    {"mnuFootNote", true, "<FN>", "</FN>"},
    {"mnuInlineQuote", true, "<Q>", "</Q>"},
    {"mnuInsertText", true, "<INS>", "</INS>"},
    {"mnuKBD", true, "<KBD>", "</KBD>"},
    {"mnuPerson", true, "<PERSON>", "</PERSON>"},
    {"SAMP", true, "<SAMP>", "</SAMP>"},
    {"mnuStrong", true, "<STRONG>", "</STRONG>"},
    {"VAR", true, "<VAR>", "</VAR>"},
    // "Physical &Style Tags"
    {"Bold", true, "<B>", "</B>"},
    {"Italic", true, "<I>", "</I>"},
    {"mnuStrikethru", true, "<S>", "</S>"},
    {"mnuSUB", true, "<SUB>", "</SUB>"},
    {"mnuSUP", true, "<SUP>", "</SUP>"},
    {"TT", true, "<TT>", "</TT>"},
    {"Underline", true, "<U>", "</U>"},
    // the further items of "&Insert HTML"
    {"mnuListItem", false, "<LI>", ""},
    {"mnuTableTable", true, "<TABLE>", "</TABLE>"},
    {"mnuTableData", true, "<TD>", "</TD>"},
    {"mnuTableHeader", true, "<TH>", "</TH>"},
    {"mnuTableRow", true, "<TR>", "</TR>"},
    // "&HTML Extensions"
    {"mnuCenter", true, "<CENTER>", "</CENTER>"},
    {"mnuClearLeftBR", false, "<BR CLEAR=left>", ""},
    {"mnuClearRightBR", false, "<BR CLEAR=right>", ""},
    {"mnuClearAllBR", false, "<BR CLEAR=all>", ""},
    {"mnuNoBreak", true, "<NOBR>", "</NOBR>"},
    {"mnuWordBreak", false, "<WBR>", ""},
};

// The main toolbar's fixed buttons.
constexpr FixedRow kToolbarRows[] = {
    {"SSCommand1", true, "<H1>", "</H1>"},
    {"SSCommand2", true, "<H2>", "</H2>"},
    {"SSCommand3", true, "<H3>", "</H3>"},
    {"SSCommand4", true, "<H4>", "</H4>"},
    {"SSCommand5", true, "<H5>", "</H5>"},
    {"SSCommand6", true, "<H6>", "</H6>"},
    {"SSCommand7", true, "<B>", "</B>"},
    {"SSCommand8", true, "<I>", "</I>"},
    {"SSCommand9", true, "<U>", "</U>"},
    {"SSCommand29", true, "<P>", "</P>"},
    {"SSCommand31", true, "<!--", "-->"},
    {"SSCommand33", true, "<P ALIGN=Left>", "</P>"},
    {"SSCommand34", true, "<P ALIGN=Center>", "</P>"},
    {"SSCommand35", true, "<P ALIGN=Right>", "</P>"},
    {"SSCommand36", true, "<BLOCKQUOTE>", "</BLOCKQUOTE>"},
    {"SSCommand23", false, "<HR>", ""},
    {"SSCommand30", false, "<BR>", ""},
    {"SSCommand22(1)", false, "<LI>", ""},
    {"SSCommand22(2)", true, "<UL>", "</UL>"},
    {"SSCommand22(3)", true, "<OL>", "</OL>"},
    {"SSCommand22(4)", true, "<DL>", "</DL>"},
    {"SSCommand25(1)", true, "<TABLE>", "</TABLE>"},
    {"SSCommand25(2)", true, "<TR>", "</TR>"},
    {"SSCommand25(3)", true, "<TH>", "</TH>"},
    {"SSCommand25(4)", true, "<TD>", "</TD>"},
};

// Runs one row at a caret and over a selection; `fromMenu` runs it from the
// active window's menu, otherwise as a toolbar button.
void ExpectRowInsertsItsText(const FixedRow& row, bool fromMenu) {
    SCOPED_TRACE(row.name);
    const std::string open(row.open);
    const std::string close(row.close);
    // A button runs the command its row in the toolbar table names.
    std::string command(row.name);
    // A button is found in the toolbar table, and the command it names is run in place of the row
    // name.
    if (!fromMenu) {
        const ToolbarButton* button = FindToolbarButton(row.name);
        ASSERT_NE(button, nullptr);
        command = std::string(button->command);
    }
    auto run = [&](Fixture& f) {
        // Toolbar runs pass nullptr, so the command has to find the active document itself.
        EXPECT_TRUE(f.commands.run(command, f.app.ctx, fromMenu ? f.app.active() : nullptr));
        return MarkedText(f.app.editor());
    };
    {
        Fixture f;
        f.open("ab|cd");
        // At a caret every row gives open, caret, close. Insert rows have an empty close, so
        // 'ab|cd' becomes 'ab<HR>|cd'.
        EXPECT_EQ(run(f), "ab" + open + "|" + close + "cd");
    }
    {
        Fixture f;
        f.open("ab[cd]ef");
        // Over 'cd' a wrap row keeps the selection between its texts. An insert row drops 'cd' and
        // leaves the caret after its text.
        EXPECT_EQ(run(f), row.wrap ? "ab" + open + "[cd]" + close + "ef" : "ab" + open + "|ef");
    }
}

TEST(SimpleTagCommands, EveryFixedRowInsertsItsText) {
    for (const FixedRow& row : kMenuRows) ExpectRowInsertsItsText(row, true);
    for (const FixedRow& row : kToolbarRows) ExpectRowInsertsItsText(row, false);
}

// Every wrap and insert row the commands are made from is one of the rows
// above, so none goes untested.
TEST(SimpleTagCommands, TheRowsAboveAreEveryFixedRow) {
    // Compares names as string_views, so the text is compared rather than the pointers.
    auto listed = [](std::span<const FixedRow> rows, std::string_view name) {
        return std::any_of(rows.begin(), rows.end(), [&](const FixedRow& r) { return r.name == name; });
    };
    for (const SimpleTag& tag : SimpleTags()) {
        // Heading, BaseFont, DateTime and Script rows compute their text and are covered by other
        // tests, so only Wrap and Insert rows must be listed.
        const bool fixed = tag.mode == TagMode::Wrap || tag.mode == TagMode::Insert;
        if (fixed) {
            EXPECT_TRUE(listed(kMenuRows, tag.name)) << tag.name;
        }
    }
    for (const SimpleTagButton& b : SimpleTagButtons()) EXPECT_TRUE(listed(kToolbarRows, b.name)) << b.name;
}

TEST(SimpleTagCommands, HeadingsIgnoreEditTagMode) {
    Fixture f;
    // The selection is itself a tag, which edit-tag mode would otherwise replace.
    f.open("[<H1>]");
    f.app.ctx.editor.editTagMode = true;
    // The heading wraps the selected tag instead of replacing it and leaves the mode set.
    EXPECT_EQ(f.run("heading(2)"), "<H2>[<H1>]</H2>");
    EXPECT_TRUE(f.app.ctx.editor.editTagMode);
}

TEST(SimpleTagCommands, WrapCommandsConsumeEditTagMode) {
    Fixture f;
    f.open("x[<B>]y");
    f.app.ctx.editor.editTagMode = true;
    // In edit-tag mode the selected '<B>' is replaced by the open text alone, with no close, and
    // the mode is cleared.
    EXPECT_EQ(f.run("Italic"), "x<I>|y");
    EXPECT_FALSE(f.app.ctx.editor.editTagMode);
}

TEST(SimpleTagCommands, ActOnTheWindowWhoseMenuWasUsed) {
    Fixture f;
    FakeDocumentView& first = f.open("one|");
    FakeDocumentView& second = f.open("two|");
    ASSERT_EQ(f.app.active(), &second);
    // The view is passed explicitly, so the first window is edited even though the second is
    // active.
    f.commands.run("Underline", f.app.ctx, &first);
    EXPECT_EQ(MarkedText(first.memoryEditor()), "one<U>|</U>");
    EXPECT_EQ(MarkedText(second.memoryEditor()), "two|");
}

TEST(SimpleTagCommands, ScriptBlockGoesBeforeTheHeadEndOrToTheCaret) {
    const std::string open = "<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!--\r\n\r\n";
    const std::string close = "//-->\r\n</SCRIPT>\r\n";
    struct Row {
        std::string before;
        std::string after;
    };
    // The block goes just before </HEAD>, which is searched for backwards and then forwards from
    // the caret without regard to case. Without a head, the block goes at the caret, a selection
    // collapses to its start, and the selected text stays after the block.
    const Row rows[] = {
        // </HEAD> before the caret: found searching backwards.
        {"<HEAD>\r\n</HEAD>\r\n<BODY>\r\n|\r\n</BODY>",
         "<HEAD>\r\n" + open + "|" + close + "</HEAD>\r\n<BODY>\r\n\r\n</BODY>"},
        // </HEAD> after the caret.
        {"|<HTML>\r\n<HEAD>\r\n</HEAD>\r\n", "<HTML>\r\n<HEAD>\r\n" + open + "|" + close + "</HEAD>\r\n"},
        // Case does not matter.
        {"<head></head>\r\n|", "<head>" + open + "|" + close + "</head>\r\n"},
        // No head: at the caret; a selection collapses to its start and stays.
        {"ab|cd", "ab" + open + "|" + close + "cd"},
        {"a[bc]d", "a" + open + "|" + close + "bcd"},
        {"|", open + "|" + close},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.before);
        Fixture f;
        f.open(r.before);
        // Set before each run to show that the script command clears the mode in every case, head
        // or not.
        f.app.ctx.editor.editTagMode = true;
        EXPECT_EQ(f.run("mnuJavaScript"), r.after);
        EXPECT_FALSE(f.app.ctx.editor.editTagMode);
        EXPECT_NE(f.app.undo().slot, 0);
        // Even with no head, no message is shown.
        EXPECT_TRUE(f.app.messages.shown.empty());
    }
}

TEST(SimpleTagCommands, ToolbarButtonsActOnTheActiveDocumentAndRefocusIt) {
    Fixture f;
    // No document: nothing happens.
    EXPECT_TRUE(f.commands.run("SSCommand22(2)", f.app.ctx, nullptr));

    f.open("a[b]c");
    // Reset so that refocusing by this command can be seen.
    f.app.editor().focusCount = 0;
    f.commands.run("SSCommand22(2)", f.app.ctx, nullptr);
    EXPECT_EQ(MarkedText(f.app.editor()), "a<UL>[b]</UL>c");
    EXPECT_NE(f.app.undo().slot, 0);
    EXPECT_GT(f.app.editor().focusCount, 0);

    // Toolbar headings go through InsertTag: snapshot and edit-tag mode.
    f.open("x[<H1>]y");
    f.app.ctx.editor.editTagMode = true;
    // Cleared so the slot checked afterwards can only come from this command.
    f.app.active()->document().undo.reset();
    f.commands.run("SSCommand3", f.app.ctx, nullptr);
    // Unlike the heading menu commands, the heading button honours edit-tag mode: the selected
    // <H1> becomes <H3> with no close tag.
    EXPECT_EQ(MarkedText(f.app.editor()), "x<H3>|y");
    // The snapshot is recorded under the active view's own slot.
    EXPECT_EQ(f.app.undo().slot, f.app.active()->slot());
}

}  // namespace
}  // namespace quillane
