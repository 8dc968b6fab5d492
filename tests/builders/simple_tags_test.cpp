/*
 * Checks the static SimpleTag table and its text helpers. Hand-written sample rows are compared
 * field by field, and every row is checked for unique names and shortcuts, texts that fit its mode
 * and an index that matches its name. Computed rows must agree with HeadingOpenTag,
 * HeadingCloseTag, BaseFontText and the script-block constants, and DateTimeText must give a fixed
 * format. FindSimpleTag returns nullptr for unknown names. FindToolbarButton gives a command name
 * that resolves either to a SimpleTag or to one of SimpleTagButtons' own rows. The tests only read
 * the tables, so they share no state.
 */
#include "builders/simple_tags.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "app/toolbar_buttons.h"

namespace quillane {
namespace {

// A sample of rows written out by hand, so that the table is checked against
// independent text rather than against itself.
TEST(SimpleTags, SampleRowsHoldTheirExactTexts) {
    struct Row {
        const char* name;
        const char* menu;
        const char* caption;
        const char* shortcut;
        TagMode mode;
        const char* open;
        const char* close;
        // True for rows expected to be hidden from their menu.
        bool hidden;
    };
    // Captions keep their '&' accelerators, and a doubled '&&' stands for one literal '&'. That is
    // why mnuNBSP's caption holds '&&nbsp;' while its open text is '&nbsp;'.
    const Row rows[] = {
        {"mnuBanner", "HeadElements", "&Banner", "", TagMode::Wrap, "<BANNER>", "</BANNER>", true},
        {"BASE", "HeadElements", "B&ase", "", TagMode::Insert, "<BASE>", "", false},
        {"head", "HeadElements", "&Head", "", TagMode::Wrap, "<HEAD>", "</HEAD>", false},
        {"heading(3)", "Headings", "<H&3>", "Shift+F3", TagMode::Heading, "<H3>", "</H3>", false},
        {"mnuPCenter", "mnuAlignP", "&Center", "", TagMode::Wrap, "<P ALIGN=Center>", "</P>", false},
        {"Comment", "ParaTextElements", "&Comment - <!-- -->", "", TagMode::Wrap, "<!--", "-->", false},
        {"HR", "ParaTextElements", "&Horizontal Rule - <HR>", "Ctrl+H", TagMode::Insert, "<HR>", "", false},
        {"mnuNBSP", "ParaTextElements", "Non-breaking spa&ce - &&nbsp;", "Ctrl+N", TagMode::Insert, "&nbsp;", "", false},
        {"DFN", "mnuLogicFont", "D&efining Instance - <DFN>", "", TagMode::Wrap, "<DFN>", "</DFN>", true},
        {"mnuStrong", "mnuLogicFont", "Stron&g Emphasis - <STRONG>", "", TagMode::Wrap, "<STRONG>", "</STRONG>", false},
        {"Bold", "Styles", "&Bold - <B>", "Ctrl+B", TagMode::Wrap, "<B>", "</B>", false},
        {"mnuSUP", "Styles", "Su&perscript - <SUP>", "Ctrl+Shift+F1", TagMode::Wrap, "<SUP>", "</SUP>", false},
        {"mnuListItem", "List", "Li&st Item - <LI>", "Ctrl+L", TagMode::Insert, "<LI>", "", false},
        {"mnuTableTable", "mnuTable", "<TA&BLE></TABLE>", "Ctrl+T", TagMode::Wrap, "<TABLE>", "</TABLE>", false},
        {"mnuTableHeader", "mnuTable", "&Header - <TH>", "", TagMode::Wrap, "<TH>", "</TH>", false},
        {"mnuDate", "InsertMenu", "&Date and Time", "", TagMode::DateTime, "", "", false},
        {"mnuBfont(7)", "mnuBaseFont", "&7", "", TagMode::BaseFont, "<BASEFONT SIZE=7>", "", false},
        {"mnuCenter", "NetscapeMenu", "&Center - <CENTER>", "Ctrl+E", TagMode::Wrap, "<CENTER>", "</CENTER>", false},
        {"mnuClearAllBR", "mnuLineBreak", "Clear = &all", "", TagMode::Insert, "<BR CLEAR=all>", "", false},
        {"mnuNoBreak", "NetscapeMenu", "&No Break - <NOBR>", "", TagMode::Wrap, "<NOBR>", "</NOBR>", false},
        {"mnuJavaScript", "mnuJavaTags", "&JavaScript tags", "", TagMode::Script,
         "<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!--\r\n\r\n", "//-->\r\n</SCRIPT>\r\n", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const SimpleTag* tag = FindSimpleTag(r.name);
        ASSERT_NE(tag, nullptr);
        EXPECT_EQ(tag->menu, r.menu);
        EXPECT_EQ(tag->caption, r.caption);
        EXPECT_EQ(tag->shortcut, r.shortcut);
        EXPECT_EQ(tag->mode, r.mode);
        EXPECT_EQ(tag->openText, r.open);
        EXPECT_EQ(tag->closeText, r.close);
        EXPECT_EQ(tag->hidden, r.hidden);
    }
    // A name outside the table gives nullptr rather than a default row.
    EXPECT_EQ(FindSimpleTag("mnuTableMaker"), nullptr);
}

TEST(SimpleTags, RowsAreWellFormed) {
    std::set<std::string_view> names;
    // insert().second is false on a repeat, so a duplicate name or shortcut fails with its row
    // traced.
    std::set<std::string_view> shortcuts;
    for (const SimpleTag& tag : SimpleTags()) {
        SCOPED_TRACE(std::string(tag.name));
        EXPECT_TRUE(names.insert(tag.name).second) << "duplicate name";
        // Many rows have no shortcut, so only non-empty shortcuts must be unique.
        if (!tag.shortcut.empty()) {
            EXPECT_TRUE(shortcuts.insert(tag.shortcut).second) << "duplicate shortcut";
        }
        EXPECT_FALSE(tag.caption.empty());
        EXPECT_FALSE(tag.menu.empty());
        // Wrap, Heading and Script rows need both texts. Insert and BaseFont rows carry only an
        // open text. DateTime rows carry neither, since their text is made at run time.
        switch (tag.mode) {
            case TagMode::Wrap:
            case TagMode::Heading:
            case TagMode::Script:
                EXPECT_FALSE(tag.openText.empty());
                EXPECT_FALSE(tag.closeText.empty());
                break;
            case TagMode::Insert:
            case TagMode::BaseFont:
                EXPECT_FALSE(tag.openText.empty());
                EXPECT_TRUE(tag.closeText.empty());
                break;
            case TagMode::DateTime:
                EXPECT_TRUE(tag.openText.empty());
                EXPECT_TRUE(tag.closeText.empty());
                break;
        }
        // Array members, and only they, carry their index in the name.
        if (tag.index > 0) {
            EXPECT_TRUE(tag.name.ends_with("(" + std::to_string(tag.index) + ")"));
        } else {
            EXPECT_EQ(tag.name.find('('), std::string_view::npos);
        }
    }
}

TEST(SimpleTags, ComputedRowsAgreeWithTheirTextFunctions) {
    for (const SimpleTag& tag : SimpleTags()) {
        SCOPED_TRACE(std::string(tag.name));
        // Stored texts must equal what the helpers compute for the row's index, so the table and
        // the functions cannot drift apart.
        if (tag.mode == TagMode::Heading) {
            EXPECT_EQ(tag.openText, HeadingOpenTag(tag.index));
            EXPECT_EQ(tag.closeText, HeadingCloseTag(tag.index));
        }
        if (tag.mode == TagMode::BaseFont) {
            EXPECT_EQ(tag.openText, BaseFontText(tag.index));
        }
        if (tag.mode == TagMode::Script) {
            EXPECT_EQ(tag.openText, kScriptBlockOpen);
            EXPECT_EQ(tag.closeText, kScriptBlockClose);
        }
    }
}

TEST(SimpleTags, ComputedTexts) {
    EXPECT_EQ(HeadingOpenTag(1), "<H1>");
    EXPECT_EQ(HeadingCloseTag(6), "</H6>");
    // 5 is the length of '</H3>', showing the close tag has no padding.
    EXPECT_EQ(HeadingCloseTag(3).size(), 5u);
    EXPECT_EQ(BaseFontText(1), "<BASEFONT SIZE=1>");
    EXPECT_EQ(BaseFontText(7), "<BASEFONT SIZE=7>");
    // Only the last digit of the index is written.
    EXPECT_EQ(BaseFontText(12), "<BASEFONT SIZE=2>");
    EXPECT_EQ(kScriptBlockOpen, "<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!--\r\n\r\n");
    EXPECT_EQ(kScriptBlockClose, "//-->\r\n</SCRIPT>\r\n");
}

TEST(SimpleTags, DateAndTimeTextHasThreeSpacesBeforeTheHour) {
    struct Row {
        DateTime t;
        const char* text;
    };
    // Hour 0 prints as 12 AM, 12 as 12 PM and 23 as 11 PM. The hour is not padded, while the day
    // and minutes are always two digits, seconds are dropped and three spaces separate the year
    // from the hour.
    const Row rows[] = {
        {{1997, 3, 7, 14, 5, 9}, "March 07, 1997   2:05 PM"},
        {{2001, 12, 25, 0, 0, 0}, "December 25, 2001   12:00 AM"},
        {{2024, 1, 31, 12, 30, 0}, "January 31, 2024   12:30 PM"},
        {{1999, 10, 9, 9, 59, 59}, "October 09, 1999   9:59 AM"},
        {{2030, 7, 4, 23, 1, 0}, "July 04, 2030   11:01 PM"},
    };
    for (const Row& r : rows) EXPECT_EQ(DateTimeText(r.t), r.text);
}

TEST(SimpleTags, ToolbarButtons) {
    struct Row {
        const char* name;
        TagMode mode;
        const char* open;
        const char* close;
    };
    // Heading buttons expect Wrap rather than Heading, so they must resolve to one of
    // SimpleTagButtons' own rows, not to a heading menu row.
    const Row expected[] = {
        {"SSCommand1", TagMode::Wrap, "<H1>", "</H1>"},
        {"SSCommand2", TagMode::Wrap, "<H2>", "</H2>"},
        {"SSCommand3", TagMode::Wrap, "<H3>", "</H3>"},
        {"SSCommand4", TagMode::Wrap, "<H4>", "</H4>"},
        {"SSCommand5", TagMode::Wrap, "<H5>", "</H5>"},
        {"SSCommand6", TagMode::Wrap, "<H6>", "</H6>"},
        {"SSCommand7", TagMode::Wrap, "<B>", "</B>"},
        {"SSCommand8", TagMode::Wrap, "<I>", "</I>"},
        {"SSCommand9", TagMode::Wrap, "<U>", "</U>"},
        {"SSCommand29", TagMode::Wrap, "<P>", "</P>"},
        {"SSCommand31", TagMode::Wrap, "<!--", "-->"},
        {"SSCommand33", TagMode::Wrap, "<P ALIGN=Left>", "</P>"},
        {"SSCommand34", TagMode::Wrap, "<P ALIGN=Center>", "</P>"},
        {"SSCommand35", TagMode::Wrap, "<P ALIGN=Right>", "</P>"},
        {"SSCommand36", TagMode::Wrap, "<BLOCKQUOTE>", "</BLOCKQUOTE>"},
        {"SSCommand23", TagMode::Insert, "<HR>", ""},
        {"SSCommand30", TagMode::Insert, "<BR>", ""},
        {"SSCommand22(1)", TagMode::Insert, "<LI>", ""},
        {"SSCommand22(2)", TagMode::Wrap, "<UL>", "</UL>"},
        {"SSCommand22(3)", TagMode::Wrap, "<OL>", "</OL>"},
        {"SSCommand22(4)", TagMode::Wrap, "<DL>", "</DL>"},
        {"SSCommand25(1)", TagMode::Wrap, "<TABLE>", "</TABLE>"},
        {"SSCommand25(2)", TagMode::Wrap, "<TR>", "</TR>"},
        {"SSCommand25(3)", TagMode::Wrap, "<TH>", "</TH>"},
        {"SSCommand25(4)", TagMode::Wrap, "<TD>", "</TD>"},
    };
    // Each button runs the menu command with the same text, or its own row
    // where no menu command matches.
    for (const Row& row : expected) {
        SCOPED_TRACE(row.name);
        const ToolbarButton* button = FindToolbarButton(row.name);
        ASSERT_NE(button, nullptr);
        // DateTime starts as a placeholder that no expected row uses, so a button whose command
        // matches nothing fails the mode check.
        TagMode mode = TagMode::DateTime;
        std::string_view open, close;
        // The menu table is tried first. Only when it has no such name are the buttons' own rows
        // searched.
        if (const SimpleTag* tag = FindSimpleTag(button->command)) {
            mode = tag->mode, open = tag->openText, close = tag->closeText;
        } else {
            for (const SimpleTagButton& own : SimpleTagButtons()) {
                if (own.name == button->command) mode = own.mode, open = own.openText, close = own.closeText;
            }
        }
        EXPECT_EQ(mode, row.mode);
        EXPECT_EQ(open, row.open);
        EXPECT_EQ(close, row.close);
    }
}

}  // namespace
}  // namespace quillane
