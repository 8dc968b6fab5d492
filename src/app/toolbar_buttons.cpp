#include "app/toolbar_buttons.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace quillane {

namespace {

using P = ToolTipPlacement;
// Names for the table's fourth field, so the rows read Gap or NoGap instead of bare booleans.
constexpr bool Gap = true;
constexpr bool NoGap = false;

// name, page, row, gap, code, tooltip text, width, placement, theme icon,
// bundled icon, command, user-level item
constexpr std::array kButtons = std::to_array<ToolbarButton>({
    // Main row, first line: files, clipboard, the second browser, the outside
    // programs and the colour chooser.
    {"SSCommand13", 0, 1, NoGap, 1, "New ", 450, P::BelowButton, "document-new", "new", "SSCommand13", ""},
    {"SSCommand14", 0, 1, NoGap, 2, "Open", 490, P::BelowButton, "document-open", "open", "FileOpen", ""},
    {"SSCommand16", 0, 1, NoGap, 3, "Save", 470, P::BelowButton, "document-save", "save", "FileSave", ""},
    {"SSCommand15", 0, 1, NoGap, 4, "Print", 450, P::BelowButton, "document-print", "print", "FilePrint", ""},
    {"SSCommand11", 0, 1, Gap, 5, " Cut", 440, P::BelowButton, "edit-cut", "cut", "cut", ""},
    {"SSCommand10", 0, 1, NoGap, 6, "Copy", 450, P::BelowButton, "edit-copy", "copy", "copy", ""},
    {"SSCommand12", 0, 1, NoGap, 7, "Paste", 500, P::BelowButton, "edit-paste", "paste", "paste", ""},
    {"SSCommand27", 0, 1, Gap, 30, "Opens 2nd Browser to view document", 2850, P::BoxHeightBelow, "", "browser2",
     "BrowseLink", ""},
    {"SSCommand40", 0, 1, Gap, 57, "Opens FTP Client", 1340, P::RightEdgeBelow, "", "ftp", "mnuFTP", ""},
    {"SSCommand41", 0, 1, NoGap, 58, "Opens Graphics Application", 2150, P::RightEdgeBelow, "", "graphics",
     "mnuimagemap", ""},
    {"SSCommand42", 0, 1, NoGap, 59, "Color Picker", 950, P::RightEdgeBelow, "", "color", "SSCommand42", ""},
    // Main row, second line: the element dialogs, the page, the toolbox and
    // the first browser.
    {"SSCommand18", 0, 2, NoGap, 22, "Insert HyperLink", 1275, P::AboveButton, "insert-link", "link", "Hypertext", ""},
    {"SSCommand19", 0, 2, NoGap, 23, "Insert Inline Image", 1400, P::AboveButton, "insert-image", "image", "Graphics",
     ""},
    {"SSCommand20", 0, 2, NoGap, 24, "Insert Anchor/Bookmark", 1800, P::AboveButton, "", "anchor", "Anchor", ""},
    {"SSCommand32", 0, 2, NoGap, 32, "Page Properties", 1250, P::AboveButton, "document-properties", "page",
     "mnuPageProps", ""},
    {"SSCommand38", 0, 2, Gap, 38, "Refresh Tag Colors", 1500, P::AboveButton, "view-refresh", "refresh",
     "mnuColorize", ""},
    {"SSCommand39", 0, 2, NoGap, 39, "Opens Frame Maker", 1550, P::AboveButton, "", "frames", "mnuFrameMaker",
     "mnuFrameMaker"},
    {"SSCommand28", 0, 2, NoGap, 27, "Opens Toolbox", 1200, P::AboveButton, "", "toolbox", "SSCommand28", ""},
    {"SSCommand24", 0, 2, Gap, 28, "Opens Browser to view document", 2500, P::AboveButton, "", "browser1",
     "mnuLinkBrowser1", ""},

    // Page 1 "Character"
    {"SSCommand7", 1, 0, NoGap, 11, "Bold", 450, P::OnTabStrip, "format-text-bold", "bold", "Bold", ""},
    {"SSCommand8", 1, 0, NoGap, 12, "Italic", 450, P::OnTabStrip, "format-text-italic", "italic", "Italic", ""},
    {"SSCommand9", 1, 0, NoGap, 13, "Underline", 765, P::OnTabStrip, "format-text-underline", "underline",
     "Underline", ""},
    {"SSCommand37", 1, 0, NoGap, 37, "Set Font style, size and color", 2150, P::OnTabStrip, "", "font",
     "mnuFormatChar", ""},
    {"SSCommand1", 1, 0, Gap, 16, "Heading 1 - Large Font", 1750, P::OnTabStrip, "", "h1", "SSCommand1", ""},
    {"SSCommand2", 1, 0, NoGap, 17, "Heading 2", 820, P::OnTabStrip, "", "h2", "SSCommand2", ""},
    {"SSCommand3", 1, 0, NoGap, 18, "Heading 3", 820, P::OnTabStrip, "", "h3", "SSCommand3", ""},
    {"SSCommand4", 1, 0, NoGap, 19, "Heading 4", 820, P::OnTabStrip, "", "h4", "SSCommand4", ""},
    {"SSCommand5", 1, 0, NoGap, 20, "Heading 5", 820, P::OnTabStrip, "", "h5", "SSCommand5", ""},
    {"SSCommand6", 1, 0, NoGap, 21, "Heading 6 - Small Font", 1750, P::OnTabStrip, "", "h6", "SSCommand6", ""},

    // Page 2 "Paragraph"
    {"SSCommand29", 2, 0, NoGap, 14, "Paragraph", 810, P::OnTabStrip, "", "paragraph", "P", ""},
    {"SSCommand30", 2, 0, NoGap, 15, "Line Break", 840, P::OnTabStrip, "", "linebreak", "mnuBR", ""},
    {"SSCommand36", 2, 0, NoGap, 36, "Indent", 600, P::OnTabStrip, "format-indent-more", "indent", "Blockquote", ""},
    {"SSCommand33", 2, 0, Gap, 33, "Align Left", 800, P::OnTabStrip, "format-justify-left", "alignleft", "mnuPLeft",
     ""},
    {"SSCommand34", 2, 0, NoGap, 34, "Align Center", 1000, P::OnTabStrip, "format-justify-center", "aligncenter",
     "mnuPCenter", ""},
    {"SSCommand35", 2, 0, NoGap, 35, "Align Right", 900, P::OnTabStrip, "format-justify-right", "alignright",
     "mnuPRight", ""},
    {"SSCommand23", 2, 0, Gap, 29, "Horizontal Rule", 1200, P::OnTabStrip, "", "rule", "HR", ""},
    {"SSCommand31", 2, 0, NoGap, 56, "Comment", 750, P::OnTabStrip, "", "comment", "Comment", ""},

    // Page 3 "Tables"
    {"SSCommand25(0)", 3, 0, NoGap, 25, "Opens Table Maker", 1500, P::OnTabStrip, "", "tablemaker", "mnuTableMaker",
     "mnuTable"},
    {"SSCommand25(1)", 3, 0, Gap, 40, "Inserts Table tags", 1350, P::OnTabStrip, "", "table", "mnuTableTable", ""},
    {"SSCommand25(2)", 3, 0, NoGap, 41, "Inserts Table Row tags", 1750, P::OnTabStrip, "", "tablerow", "mnuTableRow",
     ""},
    {"SSCommand25(3)", 3, 0, NoGap, 42, "Inserts Table Header tags", 1950, P::OnTabStrip, "", "tableheader",
     "mnuTableHeader", ""},
    {"SSCommand25(4)", 3, 0, NoGap, 43, "Inserts Table Data tags", 1750, P::OnTabStrip, "", "tabledata",
     "mnuTableData", ""},

    // Page 4 "Forms"
    {"SSCommand26(0)", 4, 0, NoGap, 26, "Opens Form Maker", 1500, P::OnTabStrip, "", "formmaker", "mnuForm",
     "mnuForm"},
    {"SSCommand26(1)", 4, 0, Gap, 48, "Inserts Form Textbox", 1650, P::OnTabStrip, "", "formtext", "FormStuffText",
     "mnuForm"},
    {"SSCommand26(2)", 4, 0, NoGap, 49, "Inserts Form Textarea", 1650, P::OnTabStrip, "", "formtextarea",
     "FormStuffTextarea", "mnuForm"},
    {"SSCommand26(3)", 4, 0, NoGap, 50, "Inserts Form Checkbox", 1750, P::OnTabStrip, "", "formcheckbox",
     "FormStuffCheckbox", "mnuForm"},
    {"SSCommand26(4)", 4, 0, NoGap, 51, "Inserts Form Radio Button", 1950, P::OnTabStrip, "", "formradio",
     "FormStuffRadio", "mnuForm"},
    {"SSCommand26(5)", 4, 0, NoGap, 52, "Inserts Form Dropdown box", 2100, P::OnTabStrip, "", "formselect",
     "FormStuffSelect", "mnuForm"},
    {"SSCommand26(6)", 4, 0, NoGap, 53, "Inserts Form Image", 1500, P::OnTabStrip, "", "formimage", "FormStuffImage",
     "mnuForm"},
    {"SSCommand26(7)", 4, 0, NoGap, 54, "Inserts Form button", 1500, P::OnTabStrip, "", "formsubmit",
     "FormStuffSubmit", "mnuForm"},
    {"SSCommand26(8)", 4, 0, NoGap, 55, "Inserts Form Password box", 2000, P::OnTabStrip, "", "formpassword",
     "FormStuffPassword", "mnuForm"},

    // Page 5 "Lists"
    {"SSCommand22(0)", 5, 0, NoGap, 10, "Descriptive List", 1200, P::OnTabStrip, "", "deflistdialog",
     "DescriptList", ""},
    {"SSCommand22(1)", 5, 0, Gap, 44, "Inserts List item tag", 1475, P::OnTabStrip, "", "listitem", "mnuListItem",
     ""},
    {"SSCommand22(2)", 5, 0, NoGap, 45, "Inserts Unordered List tags", 2000, P::OnTabStrip, "", "ul",
     "SSCommand22(2)", ""},
    {"SSCommand22(3)", 5, 0, NoGap, 46, "Inserts Ordered List tags", 1800, P::OnTabStrip, "", "ol", "SSCommand22(3)",
     ""},
    {"SSCommand22(4)", 5, 0, NoGap, 47, "Inserts Definition List tags", 1900, P::OnTabStrip, "", "dl",
     "SSCommand22(4)", ""},
    {"SSCommand21", 5, 0, Gap, 9, "Numbered List", 1100, P::OnTabStrip, "", "numlist", "NumList", ""},
    {"SSCommand17", 5, 0, NoGap, 8, "Bulleted List", 1000, P::OnTabStrip, "", "bulletlist", "BulletList", ""},

    // Page 6 "Custom": captions instead of pictures, no tooltip.
    {"Command1(0)", 6, 0, NoGap, 0, "", 0, P::None, "", "", "Command1(0)", ""},
    {"Command1(1)", 6, 0, NoGap, 0, "", 0, P::None, "", "", "Command1(1)", ""},
    {"Command1(2)", 6, 0, NoGap, 0, "", 0, P::None, "", "", "Command1(2)", ""},
    {"Command1(3)", 6, 0, NoGap, 0, "", 0, P::None, "", "", "Command1(3)", ""},
    {"Command1(4)", 6, 0, NoGap, 0, "", 0, P::None, "", "", "Command1(4)", ""},
});

// Short and long names of pages 1 to 6, in the order of the page comments in kButtons.
constexpr std::array kTabs = std::to_array<ToolbarTab>({
    {"Character", "Character Formatting"},
    {"Paragraph", "Paragraph Formatting"},
    {"Tables", "Table Tools"},
    {"Forms", "Form Tools"},
    {"Lists", "List Tools"},
    {"Custom", "User-defined Tools"},
});

// The n of "SSCommandn" or "SSCommandn(i)"; 0 for the other buttons.
int SSCommandNumber(std::string_view name) {
    // The prefix test is case-sensitive, so "Command1(0)" and any name not starting exactly with
    // "SSCommand" give 0.
    constexpr std::string_view prefix = "SSCommand";
    if (!name.starts_with(prefix)) return 0;
    name.remove_prefix(prefix.size());
    int n = 0;
    // from_chars reads the leading digits and stops at the first non-digit: "SSCommand25(3)" gives
    // 25, so all five Table buttons share 25. If no digit follows the prefix, n keeps its 0.
    std::from_chars(name.data(), name.data() + name.size(), n);
    return n;
}

// Both ends are inclusive: Between(24, 1, 24) is true.
bool Between(int n, int low, int high) { return n >= low && n <= high; }

}  // namespace

