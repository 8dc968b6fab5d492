/*
 * Tests BuildTableSettings, which turns the Table Maker's typed fields into either a TableSettings
 * or a refusal message held in a std::variant. It also tests ClearTableColorAttributes and the
 * wizard's step table. Each counted grid is one larger than the typed count: 3 rows give 4 and 2
 * columns give 3. Empty or zero counts give 11, and counts above 50, below zero or with stray
 * characters are refused. Every attribute string begins with its own space so that the strings can
 * be joined after "<TABLE".
 */
#include "makers/table_properties.h"

#include <gtest/gtest.h>

#include "makers/table_count.h"
#include "makers/table_html.h"
#include "makers/table_maker.h"
#include "support/fakes.h"

namespace quillane {
namespace {

// On a refusal, the expectation fails and prints the message, and a default TableSettings is
// returned so that the test can go on. Google Test evaluates the streamed std::get only when the
// check fails, so it never reads the wrong alternative.
TableSettings Finish(const TableSizeFields& fields) {
    auto result = BuildTableSettings(fields);
    EXPECT_TRUE(std::holds_alternative<TableSettings>(result)) << std::get<std::string>(result);
    return std::holds_alternative<TableSettings>(result) ? std::get<TableSettings>(result) : TableSettings{};
}

// Border with size 1 gives " BORDER=1". The width is quoted while the padding is not, and
// captionAbove gives ALIGN=Top both as an attribute and inside the caption block.
TEST(BuildTableSettings, ThePricesExample) {
    TableSizeFields f;
    f.rows = "3";
    f.columns = "2";
    f.border = true;
    f.borderSize = "1";
    f.cellPadding = "4";
    f.width = "100%";
    f.caption = "Prices";
    f.captionAbove = true;
    TableSettings expected;
    expected.rows = 4;
    expected.columns = 3;
    expected.borderAttr = " BORDER=1";
    expected.cellPaddingAttr = " CELLPADDING=4";
    expected.widthAttr = " WIDTH=\"100%\"";
    expected.captionAlignAttr = " ALIGN=Top";
    expected.captionBlock = "\r\n<CAPTION ALIGN=Top>Prices</CAPTION>";
    TableSettings s = Finish(f);
    EXPECT_EQ(s, expected);

    // The Table Maker's first lines.
    OpenTableGrid(s);
    const std::string table = BuildTableHtml(s, {}, {}, TableLayout::Editor);
    // The text up to the first row is the opening tag with its attributes in border, padding and
    // width order, then the caption block and one CR LF.
    EXPECT_EQ(table.substr(0, table.find("\t<TR>")),
              "<TABLE BORDER=1 CELLPADDING=4 WIDTH=\"100%\">\r\n<CAPTION ALIGN=Top>Prices</CAPTION>\r\n");
}

// Default fields have the border flag on with no size, which gives a bare " BORDER"; the counts
// fall back to 10, stored as 11.
TEST(BuildTableSettings, InitialStateGivesTenByTenWithABorder) {
    TableSettings expected;
    expected.rows = 11;
    expected.columns = 11;
    expected.borderAttr = " BORDER";
    EXPECT_EQ(Finish({}), expected);
}

// A wholly non-numeric "abc" falls back to the default just as "0" does, whereas "5x" in the
// refusal test is refused. Colours go in unquoted, and width and height are quoted exactly as
// typed.
TEST(BuildTableSettings, EveryFieldInItsAttribute) {
    TableSizeFields f;
    f.rows = "0";
    f.columns = "abc";
    f.caption = "C";
    f.captionBelow = true;
    f.borderSize = "3";
    f.width = "300";
    f.height = "50%";
    f.cellSpacing = "2";
    f.cellPadding = "5";
    f.bgColor = "FFFFFF";
    f.borderColor = "000000";
    f.borderColorLight = "C0C0C0";
    f.borderColorDark = "808080";
    TableSettings expected;
    expected.rows = 11;
    expected.columns = 11;
    expected.borderAttr = " BORDER=3";
    expected.cellSpacingAttr = " CELLSPACING=2";
    expected.cellPaddingAttr = " CELLPADDING=5";
    expected.widthAttr = " WIDTH=\"300\"";
    expected.heightAttr = " HEIGHT=\"50%\"";
    expected.bgColorAttr = " BGCOLOR=FFFFFF";
    expected.borderColorAttr = " BORDERCOLOR=000000";
    expected.borderColorLightAttr = " BORDERCOLORLIGHT=C0C0C0";
    expected.borderColorDarkAttr = " BORDERCOLORDARK=808080";
    expected.captionAlignAttr = " ALIGN=Bottom";
    expected.captionBlock = "\r\n<CAPTION ALIGN=Bottom>C</CAPTION>";
    EXPECT_EQ(Finish(f), expected);
}

// With no caption position, the caption has no ALIGN and captionAlignAttr stays empty.
TEST(BuildTableSettings, CaptionWithoutPositionAndTableWithoutBorder) {
    TableSizeFields f;
    f.caption = "Plain";
    f.border = false;
    f.borderSize = "2";
    f.borderColor = "FF0000";
    f.borderColorLight = "00FF00";
    f.borderColorDark = "0000FF";
    f.bgColor = "FFFF00";
    const TableSettings s = Finish(f);
    EXPECT_EQ(s.captionBlock, "\r\n<CAPTION>Plain</CAPTION>");
    EXPECT_EQ(s.captionAlignAttr, "");
    // No border: neither the border nor its colours, but the background stays.
    EXPECT_EQ(s.borderAttr, "");
    EXPECT_EQ(s.borderColorAttr, "");
    EXPECT_EQ(s.borderColorLightAttr, "");
    EXPECT_EQ(s.borderColorDarkAttr, "");
    EXPECT_EQ(s.bgColorAttr, " BGCOLOR=FFFF00");
}

// The limits are inclusive: 50 is accepted and gives 51. The fractions show rounding half to even:
// 2.5 becomes 2 and then 3, while 3.5 becomes 4 and then 5.
TEST(BuildTableSettings, CountsInRange) {
    struct Row {
        const char* rows;
        const char* columns;
        int gridRows;
        int gridColumns;
    };
    const Row rows[] = {
        {"50", "50", 51, 51},
        {"1", "1", 2, 2},
        {"", "0", 11, 11},
        {"2.5", "3.5", 3, 5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.rows) + " x " + r.columns);
        TableSizeFields f;
        f.rows = r.rows;
        f.columns = r.columns;
        const TableSettings s = Finish(f);
        EXPECT_EQ(s.rows, r.gridRows);
        EXPECT_EQ(s.columns, r.gridColumns);
    }
}

// Rows are checked first, so two bad counts give the rows message. A sign, trailing letters or an
// inner blank each make a count refused.
TEST(BuildTableSettings, RefusedCountsGiveTheirMessage) {
    struct Row {
        const char* rows;
        const char* columns;
        const char* message;
    };
    const Row rows[] = {
        {"51", "2", kMaxTableRowsMessage},
        {"2", "51", kMaxTableColumnsMessage},
        {"51", "51", kMaxTableRowsMessage},
        {"5x", "2", kMaxTableRowsMessage},
        {"-3", "2", kMaxTableRowsMessage},
        {"2", "-1", kMaxTableColumnsMessage},
        {"2", "4 4", kMaxTableColumnsMessage},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.rows) + " x " + r.columns);
        TableSizeFields f;
        f.rows = r.rows;
        f.columns = r.columns;
        auto result = BuildTableSettings(f);
        ASSERT_TRUE(std::holds_alternative<std::string>(result));
        EXPECT_EQ(std::get<std::string>(result), r.message);
    }
}

