#pragma once
#include <span>
#include <string_view>

#include "platform/shell.h"

namespace quillane {

// The site manager's tooltip boxes: txtToolTip2 beside the picture buttons,
// txtToolTip above "&Check Site".
enum class SiteToolTipPlacement {
    RightOfButton,  // top: button top; left: button right + 35
    AboveButton,    // top: button top - button height - 35; left: button middle
};

struct SiteToolTip {
    std::string_view button;  // objectName of the button
    std::string_view box;     // objectName of the box
    std::string_view text;
    int width;                // twips
    SiteToolTipPlacement placement;
};

// The tooltips wait this long after the mouse comes onto a button (Timer1).
inline constexpr int kSiteToolTipDelayMs = 400;
// The boxes' height, in twips.
inline constexpr int kSiteToolTipHeight = 285;

std::span<const SiteToolTip> SiteToolTips();
// The tooltip of a button, or nullptr.
const SiteToolTip* FindSiteToolTip(std::string_view button);

// The box's rectangle for the button's rectangle (window twips).
TwipsRect PlaceSiteToolTip(const SiteToolTip& tip, const TwipsRect& button);

}  // namespace quillane