// The span views the static table, so it and any pointer from the finders stay valid for the whole
// run.
std::span<const ToolbarButton> ToolbarButtons() { return kButtons; }

std::span<const ToolbarTab> ToolbarTabs() { return kTabs; }

// Linear search on the whole name, suffix included, so "SSCommand25" finds nothing while
// "SSCommand25(0)" does; the first match wins, nullptr when none does.
const ToolbarButton* FindToolbarButton(std::string_view name) {
    for (const ToolbarButton& b : kButtons) {
        if (b.name == name) return &b;
    }
    return nullptr;
}

const ToolbarButton* FindToolbarButtonByCode(int code) {
    // The five Custom buttons all carry code 0, so 0 is refused rather than answered with
    // Command1(0).
    if (code == 0) return nullptr;
    for (const ToolbarButton& b : kButtons) {
        if (b.code == code) return &b;
    }
    return nullptr;
}

bool NeedsDocument(const ToolbarButton& button) {
    // Pages 3 and up (Tables, Forms, Lists, Custom) need a document whatever the number, which
    // also covers the Custom buttons whose number is 0.
    if (button.page >= 3) return true;
    int n = SSCommandNumber(button.name);
    // New and Open are in EnableToolbar's set too, but nothing disables them.
    if (n == 13 || n == 14) return false;
    // Examples on pages 0 to 2: SSCommand24 (first browser) gives true, SSCommand27 (second
    // browser) and SSCommand40 (FTP) give false, SSCommand42 (colour picker) gives true.
    return Between(n, 1, 24) || Between(n, 28, 39) || n == 42;
}

