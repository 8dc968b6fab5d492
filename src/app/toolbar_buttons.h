#pragma once
#include <span>
#include <string>
#include <string_view>

#include "platform/shell.h"

namespace quillane {

// Where a button's tooltip box goes (toolbar coordinates, twips).
enum class ToolTipPlacement {
    None,             // no tooltip (the user-defined buttons)
    BelowButton,      // top: button bottom + 35; left: button middle
    OnTabStrip,       // top: tab strip top + 35; left: tab strip left + the button's left in its page
    AboveButton,      // top: button top - box height - 35; left: button middle
    BoxHeightBelow,   // top: button top + box height + 35; left: button middle
    RightEdgeBelow,   // top: button top + box height + 120; left: button right - 600
};

// One button of the main toolbar. The main row is page 0 and is laid out in
// two rows; the tab pages are 1 to 6, their buttons in table order.
struct ToolbarButton {
    std::string_view name;      // objectName: "SSCommand7", "SSCommand25(3)", "Command1(0)"
    int page;                   // 0 main row, 1 ... 6 the tab pages
    int row;                    // main row only: 1 or 2
    bool groupStart;            // a gap before the button
    int code;                   // ToolTipNumber; 0 for none
    std::string_view toolTip;   // the box's text
    int toolTipWidth;           // the box's width in twips
    ToolTipPlacement placement;
    std::string_view themeIcon;  // freedesktop icon name, "" for none that fits
    std::string_view icon;       // the bundled picture, resources/toolbar/<icon>.svg
    std::string_view command;    // the command it runs, by name
    std::string_view levelItem;  // the menu item whose hiding by the user level hides it, or ""
};

struct ToolbarTab {
    std::string_view caption;
    std::string_view toolTip;
};

// Every button, the main row first, then page by page.
std::span<const ToolbarButton> ToolbarButtons();
// The six tabs of TabStrip1; tab k (1 ... 6) shows page k.
std::span<const ToolbarTab> ToolbarTabs();
const ToolbarButton* FindToolbarButton(std::string_view name);
// The button whose tooltip code is `code`, or nullptr (0 names none).
const ToolbarButton* FindToolbarButtonByCode(int code);

// The tooltip box's height, in twips.
inline constexpr int kToolTipBoxHeight = 285;
// The user-defined buttons Command1(0) ... (4) insert the texts 4 ... 8.
inline constexpr int kUserButtonCount = 5;
inline constexpr int kFirstUserTextNumber = 4;

// The buttons DisableToolbar disables when the last document has closed and
// EnableToolbar enables again: pages 3 to 6 and SSCommand1 ... 24, 28 ... 39
// and 42, less New and Open. Browser 2, FTP and graphics always stay enabled.
bool NeedsDocument(const ToolbarButton& button);
// A click on these hides the tooltip; the other buttons leave it alone.
bool ClickHidesToolTip(const ToolbarButton& button);

// Where a button and the tab strip are, in toolbar twips.
struct ToolTipAnchor {
    TwipsRect button;        // the button, in toolbar coordinates
    int buttonLeftInPage;    // page buttons: the button's left within its page
    TwipsRect tabStrip;      // TabStrip1, in toolbar coordinates
    int toolbarWidth;        // the box is kept inside this width
};

// ShowToolTip's placement: the box's rectangle for `button` (its width from
// the table, its height kToolTipBoxHeight). A box that would stick out past
// the toolbar's right edge (or its left) is moved back inside it.
TwipsRect PlaceToolTip(const ToolbarButton& button, const ToolTipAnchor& anchor);

}  // namespace quillane