// Only borderAttr and the four colour attributes are emptied; counts, width and the caption block
// survive.
TEST(ClearTableColorAttributes, EmptiesTheBorderAndColoursOnly) {
    TableSettings s;
    s.rows = 4;
    s.columns = 3;
    s.borderAttr = " BORDER";
    s.bgColorAttr = " BGCOLOR=1";
    s.borderColorAttr = " BORDERCOLOR=2";
    s.borderColorLightAttr = " BORDERCOLORLIGHT=3";
    s.borderColorDarkAttr = " BORDERCOLORDARK=4";
    s.widthAttr = " WIDTH=\"5\"";
    s.captionBlock = "\r\n<CAPTION>6</CAPTION>";
    TableSettings expected;
    expected.rows = 4;
    expected.columns = 3;
    expected.widthAttr = " WIDTH=\"5\"";
    expected.captionBlock = "\r\n<CAPTION>6</CAPTION>";
    ClearTableColorAttributes(s);
    EXPECT_EQ(s, expected);
}

// Step 1 has no note while steps 2 to 4 share the optional-properties note. Each step names the
// page to show and the control that takes the focus.
TEST(TableWizardStepAt, PagesLabelsAndFocus) {
    const std::string optional = "The following properties are optional.";
    struct Row {
        int step;
        std::string page, label, note, focus;
    };
    const Row rows[] = {
        {1, "Picture1", "Step 1", "", "Text9"},
        {2, "Picture2", "Step 2", optional, "Text1"},
        {3, "Picture3", "Step 3", optional, "Combo3"},
        {4, "Picture4", "Step 4", optional, "Text4"},
    };
    for (const Row& r : rows) {
        const TableWizardStep& s = TableWizardStepAt(r.step);
        EXPECT_EQ(s.page, r.page);
        EXPECT_EQ(s.stepLabel, r.label);
        EXPECT_EQ(s.note, r.note);
        EXPECT_EQ(s.focus, r.focus);
    }
}

}  // namespace
}  // namespace quillane