bool ClickHidesToolTip(const ToolbarButton& button) {
    int n = SSCommandNumber(button.name);
    // Worked cases: "SSCommand22(2)" parses to 22 and hides; "SSCommand26(5)" parses to 26 and
    // hides; "SSCommand23" and every Custom button (number 0) keep the tooltip.
    return Between(n, 17, 22) || Between(n, 24, 27) || n == 32 || Between(n, 38, 42);
}

TwipsRect PlaceToolTip(const ToolbarButton& button, const ToolTipAnchor& anchor) {
    const TwipsRect& b = anchor.button;
    const int h = kToolTipBoxHeight;
    // The box's left edge, not its centre, goes at the button's middle: a button at left 1000 with
    // width 450 gives 1225.
    const int middle = b.left + b.width / 2;
    // Width comes from the table and the height is fixed; only top and left vary below.
    TwipsRect box{0, 0, button.toolTipWidth, h};
    switch (button.placement) {
        case P::None:
        // None falls through to BelowButton, 35 twips under the button: top 100 with height 400
        // gives top 535.
        case P::BelowButton: box.top = b.top + b.height + 35; box.left = middle; break;
        case P::OnTabStrip:
            // Positioned from the tab strip and the button's offset within its page, ignoring the
            // button's own rectangle.
            box.top = anchor.tabStrip.top + 35;
            box.left = anchor.tabStrip.left + anchor.buttonLeftInPage;
            break;
        // Ends 35 twips above the button; near the top this goes negative until it is clamped
        // below.
        case P::AboveButton: box.top = b.top - h - 35; box.left = middle; break;
        // Uses the box height, not the button's, as the distance below the button's top.
        case P::BoxHeightBelow: box.top = b.top + h + 35; box.left = middle; break;
        // The left edge sits 600 twips left of the button's right edge, and the top 120 twips
        // beyond the box height below the button's top.
        case P::RightEdgeBelow: box.top = b.top + h + 120; box.left = b.left + b.width - 600; break;
    }
    // A box cut off by the toolbar's edge would hide its own text.
    if (anchor.toolbarWidth > 0) box.left = std::min(box.left, anchor.toolbarWidth - box.width);
    // Applied after the right-edge pull, so a box wider than the toolbar ends at left 0 and runs
    // past the right edge instead.
    box.left = std::max(box.left, 0);
    // Catches an AboveButton box on a button near the top, whose computed top is below zero.
    box.top = std::max(box.top, 0);
    return box;
}

}  // namespace quillane
